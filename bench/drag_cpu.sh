#!/usr/bin/env bash
# CPU time per pointer move in the real window, side by side with the
# toolkit's floor: the toy dragging a sticker over its stage, and a bare Qt
# window of the same size (bench/tools/BareWindow.cpp) given the same moves
# with the button held. Rounds alternate the two programs; each figure is
# the program's CPU time (every thread, from /proc/PID/task/*/schedstat)
# over the moves, less its idle rate over the same wall time, divided by the
# moves. Runs its own Xvfb (1280 x 1024, no window manager). Needs Xvfb,
# xdotool and the bench programs (cmake --build build).
#   bench/drag_cpu.sh [TOY] [BARE]
# Environment: STEPS (1000), ROUNDS (5), DELAY between moves in s (0.004),
# PIN: three CPUs as "SERVER,PROGRAM,INPUT" for the X server, the program
# measured and xdotool (default 1,2,3 where there are four or more; "none"
# runs them unpinned), so that neither program moves between cores in a
# round. Besides the ratio of the medians it prints the median of the
# rounds' own ratios. Where perf is installed (and PERF is not "none"), each
# round also counts the instructions each program runs per move, user and
# kernel: a figure that a shared machine's load scatters far less than time.
# Every round starts with an empty state folder, so no round restores the
# stickers an earlier one left.
set -uo pipefail
TOY=${1:-build/app/pomarelle}
BARE=${2:-build/bench/pomarelle_bare_window}
WATCH=${WATCH:-build/bench/pomarelle_launch_watcher}
STEPS=${STEPS:-1000} ROUNDS=${ROUNDS:-5} DELAY=${DELAY:-0.004}
if [[ -z "${PERF:-}" ]]; then
    command -v perf >/dev/null && PERF=perf || PERF=none
fi
if [[ -z "${PIN:-}" ]]; then
    (($(nproc) >= 4)) && PIN=1,2,3 || PIN=none
fi
if [[ $PIN == none ]]; then
    on_server=() on_program=() on_input=()
else
    IFS=, read -r cpu_server cpu_program cpu_input <<<"$PIN"
    on_server=(taskset -c "$cpu_server") on_program=(taskset -c "$cpu_program")
    on_input=(taskset -c "$cpu_input")
fi
T=$(mktemp -d /tmp/pomarelle-drag.XXXXXX)
APP=
trap '[[ -n $APP ]] && kill $APP 2>/dev/null; kill $SERVER 2>/dev/null; wait 2>/dev/null; rm -rf "$T"' EXIT
"${on_server[@]}" Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$T/display" 2>/dev/null &
SERVER=$!
for _ in $(seq 100); do [[ -s "$T/display" ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$T/display")
mkdir -p "$T/config"

# Nanoseconds on the CPU, all threads of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
now_ns() { date +%s%N; }

# The moves: a zigzag of STEPS points around (x, y), with DELAY between them.
moves() {
    local x=$1 y=$2 i
    for ((i = 0; i < STEPS; i++)); do
        printf 'mousemove %d %d sleep %s ' $((x + (i % 40) * 3)) $((y + (i / 40 % 2) * 40 + i % 7)) "$DELAY"
    done
}

# measure PROGRAM GRIP_X GRIP_Y DRAG_X DRAG_Y (window coordinates): prints
# microseconds of CPU per move.
measure() {
    local program=$1 line wid gx gy
    rm -rf "$T/state"
    # The program keeps the watcher's output open: read it from a file.
    XDG_CONFIG_HOME=$T/config XDG_STATE_HOME=$T/state XDG_RUNTIME_DIR=$T \
        "${on_program[@]}" "$WATCH" --keep "$program" >"$T/line" 2>/dev/null ||
        return 1
    line=$(head -1 "$T/line")
    APP=${line#* }
    sleep 0.7
    wid=$(xdotool search --pid "$APP" --onlyvisible 2>/dev/null | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    gx=$((X + $2)) gy=$((Y + $3))
    local path
    path=$(moves $((X + $4)) $((Y + $5)))
    xdotool mousemove $gx $gy sleep 0.3 mousedown 1 sleep 0.1 mousemove $((X + $4)) $((Y + $5)) sleep 0.3
    # The idle rate while the button is held and the pointer rests.
    local c0 t0 c1 t1 c2 t2
    c0=$(cpu_ns "$APP") t0=$(now_ns)
    sleep 1
    local counter=
    if [[ $PERF != none ]]; then
        perf stat -x, -e instructions:u,instructions:k -p "$APP" -o "$T/perf" 2>/dev/null &
        counter=$!
        sleep 0.1
    fi
    c1=$(cpu_ns "$APP") t1=$(now_ns)
    "${on_input[@]}" xdotool $path
    sleep 0.2 # the last moves are handled
    c2=$(cpu_ns "$APP") t2=$(now_ns)
    if [[ -n $counter ]]; then
        kill -INT "$counter"; wait "$counter"
        awk -F, -v n=$STEPS '/instructions:u/ { u = $1 } /instructions:k/ { k = $1 }
            END { printf "%.0f %.0f\n", u / n, k / n }' "$T/perf" >"$T/insn"
    fi
    xdotool mouseup 1 sleep 0.2
    stop "$APP"; APP=
    awk -v c0=$c0 -v t0=$t0 -v c1=$c1 -v t1=$t1 -v c2=$c2 -v t2=$t2 -v n=$STEPS 'BEGIN {
        idle = (c1 - c0) / (t1 - t0); printf "%.1f\n", ((c2 - c1) - idle * (t2 - t1)) / n / 1000 }'
}

# Ends a program that is not this shell's child, and waits until it is gone.
stop() { kill "$1" 2>/dev/null; while kill -0 "$1" 2>/dev/null; do sleep 0.05; done; }

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$T/toy" ; : >"$T/bare"
for ((r = 1; r <= ROUNDS; r++)); do
    # The toy: a part pulled from the palette and dragged over the stage.
    toy=$(measure "$TOY" 647 60 300 250)
    toyInsn=$(cat "$T/insn" 2>/dev/null)
    bare=$(measure "$BARE" 424 356 300 250)
    bareInsn=$(cat "$T/insn" 2>/dev/null)
    echo "round $r: toy $toy us, bare window $bare us per move"
    if [[ $PERF != none ]]; then
        read -r tu tk <<<"$toyInsn"; read -r bu bk <<<"$bareInsn"
        echo "round $r: instructions per move, user + kernel: toy $tu + $tk, bare window $bu + $bk"
        awk -v a=$((tu + tk)) -v b=$((bu + bk)) 'BEGIN { printf "%.4f\n", a / b }' >>"$T/insnratio"
    fi
    echo "$toy" >>"$T/toy"; echo "$bare" >>"$T/bare"
    awk -v t="$toy" -v b="$bare" 'BEGIN { printf "%.4f\n", t / b }' >>"$T/ratio"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
toy=$(median <"$T/toy") bare=$(median <"$T/bare")
awk -v t="$toy" -v b="$bare" 'BEGIN { printf "median: toy %.1f us, bare window %.1f us per move: %.2f x\n", t, b, t / b }'
echo "median of the rounds' ratios: $(median <"$T/ratio") x (pinned: $PIN)"
if [[ -s "$T/insnratio" ]]; then
    echo "median of the rounds' instruction ratios: $(median <"$T/insnratio") x"
fi
