"""Pictures of the five festival events, in the order of the game's event
numbers: bon dance, test of courage, portable shrine, taiko drums and
floating lanterns. Each glyph draws around (0, 0) within about 50 units, so
the cards, pop-ups, book badges and street balloons scale one drawing.
"""
import math

from . import draw as d, palette as P
from .keepsakes import drumstick

H = d.hexc


def bon_dance(ctx):
    """A dance tower with a drum on top and lanterns strung from it."""
    for k in (-1, 1):
        d.curve(ctx, [(0, -34), (k * 28, -28), (k * 50, -18)], d.INK, 1.5)
        for i in range(3):
            d.circle(ctx, k * (16 + i * 12), -28 + i * 4, 4.5, P.LANTERN_RED, d.INK, 1.2)
    for k in (-1, 1):
        d.limb(ctx, [(k * 26, 44), (k * 18, -6)], 5, P.WOOD)
    d.box(ctx, -30, -6, 60, 24, 2, H("#f6f0e4"))
    for i in range(4):
        d.box(ctx, -30 + i * 15, -6, 7.5, 24, 0, P.STALL_RED, None)
    d.box(ctx, -30, -6, 60, 24, 2, None)
    d.box(ctx, -34, -12, 68, 8, 2, P.WOOD_DARK)
    d.box(ctx, -14, -30, 28, 18, 6, H("#a8442c"))
    d.oval(ctx, 0, -30, 14, 4, H("#f6efe0"))


def courage(ctx):
    """A lantern ghost with its tongue out and a will-o'-the-wisp."""
    d.glow(ctx, 26, -26, 20, H("#8fe0ff"), 0.8)
    d.blob(ctx, [(26, -42), (33, -26), (26, -16), (19, -26)], H("#bff0ff"), d.INK, 1.5)
    d.box(ctx, -26, -36, 44, 70, 18, H("#fff1d2"))
    for y in range(-24, 32, 10):
        d.line(ctx, [(-24, y), (16, y)], H("#d8c29a"), 1.2)
    d.circle(ctx, -8, -10, 10, (1, 1, 1))
    d.dot(ctx, -11, -10, 4.5, d.INK)
    d.curve(ctx, [(-18, 8), (-4, 16), (10, 8)], d.INK, 2.5)
    d.blob(ctx, [(-8, 11), (2, 11), (3, 28), (-3, 34), (-9, 28)], H("#ff5a6a"))


def shrine(ctx):
    """A golden portable shrine with its carrying poles."""
    gold = d.vgrad(-50, 40, [(0, H("#fff1a8")), (0.5, P.GOLD), (1, H("#b9811c"))])
    d.limb(ctx, [(-50, 26), (50, 26)], 6, P.WOOD_LIGHT)
    d.box(ctx, -26, 0, 52, 30, 3, H("#1f1a2e"))
    for x in (-18, -6, 6, 18):
        d.box(ctx, x - 3, 4, 6, 22, 1, gold, None)
    d.polygon(ctx, [(-40, 2), (40, 2), (22, -22), (-22, -22)], gold)
    d.polygon(ctx, [(-22, -22), (22, -22), (4, -32), (-4, -32)], gold)
    d.blob(ctx, [(-2, -48), (10, -38), (4, -32), (-6, -32), (-10, -40)], gold, d.INK, 1.5)
    for k in (-1, 1):
        d.circle(ctx, k * 40, 8, 5, P.GOLD, d.INK, 1.2)
        d.line(ctx, [(k * 40, 13), (k * 40, 22)], P.STALL_RED, 2)


def taiko(ctx):
    """A big drum on its stand, sticks crossed over it."""
    for k in (-1, 1):
        d.limb(ctx, [(k * 20, 20), (k * 34, 44)], 5, P.WOOD_DARK)
    d.oval(ctx, 0, 0, 34, 30, H("#a8442c"))
    d.oval(ctx, 0, 0, 24, 26, H("#f6efe0"))
    d.circle(ctx, 0, 0, 9, None, H("#d9352c"), 3)
    for i in range(10):
        a = i * math.pi / 5
        d.dot(ctx, math.cos(a) * 29, math.sin(a) * 27, 2, P.GOLD)
    drumstick(ctx, -40, -44, -8, -14, P.WOOD_LIGHT)
    drumstick(ctx, 40, -44, 8, -14, P.WOOD)


def lanterns(ctx):
    """Paper lanterns floating down a river at night."""
    d.oval(ctx, 0, 24, 52, 16, H("#2a5aa0", 0.9), None)
    for k in (-1, 1):
        d.curve(ctx, [(k * 46, 26), (k * 30, 22), (k * 14, 26)], H("#bfe3ff"), 2)
    for x, y, s in ((-24, 10, 0.7), (20, 2, 1.0)):
        d.glow(ctx, x, y - 8 * s, 26 * s, P.GLOW, 0.7)
        d.polygon(ctx, [(x - 20 * s, y + 10 * s), (x + 20 * s, y + 10 * s), (x + 16 * s, y + 16 * s),
                        (x - 16 * s, y + 16 * s)], P.WOOD)
        d.box(ctx, x - 15 * s, y - 22 * s, 30 * s, 32 * s, 2, H("#fff1d2"))
        d.box(ctx, x - 17 * s, y - 26 * s, 34 * s, 5 * s, 1, P.WOOD)


GLYPHS = (bon_dance, courage, shrine, taiko, lanterns)


def glyph(ctx, event, x, y, scale):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    GLYPHS[event](ctx)
    ctx.restore()
