#!/usr/bin/env bash
# Set-up, build (Ninja) with AddressSanitizer and UBSan, tests, benchmarks and
# fuzz programs included, and the libFuzzer build of the README (clang, Make)
# beside it; run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A build folder configured earlier with another generator is configured anew.
fresh() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -q "^CMAKE_GENERATOR:INTERNAL=$2\$" "$1/CMakeCache.txt"; then
    rm -rf "$1"
  fi
}
fresh build-test Ninja
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANEL_SANITIZE=ON \
      -DPANEL_BUILD_TESTS=ON -DPANEL_BUILD_BENCH=ON
cmake --build build-test -j"$(nproc)"
# Built, not run: the fuzz programs must keep building with clang.
fresh build-fuzz "Unix Makefiles"
cmake -S . -B build-fuzz -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DPANEL_FUZZ=ON \
      -DPANEL_BUILD_TESTS=OFF -DPANEL_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_programs
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
