#!/usr/bin/env python3
"""Writes a contact sheet of the committed sprites (optionally only names with a prefix) on the
game's backdrop colour, to look at them side by side: python3 tools/art/sheet.py OUT.png [prefix]
"""

import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import registry  # noqa: E402
from artlib.style import rgb  # noqa: E402


def main():
    out = sys.argv[1]
    prefix = sys.argv[2] if len(sys.argv) > 2 else ""
    names = sorted(n for n in registry.load("sprites") if n.startswith(prefix))
    width, pad = 1400, 12
    x = y = pad
    row_h = 0
    places = []
    for n in names:
        s = registry.SPRITES[n]
        if x + s.w + pad > width and x > pad:
            x, y, row_h = pad, y + row_h + pad + 14, 0
        places.append((n, x, y))
        x += s.w + pad
        row_h = max(row_h, s.h)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, y + row_h + pad + 14)
    ctx = cairo.Context(surface)
    ctx.set_source_rgba(*rgb("indigo"))
    ctx.paint()
    for n, x, y in places:
        pic = cairo.ImageSurface.create_from_png(
            os.path.join(registry.SPRITE_DIR, *n.split("/")) + ".png")
        ctx.set_source_surface(pic, x, y)
        ctx.paint()
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.move_to(x, y + pic.get_height() + 11)
        ctx.set_font_size(10)
        ctx.show_text(n)
    surface.write_to_png(out)


if __name__ == "__main__":
    main()
