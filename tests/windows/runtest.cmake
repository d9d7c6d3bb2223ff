# Runs one test program under the cross build's emulator (Wine) and prints what it said: run
# there, QtTest's report reaches no pipe, so it is written to a file and shown from it.
#   cmake -DEMULATOR=... -DTEST=program.exe -DLOG=file -P runtest.cmake
execute_process(COMMAND ${EMULATOR} ${TEST} -o ${LOG},txt RESULT_VARIABLE status)
if(EXISTS ${LOG})
    file(READ ${LOG} report)
    message("${report}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST}: ${status}")
endif()
