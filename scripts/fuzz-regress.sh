#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own and runs every target
# once over each input of its seed corpus (fuzz/corpus/<target>/): a
# regression pass of seconds, no fuzzing. Only the targets and the core
# library are built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORM42_FUZZ=ON -DZORM42_BUILD_UI=OFF -DZORM42_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorm42_fuzz_targets
status=0
for src in "$root"/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"
  corpus="$root/fuzz/corpus/$name"
  inputs=("$corpus"/*)
  if [ ! -e "${inputs[0]}" ]; then
    echo "fuzz: $name has no seed corpus" >&2
    status=1
    continue
  fi
  if "$build/fuzz/$name" "${inputs[@]}" >"$build/$name.log" 2>&1; then
    echo "fuzz: $name ok (${#inputs[@]} inputs)"
  else
    echo "fuzz: $name FAILED" >&2
    tail -n 40 "$build/$name.log" >&2
    status=1
  fi
done
exit $status
