"""The timed events: each event's lobby button, banner, backdrop and card mark, the trade
board's chrome and the albums' collectibles. Every event takes its motif from its piece icon
("Sprite/Item/item_<id>") and a colour theme of its own."""
import math
import random

from artlib import registry
from artlib.registry import sprite
from artlib.style import (CANDY, OUTLINE, R_MEDIUM, candy, card, circle, fill, glow, mix, rgb,
                          rounded, soft_shadow, sparkle, vertical, window)
from sprites import items

# name: (motif drawn in a 90 x 90 box, backdrop top, backdrop bottom, candy colour of the badge)
THEMES = {
    "halloween": (items.pumpkin, 0x2A0F4A, 0x5C1E6E, "orange"),
    "pet": (items.bone, 0x1D4E8C, 0x43A6D8, "blue"),
    "thanksgiving": (items.acorn, 0x5A2A10, 0xB5651D, "orange"),
    "christmas": (items.christmas_bell, 0x0E4D2E, 0x1F8A4C, "pink"),
    "pet2": (items.bone, 0x155E63, 0x3FB8AF, "green"),
    "labor": (items.gear, 0x1E3A5F, 0x4A78A8, "blue"),
    "thanksgiving2": (items.acorn, 0x4A1F0C, 0xA5501A, "gold"),
    "thanksgiving3": (items.acorn, 0x3C2A12, 0x9A6B2A, "orange"),
    "thanksgiving4": (items.acorn, 0x512214, 0xC0622E, "gold"),
    "patrick": (items.shamrock, 0x0F4A25, 0x2E9E4F, "green"),
    "summer": (items.volleyball, 0x1B7FC4, 0xF2C45A, "orange"),
    "journey": (items.compass, 0x15485C, 0x3A9C9A, "blue"),
}


def motif(ctx, draw, cx, cy, size):
    """The theme's piece icon centred at (cx, cy), size pixels across."""
    ctx.save()
    ctx.translate(cx - size / 2, cy - size / 2)
    ctx.scale(size / 90.0, size / 90.0)
    draw(ctx, 90, 90)
    ctx.restore()


def backdrop(ctx, w, h, top, bottom, draw, seed):
    vertical(ctx, 0, h, (0, top), (1, bottom))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    glow(ctx, w * 0.5, h * 0.42, h * 0.7, "white", 0.16)
    rnd = random.Random(seed)
    ctx.push_group()
    for _ in range(26):
        motif(ctx, draw, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(40, 90))
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.12)
    for _ in range(30):
        sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(3, 8), alpha=0.5)


def _register(name, draw, top, bottom, colour, seed):
    @sprite(f"UI/event/{name}_entrance", 84, 84)
    def entrance(ctx, w, h):
        candy(ctx, 4, 3, w - 8, h - 10, (w - 8) / 2, colour)
        glow(ctx, w / 2, h * 0.44, w * 0.36, "white", 0.5)
        motif(ctx, draw, w / 2, h * 0.45, w * 0.62)
        sparkle(ctx, w * 0.78, h * 0.2, 6)

    @sprite(f"UI/event/{name}_banner", 520, 260)
    def banner(ctx, w, h):
        m, r = 6, 28
        soft_shadow(ctx, lambda c: rounded(c, m, m, w - 2 * m, h - 2 * m - 6, r))
        rounded(ctx, m, m, w - 2 * m, h - 2 * m - 6, r)
        vertical(ctx, m, h - m, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
        ctx.fill()
        x, y, bw, bh = m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 18
        rounded(ctx, x, y, bw, bh, r - 6)
        ctx.save()
        ctx.clip()
        backdrop(ctx, w, h, top, bottom, draw, seed)
        ctx.restore()
        glow(ctx, w / 2, h * 0.5, h * 0.55, "gold_light", 0.55)
        for dx, size in ((-150, 84), (150, 84), (0, 150)):
            motif(ctx, draw, w / 2 + dx, h * 0.52, size)
        for sx, sy in ((0.12, 0.2), (0.88, 0.24), (0.3, 0.82), (0.72, 0.8)):
            sparkle(ctx, w * sx, h * sy, 10)

    @sprite(f"UI/event/{name}_bg", 960, 540)
    def bg(ctx, w, h):
        backdrop(ctx, w, h, top, bottom, draw, seed)

    @sprite(f"Game/mark_{name}", 64, 64)
    def mark(ctx, w, h):
        glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.75)
        motif(ctx, draw, w / 2, h / 2, w * 0.82)


