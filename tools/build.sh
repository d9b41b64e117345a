#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/setup.sh"
# Clang compiles this code in about half the CPU time GCC takes; a build folder keeps the
# compiler it was first configured with.
CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
cmake --build "$here/build" --parallel "$(nproc)"
