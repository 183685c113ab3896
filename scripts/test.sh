#!/usr/bin/env bash
# Set-up, build (Ninja) with AddressSanitizer and UBSan, tests, benchmarks and
# fuzz programs included, and the programs of the libFuzzer build of
# doc/building.md (clang, Make) beside it; run every test headless. At the end (also after a failure) it
# prints how long each step took, in wall time and in CPU time of all its
# processes: a slow step shows, and CPU beside wall shows a loaded machine.
set -euo pipefail
cd "$(dirname "$0")/.."

times=""
step=""
started=$SECONDS
timesfile=$(mktemp)
# cpu: CPU seconds (user + system) of the finished child processes so far.
cpu_so_far() {
  times > "$timesfile"
  cpu=$(awk 'END { s = 0
                   for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] }
                   printf "%d", s }' "$timesfile")
}
# timed <step> <command...>: runs the command and notes its times.
timed() {
  step=$1
  shift
  local wall=$SECONDS cpu
  cpu_so_far
  local cpu0=$cpu
  "$@"
  cpu_so_far
  times+=$(printf '  %-12s %5d s wall %6d s CPU' "$step" $((SECONDS - wall)) $((cpu - cpu0)))$'\n'
  step=""
}
report() {
  printf '\nStep times:\n%s' "$times"
  [ -z "$step" ] || printf '  %-12s failed\n' "$step"
  printf '  %-12s %5d s wall\n' "all" $((SECONDS - started))
  rm -f "$timesfile"
}
trap report EXIT

timed set-up bash scripts/setup.sh
# A build folder configured earlier with another generator or compiler is
# configured anew.
fresh() {
  if [ -f "$1/CMakeCache.txt" ] && { ! grep -q "^CMAKE_GENERATOR:INTERNAL=$2\$" "$1/CMakeCache.txt" ||
       ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$3\$" "$1/CMakeCache.txt"; }; then
    rm -rf "$1"
  fi
}
# The sanitizer build compiles with clang++ (installed for the fuzz build):
# it compiles this code in half the time g++ takes, with the same sanitizers
# and warning options. g++ builds the program of scripts/run.sh.
cxx=$(command -v clang++ || command -v c++)
fresh build-test Ninja "$cxx"
timed configure cmake -S . -B build-test -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
      -DPANEL_SANITIZE=ON -DPANEL_BUILD_TESTS=ON -DPANEL_BUILD_BENCH=ON
timed build cmake --build build-test -j"$(nproc)"
# Built, not run: the fuzz programs must keep building with clang. What builds
# unoptimised and without debug information builds in the build-fuzz of
# doc/building.md too, in a fraction of the time.
fresh build-fuzzcheck "Unix Makefiles" "$(command -v clang++)"
timed fuzz-config cmake -S . -B build-fuzzcheck -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DPANEL_FUZZ=ON \
      -DPANEL_BUILD_TESTS=OFF -DPANEL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
timed fuzz-build cmake --build build-fuzzcheck -j"$(nproc)" --target fuzz_programs
export QT_QPA_PLATFORM=offscreen
timed tests ctest --test-dir build-test --output-on-failure -j"$(nproc)"
