# Signing, where the packager gives a code-signing certificate: Plivarn.exe as it is linked, and
# the uninstaller and the installer as makensis makes them (NSIS.template.in), with Authenticode
# and, where a time-stamping server is named, an RFC 3161 time stamp. Without a certificate
# nothing is signed. The certificate's password is read from the environment variable
# PLIVARN_SIGNING_PASSWORD, never from the command line or the cache.
set(PLIVARN_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "A PKCS#12 file to sign the Windows program with; its password in PLIVARN_SIGNING_PASSWORD")
set(PLIVARN_TIMESTAMP_URL "" CACHE STRING "An RFC 3161 time-stamping server for the signatures")

# PLIVARN_SIGN: a command that signs the program it is given, with the certificate and server
# above, for the build and for makensis.
set(PLIVARN_SIGN)
if(PLIVARN_SIGNING_CERTIFICATE)
    set(PLIVARN_SIGN ${CMAKE_BINARY_DIR}/sign)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/sign.in ${PLIVARN_SIGN} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
    set(CPACK_PLIVARN_SIGN_COMMAND ${PLIVARN_SIGN})
    if(NOT PLIVARN_TIMESTAMP_URL)
        message(STATUS "Signing without a time stamp: the signatures end with the certificate")
    endif()
endif()
