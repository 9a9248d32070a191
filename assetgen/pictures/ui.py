"""Shared interface pieces: glossy buttons with their pressed look, framed
panels, plates, badges and small glyphs (coin, gear, arrow, padlock)."""
import math

from . import draw as d, palette as P

DEPTH = 5  # height of a button's lower edge; the pressed look sinks by it


def button(ctx, w, h, colour, label, pressed=False, size=None, radius=None, icon=None):
    """A rounded glossy button filling the picture, label in white."""
    r = radius if radius is not None else min(h / 2.6, 22)
    top = DEPTH if pressed else 1
    face = d.darker(colour, 0.12) if pressed else colour
    if not pressed:
        d.box(ctx, 2, DEPTH + 1, w - 4, h - DEPTH - 3, r, d.darker(colour, 0.4), d.INK, 2.5)
    d.box(ctx, 2, top, w - 4, h - DEPTH - 3, r,
          d.vgrad(top, top + h - DEPTH, [(0, d.lighter(face, 0.25)), (1, face)]), d.INK, 2.5)
    if not pressed:
        d.shine(ctx, 10, top + 5, w - 20, max(5, (h - DEPTH) * 0.22), 0.35)
    cy = top + (h - DEPTH - 3) / 2
    x = w / 2
    if icon:
        icon(ctx, x - (w * 0.28 if label else 0), cy, h * 0.3)
        x += w * 0.1 if label else 0
    if label:
        d.text(ctx, label, x, cy, size or h * 0.42, (1, 1, 1), d.darker(colour, 0.55), 3,
               weight=0.8, box=w * (0.62 if icon else 0.8))


def panel(ctx, x, y, w, h, fill=P.PANEL, edge=P.PANEL_EDGE, r=24):
    """A window panel: dark indigo face, gold rim, a soft inner frame."""
    d.box(ctx, x + 2, y + 6, w - 4, h - 8, r, (0, 0, 0, 0.35), None)
    d.box(ctx, x + 2, y + 2, w - 4, h - 8, r, edge, d.INK, 3)
    d.box(ctx, x + 9, y + 9, w - 18, h - 22, r - 6,
          d.vgrad(y, y + h, [(0, d.lighter(fill, 0.08)), (1, fill)]), d.darker(edge, 0.3), 2)
    d.box(ctx, x + 16, y + 16, w - 32, h - 36, r - 10, None, d.lighter(fill, 0.25), 1.5)


def paper(ctx, x, y, w, h, r=14, fill=P.CREAM, edge=P.CREAM_DARK):
    d.box(ctx, x, y, w, h, r, fill, d.INK, 2.5)
    d.box(ctx, x + 6, y + 6, w - 12, h - 12, max(2, r - 5), None, edge, 2)


def plate(ctx, x, y, w, h, fill=P.PANEL_DARK, alpha=0.85, r=12):
    d.box(ctx, x, y, w, h, r, fill + (alpha,), P.PANEL_EDGE, 2.5)


def ribbon(ctx, x, y, w, h, colour, label, size=None, ink=(1, 1, 1)):
    """A banner with notched ends."""
    n = h * 0.45
    d.polygon(ctx, [(x, y + 4), (x + n + 6, y + 4), (x + n + 6, y + h), (x, y + h),
                    (x + n * 0.6, y + h / 2 + 2)], d.darker(colour, 0.3))
    d.polygon(ctx, [(x + w, y + 4), (x + w - n - 6, y + 4), (x + w - n - 6, y + h), (x + w, y + h),
                    (x + w - n * 0.6, y + h / 2 + 2)], d.darker(colour, 0.3))
    d.box(ctx, x + n, y, w - 2 * n, h - 4, 4, colour)
    d.text(ctx, label, x + w / 2, y + (h - 4) / 2, size or h * 0.55, ink, d.darker(colour, 0.5), 2.5,
           weight=0.6, box=w - 2 * n - 12)


def coin(ctx, x, y, r, line=d.INK):
    d.circle(ctx, x, y, r, d.rgrad(x - r * 0.3, y - r * 0.3, r * 1.4,
                                   [(0, d.hexc("#fff4b0")), (0.5, P.GOLD), (1, P.GOLD_DARK)]), line,
             max(1.5, r * 0.12))
    d.box(ctx, x - r * 0.28, y - r * 0.28, r * 0.56, r * 0.56, 1, d.darker(P.GOLD, 0.45), None)
    d.circle(ctx, x, y, r * 0.72, None, d.darker(P.GOLD, 0.25), max(1, r * 0.08))


def gear(ctx, x, y, r, colour=(1, 1, 1)):
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        k = 1.0 if i % 2 == 0 else 0.74
        pts.append((x + math.cos(a) * r * k, y + math.sin(a) * r * k))
    d.polygon(ctx, pts, colour, d.INK, 2)
    d.circle(ctx, x, y, r * 0.35, d.hexc("#7a6a8a"), d.INK, 2)


def arrow(ctx, x, y, r, up=True, colour=(1, 1, 1)):
    k = -1 if up else 1
    d.polygon(ctx, [(x, y + k * r), (x + r, y - k * r * 0.1), (x + r * 0.4, y - k * r * 0.1),
                    (x + r * 0.4, y - k * r), (x - r * 0.4, y - k * r), (x - r * 0.4, y - k * r * 0.1),
                    (x - r, y - k * r * 0.1)], colour, d.INK, 2)


def padlock(ctx, x, y, r):
    d.box(ctx, x - r * 0.5, y - r * 1.05, r, r * 1.1, r * 0.45, None, d.INK, r * 0.36)
    d.box(ctx, x - r * 0.5, y - r * 1.05, r, r * 1.1, r * 0.45, None, d.hexc("#c9c9d9"), r * 0.2)
    d.box(ctx, x - r * 0.8, y - r * 0.4, r * 1.6, r * 1.3, r * 0.2, P.GOLD, d.INK, 2.5)
    d.circle(ctx, x, y + r * 0.15, r * 0.18, d.INK, None)
    d.box(ctx, x - r * 0.07, y + r * 0.15, r * 0.14, r * 0.4, 1, d.INK, None)


def star(ctx, x, y, r, fill=P.GOLD, line=d.INK):
    d.shape(ctx, lambda: d.star_path(ctx, x, y, r, r * 0.48), fill, line, max(1.5, r * 0.12))


def badge_new(ctx, w, h, label, colour=d.hexc("#e8243c")):
    d.box(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2, colour, d.INK, 2.5)
    d.shine(ctx, 8, 5, w - 16, (h - 4) * 0.25, 0.4)
    d.text(ctx, label, w / 2, h / 2, h * 0.55, (1, 1, 1), d.darker(colour, 0.5), 2, weight=1,
           box=w - 14)
