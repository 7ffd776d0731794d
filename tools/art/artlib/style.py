"""The game's look: one palette, one family of corner radii, one shadow and outline rule, and the
shapes every screen is built from. data/art/README.md describes the same rules for designers.

Every helper draws on a cairo context in pixels (y down). Nothing here touches cairo at import
time, so sprite modules can be listed on a machine without pycairo.
"""

import math

try:
    import cairo
except ImportError:  # listing sources only; drawing needs python3-cairo
    cairo = None

# Colours by role, 0xRRGGBB.
PALETTE = {
    # backdrop: deep blue to purple
    "night": 0x140E3C,
    "indigo": 0x25186E,
    "violet": 0x4B26B4,
    "orchid": 0x8A4DFF,
    # warm gold highlights
    "gold_light": 0xFFE98A,
    "gold": 0xFFC531,
    "gold_deep": 0xF08C00,
    "gold_dark": 0x8A4A00,
    # windows
    "panel_top": 0x6A45E6,
    "panel_bottom": 0x4424B0,
    "panel_edge": 0x241060,
    "cream": 0xFFF8E8,
    "cream_shade": 0xF2DDB6,
    "ink": 0x5A3A1E,  # body text on cream
    "white": 0xFFFFFF,
    "shadow": 0x0C0628,
}

# Candy colours of buttons and badges: (highlight, body, outline).
CANDY = {
    "green": (0x9BF36E, 0x3CC43C, 0x17702A),  # confirm, collect, play
    "blue": (0x86D0FF, 0x2F8BFF, 0x173FA0),  # social, secondary actions
    "pink": (0xFF9AC0, 0xFF4F86, 0x9A1444),  # close, quit, danger
    "orange": (0xFFD36A, 0xFF9A1F, 0x9C4A00),  # shop, premium, the title's play button
    "purple": (0xC7A2FF, 0x8E5CF0, 0x45208F),  # decline, neutral
    "gold": (0xFFF0A0, 0xFFC531, 0x9C5600),  # stars, coins, ribbons
}

R_SMALL = 8  # chips, toasts, small badges
R_MEDIUM = 16  # buttons, inner cards
R_LARGE = 24  # windows
OUTLINE = 3  # every shape has a 3 px outline in the dark tone of its own colour
SHADOW_DY = 4  # and a soft shadow 4 px below it, 6 px blur, 45 % of "shadow"
SHADOW_BLUR = 6
SHADOW_ALPHA = 0.45
SHADOW_MARGIN = SHADOW_DY + SHADOW_BLUR // 2  # keep this free below a shape for its shadow


def _value(colour):
    if not isinstance(colour, str):
        return colour
    return PALETTE[colour] if colour in PALETTE else CANDY[colour][1]


def rgb(colour, alpha=1.0):
    """(r, g, b, a) floats of a palette name, a candy name (its body) or a 0xRRGGBB value."""
    v = _value(colour)
    return ((v >> 16) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, alpha)


def mix(a, b, t):
    """0xRRGGBB between a (t = 0) and b (t = 1)."""
    a, b = _value(a), _value(b)
    out = 0
    for shift in (16, 8, 0):
        ca, cb = (a >> shift) & 255, (b >> shift) & 255
        out |= int(round(ca + (cb - ca) * t)) << shift
    return out


# --- paths -------------------------------------------------------------------------------------


def fill(ctx, colour, alpha=1.0):
    """Fills the current path with one colour of the palette (or an 0xRRGGBB value)."""
    ctx.set_source_rgba(*rgb(colour, alpha))
    ctx.fill()


def rounded(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in=None, points=5, turn=-math.pi / 2):
    r_in = r_out * 0.48 if r_in is None else r_in
    ctx.new_sub_path()
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


# --- fills -------------------------------------------------------------------------------------


def _add_stops(g, stops):
    """Colours evenly spaced, or (offset, colour[, alpha]) tuples."""
    for i, s in enumerate(stops):
        if isinstance(s, tuple):
            off, col = s[0], s[1]
            alpha = s[2] if len(s) > 2 else 1.0
        else:
            off, col, alpha = (i / max(1, len(stops) - 1)), s, 1.0
        g.add_color_stop_rgba(off, *rgb(col, alpha))


