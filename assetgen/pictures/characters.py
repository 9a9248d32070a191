"""The thirty visitors of the collection book ("cha_01_01.png" ..
"cha_30_01.png") and the fever character ("cha_31_01.png").

Types 0..28 walk the streets at scale 1, so they are drawn about a third of
a stall's height; each has its own silhouette (hair, hat, build), colour and
prop, and faces left. Type 29, the girl in the navy yukata, only appears in
the book. The fever character is drawn at scale 1.5 by the game, so it is
painted smaller.
"""
import math

from . import draw as d, figure as F, palette as P, props as X
from .catalogue import register
from .figure import Look
from .decoration import mark

H = d.hexc

CAST = [
    # 0 runny-nosed boy with a water-balloon yo-yo
    (90, 120, Look(build="kid", hair="buzz", top="tank", top_colour=H("#f4f4f0"), bottom="shorts",
                   bottom_colour=H("#3f7fd0"), feet="geta", mouth="open", arms=(15, 25),
                   front=[X.runny_nose, X.water_balloon])),
    # 1 the boss of the kids, toy sword raised
    (96, 130, Look(build="kid", hair="spiky", top="happi", top_colour=H("#d9352c"),
                   accent=P.STALL_WHITE, bottom="shorts", bottom_colour=H("#2d2d3d"), feet="zori",
                   brows="thick", mouth="grin", arms=(20, 150), hat=X.headband(),
                   front=[X.toy_sword])),
    # 2 the glutton with grilled squid
    (104, 120, Look(build="chubby", hair="bowl", hair_colour=P.HAIR_BROWN, top="tee",
                    top_colour=H("#f08a2a"), bottom="shorts", bottom_colour=H("#7a5230"),
                    eyes="happy", mouth="open", arms=(15, 70), front=[X.squid_stick])),
    # 3 the honour student with a book
    (90, 124, Look(build="kid", hair="neat", top="shirt", top_colour=H("#f7f7fb"),
                   accent=H("#f7f7fb"), bottom="shorts", bottom_colour=H("#263a6e"),
                   mouth="flat", blush=False, arms=(10, 75), front=[X.glasses, X.bow_tie, X.book])),
    # 4 bug-catching boy: straw hat, net and cage
    (108, 150, Look(build="kid", dx=8, hair="bowl", top="tee", top_colour=H("#4fae5a"),
                    bottom="shorts", bottom_colour=H("#d8c08a"), feet="zori", mouth="open",
                    arms=(25, 135),
                    hat=X.straw_hat, front=[X.bug_cage, X.bug_net])),
    # 5 the flute player
    (112, 150, Look(build="adult", hair="neat", top="happi", top_colour=H("#2e5aa8"),
                    accent=P.STALL_WHITE, bottom="pants", bottom_colour=H("#f0ece0"), feet="zori",
                    eyes="closed", mouth="o", arms=(80, 95), hat=X.headband(H("#2e5aa8")),
                    front=[X.side_flute])),
    # 6 the girl with the shining forehead and a goldfish bag
    (90, 126, Look(build="kid", hair="ponytail", top="yukata", top_colour=H("#f49ac1"),
                   accent=H("#e0483b"), bottom="long", feet="geta", pattern="flowers",
                   arms=(10, 30), front=[X.forehead_shine, X.goldfish_bag])),
    # 7 the lady in the okame mask with a fan
    (106, 150, Look(build="adult", hair="bun", top="kimono", top_colour=H("#e8663a"),
                    accent=H("#f3c13a"), bottom="long", feet="geta", pattern="dots",
                    arms=(15, 110), front=[X.folding_fan(H("#f3c13a"))],
                    hat=X.okame_face)),
    # 8 the weary office worker, tie loosened
    (106, 152, Look(build="adult", hair="neat", top="suit", top_colour=H("#6c7082"),
                    accent=H("#d9352c"), bottom="pants", bottom_colour=H("#4f5264"),
                    eyes="closed", mouth="smile", lean=-6, arms=(25, 40),
                    front=[X.loose_tie, X.briefcase])),
    # 9 the neighbourhood association chief with a paper fan
    (106, 146, Look(build="elder", hair="side", hair_colour=P.HAIR_GREY, top="happi",
                    top_colour=H("#22366e"), accent=H("#f3c13a"), bottom="pants",
                    bottom_colour=H("#22366e"), feet="zori", eyes="happy", mouth="open",
                    nose=True, arms=(20, 130), hat=X.headband(H("#f3c13a")),
                    front=[X.uchiwa(H("#fff6e0"), "町")])),
    # 10 the company president checking his gold watch
    (116, 152, Look(build="stout", hair="side", top="suit", top_colour=H("#2b3566"),
                    accent=H("#f3c13a"), bottom="pants", bottom_colour=H("#232b52"), nose=True,
                    mouth="flat", blush=False, arms=(15, 95), front=[X.moustache, X.gold_watch])),
    # 11 the house spirit child with a ball
    (86, 114, Look(build="small", skin=P.SKIN_PALE, hair="bob", top="kimono",
                   top_colour=H("#c8283a"), accent=H("#ffd34d"), bottom="long", feet="zori",
                   pattern="flowers", eyes="happy", arms=(20, 35), back=[X.ghost_glow],
                   front=[X.temari])),
    # 12 the bon dance master, arms up
    (112, 152, Look(build="adult", hair="bun", top="yukata", top_colour=H("#2c3e8a"),
                    accent=H("#f4f4f0"), bottom="long", feet="geta", pattern="dots",
                    eyes="happy", arms=(160, 150), front=[X.uchiwa(H("#ffe08a"), "踊")])),
    # 13 the street performer juggling
    (112, 152, Look(build="adult", hair="neat", hair_colour=H("#6b3a8a"), top="shirt",
                    top_colour=H("#8a4fc0"), accent=H("#ffd34d"), bottom="pants",
                    bottom_colour=H("#f3c13a"), mouth="grin", arms=(150, 150), hat=X.top_hat,
                    front=[X.juggling])),
    # 14 the detective with a magnifying glass
    (124, 152, Look(build="adult", dx=8, hair="neat", hair_colour=P.HAIR_BROWN, top="coat",
                    top_colour=H("#c9a46a"), bottom="pants", bottom_colour=H("#5a4a3a"),
                    brows="down", mouth="flat", nose=True, blush=False, arms=(15, 100),
                    hat=X.deerstalker, front=[X.magnifier])),
    # 15 the shrine maiden with kagura bells
    (104, 152, Look(build="adult", hair="long", top="robe", top_colour=H("#fbfbff"),
                    accent=H("#d8203a"), bottom="hakama", bottom_colour=H("#d8203a"),
                    feet="zori", eyes="closed", arms=(20, 80), front=[X.kagura_bells])),
    # 16 the priest with a purification wand
    (116, 160, Look(build="adult", dx=8, hair="neat", top="robe", top_colour=H("#bfe0f5"),
                    accent=H("#f4f4f0"), bottom="hakama", bottom_colour=H("#8a6fb0"),
                    feet="zori", mouth="flat", nose=True, arms=(15, 110), hat=X.eboshi,
                    front=[X.haraegushi])),
    # 17 the gutsy mother with her shopping basket
    (112, 148, Look(build="stout", hair="perm", hair_colour=P.HAIR_BROWN, top="apron",
                    top_colour=H("#e0483b"), accent=H("#f7f3e8"), bottom="pants",
                    bottom_colour=H("#5a4a6a"), feet="zori", mouth="open", brows="up",
                    arms=(20, 45), front=[X.shopping_basket])),
    # 18 the young mother rocking her baby
    (106, 152, Look(build="adult", hair="ponytail", hair_colour=P.HAIR_BROWN, top="yukata",
                    top_colour=H("#8fd0c8"), accent=H("#f49ac1"), bottom="long", feet="geta",
                    pattern="flowers", eyes="happy", arms=(40, 70), front=[X.baby])),
    # 19 the know-it-all grandpa with cane and beard
    (104, 142, Look(build="elder", hair="side", hair_colour=P.HAIR_WHITE, top="robe",
                    top_colour=H("#7a8a6a"), accent=H("#4a5a3a"), bottom="long", feet="geta",
                    nose=True, blush=False, eyes="closed", mouth="flat", lean=6, arms=(15, 35),
                    front=[X.glasses, X.beard, X.cane])),
    # 20 the ogre in a straw cape with a wooden knife
    (140, 164, Look(build="stout", dx=10, skin=H("#d8332c"), hair="none", top="tee",
                    top_colour=H("#c9a44c"), bottom="pants", bottom_colour=H("#8f6f26"),
                    feet="zori", arms=(20, 70), hat=X.oni_face, mid=[X.straw_cape],
                    front=[X.wooden_knife])),
    # 21 the ghost grandpa with a will-o'-the-wisp
    (104, 142, Look(build="elder", skin=H("#dff1ff"), hair="side", hair_colour=P.HAIR_WHITE,
                    top="robe", top_colour=H("#ffffff"), accent=H("#c9d6e8"), bottom="ghost",
                    eyes="closed", mouth="o", blush=False, arms=(70, 75),
                    back=[X.ghost_tail], hat=X.triangle_cloth, front=[X.will_o_wisp])),
    # 22 grandma with a wrapped bundle on her back
    (98, 132, Look(build="elder", hair="bun", hair_colour=P.HAIR_GREY, top="kimono",
                   top_colour=H("#7d5a9a"), accent=H("#d9c6a0"), bottom="long", feet="zori",
                   eyes="happy", mouth="smile", lean=10, arms=(35, 30), front=[X.furoshiki])),
    # 23 the apprentice dancer with a red parasol
    (116, 168, Look(build="adult", skin=H("#fffaf6"), hair="updo", top="kimono",
                    top_colour=H("#d8203a"), accent=H("#f3c13a"), bottom="long", feet="geta",
                    pattern="flowers", eyes="closed", mouth="o", arms=(15, 120),
                    hat=X.kanzashi, back=[X.darari_obi], front=[X.parasol])),
    # 24 the sake shop owner with a bottle
    (110, 152, Look(build="stout", hair="neat", top="apron", top_colour=H("#f4f4f0"),
                    accent=H("#2c3e8a"), bottom="pants", bottom_colour=H("#2c3e8a"), feet="zori",
                    eyes="happy", mouth="open", arms=(15, 50), hat=X.headband(H("#2c3e8a")),
                    front=[X.sake_bottle])),
    # 25 the master carpenter with a mallet
    (114, 154, Look(build="adult", skin=P.SKIN_TAN, hair="neat", top="happi",
                    top_colour=H("#1f2a4a"), accent=H("#d9352c"), bottom="pants",
                    bottom_colour=H("#1f2a4a"), feet="shoes", brows="thick", mouth="grin",
                    arms=(20, 120), hat=X.headband(H("#f4f4f0")), front=[X.mallet])),
    # 26 the delinquent: pompadour, long coat, hands in pockets
    (108, 160, Look(build="tall", hair="pompadour", top="coat", top_colour=H("#f4f4f0"),
                    bottom="pants", bottom_colour=H("#f4f4f0"), eyes="sharp", mouth="flat",
                    brows="down", blush=False, arms=(-4, 4), front=[X.sunglasses])),
    # 27 the police officer with a whistle
    (104, 154, Look(build="adult", hair="neat", top="shirt", top_colour=H("#9fc4ea"),
                    accent=H("#9fc4ea"), bottom="pants", bottom_colour=H("#263a6e"),
                    mouth="smile", arms=(15, 165), hat=X.police_cap, front=[X.whistle])),
]


