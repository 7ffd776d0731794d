"""The logo and title scenes, the title's notice, and the gift pictures of the scene root's reward
dialog."""

import math
import random

from artlib.registry import sprite
from artlib.style import (CANDY, R_LARGE, R_MEDIUM, SHADOW_MARGIN, ball, candy, card, circle,
                          glow, gloss, radial, rgb, ribbon, rounded, soft_shadow, sparkle, star,
                          vertical, window)

# --- logo scene --------------------------------------------------------------------------------


@sprite("UI/Logo/logo_bg", 960, 540)
def logo_backdrop(ctx, w, h):
    vertical(ctx, 0, h, (0, "night"), (0.6, "indigo"), (1, "night"))
    ctx.paint()
    radial(ctx, w / 2, h * 0.42, w * 0.45, (0, "violet", 0.55), (1, "violet", 0))
    ctx.paint()
    rnd = random.Random(7)
    for _ in range(28):
        sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1.5, 4),
                alpha=rnd.uniform(0.2, 0.6))


@sprite("UI/Logo/studio_mark", 200, 200)
def studio_mark(ctx, w, h):
    cx, cy, r = w / 2, h / 2 - 3, w / 2 - 12
    glow(ctx, cx, cy, r + 10, "orchid", 0.5)
    soft_shadow(ctx, lambda c: circle(c, cx, cy, r))
    # a gold ring around a purple disc
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, cx, cy, r - 3)
    vertical(ctx, cy - r, cy + r, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, cx, cy, r - 13)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    circle(ctx, cx, cy, r - 15)
    vertical(ctx, cy - r, cy + r, (0, "orchid"), (0.5, "violet"), (1, "indigo"))
    ctx.fill()
    # the studio's mark: a tilted bingo ball crowned by a star
    ball(ctx, cx - 6, cy + 12, r * 0.42, "pink")
    star(ctx, cx + r * 0.3, cy - r * 0.32, r * 0.3)
    gloss(ctx, cx - r * 0.7, cy - r + 18, r * 1.4, r * 0.5, r * 0.25, alpha=0.22)
    sparkle(ctx, cx - r * 0.55, cy - r * 0.35, 7, alpha=0.9)


# --- title scene -------------------------------------------------------------------------------


