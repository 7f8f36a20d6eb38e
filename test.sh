#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the GUI tests under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = true ] && werror=ON
scripts/build.sh build -DBUILD_GUI=ON -DWARNINGS_AS_ERRORS=$werror
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
