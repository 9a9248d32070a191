"""Window furniture: the dimming backdrop, the title plate, the large and
small pop-up panels, the option panel, the pop-up buttons (close, level up,
open, start) with their pressed looks, the option switches and the level
plates of the stall and event pop-ups.

Panel sizes follow the pop-ups' layouts: the large panel (stall and event
details) reaches from the close button at y 166 to the title at y 840, the
small one (book details) from the share row at y 217 to its title, and both
keep a light band where the dark-grey title label sits. Both pictures are
centred at y 568; the large one leaves its top rows clear so that its edge
stays under the window's money figure (y 1022, size 39), and the small one
reaches further down than up so that four share buttons (the last at
x 564) stand inside its paper.
"""
from . import draw as d, palette as P, ui
from .catalogue import register
from .words import words

LARGE_TOP = 568 + 450       # screen y of the large picture's top edge
LARGE_EDGE = 990            # screen y of the large panel's drawn top edge
SMALL_H = 880
SMALL_TOP = 568 + SMALL_H / 2
SMALL_EDGE = 968            # screen y of the small panel's drawn top edge


def backdrop(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(d.vgrad(0, h, [(0, d.hexc("#06051a", 0.72)), (0.5, d.hexc("#0b0926", 0.6)),
                                  (1, d.hexc("#06051a", 0.72))]))
    ctx.fill()


def title_window(ctx, w, h):
    # opaque: it stands over the heads-up display's money figure
    ui.plate(ctx, 2, 4, w - 6, h - 8, P.PANEL, 1.0, 18)
    d.box(ctx, 10, 14, w - 22, 40, 10, (1, 1, 1, 0.06), None)
    d.box(ctx, 10, 70, w - 22, 46, 12, P.PANEL_DARK, None)
    ui.coin(ctx, 252, 94, 14)
    for x in (16, w - 18):
        d.circle(ctx, x, 10, 4, P.GOLD, d.INK, 1.5)


def title_band(ctx, x, y, w, h):
    d.box(ctx, x, y, w, h, h / 2, P.CREAM, d.INK, 2.5)
    d.box(ctx, x + 5, y + 5, w - 10, h - 10, h / 2 - 5, None, P.CREAM_DARK, 2)


def large_panel(ctx, w, h):
    top = LARGE_TOP - LARGE_EDGE
    ui.panel(ctx, 0, top, w, h - top)
    title_band(ctx, (w - 440) / 2, LARGE_TOP - 840 - 30, 440, 60)
    for x in (40, w - 40):
        d.circle(ctx, x, top + 40, 6, P.GOLD, d.INK, 1.5)


def small_panel(ctx, w, h):
    top = SMALL_TOP - SMALL_EDGE
    ui.panel(ctx, 0, top, w, h - top, P.PANEL_EDGE, d.darker(P.PANEL_EDGE, 0.35))
    ui.paper(ctx, 18, top + 18, w - 36, h - top - 40, 18)
    title_band(ctx, (w - 460) / 2, SMALL_TOP - 840 - 32, 460, 64)
    r = d.rng("small panel")
    for _ in range(40):
        d.dot(ctx, r.uniform(30, w - 30), r.uniform(top + 30, h - 40), r.uniform(1, 2.5),
              P.CREAM_DARK + (0.5,))


def option_panel(ctx, w, h):
    ui.panel(ctx, 0, 0, w, h)
    top = 583.5 + h / 2
    ui.ribbon(ctx, w / 2 - 150, 22, 300, 56, P.STALL_RED, words("OPTION_TITLE"), 30)
    for y, key in ((721, "OPTION_MUSIC"), (615, "OPTION_SOUND"), (519, "OPTION_NOTICE"),
                   (423, "OPTION_GUIDE")):
        py = top - y
        d.box(ctx, 30, py - 36, w - 60, 72, 14, P.PANEL_DARK, None)
        # the row's switch or button stands from x 290 of the panel on
        d.text(ctx, words(key), 56, py, 30, d.OFF_WHITE, align="left", weight=0.6, box=226)


def popup_button(colour, key):
    def paint(pressed):
        return lambda ctx, w, h: ui.button(ctx, w, h, colour, words(key), pressed, 32)
    return paint


def switch(on, pressed=False):
    def paint(ctx, w, h):
        colour = P.BUTTON_GREEN if on else P.BUTTON_GREY
        d.box(ctx, 3, 6, w - 6, h - 10, (h - 10) / 2, d.darker(colour, 0.35), d.INK, 2.5)
        d.box(ctx, 3, 2, w - 6, h - 10, (h - 10) / 2, colour, d.INK, 2.5)
        knob = w - 3 - (h - 10) / 2 if on else 3 + (h - 10) / 2
        d.circle(ctx, knob, h / 2 - 3, (h - 18) / 2, P.CREAM, d.INK, 2.5)
        tx = (3 + knob - (h - 10) / 2) / 2 if on else (knob + (h - 10) / 2 + w - 3) / 2
        room = w - 6 - (h - 10)
        d.text(ctx, words("SWITCH_ON" if on else "SWITCH_OFF"), tx, h / 2 - 3, 26, (1, 1, 1),
               d.darker(colour, 0.5), 3, weight=1, box=room - 8)
    return paint


def level_plate(ctx, w, h):
    """Rows of the stall and event pop-ups: level (label at y 470), marks
    (y 422, five 35 apart from x 458, the last reaching x 612), price of the
    next level (label at y 355). Centred at x 343, so the plate reaches
    further right than the panel's rim to hold the fifth mark."""
    top = 367 + h / 2
    ui.plate(ctx, 8, 2, w - 10, h - 4, P.PANEL_DARK, 0.92, 16)
    for y, key in ((470, "PLATE_LEVEL"), (355, "PLATE_NEXT")):
        py = top - y
        d.box(ctx, 20, py - 22, w - 32, 44, 10, (1, 1, 1, 0.07), None)
        # the level marks and the price labels stand from x 240 of the plate on
        d.text(ctx, words(key), 36, py, 26, P.GOLD, align="left", weight=0.5, box=200)
    ui.coin(ctx, 495 - (343 - w / 2), top - 355, 13)


def caption_plate(key, colour):
    def paint(ctx, w, h):
        d.box(ctx, 2, 2, w - 4, h - 4, 10, colour, d.INK, 2.5)
        d.text(ctx, words(key), w / 2, h / 2, 26, (1, 1, 1), d.darker(colour, 0.5), 2.5, weight=0.5,
               box=w - 20)
    return paint


register("UI_com_BG.png", 640, 1136, backdrop, 0, "windows")
register("UI_cmn_TitleWindow.png", 281, 130, title_window, group="windows")
# 624 wide: the level plate's fifth mark and the fourth share button stay
# inside the panels' inner frames
register("UI_com_PopWomdow_Large.png", 624, 900, large_panel, group="windows")
register("UI_com_PopWomdow_Small.png", 624, SMALL_H, small_panel, group="windows")
register("UI_Option_BG.png", 559, 641, option_panel, group="windows")

BUTTONS = [("UI_com_PopWindow_Button01", 201, P.BUTTON_GREY, "BUTTON_CLOSE"),
           ("UI_com_PopWindow_Button02", 261, P.BUTTON_ORANGE, "BUTTON_LEVEL_UP"),
           ("UI_com_PopWindow_Button03", 261, P.BUTTON_GREEN, "BUTTON_OPEN"),
           ("UI_com_PopWindow_Button04", 261, P.BUTTON_RED, "BUTTON_START")]
for _base, _w, _colour, _label in BUTTONS:
    _paint = popup_button(_colour, _label)
    register(_base + ".png", _w, 81, _paint(False), group="windows")
    register(_base + "_on.png", _w, 81, _paint(True), group="windows")

register("UI_button_09_option_on.png", 160, 64, switch(True), group="windows")
register("UI_button_09_option_off.png", 160, 64, switch(False), group="windows")
register("UI_button_10_option_miru.png", 160, 64,
         lambda ctx, w, h: ui.button(ctx, w, h, P.BUTTON_ORANGE, words("BUTTON_VIEW"), False, 28), group="windows")
register("UI_Yomise_PopWindow_LV01.png", 556, 270, level_plate, group="windows")
# covers the next-level row of a closed stall, its caption and its band (from x 85)
register("UI_Yomise_PopWindow_LV02.png", 308, 56, caption_plate("PLATE_OPEN_PRICE", d.hexc("#3fa58f")),
         group="windows")
register("UI_Event_PopWindow_LV01.png", 229, 56, caption_plate("PLATE_EVENT_LEVEL", d.hexc("#8a4fc0")),
         group="windows")
