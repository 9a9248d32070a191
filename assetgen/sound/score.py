"""Writing music down: melodies as "note/beats" words, drum and gong
lines as step strings, played onto a mixing buffer at a tempo."""
from . import voices as v
from .dsp import hz


def notes(text):
    """'A5/1 B5/.5 r/.5' -> [('A5', 1.0), ('B5', 0.5), (None, 0.5)]."""
    out = []
    for word in text.split():
        name, beats = word.split("/")
        out.append((None if name == "r" else name, float(beats)))
    return out


def melody(mix, r, text, bpm, start=0.0, vel=0.8, voice="flute", legato=0.92, **kw):
    """Plays a melody from beat `start`; returns the beat after its end."""
    spb = 60.0 / bpm
    beat = start
    for name, beats in notes(text):
        if name is not None:
            at, dur = beat * spb, beats * spb * legato
            if voice == "flute":
                mix.add(at, v.flute(r, hz(name), dur, vel=vel, **kw))
            else:
                mix.add(at, v.pluck(r, hz(name), vel=vel, **kw))
        beat += beats
    return beat


# Step letters: taiko D loud, d soft; rim K loud, k soft; gong C open,
# c damped; anything else is a rest.
def _hit(r, ch):
    if ch in "Dd":
        return v.taiko(r, vel=1.0 if ch == "D" else 0.6)
    if ch in "Kk":
        return v.rim(r, vel=1.0 if ch == "K" else 0.6)
    if ch in "Cc":
        return v.kane(r, vel=0.8 if ch == "C" else 0.55, damped=(ch == "c"))
    return None


def steps(mix, r, pattern, bpm, start=0.0, per_beat=2, vel=1.0):
    """Plays a step string from beat `start`, `per_beat` steps a beat;
    spaces are ignored so bars can be written apart."""
    spb = 60.0 / bpm
    pattern = pattern.replace(" ", "")
    for i, ch in enumerate(pattern):
        hit = _hit(r, ch)
        if hit is not None:
            mix.add((start + i / per_beat) * spb, hit, vel)
    return start + len(pattern) / per_beat
