# The Debian package: plivarn_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plivarn)
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Plivarn is one small window with Hebrew texts: type the highest number,"
    "press the button, and it draws six different random whole numbers from 1"
    "up to it, shown in the order they were drawn.")
set(CPACK_PACKAGE_CONTACT ${PLIVARN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME
    ${CPACK_PACKAGE_NAME}_${PLIVARN_VERSION_TEXT}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
set(PLIVARN_PACKAGE_FILES ${CPACK_DEBIAN_FILE_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The result boxes' font, David, comes with culmus; without it they fall back to another serif.
# Qt's Hebrew texts (the text box's context menu) come with qt6-translations-l10n; without them
# that menu is in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "culmus, qt6-translations-l10n")
# In a Wayland session the window opens through XWayland, where it can be centred; only where
# there is no X display does it need Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
