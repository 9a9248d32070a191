"""Paper lanterns: the red round one ("UI_cmn_light02.png"), the white
cylinder one ("UI_cmn_light01.png") and their brighter fever variants, which
the street swaps in and out every frame so the lanterns flash.

The game anchors a lantern at the middle of its top edge and swings it about
that point, so each picture starts with the cord at the very top; the cord
is long enough for the lamps hung from above the screen's top edge in the
windows to show their bodies.
"""
from . import draw as d, palette as P
from .catalogue import register
from .decoration import mark

W, H = 71, 130
CORD = 40


def cord(ctx, cx):
    d.limb(ctx, [(cx, 0), (cx, CORD + 2)], 2, d.hexc("#3a2a22"), None)
    d.circle(ctx, cx, 2, 2.5, d.hexc("#c9a26a"), None)


def caps(ctx, cx, top, bottom, half):
    d.box(ctx, cx - half, top - 7, 2 * half, 9, 2, d.hexc("#26181c"))
    d.box(ctx, cx - half, bottom - 2, 2 * half, 9, 2, d.hexc("#26181c"))


def tassel(ctx, cx, y, colour):
    d.polygon(ctx, [(cx - 5, y), (cx + 5, y), (cx + 7, y + 16), (cx - 7, y + 16)], colour,
              d.INK, 1.5)


def round_lantern(ctx, body, light, sign, halo, halo_alpha):
    cx, top, bottom = W / 2, CORD + 6, CORD + 66
    cy = (top + bottom) / 2
    d.glow(ctx, cx, cy, W / 2, halo, halo_alpha)
    cord(ctx, cx)
    grad = d.rgrad(cx - 4, cy - 4, 30, [(0, light), (0.55, body), (1, d.darker(body, 0.25))])
    d.oval(ctx, cx, cy, 21, 31, grad, d.INK, 2.5)
    for k in (-18, -9, 0, 9, 18):
        ctx.new_path()
        d.ellipse(ctx, cx, cy + k, 21 * (1 - (k / 31) ** 2) ** 0.5, 2)
        d.source(ctx, d.darker(body, 0.3) + (0.55,))
        ctx.set_line_width(1)
        ctx.stroke()
    d.text(ctx, mark(sign), cx, cy + 1, 22, d.hexc("#2a1414"), weight=0.8)
    caps(ctx, cx, top, bottom, 11)
    tassel(ctx, cx, bottom + 6, d.darker(body, 0.15))


def paper_lantern(ctx, paper, glow_c, band, halo, halo_alpha):
    cx, top, bottom = W / 2, CORD + 6, CORD + 68
    cy = (top + bottom) / 2
    d.glow(ctx, cx, cy, W / 2, halo, halo_alpha)
    cord(ctx, cx)
    grad = d.rgrad(cx, cy, 28, [(0, glow_c), (1, paper)])
    d.box(ctx, cx - 17, top, 34, bottom - top, 10, grad, d.INK, 2.5)
    for k in range(1, 6):
        y = top + k * (bottom - top) / 6
        d.line(ctx, [(cx - 16, y), (cx + 16, y)], d.darker(paper, 0.25) + (0.6,), 1)
    d.box(ctx, cx - 17, top + 4, 34, 6, 0, band, None)
    d.box(ctx, cx - 17, bottom - 10, 34, 6, 0, band, None)
    d.text(ctx, mark("夜"), cx, cy, 20, band, weight=0.8)
    caps(ctx, cx, top, bottom, 12)
    tassel(ctx, cx, bottom + 6, band)


def light01(ctx, w, h):
    paper_lantern(ctx, d.hexc("#fff1d2"), d.hexc("#fffbe8"), P.STALL_RED, P.GLOW, 0.45)


def light01_fever(ctx, w, h):
    paper_lantern(ctx, d.hexc("#ffe066"), d.hexc("#ffffff"), d.hexc("#ff3f8e"), P.FEVER_GOLD, 0.9)


def light02(ctx, w, h):
    round_lantern(ctx, P.LANTERN_RED, d.hexc("#ffb36b"), "祭", P.GLOW, 0.5)


def light02_fever(ctx, w, h):
    round_lantern(ctx, d.hexc("#ff4fa8"), d.hexc("#fff2a0"), "祭", P.FEVER_PINK, 0.95)


register("UI_cmn_light01.png", W, H, light01, group="lanterns")
register("UI_cmn_light01_fever.png", W, H, light01_fever, group="lanterns")
register("UI_cmn_light02.png", W, H, light02, group="lanterns")
register("UI_cmn_light02_fever.png", W, H, light02_fever, group="lanterns")
