"""A small figure kit for the festival visitors: a big-headed person built
from a look (build, clothes, hair, face, arm pose), facing left.

Every visitor picture faces left when not mirrored, so faces look left, the
back of the hair is on the right and hands hold props out on the left.
Parts are drawn back to front: back arm, legs, clothes, front arm, head,
hair, hat; a look's callables draw props behind ("back") or on top ("front").
"""
import math
from dataclasses import dataclass, field

from . import draw as d, palette as P

BUILDS = {
    #            head  torso  legs  shoulder  hip  arm
    "kid":      (24,   30,    20,   30,       30,  24),
    "small":    (22,   26,    16,   26,       26,  20),
    "adult":    (24,   44,    30,   36,       32,  34),
    "tall":     (24,   48,    36,   36,       30,  38),
    "stout":    (25,   46,    28,   48,       50,  34),
    "elder":    (23,   38,    24,   32,       30,  30),
    "chubby":   (25,   36,    18,   44,       50,  26),
}


@dataclass
class Look:
    build: str = "adult"
    skin: tuple = P.SKIN
    hair: str = "neat"
    hair_colour: tuple = P.HAIR_BLACK
    top: str = "tee"               # tee, shirt, yukata, happi, suit, robe, coat, apron, tank
    top_colour: tuple = P.STALL_RED
    accent: tuple = P.STALL_WHITE  # collar, obi, trim, tie
    bottom: str = "pants"          # pants, shorts, long, hakama, none (bare legs), ghost
    bottom_colour: tuple = d.hexc("#3a3f66")
    feet: str = "shoes"            # shoes, geta, zori
    eyes: str = "dot"              # dot, happy, closed, sharp, round
    mouth: str = "smile"           # smile, open, flat, grin, o
    brows: str = "none"            # none, up, down, thick
    blush: bool = True
    nose: bool = False
    arms: tuple = (10, 20)         # back arm, front arm: degrees forward from hanging
    sleeve: tuple = None           # sleeve colour, default top colour
    back: list = field(default_factory=list)
    mid: list = field(default_factory=list)    # over the clothes, under the head
    front: list = field(default_factory=list)
    hat: object = None
    lean: float = 0.0              # body tilt in degrees, positive = forward (left)
    pattern: str = None            # dots, stripes, flowers
    dx: float = 0.0                # body shift to the right, room for props held out left


class Body:
    """Joint positions of one figure on its canvas."""

    def __init__(self, look, w, h):
        head, torso, legs, shoulder, hip, arm = BUILDS[look.build]
        self.look, self.w, self.h = look, w, h
        self.r, self.arm = head, arm
        self.ground = h - 4
        self.cx = w / 2 + 4 + look.dx
        self.hip_y = self.ground - legs
        self.sh_y = self.hip_y - torso
        self.sw, self.hw = shoulder, hip
        self.hx, self.hy = self.cx - 2, self.sh_y - head * 0.82

    def shoulder(self, front):
        return (self.cx + (-1 if front else 1) * (self.sw / 2 - 4), self.sh_y + 6)

    def hand(self, front, angle=None):
        a = math.radians(self.look.arms[1 if front else 0] if angle is None else angle)
        x, y = self.shoulder(front)
        return x - math.sin(a) * self.arm, y + math.cos(a) * self.arm


# -- body parts ------------------------------------------------------------------

def arm(ctx, b, front):
    s = b.look
    sx, sy = b.shoulder(front)
    hx, hy = b.hand(front)
    sleeve = s.sleeve or s.top_colour
    wide = s.top in ("yukata", "robe", "kimono")
    d.limb(ctx, [(sx, sy), (hx, hy)], 11 if wide else 9, sleeve)
    if wide:
        mx, my = (sx + hx) / 2, (sy + hy) / 2
        d.polygon(ctx, [(sx + 4, sy), (mx + 7, my + 2), (mx + 2, my + 14), (sx + 6, sy + 12)],
                  sleeve)
    d.circle(ctx, hx, hy, 5.5, s.skin, d.INK, 2)


def legs(ctx, b):
    s = b.look
    colour = s.skin if s.bottom in ("shorts", "none") else s.bottom_colour
    for k in (-1, 1):
        x = b.cx + k * b.hw / 4
        d.limb(ctx, [(x, b.hip_y - 4), (x + 1, b.ground - 4)], 10, colour)
    feet(ctx, b)


