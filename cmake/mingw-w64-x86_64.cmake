# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (the
# "posix" thread model, which std::thread and std::mutex need).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZORM42_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORM42_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORM42_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORM42_MINGW_TRIPLE}-windres)

# Look for libraries and headers only in the Windows tree, programs only on
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORM42_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs built here run under Wine when CTest starts them.
find_program(ZORM42_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ZORM42_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORM42_WINE})
endif()
