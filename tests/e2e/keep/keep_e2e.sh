#!/usr/bin/env bash
# The autosave and the parent's lock in the real program: a run killed with
# SIGKILL comes back with every fruit's stickers, a clean close starts empty,
# --continue brings the last pictures back; full screen covers the screen and
# the locked close button closes only when held.
#   keep_e2e.sh PROGRAM
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
SW=1024
SH=768
start_display "${SW}x${SH}" || exit 1
mkdir -p "$T/config" "$T/state"
STATE=$T/state/pomarelle

start() { # ARGS...: starts the toy and waits for its window
    XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config XDG_STATE_HOME=$T/state \
        "$PROGRAM" "$@" >"$T/app.log" 2>&1 &
    APP=$!
    E2E_PIDS+=("$APP")
    wait_for_window "$PROGRAM" || exit 1
    sleep 0.5
}
ended() { # waits up to three seconds for the toy to end
    local _
    for _ in $(seq 30); do
        kill -0 "$APP" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
play_geometry "$SW" "$SH"
at() { echo $((WX + $1)) $((WY + $2)); } # design point to screen point (scale 1)
click() { read -r x y <<<"$(at "$1" "$2")"; xdotool mousemove "$x" "$y" sleep 0.2 click 1 sleep 0.4; }
drag() { # from design point to design point
    local fx fy tx ty
    read -r fx fy <<<"$(at "$1" "$2")"
    read -r tx ty <<<"$(at "$3" "$4")"
    xdotool mousemove "$fx" "$fy" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove $(((fx + tx) / 2)) $(((fy + ty) / 2)) sleep 0.1 mousemove "$tx" "$ty" sleep 0.2 \
        mouseup 1 sleep 0.3
}
rest() { click 500 695; } # the bottom strip between the buttons: nothing there
stage() { # NAME: the stage as it is on the screen now
    rest
    import -window root "$T/full.png"
    convert "$T/full.png" -crop "592x673+$WX+$WY" +repage "$T/$1.png"
}
same() { [[ $(compare -metric AE "$T/$1.png" "$T/$2.png" null: 2>&1) == 0 ]]; }
differs() { ! same "$1" "$2"; }
fruit() { # ID: shows that fruit by its button
    local id=$1 col row
    col=$(((id - 1) % 2)) row=$(((id - 1) / 2))
    click $((700 + 73 * col + 37)) $((27 + 81 * row + 37))
}
FRUITS=(3 1 7 10)
shots() { # PREFIX: the stage of every fruit in FRUITS, the Apple last
    local id
    for id in "${FRUITS[@]:1}" 3; do
        fruit "$id"
        stage "$1-$id"
    done
}

start
stage empty
drag 647 60 420 250  # a top hat on the Apple
fruit 1
drag 628 214 380 300 # a big blue eye on the Lemon
drag 630 370 400 420 # and a laughing mouth
fruit 7
drag 640 540 420 400 # a curly mustache on the Tomato
shots before
check "the stickers show on the stage" differs empty before-3
sleep 1.5 # the last change is a second old: it is in the autosave
check "a run in progress is marked beside its autosave" test -f "$STATE/autosave.running" -a -s "$STATE/autosave.vmq"
kill -9 "$APP"
wait "$APP" 2>/dev/null

start
stage restarted
check "after a kill, the Apple, the first fruit, is on show with its stickers" same before-3 restarted
shots after
ok=0
for id in "${FRUITS[@]}"; do same "before-$id" "after-$id" || ok=1; done
check "after a kill, every fruit comes back with its stickers" test $ok = 0
click 821 693 # the close button
check "a clean close ends the toy" ended
check "a clean close removes the marker and keeps the autosave" \
    test ! -e "$STATE/autosave.running" -a -s "$STATE/autosave.vmq"

start
stage clean
check "after a clean close the toy starts empty" same empty clean
click 821 693
ended

start --continue
shots continued
ok=0
for id in "${FRUITS[@]}"; do same "before-$id" "continued-$id" || ok=1; done
check "--continue brings the last pictures back" test $ok = 0
click 821 693
ended

# Full screen and locked: the window is the screen, a click on the close
# button does nothing, a hold of two seconds closes.
start --full-screen --lock
check "full screen covers the screen" \
    test "$(xdotool getwindowgeometry "$WID" | sed -n 's/.*Geometry: //p')" = "${SW}x${SH}"
# The play area at the fill scale, centred (see ComputeFillScale).
read -r FX FY <<<"$(awk -v w=$SW -v h=$SH 'BEGIN { s = 849 / (w + 1); if (713 / h > s) s = 713 / h;
    cw = int(592 / s) + int(257 / s) - 1; ch = int(673 / s) + int(40 / s);
    printf "%d %d\n", int((w - cw) / 2) + int(821 / s), int((h - ch) / 2) + int(693 / s) }')"
xdotool mousemove "$FX" "$FY" sleep 0.3 click 1 sleep 0.6
check "locked, a click on the close button does nothing" kill -0 "$APP"
xdotool mousedown 1 sleep 1.2
check "nor does a hold shorter than two seconds" kill -0 "$APP"
sleep 1.3
check "the hold of two seconds closes" ended
xdotool mouseup 1

finish
