"""Hats and hand-held things of the visitors. Each takes the context and the
figure's Body (figure.py) and draws relative to its head or hands."""
import math

from . import draw as d, palette as P
from .decoration import mark


def front_hand(b):
    return b.hand(True)


def back_hand(b):
    return b.hand(False)


# -- hats and headwear -------------------------------------------------------------

def headband(colour=P.STALL_WHITE, knot=True):
    def paint(ctx, b):
        x, y, r = b.hx, b.hy - b.r * 0.38, b.r
        d.box(ctx, x - r * 1.02, y - 4, r * 2.04, 8, 3, colour, d.INK, 1.8)
        if knot:
            d.polygon(ctx, [(x + r * 0.9, y - 2), (x + r * 1.45, y - 9), (x + r * 1.35, y + 2)],
                      colour, d.INK, 1.5)
            d.polygon(ctx, [(x + r * 0.9, y + 1), (x + r * 1.4, y + 10), (x + r * 1.2, y + 11)],
                      colour, d.INK, 1.5)
    return paint


def straw_hat(ctx, b):
    x, y, r = b.hx, b.hy - b.r * 0.55, b.r
    d.oval(ctx, x, y + 2, r * 1.5, r * 0.32, d.hexc("#f0cf74"), d.INK, 2)
    d.blob(ctx, [(x - r * 0.7, y), (x - r * 0.55, y - r * 0.6), (x + r * 0.55, y - r * 0.6),
                 (x + r * 0.7, y)], d.hexc("#f5d985"), d.INK, 2)
    d.box(ctx, x - r * 0.7, y - 6, r * 1.4, 6, 1, P.STALL_RED, None)


def deerstalker(ctx, b):
    x, y, r = b.hx, b.hy - b.r * 0.35, b.r
    ctx.new_path()
    ctx.arc(x, y + 2, r * 1.02, math.pi, 2 * math.pi)
    ctx.close_path()
    d.paint_path(ctx, d.hexc("#9a7048"), d.INK, 2)
    for k in range(-2, 3):
        d.line(ctx, [(x + k * r * 0.35, y - r * 0.9), (x + k * r * 0.38, y)], d.hexc("#6b4a2c"), 1.2)
    d.polygon(ctx, [(x - r * 1.0, y + 1), (x - r * 1.5, y + 6), (x - r * 0.8, y + 6)],
              d.hexc("#9a7048"), d.INK, 1.8)
    d.polygon(ctx, [(x + r * 1.0, y + 1), (x + r * 1.45, y + 7), (x + r * 0.8, y + 6)],
              d.hexc("#9a7048"), d.INK, 1.8)


def eboshi(ctx, b):
    x, y, r = b.hx, b.hy - b.r * 0.6, b.r
    d.blob(ctx, [(x - r * 0.55, y + 4), (x - r * 0.5, y - r * 0.9), (x + r * 0.1, y - r * 1.6),
                 (x + r * 0.7, y - r * 1.3), (x + r * 0.65, y + 4)], d.hexc("#22202a"), d.INK, 2,
           tension=0.35)
    d.line(ctx, [(x - r * 0.6, y + 5), (x + r * 0.7, y + 5)], d.hexc("#f0ece0"), 2)


def police_cap(ctx, b):
    x, y, r = b.hx, b.hy - b.r * 0.45, b.r
    d.blob(ctx, [(x - r * 0.95, y + 2), (x - r * 0.9, y - r * 0.5), (x + r * 0.2, y - r * 0.72),
                 (x + r * 1.05, y - r * 0.45), (x + r * 0.95, y + 2)], d.hexc("#263a6e"), d.INK, 2)
    d.box(ctx, x - r * 0.98, y - 2, r * 1.96, 7, 2, d.hexc("#1a2440"), d.INK, 1.5)
    d.oval(ctx, x - r * 1.05, y + 5, r * 0.55, 3.5, d.hexc("#15151f"), d.INK, 1.5)
    d.circle(ctx, x - r * 0.35, y - r * 0.3, 4, P.GOLD, d.INK, 1.2)


