"""The bonus wheel, the slot machine and the gift-code panel."""

import math

from artlib.registry import SPRITES, sprite
from artlib.style import (CANDY, OUTLINE, button, candy, card, circle, coin, glow, gloss, mix,
                          radial, rgb, ribbon, rounded, soft_shadow, sparkle, star, star_path,
                          vertical, window)

PANEL_BORDER = (40, 40, 40, 48)
PILL_BORDER = (20, 20, 20, 20)

# Cell colours of the wheel, clockwise from the top; the top cell is the jackpot's gold.
WHEEL_TONES = ["gold", "violet", "pink", "blue", "orange", "green"]


def _icon(ctx, name, x, y, size):
    """Draws the 90 x 90 sprite "Sprite/<name>" into a size x size box at x, y."""
    src = SPRITES[name]
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / src.w, size / src.h)
    src.draw(ctx, src.w, src.h)
    ctx.restore()


def _ring(ctx, cx, cy, r_out, r_in):
    ctx.new_path()
    ctx.arc(cx, cy, r_out, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(cx, cy, r_in, 2 * math.pi, 0)


def _backdrop(ctx, w, h, inner, outer, rays):
    radial(ctx, w / 2, h * 0.45, w * 0.75, (0, inner), (1, outer))
    ctx.paint()
    ctx.save()
    ctx.translate(w / 2, h * 0.45)
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        ctx.move_to(0, 0)
        ctx.arc(0, 0, w, a0, a0 + math.pi / rays)
        ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.045)
    ctx.fill()
    ctx.restore()
    for i, (x, y, r) in enumerate([(0.08, 0.2, 5), (0.92, 0.16, 6), (0.06, 0.82, 4),
                                   (0.95, 0.78, 5), (0.5, 0.06, 4)]):
        sparkle(ctx, w * x, h * y, r, alpha=0.5 + 0.1 * (i % 3))


# --- the wheel ---------------------------------------------------------------------------------

@sprite("UI/Spin/bg", 960, 540)
def spin_bg(ctx, w, h):
    _backdrop(ctx, w, h, "violet", "night", 18)