def komainu(ctx, w, h):
    """The guardian lion-dog of the shrine, on all fours, facing left."""
    stone, mane = H("#9fb0a8"), H("#6f8a80")
    gy = h - 6
    for x in (34, 58, 84, 104):
        d.limb(ctx, [(x, gy - 30), (x, gy - 6)], 12, stone)
        d.oval(ctx, x - 3, gy - 4, 9, 5, stone)
    d.blob(ctx, [(28, gy - 52), (70, gy - 60), (110, gy - 50), (112, gy - 26), (60, gy - 22),
                 (26, gy - 28)], stone, d.INK, 2.5)
    for i in range(5):
        d.circle(ctx, 112 + (i % 2) * 6, gy - 62 - i * 7, 8, mane)
    for i in range(7):
        a = math.pi * (0.55 + i * 0.19)
        d.circle(ctx, 34 + math.cos(a) * 26, gy - 70 + math.sin(a) * 24, 10, mane)
    d.circle(ctx, 30, gy - 72, 22, stone, d.INK, 2.5)
    d.oval(ctx, 12, gy - 64, 12, 9, stone, d.INK, 2)
    d.dot(ctx, 4, gy - 67, 3, d.INK)
    for ex in (18, 34):
        d.circle(ctx, ex, gy - 78, 5, (1, 1, 1), d.INK, 1.5)
        d.dot(ctx, ex - 1.5, gy - 78, 2.4, d.INK)
    d.curve(ctx, [(6, gy - 58), (14, gy - 54), (22, gy - 58)], d.INK, 2)
    d.box(ctx, 22, gy - 50, 30, 6, 3, P.STALL_RED, d.INK, 1.5)
    d.circle(ctx, 36, gy - 42, 5, P.GOLD, d.INK, 1.5)


