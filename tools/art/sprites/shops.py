"""The two shops: their windows and cells, the goods' pictures (coin and chip piles, power-up
boxes, sale gifts, the special offers), the corner badges, the tabs, the free gifts and the
power-up panel."""

import math

from artlib.registry import SPRITES, sprite
from artlib.style import (CANDY, R_MEDIUM, R_SMALL, button, candy, card, chip, circle, coin, glow,
                          mix, play_mark, rgb, ribbon, rounded, sparkle, star, star_path,
                          vertical, window)

CELL_BORDER = (22, 22, 22, 22)
HALF_BORDER = (18, 18, 18, 18)


def _item(ctx, name, cx, cy, size):
    """An item icon (90 x 90 source) centred on (cx, cy) at the given size."""
    ctx.save()
    ctx.translate(cx - size / 2, cy - size / 2)
    ctx.scale(size / 90, size / 90)
    SPRITES[name].draw(ctx, 90, 90)
    ctx.restore()


def _cell(ctx, w, h, top, bottom, edge):
    """A shop cell: dark rim, a gold inner line and a glossy body in the cell's colours."""
    rounded(ctx, 2, 2, w - 4, h - 6, R_MEDIUM)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 5, 5, w - 10, h - 12, R_MEDIUM - 3)
    vertical(ctx, 5, h - 7, (0, "gold_light"), (1, edge))
    ctx.fill()
    rounded(ctx, 8, 8, w - 16, h - 18, R_MEDIUM - 5)
    vertical(ctx, 8, h - 10, (0, top), (1, bottom))
    ctx.fill()
    rounded(ctx, 12, 10, w - 24, 18, 9)
    ctx.set_source_rgba(1, 1, 1, 0.16)
    ctx.fill()


# --- windows, tabs and bars ---------------------------------------------------------------------

@sprite("UI/Shop/window", 720, 420, border=(40, 80, 40, 48))
def shop_window(ctx, w, h):
    window(ctx, w, h, header=70)


