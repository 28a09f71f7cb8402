# Read by cpack once for each generator.

# Times in the packages (the files' of packagestaging.cmake) are the source's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PLIVARN_SOURCE_DATE_EPOCH})
endif()
# A zip keeps local times (DOS times): UTC's, whatever the builder's time zone.
set(ENV{TZ} UTC)

# The Windows installer's own name; the zip keeps the plain one.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
