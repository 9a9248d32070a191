"""The heads-up display at the top of the street screen: its background
plates, the money icon the coins fly into, the two gauges and the three
notice banners.

"UI_top_MainUI_BG.png" is centred at (320, 936) and so spans screen y
736..1136; it draws only plates behind the labels (money at the left, the
calendar card at x 200..264, the gauge captions and gauges to the right) and
stays clear elsewhere, so the lanterns strung across the top of the streets
show through. The gauge bars are one pixel wide: the HUD stretches them up
to 230 times.
"""
from . import draw as d, palette as P, ui
from .catalogue import register
from .words import words

TOP = 1136  # screen y of the panel's top edge


def sy(y):
    """Panel row of a screen height."""
    return TOP - y


def main_bg(ctx, w, h):
    ui.plate(ctx, 6, sy(1122), 540, sy(986) - sy(1122), alpha=0.8, r=18)
    d.box(ctx, 14, sy(1114), 174, sy(1062) - sy(1114), 14, P.PANEL_DARK + (0.9,), None)
    calendar(ctx)
    for y in (1101, 1030):
        d.box(ctx, 282, sy(y + 18), 252, 36, 10, (0, 0, 0, 0.25), None)
    d.circle(ctx, 540, sy(1122) + 4, 5, P.GOLD)
    d.circle(ctx, 12, sy(1122) + 4, 5, P.GOLD)


def calendar(ctx):
    x0, x1 = 200, 264
    top, bottom = sy(1110), sy(1002)
    d.box(ctx, x0 + 2, top + 4, x1 - x0, bottom - top, 6, (0, 0, 0, 0.35), None)
    d.box(ctx, x0, top, x1 - x0, bottom - top, 6, P.CREAM)
    d.box(ctx, x0, top, x1 - x0, 12, 4, P.STALL_RED)
    for x in (x0 + 16, x1 - 16):
        d.circle(ctx, x, top + 6, 3, P.CREAM, d.INK, 1.5)
    mid = sy(1054)
    ctx.new_path()
    ctx.set_dash([3, 3])
    d.line(ctx, [(x0 + 6, mid), (x1 - 6, mid)], d.hexc("#b9a98a"), 1.5)
    ctx.set_dash([])
    d.text(ctx, words("CALENDAR_MONTH"), x1 - 8, sy(1064), 11, P.STALL_RED, box=14)
    d.text(ctx, words("CALENDAR_DAY"), x1 - 8, sy(1012), 11, P.STALL_RED, box=14)


def money_icon(ctx, w, h):
    """A purse with a clasp, coins peeking out: the coins' destination."""
    cx, cy = w / 2, h / 2 + 4
    ui.coin(ctx, cx + 14, cy - 16, 9)
    ui.coin(ctx, cx - 12, cy - 18, 8)
    d.blob(ctx, [(cx - 24, cy - 6), (cx + 24, cy - 6), (cx + 27, cy + 16), (cx, cy + 24),
                 (cx - 27, cy + 16)], d.hexc("#e0483b"), d.INK, 2.5, tension=0.4)
    d.box(ctx, cx - 25, cy - 11, 50, 8, 3, P.GOLD, d.INK, 2)
    for k in (-1, 1):
        d.circle(ctx, cx + k * 4, cy - 14, 4, P.GOLD, d.INK, 1.5)
    for x in (cx - 12, cx, cx + 12):
        d.dot(ctx, x, cy + 8, 2, d.hexc("#ffd2a8"))


def bar(colour):
    def paint(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(d.vgrad(0, h, [(0, d.lighter(colour, 0.45)), (0.45, colour),
                                      (1, d.darker(colour, 0.25))]))
        ctx.fill()
    return paint


def gauge_back(ctx, w, h):
    d.box(ctx, 1, 1, w - 2, h - 2, h / 2 - 1, d.hexc("#120f2a"), None)


def gauge_frame(ctx, w, h):
    """The rim drawn over the bar; its inside is clear so the bar shows."""
    ctx.new_path()
    d.rrect(ctx, 0, 0, w, h, h / 2)
    d.rrect(ctx, 4, 5, w - 8, h - 10, (h - 10) / 2)
    ctx.set_fill_rule(1)  # even-odd: fill only the rim
    d.source(ctx, P.PANEL_EDGE)
    ctx.fill_preserve()
    ctx.set_fill_rule(0)
    d.source(ctx, d.INK)
    ctx.set_line_width(1.5)
    ctx.stroke()
    d.shine(ctx, 10, 1.5, w - 20, 2.5, 0.45)


def notice(key, colour):
    def paint(ctx, w, h):
        ui.ribbon(ctx, 0, 0, w, h, colour, words(key), h * 0.52)
    return paint


register("UI_top_MainUI_BG.png", 640, 400, main_bg, group="heads-up display")
register("UI_com_Icon_OP.png", 60, 61, money_icon, group="heads-up display")
register("UI_Top_Graph_Bar01.png", 1, 16, bar(d.hexc("#ff6fa8")), group="heads-up display")
register("UI_Top_Graph_Bar02.png", 1, 16, bar(d.hexc("#7ed957")), group="heads-up display")
register("UI_Top_Graph_BG01.png", 244, 26, gauge_back, group="heads-up display")
register("UI_Top_Graph_BG02.png", 244, 26, gauge_frame, group="heads-up display")
register("UI_top_text01.png", 440, 42, notice("NOTICE_VISITOR", P.STALL_RED),
         group="heads-up display")
register("UI_top_text02.png", 440, 42, notice("NOTICE_KEEPSAKE", d.hexc("#3f7fd0")),
         group="heads-up display")
register("UI_top_text03.png", 440, 42, notice("NOTICE_LETTER", d.hexc("#e0862a")),
         group="heads-up display")
