"""The daily features: the sign-in calendar's cells and marks, the tasks window's rows, bars
and weekly chests, the free bonus hub and the starter gift."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, candy, card, circle, glow, rgb, rounded, sparkle, star_path,
                          vertical, window)

BASE = "UI/daily/"
WINDOW_BORDER = (40, 80, 40, 48)
CELL_BORDER = (20, 20, 20, 20)


def chest(ctx, cx, cy, s, lid=(0xE89A4A, 0xB0602A), body=(0xC8782E, 0x8A4A1E)):
    """A treasure chest of width s centred at (cx, cy), in the wood tones given."""
    w, h = s, s * 0.74
    x, y = cx - w / 2, cy - h / 2
    rounded(ctx, x, y + h * 0.35, w, h * 0.65, s * 0.08)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, x + 2, y + h * 0.35 + 2, w - 4, h * 0.65 - 4, s * 0.06)
    vertical(ctx, y + h * 0.35, y + h, (0, body[0]), (1, body[1]))
    ctx.fill()
    rounded(ctx, x, y, w, h * 0.42, s * 0.16)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, w - 4, h * 0.42 - 4, s * 0.14)
    vertical(ctx, y, y + h * 0.42, (0, lid[0]), (1, lid[1]))
    ctx.fill()
    for bx in (x + w * 0.18, x + w * 0.72):
        ctx.rectangle(bx, y, w * 0.1, h)
        vertical(ctx, y, y + h, (0, "gold_light"), (1, "gold_deep"))
        ctx.fill()
    rounded(ctx, cx - s * 0.09, y + h * 0.3, s * 0.18, s * 0.2, s * 0.04)
    vertical(ctx, y + h * 0.3, y + h * 0.5, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()


@sprite(BASE + "daily_bg", 780, 470, border=WINDOW_BORDER)
def daily_bg(ctx, w, h):
    window(ctx, w, h, header=70)


def _cell(ctx, w, h, lit):
    if lit:
        glow(ctx, w / 2, h / 2, max(w, h) * 0.55, "gold_light", 0.35)
        candy(ctx, 4, 4, w - 8, h - 12, 16, "gold")
    else:
        card(ctx, 4, 4, w - 8, h - 12, tone="dark")
        rounded(ctx, 8, 8, w - 16, 26, 10)
        ctx.set_source_rgba(*rgb("violet", 0.55))
        ctx.fill()


@sprite(BASE + "daliy_bg_1", 150, 130, border=CELL_BORDER)
def cell_plain(ctx, w, h):
    _cell(ctx, w, h, False)


@sprite(BASE + "daliy_bg_5", 150, 130, border=CELL_BORDER)
def cell_today(ctx, w, h):
    _cell(ctx, w, h, True)


@sprite(BASE + "daliy_bg_6", 310, 130, border=CELL_BORDER)
def cell7_plain(ctx, w, h):
    _cell(ctx, w, h, False)
    sparkle(ctx, 22, 50, 6, alpha=0.6)
    sparkle(ctx, w - 24, h - 30, 5, alpha=0.5)


@sprite(BASE + "daliy_bg_7", 310, 130, border=CELL_BORDER)
def cell7_today(ctx, w, h):
    _cell(ctx, w, h, True)
    sparkle(ctx, 22, 50, 7)
    sparkle(ctx, w - 24, h - 30, 6)


@sprite(BASE + "check", 56, 56)
def check(ctx, w, h):
    hi, body, dark = CANDY["green"]
    circle(ctx, w / 2, h / 2, w * 0.46)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.40)
    vertical(ctx, 0, h, (0, hi), (1, body))
    ctx.fill()
    ctx.move_to(w * 0.27, h * 0.52)
    ctx.line_to(w * 0.44, h * 0.68)
    ctx.line_to(w * 0.74, h * 0.34)
    ctx.set_line_width(w * 0.11)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite(BASE + "frame", 80, 80)
def frame(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.46)
    ctx.set_source_rgba(*rgb("night", 0.45))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.42)
    ctx.set_source_rgba(*rgb("orchid", 0.35))
    ctx.fill()


@sprite(BASE + "today_ring", 160, 140, border=(24, 24, 24, 24))
def today_ring(ctx, w, h):
    for i, a in enumerate((0.25, 0.5, 1.0)):
        rounded(ctx, 2 + i * 2, 2 + i * 2, w - 4 - i * 4, h - 4 - i * 4, 20 - i * 2)
        ctx.set_line_width(3)
        ctx.set_source_rgba(*rgb("gold_light", a))
        ctx.stroke()


@sprite(BASE + "chest", 120, 100)
def big_chest(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.5)
    chest(ctx, w / 2, h / 2 + 4, w * 0.8)


@sprite(BASE + "counter", 170, 40, border=(20, 20, 20, 20))
def counter(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source_rgba(*rgb("night", 0.8))
    ctx.fill()
    rounded(ctx, 3, 3, w - 6, h - 6, h / 2 - 3)
    vertical(ctx, 3, h - 3, (0, "indigo"), (1, "night"))
    ctx.fill()


@sprite(BASE + "video", 40, 32)
def video(ctx, w, h):
    rounded(ctx, 2, 4, w * 0.68, h - 8, 6)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.move_to(w * 0.70, h * 0.5)
    ctx.line_to(w - 2, h * 0.2)
    ctx.line_to(w - 2, h * 0.8)
    ctx.close_path()
    ctx.fill()


@sprite(BASE + "clock", 48, 48)
def clock(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.44)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.37)
    ctx.set_source_rgba(*rgb("cream"))
    ctx.fill()
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, h * 0.24)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w * 0.70, h * 0.58)
    ctx.set_line_width(3.5)
    ctx.set_line_cap(1)
    ctx.set_source_rgba(*rgb("ink"))
    ctx.stroke()
    for i in range(12):
        a = i * math.pi / 6
        circle(ctx, w / 2 + math.cos(a) * w * 0.31, h / 2 + math.sin(a) * h * 0.31, 1.3)
        ctx.fill()


@sprite(BASE + "star_badge", 48, 48)
def star_badge(ctx, w, h):
    star_path(ctx, w / 2, h / 2 + 1, w * 0.46)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    star_path(ctx, w / 2, h / 2 + 1, w * 0.38)
    vertical(ctx, 0, h, (0, "gold_light"), (1, "gold"))
    ctx.fill()


@sprite(BASE + "tab_on", 210, 50, border=(20, 20, 20, 20))
def tab_on(ctx, w, h):
    candy(ctx, 2, 2, w - 4, h - 9, 16, "orange")


@sprite(BASE + "tab_off", 210, 50, border=(20, 20, 20, 20))
def tab_off(ctx, w, h):
    rounded(ctx, 2, 4, w - 4, h - 10, 16)
    ctx.set_source_rgba(*rgb("panel_edge", 0.8))
    ctx.fill()
    rounded(ctx, 4, 6, w - 8, h - 14, 14)
    vertical(ctx, 6, h - 8, (0, "cream"), (1, "cream_shade"))
    ctx.fill()


@sprite(BASE + "task_row", 740, 66, border=(20, 20, 20, 20))
def task_row(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 6)


@sprite(BASE + "btn_go", 110, 48, border=(18, 18, 18, 18))
def btn_go(ctx, w, h):
    candy(ctx, 2, 1, w - 4, h - 8, 16, "orange")


def _weekly_chest(ctx, w, h, lid, body):
    glow(ctx, w / 2, h / 2, w * 0.48, "gold_light", 0.35)
    chest(ctx, w / 2, h / 2 + 2, w * 0.78, lid, body)


@sprite(BASE + "chest_0", 64, 64)
def chest_silver(ctx, w, h):
    _weekly_chest(ctx, w, h, (0xC9D6F2, 0x7F8FB8), (0xA7B4D6, 0x5C6A92))


@sprite(BASE + "chest_1", 64, 64)
def chest_gold(ctx, w, h):
    _weekly_chest(ctx, w, h, (0xFFE27A, 0xE0A020), (0xF0B840, 0xA86A10))


@sprite(BASE + "hub_card", 210, 260, border=(24, 24, 24, 24))
def hub_card(ctx, w, h):
    card(ctx, 3, 3, w - 6, h - 10, tone="dark")
    rounded(ctx, 10, 10, w - 20, 40, 12)
    ctx.set_source_rgba(*rgb("violet", 0.6))
    ctx.fill()


@sprite(BASE + "calendar", 96, 96)
def calendar_icon(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.35)
    rounded(ctx, 10, 16, w - 20, h - 24, 12)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 13, 19, w - 26, h - 30, 10)
    ctx.set_source_rgba(*rgb("cream"))
    ctx.fill()
    rounded(ctx, 13, 19, w - 26, 20, 8)
    vertical(ctx, 19, 39, (0, CANDY["pink"][0]), (1, CANDY["pink"][1]))
    ctx.fill()
    for i in range(3):
        for j in range(3):
            x, y = 24 + i * 18, 46 + j * 12
            rounded(ctx, x, y, 12, 8, 2)
            ctx.set_source_rgba(*rgb("gold" if (i, j) == (1, 1) else "cream_shade"))
            ctx.fill()
    for x in (30, w - 30):
        rounded(ctx, x - 3, 10, 6, 16, 3)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()
