"""The treasure modes: the collectibles of every treasure row, mode 1's collection bars and
slots, the flags of modes 2 and 3, and mode 4's finds, pieces, piles and tray. Sizes match
tools/scenes/treasure_parts.py; a collectible's picture is drawn at its native size."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, circle, coin, fill, gloss, glow, mix, radial, rgb, rounded,
                          sparkle, star_path, vertical)

ICON = 28  # collectibles, native size
PIECE = 20  # mode 4's opened pieces


def _outline(ctx, colour, width=2.0):
    ctx.set_source_rgba(*rgb(colour))
    ctx.set_line_width(width)
    ctx.stroke()


def _shine(ctx, cx, cy, r):
    sparkle(ctx, cx, cy, r, alpha=0.9)


# --- collectible shapes, each filling a w x h box ----------------------------------------------


def gem(ctx, w, h, colour):
    """A cut gem seen from the side: crown and pavilion facets."""
    hi, body, dark = colour
    top, girdle, bottom = h * 0.18, h * 0.42, h * 0.92
    pts = [(w * 0.28, top), (w * 0.72, top), (w * 0.94, girdle), (w * 0.5, bottom),
           (w * 0.06, girdle)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    vertical(ctx, top, bottom, (0, hi), (0.45, body), (1, dark))
    ctx.fill_preserve()
    _outline(ctx, dark)
    for a, b in (((w * 0.06, girdle), (w * 0.94, girdle)), ((w * 0.28, top), (w * 0.5, bottom)),
                 ((w * 0.72, top), (w * 0.5, bottom))):
        ctx.move_to(*a)
        ctx.line_to(*b)
    ctx.set_source_rgba(*rgb("white", 0.35))
    ctx.set_line_width(1)
    ctx.stroke()
    _shine(ctx, w * 0.36, h * 0.3, w * 0.14)


def amulet(ctx, w, h, stone):
    """A gold ring with a coloured stone."""
    cx, cy, r = w / 2, h / 2 + 1, min(w, h) / 2 - 3
    circle(ctx, cx, cy, r)
    vertical(ctx, cy - r, cy + r, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill_preserve()
    _outline(ctx, "gold_dark")
    circle(ctx, cx, cy, r * 0.5)
    radial(ctx, cx - r * 0.15, cy - r * 0.2, r * 0.6, (0, mix(stone, "white", 0.5)), (1, stone))
    ctx.fill_preserve()
    _outline(ctx, mix(stone, "night", 0.5), 1.5)
    ctx.move_to(cx - 3, 2)
    ctx.line_to(cx + 3, 2)
    ctx.line_to(cx, cy - r)
    ctx.close_path()
    fill(ctx, "gold_deep")
    _shine(ctx, cx - r * 0.5, cy - r * 0.5, r * 0.3)


def pyramid(ctx, w, h, colour):
    """A stepped golden pyramid."""
    hi, body, dark = colour
    ctx.move_to(w / 2, 3)
    ctx.line_to(w - 2, h - 4)
    ctx.line_to(2, h - 4)
    ctx.close_path()
    vertical(ctx, 3, h - 4, (0, hi), (1, body))
    ctx.fill_preserve()
    _outline(ctx, dark)
    for i in range(1, 4):
        y = 3 + (h - 7) * i / 4
        half = (w - 4) / 2 * i / 4
        ctx.move_to(w / 2 - half, y)
        ctx.line_to(w / 2 + half, y)
    ctx.set_source_rgba(*rgb(dark, 0.6))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.move_to(w / 2, 3)
    ctx.line_to(w / 2, h - 4)
    ctx.line_to(w - 2, h - 4)
    ctx.close_path()
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()


def scarab(ctx, w, h, colour):
    """A beetle charm: shell halves, head and six legs."""
    hi, body, dark = colour
    cx, cy = w / 2, h / 2 + 2
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(2)
    for side in (-1, 1):
        for dy in (-5, 1, 7):
            ctx.move_to(cx + side * 6, cy + dy)
            ctx.line_to(cx + side * 13, cy + dy - 3)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, 1.25)
    circle(ctx, 0, 0, 9)
    ctx.restore()
    vertical(ctx, cy - 12, cy + 12, (0, hi), (1, body))
    ctx.fill_preserve()
    _outline(ctx, dark)
    circle(ctx, cx, cy - 13, 4.5)
    fill(ctx, dark)
    ctx.move_to(cx, cy - 10)
    ctx.line_to(cx, cy + 11)
    _outline(ctx, dark, 1.5)
    _shine(ctx, cx - 4, cy - 5, 3.5)


def leaf(ctx, w, h, colour):
    """A broad jungle leaf with its veins."""
    hi, body, dark = colour
    ctx.move_to(w * 0.5, 2)
    ctx.curve_to(w * 1.05, h * 0.3, w * 0.8, h * 0.8, w * 0.5, h - 2)
    ctx.curve_to(w * 0.2, h * 0.8, -w * 0.05, h * 0.3, w * 0.5, 2)
    ctx.close_path()
    vertical(ctx, 2, h - 2, (0, hi), (1, body))
    ctx.fill_preserve()
    _outline(ctx, dark)
    ctx.move_to(w * 0.5, 4)
    ctx.line_to(w * 0.5, h - 3)
    for y in (0.3, 0.5, 0.7):
        for side in (-1, 1):
            ctx.move_to(w * 0.5, h * y)
            ctx.line_to(w * (0.5 + side * 0.24), h * (y - 0.1))
    _outline(ctx, dark, 1.2)


def feather(ctx, w, h, colour):
    """A carnival plume curving to the right."""
    hi, body, dark = colour
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(0.5)
    ctx.move_to(0, -h * 0.45)
    ctx.curve_to(w * 0.35, -h * 0.2, w * 0.25, h * 0.25, 0, h * 0.4)
    ctx.curve_to(-w * 0.25, h * 0.25, -w * 0.35, -h * 0.2, 0, -h * 0.45)
    ctx.close_path()
    vertical(ctx, -h * 0.45, h * 0.4, (0, hi), (0.6, body), (1, dark))
    ctx.fill_preserve()
    _outline(ctx, dark, 1.5)
    ctx.move_to(0, -h * 0.4)
    ctx.line_to(0, h * 0.48)
    _outline(ctx, "gold_light", 1.5)
    ctx.restore()


def mask(ctx, w, h, colour):
    """A carnival eye mask."""
    hi, body, dark = colour
    cy = h / 2
    ctx.move_to(2, cy - 6)
    ctx.curve_to(w * 0.3, cy - 12, w * 0.45, cy - 4, w / 2, cy - 2)
    ctx.curve_to(w * 0.55, cy - 4, w * 0.7, cy - 12, w - 2, cy - 6)
    ctx.curve_to(w - 2, cy + 10, w * 0.6, cy + 10, w / 2, cy + 4)
    ctx.curve_to(w * 0.4, cy + 10, 2, cy + 10, 2, cy - 6)
    ctx.close_path()
    vertical(ctx, cy - 12, cy + 10, (0, hi), (1, body))
    ctx.fill_preserve()
    _outline(ctx, dark)
    for ex in (w * 0.3, w * 0.7):
        ctx.save()
        ctx.translate(ex, cy)
        ctx.scale(1.5, 1)
        circle(ctx, 0, 0, 3)
        ctx.restore()
        fill(ctx, "night")
    sparkle(ctx, w * 0.5, cy - 9, 4, "gold_light")


def rune_stone(ctx, w, h, colour):
    """A standing stone with a glowing rune."""
    hi, body, dark = colour
    rounded(ctx, w * 0.18, 2, w * 0.64, h - 5, 8)
    vertical(ctx, 2, h - 3, (0, 0xC8C2B4), (1, 0x8A8474))
    ctx.fill_preserve()
    _outline(ctx, 0x4A4638)
    ctx.move_to(w * 0.5, h * 0.22)
    ctx.line_to(w * 0.5, h * 0.78)
    ctx.move_to(w * 0.5, h * 0.35)
    ctx.line_to(w * 0.66, h * 0.25)
    ctx.move_to(w * 0.5, h * 0.5)
    ctx.line_to(w * 0.34, h * 0.4)
    ctx.set_source_rgba(*rgb(body))
    ctx.set_line_width(2.5)
    ctx.stroke()
    glow(ctx, w * 0.5, h * 0.5, w * 0.3, hi, 0.35)


def moon(ctx, w, h, colour):
    """A silver crescent moon charm."""
    hi, body, dark = colour
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    circle(ctx, cx, cy, r)
    ctx.new_sub_path()
    ctx.arc_negative(cx + r * 0.45, cy - r * 0.2, r * 0.8, 2 * math.pi, 0)
    ctx.set_fill_rule(1)  # even-odd: the second circle cuts the crescent
    vertical(ctx, cy - r, cy + r, (0, hi), (1, body))
    ctx.fill_preserve()
    ctx.set_fill_rule(0)
    _outline(ctx, dark, 1.5)
    sparkle(ctx, w * 0.74, h * 0.7, 4, "gold_light")


def chest(ctx, w, h, colour):
    """A small treasure chest with a gold band and lock."""
    hi, body, dark = colour
    rounded(ctx, 2, h * 0.38, w - 4, h * 0.52, 3)
    vertical(ctx, h * 0.38, h * 0.9, (0, 0xB0703A), (1, 0x6A3A1A))
    ctx.fill_preserve()
    _outline(ctx, 0x3A1E0A)
    ctx.move_to(2, h * 0.42)
    ctx.curve_to(2, h * 0.1, w - 2, h * 0.1, w - 2, h * 0.42)
    ctx.close_path()
    vertical(ctx, h * 0.12, h * 0.42, (0, 0xC8844A), (1, 0x8A4A22))
    ctx.fill_preserve()
    _outline(ctx, 0x3A1E0A)
    ctx.rectangle(w * 0.42, h * 0.14, w * 0.16, h * 0.76)
    vertical(ctx, h * 0.14, h * 0.9, (0, hi), (1, body))
    ctx.fill()
    rounded(ctx, w * 0.38, h * 0.4, w * 0.24, h * 0.2, 2)
    fill(ctx, dark)
    glow(ctx, w * 0.5, h * 0.3, w * 0.3, "gold_light", 0.35)


def crown(ctx, w, h, colour):
    """A jewelled crown."""
    hi, body, dark = colour
    ctx.move_to(3, h * 0.78)
    ctx.line_to(3, h * 0.3)
    ctx.line_to(w * 0.27, h * 0.55)
    ctx.line_to(w * 0.5, h * 0.18)
    ctx.line_to(w * 0.73, h * 0.55)
    ctx.line_to(w - 3, h * 0.3)
    ctx.line_to(w - 3, h * 0.78)
    ctx.close_path()
    vertical(ctx, h * 0.18, h * 0.78, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill_preserve()
    _outline(ctx, "gold_dark")
    for x in (0.27, 0.5, 0.73):
        circle(ctx, w * x, h * 0.68, 2.6)
        fill(ctx, body)
    for x, y in ((3, 0.3), (0.5, 0.18), (-3, 0.3)):
        px = w * x if isinstance(x, float) else (x if x > 0 else w + x)
        circle(ctx, px, h * y, 2.4)
        fill(ctx, hi)


def mug(ctx, w, h, colour):
    """A foaming beer mug."""
    rounded(ctx, w * 0.16, h * 0.3, w * 0.52, h * 0.62, 4)
    vertical(ctx, h * 0.3, h * 0.92, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill_preserve()
    _outline(ctx, "gold_dark")
    ctx.new_sub_path()
    ctx.arc(w * 0.7, h * 0.6, h * 0.16, -math.pi / 2, math.pi / 2)
    _outline(ctx, "gold_dark", 3)
    for i, (x, r) in enumerate(((0.24, 5), (0.42, 6), (0.6, 5))):
        circle(ctx, w * x, h * 0.28 - (i % 2) * 2, r)
        fill(ctx, "cream")
    ctx.rectangle(w * 0.28, h * 0.45, 2, h * 0.38)
    ctx.rectangle(w * 0.46, h * 0.45, 2, h * 0.38)
    fill(ctx, "white", 0.45)


def pretzel(ctx, w, h, colour):
    """A baked pretzel knot with salt."""
    ctx.save()
    ctx.set_line_width(5)
    ctx.set_line_cap(1)
    ctx.move_to(w * 0.2, h * 0.82)
    ctx.curve_to(w * 0.0, h * 0.2, w * 0.55, h * 0.1, w * 0.6, h * 0.6)
    ctx.move_to(w * 0.8, h * 0.82)
    ctx.curve_to(w * 1.0, h * 0.2, w * 0.45, h * 0.1, w * 0.4, h * 0.6)
    ctx.move_to(w * 0.25, h * 0.7)
    ctx.line_to(w * 0.75, h * 0.7)
    ctx.set_source_rgba(*rgb(0x6A3A14))
    ctx.stroke_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb(0xC87A34))
    ctx.stroke()
    ctx.restore()
    for x, y in ((0.22, 0.4), (0.78, 0.4), (0.5, 0.3), (0.36, 0.7), (0.64, 0.7)):
        circle(ctx, w * x, h * y, 1)
        fill(ctx, "white")


def hop(ctx, w, h, colour):
    """A green hop cone."""
    hi, body, dark = colour
    for row, (y, n) in enumerate(((0.78, 1), (0.6, 2), (0.42, 3), (0.26, 2))):
        for i in range(n):
            x = 0.5 + (i - (n - 1) / 2) * 0.2
            ctx.save()
            ctx.translate(w * x, h * y)
            ctx.scale(1, 0.8)
            circle(ctx, 0, 0, 5.5)
            ctx.restore()
            vertical(ctx, h * y - 5, h * y + 5, (0, hi), (1, body))
            ctx.fill_preserve()
            _outline(ctx, dark, 1.2)
    ctx.move_to(w * 0.5, h * 0.18)
    ctx.line_to(w * 0.6, 2)
    _outline(ctx, dark, 2)


def barley(ctx, w, h, colour):
    """An ear of barley."""
    ctx.move_to(w * 0.5, h - 2)
    ctx.line_to(w * 0.5, 4)
    _outline(ctx, "gold_dark", 1.5)
    for i in range(5):
        y = h * (0.18 + i * 0.14)
        for side in (-1, 1):
            ctx.save()
            ctx.translate(w * 0.5 + side * 4, y)
            ctx.rotate(side * 0.5)
            ctx.scale(0.55, 1)
            circle(ctx, 0, 0, 5)
            ctx.restore()
            vertical(ctx, y - 5, y + 5, (0, "gold_light"), (1, "gold"))
            ctx.fill_preserve()
            _outline(ctx, "gold_dark", 1)


def barrel(ctx, w, h, colour):
    """A small oak barrel."""
    ctx.move_to(w * 0.22, 3)
    ctx.curve_to(w * 0.08, h * 0.35, w * 0.08, h * 0.65, w * 0.22, h - 3)
    ctx.line_to(w * 0.78, h - 3)
    ctx.curve_to(w * 0.92, h * 0.65, w * 0.92, h * 0.35, w * 0.78, 3)
    ctx.close_path()
    vertical(ctx, 3, h - 3, (0, 0xC8844A), (1, 0x7A4220))
    ctx.fill_preserve()
    _outline(ctx, 0x3A1E0A)
    for y in (0.25, 0.75):
        ctx.rectangle(w * 0.12, h * y - 1.5, w * 0.76, 3)
        fill(ctx, 0x6A6A7A)
    circle(ctx, w * 0.5, h * 0.5, 2.5)
    fill(ctx, 0x3A1E0A)


GREEN = CANDY["green"]
BLUE = CANDY["blue"]
PINK = CANDY["pink"]
ORANGE = CANDY["orange"]
PURPLE = CANDY["purple"]
GOLD = CANDY["gold"]
RED = (0xFF9A8A, 0xE0322E, 0x7A1010)
JADE = (0xA8F0C8, 0x2EB07A, 0x125A3A)
SILVER = (0xFFFFFF, 0xC8D2E6, 0x5A6A8A)

# Row kinds: (shape, colour) per kind, in the order of the treasure rows' "collectItem".
COLLECTIBLES = {
    "t1_stonehenge": [(rune_stone, BLUE), (moon, SILVER), (amulet, 0x6A9BFF)],
    "t1_cairo": [(scarab, JADE), (pyramid, GOLD), (amulet, 0x2F8BFF)],
    "t1_amazon": [(leaf, GREEN), (feather, ORANGE), (gem, JADE)],
    "t1_rio": [(mask, PINK), (feather, GREEN), (gem, BLUE)],
    "t2_shanghai": [(chest, RED), (gem, JADE)],
    "t2_lasvegas": [(chest, PINK), (crown, BLUE)],
    "t2_moscow": [(chest, BLUE), (crown, RED)],
    "t2_sydney": [(chest, ORANGE), (gem, BLUE)],
    "beer_item": [(mug, GOLD), (pretzel, ORANGE), (hop, GREEN), (barley, GOLD), (barrel, ORANGE)],
}

for _row, _kinds in COLLECTIBLES.items():
    for _k, (_shape, _colour) in enumerate(_kinds):
        sprite("Game/%s_%d" % (_row, _k), ICON, ICON)(
            lambda ctx, w, h, s=_shape, c=_colour: s(ctx, w, h, c))

# --- mode 1: the collection bar under each card -------------------------------------------------

BARS = {
    "board_treasure1_stonehenge_box": "purple",
    "board_treasure1_cairo_box": "gold",
    "board_treasure1_amazon_box": "green",
    "board_treasure1_rio_box": "blue",
    "board_beerfestival_box": "orange",
}


def _bar(ctx, w, h, colour):
    hi, body, dark = CANDY[colour]
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    vertical(ctx, 1, h - 1, (0, mix(body, "night", 0.35)), (1, mix(dark, "night", 0.3)))
    ctx.fill_preserve()
    _outline(ctx, dark, 2.5)
    rounded(ctx, 5, 4, w - 10, h * 0.35, h * 0.17)
    ctx.set_source_rgba(*rgb(hi, 0.22))
    ctx.fill()


for _name, _colour in BARS.items():
    sprite("Game/" + _name, 180, 36, border=(18, 0, 18, 0))(
        lambda ctx, w, h, c=_colour: _bar(ctx, w, h, c))


@sprite("Game/collect_slot", 30, 30)
def collect_slot(ctx, w, h):
    """A slot still to fill: a dark hollow."""
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    radial(ctx, w / 2, h / 2 + 2, w / 2, (0, "night", 0.9), (1, "indigo", 0.9))
    ctx.fill_preserve()
    _outline(ctx, "orchid", 1.5)


@sprite("Game/board_09_box02", 30, 30)
def found_slot(ctx, w, h):
    """A filled slot: lit gold ring behind the found collectible."""
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.6)
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    radial(ctx, w / 2, h / 2, w / 2, (0, "gold_light"), (0.7, "gold"), (1, "gold_deep"))
    ctx.fill_preserve()
    _outline(ctx, "gold_dark", 2)


# --- modes 2 and 3: the flags -----------------------------------------------------------------


def _flag(ctx, w, h, cloth, pole_x, top, bottom, width):
    hi, body, dark = cloth
    ctx.rectangle(pole_x - 1.5, top, 3, bottom - top)
    vertical(ctx, top, bottom, (0, "gold_light"), (1, "gold_dark"))
    ctx.fill()
    circle(ctx, pole_x, top, 3)
    fill(ctx, "gold")
    ft = top + 2
    fh = (bottom - top) * 0.45
    ctx.move_to(pole_x + 1, ft)
    ctx.curve_to(pole_x + width * 0.4, ft - 3, pole_x + width * 0.7, ft + 4, pole_x + width, ft)
    ctx.line_to(pole_x + width * 0.8, ft + fh / 2)
    ctx.line_to(pole_x + width, ft + fh)
    ctx.curve_to(pole_x + width * 0.7, ft + fh + 4, pole_x + width * 0.4, ft + fh - 3,
                 pole_x + 1, ft + fh)
    ctx.close_path()
    vertical(ctx, ft, ft + fh, (0, hi), (1, body))
    ctx.fill_preserve()
    _outline(ctx, dark, 1.5)
    star_path(ctx, pole_x + width * 0.42, ft + fh / 2, fh * 0.28)
    fill(ctx, "gold_light")


def _standing_flag(ctx, w, h, cloth, margin, base_r, squash):
    """A flag standing on its round shadow."""
    ctx.save()
    ctx.translate(w / 2, h - margin)
    ctx.scale(1, squash)
    circle(ctx, 0, 0, base_r)
    ctx.restore()
    fill(ctx, "shadow", 0.45)
    _flag(ctx, w, h, cloth, w * 0.3, margin, h - margin, w * 0.62)


@sprite("Game/t2_flag", 30, 38)
def mode2_flag(ctx, w, h):
    """The treasure seeker's flag: a red pennant on a gold pole."""
    _standing_flag(ctx, w, h, RED, 4, 9, 0.4)


