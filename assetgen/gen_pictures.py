"""Makes every picture the game loads: the image files, the three atlases
"textureList1.png" .. "textureList3.png" with their ".plist" frame lists,
and a contact sheet for review.

generate(out, review) paints each picture of pictures/catalogue.py in
Japanese; a picture that asks for words (pictures/words.py) is painted
again in every other language, each with the language's face and every
text measured into its box. Pictures without words are written once at the
top of out; pictures with words, and every atlas that holds one, go into
each language's folder lang/<lang>/localize_<lang>/ under the same names,
and nowhere else, since the top level is searched before the language
folders. The result is checked against manifest_pictures.txt, the list the
asset test reads. Run this file with --write-manifest to rewrite that list
after adding or moving a picture.
"""
import os
import plistlib
import sys
import time

import cairo
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
if HERE not in sys.path:
    sys.path.insert(0, HERE)

import pngfile  # noqa: E402
from pictures import catalogue, contact, coverage, draw, packer, words  # noqa: E402

MANIFEST = os.path.join(HERE, "manifest_pictures.txt")


class PictureError(Exception):
    pass


class Build:
    """Every picture painted: surfaces[lang][name] for each language (the
    shared pictures only under "jp"), the names that carry words, the
    packed atlases and the manifest lines."""

    def __init__(self, pics, surfaces, worded, atlases, lines):
        self.pics, self.surfaces, self.worded = pics, surfaces, worded
        self.atlases, self.lines = atlases, lines

    def worded_atlases(self):
        return {a.name for a in self.atlases if self.worded & set(a.frames)}

    def surface(self, lang, name):
        return self.surfaces[lang].get(name) or self.surfaces["jp"][name]


def language_folder(out, lang):
    return os.path.join(out, "lang", lang, "localize_" + lang)


def render(pic):
    draw.set_picture(pic.name)
    surf, ctx = draw.surface(pic.w, pic.h)
    words.begin_picture()
    pic.painter(ctx, pic.w, pic.h)
    used = words.end_picture()
    surf.flush()
    if (surf.get_width(), surf.get_height()) != (pic.w, pic.h):
        raise PictureError("%s painted at the wrong size" % pic.name)
    return surf, used


def pixels_of(surf):
    """The surface as an H x W x 4 array (cairo's premultiplied BGRA)."""
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    raw = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)
    return raw[:, :w * 4].reshape(h, w, 4).copy()


def write_array(arr, path):
    pngfile.write(pngfile.straight_rgba(arr), path)


def pack(pics):
    frames = {p.name: (p.w, p.h) for p in pics if p.is_frame}
    fixed = {p.name: p.place for p in pics if isinstance(p.place, int)}
    try:
        return packer.pack(frames, fixed, catalogue.ATLAS_COUNT)
    except ValueError as e:
        raise PictureError(str(e))


def manifest_lines(pics, atlases, worded):
    where = {n: "frame:" + a.name for a in atlases for n in a.frames}
    return sorted("%s %s%s" % (p.name, where.get(p.name, "file"), " words" if p.name in worded else "")
                  for p in pics)


def check_manifest(lines):
    try:
        with open(MANIFEST, encoding="utf-8") as f:
            stored = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    except OSError:
        raise PictureError("missing %s: run gen_pictures.py --write-manifest" % MANIFEST)
    if stored != lines:
        extra = sorted(set(stored) - set(lines))
        missing = sorted(set(lines) - set(stored))
        raise PictureError("manifest_pictures.txt is out of date (not made: %s; not listed: %s);"
                           " run gen_pictures.py --write-manifest" % (extra[:5], missing[:5]))


def write_manifest(lines):
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write("# Every picture the game loads: NAME file | NAME frame:ATLAS, then \"words\" for a\n")
        f.write("# picture drawn once per language (found in each language's folder).\n")
        f.write("# Written by gen_pictures.py --write-manifest; checked on every run.\n")
        f.write("\n".join(lines) + "\n")


def remove_stale(out, b):
    """Drops what an earlier run left where it would now be found first: a
    picture's image file that is now an atlas frame, and, at the top level,
    any picture or atlas that now lives in the language folders. Only names
    of this catalogue are touched; other parts of the generator share the
    folders."""
    per_language = b.worded | b.worded_atlases()
    stale = [os.path.join(out, p.name) for p in b.pics if p.is_frame or p.name in per_language]
    stale += [os.path.join(out, a + ext) for a in b.worded_atlases() for ext in (".png", ".plist")]
    for lang in words.LANGS:
        folder = language_folder(out, lang)
        stale += [os.path.join(folder, p.name) for p in b.pics
                  if p.is_frame or p.name not in b.worded]
        stale += [os.path.join(folder, a.name + ext) for a in b.atlases
                  if a.name not in b.worded_atlases() for ext in (".png", ".plist")]
    for path in stale:
        if os.path.exists(path):
            print("pictures: removing %s, which now lives elsewhere" % os.path.relpath(path, out))
            os.remove(path)


def write_atlas(folder, a, arrays):
    write_array(packer.compose(a, arrays), os.path.join(folder, a.name + ".png"))
    with open(os.path.join(folder, a.name + ".plist"), "w", encoding="utf-8") as f:
        f.write(packer.plist(a))


