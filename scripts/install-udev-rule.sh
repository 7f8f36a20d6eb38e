#!/usr/bin/env bash
# Lets a normal user open the processor's HID interface. Needs root; without it, says how.
set -euo pipefail
rule_source="$(cd "$(dirname "$0")/.." && pwd)/packaging/70-carvela-dsp.rules"
rule_target=/etc/udev/rules.d/70-carvela-dsp.rules
if cmp -s "$rule_source" "$rule_target" 2>/dev/null; then exit 0; fi
if [ "$(id -u)" -ne 0 ]; then
  echo "To use the processor as a normal user, run once: sudo cp $rule_source $rule_target && sudo udevadm control --reload"
  exit 0
fi
[ -d /etc/udev/rules.d ] || exit 0
cp "$rule_source" "$rule_target"
udevadm control --reload 2>/dev/null || true
