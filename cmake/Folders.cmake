# Every folder of sources is a static library of its own, made by globbing, so that adding a file
# needs no CMake edit and a folder compiles independently of the others. Libraries are compiled
# position-independent: they all end up in the shared library.

# orv_sources(<out-var> <dir>...) collects the .cpp files directly inside each directory.
function(orv_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# orv_library(<name> DIRS <dir>... [DEPS <target>...]) makes a static library from the folders.
function(orv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  orv_sources(files ${ARG_DIRS})
  if(NOT files)
    set(files "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE orv_warnings)
endfunction()

# orv_test(<name> SOURCES <file>... [DEPS <target>...]) makes a GoogleTest program and registers it.
# Without DEPS it links the whole library and the in-process host.
function(orv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_DEPS)
    set(ARG_DEPS orv_test_support orv_extras)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock orv_warnings)
  add_test(NAME ${name} COMMAND ${name})
  # A test that skips itself (no X server, no content, allocations not counted) is reported as
  # skipped, not as passed.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ORV_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                                          SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
