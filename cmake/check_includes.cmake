# Fails when a layer includes one that it may not know, or when Qt shows where it may not.
# Run as: cmake -P cmake/check_includes.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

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

set(faults "")
set(known "")
foreach(layer IN LISTS layers)
  list(APPEND known ${layer})
  set(allowed ${known})
  if(DEFINED only_${layer})
    set(allowed ${only_${layer}})
  endif()
  if(NOT layer IN_LIST knows_server)
    list(REMOVE_ITEM allowed server)
  endif()
  list(JOIN allowed "|" allowed)

  set(folder src/${layer})
  if(layer STREQUAL server)
    set(folder server)
  endif()
  file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${root}/${file} includes REGEX "^#include (\"|<Q)")
    foreach(line IN LISTS includes)
      if(line MATCHES "<Q|/qt/")
        if(NOT layer IN_LIST knows_qt OR (file MATCHES "\\.h$" AND NOT file MATCHES "/qt/"))
          string(APPEND faults "  ${file}: ${line} brings in Qt\n")
        endif()
      endif()
      if(line MATCHES "/qt/" AND NOT line MATCHES "\"${layer}/")
        string(APPEND faults "  ${file}: ${line} is private to its layer\n")
      endif()
      if(line MATCHES "\"" AND NOT line MATCHES "\"(${allowed})/")
        string(APPEND faults "  ${file}: ${line} is not allowed in ${layer}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that point the wrong way:\n${faults}")
endif()