def vertical(ctx, y0, y1, *stops):
    """Sets a top-to-bottom gradient of colours evenly spaced (or (offset, colour[, alpha]))."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    _add_stops(g, stops)
    ctx.set_source(g)


def radial(ctx, cx, cy, r, *stops):
    """Sets a gradient from the centre (cx, cy) out to radius r, with stops as in vertical."""
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    _add_stops(g, stops)
    ctx.set_source(g)


def soft_shadow(ctx, path, dy=SHADOW_DY, blur=SHADOW_BLUR, alpha=SHADOW_ALPHA, colour="shadow"):
    """The soft shadow of a shape: path(ctx) is drawn small and scaled back up, which blurs it."""
    k = max(2, blur // 2)
    target = ctx.get_target()
    w, h = target.get_width(), target.get_height()
    small = cairo.ImageSurface(cairo.FORMAT_ARGB32, w // k + 2, h // k + 2)
    c = cairo.Context(small)
    c.scale(1.0 / k, 1.0 / k)
    c.translate(0, dy)
    path(c)
    c.set_source_rgba(*rgb(colour, alpha))
    c.fill()
    small.flush()
    ctx.save()
    ctx.scale(k, k)
    ctx.set_source_surface(small, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BILINEAR)
    ctx.paint()
    ctx.restore()


def glow(ctx, cx, cy, r, colour="gold_light", alpha=0.8):
    radial(ctx, cx, cy, r, (0, colour, alpha), (0.45, colour, alpha * 0.45), (1, colour, 0))
    circle(ctx, cx, cy, r)
    ctx.fill()


def gloss(ctx, x, y, w, h, r, alpha=0.45):
    """The candy highlight over the upper part of a shape."""
    vertical(ctx, y, y + h, (0, "white", alpha), (1, "white", alpha * 0.1))
    rounded(ctx, x, y, w, h, r)
    ctx.fill()


# --- shapes ------------------------------------------------------------------------------------


def candy(ctx, x, y, w, h, r, colour="green", shadow=True):
    """A raised candy shape: shadow, outline, a darker lip below, the body and its gloss."""
    hi, body, dark = CANDY[colour]
    lip = max(3, int(h * 0.08))
    if shadow:
        soft_shadow(ctx, lambda c: rounded(c, x, y, w, h, r))
    rounded(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    o = OUTLINE
    rounded(ctx, x + o, y + o, w - 2 * o, h - 2 * o, r - o)
    ctx.set_source_rgba(*rgb(mix(body, dark, 0.45)))
    ctx.fill()
    rounded(ctx, x + o, y + o, w - 2 * o, h - 2 * o - lip, r - o)
    vertical(ctx, y + o, y + h - o - lip, (0, hi), (0.55, body), (1, mix(body, dark, 0.15)))
    ctx.fill()
    gi = o + max(2, int(h * 0.06))
    gloss(ctx, x + gi, y + gi * 0.8, w - 2 * gi, (h - lip) * 0.42, max(2, r - gi))


def button(ctx, w, h, colour="green", r=R_MEDIUM):
    """A full-size candy button sprite, leaving room below for its shadow."""
    candy(ctx, 2, 1, w - 4, h - SHADOW_MARGIN + 1, r, colour)


def window(ctx, w, h, r=R_LARGE, header=64, body=("panel_top", "panel_bottom")):
    """A game window: shadow, gold frame, purple body (or the body's own top and bottom colours,
    for a seasonal window) with a lighter header band."""
    top, bottom = body
    m = 3
    bx, by, bw, bh = m, m, w - 2 * m, h - m - SHADOW_MARGIN
    soft_shadow(ctx, lambda c: rounded(c, bx, by, bw, bh, r), dy=6, blur=10)
    rounded(ctx, bx, by, bw, bh, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    f = 3
    rounded(ctx, bx + f, by + f, bw - 2 * f, bh - 2 * f, r - f)
    vertical(ctx, by, by + bh, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    f2 = f + 5
    rounded(ctx, bx + f2, by + f2, bw - 2 * f2, bh - 2 * f2, r - f2)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    f3 = f2 + 2
    ix, iy, iw, ih = bx + f3, by + f3, bw - 2 * f3, bh - 2 * f3
    rounded(ctx, ix, iy, iw, ih, r - f3)
    vertical(ctx, iy, iy + ih, (0, top), (1, bottom))
    ctx.fill()
    if header:
        ctx.save()
        rounded(ctx, ix, iy, iw, ih, r - f3)
        ctx.clip()
        vertical(ctx, iy, iy + header, (0, mix(top, "white", 0.25)), (1, top))
        ctx.rectangle(ix, iy, iw, header)
        ctx.fill()
        ctx.rectangle(ix, iy + header - 2, iw, 2)
        ctx.set_source_rgba(*rgb("panel_edge", 0.35))
        ctx.fill()
        ctx.restore()
        sparkle(ctx, ix + 26, iy + 20, 7, alpha=0.9)
        sparkle(ctx, ix + iw - 40, iy + header - 18, 5, alpha=0.7)
    # a soft sheen along the top of the body
    gloss(ctx, ix + 10, iy + 4, iw - 20, 18, 9, alpha=0.18)


def card(ctx, x, y, w, h, r=R_MEDIUM, tone="cream"):
    """An inset card on a window: cream (for ink text) or dark (for light text)."""
    if tone == "cream":
        rounded(ctx, x, y, w, h, r)
        ctx.set_source_rgba(*rgb("panel_edge", 0.55))
        ctx.fill()
        rounded(ctx, x + 2, y + 2, w - 4, h - 4, r - 2)
        vertical(ctx, y, y + h, (0, "cream_shade"), (0.12, "cream"), (0.9, "cream"),
                 (1, "cream_shade"))
        ctx.fill()
    else:
        rounded(ctx, x, y, w, h, r)
        ctx.set_source_rgba(*rgb("night", 0.55))
        ctx.fill()
        rounded(ctx, x + 2, y + 2, w - 4, h - 4, r - 2)
        vertical(ctx, y, y + h, (0, "night", 0.35), (1, "indigo", 0.55))
        ctx.fill()
        rounded(ctx, x + 1, y + h - 3, w - 2, 2, 1)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()


def pill_track(ctx, w, h):
    """The empty track of a progress bar."""
    r = h / 2.0
    rounded(ctx, 0, 0, w, h, r)
    ctx.set_source_rgba(*rgb("panel_edge"))
    ctx.fill()
    rounded(ctx, 2, 2, w - 4, h - 4, r - 2)
    vertical(ctx, 2, h - 2, (0, "night"), (1, "indigo"))
    ctx.fill()


def pill_fill(ctx, w, h, colour="gold"):
    """The filled part of a progress bar (drawn over its track, same size)."""
    hi, body, dark = CANDY[colour]
    r = h / 2.0
    rounded(ctx, 2, 2, w - 4, h - 4, r - 2)
    vertical(ctx, 2, h - 2, (0, hi), (0.5, body), (1, dark))
    ctx.fill()
    gloss(ctx, 2 + r * 0.6, 3, w - 4 - r * 1.2, (h - 4) * 0.4, (h - 4) * 0.2, alpha=0.55)


def sparkle(ctx, cx, cy, r, colour="white", alpha=1.0):
    """A four-pointed twinkle."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.new_sub_path()
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.22
        a = i * math.pi / 4 - math.pi / 2
        (ctx.move_to if i == 0 else ctx.line_to)(rr * math.cos(a), rr * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour, alpha))
    ctx.fill()
    ctx.restore()


