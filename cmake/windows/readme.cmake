# Writes the Windows read-me at build time, so that it names the revision built, not the one
# configured:
#
#     cmake -DTEMPLATE=<README.txt.in> -DOUTPUT=<README.txt> -DSOURCE_DIR=<source>
#           -DPLIVARN_VERSION_TEXT=... -DPLIVARN_SOURCE_LOCATION=... -DPLIVARN_QT_SOURCE_VERSION=...
#           -DPLIVARN_SOURCE_ARCHIVE=... -DPLIVARN_QT_SOURCE_FILES=<name;...>
#           -P readme.cmake
#
# Written as Windows' own text files are (windowstext.cmake).
include(${SOURCE_DIR}/cmake/SourceRevision.cmake)
include(${SOURCE_DIR}/cmake/windows/windowstext.cmake)
plivarn_source_revision(${SOURCE_DIR} PLIVARN_SOURCE_REVISION time)
list(TRANSFORM PLIVARN_QT_SOURCE_FILES PREPEND "    ")
list(JOIN PLIVARN_QT_SOURCE_FILES "\n" PLIVARN_QT_SOURCE_FILES)
set(PLIVARN_SOURCE_ELSEWHERE)
if(PLIVARN_SOURCE_LOCATION)
    set(PLIVARN_SOURCE_ELSEWHERE "They are published at ${PLIVARN_SOURCE_LOCATION} too.\n")
endif()
configure_file(${TEMPLATE} ${OUTPUT}.unix @ONLY)
plivarn_windows_text(${OUTPUT}.unix ${OUTPUT})
