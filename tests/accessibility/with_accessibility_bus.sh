#!/usr/bin/env bash
# Usage: with_accessibility_bus.sh AT_SPI_BUS_LAUNCHER COMMAND [ARGUMENT...]
#
# Runs COMMAND inside a private desktop session as a screen reader finds one: a virtual X
# server, a D-Bus session bus, and on it the accessibility bus with the AT-SPI registry. Nothing
# is shared with another session on the machine, so several runs can go side by side. Whatever
# is started here is stopped again on every way out; the exit code is COMMAND's.
set -euo pipefail

launcher=$1
shift

session=$(mktemp -d)
started=()
stop_session() {
    local status=$?
    local index
    # Last started first, each gone before the next, so none outlives what it talks to.
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        for log in "$session"/*.log; do
            [ -s "$log" ] && { echo "--- ${log##*/}"; cat "$log"; }
        done >&2
    fi
    rm -rf "$session"
    exit "$status"
}
trap stop_session EXIT
trap 'exit 143' TERM INT HUP

# Waits up to ten seconds for a check to pass; a part that does not come up stops the run.
wait_for() {
    local part=$1
    shift
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    echo "$part did not come up within 10 s" >&2
    return 1
}

# The X server picks a free display itself and tells which through the descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
started+=($!)
wait_for "The virtual X server" test -s "$session/display"
DISPLAY=":$(cat "$session/display")"
export DISPLAY

export DBUS_SESSION_BUS_ADDRESS="unix:path=$session/session-bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    2>"$session/session-bus.log" &
started+=($!)
wait_for "The session bus" test -S "$session/session-bus"

# The accessibility bus comes up before the program, as in a desktop session: Qt waits for
# its launcher to appear on the session bus but does not start it. The bus puts its socket
# under the runtime folder; settings stay in memory.
export XDG_RUNTIME_DIR="$session/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
"$launcher" --launch-immediately >"$session/accessibility-bus.log" 2>&1 &
started+=($!)
launcher_owns_its_name() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
wait_for "The accessibility bus" launcher_owns_its_name
accessibility_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
# The first call starts the registry on the accessibility bus.
registry_answers() {
    dbus-send --bus="$accessibility_bus" --print-reply --reply-timeout=1000 \
        --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping \
        >/dev/null 2>&1
}
wait_for "The AT-SPI registry" registry_answers

"$@"
