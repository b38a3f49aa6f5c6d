# Runs surge-keno-sim with --help (exit 0, the usage on standard output) and with an unknown
# option (exit 2, one line of error then the usage on standard error, nothing on standard output).
execute_process(COMMAND ${SIMULATOR} --help
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: surge-keno-sim --games N" OR NOT err STREQUAL "")
    message(FATAL_ERROR "--help: exit ${status}\n${out}${err}")
endif()

execute_process(COMMAND ${SIMULATOR} --games 10 --colour blue
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^surge-keno-sim: unknown option '--colour'\n\nUsage: ")
    message(FATAL_ERROR "bad option: exit ${status}\n${out}${err}")
endif()
