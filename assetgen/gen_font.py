"""The game's font, "font.ttf", one per language folder, with the licence of
its Debian package beside it as "font-LICENSE.txt".

Every label names the same "font.ttf"; it resolves through the language
folder that also holds the strings file, so each language draws with a
face made for it. A single CJK face would draw the characters the languages
share (直, 骨, 過, ...) in one region's forms, which readers of the others
notice at once.

  jp, us  IPA Gothic (fonts-ipafont-gothic), copied unchanged
  cn      Noto Sans CJK SC (fonts-noto-cjk), mainland forms
  tw      Noto Sans CJK TC, Taiwan's forms
  kr      Noto Sans CJK KR, Hangul drawn for Korean readers

All are plain sans faces, which stay legible at the game's 25 to 39 units.
The Noto faces come out of the package's collection (.ttc) as fonts of
their own, since the engine opens the first face of a file only, and with
the line box the game's layout expects (see line_box).
"""
import os
import shutil
import struct
import sys

IPA = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
IPA_LICENCE = "/usr/share/doc/fonts-ipafont-gothic/copyright"
NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO_LICENCE = "/usr/share/doc/fonts-noto-cjk/copyright"

# (folder under lang/, language folder, font file, face in it, label offset
# in units or None to copy the font as it is, licence, package). The offset
# is what the game adds to the y of every label in that language.
FONTS = (
    ("jp", "localize_jp", IPA, 0, None, IPA_LICENCE, "fonts-ipafont-gothic"),
    ("cn", "localize_cn", NOTO, 2, 4, NOTO_LICENCE, "fonts-noto-cjk"),
    ("tw", "localize_tw", NOTO, 3, 4, NOTO_LICENCE, "fonts-noto-cjk"),
    ("kr", "localize_kr", NOTO, 1, -8, NOTO_LICENCE, "fonts-noto-cjk"),
    ("us", "localize_us", IPA, 0, None, IPA_LICENCE, "fonts-ipafont-gothic"),
)

LABEL_SIZE = 30  # the size of most labels, where the offsets hold exactly
CHECKSUM_MAGIC = 0xB1B0AFBA  # what a whole font's checksum adds up to


class FontError(Exception):
    """A source font that cannot be read as the table says."""


def _require(path, package):
    if not os.path.isfile(path):
        sys.exit("gen_font: %s is missing; install the Debian package %s "
                 "(tools/setup.sh does)" % (path, package))


def _checksum(data):
    padded = data + b"\0" * (-len(data) % 4)
    words = struct.unpack(">%dI" % (len(padded) // 4), padded)
    return sum(words) & 0xFFFFFFFF


def _face_tables(data, face):
    """The sfnt version and the {tag: bytes} tables of one face of a
    collection, or of the font itself when it is a single font."""
    start = 0
    if data[:4] == b"ttcf":
        count = struct.unpack_from(">I", data, 8)[0]
        if face >= count:
            raise FontError("the collection has %d faces, not face %d" % (count, face))
        start = struct.unpack_from(">I", data, 12 + 4 * face)[0]
    elif face != 0:
        raise FontError("a single font has only face 0")
    version, count = struct.unpack_from(">4sH", data, start)
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, start + 12 + 16 * i)
        if offset + length > len(data):
            raise FontError("table %s reaches past the end of the file" % tag.decode("latin-1"))
        tables[tag] = data[offset:offset + length]
    return version, tables


def _search_fields(count):
    power = 1
    while power * 2 <= count:
        power *= 2
    return power * 16, power.bit_length() - 1, count * 16 - power * 16


def _assemble(version, tables):
    """A font file of the tables, in tag order, each on a four-byte bound,
    with the table checksums and the whole-file checksum in "head"."""
    tags = sorted(tables)
    header = struct.pack(">4sHHHH", version, len(tags), *_search_fields(len(tags)))
    offset = len(header) + 16 * len(tags)
    records, body, head_at = [], [], None
    for tag in tags:
        table = tables[tag]
        if tag == b"head":
            table = table[:8] + b"\0\0\0\0" + table[12:]
            head_at = offset
        records.append(struct.pack(">4sIII", tag, _checksum(table), offset, len(table)))
        body.append(table + b"\0" * (-len(table) % 4))
        offset += len(body[-1])
    out = bytearray(header + b"".join(records) + b"".join(body))
    if head_at is not None:
        adjustment = (CHECKSUM_MAGIC - _checksum(bytes(out))) & 0xFFFFFFFF
        struct.pack_into(">I", out, head_at + 8, adjustment)
    return bytes(out)


def line_box(units_per_em, em_top, em_bottom, label_offset):
    """The ascender and descender (font units, the descender below zero) of
    a line box for a face whose glyphs fill the em box em_bottom..em_top.

    A label's picture is its line box, and the game places labels by the
    picture's middle, then moves them by the language's offset; the layout
    was made for a face whose line box is its em box. So the em box is put
    off the middle by the offset's opposite, as the offset was made for,
    and the box grows only as far as it must to hold the whole em box: the
    glyphs land where they would have without the offset, and lines stand
    as close as the em box allows."""
    middle = (em_top + em_bottom) / 2.0 + label_offset * units_per_em / float(LABEL_SIZE)
    half = max(em_top - middle, middle - em_bottom)
    return int(round(middle + half)), int(round(middle - half))


def single_font(data, face, label_offset=None):
    """One face as a font file of its own, its tables unchanged but for the
    line box when a label offset is given (and the checksums)."""
    version, tables = _face_tables(data, face)
    if label_offset is not None:
        for tag in (b"head", b"hhea", b"OS/2"):
            if tag not in tables:
                raise FontError("the face has no %s table" % tag.decode("latin-1"))
        units = struct.unpack_from(">H", tables[b"head"], 18)[0]
        em_top, em_bottom = struct.unpack_from(">hh", tables[b"OS/2"], 68)
        hhea = bytearray(tables[b"hhea"])
        struct.pack_into(">hhh", hhea, 4, *line_box(units, em_top, em_bottom, label_offset), 0)
        tables[b"hhea"] = bytes(hhea)
    return _assemble(version, tables)


def _write_font(source, face, label_offset, path):
    if label_offset is None and face == 0:
        # copyfile, not copy2: the copy gets the time of this run, which
        # keeps the build's dependency checks honest; the bytes stay the same.
        shutil.copyfile(source, path)
        return
    with open(source, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(single_font(data, face, label_offset))


def generate(out, review):
    for lang, folder, source, face, offset, licence, package in FONTS:
        _require(source, package)
        _require(licence, package)
        target = os.path.join(out, "lang", lang, folder)
        os.makedirs(target, exist_ok=True)
        try:
            _write_font(source, face, offset, os.path.join(target, "font.ttf"))
        except FontError as e:
            sys.exit("gen_font: %s face %d: %s" % (source, face, e))
        shutil.copyfile(licence, os.path.join(target, "font-LICENSE.txt"))
    # The font once lay beside the pictures, where a copy left by an older
    # build would be found before any language's own font.
    for stale in ("font.ttf", "font-LICENSE.txt"):
        if os.path.isfile(os.path.join(out, stale)):
            os.remove(os.path.join(out, stale))
