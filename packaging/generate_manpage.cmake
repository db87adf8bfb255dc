# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a program's manual page with help2man from its own --help and
# --version, adds the sections help cannot give, and compresses it.
#   cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=x.h2m -DEPOCH=seconds
#         -DOUTPUT=name.1.gz -P generate_manpage.cmake
# The programs run without a display; a sanitizer build's leak report at
# exit is not what this is about.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
set(ENV{LC_ALL} C.UTF-8)
# The page's date is the release's, not the build's.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
get_filename_component(folder "${page}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
# The help is UTF-8 (the presets' names hold dashes and signs); without
# --locale help2man writes each of their bytes as "?".
execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8 --include=${INCLUDE}
            --output=${page} ${PROGRAM}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${status}")
endif()
# help2man knows no exit status paragraph: the help's "Exit status:" block
# becomes the page's own section.
file(READ "${page}" text)
string(REPLACE ".SS \"Exit status:\"" ".SH \"EXIT STATUS\"" text "${text}")
file(WRITE "${page}" "${text}")
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}: ${status}")
endif()
