#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/install-udev-rule.sh || true
scripts/build.sh build --target carvela -DBUILD_GUI=ON
exec build/carvela "$@"
