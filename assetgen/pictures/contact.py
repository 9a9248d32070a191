"""The contact sheet: every picture on one PNG, with its name and size, for
review. Pictures sit on a checkerboard so transparency shows; the book's
entries also show the black silhouette they have before they are collected.
"""
import math

import cairo

from . import draw

COLS = 10
CELL = 200
THUMB = 176
LABEL = 34
HEADER = 40
SILHOUETTE_GROUPS = ("visitors", "keepsakes")


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for j in range(int(h // 12) + 1):
        for i in range(int(w // 12) + 1):
            ctx.set_source_rgb(*((0.42, 0.42, 0.46) if (i + j) % 2 else (0.55, 0.55, 0.6)))
            ctx.rectangle(x + i * 12, y + j * 12, 12, 12)
            ctx.fill()
    ctx.restore()


def _thumb(ctx, surf, x, y, size, silhouette=False):
    w, h = surf.get_width(), surf.get_height()
    k = min(size / w, size / h, 2.0)
    ox, oy = x + (size - w * k) / 2, y + (size - h * k) / 2
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(k, k)
    if silhouette:
        ctx.set_source_rgb(0, 0, 0)
        ctx.mask_surface(surf, 0, 0)
    else:
        ctx.set_source_surface(surf, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
    ctx.restore()


def _layout(pics):
    """Rows of (group, [pictures]); every group starts on a new row."""
    rows, group = [], None
    for p in pics:
        if p.group != group:
            group = p.group
            rows.append((group, []))
        if len(rows[-1][1]) == COLS:
            rows.append((None, []))
        rows[-1][1].append(p)
    return rows


def write_sheet(path, pics, surfaces):
    rows = _layout(pics)
    height = sum(CELL + LABEL + (HEADER if g else 0) for g, _ in rows) + 20
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, COLS * CELL + 20, height)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(0.12, 0.12, 0.16)
    ctx.paint()
    y = 10
    for group, items in rows:
        if group:
            draw.text(ctx, draw.Plain(group), 20, y + HEADER / 2, 24, (1, 0.85, 0.5), align="left")
            y += HEADER
        for i, p in enumerate(items):
            x = 10 + i * CELL
            _checker(ctx, x + 12, y + 4, THUMB, THUMB)
            _thumb(ctx, surfaces[p.name], x + 12, y + 4, THUMB)
            if p.group in SILHOUETTE_GROUPS:
                _checker(ctx, x + 12 + THUMB - 56, y + 4, 56, 56)
                _thumb(ctx, surfaces[p.name], x + 12 + THUMB - 56, y + 4, 56, True)
            name = draw.Plain(p.name)
            width, _ = draw.text_size(ctx, name, 14)
            size = 14 if width <= CELL - 8 else 14 * (CELL - 8) / width
            draw.text(ctx, name, x + CELL / 2, y + THUMB + 14, size, (1, 1, 1))
            where = "file" if not p.is_frame else "frame"
            draw.text(ctx, draw.Plain("%dx%d %s" % (p.w, p.h, where)), x + CELL / 2, y + THUMB + 30, 12,
                      (0.7, 0.75, 0.8))
        y += CELL + LABEL
    surf.write_to_png(path)
    return math.ceil(height)
