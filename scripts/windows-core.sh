#!/usr/bin/env bash
# Cross-compiles the widget-free core library and its tests for 64-bit
# Windows (MinGW-w64, GoogleTest from Debian's source package) into
# ./build-windows (or $WINDOWS_BUILD_DIR) and runs the tests under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
"$root/scripts/install-deps.sh"

# Everything linked in statically, so the test program and the stand-in
# vendor DLL run without the compiler's run-time DLLs on Wine's path.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DZORM42_BUILD_UI=OFF -DZORM42_GTEST_SOURCE_DIR=/usr/src/googletest \
      -DCMAKE_EXE_LINKER_FLAGS=-static -DCMAKE_SHARED_LINKER_FLAGS=-static >/dev/null
cmake --build "$build" -j"$(nproc)" --target core_tests fake_ftd2xx

# A private Wine prefix in the build folder: no desktop, no Mono or Gecko
# installers, no debug chatter.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine="$(command -v wine64 || command -v /usr/lib/wine/wine64 || command -v wine)"
cd "$build/tests"
"$wine" ./core_tests.exe "$@"
