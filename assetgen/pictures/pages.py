"""Full-screen and title pictures: the maker's logo shown while the atlases
load, the title and its "tap to start", the four pages of the guide (a
prologue and three lessons), the ending picture, the framework's plain
button and the share icons (plain glyphs on coloured discs).

The guide pages and the ending fill the 640 x 1136 screen and are drawn on
a darkened view of the streets themselves.
"""
import math

from . import characters, draw as d, keepsakes, palette as P, stalls, ui, world
from .catalogue import FILE, register
from .decoration import mark
from .words import lines, words
from .icons import megaphone

HX = d.hexc
SW, SH = 640, 1136


def street_view(ctx, world_top, darken=0.55):
    ctx.set_source_surface(world.world(), 0, -(world.L.WORLD_TOP - world_top))
    ctx.paint()
    ctx.rectangle(0, 0, SW, SH)
    ctx.set_source_rgba(0.02, 0.02, 0.1, darken)
    ctx.fill()


def sub(ctx, x, y, k, painter, w, h):
    """Paints another picture's painter at (x, y), scaled by k."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(k, k)
    painter(ctx, w, h)
    ctx.restore()


def cast(i):
    w, h, look = characters.CAST[i]
    return lambda ctx, _w, _h: characters.F.person(ctx, w, h, look), w, h


GUIDE_ROWS = 4   # the text panel of a guide page holds four lines


def text_block(ctx, rows, top, size=28):
    shown = max(1, min(len(rows), GUIDE_ROWS))
    d.box(ctx, 30, top, SW - 60, shown * (size + 16) + 40, 20, P.PANEL_DARK + (0.88,),
          P.PANEL_EDGE, 3)
    d.rows(ctx, rows, SW / 2, top + 32, size + 16, size, d.OFF_WHITE, SW - 100, GUIDE_ROWS)


def next_hint(ctx, y):
    """The hint at a page's foot, with a drawn arrow after it (no face has
    the same arrow)."""
    hint = words("GUIDE_NEXT")
    width = d.text(ctx, hint, SW / 2 - 14, y, 26, d.OFF_WHITE, d.INK, 3, box=SW - 150)
    x = SW / 2 - 14 + width / 2 + 14
    d.polygon(ctx, [(x - 7, y - 9), (x + 9, y), (x - 7, y + 9)], d.OFF_WHITE, d.INK, 2)


def guide_frame(ctx, world_top, n):
    street_view(ctx, world_top)
    ui.ribbon(ctx, 70, 96, SW - 140, 80, P.STALL_RED, words("GUIDE%d_TITLE" % n), 40)
    text_block(ctx, lines("GUIDE%d_TEXT" % n), 760)
    for i in range(4):
        d.circle(ctx, SW / 2 - 54 + i * 36, 1040, 10, P.GOLD if i == n - 1 else HX("#6f6a7e"),
                 d.INK, 2)
    next_hint(ctx, 1088)


def prologue(ctx, w, h):
    guide_frame(ctx, 1300 + SH, 1)
    d.glow(ctx, SW / 2, 500, 260, P.GLOW, 0.35)
    sub(ctx, 60, 300, 1.3, stalls.paint_candy, 240, 280)
    sub(ctx, 360, 290, 2.6, characters.girl, 96, 134)


def lesson_tap(ctx, w, h):
    guide_frame(ctx, 1150, 2)
    paint, cw, ch = cast(0)
    sub(ctx, 110, 330, 2.6, paint, cw, ch)
    ctx.save()
    ctx.translate(300, 520)
    ctx.rotate(-0.5)
    finger(ctx, 0, 0)
    ctx.restore()
    for i, (x, y) in enumerate(((370, 520), (420, 440), (470, 370))):
        ui.coin(ctx, x, y, 24 - i * 2)
    sub(ctx, 480, 250, 1.8, lambda c, w, h: ui.coin(c, 30, 30, 26), 60, 60)


def finger(ctx, x, y):
    d.blob(ctx, [(x, y), (x + 18, y + 6), (x + 26, y + 70), (x + 60, y + 90), (x + 56, y + 150),
                 (x - 10, y + 150), (x - 14, y + 70), (x - 12, y + 8)], P.SKIN, d.INK, 3, tension=0.35)
    for k in range(3):
        d.curve(ctx, [(x - 30 - k * 10, y - 18 - k * 8), (x - 20 - k * 6, y - 28 - k * 10)],
                P.GOLD, 4)


def lesson_stalls(ctx, w, h):
    guide_frame(ctx, 1131, 3)
    d.box(ctx, 80, 300, 190, 190, 30, P.CREAM, d.INK, 3)
    megaphone(ctx, 175, 395, 2.0)
    ui.arrow(ctx, 320, 395, 30, False)
    ctx.save()
    ctx.translate(320, 395)
    ctx.rotate(-math.pi / 2)
    ui.arrow(ctx, 0, 0, 30, False, P.GOLD)
    ctx.restore()
    sub(ctx, 352, 270, 0.95, stalls.paint_takoyaki, 280, 280)


def lesson_memories(ctx, w, h):
    guide_frame(ctx, 1500, 4)
    for i, k in enumerate((0, 10, 34, 28)):
        sub(ctx, 70 + i * 128, 300 + (i % 2) * 60, 1.0,
            lambda c, w, h, k=k: keepsakes.PAINTERS[k](c), 112, 112)
    d.box(ctx, 200, 520, 240, 170, 10, P.CREAM, d.INK, 3)
    d.line(ctx, [(202, 522), (320, 610), (438, 522)], d.INK, 3)
    d.heart_path(ctx, 320, 610, 22)
    d.paint_path(ctx, HX("#e8243c"), d.INK, 2)


def ending(ctx, w, h):
    street_view(ctx, world.L.WORLD_TOP, 0.25)
    r = d.rng("ending")
    for cx, cy, rad, col in ((150, 260, 120, "#ff6fa8"), (480, 200, 140, "#ffd34d"),
                             (340, 420, 90, "#7fd0ff")):
        burst(ctx, cx, cy, rad, HX(col), r)
    d.glow(ctx, SW / 2, 700, 260, P.GLOW, 0.35)
    sub(ctx, 190, 480, 2.8, characters.girl, 96, 134)
    d.text(ctx, words("ENDING_THANKS"), SW / 2, 960, 72, (1, 1, 1), HX("#c8283a"), 6, weight=2,
           box=SW - 40)
    d.text(ctx, words("ENDING_LINE"), SW / 2, 1040, 32, d.OFF_WHITE, d.INK, 3, box=SW - 40)
    d.text(ctx, words("ENDING_END"), SW / 2, 1090, 26, P.GOLD, d.INK, 3, box=SW - 40)


def burst(ctx, cx, cy, rad, colour, r):
    d.glow(ctx, cx, cy, rad * 1.2, colour, 0.25)
    for k in range(36):
        a = k * math.pi / 18 + r.uniform(-0.04, 0.04)
        for j in range(4):
            t = 0.35 + j * 0.2
            d.dot(ctx, cx + math.cos(a) * rad * t, cy + math.sin(a) * rad * t, 3.2 - j * 0.5,
                  d.lighter(colour, 0.3 - j * 0.05))


def logo(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(d.vgrad(0, h, [(0, HX("#0b0a20")), (1, HX("#1b1640"))]))
    ctx.fill()
    cx, cy = w / 2, h / 2 - 40
    d.glow(ctx, cx, cy, 200, P.GLOW, 0.35)
    d.circle(ctx, cx, cy, 110, None, P.GOLD, 6)
    d.circle(ctx, cx, cy, 96, P.PANEL, None)
    d.line(ctx, [(cx, cy - 96), (cx, cy - 60)], P.GOLD, 3)
    d.oval(ctx, cx, cy + 6, 46, 62, d.rgrad(cx - 8, cy, 60, [(0, HX("#ffb36b")), (1, P.LANTERN_RED)]))
    d.box(ctx, cx - 24, cy - 62, 48, 12, 4, HX("#26181c"))
    d.box(ctx, cx - 24, cy + 62, 48, 12, 4, HX("#26181c"))
    d.text(ctx, mark("夜"), cx, cy + 6, 44, HX("#2a1414"), weight=1.5)
    d.text(ctx, words("LOGO_NAME"), cx, cy + 170, 46, d.OFF_WHITE, weight=1, box=w - 80)
    d.text(ctx, words("LOGO_SUB"), cx, cy + 226, 26, P.GOLD, box=w - 80)


def title_logo(ctx, w, h):
    for x in (34, w - 34):
        d.line(ctx, [(x, 0), (x, 40)], d.INK, 2)
        d.oval(ctx, x, 84, 26, 38, d.rgrad(x - 5, 80, 40, [(0, HX("#ffb36b")), (1, P.LANTERN_RED)]))
        d.text(ctx, mark("祭"), x, 84, 26, HX("#2a1414"), weight=0.8)
        d.box(ctx, x - 14, 42, 28, 8, 2, HX("#26181c"))
        d.box(ctx, x - 14, 118, 28, 8, 2, HX("#26181c"))
    d.glow(ctx, w / 2, 130, 240, P.GLOW, 0.35)
    # between the two lanterns, which reach in to x 60 and from w - 60
    name = words("TITLE_NAME")
    size = d.fitted(ctx, name, 96, w - 130, 2 * 8 + 3)
    d.paint_text(ctx, name, w / 2, 126, size, HX("#fff3d6"), HX("#c8283a"), 8, "center", 3)
    d.paint_text(ctx, name, w / 2, 126, size, HX("#fff3d6"), None, 0, "center", 0)
    ui.ribbon(ctx, 110, 206, w - 220, 60, HX("#2a3a8a"), words("TITLE_SUB"), 30)


def tap_to_start(ctx, w, h):
    d.box(ctx, 10, 8, w - 20, h - 16, (h - 16) / 2, (0.05, 0.04, 0.15, 0.55), None)
    d.text(ctx, words("TITLE_TAP"), w / 2, h / 2, 36, (1, 1, 1), HX("#c8283a"), 4, weight=1.2,
           box=w - 40)


def plain_button(pressed):
    def paint(ctx, w, h):
        face = HX("#d9d2c4") if pressed else HX("#f7f2e8")
        d.box(ctx, 2, 2, w - 4, h - 4, 12, face, HX("#8a8296"), 3)
        d.box(ctx, 8, 8, w - 16, h - 16, 8, None, (1, 1, 1, 0.6 if not pressed else 0.2), 2)
    return paint


def share_icon(colour, glyph):
    def paint(ctx, w, h):
        d.circle(ctx, w / 2, h / 2, w / 2 - 3, colour, d.INK, 2.5)
        glyph(ctx, w / 2, h / 2)
    return paint


def nodes(ctx, x, y):
    pts = [(x - 12, y), (x + 12, y - 12), (x + 12, y + 12)]
    for p in pts[1:]:
        d.line(ctx, [pts[0], p], (1, 1, 1), 3.5)
    for px, py in pts:
        d.circle(ctx, px, py, 6, (1, 1, 1), None)


def plane(ctx, x, y):
    d.polygon(ctx, [(x - 17, y), (x + 17, y - 14), (x + 6, y + 16), (x - 2, y + 5)], (1, 1, 1), None)
    d.line(ctx, [(x - 2, y + 5), (x + 17, y - 14)], HX("#4aa3e0"), 2)


def mail(ctx, x, y):
    d.box(ctx, x - 16, y - 11, 32, 22, 3, (1, 1, 1), None)
    d.line(ctx, [(x - 14, y - 9), (x, y + 2), (x + 14, y - 9)], HX("#3fae62"), 2.5)


def bubbles(ctx, x, y):
    d.oval(ctx, x - 4, y - 3, 14, 10, (1, 1, 1), None)
    d.oval(ctx, x + 7, y + 7, 11, 8, (1, 1, 1, 0.85), None)
    for k in (-1, 0, 1):
        d.dot(ctx, x - 4 + k * 6, y - 3, 1.8, HX("#e0862a"))


register("logobg.png", SW, SH, logo, FILE, "title and guide")
register("titlelogo.png", 560, 300, title_logo, group="title and guide")
register("Tap_to_start.png", 400, 64, tap_to_start, group="title and guide")
register("prologue.png", SW, SH, prologue, 1, "title and guide")
register("Tutorial01.png", SW, SH, lesson_tap, 1, "title and guide")
register("Tutorial02.png", SW, SH, lesson_stalls, 1, "title and guide")
register("Tutorial03.png", SW, SH, lesson_memories, 2, "title and guide")
register("ending.png", SW, SH, ending, 2, "title and guide")
register("titlebutton.png", 80, 80, plain_button(False), FILE, "title and guide")
register("titlebutton_press.png", 80, 80, plain_button(True), FILE, "title and guide")
register("facebook.png", 64, 64, share_icon(HX("#3b5fa8"), nodes), group="share")
register("twitter.png", 64, 64, share_icon(HX("#4aa3e0"), plane), group="share")
register("line.png", 64, 64, share_icon(HX("#3fae62"), mail), group="share")
register("kakaotalk.png", 64, 64, share_icon(HX("#e0862a"), bubbles), group="share")
