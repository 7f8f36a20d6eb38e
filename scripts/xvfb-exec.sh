#!/usr/bin/env bash
# Runs a command under a virtual X server of its own, started for it and ended after it.
# The server picks a free display itself (-displayfd), so that many can run side by side.
# On a loaded machine a server now and then never reports its display: it is ended and a
# new one started, so that the command does not wait for it until its test's time-out.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
server=
trap '[ -n "$server" ] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -f "$fifo"' EXIT
display=
for attempt in 1 2 3; do
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  server=$!
  if read -r -t 20 display <"$fifo" && [ -n "$display" ]; then
    break
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
  display=
done
if [ -z "$display" ]; then
  echo "xvfb-exec: no virtual X server started" >&2
  exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
