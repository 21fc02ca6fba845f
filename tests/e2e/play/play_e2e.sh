#!/usr/bin/env bash
# Drives the real program under a real X server with real pointer and key
# events, and checks what it shows (screenshots) and plays (a null audio sink).
#   play_e2e.sh PROGRAM SCREEN_WIDTH SCREEN_HEIGHT
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
SW=$2
SH=$3
start_display "${SW}x${SH}" || exit 1
start_sound_server
mkdir -p "$T/config"
# Everything the program plays is recorded from the start: the only sound the
# checks below make is the one that the last check waits for.
if [[ -n "${PULSE_STARTED:-}" ]]; then
    XDG_RUNTIME_DIR=$T/xdg HOME=$T/home parec -d null.monitor --file-format=wav "$T/rec.wav" &
    RECORDER=$!
    E2E_PIDS+=("$RECORDER")
fi

XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config "$PROGRAM" >"$T/app.log" 2>&1 &
E2E_PIDS+=($!)
wait_for_window "$PROGRAM" || exit 1
sleep 0.5

# The expected geometry, from the display scale of this screen.
read -r SCALE CW CH <<<"$(awk -v w="$SW" -v h="$SH" 'BEGIN {
    s = 1; if (h < 713 / s) s = 713 / (h - 40); if (w < 848 / s) s = 848 / (w - 40);
    bw = int(592 / s); bh = int(673 / s);
    printf "%.17g %d %d\n", s, bw + int(257 / s) - 1, bh + int(40 / s) }')"
WX=$(((SW - CW) / 2))
WY=$(((SH - CH) / 2))
((WY < 0)) && WY=0
d() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", int(v / s) }'; } # design to pixels

shot() { import -window root "$T/$1.png"; }
pixel() { convert "$T/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
# The stage area of a screenshot, for comparing.
stage() { convert "$T/$1.png" -crop "$(d 592)x$(d 673)+$WX+$WY" +repage "$T/$1-stage.png"; }
same_stage() { stage "$1"; stage "$2"; [[ $(compare -metric AE "$T/$1-stage.png" "$T/$2-stage.png" null: 2>&1) == 0 ]]; }
differs() { ! same_stage "$1" "$2"; }
at() { echo $((WX + $(d "$1"))) $((WY + $(d "$2"))); } # design point to screen point
drag() { # from design point to design point
    read -r fx fy <<<"$(at "$1" "$2")"
    read -r tx ty <<<"$(at "$3" "$4")"
    xdotool mousemove "$fx" "$fy" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove $(((fx + tx) / 2)) $(((fy + ty) / 2)) sleep 0.1 mousemove "$tx" "$ty" sleep 0.1 \
        mouseup 1 sleep 0.3
}

geometry() {
    local g
    g=$(xdotool getwindowgeometry "$WID")
    grep -q "Position: $WX,$WY" <<<"$g" && grep -q "Geometry: ${CW}x${CH}" <<<"$g"
}
check "the window is ${CW}x${CH} at $WX,$WY" geometry

shot start
# The top-left corner is cut away by the shape; the right column is not.
shaped() {
    [[ $(pixel start $((WX + 2)) $((WY + 2))) == "srgb(0,0,0)" ]] &&
        [[ $(pixel start $((WX + CW - 3)) $((WY + 2))) != "srgb(0,0,0)" ]]
}
check "the window is shaped" shaped

# The top hat template stands at 597,28 (100 x 54): drag it onto the fruit.
drag 647 60 420 300
shot hat
check "a part dragged onto the fruit changes the stage" differs start hat
xdotool key --window "$WID" ctrl+z
sleep 0.4
shot undone
check "Ctrl+Z restores the stage" same_stage start undone
xdotool key --window "$WID" ctrl+y
sleep 0.4
shot redone
check "Ctrl+Y brings the part back" same_stage hat redone
# Dragged off the stage into the right column, the sticker is gone. It is
# dropped between the fruit buttons and the palette, where no hint or sound waits.
drag 420 300 775 429
shot thrown
check "a part dropped off the stage is gone" same_stage start thrown

# The Lemon's button stands at 700,27 (75 x 75).
read -r lx ly <<<"$(at 737 64)"
xdotool mousemove "$lx" "$ly" sleep 0.2 click 1 sleep 0.5
shot lemon
check "a click on another fruit shows it" differs start lemon

sound() {
    [[ -n "${PULSE_STARTED:-}" ]] || { echo "     (no sound server: skipped)"; return 0; }
    read -r cx cy <<<"$(at 810 145)" # the Pumpkin's button
    xdotool mousemove 300 $((WY + 40)) sleep 0.4
    xdotool mousemove "$cx" "$cy" sleep 0.2 mousemove $((cx + 1)) "$cy" sleep 2.5
    kill "$RECORDER"
    wait "$RECORDER" 2>/dev/null
    local peak
    peak=$(sox "$T/rec.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
    echo "     recorded peak $peak"
    awk -v p="${peak:-0}" 'BEGIN { exit !(p > 0.05) }'
}
check "resting on a fruit button speaks its name" sound

finish