def write_all(out, b):
    per_language = b.worded_atlases()
    for p in b.pics:
        if not p.is_frame and p.name not in b.worded:
            pngfile.write_surface(b.surface("jp", p.name), os.path.join(out, p.name))
    for a in b.atlases:
        if a.name not in per_language:
            write_atlas(out, a, {n: pixels_of(b.surface("jp", n)) for n in a.frames})
    for lang in words.LANGS:
        target = language_folder(out, lang)
        os.makedirs(target, exist_ok=True)
        for p in b.pics:
            if not p.is_frame and p.name in b.worded:
                pngfile.write_surface(b.surface(lang, p.name), os.path.join(target, p.name))
        for a in b.atlases:
            if a.name in per_language:
                write_atlas(target, a, {n: pixels_of(b.surface(lang, n)) for n in a.frames})


def verify_atlas(folder, a):
    with open(os.path.join(folder, a.name + ".plist"), "rb") as f:
        data = plistlib.load(f)
    w, h = a.size()
    if data["metadata"]["size"] != "{%d,%d}" % (w, h):
        raise PictureError("%s.plist: wrong size" % a.name)
    if set(data["frames"]) != set(a.frames):
        raise PictureError("%s.plist: frame list differs from the packing" % a.name)
    boxes = sorted(a.frames.values())
    for x, y, fw, fh in boxes:
        if x < 1 or y < 1 or x + fw > w - 1 or y + fh > h - 1:
            raise PictureError("%s: a frame leaves the atlas" % a.name)
    for i, (x, y, fw, fh) in enumerate(boxes):
        for x2, y2, fw2, fh2 in boxes[i + 1:]:
            if x2 >= x + fw + 2:
                break
            if not (y2 >= y + fh + 2 or y >= y2 + fh2 + 2 or x >= x2 + fw2 + 2):
                raise PictureError("%s: frames closer than 2 pixels" % a.name)


def verify(out, b):
    """Reads back what was written: every plist parses, lists exactly its
    frames, each inside its atlas and apart from the others by the border;
    every image file is there at its size, in the folder it belongs to."""
    for lang in words.LANGS:
        target = language_folder(out, lang)
        for a in b.atlases:
            verify_atlas(target if a.name in b.worded_atlases() else out, a)
        for p in b.pics:
            if p.is_frame or (lang != "jp" and p.name not in b.worded):
                continue
            path = os.path.join(target if p.name in b.worded else out, p.name)
            surf = cairo.ImageSurface.create_from_png(path)
            if (surf.get_width(), surf.get_height()) != (p.w, p.h):
                raise PictureError("%s: written at the wrong size" % path)


def paint_language(lang, pics):
    """Paints pics in one language: {name: surface}, the names that asked
    for words and the keys they asked for."""
    words.set_language(lang)
    surfaces, worded, keys = {}, set(), set()
    try:
        for p in pics:
            surfaces[p.name], used = render(p)
            keys |= used
            if used:
                worded.add(p.name)
    except words.WordsError as e:
        raise PictureError(str(e))
    finally:
        words.set_language("jp")
    return surfaces, worded, keys


def check_words(worded_keys, faces):
    """Every key of the tables is drawn somewhere, every text fits, and
    every character is in the language's face."""
    errors = list(draw.OVERFLOWS)
    tables = words.load()
    unused = sorted(set(tables["jp"]) - worded_keys)
    if unused:
        errors.append("texts/pictures: keys no picture draws: %s" % ", ".join(unused))
    errors += coverage.missing_glyphs(tables, faces, words.FACES)
    if errors:
        raise PictureError("\n".join(errors))


def build(check=True):
    try:
        faces = draw.check_font()
        words.load()
    except (RuntimeError, words.WordsError) as e:
        raise PictureError(str(e))
    del draw.FITS[:], draw.OVERFLOWS[:]
    pics = catalogue.all_pictures()
    surfaces, worded, keys = paint_language("jp", pics)
    all_surfaces = {"jp": surfaces}
    for lang in words.LANGS[1:]:
        all_surfaces[lang], _, _ = paint_language(lang, [p for p in pics if p.name in worded])
    check_words(keys, faces)
    atlases = pack(pics)
    lines = manifest_lines(pics, atlases, worded)
    if check:
        check_manifest(lines)
    return Build(pics, all_surfaces, worded, atlases, lines)


def generate(out, review):
    """Writes every picture into out; the Build it wrote."""
    start = time.time()
    b = build()
    os.makedirs(out, exist_ok=True)
    write_all(out, b)
    remove_stale(out, b)
    verify(out, b)
    os.makedirs(review, exist_ok=True)
    contact.write_sheet(os.path.join(review, "contact_sheet.png"), b.pics, b.surfaces["jp"])
    for lang in words.LANGS[1:]:
        pics = [p for p in b.pics if p.name in b.worded]
        contact.write_sheet(os.path.join(review, "contact_sheet_%s.png" % lang), pics,
                            b.surfaces[lang])
    for a in b.atlases:
        w, h = a.size()
        print("pictures: %s %dx%d, %d frames%s" % (a.name, w, h, len(a.frames),
                                                   ", one a language" if a.name in b.worded_atlases()
                                                   else ""))
    print("pictures: %d pictures, %d of them with words in %d languages, %d texts measured, in %.1f s"
          % (len(b.pics), len(b.worded), len(words.LANGS), len(draw.FITS), time.time() - start))
    return b


if __name__ == "__main__":
    if sys.argv[1:] == ["--write-manifest"]:
        write_manifest(build(check=False).lines)
        print("pictures: wrote %s" % MANIFEST)
    else:
        print(__doc__)
