#!/usr/bin/env bash
# Installs what is missing, builds Pomarelle and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pomarelle
exec ./build/app/pomarelle "$@"
