"""Letter papers of the memories window, the dark layer under an open
letter, the girl's two letters and the button that leads to the ending.

A letter's text and sender are labels the window lays over the paper
(text centred at y 608, sender at y 468), so papers 01..07 leave their
middle plain. The girl's letters ("UI_zukan_letter_bg08.png" and "..bg09")
are shown without labels and carry their words themselves. The dim layer
is drawn 200 times its size, so it is a tiny uniform square.
"""
import math

from . import draw as d, palette as P, ui
from .catalogue import FILE, register
from .stalls import goldfish
from .words import lines, words

W, H = 560, 561
HX = d.hexc

GIRL_FIRST, GIRL_LAST = "GIRL_LETTER1", "GIRL_LETTER2"


def paper(ctx, fill, edge, pattern=None):
    d.box(ctx, 6, 10, W - 10, H - 14, 10, (0, 0, 0, 0.3), None)
    d.box(ctx, 4, 4, W - 10, H - 12, 10, fill, d.INK, 3)
    d.box(ctx, 18, 18, W - 38, H - 40, 6, None, edge, 2.5)
    for y in range(120, H - 60, 40):
        d.line(ctx, [(40, y), (W - 44, y)], edge + (0.35,), 1.5)
    if pattern:
        pattern(ctx)


def corners(draw_one):
    def paint(ctx):
        for x, y in ((48, 50), (W - 54, 50), (48, H - 58), (W - 54, H - 58)):
            draw_one(ctx, x, y)
    return paint


def beetle(ctx, x, y):
    d.oval(ctx, x, y + 4, 12, 14, HX("#6a3a1a"), d.INK, 2)
    d.line(ctx, [(x, y - 8), (x, y + 16)], d.INK, 1.5)
    d.curve(ctx, [(x, y - 10), (x - 2, y - 20), (x + 4, y - 24)], d.INK, 3)
    d.circle(ctx, x, y - 9, 5, HX("#4a2a10"), d.INK, 1.5)


def flower(ctx, x, y, colour=HX("#ff8fb8")):
    for a in range(5):
        ang = a * 2 * math.pi / 5 - math.pi / 2
        d.circle(ctx, x + 9 * math.cos(ang), y + 9 * math.sin(ang), 7, colour, d.INK, 1.5)
    d.circle(ctx, x, y, 4, HX("#ffe066"), d.INK, 1)


def plum(ctx, x, y):
    flower(ctx, x, y, HX("#c9a0e8"))


def pot_dots(ctx, x, y):
    for k in range(3):
        d.circle(ctx, x - 10 + k * 10, y + (k % 2) * 8, 5, HX("#ffb45a"), d.INK, 1.2)


def paw(ctx, x, y):
    d.oval(ctx, x, y + 5, 10, 8, HX("#6f8a80"), None)
    for k in range(4):
        d.circle(ctx, x - 11 + k * 7.3, y - 6 - (k in (1, 2)) * 4, 3.5, HX("#6f8a80"), None)


def paw_stars(ctx):
    corners(paw)(ctx)
    for x, y in ((W / 2 - 120, 60), (W / 2 + 120, 60), (W / 2, H - 50)):
        ui.star(ctx, x, y, 10)


PAPERS = [
    (P.CREAM, HX("#d9a089"), None),
    (HX("#eaf5d8"), HX("#8fb870"), corners(beetle)),
    (HX("#fff0f4"), HX("#e7a3bd"), corners(flower)),
    (HX("#f4eefc"), HX("#b9a0d8"), corners(plum)),
    (HX("#fff3e2"), HX("#e8b07a"), corners(pot_dots)),
    (HX("#eef3ee"), HX("#9fb0a8"), corners(paw)),
    (HX("#eef3ee"), HX("#9fb0a8"), paw_stars),
]


def letter_paper(i):
    fill, edge, pattern = PAPERS[i]
    return lambda ctx, w, h: paper(ctx, fill, edge, pattern)


def written(key, size, top, most):
    """Her letter on the paper, its last line the sender's, to the right;
    the lines stand between the goldfish in the corners."""
    def paint(ctx, w, h):
        paper(ctx, HX("#f3f6ff"), HX("#9aa8d8"), corners(lambda c, x, y: goldfish(c, x, y, 1.6)))
        rows = lines(key)
        d.rows(ctx, rows[:-1], W / 2, top, size + 10, size, d.DARK_GREY, W - 120, most - 1)
        d.text(ctx, rows[-1], W - 70, top + (most - 1) * (size + 10), size, d.DARK_GREY,
               align="right", box=W - 140)
    return paint


def dim(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgba(0.02, 0.02, 0.08, 0.6)
    ctx.fill()


def ending_button(ctx, w, h):
    ui.button(ctx, w, h, HX("#e07aa8"), words("LETTER_NEXT"), False, 30)


for _i in range(7):
    register("UI_zukan_letter_bg%02d.png" % (_i + 1), W, H, letter_paper(_i), FILE, "letters")
register("UI_zukan_letter_bg08.png", W, H, written(GIRL_FIRST, 30, 90, 10), FILE, "letters")
register("UI_zukan_letter_bg09.png", W, H, written(GIRL_LAST, 28, 70, 12), FILE, "letters")
register("UI_zukan_letter_bg10.png", 8, 8, dim, group="letters")
register("UI_zukan_letter_ending_button.png", 241, 80, ending_button, group="letters")
