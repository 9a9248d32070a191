"""The words painted into pictures, one table a language
(../texts/pictures/<lang>.txt), and the language being painted.

A painter never writes a word itself: it asks for a key, words("KEY"), and
gets the current language's text as a Words value that the text helpers
draw with the language's own face, measured into its box. Marks that stay
Japanese in every language come from decoration.py instead. While a
picture is painted, the keys it asks for are noted, so the generator knows
which pictures carry words and must be painted once per language.
"""
import os
import string
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(os.path.dirname(HERE), "texts", "pictures")
if os.path.dirname(HERE) not in sys.path:
    sys.path.insert(0, os.path.dirname(HERE))

import gen_strings  # noqa: E402  (the text sources' reader)

LANGS = ("jp", "cn", "tw", "kr", "us")
# The face every language's pictures are drawn with, by fontconfig name; the
# same faces as the labels' "font.ttf" of each language folder.
FACES = {"jp": "IPAGothic", "cn": "Noto Sans CJK SC", "tw": "Noto Sans CJK TC",
         "kr": "Noto Sans CJK KR", "us": "Open Sans"}
# Scripts that are set top to bottom on a hanging banner; the others turn
# the line on its side.
VERTICAL = ("jp", "cn", "tw")


class WordsError(Exception):
    """A fault in a picture-text table; the message names the file and key."""


class Words(str):
    """A text of the current language, with the key it came from."""
    key = None
    lang = None


_state = {"lang": "jp", "used": None}
_tables = {}


def table_path(lang):
    return os.path.join(TABLES, lang + ".txt")


def _fields(text):
    return sorted({f for _, f, _, _ in string.Formatter().parse(text) if f is not None})


def _read(lang):
    path = table_path(lang)
    if not os.path.isfile(path):
        raise WordsError("%s: missing (every language needs its picture texts)" % path)
    try:
        entries = gen_strings.parse_source(path)
    except gen_strings.TextError as e:
        raise WordsError(str(e))
    table, errors = {}, []
    for key, value, line in entries:
        if not gen_strings.KEY_RE.match(key):
            errors.append("%s:%d: bad key %r" % (path, line, key))
        elif key in table:
            errors.append("%s:%d: %s is defined twice" % (path, line, key))
        elif not value:
            errors.append("%s:%d: %s is empty" % (path, line, key))
        else:
            table[key] = value.split(gen_strings.LINE_BREAK)
    if errors:
        raise WordsError("\n".join(errors))
    return table


def load():
    """Reads and cross-checks every table: the same keys as the Japanese
    one, and in each text the same {fields}."""
    if _tables:
        return _tables
    tables = {lang: _read(lang) for lang in LANGS}
    errors = []
    base = tables["jp"]
    for lang in LANGS[1:]:
        path = table_path(lang)
        for key in sorted(set(base) - set(tables[lang])):
            errors.append("%s: %s is missing" % (path, key))
        for key in sorted(set(tables[lang]) - set(base)):
            errors.append("%s: %s is unknown (not in jp.txt)" % (path, key))
        for key in sorted(set(base) & set(tables[lang])):
            want, got = _fields("\n".join(base[key])), _fields("\n".join(tables[lang][key]))
            if want != got:
                errors.append("%s: %s has the fields %s, jp.txt %s" % (path, key, got, want))
    if errors:
        raise WordsError("\n".join(errors))
    _tables.update(tables)
    return _tables


def set_language(lang):
    if lang not in LANGS:
        raise WordsError("unknown language %r" % lang)
    _state["lang"] = lang


def language():
    return _state["lang"]


def face():
    return FACES[_state["lang"]]


def begin_picture():
    _state["used"] = set()


def end_picture():
    """The keys the picture asked for since begin_picture()."""
    used, _state["used"] = _state["used"], None
    return used or set()


def _word(key, line, lang):
    w = Words(line)
    w.key, w.lang = key, lang
    return w


def lines(key, **fields):
    """The text of key in the current language, one Words a line."""
    lang = _state["lang"]
    table = load()[lang]
    if key not in table:
        raise WordsError("%s: a painter asks for %s, which no table defines" % (table_path(lang), key))
    if _state["used"] is not None:
        _state["used"].add(key)
    try:
        return [_word(key, line.format(**fields), lang) for line in table[key]]
    except (KeyError, IndexError, ValueError) as e:
        raise WordsError("%s: %s: bad field (%s)" % (table_path(lang), key, e))


def words(key, **fields):
    """A one-line text of the current language."""
    rows = lines(key, **fields)
    if len(rows) != 1:
        raise WordsError("%s: %s must be one line, it has %d" % (table_path(language()), key, len(rows)))
    return rows[0]

