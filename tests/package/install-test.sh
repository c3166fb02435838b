#!/usr/bin/env bash
# Installs the Debian package into this system with apt-get as a user would, starts the
# installed /usr/bin/orvelle under a virtual X server, closes its main window and expects
# exit code 0, then purges the package and checks that nothing of it is left.
# It changes the system, so ./test.sh leaves it out and CI runs it after ./test.sh:
#     tests/package/install-test.sh [BUILD_DIR]     (default build/, configured with tests)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_BUILD_PACKAGES[@]}" "${ORVELLE_TEST_PACKAGES[@]}"

# dpkg's status of orvelle ("want error state", e.g. "install ok installed"), or nothing where
# dpkg has never heard of it. Compared whole: "installed" alone is also the end of
# "not-installed" and "half-installed".
package_status() {
    dpkg-query -W -f='${Status}' orvelle 2>/dev/null || true
}

# Absent: unknown to dpkg, or known only as not installed (after an earlier purge).
is_absent() {
    [[ $1 == "" || $1 == *" ok not-installed" ]]
}

status=$(package_status)
if ! is_absent "$status"; then
    echo "orvelle is on this system already (dpkg: \"$status\"); this test would replace it." \
        "Purge it first." >&2
    exit 1
fi

cmake -S . -B "$build" -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

work=$(mktemp -d)
installed=false
cleanup() {
    if $installed; then
        apt-get -o DPkg::Lock::Timeout=900 purge -y -qq orvelle >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Building the package =="
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name 'orvelle_*_amd64.deb')
[ -f "$deb" ] || { echo "FAILED: no orvelle_<version>_amd64.deb built" >&2; exit 1; }
basename "$deb"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' -e '/^$/d' >"$work/paths.txt"

echo "== apt-get install ./$(basename "$deb") =="
installed=true
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$deb"
status=$(package_status)
if [[ $status != "install ok installed" ]]; then
    echo "FAILED: after apt-get install dpkg reports orvelle as \"$status\"" >&2
    exit 1
fi
dpkg-query -W -f='${Status} ${Version}\n' orvelle
[ -x /usr/bin/orvelle ] || { echo "FAILED: /usr/bin/orvelle was not installed" >&2; exit 1; }

echo "== Starting /usr/bin/orvelle and closing its main window =="
ORVELLE_PROGRAM=/usr/bin/orvelle xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build/tests/ui/ui_end_to_end_test"

echo "== The installed program over AT-SPI: its menu, help, export and print dialogs =="
# Ctrl+P there loads the print module from where the package put it.
tests/accessibility/with_accessibility_bus.sh /usr/libexec/at-spi-bus-launcher \
    /usr/bin/python3 -B tests/accessibility/read_tree.py /usr/bin/orvelle \
    "$build/generated/orvelle_version.h"

echo "== apt-get purge orvelle =="
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 purge -y -qq orvelle
installed=false
status=$(package_status)
if ! is_absent "$status"; then
    echo "FAILED: after apt-get purge dpkg reports orvelle as \"$status\"" >&2
    exit 1
fi
# Every file of the package is gone; a folder may stay only while another package owns it.
left=0
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        if ! dpkg-query -S "$path" >/dev/null 2>&1; then
            echo "left behind: $path/" >&2
            left=1
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/paths.txt"
[ "$left" -eq 0 ] || { echo "FAILED: the purged package left files behind" >&2; exit 1; }
echo "Installed, started, closed with exit code 0 and purged without a trace ($(wc -l <"$work/paths.txt") paths)"
