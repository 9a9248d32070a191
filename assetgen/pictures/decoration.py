"""The Japanese that stays Japanese in every language: marks that belong to
the festival's things as a visitor would see them there, not words the
player must read to play. Everything else drawn as text comes from the
picture-text tables (words.py).

Kept as marks, and why:
  lanterns      祭 夜      the characters painted on paper lanterns, the
                           title's lanterns and the maker's lantern logo
  stall cloths  金魚 飴 面 かき氷
                           the big brush characters on the counter cloths of
                           the street stalls; the sign board above each
                           stall names it in the player's language (the
                           takoyaki stall, which stands under the lanterns,
                           has its name on the cloth instead)
  ice flag      氷         the flag every shaved-ice stand flies
  shrine gate   夜店       the plaque on the gate of the upper street
  banner        夏祭り     the festival's standing banner, set top to bottom
  keepsakes     勇 祭 御守 願 ねがい 福 酒 町 踊
                           what is written on the things themselves: the
                           headband, the fan, the charm, the wish plaque,
                           the lucky cat's coin, the sake jar, the fans the
                           visitors carry
  stall icon    店         the shop mark on the stalls' icon-bar picture,
                           which also carries the translated caption
  music         ♪          a note, drawn with the Japanese face
"""

MARKS = frozenset((
    "祭", "夜",
    "金魚", "飴", "面", "かき氷",
    "氷",
    "夜店",
    "夏祭り",
    "勇", "御守", "願", "ねがい", "福", "酒", "町", "踊",
    "店",
    "♪",
))

FACE = "IPAGothic"


class Mark(str):
    """A decoration mark: drawn with the Japanese face, never measured."""


def mark(text):
    if text not in MARKS:
        raise ValueError("%r is not a decoration mark; draw words from the picture-text tables"
                         % text)
    return Mark(text)
