"""Makes every picture the game loads: the image files, the three atlases
"textureList1.png" .. "textureList3.png" with their ".plist" frame lists,
and a contact sheet for review.

generate(out, review) paints each picture of pictures/catalogue.py, packs
the frames, writes everything to the top level of out and checks the result
against manifest_pictures.txt, the list the asset test reads. Run this file
with --write-manifest to rewrite that list after adding or moving a picture.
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
from pictures import catalogue, contact, draw, packer  # noqa: E402

MANIFEST = os.path.join(HERE, "manifest_pictures.txt")


class PictureError(Exception):
    pass


def render(pic):
    surf, ctx = draw.surface(pic.w, pic.h)
    pic.painter(ctx, pic.w, pic.h)
    surf.flush()
    if (surf.get_width(), surf.get_height()) != (pic.w, pic.h):
        raise PictureError("%s painted at the wrong size" % pic.name)
    return surf


def pixels_of(surf):
    """The surface as an H x W x 4 array (cairo's premultiplied BGRA)."""
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    raw = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)
    return raw[:, :w * 4].reshape(h, w, 4).copy()


def write_array(arr, path):
    pngfile.write(pngfile.straight_rgba(arr), path)


def pack(pics, surfaces):
    frames = {p.name: (p.w, p.h) for p in pics if p.is_frame}
    fixed = {p.name: p.place for p in pics if isinstance(p.place, int)}
    try:
        return packer.pack(frames, fixed, catalogue.ATLAS_COUNT)
    except ValueError as e:
        raise PictureError(str(e))


def manifest_lines(pics, atlases):
    where = {n: "frame:" + a.name for a in atlases for n in a.frames}
    return sorted("%s %s" % (p.name, where.get(p.name, "file")) for p in pics)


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
        f.write("# Every picture the game loads: NAME file | NAME frame:ATLAS\n")
        f.write("# Written by gen_pictures.py --write-manifest; checked on every run.\n")
        f.write("\n".join(lines) + "\n")


def remove_stale(out, pics):
    """Drops the image file an earlier run wrote for a picture that is now an
    atlas frame, so the folder holds each picture once. Only names of this
    catalogue are touched; other parts of the generator share the folder."""
    for p in pics:
        path = os.path.join(out, p.name)
        if p.is_frame and os.path.exists(path):
            print("pictures: removing %s, now an atlas frame" % p.name)
            os.remove(path)


def write_all(out, pics, surfaces, atlases):
    arrays = {p.name: pixels_of(surfaces[p.name]) for p in pics if p.is_frame}
    for p in pics:
        if not p.is_frame:
            pngfile.write_surface(surfaces[p.name], os.path.join(out, p.name))
    for a in atlases:
        write_array(packer.compose(a, arrays), os.path.join(out, a.name + ".png"))
        with open(os.path.join(out, a.name + ".plist"), "w", encoding="utf-8") as f:
            f.write(packer.plist(a))


def verify(out, pics, atlases):
    """Reads back what was written: every plist parses, lists exactly its
    frames, each inside its atlas and apart from the others by the border;
    every image file is there at its size."""
    for a in atlases:
        with open(os.path.join(out, a.name + ".plist"), "rb") as f:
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
    for p in pics:
        if not p.is_frame:
            surf = cairo.ImageSurface.create_from_png(os.path.join(out, p.name))
            if (surf.get_width(), surf.get_height()) != (p.w, p.h):
                raise PictureError("%s: written at the wrong size" % p.name)


def build(check=True):
    try:
        draw.check_font()
    except RuntimeError as e:
        raise PictureError(str(e))
    pics = catalogue.all_pictures()
    surfaces = {p.name: render(p) for p in pics}
    atlases = pack(pics, surfaces)
    lines = manifest_lines(pics, atlases)
    if check:
        check_manifest(lines)
    return pics, surfaces, atlases, lines


def generate(out, review):
    start = time.time()
    pics, surfaces, atlases, _ = build()
    os.makedirs(out, exist_ok=True)
    write_all(out, pics, surfaces, atlases)
    remove_stale(out, pics)
    verify(out, pics, atlases)
    os.makedirs(review, exist_ok=True)
    contact.write_sheet(os.path.join(review, "contact_sheet.png"), pics, surfaces)
    for a in atlases:
        w, h = a.size()
        print("pictures: %s %dx%d, %d frames" % (a.name, w, h, len(a.frames)))
    print("pictures: %d pictures in %.1f s" % (len(pics), time.time() - start))


if __name__ == "__main__":
    if sys.argv[1:] == ["--write-manifest"]:
        write_manifest(build(check=False)[3])
        print("pictures: wrote %s" % MANIFEST)
    else:
        print(__doc__)
