"""The Orvelle icon's design: palette, colour ramps, the cup's outline and the night sky.

Shared by the 16-colour Windows icon (icongen.py) and the full-colour desktop icons
(desktop_icons.py).
"""

import math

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
