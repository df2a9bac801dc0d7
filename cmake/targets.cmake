# The kinds of target that the project is made of.

# An include that points the wrong way fails the build before anything is linked.
file(GLOB_RECURSE checked_files CONFIGURE_DEPENDS
     src/*.h src/*.cpp server/*.h server/*.cpp tests/*.h tests/*.cpp tools/*.h tools/*.cpp)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/includes.checked
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/includes.checked
  DEPENDS ${checked_files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
  COMMENT "Checking include direction")
add_custom_target(check_includes DEPENDS ${PROJECT_BINARY_DIR}/includes.checked)

# zelvo_layer(<folder> [PUBLIC libraries...] [PRIVATE libraries...])
# Makes the library zelvo_<folder> of every source in the folder but its programs' and modules' own: main.cpp,
# launch/ and web/.
function(zelvo_layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/${folder}/launch/|/qt/web/")
  string(REPLACE "/" "_" name zelvo_${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  add_dependencies(${name} check_includes)
endfunction()

# zelvo_tests(<folder> libraries...)
# Makes the program <folder>_tests of every source in the folder, and registers its tests.
function(zelvo_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  get_filename_component(folder ${folder} ABSOLUTE)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${folder})
  string(REPLACE "/" "_" name ${folder}_tests)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  # Tests are quicker to compile than to optimise.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
