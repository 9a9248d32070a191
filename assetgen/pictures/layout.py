"""Where the game puts the street pictures, in world coordinates.

The world is the two streets as one tall picture, in street units with y up:
the lower street spans y 0..1136 and the upper one 1136..2272. "BG02.png"
(640 x 1586) leads the scroll at y Y and is drawn over Y - 793 .. Y + 793; an
item at table position (x, y) sits at Y - 793 + y, so table y is measured
from the bottom of "BG02.png", which is world y 1131 whatever the scroll.
"BG01.png" (640 x 1136) is centred 1361 lower and ends exactly where
"BG02.png" begins. With the scroll positions Y = 343, 793 and 1904 the screen
shows world y 1581..2717, 1131..2267 and 20..1156, always covered.
"""

BG02_BOTTOM = 1131          # world y of the bottom edge of "BG02.png"
BG02_H = 1586
BG01_H = 1136
WORLD_BOTTOM = BG02_BOTTOM - BG01_H      # -5
WORLD_TOP = BG02_BOTTOM + BG02_H         # 2717
WORLD_W = 640


def table(x, y):
    """World position of an item placed by the street placement formula."""
    return x, BG02_BOTTOM + y


# lantern table A (tops of "UI_cmn_light02.png" 0..6, "UI_cmn_light01.png" 7..12)
LIGHTS_TOP = [table(x, y) for x, y in (
    (600.5, 1081), (509.5, 1029), (399.5, 1007), (268.5, 989), (143.5, 1004),
    (36.5, 1045), (918.5, 874), (495.5, 256), (365.5, 261), (238.5, 292),
    (114.5, 341), (17.5, 402), (984.5, 591))]
# lantern table B, placed 1136 lower than the formula gives
LIGHTS_BOTTOM = [(x, BG02_BOTTOM + y - 1136) for x, y in (
    (29.5, 1132), (126.5, 1141), (199.5, 1096), (327.5, 1051), (418.5, 1069),
    (511.5, 1087), (597.5, 1042))]

STALLS = [table(x, y) for x, y in (
    (147, -512.5), (517, 391), (320, -208), (187, 518), (415, -847))]
STALL5_BACK = (508.5, BG02_BOTTOM - 585)        # "BG_yomise05_1.png"
BG03 = (231, BG02_BOTTOM + 500.5)                # "BG03.png"

# walking areas, for keeping the ground calm where visitors walk
LOWER_POINTS = [(73, 253), (198, 253), (378, 253), (541, 253), (258, 382), (336, 514),
                (435, 649), (93, 703), (253, 713), (375, 723), (550, 723)]
UPPER_POINTS = [(99, 1571), (208, 1523), (360, 1504), (295, 1526), (559, 1478), (613, 1351)]

TERRACE_EDGE = 1140        # top of the stone wall between the streets
HORIZON = 1700             # far edge of the upper street's ground
