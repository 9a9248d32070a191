"""The PNG writer keeps every pixel cairo's own writer gives, alpha rounding
included, and leaves every row unfiltered (what makes the files quick to read).
Run: /usr/bin/python3 -m unittest discover -s assetgen/pictures -t assetgen
"""
import os
import struct
import sys
import tempfile
import unittest
import zlib

import cairo
import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import pngfile  # noqa: E402


def translucent_surface():
    """Colours at every alpha from clear to opaque, so each rounding case shows."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, 64, 8)
    ctx = cairo.Context(surf)
    for x in range(64):
        for y in range(8):
            ctx.set_source_rgba((x * 37 % 256) / 255, (y * 91 % 256) / 255, 0.6, (x * 8 + y) / 511)
            ctx.rectangle(x, y, 1, 1)
            ctx.fill()
    return surf


def idat_rows(path, width):
    with open(path, "rb") as f:
        data = f.read()[8:]
    idat = b""
    while data:
        length, kind = struct.unpack(">I4s", data[:8])
        if kind == b"IDAT":
            idat += data[8:8 + length]
        data = data[12 + length:]
    raw = zlib.decompress(idat)
    stride = 1 + width * 4
    return [raw[i:i + stride] for i in range(0, len(raw), stride)]


class PngFileTest(unittest.TestCase):
    def test_same_pixels_as_cairo_and_no_row_filters(self):
        surf = translucent_surface()
        with tempfile.TemporaryDirectory() as tmp:
            ours, theirs = os.path.join(tmp, "ours.png"), os.path.join(tmp, "theirs.png")
            pngfile.write_surface(surf, ours)
            surf.write_to_png(theirs)
            a = np.array(Image.open(ours))
            b = np.array(Image.open(theirs).convert("RGBA"))
            self.assertEqual(a.shape, (8, 64, 4))
            self.assertEqual(np.count_nonzero(a != b), 0)
            rows = idat_rows(ours, 64)
            self.assertEqual(len(rows), 8)
            self.assertTrue(all(r[0] == 0 for r in rows))


if __name__ == "__main__":
    unittest.main()
