# The Windows packages: everything installs into one folder, Program Files\Plivarn for the
# installer, with the program at its root beside its read-me and licences.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Plivarn)
set(CPACK_PACKAGE_FILE_NAME Plivarn-${PLIVARN_VERSION_TEXT}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Plivarn)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The installer's own name; the zip keeps the plain one (see the file for each generator).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingWindowsGenerators.cmake)

set(CPACK_NSIS_PACKAGE_NAME Plivarn)
set(CPACK_NSIS_DISPLAY_NAME Plivarn)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PLIVARN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${PLIVARN_ICO})
# Add/Remove Programs shows the program's own icon beside its name and version.
set(CPACK_NSIS_INSTALLED_ICON_NAME Plivarn.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu shortcut.
set(CPACK_PACKAGE_EXECUTABLES Plivarn Plivarn)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/README.txt
    ${PROJECT_SOURCE_DIR}/resources/fonts/DavidCLM-LICENSE.txt DESTINATION .)
