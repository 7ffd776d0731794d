"""The end of a round and its lessons: the pause panel and its buttons, the perfect-daub badge,
the message panel and the pointer frame of a lesson. Sizes match
tools/scenes/game_scene.py and tools/scenes/round_panels.py."""

from artlib.registry import sprite
from artlib.style import (button, candy, card, fill, glow, rgb, ribbon, rounded, sparkle, star,
                          window)


def _stroke(ctx, colour, width, alpha=1.0):
    ctx.set_source_rgba(*rgb(colour, alpha))
    ctx.set_line_width(width)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.stroke()


# --- the pause panel ---------------------------------------------------------------------------


@sprite("Game/btn_pause", 44, 44)
def btn_pause(ctx, w, h):
    candy(ctx, 1, 1, w - 2, h - 6, 14, "blue")
    for x in (w * 0.36, w * 0.58):
        rounded(ctx, x - 3.5, h * 0.24, 7, h * 0.4, 3)
        fill(ctx, "white")


@sprite("Game/pause_panel", 440, 320, border=(40, 80, 40, 40))
def pause_panel(ctx, w, h):
    window(ctx, w, h, header=70)


@sprite("Game/pause_title", 260, 60)
def pause_title(ctx, w, h):
    ribbon(ctx, 30, 4, w - 60, h - 8, "gold")


@sprite("Game/btn_continue", 240, 64)
def btn_continue(ctx, w, h):
    button(ctx, w, h, "green")


@sprite("Game/btn_quit", 240, 64)
def btn_quit(ctx, w, h):
    button(ctx, w, h, "pink")


@sprite("Game/btn_help", 56, 56)
def btn_help(ctx, w, h):
    candy(ctx, 1, 1, w - 2, h - 6, (h - 6) / 2, "orange")


# --- the end of a round ------------------------------------------------------------------------


@sprite("Game/perfect_badge", 300, 96)
def perfect_badge(ctx, w, h):
    glow(ctx, w / 2, h / 2, w * 0.45, "gold_light", 0.55)
    ribbon(ctx, 40, 20, w - 80, h - 34, "pink")
    for x, y, r in ((34, 26, 16), (w - 34, 26, 16), (w / 2, 14, 12)):
        star(ctx, x, y, r)
    for x, y, r in ((70, 12, 4), (w - 74, 10, 5), (w / 2 - 50, h - 8, 3), (w / 2 + 56, h - 6, 4)):
        sparkle(ctx, x, y, r, alpha=0.9)


# --- lessons ------------------------------------------------------------------------------------


@sprite("Game/message_panel", 620, 400, border=(40, 80, 40, 40))
def message_panel(ctx, w, h):
    window(ctx, w, h, header=70)
    card(ctx, 24, 84, w - 48, h - 84 - 30)


@sprite("UI/teach/teach_frame", 80, 60, border=(20, 20, 20, 20))
def teach_frame(ctx, w, h):
    for inset, colour, width, alpha in ((4, "gold_light", 8, 0.35), (4, "gold", 4, 1.0)):
        rounded(ctx, inset, inset, w - 2 * inset, h - 2 * inset, 12)
        _stroke(ctx, colour, width, alpha)
