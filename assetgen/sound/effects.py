"""The short effects: interface sounds, coins, notices, the attraction
start, the fireworks, and the visitors' tap sounds. Every builder takes
the sound's own seeded generator and returns the dry-plus-room signal
before level matching."""
from . import voices as v
from .dsp import Mix, band, impulse_response, reverb, trim_tail, yo


def _finish(r, mix, wet=0.16, tau=0.22):
    return trim_tail(reverb(mix.buf, impulse_response(r, tau=tau), wet))


def _notes(r, mix, voice, steps, **kw):
    """Plays (time, degree, velocity) steps on one voice."""
    for at, degree, vel in steps:
        mix.add(at, voice(r, yo(degree), vel=vel, **kw))


def sys_001(r):  # confirm, open, street switch: a bright upward pair
    m = Mix(0.6)
    _notes(r, m, v.pluck, [(0.0, 7, 0.8), (0.07, 10, 1.0)], length=0.5, tau=0.25)
    m.add(0.07, v.chime(r, yo(15), vel=0.25, length=0.5, ring=0.4))
    return _finish(r, m)


def sys_002(r):  # close, refuse: a soft downward pair on wood
    m = Mix(0.45)
    m.add(0.0, v.wood(r, yo(7, 4), vel=0.9))
    m.add(0.075, v.wood(r, yo(4, 4), vel=0.75))
    _notes(r, m, v.pluck, [(0.075, 2, 0.35)], length=0.35, tau=0.15, bright=0.5)
    return _finish(r, m, wet=0.1)


def sys_003(r):  # the guide appears: a swish lifting into a chime
    m = Mix(1.0)
    m.add(0.0, v.swish(r, dur=0.3, lo=700.0))
    m.add(0.22, v.chime(r, yo(10), vel=0.6, length=0.8, ring=0.6))
    m.add(0.30, v.chime(r, yo(12), vel=0.45, length=0.7, ring=0.5))
    return _finish(r, m)


def sys_004(r):  # window opens: a quick rising arpeggio
    m = Mix(0.8)
    _notes(r, m, v.pluck, [(0.0, 5, 0.7), (0.05, 7, 0.8), (0.10, 9, 0.9), (0.15, 10, 1.0)],
           length=0.6, tau=0.3)
    return _finish(r, m)


def sys_006(r):  # a notice: wind chime sparkle
    m = Mix(1.6)
    for at, degree, vel in [(0.0, 12, 0.9), (0.08, 14, 0.7), (0.16, 13, 0.6), (0.26, 15, 0.5)]:
        m.add(at, v.chime(r, yo(degree), vel=vel, length=1.3, ring=0.8))
    return _finish(r, m, wet=0.22)


def sys_007(r):  # a purchase or level up: coin and a rising chord
    m = Mix(1.4)
    m.add(0.0, _coin(r, 1.0))
    _notes(r, m, v.pluck, [(0.06, 5, 0.7), (0.12, 7, 0.8), (0.18, 10, 1.0)], length=1.0, tau=0.5)
    m.add(0.18, v.chime(r, yo(15), vel=0.45, length=1.0, ring=0.7))
    return _finish(r, m)


def _coin(r, vel):
    m = Mix(0.4)
    m.add(0.0, v.chime(r, 2793.0, vel=vel, length=0.3, ring=0.12))
    m.add(0.045, v.chime(r, 3951.0, vel=vel * 0.8, length=0.35, ring=0.16))
    return m.buf


def sys_008(r):  # coin counted into the wallet
    m = Mix(0.5)
    m.add(0.0, _coin(r, 1.0))
    return _finish(r, m, wet=0.08)


def sys_009(r):  # book page turn: paper swish and a faint tick
    m = Mix(0.5)
    m.add(0.0, v.swish(r, dur=0.26, lo=1200.0, hi=8000.0))
    m.add(0.19, v.wood(r, 1700.0, vel=0.25))
    return _finish(r, m, wet=0.08)


def se_001(r):  # attraction starts: drum pair, gong, flute call
    m = Mix(1.4)
    m.add(0.0, v.taiko(r, vel=1.0))
    m.add(0.18, v.taiko(r, vel=0.8))
    m.add(0.18, v.kane(r, vel=0.6))
    m.add(0.36, v.flute(r, yo(10), 0.45, vel=0.6))
    return _finish(r, m, wet=0.2)


