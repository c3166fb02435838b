#!/usr/bin/env bash
# The Windows release as a user in Taiwan meets it: Wine in the locale zh_TW.UTF-8, whose ANSI
# code page is 950 and display language Chinese (Taiwan), with the zip and the installer in a
# folder of Traditional characters, C:\使用者\陳小明\新資料夾.
# - The installer started from there shows its first page in Traditional Chinese: its title,
#   the welcome page's heading and its Cancel button are those of NSIS's TradChinese language
#   files, and no text of the Simplified Chinese or English pages is there; Cancel asks, in
#   Traditional Chinese, whether to quit, and Yes ends it.
# - The installer, run silently from there, installs into C:\使用者\陳小明\新資料夾\Orvelle; the
#   installed program, and the zip's program unpacked into the folder, open in the Traditional
#   edition (the help window's title), and a date typed into them and worked out by 推算 fills
#   the chart with the date's values, copied in Traditional script (ui_windows_edition_test).
#   traditional_chinese_test.sh SETUP.EXE ZIP HELPER.EXE EDITION_TEST.EXE WINE_RUN WINEPREFIX
#                               MAKENSIS
set -uo pipefail
setup=$1 zip=$2 helper=$3 edition_test=$4 wine_run=$5 prefix=$6 makensis=$7
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export LANG=zh_TW.UTF-8 LC_ALL=zh_TW.UTF-8
unset LANGUAGE

wine() { "$wine_run" --wineprefix "$prefix" -- "$@"; }
helper() { wine "$helper" "$@" | tr -d '\r'; }

# The locale reached Wine (this also makes the prefix on its first use).
code_page=$(helper code-page)
[ "$code_page" = 950 ] || { echo "FAIL: Wine's ANSI code page is '$code_page', not 950"; exit 1; }
ui_language=$(helper ui-language)
[ "$ui_language" = 0x0404 ] ||
    { echo "FAIL: Wine's display language is '$ui_language', not 0x0404 (Chinese, Taiwan)"; exit 1; }

folder='C:\使用者\陳小明\新資料夾'
unix_folder="$prefix/drive_c/使用者/陳小明/新資料夾"
rm -rf "$prefix/drive_c/使用者"
mkdir -p "$unix_folder"

# What NSIS's language file LANGUAGE (TradChinese, SimpChinese, English) makes of the first
# page: its title, the welcome page's heading, the Cancel button, the question on Cancel; with
# our installer's name put in.
nsis_languages=$("$makensis" -HDRINFO | tr ',' '\n' | sed -n 's/^NSISDIR=//p')/Contrib/'Language files'
[ -f "$nsis_languages/TradChinese.nlf" ] || { echo "FAIL: no NSIS language files in $nsis_languages"; exit 1; }
nlf_string() { # LANGUAGE NAME: the line after "# ^NAME"
    sed -n "/^# ^$2\r\?\$/{n;p;q}" "$nsis_languages/$1.nlf" | tr -d '\r'
}
nsh_string() { # LANGUAGE NAME
    sed -n "s/^ *\${LangFileString} $2 \"\(.*\)\"\r\?\$/\1/p" "$nsis_languages/$1.nsh"
}
# NSIS's own $(^Name) and $(^NameDA), not the shell's.
# shellcheck disable=SC2016
with_name() { sed -e 's/\$(^NameDA)/Orvelle/g' -e 's/\$(^Name)/Orvelle/g'; }
declare -A title welcome cancel question
for language in TradChinese SimpChinese English; do
    title[$language]=$(nlf_string "$language" SetupCaption | with_name)
    welcome[$language]=$(nsh_string "$language" MUI_TEXT_WELCOME_INFO_TITLE | with_name)
    cancel[$language]=$(nlf_string "$language" CancelBtn)
    question[$language]=$(nsh_string "$language" MUI_TEXT_ABORTWARNING | with_name)
    for string in "${title[$language]}" "${welcome[$language]}" "${cancel[$language]}" "${question[$language]}"; do
        [ -n "$string" ] || { echo "FAIL: a string of $language is missing from NSIS's files"; exit 1; }
    done
done

echo "== the installer, started from $folder =="
installer_name=$(basename "$setup")
cp "$setup" "$unix_folder/"
texts=$(helper first-page "\"$folder\\$installer_name\"") || fail "the installer's first page could not be read and cancelled"
echo "$texts"
has() { grep -Fxq -- "$1" <<<"$texts"; }
has "page	${title[TradChinese]}" || fail "the installer's title is not '${title[TradChinese]}'"
has "page	${welcome[TradChinese]}" || fail "the first page's heading is not '${welcome[TradChinese]}'"
has "page	${cancel[TradChinese]}" || fail "the first page has no button '${cancel[TradChinese]}'"
has "warning	${question[TradChinese]}" || fail "Cancel did not ask '${question[TradChinese]}'"
for language in SimpChinese English; do
    for string in "${title[$language]}" "${welcome[$language]}" "${cancel[$language]}" "${question[$language]}"; do
        grep -Fq -- "	$string" <<<"$texts" && fail "the installer shows the $language text '$string'"
    done
done

# The program opens in the Traditional edition and charts a date (ui_windows_edition_test),
# with nothing from the build on the way: no DLL folder on Wine's path, no Qt variable.
check_program() { # WINDOWS_PATH_OF_ORVELLE.EXE WHERE_IT_CAME_FROM
    env -i HOME="$HOME" PATH=/usr/bin:/bin DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
        LANG="$LANG" LC_ALL="$LC_ALL" ORVELLE_ANSI_CODE_PAGE=950 \
        "$wine_run" --wineprefix "$prefix" -- "$edition_test" "$1" traditional ||
        fail "$2 did not open in the Traditional edition or did not chart the date"
}

echo "== the installer, run silently from $folder into $folder\\Orvelle =="
install_dir="$folder\\Orvelle"
status=0
helper run "\"$folder\\$installer_name\" /S /D=$install_dir" || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with code $status"
if [ -f "$unix_folder/Orvelle/orvelle.exe" ]; then
    check_program "$install_dir\\orvelle.exe" "the installed program"
else
    fail "the installer put no orvelle.exe into $install_dir"
fi
# Uninstalled again, so that the next run's installer finds no copy to remove first; the
# uninstaller goes on from a copy of itself in the temporary folder.
status=0
helper run "\"$install_dir\\uninstall.exe\" /S" || status=$?
[ "$status" -eq 0 ] || fail "the uninstaller ended with code $status"
for _ in $(seq 1 120); do
    [ ! -e "$unix_folder/Orvelle" ] && break
    sleep 0.5
done
[ ! -e "$unix_folder/Orvelle" ] || fail "the uninstaller left $install_dir"

echo "== the zip's program, unpacked into $folder =="
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
if unzip -q "$zip" -d "$unpacked"; then
    cp -r "$unpacked/$(basename "$zip" .zip)/." "$unix_folder/"
    check_program "$folder\\orvelle.exe" "the zip's program"
else
    fail "cannot unpack $zip"
fi

[ "$failures" -eq 0 ] && echo "the installer and the program speak Traditional Chinese from $folder"
exit $((failures > 0))
