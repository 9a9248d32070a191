"""Checks of the picture generator: packing and the frame list, the street
backgrounds covering the screen at every scroll position, the pictures that
must be atlas frames or files of their own, the pictures painted once per
language (their tables, their fit, where they are written) and
byte-for-byte repeatable output. Run: /usr/bin/python3 -m unittest discover -s assetgen/pictures -t assetgen
"""
import os
import plistlib
import random
import re
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import gen_pictures  # noqa: E402
from pictures import catalogue, decoration, draw, layout, packer, words  # noqa: E402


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
            alpha = gen_pictures.pixels_of(gen_pictures.render(p)[0])[:, :, 3]
            self.assertGreater(int(alpha.max()), 0, p.name)


class PlacesTest(unittest.TestCase):
    """Pictures against what the game draws around them at their places
    (centres in screen units, y up): rectangles that must be covered or
    left clear."""
    CENTRES = {
        "UI_com_PopWomdow_Large.png": (320, 568), "UI_com_PopWomdow_Small.png": (320, 568),
        "UI_Yomise_PopWindow_LV01.png": (343, 367), "UI_Yomise_PopWindow_LV02.png": (238.5, 354.5),
        "UI_cmn_TitleWindow.png": (140.5, 1051), "UI_Event_PopUPWindow01.png": (343, 713.5),
        "BG_yomise03.png": (320, 923 - 20),  # the lower street's stall 3, as the screen shows it
    }
    # (picture, what the rectangle must be, x0, y0, x1, y1): "clear", "lit"
    # (soft light only), "covered" (mostly opaque), "opaque", or "paper" (the
    # book panel's paper, not its frame)
    CASES = [
        # the large panel stays under the window's money figure
        ("UI_com_PopWomdow_Large.png", "clear", 20, 995, 620, 1018),
        # the level plate holds the fifth level mark (x 584..612)
        ("UI_Yomise_PopWindow_LV01.png", "covered", 582, 408, 617, 437),
        # the level plate's top row holds its caption
        ("UI_Yomise_PopWindow_LV01.png", "covered", 90, 460, 300, 490),
        # a closed stall's price caption hides the next-level caption
        ("UI_Yomise_PopWindow_LV02.png", "opaque", 86, 344, 300, 366),
        # the window's title plate hides the heads-up display's money
        ("UI_cmn_TitleWindow.png", "opaque", 20, 1000, 260, 1100),
        # the event banner holds the start price (label at y 570)
        ("UI_Event_PopUPWindow01.png", "covered", 225, 552, 300, 588),
        # the fourth share button (x 532..596, y 185..249) stands on the paper
        ("UI_com_PopWomdow_Small.png", "paper", 528, 180, 600, 254),
        # stall 3 draws nothing under the heads-up display and the wall
        # lanterns (screen y above 983 on the lower street)
        ("BG_yomise03.png", "lit", 180, 900, 460, 1043),
    ]

    def pixels_in(self, name, x0, y0, x1, y1):
        """The rectangle's pixels, transparent where it leaves the picture."""
        p = by_name()[name]
        cx, cy = self.CENTRES[name]
        left, top = int(cx - p.w / 2), int(cy + p.h / 2)
        pad = 600
        pixels = np.zeros((p.h + 2 * pad, p.w + 2 * pad, 4), np.uint8)
        pixels[pad:pad + p.h, pad:pad + p.w] = gen_pictures.pixels_of(gen_pictures.render(p)[0])
        return pixels[pad + top - int(y1):pad + top - int(y0), pad + int(x0) - left:pad + int(x1) - left]

    def alpha_in(self, name, *rect):
        return self.pixels_in(name, *rect)[:, :, 3]

    def test_pictures_fit_their_places(self):
        for name, want, *rect in self.CASES:
            with self.subTest(picture=name, rect=rect):
                a = self.alpha_in(name, *rect)
                self.assertGreater(a.size, 0)
                if want == "clear":
                    self.assertEqual(int(a.max()), 0)
                elif want == "lit":
                    self.assertLess(int(a.max()), 64)
                elif want == "opaque":
                    self.assertEqual(int(a.min()), 255)
                elif want == "paper":
                    rgb = self.pixels_in(name, *rect)[:, :, 2::-1].astype(int)  # BGRA -> RGB
                    self.assertEqual(int(a.min()), 255)
                    self.assertLess(self.distance_to_paper(rgb), 60)
                else:
                    self.assertGreater(int(a.min()), 100)

    @staticmethod
    def distance_to_paper(rgb):
        from pictures import palette as P
        tones = [np.array([c * 255 for c in tone]) for tone in (P.CREAM, P.CREAM_DARK)]
        return int(np.minimum(*[np.abs(rgb - t).max(axis=2) for t in tones]).max())

    def test_the_ice_stand_is_one_drawing_cut_at_its_two_places(self):
        from pictures import stalls
        canvas_w, canvas_h = stalls.ICE_CANVAS
        surf, ctx = draw.surface(canvas_w, canvas_h)
        stalls.ice_stand(ctx)
        whole = gen_pictures.pixels_of(surf)
        # canvas left edge at world x 265, top at world y 696
        for name, (cx, cy) in (("BG_yomise05_1.png", (508.5, 546)), ("BG_yomise05_2.png", (415, 284))):
            p = by_name()[name]
            x, y = int(cx - p.w / 2 - 265), int(696 - (cy + p.h / 2))
            piece = gen_pictures.pixels_of(gen_pictures.render(p)[0])
            # the same drawing, but for the rasteriser's rounding at another offset
            gap = np.abs(piece.astype(int) - whole[y:y + p.h, x:x + p.w].astype(int))
            self.assertLessEqual(int(gap.max()), 2, name)
        hut = gen_pictures.pixels_of(gen_pictures.render(by_name()["BG_yomise05_1.png"])[0])
        self.assertGreater(int(hut[-3:, :, 3].max()), 0, "the hut stands on its picture's bottom")


