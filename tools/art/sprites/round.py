"""The bingo round: backdrops of the cities and modes, the cards with their cells, daub and line
marks, the balls and their rail, the room's bingo count, the rivals' ranking and the round's
small controls. Sizes match tools/scenes/game_scene.py."""

import math
import random

from artlib.registry import sprite
from artlib.style import (CANDY, R_MEDIUM, ball, candy, circle, fill, gloss, glow, mix, pill_fill,
                          pill_track, radial, rgb, ribbon, rounded, soft_shadow, sparkle, star,
                          star_path, vertical)

# Per city: sky (top, bottom), accent, the candy colour of its card and its hills (light, dark).
CITIES = {
    "kyoto": (0x2A1660, 0x7A2E8C, 0xFF9EC4, "pink", (0xA8E07A, 0x5FA83E)),
    "stonehenge": (0x1C2466, 0x4B5FB4, 0xB8B0A0, "purple", (0x9ED67A, 0x4E9A3A)),
    "shanghai": (0x3A1040, 0x9A2A3A, 0xFFC531, "orange", (0xB6E38A, 0x5FA640)),
    "cairo": (0x2A1A5E, 0xC0603A, 0xFFD36A, "gold", (0xF4D58A, 0xD19A4A)),
    "lasvegas": (0x1A0E44, 0x6A1A8A, 0xFF4FD2, "pink", (0xF0C98A, 0xC9884A)),
    "amazon": (0x10304A, 0x1F7A5A, 0xFFB22E, "green", (0x6FCF5A, 0x2E8A2E)),
    "moscow": (0x1A2050, 0x5A6AAA, 0xE0322E, "blue", (0xE8F2FF, 0xA9C0DA)),
    "rio": (0x1A2A6A, 0x2F8BFF, 0xFFD23A, "green", (0x9BE06A, 0x44A03A)),
    "sydney": (0x122A5A, 0x2F7ACF, 0x86D0FF, "blue", (0xF2DA94, 0xC8A056)),
}
FEATURED = {
    "beerfestival": (0x3A1A10, 0xB0601A, 0xFFC531, "orange", (0xF0C060, 0xB07020)),
    "escape": (0x101830, 0x3A2A6A, 0x9BF36E, "purple", (0x6A7A9A, 0x3A4A6A)),
    "cook": (0x3A1420, 0xC04A3A, 0xFFD36A, "orange", (0xF4D58A, 0xC08040)),
}
TREASURE = {1: ["stonehenge", "cairo", "amazon", "rio"], 2: ["shanghai", "lasvegas", "moscow", "sydney"]}
COLUMN_BALLS = ["blue", "pink", "green", "orange", "purple"]


# --- backdrops -------------------------------------------------------------------------------


def _backdrop(ctx, w, h, theme, seed, night=0.0):
    top, bottom, accent, _, (land, land_dark) = theme
    vertical(ctx, 0, h, (0, mix(top, "night", night)), (0.7, mix(bottom, "night", night)),
             (1, mix(bottom, "night", 0.3 + night)))
    ctx.paint()
    radial(ctx, w * 0.5, h * 0.42, w * 0.5, (0, accent, 0.28), (1, accent, 0))
    ctx.paint()
    rnd = random.Random(seed)
    for _ in range(18):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.7), rnd.uniform(12, 44)
        col = rnd.choice((accent, "white", "gold"))
        radial(ctx, x, y, r, (0, col, 0.16), (0.7, col, 0.08), (1, col, 0))
        circle(ctx, x, y, r)
        ctx.fill()
    for _ in range(36):
        sparkle(ctx, rnd.uniform(0, w), rnd.uniform(0, h * 0.65), rnd.uniform(1.5, 5),
                alpha=rnd.uniform(0.3, 0.8))
    # three rows of rolling hills in the city's land colours, the nearest darkest
    for row, (base, amp, col) in enumerate(((0.8, 26, mix(land, top, 0.55)),
                                            (0.86, 20, mix(land, land_dark, 0.4)),
                                            (0.93, 14, land_dark))):
        ctx.move_to(0, h)
        phase = rnd.uniform(0, math.pi * 2)
        for x in range(0, w + 12, 12):
            y = h * base - amp * math.sin(x / (90 + 40 * row) + phase) - amp * 0.4 * math.sin(x / 37.0)
            ctx.line_to(x, y)
        ctx.line_to(w, h)
        ctx.close_path()
        fill(ctx, col)
    vertical(ctx, 0, h * 0.2, (0, "night", 0.45), (1, "night", 0))
    ctx.rectangle(0, 0, w, h * 0.2)
    ctx.fill()


