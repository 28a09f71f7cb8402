# Signing, where the packager gives a code-signing certificate: Plivarn.exe as it is linked, and
# the uninstaller and the installer as makensis makes them (NSIS.template.in), with Authenticode
# and, where a time-stamping server is named, an RFC 3161 time stamp. Without a certificate
# nothing is signed. The certificate's password is read from the environment variable
# PLIVARN_SIGNING_PASSWORD, never from the command line or the cache.
set(PLIVARN_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "A PKCS#12 file to sign the Windows program with; its password in PLIVARN_SIGNING_PASSWORD")
set(PLIVARN_TIMESTAMP_URL "" CACHE STRING "An RFC 3161 time-stamping server for the signatures")

set(PLIVARN_SIGN)
if(PLIVARN_SIGNING_CERTIFICATE)
    set(sign ${PROJECT_SOURCE_DIR}/cmake/windows/sign)
    set(PLIVARN_SIGN ${sign} ${PLIVARN_SIGNING_CERTIFICATE} "${PLIVARN_TIMESTAMP_URL}")
    set(CPACK_PLIVARN_SIGN_COMMAND
        "\"${sign}\" \"${PLIVARN_SIGNING_CERTIFICATE}\" \"${PLIVARN_TIMESTAMP_URL}\"")
    if(NOT PLIVARN_TIMESTAMP_URL)
        message(STATUS "Signing without a time stamp: the signatures end with the certificate")
    endif()
endif()