def se_003(r):  # far-off bursts rolling over the town
    m = Mix(2.0)
    for at, vel, low in [(0.0, 0.6, 60.0), (0.35, 0.45, 48.0), (0.62, 0.5, 55.0)]:
        m.add(at, band(v.bang(r, vel=vel, low=low, rumble=0.5), 0.0, 900.0))
    m.add(0.1, v.crackle(r, dur=1.3, count=35, vel=0.25))
    return _finish(r, m, wet=0.3, tau=0.4)


def se_004(r):  # a shell climbs
    m = Mix(1.4)
    m.add(0.0, v.whistle(r, dur=1.15))
    return _finish(r, m, wet=0.22, tau=0.35)


def burst(low, rumble, sparks, glitter):
    """One of the three firework bursts: they differ in body, roll and sparks."""
    def build(r):
        m = Mix(3.0)
        m.add(0.0, v.bang(r, low=low, rumble=rumble))
        m.add(0.08, v.crackle(r, dur=1.4, count=sparks, vel=0.45))
        if glitter:
            for i, degree in enumerate((15, 17, 16, 19)):
                m.add(0.12 + 0.09 * i, v.chime(r, yo(degree), vel=0.12, length=0.8, ring=0.5))
        return _finish(r, m, wet=0.3, tau=0.45)
    return build


# The visitors' tap sounds: one family (a pop, then a little pentatonic
# figure), told apart by instrument and register.
def tap(voice, steps, pop_freq, **kw):
    def build(r):
        m = Mix(0.8)
        m.add(0.0, v.pop(r, pop_freq, vel=0.5))
        for at, degree, vel in steps:
            m.add(0.03 + at, _tap_voice(r, voice, degree, vel, kw))
        return _finish(r, m, wet=0.12, tau=0.12)
    return build


def _tap_voice(r, voice, degree, vel, kw):
    if voice == "pluck":
        return v.pluck(r, yo(degree), vel=vel, length=0.45, tau=0.22, **kw)
    if voice == "wood":
        return v.wood(r, yo(degree, 4), vel=vel)
    if voice == "flute":
        return v.flute(r, yo(degree), 0.16, vel=vel * 0.9, vibrato=0.0, scoop=-80.0)
    if voice == "chime":
        return v.chime(r, yo(degree), vel=vel, length=0.6, ring=0.35)
    if voice == "taiko":
        return v.taiko(r, yo(degree, 3), vel=vel, length=0.5)
    if voice == "kane":
        return v.kane(r, vel=vel, damped=True, freq=yo(degree))
    raise ValueError(voice)


TAPS = {
    "a": tap("pluck", [(0.0, 7, 0.8), (0.06, 10, 1.0)], 700.0),
    "b": tap("wood", [(0.0, 7, 1.0), (0.07, 9, 0.8)], 500.0),
    "c": tap("pluck", [(0.0, 5, 0.8), (0.07, 7, 1.0)], 550.0, bright=0.6),
    "d": tap("taiko", [(0.0, 0, 1.0), (0.12, 5, 0.8)], 350.0),
    "e": tap("flute", [(0.0, 10, 1.0), (0.08, 12, 0.8)], 800.0),
    "f": tap("chime", [(0.0, 0, 1.0), (0.10, 2, 0.6)], 400.0),
    "i": tap("flute", [(0.0, 12, 0.9), (0.07, 12, 0.9)], 900.0),
    "j": tap("taiko", [(0.0, 4, 1.0), (0.08, 2, 0.8)], 420.0),
    "k": tap("wood", [(0.0, 12, 0.9), (0.05, 12, 0.9)], 650.0),
    "m": tap("chime", [(0.0, 12, 0.8), (0.05, 13, 0.7), (0.10, 14, 0.6)], 750.0),
    "p": tap("chime", [(0.0, 7, 0.8), (0.09, 9, 0.7)], 600.0),
    "q": tap("kane", [(0.0, 7, 1.0), (0.08, 9, 0.8)], 500.0),
}
