#!/usr/bin/env bash
# Builds the Debian package from a build folder, has lintian check it (no error, no warning),
# and checks that it holds exactly the files `cmake --install` puts in place, with the
# program stripped.
#     tests/package/check-package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
packages=("$work"/package/orvelle_*_amd64.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "expected one orvelle_<version>_amd64.deb, found: ${packages[*]}" >&2
    exit 1
fi
deb=${packages[0]}
echo "Package: $(basename "$deb")"

echo "== lintian =="
lintian --fail-on error,warning --display-info "$deb"

echo "== the package and cmake --install hold the same files =="
DESTDIR="$work/install" cmake --install "$build" --prefix /usr >"$work/install.log"
(cd "$work/install" && find . -mindepth 1 \( -type d -printf '%P/\n' \) -o -printf '%P\n') | sort >"$work/installed.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./||' -e '/^$/d' | sort >"$work/packaged.txt"
if ! diff -u "$work/installed.txt" "$work/packaged.txt"; then
    echo "FAILED: cmake --install (-) and the package (+) differ" >&2
    exit 1
fi
echo "$(wc -l <"$work/packaged.txt") paths"

echo "== the package depends on Print Support, the report's font and the SQLite driver =="
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
for needed in libqt6printsupport6 fonts-wqy-microhei libqt6sql6-sqlite; do
    grep -q "\b$needed\b" <<<"$depends" || { echo "FAILED: Depends lacks $needed" >&2; exit 1; }
done

echo "== the manual pages: English, Simplified and Traditional Chinese =="
for page in usr/share/man/man1/orvelle.1.gz usr/share/man/zh_CN/man1/orvelle.1.gz \
            usr/share/man/zh_TW/man1/orvelle.1.gz; do
    grep -qx "$page" "$work/packaged.txt" || { echo "FAILED: the package has no $page" >&2; exit 1; }
done

echo "== the program and its print module (in the program's folder under /usr/lib) are stripped =="
dpkg-deb -x "$deb" "$work/unpacked"
module=$(cd "$work/unpacked" && find usr/lib -path '*/orvelle/orvelle_print.so')
[ -n "$module" ] || { echo "FAILED: the package has no orvelle/orvelle_print.so under /usr/lib" >&2; exit 1; }
for binary in usr/bin/orvelle $module; do
    [ -f "$work/unpacked/$binary" ] || { echo "FAILED: the package has no /$binary" >&2; exit 1; }
    file "$work/unpacked/$binary"
    file "$work/unpacked/$binary" | grep -q ', stripped' || { echo "FAILED: /$binary is not stripped" >&2; exit 1; }
done
echo "== Print Support is the print module's, not the program's =="
if objdump -p "$work/unpacked/usr/bin/orvelle" | grep -q 'NEEDED.*libQt6PrintSupport'; then
    echo "FAILED: /usr/bin/orvelle links Qt Print Support, which it should load only to print" >&2
    exit 1
fi

echo "== AppStream: the metainfo with the desktop entry and the icons it names, as installed =="
appstreamcli validate-tree --no-net --strict --pedantic "$work/install"
