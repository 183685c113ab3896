#!/usr/bin/env bash
# Set-up, build and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEL_BUILD_TESTS=OFF -DPANEL_BUILD_BENCH=OFF
cmake --build build --target panelconfig -j"$(nproc)"
cd build/bin
exec ./panelconfig "$@"
