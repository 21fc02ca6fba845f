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

check "the Lemon's name is said in German" heard_to_the_end "$SOUNDS/de/SndLemon.wav" 737 64
check "the Pear, missing from the German folder, is said in English" heard_to_the_end "$SOUNDS/SndPear.wav" 812 388
finish
