#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs it; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh libgtest-dev
bash scripts/build.sh build-asan -DLZ9_SANITIZE=ON -DBUILD_TESTING=ON -DLZ9_BENCH=OFF
source scripts/jobs.sh
export QT_QPA_PLATFORM=offscreen
# Leaks are checked; only third-party leaks at exit (Qt's platform plugin,
# fontconfig) are suppressed, by library, never by our own frames.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# Without GoogleTest the configure leaves every test out; here that is a failure, not a pass.
ctest --test-dir build-asan --output-on-failure --no-tests=error "${test_jobs[@]}"
