#!/usr/bin/env bash
# Start-up of the toy beside a bare Qt window (bench/tools/BareWindow.cpp):
# exec to the X server's MapNotify of the program's window, through the
# launch watcher (bench/tools/launch_watcher.c), runs of the two programs
# interleaved in a random order, the median of each, without and then with
# a D-Bus session bus (dbus-run-session), as on a desktop. Runs its own
# Xvfb (1280 x 1024, no window manager). Needs Xvfb, dbus-daemon
# (dbus-run-session) and the bench programs (cmake --build build).
#   bench/startup_compare.sh [TOY] [BARE]
# Environment: RUNS per program and setting (21).
set -uo pipefail
TOY=${1:-build/app/pomarelle}
BARE=${2:-build/bench/pomarelle_bare_window}
WATCH=${WATCH:-build/bench/pomarelle_launch_watcher}
RUNS=${RUNS:-21}
T=$(mktemp -d /tmp/pomarelle-startup-cmp.XXXXXX)
trap 'kill $SERVER 2>/dev/null; wait 2>/dev/null; rm -rf "$T"' EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$T/display" 2>/dev/null &
SERVER=$!
for _ in $(seq 100); do [[ -s "$T/display" ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$T/display")
mkdir -m 700 -p "$T/config" "$T/xdg"
# A state folder of its own, emptied before every start: each start is one
# after a clean close, with no run's autosave to bring back.
export XDG_CONFIG_HOME=$T/config XDG_RUNTIME_DIR=$T/xdg XDG_STATE_HOME=$T/state

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One setting: RUNS of each program, alternating; PREFIX is what runs the
# watcher (nothing, or dbus-run-session).
series() {
    local name=$1; shift
    : >"$T/toy"; : >"$T/bare"; : >"$T/ratios"
    "$WATCH" "$TOY" >/dev/null 2>&1 # warm the caches once
    # Which program goes first changes from round to round at random: a
    # program started just after the other one ended meets the X server
    # still tidying up after it.
    for ((r = 1; r <= RUNS; r++)); do
        local order=(toy bare)
        ((RANDOM % 2)) && order=(bare toy)
        local toy_ms="" bare_ms=""
        for program in "${order[@]}"; do
            rm -rf "$T/state"
            if [[ $program == toy ]]; then
                toy_ms=$("$@" "$WATCH" "$TOY" 2>/dev/null | tail -1)
            else
                bare_ms=$("$@" "$WATCH" "$BARE" 2>/dev/null | tail -1)
            fi
        done
        # A start that never mapped its window leaves no figure, rather
        # than a zero that would pull the median down.
        [[ -n $toy_ms ]] && echo "$toy_ms" >>"$T/toy"
        [[ -n $bare_ms ]] && echo "$bare_ms" >>"$T/bare"
        # The ratio within a round: the two starts are seconds apart, so the
        # machine's own swings in speed, which come and go over minutes,
        # mostly cancel out of it.
        awk -v t="$toy_ms" -v b="$bare_ms" 'BEGIN { if (t > 0 && b > 0) print t / b }' >>"$T/ratios"
    done
    local toy bare ratio
    toy=$(median <"$T/toy") bare=$(median <"$T/bare") ratio=$(median <"$T/ratios")
    echo "$name: toy $(sort -n "$T/toy" | tr '\n' ' ')ms"
    echo "$name: bare $(sort -n "$T/bare" | tr '\n' ' ')ms"
    awk -v n="$name" -v t="$toy" -v b="$bare" -v r="$ratio" \
        'BEGIN { printf "%s: median toy %.1f ms, bare window %.1f ms: %.2f x; median of the rounds\047 ratios %.2f x\n", n, t, b, t / b, r }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
(unset DBUS_SESSION_BUS_ADDRESS; series "without D-Bus" env)
series "with D-Bus" dbus-run-session --
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
