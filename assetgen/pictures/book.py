"""The memories window: the book page with its six frames, the page dots
and arrows, the entry marks (new, rare, unread letter), the star and heart
icons of the detail pop-up with their captions, the letter buttons, the
favourite-event badges and the dotted separator.

The page is centred at (pageX, 687.5) and its frames sit where the window
puts the entries: columns at x 193 and 447, rows at y 834, 645 and 457.
"""
from . import draw as d, events, palette as P, ui
from .catalogue import register
from .words import words

PAGE_W, PAGE_H = 600, 751
H = d.hexc


def page_xy(x, y):
    """Page pixel of a screen point on the current page."""
    return x - 320 + PAGE_W / 2, PAGE_H / 2 - (y - 687.5)


def page(ctx, w, h):
    ui.panel(ctx, 0, 0, w, h, H("#5a3a28"), P.PANEL_EDGE, 26)
    ui.paper(ctx, 20, 20, w - 40, h - 44, 16)
    for x in (60, w - 60):
        d.circle(ctx, x, 44, 7, P.STALL_RED, d.INK, 2)
    for x in (193, 447):
        for y in (834, 645, 457):
            px, py = page_xy(x, y)
            d.box(ctx, px - 116, py - 86, 232, 172, 16, H("#efe2c4"), H("#c9a46a"), 2.5)
            d.box(ctx, px - 108, py - 78, 216, 156, 12, None, H("#fff8e8"), 2)
    d.line(ctx, [(w / 2, 100), (w / 2, h - 40)], H("#d9c6a0"), 2)


def star_icon(full):
    return lambda ctx, w, h: ui.star(ctx, w / 2, h / 2 + 1, w / 2 - 2,
                                     P.GOLD if full else H("#b7b2c2"))


def heart_icon(full):
    def paint(ctx, w, h):
        d.heart_path(ctx, w / 2, h / 2 + 1, w / 2 - 5)
        d.paint_path(ctx, H("#ff5f8a") if full else H("#c9c0cf"), d.INK, 2.2)
        if full:
            d.dot(ctx, w / 2 - 6, h / 2 - 3, 2.5, (1, 1, 1, 0.8))
    return paint


def caption(key, colour):
    def paint(ctx, w, h):
        d.box(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2, colour, d.INK, 2)
        d.text(ctx, words(key), w / 2, h / 2, h * 0.56, (1, 1, 1), d.darker(colour, 0.5), 2,
               weight=0.4, box=w - 16)
    return paint


def page_dot(current):
    def paint(ctx, w, h):
        d.circle(ctx, w / 2, h / 2, w / 2 - 2, P.GOLD if current else H("#8f8aa0"), d.INK, 2)
        if current:
            d.dot(ctx, w / 2 - 3, h / 2 - 3, 2.5, (1, 1, 1, 0.8))
    return paint


def page_arrow(ctx, w, h):
    """Points left; the window mirrors it for the right arrow."""
    d.polygon(ctx, [(4, h / 2), (w - 6, 4), (w - 16, h / 2), (w - 6, h - 4)], P.GOLD, d.INK, 3)
    d.polygon(ctx, [(12, h / 2), (w - 12, 12), (w - 19, h / 2)], (1, 1, 1, 0.45), None)


def envelope(ctx, x, y, w, h, seal=H("#e8243c")):
    d.box(ctx, x, y, w, h, 4, H("#fff8e8"), d.INK, 2.2)
    d.line(ctx, [(x + 2, y + 2), (x + w / 2, y + h * 0.55), (x + w - 2, y + 2)], d.INK, 2)
    d.heart_path(ctx, x + w / 2, y + h * 0.55, h * 0.22)
    d.paint_path(ctx, seal, d.INK, 1.2)


def letter_mark(ctx, w, h):
    """The unread-letter badge; tilted towards the entry it belongs to."""
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(0.18)
    envelope(ctx, -w / 2 + 5, -h / 2 + 7, w - 10, h - 14)
    ctx.restore()


def letter_button(n):
    def paint(ctx, w, h):
        colour = (H("#e07aa8"), H("#8a4fc0"))[n - 1]
        ui.button(ctx, w, h, colour, None, False)
        envelope(ctx, 12, 16, 44, 32)
        d.text(ctx, words("BOOK_LETTER%d" % n), (60 + w - 10) / 2, 36, 26, (1, 1, 1),
               d.darker(colour, 0.5), 3, weight=0.6, box=w - 70)
    return paint


def event_badge(e):
    def paint(ctx, w, h):
        colour, light = P.EVENT_COLOURS[e]
        d.circle(ctx, w / 2, h / 2 - 6, w / 2 - 6, H("#1d1a40"), colour, 5)
        d.glow(ctx, w / 2, h / 2 - 8, w / 2 - 12, light, 0.45)
        events.glyph(ctx, e, w / 2, h / 2 - 10, 0.62)
        ui.ribbon(ctx, 0, h - 34, w, 30, colour, words("BOOK_FAVOURITE"), 13)
    return paint


def separator(ctx, w, h):
    for x in range(4, w - 2, 12):
        d.dot(ctx, x, h / 2, 2.5, H("#b9a98a"))


register("UI_zukan_BG.png", PAGE_W, PAGE_H, page, group="memories book")
register("UI_zukan_info01.png", 84, 32, caption("BOOK_RARITY", H("#e0862a")), group="memories book")
register("UI_zukan_info02.png", 130, 32, caption("BOOK_FRIENDSHIP", H("#e07aa8")), group="memories book")
register("UI_zukan_info03.png", 32, 30, heart_icon(True), group="memories book")
register("UI_zukan_info04.png", 32, 30, heart_icon(False), group="memories book")
register("UI_zukan_info05.png", 32, 32, star_icon(True), group="memories book")
register("UI_zukan_info06.png", 32, 32, star_icon(False), group="memories book")
register("UI_zukan_info07.png", 25, 25, page_dot(True), group="memories book")
register("UI_zukan_info08.png", 25, 25, page_dot(False), group="memories book")
register("UI_com_Icon_rare.png", 64, 30,
         lambda ctx, w, h: ui.badge_new(ctx, w, h, words("BOOK_RARE"), H("#e0a21e")), group="memories book")
register("UI_com_Icon_newletter.png", 48, 40, letter_mark, group="memories book")
register("UI_com_Icon_yajirushi.png", 44, 57, page_arrow, group="memories book")
register("UI_zukan_letter01.png", 131, 85, letter_button(1), group="memories book")
register("UI_zukan_letter02.png", 131, 85, letter_button(2), group="memories book")
for _e in range(5):
    register("UI_zukan_event%02d.png" % (_e + 1), 111, 111, event_badge(_e), group="memories book")
register("UI_com_dot.png", 501, 6, separator, group="memories book")