def feet(ctx, b):
    s = b.look
    for k in (-1, 1):
        x = b.cx + k * b.hw / 4 - 3
        if s.feet == "geta":
            d.box(ctx, x - 8, b.ground - 5, 17, 5, 1.5, P.WOOD_LIGHT, d.INK, 1.5)
            d.line(ctx, [(x - 3, b.ground - 6), (x + 1, b.ground - 10)], P.STALL_RED, 2)
        elif s.feet == "zori":
            d.oval(ctx, x, b.ground - 3, 8, 3, d.hexc("#e8d8b0"), d.INK, 1.5)
        else:
            d.oval(ctx, x - 1, b.ground - 4, 8, 4.5, d.hexc("#3a2a30"), d.INK, 1.5)


def torso(ctx, b):
    s = b.look
    top, hip = b.sh_y, b.hip_y + (4 if s.bottom != "long" else 0)
    pts = [(b.cx - b.sw / 2, top + 4), (b.cx - b.sw / 2 + 5, top - 1), (b.cx + b.sw / 2 - 5, top - 1),
           (b.cx + b.sw / 2, top + 4), (b.cx + b.hw / 2, hip), (b.cx - b.hw / 2, hip)]
    d.blob(ctx, pts, s.top_colour, d.INK, 2.5, tension=0.25)
    pattern(ctx, b, top, hip)
    TOPS.get(s.top, lambda c, b: None)(ctx, b)


def pattern(ctx, b, top, bottom):
    s = b.look
    if not s.pattern:
        return
    r = d.rng("pattern" + str(s.top_colour))
    for _ in range(10):
        x = b.cx + r.uniform(-b.hw / 2 + 5, b.hw / 2 - 5)
        y = r.uniform(top + 6, bottom - 4)
        if s.pattern == "dots":
            d.dot(ctx, x, y, 2.2, s.accent + (0.9,))
        elif s.pattern == "flowers":
            for a in range(5):
                ang = a * 2 * math.pi / 5
                d.dot(ctx, x + 2.6 * math.cos(ang), y + 2.6 * math.sin(ang), 1.8, s.accent)
            d.dot(ctx, x, y, 1.4, d.hexc("#ffe066"))


def long_skirt(ctx, b):
    s = b.look
    colour = s.bottom_colour if s.bottom == "hakama" else s.top_colour
    pts = [(b.cx - b.hw / 2, b.hip_y - 6), (b.cx + b.hw / 2, b.hip_y - 6),
           (b.cx + b.hw / 2 + 5, b.ground - 5), (b.cx - b.hw / 2 - 5, b.ground - 5)]
    d.polygon(ctx, pts, colour)
    if s.bottom == "hakama":
        d.line(ctx, [(b.cx, b.hip_y), (b.cx, b.ground - 6)], d.darker(colour, 0.3), 2)
    else:
        d.line(ctx, [(b.cx - 4, b.hip_y - 4), (b.cx - 8, b.ground - 6)], d.darker(colour, 0.3), 1.5)


def shorts(ctx, b):
    s = b.look
    y = b.hip_y - 8
    d.box(ctx, b.cx - b.hw / 2 - 1, y, b.hw + 2, 14, 3, s.bottom_colour)


# -- clothes details -------------------------------------------------------------

def collar_v(ctx, b, colour, depth=16):
    x, y = b.cx - 3, b.sh_y
    d.polygon(ctx, [(x - 8, y), (x + 8, y), (x - 2, y + depth)], b.look.skin, d.INK, 1.8)
    d.line(ctx, [(x + 8, y), (x - 4, y + depth + 4)], colour, 3)
    d.line(ctx, [(x - 8, y), (x, y + depth - 2)], colour, 3)


def obi(ctx, b, colour, height=9):
    y = b.hip_y - 16
    d.box(ctx, b.cx - b.hw / 2 - 1, y, b.hw + 2, height, 2, colour)


def top_yukata(ctx, b):
    collar_v(ctx, b, b.look.accent)
    obi(ctx, b, b.look.accent)


def top_happi(ctx, b):
    s = b.look
    collar_v(ctx, b, s.accent, 22)
    d.line(ctx, [(b.cx + 5, b.sh_y + 2), (b.cx + 7, b.hip_y + 2)], s.accent, 4)
    d.box(ctx, b.cx - b.hw / 2, b.hip_y - 4, b.hw, 6, 1, s.accent, d.INK, 1.2)


