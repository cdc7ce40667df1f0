#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each of them, all at
# once, for a bounded time. Any finding fails the run; the input that caused
# it is kept under build-fuzz/findings/<target>/.
#
#   bash scripts/fuzz.sh [seconds per target, default 30] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
seconds="${1:-30}"
shift || true

bash scripts/install-deps.sh clang-14 libclang-rt-14-dev

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLZ9_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-fuzz "${build_jobs[@]}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# The image targets need room for a whole 70656-byte stream; the firmware
# target for more records than the tables hold.
max_len() {
  case "$1" in
    file_fuzz | load_fuzz) echo 72000 ;;
    firmware_fuzz) echo 110000 ;;
    *) echo 4096 ;;
  esac
}

rm -rf build-fuzz/seeds
build-fuzz/fuzz/lz9_fuzz_seeds build-fuzz/seeds
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

pids=()
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  findings="build-fuzz/findings/$t"
  mkdir -p "$corpus" "$findings" "build-fuzz/seeds/$t"
  dirs=("$corpus" "build-fuzz/seeds/$t")
  [ -d "fuzz/regressions/$t" ] && dirs+=("fuzz/regressions/$t")
  "build-fuzz/fuzz/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=60 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" \
    >"build-fuzz/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
passed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    status=ok
    passed=$((passed + 1))
  else
    status=FAILED
    failed=$((failed + 1))
  fi
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/$t.log" | awk '{print $2}')"
  cov="$(grep -E '^#[0-9]+' "build-fuzz/$t.log" | tail -1 | grep -o 'cov: [0-9]* ft: [0-9]*' || true)"
  echo "$t: $status, ${runs:-?} runs, ${cov:-no coverage line}"
  if [ "$status" = FAILED ]; then tail -60 "build-fuzz/$t.log"; fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
