"""The festival's instruments, each a function returning one struck or blown
note from its onset: a breathy bamboo flute, taiko drum (body and rim),
a small hand gong, glass wind chimes and bells, a plucked string, wood
blocks, and the fireworks' whistle, bang and crackle."""
import numpy as np

from .dsp import SR, TOP, attack_release, band, decay, noise, phase, times


def flute(r, freq, dur, vel=1.0, vibrato=0.010, scoop=-45.0):
    """Sine-rich tone with a scooped attack, delayed vibrato and breath
    noise centred on the pitch (noise ring-modulated by the tone)."""
    t = times(dur + 0.12)
    cents = scoop * decay(t, 0.035)
    depth = vibrato * np.clip((t - 0.12) / 0.25, 0.0, 1.0)
    f = freq * 2.0 ** (cents / 1200.0) * (1.0 + depth * np.sin(2 * np.pi * 5.3 * t + r.uniform(0, 6.28)))
    ph = phase(f)
    tone = np.sin(ph) + 0.28 * np.sin(2 * ph) + 0.10 * np.sin(3 * ph) + 0.03 * np.sin(4 * ph)
    breath = noise(r, len(t), 0.0, 260.0) * np.sin(ph) * 0.22
    chiff = noise(r, len(t), 1500.0, 7000.0) * decay(t, 0.018) * 0.25
    env = attack_release(len(t), 0.035, 0.11) * (0.92 + 0.08 * np.clip(t / max(dur, 0.05), 0, 1))
    return (tone + breath + chiff) * env * vel * 0.5


def taiko(r, freq=78.0, vel=1.0, length=0.9):
    """The deep "don": a falling-pitch membrane with its first overtone,
    a low thump and a short skin slap."""
    t = times(length)
    f = freq * (1.0 + 0.55 * decay(t, 0.022))
    ph = phase(f)
    body = np.sin(ph) * decay(t, 0.30) + 0.35 * np.sin(1.59 * ph) * decay(t, 0.11)
    thump = noise(r, len(t), 0.0, 320.0) * decay(t, 0.025) * 0.5
    slap = noise(r, len(t), 700.0, 3200.0) * decay(t, 0.006) * 0.18
    out = (body + thump + slap) * vel
    return out * attack_release(len(t), 0.001, 0.05)


def rim(r, vel=1.0):
    """The dry "ka" of the drum's rim."""
    t = times(0.12)
    click = np.sin(2 * np.pi * 1150.0 * t) * decay(t, 0.014)
    wood = noise(r, len(t), 1400.0, 5200.0) * decay(t, 0.010) * 0.6
    return (click + wood) * vel * 0.55 * attack_release(len(t), 0.0005, 0.02)


KANE_RATIOS = (1.0, 1.52, 2.09, 2.74, 3.41)


def kane(r, vel=1.0, damped=False, freq=1320.0):
    """Hand gong: inharmonic brass partials; `damped` is the short "chiki"
    stroke of a held gong."""
    tau = 0.05 if damped else 0.22
    t = times(0.7 if not damped else 0.2)
    out = noise(r, len(t), 2500.0, 9000.0) * decay(t, 0.004) * 0.4
    for i, k in enumerate(KANE_RATIOS):
        out += np.sin(2 * np.pi * freq * k * t + i) * decay(t, tau / (1 + 0.35 * i)) / (1 + 0.5 * i)
    return out * vel * 0.35 * attack_release(len(t), 0.0005, 0.03)


CHIME_PARTIALS = ((1.0, 1.0, 1.8), (2.76, 0.45, 0.9), (5.40, 0.18, 0.3), (8.93, 0.08, 0.15))


def chime(r, freq, vel=1.0, length=2.0, ring=1.0):
    """Glass wind chime or small bell: bar-like inharmonic partials, each
    with a slightly detuned twin so the ring shimmers as it fades."""
    t = times(length)
    out = noise(r, len(t), 3000.0, 12000.0) * decay(t, 0.003) * 0.15
    for ratio, amp, tau in CHIME_PARTIALS:
        f = freq * ratio
        if f > TOP:
            continue
        beat = 1.0 + 0.0011 * ratio
        out += amp * decay(t, tau * ring) * (np.sin(2 * np.pi * f * t) + 0.5 * np.sin(2 * np.pi * f * beat * t + 1.0))
    return out * vel * 0.3 * attack_release(len(t), 0.0008, 0.05)


def pluck(r, freq, vel=1.0, length=1.2, bright=1.0, tau=0.45):
    """Plucked silk string: harmonics shaped by the pluck point, the higher
    ones dying sooner, and a short pick noise."""
    t = times(length)
    out = noise(r, len(t), 1200.0, 6000.0) * decay(t, 0.004) * 0.12 * bright
    for n in range(1, 11):
        f = freq * n * (1.0 + 0.0004 * n * n)
        if f > TOP:
            break
        amp = abs(np.sin(n * np.pi * 0.2)) / n ** (1.3 - 0.3 * bright)
        out += amp * np.sin(2 * np.pi * f * t) * decay(t, tau / (1.0 + 0.45 * (n - 1)))
    return out * vel * 0.45 * attack_release(len(t), 0.0008, 0.06)