@sprite("Game/t3_runner", 80, 95)
def mode3_flag(ctx, w, h):
    """The escape flag, drawn large (the round shows it at 0.4): a green banner on a pole."""
    _standing_flag(ctx, w, h, GREEN, 8, 24, 0.35)


@sprite("Game/t3_flag", ICON, ICON)
def mode3_icon(ctx, w, h):
    _flag(ctx, w, h, GREEN, w * 0.3, 3, h - 3, w * 0.6)


# --- mode 4: finds, opened pieces, piles and the tray ------------------------------------------


@sprite("Game/t4_coin", ICON, ICON)
def mode4_coin(ctx, w, h):
    coin(ctx, w / 2, h / 2, w / 2 - 2)


@sprite("Game/t4_gem", ICON, ICON)
def mode4_gem(ctx, w, h):
    chest(ctx, w, h, RED)


for _i, (_shape, _colour) in enumerate(((gem, RED), (gem, BLUE), (gem, GREEN))):
    sprite("Game/t4_open_%d" % _i, PIECE, PIECE)(
        lambda ctx, w, h, s=_shape, c=_colour: s(ctx, w, h, c))


@sprite("Game/t4_pile", 40, 30)
def mode4_pile(ctx, w, h):
    """A little heap of gold the pieces land on."""
    for x, y, r in ((0.3, 0.72, 7), (0.7, 0.72, 7), (0.5, 0.66, 8), (0.4, 0.42, 6),
                    (0.62, 0.44, 6)):
        coin(ctx, w * x, h * y, r)


@sprite("Game/t4_tray", 210, 40, border=(22, 0, 22, 0))
def mode4_tray(ctx, w, h):
    """The treasure tray under a card: dark wood with a gold rim."""
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    vertical(ctx, 1, h - 1, (0, 0x6A3A1A), (1, 0x3A1E0A))
    ctx.fill_preserve()
    _outline(ctx, "gold_deep", 2.5)
    rounded(ctx, 6, h * 0.55, w - 12, h * 0.3, h * 0.15)
    fill(ctx, "night", 0.35)
    gloss(ctx, 4, 3, w - 8, h * 0.4, h * 0.2, alpha=0.18)
