#!/usr/bin/env bash
# Makes the given UTF-8 locale (for example zh_CN.UTF-8) available on this system, for
# programs run in it (Wine takes its ANSI code page from the locale); quiet and quick when the
# locale is there already. Needs Debian's locales package and root (or sudo) to add one.
#   tools/ensure-locale.sh zh_CN.UTF-8
set -euo pipefail
locale=$1
name=${locale%.UTF-8}
# locale -a spells the code set in lower case without the hyphen.
if locale -a | grep -qx "$name.utf8"; then
    exit 0
fi
[ -f "/usr/share/i18n/locales/$name" ] ||
    { echo "No locale source for $name (Debian package locales)" >&2; exit 1; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to add the locale $locale" >&2; exit 1; }
    sudo=(sudo)
fi
echo "Adding the locale $locale"
"${sudo[@]}" localedef -i "$name" -c -f UTF-8 -A /usr/share/locale/locale.alias "$locale"
locale -a | grep -qx "$name.utf8" || { echo "The locale $locale was not added" >&2; exit 1; }
