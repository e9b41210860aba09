# Project-wide helpers: warnings as errors in our own code, one static
# library per subsystem folder, one test binary per test folder.

function(tallowick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
  if(TALLOWICK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's flow analysis takes the sanitizers' own checks for reads of
    # unset values (in Qt's inline code, for one).
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# tallowick_library(<folder> DEPS <targets...>)
# Builds tallowick_<folder> from every source in <folder>/ (and, for core,
# its pages/; for platform, the backends of the target system, TALLOWICK_PLATFORM_BACKENDS,
# whose PlatformFactory is the one compiled). Headers are included as
# "folder/File.h".
function(tallowick_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(globs ${folder}/*.cpp ${folder}/*.h)
  if(folder STREQUAL "core")
    list(APPEND globs core/pages/*.cpp core/pages/*.h)
  endif()
  if(folder STREQUAL "platform")
    list(APPEND globs platform/${TALLOWICK_PLATFORM_BACKENDS}/*.cpp platform/${TALLOWICK_PLATFORM_BACKENDS}/*.h)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(target tallowick_${folder})
  add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  tallowick_warnings(${target})
endfunction()