class TablesTest(unittest.TestCase):
    """A table is checked as the strings are: no key missing or unknown,
    the same fields as the Japanese text."""
    JP = "[A] one\n[B] {n} two\n"
    CASES = [  # (the English table, what the fault must name)
        ("[A] one\n", "B is missing"),
        ("[A] one\n[B] {n} two\n[C] three\n", "C is unknown"),
        ("[A] one\n[B] two\n", "fields"),
        ("[A] one\n[A] again\n[B] {n} two\n", "defined twice"),
    ]

    def load_with(self, us):
        saved = words.TABLES
        with tempfile.TemporaryDirectory() as tmp:
            for lang in words.LANGS:
                with open(os.path.join(tmp, lang + ".txt"), "w", encoding="utf-8") as f:
                    f.write(us if lang == "us" else self.JP)
            words.TABLES, words._tables = tmp, {}
            try:
                return words.load()
            finally:
                words.TABLES, words._tables = saved, {}

    def test_faults_are_named(self):
        for us, fault in self.CASES:
            with self.subTest(fault=fault):
                with self.assertRaisesRegex(words.WordsError, fault):
                    self.load_with(us)

    def test_a_good_table_loads(self):
        self.assertEqual(self.load_with(self.JP)["us"]["B"], ["{n} two"])


class LetteringTest(unittest.TestCase):
    def setUp(self):
        draw.OVERFLOWS.clear()
        draw.set_picture("probe.png")
        self.surf, self.ctx = draw.surface(200, 60)

    def tearDown(self):
        draw.OVERFLOWS.clear()
        words.set_language("jp")

    def probe(self, key, box):
        words.set_language("us")
        draw.text(self.ctx, words.words(key), 100, 30, 24, (1, 1, 1), box=box)

    def test_a_text_steps_down_to_fit_and_past_the_floor_is_an_overflow(self):
        self.probe("BUTTON_CLOSE", 500)
        self.assertEqual(draw.FITS[-1]["size"], 24)
        width = draw.FITS[-1]["ink"]
        self.probe("BUTTON_CLOSE", width * 0.8)
        self.assertLess(draw.FITS[-1]["size"], 24)
        self.assertEqual(draw.OVERFLOWS, [])
        self.probe("BUTTON_CLOSE", width * 0.5)
        self.assertEqual(len(draw.OVERFLOWS), 1)
        self.assertRegex(draw.OVERFLOWS[0], r"probe\.png \[us\] BUTTON_CLOSE .* px too wide")

    def test_only_table_words_and_listed_marks_are_drawn(self):
        with self.assertRaises(TypeError):
            draw.text(self.ctx, "とじる", 100, 30, 24, (1, 1, 1), box=200)
        with self.assertRaises(ValueError):
            decoration.mark("とじる")
        draw.text(self.ctx, decoration.mark("祭"), 100, 30, 24, (1, 1, 1))


