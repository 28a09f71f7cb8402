# The Debian package: plivarn_1.00_<arch>.deb, its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plivarn)
set(CPACK_PACKAGE_VERSION ${PLIVARN_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "Plivarn developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws six different random numbers, as for a lottery ticket")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Plivarn is one small window with Hebrew texts: type the highest number,"
    "press the button, and it draws six different random whole numbers from 1"
    "up to it, shown in the order they were drawn.")
set(CPACK_PACKAGE_CONTACT "Plivarn developers <developers@plivarn.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The result boxes' font, David, comes with culmus; without it they fall back to another serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS culmus)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://plivarn.org/")

include(CPack)
