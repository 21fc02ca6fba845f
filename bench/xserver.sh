# Sourced by the benchmark scripts after they set T (a temporary folder) and
# PIDS (what their exit trap ends): start_display SCREEN starts a private X
# server with the tests' program for it, which ends with the script however
# the script ends, and exports DISPLAY.
start_display() {
    local xserver=${POMARELLE_XSERVER:-$(dirname "${BASH_SOURCE[0]}")/../build/tests/support/pomarelle-xserver}
    [[ -x $xserver ]] || { echo "$xserver missing: build the tests first" >&2; return 1; }
    : >"$T/display"
    "$xserver" "$1" >"$T/display" 2>"$T/xserver.log" &
    PIDS+=($!)
    while kill -0 "${PIDS[-1]}" 2>/dev/null; do
        if [[ $(wc -l <"$T/display") -ge 1 ]]; then
            DISPLAY=$(head -1 "$T/display")
            export DISPLAY
            return 0
        fi
        sleep 0.05
    done
    cat "$T/xserver.log" >&2
    return 1
}
