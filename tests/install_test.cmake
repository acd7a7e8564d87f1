# Installs the build into a fresh PREFIX and checks that the program lands in bin/ and runs,
# that it finds its isolation module where it was installed, and that its manual page lands
# in share/man/man1/ and names the project's VERSION.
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

# The installed program finds its isolation module: (3x - 2)^2 is beyond what 64 bits prove.
execute_process(COMMAND "${program}" --batch -e "9 -12 4" RESULT_VARIABLE status
                OUTPUT_VARIABLE records ERROR_VARIABLE messages)
string(FIND "${records}" "Isoln" at)
if(NOT status EQUAL 0 OR at EQUAL -1 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "the installed program did not isolate: ${status} ${records} ${messages}")
endif()

file(READ "${page}" text)
string(FIND "${text}" "\"tornal ${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the manual page does not name version ${VERSION}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
