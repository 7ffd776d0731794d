"""The small single-offer panels: the first-purchase ribbon of the daub-alert offer, the
seasonal panels' frames in their holiday colours and the trade boards' gift buttons."""

from artlib.registry import SPRITES, sprite
from artlib.style import CANDY, circle, glow, rgb, ribbon, sparkle, vertical, window

WINDOW_BORDER = (40, 40, 40, 48)


@sprite("UI/Offer/ribbon", 220, 44)
def first_buy_ribbon(ctx, w, h):
    ribbon(ctx, h * 0.6, 2, w - h * 1.2, h - 4, "pink")


@sprite("UI/Patrick/panel", 620, 400, border=WINDOW_BORDER)
def patrick_panel(ctx, w, h):
    window(ctx, w, h, header=72, body=(0x2FB24E, 0x14753A))


@sprite("UI/labor/panel", 620, 400, border=WINDOW_BORDER)
def labor_panel(ctx, w, h):
    window(ctx, w, h, header=72, body=(0x3C7BE8, 0x1C3F9E))


@sprite("UI/flagday/panel", 640, 420, border=WINDOW_BORDER)
def flagday_panel(ctx, w, h):
    window(ctx, w, h, header=72, body=(0x2F5FD0, 0x1A2F84))


def _gift_button(ctx, w, h, picture, ring):
    """A round button holding an event's gift picture."""
    hi, body, dark = CANDY[ring]
    circle(ctx, w / 2, h / 2, w * 0.46)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.42)
    vertical(ctx, h * 0.08, h * 0.92, (0, hi), (1, body))
    ctx.fill()
    glow(ctx, w / 2, h / 2, w * 0.38, "gold_light", 0.5)
    ctx.save()
    ctx.translate(w * 0.12, h * 0.16)
    ctx.scale(w * 0.76 / 220, h * 0.68 / 180)
    SPRITES[picture].draw(ctx, 220, 180)
    ctx.restore()
    sparkle(ctx, w * 0.8, h * 0.2, 6)


@sprite("UI/Patrick/Patrick_gift_enter", 96, 96)
def patrick_gift_button(ctx, w, h):
    _gift_button(ctx, w, h, "UI/Patrick/patrick_gift", "green")


@sprite("UI/labor/labor_gift_enter", 96, 96)
def labor_gift_button(ctx, w, h):
    _gift_button(ctx, w, h, "UI/labor/labor_gift", "blue")


@sprite("UI/Mission/vip_card", 84, 84)
def vip_card_button(ctx, w, h):
    """The lobby's VIP card button: the card on a pink disc."""
    hi, body, dark = CANDY["pink"]
    circle(ctx, w / 2, h / 2, w * 0.46)
    ctx.set_source_rgba(*rgb(dark))
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.42)
    vertical(ctx, h * 0.08, h * 0.92, (0, hi), (1, body))
    ctx.fill()
    ctx.save()
    ctx.translate(w * 0.1, h * 0.24)
    ctx.scale(w * 0.8 / 200, h * 0.56 / 140)
    SPRITES["UI/Offer/vip_card"].draw(ctx, 200, 140)
    ctx.restore()
    sparkle(ctx, w * 0.78, h * 0.2, 5)
