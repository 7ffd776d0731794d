"""The two reward tracks: the bingo pass (free and paid reward cells along a level bar) and the
beer festival (its track rows, ingredients, card choices and the festival round's button)."""

import math

from artlib.registry import sprite
from artlib.style import (CANDY, R_MEDIUM, R_SMALL, button, candy, circle, fill, glow, mix,
                          pill_fill, pill_track, radial, rgb, ribbon, rounded, sparkle, vertical)

PASS = "UI/pass/"
BEER = "UI/beer/"


# --- shared marks --------------------------------------------------------------------------


def _cell(ctx, w, h, top, bottom, edge):
    """A reward cell: outline, a two-tone body and a lighter window where the reward sits."""
    rounded(ctx, 1, 1, w - 2, h - 2, R_MEDIUM)
    fill(ctx, edge)
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    vertical(ctx, 4, h - 4, (0, top), (1, bottom))
    ctx.fill()
    rounded(ctx, 10, 10, w - 20, h * 0.56, R_SMALL)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill()
    rounded(ctx, 8, 6, w - 16, h * 0.22, R_SMALL)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.fill()


def _padlock(ctx, cx, cy, s):
    """A small gold padlock centred at (cx, cy), s wide."""
    ctx.save()
    ctx.set_line_width(s * 0.16)
    ctx.arc(cx, cy - s * 0.12, s * 0.28, math.pi, 0)
    ctx.set_source_rgba(*rgb(0x5A5A78))
    ctx.stroke()
    ctx.set_line_width(s * 0.08)
    ctx.arc(cx, cy - s * 0.12, s * 0.28, math.pi, 0)
    ctx.set_source_rgba(*rgb(0xD8D8EE))
    ctx.stroke()
    candy(ctx, cx - s * 0.46, cy - s * 0.14, s * 0.92, s * 0.66, max(3, s * 0.14), "gold",
          shadow=False)
    circle(ctx, cx, cy + s * 0.12, s * 0.09)
    fill(ctx, "gold_dark")
    ctx.restore()


