#!/usr/bin/env python3
"""Draws the Orvelle icon: a golden cup on a stem over a night-blue disc.

Writes resources/orvelle.ico (16, 32 and 48 pixel images, 4 bits per pixel, one shared
16-colour palette) and resources/icons/orvelle_{16,32,48}.png with the same pixels.
The output is committed; the build never runs this script.

    python3 tools/icongen/icongen.py [--out RESOURCES_DIR]

Only the standard library is used, and the output depends on nothing but this file
(and zlib's compressor for the PNG streams).
"""

import argparse
import math
import struct
import zlib
from pathlib import Path

SIZES = (16, 32, 48)
SUPERSAMPLING = 8  # sub-samples per pixel along each axis

# Index 0 is the see-through colour: the ICO mask and the PNG tRNS chunk both make it
# transparent, so no visible pixel may use it.
TRANSPARENT = 0
PALETTE = (
    (0, 0, 0),  # 0 transparent
    (14, 18, 52),  # 1 night, rim
    (26, 32, 88),  # 2 night, dark
    (38, 48, 122),  # 3 night
    (56, 70, 160),  # 4 night, glow
    (110, 62, 14),  # 5 gold, shadow
    (170, 106, 22),  # 6 gold, dark
    (220, 160, 38),  # 7 gold
    (246, 204, 84),  # 8 gold, light
    (255, 238, 170),  # 9 gold, highlight
    (104, 14, 38),  # 10 wine, dark
    (164, 30, 54),  # 11 wine
    (204, 58, 78),  # 12 wine, lit
    (47, 60, 142),  # 13 night, between 3 and 4
    (255, 255, 255),  # 14 star
    (150, 164, 224),  # 15 star glow
)
assert len(PALETTE) == 16

GOLD_RAMP = (PALETTE[5], PALETTE[6], PALETTE[7], PALETTE[8], PALETTE[9])
NIGHT_RAMP = (PALETTE[1], PALETTE[2], PALETTE[3], PALETTE[13], PALETTE[4])
WINE_RAMP = (PALETTE[10], PALETTE[11], PALETTE[12])


def lerp_ramp(ramp, t):
    """Colour at t in [0, 1] along a ramp of colours, interpolated linearly."""
    t = min(max(t, 0.0), 1.0) * (len(ramp) - 1)
    i = min(int(t), len(ramp) - 2)
    f = t - i
    return tuple(a + (b - a) * f for a, b in zip(ramp[i], ramp[i + 1]))


