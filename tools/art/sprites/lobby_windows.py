"""The lobby's retention windows: the sale and VIP buttons, the settings switches, the rating
prompt's icons and the profile's avatars and tabs."""
import math

from artlib.registry import sprite
from artlib.style import (R_MEDIUM, candy, card, circle, fill, mix, rgb, rounded, sparkle,
                          star_path, vertical, window)

try:
    import cairo
except ImportError:  # listing the sources needs no cairo
    cairo = None


def _stroke(ctx, colour, width):
    ctx.set_source_rgba(*rgb(colour))
    ctx.set_line_width(width)
    ctx.stroke()


def _round_button(ctx, w, h, colour):
    candy(ctx, 4, 3, w - 8, h - 9, (w - 8) * 0.3, colour)


# --- lobby buttons -------------------------------------------------------------------------

@sprite("UI/lobby/btn_sale", 76, 76)
def sale_button(ctx, w, h):
    _round_button(ctx, w, h, "pink")
    # A price tag with a per-cent sign.
    ctx.save()
    ctx.translate(w / 2, h * 0.44)
    ctx.rotate(-0.35)
    ctx.move_to(-w * 0.2, -h * 0.13)
    ctx.line_to(w * 0.12, -h * 0.13)
    ctx.line_to(w * 0.24, 0)
    ctx.line_to(w * 0.12, h * 0.13)
    ctx.line_to(-w * 0.2, h * 0.13)
    ctx.close_path()
    ctx.set_source_rgba(*rgb("gold_light"))
    ctx.fill_preserve()
    _stroke(ctx, "gold_dark", 2)
    circle(ctx, w * 0.13, 0, 2.5)
    fill(ctx, "gold_dark")
    ctx.set_line_width(2.2)
    ctx.set_source_rgba(*rgb(0xD0202A))
    ctx.move_to(-w * 0.02, -h * 0.08)
    ctx.line_to(-w * 0.12, h * 0.08)
    ctx.stroke()
    for dx, dy in ((-0.13, -0.055), (-0.01, 0.055)):
        circle(ctx, w * dx, h * dy, 2.3)
        fill(ctx, 0xD0202A)
    ctx.restore()
    sparkle(ctx, w * 0.76, h * 0.2, 5)


@sprite("UI/Mission/vip", 84, 84)
def vip_button(ctx, w, h):
    _round_button(ctx, w, h, "gold")
    # A crown over a gem band.
    cx, base = w / 2, h * 0.58
    ctx.move_to(cx - w * 0.22, base)
    ctx.line_to(cx - w * 0.25, h * 0.28)
    ctx.line_to(cx - w * 0.11, h * 0.42)
    ctx.line_to(cx, h * 0.22)
    ctx.line_to(cx + w * 0.11, h * 0.42)
    ctx.line_to(cx + w * 0.25, h * 0.28)
    ctx.line_to(cx + w * 0.22, base)
    ctx.close_path()
    vertical(ctx, h * 0.22, base, (0, "white"), (1, "gold_light"))
    ctx.fill_preserve()
    _stroke(ctx, "gold_dark", 2.2)
    rounded(ctx, cx - w * 0.23, base - 2, w * 0.46, h * 0.1, 3)
    ctx.set_source_rgba(*rgb(0x8A4DFF))
    ctx.fill_preserve()
    _stroke(ctx, "gold_dark", 2)
    for dx in (-0.25, 0, 0.25):
        circle(ctx, cx + w * dx, h * (0.28 if dx else 0.22), 3)
        fill(ctx, 0xFF4F86)


# --- settings switches ---------------------------------------------------------------------

