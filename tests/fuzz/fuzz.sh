#!/usr/bin/env bash
# Exploratory fuzzing of one target (never part of CI), then the grown corpus
# minimised into tests/fuzz/corpus/TARGET. Needs the fuzz preset built.
#   tests/fuzz/fuzz.sh TARGET SECONDS [extra libFuzzer flags]
# Runs at the lowest priority on one core; findings land in build/fuzz/findings/TARGET.
set -euo pipefail
cd "$(dirname "$0")/../.."
target="$1"
seconds="$2"
shift 2
dict="$(awk -v t="$target" '$1 == t {print $2}' tests/fuzz/targets.txt)"
[ -n "$dict" ] || { echo "unknown target $target" >&2; exit 2; }
binary="build/fuzz/tests/fuzz/vx_fuzz_$target"
corpus="tests/fuzz/corpus/$target"
work="build/fuzz/findings/$target"
mkdir -p "$work/grown" "$work/seeds" "$corpus"
python3 tests/fuzz/seeds.py "$target" "$work/seeds"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

nice -n 19 "$binary" -dict="tests/fuzz/dict/$dict" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2560 -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/" "$@" \
  "$work/grown" "$corpus" "$work/seeds" 2>&1 | tee "$work/fuzz.log" | grep -E "INITED|DONE|ERROR|SUMMARY|stat::" || true

# Minimise: the committed corpus is replaced by the smallest set keeping every feature.
rm -rf "$work/merged" && mkdir -p "$work/merged"
nice -n 19 "$binary" -merge=1 -timeout=10 -rss_limit_mb=2560 "$work/merged" "$corpus" "$work/grown" "$work/seeds" \
  > "$work/merge.log" 2>&1
rm -rf "$corpus" && mv "$work/merged" "$corpus"
echo "$target: $(ls "$corpus" | wc -l) inputs, $(du -sk "$corpus" | cut -f1) KB"
