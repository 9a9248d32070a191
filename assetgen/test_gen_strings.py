"""Checks of the strings generator: that it refuses texts the game would
misread, and that the real texts build into files the game reads back as
written. Run: /usr/bin/python3 -m unittest assetgen/test_gen_strings.py
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_strings as g  # noqa: E402


def entries(**values):
    return [(k, v, "t:%d" % n) for n, (k, v) in enumerate(values.items(), 1)]


class ValueChecks(unittest.TestCase):
    def test_values_the_parser_would_cut_or_trim(self):
        cases = [
            ("a;b", "';'"),
            ("see /* this", "'/*'"),
            ("back\\slash", "backslash"),
            ('"quoted"', "trims"),
            ("trailing ", "trims"),
            ("it's'", "trims"),
            ("tab\there", "control"),
            ("", "empty"),
        ]
        for value, fault in cases:
            with self.subTest(value=value):
                self.assertTrue(any(fault in f for f in g.value_faults(value)), value)

    def test_values_the_parser_keeps(self):
        for value in ("x=y", "one\\rtwo", "全角；はよい", "https://example.com/a", "I'm fine"):
            with self.subTest(value=value):
                self.assertEqual(g.value_faults(value), [])

    def test_width_counts_full_width_twice(self):
        self.assertEqual(g.display_units("ab"), 2)
        self.assertEqual(g.display_units("夜店！"), 6)
        self.assertEqual(g.display_units("……"), 4)

    def test_letter_lines_must_fit_the_paper(self):
        ok = "\\r".join(["あ" * 16, "b" * 32, "c"])
        self.assertEqual(g.layout_faults("LETTER_TEXT05_02", ok), [])
        wide = "\\r".join(["あ" * 17, "b", "c"])
        self.assertIn("line 1 is 34 units", g.layout_faults("LETTER_TEXT05_02", wide)[0])
        short = "one\\rtwo"
        self.assertIn("has 2 lines", g.layout_faults("LETTER_TEXT05_01", short)[0])


class EntryChecks(unittest.TestCase):
    REQUIRED = ["LOCALIZE", "CHA01_TITLE", "LETTER_FROM", "LETTER_TEXT01_01"]

    def good(self):
        return dict(LOCALIZE="JP", CHA01_TITLE="坊主", LETTER_FROM="より",
                    LETTER_TEXT01_01="a\\rb\\rc")

    def test_good_entries_pass(self):
        self.assertEqual(g.check_entries(entries(**self.good()), self.REQUIRED, "JP"), [])

    def test_faults_of_the_key_set(self):
        dup = entries(**self.good()) + [("CHA01_TITLE", "x", "t:9")]
        unknown = entries(**self.good(), CHA1_TITLE="typo")
        missing = entries(**{k: v for k, v in self.good().items() if k != "LETTER_FROM"})
        cases = [(dup, "already defined at t:2"), (unknown, "not a key the program"),
                 (missing, "missing key LETTER_FROM")]
        for given, fault in cases:
            with self.subTest(fault=fault):
                errors = g.check_entries(given, self.REQUIRED, "JP")
                self.assertTrue(any(fault in e for e in errors), errors)

    def test_language_and_sender_line(self):
        values = self.good()
        values["LOCALIZE"] = "US"
        values["CHA01_TITLE"] = "あ" * 10
        values["LETTER_FROM"] = "からの手紙です"
        errors = g.check_entries(entries(**values), self.REQUIRED, "JP")
        self.assertTrue(any("LOCALIZE is 'US'" in e for e in errors), errors)
        self.assertTrue(any("sender line" in e for e in errors), errors)


class ReadBack(unittest.TestCase):
    def test_reader_follows_the_game_rules(self):
        # The "/*" inside E's quotes opens a comment that swallows F.
        data = ("/* c */ A = x=y;B='v';;C = ;G = '\"q\"';A = 2;\n"
                "// D = 1;E = \"/*\";F = 2;").encode("utf-8")
        self.assertEqual(g.parse_like_game(data),
                         {b"A": b"x=y", b"B": b"v", b"C": b"", b"G": b"q", b"// D": b"1",
                          b"E": b""})
        self.assertEqual(g.parse_like_game(b"/* only"), {})

    def test_real_texts_build_the_same_every_time(self):
        with tempfile.TemporaryDirectory() as tmp:
            runs = []
            for n in range(2):
                out, review = os.path.join(tmp, "o%d" % n), os.path.join(tmp, "r%d" % n)
                g.generate(out, review)
                runs.append([_read(out, lang, folder) for lang, folder, _, _ in g.LANGS])
            self.assertEqual(runs[0], runs[1])
        keys = set(g.load_manifest())
        for data in runs[0]:
            self.assertFalse(data.startswith(b"\xef\xbb\xbf"))
            self.assertTrue(keys <= set(k.decode() for k in g.parse_like_game(data)))


def _read(out, lang, folder):
    with open(os.path.join(out, "lang", lang, folder, "Localizable.strings"), "rb") as f:
        return f.read()


if __name__ == "__main__":
    unittest.main()
