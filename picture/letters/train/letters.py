# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""The letters the recognizer knows, in the order of its outputs, and the faces it learns them
from. Class 0 is "no letter" (a speck, a piece of a ruled line, a ring's remains); every other
class is one letter, a capital or a small one, of the Latin, Greek or Cyrillic alphabet. The
program reads the same list from letters.txt beside the network, written by train.py."""

import os
import re
import subprocess

LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# The accented and extra capitals of German, French, Spanish, Portuguese, Italian, Dutch and the
# Nordic languages (Icelandic's Ð, Þ and Ý among them).
LATIN_EXTRA = "ÄÖÜẞÉÈÊËÀÂÇÎÏÔÛÙŸŒÑÁÍÓÚÃÕÅÆØÌÒÝÐÞ"
GREEK = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
# Russian, with Ukrainian's, Bulgarian's and Serbian's own letters.
CYRILLIC = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЄІЇҐЂЈЉЊЋЏ"


def small_of(capital):
    if capital == "ẞ":
        return "ß"
    return capital.lower()


def class_letters():
    """Every class's letter in output order; "" for no letter. Capitals of an alphabet, then its
    small letters (with the final ς after the Greek ones)."""
    letters = [""]
    for alphabet in (LATIN + LATIN_EXTRA, GREEK, CYRILLIC):
        letters += list(alphabet)
        letters += [small_of(c) for c in alphabet]
        if alphabet == GREEK:
            letters.append("ς")
    return letters


CLASSES = class_letters()
INDEX = {letter: i for i, letter in enumerate(CLASSES)}


def alphabet_of(letter):
    """latin, greek or cyrillic."""
    code = ord(letter)
    if 0x370 <= code < 0x400:
        return "greek"
    if 0x400 <= code < 0x530:
        return "cyrillic"
    return "latin"


def is_small(letter):
    return letter != letter.upper() or letter == "ß"


def _parse_charset(text):
    codes = set()
    for part in text.split():
        if "-" in part:
            a, b = part.split("-")
            codes.update(range(int(a, 16), int(b, 16) + 1))
        elif part:
            codes.add(int(part, 16))
    return codes


# Faces that are no plain letters (symbols, dingbats, scripts written joined up, blackletter) or
# draw placeholder boxes for letters they lack.
SKIPPED = re.compile(r"(symbol|dingbat|emoji|math|icon|awesome|z003|ornament|braille|music|"
                     r"sign ?writing|handwriting|script|kristi|lobster|isabella|dancing|"
                     r"noto (sans|serif) (?!display)[a-z]+ ?[a-z]* ?(ui)?$|color|fallback)", re.I)
NOTO_KEPT = re.compile(r"^noto (sans|serif|sans mono|serif display|sans display)$", re.I)


def fonts_folder():
    """Where install-fonts unpacked the training faces."""
    cache = os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache"))
    return os.environ.get("GLIMMERSET_TRAINING_FONTS", os.path.join(cache, "glimmerset", "training-fonts"))


def faces():
    """The faces fontconfig knows, the unpacked training faces among them, as (family, style, file,
    alphabets, codes): the alphabets of which the face draws every letter, among latin,
    latin-extra, greek and cyrillic (small letters counted too)."""
    env = dict(os.environ)
    conf = os.path.join(fonts_folder(), "fonts.conf")
    if os.path.exists(conf):
        env["FONTCONFIG_FILE"] = conf
    out = subprocess.run(["fc-list", "--format", "%{family[0]}\t%{style[0]}\t%{file}\t%{charset}\n"],
                         capture_output=True, text=True, check=True, env=env).stdout
    seen = set()
    skipped = set(read_list("skipped-families.txt"))
    found = []
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) != 4:
            continue
        family, style, path, charset = parts
        if not path.lower().endswith((".ttf", ".otf", ".pfb", ".t1", ".otb")):
            continue
        if family.lower().startswith("noto") and not NOTO_KEPT.match(family):
            continue
        if SKIPPED.search(family) and not NOTO_KEPT.match(family):
            continue
        if family in skipped or (family, style) in seen:
            continue
        seen.add((family, style))
        codes = _parse_charset(charset)
        alphabets = []
        for name, letters in (("latin", LATIN), ("latin-extra", LATIN_EXTRA), ("greek", GREEK), ("cyrillic", CYRILLIC)):
            wanted = set(letters) | {small_of(c) for c in letters}
            if name == "latin-extra":
                wanted.discard("ẞ")  # few faces draw the capital sharp s; its small form is enough
            if all(ord(c) in codes for c in wanted):
                alphabets.append(name)
        if "latin" in alphabets or "greek" in alphabets or "cyrillic" in alphabets:
            found.append((family, style, path, alphabets, frozenset(codes)))
    found.sort()
    return found


def read_list(name):
    """The lines of a list beside this file, without comments and blank lines."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, name), encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]
