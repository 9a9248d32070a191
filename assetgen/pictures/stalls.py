"""The five night stalls on the streets: goldfish scooping, candy apples,
takoyaki, masks and shaved ice. The shaved-ice stall is the big one at the
bottom right of the lower street and comes in two pictures: its counter,
drawn behind the visitors, and its booth and roof ("BG_yomise05_1.png"),
drawn in front of them.

Sizes follow from the placement table: each stall stands on its street at
its table position, clear of the visitors' waypoints as far as the table
allows.
"""
import math

from . import draw as d, palette as P
from .catalogue import FILE, register
from .decoration import mark
from .words import Words as words_type, words


def awning(ctx, x0, x1, y, h, colours=(P.STALL_RED, P.STALL_WHITE), n=7):
    """A striped awning with a scalloped lower edge."""
    w = (x1 - x0) / n
    for i in range(n):
        c = colours[i % 2]
        ctx.new_path()
        ctx.move_to(x0 + i * w, y)
        ctx.line_to(x0 + (i + 1) * w, y)
        ctx.line_to(x0 + (i + 1) * w, y + h)
        ctx.arc(x0 + (i + 0.5) * w, y + h, w / 2, 0, math.pi)
        ctx.close_path()
        d.paint_path(ctx, c, d.INK, 2.5)
    d.box(ctx, x0 - 4, y - 6, x1 - x0 + 8, 10, 3, P.WOOD_DARK)


def sign(ctx, cx, cy, w, h, label, colour=P.CREAM, ink=d.hexc("#2a1a1a"), size=24):
    d.box(ctx, cx - w / 2, cy - h / 2, w, h, 5, colour, d.INK, 3)
    d.box(ctx, cx - w / 2 + 4, cy - h / 2 + 4, w - 8, h - 8, 3, None, d.lighter(P.WOOD, 0.2), 1.5)
    d.text(ctx, label, cx, cy + 1, size, ink, weight=0.8, box=w - 14)


def frame(ctx, w, h, top, bottom, inner=d.hexc("#5a3030")):
    """Posts and the dim cloth wall behind the goods."""
    d.box(ctx, 14, top, w - 28, bottom - top, 0, inner, d.INK, 2)
    ctx.rectangle(14, top, w - 28, bottom - top)
    ctx.set_source(d.vgrad(top, bottom, [(0, (0, 0, 0, 0.35)), (1, (0, 0, 0, 0))]))
    ctx.fill()
    for x in (8, w - 20):
        d.box(ctx, x, top - 6, 12, h - top - 2, 2, P.WOOD, d.INK, 2)
    d.glow(ctx, w / 2, top + 16, w * 0.42, P.GLOW, 0.55)
    d.circle(ctx, w / 2, top + 12, 7, d.hexc("#fff6c8"), d.INK, 1.5)


def draw_counter(ctx, w, h, top, kanji, cloth=P.CREAM, ink=P.STALL_RED):
    d.box(ctx, 6, top, w - 12, 14, 3, P.WOOD_LIGHT)
    d.box(ctx, 12, top + 12, w - 24, h - top - 16, 3, cloth)
    n = 5
    seg = (w - 24) / n
    for i in range(1, n):
        d.line(ctx, [(12 + i * seg, top + 16), (12 + i * seg, h - 8)], d.darker(cloth, 0.15), 1.5)
    """The counter and its cloth, which carries a mark or, where the stall
    has no sign board, its name."""
    text = kanji if isinstance(kanji, words_type) else mark(kanji)
    d.text(ctx, text, w / 2, top + 12 + (h - top - 16) / 2, min(44, (h - top) * 0.6), ink,
           d.INK, 1.5, weight=1.5, box=w - 44)


def shadow(ctx, w, h):
    d.oval(ctx, w / 2, h - 5, w * 0.48, 8, (0, 0, 0, 0.35), None)


# -- goods ---------------------------------------------------------------------

