"""The lobby: the sea map with the nine city islands and their buildings, locks, stars and
hints; the title bar with avatar, level bar and counters; the side buttons and badges."""

import math
import random

from artlib.registry import sprite
from artlib.style import (CANDY, R_SMALL, button, candy, card, circle, fill, glow, mix, pill_fill,
                          pill_track, radial, rgb, ribbon, rounded, sparkle, star, star_path,
                          vertical)

try:
    import cairo
except ImportError:  # listing the sources needs no cairo
    cairo = None

CITIES = ["kyoto", "stonehenge", "shanghai", "cairo", "lasvegas", "amazon", "moscow", "rio",
          "sydney"]
# Land colour (light, dark) and accent of each city's island.
LAND = [
    (0xA8E07A, 0x5FA83E, 0xFF9EC4),  # kyoto: green hills, cherry blossom
    (0x9ED67A, 0x4E9A3A, 0xB8B0A0),  # stonehenge: meadows, grey stone
    (0xB6E38A, 0x5FA640, 0xE4412F),  # shanghai: red lacquer
    (0xF4D58A, 0xD19A4A, 0x2FA7C8),  # cairo: desert, Nile blue
    (0xF0C98A, 0xC9884A, 0xFF4FD2),  # las vegas: desert, neon
    (0x6FCF5A, 0x2E8A2E, 0xFFB22E),  # amazon: jungle, macaw
    (0xE8F2FF, 0xA9C0DA, 0xE0322E),  # moscow: snow, red
    (0x9BE06A, 0x44A03A, 0xFFD23A),  # rio: green, yellow
    (0xF2DA94, 0xC8A056, 0x2F8BFF),  # sydney: sand, harbour blue
]
KINDS = [
    ["torii", "pagoda", "dome", "house", "trees", "teahouse"],
    ["stones", "tower", "house", "windmill", "trees", "obelisk"],
    ["tower", "pagoda", "skyscraper", "house", "trees", "teahouse"],
    ["pyramid", "pyramid", "obelisk", "dome", "palm", "house"],
    ["skyscraper", "tower", "dome", "house", "palm", "obelisk"],
    ["hut", "trees", "pyramid", "hut", "palm", "statue"],
    ["onion", "tower", "onion", "house", "trees", "obelisk"],
    ["statue", "tower", "dome", "house", "palm", "skyscraper"],
    ["opera", "tower", "skyscraper", "house", "trees", "obelisk"],
]
# Building spots on an island of 420 x 300 (must match tools/scenes/mission_scene.py).
SPOTS = [(-110, 40), (-30, 62), (60, 48), (-70, -10), (20, 4), (110, -6)]


def _outline(ctx, colour, width=2.5):
    ctx.set_source_rgba(*rgb(colour))
    ctx.set_line_width(width)
    ctx.stroke_preserve()


# --- the sea and the islands ---------------------------------------------------------------