def _note(ctx, w, h, colour):
    ctx.set_source_rgba(*rgb(colour))
    for x in (0.36, 0.62):
        ctx.save()
        ctx.translate(w * x, h * 0.62)
        ctx.scale(1.25, 1)
        ctx.arc(0, 0, w * 0.08, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
        ctx.rectangle(w * x + w * 0.07, h * 0.26, 3.5, h * 0.36)
        ctx.fill()
    ctx.move_to(w * 0.43 + 3.5, h * 0.26)
    ctx.line_to(w * 0.69 + 3.5, h * 0.2)
    ctx.line_to(w * 0.69 + 3.5, h * 0.3)
    ctx.line_to(w * 0.43 + 3.5, h * 0.36)
    ctx.close_path()
    ctx.fill()


def _speaker(ctx, w, h, colour, waves):
    ctx.set_source_rgba(*rgb(colour))
    ctx.move_to(w * 0.22, h * 0.36)
    ctx.line_to(w * 0.34, h * 0.36)
    ctx.line_to(w * 0.5, h * 0.22)
    ctx.line_to(w * 0.5, h * 0.66)
    ctx.line_to(w * 0.34, h * 0.52)
    ctx.line_to(w * 0.22, h * 0.52)
    ctx.close_path()
    ctx.fill()
    if waves:
        ctx.set_line_width(3.5)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for r in (0.12, 0.22):
            ctx.arc(w * 0.52, h * 0.44, w * r, -0.8, 0.8)
            ctx.stroke()


def _slash(ctx, w, h):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(w * 0.24, h * 0.2)
    ctx.line_to(w * 0.76, h * 0.7)
    _stroke(ctx, 0x3A1E2A, 8)
    ctx.move_to(w * 0.24, h * 0.2)
    ctx.line_to(w * 0.76, h * 0.7)
    _stroke(ctx, 0xFF4F6A, 5)


@sprite("UI/Option/icon_music_1", 80, 80)
def music_on(ctx, w, h):
    _round_button(ctx, w, h, "green")
    _note(ctx, w, h, "white")


@sprite("UI/Option/icon_music_2", 80, 80)
def music_off(ctx, w, h):
    _round_button(ctx, w, h, "purple")
    _note(ctx, w, h, mix("white", "purple", 0.35))
    _slash(ctx, w, h)


@sprite("UI/Option/icon_sound_1", 80, 80)
def sound_on(ctx, w, h):
    _round_button(ctx, w, h, "green")
    _speaker(ctx, w, h, "white", True)


@sprite("UI/Option/icon_sound_2", 80, 80)
def sound_off(ctx, w, h):
    _round_button(ctx, w, h, "purple")
    _speaker(ctx, w, h, mix("white", "purple", 0.35), False)
    _slash(ctx, w, h)


# --- rating prompt -------------------------------------------------------------------------

def _thumb(ctx, w, h, up):
    ctx.save()
    if not up:
        ctx.translate(w, h)
        ctx.rotate(math.pi)
    ctx.move_to(w * 0.3, h * 0.46)
    ctx.line_to(w * 0.44, h * 0.44)
    ctx.line_to(w * 0.52, h * 0.2)
    ctx.curve_to(w * 0.6, h * 0.18, w * 0.64, h * 0.26, w * 0.6, h * 0.4)
    ctx.line_to(w * 0.74, h * 0.4)
    ctx.curve_to(w * 0.82, h * 0.42, w * 0.8, h * 0.5, w * 0.76, h * 0.52)
    ctx.curve_to(w * 0.8, h * 0.56, w * 0.78, h * 0.62, w * 0.73, h * 0.63)
    ctx.curve_to(w * 0.76, h * 0.68, w * 0.72, h * 0.74, w * 0.66, h * 0.74)
    ctx.line_to(w * 0.44, h * 0.74)
    ctx.line_to(w * 0.3, h * 0.72)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.restore()


@sprite("UI/Rate/icon_like", 96, 96)
def like(ctx, w, h):
    _round_button(ctx, w, h, "green")
    _thumb(ctx, w, h, True)


@sprite("UI/Rate/icon_dislike", 96, 96)
def dislike(ctx, w, h):
    _round_button(ctx, w, h, "purple")
    _thumb(ctx, w, h, False)


@sprite("UI/Rate/icon_chat", 72, 72)
def chat(ctx, w, h):
    _round_button(ctx, w, h, "purple")
    rounded(ctx, w * 0.22, h * 0.22, w * 0.56, h * 0.38, 9)
    ctx.move_to(w * 0.34, h * 0.58)
    ctx.line_to(w * 0.3, h * 0.72)
    ctx.line_to(w * 0.48, h * 0.58)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    for dx in (0.38, 0.5, 0.62):
        circle(ctx, w * dx, h * 0.41, 3)
        fill(ctx, "purple")


@sprite("UI/Rate/icon_mail", 72, 72)
def mail(ctx, w, h):
    _round_button(ctx, w, h, "orange")
    rounded(ctx, w * 0.24, h * 0.26, w * 0.52, h * 0.34, 4)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.move_to(w * 0.26, h * 0.28)
    ctx.line_to(w * 0.5, h * 0.46)
    ctx.line_to(w * 0.74, h * 0.28)
    _stroke(ctx, "gold_deep", 2.5)


@sprite("UI/Rate/stars", 220, 44)
def stars(ctx, w, h):
    for i in range(5):
        cx = w * (0.1 + 0.2 * i)
        star_path(ctx, cx, h / 2 + 1, h * 0.46)
        ctx.set_source_rgba(*rgb("gold_dark"))
        ctx.fill()
        star_path(ctx, cx, h / 2, h * 0.42)
        vertical(ctx, 0, h, (0, "gold_light"), (1, "gold_deep"))
        ctx.fill()


# --- profile -------------------------------------------------------------------------------

AVATAR_BACKS = [(0x86D0FF, 0x2F8BFF), (0xFFB0D8, 0xE0408A), (0xA8F08A, 0x2FA84E),
                (0xFFE08A, 0xF08C00), (0xD0B0FF, 0x6A3AD8), (0x9AF0F0, 0x1E9AB0)]
FRAMES = [("white", 0xB8B0D8), ("gold_light", "gold_deep"), (0xFFD0E8, 0xE0408A),
          (0xC8FFB0, 0x2FA84E), (0xE0D0FF, 0x8A4DFF), (0xB0F4FF, 0x1E9AB0)]


def _avatar_back(lit, deep):
    def draw(ctx, w, h):
        circle(ctx, w / 2, h / 2, w / 2 - 1)
        vertical(ctx, 0, h, (0, lit), (1, deep))
        ctx.fill()
    return draw


def _frame(lit, deep):
    def draw(ctx, w, h):
        ctx.set_line_width(5)
        circle(ctx, w / 2, h / 2, w / 2 - 4)
        ctx.set_source_rgba(*rgb("panel_edge"))
        ctx.stroke()
        ctx.set_line_width(3)
        circle(ctx, w / 2, h / 2, w / 2 - 4)
        vertical(ctx, 0, h, (0, lit), (1, deep))
        ctx.stroke()
    return draw


for _i, (_lit, _deep) in enumerate(AVATAR_BACKS):
    sprite("UI/Person/box_back0%d" % _i, 58, 58)(_avatar_back(_lit, _deep))
for _i, (_lit, _deep) in enumerate(FRAMES):
    sprite("UI/Person/box_top0%d" % _i, 62, 62)(_frame(_lit, _deep))


def _tab(colour, lit):
    def draw(ctx, w, h):
        rounded(ctx, 2, 2, w - 4, h + R_MEDIUM, R_MEDIUM)
        vertical(ctx, 0, h, (0, mix(colour, "white", 0.25 if lit else 0)), (1, colour))
        ctx.fill_preserve()
        _stroke(ctx, "panel_edge", 3)
    return draw


sprite("UI/popup/tab_box01", 150, 56)(_tab(0x6A45E6, True))
sprite("UI/popup/tab_box02", 150, 56)(_tab(0x3A2090, False))


@sprite("UI/popup/tab_icon02", 40, 40)
def tab_collection(ctx, w, h):
    star_path(ctx, w / 2, h / 2 + 1, w * 0.46)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    star_path(ctx, w / 2, h / 2, w * 0.42)
    vertical(ctx, 0, h, (0, "gold_light"), (1, "gold_deep"))
    ctx.fill()


@sprite("UI/popup/tab_icon013", 40, 40)
def tab_person(ctx, w, h):
    circle(ctx, w / 2, h * 0.34, w * 0.2)
    fill(ctx, "white")
    ctx.arc(w / 2, h * 0.98, w * 0.4, math.pi, 0)
    fill(ctx, "white")


def _popup_bg(tone):
    def draw(ctx, w, h):
        rounded(ctx, 3, 3, w - 6, h - 6, 24)
        vertical(ctx, 0, h, (0, mix(tone, "white", 0.12)), (1, tone))
        ctx.fill_preserve()
        ctx.set_line_width(6)
        ctx.set_source_rgba(*rgb("panel_edge"))
        ctx.stroke_preserve()
        ctx.set_line_width(3)
        ctx.set_source_rgba(*rgb("gold"))
        ctx.stroke()
    return draw


sprite("UI/popup/box_bg00", 120, 120, border=(40, 40, 40, 40))(_popup_bg(0x5432C8))
sprite("UI/popup/box_bg01", 120, 120, border=(40, 40, 40, 40))(_popup_bg(0x3E2AA0))


# --- window bodies -------------------------------------------------------------------------

@sprite("UI/Option/option_bg", 520, 420)
def option_window(ctx, w, h):
    window(ctx, w, h, header=64)


@sprite("UI/Option/row_bg", 120, 60, border=(20, 20, 20, 20))
def option_row(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/Rate/rate_bg", 560, 380)
def rate_window(ctx, w, h):
    window(ctx, w, h, header=64)


# --- profile statistics and panels ---------------------------------------------------------

def _stat_badge(colour):
    def decorate(fn):
        def draw(ctx, w, h):
            circle(ctx, w / 2, h / 2, w / 2 - 1)
            vertical(ctx, 0, h, (0, mix(colour, "white", 0.35)), (1, colour))
            ctx.fill_preserve()
            _stroke(ctx, "panel_edge", 2)
            fn(ctx, w, h)
        return draw
    return decorate


@_stat_badge(0xFF4F86)
def _bingo(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.26)
    fill(ctx, "white")
    star_path(ctx, w / 2, h / 2, w * 0.16)
    fill(ctx, 0xFF4F86)


@_stat_badge(0x2F8BFF)
def _card(ctx, w, h):
    rounded(ctx, w * 0.28, h * 0.22, w * 0.44, h * 0.56, 4)
    fill(ctx, "cream")
    for i in range(3):
        for k in range(3):
            circle(ctx, w * (0.38 + 0.12 * k), h * (0.36 + 0.14 * i), 2.2)
            fill(ctx, "ink")


@_stat_badge(0x3CC43C)
def _clock(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.28)
    fill(ctx, "white")
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, h * 0.3)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w * 0.64, h * 0.56)
    _stroke(ctx, "ink", 2.5)


