"""The two prompts of the main layer and their buttons: the reward-video
offer ("jilishipin.png", buttons at y 268 under its text) and the review
request ("review_BG.png", three buttons in a column at x 145 with the girl
beside them). "review_button01..03" answer yes, no and later, which reads
right for both prompts.
"""
from . import characters, draw as d, palette as P, ui
from .catalogue import FILE, register
from .words import lines, words

HX = d.hexc


def reward_prompt(ctx, w, h):
    ui.panel(ctx, 0, 0, w, h)
    ui.ribbon(ctx, 40, 28, w - 80, 64, HX("#ff4fa8"), words("FEVER_TITLE"), 32)
    d.glow(ctx, w / 2, 260, 190, P.FEVER_GOLD, 0.5)
    ctx.save()
    ctx.translate(w / 2 - 117, 130)
    ctx.scale(2.6, 2.6)
    characters.lucky_cat(ctx, 90, 100)
    ctx.restore()
    d.box(ctx, 40, 420, w - 80, 150, 16, P.PANEL_DARK, None)
    d.rows(ctx, lines("FEVER_TEXT"), w / 2, 458, 38, 28, d.OFF_WHITE, w - 110, 2)
    d.text(ctx, words("FEVER_ASK"), w / 2, 545, 30, P.GOLD, weight=0.6, box=w - 110)


def review_prompt(ctx, w, h):
    ui.panel(ctx, 0, 0, w, h, HX("#3a2a5a"))
    ui.ribbon(ctx, 40, 26, w - 80, 60, P.STALL_RED, words("REVIEW_TITLE"), 30)
    d.rows(ctx, lines("REVIEW_TEXT"), w / 2, 124, 36, 24, d.OFF_WHITE, w - 60, 3)
    d.glow(ctx, 440, 440, 150, P.GLOW, 0.35)
    ctx.save()
    ctx.translate(340, 250)
    ctx.scale(2.1, 2.1)
    characters.girl(ctx, 96, 134)
    ctx.restore()


def answer(colour, key):
    return lambda ctx, w, h: ui.button(ctx, w, h, colour, words(key), False, 32)


register("jilishipin.png", 560, 700, reward_prompt, FILE, "prompts")
register("review_BG.png", 580, 640, review_prompt, group="prompts")
register("review_button01.png", 210, 80, answer(P.BUTTON_GREEN, "ANSWER_YES"), group="prompts")
register("review_button02.png", 210, 80, answer(P.BUTTON_GREY, "ANSWER_NO"), group="prompts")
register("review_button03.png", 210, 80, answer(P.BUTTON_BLUE, "ANSWER_LATER"), group="prompts")
