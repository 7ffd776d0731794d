"""The shared reward window, the island collection panel and the shop and pass windows."""

from artlib.registry import sprite
from artlib.style import (button, candy, card, circle, glow, rgb, ribbon, rounded, sparkle,
                          star_path, window)

try:
    import cairo
except ImportError:  # listing the sources needs no cairo
    cairo = None

WINDOW_BORDER = (40, 40, 40, 48)


@sprite("UI/reward/reward_bg", 720, 400, border=WINDOW_BORDER)
def reward_bg(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/reward/slot_bg", 120, 150, border=(18, 18, 18, 18))
def slot_bg(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/reward/title_ribbon", 520, 90)
def title_ribbon(ctx, w, h):
    ribbon(ctx, 60, 14, w - 120, h - 24, "gold")
    sparkle(ctx, 40, 20, 9)
    sparkle(ctx, w - 36, h - 24, 7)


@sprite("UI/Common/icon_ticket", 48, 48)
def ticket_icon(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.35)
    rounded(ctx, -w * 0.42, -h * 0.24, w * 0.84, h * 0.48, 5)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    rounded(ctx, -w * 0.42 + 2, -h * 0.24 + 2, w * 0.84 - 4, h * 0.48 - 4, 4)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
    star_path(ctx, 0, 0, h * 0.14)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.restore()


@sprite("UI/Common/icon_alert", 48, 48)
def alert_icon(ctx, w, h):
    glow(ctx, w / 2, h * 0.42, w * 0.48, "gold_light", 0.6)
    circle(ctx, w / 2, h * 0.4, w * 0.26)
    ctx.set_source_rgba(*rgb("gold_dark"))
    ctx.fill()
    circle(ctx, w / 2, h * 0.4, w * 0.22)
    ctx.set_source_rgba(*rgb("gold_light"))
    ctx.fill()
    rounded(ctx, w * 0.38, h * 0.6, w * 0.24, h * 0.22, 3)
    ctx.set_source_rgba(*rgb(0x8C7CC8))
    ctx.fill()


@sprite("UI/Common/icon_gift", 48, 48)
def gift_icon(ctx, w, h):
    candy(ctx, 6, 16, w - 12, h - 20, 5, "pink", shadow=False)
    candy(ctx, 4, 11, w - 8, 10, 4, "pink", shadow=False)
    rounded(ctx, w / 2 - 3, 11, 6, h - 15, 2)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
    circle(ctx, w / 2 - 6, 8, 5)
    circle(ctx, w / 2 + 6, 8, 5)
    ctx.fill()


@sprite("UI/building/panel_bg", 820, 470, border=WINDOW_BORDER)
def collect_panel(ctx, w, h):
    window(ctx, w, h, header=0)


@sprite("UI/building/item_bg", 230, 170, border=(18, 18, 18, 18))
def collect_item(ctx, w, h):
    card(ctx, 0, 0, w, h)


@sprite("UI/building/line_bg", 380, 52, border=(16, 16, 16, 16))
def star_line(ctx, w, h):
    card(ctx, 0, 0, w, h)


@sprite("UI/building/tab", 170, 48, border=(18, 18, 18, 22))
def tab(ctx, w, h):
    button(ctx, w, h, "purple")


@sprite("UI/building/title_bg_middle", 300, 70)
def title_middle(ctx, w, h):
    ribbon(ctx, 40, 8, w - 80, h - 14, "gold")


@sprite("UI/building/title_bg_large", 360, 70)
def title_large(ctx, w, h):
    ribbon(ctx, 40, 8, w - 80, h - 14, "gold")


def _emblem(ctx, w, h, city):
    import sys

    lobby = sys.modules["sprites.lobby"]
    for i, k in enumerate((0, 1, 2)):
        ctx.save()
        ctx.translate(w / 2 - 60 + i * 40, 0)
        lobby.building(ctx, 40, 40, city, k)
        ctx.restore()


for _c in range(9):
    sprite("UI/building/build_title0%d" % (_c + 1), 220, 50)(
        lambda ctx, w, h, c=_c: _emblem(ctx, w, h, c))


@sprite("UI/Collection/collectBg_1", 160, 160)
def collect_open(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")


@sprite("UI/Collection/collectBg_2", 160, 160)
def collect_done(ctx, w, h):
    card(ctx, 0, 0, w, h, tone="dark")
    glow(ctx, w / 2, h / 2, w * 0.48, "gold_light", 0.5)


@sprite("UI/shop/shop_bg", 860, 470, border=WINDOW_BORDER)
def shop_bg(ctx, w, h):
    window(ctx, w, h)


@sprite("UI/pass/pass_bg", 800, 440, border=WINDOW_BORDER)
def pass_bg(ctx, w, h):
    window(ctx, w, h)