def _register_backdrops():
    for i, (name, theme) in enumerate(CITIES.items()):
        sprite("UI/Common/bg_" + name, 960, 540)(
            lambda ctx, w, h, t=theme, s=i: _backdrop(ctx, w, h, t, s))
    for mode, names in TREASURE.items():
        for name in names:
            sprite("UI/Common/bg_%s_treasure%d" % (name, mode), 960, 540)(
                lambda ctx, w, h, t=CITIES[name], s=mode * 10 + len(name): _backdrop(
                    ctx, w, h, t, s, night=0.35))
    for i, (name, theme) in enumerate(FEATURED.items()):
        key = "bg_beerfestival" if name == "beerfestival" else "bg_featured_" + name
        sprite("UI/Common/" + key, 960, 540)(
            lambda ctx, w, h, t=theme, s=50 + i: _backdrop(ctx, w, h, t, s, night=0.1))


_register_backdrops()


# --- cards -----------------------------------------------------------------------------------


def _board(ctx, w, h, colour, accent):
    hi, body, dark = CANDY[colour]
    soft_shadow(ctx, lambda c: rounded(c, 2, 2, w - 4, h - 9, R_MEDIUM))
    rounded(ctx, 2, 2, w - 4, h - 9, R_MEDIUM)
    fill(ctx, dark)
    rounded(ctx, 5, 5, w - 10, h - 15, R_MEDIUM - 3)
    vertical(ctx, 5, h - 10, (0, hi), (0.18, body), (1, mix(body, dark, 0.3)))
    ctx.fill()
    gloss(ctx, 10, 7, w - 20, 16, 8, alpha=0.35)
    # the well of the numbers
    rounded(ctx, 7, 34, w - 14, h - 76, 10)
    fill(ctx, dark, 0.55)
    rounded(ctx, 9, 36, w - 18, h - 80, 8)
    vertical(ctx, 36, h - 44, (0, mix("cream_shade", accent, 0.15)), (1, "cream_shade"))
    ctx.fill()
    sparkle(ctx, 14, 14, 4, alpha=0.9)
    sparkle(ctx, w - 16, 20, 3, alpha=0.7)


def _register_boards():
    for name, (_, _, accent, colour, _) in CITIES.items():
        sprite("Game/board_" + name, 221, 247)(
            lambda ctx, w, h, c=colour, a=accent: _board(ctx, w, h, c, a))
        sprite("Game/star_" + name, 34, 32)(lambda ctx, w, h, a=accent: _dauber(ctx, w, h, a))
        sprite("Game/btn_bingo_" + name, 110, 26)(
            lambda ctx, w, h, c=colour: candy(ctx, 1, 1, w - 2, h - 4, 9, c, shadow=False))
        sprite("Game/check_" + name, 36, 34)(lambda ctx, w, h, a=accent: _check(ctx, w, h, a))
    for mode, names in TREASURE.items():
        for name in names:
            _, _, accent, colour, _ = CITIES[name]
            sprite("Game/board_treasure%d_%s" % (mode, name), 221, 247)(
                lambda ctx, w, h, a=accent: _board(ctx, w, h, "purple", a))
    for name, (_, _, accent, colour, _) in FEATURED.items():
        kind = {"beerfestival": "board_beerfestival", "escape": "board_treasure3_escape",
                "cook": "board_treasure4_cook"}[name]
        sprite("Game/" + kind, 221, 247)(
            lambda ctx, w, h, c=colour, a=accent: _board(ctx, w, h, c, a))
        short = {"beerfestival": "beer", "escape": "escape", "cook": "cook"}[name]
        # These rounds may draw the daub in a 66 x 65 rectangle (or at the picture's own size):
        # the blot keeps to one cell in its middle so the neighbours' numbers stay readable.
        sprite("Game/star_" + short, 66, 65)(
            lambda ctx, w, h, a=accent: _dauber(ctx, w, h, a, DAUB_W, DAUB_H))
        sprite("Game/check_" + short, 36, 34)(lambda ctx, w, h, a=accent: _check(ctx, w, h, a))
        sprite("Game/btn_bingo_" + short, 110, 26)(
            lambda ctx, w, h, c=colour: candy(ctx, 1, 1, w - 2, h - 4, 9, c, shadow=False))
    for mode in (1, 2):
        sprite("Game/star_treasure%d" % mode, 34, 32)(
            lambda ctx, w, h: _dauber(ctx, w, h, 0x9BF36E))


