# How everything is compiled and linked, and where the results go.

option(ZELVO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZELVO_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)
option(ZELVO_FUZZ "Build the coverage-guided fuzzers, with AddressSanitizer and UBSan (clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
  # Options structs are meant to be filled in part.
  -Wno-missing-field-initializers
  # GCC 12 reports these wrongly from inside std::string and std::optional.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

if(ZELVO_SANITIZE AND ZELVO_SANITIZE_THREADS)
  message(FATAL_ERROR "ThreadSanitizer can't run beside AddressSanitizer: use a build folder for each.")
endif()
if(ZELVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers are built with clang: use the fuzz preset.")
  endif()
  # Every library counts coverage for the fuzzer; only the fuzzers' own programs link its main.
  set(sanitizers address,undefined)
  add_compile_options(-fsanitize=fuzzer-no-link)
elseif(ZELVO_SANITIZE)
  set(sanitizers address,undefined)
elseif(ZELVO_SANITIZE_THREADS)
  set(sanitizers thread)
endif()
if(sanitizers)
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${sanitizers})
  add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
  target_compile_definitions(sanitizer_options PRIVATE
                             ZELVO_THREAD_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/thread_suppressions.txt")
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:sanitizer_options>>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, every checkout on the machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
