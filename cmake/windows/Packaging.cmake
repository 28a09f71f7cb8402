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

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/DavidCLM-LICENSE.txt DESTINATION .)

# The read-me says where the source is: GPL-2 asks that a program be passed on with its source or
# word of where to have it.
set(PLIVARN_SOURCE_LOCATION
    "the address that whoever gave you this program must tell you (GNU GPL, section 3)"
    CACHE STRING "Where the packager publishes Plivarn's source, as the Windows read-me names it")
set(qt_documents ${PLIVARN_WINDOWS_QT_PREFIX}/share/doc/plivarn-qt6-mingw-w64)
file(STRINGS ${qt_documents}/source-version PLIVARN_QT_SOURCE_VERSION LIMIT_COUNT 1)
add_custom_target(windows_readme ALL
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in
            -DOUTPUT=${CMAKE_BINARY_DIR}/README.txt -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DPLIVARN_VERSION_TEXT=${PLIVARN_VERSION_TEXT}
            "-DPLIVARN_SOURCE_LOCATION=${PLIVARN_SOURCE_LOCATION}"
            -DPLIVARN_QT_SOURCE_VERSION=${PLIVARN_QT_SOURCE_VERSION}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows/readme.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/README.txt
    COMMENT "Writing the read-me with the revision built" VERBATIM)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)

# What Plivarn.exe owes to the code built into it: Qt and its third-party components, from the
# Qt that scripts/build-qt-windows made, and MinGW-w64's C runtime and threads, from Debian.
set(PLIVARN_QT_VERSION ${Qt6_VERSION})
file(READ ${qt_documents}/THIRD-PARTY-NOTICES.txt qt_notices)
file(READ /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw_copyright)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/THIRD-PARTY-NOTICES.txt.in
    ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