DAUB_W, DAUB_H = 34, 32  # a daub's blot, a little inside the 40 x 33 cell


def _dauber(ctx, w, h, accent, bw=None, bh=None):
    """A daub: a round ink blot in the city's colour with a white star, bw x bh in the middle of
    the picture (the whole picture unless given)."""
    cx, cy, r = w / 2, h / 2, min(bw or w, bh or h) / 2 - 1
    circle(ctx, cx, cy + 1, r)
    fill(ctx, mix(accent, "night", 0.55))
    radial(ctx, cx - r * 0.3, cy - r * 0.35, r, (0, mix(accent, "white", 0.35)), (1, accent))
    circle(ctx, cx, cy, r - 1.5)
    ctx.fill()
    star_path(ctx, cx, cy + 0.5, r * 0.58)
    fill(ctx, "white", 0.92)


def _check(ctx, w, h, accent):
    """A cell of a counted line: a gold disc with a tick."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    glow(ctx, cx, cy, r + 1, "gold_light", 0.6)
    circle(ctx, cx, cy, r - 2)
    fill(ctx, "gold_dark")
    radial(ctx, cx - r * 0.3, cy - r * 0.3, r, (0, "gold_light"), (0.7, "gold"), (1, "gold_deep"))
    circle(ctx, cx, cy, r - 3.5)
    ctx.fill()
    ctx.move_to(cx - r * 0.45, cy + r * 0.02)
    ctx.line_to(cx - r * 0.1, cy + r * 0.38)
    ctx.line_to(cx + r * 0.5, cy - r * 0.35)
    ctx.set_line_width(r * 0.26)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_source_rgba(*rgb(mix(accent, "night", 0.6)))
    ctx.stroke()


_register_boards()


@sprite("Game/cell", 40, 33)
def cell(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, 7)
    fill(ctx, "cream_shade")
    rounded(ctx, 2, 1.5, w - 4, h - 5, 6)
    vertical(ctx, 1, h - 4, (0, "white"), (1, "cream"))
    ctx.fill()


@sprite("Game/card_label", 22, 18)
def card_label(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, 6)
    fill(ctx, "gold_dark")
    rounded(ctx, 2, 2, w - 4, h - 4, 5)
    vertical(ctx, 2, h - 2, (0, "gold_light"), (1, "gold"))
    ctx.fill()


@sprite("Game/tip_mark", 40, 33)
def tip_mark(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, 7)
    ctx.set_source_rgba(*rgb("gold", 0.9))
    ctx.set_line_width(3)
    ctx.stroke()
    glow(ctx, w / 2, h / 2, w * 0.45, "gold_light", 0.35)


@sprite("Game/column_glow", 44, 179)
def column_glow(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 4, 10)
    vertical(ctx, 0, h, (0, "gold_light", 0.10), (0.5, "gold_light", 0.30), (1, "gold_light", 0.10))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold", 0.85))
    ctx.set_line_width(2)
    ctx.stroke()


@sprite("Game/bingo_cover", 221, 247)
def bingo_cover(ctx, w, h):
    rounded(ctx, 4, 4, w - 8, h - 12, R_MEDIUM)
    radial(ctx, w / 2, h / 2, w * 0.7, (0, "orchid", 0.55), (1, "night", 0.7))
    ctx.fill()
    for i in range(14):
        a = i * math.pi / 7
        sparkle(ctx, w / 2 + math.cos(a) * 86, h / 2 + math.sin(a) * 96, 5 + (i % 3) * 2, alpha=0.8)


@sprite("Game/bad_bingo", 221, 247)
def bad_bingo(ctx, w, h):
    rounded(ctx, 4, 4, w - 8, h - 12, R_MEDIUM)
    fill(ctx, "night", 0.72)


@sprite("Game/daub_burst", 60, 60)
def daub_burst(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.8)
    for i in range(8):
        a = i * math.pi / 4
        sparkle(ctx, w / 2 + math.cos(a) * 20, h / 2 + math.sin(a) * 20, 5, alpha=0.95)


@sprite("Game/wrong_click", 44, 44)
def wrong_click(ctx, w, h):
    hi, body, dark = CANDY["pink"]
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, dark)
    circle(ctx, w / 2, h / 2 - 1, w / 2 - 4)
    radial(ctx, w * 0.4, h * 0.35, w / 2, (0, hi), (1, body))
    ctx.fill()
    s = w * 0.2
    for dx, dy in ((1, 1), (1, -1)):
        ctx.move_to(w / 2 - s * dx, h / 2 - 1 - s * dy)
        ctx.line_to(w / 2 + s * dx, h / 2 - 1 + s * dy)
    ctx.set_line_width(5)
    ctx.set_line_cap(1)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("Game/tip_hand", 60, 60)
def tip_hand(ctx, w, h):
    # a pointing finger: palm, finger and cuff as rounded shapes
    rounded(ctx, 20, 4, 14, 34, 7)
    fill(ctx, "cream")
    rounded(ctx, 12, 26, 34, 26, 11)
    fill(ctx, "cream")
    rounded(ctx, 14, 48, 30, 10, 4)
    fill(ctx, "panel_top")
    for shape in ((20, 4, 14, 34, 7), (12, 26, 34, 26, 11)):
        rounded(ctx, *shape)
        ctx.set_source_rgba(*rgb("ink", 0.8))
        ctx.set_line_width(2)
        ctx.stroke()


# --- balls, rail and the called numbers ------------------------------------------------------


def _register_balls():
    for c, colour in enumerate(COLUMN_BALLS):
        sprite("Game/ball_%d" % c, 60, 60)(
            lambda ctx, w, h, col=colour: ball(ctx, w / 2, h / 2 - 1, w / 2 - 3, col))


_register_balls()


@sprite("Game/rail", 96, 470, border=(24, 24, 24, 24))
def rail(ctx, w, h):
    rounded(ctx, 3, 3, w - 6, h - 6, 22)
    fill(ctx, "panel_edge", 0.85)
    rounded(ctx, 7, 7, w - 14, h - 14, 18)
    vertical(ctx, 0, h, (0, "night", 0.75), (1, "indigo", 0.75))
    ctx.fill()
    rounded(ctx, 10, 9, w - 20, 20, 10)
    ctx.set_source_rgba(1, 1, 1, 0.08)
    ctx.fill()


@sprite("Game/called_panel", 560, 300, border=(30, 60, 30, 30))
def called_panel(ctx, w, h):
    from artlib.style import window
    window(ctx, w, h, header=48)


@sprite("Game/called_slot", 34, 34)
def called_slot(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, "gold_dark")
    circle(ctx, w / 2, h / 2 - 0.5, w / 2 - 3.5)
    vertical(ctx, 0, h, (0, "white"), (1, "cream_shade"))
    ctx.fill()


# --- the room's count, the rivals and the controls -------------------------------------------


@sprite("Game/count_badge", 220, 64, border=(30, 20, 30, 20))
def count_badge(ctx, w, h):
    candy(ctx, 2, 2, w - 4, h - 10, 22, "purple")
    rounded(ctx, w - 84, 9, 70, h - 26, 14)
    fill(ctx, "night", 0.55)


@sprite("Game/rank_bg", 146, 50, border=(24, 20, 24, 20))
def rank_bg(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 8, 20)
    fill(ctx, "panel_edge", 0.9)
    rounded(ctx, 4, 4, w - 8, h - 12, 18)
    vertical(ctx, 4, h - 8, (0, "panel_top"), (1, "panel_bottom"))
    ctx.fill()
    gloss(ctx, 10, 6, w - 20, 12, 6, alpha=0.25)


MEDALS = ["gold", "blue", "orange"]


def _register_medals():
    for n in range(1, 10):
        colour = MEDALS[n - 1] if n <= 3 else "purple"
        sprite("Game/ranking_0%d" % n, 30, 30)(
            lambda ctx, w, h, c=colour: _medal(ctx, w, h, c))


def _medal(ctx, w, h, colour):
    hi, body, dark = CANDY[colour]
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    fill(ctx, dark)
    radial(ctx, w * 0.4, h * 0.35, w / 2, (0, hi), (1, body))
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    ctx.fill()


_register_medals()


def _register_heads():
    tones = [(0xFFD8B0, 0x6A3A1E), (0xE8B48A, 0x2A1A10), (0xC98A5A, 0x1A1010),
             (0xFFE0C0, 0xE0A030), (0xF0C8A0, 0x8A2A1A), (0xD8A070, 0x3A2A6A),
             (0xFFD0B0, 0x5A3A1E)]
    for i, (skin, hair) in enumerate(tones, start=1):
        sprite("UI/Person/head_%d" % i, 50, 50)(
            lambda ctx, w, h, s=skin, hr=hair, k=i: _head(ctx, w, h, s, hr, k))


def _head(ctx, w, h, skin, hair, k):
    backs = ["blue", "pink", "green", "orange", "purple", "gold", "blue"]
    hi, body, dark = CANDY[backs[k - 1]]
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    fill(ctx, dark)
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    radial(ctx, w / 2, h * 0.3, w / 2, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    ctx.clip()
    circle(ctx, w / 2, h + 6, 19)  # shoulders
    fill(ctx, mix(body, "night", 0.35))
    circle(ctx, w / 2, h * 0.45, 12)
    fill(ctx, skin)
    ctx.arc(w / 2, h * 0.42, 13, math.pi * 1.05, math.pi * 1.95)
    ctx.close_path()
    fill(ctx, hair)
    for dx in (-4.5, 4.5):
        circle(ctx, w / 2 + dx, h * 0.47, 1.6)
        fill(ctx, "ink")
    ctx.restore()


_register_heads()


def _small_button(colour, w, h, r=12):
    return lambda ctx, ww, hh: candy(ctx, 1, 1, ww - 2, hh - 5, r, colour)


sprite("Game/btn_small", 96, 34)(_small_button("blue", 96, 34))
sprite("Game/btn_change", 90, 34)(_small_button("orange", 90, 34))
sprite("Game/mini_panel", 150, 86, border=(20, 20, 20, 20))(
    lambda ctx, w, h: candy(ctx, 1, 1, w - 2, h - 6, 16, "purple"))


@sprite("Game/btn_back", 44, 44)
def btn_back(ctx, w, h):
    candy(ctx, 1, 1, w - 2, h - 6, 14, "pink")
    ctx.move_to(w * 0.58, h * 0.26)
    ctx.line_to(w * 0.36, h * 0.44)
    ctx.line_to(w * 0.58, h * 0.62)
    ctx.set_line_width(5)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("Game/btn_close", 40, 40)
def btn_close(ctx, w, h):
    from artlib.style import cross
    candy(ctx, 1, 1, w - 2, h - 5, 14, "pink")
    cross(ctx, w / 2, h / 2 - 2, w * 0.2)


@sprite("Game/bar_bg", 420, 20, border=(10, 0, 10, 0))
def bar_bg(ctx, w, h):
    pill_track(ctx, w, h)


@sprite("Game/bar_fill", 420, 20, border=(10, 0, 10, 0))
def bar_fill(ctx, w, h):
    pill_fill(ctx, w, h, "gold")


@sprite("Game/meter_frame", 150, 60, border=(26, 20, 26, 20))
def meter_frame(ctx, w, h):
    candy(ctx, 1, 1, w - 2, h - 7, 24, "purple")
    rounded(ctx, 40, 20, 102, 18, 9)
    fill(ctx, "night", 0.7)


@sprite("Game/meter_fill", 100, 16, border=(8, 0, 8, 0))
def meter_fill(ctx, w, h):
    pill_fill(ctx, w, h, "green")


@sprite("Game/meter_icon", 44, 44)
def meter_icon(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    fill(ctx, "gold_dark")
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    radial(ctx, w * 0.4, h * 0.35, w / 2, (0, "gold_light"), (1, "gold"))
    ctx.fill()
    ctx.move_to(w * 0.55, h * 0.18)
    ctx.line_to(w * 0.34, h * 0.54)
    ctx.line_to(w * 0.5, h * 0.54)
    ctx.line_to(w * 0.44, h * 0.82)
    ctx.line_to(w * 0.68, h * 0.44)
    ctx.line_to(w * 0.52, h * 0.44)
    ctx.close_path()
    fill(ctx, "white")


def bulb_shape(ctx, w, h):
    """The glass of a light bulb: a round top narrowing to a neck above the screw base."""
    cx, cy, r = w / 2, h * 0.38, w * 0.3
    neck = w * 0.13
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, math.pi * 0.8, math.pi * 2.2)
    ctx.curve_to(cx + r * 0.7, cy + r * 1.05, cx + neck, cy + r * 1.1, cx + neck, h * 0.7)
    ctx.line_to(cx - neck, h * 0.7)
    ctx.curve_to(cx - neck, cy + r * 1.1, cx - r * 0.7, cy + r * 1.05,
                 cx + r * math.cos(math.pi * 0.8), cy + r * math.sin(math.pi * 0.8))
    ctx.close_path()


def bulb_base(ctx, w, h, body, ridge):
    """The screw base: three ridged bands and the contact below them."""
    for i in range(3):
        rounded(ctx, w / 2 - 8, h * 0.7 + i * 4, 16, 4.5, 2)
        fill(ctx, body if i % 2 == 0 else ridge)
    rounded(ctx, w / 2 - 4, h * 0.7 + 12, 8, 4, 2)
    fill(ctx, ridge)


def filament(ctx, w, h, colour, alpha=1.0):
    ctx.move_to(w / 2 - 4, h * 0.68)
    ctx.line_to(w / 2 - 4, h * 0.48)
    ctx.curve_to(w / 2 - 3, h * 0.38, w / 2 + 3, h * 0.38, w / 2 + 4, h * 0.48)
    ctx.line_to(w / 2 + 4, h * 0.68)
    ctx.set_source_rgba(*rgb(colour, alpha))
    ctx.set_line_width(1.6)
    ctx.stroke()


@sprite("Game/bulb", 48, 48)
def bulb(ctx, w, h):
    """The daub-alert bulb, lit: a glowing gold bulb on a screw base."""
    glow(ctx, w / 2, h * 0.38, w / 2, "gold_light", 0.6)
    bulb_shape(ctx, w, h)
    radial(ctx, w * 0.42, h * 0.3, w * 0.36, (0, "white"), (0.45, "gold_light"), (1, "gold"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.set_line_width(2)
    ctx.stroke()
    filament(ctx, w, h, "gold_deep")
    bulb_base(ctx, w, h, 0xC8C2D8, 0x7C7496)
    circle(ctx, w * 0.4, h * 0.27, 3.2)
    fill(ctx, "white", 0.85)


def _ribbon_sprite(ctx, w, h, colour):
    ribbon(ctx, 14, h * 0.2, w - 28, h * 0.6, colour)
    sparkle(ctx, 30, h * 0.2, 6)
    sparkle(ctx, w - 34, h * 0.78, 5)


sprite("Game/ready_ribbon", 400, 120)(lambda ctx, w, h: _ribbon_sprite(ctx, w, h, "pink"))
sprite("Game/end_ribbon", 400, 90)(lambda ctx, w, h: _ribbon_sprite(ctx, w, h, "purple"))


# --- decorations of some cities --------------------------------------------------------------


@sprite("Game/decor_bell", 40, 40)
def decor_bell(ctx, w, h):
    ctx.move_to(w * 0.2, h * 0.78)
    ctx.curve_to(w * 0.2, h * 0.2, w * 0.8, h * 0.2, w * 0.8, h * 0.78)
    ctx.close_path()
    fill(ctx, "gold")
    circle(ctx, w / 2, h * 0.82, 4)
    fill(ctx, "gold_dark")


@sprite("Game/decor_stone", 46, 30)
def decor_stone(ctx, w, h):
    for x in (4, 18, 32):
        rounded(ctx, x, 6, 10, h - 8, 3)
        fill(ctx, 0xA09888)
    rounded(ctx, 2, 2, w - 4, 7, 3)
    fill(ctx, 0x8A8272)


@sprite("Game/decor_garland", 200, 30)
def decor_garland(ctx, w, h):
    for i in range(9):
        x = 12 + i * 22
        circle(ctx, x, 12 + 6 * math.sin(i), 7)
        fill(ctx, ("gold", "pink", "green")[i % 3])


@sprite("Game/decor_strip", 221, 20, border=(10, 0, 10, 0))
def decor_strip(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 4, 8)
    fill(ctx, "panel_bottom")


@sprite("Game/treasure4_pos", 40, 40)
def treasure4_pos(ctx, w, h):
    star(ctx, w / 2, h / 2, w / 2 - 2)