def goldfish(ctx, x, y, s=1.0, colour=d.hexc("#ff5a2a"), flip=False):
    k = -1 if flip else 1
    d.polygon(ctx, [(x + 6 * s * k, y), (x + 13 * s * k, y - 5 * s), (x + 13 * s * k, y + 5 * s)],
              colour, d.INK, 1.2)
    d.oval(ctx, x, y, 7 * s, 4.5 * s, colour, d.INK, 1.2)
    d.dot(ctx, x - 3.5 * s * k, y - 1, 1.1 * s, d.INK)


def fish_tank(ctx, w, top):
    d.box(ctx, 18, top - 30, w - 36, 34, 6, d.hexc("#4fb8e8"), d.INK, 2.5)
    d.box(ctx, 24, top - 26, w - 48, 8, 4, d.hexc("#bfeaff", 0.7), None)
    r = d.rng("tank")
    for i in range(7):
        goldfish(ctx, 34 + i * (w - 70) / 6, top - 12 + r.uniform(-4, 4), 1.0,
                 d.hexc("#ff5a2a") if i % 3 else d.hexc("#2b2b38"), i % 2 == 0)
    for x in (42, w - 46):
        d.limb(ctx, [(x, top - 30), (x + 14, top - 58)], 3, P.WOOD_LIGHT, d.INK, 1.2)
        d.circle(ctx, x + 18, top - 66, 9, d.hexc("#e8f6ff"), d.INK, 1.8)


def candy_apples(ctx, w, top):
    for row in range(3):
        for i in range(5 - row % 2):
            x = 36 + i * (w - 72) / 4 + (row % 2) * (w - 72) / 8
            y = top - 14 - row * 26
            d.limb(ctx, [(x, y), (x, y + 16)], 2.5, P.WOOD_LIGHT, d.INK, 1)
            d.circle(ctx, x, y - 4, 10, d.hexc("#e3192b"), d.INK, 1.8)
            d.dot(ctx, x - 3, y - 8, 3, (1, 1, 1, 0.7))
    d.box(ctx, 24, top - 6, w - 48, 8, 2, P.WOOD_DARK)


def griddle(ctx, w, top):
    d.box(ctx, 22, top - 22, w - 44, 26, 5, d.hexc("#2a2a30"), d.INK, 2.5)
    for row in range(2):
        for i in range(8):
            x = 38 + i * (w - 76) / 7
            y = top - 14 + row * 9
            d.circle(ctx, x, y - 4, 6, d.hexc("#d89a45"), d.INK, 1.2)
            d.dot(ctx, x - 1, y - 6, 1.6, d.hexc("#6b3a1a"))
    for k in range(3):
        d.curve(ctx, [(60 + k * 60, top - 30), (54 + k * 60, top - 48), (64 + k * 60, top - 62)],
                (1, 1, 1, 0.35), 4)


def octopus(ctx, x, y, s=1.0):
    for i in range(5):
        a = math.pi * (0.15 + i * 0.175)
        d.limb(ctx, [(x, y + 6 * s), (x + math.cos(a) * 18 * s, y + 6 * s + math.sin(a) * 14 * s)],
               5 * s, d.hexc("#f0645a"), d.INK, 1.5)
    d.oval(ctx, x, y - 4 * s, 16 * s, 14 * s, d.hexc("#f0645a"), d.INK, 2)
    d.box(ctx, x - 18 * s, y - 20 * s, 36 * s, 7 * s, 3, d.hexc("#ffffff"), d.INK, 1.5)
    for ex in (-6, 6):
        d.dot(ctx, x + ex * s, y - 4 * s, 2 * s, d.INK)
    d.circle(ctx, x, y + 3 * s, 3 * s, d.hexc("#d8403a"), d.INK, 1.2)


