# Makes a delay-load import library from MinGW's import library of the same DLL:
#
#     cmake -DIMPORT_LIBRARY=<libfoo.a> -DDELAY_LIBRARY=<out/libfoo.a> -DNM=<nm> -DDLLTOOL=<dlltool>
#           -P delayimportlibrary.cmake
#
# Its exports are the import library's: a function is a symbol with both an __imp_ pointer and
# a thunk; a symbol with a pointer alone is data, which cannot be delay-loaded.

# dlltool leaves empty temporary files behind in TMPDIR: it gets a folder of its own, removed after.
set(temporary ${DELAY_LIBRARY}.tmp)
file(MAKE_DIRECTORY ${temporary})
set(ENV{TMPDIR} ${temporary})

execute_process(COMMAND ${DLLTOOL} --identify ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL "[^\n]+ I __imp_[^\n]+" pointers "${symbols}")
set(exports "LIBRARY \"${dll}\"\nEXPORTS\n")
foreach(pointer IN LISTS pointers)
    string(REGEX REPLACE ".* I __imp_" "" name "${pointer}")
    string(FIND "${symbols}" " T ${name}\n" thunk)
    if(thunk EQUAL -1)
        string(APPEND exports "    ${name} DATA\n")
    else()
        string(APPEND exports "    ${name}\n")
    endif()
endforeach()

get_filename_component(folder ${DELAY_LIBRARY} DIRECTORY)
get_filename_component(name ${DELAY_LIBRARY} NAME)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${DELAY_LIBRARY}.def "${exports}")
# Made in its folder, by its bare name: dlltool names the library's members and symbols after the
# path it is given, which would bring the build's folder into the program.
execute_process(COMMAND ${DLLTOOL} --input-def ${name}.def --dllname ${dll} --output-delaylib ${name}
    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${temporary})