@sprite("UI/map/sea", 320, 1000)
def sea(ctx, w, h):
    vertical(ctx, 0, h, (0, 0x2F9BD8), (0.5, 0x2A86CC), (1, 0x1E6FB8))
    ctx.paint()
    rnd = random.Random(5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        s = rnd.uniform(6, 14)
        ctx.set_line_width(1.6)
        ctx.move_to(x - s, y)
        ctx.curve_to(x - s / 2, y - 3, x, y - 3, x + s / 2, y)
        ctx.set_source_rgba(1, 1, 1, rnd.uniform(0.12, 0.3))
        ctx.stroke()


def _island_blob(ctx, cx, cy, rx, ry, seed):
    rnd = random.Random(seed)
    pts = []
    n = 14
    for i in range(n):
        a = i * 2 * math.pi / n
        k = rnd.uniform(0.86, 1.06)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    ctx.new_sub_path()
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == 0:
            ctx.move_to(mx, my)
        else:
            ctx.curve_to(x0, y0, x0, y0, mx, my)
    x0, y0 = pts[0]
    x1, y1 = pts[1]
    ctx.curve_to(x0, y0, x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    ctx.close_path()


def island(ctx, w, h, city):
    light, dark, accent = LAND[city]
    cx, cy = w / 2, h * 0.56
    rx, ry = w * 0.45, h * 0.34
    # shallow water ring
    _island_blob(ctx, cx, cy + 6, rx * 1.08, ry * 1.14, city)
    fill(ctx, 0x7FD6F2, 0.55)
    # sand
    _island_blob(ctx, cx, cy + 4, rx, ry, city)
    vertical(ctx, cy - ry, cy + ry, (0, 0xFFF0B8), (1, 0xE8C67A))
    ctx.fill()
    # cliff
    _island_blob(ctx, cx, cy + 2, rx * 0.88, ry * 0.8, city + 20)
    fill(ctx, mix(dark, 0x3A2A10, 0.35))
    # land top
    _island_blob(ctx, cx, cy - 6, rx * 0.88, ry * 0.78, city + 20)
    vertical(ctx, cy - ry, cy + ry * 0.6, (0, light), (1, dark))
    ctx.fill()
    rnd = random.Random(city * 7 + 1)
    for _ in range(9):
        x = cx + rnd.uniform(-rx * 0.7, rx * 0.7)
        y = cy - 6 + rnd.uniform(-ry * 0.5, ry * 0.45)
        circle(ctx, x, y, rnd.uniform(4, 8))
        fill(ctx, accent if rnd.random() < 0.4 else mix(light, 0xFFFFFF, 0.3), 0.7)
    # a path winding to the harbour
    ctx.set_line_width(5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(cx - rx * 0.1, cy + ry * 0.65)
    ctx.curve_to(cx + rx * 0.2, cy + ry * 0.3, cx - rx * 0.3, cy + ry * 0.1, cx, cy - ry * 0.05)
    ctx.set_source_rgba(*rgb(0xF6E2A8, 0.9))
    ctx.stroke()


for _c in range(len(CITIES)):
    sprite("UI/map/island_%d" % _c, 420, 300)(lambda ctx, w, h, c=_c: island(ctx, w, h, c))


# Pictures of the new-city announcement, by the picture number the game asks for.
ANNOUNCED = {2: 1, 6: 2, 3: 3, 5: 4, 4: 5, 7: 6, 8: 7, 9: 8}


def island_with_town(ctx, w, h, city, built):
    ctx.save()
    ctx.scale(w / 420.0, h / 300.0)
    island(ctx, 420, 300, city)
    for k in range(built):
        bx, by = SPOTS[k]
        ctx.save()
        ctx.translate(210 + bx + 10 - 38, 150 - (by + 10) - 38)
        building(ctx, 76, 76, city, k)
        ctx.restore()
    ctx.restore()


for _p, _c in ANNOUNCED.items():
    sprite("UI/daoyu/%d" % _p, 440, 320)(
        lambda ctx, w, h, c=_c: island_with_town(ctx, w, h, c, 6))
for _c, _name in enumerate(CITIES):
    for _s in range(4):
        sprite("UI/daoyu/island_%s_%d" % (_name, _s), 340, 240)(
            lambda ctx, w, h, c=_c, s=_s: island_with_town(ctx, w, h, c, 3 + s))


@sprite("UI/map/cloud_island", 420, 300)
def cloud_island(ctx, w, h):
    cloud(ctx, w, h * 0.7)
    ctx.translate(0, h * 0.2)
    cloud(ctx, w * 0.8, h * 0.6)


@sprite("UI/map/cloud", 260, 130)
def cloud(ctx, w, h):
    puffs = [(0.25, 0.62, 0.24), (0.45, 0.45, 0.3), (0.68, 0.55, 0.26), (0.85, 0.68, 0.16),
             (0.5, 0.7, 0.3)]
    for fx, fy, fr in puffs:
        circle(ctx, w * fx, h * fy + 4, h * fr * 1.2)
        fill(ctx, 0x9CC2E6, 0.5)
    for fx, fy, fr in puffs:
        circle(ctx, w * fx, h * fy, h * fr * 1.2)
        fill(ctx, "white", 0.95)


# --- buildings -----------------------------------------------------------------------------


def _box(ctx, x, y, w, h, colour, edge):
    rounded(ctx, x, y, w, h, 3)
    _outline(ctx, edge)
    vertical(ctx, y, y + h, (0, mix(colour, 0xFFFFFF, 0.25)), (1, colour))
    ctx.fill()


def _roof(ctx, x0, x1, y_base, y_top, colour, edge, overhang=4):
    ctx.move_to(x0 - overhang, y_base)
    ctx.line_to((x0 + x1) / 2, y_top)
    ctx.line_to(x1 + overhang, y_base)
    ctx.close_path()
    _outline(ctx, edge)
    fill(ctx, colour)


def _windows(ctx, x, y, w, h, rows, cols, colour=0xFFF3B0):
    for r in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - 2.5
            wy = y + (r + 0.5) * h / rows - 3
            rounded(ctx, wx, wy, 5, 6, 1)
            fill(ctx, colour)


def building(ctx, w, h, city, k):
    kind = KINDS[city][k]
    light, dark, accent = LAND[city]
    edge = 0x3A2450
    wall = [0xFFF3E0, 0xF6E6C8, 0xFFFFFF, 0xFFE4CC, 0xFFF8E8, 0xF0E0FF][k]
    roof = accent
    s = w / 76.0
    ctx.save()
    ctx.scale(s, s)
    # shadow on the ground
    ctx.save()
    ctx.translate(38, 70)
    ctx.scale(1, 0.3)
    circle(ctx, 0, 0, 26)
    ctx.restore()
    fill(ctx, 0x000000, 0.22)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if kind == "torii":
        for x in (20, 50):
            _box(ctx, x, 26, 6, 44, 0xE4412F, edge)
        _box(ctx, 12, 18, 52, 8, 0xE4412F, edge)
        _box(ctx, 16, 30, 44, 5, 0xE4412F, edge)
    elif kind == "pagoda":
        for i, (y, half) in enumerate([(58, 22), (42, 18), (28, 14)]):
            _box(ctx, 38 - half + 6, y - 2, (half - 6) * 2, 12, wall, edge)
            _roof(ctx, 38 - half, 38 + half, y, y - 10, roof if i % 2 == 0 else mix(roof, 0, 0.2),
                  edge)
        ctx.move_to(38, 18)
        ctx.line_to(38, 6)
        ctx.set_line_width(2.5)
        ctx.set_source_rgba(*rgb(0xFFC531))
        ctx.stroke()
    elif kind == "teahouse" or kind == "house":
        _box(ctx, 16, 38, 44, 30, wall, edge)
        _roof(ctx, 16, 60, 40, 16, roof, edge, 6)
        _box(ctx, 33, 52, 10, 16, mix(roof, 0, 0.4), edge)
        _windows(ctx, 18, 42, 12, 10, 1, 1)
        _windows(ctx, 46, 42, 12, 10, 1, 1)
    elif kind == "dome":
        _box(ctx, 14, 40, 48, 28, wall, edge)
        ctx.arc(38, 40, 18, math.pi, 0)
        ctx.close_path()
        _outline(ctx, edge)
        vertical(ctx, 22, 40, (0, 0xFFE98A), (1, 0xF0A000))
        ctx.fill()
        _windows(ctx, 16, 46, 44, 14, 1, 4, 0x8A5AD0)
        sparkle(ctx, 38, 18, 5, "gold_light")
    elif kind == "onion":
        _box(ctx, 24, 40, 28, 28, wall, edge)
        ctx.move_to(38, 8)
        ctx.curve_to(30, 18, 18, 26, 26, 40)
        ctx.line_to(50, 40)
        ctx.curve_to(58, 26, 46, 18, 38, 8)
        ctx.close_path()
        _outline(ctx, edge)
        vertical(ctx, 8, 40, (0, mix(roof, 0xFFFFFF, 0.3)), (1, roof))
        ctx.fill()
        for x in (16, 60):
            _box(ctx, x - 5, 46, 10, 22, wall, edge)
            circle(ctx, x, 42, 6)
            _outline(ctx, edge)
            fill(ctx, 0x3CC43C)
    elif kind == "tower":
        _box(ctx, 30, 20, 16, 48, wall, edge)
        _box(ctx, 26, 14, 24, 8, roof, edge)
        _roof(ctx, 28, 48, 14, 2, roof, edge, 0)
        _windows(ctx, 30, 26, 16, 36, 3, 1)
    elif kind == "skyscraper":
        _box(ctx, 22, 14, 20, 54, 0x8FC8FF, edge)
        _box(ctx, 40, 28, 16, 40, 0x6FA8F0, edge)
        _windows(ctx, 22, 16, 20, 48, 6, 2, 0xFFF3B0)
        _windows(ctx, 40, 30, 16, 34, 4, 2, 0xFFF3B0)
        ctx.move_to(32, 14)
        ctx.line_to(32, 4)
        ctx.set_source_rgba(*rgb(accent))
        ctx.set_line_width(2)
        ctx.stroke()
    elif kind == "pyramid":
        ctx.move_to(8, 66)
        ctx.line_to(38, 16)
        ctx.line_to(68, 66)
        ctx.close_path()
        _outline(ctx, edge)
        fill(ctx, 0xF2C66A)
        ctx.move_to(38, 16)
        ctx.line_to(68, 66)
        ctx.line_to(42, 66)
        ctx.close_path()
        fill(ctx, 0xD19A4A)
    elif kind == "obelisk":
        ctx.move_to(32, 66)
        ctx.line_to(34, 16)
        ctx.line_to(38, 8)
        ctx.line_to(42, 16)
        ctx.line_to(44, 66)
        ctx.close_path()
        _outline(ctx, edge)
        fill(ctx, 0xE6E0F0)
        _box(ctx, 24, 60, 28, 8, 0xC8C0D8, edge)
    elif kind == "stones":
        for x, y, ww, hh in [(10, 34, 12, 34), (30, 30, 14, 38), (52, 36, 12, 32)]:
            _box(ctx, x, y, ww, hh, 0xB8B0A0, edge)
        _box(ctx, 8, 26, 38, 8, 0xA8A090, edge)
    elif kind == "windmill":
        _box(ctx, 30, 30, 16, 38, wall, edge)
        _roof(ctx, 30, 46, 30, 18, roof, edge, 2)
        ctx.save()
        ctx.translate(38, 26)
        for i in range(4):
            ctx.rotate(math.pi / 2)
            rounded(ctx, -3, -26, 6, 24, 2)
            _outline(ctx, edge, 2)
            fill(ctx, 0xFFFFFF)
        ctx.restore()
    elif kind == "trees" or kind == "palm":
        if kind == "trees":
            for x, y, r in [(24, 40, 15), (48, 36, 17), (36, 50, 13)]:
                _box(ctx, x - 3, y, 6, 66 - y, 0x8A5A30, edge)
                circle(ctx, x, y, r)
                _outline(ctx, edge)
                fill(ctx, mix(dark, accent, 0.35) if city == 0 else dark)
                circle(ctx, x - r * 0.3, y - r * 0.3, r * 0.45)
                fill(ctx, 0xFFFFFF, 0.25)
        else:
            for x in (28, 48):
                ctx.move_to(x, 66)
                ctx.curve_to(x + 2, 50, x - 2, 40, x + 2, 26)
                ctx.set_line_width(5)
                ctx.set_source_rgba(*rgb(0x8A5A30))
                ctx.stroke()
                for a in range(5):
                    ang = math.pi + a * math.pi / 4
                    ctx.move_to(x + 2, 26)
                    ctx.curve_to(x + 2 + math.cos(ang) * 8, 20, x + 2 + math.cos(ang) * 16,
                                 26 + math.sin(ang) * -6, x + 2 + math.cos(ang) * 20, 34)
                    ctx.set_line_width(5)
                    ctx.set_source_rgba(*rgb(0x2E8A2E))
                    ctx.stroke()
    elif kind == "hut":
        _box(ctx, 18, 42, 40, 26, 0xD9A868, edge)
        _roof(ctx, 14, 62, 44, 16, 0xC89030, edge, 6)
        _box(ctx, 33, 52, 10, 16, 0x6A4020, edge)
    elif kind == "statue":
        _box(ctx, 28, 56, 20, 12, 0xC8C0D8, edge)
        _box(ctx, 34, 22, 8, 36, 0xE6E0F0, edge)
        _box(ctx, 12, 26, 52, 7, 0xE6E0F0, edge)
        circle(ctx, 38, 16, 6)
        _outline(ctx, edge)
        fill(ctx, 0xE6E0F0)
    elif kind == "opera":
        for i, (x, hh) in enumerate([(14, 30), (30, 40), (46, 32)]):
            ctx.move_to(x, 62)
            ctx.curve_to(x + 2, 62 - hh, x + 18, 62 - hh * 0.9, x + 22, 62)
            ctx.close_path()
            _outline(ctx, edge)
            vertical(ctx, 62 - hh, 62, (0, 0xFFFFFF), (1, 0xDCE8F8))
            ctx.fill()
        _box(ctx, 10, 60, 58, 8, 0xE8C890, edge)
    ctx.restore()


for _c in range(len(CITIES)):
    for _k in range(6):
        sprite("UI/map/build_%d_%d" % (_c, _k), 76, 76)(
            lambda ctx, w, h, c=_c, k=_k: building(ctx, w, h, c, k))
        sprite("UI/Collection/scene_%d_collection_%d" % (_c + 1, _k + 1), 100, 100)(
            lambda ctx, w, h, c=_c, k=_k: building(ctx, w, h, c, k))

        def _silhouette(ctx, w, h, c=_c, k=_k):
            ctx.push_group()
            building(ctx, w, h, c, k)
            pattern = ctx.pop_group()
            ctx.set_source_rgba(*rgb(0x241060, 0.85))
            ctx.mask(pattern)

        sprite("UI/Collection/scene_%d_collection_%d_mask" % (_c + 1, _k + 1), 100, 100)(
            _silhouette)


# --- map marks -----------------------------------------------------------------------------


@sprite("UI/map/lock_cover", 380, 240)
def lock_cover(ctx, w, h):
    _island_blob(ctx, w / 2, h / 2 + 10, w * 0.47, h * 0.42, 99)
    radial(ctx, w / 2, h / 2, w * 0.5, (0, "night", 0.55), (1, "night", 0.75))
    ctx.fill()


@sprite("UI/map/padlock", 72, 84)
def padlock(ctx, w, h):
    ctx.set_line_width(9)
    ctx.arc(w / 2, h * 0.42, w * 0.26, math.pi, 0)
    ctx.set_source_rgba(*rgb(0x5A5A78))
    ctx.stroke()
    ctx.set_line_width(5)
    ctx.arc(w / 2, h * 0.42, w * 0.26, math.pi, 0)
    ctx.set_source_rgba(*rgb(0xC8C8E0))
    ctx.stroke()
    candy(ctx, 6, h * 0.4, w - 12, h * 0.5, R_SMALL, "gold")
    circle(ctx, w / 2, h * 0.62, 5)
    fill(ctx, "gold_dark")
    rounded(ctx, w / 2 - 2, h * 0.62, 4, 10, 2)
    fill(ctx, "gold_dark")


@sprite("UI/map/name_plate", 190, 44)
def name_plate(ctx, w, h):
    ribbon(ctx, 14, 4, w - 28, h - 8, "purple")


@sprite("UI/map/star_glow", 150, 44, border=(22, 0, 22, 0))
def star_glow(ctx, w, h):
    rounded(ctx, 2, 4, w - 4, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(*rgb("night", 0.55))
    ctx.fill()


@sprite("UI/daoyu/clear_star_1", 36, 36)
def star_reached(ctx, w, h):
    star(ctx, w / 2, h / 2, w / 2)


@sprite("UI/daoyu/clear_star_2", 36, 36)
def star_open(ctx, w, h):
    star(ctx, w / 2, h / 2, w / 2, lit=False)


@sprite("UI/map/gift_tip", 58, 58)
def gift_tip(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.7)
    gift(ctx, 10, 12, w - 20, h - 20, "pink")


def gift(ctx, x, y, w, h, colour):
    candy(ctx, x, y + h * 0.3, w, h * 0.7, 5, colour, shadow=False)
    candy(ctx, x - 3, y + h * 0.18, w + 6, h * 0.22, 4, colour, shadow=False)
    rounded(ctx, x + w / 2 - 4, y + h * 0.18, 8, h * 0.82, 2)
    fill(ctx, "gold")
    for side in (-1, 1):
        ctx.save()
        ctx.translate(x + w / 2, y + h * 0.16)
        ctx.scale(side, 1)
        ctx.move_to(0, 0)
        ctx.curve_to(w * 0.2, -h * 0.3, w * 0.45, -h * 0.05, 0, 0)
        ctx.restore()
        _outline(ctx, "gold_dark", 2)
        fill(ctx, "gold")


@sprite("UI/map/compass", 130, 130)
def compass(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    _outline(ctx, "gold_dark", 4)
    fill(ctx, "cream", 0.9)
    for i in range(4):
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.rotate(i * math.pi / 2)
        ctx.move_to(0, -w * 0.4)
        ctx.line_to(8, 0)
        ctx.line_to(-8, 0)
        ctx.close_path()
        fill(ctx, 0xE4412F if i == 0 else "indigo")
        ctx.restore()


@sprite("UI/map/deco_0", 120, 90)
def boat(ctx, w, h):
    ctx.move_to(14, 56)
    ctx.line_to(106, 56)
    ctx.line_to(90, 76)
    ctx.line_to(30, 76)
    ctx.close_path()
    _outline(ctx, 0x3A2450)
    fill(ctx, 0xC8643A)
    ctx.move_to(60, 52)
    ctx.line_to(60, 10)
    ctx.line_to(96, 48)
    ctx.close_path()
    _outline(ctx, 0x3A2450)
    fill(ctx, "white")


@sprite("UI/map/deco_1", 120, 90)
def whale(ctx, w, h):
    ctx.save()
    ctx.translate(60, 58)
    ctx.scale(1.6, 1)
    circle(ctx, 0, 0, 24)
    ctx.restore()
    _outline(ctx, 0x173FA0)
    fill(ctx, 0x5AA8F0)
    circle(ctx, 44, 52, 3)
    fill(ctx, "night")
    for dx in (-8, 0, 8):
        ctx.move_to(70, 32)
        ctx.line_to(70 + dx, 12)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(3)
        ctx.stroke()


@sprite("UI/map/deco_2", 120, 90)
def rocks(ctx, w, h):
    for x, y, r in [(40, 60, 18), (66, 56, 22), (88, 64, 12)]:
        circle(ctx, x, y, r)
        _outline(ctx, 0x3A2450)
        fill(ctx, 0x8A8AA8)
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.set_line_width(3)
    ctx.move_to(20, 76)
    ctx.line_to(104, 76)
    ctx.stroke()


@sprite("UI/map/bird", 60, 40)
def bird(ctx, w, h):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(4)
    ctx.move_to(8, 18)
    ctx.curve_to(18, 8, 26, 10, 30, 22)
    ctx.curve_to(34, 10, 42, 8, 52, 18)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.stroke()


@sprite("UI/map/fish", 56, 32)
def fish(ctx, w, h):
    """A small orange fish swimming to the left, seen through the water."""
    ctx.save()
    ctx.translate(26, 16)
    ctx.scale(1.5, 1)
    circle(ctx, 0, 0, 10)
    ctx.restore()
    _outline(ctx, 0xA0400E)
    fill(ctx, 0xFF9A3C)
    ctx.move_to(40, 16)
    ctx.line_to(52, 6)
    ctx.line_to(52, 26)
    ctx.close_path()
    _outline(ctx, 0xA0400E)
    fill(ctx, 0xFFC531)
    circle(ctx, 16, 13, 2.5)
    fill(ctx, "night")


@sprite("UI/map/plane", 120, 90)
def plane(ctx, w, h):
    ctx.save()
    ctx.translate(60, 45)
    ctx.rotate(-0.35)
    rounded(ctx, -44, -9, 88, 18, 9)
    _outline(ctx, 0x3A2450)
    fill(ctx, "white")
    ctx.move_to(-6, -6)
    ctx.line_to(-20, -34)
    ctx.line_to(-8, -34)
    ctx.line_to(14, -6)
    ctx.close_path()
    _outline(ctx, 0x3A2450)
    fill(ctx, 0xFF4F86)
    ctx.move_to(-6, 6)
    ctx.line_to(-20, 34)
    ctx.line_to(-8, 34)
    ctx.line_to(14, 6)
    ctx.close_path()
    _outline(ctx, 0x3A2450)
    fill(ctx, 0xFF4F86)
    for x in (10, 20, 30):
        circle(ctx, x, -2, 3)
        fill(ctx, 0x2F8BFF)
    ctx.restore()


@sprite("UI/map/fireworks", 600, 400)
def fireworks(ctx, w, h):
    rnd = random.Random(8)
    for cx, cy, r, col in [(170, 150, 90, "gold"), (420, 120, 110, "pink"), (300, 260, 80,
                                                                            "blue")]:
        hi, body, _ = CANDY[col]
        for i in range(18):
            a = i * 2 * math.pi / 18
            ctx.move_to(cx + math.cos(a) * r * 0.25, cy + math.sin(a) * r * 0.25)
            ctx.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
            ctx.set_source_rgba(*rgb(hi, 0.9))
            ctx.set_line_width(3)
            ctx.stroke()
            circle(ctx, cx + math.cos(a) * r, cy + math.sin(a) * r, 4)
            fill(ctx, body)
        for _ in range(6):
            sparkle(ctx, cx + rnd.uniform(-r, r), cy + rnd.uniform(-r, r), rnd.uniform(4, 9))


@sprite("UI/map/build_dust", 300, 200)
def build_dust(ctx, w, h):
    rnd = random.Random(3)
    for _ in range(18):
        x, y, r = rnd.uniform(40, w - 40), rnd.uniform(h * 0.45, h - 30), rnd.uniform(16, 34)
        circle(ctx, x, y, r)
        fill(ctx, 0xF6E8D0, 0.65)
    for _ in range(10):
        sparkle(ctx, rnd.uniform(30, w - 30), rnd.uniform(20, h * 0.6), rnd.uniform(5, 10),
                "gold_light")


@sprite("UI/map/sparkle", 120, 60)
def ground_sparkle(ctx, w, h):
    glow(ctx, w / 2, h / 2, h / 2, "gold_light", 0.6)
    rnd = random.Random(9)
    for _ in range(7):
        sparkle(ctx, rnd.uniform(10, w - 10), rnd.uniform(8, h - 8), rnd.uniform(4, 8))


@sprite("UI/map/rays", 600, 420)
def rays(ctx, w, h):
    # the rays fade out towards the edges, so the picture has no visible border
    ctx.push_group()
    _rays(ctx, w, h)
    pattern = ctx.pop_group()
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, h / 2)
    g.add_color_stop_rgba(0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0.7, 0, 0, 0, 0.6)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(pattern)
    ctx.mask(g)


def _rays(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    for i in range(14):
        ctx.rotate(math.pi / 7)
        ctx.move_to(0, 0)
        ctx.line_to(w, -w * 0.12)
        ctx.line_to(w, w * 0.12)
        ctx.close_path()
        ctx.set_source_rgba(*rgb("gold_light", 0.18))
        ctx.fill()
    ctx.restore()
    glow(ctx, w / 2, h / 2, h * 0.45, "gold_light", 0.5)


# --- title bar -----------------------------------------------------------------------------


@sprite("UI/lobby/title_bar", 960, 64, border=(20, 0, 20, 12))
def title_bar(ctx, w, h):
    rounded(ctx, -20, -20, w + 40, h + 16, 22)
    vertical(ctx, 0, h, (0, "panel_top"), (1, "indigo"))
    ctx.fill()
    ctx.rectangle(0, h - 6, w, 3)
    fill(ctx, "gold", 0.9)
    ctx.rectangle(0, h - 3, w, 3)
    fill(ctx, "panel_edge")


@sprite("UI/lobby/counter_bg", 150, 38, border=(19, 0, 19, 0))
def counter_bg(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 3, 3, w - 6, h - 6, (h - 6) / 2)
    vertical(ctx, 3, h - 3, (0, "night"), (1, "indigo"))
    ctx.fill()


@sprite("UI/lobby/exp_bg", 180, 26, border=(13, 0, 13, 0))
def exp_track(ctx, w, h):
    pill_track(ctx, w, h)


@sprite("UI/lobby/exp_fill", 174, 20, border=(10, 0, 10, 0))
def exp_fill(ctx, w, h):
    pill_fill(ctx, w, h, "green")


@sprite("UI/lobby/level_star", 40, 40)
def level_star(ctx, w, h):
    star(ctx, w / 2, h / 2 + 1, w / 2)


@sprite("UI/lobby/plus", 30, 30)
def plus(ctx, w, h):
    candy(ctx, 2, 2, w - 4, h - 5, (w - 4) / 2, "green", shadow=False)
    ctx.set_line_width(4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(w / 2, 8)
    ctx.line_to(w / 2, h - 11)
    ctx.move_to(8, h / 2 - 1.5)
    ctx.line_to(w - 8, h / 2 - 1.5)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("UI/lobby/boosters", 40, 40)
def boosters(ctx, w, h):
    candy(ctx, 4, 4, w - 8, h - 8, 10, "blue", shadow=False)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.move_to(w * 0.55, 8)
    ctx.line_to(w * 0.3, h * 0.55)
    ctx.line_to(w * 0.5, h * 0.55)
    ctx.line_to(w * 0.42, h - 10)
    ctx.line_to(w * 0.72, h * 0.42)
    ctx.line_to(w * 0.52, h * 0.42)
    ctx.close_path()
    ctx.fill()


@sprite("UI/lobby/strip_bg", 420, 96, border=(16, 16, 16, 16))
def strip_bg(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/lobby/btn_option", 48, 48)
def option_button(ctx, w, h):
    candy(ctx, 2, 2, w - 4, h - 6, R_SMALL + 2, "purple")
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(4)
    for y in (15, 22, 29):
        ctx.move_to(14, y)
        ctx.line_to(w - 14, y)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


@sprite("UI/lobby/badge", 30, 30)
def badge(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    fill(ctx, "white")
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    vertical(ctx, 0, h, (0, 0xFF6A6A), (1, 0xD0202A))
    ctx.fill()


@sprite("UI/Person/head_0", 50, 50)
def avatar_face(ctx, w, h):
    ctx.save()
    circle(ctx, w / 2, h / 2, w / 2)
    ctx.clip()
    circle(ctx, w / 2, h * 0.95, w * 0.42)
    fill(ctx, 0xFF9A1F)
    circle(ctx, w / 2, h * 0.45, w * 0.26)
    fill(ctx, 0xFFD8B0)
    ctx.arc(w / 2, h * 0.4, w * 0.28, math.pi, 0)
    fill(ctx, 0x6A3A1E)
    for x in (0.41, 0.59):
        circle(ctx, w * x, h * 0.47, 2)
        fill(ctx, "night")
    ctx.arc(w / 2, h * 0.52, 5, 0.2, math.pi - 0.2)
    ctx.set_line_width(1.6)
    ctx.set_source_rgba(*rgb(0x9A1444))
    ctx.stroke()
    ctx.restore()


# --- side buttons --------------------------------------------------------------------------


def round_button(ctx, w, h, colour):
    candy(ctx, 4, 3, w - 8, h - 9, (w - 8) * 0.3, colour)


def _clipboard(ctx, w, h):
    rounded(ctx, w * 0.3, h * 0.22, w * 0.4, h * 0.5, 5)
    _outline(ctx, 0x5A3A1E, 2.5)
    fill(ctx, "cream")
    for i in range(3):
        y = h * (0.34 + i * 0.11)
        ctx.rectangle(w * 0.37, y, w * 0.26, 3)
        fill(ctx, 0x3CC43C if i == 0 else "ink")


def _wheel(ctx, w, h):
    cx, cy, r = w / 2, h * 0.46, w * 0.27
    cols = [0xFF4F86, 0xFFC531, 0x2F8BFF, 0x3CC43C, 0x8E5CF0, 0xFF9A1F]
    for i, col in enumerate(cols):
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, i * math.pi / 3, (i + 1) * math.pi / 3)
        ctx.close_path()
        fill(ctx, col)
    circle(ctx, cx, cy, r)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.stroke()
    circle(ctx, cx, cy, 5)
    fill(ctx, "white")


def _ticket(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h * 0.46)
    ctx.rotate(-0.3)
    rounded(ctx, -w * 0.25, -h * 0.13, w * 0.5, h * 0.26, 4)
    _outline(ctx, "gold_dark", 2.5)
    fill(ctx, "gold")
    star_path(ctx, 0, 0, h * 0.08)
    fill(ctx, "white")
    ctx.restore()


def _slot(ctx, w, h):
    rounded(ctx, w * 0.26, h * 0.24, w * 0.48, h * 0.42, 6)
    _outline(ctx, 0x9A1444, 2.5)
    fill(ctx, "white")
    for i in range(3):
        x = w * (0.33 + i * 0.12)
        rounded(ctx, x - 4, h * 0.34, 8, h * 0.22, 2)
        fill(ctx, 0xFFC531 if i != 1 else 0xFF4F86)


def _calendar(ctx, w, h):
    rounded(ctx, w * 0.28, h * 0.24, w * 0.44, h * 0.44, 5)
    _outline(ctx, 0x5A3A1E, 2.5)
    fill(ctx, "cream")
    ctx.rectangle(w * 0.28, h * 0.24, w * 0.44, h * 0.1)
    fill(ctx, 0xFF4F86)
    star_path(ctx, w / 2, h * 0.5, w * 0.1)
    fill(ctx, "gold")


def _flag(ctx, w, h):
    ctx.move_to(w * 0.34, h * 0.7)
    ctx.line_to(w * 0.34, h * 0.22)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()
    ctx.move_to(w * 0.36, h * 0.22)
    ctx.line_to(w * 0.7, h * 0.32)
    ctx.line_to(w * 0.36, h * 0.44)
    ctx.close_path()
    fill(ctx, "gold")


def _chest(ctx, w, h):
    rounded(ctx, w * 0.22, h * 0.36, w * 0.56, h * 0.34, 5)
    _outline(ctx, 0x6A3A1E, 3)
    fill(ctx, 0xC8743A)
    ctx.arc(w / 2, h * 0.38, w * 0.28, math.pi, 0)
    _outline(ctx, 0x6A3A1E, 3)
    fill(ctx, 0xE08A46)
    rounded(ctx, w * 0.46, h * 0.38, w * 0.08, h * 0.14, 2)
    fill(ctx, "gold")
    glow(ctx, w / 2, h * 0.3, w * 0.2, "gold_light", 0.6)


def _sun(ctx, w, h):
    circle(ctx, w / 2, h * 0.45, w * 0.17)
    fill(ctx, "gold")
    for i in range(8):
        a = i * math.pi / 4
        ctx.move_to(w / 2 + math.cos(a) * w * 0.22, h * 0.45 + math.sin(a) * w * 0.22)
        ctx.line_to(w / 2 + math.cos(a) * w * 0.3, h * 0.45 + math.sin(a) * w * 0.3)
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("gold_light"))
    ctx.stroke()


def _heart_group(ctx, w, h):
    for dx, col in ((-0.1, 0xFFFFFF), (0.1, 0xFFD36A)):
        circle(ctx, w * (0.5 + dx), h * 0.36, w * 0.09)
        fill(ctx, col)
        ctx.arc(w * (0.5 + dx), h * 0.62, w * 0.15, math.pi, 0)
        fill(ctx, col)


def _icon_button(name, size, colour, icon):
    def draw(ctx, w, h):
        round_button(ctx, w, h, colour)
        icon(ctx, w, h)

    sprite("UI/lobby/" + name, size, size)(draw)


def _gift_icon(colour):
    return lambda ctx, w, h: gift(ctx, w * 0.3, h * 0.26, w * 0.4, h * 0.36, colour)


# Side buttons: name, size, candy colour and the icon drawn on it.
for _name, _size, _col, _icon in [
    ("btn_tasks", 84, "blue", _clipboard),
    ("btn_wheel", 84, "purple", _wheel),
    ("btn_free", 84, "green", _gift_icon("pink")),
    ("btn_pass", 84, "orange", _ticket),
    ("btn_gift", 84, "pink", _calendar),
    ("btn_slot", 84, "pink", _slot),
    ("btn_event", 84, "purple", _flag),
    ("btn_weekend", 80, "orange", _gift_icon("blue")),
    ("btn_fans", 70, "blue", _heart_group),
    ("btn_summer", 70, "orange", _sun),
    ("btn_group", 70, "blue", _heart_group),
    ("btn_mode", 96, "gold", _chest),
]:
    _icon_button(_name, _size, _col, _icon)


@sprite("UI/lobby/free_glow", 84, 84)
def free_glow(ctx, w, h):
    glow(ctx, w / 2, h / 2, w / 2, "gold_light", 0.35)
    sparkle(ctx, w * 0.78, h * 0.2, 7)
    sparkle(ctx, w * 0.2, h * 0.3, 5)


@sprite("UI/lobby/free_empty", 84, 84)
def free_empty(ctx, w, h):
    rounded(ctx, 4, 3, w - 8, h - 9, (w - 8) * 0.3)
    fill(ctx, "night", 0.45)


@sprite("UI/lobby/btn_shop", 110, 56, border=(20, 20, 20, 24))
def shop_button(ctx, w, h):
    button(ctx, w, h, "orange")


@sprite("UI/lobby/airship", 140, 80)
def airship(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h * 0.4)
    ctx.scale(2.2, 1)
    circle(ctx, 0, 0, h * 0.26)
    ctx.restore()
    _outline(ctx, 0x9A1444)
    vertical(ctx, 0, h * 0.66, (0, 0xFF9AC0), (1, 0xFF4F86))
    ctx.fill()
    rounded(ctx, w * 0.4, h * 0.68, w * 0.2, h * 0.16, 4)
    fill(ctx, "gold")


@sprite("UI/lobby/dropdown_bg", 220, 300, border=(20, 20, 20, 20))
def dropdown_bg(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/lobby/dropdown_item", 190, 52, border=(18, 18, 18, 22))
def dropdown_item(ctx, w, h):
    button(ctx, w, h, "purple")


@sprite("UI/lobby/banner", 520, 70, border=(30, 10, 30, 10))
def banner(ctx, w, h):
    ribbon(ctx, 30, 6, w - 60, h - 12, "green")


@sprite("UI/lobby/bubble", 240, 80, border=(20, 20, 20, 20))
def bubble(ctx, w, h):
    rounded(ctx, 2, 2, w - 4, h - 12, 18)
    _outline(ctx, "panel_edge", 3)
    fill(ctx, "cream")


@sprite("UI/lobby/host", 220, 320)
def host(ctx, w, h):
    # the city host: a cheerful guide in a purple uniform
    ctx.move_to(w * 0.18, h)
    ctx.curve_to(w * 0.2, h * 0.5, w * 0.8, h * 0.5, w * 0.82, h)
    ctx.close_path()
    _outline(ctx, "panel_edge", 3)
    vertical(ctx, h * 0.55, h, (0, "panel_top"), (1, "panel_bottom"))
    ctx.fill()
    circle(ctx, w / 2, h * 0.38, w * 0.22)
    fill(ctx, 0x6A3A1E)
    circle(ctx, w / 2, h * 0.4, w * 0.17)
    fill(ctx, 0xFFD8B0)
    ctx.arc(w / 2, h * 0.33, w * 0.19, math.pi, 0)
    fill(ctx, 0x6A3A1E)
    for x in (0.43, 0.57):
        circle(ctx, w * x, h * 0.41, 3.5)
        fill(ctx, "night")
    ctx.arc(w / 2, h * 0.44, 9, 0.25, math.pi - 0.25)
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(*rgb(0x9A1444))
    ctx.stroke()
    rounded(ctx, w * 0.42, h * 0.52, w * 0.16, h * 0.08, 6)
    fill(ctx, 0xFFD8B0)
    star_path(ctx, w / 2, h * 0.72, 12)
    fill(ctx, "gold")
