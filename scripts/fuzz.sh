#!/usr/bin/env bash
# Builds the preset-file and the reply-parser fuzz targets with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer against the model (and link) sources and
# runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds]   (default 30, per target). Exits non-zero when a target
# crashes or a check in it fails; without clang++ it says so and exits 0.
set -euo pipefail
seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/fuzz-out"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found, fuzzing skipped"
  exit 0
fi
mkdir -p "$out/corpus" "$out/corpus-reply"
clang++ -std=c++20 -O2 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" -I"$root/tests" "$root/fuzz/PresetFileFuzz.cpp" "$root"/src/model/*.cpp \
  -o "$out/PresetFileFuzz"
clang++ -std=c++20 -O2 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" -I"$root/tests" "$root/fuzz/ReplyParserFuzz.cpp" "$root"/src/link/*.cpp \
  "$root"/src/link/upgrade/*.cpp "$root"/src/model/*.cpp "$root/tests/sim/SimFrame.cpp" -o "$out/ReplyParserFuzz"
cd "$out"
rm -f input-*.bin
./PresetFileFuzz -max_total_time="$seconds" -max_len=65536 -len_control=0 -print_final_stats=1 corpus
./ReplyParserFuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 corpus-reply