@sprite("UI/Shop/strip_bg", 200, 120, border=(20, 20, 20, 20))
def strip_bg(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/Shop/tab_on", 180, 52, border=(24, 14, 24, 14))
def tab_on(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite("UI/Shop/tab_off", 180, 52, border=(24, 14, 24, 14))
def tab_off(ctx, w, h):
    button(ctx, w, h, "purple")


@sprite("UI/Shop/counter", 160, 40, border=(20, 10, 20, 10))
def counter(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 3, 3, w - 6, h - 6, (h - 6) / 2)
    vertical(ctx, 3, h - 3, (0, "night"), (1, "indigo"))
    ctx.fill()


@sprite("UI/Shop/btn_info", 48, 48)
def info_button(ctx, w, h):
    circle(ctx, w / 2, h / 2 - 1, w / 2 - 3)
    ctx.set_source_rgba(*rgb(CANDY["blue"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2 - 2, w / 2 - 6)
    vertical(ctx, 4, h - 4, (0, CANDY["blue"][0]), (1, CANDY["blue"][1]))
    ctx.fill()
    circle(ctx, w / 2, h * 0.3, 3.5)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    rounded(ctx, w / 2 - 3.5, h * 0.42, 7, h * 0.34, 3)
    ctx.fill()


# --- cells --------------------------------------------------------------------------------------

CELLS = {
    "cell_gift": ("orchid", "violet", "gold_deep"),
    "cell_gold": (0x3A7BE8, 0x1F3C9E, "gold"),
    "cell_chip": (0xE0508C, 0x8A1F5A, "gold"),
    "cell_pack": (0x2FB38A, 0x166150, "gold"),
    "cell_special": (0xFF9A3C, 0xB8400F, "gold_light"),
}


def _make_cell(name, colours):
    @sprite("UI/Shop/" + name, 170, 320, border=CELL_BORDER)
    def draw(ctx, w, h):
        _cell(ctx, w, h, *colours)
    return draw


for _name, _colours in CELLS.items():
    _make_cell(_name, _colours)


@sprite("UI/Shop/half", 160, 150, border=HALF_BORDER)
def half(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/Shop/caption", 160, 40, border=(26, 8, 26, 8))
def caption(ctx, w, h):
    ribbon(ctx, 0, 2, w, h - 4, "gold")


# --- goods --------------------------------------------------------------------------------------

def _coin_pile(ctx, w, h, n):
    glow(ctx, w / 2, h * 0.55, w * 0.45, "gold_light", 0.25 + 0.05 * n)
    spots = [(0.5, 0.62), (0.3, 0.7), (0.7, 0.7), (0.4, 0.46), (0.62, 0.46), (0.5, 0.3),
             (0.2, 0.5), (0.8, 0.52)]
    r = w * (0.2 - 0.008 * n)
    for x, y in spots[:n][::-1]:
        coin(ctx, w * x, h * y, r)
    sparkle(ctx, w * 0.82, h * 0.18, 7)


COIN_PACKS = {0: 2, 2: 3, 3: 4, 4: 6, 5: 8}
for _id, _n in COIN_PACKS.items():
    sprite("UI/Shop/coin_%d" % _id, 96, 80)(lambda ctx, w, h, n=_n: _coin_pile(ctx, w, h, n))


def _chip_pile(ctx, w, h, n):
    glow(ctx, w / 2, h * 0.55, w * 0.45, "orchid", 0.2 + 0.05 * n)
    cols = ("pink", "blue", "green", "orange", "purple")
    stacks = [(0.5, 0.64), (0.3, 0.7), (0.7, 0.7), (0.4, 0.44), (0.62, 0.44), (0.5, 0.26)]
    r = w * (0.19 - 0.008 * n)
    for i, (x, y) in enumerate(stacks[:n][::-1]):
        chip(ctx, w * x, h * y, r, cols[i % len(cols)])
    sparkle(ctx, w * 0.84, h * 0.18, 7)


CHIP_PACKS = {6: 2, 7: 3, 8: 4, 9: 5, 10: 6}
for _id, _n in CHIP_PACKS.items():
    sprite("UI/Shop/chip_%d" % _id, 96, 80)(lambda ctx, w, h, n=_n: _chip_pile(ctx, w, h, n))


def _boxes(ctx, w, h, boxes):
    glow(ctx, w / 2, h * 0.55, w * 0.5, "gold_light", 0.35)
    for name, x, y, s in boxes:
        _item(ctx, name, w * x, h * y, w * s)
    sparkle(ctx, w * 0.86, h * 0.14, 9)


POWER_UP_PACKS = {
    23: [("Item/item_15", 0.5, 0.55, 0.7)],
    24: [("Item/item_14", 0.34, 0.58, 0.55), ("Item/item_15", 0.66, 0.58, 0.55)],
    25: [("Item/item_15", 0.3, 0.64, 0.5), ("Item/item_14", 0.7, 0.64, 0.5),
         ("Item/item_13", 0.5, 0.4, 0.55)],
    26: [("Item/item_15", 0.22, 0.66, 0.46), ("Item/item_14", 0.78, 0.66, 0.46),
         ("Item/item_13", 0.5, 0.62, 0.52), ("Item/item_16", 0.5, 0.3, 0.42)],
}
for _id, _boxes_of in POWER_UP_PACKS.items():
    sprite("UI/Shop/shop_%d" % _id, 120, 100)(
        lambda ctx, w, h, b=_boxes_of: _boxes(ctx, w, h, b))


def _sale(ctx, w, h, box, extra):
    glow(ctx, w / 2, h * 0.5, w * 0.5, "gold_light", 0.45)
    _item(ctx, box, w * 0.5, h * 0.56, w * 0.72)
    for name, x, y, s in extra:
        _item(ctx, name, w * x, h * y, w * s)
    sparkle(ctx, w * 0.85, h * 0.15, 9)
    sparkle(ctx, w * 0.14, h * 0.3, 6)


GIFT_SALES = {
    28: ("Item/item_15", [("Item/item_11", 0.2, 0.78, 0.34)]),
    29: ("Item/item_14", [("Item/item_11", 0.2, 0.78, 0.34), ("Item/item_12", 0.8, 0.78, 0.34)]),
    30: ("Item/item_13", [("Item/item_11", 0.18, 0.78, 0.36), ("Item/item_12", 0.82, 0.78, 0.36),
                          ("Item/item_16", 0.5, 0.2, 0.3)]),
}
for _id, (_box, _extra) in GIFT_SALES.items():
    sprite("UI/Shop/shop_%d" % _id, 120, 100)(
        lambda ctx, w, h, b=_box, e=_extra: _sale(ctx, w, h, b, e))


def _card_picture(ctx, w, h, colour, emblem):
    """A gold-edged membership card with an emblem."""
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.4)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.12)
    cw, ch = w * 0.78, h * 0.56
    candy(ctx, -cw / 2, -ch / 2, cw, ch, R_SMALL + 2, colour, shadow=False)
    rounded(ctx, -cw / 2 + 8, ch / 2 - 16, cw - 16, 6, 3)
    ctx.set_source_rgba(*rgb("gold_light", 0.8))
    ctx.fill()
    emblem(ctx, 0, -ch * 0.06, ch * 0.3)
    ctx.restore()
    sparkle(ctx, w * 0.86, h * 0.16, 8)


def _crown(ctx, cx, cy, r):
    ctx.move_to(cx - r, cy + r * 0.6)
    for i, (dx, dy) in enumerate(((-1, -0.6), (-0.5, 0.05), (0, -0.9), (0.5, 0.05), (1, -0.6),
                                  (1, 0.6))):
        ctx.line_to(cx + dx * r, cy + dy * r)
    ctx.close_path()
    vertical(ctx, cy - r, cy + r, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(2)
    ctx.stroke()


def _star_emblem(ctx, cx, cy, r):
    star(ctx, cx, cy, r * 1.1)


def _ticket_emblem(ctx, cx, cy, r):
    _item(ctx, "Item/item_17", cx, cy, r * 3)


@sprite("UI/Shop/shop_31", 120, 100)
def vip_card(ctx, w, h):
    _card_picture(ctx, w, h, "purple", _crown)


@sprite("UI/Shop/shop_45", 120, 100)
def jackpot_vip(ctx, w, h):
    _card_picture(ctx, w, h, "gold", _crown)
    _item(ctx, "Item/item_11", w * 0.2, h * 0.8, w * 0.3)


@sprite("UI/Shop/shop_32", 120, 100)
def pass_card(ctx, w, h):
    _card_picture(ctx, w, h, "blue", _ticket_emblem)


@sprite("UI/Shop/shop_34", 120, 100)
def lucky_sale(ctx, w, h):
    glow(ctx, w / 2, h * 0.5, w * 0.5, "gold_light", 0.5)
    _item(ctx, "Item/item_11", w * 0.32, h * 0.62, w * 0.5)
    _item(ctx, "Item/item_12", w * 0.68, h * 0.62, w * 0.5)
    # a four-leaf clover of luck above the goods
    for i in range(4):
        a = i * math.pi / 2 + math.pi / 4
        circle(ctx, w * 0.5 + math.cos(a) * 9, h * 0.26 + math.sin(a) * 9, 9)
        ctx.set_source_rgba(*rgb(CANDY["green"][1]))
        ctx.fill()
    circle(ctx, w * 0.5, h * 0.26, 4)
    ctx.set_source_rgba(*rgb(CANDY["green"][0]))
    ctx.fill()
    sparkle(ctx, w * 0.86, h * 0.14, 8)


@sprite("UI/Shop/shop_27", 120, 100)
def daub_cell(ctx, w, h):
    glow(ctx, w / 2, h * 0.5, w * 0.5, "gold_light", 0.5)
    _item(ctx, "Item/item_10", w * 0.5, h * 0.52, w * 0.8)


@sprite("UI/Shop/shop_1", 80, 70)
def free_video(ctx, w, h):
    _item(ctx, "Item/item_11", w * 0.42, h * 0.56, h * 0.86)
    play_mark(ctx, w * 0.76, h * 0.3, h * 0.2, CANDY["green"][1])


@sprite("UI/Shop/shop_11", 80, 70)
def daily_gift(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.35)
    _item(ctx, "Item/item_13", w / 2, h * 0.54, h * 0.9)


@sprite("UI/Shop/img_random", 80, 70)
def random_gift(ctx, w, h):
    """The unopened daily gift: a box with a question mark of sparkles."""
    glow(ctx, w / 2, h / 2, w * 0.5, "orchid", 0.5)
    _item(ctx, "Item/item_14", w / 2, h * 0.56, h * 0.9)
    sparkle(ctx, w * 0.82, h * 0.16, 7)
    sparkle(ctx, w * 0.16, h * 0.26, 5)


@sprite("UI/Shop/img_get", 64, 64)
def got_mark(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2 - 1, w / 2 - 6)
    vertical(ctx, 6, h - 6, (0, CANDY["green"][0]), (1, CANDY["green"][1]))
    ctx.fill()
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_line_width(7)
    ctx.move_to(w * 0.28, h * 0.52)
    ctx.line_to(w * 0.44, h * 0.68)
    ctx.line_to(w * 0.74, h * 0.34)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("UI/Shop/red_dot", 20, 20)
def red_dot(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    ctx.set_source_rgba(*rgb(CANDY["pink"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2 - 1, w / 2 - 3)
    ctx.set_source_rgba(*rgb(CANDY["pink"][1]))
    ctx.fill()


DAILY = {"daily_coin_s": ("Item/item_11", 1), "daily_coin_l": ("Item/item_11", 3),
         "daily_chip_s": ("Item/item_12", 1), "daily_chip_l": ("Item/item_12", 3)}


def _daily_icon(ctx, w, h, name, n):
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.3)
    spots = [(0.5, 0.55, 0.8)] if n == 1 else [(0.3, 0.62, 0.6), (0.7, 0.62, 0.6),
                                                (0.5, 0.4, 0.66)]
    for x, y, s in spots:
        _item(ctx, name, w * x, h * y, h * s)


for _name, (_src, _n) in DAILY.items():
    sprite("UI/Shop/" + _name, 80, 70)(
        lambda ctx, w, h, s=_src, n=_n: _daily_icon(ctx, w, h, s, n))


# --- badges: the words are Texts over them ------------------------------------------------------

def _burst(ctx, w, h, colour, points=12):
    hi, body, dark = CANDY[colour]
    star_path(ctx, w / 2, h / 2, w * 0.48, w * 0.39, points=points)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    star_path(ctx, w / 2, h / 2, w * 0.44, w * 0.35, points=points)
    vertical(ctx, 0, h, (0, hi), (0.6, body), (1, dark))
    ctx.fill()
    sparkle(ctx, w * 0.78, h * 0.2, 5)


@sprite("UI/Shop/off_50", 64, 64)
def off_sale(ctx, w, h):
    _burst(ctx, w, h, "pink")


@sprite("UI/Shop/off_hot", 64, 64)
def off_hot(ctx, w, h):
    _burst(ctx, w, h, "orange")


@sprite("UI/Shop/off_best", 64, 64)
def off_best(ctx, w, h):
    _burst(ctx, w, h, "blue")


@sprite("UI/Shop/shop_100more", 64, 64)
def double_more(ctx, w, h):
    _burst(ctx, w, h, "green", points=14)


# --- the power-up panel -------------------------------------------------------------------------

@sprite("UI/Shop/panel_bg", 400, 320, border=CELL_BORDER)
def panel_bg(ctx, w, h):
    _cell(ctx, w, h, 0x3C2A8C, 0x1E1250, "gold")


GRADES = {"epic": "purple", "rare": "blue", "common": "green"}
for _grade, _col in GRADES.items():
    sprite("UI/Shop/grade_%s" % _grade, 120, 36, border=(20, 8, 20, 8))(
        lambda ctx, w, h, c=_col: button(ctx, w, h, c, r=R_SMALL + 4))


@sprite("UI/Shop/line_bg", 116, 78, border=(14, 14, 14, 14))
def line_bg(ctx, w, h):
    card(ctx, 0, 0, w, h, r=R_SMALL + 4, tone="dark")


@sprite("UI/Shop/grade_flash", 140, 48)
def grade_flash(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.5, "gold_light", 0.9)


# --- the tabbed shop ----------------------------------------------------------------------------

@sprite("UI/ShopNew/shop_bg_01", 180, 330, border=CELL_BORDER)
def tab_cell(ctx, w, h):
    _cell(ctx, w, h, 0x3A7BE8, 0x1F3C9E, "gold")


@sprite("UI/ShopNew/shop_bg_03", 180, 330, border=CELL_BORDER)
def tab_cell_gold(ctx, w, h):
    _cell(ctx, w, h, "orchid", "violet", "gold_deep")


@sprite("UI/ShopNew/shop_ad", 80, 70)
def tab_ad(ctx, w, h):
    free_video(ctx, w, h)


@sprite("UI/ShopNew/vips", 150, 170)
def vip_block(ctx, w, h):
    glow(ctx, w / 2, h * 0.4, w * 0.5, "gold_light", 0.45)
    _card_picture(ctx, w, h * 0.7, "purple", _crown)
    for i, name in enumerate(("Item/item_11", "Item/item_16")):
        _item(ctx, name, w * (0.3 + 0.4 * i), h * 0.82, h * 0.26)


SALE_TITLES = ("pink", "orange", "blue", "green", "purple", "gold", "pink", "orange", "blue",
               "green", "purple")
for _i, _col in enumerate(SALE_TITLES):
    sprite("UI/ShopNew/shop_saletitle_0%d" % (_i + 1), 150, 40, border=(26, 8, 26, 8))(
        lambda ctx, w, h, c=_col: ribbon(ctx, 0, 2, w, h - 4, c))


@sprite("UI/Common/dollor", 40, 40)
def dollar(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2 - 1, w / 2 - 4)
    vertical(ctx, 2, h - 2, (0, CANDY["green"][0]), (1, CANDY["green"][1]))
    ctx.fill()
    # an S with a bar through it, drawn as strokes
    ctx.set_line_width(3.5)
    ctx.set_line_cap(1)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.new_path()
    ctx.arc(w / 2, h * 0.38, w * 0.14, math.pi * 0.1, math.pi * 1.5)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(w / 2, h * 0.62, w * 0.14, math.pi * 1.1, math.pi * 2.5)
    ctx.stroke()
    ctx.move_to(w / 2, h * 0.16)
    ctx.line_to(w / 2, h * 0.84)
    ctx.stroke()


@sprite("UI/Shop/btn_buy", 140, 50, border=(22, 12, 22, 14))
def buy_button(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("UI/Shop/btn_free", 140, 50, border=(22, 12, 22, 14))
def free_button(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite("UI/Shop/btn_off", 140, 50, border=(22, 12, 22, 14))
def off_button(ctx, w, h):
    button(ctx, w, h, "purple")
