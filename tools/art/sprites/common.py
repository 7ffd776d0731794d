"""Shared pieces: backdrop, message box, buttons, close button, currency icons, bars, toast."""

from artlib.registry import sprite
from artlib.style import (R_MEDIUM, R_SMALL, button, candy, card, chip, circle, coin, cross, glow,
                          pill_fill, pill_track, radial, rgb, rounded, sparkle, star, vertical,
                          window)


@sprite("bg_title", 960, 540)
def backdrop(ctx, w, h):
    vertical(ctx, 0, h, (0, "indigo"), (0.55, "violet"), (1, "night"))
    ctx.paint()
    radial(ctx, w / 2, h * 0.38, w * 0.55, (0, "orchid", 0.55), (1, "orchid", 0))
    ctx.paint()
    # soft light rays from the centre
    import math

    ctx.save()
    ctx.translate(w / 2, h * 0.38)
    for i in range(16):
        ctx.rotate(math.pi / 8)
        ctx.move_to(0, 0)
        ctx.line_to(w, -w * 0.09)
        ctx.line_to(w, w * 0.09)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.035)
        ctx.fill()
    ctx.restore()
    # blurred bingo-ball bokeh and twinkles, always at the same places
    import random

    rnd = random.Random(42)
    for _ in range(22):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(10, 46)
        col = rnd.choice(("gold", "orchid", "white", "panel_top"))
        radial(ctx, x, y, r, (0, col, 0.22), (0.7, col, 0.12), (1, col, 0))
        circle(ctx, x, y, r)
        ctx.fill()
    for _ in range(40):
        sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(2, 6),
                alpha=rnd.uniform(0.3, 0.9))
    vertical(ctx, h * 0.75, h, (0, "night", 0), (1, "night", 0.6))
    ctx.rectangle(0, h * 0.75, w, h * 0.25)
    ctx.fill()


@sprite("btn_play", 240, 80)
def play_button(ctx, w, h):
    button(ctx, w, h, "orange", r=R_MEDIUM + 4)


@sprite("UI/Common/msg_bg", 540, 320)
def message_box(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/Common/msg_textbg", 460, 160)
def message_text(ctx, w, h):
    card(ctx, 0, 0, w, h)


@sprite("UI/Common/panel", 480, 240, border=(32, 32, 32, 40))
def panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/Common/btn_ok", 200, 68)
def ok_button(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("UI/Common/btn_green", 180, 64, border=(22, 22, 22, 26))
def green_button(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("UI/Common/btn_blue", 180, 64, border=(22, 22, 22, 26))
def blue_button(ctx, w, h):
    button(ctx, w, h, "blue")


@sprite("UI/Common/btn_pink", 180, 64, border=(22, 22, 22, 26))
def pink_button(ctx, w, h):
    button(ctx, w, h, "pink")


@sprite("UI/Common/btn_purple", 180, 64, border=(22, 22, 22, 26))
def purple_button(ctx, w, h):
    button(ctx, w, h, "purple")


@sprite("UI/Common/btn_close", 64, 64)
def close_button(ctx, w, h):
    candy(ctx, 4, 3, w - 8, h - 8, (w - 8) / 2, "pink")
    cross(ctx, w / 2, h / 2 - 3, w * 0.3)


@sprite("UI/Common/icon_chip", 40, 40)
def chip_icon(ctx, w, h):
    chip(ctx, w / 2, h / 2, w / 2 - 2)


@sprite("UI/Common/money", 48, 48)
def coin_icon(ctx, w, h):
    coin(ctx, w / 2, h / 2, w / 2 - 2)


@sprite("UI/Common/bar_bg", 600, 24, border=(12, 0, 12, 0))
def bar_track(ctx, w, h):
    pill_track(ctx, w, h)


@sprite("UI/Common/bar_fill", 600, 24, border=(12, 0, 12, 0))
def bar_fill(ctx, w, h):
    pill_fill(ctx, w, h, "gold")


@sprite("UI/Common/star_on", 44, 44)
def star_lit(ctx, w, h):
    star(ctx, w / 2, h / 2 + 1, w / 2)


@sprite("UI/Common/star_off", 44, 44)
def star_dim(ctx, w, h):
    star(ctx, w / 2, h / 2 + 1, w / 2, lit=False)


@sprite("img_toastbg", 240, 40, border=(R_SMALL + 2, R_SMALL + 2, R_SMALL + 2, R_SMALL + 2))
def toast(ctx, w, h):
    rounded(ctx, 0, 0, w, h, R_SMALL + 2)
    ctx.set_source_rgba(*rgb("gold", 0.9))
    ctx.fill()
    rounded(ctx, 2, 2, w - 4, h - 4, R_SMALL)
    vertical(ctx, 2, h - 2, (0, "violet", 0.96), (1, "night", 0.96))
    ctx.fill()


@sprite("UI/Common/glow", 128, 128)
def soft_glow(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.9)


@sprite("UI/Common/ring", 64, 64)
def ring(ctx, w, h):
    ctx.set_line_width(10)
    circle(ctx, w / 2, h / 2, w / 2 - 7)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.stroke()
    ctx.set_line_width(7)
    circle(ctx, w / 2, h / 2, w / 2 - 7)
    vertical(ctx, 0, h, (0, "gold_light"), (1, "gold_deep"))
    ctx.stroke()