def top_hat(ctx, b):
    x, y, r = b.hx + 2, b.hy - b.r * 0.8, b.r
    d.oval(ctx, x, y + 3, r * 0.95, 4, d.hexc("#3b2a5c"), d.INK, 2)
    d.box(ctx, x - r * 0.55, y - r * 0.95, r * 1.1, r * 0.98, 2, d.hexc("#3b2a5c"), d.INK, 2)
    d.box(ctx, x - r * 0.55, y - 6, r * 1.1, 5, 0, d.hexc("#f2c12e"), None)


def triangle_cloth(ctx, b):
    x, y, r = b.hx, b.hy - b.r * 0.55, b.r
    d.box(ctx, x - r * 0.95, y - 3, r * 1.9, 6, 2, (1, 1, 1), d.INK, 1.5)
    d.polygon(ctx, [(x - r * 0.55, y - 2), (x - r * 0.1, y - r * 0.65), (x + r * 0.35, y - 2)],
              (1, 1, 1), d.INK, 1.8)


def flower_pin(colour=P.PINK):
    def paint(ctx, b):
        x, y = b.hx + b.r * 0.45, b.hy - b.r * 0.75
        for a in range(5):
            ang = a * 2 * math.pi / 5
            d.circle(ctx, x + 4 * math.cos(ang), y + 4 * math.sin(ang), 3.2, colour, d.INK, 1)
        d.dot(ctx, x, y, 2.2, d.hexc("#ffe066"))
    return paint


def kanzashi(ctx, b):
    x, y = b.hx + b.r * 0.5, b.hy - b.r * 1.05
    for i, c in enumerate(("#ff6f9f", "#ffd34d", "#ff6f9f", "#b58cff")):
        d.circle(ctx, x - 10 + i * 7, y - 4 + (i % 2) * 3, 4, d.hexc(c), d.INK, 1)
    for k in range(3):
        d.line(ctx, [(x - 4 + k * 6, y + 2), (x - 6 + k * 6, y + 14)], d.hexc("#ffd34d"), 1.5)


def glasses(ctx, b):
    y = b.hy + b.r * 0.08
    for e in (b.hx - b.r * 0.55, b.hx - b.r * 0.02):
        d.circle(ctx, e, y, b.r * 0.2, (1, 1, 1, 0.25), d.INK, 1.8)
    d.line(ctx, [(b.hx - b.r * 0.35, y), (b.hx - b.r * 0.22, y)], d.INK, 1.5)
    d.line(ctx, [(b.hx + b.r * 0.18, y), (b.hx + b.r * 0.6, y - 2)], d.INK, 1.5)


def sunglasses(ctx, b):
    y = b.hy + b.r * 0.05
    d.box(ctx, b.hx - b.r * 0.78, y - 5, b.r * 0.5, 9, 3, d.hexc("#1c1c24"), d.INK, 1.2)
    d.box(ctx, b.hx - b.r * 0.2, y - 5, b.r * 0.45, 9, 3, d.hexc("#1c1c24"), d.INK, 1.2)
    d.line(ctx, [(b.hx - b.r * 0.3, y - 1), (b.hx - b.r * 0.2, y - 1)], d.INK, 2)


def moustache(ctx, b):
    x, y = b.hx - b.r * 0.3, b.hy + b.r * 0.36
    d.blob(ctx, [(x - 9, y + 2), (x - 2, y - 3), (x + 8, y + 2), (x, y + 1)], d.hexc("#3a2a2a"), None)


def beard(ctx, b):
    x, y, r = b.hx - b.r * 0.2, b.hy + b.r * 0.4, b.r
    d.blob(ctx, [(x - r * 0.55, y - 2), (x + r * 0.45, y - 2), (x + r * 0.2, y + r * 0.9),
                 (x - r * 0.15, y + r * 1.25), (x - r * 0.45, y + r * 0.7)], P.HAIR_WHITE, d.INK, 1.8)
    d.line(ctx, [(x - r * 0.25, y + 1), (x - r * 0.05, y + 3)], d.INK, 1.5)


