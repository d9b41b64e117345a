#!/usr/bin/env bash
# Installs, builds and runs every test (benchmarks are not part of this run).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/build.sh"
# The printing tests also print through a real queue where the print server is installed.
bash "$here/tools/printserver.sh"
# PELORIN_TEST_REPEAT=n runs the suite n times in a row and fails at the first failing run.
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)" --timeout 600 \
  --repeat until-fail:"${PELORIN_TEST_REPEAT:-1}"
