"""The 36 keepsakes of the collection book, "UI_zukan01.png" ..
"UI_zukan36.png", each a small festival object with a clear outline (a
keepsake not yet found is shown tinted black).

They follow the book's titles: the bon dance (fan, towel, clogs, ...), the
test of courage (lantern ghost, torch, candle, ...), the portable shrine
(phoenix, happi coat, bells, ...), the taiko drums (score, sticks, rattle
drum, ...) and the floating lanterns (lantern, leaf boat, fireflies, ...).
A keepsake bounces on the street at up to 1.2 times its size, so the
pictures are kept small.
"""
import math

from . import draw as d, palette as P
from .catalogue import register
from .stalls import goldfish
from .decoration import mark

S = 112
C = S / 2
H = d.hexc


def gold(y0=10, y1=100):
    return d.vgrad(y0, y1, [(0, H("#fff1a8")), (0.5, H("#f3c13a")), (1, H("#c88a1a"))])


def sparkle(ctx, x, y, r=7):
    d.star_path(ctx, x, y, r, r * 0.3, 4, 0)
    d.source(ctx, (1, 1, 0.9))
    ctx.fill()


def k01_fan(ctx):
    d.limb(ctx, [(C + 6, C + 20), (C + 20, 104)], 7, P.WOOD_LIGHT)
    d.circle(ctx, C - 4, C - 8, 40, H("#ffffff"))
    d.circle(ctx, C - 4, C - 8, 34, None, H("#7ac8f0"), 2)
    goldfish(ctx, C - 12, C - 14, 2.2)
    goldfish(ctx, C + 10, C + 4, 1.6, H("#ff8a3a"), True)


def k02_towel(ctx):
    d.polygon(ctx, [(16, 30), (96, 22), (100, 84), (20, 92)], H("#26407a"))
    r = d.rng("towel")
    for _ in range(14):
        d.circle(ctx, r.uniform(26, 90), r.uniform(34, 80), r.uniform(3, 6), None, (1, 1, 1), 2)
    d.polygon(ctx, [(16, 30), (96, 22), (98, 38), (18, 46)], H("#31509a"))


def k03_badge(ctx):
    for k in (-1, 1):
        d.polygon(ctx, [(C + k * 4, 60), (C + k * 26, 104), (C + k * 12, 98), (C + k * 6, 108)],
                  H("#d9352c"))
    d.circle(ctx, C, 46, 34, gold())
    d.circle(ctx, C, 46, 26, H("#d9352c"))
    d.text(ctx, mark("勇"), C, 46, 30, H("#fff1a8"), weight=1.2)


def k04_geta(ctx):
    for dx, dy in ((-18, 4), (18, -4)):
        x, y = C + dx, C + dy
        d.box(ctx, x - 17, y - 38, 34, 76, 12, P.WOOD_LIGHT)
        d.box(ctx, x - 17, y + 30, 34, 10, 4, P.WOOD_DARK)
        d.curve(ctx, [(x - 14, y - 2), (x, y - 24), (x + 14, y - 2)], H("#e0483b"), 5)
        d.dot(ctx, x, y - 24, 3, H("#e0483b"))


def k05_lantern(ctx):
    d.glow(ctx, C, C + 4, 54, P.GLOW, 0.5)
    d.line(ctx, [(C, 4), (C, 16)], d.INK, 2)
    d.oval(ctx, C, C + 6, 32, 42, d.rgrad(C - 6, C, 44, [(0, H("#ffb36b")), (0.6, P.LANTERN_RED),
                                                           (1, P.LANTERN_DARK)]))
    d.box(ctx, C - 16, 12, 32, 10, 3, H("#26181c"))
    d.box(ctx, C - 16, 92, 32, 10, 3, H("#26181c"))
    d.text(ctx, mark("祭"), C, C + 6, 34, H("#2a1414"), weight=1)


