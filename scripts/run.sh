#!/usr/bin/env bash
# Installs what the editor's build needs, builds the editor alone into build-editor/ (no tests
# and no benchmarks, so neither GoogleTest nor Google Benchmark is needed), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-editor -DBUILD_TESTING=OFF -DLZ9_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the editor on; to start it without one: QT_QPA_PLATFORM=offscreen ./build-editor/lz9-editor" >&2
  exit 1
fi
exec ./build-editor/lz9-editor "$@"
