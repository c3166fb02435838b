#!/usr/bin/env bash
# Renders each compressed manual page as man-db does for lintian (UTF-8, 80 columns, every
# warning on) and fails on any warning, and checks that each was compressed without a name
# or a time inside, so the same page gives the same bytes.
#     tests/package/manual_pages_test.sh PAGE.gz...
# groff cannot break a line of Chinese, which has no spaces between words; lintian forgives
# exactly those two warnings in ja, ko and zh pages, and so does this test, nowhere else.
set -euo pipefail
failed=0
for page in "$@"; do
    failed_before=$failed
    if [ ! -s "$page" ]; then
        echo "FAILED: $page is missing or empty" >&2
        failed=1
        continue
    fi
    # The gzip header: FLG (byte 3) without FNAME, MTIME (bytes 4 to 7) zero.
    header=$(od -An -tx1 -j3 -N5 "$page" | tr -d ' \n')
    if [ "$header" != "0000000000" ]; then
        echo "FAILED: $page carries a name or a time in its gzip header ($header)" >&2
        failed=1
    fi
    rendered=$(mktemp)
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$rendered") || {
        echo "FAILED: man cannot render $page" >&2
        failed=1
    }
    case $page in
    *zh_CN* | *zh_TW*)
        warnings=$(grep -v -e "warning \[.*\]: can't break line" \
                           -e "warning \[.*\]: cannot adjust line" <<<"$warnings" || true) ;;
    esac
    if [ -n "$warnings" ]; then
        echo "FAILED: $page:" >&2
        echo "$warnings" >&2
        failed=1
    fi
    # A page that renders to its title line alone has lost its body to a markup fault.
    if [ "$(grep -c . "$rendered")" -lt 40 ]; then
        echo "FAILED: $page renders to $(grep -c . "$rendered") lines" >&2
        cat "$rendered" >&2
        failed=1
    fi
    rm -f "$rendered"
    [ "$failed" = "$failed_before" ] && echo "$page: rendered without a warning"
done
exit $failed
