"""Makes the strings files, one "Localizable.strings" per shipped language,
from the text sources in texts/ (see texts/README.txt for their format).

Writes out/lang/<lang>/localize_<lang>/Localizable.strings (UTF-8, no BOM)
and a readable copy of every text into review/strings_<lang>.txt. The game's
parser is unforgiving (a ";" anywhere ends a statement, "/*" starts a comment
even inside quotes, quotes and white space at either end of a value are
trimmed away), so every value is checked against it, and the written file is
parsed back the way the game parses it before it is accepted. Any fault stops
the generation with one line per fault. Pictures, sounds and the font are
made by their own modules.
"""
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "texts")
MANIFEST = os.path.join(HERE, "manifest_keys.txt")

# (folder under lang/, language folder, source file, value of "LOCALIZE")
LANGS = (
    ("jp", "localize_jp", "jp.txt", "JP"),
    ("cn", "localize_cn", "cn.txt", "CN"),
    ("tw", "localize_tw", "tw.txt", "TW"),
    ("kr", "localize_kr", "kr.txt", "KR"),
    ("us", "localize_us", "us.txt", "US"),
)
COMMON = "common.txt"  # configuration values shared by every language

# Named only as the unused iOS half of a platform pair; kept so an iOS
# package could share these files.
EXTRA_KEYS = ("STORE_URL_IOS", "AD_ADMOB_BANNER_ID_IOS", "AD_ADMOB_INTERSTITIAL_ID_IOS")

TRIM_SET = " \t\x0b\r\n\"'"  # the parser's trim set
LINE_BREAK = "\\r"          # the only escape the game knows: becomes a line feed
KEY_RE = re.compile(r"^[A-Z0-9_]+$")
HEADER_RE = re.compile(r"^\[([^\]]*)\]\s*(.*)$")

# Labels are not wrapped by the engine, so every line must fit its box.
# Widths are in half-width units (a full-width character counts 2), which is
# about half an em with the game's font: (key pattern, units per line,
# fewest lines, most lines).
LAYOUT = (
    (r"LETTER_TEXT\d\d_0[12]", 32, 3, 6),   # letter paper, size 30
    (r"(CHA|UI_ZUKAN)\d\d_TITLE", 20, 1, 1),  # book pop-up title, size 45
    (r"(CHA|UI_ZUKAN)\d\d_DETAIL", 26, 1, 3),  # book description, size 35
    (r"EVENT0\d_TITLE|UI_YOBIKOMI", 20, 1, 1),  # heads-up captions, size 30
    (r"UI_KYAKUYOSE|UI_YOMISE|UI_EVENT", 12, 1, 1),  # window titles, size 39
    (r"UI_EXPLAIN_\w+|UI_EVENT_EXPLAIN", 46, 1, 2),  # window explanations, size 25
    (r"SHOP0\d_TITLE", 24, 1, 1),            # stall pop-up title, size 33
    (r"PUSH_\w+", 60, 1, 1),                 # reminder: one short line on the notification
)
SENDER_UNITS = 32  # "<title> <LETTER_FROM>" on the letter, size 30


class TextError(Exception):
    """A fault in the text sources; the message names file, line and key."""


def display_units(text):
    """Width of one line in half-width units."""
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in text)


def load_manifest(path=MANIFEST):
    """The keys the program looks up, in file order."""
    keys, errors = [], []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            key = line.strip()
            if not KEY_RE.match(key):
                errors.append("%s:%d: bad key %r" % (path, n, key))
            elif key in keys:
                errors.append("%s:%d: key %s listed twice" % (path, n, key))
            else:
                keys.append(key)
    if errors:
        raise TextError("\n".join(errors))
    return keys


def parse_source(path):
    """Reads one text source into a list of (key, value, line number).

    A value's lines are joined with the line-break mark; blank lines around
    a value are dropped, trailing white space of each line too."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if text.startswith("\ufeff"):
        raise TextError("%s:1: starts with a byte-order mark" % path)
    entries, errors, current = [], [], None
    for n, raw in enumerate(text.split("\n"), 1):
        line = raw.rstrip()
        if line.startswith(";"):
            continue
        header = HEADER_RE.match(line)
        if header:
            current = [header.group(1), [], n]
            entries.append(current)
            line = header.group(2)
        elif current is None:
            if line:
                errors.append("%s:%d: text before the first [KEY]" % (path, n))
            continue
        current[1].append(line)
    if errors:
        raise TextError("\n".join(errors))
    return [(key, _join_lines(lines), n) for key, lines, n in entries]


def _join_lines(lines):
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    return LINE_BREAK.join(lines)


def value_faults(value):
    """What the game's parser would do wrong with this value, if anything."""
    faults = []
    bare = value.replace(LINE_BREAK, "")
    if not value:
        faults.append("is empty")
    if ";" in value:
        faults.append("contains ';', which ends a statement (use the full-width one)")
    if "/*" in value:
        faults.append("contains '/*', which starts a comment")
    if "\\" in bare:
        faults.append("contains a backslash (line breaks come from separate lines)")
    if any(unicodedata.category(c) == "Cc" for c in value):
        faults.append("contains a control character")
    if value and (value[0] in TRIM_SET or value[-1] in TRIM_SET):
        faults.append("begins or ends with a quote or white space, which the parser trims")
    return faults


