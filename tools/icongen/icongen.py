#!/usr/bin/env python3
"""Draws the Orvelle icon: a golden cup on a stem over a night-blue disc.

Writes resources/orvelle.ico (16, 32 and 48 pixel images, 4 bits per pixel, one shared
16-colour palette) for Windows, and for Linux desktops the same design in full colour:
resources/icons/hicolor/<N>x<N>/apps/orvelle.png at 16, 24, 32, 48, 64, 128 and 256 pixels
and resources/icons/hicolor/scalable/apps/orvelle.svg. The full-colour pictures are drawn
from one list of shapes and gradients that is both rasterised here and written out as the
SVG, so the sizes cannot drift apart. The output is committed; the build never runs this
script.

    python3 tools/icongen/icongen.py [--out RESOURCES_DIR] [--check]

--check writes nothing and fails unless the folder holds exactly these files (PNGs compared
by their decompressed pixels, so another zlib's compression does not count as a change).

Only the standard library is used, and the output depends on nothing but this file
(and zlib's compressor for the PNG streams).
"""

import argparse
import struct
import sys
import zlib
from pathlib import Path

import desktop_icons
from icon_design import PALETTE, TRANSPARENT, Cup, sky

SIZES = (16, 32, 48)  # of the Windows icon
SUPERSAMPLING = 8  # sub-samples per pixel along each axis
def nearest(colour):
    """Palette index of the visible colour closest to `colour`."""
    best, best_distance = None, None
    for index, entry in enumerate(PALETTE):
        if index == TRANSPARENT:
            continue
        distance = sum((a - b) ** 2 for a, b in zip(colour, entry))
        if best_distance is None or distance < best_distance:
            best, best_distance = index, distance
    return best


def render(size):
    """Rows of palette indices, top row first."""
    cup = Cup(size)
    rows = []
    n = SUPERSAMPLING
    for py in range(size):
        row = []
        for px in range(size):
            # Sub-samples are summed per part; the part covering most of the pixel paints it
            # alone, which keeps edges crisp instead of muddy with 16 colours.
            parts = {}
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    colour = sky(x, y, size)
                    if colour is None:
                        continue
                    covered += 1
                    part, colour = cup.shade(x, y) or ("sky", colour)
                    tally = parts.setdefault(part, [0, 0.0, 0.0, 0.0])  # count, r, g, b
                    tally[0] += 1
                    for i in range(3):
                        tally[i + 1] += colour[i]
            # A pixel half covered by the disc or more is drawn; ICO masks are one bit.
            if covered * 2 < n * n:
                row.append(TRANSPARENT)
            else:
                count, *total = max(parts.values(), key=lambda tally: tally[0])
                row.append(nearest([t / count for t in total]))
        rows.append(row)
    return rows


def ico_image(rows):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and the 1-bit mask."""
    size = len(rows)
    colour_stride = (size * 4 + 31) // 32 * 4
    mask_stride = (size + 31) // 32 * 4
    colour_bits = bytearray()
    mask_bits = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom row first
        packed = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for x, index in enumerate(row):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if index == TRANSPARENT:
                mask[x // 8] |= 0x80 >> (x % 8)
        colour_bits += packed
        mask_bits += mask
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # header size
        size,
        size * 2,  # colour rows and mask rows together
        1,  # planes
        4,  # bits per pixel
        0,  # uncompressed
        len(colour_bits) + len(mask_bits),
        0,
        0,
        0,  # colours used: all 16
        0,
    )
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(colour_bits) + bytes(mask_bits)


def ico_file(images):
    """An ICO file holding the given (size, image bytes) pairs in order."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def png_picture(data):
    """A PNG's chunks with the image data decompressed: what it shows, whichever zlib
    compressed it."""
    chunks, pos, pixels = [], 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        if kind == b"IDAT":
            pixels += body
        else:
            chunks.append((kind, body))
        pos += 12 + length
    return chunks, zlib.decompress(pixels)


def differences(drawn, folder):
    """How the files in `folder` differ from the drawn ones, as lines of text."""
    icons = (folder / "icons").rglob("*")
    kept = {"orvelle.ico"} | {p.relative_to(folder).as_posix() for p in icons if p.is_file()}
    lines = [f"{name}: not drawn by this tool" for name in sorted(kept - drawn.keys())]
    for name, data in sorted(drawn.items()):
        path = folder / name
        if not path.is_file():
            lines.append(f"{name}: missing")
            continue
        old = path.read_bytes()
        same = png_picture(old) == png_picture(data) if name.endswith(".png") else old == data
        if not same:
            lines.append(f"{name}: differs from what this tool draws")
    return lines


def main():
    default_out = Path(__file__).resolve().parents[2] / "resources"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=default_out, help="resources folder")
    parser.add_argument(
        "--check",
        action="store_true",
        help="write nothing; fail unless the folder holds exactly what this tool draws",
    )
    args = parser.parse_args()

    images = [(size, ico_image(render(size))) for size in SIZES]
    drawn = {"orvelle.ico": ico_file(images), **desktop_icons.files()}
    if args.check:
        lines = differences(drawn, args.out)
        for line in lines:
            print(line, file=sys.stderr)
        print(f"{len(drawn)} icon files drawn, {len(lines)} differences")
        sys.exit(1 if lines else 0)
    for name, data in drawn.items():
        (args.out / name).parent.mkdir(parents=True, exist_ok=True)
        (args.out / name).write_bytes(data)


if __name__ == "__main__":
    main()
