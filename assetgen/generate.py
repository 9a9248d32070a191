#!/usr/bin/env python3
"""Makes every asset the game loads: pictures and atlases, sounds, strings
files, the font and the ad id file. Deterministic: the same files byte for
byte on every run.

Usage: generate.py --out RESOURCES_DIR [--review REVIEW_DIR] [--only PART,...]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

PARTS = ("pictures", "sounds", "strings", "font", "config")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--review", default=None, help="folder for the contact sheet")
    ap.add_argument("--only", default=",".join(PARTS))
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    review = os.path.abspath(args.review or os.path.join(out, "..", "assets-review"))
    os.makedirs(out, exist_ok=True)
    os.makedirs(review, exist_ok=True)
    for part in args.only.split(","):
        module = __import__("gen_" + part)
        module.generate(out, review)
    return 0


if __name__ == "__main__":
    sys.exit(main())