def bow_tie(ctx, b):
    x, y = b.cx - 3, b.sh_y + 6
    d.polygon(ctx, [(x, y), (x - 7, y - 4), (x - 7, y + 4)], P.STALL_RED, d.INK, 1.2)
    d.polygon(ctx, [(x, y), (x + 7, y - 4), (x + 7, y + 4)], P.STALL_RED, d.INK, 1.2)


def runny_nose(ctx, b):
    x, y = b.hx - b.r * 0.42, b.hy + b.r * 0.28
    d.blob(ctx, [(x - 2, y), (x + 2, y), (x + 3, y + 8), (x, y + 11), (x - 3, y + 8)],
           d.hexc("#aee8ff"), d.INK, 1.2)


def forehead_shine(ctx, b):
    d.oval(ctx, b.hx - b.r * 0.35, b.hy - b.r * 0.45, 6, 3, (1, 1, 1, 0.85), None)


# -- held things -------------------------------------------------------------------

def water_balloon(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y), (x - 2, y + 14)], d.hexc("#f5f5f5"), 1.5)
    d.circle(ctx, x - 2, y + 22, 9, d.hexc("#5fc8ff"), d.INK, 2)
    d.curve(ctx, [(x - 9, y + 20), (x - 2, y + 24), (x + 5, y + 20)], P.STALL_RED, 1.5)


def toy_sword(ctx, b):
    x, y = front_hand(b)
    d.limb(ctx, [(x, y), (x - 6, y - 44)], 5, d.hexc("#dcdcec"), d.INK, 2)
    d.limb(ctx, [(x - 8, y - 1), (x + 8, y + 1)], 4, P.GOLD, d.INK, 1.5)


def squid_stick(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y + 6), (x - 4, y - 20)], P.WOOD_LIGHT, 2.5)
    d.blob(ctx, [(x - 4, y - 48), (x + 6, y - 30), (x + 2, y - 14), (x - 10, y - 14), (x - 14, y - 30)],
           d.hexc("#d9803a"), d.INK, 1.8)
    for k in range(3):
        d.line(ctx, [(x - 9 + k * 4, y - 16), (x - 11 + k * 4, y - 6)], d.hexc("#d9803a"), 2.5)


def book(ctx, b):
    x, y = front_hand(b)
    d.polygon(ctx, [(x - 14, y - 12), (x + 2, y - 8), (x + 2, y + 10), (x - 14, y + 6)],
              d.hexc("#3f7fd0"), d.INK, 1.8)
    d.polygon(ctx, [(x + 2, y - 8), (x + 14, y - 12), (x + 14, y + 6), (x + 2, y + 10)],
              d.hexc("#f7f3e8"), d.INK, 1.8)


def bug_net(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x + 4, y + 8), (x - 12, y - 50)], P.WOOD_LIGHT, 3)
    d.circle(ctx, x - 16, y - 62, 12, (1, 1, 1, 0.55), d.INK, 1.8)
    d.blob(ctx, [(x - 27, y - 62), (x - 5, y - 62), (x - 10, y - 44), (x - 20, y - 42)],
           (1, 1, 1, 0.55), d.INK, 1.2)


def bug_cage(ctx, b):
    x, y = back_hand(b)
    d.line(ctx, [(x, y), (x, y + 6)], d.INK, 1.5)
    d.box(ctx, x - 11, y + 6, 22, 18, 3, d.hexc("#8ed16a"), d.INK, 1.8)
    for k in range(1, 4):
        d.line(ctx, [(x - 11 + k * 5.5, y + 7), (x - 11 + k * 5.5, y + 23)], d.hexc("#4a7a34"), 1)
    d.oval(ctx, x, y + 16, 5, 3.5, d.hexc("#4a2a1a"), None)


