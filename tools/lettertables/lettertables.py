#!/usr/bin/env python3
"""Letter counts of the ETS code-page chooser, from Debian's word lists.

For every language the chooser weighs a reading in (the Latin languages of
Windows-1250, 1252 and 1254, Turkish among them, the Cyrillic ones of 1251,
Greek) it counts, over the language's dictionary, case folded as the chooser
folds a name (src/model/lettermodel.cpp): how many words, how often each
letter, each pair of letters and, for the Latin languages, each triple
holding a letter beyond ASCII occurs, a word's start and end counting as a
letter (index 0). Names are mostly a dictionary's head words (a room, a
function, a state), so each entry counts its head word once and its other
forms together as HEAD_SHARE... FORMS_SHARE of a word (see weights()).

The words come from tools/wordlists/wordlists.py, which reads the installed
packages (wordlists.py --packages names them). Run from the repository root:

    python3 tools/lettertables/lettertables.py > src/model/lettermodel_data.inc

The build never runs this tool; its output is committed.
"""

import collections
import math
import multiprocessing
import os
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wordlists"))
import wordlists  # noqa: E402

# The chooser's languages, in the order the table lists them.
LANGUAGES = ["fr", "de", "es", "pt", "it", "ca", "nl", "da", "nb", "sv", "fi", "sq", "is", "tr",
             "pl", "cs", "sk", "hu", "hr", "sl", "ro", "ru", "uk", "be", "bg", "sr", "mk", "el"]

# How much one dictionary entry counts: its head word HEAD, its forms
# together FORMS, shared evenly (a verb's forty forms weigh what a noun's two
# do).
HEAD = 1.0
FORMS = 0.1

# Counts are written as CountSteps steps of log2 above 2^-CountShift, one
# printable character each, as are letter indexes (IndexOffset is index 0).
COUNT_STEPS = 3
COUNT_SHIFT = 7
INDEX_OFFSET = 35
MAX_VALUE = 126 - INDEX_OFFSET


def fold(c, lang):
    """The letter as the chooser compares it (lettermodel.cpp, fold())."""
    if c == "I":
        return "ı" if lang == "tr" else "i"
    if c == "İ":
        return "i" if lang == "tr" else c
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


def own_script(lang):
    """The alphabet of the language's code page."""
    return {"windows-1251": "Cyrillic", "windows-1253": "Greek"}.get(wordlists.LANGUAGES[lang].code_page, "Latin")


def count(lang):
    """(words, letters, pairs, triples) of the language, weighted per entry."""
    own = own_script(lang)
    triples_too = own == "Latin"
    words = 0.0
    letters = collections.Counter()
    pairs = collections.Counter()
    triples = collections.Counter()
    for head, runs in wordlists.stems(lang):
        head = "".join(fold(c, lang) for c in unicodedata.normalize("NFC", head))
        kept = set()
        for run in runs:
            word = "".join(fold(c, lang) for c in unicodedata.normalize("NFC", run))
            # A word of the language's own alphabet, in letters a Windows code page has.
            if word.isalpha() and {script(c) for c in word} == {own} and max(word) < "\u0500":
                kept.add(word)
        for word in kept:
            weight = FORMS / len(kept) + (HEAD if word == head else 0.0)
            words += weight
            for c in word:
                letters[c] += weight
            padded = " " + word + " "
            for i in range(len(padded) - 1):
                pairs[padded[i:i + 2]] += weight
            if triples_too:
                padded = "  " + word + " "
                for i in range(len(padded) - 2):
                    triple = padded[i:i + 3]
                    if max(triple) >= "\x80":
                        triples[triple] += weight
    return words, letters, pairs, triples


def quantised(value):
    q = round(COUNT_STEPS * (math.log2(value) + COUNT_SHIFT))
    return max(1, min(MAX_VALUE, q))


def char(value):
    assert 0 <= value <= MAX_VALUE
    c = chr(value + INDEX_OFFSET)
    # A backslash escaped, and every question mark, so no two make a trigraph.
    return {"\\": "\\\\", "?": "\\?"}.get(c, c)


def table(lang):
    words, letters, pairs, triples = count(lang)
    alphabet = " " + "".join(sorted(letters))
    assert len(alphabet) <= MAX_VALUE, lang
    index = {c: i for i, c in enumerate(alphabet)}
    unigrams = [char(quantised(letters[c])) for c in alphabet[1:]]
    bigrams = [char(v) for p, n in sorted(pairs.items()) for v in (index[p[0]], index[p[1]], quantised(n))]
    trigrams = [char(v) for t, n in sorted(triples.items())
                for v in (index[t[0]], index[t[1]], index[t[2]], quantised(n))]
    return alphabet, words, unigrams, bigrams, trigrams


def literal(prefix, tokens, width=100):
    """The characters (escaped where they must be) as a string literal, in lines."""
    lines = [""]
    for token in tokens:
        if len(lines[-1]) + len(token) > width:
            lines.append("")
        lines[-1] += token
    return prefix + ("\n" + " " * 5).join('"%s"' % line for line in lines) + "sv"


def main():
    sources = []
    for lang in LANGUAGES:
        source = wordlists.source(lang)
        if source is None:
            sys.exit("lettertables: the word list of %s is not installed (wordlists.py --packages)" % lang)
        sources.append((lang, wordlists.LANGUAGES[lang].name) + tuple(source))
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        tables = pool.map(table, LANGUAGES)

    out = sys.stdout
    out.write("// Letter counts of each language the code-page chooser weighs (see\n"
              "// lettermodel.cpp), counted on its dictionary: each entry's head word once,\n"
              "// its other forms together as %g of a word. Generated; do not edit.\n"
              "// Made from these Debian packages:\n" % FORMS)
    for lang, name, package, version in sources:
        out.write("//   %-3s %-11s %s %s\n" % (lang, name, package, version))
    out.write("// with: python3 tools/lettertables/lettertables.py > src/model/lettermodel_data.inc\n\n")
    out.write("constexpr int IndexOffset = %d;   // the character of index 0\n" % INDEX_OFFSET)
    out.write("constexpr int CountSteps = %d;    // a count is 2^(value / CountSteps - CountShift)\n" % COUNT_STEPS)
    out.write("constexpr int CountShift = %d;\n\n" % COUNT_SHIFT)
    out.write("constexpr LanguageCounts Counts[] = {\n")
    for lang, (alphabet, words, unigrams, bigrams, trigrams) in zip(LANGUAGES, tables):
        out.write('    {"%s", U"%s"sv, %.1f,\n' % (lang, alphabet, words))
        out.write(literal("     ", unigrams) + ",\n")
        out.write(literal("     ", bigrams) + ",\n")
        out.write(literal("     ", trigrams) + "},\n")
    out.write("};\n")


if __name__ == "__main__":
    main()
