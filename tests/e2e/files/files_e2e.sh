#!/usr/bin/env bash
# Save, Open, both picture exports and Print through the program's real
# dialogs under a real X server, driven by real keys and pointer moves.
#   files_e2e.sh PROGRAM
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
OUT=$T/out
mkdir -p "$OUT" "$T/config"
start_display 1024x768 || exit 1

XDG_CONFIG_HOME=$T/config POMARELLE_PRINT_TO_PDF=$OUT/print.pdf "$PROGRAM" >"$T/app.log" 2>&1 &
E2E_PIDS+=($!)
wait_for_window "$PROGRAM" || exit 1
sleep 0.5
WX=88 WY=27 # a 1024 x 768 screen shows the window at full size, centred

shot() { import -window root "$T/$1.png"; }
stage() { convert "$T/$1.png" -crop "592x673+$WX+$WY" +repage "$T/$1-stage.png"; }
same_stage() { stage "$1"; stage "$2"; [[ $(compare -metric AE "$T/$1-stage.png" "$T/$2-stage.png" null: 2>&1) == 0 ]]; }
focus() { xdotool getwindowfocus 2>/dev/null; }
# Presses keys in the play window, noting first where the keyboard's focus
# was, and leaves the program a moment to answer.
key() {
    BEFORE=$(focus)
    xdotool key --window "$WID" "$@"
    sleep 0.6
}
# A dialog can take longer than those pauses to show on a loaded
# machine: dialog_shown waits, up to five seconds more, for the keyboard's
# focus to move to a new window (the dialog: with no window manager, the
# focus stays wherever it was until a window takes it). Past the five
# seconds the script goes on.
dialog_shown() {
    local _ now
    for _ in $(seq 50); do
        now=$(focus)
        [[ -n $now && $now != "$BEFORE" && $now != "$WID" ]] && return 0
        sleep 0.1
    done
}
# Waits up to five seconds for a file whose name starts with the prefix: the
# program writes it only after its dialog has gone, and whole (it renames a
# finished file into place), so once there it can be read.
file_written() {
    local _
    for _ in $(seq 50); do
        compgen -G "$1*" >/dev/null && return 0
        sleep 0.1
    done
}
# Types a file name into the dialog on show and, optionally, picks the
# file type that many places down the list from the one shown (the type used
# last); then confirms and waits for the file (a file to open is there at
# once).
answer() {
    local name=$1 down=${2:-0}
    dialog_shown
    sleep 0.6
    xdotool key ctrl+a type --delay 5 "$name"
    if ((down > 0)); then
        # The dialog settles each step first (the name's completion, the
        # list shown again for the new type), or a loaded machine may take
        # the next key before it has.
        sleep 0.3
        xdotool key Tab
        for _ in $(seq "$down"); do xdotool key Down; done
        sleep 0.5
    fi
    xdotool key Return
    file_written "$name"
    sleep 0.8
}
bmp_size() { # prints WIDTHxHEIGHT of a BMP file
    od -An -tu4 -j18 -N8 "$1" | awk '{ printf "%dx%d", $1, $2 }'
}

# A top hat on the Apple.
xdotool mousemove $((WX + 647)) $((WY + 60)) sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove 400 300 sleep 0.1 mousemove $((WX + 420)) $((WY + 300)) sleep 0.1 mouseup 1 sleep 0.4
shot decorated

key ctrl+s
answer "$OUT/scene"
check "Save writes a scene document with the .vmq suffix" \
    bash -c "[[ \$(od -An -tx1 -N1 '$OUT/scene.vmq') == ' 78' ]]"

key ctrl+n
shot emptied
key ctrl+o
answer "$OUT/scene.vmq"
shot opened
check "Open brings the stickers back" same_stage decorated opened

key ctrl+s
answer "$OUT/picture" 1
check "Save as picter writes the whole picture, 592x673" \
    bash -c "[[ \$(head -c2 '$OUT/picture.bmp') == BM && \$(od -An -tu4 -j18 -N8 '$OUT/picture.bmp' | awk '{print \$1\"x\"\$2}') == 592x673 ]]"

# The type index decides, whatever the name says: the dialog comes back
# with the picture type just used.
key ctrl+s
answer "$OUT/looks-like.vmq"
check "a picture saved under a .vmq name is still a BMP" \
    bash -c "[[ \$(head -c2 '$OUT/looks-like.vmq') == BM ]]"

key ctrl+s
answer "$OUT/fruit" 1
check "Save a fruit writes the fruit alone, 592x673" \
    bash -c "[[ -f '$OUT/fruit.bmp' ]] && ! cmp -s '$OUT/fruit.bmp' '$OUT/picture.bmp' && [[ \$(od -An -tu4 -j18 -N8 '$OUT/fruit.bmp' | awk '{print \$1\"x\"\$2}') == 592x673 ]]"

key ctrl+p
dialog_shown
sleep 0.5
xdotool key Return
file_written "$OUT/print.pdf"
sleep 1.5
printed() {
    [[ -s "$OUT/print.pdf" ]] || return 1
    command -v pdftoppm >/dev/null || return 0
    pdftoppm -r 40 -png -singlefile "$OUT/print.pdf" "$T/page" || return 1
    # The page is not blank: the picture's sky is on it.
    local colours
    colours=$(convert "$T/page.png" -format %k info:)
    ((colours > 50))
}
check "Print sends the picture to the printer (a PDF here)" printed

check "the remembered folder is written to the settings" \
    grep -q "$OUT/" "$T/config/pomarelle/settings.json"
kill "${E2E_PIDS[-1]}" 2>/dev/null # Qt writes the file dialog's own state at exit
sleep 0.5
check "the file dialog's own state stays in the toy's folder" \
    bash -c "[[ -f '$T/config/pomarelle/QtProject.conf' && ! -e '$T/config/QtProject.conf' ]]"

finish
