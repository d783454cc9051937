#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
ctest --test-dir "$here/build" -j"$(nproc)" --output-on-failure --timeout 600
