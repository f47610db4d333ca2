#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for N seconds (default 15),
# starting from its seed corpus (copied, so the seeds in git stay as they are).
# EQ_FUZZ_TARGETS="movie_fuzz settings_fuzz" runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
# target:seed-folder, one a line; a new target needs its line here and in fuzz/CMakeLists.txt.
targets=(
  record_parser_fuzz:fuzz/storage/corpus
  movie_fuzz:fuzz/movie/corpus
  driver_script_fuzz:fuzz/driver/corpus
  settings_fuzz:fuzz/settings/corpus
  classic_tables_fuzz:fuzz/classic/corpus
  record_load_fuzz:fuzz/saving/corpus
)
wanted="${EQ_FUZZ_TARGETS:-}"
names=()
for t in "${targets[@]}"; do
  name="${t%%:*}"
  if [ -z "$wanted" ] || [[ " $wanted " == *" $name "* ]]; then names+=("$name"); fi
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${EQ_JOBS:-$(nproc)}" --target "${names[@]}"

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
for t in "${targets[@]}"; do
  name="${t%%:*}"
  if [[ " ${names[*]} " == *" $name "* ]]; then run "$name" "${t#*:}"; fi
done
echo "fuzz: all targets ran clean"