def wood(r, freq=900.0, vel=1.0):
    """Wood block "pok": a short resonant knock."""
    t = times(0.15)
    body = np.sin(2 * np.pi * freq * (1 + 0.1 * decay(t, 0.004)) * t) * decay(t, 0.028)
    over = 0.4 * np.sin(2 * np.pi * freq * 2.7 * t) * decay(t, 0.010)
    knock = noise(r, len(t), 800.0, 4000.0) * decay(t, 0.003) * 0.3
    return (body + over + knock) * vel * 0.6 * attack_release(len(t), 0.0005, 0.03)


def pop(r, freq=600.0, vel=1.0):
    """A soft bubble pop: a sine blip sliding up."""
    t = times(0.08)
    f = freq * (1.0 + 1.2 * (1 - decay(t, 0.02)))
    return np.sin(phase(f)) * decay(t, 0.018) * vel * 0.7 * attack_release(len(t), 0.001, 0.02)


def swish(r, dur=0.28, lo=900.0, hi=7000.0, vel=1.0):
    """Paper or cloth sweep: band noise under a hump, brightening as it goes."""
    t = times(dur)
    hump = np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 2
    dark = noise(r, len(t), lo, hi * 0.5)
    bright = noise(r, len(t), lo * 2, hi)
    mix = t / dur
    return (dark * (1 - mix) + bright * mix) * hump * vel * 0.22


def whistle(r, dur=1.1, f0=520.0, f1=1900.0, vel=1.0):
    """Rising launch whistle with a wobble, and the hiss of the shell's
    trail around its pitch."""
    t = times(dur)
    u = t / dur
    f = f0 + (f1 - f0) * u ** 1.4
    f *= 1.0 + 0.012 * np.sin(2 * np.pi * 9.0 * t)
    ph = phase(f)
    amp = np.sin(np.pi * np.clip(u, 0, 1)) ** 0.8 * (0.6 + 0.4 * u)
    tone = np.sin(ph) * 0.6
    hiss = noise(r, len(t), 0.0, 180.0) * np.sin(ph) * 0.35 + noise(r, len(t), 3000.0, 9000.0) * 0.05
    return (tone + hiss) * amp * vel * attack_release(len(t), 0.04, 0.08)


def crackle(r, dur=1.2, count=40, vel=1.0, start=0.0):
    """Sparks crackling as they fall: sparse tiny clicks, thinning out."""
    n = int((start + dur + 0.02) * SR)
    out = np.zeros(n)
    when = start + dur * r.random(count) ** 1.6
    for w in when:
        i = int(w * SR)
        k = np.arange(min(90, n - i))
        amp = (1.0 - (w - start) / dur) * r.uniform(0.3, 1.0)
        out[i:i + len(k)] += amp * np.sin(2 * np.pi * r.uniform(2500, 6000) * k / SR) * np.exp(-k / 12.0)
    return band(out, 1500.0, 9000.0) * vel * 0.6


def bang(r, vel=1.0, low=52.0, rumble=0.9):
    """Firework burst: a sharp crack, a falling low thump and a long
    rolling rumble."""
    t = times(rumble * 3.2)
    crack = noise(r, len(t), 300.0, 6000.0) * decay(t, 0.012) * 0.6
    thump = np.sin(phase(low * (1 + 0.8 * decay(t, 0.05)))) * decay(t, 0.35)
    roll = noise(r, len(t), 30.0, 260.0) * decay(t, rumble) * np.clip(t / 0.03, 0, 1) * 0.55
    return (crack + thump + roll) * vel * attack_release(len(t), 0.0008, 0.2)


def drone(r, freq, seconds, vel=1.0):
    """A soft sustained reed-like drone: fundamental and fifth, slowly
    breathing. Every partial fits a whole number of cycles into `seconds`,
    so the drone is seamless when it fills a loop."""
    t = times(seconds)
    freq = 2 * round(freq * seconds / 2) / seconds
    swell = 0.8 + 0.2 * np.sin(2 * np.pi * t / seconds)
    out = np.sin(2 * np.pi * freq * t) + 0.4 * np.sin(2 * np.pi * freq * 1.5 * t) + 0.15 * np.sin(2 * np.pi * freq * 2 * t)
    return out * swell * vel * 0.2


def cricket(r, dur=0.5, freq=4300.0, vel=1.0):
    """One summer-insect trill: a train of short high pulses."""
    t = times(dur)
    gate = (np.sin(2 * np.pi * 32.0 * t) > 0.3).astype(float)
    gate = band(gate, 0.0, 400.0)
    out = np.sin(2 * np.pi * freq * t) * np.clip(gate, 0, None)
    return out * vel * 0.12 * attack_release(len(t), 0.03, 0.08)
