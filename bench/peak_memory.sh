#!/usr/bin/env bash
# The program's peak memory (VmHWM) over a short session on a private X
# server with a sound server: start-up, a part dragged onto the fruit, four
# fruit switches, then resting on a fruit button until its hint shows and
# its name is spoken. Needs Xvfb, xdotool, pulseaudio and the tests built
# (for the private X server).
#   bench/peak_memory.sh [PROGRAM]    (default build/app/pomarelle)
set -uo pipefail
PROGRAM=${1:-build/app/pomarelle}
T=$(mktemp -d /tmp/pomarelle-memory.XXXXXX)
PIDS=()
trap 'kill "${PIDS[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$T"' EXIT
source "$(dirname "$0")/xserver.sh"
start_display 1024x768x24 || exit 1
mkdir -m 700 -p "$T/xdg" "$T/home" "$T/config"
# The sound server in the foreground, so that it is this script's to end.
XDG_RUNTIME_DIR=$T/xdg HOME=$T/home setpriv --pdeathsig TERM pulseaudio -n --daemonize=no \
    --exit-idle-time=-1 --load="module-null-sink sink_name=null" \
    --load=module-native-protocol-unix >"$T/pulse.log" 2>&1 </dev/null &
PIDS+=($!)
for _ in $(seq 200); do
    XDG_RUNTIME_DIR=$T/xdg HOME=$T/home pactl info >/dev/null 2>&1 && break
    sleep 0.05
done
XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config "$PROGRAM" >"$T/log" 2>&1 &
APP=$!
PIDS+=($APP)
sleep 1.5
peak() { echo "$1: $(awk '/VmHWM/ { print $2 " kB" }' /proc/$APP/status)"; }
peak "after start-up"

# The window is 848 x 713, centred on the 1024 x 768 screen.
WX=88 WY=27
at() { echo $((WX + $1)) $((WY + $2)); }
xdotool mousemove $(at 647 60) sleep 0.1 mousedown 1 sleep 0.1 mousemove $(at 500 200) \
    sleep 0.1 mousemove $(at 420 300) sleep 0.1 mouseup 1 sleep 0.3
peak "after a drag"
for button in "737 64" "812 64" "737 145" "812 145"; do
    xdotool mousemove $(at $button) sleep 0.2 click 1 sleep 0.4
done
peak "after four fruit switches"
xdotool mousemove 300 $((WY + 40)) sleep 0.4 mousemove $(at 810 145) sleep 0.2 \
    mousemove $(at 811 145) sleep 3.5
peak "after a hint and a sound"
