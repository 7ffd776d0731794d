"""Reward and power-up icons ("Sprite/Item/item_<id>", ids of the reward table), 90 x 90."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, OUTLINE, ball, candy, circle, coin, glow, mix, rgb, rounded,
                          sparkle, star, star_path, vertical)

S = 90  # drawn at the offer panel's size; smaller slots scale it down


def icon(item_id):
    return sprite(f"Item/item_{item_id}", S, S)


def outlined(ctx, path, colour, y0=0, y1=S):
    """A candy-coloured shape with the outline of its own dark tone."""
    hi, body, dark = CANDY[colour]
    ctx.save()
    ctx.set_line_join(1)
    path(ctx)
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(OUTLINE * 2)
    ctx.stroke_preserve()
    ctx.fill()
    path(ctx)
    vertical(ctx, y0, y1, (0, hi), (0.55, body), (1, mix(body, dark, 0.35)))
    ctx.fill()
    ctx.restore()


def chip_side(ctx, cx, cy, rx, ry, colour):
    """A casino chip seen from the side: a short cylinder with a striped rim."""
    hi, body, dark = CANDY[colour]
    t = ry * 0.9
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, ry / rx)
    ctx.new_path()
    ctx.arc(0, t * rx / ry, rx, 0, math.pi)
    ctx.arc_negative(0, 0, rx, math.pi, 0)
    ctx.close_path()
    ctx.restore()
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, ry / rx)
    circle(ctx, 0, 0, rx)
    ctx.restore()
    vertical(ctx, cy - ry, cy + ry, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, ry / rx)
    circle(ctx, 0, 0, rx * 0.6)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(2)
    ctx.stroke()
    for k in (-0.6, 0, 0.6):
        x = cx + k * rx
        ctx.rectangle(x - 2.5, cy + 1, 5, t)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.fill()


def gift(ctx, colour):
    """A wrapped box with a gold ribbon and bow."""
    outlined(ctx, lambda c: rounded(c, 14, 38, 62, 42, 8), colour, 38, 80)
    outlined(ctx, lambda c: rounded(c, 10, 28, 70, 16, 6), colour, 28, 44)
    for x, y, w, h in ((39, 28, 12, 52),):
        rounded(ctx, x, y, w, h, 3)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()
        rounded(ctx, x + 2, y + 1, w - 4, h - 2, 2)
        vertical(ctx, y, y + h, (0, "gold_light"), (1, "gold"))
        ctx.fill()
    for side in (-1, 1):
        def loop(c, side=side):
            c.new_sub_path()
            c.save()
            c.translate(45 + side * 12, 20)
            c.rotate(side * 0.35)
            c.scale(1.3, 0.8)
            c.arc(0, 0, 9, 0, 2 * math.pi)
            c.restore()
        outlined(ctx, loop, "gold", 10, 30)
    circle(ctx, 45, 25, 6)
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()


@icon(0)
def red_star(ctx, w, h):
    glow(ctx, 45, 46, 44, "gold_light", 0.35)
    hi, body, dark = CANDY["pink"]
    star_path(ctx, 45, 48, 38)
    ctx.set_line_join(1)
    ctx.set_line_width(OUTLINE * 2)
    ctx.set_source_rgba(*rgb(dark))
    ctx.stroke_preserve()
    ctx.fill()
    star_path(ctx, 45, 47, 34)
    vertical(ctx, 10, 80, (0, hi), (0.6, body), (1, dark))
    ctx.fill()
    star_path(ctx, 42, 42, 14)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()


@icon(1)
def coin_bag(ctx, w, h):
    def bag(c):
        c.move_to(30, 30)
        c.curve_to(6, 48, 10, 82, 45, 82)
        c.curve_to(80, 82, 84, 48, 60, 30)
        c.close_path()

    outlined(ctx, bag, "orange", 30, 82)
    outlined(ctx, lambda c: rounded(c, 28, 22, 34, 12, 6), "gold", 22, 34)
    outlined(ctx, lambda c: (c.move_to(32, 22), c.line_to(26, 8), c.line_to(45, 16),
                             c.line_to(64, 8), c.line_to(58, 22), c.close_path()), "orange", 8, 22)
    coin(ctx, 45, 58, 16)


@icon(2)
def chest(ctx, w, h):
    outlined(ctx, lambda c: rounded(c, 12, 42, 66, 38, 6), "orange", 42, 80)

    def lid(c):
        c.move_to(12, 44)
        c.curve_to(12, 18, 78, 18, 78, 44)
        c.close_path()

    outlined(ctx, lid, "orange", 20, 44)
    for x in (22, 62):
        rounded(ctx, x, 24, 7, 56, 2)
        ctx.set_source_rgba(*rgb("gold"))
        ctx.fill()
    rounded(ctx, 37, 40, 16, 18, 4)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, 39, 42, 12, 14, 3)
    vertical(ctx, 42, 56, (0, "gold_light"), (1, "gold"))
    ctx.fill()
    sparkle(ctx, 72, 20, 8)


@icon(3)
def bomb(ctx, w, h):
    ctx.set_line_cap(1)
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.move_to(54, 26)
    ctx.curve_to(60, 12, 70, 14, 72, 10)
    ctx.stroke()
    circle(ctx, 40, 54, 30)
    ctx.set_source_rgba(*rgb(0x1A1236))
    ctx.fill()
    circle(ctx, 40, 53, 27)
    vertical(ctx, 26, 82, (0, 0x5A4A8A), (1, 0x241A48))
    ctx.fill()
    rounded(ctx, 48, 20, 14, 12, 3)
    ctx.set_source_rgba(*rgb(0x3A3060))
    ctx.fill()
    circle(ctx, 30, 42, 7)
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.fill()
    glow(ctx, 73, 10, 12, "gold_light", 0.9)
    sparkle(ctx, 73, 10, 9, "white")


@icon(4)
def instant_bingo(ctx, w, h):
    glow(ctx, 45, 45, 45, "gold_light", 0.5)
    ball(ctx, 45, 46, 36, "gold")
    star(ctx, 45, 47, 18)


@icon(5)
def triple_star(ctx, w, h):
    for cx, cy, r in ((22, 56, 20), (68, 56, 20), (45, 38, 28)):
        star(ctx, cx, cy, r)


@icon(6)
def energy_ball(ctx, w, h):
    glow(ctx, 45, 45, 45, "blue", 0.55)
    ball(ctx, 45, 46, 32, "blue")

    def bolt(c):
        c.move_to(50, 22)
        c.line_to(34, 48)
        c.line_to(45, 48)
        c.line_to(40, 70)
        c.line_to(58, 40)
        c.line_to(47, 40)
        c.close_path()

    outlined(ctx, bolt, "gold", 22, 70)


@icon(7)
def cool_down(ctx, w, h):
    outlined(ctx, lambda c: rounded(c, 38, 6, 14, 10, 3), "blue", 6, 16)
    outlined(ctx, lambda c: circle(c, 45, 50, 33), "blue", 16, 84)
    circle(ctx, 45, 50, 25)
    vertical(ctx, 25, 75, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    ctx.move_to(45, 50)
    ctx.arc(45, 50, 22, -math.pi / 2, math.pi * 0.3)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(CANDY["blue"][0], 0.8))
    ctx.fill()
    ctx.set_line_cap(1)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.move_to(45, 50)
    ctx.line_to(45, 34)
    ctx.stroke()


def chevrons(ctx, colour):
    for dy in (0, 22):
        def chev(c, dy=dy):
            c.move_to(20, 50 - dy)
            c.line_to(45, 28 - dy)
            c.line_to(70, 50 - dy)
            c.line_to(70, 64 - dy)
            c.line_to(45, 42 - dy)
            c.line_to(20, 64 - dy)
            c.close_path()
        outlined(ctx, chev, colour, 10, 70)


@icon(8)
def double_exp(ctx, w, h):
    candy(ctx, 8, 8, 74, 74, 22, "green")
    ctx.save()
    ctx.translate(0, 16)
    chevrons(ctx, "gold")
    ctx.restore()


@icon(9)
def double_coin(ctx, w, h):
    coin(ctx, 34, 52, 26)
    coin(ctx, 56, 40, 26)
    sparkle(ctx, 76, 16, 8)


@icon(10)
def daub_alert(ctx, w, h):
    def bell(c):
        c.move_to(45, 12)
        c.curve_to(24, 12, 22, 34, 22, 50)
        c.line_to(14, 66)
        c.line_to(76, 66)
        c.line_to(68, 50)
        c.curve_to(68, 34, 66, 12, 45, 12)
        c.close_path()

    outlined(ctx, bell, "gold", 12, 66)
    outlined(ctx, lambda c: circle(c, 45, 72, 9), "orange", 63, 81)
    ctx.set_line_cap(1)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*rgb("gold_light"))
    for start in (-0.75, math.pi + 0.35):  # ringing lines, upper right and upper left
        for r in (34, 42):
            ctx.new_path()
            ctx.arc(45, 40, r, start, start + 0.4)
            ctx.stroke()


@icon(11)
def coins(ctx, w, h):
    for x, y, r in ((30, 58, 20), (60, 60, 19), (45, 36, 22)):
        coin(ctx, x, y, r)
    sparkle(ctx, 70, 22, 8)


@icon(12)
def credits(ctx, w, h):
    for i, col in enumerate(("blue", "green", "pink", "orange")):
        chip_side(ctx, 45, 68 - i * 13, 30, 12, col)
    sparkle(ctx, 76, 16, 8)


@icon(13)
def epic_box(ctx, w, h):
    glow(ctx, 45, 50, 45, "orchid", 0.6)
    gift(ctx, "purple")


@icon(14)
def rare_box(ctx, w, h):
    gift(ctx, "blue")


@icon(15)
def common_box(ctx, w, h):
    gift(ctx, "green")


@icon(16)
def random_power_up(ctx, w, h):
    glow(ctx, 45, 45, 45, "white", 0.5)
    g_cols = ("pink", "orange", "gold", "green", "blue", "purple")
    for i, col in enumerate(g_cols):
        ctx.move_to(45, 48)
        ctx.arc(45, 48, 34, i * math.pi / 3, (i + 1) * math.pi / 3)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(CANDY[col][1]))
        ctx.fill()
    circle(ctx, 45, 48, 34)
    ctx.set_line_width(OUTLINE * 2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.stroke()
    circle(ctx, 45, 48, 14)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    star(ctx, 45, 48, 11)
    for x, y, r in ((14, 14, 8), (76, 20, 7), (78, 78, 6)):
        sparkle(ctx, x, y, r)


@icon(17)
def ticket(ctx, w, h):
    ctx.save()
    ctx.translate(45, 46)
    ctx.rotate(-0.3)

    def shape(c):
        rounded(c, -38, -22, 76, 44, 8)

    outlined(ctx, shape, "orange", -22, 22)
    for side in (-1, 1):
        circle(ctx, side * 38, 0, 8)
        ctx.set_operator(0)  # clear: the ticket's notches
        ctx.fill()
        ctx.set_operator(2)
    ctx.set_dash([4, 4])
    ctx.set_line_width(2)
    ctx.move_to(-18, -16)
    ctx.line_to(-18, 16)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.stroke()
    ctx.set_dash([])
    star(ctx, 10, 0, 14)
    ctx.restore()


# --- seasonal event collectibles (ids 101 and up) ------------------------------------------------


@icon(101)
def pumpkin(ctx, w, h):
    for dx, rx in ((-16, 18), (16, 18), (0, 20)):
        outlined(ctx, lambda c, dx=dx, rx=rx: (c.save(), c.translate(45 + dx, 52),
                                               c.scale(rx / 30, 1), circle(c, 0, 0, 30),
                                               c.restore()), "orange", 22, 82)
    outlined(ctx, lambda c: rounded(c, 40, 12, 10, 16, 4), "green", 12, 28)


@icon(102)
def bone(ctx, w, h):
    ctx.save()
    ctx.translate(45, 45)
    ctx.rotate(-0.6)

    def shape(c):
        rounded(c, -26, -8, 52, 16, 6)
        for x in (-28, 28):
            for y in (-9, 9):
                circle(c, x, y, 10)

    ctx.set_line_join(1)
    shape(ctx)
    ctx.set_source_rgba(*rgb(0x8A7A66))
    ctx.set_line_width(OUTLINE * 2)
    ctx.stroke_preserve()
    ctx.fill()
    shape(ctx)
    vertical(ctx, -20, 20, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    ctx.restore()


@icon(103)
def acorn(ctx, w, h):
    outlined(ctx, lambda c: (c.move_to(22, 44), c.curve_to(22, 76, 45, 84, 45, 84),
                             c.curve_to(45, 84, 68, 76, 68, 44), c.close_path()), "orange", 44, 84)
    outlined(ctx, lambda c: (c.move_to(16, 46), c.curve_to(16, 18, 74, 18, 74, 46),
                             c.close_path()), "gold", 20, 46)
    outlined(ctx, lambda c: rounded(c, 42, 10, 6, 14, 3), "orange", 10, 24)


def leaf_path(c, cx, cy, r, points=5):
    c.new_sub_path()
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * 0.55
        a = -math.pi / 2 + i * math.pi / points
        (c.move_to if i == 0 else c.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    c.close_path()


@icon(104)
def maple_leaf(ctx, w, h):
    outlined(ctx, lambda c: leaf_path(c, 45, 42, 36, 7), "orange", 6, 78)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.move_to(45, 40)
    ctx.line_to(45, 84)
    ctx.stroke()


@icon(105)
def sale_tag(ctx, w, h):
    ctx.save()
    ctx.translate(45, 45)
    ctx.rotate(-0.6)
    outlined(ctx, lambda c: (c.move_to(-34, -18), c.line_to(20, -18), c.line_to(38, 0),
                             c.line_to(20, 18), c.line_to(-34, 18), c.close_path()),
             "pink", -18, 18)
    circle(ctx, 18, 0, 5)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    star(ctx, -10, 0, 12)
    ctx.restore()


@icon(106)
def christmas_bell(ctx, w, h):
    daub_alert(ctx, w, h)
    outlined(ctx, lambda c: (c.move_to(45, 14), c.line_to(30, 6), c.line_to(34, 18),
                             c.close_path(), c.move_to(45, 14), c.line_to(60, 6),
                             c.line_to(56, 18), c.close_path()), "pink", 6, 18)


@icon(107)
def gingerbread(ctx, w, h):
    def man(c):
        circle(c, 45, 22, 14)
        rounded(c, 30, 32, 30, 32, 10)
        rounded(c, 14, 36, 62, 12, 6)
        rounded(c, 28, 56, 13, 28, 6)
        rounded(c, 49, 56, 13, 28, 6)

    outlined(ctx, man, "orange", 8, 84)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    for x, y in ((40, 20), (50, 20), (45, 40), (45, 50)):
        circle(ctx, x, y, 2.5)
        ctx.fill()


@icon(108)
def weekend_star(ctx, w, h):
    glow(ctx, 45, 45, 45, "orchid", 0.6)
    star(ctx, 45, 47, 36)
    sparkle(ctx, 76, 16, 8)


@icon(109)
def firework(ctx, w, h):
    cols = ("pink", "gold", "blue", "green")
    ctx.set_line_cap(1)
    for i in range(12):
        a = i * math.pi / 6
        ctx.set_line_width(5)
        ctx.set_source_rgba(*rgb(cols[i % 4]))
        ctx.move_to(45 + math.cos(a) * 12, 45 + math.sin(a) * 12)
        ctx.line_to(45 + math.cos(a) * 34, 45 + math.sin(a) * 34)
        ctx.stroke()
        circle(ctx, 45 + math.cos(a) * 39, 45 + math.sin(a) * 39, 3.5)
        ctx.fill()
    glow(ctx, 45, 45, 16, "white", 1.0)


@icon(110)
def gear(ctx, w, h):
    def cog(c):
        c.new_sub_path()
        teeth = 8
        for i in range(teeth * 4):
            a = i * 2 * math.pi / (teeth * 4)
            r = 36 if (i % 4) in (1, 2) else 28
            (c.move_to if i == 0 else c.line_to)(45 + r * math.cos(a), 45 + r * math.sin(a))
        c.close_path()

    outlined(ctx, cog, "blue", 9, 81)
    circle(ctx, 45, 45, 11)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()


@icon(111)
def stocking(ctx, w, h):
    outlined(ctx, lambda c: (c.move_to(30, 24), c.line_to(56, 24), c.line_to(56, 58),
                             c.curve_to(56, 84, 14, 86, 16, 68), c.curve_to(18, 60, 30, 60, 30, 54),
                             c.close_path()), "pink", 24, 84)
    outlined(ctx, lambda c: rounded(c, 26, 12, 34, 16, 6), "purple", 12, 28)
    rounded(ctx, 28, 14, 30, 12, 5)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


@icon(112)
def shamrock(ctx, w, h):
    def leaves(c):
        for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6):
            circle(c, 45 + math.cos(a) * 16, 40 + math.sin(a) * 16, 15)

    outlined(ctx, leaves, "green", 10, 70)
    ctx.set_line_cap(1)
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.move_to(45, 48)
    ctx.curve_to(46, 64, 52, 74, 60, 82)
    ctx.stroke()


@icon(113)
def easter_egg(ctx, w, h):
    def egg(c):
        c.save()
        c.translate(45, 48)
        c.scale(0.8, 1)
        circle(c, 0, 0, 36)
        c.restore()

    outlined(ctx, egg, "purple", 12, 84)
    ctx.save()
    egg(ctx)
    ctx.clip()
    for y, col in ((36, "gold"), (54, "pink")):
        ctx.rectangle(0, y, 90, 8)
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    ctx.restore()


@icon(114)
def volleyball(ctx, w, h):
    outlined(ctx, lambda c: circle(c, 45, 45, 34), "gold", 11, 79)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("gold_dark"))
    for a in (0, 2 * math.pi / 3, 4 * math.pi / 3):
        ctx.new_path()
        ctx.arc(45 + math.cos(a) * 30, 45 + math.sin(a) * 30, 26, a + 2.1, a + 4.2)
        ctx.stroke()


@icon(115)
def compass(ctx, w, h):
    outlined(ctx, lambda c: circle(c, 45, 45, 35), "gold", 10, 80)
    circle(ctx, 45, 45, 27)
    vertical(ctx, 18, 72, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    for sign, col in ((-1, "pink"), (1, "blue")):
        ctx.move_to(38, 45)
        ctx.line_to(45, 45 + sign * 24)
        ctx.line_to(52, 45)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(col))
        ctx.fill()
    circle(ctx, 45, 45, 4)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()


@icon(116)
def sunflower(ctx, w, h):
    for i in range(12):
        a = i * math.pi / 6
        outlined(ctx, lambda c, a=a: (c.save(), c.translate(45 + math.cos(a) * 24,
                                                             45 + math.sin(a) * 24),
                                      c.rotate(a), c.scale(1.5, 0.75), circle(c, 0, 0, 9),
                                      c.restore()), "gold", 10, 80)
    circle(ctx, 45, 45, 17)
    ctx.set_source_rgba(*rgb(0x6A3A10))
    ctx.fill()


@icon(117)
def map_pin(ctx, w, h):
    outlined(ctx, lambda c: (c.move_to(45, 84), c.curve_to(20, 56, 14, 44, 14, 36),
                             c.arc(45, 36, 31, math.pi, 2 * math.pi),
                             c.curve_to(76, 44, 70, 56, 45, 84), c.close_path()), "pink", 5, 84)
    circle(ctx, 45, 36, 12)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
