# Runs the automatic player for a ctest entry and passes only when every match it was asked for
# finished with its line of figures and every check held (exit code 0).
#   cmake -DAUTOPLAY=<program> -DSAVES=<folder> -DMATCHES=<n> -DARGS=<;-list> [-DEXPECT=<regex>]
#         -P RunMatches.cmake
# EXPECT, when given, must match the output too (how a match, a cup or a series went).
# The save folder starts empty, as on a new device: the first match offers the tutorials.
string(TIMESTAMP started "%s")
file(REMOVE_RECURSE "${SAVES}")
file(MAKE_DIRECTORY "${SAVES}")
execute_process(
  COMMAND "${AUTOPLAY}" ${ARGS} --matches ${MATCHES} --saves "${SAVES}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "autoplay exited with ${code}:\n${err}")
endif()
string(REGEX MATCHALL "\\{\"mode\":[^\n]*\"innings\":\\[[^\n]*\\]\\}" lines "${out}")
list(LENGTH lines finished)
if(NOT finished EQUAL MATCHES)
  message(FATAL_ERROR "${finished} of ${MATCHES} matches reported their figures:\n${err}")
endif()
# What the figures must also show, when the entry names it (-DEXPECT=<regular expression>).
if(DEFINED EXPECT AND NOT EXPECT STREQUAL "")
  string(REGEX MATCH "${EXPECT}" shown "${out}")
  if(shown STREQUAL "")
    message(FATAL_ERROR "the figures do not show ${EXPECT}")
  endif()
endif()
string(TIMESTAMP ended "%s")
math(EXPR seconds "${ended} - ${started}")
message("${finished} matches in ${seconds} s")
file(REMOVE_RECURSE "${SAVES}")
