"""The cards of the attraction, stall and event windows and their detail
pictures.

The windows line five cards up 127 apart with their centres at y 581.5 and
a level plate (or the call-in button) under each at y 376.5, so a card is
119 wide and a plate 119 x 77; the running mark and the padlock cover a
card exactly. Stall and event details show a larger picture of the stall or
event above the pop-up's level plate.
"""
from . import draw as d, events, palette as P, stalls, ui
from .icons import megaphone
from .words import lines, words
from .catalogue import register

CARD_W, CARD_H = 119, 281
PLATE_W, PLATE_H = 119, 77
H = d.hexc

CALL_SECONDS = (8, 10, 12, 15, 20)   # a visitor every so many seconds, by call length
STALL_PAINTERS = (stalls.paint_goldfish, stalls.paint_candy, stalls.paint_takoyaki,
                  stalls.paint_masks, None)


def card_base(ctx, w, h, colour, title):
    d.box(ctx, 4, 8, w - 6, h - 10, 14, (0, 0, 0, 0.35), None)
    d.box(ctx, 2, 2, w - 6, h - 8, 14, P.CREAM, d.INK, 3)
    d.box(ctx, 2, 2, w - 6, 46, 14, colour, d.INK, 3)
    d.box(ctx, 4, 36, w - 10, 12, 0, colour, None)
    d.text(ctx, title, w / 2 - 1, 25, 24, (1, 1, 1), d.darker(colour, 0.5), 2.5, weight=0.6,
           box=w - 20)


def option_card(i):
    def paint(ctx, w, h):
        card_base(ctx, w, h, P.STALL_RED, words("CALL_TIME%d" % (i + 1)))
        megaphone(ctx, w / 2 - 4, 82, 0.7)
        crowd(ctx, w / 2, 146, i)
        d.box(ctx, 12, 196, w - 24, 62, 10, P.CREAM_DARK, None)
        rate = lines("CALL_RATE", s=CALL_SECONDS[i])
        top = 227 - (len(rate) - 1) * 13
        d.rows(ctx, rate, w / 2 - 1, top, 26, 18, d.DARK_GREY, w - 30, 2, weight=0.4)
    return paint


def crowd(ctx, x, y, n):
    """More heads for the longer call-ins: one to five visitors."""
    colours = (P.STALL_RED, H("#3f7fd0"), H("#3fae62"), H("#e0862a"), H("#8a4fc0"))
    for k in range(n + 1):
        px = x + (k - n / 2) * 18
        py = y + (8 if k % 2 else -8)
        d.box(ctx, px - 11, py + 8, 22, 30, 8, colours[k])
        d.circle(ctx, px, py, 11, P.SKIN)
        d.shape(ctx, lambda px=px, py=py: d.ellipse(ctx, px, py - 5, 11, 7), P.HAIR_BLACK)


def active_mark(ctx, w, h):
    d.box(ctx, 3, 3, w - 8, h - 10, 14, None, H("#ffe066"), 6)
    d.box(ctx, 3, 3, w - 8, h - 10, 14, None, d.INK, 1.5)
    ui.ribbon(ctx, -2, 54, w + 2, 36, H("#ffb02e"), words("CALL_ACTIVE"), 20)


def stall_card(i):
    def paint(ctx, w, h):
        card_base(ctx, w, h, H("#e0862a"), words("STALL%d_NAME" % (i + 1)))
        stall_picture(ctx, i, 8, 64, w - 18, 200)
    return paint


def stall_picture(ctx, i, x, y, w, h):
    """Draws stall i scaled into the box, standing on its bottom edge."""
    pw, ph = (250, 301) if i == 0 else stalls.ICE_CANVAS if i == 4 else (240, 280)
    k = min(w / pw, h / ph)
    ctx.save()
    ctx.translate(x + (w - pw * k) / 2, y + h - ph * k)
    ctx.scale(k, k)
    if STALL_PAINTERS[i]:
        STALL_PAINTERS[i](ctx, pw, ph)
    else:
        stalls.ice_stand(ctx)
    ctx.restore()


def level_icon(level):
    def paint(ctx, w, h):
        colour = P.BUTTON_GREY if level == 0 else (H("#3fa58f"), H("#3f7fd0"), H("#8a4fc0"),
                                                   H("#e0862a"), H("#e0483b"))[level - 1]
        label = words("STALL_CLOSED") if level == 0 else words("STALL_LEVEL", n=level)
        ui.button(ctx, w, h, colour, label, False, 18 if level == 0 else 28)
    return paint


def event_card(e):
    def paint(ctx, w, h):
        colour, light = P.EVENT_COLOURS[e]
        card_base(ctx, w, h, colour, words("EVENT%d_NAME" % (e + 1)))
        d.box(ctx, 10, 62, w - 24, 196, 10, d.hexc("#1d1a40"), None)
        d.glow(ctx, w / 2, 160, 60, light, 0.5)
        events.glyph(ctx, e, w / 2 - 2, 160, 0.95)
    return paint


