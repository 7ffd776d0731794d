"""The single-offer windows: their frame, the rays behind the goods, the sale badge, the struck
former price, the gift pictures of the rows and the steps of the summer ladder."""

import math

from artlib.registry import SPRITES, sprite
from artlib.style import (CANDY, R_MEDIUM, button, candy, card, circle, glow, mix, rgb, rounded,
                          sparkle, star_path, vertical, window)

WINDOW_BORDER = (40, 40, 40, 48)


@sprite("UI/Offer/window", 640, 440, border=WINDOW_BORDER)
def offer_window(ctx, w, h):
    window(ctx, w, h, header=72)


@sprite("UI/Offer/rays", 320, 320)
def rays(ctx, w, h):
    """Soft golden rays that turn slowly behind the goods on offer."""
    ctx.save()
    ctx.translate(w / 2, h / 2)
    for i in range(18):
        ctx.rotate(math.pi / 9)
        ctx.move_to(-8, 0)
        ctx.line_to(-26, -w * 0.48)
        ctx.line_to(26, -w * 0.48)
        ctx.line_to(8, 0)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", 0.16 if i % 2 else 0.28))
        ctx.fill()
    ctx.restore()
    glow(ctx, w / 2, h / 2, w * 0.32, "gold_light", 0.55)


@sprite("UI/Offer/badge", 110, 110)
def sale_badge(ctx, w, h):
    """The sale badge: a pink burst with a gold rim, for "150% MORE" and the like."""
    hi, body, dark = CANDY["pink"]
    star_path(ctx, w / 2, h / 2, w * 0.48, w * 0.40, points=14)
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()
    star_path(ctx, w / 2, h / 2, w * 0.44, w * 0.36, points=14)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.34)
    vertical(ctx, h * 0.16, h * 0.84, (0, hi), (0.6, body), (1, dark))
    ctx.fill()
    sparkle(ctx, w * 0.78, h * 0.2, 7)