def star(ctx, cx, cy, r, lit=True):
    """A chunky rounded star: gold when lit, dim purple when not."""
    hi, body, dark = CANDY["gold"] if lit else (0x8C7CC8, 0x5E4BA8, 0x2A1A66)
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    star_path(ctx, cx, cy + 1, r - 2)
    ctx.set_source_rgba(*rgb(dark))
    ctx.set_line_width(OUTLINE * 2)
    ctx.stroke_preserve()
    ctx.fill()
    star_path(ctx, cx, cy, r - 4)
    vertical(ctx, cy - r, cy + r, (0, hi), (0.6, body), (1, mix(body, dark, 0.3)))
    ctx.set_line_width(2)
    ctx.stroke_preserve()
    ctx.fill()
    if lit:
        star_path(ctx, cx - r * 0.08, cy - r * 0.12, r * 0.42)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.fill()
    ctx.restore()


def coin(ctx, cx, cy, r):
    """A gold coin with a star stamp."""
    circle(ctx, cx, cy + 1, r)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    circle(ctx, cx, cy, r - 2)
    vertical(ctx, cy - r, cy + r, (0, "gold_light"), (0.5, "gold"), (1, "gold_deep"))
    ctx.fill()
    circle(ctx, cx, cy, r * 0.72)
    vertical(ctx, cy - r, cy + r, (0, "gold_deep"), (1, "gold_light"))
    ctx.set_line_width(max(1.0, r * 0.08))
    ctx.stroke()
    star_path(ctx, cx, cy, r * 0.45)
    ctx.set_source_rgba(*rgb("gold_deep", 0.9))
    ctx.fill()
    ctx.save()
    circle(ctx, cx, cy, r - 2)
    ctx.clip()
    ctx.move_to(cx - r, cy - r * 0.1)
    ctx.line_to(cx - r * 0.1, cy - r)
    ctx.line_to(cx + r * 0.25, cy - r)
    ctx.line_to(cx - r, cy + r * 0.25)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    ctx.restore()


