"""The list of every picture the game loads: name, pixel size, painter and
where it goes (an image file of its own, a frame of a given atlas, or a frame
of whichever atlas has room).

Painter modules register their pictures when imported; all_pictures()
imports them in a fixed order so the list, and the packing, never change
between runs.
"""
import importlib

FILE = "file"
ATLAS = "atlas"          # any atlas
ATLAS_COUNT = 3

_registry = []


class Picture:
    def __init__(self, name, w, h, painter, place, group):
        self.name, self.w, self.h = name, w, h
        self.painter = painter      # painter(ctx, w, h)
        self.place = place          # FILE, ATLAS or an atlas index 0..2
        self.group = group          # heading on the contact sheet

    @property
    def is_frame(self):
        return self.place != FILE


def register(name, w, h, painter, place=ATLAS, group="misc"):
    if any(p.name == name for p in _registry):
        raise ValueError("picture registered twice: " + name)
    _registry.append(Picture(name, w, h, painter, place, group))


def picture(name, w, h, place=ATLAS, group="misc"):
    """Decorator form of register for a painter of one picture."""
    def wrap(fn):
        register(name, w, h, fn, place, group)
        return fn
    return wrap


MODULES = ("world", "stalls", "lanterns", "characters", "keepsakes", "hud", "icons",
           "windows", "cards", "book", "letters", "effects", "prompts", "pages")


def all_pictures():
    if not _registry:
        for m in MODULES:
            importlib.import_module("pictures." + m)
    return list(_registry)
