#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite and every fuzz
# target over its seed corpus, then builds and checks the Debian package and
# the archive, runs the core tests built for Windows under Wine, then builds
# the whole program for Windows (Qt for MinGW is built once into a cache
# folder when missing, about 20 minutes), runs its tests under Wine and makes
# and tries the zip and the installer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
start=$SECONDS
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
(
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
)
tests_done=$SECONDS
# Every fuzz target once over its seed corpus (a separate clang build).
"$root/scripts/fuzz-regress.sh"
fuzz_done=$SECONDS
"$root/scripts/package.sh"
package_done=$SECONDS
"$root/scripts/windows-core.sh" --gtest_brief=1
windows_core_done=$SECONDS
"$root/scripts/windows-gui.sh"
echo "times: build and tests $((tests_done - start)) s, fuzz $((fuzz_done - tests_done)) s," \
     "package $((package_done - fuzz_done)) s, Windows core $((windows_core_done - package_done)) s," \
     "Windows program $((SECONDS - windows_core_done)) s, whole run $((SECONDS - start)) s"
