"""Which characters a face can draw, read from its font file's "cmap".

The drawing library finds a character a face lacks in some other installed
face without a word, so a picture could ship with a Japanese glyph in an
English line, or a box. The picture texts of each language are checked
against the face that draws them instead.
"""
import struct

_cache = {}


def _table(data, face, tag):
    start = 0
    if data[:4] == b"ttcf":
        start = struct.unpack_from(">I", data, 12 + 4 * face)[0]
    count = struct.unpack_from(">H", data, start + 4)[0]
    for i in range(count):
        t, _, offset, length = struct.unpack_from(">4sIII", data, start + 12 + 16 * i)
        if t == tag:
            return data[offset:offset + length]
    raise ValueError("no %s table" % tag.decode("latin-1"))


def _format4(sub):
    """{code point: glyph} of a format 4 subtable."""
    segs = struct.unpack_from(">H", sub, 6)[0] // 2
    ends = struct.unpack_from(">%dH" % segs, sub, 14)
    starts = struct.unpack_from(">%dH" % segs, sub, 16 + 2 * segs)
    deltas = struct.unpack_from(">%dh" % segs, sub, 16 + 4 * segs)
    ranges_at = 16 + 6 * segs
    ranges = struct.unpack_from(">%dH" % segs, sub, ranges_at)
    chars = {}
    for i in range(segs):
        for c in range(starts[i], ends[i] + 1):
            if c == 0xFFFF:
                continue
            if ranges[i] == 0:
                glyph = (c + deltas[i]) & 0xFFFF
            else:
                at = ranges_at + 2 * i + ranges[i] + 2 * (c - starts[i])
                glyph = struct.unpack_from(">H", sub, at)[0]
                glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
            if glyph:
                chars[c] = glyph
    return chars


def _format12(sub):
    groups = struct.unpack_from(">I", sub, 12)[0]
    chars = {}
    for i in range(groups):
        first, last, glyph = struct.unpack_from(">III", sub, 16 + 12 * i)
        chars.update((c, glyph + c - first) for c in range(first, last + 1) if glyph + c - first)
    return chars


def glyph_map(data, face=0):
    """{code point: glyph index} of a face, from the font file's bytes."""
    cmap = _table(data, face, b"cmap")
    best = None
    for i in range(struct.unpack_from(">H", cmap, 2)[0]):
        platform, _, offset = struct.unpack_from(">HHI", cmap, 4 + 8 * i)
        fmt = struct.unpack_from(">H", cmap, offset)[0]
        if platform in (0, 3) and fmt in (4, 12) and (best is None or fmt == 12):
            best = (fmt, cmap[offset:])
    if best is None:
        raise ValueError("no Unicode character map")
    return _format12(best[1]) if best[0] == 12 else _format4(best[1])


def characters(path, face=0):
    """The code points the face maps to a glyph."""
    key = (path, face)
    if key not in _cache:
        with open(path, "rb") as f:
            try:
                _cache[key] = set(glyph_map(f.read(), face))
            except ValueError as e:
                raise ValueError("%s: %s" % (path, e))
    return _cache[key]


def missing_glyphs(tables, faces, face_of):
    """One line per language whose picture texts hold characters its face
    lacks; faces maps a face name to its (file, index)."""
    errors = []
    for lang, table in sorted(tables.items()):
        name = face_of[lang]
        if name not in faces:
            continue
        have = characters(*faces[name])
        text = "".join("".join(lines) for lines in table.values())
        lacking = sorted({c for c in text if ord(c) not in have and c not in "{}"})
        if lacking:
            errors.append("texts/pictures/%s.txt: %s cannot draw %s" % (
                lang, name, " ".join("U+%04X" % ord(c) for c in lacking)))
    return errors