def mask(ctx, x, y, kind, s=1.0):
    """One of the masks sold at the mask stall, about 30 units across."""
    if kind == 0:      # fox
        d.polygon(ctx, [(x - 14 * s, y - 16 * s), (x - 6 * s, y - 6 * s), (x + 6 * s, y - 6 * s),
                        (x + 14 * s, y - 16 * s), (x + 12 * s, y + 4 * s), (x, y + 16 * s),
                        (x - 12 * s, y + 4 * s)], P.STALL_WHITE, d.INK, 2)
        for k in (-1, 1):
            d.line(ctx, [(x + k * 9 * s, y - 1 * s), (x + k * 3 * s, y + 1 * s)], P.STALL_RED, 2.2)
        d.dot(ctx, x, y + 11 * s, 2 * s, P.STALL_RED)
    elif kind == 1:    # ogre
        d.circle(ctx, x, y, 14 * s, d.hexc("#d93a2e"))
        for k in (-1, 1):
            d.polygon(ctx, [(x + k * 6 * s, y - 11 * s), (x + k * 11 * s, y - 22 * s),
                            (x + k * 12 * s, y - 9 * s)], d.hexc("#f3e7c4"), d.INK, 1.5)
            d.circle(ctx, x + k * 5 * s, y - 2 * s, 3 * s, d.hexc("#ffe27a"), d.INK, 1.2)
        d.line(ctx, [(x - 6 * s, y + 7 * s), (x + 6 * s, y + 7 * s)], d.INK, 2)
    elif kind == 2:    # round funny face
        d.circle(ctx, x, y, 14 * s, d.hexc("#ffd9b8"))
        d.circle(ctx, x - 3 * s, y + 6 * s, 4 * s, d.hexc("#ffd9b8"), d.INK, 1.5)
        for k in (-1, 1):
            d.dot(ctx, x + k * 5 * s, y - 3 * s, 2 * s, d.INK)
        d.line(ctx, [(x - 9 * s, y - 9 * s), (x - 3 * s, y - 7 * s)], d.INK, 2)
    else:              # cat
        d.polygon(ctx, [(x - 13 * s, y - 16 * s), (x - 4 * s, y - 10 * s), (x + 4 * s, y - 10 * s),
                        (x + 13 * s, y - 16 * s), (x + 14 * s, y + 6 * s), (x, y + 14 * s),
                        (x - 14 * s, y + 6 * s)], d.hexc("#ffe9a8"), d.INK, 2)
        for k in (-1, 1):
            d.curve(ctx, [(x + k * 8 * s, y - 1 * s), (x + k * 5 * s, y - 3 * s),
                          (x + k * 2 * s, y - 1 * s)], d.INK, 2)
            d.line(ctx, [(x + k * 6 * s, y + 6 * s), (x + k * 16 * s, y + 4 * s)], d.INK, 1)
        d.dot(ctx, x, y + 4 * s, 2 * s, P.PINK)


def mask_board(ctx, w, top, bottom):
    d.box(ctx, 24, top + 8, w - 48, bottom - top - 14, 3, P.WOOD_LIGHT, d.INK, 2)
    for row in range(2):
        for i in range(4):
            mask(ctx, 46 + i * (w - 92) / 3, top + 34 + row * 42, (i + row * 2) % 4, 0.95)


def syrups(ctx, w, top):
    for i, c in enumerate(("#e3192b", "#2fb24a", "#2a7fe0", "#f2c12e", "#ff7ab8")):
        x = 30 + i * 22
        d.box(ctx, x - 7, top - 36, 14, 34, 4, d.hexc(c), d.INK, 1.8)
        d.box(ctx, x - 4, top - 44, 8, 9, 2, d.hexc("#f6f0e4"), d.INK, 1.5)
        d.box(ctx, x - 4, top - 28, 3, 18, 1.5, (1, 1, 1, 0.5), None)
    for i, c in enumerate(("#e3192b", "#2a7fe0", "#2fb24a")):
        ice_cup(ctx, 170 + i * 42, top - 4, d.hexc(c))