@sprite("UI/Spin/side_panel", 400, 440, border=PANEL_BORDER)
def side_panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/Spin/title_bar", 320, 56, border=(28, 20, 28, 20))
def title_bar(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(*rgb("night", 0.75))
    ctx.fill()
    rounded(ctx, 4, 4, w - 8, h - 12, (h - 12) / 2)
    vertical(ctx, 4, h - 8, (0, "indigo", 0.9), (1, "night", 0.9))
    ctx.fill()


@sprite("UI/Spin/wheel_frame", 400, 400)
def wheel_frame(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 8
    soft_shadow(ctx, lambda c: circle(c, cx, cy, r), dy=6, blur=10)
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    _ring(ctx, cx, cy, r - 3, r - 27)
    radial(ctx, cx, cy, r, (0.8, "gold_deep"), (0.9, "gold_light"), (1, "gold"))
    ctx.fill()
    _ring(ctx, cx, cy, r - 27, r - 31)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    for k in range(24):
        a = 2 * math.pi * k / 24
        bx, by = cx + (r - 15) * math.sin(a), cy - (r - 15) * math.cos(a)
        circle(ctx, bx, by, 5.5)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()
        circle(ctx, bx, by, 4)
        ctx.set_source_rgba(*rgb("white" if k % 2 else "gold_light"))
        ctx.fill()


@sprite("UI/Spin/wheel_lights", 400, 400)
def wheel_lights(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 8
    for k in range(0, 24, 2):
        a = 2 * math.pi * (k + 1) / 24
        glow(ctx, cx + (r - 15) * math.sin(a), cy - (r - 15) * math.cos(a), 13, "gold_light", 0.9)


@sprite("UI/Spin/wheel_disc", 330, 330)
def wheel_disc(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 1
    for i in range(12):
        # cell i is centred 30 i degrees clockwise from the top
        a0 = math.radians(30 * i - 15 - 90)
        a1 = math.radians(30 * i + 15 - 90)
        tone = WHEEL_TONES[0] if i == 0 else WHEEL_TONES[1 + (i - 1) % 5]
        hi, body, dark = CANDY.get(tone, (0xC7A2FF, 0x6A45E6, 0x241060))
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a1)
        ctx.close_path()
        radial(ctx, cx, cy, r, (0.15, mix(body, dark, 0.5)), (0.75, body), (1, hi))
        ctx.fill()
    ctx.set_line_width(3)
    for i in range(12):
        a = math.radians(30 * i + 15 - 90)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.set_source_rgba(*rgb("gold_light", 0.9))
    ctx.stroke()
    _ring(ctx, cx, cy, r, r - 4)
    ctx.set_source_rgba(*rgb("gold_dark", 0.6))
    ctx.fill()


@sprite("UI/Spin/wheel_hub", 96, 96)
def wheel_hub(ctx, w, h):
    cx, cy, r = w / 2, h / 2 - 2, w / 2 - 8
    soft_shadow(ctx, lambda c: circle(c, cx, cy, r))
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    circle(ctx, cx, cy, r - 3)
    radial(ctx, cx - 8, cy - 10, r, (0, "gold_light"), (0.7, "gold"), (1, "gold_deep"))
    ctx.fill()
    star_path(ctx, cx, cy, r * 0.6)
    ctx.set_source_rgba(*rgb("white", 0.9))
    ctx.fill()


@sprite("UI/Spin/pointer", 60, 78)
def pointer(ctx, w, h):
    def shape(c):
        c.move_to(w / 2, h - 8)
        c.curve_to(w * 0.2, h * 0.5, 4, h * 0.35, 6, h * 0.25)
        c.arc(w / 2, h * 0.3, w / 2 - 6, math.pi, 2 * math.pi)
        c.curve_to(w - 4, h * 0.35, w * 0.8, h * 0.5, w / 2, h - 8)
        c.close_path()

    soft_shadow(ctx, shape)
    shape(ctx)
    ctx.set_source_rgba(*rgb(CANDY["pink"][2]))
    ctx.set_line_width(OUTLINE * 2)
    ctx.stroke_preserve()
    vertical(ctx, 0, h, (0, CANDY["pink"][0]), (0.6, CANDY["pink"][1]), (1, CANDY["pink"][2]))
    ctx.fill()
    circle(ctx, w / 2, h * 0.3, 8)
    ctx.set_source_rgba(*rgb("gold_light"))
    ctx.fill()


@sprite("UI/Spin/btn_spin", 240, 84)
def btn_spin(ctx, w, h):
    button(ctx, w, h, "orange", r=(h - 8) / 2)


@sprite("UI/Spin/btn_ads", 210, 56)
def btn_ads(ctx, w, h):
    button(ctx, w, h, "green", r=(h - 8) / 2)


@sprite("UI/Spin/icon_video", 40, 40)
def icon_video(ctx, w, h):
    rounded(ctx, 3, 8, w - 14, h - 16, 6)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.move_to(w - 12, h / 2 - 2)
    ctx.line_to(w - 2, 8)
    ctx.line_to(w - 2, h - 8)
    ctx.line_to(w - 12, h / 2 + 2)
    ctx.close_path()
    ctx.fill()
    ctx.move_to(11, 14)
    ctx.line_to(11, h - 14)
    ctx.line_to(20, h / 2)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(CANDY["green"][2]))
    ctx.fill()


def _round_button(ctx, w, h, colour):
    candy(ctx, 2, 1, w - 4, h - 8, (h - 8) / 2, colour)


def _glyph(ctx, w, h, plus):
    cx, cy, s = w / 2, h / 2, w * 0.32
    ctx.set_line_cap(1)
    ctx.set_line_width(w * 0.2)
    ctx.move_to(cx - s, cy)
    ctx.line_to(cx + s, cy)
    if plus:
        ctx.move_to(cx, cy - s)
        ctx.line_to(cx, cy + s)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("UI/Spin/btn_round_blue", 56, 62)
def btn_round_blue(ctx, w, h):
    _round_button(ctx, w, h, "blue")


@sprite("UI/Spin/btn_round_green", 56, 62)
def btn_round_green(ctx, w, h):
    _round_button(ctx, w, h, "green")


@sprite("UI/Spin/glyph_minus", 28, 28)
def glyph_minus(ctx, w, h):
    _glyph(ctx, w, h, False)


@sprite("UI/Spin/glyph_plus", 28, 28)
def glyph_plus(ctx, w, h):
    _glyph(ctx, w, h, True)


@sprite("UI/Spin/bet_plate", 110, 56, border=PILL_BORDER)
def bet_plate(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 8, (h - 8) / 2, tone="dark")


@sprite("UI/Spin/jackpot_plate", 360, 70, border=(70, 20, 70, 20))
def jackpot_plate(ctx, w, h):
    ribbon(ctx, 4, 6, w - 8, h - 14, "pink")
    sparkle(ctx, 24, 14, 6)
    sparkle(ctx, w - 26, h - 18, 5)


@sprite("UI/Spin/milestone_slot", 64, 64)
def milestone_slot(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 6, 12, tone="dark")


@sprite("UI/Spin/mark_on", 34, 34)
def mark_on(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.6)
    star(ctx, w / 2, h / 2, w * 0.4, lit=True)


@sprite("UI/Spin/mark_off", 34, 34)
def mark_off(ctx, w, h):
    star(ctx, w / 2, h / 2, w * 0.4, lit=False)


def _gift_box(ctx, w, h, body, bow):
    x, y, bw, bh = w * 0.14, h * 0.38, w * 0.72, h * 0.5
    soft_shadow(ctx, lambda c: rounded(c, x, y, bw, bh, 8))
    candy(ctx, x, y, bw, bh, 8, body, shadow=False)
    candy(ctx, x - 4, y - h * 0.12, bw + 8, h * 0.16, 6, body, shadow=False)
    ctx.rectangle(w / 2 - w * 0.07, y - h * 0.12, w * 0.14, bh + h * 0.12)
    ctx.set_source_rgba(*rgb(CANDY[bow][1]))
    ctx.fill()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(w / 2 + side * w * 0.12, y - h * 0.17)
        ctx.scale(1, 0.6)
        circle(ctx, 0, 0, w * 0.13)
        ctx.restore()
        ctx.set_source_rgba(*rgb(CANDY[bow][1]))
        ctx.fill()
    sparkle(ctx, w * 0.82, h * 0.18, 5)


@sprite("UI/Spin/spin_gift", 90, 90)
def spin_gift(ctx, w, h):
    glow(ctx, w / 2, h * 0.55, w * 0.5, "gold_light", 0.7)
    _gift_box(ctx, w, h, "pink", "gold")


for _n, (_body, _bow) in enumerate([("blue", "gold"), ("purple", "pink"), ("orange", "green")],
                                   start=1):
    def _pack(ctx, w, h, body=_body, bow=_bow, n=_n):
        glow(ctx, w / 2, h * 0.55, w * 0.5, "gold_light", 0.3 + 0.2 * n)
        _gift_box(ctx, w, h, body, bow)

    sprite(f"UI/Spin/spin_pack_{_n}", 90, 90)(_pack)


# Milestone slots show the reward's icon with "_s": a smaller cut of it.
for _id in (10, 11, 12, 17):
    def _small(ctx, w, h, item_id=_id):
        _icon(ctx, f"Item/item_{item_id}", 0, 0, w)

    sprite(f"Item/item_{_id}_s", 48, 48)(_small)


# --- the slot machine --------------------------------------------------------------------------

@sprite("UI/Slot/bg", 960, 540)
def slot_bg(ctx, w, h):
    _backdrop(ctx, w, h, 0x7A1F6E, "night", 24)


@sprite("UI/Slot/machine", 720, 420, border=(60, 60, 60, 60))
def machine(ctx, w, h):
    m = 4
    soft_shadow(ctx, lambda c: rounded(c, m, m, w - 2 * m, h - 2 * m - 6, 40), dy=6, blur=10)
    rounded(ctx, m, m, w - 2 * m, h - 2 * m - 6, 40)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 14, 36)
    vertical(ctx, 0, h, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    rounded(ctx, m + 14, m + 14, w - 2 * m - 28, h - 2 * m - 34, 28)
    vertical(ctx, 0, h, (0, CANDY["pink"][1]), (1, CANDY["pink"][2]))
    ctx.fill()
    gloss(ctx, m + 24, m + 18, w - 2 * m - 48, 26, 13, alpha=0.25)
    for k in range(14):
        x = 40 + (w - 80) * k / 13
        for y in (m + 9, h - m - 15):
            circle(ctx, x, y, 3.5)
            ctx.set_source_rgba(*rgb("white" if k % 2 else "gold_light"))
            ctx.fill()


@sprite("UI/Slot/reels_window", 580, 330, border=(24, 24, 24, 24))
def reels_window(ctx, w, h):
    rounded(ctx, 0, 0, w, h, 22)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, 4, 4, w - 8, h - 8, 18)
    vertical(ctx, 4, h - 4, (0, "indigo"), (0.5, "violet"), (1, "indigo"))
    ctx.fill()


@sprite("UI/Slot/reel_bg", 106, 315)
def reel_bg(ctx, w, h):
    rounded(ctx, 0, 0, w, h, 10)
    vertical(ctx, 0, h, (0, "cream_shade"), (0.18, "cream"), (0.82, "cream"), (1, "cream_shade"))
    ctx.fill()
    for y in (h / 3, 2 * h / 3):
        ctx.rectangle(6, y - 1, w - 12, 2)
        ctx.set_source_rgba(*rgb("cream_shade"))
        ctx.fill()


@sprite("UI/Slot/btn_go", 150, 150)
def btn_go(ctx, w, h):
    cx, cy, r = w / 2, h / 2 - 4, w / 2 - 8
    glow(ctx, cx, cy, r + 6, "gold_light", 0.5)
    candy(ctx, cx - r, cy - r, 2 * r, 2 * r, r, "pink")


@sprite("UI/Slot/btn_info", 52, 58)
def btn_info(ctx, w, h):
    candy(ctx, 2, 1, w - 4, h - 8, (h - 8) / 2, "blue")
    cx = w / 2
    circle(ctx, cx, 15, 4)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    rounded(ctx, cx - 3.5, 22, 7, 18, 3)
    ctx.fill()


@sprite("UI/Slot/settle_bg", 460, 200)
def settle_bg(ctx, w, h):
    cx, cy = w / 2, h / 2
    ctx.save()
    ctx.translate(cx, cy)
    for k in range(16):
        a = 2 * math.pi * k / 16
        ctx.move_to(0, 0)
        ctx.arc(0, 0, w * 0.6, a, a + math.pi / 16)
        ctx.close_path()
    ctx.restore()
    radial(ctx, cx, cy, w * 0.5, (0, "gold_light", 0.7), (1, "gold", 0.0))
    ctx.fill()
    ribbon(ctx, 20, h * 0.3, w - 40, h * 0.46, "gold")


@sprite("UI/Slot/rules", 360, 70)
def rules_title(ctx, w, h):
    ribbon(ctx, 4, 6, w - 8, h - 14, "blue")


@sprite("UI/Slot/title_odds", 360, 70)
def odds_title(ctx, w, h):
    ribbon(ctx, 4, 6, w - 8, h - 14, "gold")


@sprite("UI/xk/xk_15", 96, 44)
def toggle_left(ctx, w, h):
    _toggle(ctx, w, h, False)


@sprite("UI/xk/xk_16", 96, 44)
def toggle_right(ctx, w, h):
    _toggle(ctx, w, h, True)


def _toggle(ctx, w, h, right):
    rounded(ctx, 2, 2, w - 4, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 4, 4, w - 8, h - 12, (h - 12) / 2)
    ctx.set_source_rgba(*rgb(CANDY["green"][1] if right else "indigo"))
    ctx.fill()
    r = (h - 14) / 2
    cx = w - 6 - r if right else 6 + r
    candy(ctx, cx - r, 5, 2 * r, 2 * r, r, "gold", shadow=False)


def _symbol(n):
    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        if n == 1:  # cherries
            for dx in (-14, 12):
                circle(ctx, cx + dx, cy + 14, 15)
                radial(ctx, cx + dx - 5, cy + 8, 16, (0, 0xFF8A9A), (1, 0xC4102E))
                ctx.fill()
            ctx.set_line_width(4)
            ctx.move_to(cx - 14, cy); ctx.curve_to(cx - 8, cy - 20, cx, cy - 26, cx + 6, cy - 30)
            ctx.move_to(cx + 12, cy); ctx.curve_to(cx + 10, cy - 16, cx + 8, cy - 24, cx + 6, cy - 30)
            ctx.set_source_rgba(*rgb(0x2E7D32))
            ctx.stroke()
        elif n == 2:  # lemon
            ctx.save(); ctx.translate(cx, cy); ctx.scale(1.25, 0.9)
            circle(ctx, 0, 0, 28); ctx.restore()
            radial(ctx, cx - 10, cy - 10, 40, (0, 0xFFF6A0), (1, 0xE8B800))
            ctx.fill()
        elif n == 3:  # orange
            circle(ctx, cx, cy + 4, 30)
            radial(ctx, cx - 10, cy - 6, 40, (0, 0xFFD08A), (1, 0xF07000))
            ctx.fill()
            ctx.save(); ctx.translate(cx + 8, cy - 28); ctx.rotate(0.5); ctx.scale(1.6, 0.7)
            circle(ctx, 0, 0, 7); ctx.restore()
            ctx.set_source_rgba(*rgb(0x43A047)); ctx.fill()
        elif n == 4:  # grapes
            for i, (dx, dy) in enumerate([(-14, -12), (0, -14), (14, -12), (-7, 2), (7, 2),
                                          (0, 16), (-14, 12), (14, 12)]):
                circle(ctx, cx + dx, cy + dy + 4, 10)
                radial(ctx, cx + dx - 3, cy + dy, 12, (0, 0xC9A2FF), (1, 0x5B1FA8))
                ctx.fill()
        elif n == 5:  # watermelon slice
            ctx.move_to(cx - 34, cy - 8); ctx.arc_negative(cx, cy - 8, 34, math.pi, 0)
            ctx.close_path(); ctx.set_source_rgba(*rgb(0x2E7D32)); ctx.fill()
            ctx.move_to(cx - 29, cy - 8); ctx.arc_negative(cx, cy - 8, 29, math.pi, 0)
            ctx.close_path(); ctx.set_source_rgba(*rgb(0xFF4F6A)); ctx.fill()
            for dx in (-14, 0, 14):
                circle(ctx, cx + dx, cy + 6, 2.5); ctx.set_source_rgba(*rgb("night")); ctx.fill()
        elif n == 6:  # bell
            ctx.move_to(cx - 28, cy + 20)
            ctx.curve_to(cx - 22, cy + 6, cx - 24, cy - 28, cx, cy - 28)
            ctx.curve_to(cx + 24, cy - 28, cx + 22, cy + 6, cx + 28, cy + 20)
            ctx.close_path()
            vertical(ctx, cy - 28, cy + 20, (0, "gold_light"), (1, "gold_deep")); ctx.fill()
            circle(ctx, cx, cy + 24, 7); ctx.set_source_rgba(*rgb("gold_dark")); ctx.fill()
        elif n == 7:  # lucky seven
            ctx.set_line_join(1)
            ctx.move_to(cx - 24, cy - 28); ctx.line_to(cx + 26, cy - 28)
            ctx.line_to(cx + 2, cy + 32); ctx.line_to(cx - 14, cy + 32)
            ctx.line_to(cx + 8, cy - 14); ctx.line_to(cx - 24, cy - 14); ctx.close_path()
            ctx.set_source_rgba(*rgb(0x8A0E24)); ctx.set_line_width(6); ctx.stroke_preserve()
            vertical(ctx, cy - 28, cy + 32, (0, 0xFF6A7E), (1, 0xD0102E)); ctx.fill()
        elif n == 8:  # gold bars
            for dy in (10, -8):
                rounded(ctx, cx - 30, cy + dy - 8, 60, 18, 4)
                vertical(ctx, cy + dy - 8, cy + dy + 10, (0, "gold_light"), (1, "gold_deep"))
                ctx.fill()
        elif n == 9:  # diamond
            ctx.move_to(cx - 30, cy - 10); ctx.line_to(cx - 16, cy - 26)
            ctx.line_to(cx + 16, cy - 26); ctx.line_to(cx + 30, cy - 10)
            ctx.line_to(cx, cy + 30); ctx.close_path()
            vertical(ctx, cy - 26, cy + 30, (0, 0xC8F4FF), (1, 0x2F8BFF)); ctx.fill()
            ctx.move_to(cx - 30, cy - 10); ctx.line_to(cx + 30, cy - 10)
            ctx.set_source_rgba(1, 1, 1, 0.7); ctx.set_line_width(2); ctx.stroke()
        else:  # the wild: a rainbow star
            glow(ctx, cx, cy, 40, "gold_light", 0.8)
            star_path(ctx, cx, cy, 34)
            ctx.set_source_rgba(*rgb("gold_dark")); ctx.set_line_width(5); ctx.stroke_preserve()
            vertical(ctx, cy - 34, cy + 30, (0, 0xFF6A9A), (0.35, "gold"), (0.7, 0x6BE36B),
                     (1, 0x2F8BFF))
            ctx.fill()
        sparkle(ctx, w * 0.82, h * 0.2, 5, alpha=0.9)

    return draw


for _n in range(1, 11):
    sprite(f"UI/Slot/food_{_n}", 90, 90)(_symbol(_n))


# --- the gift-code panel -----------------------------------------------------------------------

@sprite("UI/Gift/panel_bg", 560, 340, border=PANEL_BORDER)
def gift_panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/Gift/input_bg", 420, 64, border=(24, 24, 24, 24))
def gift_input(ctx, w, h):
    card(ctx, 2, 2, w - 4, h - 6, 18, tone="cream")


@sprite("UI/Gift/code_icon", 110, 90)
def code_icon(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.45, "gold_light", 0.5)
    _gift_box(ctx, h, h, "green", "pink")
    ctx.save()
    ctx.translate(w * 0.72, h * 0.62)
    ctx.rotate(-0.35)
    rounded(ctx, -22, -12, 44, 24, 5)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, -20, -10, 40, 20, 4)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
    star_path(ctx, 0, 0, 6)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.restore()


@sprite("UI/Gift/icon_chat", 40, 40)
def icon_chat(ctx, w, h):
    rounded(ctx, 3, 5, w - 6, h - 14, 10)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.move_to(10, h - 12)
    ctx.line_to(8, h - 3)
    ctx.line_to(18, h - 12)
    ctx.fill()
    for dx in (-8, 0, 8):
        circle(ctx, w / 2 + dx, h / 2 - 4, 2.6)
        ctx.set_source_rgba(*rgb(CANDY["purple"][2]))
        ctx.fill()
