"""Checks of the picture generator: packing and the frame list, the street
backgrounds covering the screen at every scroll position, the pictures that
must be atlas frames or files of their own, and byte-for-byte repeatable
output. Run: /usr/bin/python3 -m unittest discover -s assetgen/pictures -t assetgen
"""
import os
import plistlib
import random
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import gen_pictures  # noqa: E402
from pictures import catalogue, layout, packer  # noqa: E402


def by_name():
    return {p.name: p for p in catalogue.all_pictures()}


class PackerTest(unittest.TestCase):
    def setUp(self):
        r = random.Random(7)
        self.sizes = {"f%03d.png" % i: (r.randint(1, 300), r.randint(1, 300)) for i in range(160)}
        self.sizes["wide.png"] = (2046, 40)
        self.atlases = packer.pack(self.sizes, {"wide.png": 1}, 3)

    def test_frames_stay_inside_and_two_pixels_apart(self):
        placed = [(a.name, n, box) for a in self.atlases for n, box in a.frames.items()]
        self.assertEqual(sorted(n for _, n, _ in placed), sorted(self.sizes))
        for a in self.atlases:
            w, h = a.size()
            boxes = list(a.frames.values())
            for x, y, fw, fh in boxes:
                self.assertTrue(x >= 1 and y >= 1 and x + fw <= w - 1 and y + fh <= h - 1)
            for i, (x, y, fw, fh) in enumerate(boxes):
                for x2, y2, fw2, fh2 in boxes[i + 1:]:
                    apart = (x2 >= x + fw + 2 or x >= x2 + fw2 + 2 or y2 >= y + fh + 2
                             or y >= y2 + fh2 + 2)
                    self.assertTrue(apart, "frames touch in %s" % a.name)

    def test_fixed_frame_goes_to_its_atlas(self):
        self.assertIn("wide.png", self.atlases[1].frames)

    def test_border_repeats_the_frame_edge(self):
        a = self.atlases[0]
        pixels = {n: np.full((self.sizes[n][1], self.sizes[n][0], 4), i % 250 + 1, np.uint8)
                  for i, n in enumerate(self.sizes)}
        img = packer.compose(a, pixels)
        for name, (x, y, fw, fh) in list(a.frames.items())[:20]:
            inside = img[y, x]
            for px, py in ((x - 1, y), (x, y - 1), (x + fw, y + fh - 1), (x + fw - 1, y + fh)):
                self.assertTrue((img[py, px] == inside).all(), name)

    def test_plist_lists_every_frame_with_its_rectangle(self):
        a = self.atlases[0]
        data = plistlib.loads(packer.plist(a).encode("utf-8"))
        self.assertEqual(data["metadata"]["format"], 2)
        self.assertEqual(data["metadata"]["textureFileName"], a.name + ".png")
        self.assertEqual(set(data["frames"]), set(a.frames))
        for name, (x, y, w, h) in a.frames.items():
            f = data["frames"][name]
            self.assertEqual(f["frame"], "{{%d,%d},{%d,%d}}" % (x, y, w, h))
            self.assertEqual((f["offset"], f["rotated"], f["sourceSize"]),
                             ("{0,0}", False, "{%d,%d}" % (w, h)))

    def test_frame_too_big_is_refused(self):
        with self.assertRaises(ValueError):
            packer.pack({"huge.png": (2048, 10)}, {}, 3)


class StreetCoverTest(unittest.TestCase):
    def test_backgrounds_cover_the_screen_at_every_scroll_position(self):
        pics = by_name()
        bg01, bg02 = pics["BG01.png"], pics["BG02.png"]
        for y in (343, 793, 1904):
            spans = sorted([(y - bg02.h / 2, y + bg02.h / 2),
                            (y - 1361 - bg01.h / 2, y - 1361 + bg01.h / 2)])
            self.assertLessEqual(spans[0][0], 0, y)
            self.assertLessEqual(spans[1][0], spans[0][1], "hole at scroll %d" % y)
            self.assertGreaterEqual(max(s[1] for s in spans), 1136, y)
            self.assertEqual((bg01.w, bg02.w), (640, 640))
        self.assertEqual(layout.WORLD_TOP - layout.WORLD_BOTTOM, bg01.h + bg02.h)


class PlacementTest(unittest.TestCase):
    CASES = [  # (picture, frame?) where the game needs one or the other
        ("BG01.png", True), ("BG02.png", True), ("review_BG.png", True), ("UI_com_BG.png", True),
        ("UI_com_PopWomdow_Large.png", True), ("UI_com_PopWomdow_Small.png", True),
        ("UI_Option_BG.png", True), ("ending.png", True), ("prologue.png", True),
        ("Tutorial01.png", True), ("Tutorial02.png", True), ("Tutorial03.png", True),
        ("BG03.png", False), ("BG_yomise05_1.png", False), ("logobg.png", False),
    ]

    def test_frames_and_files_where_the_game_needs_them(self):
        pics = by_name()
        for name, frame in self.CASES:
            self.assertEqual(pics[name].is_frame, frame, name)

    def test_every_picture_has_something_drawn(self):
        for p in catalogue.all_pictures():
            alpha = gen_pictures.pixels_of(gen_pictures.render(p))[:, :, 3]
            self.assertGreater(int(alpha.max()), 0, p.name)


class RepeatableTest(unittest.TestCase):
    def test_two_runs_write_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            runs = []
            for k in ("a", "b"):
                out = os.path.join(tmp, k)
                gen_pictures.generate(out, os.path.join(tmp, k + "-review"))
                runs.append(out)
            names = sorted(os.listdir(runs[0]))
            self.assertEqual(names, sorted(os.listdir(runs[1])))
            for n in names:
                with open(os.path.join(runs[0], n), "rb") as f1, open(os.path.join(runs[1], n), "rb") as f2:
                    self.assertEqual(f1.read(), f2.read(), n)


if __name__ == "__main__":
    unittest.main()
