#!/usr/bin/env bash
# A scene document opened from the desktop: with the toy's desktop entry and
# document type installed into a data folder of the test's own, xdg-open
# party.vmq starts the toy with the party on show, as the companion draws it.
#   open_from_file_manager.sh PROGRAM CLI DESKTOP_ENTRY MIME_PACKAGE
# The party and an empty scene lie beside this script.
source "$(dirname "$0")/../lib.sh"
for tool in xdg-open update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 0; }
done

PROGRAM=$1 CLI=$2 ENTRY=$3 MIME=$4
HERE=$(dirname "$0")
DATA=$T/data
mkdir -p "$DATA/applications" "$DATA/mime/packages" "$T/config" "$T/docs"
cp "$MIME" "$DATA/mime/packages/"
# The installed entry runs the program from the path; this one runs the build.
sed "s|^Exec=pomarelle |Exec=$PROGRAM |" "$ENTRY" >"$DATA/applications/$(basename "$ENTRY")"
export XDG_DATA_HOME=$DATA XDG_DATA_DIRS=$DATA XDG_CONFIG_HOME=$T/config
update-mime-database "$DATA/mime" || exit 1
update-desktop-database "$DATA/applications" || exit 1
cp "$HERE/party.vmq" "$T/docs/party.vmq"
start_display 1024x768 || exit 1

check "the document's type is known by its name" \
    bash -c "[[ \$(xdg-mime query filetype '$T/docs/party.vmq') == application/x-pomarelle-scene ]]"
check "the toy is the type's default" \
    bash -c "[[ \$(xdg-mime query default application/x-pomarelle-scene) == $(basename "$ENTRY") ]]"

# The toy starts on the Apple: the companion draws it with the party's
# stickers and without any.
"$CLI" export "$T/docs/party.vmq" --fruit 3 "$T/party.bmp" || exit 1
"$CLI" export "$HERE/empty.vmq" --fruit 3 "$T/empty.bmp" || exit 1

(cd "$T/docs" && xdg-open party.vmq) >"$T/app.log" 2>&1 &
E2E_PIDS+=($!)
wait_for_window "$PROGRAM" || exit 1
sleep 1
E2E_PIDS+=($(xdotool getwindowpid "$WID" 2>/dev/null)) # xdg-open may not wait for it
WX=88 WY=27 # a 1024 x 768 screen shows the window at full size, centred
import -window root "$T/shown.png"
# The stickers' part of the stage, clear of the window's rounded corners.
# The export sharpens the stickers with the picture and the screen does
# not, so the likeness is measured, not demanded pixel for pixel.
region="250x300+260+100"
convert "$T/shown.png" -crop "592x673+$WX+$WY" +repage -crop "$region" +repage "$T/shown-stage.png"
distance() { # normalised root mean square difference to an export, in 0..1
    convert "$T/$1.bmp" -crop "$region" +repage "$T/$1-stage.png"
    compare -metric RMSE "$T/shown-stage.png" "$T/$1-stage.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
to_party=$(distance party) to_empty=$(distance empty)
check "the stage shows the party ($to_party from its export, $to_empty from an empty scene)" \
    awk -v p="$to_party" -v e="$to_empty" 'BEGIN { exit !(p < 0.05 && e > 0.1) }'
check "the window carries the program's icon" \
    bash -c "xprop -id '$WID' _NET_WM_ICON | grep -q 'Icon (32 x 32)'"
check "the remembered folder was left alone" \
    bash -c "! grep -qs stnDirectory '$T/config/pomarelle/settings.json'"
finish
