# Shared by the end-to-end scripts: a private X display for one run.

# start_display WIDTHxHEIGHT: starts Xvfb on a free display number, exports
# DISPLAY and XVFB_PID. Parallel runs each find their own number.
start_display() {
    local size=$1 n
    for _ in $(seq 40); do
        n=$((200 + RANDOM % 600))
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 50); do
            [[ -e /tmp/.X11-unix/X$n ]] && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$XVFB_PID" 2>/dev/null && [[ -e /tmp/.X11-unix/X$n ]]; then
            export DISPLAY=:$n
            return 0
        fi
    done
    echo "no X display could be started" >&2
    return 1
}
