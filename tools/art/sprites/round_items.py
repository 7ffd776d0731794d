"""The round's power-ups on screen: the meter's parts and looks, the markers of buried items,
the trails and bursts of their effects, the doubling badges, the coin offer and the daub-alert
bubble. Sizes match tools/scenes/game_extras.py."""

import math

from artlib.registry import SPRITES, sprite
from artlib.style import (CANDY, OUTLINE, R_MEDIUM, R_SMALL, candy, circle, coin, glow, gloss,
                          mix, radial, rgb, rounded, soft_shadow, sparkle, star_path, vertical)


def _icon(ctx, item_id, x, y, size):
    """Draws the power-up icon "Item/item_<id>" (90 x 90) into a size x size box at x, y."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / 90, size / 90)
    SPRITES[f"Item/item_{item_id}"].draw(ctx, 90, 90)
    ctx.restore()


def _panel(ctx, w, h, r, top, bottom, edge):
    rounded(ctx, 1.5, 1.5, w - 3, h - 3, r)
    ctx.set_source_rgba(*rgb(edge))
    ctx.fill()
    rounded(ctx, 4, 4, w - 8, h - 8, r - 2)
    vertical(ctx, 4, h - 4, (0, top), (1, bottom))
    ctx.fill()


# --- buried items: a glint over the cell and the item's picture in its lower corner ------------

def _marker(item_id, tint):
    def draw(ctx, w, h):
        rounded(ctx, 2, 2, w - 4, h - 4, 7)
        radial(ctx, w * 0.72, h * 0.72, w * 0.8, (0, tint, 0.55), (0.6, tint, 0.22), (1, tint, 0))
        ctx.fill()
        rounded(ctx, 2, 2, w - 4, h - 4, 7)
        ctx.set_source_rgba(*rgb(tint, 0.9))
        ctx.set_line_width(2)
        ctx.stroke()
        _icon(ctx, item_id, w - 19, h - 19, 18)
        sparkle(ctx, 7, 7, 4, alpha=0.9)

    return draw


for _kind, _item, _tint in ((5, 1, "gold"), (2, 2, "orange"), (3, 3, 0x8A4DFF), (4, 4, "pink")):
    sprite(f"Item/itembg_{_kind}", 34, 34)(_marker(_item, _tint))


# --- the meter --------------------------------------------------------------------------------

@sprite("Item/itemIcon", 40, 40)
def cooling_icon(ctx, w, h):
    """An hourglass: the meter is cooling down."""
    cx = w / 2
    ctx.set_line_join(1)

    def glass(c):
        c.move_to(cx - 11, 7)
        c.line_to(cx + 11, 7)
        c.curve_to(cx + 11, 16, cx + 3, 18, cx + 3, 20)
        c.curve_to(cx + 3, 22, cx + 11, 24, cx + 11, 33)
        c.line_to(cx - 11, 33)
        c.curve_to(cx - 11, 24, cx - 3, 22, cx - 3, 20)
        c.curve_to(cx - 3, 18, cx - 11, 16, cx - 11, 7)
        c.close_path()

    glass(ctx)
    ctx.set_source_rgba(*rgb("white", 0.85))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.move_to(cx - 6, 30)
    ctx.line_to(cx + 6, 30)
    ctx.line_to(cx, 23)
    ctx.close_path()
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()
    for y in (5, 33):
        rounded(ctx, cx - 14, y - 2, 28, 5, 2)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()


@sprite("Game/itemIconBg_3", 52, 52)
def meter_icon_fast(ctx, w, h):
    """The meter button after an energy ball: a charged blue ring."""
    glow(ctx, w / 2, h / 2, w / 2, "blue", 0.7)
    circle(ctx, w / 2, h / 2, 21)
    ctx.set_source_rgba(*rgb(CANDY["blue"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2, 18)
    vertical(ctx, 8, 44, (0, CANDY["blue"][0]), (1, CANDY["blue"][1]))
    ctx.fill()
    for a in range(0, 360, 45):
        x = w / 2 + 22 * math.cos(math.radians(a))
        y = h / 2 + 22 * math.sin(math.radians(a))
        sparkle(ctx, x, y, 3, alpha=0.9)


@sprite("Game/itembar", 170, 66, border=(30, 24, 30, 24))
def meter_frame_fast(ctx, w, h):
    """The meter frame once the cool-down is halved: cooler, with a clock-blue rim."""
    soft_shadow(ctx, lambda c: rounded(c, 3, 3, w - 6, h - 12, h / 2 - 6))
    rounded(ctx, 3, 3, w - 6, h - 12, h / 2 - 6)
    ctx.set_source_rgba(*rgb(CANDY["blue"][2]))
    ctx.fill()
    rounded(ctx, 6, 6, w - 12, h - 18, h / 2 - 9)
    vertical(ctx, 6, h - 12, (0, CANDY["blue"][0]), (1, mix(CANDY["blue"][1], "indigo", 0.4)))
    ctx.fill()
    gloss(ctx, 10, 8, w - 20, (h - 18) / 2, 10, 0.3)


def _switch(on):
    def draw(ctx, w, h):
        colour = "green" if on else "purple"
        rounded(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
        ctx.set_source_rgba(*rgb(CANDY[colour][2]))
        ctx.fill()
        rounded(ctx, 3, 3, w - 6, h - 6, h / 2 - 3)
        vertical(ctx, 3, h - 3, (0, mix(CANDY[colour][1], "night", 0.3)), (1, CANDY[colour][1]))
        ctx.fill()

    return draw


sprite("Game/itembutton03", 44, 22)(_switch(True))
sprite("Game/itembutton04", 44, 22)(_switch(False))


@sprite("Game/switch_knob", 20, 20)
def switch_knob(ctx, w, h):
    circle(ctx, w / 2, h / 2, 9)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, 7.5)
    vertical(ctx, 2, 18, (0, "white"), (1, "cream_shade"))
    ctx.fill()


@sprite("Game/meter_glow", 66, 66)
def meter_glow(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.9)
    for i in range(8):
        a = i * math.pi / 4
        sparkle(ctx, w / 2 + 27 * math.cos(a), h / 2 + 27 * math.sin(a), 4 if i % 2 else 6)


@sprite("Game/use_burst", 60, 60)
def use_burst(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    for i in range(12):
        ctx.rotate(math.pi / 6)
        ctx.move_to(0, -8)
        ctx.line_to(3, -28)
        ctx.line_to(-3, -28)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light" if i % 2 else "white", 0.85))
        ctx.fill()
    ctx.restore()
    glow(ctx, w / 2, h / 2, 16, "white", 0.9)


@sprite("Game/trail_star", 26, 26)
def trail_star(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.8)
    sparkle(ctx, w / 2, h / 2, 11)


@sprite("Game/speed_up", 64, 64)
def speed_up(ctx, w, h):
    """The flash of an energy ball: a bolt in a blue burst."""
    glow(ctx, w / 2, h / 2, w / 2, "blue", 0.85)
    ctx.move_to(36, 6)
    ctx.line_to(18, 36)
    ctx.line_to(31, 36)
    ctx.line_to(26, 58)
    ctx.line_to(46, 26)
    ctx.line_to(33, 26)
    ctx.close_path()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    vertical(ctx, 6, 58, (0, "gold_light"), (1, "gold"))
    ctx.fill()


@sprite("Game/shop_slot", 50, 44)
def shop_slot(ctx, w, h):
    candy(ctx, 2, 1, w - 4, h - 8, R_SMALL + 2, "blue")


@sprite("Game/plus_badge", 18, 18)
def plus_badge(ctx, w, h):
    circle(ctx, w / 2, h / 2, 8.5)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()
    circle(ctx, w / 2, h / 2, 7)
    ctx.set_source_rgba(*rgb(CANDY["green"][1]))
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.rectangle(w / 2 - 4, h / 2 - 1.2, 8, 2.4)
    ctx.rectangle(w / 2 - 1.2, h / 2 - 4, 2.4, 8)
    ctx.fill()


# --- doublings, the coin offer and the bulb's bubble -----------------------------------------

def _badge(item_id, colour):
    def draw(ctx, w, h):
        glow(ctx, w / 2, h / 2, w / 2, CANDY[colour][0], 0.6)
        circle(ctx, w / 2, h / 2, 20)
        ctx.set_source_rgba(*rgb(CANDY[colour][2]))
        ctx.fill()
        circle(ctx, w / 2, h / 2, 17.5)
        vertical(ctx, 6, 42, (0, CANDY[colour][0]), (1, CANDY[colour][1]))
        ctx.fill()
        _icon(ctx, item_id, 9, 9, 30)

    return draw


sprite("Game/badge_double_exp", 48, 48)(_badge(8, "purple"))
sprite("Game/badge_double_coin", 48, 48)(_badge(9, "gold"))


@sprite("Game/offer_panel", 230, 150, border=(24, 24, 24, 24))
def offer_panel(ctx, w, h):
    soft_shadow(ctx, lambda c: rounded(c, 2, 2, w - 4, h - 10, R_MEDIUM))
    rounded(ctx, 2, 2, w - 4, h - 10, R_MEDIUM)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 5, 5, w - 10, h - 16, R_MEDIUM - 3)
    vertical(ctx, 5, h - 11, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    rounded(ctx, 9, 9, w - 18, h - 24, R_MEDIUM - 6)
    vertical(ctx, 9, h - 15, (0, "panel_top"), (1, "panel_bottom"))
    ctx.fill()


@sprite("Game/offer_slot", 56, 56)
def offer_slot(ctx, w, h):
    circle(ctx, w / 2, h / 2, 26)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, 23)
    radial(ctx, w / 2, h / 2 - 6, 26, (0, "orchid"), (1, "indigo"))
    ctx.fill()


@sprite("Game/bulb_bubble", 280, 78, border=(24, 20, 24, 28))
def bulb_bubble(ctx, w, h):
    def shape(c):
        rounded(c, 3, 3, w - 6, h - 20, R_MEDIUM)
        c.move_to(w - 70, h - 18)
        c.line_to(w - 52, h - 3)
        c.line_to(w - 48, h - 18)
        c.close_path()

    soft_shadow(ctx, shape)
    shape(ctx)
    ctx.set_source_rgba(*rgb("cream"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.set_line_width(OUTLINE - 1)
    ctx.stroke()


# --- the effects of uncovered items -------------------------------------------------------------

@sprite("Game/use_puff", 50, 50)
def use_puff(ctx, w, h):
    for x, y, r in ((25, 28, 14), (14, 24, 9), (36, 22, 10), (24, 14, 8)):
        radial(ctx, x, y, r, (0, "white", 0.9), (1, "white", 0))
        circle(ctx, x, y, r)
        ctx.fill()
    sparkle(ctx, 38, 10, 6)
    sparkle(ctx, 10, 38, 4)


@sprite("Game/burst_gold", 64, 64)
def burst_gold(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.7)
    for x, y, r in ((20, 22, 9), (42, 18, 8), (32, 38, 11), (48, 42, 7), (16, 44, 7)):
        coin(ctx, x, y, r)
    sparkle(ctx, 54, 10, 6)


@sprite("Game/burst_box", 64, 64)
def burst_box(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2 + 6)
    for i in range(10):
        ctx.rotate(math.pi / 5)
        ctx.move_to(-3, -6)
        ctx.line_to(0, -30)
        ctx.line_to(3, -6)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", 0.8))
        ctx.fill()
    ctx.restore()
    _icon(ctx, 2, 14, 16, 36)


@sprite("Game/burst_bomb", 96, 96)
def burst_bomb(ctx, w, h):
    """The blast: an orange star of flame with a white-hot heart."""
    radial(ctx, w / 2, h / 2, w / 2, (0, "white", 1), (0.3, "gold_light", 0.95),
           (0.65, "gold_deep", 0.7), (1, "gold_deep", 0))
    star_path(ctx, w / 2, h / 2, 46, 24, points=9)
    ctx.fill()
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        sparkle(ctx, w / 2 + 38 * math.cos(a), h / 2 + 38 * math.sin(a), 5)


@sprite("Game/bulb_off", 48, 48)
def bulb_off(ctx, w, h):
    """The bulb while the daub alert is off: clear glass over a dark filament, clearly a bulb
    waiting to be switched on."""
    from artlib.style import fill
    from sprites.round import bulb_base, bulb_shape, filament

    bulb_shape(ctx, w, h)
    radial(ctx, w * 0.42, h * 0.3, w * 0.36, (0, "white", 0.95), (0.6, 0xD8E4F4, 0.9),
           (1, 0x9FB2D6, 0.9))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.set_line_width(2)
    ctx.stroke()
    filament(ctx, w, h, "panel_edge", 0.8)
    bulb_base(ctx, w, h, 0xC8C2D8, 0x7C7496)
    circle(ctx, w * 0.4, h * 0.27, 3.2)
    fill(ctx, "white", 0.9)


@sprite("UI/Gift/gift_daubalert", 120, 120)
def gift_daub_alert(ctx, w, h):
    """The daub-alert offer's picture: a glowing bulb over a stack of rays."""
    ctx.save()
    ctx.translate(w / 2, h / 2)
    for i in range(16):
        ctx.rotate(math.pi / 8)
        ctx.move_to(-4, -10)
        ctx.line_to(0, -58)
        ctx.line_to(4, -10)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", 0.35 if i % 2 else 0.6))
        ctx.fill()
    ctx.restore()
    glow(ctx, w / 2, h / 2, 48, "gold_light", 0.7)
    _icon(ctx, 10, 15, 12, 90)
    sparkle(ctx, 100, 22, 9)
    sparkle(ctx, 20, 96, 6)
