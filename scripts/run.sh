#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the cabinet in its run folder build/run/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the cabinet needs a graphical session; run it under xvfb-run, or drive it without a window with build/run/cabsim" >&2
  exit 1
fi
"$here/scripts/setup.sh"
cd "$here/build/run"
exec ./cabinet "$@"
