"""The full-colour desktop icons: one scene of shapes and gradients, rasterised to RGBA PNGs
at each size and written out as an SVG.

The scene follows the 16-colour design (icon_design.py) with its shading turned into the
gradients an SVG can hold: a metal body is shaded across its widest part, the wine from its
far side to its near side. The rasteriser below evaluates exactly what the SVG says
(linear interpolation between gradient stops, "over" compositing, a gradient's colour taken
at the pixel's centre and its edges anti-aliased), so the PNGs and the SVG show one picture.
"""

import math
import struct
import zlib

from icon_design import GOLD_RAMP, NIGHT_RAMP, WINE_RAMP, Cup, lerp_ramp

SIZES = (16, 24, 32, 48, 64, 128, 256)
SVG_SIZE = 256  # the scalable icon is drawn with the largest size's proportions


def supersampling(size):
    """Sub-samples per pixel along each axis: fewer where pixels are small against the shapes."""
    return 8 if size <= 64 else 4


# --- Paints: a colour at each point, as (r, g, b, opacity) with r, g, b in 0..255. ---------


class Solid:
    def __init__(self, colour):
        self.colour = (*colour, 1.0)

    def at(self, x, y):
        return self.colour


def interpolate(stops, t):
    """Colour at t along (offset, (r, g, b, opacity)) stops; padded beyond both ends."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (o0, c0), (o1, c1) in zip(stops, stops[1:]):
        if t <= o1:
            f = (t - o0) / (o1 - o0) if o1 > o0 else 1.0
            return tuple(a + (b - a) * f for a, b in zip(c0, c1))
    return stops[-1][1]


class Linear:
    """A linear gradient from (x0, y0), offset 0, to (x1, y1), offset 1."""

    def __init__(self, x0, y0, x1, y1, stops):
        self.x0, self.y0, self.x1, self.y1, self.stops = x0, y0, x1, y1, stops

    def at(self, x, y):
        dx, dy = self.x1 - self.x0, self.y1 - self.y0
        t = ((x - self.x0) * dx + (y - self.y0) * dy) / (dx * dx + dy * dy)
        return interpolate(self.stops, t)


class Radial:
    """A radial gradient around (cx, cy): offset 0 at the centre, 1 at distance r."""

    def __init__(self, cx, cy, r, stops):
        self.cx, self.cy, self.r, self.stops = cx, cy, r, stops

    def at(self, x, y):
        return interpolate(self.stops, math.hypot(x - self.cx, y - self.cy) / self.r)


def opaque_stops(function, offsets):
    """Stops sampling `function(offset)` -> (r, g, b) at the given offsets."""
    return [(o, (*function(o), 1.0)) for o in offsets]


def even_offsets(count):
    return [i / (count - 1) for i in range(count)]


# --- Shapes in unit coordinates (0..1, y down): a bounding box, a test and an SVG element. --


def number(value):
    """A coordinate for the SVG: three decimals at most, no trailing zeros."""
    text = f"{value * SVG_SIZE:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


class Ellipse:
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.box = (cx - rx, cy - ry, cx + rx, cy + ry)

    def contains(self, x, y):
        u, v = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        return u * u + v * v <= 1.0

    def svg(self, attributes):
        return (
            f'<ellipse cx="{number(self.cx)}" cy="{number(self.cy)}" rx="{number(self.rx)}" '
            f'ry="{number(self.ry)}"{attributes}/>'
        )


class LowerHalfEllipse(Ellipse):
    """The half of an ellipse below its centre: the cup's bowl."""

    def __init__(self, cx, cy, rx, ry):
        super().__init__(cx, cy, rx, ry)
        self.box = (cx - rx, cy, cx + rx, cy + ry)

    def contains(self, x, y):
        return y >= self.cy and super().contains(x, y)

    def svg(self, attributes):
        left, right, top = number(self.cx - self.rx), number(self.cx + self.rx), number(self.cy)
        return (
            f'<path d="M{left},{top}A{number(self.rx)},{number(self.ry)} 0 0 0 {right},{top}Z"'
            f"{attributes}/>"
        )


