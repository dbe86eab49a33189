# Fails when a test of the suite has no TIMEOUT of its own: a test that waits
# for something that never comes must fail in its time, not hold the suite.
#   cmake -DBUILD_DIR=<build folder> -P check_time_limits.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD_DIR} --show-only=json-v1
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
set(without "")
foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${index} properties)
    if(NOT properties MATCHES "\"name\" : \"TIMEOUT\"")
        list(APPEND without ${name})
    endif()
endforeach()
if(without)
    message(FATAL_ERROR "These tests have no TIMEOUT; give each one that fits it: ${without}")
endif()
message(STATUS "Every test has a time limit of its own.")
