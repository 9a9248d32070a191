"""The tunes: the logo jingle, the five event fanfares and the three pieces
of music (the looped street music, the fever music, the closing piece)."""
import numpy as np

from . import voices as v
from .dsp import SR, Mix, hz, impulse_response, reverb, trim_tail, yo
from .score import melody, steps


def _finish(r, mix, wet=0.2, tau=0.3):
    return trim_tail(reverb(mix.buf, impulse_response(r, tau=tau), wet))


def _chimes(mix, r, at, degrees, gap=0.07, vel=0.5, ring=0.9):
    for i, degree in enumerate(degrees):
        mix.add(at + i * gap, v.chime(r, yo(degree), vel=vel, length=1.6, ring=ring))


def jingle(r):
    m = Mix(3.2)
    _chimes(m, r, 0.0, (5, 7, 8, 10), gap=0.09, vel=0.6)
    for degree in (0, 2, 5):
        m.add(0.45, v.pluck(r, yo(degree, 4), vel=0.6, length=1.8, tau=0.8))
    m.add(0.45, v.taiko(r, vel=0.5))
    m.add(0.5, v.flute(r, yo(10), 1.1, vel=0.7))
    return _finish(r, m, wet=0.25)


def evt_001(r):  # drums lead
    m = Mix(2.8)
    end = steps(m, r, "D.DdD.Dd DdDdD...", 160)
    m.add(end * 60 / 160 - 0.75, v.kane(r))
    m.add(0.0, v.flute(r, hz("A5"), 0.3, vel=0.6))
    m.add(0.75, v.flute(r, hz("D6"), 0.9, vel=0.7))
    return _finish(r, m)


def evt_002(r):  # the flute calls
    m = Mix(2.6)
    end = melody(m, r, "D6/.25 E6/.25 G6/.25 A6/.25 G6/.25 A6/.25 B6/1.5", 140, vel=0.8)
    steps(m, r, "D", 140, start=end - 1.5)
    _chimes(m, r, (end - 1.5) * 60 / 140, (12, 14), vel=0.35)
    return _finish(r, m)


def evt_003(r):  # a cascade of chimes
    m = Mix(2.8)
    _chimes(m, r, 0.0, (17, 16, 15, 14, 13, 12, 10), gap=0.08, vel=0.55)
    _chimes(m, r, 0.7, (10, 12, 14), gap=0.0, vel=0.45, ring=1.2)
    m.add(0.7, v.taiko(r, vel=0.5))
    return _finish(r, m, wet=0.25)


def evt_004(r):  # strings run up to the gong
    m = Mix(2.6)
    for i, degree in enumerate(range(5, 13)):
        m.add(i * 0.055, v.pluck(r, yo(degree), vel=0.6 + 0.05 * i, length=0.8, tau=0.35))
    steps(m, r, "CcC", 150, start=1.1)
    for degree in (5, 7, 10):
        m.add(0.8, v.pluck(r, yo(degree), vel=0.6, length=1.6, tau=0.7))
    return _finish(r, m)


def evt_005(r):  # everything at once
    m = Mix(3.0)
    end = steps(m, r, "dddd dddD DdDd D...", 170, per_beat=4)
    hit = (end - 1.0) * 60 / 170
    m.add(hit, v.kane(r))
    _chimes(m, r, hit, (10, 12, 14, 15), gap=0.05, vel=0.4)
    m.add(hit, v.flute(r, hz("D6"), 1.0, vel=0.7))
    return _finish(r, m)


# The street music: a relaxed dance tune, 12 bars at 96 beats a minute,
# exactly 30 s, looping.
STREET_BPM = 96
STREET_BARS = 12
STREET_TUNE = (
    "A5/1 B5/.5 A5/.5 G5/1 E5/1   D5/1.5 E5/.5 G5/1 A5/1   B5/1 D6/.5 B5/.5 A5/1 G5/.5 A5/.5   B5/3 r/1 "
    "D6/1 B5/.5 D6/.5 E6/1 D6/1   B5/1 A5/.5 B5/.5 G5/2     E5/1 G5/.5 A5/.5 B5/1 A5/.5 G5/.5   A5/3 r/1 "
    "G5/1 A5/1 B5/.5 A5/.5 G5/1   E5/1 D5/.5 E5/.5 G5/2     A5/.5 B5/.5 A5/.5 G5/.5 E5/1 G5/1  D5/3 r/.5 G5/.5")
STREET_ROOTS = ("D", "D", "G", "D", "G", "E", "A", "A", "G", "E", "A", "D")
FIFTH = {"D": "A", "E": "B", "G": "D", "A": "E", "B": "F#"}
STREET_DRUMS = ("D.kdD.k. " * 3 + "D.kdD.dd ") * 2 + "D.kdD.k. " * 2 + "D.kdDdkd D.kdDdDd"
STREET_GONG = ("C.c...c. " + "..c...c. " * 3) * 3


def _bass(m, r, roots, bpm, vel=0.55):
    spb = 60.0 / bpm
    for bar, root in enumerate(roots):
        at = bar * 4 * spb
        m.add(at, v.pluck(r, hz(root + "3"), vel=vel, length=1.6, tau=0.6, bright=0.6))
        m.add(at + 2 * spb, v.pluck(r, hz(FIFTH[root] + "3"), vel=vel * 0.8, length=1.4, tau=0.5, bright=0.6))