def lock_cover(ctx, w, h):
    d.box(ctx, 2, 2, w - 6, h - 8, 14, (0.05, 0.04, 0.12, 0.72), None)
    ui.padlock(ctx, w / 2 - 1, h / 2 - 10, 24)


def condition(n):
    def paint(ctx, w, h):
        d.box(ctx, 2, 2, w - 4, h - 4, 10, H("#1d1a40"), P.GOLD, 2.5)
        rows = lines("EVENT_CONDITION", n=n)
        if len(rows) == 1:
            d.text(ctx, rows[0], w / 2, h / 2, 16, P.GOLD, weight=0.3, box=w - 14)
        else:
            d.text(ctx, rows[0], w / 2, h / 2 - 8, 16, P.GOLD, weight=0.3, box=w - 14)
            d.rows(ctx, rows[1:], w / 2, h / 2 + 10, 16, 14, d.OFF_WHITE, w - 14, 1)
    return paint


def event_detail(e):
    """The event's banner, centred at y 713.5; its lower strip holds the
    start row of the pop-up (the start price's label at x 250, y 570, the
    start button at x 458.5, y 589), so the banner reaches below the
    price."""
    def paint(ctx, w, h):
        colour, light = P.EVENT_COLOURS[e]
        d.box(ctx, 2, 2, w - 4, h - 4, 18, d.hexc("#1d1a40"), d.INK, 3)
        d.box(ctx, 8, 8, w - 16, h - 16, 14, None, colour, 4)
        d.glow(ctx, 130, 120, 120, light, 0.45)
        events.glyph(ctx, e, 130, 122, 1.7)
        d.text(ctx, words("EVENT%d_NAME" % (e + 1)), 340, 96, 46, (1, 1, 1), d.darker(colour, 0.4),
               4, weight=1, box=300)
        d.text(ctx, words("EVENT_WORD"), 340, 150, 24, light, weight=0.3, box=300)
        strip = 713.5 + h / 2 - 636
        d.box(ctx, 16, strip, w - 32, h - strip - 14, 12, (0, 0, 0, 0.35), None)
        ui.coin(ctx, 180 - (343 - w / 2), 713.5 + h / 2 - 570, 14)
    return paint


def stall_detail(i):
    def paint(ctx, w, h):
        d.box(ctx, 2, 2, w - 4, h - 4, 18, d.vgrad(0, h, [(0, P.SKY_MID), (1, d.hexc("#3b3043"))]),
              d.INK, 3)
        r = d.rng("detail stars")
        for _ in range(30):
            d.dot(ctx, r.uniform(16, w - 16), r.uniform(12, h * 0.5), r.uniform(0.6, 1.6),
                  (1, 1, 1, 0.7))
        d.glow(ctx, w / 2, h * 0.6, w * 0.45, P.GLOW, 0.35)
        stall_picture(ctx, i, 60, 14, w - 120, h - 24)
        d.box(ctx, 2, 2, w - 4, h - 4, 18, None, P.PANEL_EDGE, 4)
    return paint


register("UI_Yobikomi_Button.png", PLATE_W, PLATE_H,
         lambda ctx, w, h: ui.button(ctx, w, h, P.BUTTON_RED, words("CALL_BUTTON"), False, 24),
         group="cards")
for _i in range(5):
    register("UI_Yobikomi_MainIcon%02d.png" % (_i + 1), CARD_W, CARD_H, option_card(_i),
             group="cards")
register("UI_Event_ActiveIcon.png", CARD_W, CARD_H, active_mark, group="cards")
for _i in range(5):
    register("UI_Yomise_MainIcon%02d.png" % (_i + 1), CARD_W, CARD_H, stall_card(_i), group="cards")
register("UI_Yomise_IconClose.png", PLATE_W, PLATE_H, level_icon(0), group="cards")
for _i in range(1, 6):
    register("UI_Yomise_IconLV%02d.png" % _i, PLATE_W, PLATE_H, level_icon(_i), group="cards")
for _i in range(5):
    register("UI_Event_MainIcon%02d.png" % (_i + 1), CARD_W, CARD_H, event_card(_i), group="cards")
register("UI_Event_CloseIcon.png", CARD_W, CARD_H, lock_cover, group="cards")
for _i in range(3):
    register("UI_Event_ConditionIcon%02d.png" % (_i + 1), PLATE_W, 44, condition(_i + 2),
             group="cards")
for _i in range(5):
    register("UI_Event_PopUPWindow%02d.png" % (_i + 1), 500, 350, event_detail(_i), "file",
             "details")
    register("UI_Yomise_PopWindow_Illust%02d.png" % (_i + 1), 480, 300, stall_detail(_i), "file",
             "details")
