#!/usr/bin/env bash
# Builds the Debian package as the README does (cpack -G DEB over the build
# folder, which must be built) into a private folder, and runs lintian on it:
# no error and no warning may remain.
#   lint_package.sh CPACK CPackConfig.cmake
set -uo pipefail
T=$(mktemp -d /tmp/pomarelle-deb.XXXXXX)
trap 'rm -rf "$T"' EXIT
"$1" -G DEB --config "$2" -B "$T" >"$T/cpack.log" 2>&1 || {
    cat "$T/cpack.log"
    exit 1
}
deb=$(ls "$T"/*.deb 2>/dev/null | head -1)
[[ -n "$deb" ]] || { echo "no package made"; cat "$T/cpack.log"; exit 1; }
echo "package: $(basename "$deb")"
# Informational tags are shown too, but only errors and warnings fail.
# lintian keeps its own scratch files under TMPDIR: in the private folder.
mkdir -p "$T/tmp"
TMPDIR=$T/tmp lintian --display-info --fail-on error,warning "$deb"
