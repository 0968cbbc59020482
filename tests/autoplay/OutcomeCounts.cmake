# Plays one match on each of several seeds and passes only when every kind of delivery outcome arose
# somewhere among them, counted over the innings of both sides: each comes from the player's touches,
# batting or bowling.
#   cmake -DAUTOPLAY=<program> -DSAVES=<folder> -DSEEDS=<;-list> -DARGS=<;-list> [-DUNREQUIRED=<;-list>]
#         -P OutcomeCounts.cmake
# UNREQUIRED names kinds that are counted and shown but may be missing.
set(kinds dots ones twos fours sixes wides noBalls freeHits bowled caught lbw runOut)
foreach(kind IN LISTS kinds)
  set(total_${kind} 0)
endforeach()
foreach(seed IN LISTS SEEDS)
  file(REMOVE_RECURSE "${SAVES}")
  file(MAKE_DIRECTORY "${SAVES}")
  execute_process(
    COMMAND "${AUTOPLAY}" ${ARGS} --seed ${seed} --matches 1 --saves "${SAVES}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "autoplay exited with ${code} on seed ${seed}:\n${err}")
  endif()
  string(REGEX MATCH "\\{\"mode\":[^\n]*\\]\\}" line "${out}")
  if(line STREQUAL "")
    message(FATAL_ERROR "seed ${seed} reported no figures:\n${out}")
  endif()
  string(JSON count LENGTH "${line}" innings)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    foreach(kind IN LISTS kinds)
      string(JSON value GET "${line}" innings ${index} ${kind})
      math(EXPR total_${kind} "${total_${kind}} + ${value}")
    endforeach()
  endforeach()
endforeach()
set(counts)
set(missing)
foreach(kind IN LISTS kinds)
  string(APPEND counts " ${kind} ${total_${kind}}")
  list(FIND UNREQUIRED ${kind} unrequired)
  if(total_${kind} EQUAL 0 AND unrequired EQUAL -1)
    list(APPEND missing ${kind})
  endif()
endforeach()
message("seeds ${SEEDS}:${counts}")
file(REMOVE_RECURSE "${SAVES}")
if(missing)
  message(FATAL_ERROR "never arose: ${missing}")
endif()