class Cup:
    """The cup's outline in unit coordinates (0..1, y down), widened where a size needs it."""

    def __init__(self, size):
        def whole_pixels(length, least):
            """`length` rounded to whole pixels, at least `least` of them."""
            return max(least, round(length * size)) / size

        self.rim_y = 0.23
        self.bowl_depth = 0.30
        self.bowl_half_width = 0.27
        self.rim_half_height = max(0.075, 1.2 / size)
        # Stem and knot are a whole number of pixels wide on each side so they stay even;
        # at 16 pixels the knot shrinks into the stem, which is clearer than a one-pixel bump.
        self.stem_half_width = whole_pixels(0.05, 1)
        self.stem_bottom = 0.76
        self.knot_y = 0.62
        self.knot_half_width = whole_pixels(0.09, 1)
        self.knot_half_height = 0.035
        self.foot_y = 0.83
        self.foot_half_width = 0.22
        self.foot_height = 0.09
        self.plate_height = max(0.025, 0.8 / size)

    def bowl_half_width_at(self, y):
        """Half width of the bowl's body at height y, or None outside it."""
        v = (y - self.rim_y) / self.bowl_depth
        if v < 0.0 or v > 1.0:
            return None
        return self.bowl_half_width * math.sqrt(1.0 - v * v)

    def shade(self, x, y):
        """(part, colour) of the cup at (x, y), or None where the cup is not."""
        dx = x - 0.5
        # The opening: an ellipse whose inner part is the wine.
        ox = dx / self.bowl_half_width
        oy = (y - self.rim_y) / self.rim_half_height
        if ox * ox + oy * oy <= 1.0:
            inner_x = dx / (self.bowl_half_width - 0.045)
            inner_y = (y - self.rim_y) / (self.rim_half_height * 0.6)
            if inner_x * inner_x + inner_y * inner_y <= 1.0:
                # The far side of the wine lies in the cup's shadow; the near side
                # catches the light from the left.
                lit = 0.5 * max(inner_y, 0.0) + 0.35 * max(-inner_x, 0.0) * max(inner_y, 0.0)
                return "wine", lerp_ramp(WINE_RAMP, 0.15 + lit * 1.2)
            return "gold", lerp_ramp(GOLD_RAMP, 0.9 - 0.3 * ox)
        half = self.bowl_half_width_at(y)
        if half is not None and abs(dx) <= half:
            return "gold", self.metal(dx / half)
        kx = dx / self.knot_half_width
        ky = (y - self.knot_y) / self.knot_half_height
        if kx * kx + ky * ky <= 1.0:
            return "gold", self.metal(kx)
        if self.rim_y + self.bowl_depth * 0.9 <= y <= self.stem_bottom:
            if abs(dx) <= self.stem_half_width:
                return "gold", self.metal(dx / self.stem_half_width)
        # The foot: a low dome standing on a flat plate.
        if self.foot_y - self.foot_height <= y <= self.foot_y:
            fy = (self.foot_y - y) / self.foot_height
            rise = math.sqrt(fy)
            half = self.foot_half_width * (1.0 - rise) + self.stem_half_width * rise
            if abs(dx) <= half:
                return "gold", self.metal(dx / half)
        if self.foot_y < y <= self.foot_y + self.plate_height:
            if abs(dx) <= self.foot_half_width:
                return "gold", self.metal(dx / self.foot_half_width, darker=0.25)
        return None

    @staticmethod
    def metal(t, darker=0.0):
        """Polished metal on a round body seen from the front, lit from the upper left."""
        t = min(max(t, -1.0), 1.0)
        nz = math.sqrt(1.0 - t * t)
        light = (-0.55, 0.83)
        diffuse = max(0.0, t * light[0] + nz * light[1])
        specular = diffuse**12
        return lerp_ramp(GOLD_RAMP, 0.15 + 0.55 * diffuse + 0.45 * specular - darker)


def star(x, y, cx, cy, radius):
    """Strength (0..1) of a four-pointed sparkle centred at (cx, cy)."""
    dx, dy = abs(x - cx), abs(y - cy)
    if dx > radius or dy > radius:
        return 0.0
    # Two thin crossing diamonds: brightest at the centre, tapering along the axes.
    ray = max(1.0 - (dx / radius) - 6.0 * dy / radius, 1.0 - (dy / radius) - 6.0 * dx / radius)
    return max(0.0, min(1.0, ray * 1.6))


def sky(x, y, size):
    """Colour of the night disc at (x, y), or None outside it."""
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.5:
        return None
    if r > 0.5 - 1.0 / size:
        return NIGHT_RAMP[0]
    glow = 1.0 - math.hypot(x - 0.38, y - 0.30) / 0.75
    colour = lerp_ramp(NIGHT_RAMP, 0.25 + 0.75 * glow)
    # Sparkles would be lone noisy pixels at 16 pixels.
    sparkle = 0.0
    if size >= 32:
        sparkle = max(star(x, y, 0.80, 0.24, 0.11), star(x, y, 0.20, 0.62, 0.07))
    if sparkle > 0.0:
        colour = tuple(c + (255 - c) * sparkle for c in colour)
    return colour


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


def png_chunk(kind, body):
    return (
        struct.pack(">I", len(body))
        + kind
        + body
        + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    )


def png_file(rows):
    """A 4-bit palette PNG; palette index 0 is marked fully transparent."""
    size = len(rows)
    raw = bytearray()
    for row in rows:
        packed = bytearray((size + 1) // 2)
        for x, index in enumerate(row):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
        raw += b"\x00" + packed  # filter type None
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
        + png_chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
        + png_chunk(b"tRNS", bytes([0]))
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )


def main():
    default_out = Path(__file__).resolve().parents[2] / "resources"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=default_out, help="resources folder")
    args = parser.parse_args()

    (args.out / "icons").mkdir(parents=True, exist_ok=True)
    images = []
    for size in SIZES:
        rows = render(size)
        (args.out / "icons" / f"orvelle_{size}.png").write_bytes(png_file(rows))
        images.append((size, ico_image(rows)))
    (args.out / "orvelle.ico").write_bytes(ico_file(images))


if __name__ == "__main__":
    main()