@sprite("UI/Offer/strike", 140, 8)
def strike(ctx, w, h):
    """The line through a former price."""
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source_rgba(*rgb(CANDY["pink"][2]))
    ctx.fill()
    rounded(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    ctx.set_source_rgba(*rgb(CANDY["pink"][1]))
    ctx.fill()


@sprite("UI/Offer/slot", 120, 130, border=(18, 18, 18, 18))
def reward_slot(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/Offer/price_tag", 260, 44, border=(22, 10, 22, 10))
def price_tag(ctx, w, h):
    """The dark pill the former price sits on."""
    rounded(ctx, 0, 0, w, h, h / 2)
    ctx.set_source_rgba(*rgb("night", 0.55))
    ctx.fill()


def _gift(ctx, x, y, w, h, box, bow):
    """A wrapped present inside the box (x, y, w, h)."""
    bx, by, bwid, bh = x + w * 0.14, y + h * 0.42, w * 0.72, h * 0.5
    candy(ctx, bx, by, bwid, bh, R_MEDIUM * 0.6, box)
    candy(ctx, bx - w * 0.05, by - h * 0.12, bwid + w * 0.1, h * 0.16, R_MEDIUM * 0.5, box,
          shadow=False)
    hi, body, dark = CANDY[bow]
    rounded(ctx, x + w / 2 - w * 0.07, by - h * 0.12, w * 0.14, bh + h * 0.12, 2)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    rounded(ctx, x + w / 2 - w * 0.07 + 2, by - h * 0.12, w * 0.14 - 4, bh + h * 0.12, 2)
    vertical(ctx, by, by + bh, (0, hi), (1, body))
    ctx.fill()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(x + w / 2, by - h * 0.13)
        ctx.scale(side, 1)
        ctx.move_to(0, 0)
        ctx.curve_to(w * 0.05, -h * 0.24, w * 0.32, -h * 0.22, w * 0.23, -h * 0.02)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(dark))
        ctx.set_line_width(3)
        ctx.stroke_preserve()
        vertical(ctx, -h * 0.2, 0, (0, hi), (1, body))
        ctx.fill()
        ctx.restore()
    circle(ctx, x + w / 2, by - h * 0.13, w * 0.06)
    ctx.set_source_rgba(*rgb(body))
    ctx.fill()


def _icon(ctx, name, x, y, size):
    """One of the reward icons of the item sheet, drawn at (x, y) with the given size."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / 90, size / 90)
    SPRITES[name].draw(ctx, 90, 90)
    ctx.restore()


@sprite("UI/Offer/gift_box", 220, 200)
def gift_box(ctx, w, h):
    """The big present of the coupon offer and the lucky sale."""
    glow(ctx, w / 2, h * 0.6, w * 0.45, "gold_light", 0.45)
    _gift(ctx, 0, 6, w, h - 16, "pink", "gold")
    sparkle(ctx, w * 0.84, h * 0.18, 10)
    sparkle(ctx, w * 0.12, h * 0.36, 6)


def _themed_gift(ctx, w, h, box, bow, emblem):
    glow(ctx, w / 2, h * 0.55, w * 0.46, "gold_light", 0.4)
    _gift(ctx, w * 0.08, 4, w * 0.84, h - 14, box, bow)
    emblem(ctx, w / 2, h * 0.72, min(w, h) * 0.14)
    sparkle(ctx, w * 0.86, h * 0.16, 9)


def _pumpkin(ctx, cx, cy, r):
    for dx in (-0.5, 0.5, 0):
        circle(ctx, cx + dx * r, cy, r * 0.75)
        ctx.set_source_rgba(*rgb(mix(CANDY["orange"][1], CANDY["orange"][2], 0.25 if dx else 0)))
        ctx.fill()
    rounded(ctx, cx - r * 0.12, cy - r * 1.05, r * 0.24, r * 0.4, 2)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()


def _paw(ctx, cx, cy, r):
    ctx.set_source_rgba(*rgb("white"))
    circle(ctx, cx, cy + r * 0.25, r * 0.55)
    ctx.fill()
    for dx, dy in ((-0.62, -0.35), (-0.22, -0.72), (0.22, -0.72), (0.62, -0.35)):
        circle(ctx, cx + dx * r, cy + dy * r, r * 0.22)
        ctx.fill()


def _heart(ctx, cx, cy, r):
    ctx.move_to(cx, cy + r * 0.8)
    ctx.curve_to(cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.4)
    ctx.curve_to(cx + r * 0.6, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.8)
    ctx.set_source_rgba(*rgb("white"))
    ctx.fill()


def _clover(ctx, cx, cy, r):
    ctx.set_source_rgba(*rgb(CANDY["green"][0]))
    for a in range(3):
        ang = -math.pi / 2 + a * 2 * math.pi / 3
        circle(ctx, cx + math.cos(ang) * r * 0.45, cy + math.sin(ang) * r * 0.45, r * 0.42)
        ctx.fill()
    rounded(ctx, cx - r * 0.06, cy, r * 0.12, r * 0.9, 2)
    ctx.fill()


def _flag_star(ctx, cx, cy, r):
    star_path(ctx, cx, cy, r, r * 0.45)
    ctx.set_source_rgba(*rgb("white"))
    ctx.fill()


def _hammer(ctx, cx, cy, r):
    """A worker's hammer, for the labour holidays."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-math.pi / 5)
    ctx.set_source_rgba(*rgb("white"))
    rounded(ctx, -r * 0.12, -r * 0.4, r * 0.24, r * 1.3, 2)
    ctx.fill()
    rounded(ctx, -r * 0.6, -r * 0.8, r * 1.2, r * 0.45, 3)
    ctx.fill()
    ctx.restore()


THEMES = {
    "UI/halloween/halloween_gift": ("orange", "purple", _pumpkin),
    "UI/pet/pet_gift": ("blue", "gold", _paw),
    "UI/motherday/motherday_gift": ("pink", "gold", _heart),
    "UI/Patrick/patrick_gift": ("green", "gold", _clover),
    "UI/flagday/flagday_gift": ("blue", "pink", _flag_star),
    "UI/labor/labor_gift": ("orange", "blue", _hammer),
    "UI/labor/laborday_gift": ("blue", "orange", _hammer),
}

for _path, (_box, _bow, _emblem) in THEMES.items():
    sprite(_path, 220, 180)(
        lambda ctx, w, h, b=_box, r=_bow, e=_emblem: _themed_gift(ctx, w, h, b, r, e))


@sprite("UI/Offer/vip_card", 200, 140)
def vip_card(ctx, w, h):
    """The VIP card: a gold card with a crown."""
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.4)
    candy(ctx, w * 0.08, h * 0.12, w * 0.84, h * 0.72, R_MEDIUM, "gold")
    cx, cy, s = w / 2, h * 0.47, h * 0.2
    ctx.move_to(cx - s * 1.4, cy + s * 0.8)
    ctx.line_to(cx - s * 1.6, cy - s * 0.7)
    ctx.line_to(cx - s * 0.6, cy)
    ctx.line_to(cx, cy - s * 1.1)
    ctx.line_to(cx + s * 0.6, cy)
    ctx.line_to(cx + s * 1.6, cy - s * 0.7)
    ctx.line_to(cx + s * 1.4, cy + s * 0.8)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(CANDY["pink"][1]))
    ctx.fill()
    sparkle(ctx, w * 0.84, h * 0.2, 8)


@sprite("UI/Offer/fund_chest", 200, 140)
def fund_chest(ctx, w, h):
    """The month fund: a chest of coins that pays every day."""
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.4)
    for i in range(5):
        _icon(ctx, "Item/item_11", w * 0.18 + i * w * 0.11, h * 0.04 + (i % 2) * 6, w * 0.3)
    candy(ctx, w * 0.14, h * 0.38, w * 0.72, h * 0.48, R_MEDIUM * 0.6, "purple")
    rounded(ctx, w * 0.44, h * 0.5, w * 0.12, h * 0.16, 3)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
    sparkle(ctx, w * 0.86, h * 0.18, 8)


@sprite("UI/Offer/step", 150, 250, border=(20, 20, 20, 24))
def ladder_step(ctx, w, h):
    card(ctx, 0, 0, w, h - 4, tone="dark")


@sprite("UI/Mission/bar_02", 130, 52)
def step_buy(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("UI/Mission/bar_03", 130, 52)
def step_closed(ctx, w, h):
    button(ctx, w, h, "purple")


@sprite("UI/Shop/coin", 48, 48)
def shop_coin(ctx, w, h):
    _icon(ctx, "Item/item_11", 0, 0, w)


@sprite("UI/Shop/chip", 48, 48)
def shop_chip(ctx, w, h):
    _icon(ctx, "Item/item_12", 0, 0, w)