def side_flute(ctx, b):
    x, y = b.hx - b.r * 0.3, b.hy + b.r * 0.55
    d.limb(ctx, [(x - 28, y + 2), (x + 26, y + 6)], 4, d.hexc("#b5803f"), d.INK, 1.5)
    for k in range(4):
        d.dot(ctx, x - 12 + k * 7, y + 3 + k * 0.3, 1.1, d.INK)
    for n, (dx, dy) in enumerate(((-38, -18), (-48, -30))):
        d.text(ctx, mark("♪"), x + dx, y + dy, 14 + n * 2, P.GOLD, d.INK, 1.2)


def goldfish_bag(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y), (x, y + 6)], P.STALL_RED, 1.5)
    d.blob(ctx, [(x - 5, y + 6), (x + 5, y + 6), (x + 12, y + 22), (x, y + 30), (x - 12, y + 22)],
           d.hexc("#c9f0ff", 0.75), d.INK, 1.5)
    d.oval(ctx, x, y + 22, 4, 2.5, d.hexc("#ff5a2a"), None)


def folding_fan(colour=P.STALL_RED, gold=False):
    def paint(ctx, b):
        x, y = front_hand(b)
        face = P.GOLD if gold else colour
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.arc(x, y, 22, math.pi * 1.05, math.pi * 1.6)
        ctx.close_path()
        d.paint_path(ctx, face, d.INK, 1.8)
        for k in range(5):
            a = math.pi * (1.05 + k * 0.1375)
            d.line(ctx, [(x, y), (x + 22 * math.cos(a), y + 22 * math.sin(a))], d.darker(face, 0.3), 1)
    return paint


def uchiwa(colour=d.hexc("#ffffff"), sign="祭"):
    def paint(ctx, b):
        x, y = front_hand(b)
        d.line(ctx, [(x, y + 4), (x - 6, y - 10)], P.WOOD_LIGHT, 3)
        d.circle(ctx, x - 10, y - 22, 14, colour, d.INK, 2)
        d.text(ctx, mark(sign), x - 10, y - 22, 14, P.STALL_RED, weight=0.5)
    return paint


def briefcase(ctx, b):
    x, y = back_hand(b)
    d.box(ctx, x - 14, y + 4, 28, 20, 3, d.hexc("#5a3a28"), d.INK, 2)
    d.box(ctx, x - 5, y, 10, 5, 2, None, d.INK, 2)


def loose_tie(ctx, b):
    x, y = b.cx - 3, b.sh_y + 4
    d.polygon(ctx, [(x - 3, y), (x + 3, y), (x + 8, y + 20), (x + 3, y + 26), (x - 1, y + 20)],
              d.hexc("#d9352c"), d.INK, 1.2)


def gold_watch(ctx, b):
    x, y = front_hand(b)
    d.box(ctx, x - 2, y + 4, 9, 7, 2, P.GOLD, d.INK, 1.2)
    d.glow(ctx, x + 2, y + 7, 10, P.GOLD, 0.6)


def temari(ctx, b):
    x, y = front_hand(b)
    d.circle(ctx, x - 3, y + 6, 9, d.hexc("#f5f0ff"), d.INK, 1.8)
    for c, a in (("#ff5a7a", 0.3), ("#3f7fd0", 1.3), ("#f3c13a", 2.3)):
        d.line(ctx, [(x - 3 + 9 * math.cos(a), y + 6 + 9 * math.sin(a)),
                     (x - 3 - 9 * math.cos(a), y + 6 - 9 * math.sin(a))], d.hexc(c), 2)


def ghost_glow(ctx, b):
    d.glow(ctx, b.cx, b.h * 0.55, b.w * 0.5, d.hexc("#bfe7ff"), 0.45)


def juggling(ctx, b):
    x, y = b.hx - 4, b.hy - b.r - 12
    for i, c in enumerate(("#ff5a5a", "#ffd34d", "#5fc8ff")):
        a = math.pi * (0.85 + i * 0.35)
        d.circle(ctx, x + math.cos(a) * 20, y - math.sin(a) * 12 + 4, 5.5, d.hexc(c), d.INK, 1.5)