def _bulbs(ctx, x, y, w, h, r, spacing):
    """Marquee bulbs along a rounded rectangle's edge, lit and dim in turn."""
    points = []
    perimeter_h = w - 2 * r
    perimeter_v = h - 2 * r
    n_h = max(2, int(perimeter_h // spacing))
    n_v = max(1, int(perimeter_v // spacing))
    for i in range(n_h + 1):
        px = x + r + perimeter_h * i / n_h
        points += [(px, y), (px, y + h)]
    for i in range(1, n_v):
        py = y + r + perimeter_v * i / n_v
        points += [(x, py), (x + w, py)]
    for k in range(4):
        a0 = math.pi + k * math.pi / 2
        cx = x + r if k in (0, 3) else x + w - r
        cy = y + r if k in (0, 1) else y + h - r
        am = a0 + math.pi / 4
        points.append((cx + math.cos(am) * r, cy + math.sin(am) * r))
    for i, (px, py) in enumerate(points):
        lit = i % 2 == 0
        if lit:
            glow(ctx, px, py, 9, "gold_light", 0.55)
        circle(ctx, px, py, 4.2)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()
        circle(ctx, px, py, 3.2)
        ctx.set_source_rgba(*rgb("gold_light" if lit else "gold_deep"))
        ctx.fill()


@sprite("UI/Title/title_picture", 600, 340)
def title_picture(ctx, w, h):
    # A marquee sign with bingo balls tumbling round it; the words are texts drawn over it.
    glow(ctx, w / 2, h * 0.45, w * 0.46, "orchid", 0.35)
    bx, by, bw, bh = 70, 52, w - 140, 196
    r = 34
    soft_shadow(ctx, lambda c: rounded(c, bx, by, bw, bh, r), dy=6, blur=10)
    rounded(ctx, bx, by, bw, bh, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, bx + 3, by + 3, bw - 6, bh - 6, r - 3)
    vertical(ctx, by, by + bh, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    rounded(ctx, bx + 14, by + 14, bw - 28, bh - 28, r - 12)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    ix, iy, iw, ih = bx + 16, by + 16, bw - 32, bh - 32
    rounded(ctx, ix, iy, iw, ih, r - 14)
    vertical(ctx, iy, iy + ih, (0, "violet"), (0.55, "indigo"), (1, "night"))
    ctx.fill()
    ctx.save()
    rounded(ctx, ix, iy, iw, ih, r - 14)
    ctx.clip()
    radial(ctx, w / 2, iy + ih * 0.55, iw * 0.55, (0, "orchid", 0.55), (1, "orchid", 0))
    ctx.paint()
    ctx.restore()
    gloss(ctx, ix + 10, iy + 4, iw - 20, 30, 15, alpha=0.18)
    _bulbs(ctx, bx + 8, by + 8, bw - 16, bh - 16, r - 6, 30)
    # the ribbon under the sign
    ribbon(ctx, w / 2 - 130, by + bh - 20, 260, 50, "pink")
    # bingo balls around it
    for cx, cy, rr, colour in ((64, 210, 44, "blue"), (536, 200, 46, "green"),
                               (112, 286, 30, "orange"), (492, 284, 32, "purple"),
                               (44, 110, 24, "pink"), (560, 104, 26, "orange")):
        soft_shadow(ctx, lambda c, cx=cx, cy=cy, rr=rr: circle(c, cx, cy, rr))
        ball(ctx, cx, cy, rr, colour)
    star(ctx, w / 2, 34, 26)
    star(ctx, w / 2 - 56, 42, 16)
    star(ctx, w / 2 + 56, 42, 16)
    for sx, sy, sr in ((150, 30, 8), (455, 28, 9), (30, 250, 6), (575, 250, 7), (300, 318, 6)):
        sparkle(ctx, sx, sy, sr, alpha=0.9)


@sprite("UI/Title/tap_pill", 340, 60, border=(30, 0, 30, 0))
def tap_pill(ctx, w, h):
    hh = h - SHADOW_MARGIN
    soft_shadow(ctx, lambda c: rounded(c, 2, 1, w - 4, hh, hh / 2))
    rounded(ctx, 2, 1, w - 4, hh, hh / 2)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
    rounded(ctx, 5, 4, w - 10, hh - 6, (hh - 6) / 2)
    vertical(ctx, 4, hh - 2, (0, "violet", 0.95), (1, "night", 0.95))
    ctx.fill()
    gloss(ctx, 14, 6, w - 28, (hh - 6) * 0.4, (hh - 6) * 0.2, alpha=0.2)


def _head(ctx, cx, cy, s):
    """A person's head and shoulders, filled with the current source."""
    circle(ctx, cx, cy - s * 0.28, s * 0.22)
    ctx.fill()
    ctx.move_to(cx - s * 0.4, cy + s * 0.42)
    ctx.curve_to(cx - s * 0.4, cy - s * 0.02, cx + s * 0.4, cy - s * 0.02, cx + s * 0.4,
                 cy + s * 0.42)
    ctx.close_path()
    ctx.fill()


def _icon_disc(ctx, w, h, colour):
    hi, body, dark = CANDY[colour]
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.set_source_rgba(*rgb(body))


@sprite("UI/Title/icon_friends", 44, 44)
def icon_friends(ctx, w, h):
    _icon_disc(ctx, w, h, "blue")
    ctx.set_source_rgba(*rgb(CANDY["blue"][0]))
    _head(ctx, w * 0.64, h * 0.52, w * 0.5)
    ctx.set_source_rgba(*rgb(CANDY["blue"][1]))
    _head(ctx, w * 0.42, h * 0.56, w * 0.56)


@sprite("UI/Title/icon_guest", 44, 44)
def icon_guest(ctx, w, h):
    _icon_disc(ctx, w, h, "green")
    _head(ctx, w / 2, h * 0.54, w * 0.62)


@sprite("UI/Title/icon_device", 44, 44)
def icon_device(ctx, w, h):
    _icon_disc(ctx, w, h, "purple")
    rounded(ctx, w * 0.34, h * 0.2, w * 0.32, h * 0.6, 4)
    ctx.fill()
    rounded(ctx, w * 0.38, h * 0.27, w * 0.24, h * 0.4, 2)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


# --- notice ------------------------------------------------------------------------------------


@sprite("UI/Notice/notice_panel", 680, 430, border=(40, 84, 40, 40))
def notice_panel(ctx, w, h):
    window(ctx, w, h, r=R_LARGE, header=72)


@sprite("UI/Notice/notice_card", 600, 230, border=(24, 24, 24, 24))
def notice_card(ctx, w, h):
    card(ctx, 0, 0, w, h, r=R_MEDIUM)


@sprite("UI/Notice/icon_scroll", 64, 64)
def notice_scroll(ctx, w, h):
    x, y, sw, sh = 12, 8, 40, 46
    soft_shadow(ctx, lambda c: rounded(c, x, y, sw, sh, 6))
    rounded(ctx, x, y, sw, sh, 6)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, sw - 4, sh - 4, 5)
    vertical(ctx, y, y + sh, (0, "cream"), (1, "cream_shade"))
    ctx.fill()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("ink", 0.55))
    for i, frac in enumerate((0.7, 0.55, 0.7, 0.45)):
        ly = y + 12 + i * 8
        ctx.move_to(x + 8, ly)
        ctx.line_to(x + 8 + (sw - 16) * frac / 0.7, ly)
        ctx.stroke()
    for ry in (y, y + sh):
        rounded(ctx, x - 5, ry - 5, sw + 10, 10, 5)
        vertical(ctx, ry - 5, ry + 5, (0, "gold_light"), (1, "gold_deep"))
        ctx.fill()
    star(ctx, x + sw - 4, y + sh - 6, 11)


# --- gift pictures of the reward dialog --------------------------------------------------------


def _gift(ctx, w, h, box, bow):
    """A wrapped present: a box with a lid, a ribbon cross and a bow."""
    bx, by, bwid, bh = w * 0.14, h * 0.42, w * 0.72, h * 0.5 - SHADOW_MARGIN
    candy(ctx, bx, by, bwid, bh, R_MEDIUM * 0.6, box)
    candy(ctx, bx - w * 0.05, by - h * 0.12, bwid + w * 0.1, h * 0.16, R_MEDIUM * 0.5, box,
          shadow=False)
    hi, body, dark = CANDY[bow]
    for rect in ((w / 2 - w * 0.07, by - h * 0.12, w * 0.14, bh + h * 0.12),):
        rounded(ctx, *rect, 2)
        ctx.set_source_rgba(*rgb(dark))
        ctx.fill()
        rounded(ctx, rect[0] + 2, rect[1], rect[2] - 4, rect[3], 2)
        vertical(ctx, rect[1], rect[1] + rect[3], (0, hi), (1, body))
        ctx.fill()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(w / 2, by - h * 0.13)
        ctx.scale(side, 1)
        ctx.move_to(0, 0)
        ctx.curve_to(w * 0.05, -h * 0.22, w * 0.3, -h * 0.2, w * 0.22, -h * 0.02)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(dark))
        ctx.set_line_width(3)
        ctx.stroke_preserve()
        vertical(ctx, -h * 0.2, 0, (0, hi), (1, body))
        ctx.fill()
        ctx.restore()
    circle(ctx, w / 2, by - h * 0.13, w * 0.06)
    ctx.set_source_rgba(*rgb(body))
    ctx.fill()
    sparkle(ctx, w * 0.8, h * 0.2, w * 0.07, alpha=0.9)


@sprite("UI/Shop/shop_icon_libao", 105, 105)
def gift_pack(ctx, w, h):
    _gift(ctx, w, h, "purple", "gold")


@sprite("UI/Shop/libao_02", 125, 105)
def gift_mega(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.5)
    _gift(ctx, w, h, "pink", "gold")


@sprite("UI/Shop/libao_03", 125, 105)
def gift_jackpot(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.6)
    _gift(ctx, w, h, "gold", "pink")
