"""The game's windows: the watch-an-ad offer, the social page windows and the tutorial overlay."""

import math

from artlib.registry import sprite
from artlib.style import (OUTLINE, R_MEDIUM, button, candy, card, circle, glow, play_mark, rgb,
                          ribbon, rounded, sparkle, vertical, window)

# --- the watch-an-ad offer -----------------------------------------------------------------------


@sprite("UI/AdsTip/img_bg", 560, 400)
def ads_panel(ctx, w, h):
    window(ctx, w, h, header=72)
    card(ctx, 26, 82, w - 52, 208)


@sprite("UI/AdsTip/btn_watch", 220, 72)
def watch_button(ctx, w, h):
    button(ctx, w, h, "green")
    play_mark(ctx, 30, h / 2 - 4, 14, 0x2A9A3A)


@sprite("UI/AdsTip/btn_nothanks", 200, 64)
def no_thanks_button(ctx, w, h):
    button(ctx, w, h, "purple")


# --- social page windows -------------------------------------------------------------------------


@sprite("UI/facebook/img_bg", 580, 380)
def follow_panel(ctx, w, h):
    window(ctx, w, h, header=76)
    card(ctx, 26, 86, w - 52, 186)


@sprite("UI/facebook/group_bg", 600, 400)
def group_panel(ctx, w, h):
    window(ctx, w, h, header=80)
    card(ctx, 26, 96, w - 52, 186)


@sprite("UI/facebook/wish_bg", 780, 500)
def fan_goal_panel(ctx, w, h):
    window(ctx, w, h, header=72)


@sprite("UI/facebook/wish_inner", 720, 360)
def fan_goal_inner(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/facebook/wish_mask", 700, 190, border=(20, 20, 20, 20))
def fan_goal_mask(ctx, w, h):
    rounded(ctx, 0, 0, w, h, R_MEDIUM)
    ctx.set_source_rgba(*rgb("night", 0.55))
    ctx.fill()


@sprite("UI/facebook/btn_connect", 250, 72)
def follow_button(ctx, w, h):
    button(ctx, w, h, "blue")


@sprite("UI/facebook/btn_group", 260, 72)
def join_button(ctx, w, h):
    button(ctx, w, h, "blue")


@sprite("UI/facebook/icon_fb", 110, 110)
def community_icon(ctx, w, h):
    """Three friends on a blue candy tile."""
    candy(ctx, 4, 3, w - 8, h - 10, 26, "blue")
    ctx.save()
    for dx, s, a in ((-24, 0.78, 0.75), (24, 0.78, 0.75), (0, 1.0, 1.0)):
        cx, cy = w / 2 + dx, h / 2 - 2
        ctx.set_source_rgba(1, 1, 1, a)
        circle(ctx, cx, cy - 14 * s, 11 * s)
        ctx.fill()
        ctx.new_sub_path()
        ctx.arc(cx, cy + 20 * s, 20 * s, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.fill()
    ctx.restore()
    sparkle(ctx, w - 24, 20, 7)


# --- tutorial overlay ----------------------------------------------------------------------------


@sprite("UI/teach/teach_txtbg", 620, 150)
def lesson_bubble(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 6, R_MEDIUM + 4)
    ctx.set_source_rgba(*rgb("gold_deep"))
    ctx.fill()
    rounded(ctx, 6, 6, w - 12, h - 14, R_MEDIUM)
    vertical(ctx, 6, h - 8, (0, "cream"), (1, "cream_shade"))
    ctx.fill()


@sprite("UI/teach/teach_title", 260, 44)
def lesson_title(ctx, w, h):
    ribbon(ctx, 26, 2, w - 52, h - 2, "pink")


@sprite("UI/teach/teach_btn_ok", 120, 56)
def lesson_ok(ctx, w, h):
    button(ctx, w, h, "green", r=14)


@sprite("UI/teach/teach_circle", 120, 120)
def lesson_ring(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.45)
    ctx.set_line_width(7)
    circle(ctx, w / 2, h / 2, w / 2 - 12)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.stroke()
    ctx.set_line_width(4)
    ctx.set_dash([14, 8])
    circle(ctx, w / 2, h / 2, w / 2 - 12)
    ctx.set_source_rgba(*rgb("gold_light"))
    ctx.stroke()


@sprite("UI/teach/teach_focus", 120, 120)
def lesson_focus(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "white", 0.35)
    ctx.set_line_cap(1)  # round
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = w / 2 + sx * (w / 2 - 12), h / 2 + sy * (h / 2 - 12)
        for lw, col in ((9, rgb("gold_dark")), (5, rgb("gold_light"))):
            ctx.set_line_width(lw)
            ctx.set_source_rgba(*col)
            ctx.move_to(cx, cy - sy * 22)
            ctx.line_to(cx, cy)
            ctx.line_to(cx - sx * 22, cy)
            ctx.stroke()


@sprite("UI/teach/teach_hand", 90, 100)
def pointing_hand(ctx, w, h):
    """A white cartoon glove pointing up and to the left."""
    ctx.save()
    ctx.translate(w / 2 + 4, h / 2 + 6)
    ctx.rotate(-0.45)

    def shape(c):
        rounded(c, -9, -46, 18, 50, 9)  # index finger
        rounded(c, -24, -6, 48, 44, 16)  # palm with folded fingers
        rounded(c, -34, -2, 20, 26, 10)  # thumb

    for inset, col in ((0, rgb("panel_edge")),):
        ctx.save()
        ctx.set_line_width(OUTLINE * 2 + 1)
        shape(ctx)
        ctx.set_source_rgba(*col)
        ctx.stroke()
        ctx.restore()
    shape(ctx)
    vertical(ctx, -46, 40, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*rgb("panel_edge", 0.35))
    for x in (-10, 2, 14):
        ctx.move_to(x, 4)
        ctx.line_to(x, 16)
        ctx.stroke()
    rounded(ctx, -26, 34, 52, 14, 6)  # cuff
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, -23, 36, 46, 9, 4)
    vertical(ctx, 36, 45, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    ctx.restore()
