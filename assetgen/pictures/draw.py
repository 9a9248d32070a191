"""Drawing helpers shared by every painter: colours, paths, outlined shapes,
gradients, glows and outlined Japanese text.

All painters draw in cairo's own coordinates (origin top left, y down) on a
surface of the picture's size. Outlines use one ink colour so that every
picture reads as part of the same set, and every shape is opaque inside its
outline so a picture tinted black still shows its silhouette.
"""
import math
import random
import shutil
import subprocess
import zlib

import cairo

from . import decoration, words

FONT = "IPAGothic"
INK = (0.16, 0.10, 0.18)       # outline of every drawn object
OFF_WHITE = (249 / 255, 249 / 255, 235 / 255)
DARK_GREY = (64 / 255, 55 / 255, 65 / 255)


PACKAGES = {"IPAGothic": "fonts-ipafont-gothic", "Open Sans": "fonts-open-sans"}


def check_font():
    """The toy font API falls back silently to any font; make sure every
    language's face resolves to itself, or say what is missing. Gives the
    {face: (file, index)} that fontconfig picks."""
    if not shutil.which("fc-match"):
        return {}
    found = {}
    for face in sorted(set(words.FACES.values()) | {FONT, decoration.FACE}):
        out = subprocess.run(["fc-match", "-f", "%{family}|%{file}|%{index}", face],
                             capture_output=True, text=True, check=False).stdout
        parts = out.split("|")
        if len(parts) != 3 or face not in parts[0].split(","):
            raise RuntimeError("font %s does not resolve (fc-match gives %r); install the Debian "
                               "package %s" % (face, out, PACKAGES.get(face, "fonts-noto-cjk")))
        found[face] = (parts[1], int(parts[2] or 0))
    return found


def hexc(code, alpha=None):
    """'#rrggbb' -> (r, g, b) or (r, g, b, a) in 0..1."""
    code = code.lstrip("#")
    rgb = tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return rgb if alpha is None else rgb + (alpha,)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.3):
    return mix(c[:3], (1, 1, 1), t)


def darker(c, t=0.3):
    return mix(c[:3], (0, 0, 0), t)


def rng(name):
    """A generator seeded by a picture's name: stable across runs and Pythons."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return s, ctx


def source(ctx, c):
    if len(c) == 4:
        ctx.set_source_rgba(*c)
    else:
        ctx.set_source_rgb(*c)


# -- paths -------------------------------------------------------------------

def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, pts, close=True, tension=0.5):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    ctx.move_to(*pts[0])
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        k = tension / 3 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(ctx, pts)


def heart_path(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


# -- filled and outlined shapes ----------------------------------------------

def paint_path(ctx, fill, line=INK, width=2.5):
    """Fills the current path and strokes it with the ink outline."""
    if fill is not None:
        if isinstance(fill, cairo.Pattern):
            ctx.set_source(fill)
        else:
            source(ctx, fill)
        if line is None:
            ctx.fill()
            return
        ctx.fill_preserve()
    if line is None:
        ctx.new_path()
        return
    source(ctx, line)
    ctx.set_line_width(width)
    ctx.stroke()


def shape(ctx, builder, fill, line=INK, width=2.5):
    ctx.new_path()
    builder()
    paint_path(ctx, fill, line, width)


def circle(ctx, cx, cy, r, fill, line=INK, width=2.5):
    shape(ctx, lambda: ellipse(ctx, cx, cy, r, r), fill, line, width)


def oval(ctx, cx, cy, rx, ry, fill, line=INK, width=2.5):
    shape(ctx, lambda: ellipse(ctx, cx, cy, rx, ry), fill, line, width)


def box(ctx, x, y, w, h, r, fill, line=INK, width=2.5):
    shape(ctx, lambda: rrect(ctx, x, y, w, h, r), fill, line, width)


def polygon(ctx, pts, fill, line=INK, width=2.5):
    shape(ctx, lambda: poly(ctx, pts), fill, line, width)


def blob(ctx, pts, fill, line=INK, width=2.5, tension=0.5):
    shape(ctx, lambda: smooth(ctx, pts, True, tension), fill, line, width)


def limb(ctx, pts, width, fill, line=INK, outline=2.5):
    """A thick rounded stroke with an ink edge: arms, legs, poles, strings."""
    ctx.new_path()
    poly(ctx, pts, close=False)
    path = ctx.copy_path()
    if line is not None:
        source(ctx, line)
        ctx.set_line_width(width + 2 * outline)
        ctx.stroke()
        ctx.append_path(path)
    source(ctx, fill)
    ctx.set_line_width(width)
    ctx.stroke()


def line(ctx, pts, colour=INK, width=2.0, close=False):
    ctx.new_path()
    poly(ctx, pts, close)
    source(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()


def curve(ctx, pts, colour=INK, width=2.0, close=False):
    ctx.new_path()
    smooth(ctx, pts, close)
    source(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()


def dot(ctx, cx, cy, r, colour):
    ctx.new_path()
    ellipse(ctx, cx, cy, r, r)
    source(ctx, colour)
    ctx.fill()


# -- gradients and light -----------------------------------------------------

def vgrad(y0, y1, stops):
    """Vertical linear gradient; stops are (t, colour) pairs."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, *(c if len(c) == 4 else c + (1,)))
    return g


