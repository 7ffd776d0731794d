"""The progress gift windows: the marks of their milestones (a present locked, glowing when due,
opened when claimed, a price tag for a discount step), the points plate, the buy button, the
rows' sale shine, the discount ribbon, the countdown clock and the tier badges of the discounted
gifts."""

import math

from artlib.registry import sprite
from sprites import items
from artlib.style import (CANDY, button, candy, circle, glow, mix, rgb, rounded, sparkle,
                          star_path, vertical)


def _present(ctx, w, h, box, bow, lid_open=False):
    """A small wrapped present filling most of the sprite."""
    hi, body, dark = CANDY[bow]
    bx, by, bw, bh = w * 0.16, h * 0.44, w * 0.68, h * 0.46
    candy(ctx, bx, by, bw, bh, 5, box, shadow=False)
    lid_y = by - h * 0.14 - (h * 0.12 if lid_open else 0)
    ctx.save()
    if lid_open:
        ctx.translate(w * 0.5, lid_y + h * 0.08)
        ctx.rotate(-0.35)
        ctx.translate(-w * 0.5, -(lid_y + h * 0.08))
    candy(ctx, bx - w * 0.06, lid_y, bw + w * 0.12, h * 0.16, 4, box, shadow=False)
    rounded(ctx, w / 2 - w * 0.07, lid_y, w * 0.14, h * 0.16, 2)
    ctx.set_source_rgba(*rgb(body))
    ctx.fill()
    ctx.restore()
    rounded(ctx, w / 2 - w * 0.07, by, w * 0.14, bh, 2)
    vertical(ctx, by, by + bh, (0, hi), (1, body))
    ctx.fill()
    if not lid_open:
        for side in (-1, 1):
            ctx.save()
            ctx.translate(w / 2, lid_y)
            ctx.scale(side, 1)
            ctx.move_to(0, 0)
            ctx.curve_to(w * 0.04, -h * 0.2, w * 0.26, -h * 0.2, w * 0.2, 0)
            ctx.close_path()
            ctx.set_source_rgba(*rgb(dark))
            ctx.set_line_width(2)
            ctx.stroke_preserve()
            ctx.set_source_rgba(*rgb(body))
            ctx.fill()
            ctx.restore()


@sprite("UI/progressGift/step_locked", 46, 46)
def step_locked(ctx, w, h):
    """A milestone not reached yet: a muted present on a dark disc."""
    circle(ctx, w / 2, h / 2, w * 0.48)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.42)
    vertical(ctx, 0, h, (0, "indigo"), (1, "night"))
    ctx.fill()
    _present(ctx, w, h, "purple", "purple")


@sprite("UI/progressGift/step_due", 46, 46)
def step_due(ctx, w, h):
    """A milestone reached and about to be given: a bright present in a golden glow."""
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.9)
    circle(ctx, w / 2, h / 2, w * 0.42)
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.37)
    vertical(ctx, 0, h, (0, "gold_light"), (1, "gold"))
    ctx.fill()
    _present(ctx, w, h, "pink", "gold")
    sparkle(ctx, w * 0.82, h * 0.18, 5)


@sprite("UI/progressGift/step_claimed", 46, 46)
def step_claimed(ctx, w, h):
    """A milestone given: the present opened on a green disc."""
    circle(ctx, w / 2, h / 2, w * 0.48)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.42)
    vertical(ctx, 0, h, (0, CANDY["green"][0]), (1, CANDY["green"][1]))
    ctx.fill()
    _present(ctx, w, h, "pink", "gold", lid_open=True)


@sprite("UI/progressGift/step_off", 46, 46)
def step_off(ctx, w, h):
    """A discount step: a pink price tag with its hole."""
    hi, body, dark = CANDY["pink"]
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-math.pi / 4)
    ctx.move_to(-w * 0.34, -h * 0.16)
    ctx.line_to(w * 0.18, -h * 0.16)
    ctx.line_to(w * 0.38, 0)
    ctx.line_to(w * 0.18, h * 0.16)
    ctx.line_to(-w * 0.34, h * 0.16)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    vertical(ctx, -h * 0.16, h * 0.16, (0, hi), (1, body))
    ctx.fill()
    circle(ctx, w * 0.18, 0, w * 0.05)
    ctx.set_source_rgba(*rgb("white"))
    ctx.fill()
    for i in range(3):
        circle(ctx, -w * 0.2 + i * w * 0.12, 0, w * 0.035)
        ctx.fill()
    ctx.restore()


@sprite("UI/progressGift/check", 24, 24)
def check(ctx, w, h):
    """The tick on a claimed milestone."""
    circle(ctx, w / 2, h / 2, w * 0.48)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.4)
    ctx.set_source_rgba(*rgb(CANDY["green"][1]))
    ctx.fill()
    ctx.move_to(w * 0.28, h * 0.52)
    ctx.line_to(w * 0.44, h * 0.68)
    ctx.line_to(w * 0.74, h * 0.34)
    ctx.set_source_rgba(*rgb("white"))
    ctx.set_line_width(3)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.stroke()


