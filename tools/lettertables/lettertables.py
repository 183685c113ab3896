#!/usr/bin/env python3
"""Letter tables of the ETS code-page chooser, counted on Debian's word lists.

For every language the chooser weighs a reading in (the Latin languages of
Windows-1250, 1252 and 1254, the Cyrillic ones of 1251, Greek), counts over
its distinct words, case folded, how often each letter pair occurs, and how
often a letter starts or ends a word (a pair with a word boundary). Only
pairs holding a letter beyond ASCII are kept: ASCII letters read alike in
every Latin code page. Each count becomes a level 1..9 of its frequency
among all pairs of the language, two steps of log2 a level (see level());
pairs never seen are left out, level 0.

The words come from tools/wordlists/wordlists.py, which reads the installed
packages (it prints them with --packages). Run from the repository root:

    python3 tools/lettertables/lettertables.py > src/model/esflettertables.inc

The build never runs this tool; the output is committed.
"""

import collections
import math
import multiprocessing
import os
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wordlists"))
import wordlists  # noqa: E402

# The chooser's languages, grouped as it reads them; "de" and "sq" are
# weighed in more than one code page, but counted once.
LANGUAGES = ["fr", "de", "es", "pt", "it", "ca", "nl", "da", "nb", "sv", "fi", "sq", "is", "tr",
             "pl", "cs", "sk", "hu", "hr", "sl", "ro",
             "ru", "uk", "be", "bg", "sr", "mk",
             "el"]

BOUNDARY = " "
MAX_LEVEL = 9


def fold(c, lang):
    """The letter as the chooser compares it: small, final sigma as plain,
    Romanian comma below as the cedilla Windows-1250 writes. Turkish keeps
    I/ı and İ/i apart; elsewhere İ is i."""
    if c == "I":
        return "ı" if lang == "tr" else "i"
    if c == "İ":
        return "i"
    small = c.lower()
    if len(small) != 1:
        small = c
    return {"ς": "σ", "ș": "ş", "ț": "ţ"}.get(small, small)


def script(c):
    if c < "\x80":
        return "Latin" if c.isalpha() else None
    name = unicodedata.name(c, "")
    for s in ("LATIN", "GREEK", "CYRILLIC"):
        if name.startswith(s + " "):
            return s.capitalize()
    return None


def level(count, total):
    """1 for a pair of 2^-22 of all pairs or rarer, one more for each two
    steps of log2, MAX_LEVEL for 2^-8 and more."""
    return max(1, min(MAX_LEVEL, math.ceil((math.log2(count / total) + 24) / 2)))


def kept_levels(lang):
    """The levels of the pairs the chooser reads."""
    pairs, total = count(lang)
    return sorted((p, level(n, total)) for p, n in pairs.items() if max(p) >= "\x80")


def count(lang):
    """Pair counts of the language's distinct folded words, and the number of pairs."""
    own = {"el": "Greek", "ru": "Cyrillic", "uk": "Cyrillic", "be": "Cyrillic", "bg": "Cyrillic",
           "sr": "Cyrillic", "mk": "Cyrillic"}.get(lang, "Latin")
    pairs = collections.Counter()
    total = 0
    seen = set()
    for word in wordlists.words(lang):
        word = "".join(fold(c, lang) for c in unicodedata.normalize("NFC", word))
        if word in seen or not word.isalpha():
            continue
        # A word of the language's own alphabet and of letters a Windows code page has.
        if {script(c) for c in word} != {own} or max(word) >= "\u0500":
            continue
        seen.add(word)
        padded = BOUNDARY + word + BOUNDARY
        for a, b in zip(padded, padded[1:]):
            pairs[a + b] += 1
        total += len(word) + 1
    return pairs, total


def escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def main():
    sources = []
    for lang in LANGUAGES:
        source = wordlists.source(lang)
        if source is None:
            sys.exit("lettertables: the word list of %s is not installed (wordlists.py --packages)" % lang)
        sources.append((lang, wordlists.LANGUAGES[lang].name) + tuple(source))
    with multiprocessing.Pool(4) as pool:
        tables = list(zip(LANGUAGES, pool.map(kept_levels, LANGUAGES)))

    out = sys.stdout
    out.write("// Letter pairs of each language the code-page chooser weighs, counted on\n"
              "// its distinct words case folded (a space: the word's start or end); only\n"
              "// pairs holding a letter beyond ASCII. Each triple is two letters and the\n"
              "// pair's level, '1' (2^-22 of the language's pairs or rarer) to '9' (2^-8\n"
              "// and more), two steps of log2 a level; a pair not listed was never seen.\n"
              "// Generated; do not edit. Made from these Debian packages:\n")
    for lang, name, package, version in sources:
        out.write("//   %-3s %-11s %s %s\n" % (lang, name, package, version))
    out.write("// with: python3 tools/lettertables/lettertables.py > src/model/esflettertables.inc\n\n")
    for lang, kept in tables:
        out.write("constexpr LetterTable %sLetters = {\"%s\",\n" % (lang.capitalize(), lang))
        line = ""
        for pair, lvl in kept:
            triple = escape(pair) + str(lvl)
            if len(line) + len(triple) > 90:
                out.write('    U"%s"\n' % line)
                line = ""
            line += triple
        out.write('    U"%s"};\n' % line)


if __name__ == "__main__":
    main()