def magnifier(ctx, b):
    x, y = front_hand(b)
    d.limb(ctx, [(x, y), (x - 6, y - 10)], 4, P.WOOD_DARK, d.INK, 1.5)
    d.circle(ctx, x - 12, y - 20, 11, d.hexc("#d8f3ff", 0.6), d.INK, 2.5)
    d.curve(ctx, [(x - 17, y - 24), (x - 13, y - 27)], (1, 1, 1), 1.5)


def kagura_bells(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y + 6), (x, y - 12)], P.WOOD_LIGHT, 3)
    for k in range(3):
        for j in range(k + 1):
            d.circle(ctx, x - k * 3.5 + j * 7, y - 16 - (2 - k) * 7, 3.5, P.GOLD, d.INK, 1)
    for k, c in enumerate(("#e3192b", "#ffffff", "#2fb24a")):
        d.curve(ctx, [(x, y + 6), (x - 3 + k * 3, y + 14), (x - 5 + k * 4, y + 22)], d.hexc(c), 2)


def haraegushi(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x + 2, y + 10), (x - 8, y - 30)], P.WOOD_LIGHT, 3)
    for k in range(4):
        sx = x - 8 + (k - 1.5) * 4
        d.polygon(ctx, [(sx - 3, y - 30), (sx + 3, y - 30), (sx + 2, y - 18 + k * 2),
                        (sx - 2, y - 14 + k * 2)], (1, 1, 1), d.INK, 1)


def shopping_basket(ctx, b):
    x, y = front_hand(b)
    d.curve(ctx, [(x - 12, y + 6), (x - 3, y - 6), (x + 6, y + 6)], P.WOOD_DARK, 2)
    d.limb(ctx, [(x + 6, y + 2), (x + 14, y - 22)], 4, d.hexc("#6ac75a"), d.INK, 1.2)
    d.box(ctx, x - 15, y + 4, 24, 16, 4, d.hexc("#c99a4e"), d.INK, 2)
    for k in range(3):
        d.line(ctx, [(x - 13, y + 8 + k * 4), (x + 7, y + 8 + k * 4)], d.hexc("#8f6a30"), 1)


def baby(ctx, b):
    x, y = b.cx - 14, b.sh_y + 20
    d.oval(ctx, x, y + 4, 15, 10, d.hexc("#fff4c2"), d.INK, 2)
    d.circle(ctx, x - 9, y - 2, 8, P.SKIN, d.INK, 1.8)
    d.dot(ctx, x - 12, y - 3, 1.2, d.INK)
    d.dot(ctx, x - 8, y - 3, 1.2, d.INK)
    d.oval(ctx, x - 13, y + 1, 2, 1.2, P.BLUSH, None)


def cane(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y), (x - 6, b.ground - 1)], P.WOOD_DARK, 3.5)
    d.curve(ctx, [(x, y), (x + 3, y - 6), (x + 8, y - 4)], P.WOOD_DARK, 3.5)


def furoshiki(ctx, b):
    x, y = b.cx + b.sw / 2 + 2, b.sh_y + 10
    d.blob(ctx, [(x - 12, y - 8), (x + 12, y - 10), (x + 16, y + 14), (x - 8, y + 18)],
           d.hexc("#3fa58f"), d.INK, 2)
    for k in range(4):
        d.dot(ctx, x - 6 + k * 6, y + 2 + (k % 2) * 6, 1.8, (1, 1, 1, 0.8))
    d.polygon(ctx, [(x - 6, y - 10), (x + 2, y - 18), (x + 6, y - 8)], d.hexc("#3fa58f"), d.INK, 1.5)