def ice_cup(ctx, x, y, syrup, s=1.0):
    d.polygon(ctx, [(x - 13 * s, y - 18 * s), (x + 13 * s, y - 18 * s), (x + 9 * s, y),
                    (x - 9 * s, y)], d.hexc("#f7f7ff"), d.INK, 1.8)
    d.blob(ctx, [(x - 15 * s, y - 18 * s), (x - 8 * s, y - 34 * s), (x, y - 40 * s),
                 (x + 8 * s, y - 34 * s), (x + 15 * s, y - 18 * s)], d.hexc("#eef8ff"), d.INK, 1.8)
    d.blob(ctx, [(x - 10 * s, y - 24 * s), (x - 3 * s, y - 36 * s), (x + 6 * s, y - 32 * s),
                 (x + 9 * s, y - 22 * s)], syrup + (0.85,), None)


def ice_flag(ctx, x, y, w, h):
    d.limb(ctx, [(x - 6, y - 10), (x - 6, y + h + 30)], 4, P.WOOD_DARK, d.INK, 1.5)
    d.box(ctx, x, y, w, h, 0, P.STALL_WHITE, d.INK, 2)
    for k in range(3):
        yy = y + h - 12 - k * 7
        ctx.new_path()
        for i in range(9):
            xx = x + i * w / 8
            ctx.line_to(xx, yy + (3 if i % 2 else -3))
        d.source(ctx, d.hexc("#2a7fe0"))
        ctx.set_line_width(2.5)
        ctx.stroke()
    d.text(ctx, mark("氷"), x + w / 2, y + h * 0.4, h * 0.5, P.STALL_RED, weight=1.5)


def ice_machine(ctx, x, y):
    d.box(ctx, x - 20, y - 50, 40, 50, 4, d.hexc("#7d8da8"), d.INK, 2)
    d.circle(ctx, x, y - 62, 14, d.hexc("#aab8cf"))
    d.limb(ctx, [(x + 14, y - 62), (x + 30, y - 70)], 4, d.hexc("#aab8cf"), d.INK, 1.5)
    d.circle(ctx, x + 32, y - 71, 5, P.STALL_RED, d.INK, 1.5)
    d.box(ctx, x - 12, y - 34, 24, 22, 3, d.hexc("#eef8ff"), d.INK, 1.5)


# -- the stalls ----------------------------------------------------------------

def stall(ctx, w, h, label, kanji, goods, stripes=(P.STALL_RED, P.STALL_WHITE), roof_y=48,
          counter=0.62):
    """A stall: sign board over a striped awning, the goods under it, the
    counter with its cloth in front; roof_y is the awning's top row. With
    no kanji the name goes on the counter cloth and there is no sign."""
    counter_y = int(h * counter)
    shadow(ctx, w, h)
    frame(ctx, w, h, roof_y + 30, counter_y)
    goods(ctx, w, counter_y, roof_y + 30)
    draw_counter(ctx, w, h - 4, counter_y, kanji or label)
    awning(ctx, 4, w - 4, roof_y, 30, stripes, 7 if w < 260 else 8)
    if kanji:
        sign(ctx, w / 2, roof_y - 20, w * 0.66, 34, label)


def paint_goldfish(ctx, w, h):
    stall(ctx, w, h, words("STALL1_SIGN"), "金魚",
          lambda c, w, top, up: fish_tank(c, w, top), (P.STALL_RED, P.STALL_WHITE))


def paint_candy(ctx, w, h):
    stall(ctx, w, h, words("STALL2_SIGN"), "飴",
          lambda c, w, top, up: candy_apples(c, w, top), (d.hexc("#e05a8a"), P.STALL_WHITE))


def paint_takoyaki(ctx, w, h):
    def goods(c, w, top, up):
        griddle(c, w, top)
        octopus(c, w - 44, up + 26, 0.9)
    # On the lower street this stall stands under the heads-up display (its
    # top 60 rows) and the wall lanterns (down to row 150), so its awning
    # sits low and its name is written on the counter cloth, not on a sign.
    stall(ctx, w, h, words("STALL3_SIGN"), None, goods, (d.hexc("#e0862a"), P.STALL_WHITE),
          roof_y=154, counter=0.78)


def paint_masks(ctx, w, h):
    stall(ctx, w, h, words("STALL4_SIGN"), "面",
          lambda c, w, top, up: mask_board(c, w, up, top), (d.hexc("#3d6fc4"), P.STALL_WHITE))


