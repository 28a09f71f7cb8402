# Hardening, as Debian builds its packages: the flags of dpkg-buildflags for hardening=+all (on
# Debian 12 the stack protector, fortified functions, format checks, read-only relocations and
# immediate binding; PIE is the compiler's own default), its optimisation and debugging flags
# left to the build type; and the stack clash and control-flow protection that Debian adds from
# its next release on. For Linux: MinGW's flags are in its toolchain file. Not in the sanitizer
# builds (PLIVARN_HARDENING OFF), where fortified functions would stand in the sanitizers' way.
option(PLIVARN_HARDENING "Build with Debian's hardening flags" ON)
set(PLIVARN_HARDENED OFF) # whether the flags are in, as the tests check them
if(NOT PLIVARN_HARDENING OR WIN32)
    return()
endif()
find_program(PLIVARN_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT PLIVARN_DPKG_BUILDFLAGS)
    message(WARNING "No dpkg-buildflags (Debian's dpkg-dev): built without Debian's hardening")
    return()
endif()

# plivarn_buildflags(<variable> <CPPFLAGS|CXXFLAGS|LDFLAGS>): that list of Debian's flags.
function(plivarn_buildflags variable flags)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                "DEB_${flags}_MAINT_STRIP=-g -O2" ${PLIVARN_DPKG_BUILDFLAGS} --get ${flags}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(value UNIX_COMMAND "${value}")
    set(${variable} ${value} PARENT_SCOPE)
endfunction()

plivarn_buildflags(cpp_flags CPPFLAGS)
plivarn_buildflags(cxx_flags CXXFLAGS)
plivarn_buildflags(linker_flags LDFLAGS)
list(APPEND cxx_flags -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    list(APPEND cxx_flags -fcf-protection)
endif()
add_compile_options(${cxx_flags})
# Fortified functions need an optimised build: glibc warns of them in one without.
foreach(flag IN LISTS cpp_flags)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
add_link_options(${linker_flags})
set(PLIVARN_HARDENED ON)
