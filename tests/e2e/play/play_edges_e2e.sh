#!/usr/bin/env bash
# The real program at the edges of what a child does: a spoken name heard to
# its end, a hint that stays on the screen, a right click in the middle of a
# drag, a window flung against the screen's edge.
#   play_edges_e2e.sh PROGRAM SCREEN_WIDTH SCREEN_HEIGHT
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
SW=$2
SH=$3
SOUNDS=$(cd "$(dirname "$0")/../../../resources/sounds" && pwd)
start_display "${SW}x${SH}" || exit 1
start_sound_server
mkdir -p "$T/config"

XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config "$PROGRAM" >"$T/app.log" 2>&1 &
APP=$!
E2E_PIDS+=("$APP")
wait_for_window "$PROGRAM" || exit 1
MAIN=$WID
sleep 0.5
play_geometry "$SW" "$SH"
d() { design_px "$1"; }
at() { echo $((WX + $(d "$1"))) $((WY + $(d "$2"))); } # design point to screen point
shot() { import -window root "$T/$1.png"; }
stage() { convert "$T/$1.png" -crop "$(d 592)x$(d 673)+$WX+$WY" +repage "$T/$1-stage.png"; }
same_stage() { stage "$1"; stage "$2"; [[ $(compare -metric AE "$T/$1-stage.png" "$T/$2-stage.png" null: 2>&1) == 0 ]]; }
pointer_drag() { # from screen point to screen point with the left button, by way of the middle
    xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 mousemove "$3" "$4" sleep 0.2 \
        mouseup 1 sleep 0.3
}
rest() { xdotool mousemove $((WX + $(d 300))) $((WY + $(d 40))) sleep 0.5; } # the sky: no part, no button

# A spoken name is heard from its first sound to its end.
#   spoken_to_the_end NAME DESIGN_X DESIGN_Y
spoken_to_the_end() { heard_to_the_end "$SOUNDS/$1.wav" "$2" "$3"; }
check "a fruit's name is heard to its end" spoken_to_the_end SndLemon 737 64
check "a part's name is heard to its end" spoken_to_the_end SndPocket 811 545

# The pocket's hint, wider than the room right of the pointer, lies inside
# the screen and below the pointer.
hint_on_screen() {
    rest
    read -r x y <<<"$(at 811 545)" # the pocket template
    xdotool mousemove "$x" "$y" sleep 0.2 mousemove $((x + 1)) "$y" sleep 1
    shot hint
    local id g hx hy hw hh found=""
    for id in $(xdotool search --onlyvisible --classname "$(basename "$PROGRAM")" 2>/dev/null); do
        [[ "$id" == "$MAIN" ]] && continue
        g=$(xdotool getwindowgeometry "$id")
        read -r hx hy <<<"$(window_place "$id")"
        read -r hw hh <<<"$(sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' <<<"$g")"
        ((hw > 1 && hh > 1)) && found=1 && break
    done
    [[ -n "$found" ]] || { echo "     no hint window"; return 1; }
    echo "     hint ${hw}x${hh} at $hx,$hy, the pointer at $((x + 1)),$y"
    rest
    ((hx >= 0 && hy >= 0 && hx + hw <= SW && hy + hh <= SH)) &&
        ! ((hx <= x + 1 && x + 1 < hx + hw && hy <= y && y < hy + hh))
}
check "the pocket's hint lies inside the screen" hint_on_screen

# A sticker dragged with a right click on the way: one undo step, and it puts
# the sticker back where the drag began.
right_click_in_a_drag() {
    rest
    shot before
    read -r fx fy <<<"$(at 647 60)" # the top hat template
    read -r tx ty <<<"$(at 300 300)"
    pointer_drag "$fx" "$fy" "$tx" "$ty"
    rest
    shot placed
    read -r mx my <<<"$(at 380 380)"
    read -r ex ey <<<"$(at 420 460)"
    xdotool mousemove "$tx" "$ty" sleep 0.1 mousedown 1 sleep 0.1 mousemove "$mx" "$my" sleep 0.1 \
        click 3 sleep 0.1 mousemove "$ex" "$ey" sleep 0.1 mouseup 1 sleep 0.3
    rest
    shot moved
    xdotool key --window "$MAIN" ctrl+z sleep 0.4
    shot undone
    xdotool key --window "$MAIN" ctrl+z sleep 0.4
    shot undone2
    ! same_stage placed moved || { echo "     the drag moved nothing"; return 1; }
    same_stage placed undone || { echo "     undo did not return to where the drag began"; return 1; }
    same_stage before undone2 || { echo "     the drag left more than one undo step"; return 1; }
}
check "a right click during a drag leaves one undo step back to its start" right_click_in_a_drag

# Thrown by its title strip against each corner, the window keeps 64 pixels
# of the strip on the screen, and the strip brings it back.
title_strip_reachable() {
    local corner px py x y gx left right top bottom
    for corner in "0 $((SH - 1))" "$((SW - 1)) 0"; do
        read -r px py <<<"$corner"
        read -r x y <<<"$(window_place "$MAIN")"
        # Held by the strip's end away from that corner: following the pointer
        # alone would carry the whole strip off the screen.
        gx=$((x + $(d $((px == 0 ? 840 : 600)))))
        pointer_drag "$gx" $((y + $(d 12))) "$px" "$py"
        read -r x y <<<"$(window_place "$MAIN")"
        left=$((x + $(d 595)))
        right=$((left + $(d 250)))
        top=$((y + $(d 3)))
        bottom=$((top + $(d 18)))
        echo "     flung towards $px,$py: the window at $x,$y, its title strip $left..$right x $top..$bottom"
        shot "flung-$px"
        ((right >= 64 && SW - left >= 64 && top >= 0 && bottom <= SH)) || return 1
        # Taken by the part of the strip that shows, it comes back to the middle.
        gx=$((px == 0 ? (left > 0 ? left : 0) + 20 : (right < SW ? right : SW) - 20))
        pointer_drag "$gx" $((top + 4)) $((gx + WX - x)) $((top + 4 + WY - y))
        read -r x y <<<"$(window_place "$MAIN")"
        [[ "$x $y" == "$WX $WY" ]] || { echo "     brought back to $x,$y, not $WX,$WY"; return 1; }
    done
}
check "a window flung past the screen's edge keeps its title strip reachable" title_strip_reachable

finish