def girl(ctx, w, h):
    """The girl in the navy yukata, with a small paper lantern."""
    look = Look(build="kid", hair="bob", top="yukata", top_colour=H("#23306a"),
                accent=H("#e0483b"), bottom="long", feet="geta", pattern="flowers",
                eyes="happy", arms=(15, 40), hat=X.flower_pin(H("#ff8fb8")),
                back=[X.obi_bow], front=[X.paper_lantern_small])
    look.accent = H("#f49ac1")
    b = F.person(ctx, w, h, look)
    F.obi(ctx, b, H("#e0483b"))


def lucky_cat(ctx, w, h):
    """The fever character: a golden beckoning cat holding a lucky coin."""
    gold, light = H("#ffcf3a"), H("#fff3b0")
    d.glow(ctx, w / 2, h / 2, w / 2, P.FEVER_GOLD, 0.55)
    d.blob(ctx, [(24, 92), (22, 60), (45, 50), (68, 60), (66, 92)], gold, d.INK, 2.5)
    d.oval(ctx, 45, 94, 24, 5, gold, d.INK, 2)
    d.circle(ctx, 44, 36, 22, gold, d.INK, 2.5)
    for k in (-1, 1):
        d.polygon(ctx, [(44 + k * 8, 18), (44 + k * 20, 8), (44 + k * 19, 26)], gold, d.INK, 2)
        d.polygon(ctx, [(44 + k * 10, 19), (44 + k * 18, 13), (44 + k * 17, 23)], H("#ff9fb0"), None)
    for ex in (36, 50):
        d.curve(ctx, [(ex - 4, 36), (ex, 32), (ex + 4, 36)], d.INK, 2.2)
    d.dot(ctx, 42, 42, 2.5, H("#ff6f8f"))
    d.curve(ctx, [(37, 46), (42, 49), (47, 46)], d.INK, 1.8)
    for k in (-1, 1):
        d.line(ctx, [(42 + k * 10, 43), (42 + k * 22, 41)], d.INK, 1)
    d.box(ctx, 28, 55, 34, 7, 3, P.STALL_RED, d.INK, 1.5)
    d.circle(ctx, 45, 62, 5, P.GOLD, d.INK, 1.5)
    d.blob(ctx, [(18, 50), (14, 30), (22, 26), (28, 44)], gold, d.INK, 2.2)
    d.circle(ctx, 19, 26, 6, light, d.INK, 2)
    d.oval(ctx, 48, 76, 14, 11, P.GOLD, d.INK, 2)
    d.text(ctx, mark("福"), 48, 76, 13, H("#a8441c"), weight=0.6)


def _painter(look):
    return lambda ctx, w, h: F.person(ctx, w, h, look)


def _register():
    for i, (w, h, look) in enumerate(CAST):
        register("cha_%02d_01.png" % (i + 1), w, h, _painter(look), group="visitors")
    register("cha_29_01.png", 124, 114, komainu, group="visitors")
    register("cha_30_01.png", 96, 134, girl, group="visitors")
    register("cha_31_01.png", 90, 100, lucky_cat, group="visitors")


_register()
