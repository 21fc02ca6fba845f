# Shared by the end-to-end scripts, which source it first thing:
#   source "$(dirname "$0")/../lib.sh"
# It makes a temporary folder $T, counts checks, and ends whatever the script
# started (add process ids to E2E_PIDS) when the script exits; the servers it
# starts also end by themselves when the script dies of a signal it cannot
# trap.

set -uo pipefail
for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 0; }
done

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
T=$(mktemp -d /tmp/pomarelle-e2e.XXXXXX)
E2E_PIDS=()
# The program, the sound server and its clients keep their runtime files and
# settings in here rather than under /tmp or the caller's home.
mkdir -m 700 -p "$T/xdg" "$T/home"
export XDG_RUNTIME_DIR=$T/xdg HOME=$T/home
passed=0
failed=0

e2e_cleanup() {
    local p
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$T" 2>/dev/null || true
}
trap e2e_cleanup EXIT

# check NAME COMMAND...: counts one check, passed when the command succeeds.
check() {
    local name=$1
    shift
    if "$@"; then
        echo "ok   - $name"
        passed=$((passed + 1))
    else
        echo "FAIL - $name"
        failed=$((failed + 1))
    fi
}

# finish: the closing count; the script's status is whether every check held.
finish() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}

# start_display WIDTHxHEIGHT: a private X server of this script's own (see
# tests/support/PrivateXServer.h), which ends with the script however the
# script ends. Exports DISPLAY.
start_display() {
    local xserver=${POMARELLE_XSERVER:-$E2E_ROOT/build/tests/support/pomarelle-xserver} _ server
    [[ -x $xserver ]] || { echo "$xserver missing: build the tests first"; return 1; }
    : >"$T/display"
    "$xserver" "$1x24" >"$T/display" 2>"$T/xserver.log" &
    server=$!
    E2E_PIDS+=("$server")
    # It prints the display once the server answers; it gives up by itself.
    while kill -0 "$server" 2>/dev/null; do
        if [[ $(wc -l <"$T/display") -ge 1 ]]; then
            DISPLAY=$(head -1 "$T/display")
            export DISPLAY
            return 0
        fi
        sleep 0.05
    done
    echo "Xvfb did not start"
    cat "$T/xserver.log"
    return 1
}

# wait_for_window PROGRAM: waits up to five seconds for the program's window
# and sets WID; fails, with the program's log, when none appears.
wait_for_window() {
    WID=""
    local _
    for _ in $(seq 50); do
        WID=$(xdotool search --classname "$(basename "$1")" 2>/dev/null | tail -1)
        [[ -n "$WID" ]] && return 0
        sleep 0.1
    done
    echo "no window"
    cat "$T/app.log" 2>/dev/null
    return 1
}

# start_sound_server: a sound server with a null sink whose monitor can be
# recorded, when one can be had; sets PULSE_STARTED. It runs in the
# foreground as this script's child, dies with the script (--pdeathsig) and
# counts as started once it answers.
start_sound_server() {
    mkdir -m 700 -p "$T/xdg" "$T/home"
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null &&
        command -v parec >/dev/null || return 0
    local server _
    XDG_RUNTIME_DIR=$T/xdg HOME=$T/home setpriv --pdeathsig TERM \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --load="module-null-sink sink_name=null" --load=module-native-protocol-unix \
        >"$T/pulse.log" 2>&1 </dev/null &
    server=$!
    E2E_PIDS+=("$server")
    for _ in $(seq 200); do
        kill -0 "$server" 2>/dev/null || return 0
        if XDG_RUNTIME_DIR=$T/xdg HOME=$T/home pactl info >/dev/null 2>&1; then
            PULSE_STARTED=1
            return 0
        fi
        sleep 0.05
    done
    kill "$server" 2>/dev/null
}

# play_geometry WIDTH HEIGHT: where the play window stands on a screen of
# that size, from the display scale the toy picks: sets SCALE, the client
# size CW x CH and its place WX, WY.
play_geometry() {
    read -r SCALE CW CH <<<"$(awk -v w="$1" -v h="$2" 'BEGIN {
        s = 1; if (h < 713 / s) s = 713 / (h - 40); if (w < 848 / s) s = 848 / (w - 40);
        printf "%.17g %d %d\n", s, int(592 / s) + int(257 / s) - 1, int(673 / s) + int(40 / s) }')"
    WX=$((($1 - CW) / 2))
    WY=$((($2 - CH) / 2))
    ((WY < 0)) && WY=0
}

# design_px N: a design length in pixels at SCALE, truncated as the toy does.
design_px() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", int(v / s) }'; }

# window_place ID: prints the window's "x y" on the screen.
window_place() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}

# A spoken name, recorded from the null sink, matches its wave file sample for
# sample from its first sound to its end; only the sink's last period, 25 ms,
# may be missing.
#   heard_to_the_end WAVE_FILE DESIGN_X DESIGN_Y: rests the pointer there and
#   listens. The caller defines rest (the pointer to a place that names
#   nothing) and at (a design point to a screen point).
heard_to_the_end() {
    [[ -n "${PULSE_STARTED:-}" ]] && command -v sox >/dev/null ||
        { echo "     (no sound server: skipped)"; return 0; }
    local x y recorder
    rest
    XDG_RUNTIME_DIR=$T/xdg HOME=$T/home parec -d null.monitor --format=s16le --channels=1 \
        --rate=44100 --latency-msec=10 >"$T/rec.raw" &
    recorder=$!
    E2E_PIDS+=("$recorder")
    sleep 0.5
    read -r x y <<<"$(at "$2" "$3")"
    xdotool mousemove "$x" "$y" sleep 0.2 mousemove $((x + 1)) "$y" sleep 1.2
    sleep "$(soxi -D "$1")"
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    rest
    samples_of "$1" >"$T/wave.txt"
    od -An -v -t d2 -w2 "$T/rec.raw" >"$T/rec.txt"
    awk -v period=$((44100 * 25 / 1000)) '
        function abs(v) { return v < 0 ? -v : v }
        NR == FNR { w[n++] = $1; next }
        { r[m++] = $1 }
        END {
            loud = 1024
            for (w0 = 0; w0 < n && abs(w[w0]) <= loud; w0++) {}
            for (r0 = 0; r0 < m && abs(r[r0]) <= loud; r0++) {}
            if (r0 >= m) { print "     nothing was heard"; exit 1 }
            for (wl = n - 1; wl > 0 && abs(w[wl]) <= loud; wl--) {}
            for (rl = m - 1; rl > 0 && abs(r[rl]) <= loud; rl--) {}
            first = n
            for (i = w0; i < n && first == n; i++) {
                j = r0 + i - w0
                if (abs((j < m ? r[j] : 0) - w[i]) > 256) first = i
            }
            printf "     wave %.3f s, its speech ends at %.3f s; heard to %.3f s; same as the wave to %.3f s\n",
                n / 44100, (wl + 1) / 44100, (rl - r0 + w0 + 1) / 44100, first / 44100
            exit !(first >= n - period)
        }' "$T/wave.txt" "$T/rec.txt"
}

# samples_of FILE: a sound file's samples as signed 16-bit mono at 44100 Hz,
# one number a line.
samples_of() {
    sox "$1" -t raw -e signed -b 16 -c 1 -r 44100 - 2>/dev/null | od -An -v -t d2 -w2
}
