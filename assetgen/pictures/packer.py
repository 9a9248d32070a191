"""Packing of atlas frames and the XML plist ("frames", format 2) that
lists them.

Each frame sits in a cell one pixel larger on every side, and that border is
filled with the frame's own edge pixels: neighbouring frames are two pixels
apart, and a texture sampled with linear filtering at a frame's edge sees the
frame's colour rather than its neighbour or empty space.
"""
import numpy as np

ATLAS_MAX = 2048
BORDER = 1  # pixels of edge extrusion on each side of a frame


class Atlas:
    """Guillotine packing: free space is a list of rectangles; a frame takes
    the one it fills best, and the rest of that rectangle is cut in two."""

    def __init__(self, name):
        self.name = name            # "textureList1"
        self.free = [(0, 0, ATLAS_MAX, ATLAS_MAX)]
        self.frames = {}            # picture name -> (x, y, w, h)

    def place(self, name, w, h):
        """Puts a w x h frame where it wastes least room; False if it cannot."""
        cw, ch = w + 2 * BORDER, h + 2 * BORDER
        fits = [r for r in self.free if r[2] >= cw and r[3] >= ch]
        if not fits:
            return False
        x, y, fw, fh = min(fits, key=lambda r: (r[2] * r[3] - cw * ch, r[1], r[0]))
        self.free.remove((x, y, fw, fh))
        if fw - cw > fh - ch:     # cut along the longer leftover side
            parts = [(x + cw, y, fw - cw, fh), (x, y + ch, cw, fh - ch)]
        else:
            parts = [(x + cw, y, fw - cw, ch), (x, y + ch, fw, fh - ch)]
        self.free += [p for p in parts if p[2] > 2 and p[3] > 2]
        self.frames[name] = (x + BORDER, y + BORDER, w, h)
        return True

    def size(self):
        right = max((x + w + BORDER for x, y, w, h in self.frames.values()), default=1)
        bottom = max((y + h + BORDER for x, y, w, h in self.frames.values()), default=1)
        return min(ATLAS_MAX, (right + 15) // 16 * 16), min(ATLAS_MAX, (bottom + 15) // 16 * 16)


def pack(frames, fixed, count):
    """frames: {name: (w, h)}; fixed: {name: atlas index} for frames that must
    go to one atlas. The others go to the first atlas with room, tallest
    first. Returns the atlases; raises ValueError when a frame finds no room.
    """
    atlases = [Atlas("textureList%d" % (i + 1)) for i in range(count)]
    order = sorted(frames, key=lambda n: (-frames[n][1], -frames[n][0], n))
    for name in [n for n in order if n in fixed]:
        if not atlases[fixed[name]].place(name, *frames[name]):
            raise ValueError("atlas %d has no room for %s" % (fixed[name] + 1, name))
    for name in [n for n in order if n not in fixed]:
        if not any(a.place(name, *frames[name]) for a in atlases):
            raise ValueError("no atlas has room for %s %dx%d" % ((name,) + frames[name]))
    return atlases


def compose(atlas, pixels):
    """The atlas image as an H x W x 4 array of cairo's premultiplied BGRA
    bytes; pixels maps a frame name to its own array of the same layout."""
    w, h = atlas.size()
    out = np.zeros((h, w, 4), dtype=np.uint8)
    for name, (x, y, fw, fh) in atlas.frames.items():
        src = np.pad(pixels[name], ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
        out[y - BORDER:y + fh + BORDER, x - BORDER:x + fw + BORDER] = src
    return out


def plist(atlas):
    """The frame list in the common XML plist format 2, names sorted."""
    w, h = atlas.size()
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
            '<plist version="1.0">', '    <dict>', '        <key>frames</key>', '        <dict>']
    for name in sorted(atlas.frames):
        x, y, fw, fh = atlas.frames[name]
        rows += ['            <key>%s</key>' % name, '            <dict>',
                 '                <key>frame</key>',
                 '                <string>{{%d,%d},{%d,%d}}</string>' % (x, y, fw, fh),
                 '                <key>offset</key>', '                <string>{0,0}</string>',
                 '                <key>rotated</key>', '                <false/>',
                 '                <key>sourceColorRect</key>',
                 '                <string>{{0,0},{%d,%d}}</string>' % (fw, fh),
                 '                <key>sourceSize</key>',
                 '                <string>{%d,%d}</string>' % (fw, fh), '            </dict>']
    rows += ['        </dict>', '        <key>metadata</key>', '        <dict>',
             '            <key>format</key>', '            <integer>2</integer>',
             '            <key>realTextureFileName</key>',
             '            <string>%s.png</string>' % atlas.name,
             '            <key>size</key>', '            <string>{%d,%d}</string>' % (w, h),
             '            <key>textureFileName</key>',
             '            <string>%s.png</string>' % atlas.name,
             '        </dict>', '    </dict>', '</plist>', '']
    return "\n".join(rows)
