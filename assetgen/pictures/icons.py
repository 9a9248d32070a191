"""The icon bar: four main icons along the bottom (call in customers,
stalls, events, memories) and the one an open window's icon turns into
("close"), the option button, the street switch and the "new" badge.

Main icons sit 148 apart at y 148 and are hit on their middle 90 % x 60 %,
so each is a plaque nearly 148 wide with its picture in the middle; the
badge sits on the memories icon's top left corner.
"""
import math

from . import draw as d, palette as P, stalls, ui
from .catalogue import register
from .decoration import mark
from .words import words

ICON_W, ICON_H = 137, 150


def plaque(ctx, w, h, colour, label):
    d.box(ctx, 6, 14, w - 12, h - 20, 24, (0, 0, 0, 0.35), None)
    d.box(ctx, 4, 8, w - 8, h - 20, 24, d.vgrad(8, h, [(0, d.lighter(colour, 0.2)), (1, colour)]),
          d.INK, 3)
    d.box(ctx, 12, 16, w - 24, h - 60, 18, P.CREAM, d.darker(colour, 0.4), 2)
    d.text(ctx, label, w / 2, h - 30, 26, (1, 1, 1), d.darker(colour, 0.55), 3, weight=0.8,
           box=w - 20)


def megaphone(ctx, x, y, s):
    d.polygon(ctx, [(x - 26 * s, y - 8 * s), (x + 16 * s, y - 26 * s), (x + 16 * s, y + 26 * s),
                    (x - 26 * s, y + 8 * s)], P.STALL_RED)
    d.oval(ctx, x + 16 * s, y, 8 * s, 26 * s, d.hexc("#ffd2a8"))
    d.box(ctx, x - 34 * s, y - 9 * s, 10 * s, 18 * s, 3, d.hexc("#f4f4f0"))
    for k in range(3):
        d.curve(ctx, [(x + 30 * s + k * 6, y - 16 * s + k * 2), (x + 36 * s + k * 7, y),
                      (x + 30 * s + k * 6, y + 16 * s - k * 2)], P.GOLD, 2.5)


def mini_stall(ctx, x, y, s):
    d.box(ctx, x - 32 * s, y - 6 * s, 64 * s, 34 * s, 3, P.CREAM)
    ctx.save()
    ctx.translate(x - 36 * s, y - 34 * s)
    ctx.scale(s, s)
    stalls.awning(ctx, 0, 72, 6, 18, (P.STALL_RED, P.STALL_WHITE), 5)
    ctx.restore()
    d.text(ctx, mark("店"), x, y + 12 * s, 20 * s, P.STALL_RED, weight=0.8)


def taiko(ctx, x, y, s):
    d.box(ctx, x - 28 * s, y - 16 * s, 56 * s, 40 * s, 12 * s, d.hexc("#a8442c"))
    d.oval(ctx, x, y - 16 * s, 28 * s, 9 * s, d.hexc("#f6efe0"))
    for k in range(-2, 3):
        d.dot(ctx, x + k * 11 * s, y - 2 * s, 2 * s, P.GOLD)
    for k in (-1, 1):
        d.limb(ctx, [(x + k * 10 * s, y - 22 * s), (x + k * 30 * s, y - 40 * s)], 4, P.WOOD_LIGHT,
               d.INK, 1.5)


def album(ctx, x, y, s):
    d.box(ctx, x - 28 * s, y - 26 * s, 56 * s, 52 * s, 4, d.hexc("#3f7fd0"))
    d.box(ctx, x - 20 * s, y - 26 * s, 6 * s, 52 * s, 0, d.hexc("#2a5aa0"), None)
    d.box(ctx, x - 8 * s, y - 14 * s, 30 * s, 20 * s, 2, P.CREAM)
    ui.star(ctx, x + 7 * s, y - 4 * s, 8 * s)
    d.heart_path(ctx, x + 16 * s, y + 16 * s, 6 * s)
    d.paint_path(ctx, d.hexc("#ff6f8f"), d.INK, 1.5)


def cross(ctx, x, y, s):
    for a in (math.pi / 4, -math.pi / 4):
        dx, dy = math.cos(a) * 24 * s, math.sin(a) * 24 * s
        d.limb(ctx, [(x - dx, y - dy), (x + dx, y + dy)], 12 * s, d.hexc("#e0483b"))


def main_icon(colour, key, glyph):
    def paint(ctx, w, h):
        plaque(ctx, w, h, colour, words(key))
        glyph(ctx, w / 2, 58, 1.0)
    return paint


def option_button(pressed):
    def paint(ctx, w, h):
        top = ui.DEPTH if pressed else 0
        if not pressed:
            d.circle(ctx, w / 2, h / 2 + 3, w / 2 - 3, d.darker(P.PANEL, 0.3))
        d.circle(ctx, w / 2, h / 2 + top - 1, w / 2 - 3, d.darker(P.PANEL, 0.2) if pressed else P.PANEL)
        d.circle(ctx, w / 2, h / 2 + top - 1, w / 2 - 9, None, P.PANEL_EDGE, 2.5)
        ui.gear(ctx, w / 2, h / 2 + top - 6, 17)
        d.text(ctx, words("ICON_OPTION"), w / 2, h / 2 + top + 20, 12, (1, 1, 1), d.INK, 2,
               box=w - 12)
    return paint


def move_button(key, up, pressed):
    def paint(ctx, w, h):
        ui.button(ctx, w, h, d.hexc("#3fa58f"), words(key), pressed, 20,
                  icon=lambda c, x, y, r: ui.arrow(c, x, y, r, up))
    return paint


def new_badge(ctx, w, h):
    ui.badge_new(ctx, w, h, words("BADGE_NEW"))


ICONS = [
    ("UI_Top_MainIcon01.png", d.hexc("#e0483b"), "ICON_CALL", megaphone),
    ("UI_Top_MainIcon02.png", d.hexc("#e0862a"), "ICON_STALLS", mini_stall),
    ("UI_Top_MainIcon03.png", d.hexc("#8a4fc0"), "ICON_EVENTS", taiko),
    ("UI_Top_MainIcon04.png", d.hexc("#3f7fd0"), "ICON_MEMORIES", album),
    ("UI_Top_MainIcon05.png", d.hexc("#6c6880"), "ICON_CLOSE", cross),
]
for _name, _colour, _label, _glyph in ICONS:
    register(_name, ICON_W, ICON_H, main_icon(_colour, _label, _glyph), group="icon bar")
register("UI_Top_Button_Option.png", 76, 77, option_button(False), group="icon bar")
register("UI_Top_Button_Option_on.png", 76, 77, option_button(True), group="icon bar")
register("UI_Top_Button_Move01.png", 147, 63, move_button("STREET_LOWER", False, False), group="icon bar")
register("UI_Top_Button_Move01_on.png", 147, 63, move_button("STREET_LOWER", False, True), group="icon bar")
register("UI_Top_Button_Move02.png", 147, 63, move_button("STREET_UPPER", True, False), group="icon bar")
register("UI_Top_Button_Move02_on.png", 147, 63, move_button("STREET_UPPER", True, True), group="icon bar")
register("UI_com_Icon_new.png", 72, 36, new_badge, group="icon bar")
