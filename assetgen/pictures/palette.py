"""The colours of the festival night, shared by every painter."""
from .draw import hexc

SKY_TOP = hexc("#070620")
SKY_MID = hexc("#15133f")
SKY_LOW = hexc("#2c2460")
HAZE = hexc("#ff9b4f")
MOON = hexc("#fff3c4")

LANTERN_RED = hexc("#d9352c")
LANTERN_DARK = hexc("#8e1d1d")
PAPER = hexc("#fff3d6")
GLOW = hexc("#ffd77a")
FEVER_PINK = hexc("#ff5fa8")
FEVER_GOLD = hexc("#ffe066")

STALL_RED = hexc("#cc2d3a")
STALL_WHITE = hexc("#f6f0e4")
WOOD = hexc("#8a5a34")
WOOD_DARK = hexc("#55341f")
WOOD_LIGHT = hexc("#b98555")
VERMILION = hexc("#d7462c")
STONE = hexc("#6f6a7e")
STONE_DARK = hexc("#4a4659")

GROUND = hexc("#3b3043")
GROUND_LIT = hexc("#6b5246")
PATH = hexc("#5d5058")
GRASS = hexc("#1f3a3a")
TREE = hexc("#142634")

PANEL = hexc("#2a2457")
PANEL_DARK = hexc("#1a1640")
PANEL_EDGE = hexc("#c99a4e")
CREAM = hexc("#f7ecd3")
CREAM_DARK = hexc("#e3d0aa")
GOLD = hexc("#f3c13a")
GOLD_DARK = hexc("#b9811c")
BUTTON_RED = hexc("#e0483b")
BUTTON_GREEN = hexc("#3fae62")
BUTTON_BLUE = hexc("#3f7fd0")
BUTTON_ORANGE = hexc("#f08a2a")
BUTTON_GREY = hexc("#8b8596")
PINK = hexc("#f49ac1")

SKIN = hexc("#ffd9b8")
SKIN_TAN = hexc("#eab58c")
SKIN_PALE = hexc("#fff0e6")
BLUSH = hexc("#ff8f8f", 0.55)
HAIR_BLACK = hexc("#2b2430")
HAIR_BROWN = hexc("#6b4226")
HAIR_GREY = hexc("#b9b6c2")
HAIR_WHITE = hexc("#efeef5")

# the five festival events (bon dance, test of courage, portable shrine,
# taiko drums, floating lanterns): main colour and light colour
EVENT_COLOURS = (
    (hexc("#e2574c"), hexc("#ffd2c4")),
    (hexc("#3fa58f"), hexc("#c5f3dc")),
    (hexc("#d9a21e"), hexc("#fff0b0")),
    (hexc("#a8442c"), hexc("#ffc9a8")),
    (hexc("#3f7fd0"), hexc("#bfe3ff")),
)
