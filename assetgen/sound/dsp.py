"""Signal building blocks shared by every sound: the sample rate, seeded
noise, envelopes, FFT filters, reverb, level measurement and a mixing
buffer that can wrap around for looped music."""
import zlib

import numpy as np

SR = 44100  # samples per second; mono throughout
TOP = 12000.0  # Hz; partials above this only sound shrill on a phone speaker

# Japanese "yo" pentatonic on D, the palette of every tune and effect.
YO_STEPS = (0, 2, 5, 7, 9)
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def rng(name):
    """A generator seeded from the sound's name, so each file is the same on
    every run whatever order the sounds are built in."""
    return np.random.default_rng(zlib.crc32(name.encode("ascii")))


def hz(note):
    """'A4' -> 440.0; sharps as 'F#5'."""
    semis = NOTE_NAMES[note[0]]
    rest = note[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def yo(degree, octave=4):
    """Degree of the yo scale on D (0 = D of the octave, 5 = the D above),
    any integer."""
    octave += degree // 5
    midi = 12 * (octave + 1) + 2 + YO_STEPS[degree % 5]
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def times(seconds):
    return np.arange(int(round(seconds * SR))) / SR


def decay(t, tau):
    return np.exp(-t / tau)


def attack_release(n, attack, release):
    """Smooth rise over `attack` s and a raised-cosine fall over the last
    `release` s: no clicks at either end."""
    env = np.ones(n)
    a = min(n, max(1, int(attack * SR)))
    r = min(n - a, max(1, int(release * SR)))
    env[:a] = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, a))
    if r > 0:
        env[n - r:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, r))
    return env


def phase(freq):
    """Running phase of a (possibly varying) frequency curve."""
    return 2.0 * np.pi * np.cumsum(freq) / SR


def band(x, lo, hi, soft=0.2):
    """Band-pass by FFT mask with soft edges (relative width `soft`); the
    filter is circular, which is exactly what looped material wants."""
    n = len(x)
    f = np.fft.rfftfreq(n, 1.0 / SR)
    mask = np.ones_like(f)
    if lo > 0:
        mask *= np.clip((f - lo * (1 - soft)) / (lo * soft * 2 + 1e-9), 0, 1)
    if hi < SR / 2:
        mask *= np.clip((hi * (1 + soft) - f) / (hi * soft * 2 + 1e-9), 0, 1)
    return np.fft.irfft(np.fft.rfft(x) * mask, n)


def noise(r, n, lo=0.0, hi=SR / 2):
    x = r.standard_normal(n)
    if lo > 0 or hi < SR / 2:
        x = band(x, lo, hi)
    return x / (np.sqrt(np.mean(x * x)) + 1e-12)


def impulse_response(r, tau=0.28, predelay=0.012, hi=5000.0):
    """A small open-air room: decaying noise, darker than the dry sound,
    cut where it has fallen by about 50 dB."""
    n = int(5.8 * tau * SR)
    t = np.arange(n) / SR
    ir = noise(r, n, 80.0, hi) * decay(t, tau)
    ir *= np.clip(t / 0.02, 0, 1)
    ir = np.concatenate([np.zeros(int(predelay * SR)), ir])
    return ir / np.sqrt(np.sum(ir * ir))


def reverb(x, ir, wet, circular=False):
    """Dry plus wet signal. Circular reverb wraps the tail into the head,
    so a loop rings on across its joint; otherwise the output grows by the
    length of the response."""
    if circular:
        n = len(x)
        h = np.zeros(n)
        h[:min(n, len(ir))] = ir[:n]
        w = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h), n)
        return x + wet * w
    n = len(x) + len(ir) - 1
    size = 1 << (n - 1).bit_length()
    w = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[:n]
    y = np.zeros(n)
    y[:len(x)] = x
    return y + wet * w


def window_rms(x, seconds=0.3):
    """Loudest RMS over a sliding window: how loud a short effect sounds,
    unlike the whole-file RMS that its silent tail drags down."""
    w = max(1, min(len(x), int(seconds * SR)))
    c = np.concatenate([[0.0], np.cumsum(x * x)])
    return float(np.sqrt(np.max(c[w:] - c[:-w]) / w))


def rms(x):
    return float(np.sqrt(np.mean(x * x)))


def trim_tail(x, floor_db=-50.0, fade=0.02):
    """Cuts the inaudible end of a one-shot sound and fades its last
    `fade` s so the cut itself is silent."""
    peak = np.max(np.abs(x)) + 1e-12
    loud = np.nonzero(np.abs(x) > peak * 10 ** (floor_db / 20))[0]
    end = int(loud[-1]) + 1 if len(loud) else len(x)
    end = min(len(x), end + int(fade * SR))
    y = x[:end].copy()
    f = min(end, int(fade * SR))
    y[end - f:] *= np.linspace(1.0, 0.0, f)
    return y


class Mix:
    """A mixing buffer. `wrap` makes it a loop: whatever runs past the end
    continues from the start, so the last sample flows into the first."""

    def __init__(self, seconds, wrap=False, tail=0.0):
        self.wrap = wrap
        self.length = int(round(seconds * SR))
        self.buf = np.zeros(self.length if wrap else self.length + int(tail * SR))

    def add(self, at_seconds, signal, gain=1.0):
        start = int(round(at_seconds * SR))
        if self.wrap:
            pos, done = start % self.length, 0
            while done < len(signal):
                take = min(len(signal) - done, self.length - pos)
                self.buf[pos:pos + take] += signal[done:done + take] * gain
                done, pos = done + take, 0
            return
        end = min(len(self.buf), start + len(signal))
        if end > start:
            self.buf[start:end] += signal[:end - start] * gain