def top_suit(ctx, b):
    s = b.look
    x, y = b.cx - 3, b.sh_y
    d.polygon(ctx, [(x - 9, y), (x + 9, y), (x, y + 22)], d.hexc("#f4f4f8"), d.INK, 1.5)
    d.polygon(ctx, [(x - 2, y + 3), (x + 2, y + 3), (x + 3, y + 20), (x, y + 24), (x - 3, y + 20)],
              s.accent, d.INK, 1.2)
    d.line(ctx, [(x - 9, y), (x, y + 24)], d.darker(s.top_colour, 0.35), 2)
    d.line(ctx, [(x + 9, y), (x, y + 24)], d.darker(s.top_colour, 0.35), 2)


def top_shirt(ctx, b):
    x, y = b.cx - 3, b.sh_y
    d.polygon(ctx, [(x - 9, y - 1), (x, y + 7), (x + 9, y - 1), (x + 6, y + 5), (x, y + 9),
                    (x - 6, y + 5)], b.look.accent, d.INK, 1.5)
    for k in range(3):
        d.dot(ctx, x, y + 14 + k * 8, 1.5, d.INK)


def top_tank(ctx, b):
    d.oval(ctx, b.cx - 3, b.sh_y + 1, 8, 5, b.look.skin, None)


def top_apron(ctx, b):
    s = b.look
    d.box(ctx, b.cx - b.hw / 2 + 3, b.sh_y + 12, b.hw - 6, b.hip_y - b.sh_y + 10, 4, s.accent)
    d.box(ctx, b.cx - 8, b.sh_y + 22, 14, 10, 2, d.lighter(s.accent, 0.3), d.INK, 1.5)


def top_coat(ctx, b):
    s = b.look
    d.line(ctx, [(b.cx - 4, b.sh_y + 2), (b.cx - 6, b.hip_y + 4)], d.darker(s.top_colour, 0.3), 2)
    d.polygon(ctx, [(b.cx - 12, b.sh_y), (b.cx + 6, b.sh_y), (b.cx - 3, b.sh_y + 16)],
              d.lighter(s.top_colour, 0.15), d.INK, 1.5)
    d.box(ctx, b.cx - b.hw / 2, b.hip_y - 16, b.hw, 6, 1, d.darker(s.top_colour, 0.2), d.INK, 1.2)


TOPS = {"yukata": top_yukata, "kimono": top_yukata, "robe": top_yukata, "happi": top_happi,
        "suit": top_suit, "shirt": top_shirt, "tank": top_tank, "apron": top_apron,
        "coat": top_coat}


# -- head ------------------------------------------------------------------------

def head(ctx, b):
    s = b.look
    d.circle(ctx, b.hx + b.r * 0.55, b.hy + 3, 5.5, s.skin, d.INK, 2)
    d.circle(ctx, b.hx, b.hy, b.r, s.skin, d.INK, 2.5)
    face(ctx, b)


def face(ctx, b):
    s, x, y, r = b.look, b.hx, b.hy, b.r
    ex = (x - r * 0.55, x - r * 0.02)
    ey = y + r * 0.08
    if s.blush:
        for e in ex:
            d.oval(ctx, e - 1, ey + r * 0.32, r * 0.16, r * 0.09, P.BLUSH, None)
    for e in ex:
        EYES[s.eyes](ctx, e, ey, r)
    brows(ctx, s.brows, ex, ey - r * 0.3, r)
    if s.nose:
        d.curve(ctx, [(x - r * 0.38, ey + r * 0.12), (x - r * 0.5, ey + r * 0.3),
                      (x - r * 0.34, ey + r * 0.34)], d.INK, 1.6)
    MOUTHS[s.mouth](ctx, x - r * 0.3, y + r * 0.5, r)


def eye_dot(ctx, x, y, r):
    d.oval(ctx, x, y, r * 0.09, r * 0.13, d.INK, None)
    d.dot(ctx, x + r * 0.03, y - r * 0.05, r * 0.035, (1, 1, 1))


def eye_round(ctx, x, y, r):
    d.circle(ctx, x, y, r * 0.14, (1, 1, 1), d.INK, 1.5)
    d.dot(ctx, x - r * 0.03, y, r * 0.07, d.INK)


def eye_happy(ctx, x, y, r):
    d.curve(ctx, [(x - r * 0.12, y + r * 0.03), (x, y - r * 0.1), (x + r * 0.12, y + r * 0.03)],
            d.INK, 2)


def eye_closed(ctx, x, y, r):
    d.curve(ctx, [(x - r * 0.12, y - r * 0.02), (x, y + r * 0.08), (x + r * 0.12, y - r * 0.02)],
            d.INK, 2)