@sprite("UI/progressGift/points", 84, 84)
def points_plate(ctx, w, h):
    """The plate at the bar's start that holds the gift's point item and its count."""
    star_path(ctx, w / 2, h / 2, w * 0.48, w * 0.42, points=16)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    star_path(ctx, w / 2, h / 2, w * 0.45, w * 0.39, points=16)
    vertical(ctx, 0, h, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.34)
    vertical(ctx, 0, h, (0, "panel_top"), (1, "panel_edge"))
    ctx.fill()


@sprite("UI/progressGift/btn_buy", 190, 56, border=(22, 22, 22, 26))
def buy_button(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite("UI/progressGift/sale_glow", 214, 76)
def sale_glow(ctx, w, h):
    """The shine behind a discounted pack's button."""
    for i, a in enumerate((0.22, 0.35, 0.5)):
        inset = i * 6
        rounded(ctx, inset, inset * 0.7, w - 2 * inset, h - 1.4 * inset, (h - 1.4 * inset) / 2)
        ctx.set_source_rgba(*rgb("gold_light", a))
        ctx.fill()
    sparkle(ctx, w * 0.08, h * 0.3, 7)
    sparkle(ctx, w * 0.93, h * 0.72, 6)


@sprite("UI/progressGift/tag", 88, 36, border=(14, 10, 14, 10))
def discount_tag(ctx, w, h):
    """The ribbon with a pack's discount."""
    candy(ctx, 1, 1, w - 2, h - 5, 10, "pink")


@sprite("UI/progressGift/clock", 28, 28)
def clock(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.46)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.38)
    vertical(ctx, 0, h, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, h * 0.24)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w * 0.7, h * 0.58)
    ctx.set_source_rgba(*rgb("ink"))
    ctx.set_line_width(2.4)
    ctx.set_line_cap(1)
    ctx.stroke()


def _badge(ctx, w, h, colour, rim):
    """A burst badge of a price tier; the discount itself is a text over it."""
    hi, body, dark = CANDY[colour]
    star_path(ctx, w / 2, h / 2, w * 0.48, w * 0.40, points=14)
    ctx.set_source_rgba(*rgb(rim))
    ctx.fill()
    star_path(ctx, w / 2, h / 2, w * 0.44, w * 0.36, points=14)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.34)
    vertical(ctx, h * 0.16, h * 0.84, (0, hi), (0.6, body), (1, mix(body, dark, 0.5)))
    ctx.fill()
    sparkle(ctx, w * 0.78, h * 0.2, w * 0.07)


# Each gift's tiers: a deeper discount, a hotter colour.
TIERS = {
    "UI/bf/gift_bf_20": ("orange", "gold_deep"),
    "UI/bf/gift_bf_30": ("pink", "gold_deep"),
    "UI/bf/gift_bf_50": ("purple", "gold"),
    "UI/independe/gift_independence_20": ("blue", "gold"),
    "UI/independe/gift_independence_30": ("pink", "gold"),
    "UI/independe/gift_independence_50": ("purple", "gold_light"),
    "UI/weekend/gift_weekend_20": ("green", "gold"),
    "UI/weekend/gift_weekend_50": ("pink", "gold_light"),
}

for _path, (_colour, _rim) in TIERS.items():
    sprite(_path, 112, 112)(lambda ctx, w, h, c=_colour, r=_rim: _badge(ctx, w, h, c, r))


# --- the trade boards' gift buttons ------------------------------------------------------------

def _gift_button(ctx, w, h, colour, piece):
    """A round candy button with a present and the event's piece beside it."""
    candy(ctx, 4, 3, w - 8, h - 10, (w - 8) / 2, colour)
    ctx.save()
    ctx.translate(w * 0.12, h * 0.1)
    ctx.scale(0.7, 0.7)
    _present(ctx, w, h, "pink", "gold")
    ctx.restore()
    size = w * 0.42
    ctx.save()
    ctx.translate(w * 0.72 - size / 2, h * 0.66 - size / 2)
    ctx.scale(size / 90.0, size / 90.0)
    piece(ctx, 90, 90)
    ctx.restore()


GIFT_BUTTONS = {
    "UI/thanksgiving/tg_gifticon": ("orange", items.maple_leaf),
    "UI/summer/summer_gift_enter": ("blue", items.sunflower),
    "UI/journey/journey_gift_enter": ("green", items.map_pin),
}

for _path, (_colour, _piece) in GIFT_BUTTONS.items():
    sprite(_path, 100, 100)(lambda ctx, w, h, c=_colour, p=_piece: _gift_button(ctx, w, h, c, p))
