# Fails when a CTest name carries raw bytes or a bare case number: every parameterised suite names
# its cases (tests/support/CaseNames.h), so a name from a log matches the next build too.
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" names "${listing}")
set(bad "")
foreach(line ${names})
  if(line MATCHES "byte object|GetParam|/[0-9]+$")
    string(APPEND bad "\n  ${line}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "test names without a readable case name:${bad}")
endif()
