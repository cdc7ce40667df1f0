#!/usr/bin/env bash
# Configures and builds one folder with warnings as errors: build/ (the editor, the tests and
# the benchmarks) unless another folder is given, with the CMake options that folder needs.
#
#   bash scripts/build.sh [folder [cmake option ...]]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLZ9_WERROR=ON "$@"
cmake --build "$dir" "${build_jobs[@]}"
