"""The round's results screen and the level-up window."""

import math

from artlib.registry import sprite
from artlib.style import (R_MEDIUM, R_SMALL, button, candy, card, circle, coin, glow, mix,
                          play_mark, rgb, ribbon, rounded, soft_shadow, sparkle, star, star_path,
                          vertical, window)

# --- results screen ------------------------------------------------------------------------------


@sprite("UI/settle/banner_roundover", 520, 120)
def round_over_banner(ctx, w, h):
    glow(ctx, w / 2, h / 2, h * 0.5, "gold_light", 0.35)
    ribbon(ctx, 70, 26, w - 140, 74, "pink")
    for x, y, r in ((52, 30, 9), (w - 50, 34, 8), (110, 100, 6), (w - 120, 98, 7)):
        sparkle(ctx, x, y, r, alpha=0.9)


def chest_body(ctx, x, y, w, h):
    """The lower box of the chest: wood with gold bands."""
    soft_shadow(ctx, lambda c: rounded(c, x, y, w, h, R_SMALL + 4))
    rounded(ctx, x, y, w, h, R_SMALL + 4)
    ctx.set_source_rgba(*rgb(0x4A2408))
    ctx.fill()
    rounded(ctx, x + 3, y + 3, w - 6, h - 6, R_SMALL + 2)
    vertical(ctx, y, y + h, (0, 0xB8682A), (1, 0x7A3A12))
    ctx.fill()
    for bx in (x + w * 0.18, x + w * 0.82):
        ctx.rectangle(bx - 9, y + 3, 18, h - 6)
        vertical(ctx, y, y + h, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
        ctx.fill()
    ctx.rectangle(x + 3, y + 3, w - 6, 12)
    vertical(ctx, y, y + 15, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    # the lock
    lx, ly = x + w / 2, y + 22
    rounded(ctx, lx - 16, ly - 6, 32, 34, 8)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, lx - 13, ly - 3, 26, 28, 6)
    vertical(ctx, ly, ly + 28, (0, "gold_light"), (1, "gold"))
    ctx.fill()
    circle(ctx, lx, ly + 9, 4)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()


def chest_lid(ctx, x, y, w, h, r, band, inside):
    """The lid: wood with two gold bands, lit from above when closed, from inside when open."""
    rounded(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(0x4A2408))
    ctx.fill()
    rounded(ctx, x + 3, y + 3, w - 6, h - 6, r - 2)
    wood = ((0, 0x8E4516), (1, 0xD98A3E)) if inside else ((0, 0xD98A3E), (1, 0x8E4516))
    vertical(ctx, y, y + h, *wood)
    ctx.fill()
    gold = ((0, "gold_deep"), (1, "gold_light")) if inside else ((0, "gold_light"), (1, "gold_deep"))
    for bx in (x + w * 0.18, x + w * 0.82):
        ctx.rectangle(bx - band, y + 3, 2 * band, h - 6)
        vertical(ctx, y, y + h, *gold)
        ctx.fill()


@sprite("UI/settle/chest_closed", 260, 220)
def chest_closed(ctx, w, h):
    glow(ctx, w / 2, h / 2, h * 0.5, "gold_light", 0.45)
    chest_body(ctx, 30, 102, w - 60, 96)
    # the domed lid
    x, y, lw, lh = 26, 40, w - 52, 74
    chest_lid(ctx, x, y, lw, lh, 30, 9, inside=False)
    ctx.rectangle(x + 3, y + lh - 14, lw - 6, 11)
    vertical(ctx, y + lh - 14, y + lh, (0, "gold"), (1, "gold_deep"))
    ctx.fill()
    sparkle(ctx, 62, 52, 8, alpha=0.9)


@sprite("UI/settle/chest_open", 280, 240)
def chest_open(ctx, w, h):
    # light pouring out of the open chest
    ctx.save()
    ctx.translate(w / 2, 120)
    for i in range(14):
        a = -math.pi + (i + 0.5) * math.pi / 14
        ctx.move_to(0, 0)
        ctx.line_to(math.cos(a - 0.07) * 140, math.sin(a - 0.07) * 140)
        ctx.line_to(math.cos(a + 0.07) * 140, math.sin(a + 0.07) * 140)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", 0.28))
        ctx.fill()
    ctx.restore()
    glow(ctx, w / 2, 118, 110, "gold_light", 0.7)
    # the lid thrown back
    chest_lid(ctx, 44, 34, w - 88, 56, 22, 8, inside=True)
    # coins heaped in the box
    for cx, cy, r in ((92, 118, 20), (128, 110, 22), (168, 114, 21), (200, 122, 18),
                      (110, 128, 18), (150, 126, 20), (184, 132, 17)):
        coin(ctx, cx, cy, r)
    chest_body(ctx, 40, 128, w - 80, 92)
    for x0, y0, r in ((40, 60, 9), (w - 44, 70, 8), (w / 2, 22, 10)):
        sparkle(ctx, x0, y0, r)


@sprite("UI/settle/panel_left", 440, 300)
def winnings_panel(ctx, w, h):
    window(ctx, w, h, header=66)
    for i in range(3):
        card(ctx, 24, 84 + i * 66, w - 48, 56, tone="dark")


@sprite("UI/settle/panel_collect", 480, 120, border=(24, 24, 24, 24))
def collection_panel(ctx, w, h):
    window(ctx, w, h, r=R_MEDIUM + 4, header=0)


def solid_card(ctx, x, y, w, h, r):
    """A dark inset that hides whatever lies behind the screen: edge, body and a light rim."""
    rounded(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, w - 4, h - 4, r - 2)
    vertical(ctx, y, y + h, (0, "indigo"), (1, "night"))
    ctx.fill()
    rounded(ctx, x + 2, y + h - 4, w - 4, 2, 1)
    ctx.set_source_rgba(1, 1, 1, 0.16)
    ctx.fill()


@sprite("UI/settle/slot_bg", 64, 84)
def collection_slot(ctx, w, h):
    solid_card(ctx, 2, 2, w - 4, h - 4, R_SMALL + 2)


@sprite("UI/settle/tier_row", 300, 44, border=(22, 0, 22, 0))
def tier_row(ctx, w, h):
    solid_card(ctx, 0, 0, w, h, h / 2)


@sprite("UI/settle/icon_exp", 56, 56)
def experience_icon(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 3
    circle(ctx, cx, cy + 1, r)
    ctx.set_source_rgba(*rgb(0x173FA0))
    ctx.fill()
    circle(ctx, cx, cy, r - 2)
    vertical(ctx, cy - r, cy + r, (0, 0x86D0FF), (0.6, 0x2F8BFF), (1, 0x1F5FD0))
    ctx.fill()
    star_path(ctx, cx, cy + 1, r * 0.62)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()
    sparkle(ctx, cx - r * 0.5, cy - r * 0.5, 5, alpha=0.8)


@sprite("UI/settle/btn_video", 220, 60)
def video_button(ctx, w, h):
    button(ctx, w, h, "orange")
    play_mark(ctx, 30, h / 2 - 4, 14, 0x9C4A00)


@sprite("UI/settle/btn_continue", 220, 68)
def continue_button(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("UI/settle/bet_banner", 220, 76)
def bet_banner(ctx, w, h):
    glow(ctx, w / 2, h / 2, h * 0.5, "gold_light", 0.3)
    ribbon(ctx, 34, 12, w - 68, 56, "gold")


def rays(ctx, cx, cy, n, length, half, alpha):
    """n thin wedges of light round a centre, each 2 x half radians wide."""
    ctx.save()
    ctx.translate(cx, cy)
    for i in range(n):
        a = i * 2 * math.pi / n
        ctx.move_to(0, 0)
        ctx.line_to(math.cos(a - half) * length, math.sin(a - half) * length)
        ctx.line_to(math.cos(a + half) * length, math.sin(a + half) * length)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", alpha))
        ctx.fill()
    ctx.restore()


@sprite("UI/settle/glow", 170, 170)
def icon_glow(ctx, w, h):
    rays(ctx, w / 2, h / 2, 12, w / 2, 0.12, 0.3)
    glow(ctx, w / 2, h / 2, w * 0.42, "gold_light", 0.85)


# --- level-up window -----------------------------------------------------------------------------


@sprite("UI/LevelUp/window", 700, 480)
def level_up_window(ctx, w, h):
    window(ctx, w, h, header=72)


@sprite("UI/LevelUp/badge_small", 90, 90)
def small_badge(ctx, w, h):
    cx, cy, r = w / 2, h / 2 - 2, w / 2 - 6
    soft_shadow(ctx, lambda c: circle(c, cx, cy, r))
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, cx, cy, r - 3)
    vertical(ctx, cy - r, cy + r, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, cx, cy, r - 9)
    vertical(ctx, cy - r, cy + r, (0, "orchid"), (1, "violet"))
    ctx.fill()


@sprite("UI/LevelUp/badge_big", 260, 260)
def big_badge(ctx, w, h):
    cx, cy = w / 2, h / 2
    glow(ctx, cx, cy, w / 2, "gold_light", 0.55)
    rays(ctx, cx, cy, 16, w / 2, 0.08, 0.35)
    star(ctx, cx, cy + 4, 104)


def reward_card(ctx, w, h, current):
    soft_shadow(ctx, lambda c: rounded(c, 6, 6, w - 12, h - 20, 40), dy=10, blur=16)
    rounded(ctx, 6, 6, w - 12, h - 20, 40)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    if current:
        rounded(ctx, 12, 12, w - 24, h - 32, 34)
        vertical(ctx, 12, h - 20, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
        ctx.fill()
    inset = 26 if current else 14
    rounded(ctx, inset, inset, w - 2 * inset, h - 20 - 2 * inset + 6, 40 - inset / 2)
    top, bottom = (mix("panel_top", "white", 0.12), "panel_bottom") if current else ("indigo",
                                                                                      "night")
    vertical(ctx, inset, h - 20 - inset, (0, top), (1, bottom))
    ctx.fill()
    rounded(ctx, inset + 20, inset + 12, w - 2 * inset - 40, 60, 30)
    ctx.set_source_rgba(1, 1, 1, 0.12)
    ctx.fill()


@sprite("UI/LevelUp/card_cur", 500, 420)
def current_card(ctx, w, h):
    reward_card(ctx, w, h, True)


@sprite("UI/LevelUp/card_side", 500, 420)
def side_card(ctx, w, h):
    reward_card(ctx, w, h, False)


@sprite("UI/LevelUp/card_mask", 500, 420)
def card_mask(ctx, w, h):
    rounded(ctx, 6, 6, w - 12, h - 20, 40)
    ctx.set_source_rgba(*rgb("night", 0.5))
    ctx.fill()


@sprite("UI/LevelUp/received", 86, 86)
def received_mark(ctx, w, h):
    candy(ctx, 6, 4, w - 12, h - 14, (w - 12) / 2, "green")
    ctx.save()
    ctx.set_line_width(9)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.move_to(w * 0.3, h * 0.46)
    ctx.line_to(w * 0.45, h * 0.6)
    ctx.line_to(w * 0.72, h * 0.32)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()
    ctx.restore()


@sprite("UI/LevelUp/btn_orange", 170, 56, border=(22, 22, 22, 26))
def orange_button(ctx, w, h):
    button(ctx, w, h, "orange")
