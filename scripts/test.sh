#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# then builds the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it once more (the fuzz targets carry
# their own sanitizers and the end-to-end runs need no second pass).
# Exits non-zero when anything fails or a sanitizer reports anything.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/deps.sh --test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
# --timeout is only a net for a test that was given no TIMEOUT of its own.
(cd build && ctest --output-on-failure --timeout 600 -j "$(nproc)")

echo "== the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMARELLE_SANITIZE=ON >/dev/null
cmake --build build-asan
# Every report ends its process; a report in a child process whose exit
# status a test does not look at is still caught in the log below.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
log=$root/build-asan/ctest.log
(cd build-asan && ctest --output-on-failure --timeout 600 -j "$(nproc)" -LE 'fuzz|e2e' 2>&1 | tee "$log")
if grep -Eq 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
    echo "sanitizer reports in $log" >&2
    exit 1
fi
