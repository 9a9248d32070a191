"""The game's font, "font.ttf", one per language folder, with the licence of
its Debian package beside it as "font-LICENSE.txt".

Every label names the same "font.ttf"; it resolves through the language
folder that also holds the strings file, so each language draws with a
face made for it. A single CJK face would draw the characters the languages
share (直, 骨, 過, ...) in one region's forms, which readers of the others
notice at once.

  jp      IPA Gothic (fonts-ipafont-gothic), copied unchanged
  cn      Noto Sans CJK SC (fonts-noto-cjk), mainland forms
  tw      Noto Sans CJK TC, Taiwan's forms
  kr      Noto Sans CJK KR, Hangul drawn for Korean readers
  us      Open Sans (fonts-open-sans), a proportional Latin face: the Latin
          letters of the CJK faces are monospaced and read like a typewriter

All are plain sans faces, which stay legible at the game's 25 to 39 units.
The Noto faces come out of the package's collection (.ttc) as fonts of
their own, since the engine opens the first face of a file only, and with
the line box the game's layout expects (see line_box); Open Sans gets a
line box of its own (see latin_line_box).
"""
import os
import shutil
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

IPA = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
IPA_LICENCE = "/usr/share/doc/fonts-ipafont-gothic/copyright"
NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO_LICENCE = "/usr/share/doc/fonts-noto-cjk/copyright"
OPEN_SANS = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"
OPEN_SANS_LICENCE = "/usr/share/doc/fonts-open-sans/copyright"
LATIN = "latin"   # the line-box rule of a Latin face, instead of an offset

# (folder under lang/, language folder, font file, face in it, label offset
# in units, LATIN, or None to copy the font as it is, licence, package). The
# offset is what the game adds to the y of every label in that language;
# English adds none.
FONTS = (
    ("jp", "localize_jp", IPA, 0, None, IPA_LICENCE, "fonts-ipafont-gothic"),
    ("cn", "localize_cn", NOTO, 2, 4, NOTO_LICENCE, "fonts-noto-cjk"),
    ("tw", "localize_tw", NOTO, 3, 4, NOTO_LICENCE, "fonts-noto-cjk"),
    ("kr", "localize_kr", NOTO, 1, -8, NOTO_LICENCE, "fonts-noto-cjk"),
    ("us", "localize_us", OPEN_SANS, 0, LATIN, OPEN_SANS_LICENCE, "fonts-open-sans"),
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


def glyph_heights(data, face, text):
    """The highest top and lowest bottom (font units) of the glyphs of text
    in a TrueType face, from their "glyf" boxes."""
    from pictures import coverage
    _, tables = _face_tables(data, face)
    for tag in (b"head", b"loca", b"glyf"):
        if tag not in tables:
            raise FontError("the face has no %s table" % tag.decode("latin-1"))
    long_offsets = struct.unpack_from(">h", tables[b"head"], 50)[0] == 1
    glyphs = coverage.glyph_map(data, face)
    top, bottom = None, None
    for ch in text:
        g = glyphs.get(ord(ch))
        if g is None:
            raise FontError("the face has no glyph for %r" % ch)
        if long_offsets:
            start, end = struct.unpack_from(">II", tables[b"loca"], 4 * g)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", tables[b"loca"], 2 * g))
        if end > start:
            y_min, _, y_max = struct.unpack_from(">hhh", tables[b"glyf"], start + 4)
            top = y_max if top is None else max(top, y_max)
            bottom = y_min if bottom is None else min(bottom, y_min)
    return top, bottom


ASCII = "".join(chr(c) for c in range(0x21, 0x7F))
REFERENCE = "口"  # the glyph the Japanese labels were laid out around


def latin_line_box(data, face, reference):
    """The ascender and descender of a line box for a Latin face whose
    capitals must sit where the reference face's full-width glyphs sit.

    The game centres a label's picture, its line box, on the label's y and
    adds no offset for English. So the middle of the capitals is put as far
    from the box's middle as the reference glyph's middle is in the
    Japanese face, and the box holds every printable ASCII glyph, no more:
    the lines of a text stand as close as its letters allow."""
    ref_data, ref_face = reference
    _, ref_tables = _face_tables(ref_data, ref_face)
    ref_units = struct.unpack_from(">H", ref_tables[b"head"], 18)[0]
    ref_asc, ref_desc = struct.unpack_from(">hh", ref_tables[b"hhea"], 4)
    ref_top, ref_bottom = glyph_heights(ref_data, ref_face, REFERENCE)
    lift = ((ref_top + ref_bottom) - (ref_asc + ref_desc)) / 2.0 / ref_units
    _, tables = _face_tables(data, face)
    units = struct.unpack_from(">H", tables[b"head"], 18)[0]
    cap_top, _ = glyph_heights(data, face, "HIE")
    top, bottom = glyph_heights(data, face, ASCII)
    middle = cap_top / 2.0 - lift * units
    half = max(top - middle, middle - bottom)
    return int(round(middle + half)), int(round(middle - half))


def _set_line_box(tables, ascender, descender):
    hhea = bytearray(tables[b"hhea"])
    struct.pack_into(">hhh", hhea, 4, ascender, descender, 0)
    tables[b"hhea"] = bytes(hhea)


def single_font(data, face, label_offset=None, reference=None):
    """One face as a font file of its own, its tables unchanged but for the
    line box when a label offset or LATIN is given (and the checksums)."""
    version, tables = _face_tables(data, face)
    if label_offset == LATIN:
        _set_line_box(tables, *latin_line_box(data, face, reference))
    elif label_offset is not None:
        for tag in (b"head", b"hhea", b"OS/2"):
            if tag not in tables:
                raise FontError("the face has no %s table" % tag.decode("latin-1"))
        units = struct.unpack_from(">H", tables[b"head"], 18)[0]
        em_top, em_bottom = struct.unpack_from(">hh", tables[b"OS/2"], 68)
        _set_line_box(tables, *line_box(units, em_top, em_bottom, label_offset))
    return _assemble(version, tables)


def _write_font(source, face, label_offset, path):
    if label_offset is None and face == 0:
        # copyfile, not copy2: the copy gets the time of this run, which
        # keeps the build's dependency checks honest; the bytes stay the same.
        shutil.copyfile(source, path)
        return
    with open(source, "rb") as f:
        data = f.read()
    reference = None
    if label_offset == LATIN:
        with open(IPA, "rb") as f:
            reference = (f.read(), 0)
    with open(path, "wb") as f:
        f.write(single_font(data, face, label_offset, reference))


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
