#!/usr/bin/env bash
# Runs a command on the current X display, or on a private virtual one
# (Xvfb with Mesa's OpenGL) when there is none.
set -euo pipefail
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
