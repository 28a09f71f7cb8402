# Writes the Windows read-me at build time, so that it names the revision built, not the one
# configured:
#
#     cmake -DTEMPLATE=<README.txt.in> -DOUTPUT=<README.txt> -DSOURCE_DIR=<source>
#           -DPLIVARN_VERSION_TEXT=... -DPLIVARN_SOURCE_LOCATION=... -DPLIVARN_QT_SOURCE_VERSION=...
#           -P readme.cmake
execute_process(COMMAND git describe --always --dirty --abbrev=40 WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE PLIVARN_SOURCE_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT PLIVARN_SOURCE_REVISION)
    set(PLIVARN_SOURCE_REVISION "${PLIVARN_VERSION_TEXT} (not from a Git checkout)")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
