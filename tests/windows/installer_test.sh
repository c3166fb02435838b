#!/usr/bin/env bash
# The Windows installer as a user on a Chinese system meets it, under Wine in a fresh prefix
# with code page 936: installed silently over an older version in a folder with Chinese
# characters and a space, it puts the zip's files there, the Start-menu and desktop shortcuts
# to the installed program and one uninstall entry; the installed program shows its main window
# and ends with code 0 when it is closed; installing the same version again (declining the
# desktop shortcut) leaves one entry; the entry's quiet uninstall command removes everything the
# installers made and nothing else; the user's people book in %APPDATA%\Orvelle outlasts the
# uninstall and a later install byte for byte, as Windows programs leave their users' data. The
# installer and the uninstaller carry the program's icon and version information.
#   installer_test.sh SETUP.EXE OLDER_SETUP.EXE ZIP VERSION ICON HELPER.EXE END_TO_END_TEST.EXE
#                     WINE_RUN WINEPREFIX
set -uo pipefail
setup=$1 older_setup=$2 zip=$3 version=$4 icon=$5 helper=$6 end_to_end_test=$7 wine_run=$8
prefix=$9
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset LANGUAGE

# A fresh prefix each run.
if [ -d "$prefix" ]; then
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k 2>/dev/null
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w 2>/dev/null
fi
rm -rf "$prefix" "$prefix.display" "$prefix.lock"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wine() { "$wine_run" --wineprefix "$prefix" -- "$@"; }
helper() { wine "$helper" "$@"; }
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

code_page=$(helper code-page | tr -d '\r')
[ "$code_page" = 936 ] || { echo "FAIL: Wine's ANSI code page is '$code_page', not 936 (is the locale $LANG there?)"; exit 1; }

# The user's own folder, with a file of theirs, exists before the install.
parent='C:\Users\张三\新建 文件夹'
unix_parent="$prefix/drive_c/users/张三/新建 文件夹"
mkdir -p "$unix_parent"
echo '我的笔记' >"$unix_parent/笔记.txt"
install_dir="$parent\\Orvelle"
unix_dir="$unix_parent/Orvelle"
programs_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$programs_key\\Orvelle"
description='按生日推算本元数与命格的数字命理工具'

# Every file and folder under C:, leaving out Wine's own (C:\windows) and the temporary folder.
snapshot() {
    (cd "$prefix/drive_c" && find . \( -path ./windows -o -path './users/*/Temp' \) -prune \
        -o -print | LC_ALL=C sort)
}
# The uninstall entries named Orvelle, in the 64-bit and the 32-bit view.
orvelle_entries() {
    local view
    for view in 64 32; do
        wine reg query "$programs_key" /s "/reg:$view" | tr -d '\r' | grep -c '^ *DisplayName *REG_SZ *Orvelle$'
    done | awk '{ s += $1 } END { print s }'
}
install() { # SETUP.EXE [OPTIONS...]
    local setup=$1
    shift
    helper run "$(windows_path "$setup") /S $* /D=$install_dir" ||
        fail "$(basename "$setup") ended with code $?"
}
check_shortcut() { # LNK_WINDOWS_PATH
    local read
    read=$(helper shortcut "$1" | tr -d '\r')
    [ "$read" = "$install_dir\\orvelle.exe"$'\n'"$description" ] ||
        fail "shortcut $1 reads:"$'\n'"$read"
}

