#!/usr/bin/env bash
# Installs what is missing, builds the editor, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh lz9-editor
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the editor on; to start it without one: QT_QPA_PLATFORM=offscreen ./build/lz9-editor" >&2
  exit 1
fi
exec ./build/lz9-editor "$@"