def _night(m, r, seconds, count):
    """Crickets and wind chimes at seeded moments."""
    for _ in range(count):
        m.add(r.uniform(0, seconds), v.cricket(r, dur=r.uniform(0.3, 0.7), freq=r.uniform(4000, 4600), vel=0.5))
    for at in np.arange(3.0, seconds, seconds / 4):
        _chimes(m, r, at + r.uniform(0, 1.0), r.choice([12, 13, 14, 15], 3), gap=0.11, vel=0.2)


def street(r):
    seconds = STREET_BARS * 4 * 60.0 / STREET_BPM
    m = Mix(seconds, wrap=True)
    melody(m, r, STREET_TUNE, STREET_BPM, vel=0.75)
    _bass(m, r, STREET_ROOTS, STREET_BPM)
    steps(m, r, STREET_DRUMS, STREET_BPM, vel=0.8)
    steps(m, r, STREET_GONG, STREET_BPM, vel=0.5)
    m.add(0.0, v.drone(r, hz("D3"), seconds, vel=0.35))
    _night(m, r, seconds, 10)
    # Circular reverb: the room's tail at the end of the loop sounds over
    # its start, as it would if the tune really went round.
    out = reverb(m.buf, impulse_response(r, tau=0.32), 0.2, circular=True)
    assert len(out) == int(round(seconds * SR))
    return out


# The fever music: the same world, faster and brighter, 8 bars at 144 and
# a final chord, about 15 s, played once.
FEVER_BPM = 144
FEVER_TUNE = (
    "D6/.5 E6/.5 G6/.5 E6/.5 D6/.5 B5/.5 A5/1   B5/.5 D6/.5 E6/.5 G6/.5 A6/1 G6/1 "
    "E6/.5 G6/.5 A6/.5 G6/.5 E6/.5 D6/.5 B5/1   D6/.5 E6/.5 D6/.5 B5/.5 A5/2 "
    "A6/.5 B6/.5 A6/.5 G6/.5 E6/1 G6/1          A6/.5 G6/.5 E6/.5 D6/.5 E6/2 "
    "D6/.5 E6/.5 G6/.5 A6/.5 B6/.5 A6/.5 G6/.5 E6/.5   G6/.5 A6/.5 G6/.5 E6/.5 D6/2 D6/3")
FEVER_ROOTS = ("D", "G", "E", "A", "D", "E", "G", "D", "D")
FEVER_DRUMS = "DkDdDkDd " * 7 + "DdDdDDDD " + "D"
FEVER_GONG = "CcCcCcCc " * 8 + "C"


def fever(r):
    spb = 60.0 / FEVER_BPM
    m = Mix(8 * 4 * spb, tail=3.0)
    melody(m, r, FEVER_TUNE, FEVER_BPM, vel=0.7, vibrato=0.006)
    _bass(m, r, FEVER_ROOTS, FEVER_BPM, vel=0.6)
    steps(m, r, FEVER_DRUMS, FEVER_BPM, vel=0.85)
    steps(m, r, FEVER_GONG, FEVER_BPM, vel=0.45)
    for bar in range(9):
        m.add(bar * 4 * spb, v.chime(r, yo(15 if bar % 2 else 17), vel=0.25, length=1.0, ring=0.6))
    end = 8 * 4 * spb
    _chimes(m, r, end, (10, 12, 14, 15), gap=0.04, vel=0.35, ring=1.3)
    return _finish(r, m, wet=0.2)


# The closing piece: slow, the flute alone over strings and a drone, with
# the summer night around it; about 36 s, played once.
CLOSING_BPM = 72
CLOSING_TUNE = (
    "A5/2 G5/1 E5/1   D5/3 r/1   E5/1 G5/1 A5/1.5 B5/.5   A5/4 "
    "B5/2 D6/1 B5/1   A5/2 G5/1 A5/1   E5/1.5 G5/.5 A5/1 G5/1   E5/3 r/1 "
    "G5/1 A5/1 B5/1 A5/1   D5/4")
CLOSING_ROOTS = ("D", "D", "G", "A", "G", "E", "A", "A", "G", "D")


def _arpeggios(m, r, roots, bpm):
    spb = 60.0 / bpm
    for bar, root in enumerate(roots):
        tones = (root + "3", FIFTH[root] + "3", root + "4", FIFTH[root] + "4")
        for i in range(8):
            m.add((bar * 4 + i * 0.5) * spb, v.pluck(r, hz(tones[i % 4]), vel=0.3, length=1.4, tau=0.6, bright=0.5))


def closing(r):
    spb = 60.0 / CLOSING_BPM
    seconds = len(CLOSING_ROOTS) * 4 * spb
    m = Mix(seconds, tail=4.0)
    melody(m, r, CLOSING_TUNE, CLOSING_BPM, vel=0.8, vibrato=0.014, legato=0.97)
    _arpeggios(m, r, CLOSING_ROOTS, CLOSING_BPM)
    bed = v.drone(r, hz("D3"), seconds + 3.0, vel=0.3)
    bed *= np.minimum(1.0, np.minimum(np.arange(len(bed)) / (3.0 * SR), (len(bed) - np.arange(len(bed))) / (4.0 * SR)))
    m.add(0.0, bed)
    _night(m, r, seconds, 14)
    _chimes(m, r, seconds - 4 * spb, (10, 12, 14), gap=0.15, vel=0.35, ring=1.5)
    return _finish(r, m, wet=0.3, tau=0.45)
