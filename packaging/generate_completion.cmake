# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a shell completion script as the program prints it.
#   cmake -DPROGRAM=pttkeys-cli -DSHELL=bash -DOUTPUT=file -P generate_completion.cmake
set(ENV{ASAN_OPTIONS} detect_leaks=0)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND ${PROGRAM} --completion ${SHELL} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --completion ${SHELL} failed: ${status}")
endif()