def parasol(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y + 6), (x + 8, y - 46)], P.WOOD_DARK, 2.5)
    cx, cy = x + 9, y - 50
    ctx.new_path()
    ctx.move_to(cx - 40, cy + 12)
    ctx.curve_to(cx - 30, cy - 14, cx + 30, cy - 14, cx + 40, cy + 12)
    ctx.close_path()
    d.paint_path(ctx, d.hexc("#e0483b"), d.INK, 2)
    for k in range(-3, 4):
        d.line(ctx, [(cx, cy - 6), (cx + k * 12, cy + 11)], d.hexc("#ffd0a8"), 1)


def sake_bottle(ctx, b):
    x, y = front_hand(b)
    y += 8
    d.box(ctx, x - 8, y - 30, 16, 36, 5, d.hexc("#2f8a56", 0.95), d.INK, 2)
    d.box(ctx, x - 4, y - 40, 8, 12, 2, d.hexc("#2f8a56"), d.INK, 1.8)
    d.box(ctx, x - 7, y - 20, 14, 14, 1, d.hexc("#fff6e0"), d.INK, 1.2)
    d.text(ctx, mark("酒"), x, y - 13, 10, d.INK)
    d.circle(ctx, x, y - 8, 5.5, b.look.skin, d.INK, 2)


def mallet(ctx, b):
    x, y = front_hand(b)
    d.limb(ctx, [(x + 4, y + 4), (x + 22, y - 40)], 5, P.WOOD_LIGHT, d.INK, 1.8)
    d.box(ctx, x + 8, y - 58, 30, 20, 4, P.WOOD, d.INK, 2)


def pocket_hands(ctx, b):
    pass


def whistle(ctx, b):
    x, y = b.cx - 10, b.sh_y + 12
    d.line(ctx, [(x + 2, b.sh_y + 2), (x, y)], d.hexc("#e8e8f0"), 1.2)
    d.box(ctx, x - 5, y, 8, 5, 2, d.hexc("#c9c9d9"), d.INK, 1.2)


def straw_cape(ctx, b):
    r = d.rng("straw")
    top, bottom = b.sh_y - 6, b.ground - 14
    d.polygon(ctx, [(b.cx - b.sw / 2 + 2, top), (b.cx + b.sw / 2 - 2, top),
                    (b.cx + b.hw / 2 + 12, bottom), (b.cx - b.hw / 2 - 12, bottom)],
              d.hexc("#c9a44c"), d.INK, 2.5)
    for _ in range(28):
        t = r.uniform(0.1, 1)
        x0 = b.cx + r.uniform(-0.5, 0.5) * (b.sw + (b.hw + 20 - b.sw) * t)
        y0 = top + (bottom - top) * t
        d.line(ctx, [(x0, y0 - 18), (x0 + r.uniform(-2, 2), y0)], d.hexc("#8f6f26"), 1.3)


def wooden_knife(ctx, b):
    x, y = front_hand(b)
    d.polygon(ctx, [(x - 2, y - 4), (x - 34, y - 26), (x - 40, y - 14), (x - 4, y + 4)],
              d.hexc("#d9b27a"), d.INK, 2)
    d.limb(ctx, [(x - 2, y), (x + 8, y + 6)], 5, P.WOOD_DARK, d.INK, 1.5)


