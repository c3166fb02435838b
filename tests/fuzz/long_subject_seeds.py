#!/usr/bin/env python3
"""Writes the seeds of fuzz_pattern_long_subject into seeds/pattern_long_subject/.

Each seed names the pattern, the pieces of the subject, the settings and the subject length;
this script lays them out as the target reads them, so the seeds can be read and changed here.
"""
import pathlib

MEGABYTE = 1 << 20
CASE_SENSITIVE, MULTILINE, GLOBAL = 1, 2, 4


def text(value: bytes) -> bytes:
    # A text ends at a backslash followed by any other character; a doubled one stands for one.
    return value.replace(b"\\", b"\\\\") + b"\\x"


def length_field(length: int) -> int:
    # Inverse of subjectLengthOf: the halving in the top four bits, the place in its upper
    # half in the other twelve.
    for halvings in range(16):
        halving = MEGABYTE >> halvings
        if length >= halving // 2 or halvings == 15:
            place = (length - halving // 2) * 8192 // halving
            return (halvings << 12) | max(0, min(4095, place))
    raise AssertionError("unreachable")


def seed(pattern: bytes, piece: bytes, *, tail=b"", separator=b"", head=b"", replacement=b"",
         settings=0, length=MEGABYTE, repeats=0) -> bytes:
    texts = (pattern, piece, tail, separator, head, replacement)
    field = length_field(length)
    # Read from the back: settings, length, repeats; FuzzedDataProvider takes the last byte as
    # the most significant.
    return b"".join(map(text, texts)) + bytes(
        [repeats & 0xFF, repeats >> 8, field & 0xFF, field >> 8, settings])


SEEDS = {
    # The program's own search, over letters with the date at the end.
    "digit-groups": seed(rb"\d{2}", b"a", tail=b"19851023"),
    "nested-repeat-over-runs": seed(rb"(a+)+$", b"a", separator=b"!", repeats=18),
    "repeat-before-absent-class": seed(rb"[a-z]*[0-9]", b"a", length=MEGABYTE // 2),
    "repeat-inside-lookahead": seed(rb"(?=[a-z]*)[0-9]", b"a", length=MEGABYTE // 4),
    "caseless-backreference": seed(rb"(a+)\1[bc]", b"a", length=MEGABYTE // 4),
    "named-backreference": seed(b"(?<q>[\"'])\\w*\\k<q>", b"'ab' ", head=b'"x"',
                                settings=GLOBAL, length=MEGABYTE // 2),
    "text-before-every-match": seed(b"", b"a", replacement=b"$`", settings=GLOBAL,
                                    length=1 << 16),
    "groups-at-every-character": seed(b"()" * 8, "中".encode(), settings=GLOBAL),
    "alternatives-in-a-repeat": seed(rb"(a|aa)*c", b"a", tail=b"c", settings=CASE_SENSITIVE,
                                     length=MEGABYTE // 16),
    "line-anchors": seed(rb"^\w+$", b"word", separator=b"\r\n", repeats=3,
                         settings=MULTILINE | GLOBAL, replacement=b"[$&]"),
}

if __name__ == "__main__":
    folder = pathlib.Path(__file__).parent / "seeds" / "pattern_long_subject"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)
