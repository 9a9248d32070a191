"""Small moving pictures: the coin, the firework dot, the fever character's
six sparkle frames and the event balloons that float over the street.

"EF_hanabi.png" is white: every firework particle tints it with its own
colour and draws it additively, so the dot is a soft round light. The coin
and the star are also flashed additively, scaled up to three times, as the
pick-up effects.
"""
import math

from . import draw as d, events, palette as P, ui
from .catalogue import register
from .words import words

HX = d.hexc


def coin(ctx, w, h):
    ui.coin(ctx, w / 2, h / 2, w / 2 - 3)
    d.dot(ctx, w / 2 - 7, h / 2 - 8, 3, (1, 1, 1, 0.8))


def firework_dot(ctx, w, h):
    r = w / 2
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(d.rgrad(r, r, r, [(0, (1, 1, 1, 1)), (0.25, (1, 1, 1, 0.9)),
                                     (0.55, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0))]))
    ctx.fill()


def sparkle_frame(i):
    """Frame i of the fever sparkle: a star that opens, flares and fades."""
    size = (0.35, 0.7, 1.0, 0.9, 0.6, 0.3)[i]
    alpha = (0.9, 1.0, 1.0, 0.85, 0.6, 0.35)[i]

    def paint(ctx, w, h):
        c = w / 2
        d.glow(ctx, c, c, c * size, P.FEVER_GOLD, 0.8 * alpha)
        d.star_path(ctx, c, c, c * 0.9 * size, c * 0.18 * size, 4, i * 0.25)
        d.source(ctx, (1, 1, 0.85, alpha))
        ctx.fill()
        if i >= 2:
            for k in range(6):
                a = k * math.pi / 3 + i
                rr = c * (0.55 + i * 0.08)
                d.dot(ctx, c + rr * math.cos(a), c + rr * math.sin(a), 2.5 * size + 1,
                      (1, 0.9, 0.5, alpha))
    return paint


def balloon(e, variant):
    colour, light = P.EVENT_COLOURS[e]
    key = "EVENT%d_NAME" % (e + 1)

    def round_balloon(ctx, w, h):
        d.curve(ctx, [(w / 2, 118), (w / 2 - 6, 134), (w / 2 + 4, h - 4)], d.INK, 2)
        d.blob(ctx, [(w / 2, 116), (w / 2 - 58, 62), (w / 2 - 40, 6), (w / 2 + 40, 6),
                     (w / 2 + 58, 62)], d.rgrad(w / 2 - 20, 40, 90, [(0, d.lighter(colour, 0.5)),
                                                                     (1, colour)]), d.INK, 3)
        d.polygon(ctx, [(w / 2 - 7, 124), (w / 2 + 7, 124), (w / 2, 114)], colour)
        d.circle(ctx, w / 2, 58, 38, HX("#1d1a40"), d.INK, 2)
        events.glyph(ctx, e, w / 2, 60, 0.62)
        d.oval(ctx, w / 2 - 30, 30, 8, 14, (1, 1, 1, 0.5), None)

    def speech(ctx, w, h):
        d.blob(ctx, [(14, 20), (w - 14, 16), (w - 8, 92), (w / 2 + 20, 98), (w / 2 - 10, 138),
                     (w / 2 - 4, 98), (10, 94)], HX("#fffaf0"), d.INK, 3, tension=0.2)
        d.box(ctx, 22, 26, w - 44, 30, 8, colour, None)
        d.text(ctx, words("BALLOON_ACTIVE"), w / 2, 41, 22, (1, 1, 1), weight=0.6, box=w - 52)
        d.text(ctx, words(key), w / 2, 76, 34, d.darker(colour, 0.3), weight=1, box=w - 40)

    def hanging_banner(ctx, w, h):
        d.limb(ctx, [(20, 12), (w - 20, 12)], 5, P.WOOD_DARK)
        for x in (34, w - 34):
            d.line(ctx, [(x, 12), (x, 26)], d.INK, 2)
        d.polygon(ctx, [(26, 24), (w - 26, 24), (w - 26, 120), (w / 2, 140), (26, 120)], colour)
        d.polygon(ctx, [(34, 32), (w - 34, 32), (w - 34, 114), (w / 2, 131), (34, 114)], None,
                  light, 2)
        events.glyph(ctx, e, 64, 78, 0.6)
        # the column runs from the banner's inner border down to its point
        d.vtext(ctx, words(key), w - 62, 32, 24, (1, 1, 1), d.darker(colour, 0.5), 2.5, weight=0.6,
                length=96)

    return (round_balloon, speech, hanging_banner)[variant]


register("UI_com_coin.png", 40, 40, coin, group="effects")
register("EF_hanabi.png", 32, 32, firework_dot, group="effects")
for _i in range(6):
    register("effect01_%02d.png" % (_i + 1), 64, 64, sparkle_frame(_i), group="effects")
for _e in range(5):
    for _v in range(3):
        register("effect_event%02d_%02d.png" % (_e + 1, _v + 1), 200, 150, balloon(_e, _v),
                 group="effects")
