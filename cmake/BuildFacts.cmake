# Writes build-facts in the build folder: what scripts, tests and benchmarks need to know of this
# build, so that none of them types it again. One fact a line, as name=value:
#
#     version       the version as the program shows it, 1.00
#     version_numbers the same in four numbers, 1.0.0.0, as Windows' version blocks have it
#     desktop_id    the name of the desktop entry, the icon and the metadata
#     program       the program, wherever the build puts it
#     packages      the packages cpack makes for Windows, by file name, separated by blanks
#     sources       the source shipped beside them, the same way
#     bare_program  the bare Qt program the benchmarks measure against, where they are built
#
# scripts/lib.sh reads it (build_fact), and so do the Python tests and benchmarks.
set(facts "version=${PLIVARN_VERSION_TEXT}\nversion_numbers=${PROJECT_VERSION}\n")
string(APPEND facts "desktop_id=${PLIVARN_DESKTOP_ID}\n")
string(APPEND facts "program=$<TARGET_FILE:plivarn>\n")
list(JOIN PLIVARN_PACKAGE_FILES " " packages)
string(APPEND facts "packages=${packages}\n")
list(JOIN PLIVARN_SOURCE_FILES " " sources)
string(APPEND facts "sources=${sources}\n")
if(TARGET bare_program)
    string(APPEND facts "bare_program=$<TARGET_FILE:bare_program>\n")
endif()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/build-facts CONTENT "${facts}")
