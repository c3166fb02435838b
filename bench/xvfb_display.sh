# One private Xvfb server for the start-up benchmarks, sourced by them.
# shellcheck shell=bash
#
#   start_xvfb_display WORK_DIR
#
# Starts Xvfb on a free display, waits until it accepts clients and exports DISPLAY,
# QT_QPA_PLATFORM and XDG_RUNTIME_DIR (a private folder in WORK_DIR) for the programs measured,
# with the variables that would change their scale unset. Sets xvfb_display to the display's
# name and installs an EXIT trap that stops the server and removes WORK_DIR. Exits 2 when the
# server does not start.

start_xvfb_display() {
    xvfb_work=$1
    xvfb_pid=
    trap stop_xvfb_display EXIT

    # -displayfd picks a free display and writes its number once the server accepts clients;
    # -noreset keeps it from resetting, and refusing connections meanwhile, when the last
    # client leaves.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$xvfb_work/display" 2>"$xvfb_work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $xvfb_work/display ]] && break
        sleep 0.1
    done
    if [[ ! -s $xvfb_work/display ]]; then
        echo "Xvfb did not start:" >&2
        cat "$xvfb_work/xvfb.log" >&2
        exit 2
    fi

    xvfb_display=:$(tr -d '[:space:]' <"$xvfb_work/display")
    mkdir -m 700 "$xvfb_work/runtime"
    export DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$xvfb_work/runtime
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
}

stop_xvfb_display() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$xvfb_work"
}
