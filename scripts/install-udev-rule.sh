#!/usr/bin/env bash
# Lets a normal user open the processor's HID interface. Needs root and a udev rules folder;
# without either it says in one line how to install the rule.
set -euo pipefail
rule_source="$(cd "$(dirname "$0")/.." && pwd)/packaging/70-carvela-dsp.rules"
rule_target=/etc/udev/rules.d/70-carvela-dsp.rules
if cmp -s "$rule_source" "$rule_target" 2>/dev/null; then exit 0; fi
install_line="sudo mkdir -p ${rule_target%/*} && sudo cp $rule_source $rule_target && sudo udevadm control --reload"
if [ "$(id -u)" -ne 0 ] || [ ! -d "${rule_target%/*}" ]; then
  echo "The processor's udev rule is not installed; to use the processor as a normal user, run once: $install_line"
  exit 0
fi
cp "$rule_source" "$rule_target"
udevadm control --reload 2>/dev/null || true