def k06_lantern_ghost(ctx):
    d.box(ctx, C - 34, 14, 68, 86, 26, H("#fff1d2"))
    for y in range(28, 96, 12):
        d.line(ctx, [(C - 32, y), (C + 32, y)], H("#d8c29a"), 1.5)
    d.circle(ctx, C - 6, 46, 14, (1, 1, 1))
    d.dot(ctx, C - 10, 46, 6, d.INK)
    d.curve(ctx, [(C - 22, 70), (C - 2, 80), (C + 20, 70)], d.INK, 3)
    d.blob(ctx, [(C - 6, 74), (C + 6, 74), (C + 8, 96), (C, 104), (C - 8, 96)], H("#ff5a6a"))


def k07_flower_hat(ctx):
    d.oval(ctx, C, C + 14, 50, 18, H("#f0cf74"))
    d.blob(ctx, [(C - 30, C + 10), (C - 20, C - 14), (C + 20, C - 14), (C + 30, C + 10)], H("#f5d985"))
    for i in range(6):
        a = math.pi * (1.08 + i * 0.17)
        x, y = C + math.cos(a) * 30, C + 8 + math.sin(a) * 26
        for p in range(5):
            ang = p * 2 * math.pi / 5
            d.circle(ctx, x + 5 * math.cos(ang), y + 5 * math.sin(ang), 5, H("#e8243c"), d.INK, 1.2)
        d.dot(ctx, x, y, 3, H("#ffe066"))


def k08_torch(ctx):
    ctx.new_path()
    d.poly(ctx, [(30, 64), (4, 20), (4, 100)])
    ctx.set_source(d.hgrad(30, 4, [(0, H("#fff6b0", 0.9)), (1, H("#fff6b0", 0.1))]))
    ctx.fill()
    d.box(ctx, 40, 50, 62, 28, 6, H("#3f7fd0"))
    d.box(ctx, 24, 44, 22, 40, 6, H("#c9c9d9"))
    d.circle(ctx, 24, 64, 14, H("#fff6b0"))
    d.box(ctx, 62, 44, 14, 8, 2, P.STALL_RED)


def k09_triangle(ctx):
    d.box(ctx, 8, 62, 96, 16, 6, (1, 1, 1))
    d.polygon(ctx, [(28, 64), (C, 14), (84, 64)], (1, 1, 1))
    d.line(ctx, [(C, 22), (C, 60)], H("#d8dce8"), 2)


def k10_charm(ctx):
    d.curve(ctx, [(C - 10, 20), (C, 4), (C + 10, 20)], P.GOLD, 4)
    d.box(ctx, C - 28, 18, 56, 82, 10, H("#d9352c"))
    d.box(ctx, C - 20, 30, 40, 56, 4, H("#f3c13a"), H("#a8441c"), 2)
    d.vtext(ctx, mark("御守"), C, 34, 22, H("#a8441c"), weight=0.6)


def k11_gold_fan(ctx):
    ctx.new_path()
    ctx.move_to(C, 96)
    ctx.arc(C, 96, 84, math.pi * 1.15, math.pi * 1.85)
    ctx.close_path()
    d.paint_path(ctx, gold(10, 96), d.INK, 2.5)
    for k in range(9):
        a = math.pi * (1.15 + k * 0.7 / 8)
        d.line(ctx, [(C, 96), (C + 84 * math.cos(a), 96 + 84 * math.sin(a))], H("#b9811c"), 1.5)
    d.circle(ctx, C, 96, 6, d.INK)
    sparkle(ctx, 30, 30)
    sparkle(ctx, 84, 22, 5)


def k12_photo(ctx):
    d.polygon(ctx, [(12, 26), (96, 14), (102, 90), (18, 100)], H("#f6efe0"))
    d.polygon(ctx, [(20, 32), (90, 22), (94, 80), (24, 88)], H("#b89a6a"), None)
    for x, h in ((40, 34), (56, 40), (72, 30)):
        d.circle(ctx, x, 82 - h - 8, 7, H("#6a5032"), None)
        d.box(ctx, x - 7, 82 - h, 14, h - 4, 4, H("#6a5032"), None)
    d.circle(ctx, 86, 70, 5, H("#2a3060"), None)
    d.box(ctx, 81, 74, 10, 10, 3, H("#2a3060"), None)