def hgrad(x0, x1, stops):
    g = cairo.LinearGradient(x0, 0, x1, 0)
    for t, c in stops:
        g.add_color_stop_rgba(t, *(c if len(c) == 4 else c + (1,)))
    return g


def rgrad(cx, cy, r, stops, r0=0.0):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r)
    for t, c in stops:
        g.add_color_stop_rgba(t, *(c if len(c) == 4 else c + (1,)))
    return g


def glow(ctx, cx, cy, r, colour, alpha=0.6):
    """A soft round light that fades to nothing at radius r."""
    ctx.new_path()
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(rgrad(cx, cy, r, [(0, colour[:3] + (alpha,)),
                                     (0.45, colour[:3] + (alpha * 0.45,)),
                                     (1, colour[:3] + (0,))]))
    ctx.fill()


def shine(ctx, x, y, w, h, alpha=0.35):
    """A white highlight strip, for glossy buttons and plates."""
    box(ctx, x, y, w, h, h / 2, (1, 1, 1, alpha), None)


# -- text --------------------------------------------------------------------
#
# Every text is one of three kinds: Words of the current language (from the
# picture-text tables, drawn with that language's face and measured into a
# box), a decoration Mark (Japanese in every language), or Plain text of the
# generator's own review sheets. Anything else is refused, so no word can be
# painted in one language for all.

FLOOR = 0.7      # a text may step down to 70 % of its size to fit its box


class FitError(Exception):
    pass


class Plain(str):
    """Text of the review sheets, never shipped."""


FITS = []        # one row a measured text: see _record
OVERFLOWS = []   # texts that did not fit even at the floor size
_current = {"picture": None}


def set_picture(name):
    _current["picture"] = name


def _face_of(s):
    if isinstance(s, words.Words):
        return words.FACES[s.lang]
    if isinstance(s, decoration.Mark):
        return decoration.FACE
    if isinstance(s, Plain):
        return FONT
    raise TypeError("%s: text %r is neither words of a table nor a decoration mark"
                    % (_current["picture"], s))


def _select(ctx, s, size):
    ctx.select_font_face(_face_of(s))
    ctx.set_font_size(size)


def text_size(ctx, s, size):
    _select(ctx, s, size)
    ext = ctx.text_extents(s)
    return ext.x_advance, ext


def _ink(ctx, s, size, pad):
    """The width of the text's ink at size, with its outline and weight."""
    _select(ctx, s, size)
    ext = ctx.text_extents(s)
    return ext.width + pad


def _record(s, box, ink, asked, size):
    """Notes a measured text, and as an overflow one whose ink (its length,
    set top to bottom) is more than its box."""
    FITS.append({"picture": _current["picture"], "lang": s.lang, "key": s.key, "text": str(s),
                 "box": box, "ink": ink, "asked": asked, "size": size})
    if ink > box + 0.01:
        OVERFLOWS.append("%s [%s] %s %r: %.1f px too wide for its %.0f px box at %.1f (asked %.0f)"
                         % (_current["picture"], s.lang, s.key, str(s), ink - box, box, size, asked))


