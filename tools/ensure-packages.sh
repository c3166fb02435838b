#!/usr/bin/env bash
# Installs with apt-get whichever of the given Debian packages are missing; quiet and quick
# when all are present.
set -euo pipefail

missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Waits for another apt-get (a second build on the same machine) instead of failing on its lock:
# dpkg's lock through apt's own timeout, the package lists' lock (which that timeout does not
# cover) by trying the update again.
wait_for_lock=(-o DPkg::Lock::Timeout=900)
for attempt in $(seq 1 90); do
    "${sudo[@]}" apt-get "${wait_for_lock[@]}" update -qq && break
    [ "$attempt" -lt 90 ] || exit 1
    echo "apt-get update failed (attempt $attempt), trying again in 10 s" >&2
    sleep 10
done
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