def oni_face(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.circle(ctx, x, y, r + 1, d.hexc("#d8332c"), d.INK, 2.5)
    for k in (-1, 1):
        hx = x + k * r * 0.55 + 2
        d.polygon(ctx, [(hx - 5, y - r * 0.8), (hx + k * 4, y - r * 1.55), (hx + 5, y - r * 0.75)],
                  d.hexc("#f3e7c4"), d.INK, 1.8)
    for e in (x - r * 0.55, x - r * 0.02):
        d.circle(ctx, e, y - r * 0.05, r * 0.2, d.hexc("#ffe27a"), d.INK, 1.5)
        d.dot(ctx, e - 1, y - r * 0.05, r * 0.08, d.INK)
        d.line(ctx, [(e - r * 0.22, y - r * 0.4), (e + r * 0.2, y - r * 0.28)], d.INK, 3)
    d.box(ctx, x - r * 0.6, y + r * 0.35, r * 0.7, r * 0.3, 3, d.hexc("#5a1010"), d.INK, 1.5)
    for k in (0, 1):
        fx = x - r * 0.45 + k * r * 0.5
        d.polygon(ctx, [(fx - r * 0.1, y + r * 0.35), (fx, y + r * 0.56), (fx + r * 0.1, y + r * 0.35)],
                  (1, 1, 1), None)
    r2 = d.rng("onihair")
    for i in range(10):
        a = math.pi * (0.9 + i * 0.13)
        d.line(ctx, [(x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9),
                     (x + math.cos(a) * r * 1.35 + r2.uniform(-3, 3), y + math.sin(a) * r * 1.3)],
               d.hexc("#2a2430"), 4)


def okame_face(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.oval(ctx, x - 1, y + 1, r * 0.95, r * 0.92, d.hexc("#fffaf2"), d.INK, 2)
    for e in (x - r * 0.55, x - r * 0.05):
        d.curve(ctx, [(e - r * 0.12, y), (e, y + r * 0.06), (e + r * 0.12, y)], d.INK, 2)
        d.oval(ctx, e, y - r * 0.45, r * 0.12, r * 0.06, d.INK, None)
        d.oval(ctx, e - 1, y + r * 0.35, r * 0.18, r * 0.12, d.hexc("#ff7f8f", 0.7), None)
    d.oval(ctx, x - r * 0.3, y + r * 0.55, r * 0.08, r * 0.06, d.hexc("#d8203a"), None)


def ghost_tail(ctx, b):
    x, top, bottom = b.cx, b.hip_y - 14, b.ground - 2
    d.blob(ctx, [(x - b.hw / 2 - 6, top), (x + b.hw / 2 + 6, top), (x + b.hw / 2 + 8, top + 18),
                 (x + b.hw / 2 + 14, bottom - 10), (x + b.hw / 2 + 22, bottom),
                 (x + 2, bottom - 16), (x - b.hw / 2, top + 20)],
           d.hexc("#f2f8ff"), d.INK, 2.5, tension=0.45)


def will_o_wisp(ctx, b):
    x, y = b.hx - b.r * 1.3, b.hy - b.r * 0.5
    d.glow(ctx, x, y, 18, d.hexc("#8fe0ff"), 0.7)
    d.blob(ctx, [(x, y - 14), (x + 7, y - 2), (x + 6, y + 6), (x - 6, y + 6), (x - 7, y - 2)],
           d.hexc("#bff0ff"), d.INK, 1.5)


def paper_lantern_small(ctx, b):
    x, y = front_hand(b)
    d.line(ctx, [(x, y), (x - 2, y + 8)], d.INK, 1.5)
    d.glow(ctx, x - 2, y + 20, 22, P.GLOW, 0.6)
    d.box(ctx, x - 10, y + 8, 16, 24, 6, d.hexc("#fff1d2"), d.INK, 1.8)
    d.box(ctx, x - 10, y + 16, 16, 7, 0, P.STALL_RED, None)
    d.box(ctx, x - 9, y + 6, 14, 4, 1, d.INK, None)
    d.box(ctx, x - 9, y + 30, 14, 4, 1, d.INK, None)


def obi_bow(ctx, b):
    x, y = b.cx + b.hw / 2 + 1, b.hip_y - 12
    d.polygon(ctx, [(x, y), (x + 12, y - 10), (x + 14, y + 4)], P.STALL_RED, d.INK, 1.8)
    d.polygon(ctx, [(x, y), (x + 10, y + 16), (x + 3, y + 18)], P.STALL_RED, d.INK, 1.8)
    d.circle(ctx, x, y, 3.5, P.STALL_RED, d.INK, 1.5)


def darari_obi(ctx, b):
    x, y = b.cx + b.hw / 2 - 4, b.hip_y - 16
    d.box(ctx, x, y, 12, b.ground - y - 16, 2, d.hexc("#3a2a6e"), d.INK, 2)
    d.box(ctx, x + 2, y + 10, 8, 20, 1, P.GOLD, None)
