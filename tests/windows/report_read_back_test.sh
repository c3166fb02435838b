#!/usr/bin/env bash
# The Windows build's report, read back on the Linux side as tests/ui/report_test.cpp reads the
# Linux one: the report tool (the real main window, 推算, the export's own saving) run under
# Wine exports the worked date into a folder with Chinese characters and spaces, as a PDF and
# as PNG pictures; poppler's tools then find the birthday, the cup's eighteen values in their
# reading order, the root number's heading and every paragraph of its analysis as the
# catalogue's text file holds it, every font embedded and A4 pages; the pictures are 300 dpi
# A4 pages, one for each page of the PDF.
#   report_read_back_test.sh SOURCE_DIR WORK_FOLDER WINE_COMMAND... REPORT_TOOL.EXE
set -uo pipefail
source_dir=$1 work=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The worked example as the Linux tests know it (tests/support/worked_chart.h): the date, and
# the chart in the order of the form's fields, each under its letter.
worked=$source_dir/tests/support/worked_chart.h
date=$(sed -n 's/.*kWorkedDate = "\([0-9]\{8\}\)".*/\1/p' "$worked")
mapfile -t chart < <(sed -n '/kWorkedChart =/,/};/p' "$worked" | grep -o '"[0-9]*"' | tr -d '"')
if [ "${#date}" -ne 8 ] || [ "${#chart[@]}" -ne 18 ]; then
    echo "FAIL: no worked date and chart in $worked"
    exit 1
fi
declare -A value_of
read -ra field_order <<<'ab cd ef gh i j k l m n o s t u v p q r'
for i in "${!field_order[@]}"; do
    value_of[${field_order[i]}]=${chart[i]}
done
# As a reader reads the cup (tests/ui/report_test.cpp's kReadingOrder): row by row from the top,
# the root number o between the outer pairs s t and u v.
reading_order='ab cd ef gh i j k l m n s t o u v p q r'
cup=''
for letter in $reading_order; do
    cup+="${cup:+ }${value_of[$letter]}"
done
root=${value_of[o]}
analysis=$source_dir/catalogue/analysis/text$root.txt

folder="$work/用户 文件/张三/新建 文件夹"
rm -rf "$work"
mkdir -p "$folder" || exit 1
windows_folder="Z:${folder//\//\\}"
pdf=$folder/命盘-$date.pdf

export QT_QPA_PLATFORM=offscreen
for kind in pdf png; do
    "$@" "$date" "$windows_folder\\命盘-$date.$kind" || fail "the report tool could not export the $kind"
done
[ -s "$pdf" ] || { echo "FAIL: no PDF at $pdf"; exit 1; }

# A4, and one page, or a second where the analysis needs it.
info=$(pdfinfo "$pdf")
pages=$(sed -n 's/^Pages: *\([0-9]*\)$/\1/p' <<<"$info")
grep -q '^Page size:.*(A4)' <<<"$info" || fail "the page is not A4: $(grep '^Page size' <<<"$info")"
if [ "${pages:-0}" -lt 1 ] || [ "$pages" -gt 2 ]; then
    fail "the report has ${pages:-no} pages"
fi

# Every font embedded (the column emb, fifth from the end, after the two heading lines).
fonts=$(pdffonts "$pdf" | tail -n +3)
[ -n "$fonts" ] || fail "no font in the PDF"
not_embedded=$(awk '$(NF - 4) != "yes"' <<<"$fonts")
[ -z "$not_embedded" ] || fail "fonts not embedded:"$'\n'"$not_embedded"

