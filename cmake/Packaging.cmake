# The Windows packages that cpack makes: a zip, Plivarn-<version>-win64.zip, and an NSIS
# installer, Plivarn-<version>-win64-setup.exe. PLIVARN_PACKAGE_FILES names them. (The Debian
# package is Debian's tools' to make, from debian/.)
set(CPACK_PACKAGE_VERSION ${PLIVARN_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${PLIVARN_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws six different random numbers, as for a lottery ticket")
# Plivarn.exe is linked stripped, and may be signed: stripping again would drop the signature.
set(CPACK_STRIP_FILES OFF)

# The same commit packs the same bytes: every file's time the commit's, and its permissions the
# build's (see the scripts), and SHA256SUMS beside the packages, for anyone to check a copy
# against.
set(CPACK_PLIVARN_SOURCE_DATE_EPOCH ${PLIVARN_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingGenerators.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packagestaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packagesums.cmake)

include(cmake/windows/Packaging.cmake)

include(CPack)