def k13_konjac(ctx):
    d.limb(ctx, [(10, 14), (74, 10)], 5, P.WOOD_LIGHT)
    d.line(ctx, [(66, 12), (66, 44)], d.INK, 1.5)
    d.box(ctx, 42, 44, 48, 56, 6, H("#8a8a96"))
    r = d.rng("konjac")
    for _ in range(12):
        d.dot(ctx, r.uniform(48, 84), r.uniform(50, 94), 1.6, H("#5a5a66"))


def k14_candle(ctx):
    d.glow(ctx, C, 26, 30, P.GLOW, 0.8)
    d.blob(ctx, [(C, 6), (C + 8, 22), (C, 34), (C - 8, 22)], H("#ffb02e"))
    d.blob(ctx, [(C, 16), (C + 4, 25), (C, 31), (C - 4, 25)], H("#fff3a0"), None)
    d.box(ctx, C - 10, 34, 20, 54, 3, H("#fff7ee"))
    d.oval(ctx, C, 96, 30, 10, H("#b9811c"))
    d.box(ctx, C - 16, 86, 32, 8, 2, H("#d9a21e"))


def k15_phoenix(ctx):
    g = gold()
    for i in range(4):
        end = (70 + i * 12, 104 - i * 8)
        ctx.new_path()
        ctx.move_to(60, 66)
        ctx.curve_to(70, 90, end[0] - 10, end[1], end[0], end[1] - 12)
        ctx.curve_to(end[0] - 4, end[1] - 22, 72, 74, 66, 60)
        ctx.close_path()
        d.paint_path(ctx, g, d.INK, 2)
        d.circle(ctx, end[0] - 2, end[1] - 10, 4, H("#e0483b"), d.INK, 1.2)
    d.blob(ctx, [(30, 60), (60, 44), (80, 60), (66, 78), (40, 78)], g)
    d.blob(ctx, [(44, 50), (56, 14), (80, 30), (70, 54)], g)
    d.blob(ctx, [(50, 50), (34, 12), (20, 26), (38, 54)], g)
    d.circle(ctx, 30, 50, 10, g)
    d.polygon(ctx, [(20, 48), (10, 52), (21, 54)], H("#e0483b"))
    d.dot(ctx, 28, 47, 2.5, d.INK)
    sparkle(ctx, 94, 30, 6)


def k16_happi(ctx):
    d.polygon(ctx, [(12, 28), (40, 14), (72, 14), (100, 28), (100, 52), (82, 52), (82, 100),
                    (30, 100), (30, 52), (12, 52)], H("#2e5aa8"))
    d.polygon(ctx, [(44, 14), (68, 14), (60, 40), (52, 40)], (1, 1, 1))
    d.box(ctx, 30, 88, 52, 12, 0, (1, 1, 1))
    d.text(ctx, mark("祭"), C, 64, 30, (1, 1, 1), weight=1)


def k17_headband(ctx):
    d.oval(ctx, C, C, 44, 22, None, d.INK, 13)
    d.oval(ctx, C, C, 44, 22, None, (1, 1, 1), 8)
    for k in range(8):
        a = k * math.pi / 4
        d.line(ctx, [(C + 40 * math.cos(a), C + 20 * math.sin(a)),
                     (C + 46 * math.cos(a + 0.3), C + 24 * math.sin(a + 0.3))], H("#d9352c"), 2)
    d.polygon(ctx, [(84, 56), (104, 44), (100, 66)], (1, 1, 1))
    d.polygon(ctx, [(84, 60), (102, 84), (90, 88)], (1, 1, 1))


def k18_shrine_bells(ctx):
    d.curve(ctx, [(C, 8), (C - 24, 30), (C, 40), (C + 24, 30), (C, 8)], H("#d9352c"), 5)
    for x, y in ((C - 24, 60), (C + 24, 60), (C, 82), (C - 12, 44), (C + 12, 44)):
        d.circle(ctx, x, y, 14, gold(y - 14, y + 14))
        d.line(ctx, [(x - 10, y + 2), (x + 10, y + 2)], H("#a06a10"), 2)
        d.dot(ctx, x, y + 7, 2.5, d.INK)


