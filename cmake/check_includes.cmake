# Fails when a layer includes one that it may not know, or when Qt shows where it may not. The tests and the
# tools are held to the layers that they stand on.
# Run as: cmake -P cmake/check_includes.cmake, or with -DROOT=<folder> to check another tree laid out the same way.
cmake_minimum_required(VERSION 3.25)
if(DEFINED ROOT)
  set(root ${ROOT})
else()
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
endif()

# A layer may include itself and those before it, unless narrowed below.
set(layers
    base document engine frame account widgets
    screens/stack screens/overlays screens/preview screens/language screens/login screens/wizard
    screens/home screens/editor screens/templates screens/builder
    app server desktop harness)
set(only_engine base engine)
set(only_server base server)
# The local backend is started by the programs, never by the app.
set(knows_server server desktop harness)
# Qt may appear in the sources of these layers, and in the headers of their qt/ folders.
set(knows_qt engine server desktop)

# The tools, each of which may include those before it and every layer but the harness. The bench takes its
# wire client, and the fuzzer its seeds and its servers, from the tests' support.
set(tools drive script bench fuzz)
set(tools_with_support bench fuzz)
list(APPEND knows_qt bench)
# The tests of a folder stand on the layer named here, or else on that of the nearest folder above it whose
# name is a layer's.
set(tested_screens_images screens/templates)
set(tested_screens_web screens/templates)
set(tested_screens_lists screens/templates)
# The builder opens every other scene, and only the app defines them all.
set(also_screens_builder app)
# These try the whole program, and may include what the tests' support does. The web pages' tests hold the
# backend's pages against the app's documents.
set(whole_program_tests journeys faults window web)
list(APPEND knows_qt ${whole_program_tests})

set(faults "")

# check(<folder> <own prefix> <allowed prefixes> [LOCAL])
# Fails each include in the folder's sources of a project folder other than the allowed ones. The own prefix
# is the one whose qt/ headers the folder may include, and Qt may appear if it knows Qt. With LOCAL, a file
# may include one beside it by its name alone. The compiler takes a directive however it is spaced, and a
# path however it wanders, so each is read as the compiler reads it: "base/../server/x.h" is server/x.h.
function(check folder own allowed)
  set(qt OFF)
  if(own IN_LIST knows_qt)
    set(qt ON)
  endif()
  list(JOIN allowed "|" allowed)
  file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${root}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)" directive "${line}")
      set(quoted OFF)
      if(CMAKE_MATCH_1 STREQUAL "\"")
        set(quoted ON)
      endif()
      set(name "${CMAKE_MATCH_2}")
      cmake_path(NORMAL_PATH name OUTPUT_VARIABLE path)
      string(STRIP "${line}" line)
      # Qt's headers are QClass, QtModule/..., and the lower-case qclass.h that the former include. A qt/
      # folder of ours holds what wraps Qt.
      set(qt_header OFF)
      if((NOT quoted AND path MATCHES "^(Q|q[a-z0-9_]*\\.h$)") OR (quoted AND path MATCHES "(^|/)qt/"))
        set(qt_header ON)
      endif()
      if(qt_header AND (NOT qt OR (file MATCHES "\\.h$" AND NOT file MATCHES "/qt/")))
        string(APPEND faults "  ${file}: ${line} brings in Qt\n")
      endif()
      if(quoted AND path MATCHES "(^|/)qt/" AND NOT path MATCHES "^${own}/")
        string(APPEND faults "  ${file}: ${line} is private to its layer\n")
      endif()
      set(beside OFF)
      if(ARGV3 STREQUAL LOCAL AND NOT name MATCHES "/")
        set(beside ON)
      endif()
      if(quoted AND NOT path MATCHES "^(${allowed})/" AND NOT beside)
        string(APPEND faults "  ${file}: ${line} is not allowed in ${folder}/\n")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

set(known "")
foreach(layer IN LISTS layers)
  list(APPEND known ${layer})
  set(allowed_${layer} ${known})
  if(DEFINED only_${layer})
    set(allowed_${layer} ${only_${layer}})
  endif()
  if(NOT layer IN_LIST knows_server)
    list(REMOVE_ITEM allowed_${layer} server)
  endif()

  set(folder src/${layer})
  if(layer STREQUAL server)
    set(folder server)
  endif()
  check(${folder} ${layer} "${allowed_${layer}}")
endforeach()

set(below_tools ${layers})
list(REMOVE_ITEM below_tools harness)
set(known_tools "")
foreach(tool IN LISTS tools)
  list(APPEND known_tools ${tool})
  set(allowed ${below_tools} ${known_tools})
  if(tool IN_LIST tools_with_support)
    list(APPEND allowed support)
  endif()
  check(tools/${tool} ${tool} "${allowed}")
endforeach()

# The support of the tests drives the whole app, and so may the tests of the whole program.
set(everything ${below_tools} drive script support)
check(tests/support support "${everything}")
foreach(folder IN LISTS whole_program_tests)
  check(tests/${folder} ${folder} "${everything};${folder}" LOCAL)
endforeach()

file(GLOB_RECURSE tested RELATIVE ${root}/tests ${root}/tests/*.cpp)
list(TRANSFORM tested REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES tested)
foreach(folder IN LISTS tested)
  if(folder STREQUAL "support" OR folder IN_LIST whole_program_tests)
    continue()
  endif()
  string(REPLACE "/" "_" name ${folder})
  set(layer ${folder})
  if(DEFINED tested_${name})
    set(layer ${tested_${name}})
  endif()
  while(NOT DEFINED allowed_${layer} AND layer MATCHES "/")
    string(REGEX REPLACE "/[^/]*$" "" layer ${layer})
  endwhile()
  if(NOT DEFINED allowed_${layer})
    string(APPEND faults "  tests/${folder}/ stands on no layer\n")
    continue()
  endif()
  set(allowed ${allowed_${layer}} ${also_${name}} support)
  # The driver stands on the desktop.
  if(desktop IN_LIST allowed)
    list(APPEND allowed drive)
  endif()
  check(tests/${folder} ${layer} "${allowed}" LOCAL)
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that point the wrong way:\n${faults}")
endif()
