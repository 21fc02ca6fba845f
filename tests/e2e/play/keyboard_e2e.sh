#!/usr/bin/env bash
# A fruit decorated, undone, switched and saved by keys alone, and the same
# done with the mouse: both documents hold the same stickers in the same
# places and order.
#   keyboard_e2e.sh PROGRAM COMPANION
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
CLI=$2
OUT=$T/out
mkdir -p "$OUT"
start_display 1024x768 || exit 1
WX=88 WY=27 # a 1024 x 768 screen shows the window at full size, centred

# start NAME: the program with a settings and state folder of its own, so that each
# run's save dialog starts from the same defaults and no run restores
# another's autosave.
start() {
    mkdir -p "$T/config-$1"
    XDG_CONFIG_HOME=$T/config-$1 XDG_STATE_HOME=$T/state-$1 "$PROGRAM" >"$T/app.log" 2>&1 &
    APP=$!
    E2E_PIDS+=("$APP")
    wait_for_window "$PROGRAM" || exit 1
    sleep 0.5
}
stop() {
    kill "$APP" 2>/dev/null
    wait "$APP" 2>/dev/null
}
# keys KEY [TIMES]: one key, pressed that many times.
keys() {
    local times=${2:-1}
    for _ in $(seq "$times"); do xdotool key --window "$WID" "$1" 2>/dev/null; done
    sleep 0.3
}
save_as() {
    xdotool key --window "$WID" ctrl+s 2>/dev/null
    sleep 0.8
    xdotool key ctrl+a type --delay 5 "$1"
    xdotool key Return
    sleep 0.8
}

# ---- by keys ----------------------------------------------------------------
start keys
keys Tab                                  # the top hat, first in the palette
keys Return
keys shift+Up 10
keys Right 5
keys Return
keys Tab 4                                # round to the big blue eye
keys Return
keys shift+Left 3
keys Up 4
keys Return
keys Tab 13                               # the smile ...
keys Return
keys shift+Down 5
keys Return
keys ctrl+z                               # ... taken back
keys Tab 41                               # the Peach's button
keys Return
keys shift+Tab 16                         # the clown nose
keys Return
keys Right 7
import -window root "$T/holding.png"
keys Return
save_as "$OUT/keys"
stop
check "the keys saved a document" test -s "$OUT/keys.vmq"
"$CLI" info "$OUT/keys.vmq" --json >"$OUT/keys.json" 2>"$T/cli.log"

# Where the keys put each sticker, in window pixels (the full-size window's
# design units).
sticker() { # FRUIT INDEX FIELD (1: x, 2: y); empty when there is none
    awk -v fruit="$1" -v nth="$2" -v field="$3" '
        /"id":/ { match($0, /"id":[0-9]+/); id = substr($0, RSTART + 5, RLENGTH - 5); n = 0 }
        /"x":/ && id == fruit {
            if (n++ == nth) {
                match($0, /"x":-?[0-9]+,"y":-?[0-9]+/)
                split(substr($0, RSTART, RLENGTH), xy, /[:,]/)
                print (field == 1 ? xy[2] : xy[4])
            }
        }' "$OUT/keys.json"
}
check "the keys left two stickers on the Apple and one on the Peach" \
    bash -c "[[ -n '$(sticker 3 1 1)' && -z '$(sticker 3 2 1)' && -n '$(sticker 5 0 1)' ]]"

# ---- by mouse ---------------------------------------------------------------
# drag LEFT TOP WIDTH HEIGHT X Y: a part whose template stands at LEFT,TOP
# taken by its middle, so that its copy's corner lands at X,Y.
drag() {
    local gx=$(($1 + $3 / 2)) gy=$(($2 + $4 / 2))
    local tx=$((gx + $5 - $1)) ty=$((gy + $6 - $2))
    xdotool mousemove $((WX + gx)) $((WY + gy)) sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove $((WX + (gx + tx) / 2)) $((WY + (gy + ty) / 2)) sleep 0.1 \
        mousemove $((WX + tx)) $((WY + ty)) sleep 0.1 mouseup 1 sleep 0.3
}
click() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.3 click 1 sleep 0.4
}
start mouse
drag 597 28 100 54 "$(sticker 3 0 1)" "$(sticker 3 0 2)"
drag 604 190 36 38 "$(sticker 3 1 1)" "$(sticker 3 1 2)"
drag 607 394 80 26 300 400
click 275 695                             # Undo
click 735 224                             # the Peach
drag 780 441 28 28 "$(sticker 5 0 1)" "$(sticker 5 0 2)"
xdotool mousemove $((WX + 300)) $((WY + 690))
save_as "$OUT/mouse"
stop
"$CLI" info "$OUT/mouse.vmq" --json >"$OUT/mouse.json" 2>>"$T/cli.log"
check "keys and mouse make the same document" cmp -s "$OUT/keys.json" "$OUT/mouse.json"
if ! cmp -s "$OUT/keys.json" "$OUT/mouse.json"; then
    echo "keys:  $(cat "$OUT/keys.json")"
    echo "mouse: $(cat "$OUT/mouse.json")"
    cat "$T/cli.log"
fi
[[ -n ${KEEP_SHOTS:-} ]] && cp "$T/holding.png" "$KEEP_SHOTS"
finish