@_stat_badge(0x1E9AB0)
def _island(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h * 0.58)
    ctx.scale(1, 0.5)
    circle(ctx, 0, 0, w * 0.3)
    ctx.restore()
    fill(ctx, 0xF4D58A)
    ctx.move_to(w * 0.5, h * 0.62)
    ctx.line_to(w * 0.5, h * 0.26)
    _stroke(ctx, 0x8A4A00, 2.5)
    ctx.arc(w * 0.5, h * 0.3, w * 0.16, math.pi, 2 * math.pi)
    fill(ctx, 0x3CC43C)


@_stat_badge(0xF08C00)
def _box(ctx, w, h):
    rounded(ctx, w * 0.26, h * 0.36, w * 0.48, h * 0.34, 3)
    fill(ctx, 0x8A4A00)
    rounded(ctx, w * 0.22, h * 0.28, w * 0.56, h * 0.14, 3)
    fill(ctx, "gold")
    ctx.rectangle(w * 0.46, h * 0.28, w * 0.08, h * 0.42)
    fill(ctx, "gold_light")


@_stat_badge(0x8A4DFF)
def _trophy(ctx, w, h):
    ctx.move_to(w * 0.32, h * 0.26)
    ctx.line_to(w * 0.68, h * 0.26)
    ctx.curve_to(w * 0.68, h * 0.5, w * 0.58, h * 0.56, w * 0.5, h * 0.56)
    ctx.curve_to(w * 0.42, h * 0.56, w * 0.32, h * 0.5, w * 0.32, h * 0.26)
    fill(ctx, "gold")
    ctx.rectangle(w * 0.46, h * 0.54, w * 0.08, h * 0.12)
    fill(ctx, "gold_deep")
    rounded(ctx, w * 0.34, h * 0.64, w * 0.32, h * 0.1, 2)
    fill(ctx, "gold_deep")