def eye_sharp(ctx, x, y, r):
    d.polygon(ctx, [(x - r * 0.14, y - r * 0.04), (x + r * 0.12, y - r * 0.1), (x + r * 0.1, y + r * 0.06),
                    (x - r * 0.12, y + r * 0.05)], d.INK, None)


EYES = {"dot": eye_dot, "round": eye_round, "happy": eye_happy, "closed": eye_closed,
        "sharp": eye_sharp}


def brows(ctx, kind, ex, y, r):
    if kind == "none":
        return
    for e in ex:
        if kind == "thick":
            d.line(ctx, [(e - r * 0.16, y), (e + r * 0.14, y - r * 0.04)], d.INK, 3.5)
        elif kind == "up":
            d.line(ctx, [(e - r * 0.14, y + r * 0.02), (e + r * 0.12, y - r * 0.08)], d.INK, 2)
        else:
            d.line(ctx, [(e - r * 0.14, y - r * 0.08), (e + r * 0.12, y + r * 0.04)], d.INK, 2)


def mouth_smile(ctx, x, y, r):
    d.curve(ctx, [(x - r * 0.16, y - r * 0.04), (x, y + r * 0.08), (x + r * 0.15, y - r * 0.04)],
            d.INK, 2)


def mouth_open(ctx, x, y, r):
    ctx.new_path()
    ctx.move_to(x - r * 0.17, y - r * 0.06)
    ctx.curve_to(x - r * 0.12, y + r * 0.22, x + r * 0.12, y + r * 0.22, x + r * 0.17, y - r * 0.06)
    ctx.close_path()
    d.paint_path(ctx, d.hexc("#b8323a"), d.INK, 1.8)


def mouth_flat(ctx, x, y, r):
    d.line(ctx, [(x - r * 0.12, y), (x + r * 0.1, y)], d.INK, 2)


def mouth_grin(ctx, x, y, r):
    d.box(ctx, x - r * 0.18, y - r * 0.05, r * 0.36, r * 0.14, 2, (1, 1, 1), d.INK, 1.8)


def mouth_o(ctx, x, y, r):
    d.oval(ctx, x, y, r * 0.07, r * 0.09, d.hexc("#b8323a"), d.INK, 1.5)


MOUTHS = {"smile": mouth_smile, "open": mouth_open, "flat": mouth_flat, "grin": mouth_grin,
          "o": mouth_o}


# -- hair ------------------------------------------------------------------------

def hair_cap(ctx, b, depth=0.15, back=0.75):
    """Hair covering the top of the head down to `depth` of the radius below
    the centre at the back and the forehead line in front."""
    x, y, r = b.hx, b.hy, b.r
    ctx.new_path()
    ctx.arc(x, y, r + 1.5, math.pi * 1.05, math.pi * 2 + back * 0.3)
    ctx.line_to(x + r * 0.95, y + r * depth)
    ctx.curve_to(x + r * 0.5, y - r * 0.15, x - r * 0.2, y - r * 0.45, x - r * 1.02, y - r * 0.15)
    ctx.close_path()
    d.paint_path(ctx, b.look.hair_colour, d.INK, 2.2)


