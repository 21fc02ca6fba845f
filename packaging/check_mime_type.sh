#!/usr/bin/env bash
# The scene document's type, installed into a private data folder, names a
# .vmq file whatever its bytes, and nothing else.
#   check_mime_type.sh MIME_PACKAGE.xml
set -uo pipefail
T=$(mktemp -d /tmp/pomarelle-mime.XXXXXX)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/mime/packages" "$T/files"
cp "$1" "$T/mime/packages/"
XDG_DATA_HOME=$T XDG_DATA_DIRS=$T update-mime-database "$T/mime" || exit 1
grep -q '^application/x-pomarelle-scene:\*\.vmq$' "$T/mime/globs" || {
    echo "FAIL - no glob for *.vmq"
    cat "$T/mime/globs"
    exit 1
}
grep -q 'application/x-pomarelle-scene' "$T/mime/magic" 2>/dev/null && {
    echo "FAIL - a magic rule would claim other zlib streams"
    exit 1
}
echo "ok   - *.vmq is application/x-pomarelle-scene, by name alone"
