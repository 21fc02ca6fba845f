#!/usr/bin/env bash
# The toy's own command line answers without a display: help and version
# print and leave, a wrong command line says why and leaves with status 2.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
PROGRAM=$1 VERSION=$2
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=none # were a window made, it would fail loudly
failed=0
ERR=$(mktemp)
trap 'rm -f "$ERR"' EXIT
expect() { # NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...
    local name=$1 status=$2 out=$3 err=$4
    shift 4
    local got_out got_err got_status
    got_out=$("$PROGRAM" "$@" 2>"$ERR")
    got_status=$?
    got_err=$(cat "$ERR")
    if [[ $got_status == "$status" && $got_out =~ $out && $got_err =~ $err ]]; then
        echo "ok   - $name"
    else
        echo "FAIL - $name: status $got_status, out '$got_out', err '$got_err'"
        failed=1
    fi
}
expect "--help" 0 "^Usage: pomarelle \[DOCUMENT.vmq\]" "^$" --help
expect "-h after a document" 0 "^Usage: " "^$" party.vmq -h
expect "--version" 0 "^pomarelle $VERSION$" "^$" --version
expect "an unknown option" 2 "^$" "^pomarelle: unknown option '--bogus'.*--help" --bogus
expect "a single-dash unknown option" 2 "^$" "unknown option '-x'" party.vmq -x
expect "the play options are options" 0 "^Usage: " "^$" --continue --full-screen --lock --help
expect "--help names the play options" 0 "--continue.*--full-screen.*--lock" "^$" --help
expect "two documents" 2 "^$" "only one document" a.vmq b.vmq
expect "--help names the languages" 0 "--language CODE.*pt_BR" "^$" --help
expect "an unknown language" 2 "^$" "^pomarelle: unknown language 'xx' \(the toy speaks en de fr es it pt_BR nl\)" --language xx
expect "--language= with an unknown one" 2 "^$" "unknown language 'klingon'" --language=klingon
expect "--language without a code" 2 "^$" "--language needs a language code" --language
expect "a language before --help" 0 "^Usage: " "^$" --language pt-br --help
exit $failed