for _seed, (_name, (_draw, _top, _bottom, _colour)) in enumerate(THEMES.items()):
    _register(_name, _draw, _top, _bottom, _colour, _seed)


# --- the trade board ---------------------------------------------------------------------------

@sprite("UI/event/board_panel", 840, 450, border=(48, 80, 48, 48))
def board_panel(ctx, w, h):
    window(ctx, w, h, header=72)


@sprite("UI/event/trade_cell", 124, 176, border=(18, 18, 18, 18))
def trade_cell(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 8, R_MEDIUM, tone="dark")


def _gift_box(ctx, w, h, open_):
    hi, body, dark = CANDY["pink"]
    bx, by, bw, bh = w * 0.14, h * 0.42, w * 0.72, h * 0.5
    soft_shadow(ctx, lambda c: rounded(c, bx, by, bw, bh, 8))
    rounded(ctx, bx, by, bw, bh, 8)
    vertical(ctx, by, by + bh, (0, hi), (0.5, body), (1, dark))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    ctx.rectangle(w / 2 - 6, by, 12, bh)
    fill(ctx, "gold")
    if open_:
        glow(ctx, w / 2, by, w * 0.42, "gold_light", 0.95)
        for a in range(7):
            ang = -math.pi / 2 + (a - 3) * 0.33
            ctx.move_to(w / 2, by)
            ctx.line_to(w / 2 + math.cos(ang) * w * 0.42, by + math.sin(ang) * h * 0.42)
        ctx.set_source_rgba(*rgb("gold_light", 0.8))
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.save()
        ctx.translate(w * 0.2, h * 0.12)
        ctx.rotate(-0.45)
        rounded(ctx, 0, 0, w * 0.62, h * 0.16, 6)
        ctx.restore()
    else:
        rounded(ctx, bx - 5, by - h * 0.14, bw + 10, h * 0.17, 6)
    vertical(ctx, 0, h * 0.5, (0, hi), (1, body))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    if not open_:
        ctx.rectangle(w / 2 - 6, by - h * 0.14, 12, h * 0.17)
        fill(ctx, "gold")
        for side in (-1, 1):
            ctx.save()
            ctx.translate(w / 2, by - h * 0.15)
            ctx.scale(side, 1)
            ctx.move_to(0, 0)
            ctx.curve_to(w * 0.1, -h * 0.22, w * 0.3, -h * 0.06, 0, 0)
            ctx.restore()
        fill(ctx, "gold")


@sprite("UI/event/trade_box", 96, 84)
def trade_box(ctx, w, h):
    _gift_box(ctx, w, h, False)


@sprite("UI/event/trade_box_open", 96, 84)
def trade_box_open(ctx, w, h):
    _gift_box(ctx, w, h, True)


@sprite("UI/event/mark_done", 52, 52)
def mark_done(ctx, w, h):
    candy(ctx, 3, 2, w - 6, h - 8, (w - 6) / 2, "green")
    ctx.move_to(w * 0.28, h * 0.46)
    ctx.line_to(w * 0.45, h * 0.62)
    ctx.line_to(w * 0.74, h * 0.3)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(6)
    ctx.stroke()


@sprite("UI/event/pill", 180, 44, border=(22, 0, 22, 0))
def pill(ctx, w, h):
    rounded(ctx, 0, 0, w, h, h / 2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 2, 2, w - 4, h - 4, h / 2 - 2)
    vertical(ctx, 2, h - 2, (0, "night"), (1, "indigo"))
    ctx.fill()


@sprite("UI/event/clock", 34, 34)
def clock(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, "gold_dark")
    circle(ctx, w / 2, h / 2, w / 2 - 5)
    fill(ctx, "cream")
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, h * 0.24)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w * 0.7, h * 0.58)
    ctx.set_source_rgba(*rgb("ink"))
    ctx.set_line_width(2.5)
    ctx.set_line_cap(1)
    ctx.stroke()


@sprite("UI/event/btn_round", 56, 56)
def btn_round(ctx, w, h):
    candy(ctx, 3, 2, w - 6, h - 9, (w - 6) / 2, "blue")


@sprite("UI/halloween/halloween_gifticon", 100, 100)
def halloween_gift(ctx, w, h):
    candy(ctx, 4, 3, w - 8, h - 10, (w - 8) / 2, "purple")
    _gift_box(ctx, w, h * 0.9, False)
    motif(ctx, items.pumpkin, w * 0.72, h * 0.7, w * 0.4)


# --- the albums ----------------------------------------------------------------------------

FURS = [0xC98A4B, 0xF2D7A6, 0x6B4A2E, 0xE8E1D6, 0x9A9A9A, 0xD9A066, 0x3A302A, 0xF0B27A]


