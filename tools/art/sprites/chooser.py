"""The card chooser and the featured-mode side panel: the window, the mode tiles, the card
buttons, the bet row, the bulb booster, the rules pictures and the city title ribbons."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, R_MEDIUM, SHADOW_MARGIN, ball, candy, card, chip, circle, coin,
                          glow, rgb, ribbon, rounded, sparkle, star, vertical, window)

BASE = "UI/ChooseCard/"

# --- the window ----------------------------------------------------------------------------------


@sprite(BASE + "panel", 720, 440)
def panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite(BASE + "side_panel", 400, 440)
def side_panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite(BASE + "ribbon", 360, 60)
def title_ribbon(ctx, w, h):
    ribbon(ctx, 34, 4, w - 68, h - 8, "gold")


@sprite(BASE + "strip", 640, 92)
def collection_strip(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 4, tone="dark")


@sprite(BASE + "bet_bg", 200, 58)
def bet_track(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 4, r=(h - 4) / 2, tone="dark")


@sprite(BASE + "cost_bg", 150, 34)
def cost_pill(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source_rgba(*rgb("panel_edge", 0.85))
    ctx.fill()
    rounded(ctx, 3, 3, w - 6, h - 6, (h - 6) / 2)
    vertical(ctx, 3, h - 3, (0, "indigo"), (1, "night"))
    ctx.fill()


# --- small drawings shared by the pictures -------------------------------------------------------


def bingo_card(ctx, x, y, s, colour="blue", marks=(), cell_fill=None):
    """A 5 x 5 bingo card of side s at (x, y): a candy frame, cream cells, daubed marks."""
    hi, body, dark = CANDY[colour]
    rounded(ctx, x, y, s, s * 1.12, s * 0.08)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, s - 4, s * 1.12 - 4, s * 0.07)
    vertical(ctx, y, y + s * 1.12, (0, hi), (1, body))
    ctx.fill()
    pad = s * 0.08
    top = y + s * 0.2
    cell = (s - 2 * pad) / 5
    for r in range(5):
        for c in range(5):
            cx, cy = x + pad + c * cell, top + r * cell
            rounded(ctx, cx + 1, cy + 1, cell - 2, cell - 2, cell * 0.2)
            fill = cell_fill(r, c) if cell_fill else None
            ctx.set_source_rgba(*rgb(fill or "cream"))
            ctx.fill()
            if (r, c) in marks:
                circle(ctx, cx + cell / 2, cy + cell / 2, cell * 0.36)
                ctx.set_source_rgba(*rgb(0xFF4F86, 0.9))
                ctx.fill()
    # the header band of the card
    rounded(ctx, x + pad, y + s * 0.05, s - 2 * pad, s * 0.11, s * 0.04)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    return pad, top, cell


def chest(ctx, cx, cy, s):
    """A small treasure chest of width s centred at (cx, cy)."""
    w, h = s, s * 0.74
    x, y = cx - w / 2, cy - h / 2
    rounded(ctx, x, y + h * 0.35, w, h * 0.65, s * 0.08)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, x + 2, y + h * 0.35 + 2, w - 4, h * 0.65 - 4, s * 0.06)
    vertical(ctx, y + h * 0.35, y + h, (0, 0xC8782E), (1, 0x8A4A1E))
    ctx.fill()
    rounded(ctx, x, y, w, h * 0.42, s * 0.16)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, w - 4, h * 0.42 - 4, s * 0.14)
    vertical(ctx, y, y + h * 0.42, (0, 0xE89A4A), (1, 0xB0602A))
    ctx.fill()
    for bx in (x + w * 0.18, x + w * 0.72):
        ctx.rectangle(bx, y, w * 0.1, h)
        vertical(ctx, y, y + h, (0, "gold_light"), (1, "gold_deep"))
        ctx.fill()
    rounded(ctx, cx - s * 0.09, y + h * 0.3, s * 0.18, s * 0.2, s * 0.04)
    vertical(ctx, y + h * 0.3, y + h * 0.5, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()


def tile(ctx, w, h, colour):
    candy(ctx, 2, 1, w - 4, h - SHADOW_MARGIN + 1, R_MEDIUM + 4, colour)


# --- mode choice ---------------------------------------------------------------------------------


@sprite(BASE + "mode_normal", 250, 250)
def mode_normal(ctx, w, h):
    tile(ctx, w, h, "blue")
    glow(ctx, w / 2, 82, 80, "white", 0.35)
    bingo_card(ctx, w / 2 - 50, 28, 100, "orange", marks={(0, 0), (1, 1), (2, 2), (3, 3), (4, 4)})
    for i, (bx, by, col) in enumerate(((50, 120, "pink"), (200, 118, "green"), (188, 40, "gold"))):
        ball(ctx, bx, by, 20, col)


@sprite(BASE + "mode_treasure", 250, 250)
def mode_treasure(ctx, w, h):
    tile(ctx, w, h, "purple")
    glow(ctx, w / 2, 86, 90, "gold_light", 0.6)
    chest(ctx, w / 2, 90, 120)
    for sx, sy, r in ((52, 40, 9), (200, 52, 7), (186, 128, 6), (60, 124, 5)):
        sparkle(ctx, sx, sy, r, "gold_light")
    coin(ctx, 64, 142, 14)
    coin(ctx, 186, 150, 12)


# --- card buttons --------------------------------------------------------------------------------


def card_button(ctx, w, h, count):
    tile(ctx, w, h, "purple")
    s = {1: 56, 2: 50, 4: 36}[count]
    y = 14 if count != 4 else 10
    if count == 1:
        spots = [(w / 2 - s / 2, y)]
    elif count == 2:
        spots = [(w / 2 - s - 4, y + 4), (w / 2 + 4, y)]
    else:
        spots = [(w / 2 - 2 * s - 9, y + 8), (w / 2 - s - 3, y + 2), (w / 2 + 3, y + 2),
                 (w / 2 + s + 9, y + 8)]
    colours = ["blue", "orange", "green", "pink"]
    for i, (x, yy) in enumerate(spots):
        bingo_card(ctx, x, yy, s, colours[i % 4], marks={(2, 2), (1, 3), (3, 1)})


@sprite(BASE + "card_1", 200, 140)
def one_card(ctx, w, h):
    card_button(ctx, w, h, 1)


@sprite(BASE + "card_2", 200, 140)
def two_cards(ctx, w, h):
    card_button(ctx, w, h, 2)


@sprite(BASE + "card_4", 200, 140)
def four_cards(ctx, w, h):
    card_button(ctx, w, h, 4)


@sprite(BASE + "check", 44, 44)
def check(ctx, w, h):
    hi, body, dark = CANDY["green"]
    circle(ctx, w / 2, h / 2 + 1, w / 2 - 2)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    vertical(ctx, 0, h, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for lw, col in ((7, rgb(dark)), (4, rgb("white"))):
        ctx.set_line_width(lw)
        ctx.set_source_rgba(*col)
        ctx.move_to(w * 0.28, h * 0.52)
        ctx.line_to(w * 0.44, h * 0.68)
        ctx.line_to(w * 0.72, h * 0.34)
        ctx.stroke()
    ctx.restore()


# --- bet row -------------------------------------------------------------------------------------


def round_button(ctx, w, h, colour):
    candy(ctx, 2, 1, w - 4, h - SHADOW_MARGIN + 1, (h - SHADOW_MARGIN) / 2, colour)


def bar(ctx, cx, cy, length, thick, vertical_bar=False):
    w, h = (thick, length) if vertical_bar else (length, thick)
    rounded(ctx, cx - w / 2 - 1.5, cy - h / 2 - 1.5, w + 3, h + 3, thick / 2 + 1.5)
    ctx.set_source_rgba(*rgb("panel_edge", 0.6))
    ctx.fill()
    rounded(ctx, cx - w / 2, cy - h / 2, w, h, thick / 2)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


@sprite(BASE + "btn_minus", 52, 52)
def minus_button(ctx, w, h):
    round_button(ctx, w, h, "pink")
    bar(ctx, w / 2, h / 2 - 3, 22, 7)


@sprite(BASE + "btn_plus", 52, 52)
def plus_button(ctx, w, h):
    round_button(ctx, w, h, "green")
    bar(ctx, w / 2, h / 2 - 3, 22, 7)
    bar(ctx, w / 2, h / 2 - 3, 22, 7, True)


@sprite(BASE + "bet_box", 54, 54)
def bet_box(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.5)
    chest(ctx, w / 2, h / 2 - 6, 40)


# --- bulb booster, rules and back, video button --------------------------------------------------


def bulb(ctx, cx, cy, r):
    circle(ctx, cx, cy, r)
    g_stops = ((0, "white"), (0.5, "gold_light"), (1, "gold"))
    vertical(ctx, cy - r, cy + r, *g_stops)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(2.5)
    ctx.stroke()
    rounded(ctx, cx - r * 0.42, cy + r * 0.85, r * 0.84, r * 0.55, r * 0.12)
    vertical(ctx, cy + r * 0.85, cy + r * 1.4, (0, 0xB8B8D0), (1, 0x6E6E90))
    ctx.fill()
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.set_line_width(2)
    ctx.move_to(cx - r * 0.3, cy + r * 0.2)
    ctx.line_to(cx - r * 0.1, cy - r * 0.25)
    ctx.line_to(cx + r * 0.1, cy + r * 0.2)
    ctx.line_to(cx + r * 0.3, cy - r * 0.25)
    ctx.stroke()
    circle(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.18)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()


@sprite(BASE + "bulb_btn", 96, 96)
def bulb_button(ctx, w, h):
    round_button(ctx, w, h, "blue")
    bulb(ctx, w / 2, h / 2 - 14, 20)


@sprite(BASE + "bulb_glow", 110, 110)
def bulb_glow(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.9)
    for i in range(8):
        a = i * math.pi / 4
        sparkle(ctx, w / 2 + math.cos(a) * 42, h / 2 + math.sin(a) * 42, 6, "white", 0.9)


@sprite(BASE + "btn_info", 54, 54)
def info_button(ctx, w, h):
    round_button(ctx, w, h, "blue")
    circle(ctx, w / 2, h * 0.27, 4)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    bar(ctx, w / 2, h * 0.52, 17, 7, True)


@sprite(BASE + "btn_back", 54, 54)
def back_button(ctx, w, h):
    round_button(ctx, w, h, "orange")
    cy = h / 2 - 3
    for lw, col in ((10, rgb("panel_edge", 0.6)), (6, rgb("white"))):
        ctx.save()
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        ctx.set_line_width(lw)
        ctx.set_source_rgba(*col)
        ctx.move_to(w * 0.62, cy - 10)
        ctx.line_to(w * 0.38, cy)
        ctx.line_to(w * 0.62, cy + 10)
        ctx.stroke()
        ctx.restore()


@sprite(BASE + "btn_ads", 92, 92)
def video_balloon(ctx, w, h):
    # a balloon with a play mark, floating on its string
    ctx.set_source_rgba(*rgb("panel_edge", 0.7))
    ctx.set_line_width(2)
    ctx.move_to(w / 2, 62)
    ctx.curve_to(w / 2 - 8, 72, w / 2 + 8, 80, w / 2, 90)
    ctx.stroke()
    hi, body, dark = CANDY["pink"]
    circle(ctx, w / 2, 34, 30)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, 33, 27)
    vertical(ctx, 6, 62, (0, hi), (1, body))
    ctx.fill()
    circle(ctx, w / 2 - 10, 22, 7)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    ctx.move_to(w / 2 - 7, 22)
    ctx.line_to(w / 2 + 11, 33)
    ctx.line_to(w / 2 - 7, 44)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()


# --- rules pictures ------------------------------------------------------------------------------


def rules_frame(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "orchid", 0.45)


@sprite(BASE + "rules_normal", 260, 260)
def rules_normal(ctx, w, h):
    rules_frame(ctx, w, h)
    line = {(2, c) for c in range(5)}
    pad, top, cell = bingo_card(ctx, 40, 18, 180, "blue", marks=line | {(0, 1), (4, 3)})
    y = top + 2 * cell + cell / 2
    rounded(ctx, 40 + pad - 4, y - cell * 0.22, 180 - 2 * pad + 8, cell * 0.44, cell * 0.2)
    ctx.set_source_rgba(*rgb("gold", 0.55))
    ctx.fill()
    ball(ctx, 214, 40, 24, "pink")
    star(ctx, 40, 212, 20)


@sprite(BASE + "rules_treasure1", 260, 260)
def rules_treasure1(ctx, w, h):
    rules_frame(ctx, w, h)
    hidden = {(1, 1), (1, 2), (3, 3)}
    pad, top, cell = bingo_card(ctx, 40, 18, 180, "purple", marks={(1, 1), (1, 2), (0, 4)},
                                cell_fill=lambda r, c: 0xF2DDB6 if (r, c) in hidden else None)
    chest(ctx, 40 + pad + 1.5 * cell + cell / 2, top + cell * 1.5, cell * 1.3)
    sparkle(ctx, 200, 40, 10, "gold_light")
    coin(ctx, 214, 214, 18)


@sprite(BASE + "rules_treasure2", 260, 260)
def rules_treasure2(ctx, w, h):
    rules_frame(ctx, w, h)
    path = {(2, 2), (2, 3), (1, 3), (1, 4)}
    pad, top, cell = bingo_card(ctx, 40, 18, 180, "green", marks=path - {(1, 4)})
    ctx.save()
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb("gold_deep", 0.9))
    pts = [(2, 2), (2, 3), (1, 3), (1, 4)]
    for i, (r, c) in enumerate(pts):
        x = 40 + pad + c * cell + cell / 2
        y = top + r * cell + cell / 2
        (ctx.move_to if i == 0 else ctx.line_to)(x, y)
    ctx.stroke()
    ctx.restore()
    chest(ctx, 40 + pad + 4 * cell + cell / 2, top + cell * 1.5, cell * 1.1)


# --- featured entries ----------------------------------------------------------------------------


@sprite(BASE + "featured_escape", 340, 160)
def featured_escape(ctx, w, h):
    tile(ctx, w, h, "green")
    pad, top, cell = bingo_card(ctx, 22, 18, 100, "blue", marks={(2, 2), (2, 1), (3, 1), (4, 1)})
    # an open door at the card's edge
    rounded(ctx, 22 + 100 - 12, top + 3.6 * cell, 22, 30, 6)
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()
    sparkle(ctx, 134, 30, 8, "gold_light")


@sprite(BASE + "featured_cook", 340, 160)
def featured_cook(ctx, w, h):
    tile(ctx, w, h, "orange")
    glow(ctx, 72, 80, 62, "gold_light", 0.7)
    # a pot of coins and gems
    rounded(ctx, 26, 70, 92, 62, 22)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 29, 73, 86, 56, 20)
    vertical(ctx, 70, 132, (0, 0x6E6E90), (1, 0x34345A))
    ctx.fill()
    for cx, cy, r in ((48, 64, 14), (74, 58, 16), (98, 66, 13)):
        coin(ctx, cx, cy, r)
    chip(ctx, 70, 40, 14, "blue")
    sparkle(ctx, 120, 34, 9, "white")


# --- city title ribbons --------------------------------------------------------------------------

CITY_TITLES = ["KYOTO", "STONEHENGE", "SHANGHAI", "CAIRO", "LASVEGAS", "AMAZON", "MOSCOW",
               "RIODEJANEIRO", "SYDNEY"]
CITY_COLOURS = ["pink", "purple", "orange", "gold", "blue", "green", "pink", "orange", "blue"]


def _city_title(colour):
    def draw(ctx, w, h):
        ribbon(ctx, 20, 2, w - 40, h - 4, colour)
    return draw


for _name, _colour in zip(CITY_TITLES, CITY_COLOURS):
    sprite("UI/Mission/" + _name, 190, 40)(_city_title(_colour))