def k19_shoulder_pad(ctx):
    d.blob(ctx, [(14, 60), (30, 24), (C, 14), (82, 24), (98, 60), (84, 94), (28, 94)],
           H("#f0e3c4"), d.INK, 2.5, tension=0.4)
    for y in (40, 58, 76):
        d.line(ctx, [(24, y), (88, y)], H("#c9a46a"), 2)
    for x in (40, 56, 72):
        d.line(ctx, [(x, 24), (x, 90)], H("#c9a46a"), 2)
    d.box(ctx, 20, 86, 72, 10, 4, H("#26407a"))


def k20_work_boots(ctx):
    for dx in (-16, 14):
        x = C + dx
        d.blob(ctx, [(x - 12, 12), (x + 12, 12), (x + 14, 70), (x + 24, 84), (x + 20, 100),
                     (x - 22, 100), (x - 16, 78)], H("#23273a"), d.INK, 2.5, tension=0.35)
        d.line(ctx, [(x + 2, 86), (x + 4, 99)], H("#55596e"), 2)
        for k in range(4):
            d.dot(ctx, x + 10, 22 + k * 12, 2, P.GOLD)
        d.box(ctx, x - 22, 96, 44, 6, 3, H("#b9a98a"))


def k21_score(ctx):
    d.polygon(ctx, [(14, 12), (98, 12), (98, 100), (14, 100)], H("#f6efe0"))
    for row in range(4):
        y = 26 + row * 21
        d.line(ctx, [(20, y), (92, y)], H("#c9b89a"), 1.5)
        for i in range(5):
            red = (row + i) % 3 != 0
            d.circle(ctx, 28 + i * 15, y, 5.5 if red else 4, H("#e0483b") if red else H("#3f7fd0"),
                     d.INK, 1.2)


def drumstick(ctx, x0, y0, x1, y1, colour, line=d.INK):
    d.limb(ctx, [(x0, y0), (x1, y1)], 9, colour, line, 2.5)
    d.circle(ctx, x1, y1, 7, d.lighter(colour, 0.2), line, 2.5)


def k22_sticks(ctx):
    drumstick(ctx, 20, 100, 86, 16, P.WOOD_LIGHT)
    drumstick(ctx, 92, 100, 26, 16, P.WOOD)


def k23_rattle_drum(ctx):
    d.limb(ctx, [(C, 70), (C, 108)], 6, P.WOOD_LIGHT)
    for k in (-1, 1):
        d.curve(ctx, [(C + k * 26, 42), (C + k * 38, 50), (C + k * 44, 62)], d.INK, 1.5)
        d.circle(ctx, C + k * 44, 64, 5, H("#f3c13a"))
    d.oval(ctx, C, 42, 26, 26, H("#e0483b"))
    d.oval(ctx, C, 42, 18, 18, H("#fff1d2"))
    d.circle(ctx, C, 42, 6, None, H("#3f7fd0"), 3)


def k24_gold_sticks(ctx):
    d.glow(ctx, C, C, 56, P.GOLD, 0.45)
    drumstick(ctx, 20, 100, 86, 16, H("#f3c13a"))
    drumstick(ctx, 92, 100, 26, 16, H("#e8b030"))
    sparkle(ctx, 26, 40, 8)
    sparkle(ctx, 90, 60, 6)


def k25_ear_plugs(ctx):
    d.box(ctx, 14, 52, 84, 44, 12, H("#7a8aa8"))
    d.box(ctx, 20, 58, 72, 32, 8, H("#55607a"), None)
    for x in (38, 74):
        d.box(ctx, x - 11, 26, 22, 40, 10, H("#ff9a3a"))
        d.line(ctx, [(x - 9, 40), (x + 9, 40)], H("#d8741a"), 1.5)


