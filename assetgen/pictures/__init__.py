"""Painters, packer and contact sheet for every picture the game loads.

gen_pictures.py drives them; catalogue.py lists the pictures. Everything here
draws with cairo only and draws the same pixels on every run.
"""
