"""The game's one font, "font.ttf": IPA Gothic from Debian's
fonts-ipafont-gothic, copied unchanged (the IPA Font License allows shipping
it unmodified), with the package's licence text beside it."""
import os
import shutil
import sys

FONT_SOURCE = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
LICENCE_SOURCE = "/usr/share/doc/fonts-ipafont-gothic/copyright"


def _require(path):
    if not os.path.isfile(path):
        sys.exit("gen_font: %s is missing; install the Debian package "
                 "fonts-ipafont-gothic (tools/setup.sh does)" % path)


def generate(out, review):
    _require(FONT_SOURCE)
    _require(LICENCE_SOURCE)
    os.makedirs(out, exist_ok=True)
    # copyfile, not copy2: the copy gets the time of this run, which keeps
    # the build's dependency checks honest, and the bytes stay identical.
    shutil.copyfile(FONT_SOURCE, os.path.join(out, "font.ttf"))
    shutil.copyfile(LICENCE_SOURCE, os.path.join(out, "font-LICENSE.txt"))