# The text as a reader reads it: page by page, the left column down, then the right, without
# the footers (the program's name and version, the page); spaces and line breaks dropped.
text=$(pdftotext -bbox-layout "$pdf" - | python3 -c '
import sys, re, xml.etree.ElementTree as tree
ns = "{http://www.w3.org/1999/xhtml}"
lines = []
for number, page in enumerate(tree.parse(sys.stdin).iter(ns + "page")):
    middle = float(page.get("width")) / 2
    for line in page.iter(ns + "line"):
        text = "".join(word.text or "" for word in line.iter(ns + "word"))
        if not text.startswith("Orvelle") and not re.fullmatch(r"第\d+页，共\d+页", text):
            lines.append((number, float(line.get("xMin")) >= middle, float(line.get("yMin")), text))
print("".join(line[3] for line in sorted(lines, key=lambda line: line[:3])))
')
[[ $text == *"$date"* ]] || fail "the birthday $date is not in the text"
[[ $text == *"本元数${root}的命格分析"* ]] || fail "no heading of root number $root's analysis"
paragraphs=0
while IFS= read -r paragraph; do
    paragraph=${paragraph//[[:space:]]/}
    [ -n "$paragraph" ] || continue
    paragraphs=$((paragraphs + 1))
    [[ $text == *"$paragraph"* ]] || fail "paragraph $paragraphs of text$root.txt is missing: ${paragraph:0:20}…"
done <"$analysis"
[ "$paragraphs" -gt 3 ] || fail "only $paragraphs paragraphs read from $analysis"

# The cup's values in reading order, each the number drawn under its letter on page 1.
values=$(pdftotext -f 1 -l 1 -bbox "$pdf" - | python3 -c '
import sys, xml.etree.ElementTree as tree
words = [(word.text or "", *(float(word.get(edge)) for edge in ("xMin", "yMin", "xMax", "yMax")))
         for word in tree.parse(sys.stdin).iter("{http://www.w3.org/1999/xhtml}word")]
values = []
for letter in sys.argv[1].split():
    found = [word for word in words if word[0] == letter]
    if len(found) != 1:
        sys.exit(f"{len(found)} letters {letter} on page 1")
    _, left, _, right, bottom = found[0]
    under = sorted((word[2], word[0]) for word in words
                   if word[0].isdigit() and word[2] >= bottom and word[1] < right and word[3] > left)
    values.append(under[0][1] if under else "none")
print(" ".join(values))
' "$reading_order") || fail "the cup's letters are not each once on page 1"
[ "$values" = "$cup" ] || fail "under the cup's letters ($reading_order): $values, not $cup"

# The pictures: one for each page of the PDF, the first under the chosen name, the later ones
# beside it with -2, -3...; each an A4 page at 300 dpi (2480 x 3508 pixels) and marked so.
shopt -s nullglob dotglob
pictures=("$folder"/*.png)
expected=("$folder/命盘-$date.png")
for ((page = 2; page <= ${pages:-0}; page++)); do
    expected+=("$folder/命盘-$date-$page.png")
done
names() { printf '%s\n' "${@##*/}" | LC_ALL=C sort | paste -sd ' '; }
[ "$(names "${pictures[@]}")" = "$(names "${expected[@]}")" ] ||
    fail "the pictures are $(names "${pictures[@]}"), not $(names "${expected[@]}")"
for picture in "${expected[@]}"; do
    [ -f "$picture" ] || continue
    read -r width height dpi < <(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
at = data.find(b"pHYs")
x, y, unit = struct.unpack(">IIB", data[at + 4:at + 13]) if at > 0 else (0, 0, 0)
print(width, height, round(x * 0.0254) if unit == 1 and x == y else 0)
' "$picture") || { fail "${picture##*/} is not a PNG"; continue; }
    [ "$width x $height" = "2480 x 3508" ] ||
        fail "${picture##*/} is $width x $height pixels, not an A4 page at 300 dpi"
    [ "$dpi" -eq 300 ] || fail "${picture##*/} is marked $dpi dpi"
done

# Nothing else beside them: no temporary file left by the saving.
for file in "$folder"/*; do
    case $file in
        "$pdf" | *.png) ;;
        *) fail "left beside the report: ${file##*/}" ;;
    esac
done

if [ "$failures" -eq 0 ]; then
    echo "PASS: the report of $date exported under Wine reads back ($pages pages, ${#pictures[@]} pictures)"
    rm -rf "$work"
fi
exit $((failures > 0))