def fitted(ctx, s, size, box, pad=0.0):
    """The size s is drawn at: size if its ink fits in box, else smaller,
    down to FLOOR x size. A text that is still too wide is noted in
    OVERFLOWS with the picture, language and overflow, and drawn at the
    floor size, so that one run lists every overflow."""
    if not isinstance(s, words.Words):
        return size
    if box is None:
        raise FitError("%s: %s is drawn with no box to fit in" % (_current["picture"], s.key))
    asked, ink = size, _ink(ctx, s, size, pad)
    for _ in range(4):
        if ink <= box or size <= asked * FLOOR:
            break
        size = max(asked * FLOOR, size * (box - pad) / max(ink - pad, 1e-3) * 0.995)
        ink = _ink(ctx, s, size, pad)
    _record(s, box, ink, asked, size)
    return size


def paint_text(ctx, s, x, y, size, fill, outline, ow, align, weight):
    """Draws s at exactly size, unmeasured: for a second coat of a text
    that text() has already fitted."""
    _select(ctx, s, size)
    ext = ctx.text_extents(s)
    fe = ctx.font_extents()
    tx = {"left": x, "center": x - ext.x_advance / 2, "right": x - ext.x_advance}[align]
    ty = y + (fe[0] - fe[1]) / 2
    ctx.new_path()
    ctx.move_to(tx, ty)
    ctx.text_path(s)
    path = ctx.copy_path()
    if outline is not None:
        source(ctx, outline)
        ctx.set_line_width(2 * ow + weight)
        ctx.stroke()
        ctx.append_path(path)
    source(ctx, fill)
    if weight > 0:
        ctx.fill_preserve()
        ctx.set_line_width(weight)
        ctx.stroke()
    else:
        ctx.fill()
    return ext.x_advance


def text(ctx, s, x, y, size, fill, outline=None, ow=4.0, align="center", weight=0.0, box=None):
    """Text centred vertically on y; align is left, center or right of x.

    Words are fitted into box (their ink, outline included). weight > 0
    thickens the glyphs with a stroke in the fill colour, since the faces
    have no bold of their own here; outline draws a border of ow units."""
    pad = (2 * ow if outline is not None else 0) + weight
    size = fitted(ctx, s, size, box, pad)
    return paint_text(ctx, s, x, y, size, fill, outline, ow, align, weight)


def vtext(ctx, s, x, y, size, fill, outline=None, ow=3.0, weight=0.0, length=None):
    """Text set top to bottom from y, one character a line; words of a
    script that is not set that way are turned on their side instead,
    reading downwards along the same length."""
    if isinstance(s, words.Words) and s.lang not in words.VERTICAL:
        ctx.save()
        ctx.translate(x, y + length / 2)
        ctx.rotate(math.pi / 2)
        text(ctx, s, 0, 0, size, fill, outline, ow, weight=weight, box=length)
        ctx.restore()
        return
    if isinstance(s, words.Words):
        asked = size
        size = max(asked * FLOOR, min(size, length / (1.05 * len(s))))
        _record(s, length, 1.05 * size * len(s), asked, size)
    kind = type(s)
    for i, ch in enumerate(s):
        one = kind(ch)
        one.__dict__.update(getattr(s, "__dict__", {}))
        paint_text(ctx, one, x, y + size * (i + 0.5) * 1.05, size, fill, outline, ow, "center", weight)


def rows(ctx, lines, x, top, pitch, size, fill, box, most, outline=None, ow=3.0, align="center",
         weight=0.0):
    """Lines of one text, pitch apart from the first line's middle at top;
    a text of more lines than the layout has room for is an overflow."""
    if len(lines) > most:
        OVERFLOWS.append("%s [%s] %s: %d lines, room for %d"
                         % (_current["picture"], lines[0].lang, lines[0].key, len(lines), most))
    for i, line in enumerate(lines[:most]):
        if line:
            text(ctx, line, x, top + i * pitch, size, fill, outline, ow, align, weight, box)
