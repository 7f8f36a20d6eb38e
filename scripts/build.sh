#!/usr/bin/env bash
# Configures and builds one build folder.
# Usage: scripts/build.sh DIR [--target TARGET] [cmake options...]
# A folder is configured when it is new or when the options differ from those it was last
# configured with (so that -DWARNINGS_AS_ERRORS=ON under CI takes effect on a folder an
# earlier run configured); the same options again reconfigure nothing and rebuild only what
# changed. With --target only that target and what it needs are built.
set -euo pipefail
dir=$1; shift
target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2"); shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
stamp="$dir/.configured-with"
wanted=$(printf '%s\n' "$@")
if [ ! -f "$dir/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  printf '%s' "$wanted" >"$stamp"
fi
cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"
