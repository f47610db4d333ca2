#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 15),
# starting from its seed corpus (copied, so the seeds in git stay as they are).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target record_parser_fuzz movie_parser_fuzz record_load_fuzz

run() {  # target seed-folder
  local bin work
  bin=$(find build/fuzz -name "$1" -type f -perm -u+x | head -n 1)
  work=$(mktemp -d)
  cp -r "$2"/. "$work"/
  echo "fuzz: $1 for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -print_final_stats=1 "$work" >"$work.log" 2>&1; then
    tail -n 40 "$work.log"
    echo "fuzz: $1 found a failure (input saved by libFuzzer in the current folder)" >&2
    exit 1
  fi
  grep -E 'stat::number_of_executed_units' "$work.log" || true
  rm -rf "$work" "$work.log"
}
run record_parser_fuzz fuzz/storage/corpus
run movie_parser_fuzz fuzz/movie/corpus
run record_load_fuzz fuzz/saving/corpus
echo "fuzz: all targets ran clean"
