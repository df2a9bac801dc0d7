# The include check reads each directive as the compiler does. Every case is a tree of one source, checked by
# cmake/check_includes.cmake as if it were the project.
# Run as: cmake -DSOURCE=<checkout> -DSCRATCH=<empty folder> -P include_check_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: the file, the line in it, and whether the check must let it through. "|" stands for ";", which
# a CMake list can't hold.
set(cases
    "src/base/probe.cpp|#include \"base/../server/store/store.h\"|refused"
    "src/base/probe.cpp|#include <qstring.h>|refused"
    "src/base/probe.cpp|  #include <QImage>|refused"
    "src/base/probe.cpp|# include \"desktop/phone.h\"|refused"
    "src/base/probe.cpp|#include \"../desktop/phone.h\"|refused"
    "src/base/probe.cpp|\t#\tinclude\t<QtCore/QString>|refused"
    "src/engine/probe.h| # include <qimage.h>|refused"
    "src/engine/probe.cpp|# include <qimage.h>|allowed"
    "src/engine/probe.cpp|#include \"engine/../base/text.h\"|allowed"
    "src/base/probe.cpp|#include <queue>|allowed"
    "src/base/probe.cpp|  #  include \"base/text.h\"|allowed")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(GET case 2 verdict)
  math(EXPR index "${index} + 1")
  set(tree ${SCRATCH}/${index})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "// A probe.\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${SOURCE}/cmake/check_includes.cmake
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  if(verdict STREQUAL "refused" AND status EQUAL 0)
    string(APPEND failures "  ${file}: '${line}' went through\n")
  elseif(verdict STREQUAL "allowed" AND NOT status EQUAL 0)
    string(APPEND failures "  ${file}: '${line}' was refused: ${said}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The include check:\n${failures}")
endif()