def hair_buzz(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    ctx.new_path()
    ctx.arc(x, y, r, math.pi * 1.1, math.pi * 2.02)
    ctx.curve_to(x + r * 0.4, y - r * 0.5, x - r * 0.4, y - r * 0.55, x - r * 0.96, y - r * 0.3)
    ctx.close_path()
    d.paint_path(ctx, d.hexc("#5b6a86", 0.9), None)


def hair_spiky(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    pts = []
    for i in range(9):
        a = math.pi * (1.0 + i / 8)
        k = 1.32 if i % 2 else 0.98
        pts.append((x + math.cos(a) * r * k, y + math.sin(a) * r * k - 2))
    pts += [(x + r * 0.9, y + r * 0.1), (x + r * 0.2, y - r * 0.45), (x - r * 0.9, y - r * 0.1)]
    d.polygon(ctx, pts, b.look.hair_colour, d.INK, 2.2)


def hair_bowl(ctx, b, length=0.35):
    x, y, r = b.hx, b.hy, b.r
    ctx.new_path()
    ctx.arc(x, y, r + 2, math.pi * 0.97, math.pi * 2.03)
    ctx.line_to(x + r + 2, y + r * length)
    ctx.line_to(x + r * 0.45, y + r * length)
    ctx.line_to(x + r * 0.35, y - r * 0.3)
    ctx.line_to(x - r * 1.02, y - r * 0.3)
    ctx.close_path()
    d.paint_path(ctx, b.look.hair_colour, d.INK, 2.2)


def hair_bob(ctx, b):
    hair_bowl(ctx, b, 0.85)


def hair_neat(ctx, b):
    hair_cap(ctx, b, 0.1)
    x, y, r = b.hx, b.hy, b.r
    d.curve(ctx, [(x - r * 0.2, y - r * 0.9), (x - r * 0.5, y - r * 0.55)],
            d.lighter(b.look.hair_colour), 1.5)


def hair_ponytail(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.blob(ctx, [(x + r * 0.7, y - r * 0.7), (x + r * 1.45, y - r * 0.4), (x + r * 1.5, y + r * 0.4),
                 (x + r * 1.15, y + r * 0.2), (x + r * 0.8, y - r * 0.2)], b.look.hair_colour, d.INK, 2.2)
    hair_cap(ctx, b, 0.2)
    d.circle(ctx, x + r * 0.85, y - r * 0.62, 3.5, P.STALL_RED, d.INK, 1.5)


def hair_bun(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.circle(ctx, x + r * 0.35, y - r * 1.05, r * 0.42, b.look.hair_colour, d.INK, 2.2)
    hair_cap(ctx, b, 0.3)


def hair_long(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.blob(ctx, [(x + r * 0.2, y - r * 0.8), (x + r * 1.1, y - r * 0.2), (x + r * 1.05, y + r * 1.9),
                 (x + r * 0.45, y + r * 1.9), (x + r * 0.35, y + r * 0.4)], b.look.hair_colour, d.INK, 2.2,
           tension=0.3)
    hair_cap(ctx, b, 0.5)


def hair_side(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.blob(ctx, [(x + r * 0.45, y - r * 0.55), (x + r * 1.05, y - r * 0.15), (x + r * 0.95, y + r * 0.35),
                 (x + r * 0.55, y + r * 0.2)], b.look.hair_colour, d.INK, 2)


def hair_perm(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    for i in range(9):
        a = math.pi * (0.95 + i * 0.14)
        d.circle(ctx, x + math.cos(a) * r * 0.95, y + math.sin(a) * r * 0.9, r * 0.32,
                 b.look.hair_colour, d.INK, 2)
    d.circle(ctx, x + r * 0.95, y + r * 0.25, r * 0.3, b.look.hair_colour, d.INK, 2)


def hair_pompadour(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    hair_cap(ctx, b, 0.15)
    d.blob(ctx, [(x - r * 0.3, y - r * 0.75), (x - r * 1.2, y - r * 1.0), (x - r * 1.5, y - r * 0.65),
                 (x - r * 1.0, y - r * 0.35), (x - r * 0.2, y - r * 0.45)], b.look.hair_colour, d.INK, 2.2)


def hair_updo(ctx, b):
    x, y, r = b.hx, b.hy, b.r
    d.oval(ctx, x + r * 0.2, y - r * 1.05, r * 0.85, r * 0.5, b.look.hair_colour, d.INK, 2.2)
    d.oval(ctx, x + r * 1.0, y - r * 0.2, r * 0.35, r * 0.5, b.look.hair_colour, d.INK, 2.2)
    hair_cap(ctx, b, 0.35)


def hair_none(ctx, b):
    pass


HAIR = {"buzz": hair_buzz, "spiky": hair_spiky, "bowl": hair_bowl, "bob": hair_bob,
        "neat": hair_neat, "ponytail": hair_ponytail, "bun": hair_bun, "long": hair_long,
        "side": hair_side, "perm": hair_perm, "pompadour": hair_pompadour, "updo": hair_updo,
        "none": hair_none, "cap": hair_cap}


# -- the whole figure --------------------------------------------------------------

def person(ctx, w, h, look):
    b = Body(look, w, h)
    ctx.save()
    if look.lean:
        ctx.translate(b.cx, b.ground)
        ctx.rotate(-math.radians(look.lean))
        ctx.translate(-b.cx, -b.ground)
    for fn in look.back:
        fn(ctx, b)
    arm(ctx, b, False)
    if look.bottom in ("long", "hakama"):
        feet(ctx, b)
        long_skirt(ctx, b)
    elif look.bottom != "ghost":
        legs(ctx, b)
        if look.bottom == "shorts":
            shorts(ctx, b)
    torso(ctx, b)
    for fn in look.mid:
        fn(ctx, b)
    head(ctx, b)
    HAIR[look.hair](ctx, b)
    if look.hat:
        look.hat(ctx, b)
    arm(ctx, b, True)
    for fn in look.front:
        fn(ctx, b)
    ctx.restore()
    return b
