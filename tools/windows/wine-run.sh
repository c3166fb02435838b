#!/usr/bin/env bash
# Runs a Windows program under wine64: the emulator of the Windows cross build, through which
# CMake and CTest start every Windows executable (build steps, test discovery and tests).
#
#   wine-run.sh --wineprefix DIR [--path DIR]... [--fonts DIR] -- PROGRAM [ARGUMENTS...]
#
# Each --path names a Unix folder of DLLs the program loads (Qt, the MinGW runtime), put on
# Wine's search path; --fonts names the folder Qt's offscreen platform reads its fonts from.
#
# Wine habits this deals with:
# - Wine hides QT_* variables from Windows programs and hands WINEQT_* ones over as QT_*, so
#   each QT_* variable is passed on under its WINE name.
# - Qt Test writes nothing when the program has no console, unless told to log to stderr.
# - Wine's background processes (the server, the services, the desktop) keep open whatever
#   output they inherit, which would hold CTest waiting on the test's pipe; they are started
#   first, detached from it, and the server stays a minute after its last client.
# - Rarely, Wine's own loader crashes as a program exits ("Inconsistency detected by ld.so"),
#   after the program has done its work. Such a run is repeated once, and says so.
set -euo pipefail

wineprefix='' fonts=''
paths=()
while [ $# -gt 0 ]; do
    case $1 in
        --wineprefix) wineprefix=$2; shift 2 ;;
        --path) paths+=("$2"); shift 2 ;;
        --fonts) fonts=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "wine-run.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "$wineprefix" ] || [ $# -eq 0 ]; then
    echo "usage: wine-run.sh --wineprefix DIR [--path DIR]... [--fonts DIR] -- PROGRAM [ARGS...]" >&2
    exit 2
fi

# Debian's wine64 package keeps its programs out of PATH.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
for tool in "$wine" "$wineserver"; do
    [ -x "$tool" ] || { echo "wine-run.sh: $tool is missing (Debian package wine64)" >&2; exit 1; }
done

export WINEPREFIX=$wineprefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Wine dialog asking to install Mono or Gecko, which a fresh prefix would otherwise offer;
# no menu entries of the Linux desktop (~/.local/share/applications/wine) for the shortcuts
# an installer under test makes.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}

# Unix folders as Windows paths on drive Z:, which Wine maps to /.
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

# Creates the prefix on first use and starts the server and the background processes, away
# from this run's output; parallel tests wait for one another here. The Wine processes must
# not inherit the lock's descriptor (9>&-), or the lock would last as long as the server does.
mkdir -p "$WINEPREFIX"
(
    flock 9
    # Wine's desktop binds to the X display it first meets; a server left from a run on
    # another display (or on none, as during the build) is ended first.
    if [ "$(cat "$WINEPREFIX.display" 2>/dev/null)" != "${DISPLAY:-none}" ]; then
        "$wineserver" -k 9>&- </dev/null >/dev/null 2>&1 || true # none running
        "$wineserver" -w 9>&- </dev/null >/dev/null 2>&1 || true
        echo "${DISPLAY:-none}" >"$WINEPREFIX.display"
    fi
    "$wineserver" -p60 9>&- </dev/null >/dev/null 2>&1 || true # already running: nothing to do
    "$wine" wineboot 9>&- </dev/null >/dev/null 2>&1
) 9>"$WINEPREFIX.lock"

winepath=''
for folder in "${paths[@]}"; do
    winepath+="${winepath:+;}$(windows_path "$folder")"
done
export WINEPATH=$winepath
export QT_FORCE_STDERR_LOGGING=1
if [ -n "$fonts" ]; then
    QT_QPA_FONTDIR=$(windows_path "$fonts")
    export QT_QPA_FONTDIR
fi
while IFS='=' read -r name _; do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done < <(env)

program=$1
shift
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for attempt in 1 2; do
    status=0
    "$wine" "$program" "$@" 2> >(tee "$errors" >&2) || status=$?
    wait # for tee to finish writing
    if [ "$status" -ne 0 ] && [ "$attempt" -eq 1 ] &&
        grep -q 'Inconsistency detected by ld.so' "$errors"; then
        echo "wine-run.sh: Wine crashed as $(basename "$program") exited (exit code $status); running it once more" >&2
        continue
    fi
    exit "$status"
done
