# The packages: on Linux a Debian package, plivarn_1.00_<arch>.deb, its library dependencies
# computed by dpkg-shlibdeps; for Windows a zip, Plivarn-1.00-win64.zip, and an NSIS installer,
# Plivarn-1.00-win64-setup.exe.
set(CPACK_PACKAGE_VERSION ${PLIVARN_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${PLIVARN_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws six different random numbers, as for a lottery ticket")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    include(cmake/windows/Packaging.cmake)
else()
    include(cmake/PackagingDebian.cmake)
endif()

include(CPack)
