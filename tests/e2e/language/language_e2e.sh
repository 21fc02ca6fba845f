#!/usr/bin/env bash
# The real program on a German desktop (LANGUAGE=de): resting on a fruit
# button says its German name, read from the program's German sound folder;
# a name that folder lacks is said in English. The sounds are recorded from
# a null sink and compared with the wave files sample for sample.
#   language_e2e.sh PROGRAM
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
SOUNDS=$(cd "$(dirname "$0")/../../../resources/sounds" && pwd)
start_display 1024x768 || exit 1
start_sound_server
[[ -n "${PULSE_STARTED:-}" ]] && command -v sox >/dev/null ||
    { echo "no sound server: skipped"; exit 0; }

# A copy of the program beside a German sound folder without the Pear, so
# that the build tree is left as it is.
mkdir -p "$T/bin/sounds/de" "$T/config"
cp "$PROGRAM" "$(dirname "$PROGRAM")"/libpomarelle_*.so "$T/bin/"
cp "$SOUNDS"/de/*.wav "$T/bin/sounds/de/"
rm "$T/bin/sounds/de/SndPear.wav"

LANGUAGE=de XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config \
    "$T/bin/$(basename "$PROGRAM")" >"$T/app.log" 2>&1 &
E2E_PIDS+=("$!")
wait_for_window "$PROGRAM" || exit 1
sleep 0.5
play_geometry 1024 768
at() { echo $((WX + $(design_px "$1"))) $((WY + $(design_px "$2"))); }
rest() { xdotool mousemove $((WX + $(design_px 300))) $((WY + $(design_px 40))) sleep 0.5; }

# heard WAVE DESIGN_X DESIGN_Y: rests the pointer there; what is heard from
# its first sound on is the wave, to within the sink's last 25 ms period.
heard() {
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
            for (w0 = 0; w0 < n && abs(w[w0]) <= 1024; w0++) {}
            for (r0 = 0; r0 < m && abs(r[r0]) <= 1024; r0++) {}
            if (r0 >= m) { print "     nothing was heard"; exit 1 }
            for (i = w0; i < n; i++) {
                j = r0 + i - w0
                if (abs((j < m ? r[j] : 0) - w[i]) > 256) break
            }
            printf "     the wave and what was heard agree for %.3f of its %.3f s\n", i / 44100, n / 44100
            exit !(i >= n - period)
        }' "$T/wave.txt" "$T/rec.txt"
}
check "the Lemon's name is said in German" heard "$SOUNDS/de/SndLemon.wav" 737 64
check "the Pear, missing from the German folder, is said in English" heard "$SOUNDS/SndPear.wav" 812 388
finish