def _tick(ctx, cx, cy, r):
    """A green badge with a white tick."""
    hi, body, dark = CANDY["green"]
    circle(ctx, cx, cy + 1, r)
    fill(ctx, dark)
    circle(ctx, cx, cy, r - 2)
    vertical(ctx, cy - r, cy + r, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for lw, col in ((r * 0.34, rgb(dark)), (r * 0.2, rgb("white"))):
        ctx.set_line_width(lw)
        ctx.set_source_rgba(*col)
        ctx.move_to(cx - r * 0.45, cy + r * 0.02)
        ctx.line_to(cx - r * 0.12, cy + r * 0.36)
        ctx.line_to(cx + r * 0.5, cy - r * 0.36)
        ctx.stroke()
    ctx.restore()


# --- the bingo pass ------------------------------------------------------------------------


@sprite(PASS + "cell_free", 90, 100)
def pass_cell_free(ctx, w, h):
    _cell(ctx, w, h, 0x6FC2FF, 0x2F6FD8, 0x173FA0)


@sprite(PASS + "cell_paid", 90, 100)
def pass_cell_paid(ctx, w, h):
    _cell(ctx, w, h, 0xFFE37A, 0xF09A1C, 0x8A4A00)
    sparkle(ctx, w - 14, 14, 6, alpha=0.9)


@sprite(PASS + "cell_empty", 90, 100)
def pass_cell_empty(ctx, w, h):
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    ctx.set_source_rgba(*rgb("night", 0.35))
    ctx.fill()
    ctx.save()
    ctx.set_dash([6, 5])
    ctx.set_line_width(2)
    rounded(ctx, 6, 6, w - 12, h - 12, R_MEDIUM - 4)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.stroke()
    ctx.restore()


@sprite(PASS + "cell_glow", 104, 114)
def pass_cell_glow(ctx, w, h):
    """The halo of a reward that can be claimed now."""
    for i in range(6):
        a = 0.16 - i * 0.024
        rounded(ctx, i, i, w - 2 * i, h - 2 * i, R_MEDIUM + 6 - i)
        ctx.set_source_rgba(*rgb("gold_light", a))
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.set_line_width(3)
    rounded(ctx, 6, 6, w - 12, h - 12, R_MEDIUM)
    ctx.set_source_rgba(*rgb("gold_light", 0.95))
    ctx.stroke()
    sparkle(ctx, 12, 14, 7)
    sparkle(ctx, w - 12, h - 16, 6, alpha=0.9)


@sprite(PASS + "lock", 90, 100)
def pass_lock(ctx, w, h):
    """Over a reward that cannot be claimed yet: a dim veil and a padlock in its corner."""
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    ctx.set_source_rgba(*rgb("night", 0.42))
    ctx.fill()
    _padlock(ctx, w - 22, 24, 26)


@sprite(PASS + "receive", 90, 100)
def pass_receive(ctx, w, h):
    """Over a claimed reward: a lighter veil and a big tick."""
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    ctx.set_source_rgba(*rgb("night", 0.5))
    ctx.fill()
    _tick(ctx, w / 2, h * 0.42, 21)


@sprite(PASS + "level_icon", 46, 46)
def pass_level_icon(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.35)
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    fill(ctx, "panel_edge")
    circle(ctx, w / 2, h / 2, w / 2 - 5)
    vertical(ctx, 5, h - 5, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w / 2 - 9)
    vertical(ctx, 9, h - 9, (0, "orchid"), (1, "violet"))
    ctx.fill()


@sprite(PASS + "bar_bg", 200, 22, border=(11, 0, 11, 0))
def pass_bar_bg(ctx, w, h):
    pill_track(ctx, w, h)


@sprite(PASS + "bar_fill", 200, 18, border=(9, 0, 9, 0))
def pass_bar_fill(ctx, w, h):
    pill_fill(ctx, w, h, "green")


@sprite(PASS + "row_free", 96, 100)
def pass_row_free(ctx, w, h):
    """The label plate of the free row."""
    candy(ctx, 3, 3, w - 6, h - 12, R_MEDIUM, "blue")


@sprite(PASS + "row_paid", 96, 100)
def pass_row_paid(ctx, w, h):
    """The label plate of the paid row, with a little crown."""
    candy(ctx, 3, 3, w - 6, h - 12, R_MEDIUM, "orange")
    ctx.save()
    ctx.translate(w / 2, 26)
    ctx.move_to(-16, 8)
    ctx.line_to(-18, -8)
    ctx.line_to(-8, 0)
    ctx.line_to(0, -12)
    ctx.line_to(8, 0)
    ctx.line_to(18, -8)
    ctx.line_to(16, 8)
    ctx.close_path()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    vertical(ctx, -12, 8, (0, "gold_light"), (1, "gold"))
    ctx.fill()
    ctx.restore()


@sprite(PASS + "bingos", 96, 60)
def pass_bingos(ctx, w, h):
    """The plate of the player's bingo count."""
    rounded(ctx, 2, 2, w - 4, h - 8, (h - 8) / 2)
    fill(ctx, "panel_edge")
    rounded(ctx, 5, 5, w - 10, h - 14, (h - 14) / 2)
    vertical(ctx, 5, h - 9, (0, "night"), (1, "indigo"))
    ctx.fill()


@sprite(PASS + "btn_buy", 260, 72)
def pass_btn_buy(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite(PASS + "was_price", 120, 40)
def pass_was_price(ctx, w, h):
    """A small tag for the former price, struck through."""
    ribbon(ctx, 6, 4, w - 12, h - 10, "pink")
    ctx.save()
    ctx.set_line_cap(1)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.move_to(24, h * 0.62)
    ctx.line_to(w - 24, h * 0.3)
    ctx.stroke()
    ctx.restore()


@sprite(PASS + "scroll_bg", 660, 280, border=(18, 18, 18, 18))
def pass_scroll_bg(ctx, w, h):
    rounded(ctx, 0, 0, w, h, R_MEDIUM)
    ctx.set_source_rgba(*rgb("night", 0.55))
    ctx.fill()
    rounded(ctx, 2, 2, w - 4, h - 4, R_MEDIUM - 2)
    vertical(ctx, 2, h - 2, (0, "night", 0.35), (1, "indigo", 0.6))
    ctx.fill()
    radial(ctx, w / 2, h / 2, w * 0.6, (0, mix("violet", "white", 0.1), 0.18), (1, "night", 0))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