def layout_faults(key, value):
    """Lines that would not fit the label that shows this key."""
    for pattern, units, fewest, most in LAYOUT:
        if re.fullmatch(pattern, key):
            return _line_faults(value.split(LINE_BREAK), units, fewest, most)
    return []


def _line_faults(lines, units, fewest, most):
    faults = []
    if not fewest <= len(lines) <= most:
        faults.append("has %d lines, wants %d to %d" % (len(lines), fewest, most))
    for i, line in enumerate(lines, 1):
        if display_units(line) > units:
            faults.append("line %d is %d units wide, at most %d fit: %s"
                          % (i, display_units(line), units, line))
    return faults


def sender_faults(values):
    """The letter's sender line is a visitor's title, a space and LETTER_FROM."""
    faults = []
    sign = values.get("LETTER_FROM", "")
    for key, value in values.items():
        m = re.fullmatch(r"LETTER_TEXT(\d\d)_01", key)
        title = values.get("CHA%s_TITLE" % m.group(1), "") if m else None
        if title is not None and display_units(title + " " + sign) > SENDER_UNITS:
            faults.append("CHA%s_TITLE: sender line '%s %s' is too wide"
                          % (m.group(1), title, sign))
    return faults


def check_entries(entries, required, localize):
    """All faults of one language's entries, as printable lines."""
    errors, seen = [], {}
    for key, value, where in entries:
        if not KEY_RE.match(key):
            errors.append("%s: bad key %r" % (where, key))
        elif key in seen:
            errors.append("%s: %s already defined at %s" % (where, key, seen[key]))
        elif key not in required:
            errors.append("%s: %s is not a key the program looks up" % (where, key))
        seen.setdefault(key, where)
        for fault in value_faults(value) + layout_faults(key, value):
            errors.append("%s: %s %s" % (where, key, fault))
    values = {key: value for key, value, _ in entries}
    errors += ["missing key %s" % key for key in required if key not in values]
    errors += sender_faults(values)
    if values.get("LOCALIZE", localize) != localize:
        errors.append("LOCALIZE is %r, wants %r" % (values["LOCALIZE"], localize))
    return errors


def render(entries, order, origin):
    """The strings file as bytes, keys in the given order."""
    values = {key: value for key, value, _ in entries}
    lines = ["/* Generated by assetgen/gen_strings.py from %s. Edit the sources, not this"
             " file. */" % origin]
    lines += ['"%s" = "%s";' % (key, values[key]) for key in order]
    return ("\n".join(lines) + "\n").encode("utf-8")


def parse_like_game(data):
    """The game's reading of a strings file: block comments out, statements
    cut at ';', key and value split at the first '=', both trimmed, the first
    definition of a key kept."""
    text = data
    p = text.find(b"/*")
    while p >= 0:
        end = text.find(b"*/", p + 2)
        text = text[:p] if end < 0 else text[:p] + text[end + 2:]
        p = text.find(b"/*", p)
    table = {}
    trim = TRIM_SET.encode("ascii")
    for piece in text.split(b";"):
        if b"=" in piece:
            key, value = piece.strip(trim).split(b"=", 1)
            table.setdefault(key.strip(trim), value.strip(trim))
    return table


def build_language(source_files, required, localize, origin):
    """Checks one language and returns its strings file as bytes."""
    entries = []
    for path in source_files:
        rel = os.path.relpath(path, HERE)
        entries += [(k, v, "%s:%d" % (rel, n)) for k, v, n in parse_source(path)]
    errors = check_entries(entries, required, localize)
    if errors:
        raise TextError("\n".join(errors))
    data = render(entries, required, origin)
    expected = {k.encode("utf-8"): v.encode("utf-8") for k, v, _ in entries}
    if parse_like_game(data) != expected:
        raise TextError("%s: the written file does not read back as its sources" % origin)
    return data


def review_text(data):
    """Every value as the player sees it, for proofreading."""
    table = parse_like_game(data)
    out = []
    for key, value in table.items():
        shown = value.decode("utf-8").replace(LINE_BREAK, "\n    ")
        out.append("%s\n    %s\n" % (key.decode("utf-8"), shown))
    return "\n".join(out)


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def generate(out, review):
    try:
        required = load_manifest() + list(EXTRA_KEYS)
        for lang, folder, source, localize in LANGS:
            files = [os.path.join(TEXTS, source), os.path.join(TEXTS, COMMON)]
            origin = "texts/%s and texts/%s" % (source, COMMON)
            data = build_language(files, required, localize, origin)
            write_file(os.path.join(out, "lang", lang, folder, "Localizable.strings"), data)
            write_file(os.path.join(review, "strings_%s.txt" % lang),
                       review_text(data).encode("utf-8"))
    except TextError as e:
        sys.stderr.write("gen_strings: the texts have faults:\n%s\n" % e)
        sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: gen_strings.py OUT_DIR REVIEW_DIR")
    generate(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
