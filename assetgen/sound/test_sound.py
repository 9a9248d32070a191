"""Checks of the sound generator where a fault would not show in the asset
test: the limiter's ceiling, level matching, the seamless street loop and
its sample-exact MP3, and byte-identical output.
Run: /usr/bin/python3 -m unittest discover -s assetgen/sound -t assetgen
"""
import ctypes
import ctypes.util
import os
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from sound import effects, tunes  # noqa: E402
from sound.dsp import SR, Mix, rms, rng, window_rms  # noqa: E402
from sound.encode import CEILING, EFFECT_LEVEL, MUSIC_LEVEL, level, limit, write_mp3  # noqa: E402


def decode_with_mpg123(path):
    """Samples as the game's mixer decodes them (libmpg123, gapless)."""
    name = ctypes.util.find_library("mpg123")
    if not name:
        raise unittest.SkipTest("libmpg123 is not installed")
    lib = ctypes.CDLL(name)
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_init()
    handle = ctypes.c_void_p(lib.mpg123_new(None, None))
    lib.mpg123_open(handle, path.encode())
    buf, got, parts = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), []
    while True:
        status = lib.mpg123_read(handle, buf, len(buf), ctypes.byref(got))
        parts.append(buf.raw[:got.value])
        if status not in (0, -11) and got.value == 0:  # -11: new format, keep reading
            break
    lib.mpg123_close(handle)
    lib.mpg123_delete(handle)
    return np.frombuffer(b"".join(parts), dtype="<i2") / 32768.0


class Levels(unittest.TestCase):
    def test_limiter_holds_the_ceiling_wherever_the_peak_is(self):
        for where in (0, 1, 40, 5000, 9999):
            x = 0.3 * np.sin(np.arange(10000) * 0.05)
            x[where] = 1.5
            y = limit(x, CEILING)
            self.assertLessEqual(np.max(np.abs(y)), CEILING + 1e-12, "peak at %d" % where)
            self.assertAlmostEqual(y[9000 if where < 5000 else 1000], x[9000 if where < 5000 else 1000])

    def test_quiet_signal_passes_the_limiter_unchanged(self):
        x = 0.5 * np.sin(np.arange(4000) * 0.01)
        np.testing.assert_array_equal(limit(x, CEILING), x)

    def test_effects_and_music_reach_their_levels_under_the_ceiling(self):
        t = np.arange(SR) / SR
        tone = np.sin(2 * np.pi * 440 * t) * np.exp(-t / 0.2)
        knock = tone.copy()
        knock[100] = 40.0  # one sharp transient, far above the tone
        for x, music, target in ((tone, False, EFFECT_LEVEL), (tone, True, MUSIC_LEVEL), (knock, False, None)):
            y, _ = level(x, music)
            self.assertLessEqual(np.max(np.abs(y)), CEILING + 1e-12)
            if target is not None:
                self.assertAlmostEqual(rms(y) if music else window_rms(y), target, delta=target * 0.02)
        self.assertLess(window_rms(level(knock, False)[0]), EFFECT_LEVEL, "too sharp to match: left quieter")


class Loop(unittest.TestCase):
    def test_wrapped_mix_carries_a_note_across_the_joint(self):
        m = Mix(1.0, wrap=True)
        m.add(0.75, np.ones(SR // 2))
        self.assertEqual(len(m.buf), SR)
        self.assertEqual(m.buf.sum(), SR // 2)
        self.assertEqual(m.buf[0], 1.0)
        self.assertEqual(m.buf[SR // 4], 0.0)

    def test_street_music_loops_sample_exact_and_seamless(self):
        x, _ = level(tunes.street(rng("BGM_001.mp3")), True)
        self.assertEqual(len(x), 30 * SR)
        steps = np.abs(np.diff(x))
        self.assertLess(abs(x[-1] - x[0]), 3 * steps.mean(), "the last sample must flow into the first")
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "loop.mp3")
            write_mp3(x, path)
            y = decode_with_mpg123(path)
        self.assertEqual(len(y), len(x), "encoder delay and padding must be trimmed by the decoder")
        head, whole = rms(y[:4096] - x[:4096]) / rms(x[:4096]), rms(y - x) / rms(x)
        self.assertLess(head, 1.5 * whole, "the loop's head must decode as faithfully as the rest")


class Determinism(unittest.TestCase):
    def test_same_name_gives_the_same_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            files = []
            for i in range(2):
                path = os.path.join(tmp, "%d.mp3" % i)
                write_mp3(level(effects.TAPS["q"](rng("SYS_005q.mp3")), False)[0], path)
                with open(path, "rb") as f:
                    files.append(f.read())
        self.assertEqual(files[0], files[1])


if __name__ == "__main__":
    unittest.main()
