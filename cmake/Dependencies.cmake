find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The library's only platform dependencies: OpenGL ES 1.x and the JDK's jni.h.
pkg_check_modules(GLES1 REQUIRED IMPORTED_TARGET glesv1_cm)
# jni.h comes from the JDK that provides javac.
find_package(Java REQUIRED COMPONENTS Development)
get_filename_component(orv_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(orv_jdk_home "${orv_javac}/../.." ABSOLUTE)
find_path(ORV_JNI_INCLUDE jni.h HINTS "${orv_jdk_home}/include" REQUIRED NO_DEFAULT_PATH)
add_library(orv_jni_headers INTERFACE)
target_include_directories(orv_jni_headers SYSTEM INTERFACE "${ORV_JNI_INCLUDE}" "${ORV_JNI_INCLUDE}/linux")

# The in-process host, which the tests and the automatic player run on.
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
find_package(GTest REQUIRED)
find_package(PNG REQUIRED)
if(CMAKE_CROSSCOMPILING)
  return()
endif()

# Host, generator, tests and benchmarks.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)
