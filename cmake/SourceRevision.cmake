# plivarn_source_revision(<source folder> <revision variable> <time variable>): the revision of
# the source, and its time (seconds since 1970, the last commit's): from Git in a checkout, its
# revision marked -dirty where the working tree differs from it; else from cmake/source-revision,
# which git archive fills in (export-subst, .gitattributes) in the source archives.
function(plivarn_source_revision folder revision_variable time_variable)
    if(EXISTS ${folder}/.git)
        execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${folder}
            OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND git status --porcelain --untracked-files=no
            WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
        if(changes)
            string(APPEND revision -dirty)
        endif()
        execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${folder}
            OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    else()
        file(STRINGS ${folder}/cmake/source-revision line LIMIT_COUNT 1)
        if(NOT line MATCHES "^([0-9a-f]+) ([0-9]+)$")
            message(FATAL_ERROR "${folder} is neither a Git checkout nor a source archive made"
                " by git archive: its revision is unknown")
        endif()
        set(revision ${CMAKE_MATCH_1})
        set(time ${CMAKE_MATCH_2})
    endif()
    set(${revision_variable} ${revision} PARENT_SCOPE)
    set(${time_variable} ${time} PARENT_SCOPE)
endfunction()
