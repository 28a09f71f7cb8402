# Makes the source archive of the revision built, as git archive makes it of the last commit, or
# of REVISION (reproducibly: the commit's own times, gzip without a name or time), with
# cmake/source-revision filled in:
#
#     cmake -DSOURCE_DIR=<source> -DARCHIVE=<file.tar.gz> -DPREFIX=<folder in it>
#           [-DREVISION=<commit>] [-DEXCLUDE=<folder>] -P sourcearchive.cmake
#
# EXCLUDE leaves a folder of the source out: debian/ from the Debian source package's upstream
# archive, whose own .debian.tar.xz carries it.
#
# Built from a source archive, there is no Git to make one: that archive is the source.
if(NOT EXISTS ${SOURCE_DIR}/.git)
    message(STATUS "Not a Git checkout: no source archive made; the source is the one built from")
    return()
endif()
if(NOT DEFINED REVISION)
    set(REVISION HEAD)
endif()
execute_process(COMMAND git status --porcelain --untracked-files=no WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
if(changes AND REVISION STREQUAL "HEAD")
    message(WARNING "The source archive holds the last commit, without the changes since")
endif()
set(paths)
if(DEFINED EXCLUDE)
    set(paths -- . ":(exclude)${EXCLUDE}")
endif()
execute_process(COMMAND git archive --format=tar --prefix=${PREFIX}/ ${REVISION} ${paths}
    COMMAND gzip -9n
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_FILE ${ARCHIVE}.partial COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${ARCHIVE}.partial ${ARCHIVE})
