"""Copies the build's ad id file, config/ad_ids.txt, into the resources
unchanged. The game checks every value when it reads the file."""
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "config", "ad_ids.txt")


def generate(out, review):
    folder = os.path.join(out, "config")
    os.makedirs(folder, exist_ok=True)
    # copyfile, not copy2: the copy gets the time of this run, which keeps
    # the build's dependency checks honest, and the bytes stay identical.
    shutil.copyfile(SOURCE, os.path.join(folder, "ad_ids.txt"))