KANA = re.compile("[\u3040-\u30ff\u31f0-\u31ff\uff66-\uff9f]")
HAN = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")


def _scripts_allowed(lang, text):
    """Whether text could be in lang: Japanese kana only in Japanese, Han
    characters only in Japanese and Chinese, English in ASCII and the
    general punctuation (dashes, quotes)."""
    if lang == "us":
        return all(ord(c) < 128 or 0x2010 <= ord(c) <= 0x2027 for c in text)
    if lang == "kr":
        return not KANA.search(text) and not HAN.search(text)
    return lang == "jp" or not KANA.search(text)


class LanguagesTest(unittest.TestCase):
    """Every picture with words, in every language: painted in it, different
    from the Japanese one, every text measured into its box and fitting, in
    the language's own script."""

    @classmethod
    def setUpClass(cls):
        cls.b = gen_pictures.build(check=False)
        cls.fits = list(draw.FITS)

    def test_pictures_with_words_differ_from_the_japanese_ones(self):
        self.assertGreater(len(self.b.worded), 90)
        for lang in words.LANGS[1:]:
            for name in sorted(self.b.worded):
                with self.subTest(lang=lang, picture=name):
                    self.assertIn(name, self.b.surfaces[lang])
                    jp = gen_pictures.pixels_of(self.b.surfaces["jp"][name])
                    other = gen_pictures.pixels_of(self.b.surfaces[lang][name])
                    self.assertFalse(np.array_equal(jp, other))

    def test_every_text_was_measured_and_fits(self):
        measured = {(f["picture"], f["lang"]) for f in self.fits}
        for lang in words.LANGS:
            for name in sorted(self.b.worded):
                self.assertIn((name, lang), measured)
        for f in self.fits:
            with self.subTest(picture=f["picture"], lang=f["lang"], key=f["key"]):
                self.assertLessEqual(f["ink"], f["box"] + 0.01)
                self.assertGreaterEqual(f["size"], f["asked"] * draw.FLOOR - 0.01)

    def test_each_language_draws_in_its_own_script(self):
        for f in self.fits:
            with self.subTest(picture=f["picture"], lang=f["lang"], key=f["key"]):
                self.assertTrue(_scripts_allowed(f["lang"], f["text"]), f["text"])


def _files(root):
    return sorted(os.path.relpath(os.path.join(d, n), root)
                  for d, _, names in os.walk(root) for n in names)


class RepeatableTest(unittest.TestCase):
    def test_two_runs_write_the_same_bytes_each_picture_in_its_folder(self):
        with tempfile.TemporaryDirectory() as tmp:
            runs = []
            for k in ("a", "b"):
                out = os.path.join(tmp, k)
                b = gen_pictures.generate(out, os.path.join(tmp, k + "-review"))
                runs.append(out)
            names = _files(runs[0])
            self.assertEqual(names, _files(runs[1]))
            for n in names:
                with open(os.path.join(runs[0], n), "rb") as f1, open(os.path.join(runs[1], n), "rb") as f2:
                    self.assertEqual(f1.read(), f2.read(), n)
            self.check_folders(b, set(names))

    def check_folders(self, b, written):
        per_language = b.worded_atlases()
        own = {p.name for p in b.pics if not p.is_frame and p.name in b.worded}
        own |= {a + ext for a in per_language for ext in (".png", ".plist")}
        shared = {p.name for p in b.pics if not p.is_frame and p.name not in b.worded}
        shared |= {a.name + ext for a in b.atlases if a.name not in per_language
                   for ext in (".png", ".plist")}
        self.assertEqual(written & (own | shared), shared)
        for lang in words.LANGS:
            folder = os.path.join("lang", lang, "localize_" + lang)
            self.assertEqual({n for n in written if n.startswith(folder + os.sep)},
                             {os.path.join(folder, n) for n in own}, lang)


if __name__ == "__main__":
    unittest.main()