def _dog(ctx, w, h, fur, variant):
    cx, cy, r = w / 2, h * 0.54, w * 0.3
    ear = mix(fur, 0x000000, 0.35)
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx + side * r * 0.85, cy - r * 0.55)
        ctx.rotate(side * (0.35 + 0.1 * (variant % 3)))
        ctx.scale(0.5, 1.0 if variant % 2 else 0.8)
        circle(ctx, 0, r * 0.3, r * 0.7)
        ctx.restore()
        fill(ctx, ear)
    circle(ctx, cx, cy, r)
    fill(ctx, fur)
    ctx.save()
    ctx.translate(cx, cy + r * 0.38)
    ctx.scale(1.0, 0.7)
    circle(ctx, 0, 0, r * 0.5)
    ctx.restore()
    fill(ctx, mix(fur, 0xFFFFFF, 0.6))
    for side in (-1, 1):
        circle(ctx, cx + side * r * 0.38, cy - r * 0.12, r * 0.13)
        fill(ctx, 0x2A1A10)
        circle(ctx, cx + side * r * 0.34, cy - r * 0.17, r * 0.045)
        fill(ctx, "white")
    circle(ctx, cx, cy + r * 0.22, r * 0.13)
    fill(ctx, 0x2A1A10)
    if variant % 4 == 0:
        rounded(ctx, cx - r * 0.1, cy + r * 0.42, r * 0.2, r * 0.25, r * 0.1)
        fill(ctx, 0xFF6F8E)
    if variant >= 4:
        rounded(ctx, cx - r * 0.6, cy + r * 0.82, r * 1.2, r * 0.18, r * 0.09)
        fill(ctx, CANDY["pink" if variant % 2 else "blue"][1])


def _cat(ctx, w, h, fur, variant):
    cx, cy, r = w / 2, h * 0.56, w * 0.3
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.95, cy - r * 0.2)
        ctx.line_to(cx + side * r * 0.75, cy - r * 1.25)
        ctx.line_to(cx + side * r * 0.15, cy - r * 0.85)
        ctx.close_path()
        fill(ctx, fur)
    circle(ctx, cx, cy, r)
    fill(ctx, fur)
    if variant % 3 == 0:
        for dx in (-0.25, 0, 0.25):
            rounded(ctx, cx + dx * r - r * 0.05, cy - r * 0.95, r * 0.1, r * 0.35, r * 0.05)
            fill(ctx, mix(fur, 0x000000, 0.3))
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx + side * r * 0.38, cy - r * 0.08)
        ctx.scale(1, 1.3)
        circle(ctx, 0, 0, r * 0.12)
        ctx.restore()
        fill(ctx, [0x3FAF5A, 0x4A8FE0, 0xE0A23A][variant % 3])
        ctx.move_to(cx + side * r * 0.2, cy + r * 0.3)
        ctx.line_to(cx + side * r * 0.95, cy + r * 0.22)
        ctx.move_to(cx + side * r * 0.2, cy + r * 0.38)
        ctx.line_to(cx + side * r * 0.95, cy + r * 0.45)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.set_line_width(1.5)
        ctx.stroke()
    ctx.move_to(cx - r * 0.1, cy + r * 0.2)
    ctx.line_to(cx + r * 0.1, cy + r * 0.2)
    ctx.line_to(cx, cy + r * 0.32)
    ctx.close_path()
    fill(ctx, 0xFF7FA0)
    if variant >= 4:
        rounded(ctx, cx - r * 0.6, cy + r * 0.82, r * 1.2, r * 0.18, r * 0.09)
        fill(ctx, CANDY["gold" if variant % 2 else "green"][1])


def _tree(ctx, w, h):
    for i, (y, half) in enumerate(((0.18, 0.16), (0.36, 0.24), (0.56, 0.32))):
        ctx.move_to(w / 2, h * y)
        ctx.line_to(w / 2 + w * half, h * (y + 0.26))
        ctx.line_to(w / 2 - w * half, h * (y + 0.26))
        ctx.close_path()
        vertical(ctx, h * y, h * (y + 0.26), (0, 0x5FD068), (1, 0x1F8A3C))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(0x0E4D22))
        ctx.set_line_width(2)
        ctx.stroke()
    rounded(ctx, w * 0.44, h * 0.82, w * 0.12, h * 0.1, 2)
    fill(ctx, 0x8A4A20)
    for x, y, c in ((0.42, 0.5, 0xFF4F86), (0.6, 0.66, 0xFFC531), (0.36, 0.74, 0x2F8BFF),
                    (0.56, 0.42, 0xFFC531)):
        circle(ctx, w * x, h * y, w * 0.035)
        fill(ctx, c)
    sparkle(ctx, w / 2, h * 0.15, w * 0.1, "gold_light")