class Polygon:
    def __init__(self, points):
        self.points = points
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        for (x0, y0), (x1, y1) in zip(self.points, self.points[1:] + self.points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return inside

    def svg(self, attributes):
        points = " ".join(f"{number(x)},{number(y)}" for x, y in self.points)
        return f'<polygon points="{points}"{attributes}/>'


def rectangle(x0, y0, x1, y1):
    return Polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


# --- The scene. ----------------------------------------------------------------------------


def metal_paint(centre, half_width, darker=0.0):
    """Cup.metal across a body from centre - half_width to centre + half_width."""
    stops = opaque_stops(lambda o: Cup.metal(2.0 * o - 1.0, darker), even_offsets(41))
    return Linear(centre - half_width, 0.0, centre + half_width, 0.0, stops)


def foot_outline(cup, steps=24):
    """The foot's dome as a polygon: its half width narrows from the plate up to the stem."""
    right = []
    for i in range(steps + 1):
        fy = i / steps  # 0 at the plate, 1 where the dome meets the stem
        rise = math.sqrt(fy)
        half = cup.foot_half_width * (1.0 - rise) + cup.stem_half_width * rise
        right.append((0.5 + half, cup.foot_y - fy * cup.foot_height))
    left = [(1.0 - x, y) for x, y in reversed(right)]
    return Polygon(right + left)


def sparkle(cx, cy, radius):
    """A four-pointed sparkle: two crossing diamonds whose white fades out towards their
    edges, each diamond made of four triangles with a linear gradient."""
    layers = []
    for half_x, half_y in ((radius, radius / 6.0), (radius / 6.0, radius)):
        for sx in (1.0, -1.0):
            for sy in (1.0, -1.0):
                tip_x = (cx + sx * half_x, cy)
                tip_y = (cx, cy + sy * half_y)
                # Strength 1 - |dx|/half_x - |dy|/half_y, times 1.6 and capped at 1: zero on the
                # outer edge, full at 0.625 of the way along its normal towards the centre.
                gx, gy = sx / half_x, sy / half_y
                g2 = gx * gx + gy * gy
                end = (tip_x[0] - 0.625 * gx / g2, tip_x[1] - 0.625 * gy / g2)
                stops = [(0.0, (255.0, 255.0, 255.0, 0.0)), (1.0, (255.0, 255.0, 255.0, 1.0))]
                paint = Linear(tip_x[0], tip_x[1], end[0], end[1], stops)
                layers.append((Polygon([(cx, cy), tip_x, tip_y]), paint))
    return layers


def scene(size):
    """Layers (shape, paint) from the bottom up, for a picture of `size` pixels."""
    cup = Cup(size)
    layers = [(Ellipse(0.5, 0.5, 0.5, 0.5), Solid(NIGHT_RAMP[0]))]
    # The sky brightens linearly towards a glow at the upper left; its ramp's colours are the
    # gradient's stops.
    sky_stops = [(k / 4, (*NIGHT_RAMP[4 - k], 1.0)) for k in range(5)]
    inner = 0.5 - 1.0 / size
    layers.append((Ellipse(0.5, 0.5, inner, inner), Radial(0.38, 0.30, 1.0, sky_stops)))
    # Sparkles would be lone noisy pixels at small sizes.
    if size >= 32:
        layers += sparkle(0.80, 0.24, 0.11) + sparkle(0.20, 0.62, 0.07)

    centre = 0.5
    plate = rectangle(
        centre - cup.foot_half_width,
        cup.foot_y,
        centre + cup.foot_half_width,
        cup.foot_y + cup.plate_height,
    )
    layers.append((plate, metal_paint(centre, cup.foot_half_width, darker=0.25)))
    layers.append((foot_outline(cup), metal_paint(centre, cup.foot_half_width)))
    stem = rectangle(
        centre - cup.stem_half_width,
        cup.rim_y + cup.bowl_depth * 0.9,
        centre + cup.stem_half_width,
        cup.stem_bottom,
    )
    layers.append((stem, metal_paint(centre, cup.stem_half_width)))
    knot = Ellipse(centre, cup.knot_y, cup.knot_half_width, cup.knot_half_height)
    layers.append((knot, metal_paint(centre, cup.knot_half_width)))
    bowl = LowerHalfEllipse(centre, cup.rim_y, cup.bowl_half_width, cup.bowl_depth)
    layers.append((bowl, metal_paint(centre, cup.bowl_half_width)))

    # The opening: a gold rim, brighter at the left, around the wine.
    rim = Ellipse(centre, cup.rim_y, cup.bowl_half_width, cup.rim_half_height)
    rim_t = lambda o: 0.9 - 0.3 * (2.0 * o - 1.0)  # noqa: E731
    rim_stops = opaque_stops(lambda o: lerp_ramp(GOLD_RAMP, rim_t(o)), [0.0, 1 / 3, 0.75, 1.0])
    layers.append(
        (
            rim,
            Linear(centre - cup.bowl_half_width, 0.0, centre + cup.bowl_half_width, 0.0, rim_stops),
        )
    )
    wine_half_height = cup.rim_half_height * 0.6
    wine = Ellipse(centre, cup.rim_y, cup.bowl_half_width - 0.045, wine_half_height)
    # Dark at the far side in the cup's shadow, lit towards the near side.
    wine_t = lambda o: 0.15 + 0.6 * o  # noqa: E731
    wine_stops = opaque_stops(lambda o: lerp_ramp(WINE_RAMP, wine_t(o)), [0.0, 0.35 / 0.6, 1.0])
    layers.append(
        (wine, Linear(centre, cup.rim_y, centre, cup.rim_y + wine_half_height, wine_stops))
    )
    return layers


# --- Rasterising. ---------------------------------------------------------------------------


def meets(box, other):
    """Whether two boxes (left, top, right, bottom) overlap."""
    return box[0] < other[2] and box[2] > other[0] and box[1] < other[3] and box[3] > other[1]


def rasterise(size):
    """Rows of (r, g, b, a) bytes, top row first."""
    layers = scene(size)
    n = supersampling(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x0, y0, x1, y1 = px / size, py / size, (px + 1) / size, (py + 1) / size
            # Top layer first, and only layers whose box meets this pixel.
            here = [
                (shape, paint.at((x0 + x1) / 2, (y0 + y1) / 2))
                for shape, paint in reversed(layers)
                if meets(shape.box, (x0, y0, x1, y1))
            ]
            total = [0.0, 0.0, 0.0, 0.0]  # premultiplied r, g, b and alpha
            for sy in range(n):
                y = (py + (sy + 0.5) / n) / size
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    # Front to back: each layer adds what the layers above leave uncovered.
                    r = g = b = a = 0.0
                    for shape, (cr, cg, cb, ca) in here:
                        if shape.contains(x, y):
                            weight = (1.0 - a) * ca
                            r, g, b = r + cr * weight, g + cg * weight, b + cb * weight
                            a += weight
                            if a >= 1.0:
                                break
                    total[0] += r
                    total[1] += g
                    total[2] += b
                    total[3] += a
            alpha = total[3] / (n * n)
            if alpha <= 0.0:
                row.append((0, 0, 0, 0))
            else:
                rgb = tuple(min(255, round(c / total[3])) for c in total[:3])
                row.append((*rgb, min(255, round(alpha * 255))))
        rows.append(row)
    return rows


def png_chunk(kind, body):
    return (
        struct.pack(">I", len(body))
        + kind
        + body
        + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    )


def rgba_png(rows):
    """An 8-bit RGBA PNG."""
    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw += b"\x00" + bytes(channel for pixel in row for channel in pixel)
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )


# --- The SVG. --------------------------------------------------------------------------------


def hex_colour(colour):
    return "#" + "".join(f"{round(c):02x}" for c in colour[:3])


def svg_paint(paint, name, definitions):
    """The fill attribute for `paint`, adding its gradient to `definitions`."""
    if isinstance(paint, Solid):
        return f' fill="{hex_colour(paint.colour)}"'
    stops = "".join(
        f'<stop offset="{offset:.4f}" stop-color="{hex_colour(colour)}"'
        + (f' stop-opacity="{colour[3]:g}"' if colour[3] != 1.0 else "")
        + "/>"
        for offset, colour in paint.stops
    )
    if isinstance(paint, Linear):
        geometry = (
            f'x1="{number(paint.x0)}" y1="{number(paint.y0)}" '
            f'x2="{number(paint.x1)}" y2="{number(paint.y1)}"'
        )
        definitions.append(
            f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" {geometry}>'
            f"{stops}</linearGradient>"
        )
    else:
        geometry = f'cx="{number(paint.cx)}" cy="{number(paint.cy)}" r="{number(paint.r)}"'
        definitions.append(
            f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" {geometry}>'
            f"{stops}</radialGradient>"
        )
    return f' fill="url(#{name})"'


def svg_file():
    definitions = []
    shapes = []
    for index, (shape, paint) in enumerate(scene(SVG_SIZE)):
        shapes.append(shape.svg(svg_paint(paint, f"p{index}", definitions)))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{SVG_SIZE}" '
        f'height="{SVG_SIZE}" viewBox="0 0 {SVG_SIZE} {SVG_SIZE}">',
        "<title>Orvelle</title>",
        "<defs>",
        *definitions,
        "</defs>",
        *shapes,
        "</svg>",
    ]
    return ("\n".join(lines) + "\n").encode("ascii")


def files():
    """The PNGs and the SVG by their paths below the resources folder."""
    out = {}
    for size in SIZES:
        out[f"icons/hicolor/{size}x{size}/apps/orvelle.png"] = rgba_png(rasterise(size))
    out["icons/hicolor/scalable/apps/orvelle.svg"] = svg_file()
    return out
