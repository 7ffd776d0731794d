"""Reward and power-up icons ("Sprite/Item/item_<id>", ids of the reward table), 90 x 90."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, OUTLINE, ball, chip, circle, coin, glow, mix, rgb, rounded,
                          sparkle, star, vertical)

S = 90  # drawn at the offer panel's size; smaller slots scale it down


def icon(item_id):
    return sprite(f"Item/item_{item_id}", S, S)


def outlined(ctx, path, fill, dark, width=OUTLINE):
    """Fills a path with an outline of its dark tone (stroke first, so the fill stays whole)."""
    path(ctx)
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(width * 2)
    ctx.set_line_join(1)
    ctx.stroke_preserve()
    ctx.fill()
    path(ctx)
    fill()
    ctx.fill()


@icon(11)
def coins(ctx, w, h):
    for x, y, r in ((30, 58, 20), (60, 60, 19), (45, 36, 22)):
        coin(ctx, x, y, r)
    sparkle(ctx, 70, 22, 8)


@icon(12)
def credits(ctx, w, h):
    for i, col in enumerate(("blue", "green", "pink")):
        chip(ctx, 45 + (i - 1) * 6, 62 - i * 14, 26, col)
    sparkle(ctx, 74, 20, 8)


_ = (CANDY, ball, circle, glow, math, mix, rounded, star, vertical, outlined)
