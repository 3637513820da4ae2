#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --sanitize: builds the core and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

if [[ "${1:-}" == "--sanitize" ]]; then
  build="$root/build-sanitize"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUENDRAL_WITH_QT=OFF -DQUENDRAL_BUILD_BENCH=OFF -DQUENDRAL_SANITIZE=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build="$root/build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRAL_WITH_QT=ON \
    -DQUENDRAL_SANITIZE=OFF >/dev/null
  cmake --build "$build" -j "$jobs"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
