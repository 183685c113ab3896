#!/usr/bin/env python3
"""Makes the regression corpus of ETS exports in every language's code page.

    tools/wordlists/makecorpus.py [--out tests/model/data/codepagecorpus.tsv] [--rows 10]

Needs the packages wordlists.py names (wordlists.py --packages). For each
language of wordlists.LANGUAGES it draws, with a fixed seed, short sets of
group-address names from the language's words: one, two or three names of
one to three words, each file holding words with letters beyond ASCII, some
names in capitals, some with English words (Light, Dimmer, Status...), some
with degrees Celsius, a percentage or a number.

The output is one UTF-8 table, a row per export: id, language, the Windows
code page the language's PCs write, the ETS line form (ets3: a project line,
lines ending after the priority; ets4: a project line, five fields; ets5: no
project line), what the names read as in another code page where that
reading is also made of words of that code page's languages (else empty),
then the names. Whoever reads it writes each row twice, in its code page and
in UTF-8. Lines starting with "#" name the packages and versions it was
made from.
"""

import argparse
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wordlists  # noqa: E402

SEED = 20240611
NAME_COUNTS = (1, 2, 3)
ROWS_PER_COUNT = 10
ENGLISH = ("Light", "Dimmer", "Status", "Switch", "Scene", "Blind", "Valve", "Heating", "Value",
           "Feedback", "Alarm", "Setpoint", "Fan", "Socket")
SIGNS = ("21°C", "°C", "50%", "%", "1", "2", "3", "12")
FORMS = ("ets3", "ets4", "ets5")
CODE_PAGES = ("windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254")
# Windows-1250 writes Romanian's s and t with a cedilla.
CEDILLA = str.maketrans("șțȘȚ", "şţŞŢ")
ALPHABETIC = re.compile(r"[^\W\d_]+")


def python_codec(code_page):
    return "cp" + code_page.split("-")[1]


_WORDS = {}


def words_of(lang):
    if lang not in _WORDS:
        _WORDS[lang] = list(wordlists.words(lang))
    return _WORDS[lang]


def encodable(text, code_page):
    try:
        text.encode(python_codec(code_page))
        return True
    except UnicodeEncodeError:
        return False


def upper(text, lang):
    """Capitals as an installer types them: Turkish dotted İ, Greek without accents."""
    if lang == "tr":
        text = text.replace("i", "İ").replace("ı", "I")
    text = text.upper()
    if lang == "el":
        text = unicodedata.normalize("NFC", unicodedata.normalize("NFD", text).replace("\u0301", ""))
    return text


def capitalised(word, lang):
    return upper(word[0], lang) + word[1:]


class Vocabulary:
    """A language's words for names, by length: with letters beyond ASCII, and without.

    A word is drawn by a length between 3 and 10 letters first, so that short
    words, which names use most and which say least, are as frequent as long ones.
    """

    LENGTHS = range(3, 11)

    def __init__(self, lang):
        code_page = wordlists.LANGUAGES[lang].code_page
        latin = code_page not in ("windows-1251", "windows-1253")
        accented = {}
        plain = {}
        for word in words_of(lang):
            if code_page == "windows-1250":
                word = word.translate(CEDILLA)
            if (len(word) not in self.LENGTHS or not word.isalpha() or not encodable(word, code_page)
                    or not encodable(upper(word, lang), code_page)):
                continue
            if (word[0].isupper() and lang != "de") or (not latin and any(c.isascii() for c in word)):
                continue
            (plain if word.isascii() else accented).setdefault(len(word), []).append(word)
        self.accented = {length: sorted(ws) for length, ws in accented.items()}
        self.plain = {length: sorted(ws) for length, ws in plain.items()}

    @classmethod
    def draw(cls, rng, by_length):
        length = rng.choice(cls.LENGTHS)
        while length not in by_length:
            length = length + 1 if length + 1 in cls.LENGTHS else cls.LENGTHS[0]
        return rng.choice(by_length[length])

    def word(self, rng, accented):
        return self.draw(rng, self.accented if accented or not self.plain else self.plain)


class WordSets:
    """The words of each code page's languages, folded, to find readings made of real words."""

    def __init__(self):
        self.sets = {}

    def of(self, lang):
        if lang not in self.sets:
            self.sets[lang] = {w.lower() for w in words_of(lang)}
        return self.sets[lang]

    def plausible(self, names, code_page):
        """Where the names, written in code_page, read as words of another code page's languages."""
        data = "\n".join(names).encode(python_codec(code_page))
        found = []
        for other in CODE_PAGES:
            if other == code_page:
                continue
            reading = data.decode(python_codec(other), errors="replace")
            if reading == "\n".join(names):
                continue
            words = [w for w in re.split(r"[\s\d%°]+", reading) if w and not w.isascii()]
            if not words or any(not ALPHABETIC.fullmatch(w) for w in words):
                continue
            for lang, language in wordlists.LANGUAGES.items():
                if other in language.code_pages and all(w.lower() in self.of(lang) for w in words):
                    found.append(f"{other} {language.name}: {' '.join(words)}")
                    break
        return "; ".join(found)


def make_row(rng, lang, vocab, count):
    names = []
    for _ in range(count):
        words = [vocab.word(rng, rng.random() < 0.6) for _ in range(rng.randint(1, 3))]
        names.append(words)
    if not any(not w.isascii() for words in names for w in words):
        names[0][0] = vocab.word(rng, True)
    if rng.random() < 0.35:
        words = rng.choice(names)
        words.insert(rng.randint(0, len(words)), rng.choice(ENGLISH))
    if rng.random() < 0.35:
        rng.choice(names).append(rng.choice(SIGNS))
    texts = [" ".join([capitalised(words[0], lang)] + words[1:]) for words in names]
    capitals = rng.random()
    if capitals < 0.25:
        texts = [upper(t, lang) for t in texts]
    elif capitals < 0.35:
        k = rng.randrange(len(texts))
        texts[k] = upper(texts[k], lang)
    return texts


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "tests", "model", "data", "codepagecorpus.tsv"))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=default_out)
    parser.add_argument("--rows", type=int, default=ROWS_PER_COUNT,
                        help="exports of each number of names per language (a larger sample to measure on)")
    args = parser.parse_args()
    missing = [lang.package for code, lang in wordlists.LANGUAGES.items() if wordlists.source(code) is None]
    if missing:
        print("apt-get install " + " ".join(sorted(set(missing))), file=sys.stderr)
        return 1
    sets = WordSets()
    lines = ["# ETS exports for the code-page chooser's tests, made by tools/wordlists/makecorpus.py "
             f"(seed {SEED}) from:"]
    for code in wordlists.LANGUAGES:
        package, version = wordlists.source(code)
        lines.append(f"# {code} {package} {version}")
    lines.append("# id\tlanguage\tcode page\tform\tread elsewhere as\tnames...")
    digits = len(str(len(NAME_COUNTS) * args.rows))
    for lang, language in wordlists.LANGUAGES.items():
        vocab = Vocabulary(lang)
        rng = random.Random(f"{SEED}-{lang}")
        number = 0
        for count in NAME_COUNTS:
            for _ in range(args.rows):
                number += 1
                names = make_row(rng, lang, vocab, count)
                form = FORMS[number % len(FORMS)]
                elsewhere = sets.plausible(names, language.code_page)
                row = [f"{lang}-{number:0{digits}d}", lang, language.code_page, form, elsewhere]
                lines.append("\t".join(row + names))
        print(f"{lang}: {sum(map(len, vocab.accented.values()))} words with letters beyond ASCII, "
              f"{sum(map(len, vocab.plain.values()))} without", file=sys.stderr)
    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
