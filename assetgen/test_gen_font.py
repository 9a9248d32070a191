"""Checks of the font step: that one face taken out of a collection is a
sound font file of its own, that a language's label offset moves its line
box as the layout expects, and that each language folder gets the face of
its region. Run: /usr/bin/python3 -m unittest assetgen/test_gen_font.py
"""
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_font as g  # noqa: E402


def collection(faces):
    """A font collection of faces, each a list of (tag, bytes); equal bytes
    are stored once and shared, as real collections share their outlines."""
    header_size = 12 + 4 * len(faces)
    directory_sizes = [12 + 16 * len(tables) for tables in faces]
    data_at = header_size + sum(directory_sizes)
    blobs, stored = [], {}
    for tables in faces:
        for _, table in tables:
            if table not in stored:
                stored[table] = data_at + sum(len(b) for b in blobs)
                blobs.append(table + b"\0" * (-len(table) % 4))
    out = struct.pack(">4sII", b"ttcf", 0x00010000, len(faces))
    at = header_size
    for size in directory_sizes:
        out += struct.pack(">I", at)
        at += size
    for tables in faces:
        out += struct.pack(">4sHHHH", b"OTTO", len(tables), 0, 0, 0)
        for tag, table in tables:
            out += struct.pack(">4sIII", tag, 0, stored[table], len(table))
    return out + b"".join(blobs)


def tables_of(font):
    count = struct.unpack_from(">H", font, 4)[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        found[tag] = (offset, font[offset:offset + length])
    return found


class SingleFace(unittest.TestCase):
    HEAD = bytes(range(54))  # a "head" table of the right size, its checksum field not zero

    def test_the_chosen_face_comes_out_whole_and_sound(self):
        shared = b"outlines shared by both faces"
        faces = [[(b"CFF ", shared), (b"cmap", b"map one"), (b"head", self.HEAD)],
                 [(b"CFF ", shared), (b"cmap", b"the second face's map"), (b"head", self.HEAD)]]
        font = g.single_font(collection(faces), 1)
        tables = tables_of(font)
        self.assertEqual(sorted(tables), [b"CFF ", b"cmap", b"head"])
        self.assertEqual(tables[b"cmap"][1], b"the second face's map")
        self.assertEqual(tables[b"CFF "][1], shared)
        self.assertTrue(all(offset % 4 == 0 for offset, _ in tables.values()))
        head = tables[b"head"][1]
        self.assertEqual(head[:8] + head[12:], self.HEAD[:8] + self.HEAD[12:])
        self.assertEqual(g._checksum(font), g.CHECKSUM_MAGIC)  # what readers verify

    def test_the_line_box_holds_the_em_box_off_its_middle_by_the_offset(self):
        # A 1000-unit em box from -120 to 880; at size 30 an offset of 4
        # units is 133 font units.
        cases = [(0, (880, -120)), (4, (1147, -120)), (-8, (880, -653)), (30, (2880, -120))]
        for offset, box in cases:
            with self.subTest(offset=offset):
                self.assertEqual(g.line_box(1000, 880, -120, offset), box)

    def test_a_label_offset_changes_the_line_box_and_nothing_else(self):
        head = bytearray(54)
        struct.pack_into(">H", head, 18, 1000)
        os2 = bytearray(78)
        struct.pack_into(">hh", os2, 68, 880, -120)
        hhea = bytearray(36)
        struct.pack_into(">hhh", hhea, 4, 1160, -288, 10)
        faces = [[(b"OS/2", bytes(os2)), (b"head", bytes(head)), (b"hhea", bytes(hhea))]]
        plain = tables_of(g.single_font(collection(faces), 0))
        moved = tables_of(g.single_font(collection(faces), 0, label_offset=-8))
        self.assertEqual(plain[b"hhea"][1], bytes(hhea))
        self.assertEqual(struct.unpack_from(">hhh", moved[b"hhea"][1], 4), (880, -653, 0))
        self.assertEqual(moved[b"hhea"][1][10:], bytes(hhea)[10:])
        self.assertEqual(moved[b"OS/2"][1], plain[b"OS/2"][1])
        with self.assertRaises(g.FontError):
            g.single_font(collection([[(b"head", bytes(head))]]), 0, label_offset=4)

    def test_faces_that_do_not_exist(self):
        two = collection([[(b"head", self.HEAD)], [(b"head", self.HEAD)]])
        for data, face in ((two, 2), (g.single_font(two, 0), 1)):
            with self.subTest(face=face), self.assertRaises(g.FontError):
                g.single_font(data, face)
        cut = two[:-20]
        with self.assertRaises(g.FontError):
            g.single_font(cut, 1)


@unittest.skipUnless(os.path.isfile(g.NOTO) and os.path.isfile(g.IPA), "fonts not installed")
class LanguageFaces(unittest.TestCase):
    # The family each language folder must draw with, named in its font.
    FAMILIES = {"jp": "IPAGothic", "cn": "Noto Sans CJK SC", "tw": "Noto Sans CJK TC",
                "kr": "Noto Sans CJK KR", "us": "Open Sans"}

    def test_each_folder_gets_the_face_of_its_region(self):
        with tempfile.TemporaryDirectory() as out:
            with open(os.path.join(out, "font.ttf"), "wb") as f:
                f.write(b"left by an older build")
            g.generate(out, out)
            self.assertFalse(os.path.exists(os.path.join(out, "font.ttf")))
            for lang, family in self.FAMILIES.items():
                with self.subTest(lang=lang):
                    folder = os.path.join(out, "lang", lang, "localize_" + lang)
                    with open(os.path.join(folder, "font.ttf"), "rb") as f:
                        name = tables_of(f.read())[b"name"][1]
                    self.assertIn(family.encode("utf-16-be"), name)
                    self.assertTrue(os.path.isfile(os.path.join(folder, "font-LICENSE.txt")))


if __name__ == "__main__":
    unittest.main()