# The shaved-ice stand is two pictures at fixed places of the lower street:
# the hut "BG_yomise05_1.png" (263 x 300, centred at world (508.5, 546)) and
# the counter "BG_yomise05_2.png" (300 x 200, centred at (415, 284)). Both
# are cut from one drawing of the whole stand, on a canvas that spans world
# x 265..640 and y 696 down to 184 (rows grow downwards); between the two
# lies a strip of 12 rows that neither picture covers, where the stand's
# hut ends on the ground behind its counter.
ICE_CANVAS = (375, 512)
ICE_HUT = (112, 0)         # canvas place of the hut picture's top left
ICE_COUNTER = (0, 312)     # and of the counter picture's


def ice_hut(ctx):
    left, right, top, bottom = 126, 356, 84, 298
    d.box(ctx, left + 8, top, right - left - 16, bottom - top, 0, d.hexc("#3e4c78"), d.INK, 2)
    d.glow(ctx, (left + right) / 2, top + 30, 110, P.GLOW, 0.5)
    for x in (left, right - 12):
        d.box(ctx, x, top - 10, 12, bottom - top + 10, 2, P.WOOD, d.INK, 2)
    d.box(ctx, left + 12, bottom - 34, right - left - 24, 10, 2, P.WOOD_LIGHT)
    for i, c in enumerate(("#e3192b", "#2fb24a", "#2a7fe0", "#f2c12e", "#ff7ab8")):
        x = left + 30 + i * 20
        d.box(ctx, x - 6, bottom - 62, 12, 28, 4, d.hexc(c), d.INK, 1.6)
        d.box(ctx, x - 3, bottom - 69, 6, 8, 2, d.hexc("#f6f0e4"), d.INK, 1.3)
    ice_machine(ctx, right - 52, bottom - 24)
    awning(ctx, left - 6, right + 6, top - 22, 30, (d.hexc("#2a7fe0"), P.STALL_WHITE), 8)
    d.polygon(ctx, [(left - 12, top - 22), ((left + right) / 2, 14), (right + 12, top - 22)],
              d.hexc("#2b4fa0"), d.INK, 3)
    ice_flag(ctx, left + 22, top + 18, 50, 64)
    sign(ctx, (left + right) / 2, top - 46, 150, 30, words("STALL5_SIGN"), size=20)


def ice_counter(ctx):
    top, bottom = ICE_COUNTER[1] + 8, ICE_CANVAS[1] - 14
    d.oval(ctx, 150, bottom + 2, 146, 8, (0, 0, 0, 0.35), None)
    for x in (8, 280):
        d.box(ctx, x, top, 12, bottom - top, 2, P.WOOD, d.INK, 2)
    draw_counter(ctx, 300, bottom, top, "かき氷", P.CREAM, d.hexc("#2a7fe0"))
    for i, c in enumerate(("#e3192b", "#2a7fe0", "#2fb24a")):
        ice_cup(ctx, 40 + i * 30, top + 12, d.hexc(c), 0.45)


def ice_stand(ctx):
    """The whole stand on its canvas."""
    ice_hut(ctx)
    ice_counter(ctx)


def ice_piece(origin, part):
    """One of the two pictures: its part of the stand, at the picture's
    place on the canvas (neither part reaches into the other's picture)."""
    def paint(ctx, w, h):
        ctx.translate(-origin[0], -origin[1])
        part(ctx)
    return paint


register("BG_yomise01.png", 250, 301, paint_goldfish, FILE, "streets")
register("BG_yomise02.png", 240, 280, paint_candy, FILE, "streets")
register("BG_yomise03.png", 280, 280, paint_takoyaki, FILE, "streets")
register("BG_yomise04.png", 240, 280, paint_masks, FILE, "streets")
register("BG_yomise05_1.png", 263, 300, ice_piece(ICE_HUT, ice_hut), FILE, "streets")
register("BG_yomise05_2.png", 300, 200, ice_piece(ICE_COUNTER, ice_counter), FILE, "streets")