def k26_clappers(ctx):
    for x, a in ((36, -0.25), (76, 0.25)):
        ctx.save()
        ctx.translate(x, 60)
        ctx.rotate(a)
        d.box(ctx, -11, -44, 22, 86, 4, P.WOOD_LIGHT)
        d.line(ctx, [(-6, -36), (-6, 34)], P.WOOD, 1.5)
        ctx.restore()
    d.curve(ctx, [(44, 18), (C, 6), (68, 18)], H("#e0483b"), 3)


def k27_tassel(ctx):
    d.curve(ctx, [(C, 4), (C - 8, 14), (C, 24)], H("#c8283a"), 4)
    d.circle(ctx, C, 30, 10, H("#f3c13a"))
    d.box(ctx, C - 12, 38, 24, 12, 4, H("#c8283a"))
    d.polygon(ctx, [(C - 12, 48), (C + 12, 48), (C + 22, 104), (C - 22, 104)], H("#d8203a"))
    for k in range(-3, 4):
        d.line(ctx, [(C + k * 2.5, 52), (C + k * 5.5, 100)], H("#a8102a"), 1.5)


def k28_drum_charm(ctx):
    d.circle(ctx, C, 16, 10, None, H("#b9b6c2"), 4)
    for k in range(3):
        d.circle(ctx, C, 30 + k * 7, 3, None, H("#b9b6c2"), 2)
    d.box(ctx, C - 30, 52, 60, 44, 10, H("#a8442c"))
    d.oval(ctx, C, 54, 30, 9, H("#f6efe0"))
    for k in range(-2, 3):
        d.dot(ctx, C + k * 12, 64, 2.2, P.GOLD)
        d.dot(ctx, C + k * 12, 90, 2.2, P.GOLD)


def water(ctx):
    d.oval(ctx, C, 92, 52, 14, H("#3f7fd0", 0.55), None)
    for k in (-1, 1):
        d.curve(ctx, [(C + k * 44, 92), (C + k * 30, 88), (C + k * 18, 92)], H("#bfe3ff"), 2)


def floating_lantern(ctx, paper, frame, glow_c):
    water(ctx)
    d.glow(ctx, C, 54, 52, glow_c, 0.55)
    d.polygon(ctx, [(18, 84), (94, 84), (88, 96), (24, 96)], frame)
    d.box(ctx, 26, 28, 60, 58, 3, paper)
    d.box(ctx, 22, 22, 68, 8, 2, frame)
    for x in (26, 52, 78):
        d.line(ctx, [(x + 4, 30), (x + 4, 84)], d.darker(paper, 0.2), 1.5)


def k29_lantern(ctx):
    floating_lantern(ctx, H("#fff1d2"), P.WOOD, P.GLOW)
    d.text(ctx, mark("願"), C, 58, 24, P.STALL_RED, weight=0.8)


def k30_leaf_boat(ctx):
    water(ctx)
    d.polygon(ctx, [(8, 60), (104, 60), (84, 86), (28, 86)], H("#4fae5a"))
    d.polygon(ctx, [(40, 60), (C, 26), (72, 60)], H("#6ac75a"))
    d.line(ctx, [(C, 30), (C, 58)], H("#2f7a3a"), 2)


def k31_wish_paper(ctx):
    ctx.save()
    ctx.translate(C, C)
    ctx.rotate(-0.2)
    d.box(ctx, -22, -48, 44, 96, 2, H("#ffd6e4"))
    d.vtext(ctx, mark("ねがい"), 0, -40, 20, H("#8a3a5a"))
    d.circle(ctx, 0, -54, 4, None, H("#e0483b"), 2)
    ctx.restore()
    d.box(ctx, 70, 70, 34, 34, 3, H("#cfe8ff"))
    d.line(ctx, [(70, 70), (104, 104)], H("#9ac0e8"), 1.5)


