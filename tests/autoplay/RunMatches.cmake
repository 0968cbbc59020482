# Runs the automatic player for a ctest entry and passes only when every match it was asked for
# finished with its line of figures and every check held (exit code 0).
#   cmake -DAUTOPLAY=<program> -DSAVES=<folder> -DMATCHES=<n> -DARGS=<;-list> [-DEXPECT=<regex>]
#         [-DSEEDS=<;-list>] [-DAT_MOST=ON] -P RunMatches.cmake
# EXPECT, when given, must match the output too (how a match, a cup or a series went).
# SEEDS, when given, are tried in turn (ARGS then holds no --seed) until one plays the path that
# EXPECT names: a path such as a won cup or a drawn Test is reached on some seeds and not others, and
# any change to play moves the seeds that reach it. A run that sticks, lacks a resource or fails a
# card check fails the entry whatever its seed. AT_MOST takes MATCHES as the most a run may play, for
# a cup that ends when it is won.
# The save folder starts empty, as on a new device: the first match offers the tutorials.
string(TIMESTAMP started "%s")
if(NOT DEFINED SEEDS OR SEEDS STREQUAL "")
  set(SEEDS "")
  set(seeded OFF)
else()
  set(seeded ON)
endif()
set(misses "")
foreach(seed IN LISTS SEEDS ITEMS "-")
  if(seeded AND seed STREQUAL "-")
    break()
  endif()
  set(seed_args)
  if(seeded)
    set(seed_args --seed ${seed})
  endif()
  file(REMOVE_RECURSE "${SAVES}")
  file(MAKE_DIRECTORY "${SAVES}")
  execute_process(
    COMMAND "${AUTOPLAY}" ${ARGS} ${seed_args} --matches ${MATCHES} --saves "${SAVES}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code)
  message("${out}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "autoplay exited with ${code} ${seed_args}:\n${err}")
  endif()
  string(REGEX MATCHALL "\\{\"mode\":[^\n]*\"innings\":\\[[^\n]*\\]\\}" lines "${out}")
  list(LENGTH lines finished)
  set(miss "")
  if(AT_MOST)
    if(finished EQUAL 0 OR finished GREATER MATCHES)
      set(miss "${finished} matches reported their figures, not 1 to ${MATCHES}")
    endif()
  elseif(NOT finished EQUAL MATCHES)
    set(miss "${finished} of ${MATCHES} matches reported their figures")
  endif()
  # What the figures must also show, when the entry names it (-DEXPECT=<regular expression>).
  if(miss STREQUAL "" AND DEFINED EXPECT AND NOT EXPECT STREQUAL "")
    string(REGEX MATCH "${EXPECT}" shown "${out}")
    if(shown STREQUAL "")
      set(miss "the figures do not show ${EXPECT}")
    endif()
  endif()
  if(miss STREQUAL "")
    string(TIMESTAMP ended "%s")
    math(EXPR seconds "${ended} - ${started}")
    message("${finished} matches in ${seconds} s ${seed_args}")
    file(REMOVE_RECURSE "${SAVES}")
    return()
  endif()
  if(NOT seeded)
    message(FATAL_ERROR "${miss}:\n${err}")
  endif()
  string(APPEND misses "seed ${seed}: ${miss}\n")
endforeach()
message(FATAL_ERROR "no seed played the path:\n${misses}")
