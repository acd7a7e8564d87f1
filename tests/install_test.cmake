# Installs the build into a fresh PREFIX and checks that the program lands in bin/ and runs,
# and that its manual page lands in share/man/man1/ and names the project's VERSION.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(program "${PREFIX}/bin/tornal")
set(page "${PREFIX}/share/man/man1/tornal.1")
foreach(file IN ITEMS "${program}" "${page}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Without options the program shows its usage box and ends with status 0.
execute_process(COMMAND "${program}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program ended with ${status}")
endif()

file(READ "${page}" text)
string(FIND "${text}" "\"tornal ${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the manual page does not name version ${VERSION}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
