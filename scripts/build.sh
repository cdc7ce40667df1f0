#!/usr/bin/env bash
# Configures and builds into build/, warnings as errors. With target names as arguments only
# those are built (run.sh builds just the editor); without, everything: editor, tests and
# benchmarks.
#
#   bash scripts/build.sh [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLZ9_WERROR=ON
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
