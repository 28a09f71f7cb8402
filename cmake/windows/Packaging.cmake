# The Windows packages: everything installs into one folder, Program Files\Plivarn for the
# installer, with the program at its root beside its read-me, licences and notices.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Plivarn)
set(CPACK_PACKAGE_FILE_NAME Plivarn-${PLIVARN_VERSION_TEXT}-win64)
# The installer's name, -setup added, is PackagingGenerators.cmake's.
set(PLIVARN_PACKAGE_FILES ${CPACK_PACKAGE_FILE_NAME}.zip ${CPACK_PACKAGE_FILE_NAME}-setup.exe)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Plivarn)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The installer is made from Plivarn's own script, NSIS.template.in in this folder.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_MUI_ICON ${PLIVARN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${PLIVARN_ICO})
set(CPACK_PLIVARN_VERSION_NUMBERS ${PROJECT_VERSION})
set(CPACK_PLIVARN_COPYRIGHT ${PLIVARN_COPYRIGHT})

# Its text files as Windows' own are (windowstext.cmake): UTF-8 with a byte-order mark, CRLF.
include(${CMAKE_CURRENT_LIST_DIR}/windowstext.cmake)
set(windows_texts ${CMAKE_BINARY_DIR}/windows-texts)
plivarn_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${windows_texts}/LICENSE.txt)
plivarn_windows_text(${PROJECT_SOURCE_DIR}/resources/fonts/DavidCLM-LICENSE.txt
    ${windows_texts}/DavidCLM-LICENSE.txt)

# The source of all that Plivarn.exe holds, shipped beside the packages (GNU GPL, section 3(a)):
# Plivarn's, as git archive makes it of the revision built (sourcearchive.cmake), and Qt's, as
# Debian's archive has it and scripts/build-qt-windows made the Windows Qt of it. The read-me
# names them.
set(PLIVARN_SOURCE_ARCHIVE Plivarn-${PLIVARN_VERSION_TEXT}-source.tar.gz)
file(GLOB qt_source_files ${PLIVARN_WINDOWS_QT_PREFIX}/share/source/*)
set(PLIVARN_QT_SOURCE_FILES)
foreach(file IN LISTS qt_source_files)
    get_filename_component(name ${file} NAME)
    list(APPEND PLIVARN_QT_SOURCE_FILES ${name})
endforeach()
set(PLIVARN_SOURCE_FILES ${PLIVARN_SOURCE_ARCHIVE} ${PLIVARN_QT_SOURCE_FILES})
add_custom_target(source_archives ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DARCHIVE=${CMAKE_BINARY_DIR}/${PLIVARN_SOURCE_ARCHIVE}
            -DPREFIX=plivarn-${PLIVARN_VERSION_TEXT}
            -P ${PROJECT_SOURCE_DIR}/cmake/sourcearchive.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${qt_source_files} ${CMAKE_BINARY_DIR}
    COMMENT "Putting the source beside the packages" VERBATIM)
set(CPACK_PLIVARN_SOURCE_FILES ${PLIVARN_SOURCE_FILES})
list(TRANSFORM CPACK_PLIVARN_SOURCE_FILES PREPEND ${CMAKE_BINARY_DIR}/)

# The read-me says where the source is, and which revision was built. A packager who publishes
# the source elsewhere too names the address.
set(PLIVARN_SOURCE_LOCATION "" CACHE STRING
    "Where the packager publishes Plivarn's source besides, as the Windows read-me names it")
set(qt_documents ${PLIVARN_WINDOWS_QT_PREFIX}/share/doc/${PLIVARN_WINDOWS_QT_PACKAGE})
file(STRINGS ${qt_documents}/source-version PLIVARN_QT_SOURCE_VERSION LIMIT_COUNT 1)
add_custom_target(windows_readme ALL
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in
            -DOUTPUT=${windows_texts}/README.txt -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DPLIVARN_VERSION_TEXT=${PLIVARN_VERSION_TEXT}
            "-DPLIVARN_SOURCE_LOCATION=${PLIVARN_SOURCE_LOCATION}"
            -DPLIVARN_QT_SOURCE_VERSION=${PLIVARN_QT_SOURCE_VERSION}
            -DPLIVARN_SOURCE_ARCHIVE=${PLIVARN_SOURCE_ARCHIVE}
            "-DPLIVARN_QT_SOURCE_FILES=${PLIVARN_QT_SOURCE_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/windows/readme.cmake
    BYPRODUCTS ${windows_texts}/README.txt
    COMMENT "Writing the read-me with the revision built" VERBATIM)

# What Plivarn.exe owes to the code built into it: Qt and its third-party components, from the
# Qt that scripts/build-qt-windows made, and MinGW-w64's C runtime and threads, from Debian.
set(PLIVARN_QT_VERSION ${Qt6_VERSION})
file(READ ${qt_documents}/THIRD-PARTY-NOTICES.txt qt_notices)
file(READ /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw_copyright)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/THIRD-PARTY-NOTICES.txt.in
    ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt @ONLY)
plivarn_windows_text(${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
    ${windows_texts}/THIRD-PARTY-NOTICES.txt)

install(FILES ${windows_texts}/LICENSE.txt ${windows_texts}/DavidCLM-LICENSE.txt
    ${windows_texts}/README.txt ${windows_texts}/THIRD-PARTY-NOTICES.txt DESTINATION .)
