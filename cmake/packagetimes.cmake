# Run by cpack once it has staged the files to pack: every file and folder gets the source's
# time, SOURCE_DATE_EPOCH, which the zip and the installer keep for each file.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
    execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${staged}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
