#!/usr/bin/env bash
# Builds the web page with Emscripten into WEB_BUILD (a configure of its own)
# and runs its tests in headless Chromium against the page served from
# 127.0.0.1; COMPANION is the native pomarelle-cli the documents are checked
# with.
#   bash scripts/web-test.sh [WEB_BUILD [COMPANION]]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath -m "${1:-build-web}")
companion=$(realpath -m "${2:-build/cli/pomarelle-cli}")
emcmake cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j 4
# The browser's profile, its sound client's runtime folder and any other
# scratch file go into one private folder, removed at the end. It lies in
# /tmp, not in the build folder: the browser's socket path inside it must
# stay short.
scratch=$(mktemp -d /tmp/pomarelle-web.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 -p "$scratch/tmp" "$scratch/runtime"
export TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime"
cd tests/web
# The pinned test packages, installed once from the lockfile.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
POMARELLE_WEB_DIR="$build/web/" POMARELLE_CLI="$companion" node --test "$root/tests/web/"*.test.mjs
