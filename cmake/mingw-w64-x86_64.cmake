# Cross-builds 64-bit Windows programs with Debian's MinGW-w64 (the posix thread model, which
# Qt needs for std::thread) and runs the results under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# The Qt made by scripts/build-qt-windows, which reads these two lines: the Debian package it
# makes, and where that installs it, outside the MinGW root; both roots are searched.
set(PLIVARN_WINDOWS_QT_PACKAGE plivarn-qt6-mingw-w64)
set(PLIVARN_WINDOWS_QT_PREFIX /opt/plivarn/qt6-mingw-w64 CACHE PATH "The static Qt for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${PLIVARN_WINDOWS_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()

# Hardened as Debian's own programs are, as far as MinGW-w64 goes: GCC's stack protector, and
# fortified functions (MinGW-w64's headers check the sizes, GCC's libssp fails the program), for
# Qt and the program alike. ASLR with high entropy and DEP are the linker's own defaults.
set(CMAKE_C_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
set(CMAKE_CXX_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
# No DLL of MinGW's own beside the program: the C++ runtime, winpthreads and libssp go in
# statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -fstack-protector-strong")