def chip(ctx, cx, cy, r, colour="pink"):
    """A casino chip: a candy disc with notches round the rim."""
    hi, body, dark = CANDY[colour]
    circle(ctx, cx, cy + 1, r)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, cx, cy, r - 2)
    vertical(ctx, cy - r, cy + r, (0, hi), (0.6, body), (1, dark))
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    for i in range(6):
        a = i * math.pi / 3
        ctx.save()
        ctx.translate(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8)
        ctx.rotate(a)
        rounded(ctx, -r * 0.12, -r * 0.09, r * 0.24, r * 0.18, r * 0.05)
        ctx.fill()
        ctx.restore()
    circle(ctx, cx, cy, r * 0.52)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, cx, cy, r * 0.46)
    vertical(ctx, cy - r, cy + r, (0, "white"), (1, hi))
    ctx.fill()
    star_path(ctx, cx, cy, r * 0.3)
    ctx.set_source_rgba(*rgb(body))
    ctx.fill()


def cross(ctx, cx, cy, s, colour="white", width=None):
    """A bold rounded X with a dark edge (close buttons, wrong marks)."""
    width = width or s * 0.32
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for lw, col in ((width + 4, rgb("panel_edge", 0.6)), (width, rgb(colour))):
        ctx.set_line_width(lw)
        ctx.set_source_rgba(*col)
        ctx.move_to(cx - s / 2, cy - s / 2)
        ctx.line_to(cx + s / 2, cy + s / 2)
        ctx.move_to(cx + s / 2, cy - s / 2)
        ctx.line_to(cx - s / 2, cy + s / 2)
        ctx.stroke()
    ctx.restore()


def play_mark(ctx, cx, cy, r, colour):
    """A white disc with a "play" triangle in colour (buttons that start a video)."""
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()
    ctx.move_to(cx - r * 0.32, cy - r * 0.45)
    ctx.line_to(cx + r * 0.5, cy)
    ctx.line_to(cx - r * 0.32, cy + r * 0.45)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()


def ribbon(ctx, x, y, w, h, colour="gold"):
    """A title ribbon with folded tails."""
    hi, body, dark = CANDY[colour]
    tail = h * 0.55
    ctx.save()
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        ctx.move_to(ex - side * tail * 0.2, y + h * 0.25)
        ctx.line_to(ex + side * tail, y + h * 0.25)
        ctx.line_to(ex + side * tail * 0.55, y + h * 0.62)
        ctx.line_to(ex + side * tail, y + h)
        ctx.line_to(ex - side * tail * 0.2, y + h)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(mix(body, dark, 0.45)))
        ctx.fill()
    ctx.restore()
    rounded(ctx, x, y, w, h * 0.85, h * 0.3)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    rounded(ctx, x + 2, y + 2, w - 4, h * 0.85 - 4, h * 0.3 - 2)
    vertical(ctx, y, y + h * 0.85, (0, hi), (0.6, body), (1, mix(body, dark, 0.2)))
    ctx.fill()
    gloss(ctx, x + 8, y + 4, w - 16, h * 0.3, h * 0.15, alpha=0.4)


def ball(ctx, cx, cy, r, colour="blue"):
    """A bingo ball: a glossy candy sphere with a white disc for its number."""
    hi, body, dark = CANDY[colour]
    circle(ctx, cx, cy + 1, r)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(hi))
    g.add_color_stop_rgba(0.6, *rgb(body))
    g.add_color_stop_rgba(1, *rgb(mix(body, dark, 0.5)))
    circle(ctx, cx, cy, r - 2)
    ctx.set_source(g)
    ctx.fill()
    circle(ctx, cx, cy, r * 0.58)
    ctx.set_source_rgba(*rgb(dark, 0.5))
    ctx.fill()
    circle(ctx, cx, cy - 0.5, r * 0.55)
    vertical(ctx, cy - r * 0.55, cy + r * 0.55, (0, "white"), (1, "cream_shade"))
    ctx.fill()
    ctx.save()
    ctx.translate(cx - r * 0.38, cy - r * 0.5)
    ctx.rotate(-0.6)
    ctx.scale(r * 0.32, r * 0.16)
    circle(ctx, 0, 0, 1)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