def _candy_cane(ctx, w, h):
    ctx.set_line_cap(1)
    for colour, width, dash in (("white", w * 0.13, None), (0xE02A3C, w * 0.13, w * 0.08)):
        ctx.new_path()
        ctx.arc_negative(w * 0.44, h * 0.3, w * 0.14, 0, math.pi)
        ctx.move_to(w * 0.58, h * 0.3)
        ctx.line_to(w * 0.58, h * 0.86)
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(width)
        ctx.set_dash([dash, dash] if dash else [])
        ctx.stroke()
    ctx.set_dash([])


def _snowman(ctx, w, h):
    for cy, r in ((0.68, 0.22), (0.36, 0.15)):
        circle(ctx, w / 2, h * cy, w * r)
        ctx.set_source_rgba(*rgb(0x9FB8D8))
        ctx.fill()
        circle(ctx, w / 2, h * cy - 1.5, w * r - 2)
        fill(ctx, "white")
    rounded(ctx, w * 0.36, h * 0.12, w * 0.28, h * 0.12, 3)
    fill(ctx, 0x2A2A3A)
    for side in (-1, 1):
        circle(ctx, w / 2 + side * w * 0.055, h * 0.33, w * 0.022)
        fill(ctx, 0x2A2A3A)
    ctx.move_to(w / 2, h * 0.37)
    ctx.line_to(w * 0.64, h * 0.39)
    ctx.line_to(w / 2, h * 0.41)
    fill(ctx, 0xFF8A1F)
    rounded(ctx, w * 0.34, h * 0.48, w * 0.32, h * 0.06, 3)
    fill(ctx, 0xE02A3C)


def _present(ctx, w, h):
    items.gift(ctx, "green")


CHRISTMAS = [items.christmas_bell, items.gingerbread, items.stocking, items.weekend_star,
             _tree, _candy_cane, _snowman, _present]


def _christmas(ctx, w, h, _colour, variant):
    motif(ctx, CHRISTMAS[variant], w / 2, h / 2, w * 0.82)


def _collectible(name, k, draw, colour):
    def full(ctx, w, h):
        glow(ctx, w / 2, h / 2, w * 0.48, "gold_light", 0.55)
        draw(ctx, w, h, colour, k)

    def shadow(ctx, w, h):
        # Still to find: a soft silhouette of the piece.
        ctx.push_group()
        draw(ctx, w, h, colour, k)
        pattern = ctx.pop_group()
        ctx.set_source_rgba(*rgb("night", 0.55))
        ctx.mask(pattern)

    sprite(f"UI/album/{name}_item_{k}", 84, 84)(full)
    sprite(f"UI/album/{name}_item_{k}_s", 84, 84)(shadow)


for _k in range(8):
    _collectible("pet", _k, _dog, FURS[_k])
    _collectible("pet2", _k, _cat, FURS[(_k + 3) % 8])
    _collectible("christmas", _k, _christmas, None)


@sprite("UI/album/page_card", 430, 300, border=(24, 24, 24, 24))
def page_card(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 8, 20, tone="dark")


@sprite("UI/album/item_cell", 98, 136, border=(14, 14, 14, 14))
def item_cell(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 6, 14, tone="cream")


@sprite("UI/album/box", 110, 96)
def album_box(ctx, w, h):
    glow(ctx, w / 2, h * 0.55, w * 0.5, "gold_light", 0.6)
    _gift_box(ctx, w, h, False)


@sprite("UI/album/btn_sale", 84, 84)
def album_sale(ctx, w, h):
    candy(ctx, 4, 3, w - 8, h - 10, (w - 8) / 2, "pink")
    _gift_box(ctx, w, h * 0.92, False)


def _small(source):
    def draw(ctx, w, h):
        ctx.scale(w / source.w, h / source.h)
        source.draw(ctx, source.w, source.h)

    return draw


# The collection album shows its rewards at slot size: "Sprite/Item/item_<id>_s". The bonus
# wheel's module draws the cuts of the coins, chips, daub alerts and tickets.
WHEEL_CUTS = {10, 11, 12, 17}
for _name, _source in list(registry.SPRITES.items()):
    _id = _name[len("Item/item_"):]
    if _name.startswith("Item/item_") and _id.isdigit() and int(_id) not in WHEEL_CUTS:
        sprite(_name + "_s", 48, 48)(_small(_source))
