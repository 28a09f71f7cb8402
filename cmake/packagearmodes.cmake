# Run by cpack once it has made a Debian package: CPack gives the package's own members
# (debian-binary, control.tar.gz, data.tar.gz) the modes of the files it wrote them from, which
# the builder's umask decides; dpkg-deb gives them rw-r--r--, and so does this, in their ar
# headers.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" size)
    set(header 8) # after "!<arch>\n"
    while(header LESS size)
        # name[16] date[12] uid[6] gid[6] mode[8] size[10] "`\n"
        math(EXPR mode_at "${header} + 40")
        math(EXPR size_at "${header} + 48")
        file(READ "${package}" member_size OFFSET ${size_at} LIMIT 10)
        execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
            sh "${package}" ${mode_at} COMMAND_ERROR_IS_FATAL ANY)
        string(STRIP "${member_size}" member_size)
        math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
