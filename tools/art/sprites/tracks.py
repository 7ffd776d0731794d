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


# --- the beer festival ---------------------------------------------------------------------

WOOD = (0xC98A4B, 0x8A5424, 0x4A2A10)  # light, body, dark


def _board(ctx, w, h, top, bottom, header=56):
    """A wooden festival board: dark frame, planks, a brighter header band."""
    light, body, dark = WOOD
    rounded(ctx, 3, 3, w - 6, h - 10, 22)
    fill(ctx, dark)
    rounded(ctx, 7, 7, w - 14, h - 18, 18)
    vertical(ctx, 7, h - 11, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    rounded(ctx, 12, 12, w - 24, h - 28, 14)
    fill(ctx, dark)
    rounded(ctx, 14, 14, w - 28, h - 32, 12)
    vertical(ctx, 14, h - 18, (0, top), (1, bottom))
    ctx.fill()
    ctx.save()
    rounded(ctx, 14, 14, w - 28, h - 32, 12)
    ctx.clip()
    for y in range(14 + header, h - 18, 46):
        ctx.rectangle(14, y, w - 28, 2)
        ctx.set_source_rgba(*rgb(dark, 0.25))
        ctx.fill()
    vertical(ctx, 14, 14 + header, (0, mix(light, "white", 0.25)), (1, light))
    ctx.rectangle(14, 14, w - 28, header)
    ctx.fill()
    ctx.rectangle(14, 14 + header - 3, w - 28, 3)
    fill(ctx, dark, 0.5)
    ctx.restore()
    sparkle(ctx, 30, 28, 7, alpha=0.9)
    sparkle(ctx, w - 34, 40, 5, alpha=0.8)


@sprite(BEER + "track_bg", 460, 500, border=(40, 80, 40, 40))
def beer_track_bg(ctx, w, h):
    _board(ctx, w, h, 0x7A4A22, 0x4A2A12)


@sprite(BEER + "brewery_bg", 460, 500, border=(40, 80, 40, 40))
def beer_brewery_bg(ctx, w, h):
    _board(ctx, w, h, 0x6A3E1C, 0x3E2210)


@sprite(BEER + "row_free", 200, 88, border=(16, 16, 16, 16))
def beer_row_free(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, R_MEDIUM)
    fill(ctx, 0x4A2A10)
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    vertical(ctx, 4, h - 4, (0, 0xFFF3D6), (1, 0xF2D6A2))
    ctx.fill()


@sprite(BEER + "row_paid", 200, 88, border=(16, 16, 16, 16))
def beer_row_paid(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, R_MEDIUM)
    fill(ctx, "gold_dark")
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    vertical(ctx, 4, h - 4, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    sparkle(ctx, w - 14, 14, 5, alpha=0.9)


@sprite(BEER + "row_mask", 200, 88, border=(16, 16, 16, 16))
def beer_row_mask(ctx, w, h):
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    ctx.set_source_rgba(*rgb(0x1E0E04, 0.55))
    ctx.fill()


@sprite(BEER + "floor", 430, 10, border=(6, 0, 6, 0))
def beer_floor(ctx, w, h):
    """The shelf a row of the track stands on."""
    rounded(ctx, 0, 1, w, h - 2, (h - 2) / 2)
    fill(ctx, 0x2E1808, 0.8)
    rounded(ctx, 2, 2, w - 4, 3, 1.5)
    fill(ctx, 0xC98A4B, 0.8)


@sprite(BEER + "condition", 58, 58)
def beer_condition(ctx, w, h):
    """The badge of the beers a row needs."""
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.3)
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    fill(ctx, 0x4A2A10)
    circle(ctx, w / 2, h / 2, w / 2 - 7)
    vertical(ctx, 7, h - 7, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w / 2 - 11)
    vertical(ctx, 11, h - 11, (0, 0x8A5424), (1, 0x5A3212))
    ctx.fill()


@sprite(BEER + "lock", 34, 36)
def beer_lock(ctx, w, h):
    _padlock(ctx, w / 2, h / 2 + 2, w * 0.9)


@sprite(BEER + "receive", 196, 88, border=(16, 16, 16, 16))
def beer_receive(ctx, w, h):
    """Over a claimed row: a veil and a big tick."""
    rounded(ctx, 4, 4, w - 8, h - 8, R_MEDIUM - 3)
    ctx.set_source_rgba(*rgb(0x1E0E04, 0.45))
    ctx.fill()
    _tick(ctx, w / 2 + 30, h / 2, 22)


@sprite(BEER + "slot", 72, 92, border=(14, 14, 14, 14))
def beer_slot(ctx, w, h):
    """An ingredient's jar on the brewery shelf."""
    rounded(ctx, 2, 2, w - 4, h - 6, R_MEDIUM)
    fill(ctx, 0x2E1808, 0.75)
    rounded(ctx, 5, 5, w - 10, h - 12, R_MEDIUM - 3)
    vertical(ctx, 5, h - 7, (0, 0x8A5424, 0.9), (1, 0x5A3212, 0.9))
    ctx.fill()
    radial(ctx, w / 2, h * 0.4, w * 0.45, (0, "gold_light", 0.35), (1, "gold_light", 0))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


@sprite(BEER + "shelf", 420, 190, border=(20, 20, 20, 20))
def beer_shelf(ctx, w, h):
    rounded(ctx, 0, 0, w, h, R_MEDIUM)
    fill(ctx, 0x1E0E04, 0.45)
    rounded(ctx, 2, 2, w - 4, h - 4, R_MEDIUM - 2)
    vertical(ctx, 2, h - 2, (0, 0x3E2210, 0.4), (1, 0x1E0E04, 0.6))
    ctx.fill()


@sprite(BEER + "mug", 64, 64)
def beer_mug(ctx, w, h):
    """A foaming mug: the beers made."""
    rounded(ctx, w * 0.14, h * 0.3, w * 0.54, h * 0.62, 6)
    vertical(ctx, h * 0.3, h * 0.92, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.new_sub_path()
    ctx.arc(w * 0.7, h * 0.6, h * 0.15, -math.pi / 2, math.pi / 2)
    ctx.set_line_width(5)
    ctx.stroke()
    for i, (x, r) in enumerate(((0.22, 7), (0.41, 9), (0.6, 7))):
        circle(ctx, w * x, h * 0.27 - (i % 2) * 3, r)
        fill(ctx, "cream")
    ctx.rectangle(w * 0.28, h * 0.46, 3, h * 0.36)
    ctx.rectangle(w * 0.47, h * 0.46, 3, h * 0.36)
    fill(ctx, "white", 0.45)


@sprite(BEER + "count_bg", 150, 48, border=(24, 0, 24, 0))
def beer_count_bg(ctx, w, h):
    rounded(ctx, 2, 4, w - 4, h - 8, (h - 8) / 2)
    fill(ctx, 0x2E1808, 0.85)
    rounded(ctx, 4, 6, w - 8, h - 12, (h - 12) / 2)
    vertical(ctx, 6, h - 6, (0, 0x5A3212), (1, 0x3E2210))
    ctx.fill()


@sprite(BEER + "btn_info", 52, 52)
def beer_btn_info(ctx, w, h):
    candy(ctx, 2, 1, w - 4, h - 8, (h - 8) / 2, "blue")
    circle(ctx, w / 2, h * 0.26, 3.5)
    fill(ctx, "white")
    rounded(ctx, w / 2 - 3, h * 0.38, 6, h * 0.34, 3)
    fill(ctx, "white")


@sprite(BEER + "card_pick", 130, 110)
def beer_card_pick(ctx, w, h):
    """The glow behind the chosen card count."""
    for i in range(5):
        rounded(ctx, i * 2, i * 2, w - i * 4, h - i * 4, R_MEDIUM + 6 - i)
        ctx.set_source_rgba(*rgb("gold_light", 0.1 + i * 0.05))
        ctx.set_line_width(3)
        ctx.stroke()
    rounded(ctx, 10, 10, w - 20, h - 20, R_MEDIUM)
    ctx.set_source_rgba(*rgb("gold_light", 0.95))
    ctx.set_line_width(3)
    ctx.stroke()


@sprite(BEER + "info_bg", 560, 320, border=(30, 30, 30, 30))
def beer_info_bg(ctx, w, h):
    _board(ctx, w, h, 0xFFF3D6, 0xF2D6A2, header=0)


@sprite(BEER + "btn_play", 240, 72)
def beer_btn_play(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite(BEER + "btn_make", 200, 64)
def beer_btn_make(ctx, w, h):
    button(ctx, w, h, "green")


@sprite(BEER + "btn_unlock", 190, 60)
def beer_btn_unlock(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite(BEER + "btn_claim", 190, 60)
def beer_btn_claim(ctx, w, h):
    button(ctx, w, h, "green")


@sprite(BEER + "banner", 460, 84)
def beer_banner(ctx, w, h):
    ribbon(ctx, 50, 12, w - 100, h - 22, "orange")
    sparkle(ctx, 32, 18, 8)
    sparkle(ctx, w - 30, h - 20, 6)


@sprite(BEER + "btn_lobby", 84, 84)
def beer_btn_lobby(ctx, w, h):
    """The lobby's festival button: a mug on an orange candy disc."""
    hi, body, dark = CANDY["orange"]
    circle(ctx, w / 2, h / 2 + 2, w / 2 - 4)
    fill(ctx, dark)
    circle(ctx, w / 2, h / 2, w / 2 - 6)
    vertical(ctx, 6, h - 6, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    ctx.translate(w * 0.2, h * 0.16)
    beer_mug(ctx, w * 0.62, h * 0.66)
    ctx.restore()
    sparkle(ctx, w * 0.78, h * 0.24, 6)
