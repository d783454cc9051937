#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the cabinet in its run folder build/run/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
cd "$here/build/run"
exec ./cabinet "$@"
