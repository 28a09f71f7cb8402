# Windows looks for a program's DLLs in the program's own folder first, where anyone may have
# put one (a Downloads folder), except for its known DLLs, which always come from the system.
# plivarn_delay_load(<target>) links every other system DLL that Qt and the program use as
# delay-loaded, loaded on the first call of one of its functions, after the program's entry
# point (app/windows/entrypoint.cpp) has limited the search to the system folder.

# The system DLLs that are not among Windows 10's known DLLs (the KnownDLLs registry key). The
# test exe_imports fails when Plivarn.exe imports any other DLL that is not a known one.
set(PLIVARN_DELAY_LOADED_DLLS authz bcrypt d3d11 d3d9 dwmapi dwrite dxgi netapi32 userenv uxtheme
    version winmm wtsapi32)

function(plivarn_delay_load target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/delayload)
    set(libraries)
    foreach(dll IN LISTS PLIVARN_DELAY_LOADED_DLLS)
        find_library(PLIVARN_IMPORT_LIBRARY_${dll} ${dll} REQUIRED NO_CACHE)
        set(library ${folder}/lib${dll}.a)
        add_custom_command(OUTPUT ${library}
            COMMAND ${CMAKE_COMMAND} -DIMPORT_LIBRARY=${PLIVARN_IMPORT_LIBRARY_${dll}}
                    -DDELAY_LIBRARY=${library}
                    -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
                    -P ${PROJECT_SOURCE_DIR}/cmake/windows/delayimportlibrary.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/cmake/windows/delayimportlibrary.cmake
            COMMENT "Making the delay-load import library of ${dll}")
        list(APPEND libraries ${library})
    endforeach()
    # A DLL taken off the list must not go on being found here, in its old library.
    file(GLOB stale ${folder}/lib*.a)
    list(REMOVE_ITEM stale ${libraries})
    if(stale)
        file(REMOVE ${stale})
    endif()
    add_custom_target(${target}_delayload DEPENDS ${libraries})
    add_dependencies(${target} ${target}_delayload)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
    # Searched before MinGW's own folder: -l<dll> finds the delay-load library of that name. By a
    # path relative to the build folder, where the linker runs: the linker orders some sections by
    # the names of the files they come from, and an absolute path would bring the build's folder
    # into the program.
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${folder})
    target_link_options(${target} BEFORE PRIVATE -L${relative})
endfunction()
