"""The two streets as one tall night scene, cut into "BG01.png" (lower
street) and "BG02.png" (upper street and sky), and the foreground "BG03.png":
the shrine gate with the lantern rope strung in front of the upper street.

The scene is painted once in world coordinates (y up, see layout.py) and the
two backgrounds are cut from it, so they meet without a seam.
"""
from . import draw as d, layout as L, palette as P
from .catalogue import FILE, register
from .decoration import mark

H = L.WORLD_TOP - L.WORLD_BOTTOM
_world = []


def _to_world(ctx):
    ctx.translate(0, L.WORLD_TOP)
    ctx.scale(1, -1)


def sky(ctx):
    ctx.rectangle(0, L.BG02_BOTTOM, L.WORLD_W, L.WORLD_TOP - L.BG02_BOTTOM)
    ctx.set_source(d.vgrad(L.WORLD_TOP, 1600, [(0, P.SKY_TOP), (0.55, P.SKY_MID),
                                               (1, P.SKY_LOW)]))
    ctx.fill()


def stars(ctx):
    r = d.rng("stars")
    for _ in range(240):
        x, y = r.uniform(0, 640), r.uniform(1800, L.WORLD_TOP)
        a = r.uniform(0.25, 0.9) * min(1, (y - 1800) / 300)
        d.dot(ctx, x, y, r.uniform(0.5, 1.5), (1, 0.97, 0.88, a))
    for _ in range(14):
        x, y = r.uniform(20, 620), r.uniform(2000, L.WORLD_TOP - 20)
        d.glow(ctx, x, y, 9, (1, 0.95, 0.8), 0.5)
        d.line(ctx, [(x - 6, y), (x + 6, y)], (1, 1, 0.9, 0.7), 1)
        d.line(ctx, [(x, y - 6), (x, y + 6)], (1, 1, 0.9, 0.7), 1)


def moon(ctx):
    x, y = 112, 2590
    d.glow(ctx, x, y, 150, P.MOON, 0.28)
    d.circle(ctx, x, y, 40, P.MOON, None)
    for cx, cy, cr in ((-12, 8, 8), (10, -10, 6), (14, 12, 4)):
        d.dot(ctx, x + cx, y + cy, cr, (0.92, 0.85, 0.62, 0.6))


def hills(ctx):
    r = d.rng("hills")
    for base, top, col in ((1690, 1880, d.hexc("#1b1a44")), (1690, 1790, d.hexc("#151535"))):
        pts = [(-40, base - 100)]
        for i in range(9):
            pts.append((-40 + i * 90, r.uniform(base + (top - base) * 0.4, top)))
        pts += [(680, base - 100)]
        d.blob(ctx, pts, col, None)
    ctx.rectangle(0, 1690, 640, 120)
    ctx.set_source(d.vgrad(1880, 1690, [(0, P.HAZE + (0,)), (1, P.HAZE + (0.22,))]))
    ctx.fill()


def shrine_hall(ctx):
    hall = d.hexc("#241d3d")
    d.box(ctx, 330, 1690, 240, 110, 0, hall, None)
    for i in range(5):
        d.box(ctx, 345 + i * 46, 1712, 30, 44, 2, d.hexc("#ffb45a", 0.75), None)
    d.polygon(ctx, [(290, 1795), (610, 1795), (580, 1835), (320, 1835)], d.hexc("#2d2547"), None)
    d.blob(ctx, [(270, 1800), (320, 1830), (450, 1905), (580, 1830), (630, 1800), (450, 1855)],
           d.hexc("#1c1733"), None, tension=0.3)
    d.limb(ctx, [(450, 1880), (450, 1910)], 6, d.hexc("#1c1733"), None)


def trees(ctx):
    r = d.rng("trees")
    for cx, cy, n in ((40, 1800, 7), (600, 1830, 6), (180, 1760, 4)):
        for _ in range(n):
            x, y = cx + r.uniform(-60, 60), cy + r.uniform(-40, 90)
            d.circle(ctx, x, y, r.uniform(38, 60), d.mix(P.TREE, P.SKY_MID, r.uniform(0, 0.4)),
                     None)


def terrace(ctx):
    ctx.rectangle(0, L.TERRACE_EDGE - 10, 640, L.HORIZON - L.TERRACE_EDGE + 10)
    ctx.set_source(d.vgrad(L.HORIZON, L.TERRACE_EDGE, [(0, d.hexc("#2a2338")), (1, P.GROUND)]))
    ctx.fill()
    centre = [(-30, 1590), (99, 1571), (208, 1530), (360, 1506), (500, 1482), (600, 1420),
              (680, 1330)]
    _path_band(ctx, centre, 64, "upper")
    d.glow(ctx, 330, 1500, 330, P.GLOW, 0.12)
    fence(ctx, L.TERRACE_EDGE + 6)


def fence(ctx, y):
    """A low wooden rail along the front edge of the upper street."""
    for x in range(8, 520, 56):
        d.box(ctx, x, y, 9, 40, 2, P.WOOD, d.INK, 2)
    d.box(ctx, 0, y + 26, 524, 7, 2, P.WOOD_LIGHT, d.INK, 2)
    d.box(ctx, 0, y + 10, 524, 6, 2, P.WOOD_LIGHT, d.INK, 2)


