"""Level matching and MP3 encoding.

MP3 and encoder delay: an MP3 stream starts with 576 samples of encoder
delay (plus 529 more of decoder delay) and ends padded up to a whole frame.
lame records both counts in the LAME/Info tag of its first frame; gapless
decoders (libmpg123, which SDL_mixer uses here) drop them, so a looped
piece decodes to exactly the samples written and its joint stays
sample-exact. We therefore keep the tag (no -t), feed lame 44.1 kHz mono so
it never resamples, and use constant bit rate. For a decoder that ignores
the tag, the damage is a ~25 ms gap at each restart; the music is rendered
circularly so the joint carries no edge of its own (no fade, no silence,
the last sample flows into the first) and such a gap is the only artefact.
lame writes no time stamp or other varying data, so the same samples give
the same file.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from .dsp import SR, rms, window_rms

EFFECT_LEVEL = 10 ** (-16 / 20)  # loudest 0.3 s of an effect, RMS
MUSIC_LEVEL = 10 ** (-22 / 20)   # whole piece, RMS: music sits under the effects
CEILING = 10 ** (-1.5 / 20)      # sample peak; leaves room for the codec's overshoot
LIMIT_RANGE = 10 ** (4 / 20)     # most the limiter may take off a transient
LIMIT_WINDOW = 128               # samples (~3 ms) over which the limiter moves

LAME = "/usr/bin/lame"
LAME_ARGS = ["--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", "128", "-q", "2"]


def level(x, music):
    """Scales to the common level. Struck sounds (wood, gong) have sharp
    peaks: a few dB of them are limited away, and only a sound that would
    need more is left quieter. Returns the signal and the gain used."""
    measured = rms(x) if music else window_rms(x)
    target = MUSIC_LEVEL if music else EFFECT_LEVEL
    peak = np.max(np.abs(x)) + 1e-12
    gain = min(target / (measured + 1e-12), CEILING * LIMIT_RANGE / peak)
    return limit(x * gain, CEILING), gain


def _running_min(g, width):
    """Minimum over a centred window of at least `width` samples, by doubling."""
    half, span = width // 2, 1
    padded = np.concatenate([np.ones(half), g, np.ones(half)])
    out = padded.copy()
    while span < 2 * half + 1:
        step = min(span, 2 * half + 1 - span)
        out[:-step] = np.minimum(out[:-step], out[step:])
        span += step
    return out[:len(g)]


def limit(x, ceiling):
    """Look-ahead peak limiter: the gain dips smoothly around each peak so
    that no sample passes the ceiling."""
    g = np.minimum(1.0, ceiling / (np.abs(x) + 1e-12))
    if g.min() >= 1.0:
        return x
    g = _running_min(g, 2 * LIMIT_WINDOW)
    # Edge padding keeps every averaged value at or below the gain its
    # window's peak needs, up to the very first and last samples.
    c = np.concatenate([[0.0], np.cumsum(np.pad(g, (LIMIT_WINDOW // 2, LIMIT_WINDOW), mode="edge"))])
    smooth = (c[LIMIT_WINDOW:] - c[:-LIMIT_WINDOW]) / LIMIT_WINDOW
    return x * smooth[:len(x)]


def pcm16(x):
    return np.round(np.clip(x, -1.0, 1.0) * 32767.0).astype("<i2").tobytes()


def write_mp3(x, path):
    if not os.access(LAME, os.X_OK):
        raise SystemExit("gen_sounds: %s is missing; install the Debian package lame" % LAME)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(pcm16(x))
        part = path + ".part"
        subprocess.run([LAME] + LAME_ARGS + [wav, part], check=True)
        os.replace(part, path)
