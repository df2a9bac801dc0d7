# ./check asked for help, or given what it doesn't know, must do nothing of its work. It runs here from a copy
# in a scratch folder whose scripts, and whose every command that the check would start, only leave a mark.
# Run as: cmake -DSOURCE=<checkout> -DSCRATCH=<empty folder> -P check_options_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE}/check DESTINATION ${SCRATCH})
set(mark ${SCRATCH}/acted)
set(tripwire "#!/bin/sh\necho \"$0 $*\" >>${mark}\nexit 1\n")
foreach(command scripts/install-packages scripts/format scripts/tidy bin/cmake bin/ctest bin/unshare bin/setsid
                bin/nice)
  file(WRITE ${SCRATCH}/${command} "${tripwire}")
  file(CHMOD ${SCRATCH}/${command} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

set(failures "")
# run(<expected exit: 0 or nonzero> <stream that must say it: out or err> <words> <arguments...>)
function(run exit stream words)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${SCRATCH}/bin:/usr/bin:/bin ${SCRATCH}/check ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  list(JOIN ARGN " " arguments)
  set(case "./check ${arguments}")
  if(exit STREQUAL "0" AND NOT status EQUAL 0)
    string(APPEND failures "  ${case} exited with ${status}\n")
  elseif(exit STREQUAL "nonzero" AND status EQUAL 0)
    string(APPEND failures "  ${case} succeeded\n")
  endif()
  string(FIND "${${stream}}" "${words}" found)
  if(found EQUAL -1)
    string(APPEND failures "  ${case} said nothing of \"${words}\" on std${stream}\n")
  endif()
  if(EXISTS ${mark})
    file(READ ${mark} acted)
    string(APPEND failures "  ${case} went to work: ${acted}")
    file(REMOVE ${mark})
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

run(0 out "Usage: ./check" --help)
run(0 out "clang-tidy" -h)
run(nonzero err "unknown arguments: --fast" --fast)
run(nonzero err "unknown arguments: --help --fast" --help --fast)
run(nonzero err "unknown arguments: tests" tests)

if(failures)
  message(FATAL_ERROR "./check's options:\n${failures}")
endif()