for _name, _draw in (("icon_bingo", _bingo), ("icon_card", _card), ("icon_time", _clock),
                     ("icon_city", _island), ("icon_collect", _box), ("icon_finish", _trophy)):
    sprite("UI/Person/" + _name, 48, 48)(_draw)


@sprite("UI/Person/piece_cover", 88, 88)
def piece_cover(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 4, 10)
    vertical(ctx, 0, h, (0, "indigo", 0.92), (1, "night", 0.92))
    ctx.fill_preserve()
    _stroke(ctx, "violet", 2)
    star_path(ctx, w / 2, h / 2, w * 0.2)
    fill(ctx, "orchid", 0.7)


@sprite("UI/Person/check_box", 40, 40)
def check_box(ctx, w, h):
    rounded(ctx, 3, 3, w - 6, h - 6, 8)
    fill(ctx, "cream")
    rounded(ctx, 3, 3, w - 6, h - 6, 8)
    _stroke(ctx, "panel_edge", 3)


@sprite("UI/Person/check_mark", 34, 34)
def check_mark(ctx, w, h):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(w * 0.2, h * 0.52)
    ctx.line_to(w * 0.42, h * 0.74)
    ctx.line_to(w * 0.82, h * 0.24)
    _stroke(ctx, 0x2FA84E, 6)
