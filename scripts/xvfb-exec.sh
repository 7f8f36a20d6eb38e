#!/usr/bin/env bash
# Runs a command under a virtual X server of its own, started for it and ended after it.
# The server picks a free display itself (-displayfd), so that many can run side by side.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
