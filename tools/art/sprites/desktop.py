"""The desktop host's own overlays: the simulated advertisement's screen."""

from artlib.registry import sprite
from artlib.style import R_LARGE, circle, radial, rgb, rounded, soft_shadow, sparkle, vertical


@sprite("UI/Desktop/ad_screen", 760, 360, border=(40, 40, 40, 40))
def ad_screen(ctx, w, h):
    """A glowing screen in a dark frame, where the pretend video plays."""
    m = 4
    soft_shadow(ctx, lambda c: rounded(c, m, m, w - 2 * m, h - 2 * m - 6, R_LARGE), dy=6, blur=10)
    rounded(ctx, m, m, w - 2 * m, h - 2 * m - 6, R_LARGE)
    vertical(ctx, 0, h, (0, 0x3A3560), (1, 0x1A1636))
    ctx.fill()
    rounded(ctx, m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 26, R_LARGE - 8)
    vertical(ctx, 0, h, (0, "violet"), (1, "indigo"))
    ctx.fill()
    radial(ctx, w / 2, h * 0.4, w * 0.45, (0, "orchid", 0.5), (1, "orchid", 0))
    rounded(ctx, m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 26, R_LARGE - 8)
    ctx.fill()
    for x, y, r in ((60, 50, 6), (w - 70, 70, 8), (110, h - 80, 5), (w - 120, h - 70, 6)):
        sparkle(ctx, x, y, r, alpha=0.7)
    circle(ctx, w / 2, h - 14, 3)
    ctx.set_source_rgba(*rgb("gold"))
    ctx.fill()
