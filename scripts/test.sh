#!/usr/bin/env bash
# Set-up, build (Ninja) with AddressSanitizer and UBSan, tests, benchmarks and
# fuzz programs included, run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A build folder configured earlier with another generator is configured anew.
if [ -f build-test/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build-test/CMakeCache.txt; then
  rm -rf build-test
fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANEL_SANITIZE=ON \
      -DPANEL_BUILD_TESTS=ON -DPANEL_BUILD_BENCH=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
