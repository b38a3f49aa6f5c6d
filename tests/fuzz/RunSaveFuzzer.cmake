# Builds the save fuzzer with clang (once; later runs only rebuild what changed) and runs it over
# a scratch copy of the seed corpus, so that the source tree is never written. Fails on a crash,
# a sanitizer report or a property the fuzzer checks; the failing input is then kept in the
# scratch folder, whose path is printed. Run with -DSOURCE -DBUILD -DGENERATOR -DCLANG -DCLANGXX
# -DLOCALEDEF -DRUNS -DWORKERS.
cmake_minimum_required(VERSION 3.25)

if(NOT CLANGXX OR NOT CLANG)
    message(FATAL_ERROR "clang is not installed, and the save fuzzer needs it (libFuzzer). "
                        "Run scripts/install-deps, then configure the build again.")
endif()
if(DEFINED ENV{SURGE_KENO_FUZZ_RUNS})
    set(RUNS $ENV{SURGE_KENO_FUZZ_RUNS})
endif()

if(NOT EXISTS ${BUILD}/CMakeCache.txt)
    # Flags meant for the game's compiler stay out of the clang build.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=LDFLAGS
                ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
                -DCMAKE_C_COMPILER=${CLANG} -DCMAKE_CXX_COMPILER=${CLANGXX}
        RESULT_VARIABLE configured OUTPUT_VARIABLE configureLog ERROR_VARIABLE configureLog)
    if(NOT configured EQUAL 0)
        file(REMOVE ${BUILD}/CMakeCache.txt) # configure afresh next time
        message(FATAL_ERROR "configuring the fuzz project failed:\n${configureLog}")
    endif()
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --parallel ${cores}
    RESULT_VARIABLE built OUTPUT_VARIABLE buildLog ERROR_VARIABLE buildLog)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "building the save fuzzer failed:\n${buildLog}")
endif()
set(fuzzer ${BUILD}/surge-keno-save-fuzzer)
if(NOT EXISTS ${fuzzer})
    message(FATAL_ERROR "${fuzzer} was not built (was the fuzz project configured with clang?)")
endif()

# A comma-decimal locale for the run, built once next to the fuzzer when the system lacks one.
set(locales ${BUILD}/locales)
if(LOCALEDEF AND NOT EXISTS ${locales}/de_DE.UTF-8/LC_NUMERIC)
    file(MAKE_DIRECTORY ${locales})
    # localedef reports warnings about the system's locale sources in its exit code; what
    # counts is whether the locale came out.
    execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${locales}/de_DE.UTF-8
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS ${locales}/de_DE.UTF-8/LC_NUMERIC)
        message(WARNING "localedef could not build de_DE.UTF-8: the run cannot show that the "
                        "locale leaves reading and writing alone")
    endif()
endif()

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY $ENV{TMPDIR})
    set(temporary $ENV{TMPDIR})
else()
    set(temporary /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(scratch ${temporary}/surge-keno-fuzz-${tag})
file(MAKE_DIRECTORY ${scratch}/findings)
file(COPY ${SOURCE}/corpus DESTINATION ${scratch})

# WORKERS processes share the inputs (libFuzzer's fork mode counts -runs over all of them);
# their scratch files go to the scratch folder too. Fork mode would shrug off a hang or a memory
# blow-up; here both count as faults (an input takes milliseconds). A smaller allocation history
# and quarantine make each input cheaper; replaying a finding without them gives the full report.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locales} TMPDIR=${scratch}
            ASAN_OPTIONS=malloc_context_size=2:quarantine_size_mb=16
            ${fuzzer} -fork=${WORKERS} -runs=${RUNS} -max_len=4096
            -timeout=10 -ignore_timeouts=0 -ignore_ooms=0
            -artifact_prefix=${scratch}/findings/ ${scratch}/corpus
    WORKING_DIRECTORY ${scratch}
    RESULT_VARIABLE fuzzed OUTPUT_VARIABLE fuzzLog ERROR_VARIABLE fuzzLog)
string(REGEX MATCHALL "#[0-9]+: cov: [0-9]+ ft: [0-9]+ corp: [0-9]+" progress "${fuzzLog}")
list(POP_BACK progress reached)
string(REGEX MATCH "save fuzzer: [^\n]*" localeNote "${fuzzLog}")
if(NOT fuzzed EQUAL 0)
    # What went wrong first: the property, or the sanitizer's verdict; then the end of the log.
    string(REGEX MATCH "save fuzzer: property violated[^\n]*\n[^\n]*(\n *(before|after):[^\n]*)*"
           verdict "${fuzzLog}")
    if(NOT verdict)
        string(REGEX MATCH "(ERROR: [A-Za-z]*Sanitizer|runtime error:|ERROR: libFuzzer)[^\n]*"
               verdict "${fuzzLog}")
    endif()
    string(LENGTH "${fuzzLog}" logLength)
    if(logLength GREATER 12000)
        math(EXPR tailAt "${logLength} - 12000")
        string(SUBSTRING "${fuzzLog}" ${tailAt} -1 fuzzLog)
    endif()
    message(FATAL_ERROR "the save fuzzer found a fault (exit ${fuzzed}):\n${verdict}\n"
                        "The input is kept in ${scratch}/findings; replay it with\n"
                        "  ${fuzzer} <that file>\nThe end of the log:\n${fuzzLog}")
endif()
file(REMOVE_RECURSE ${scratch})
message(STATUS "save fuzzer, ${WORKERS} workers: ${reached}; no findings. ${localeNote}")
