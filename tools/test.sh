#!/usr/bin/env bash
# Installs, builds and runs every test (benchmarks are not part of this run).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/build.sh"
# The printing tests also print through a real queue where the print server is installed.
bash "$here/tools/printserver.sh"
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)" --timeout 600