def k32_firefly_jar(ctx):
    d.box(ctx, 26, 26, 60, 76, 14, H("#2a4a5a", 0.85))
    d.box(ctx, 30, 14, 52, 14, 4, P.WOOD_LIGHT)
    r = d.rng("fireflies")
    for _ in range(6):
        x, y = r.uniform(38, 76), r.uniform(44, 92)
        d.glow(ctx, x, y, 12, H("#d8ff6a"), 0.9)
        d.dot(ctx, x, y, 3, H("#f6ffb0"))


def k33_marbles(ctx):
    for x, y, r, c in ((38, 62, 24, "#5fc8ff"), (74, 48, 20, "#9aff9a"), (72, 86, 16, "#ffb0d0")):
        d.circle(ctx, x, y, r, d.rgrad(x - r / 3, y - r / 3, r * 1.3,
                                       [(0, (1, 1, 1, 0.95)), (0.5, H(c, 0.85)), (1, d.darker(H(c), 0.2))]))
        d.curve(ctx, [(x - r * 0.5, y + r * 0.2), (x, y - r * 0.2), (x + r * 0.4, y + r * 0.3)],
                d.darker(H(c), 0.35), 2.5)
        d.dot(ctx, x - r * 0.35, y - r * 0.4, r * 0.15, (1, 1, 1))


def k34_sparkler(ctx):
    d.line(ctx, [(30, 10), (C + 2, 70)], H("#c86ad8"), 3)
    d.glow(ctx, C + 4, 78, 34, H("#ffb02e"), 0.8)
    d.star_path(ctx, C + 4, 76, 26, 10, 8, 0)
    d.paint_path(ctx, H("#ffd34d", 0.9), d.INK, 1.5)
    d.circle(ctx, C + 4, 76, 8, H("#ff6a1a"))
    r = d.rng("sparks")
    for _ in range(14):
        a = r.uniform(0, 2 * math.pi)
        l = r.uniform(16, 40)
        x1, y1 = C + 4 + math.cos(a) * l, 76 + math.sin(a) * l
        d.line(ctx, [(C + 4 + math.cos(a) * 10, 76 + math.sin(a) * 10), (x1, y1)], H("#ffd34d"), 2)
        d.line(ctx, [(x1, y1), (x1 + 5 * math.cos(a + 1), y1 + 5 * math.sin(a + 1))], H("#ffd34d"), 1.5)


def k35_moon_stone(ctx):
    d.glow(ctx, C, C + 4, 54, H("#dff6ff"), 0.6)
    d.blob(ctx, [(22, 60), (40, 28), (76, 26), (94, 56), (78, 88), (36, 90)],
           d.rgrad(46, 46, 60, [(0, (1, 1, 1)), (1, H("#c9d6e8"))]))
    d.circle(ctx, 66, 50, 6, None, H("#b0c0da"), 2)
    d.circle(ctx, 46, 70, 4, None, H("#b0c0da"), 2)


def k36_gold_lantern(ctx):
    floating_lantern(ctx, H("#ffe680"), H("#c88a1a"), P.GOLD)
    d.text(ctx, mark("願"), C, 58, 24, H("#a8441c"), weight=0.8)
    sparkle(ctx, 20, 20, 7)
    sparkle(ctx, 94, 30, 5)


PAINTERS = [k01_fan, k02_towel, k03_badge, k04_geta, k05_lantern, k06_lantern_ghost,
            k07_flower_hat, k08_torch, k09_triangle, k10_charm, k11_gold_fan, k12_photo,
            k13_konjac, k14_candle, k15_phoenix, k16_happi, k17_headband, k18_shrine_bells,
            k19_shoulder_pad, k20_work_boots, k21_score, k22_sticks, k23_rattle_drum,
            k24_gold_sticks, k25_ear_plugs, k26_clappers, k27_tassel, k28_drum_charm,
            k29_lantern, k30_leaf_boat, k31_wish_paper, k32_firefly_jar, k33_marbles,
            k34_sparkler, k35_moon_stone, k36_gold_lantern]


def _painter(fn):
    return lambda ctx, w, h: fn(ctx)


for _i, _fn in enumerate(PAINTERS):
    register("UI_zukan%02d.png" % (_i + 1), S, S, _painter(_fn), group="keepsakes")
