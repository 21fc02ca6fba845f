#!/usr/bin/env bash
# Time from starting the program to its window being mapped, six runs on a
# private X server (the first one with cold caches). Needs Xvfb, xdotool and
# the tests built (for the private X server).
#   bench/startup_time.sh [PROGRAM]    (default build/app/pomarelle)
set -uo pipefail
PROGRAM=${1:-build/app/pomarelle}
T=$(mktemp -d /tmp/pomarelle-startup.XXXXXX)
PIDS=()
trap 'kill "${PIDS[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$T"' EXIT
source "$(dirname "$0")/xserver.sh"
start_display 1024x768x24 || exit 1
mkdir -p "$T/config"
for _ in 1 2 3 4 5 6; do
    start=$(date +%s%N)
    XDG_CONFIG_HOME=$T/config XDG_RUNTIME_DIR=$T "$PROGRAM" >/dev/null 2>&1 &
    app=$!
    until xdotool search --onlyvisible --classname "$(basename "$PROGRAM")" >/dev/null 2>&1; do :; done
    echo "$((($(date +%s%N) - start) / 1000000)) ms"
    kill $app
    wait $app 2>/dev/null
done
