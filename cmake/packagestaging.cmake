# Run by cpack once it has staged the files to pack: every file and folder gets the source's
# time, SOURCE_DATE_EPOCH, which the packages keep for each file, and permissions of their own,
# whatever the umask of whoever builds (folders rwxr-xr-x, files rw-r--r--, programs rwxr-xr-x).
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
    execute_process(COMMAND chmod u+rwX,go+rX,go-w ${staged} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${staged}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