def _path_band(ctx, centre, half, seed):
    top = [(x, y + half) for x, y in centre]
    bottom = [(x, y - half) for x, y in reversed(centre)]
    d.blob(ctx, top + bottom, P.PATH, None, tension=0.4)
    r = d.rng("path" + seed)
    xs = [p[0] for p in centre]
    for _ in range(int((xs[-1] - xs[0]) * half / 90)):
        x = r.uniform(xs[0], xs[-1])
        y = _interp(centre, x) + r.uniform(-half * 0.85, half * 0.85)
        d.oval(ctx, x, y, r.uniform(6, 14), r.uniform(3, 6),
               d.mix(P.PATH, P.STONE, r.uniform(0.2, 0.6)), None)


def _interp(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def wall(ctx):
    top, bottom = L.TERRACE_EDGE, 840
    d.box(ctx, -5, bottom, 650, top - bottom, 0, P.STONE_DARK, None)
    r = d.rng("wall")
    y = bottom
    while y < top:
        h = r.uniform(30, 40)
        x = -r.uniform(0, 40)
        while x < 640:
            w = r.uniform(44, 74)
            pts = [(x + 2, y + 2), (x + w - 2, y + r.uniform(1, 4)),
                   (x + w - r.uniform(0, 4), y + h - 2), (x + r.uniform(0, 4), y + h - 2)]
            shade = r.uniform(0.0, 0.35)
            d.polygon(ctx, pts, d.mix(P.STONE, P.STONE_DARK, shade), d.hexc("#2e2b3b"), 2)
            x += w
        y += h
    d.box(ctx, -5, top - 8, 650, 14, 0, d.hexc("#4d4356"), d.INK, 2)
    stairs(ctx, bottom, top)


def stairs(ctx, bottom, top):
    x0, x1 = 528, 650
    d.box(ctx, x0 - 14, bottom - 30, x1 - x0 + 14, top - bottom + 34, 0, P.STONE, d.INK, 2)
    n = 14
    step = (top - bottom + 20) / n
    for i in range(n):
        y = bottom - 20 + i * step
        d.box(ctx, x0, y, x1 - x0, step, 0, d.hexc("#8c8798"), d.hexc("#3a3646"), 2)
        d.box(ctx, x0, y + step - 5, x1 - x0, 5, 0, d.hexc("#a9a4b5"), None)
    d.limb(ctx, [(x0 - 8, bottom - 30), (x0 - 8, top + 60)], 7, P.VERMILION)
    for i in range(4):
        yy = bottom + i * (top - bottom + 60) / 3 - 30
        d.limb(ctx, [(x0 - 8, yy), (x0 - 8, yy + 2)], 12, P.VERMILION)


def lower_ground(ctx):
    ctx.rectangle(0, L.WORLD_BOTTOM, 640, 850 - L.WORLD_BOTTOM)
    ctx.set_source(d.vgrad(850, L.WORLD_BOTTOM, [(0, d.hexc("#30283c")), (1, d.hexc("#43364a"))]))
    ctx.fill()
    _path_band(ctx, [(-30, 248), (200, 244), (420, 250), (680, 246)], 70, "front")
    _path_band(ctx, [(-30, 722), (250, 716), (450, 722), (680, 716)], 58, "back")
    _path_band(ctx, [(180, 300), (258, 382), (336, 514), (435, 649), (480, 700)], 52, "slope")
    r = d.rng("tufts")
    for _ in range(40):
        x, y = r.uniform(0, 640), r.uniform(10, 830)
        if min(abs(y - 248), abs(y - 720)) < 80:
            continue
        for k in (-4, 0, 4):
            d.line(ctx, [(x + k, y), (x + k * 1.6, y + 9)], d.hexc("#3c5a4c"), 2)
    for x in range(-10, 660, 48):
        d.circle(ctx, x + r.uniform(-8, 8), 850 + r.uniform(-6, 6), r.uniform(26, 36),
                 d.mix(P.GRASS, P.TREE, r.uniform(0, 0.5)), None)


def light_pools(ctx):
    warm = P.GLOW
    for x, y, rad in ((147, 480, 170), (320, 800, 190), (430, 220, 200), (520, 420, 150),
                      (517, 1400, 170), (187, 1530, 160), (320, 1080, 260), (320, 2140, 300)):
        d.glow(ctx, x, y, rad, warm, 0.16)


def rope(ctx, pts, sag=12, colour=d.hexc("#2a1d22"), width=2.5):
    """A rope hung through the tie points, sagging a little between them."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - sag * 2
        ctx.new_path()
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + (mx - x0) * 0.66, y0 + (my - y0) * 0.66,
                     x1 + (mx - x1) * 0.66, y1 + (my - y1) * 0.66, x1, y1)
        d.source(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()


def ropes(ctx):
    top = sorted(L.LIGHTS_TOP[:6]) + [(628, 2236)]
    rope(ctx, [(-30, 2200)] + top, 14)
    d.limb(ctx, [(628, 1440), (628, 2250)], 9, P.WOOD_DARK)
    d.circle(ctx, 628, 2252, 7, P.GOLD)
    bottom = sorted(L.LIGHTS_BOTTOM)
    rope(ctx, [(-20, 1118)] + bottom + [(660, 1052)], 10)


def stone_lantern(ctx, x, y, s=1.0):
    stone = d.hexc("#8f8aa0")
    d.box(ctx, x - 14 * s, y, 28 * s, 8 * s, 2, stone, d.INK, 2)
    d.box(ctx, x - 5 * s, y + 8 * s, 10 * s, 26 * s, 1, stone, d.INK, 2)
    d.box(ctx, x - 12 * s, y + 34 * s, 24 * s, 18 * s, 2, d.hexc("#ffd27a"), d.INK, 2)
    d.polygon(ctx, [(x - 20 * s, y + 52 * s), (x + 20 * s, y + 52 * s), (x, y + 68 * s)],
              stone, d.INK, 2)
    d.glow(ctx, x, y + 43 * s, 30 * s, P.GLOW, 0.45)


def banner(ctx, x, y, word, colour):
    d.limb(ctx, [(x, y), (x, y + 230)], 5, P.WOOD_DARK)
    d.box(ctx, x + 3, y + 70, 34, 150, 0, colour, d.INK, 2)
    d.box(ctx, x + 3, y + 200, 34, 20, 0, P.STALL_WHITE, d.INK, 2)
    ctx.save()
    ctx.identity_matrix()
    d.vtext(ctx, mark(word), x + 20, L.WORLD_TOP - (y + 196), 26, P.STALL_WHITE, d.INK, 2)
    ctx.restore()


def paint_world(ctx):
    _to_world(ctx)
    sky(ctx)
    stars(ctx)
    moon(ctx)
    hills(ctx)
    trees(ctx)
    shrine_hall(ctx)
    terrace(ctx)
    stone_lantern(ctx, 300, 1700, 0.9)
    stone_lantern(ctx, 598, 1700, 0.9)
    banner(ctx, 446, 1600, "夏祭り", P.STALL_RED)
    wall(ctx)
    lower_ground(ctx)
    light_pools(ctx)
    ropes(ctx)


def world():
    if not _world:
        surf, ctx = d.surface(L.WORLD_W, H)
        paint_world(ctx)
        surf.flush()
        _world.append(surf)
    return _world[0]


def _cut(top):
    """Painter of the part of the world whose top edge is world y top."""
    def paint(ctx, w, h):
        ctx.set_source_surface(world(), 0, -(L.WORLD_TOP - top))
        ctx.paint()
    return paint


register("BG01.png", 640, L.BG01_H, _cut(L.BG02_BOTTOM), 0, "streets")
register("BG02.png", 640, L.BG02_H, _cut(L.WORLD_TOP), 0, "streets")


# -- the shrine gate in front of the upper street ----------------------------

BG03_W, BG03_H = 818, 601
BG03_LEFT = L.BG03[0] - BG03_W / 2                # world x of the picture's left edge
BG03_TOP = L.BG03[1] + BG03_H / 2                 # world y of its top edge


def torii(ctx):
    red, black = P.VERMILION, d.hexc("#2b2026")
    for x in (36, 372):
        d.box(ctx, x - 14, 1340, 28, 560, 3, red, d.INK, 3)
        d.box(ctx, x - 18, 1340, 36, 34, 3, black, d.INK, 3)
        d.box(ctx, x - 6, 1380, 6, 500, 3, d.lighter(red, 0.25), None)
    d.box(ctx, -6, 1812, 420, 26, 3, red, d.INK, 3)
    d.box(ctx, 190, 1836, 26, 50, 2, red, d.INK, 3)
    pts = [(-44, 1900), (204, 1884), (452, 1900), (446, 1928), (204, 1914), (-38, 1928)]
    d.blob(ctx, pts, black, d.INK, 3, tension=0.25)
    d.box(ctx, -24, 1872, 456, 22, 3, red, d.INK, 3)
    d.box(ctx, 168, 1842, 72, 28, 3, black, d.INK, 2)
    ctx.save()
    ctx.identity_matrix()
    d.text(ctx, mark("夜店"), 204 - BG03_LEFT, BG03_TOP - 1856, 20, P.GOLD, None, weight=0.6)
    ctx.restore()


def lower_rope(ctx):
    ties = sorted(L.LIGHTS_TOP[7:12])
    rope(ctx, [(-180, 1600)] + ties + [(640, 1470)], 10, width=3)
    for x, y in ties:
        d.circle(ctx, x, y, 3, d.hexc("#c9a26a"), d.INK, 1.5)


def paint_bg03(ctx, w, h):
    ctx.translate(-BG03_LEFT, BG03_TOP)
    ctx.scale(1, -1)
    torii(ctx)
    lower_rope(ctx)


register("BG03.png", BG03_W, BG03_H, paint_bg03, FILE, "streets")