# The program's icon (the same images) and version information naming Orvelle and VERSION.
check_resources() { # EXE
    local group images strings
    # The first icon group's selectors (--type=14 --name=... --language=...), one word each.
    read -ra group <<<"$(wrestool -l --type=14 "$1" | head -n 1 | sed -E 's/ \[.*//')"
    wrestool -x "${group[@]}" "$1" >"$work/group.ico" 2>/dev/null
    images=$(icotool -l "$work/group.ico" 2>&1 | sed -E 's/--index=[0-9]+ //')
    if [ ${#group[@]} -eq 0 ] ||
        [ "$images" != "$(icotool -l "$icon" | sed -E 's/--index=[0-9]+ //')" ]; then
        fail "$(basename "$1") does not carry the program's icon: ${group[*]}"$'\n'"$images"
    fi
    strings=$(wrestool -x --raw --type=16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | tr -c '[:print:]' '\n' |
        grep -E '.{3,}' | tr '\n' '|')
    if ! grep -q "ProductName|Orvelle|" <<<"$strings" ||
        ! grep -q "FileVersion|$version|" <<<"$strings" ||
        ! grep -q "ProductVersion|$version|" <<<"$strings"; then
        fail "$(basename "$1")'s version information: $strings"
    fi
}
check_resources "$setup"

# A people book of the user's, there before the install; the snapshots below count it in.
appdata=$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')
unix_appdata=$(wine winepath -u "$appdata" | tr -d '\r')
[ -d "$unix_appdata" ] || { echo "FAIL: %APPDATA% is '$appdata', no folder '$unix_appdata'"; exit 1; }
book="$unix_appdata/Orvelle/people.sqlite"
mkdir -p "$(dirname "$book")"
{ printf 'SQLite format 3\0'; head -c 8192 /dev/urandom; } >"$work/people.sqlite"
cp "$work/people.sqlite" "$book"
check_book() { # WHEN
    cmp -s "$work/people.sqlite" "$book" || fail "the people book $book is gone or changed $1"
}

snapshot >"$work/before.txt"
[ "$(orvelle_entries)" -eq 0 ] || fail "a fresh prefix has an Orvelle entry already"

echo "== installing an older version silently into $install_dir, then this one over it =="
install "$older_setup"
wine reg query "$key" /v DisplayVersion | grep -q 'REG_SZ *0\.9\.0\.0' ||
    fail "the older version did not install"
install "$setup"

# The zip's files, the same bytes, and the uninstaller beside them.
unzip -q "$zip" -d "$work/zip" || fail "cannot unpack $zip"
zip_top="$work/zip/$(basename "$zip" .zip)"
(cd "$zip_top" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2) >"$work/zip.txt"
(cd "$unix_dir" && find . -type f ! -path ./uninstall.exe -exec sha256sum {} + | LC_ALL=C sort -k2) >"$work/installed.txt"
diff -u "$work/zip.txt" "$work/installed.txt" || fail "the installed files (+) differ from the zip's (-)"
[ -f "$unix_dir/uninstall.exe" ] || fail "no uninstall.exe in the installed folder"
check_resources "$unix_dir/uninstall.exe"

check_shortcut 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvelle.lnk'
check_shortcut 'C:\users\Public\Desktop\Orvelle.lnk'

# The uninstall entry as reg prints it (in the console's code page, 936 here).
wine reg query "$key" >"$work/entry.gbk" || fail "no uninstall entry $key"
iconv -f GBK -t UTF-8 "$work/entry.gbk" | tr -d '\r' >"$work/entry.txt" || fail "reg's output is not GBK"
cat "$work/entry.txt"
value() { sed -n "s/^    $1    REG_[A-Z]*    //p" "$work/entry.txt"; }
size_kib=$(cd "$zip_top" && find . -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
while IFS='|' read -r name expected; do
    [ "$(value "$name")" = "$expected" ] || fail "$name is '$(value "$name")', expected '$expected'"
done <<EOF
DisplayName|Orvelle
DisplayVersion|$version
Publisher|Orvelle developers
DisplayIcon|$install_dir\\orvelle.exe,0
EstimatedSize|$(printf '0x%x' "$size_kib")
UninstallString|"$install_dir\\uninstall.exe"
QuietUninstallString|"$install_dir\\uninstall.exe" /S
EOF
[ "$(orvelle_entries)" -eq 1 ] || fail "$(orvelle_entries) uninstall entries after installing over the older version"

echo "== starting the installed program and closing its main window =="
wine "$end_to_end_test" "$install_dir\\orvelle.exe" ||
    fail "the installed program did not start, show its window and end with code 0"

echo "== installing the same version again, without the desktop shortcut =="
install "$setup" /NODESKTOP
[ "$(orvelle_entries)" -eq 1 ] || fail "$(orvelle_entries) uninstall entries after installing again"
[ ! -e "$prefix/drive_c/users/Public/Desktop/Orvelle.lnk" ] || fail "the declined desktop shortcut is there"
check_shortcut 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvelle.lnk'
[ -f "$unix_dir/orvelle.exe" ] || fail "the second install left no orvelle.exe"

echo "== uninstalling with the entry's quiet uninstall command =="
quiet=$(wine reg query "$key" /v QuietUninstallString | iconv -f GBK -t UTF-8 | tr -d '\r' |
    sed -n 's/^    QuietUninstallString    REG_SZ    //p')
helper run "$quiet" || fail "the uninstaller ended with code $?"
# The uninstaller goes on from a copy of itself in the temporary folder; wait for it.
for _ in $(seq 1 120); do
    [ ! -e "$unix_dir" ] && ! wine reg query "$key" >/dev/null 2>&1 && break
    sleep 0.5
done
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
snapshot >"$work/after.txt"
diff -u "$work/before.txt" "$work/after.txt" || fail "after uninstalling, C: differs (+ left, - removed)"
[ "$(orvelle_entries)" -eq 0 ] || fail "an Orvelle uninstall entry is left"
check_book "after uninstalling"

echo "== installing again after the uninstall: the people book stays as it was =="
install "$setup"
[ -f "$unix_dir/orvelle.exe" ] || fail "the install after the uninstall left no orvelle.exe"
check_book "after installing again"

[ "$failures" -eq 0 ] && echo "installed, started, installed again, uninstalled keeping the user's book, installed again"
exit $((failures > 0))
