"""Synthesizes every sound the game loads into out/sound/ as MP3 (mono,
44.1 kHz, 128 kbit/s CBR), level-matched, from seeded noise only, so each
run gives the same files. The names must match manifest_sounds.txt, the
list the asset test checks; a figure sheet goes to review/sounds.txt."""
import os
from concurrent.futures import ProcessPoolExecutor

import numpy as np

from sound import effects, tunes
from sound.dsp import SR, rms, rng, window_rms
from sound.encode import level, write_mp3

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "manifest_sounds.txt")

# name -> (builder, is music, loops)
SOUNDS = {
    "SYS_001.mp3": (effects.sys_001, False, False),
    "SYS_002.mp3": (effects.sys_002, False, False),
    "SYS_003.mp3": (effects.sys_003, False, False),
    "SYS_004.mp3": (effects.sys_004, False, False),
    "SYS_006.mp3": (effects.sys_006, False, False),
    "SYS_007.mp3": (effects.sys_007, False, False),
    "SYS_008.mp3": (effects.sys_008, False, False),
    "SYS_009.mp3": (effects.sys_009, False, False),
    "SE_001.mp3": (effects.se_001, False, False),
    "SE_003.mp3": (effects.se_003, False, False),
    "SE_004.mp3": (effects.se_004, False, False),
    "SE_005A.mp3": (effects.burst(52.0, 0.9, 45, False), False, False),
    "SE_005B.mp3": (effects.burst(64.0, 0.7, 70, True), False, False),
    "SE_005C.mp3": (effects.burst(45.0, 1.1, 30, False), False, False),
    "EVT_001.mp3": (tunes.evt_001, False, False),
    "EVT_002.mp3": (tunes.evt_002, False, False),
    "EVT_003.mp3": (tunes.evt_003, False, False),
    "EVT_004.mp3": (tunes.evt_004, False, False),
    "EVT_005.mp3": (tunes.evt_005, False, False),
    "MarloxCI.mp3": (tunes.jingle, False, False),
    "BGM_001.mp3": (tunes.street, True, True),
    "BGM_002.mp3": (tunes.fever, True, False),
    "BGM_003.mp3": (tunes.closing, True, False),
}
# Two of the tap sounds are named without the underscore; the game asks
# for them so.
for key, build in effects.TAPS.items():
    SOUNDS["SYS_005%s.mp3" % (key if key in "pq" else "_" + key)] = (build, False, False)


def _check_manifest():
    try:
        with open(MANIFEST, encoding="ascii") as f:
            listed = {line.strip() for line in f if line.strip()}
    except OSError as e:
        raise SystemExit("gen_sounds: cannot read %s: %s" % (MANIFEST, e))
    missing, extra = sorted(listed - set(SOUNDS)), sorted(set(SOUNDS) - listed)
    if missing or extra:
        raise SystemExit("gen_sounds: manifest and generator disagree; no builder for %s, "
                         "not in the manifest: %s" % (missing, extra))


def _make(job):
    name, folder = job
    build, music, loops = SOUNDS[name]
    x, gain = level(build(rng(name)), music)
    write_mp3(x, os.path.join(folder, name))
    joint = abs(x[-1] - x[0]) / (np.mean(np.abs(np.diff(x))) + 1e-12) if loops else None
    return name, len(x) / SR, rms(x), window_rms(x), float(np.max(np.abs(x))), gain, joint


def _db(a):
    return 20 * np.log10(max(a, 1e-9))


def _sheet(rows, path):
    with open(path, "w", encoding="ascii") as f:
        f.write("%-14s %7s %8s %9s %8s %7s  %s\n" % ("name", "seconds", "rms dB", "0.3s dB", "peak dB",
                                                  "gain", "loop joint step / mean step"))
        for name, secs, whole, loud, peak, gain, joint in rows:
            f.write("%-14s %7.3f %8.1f %9.1f %8.1f %7.2f  %s\n" % (
                name, secs, _db(whole), _db(loud), _db(peak), gain, "" if joint is None else "%.2f" % joint))


def generate(out, review):
    _check_manifest()
    folder = os.path.join(out, "sound")
    os.makedirs(folder, exist_ok=True)
    # Longest first, so the two workers finish together.
    order = sorted(SOUNDS, key=lambda n: (not SOUNDS[n][1], n))
    with ProcessPoolExecutor(max_workers=2) as pool:
        rows = sorted(pool.map(_make, [(n, folder) for n in order]))
    if review:
        os.makedirs(review, exist_ok=True)
        _sheet(rows, os.path.join(review, "sounds.txt"))
