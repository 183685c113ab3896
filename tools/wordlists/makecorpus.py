#!/usr/bin/env python3
"""Makes the regression corpora of ETS exports in every language's code page.

    tools/wordlists/makecorpus.py [--out tests/model/data/codepagecorpus.tsv] [--rows 10]
    tools/wordlists/makecorpus.py --names [--out tests/model/data/codepagenames.tsv] [--rows 3]
    tools/wordlists/makecorpus.py --english [--out tests/model/data/codepageenglish.tsv] [--rows 75]
    tools/wordlists/makecorpus.py --abbreviations [--out tests/model/data/codepageabbreviations.tsv] [--rows 120]
    tools/wordlists/makecorpus.py --soft-hyphens [--out tests/model/data/codepagesofthyphens.tsv] [--rows 3]
    tools/wordlists/makecorpus.py --no-break-spaces [--out tests/model/data/codepagenobreakspaces.tsv] [--rows 3]
    tools/wordlists/makecorpus.py --chinese-ascii [--out tests/model/data/codepagechineseascii.tsv]
    tools/wordlists/makecorpus.py --short-names [--out tests/model/data/codepageshortnames.tsv] [--rows 6]
    tools/wordlists/makecorpus.py --soft-hyphens-anywhere [--out tests/model/data/codepagesofthyphensanywhere.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --other-languages [--out tests/model/data/codepageotherlanguages.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --whole-exports [--out tests/model/data/codepagewholeexports.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --marks [--out tests/model/data/codepagemarks.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --one-letter [--out tests/model/data/codepageoneletter.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --glued-alphabets [--out tests/model/data/codepagegluedalphabets.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --cut-words [--out tests/model/data/codepagecutwords.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --glued-brands [--out tests/model/data/codepagegluedbrands.tsv] [--rows 2]
    tools/wordlists/makecorpus.py --utf8-lines [--out tests/model/data/codepageutf8lines.tsv] [--rows 3]
    tools/wordlists/makecorpus.py --terse-glued [--out tests/model/data/codepageterseglued.tsv] [--rows 3]
    tools/wordlists/makecorpus.py --no-table-languages [--out tests/model/data/codepagenotablelanguages.tsv] [--rows 3]

Needs the packages wordlists.py names (wordlists.py --packages), and for
--names and --english the running text runningtext.py reads (--english
only that). Each draws with a fixed seed.

Words (the default): for each language of wordlists.LANGUAGES, short sets of
group-address names from the language's dictionary words: one, two or three
names of one to three words, each file holding words with letters beyond
ASCII, some names in capitals, some with English words (Light, Dimmer,
Status...), some with degrees Celsius, a percentage or a number.

Names (--names): names as installers write them, two to five words each:
rooms, functions and their abbreviations (namewords.py), the language's
short words and other words of its running text by how often the text
writes them, numbers, signs, English words, Latin brands and abbreviations
in Cyrillic and Greek names; exports of 1 to 12 names, some in capitals,
some with every accent left off but one. Chinese exports beside them, in
code page 936 (GB18030) and 950 (Big5): short room and function names, and
English names with the code page's signs ("Meeting room №1").

English (--english): exports a Chinese PC writes, in code page 936
(GB18030) and 950 (Big5), of 1 to 12 English names as installers write them
(namewords.ENGLISH_NAMES: rooms, functions, abbreviations, numbers), one of
which holds one Chinese room or function in place of its English one
("Stair 灯"), spaced or glued; 525 exports a code page, 2,100 files with
their UTF-8 twins.

Abbreviations (--abbreviations): short Greek and Russian names of
abbreviations joined by points ("Δωμ.Ρολ", "ΘΕΡ.ΦΩΣ", "Кух.Свт", "Спл.2"),
cut from the rooms and functions of namewords.py: each word cut after its
first vowels and the consonants after them, to three letters or to its
first consonants, in capitals, capitalised or small; one or two names an export.
Needs no package.

Soft hyphens (--soft-hyphens): names of rooms and functions of every
language (namewords.py), and English words among them, with a soft hyphen
(U+00AD, as names pasted from a web page or a document carry it) put
inside one word or two, between two letters ("Ventil\u00adation",
"Sypia\u00adlnia"); one, two or three names an export, some in capitals.
Needs no package.

No-break spaces (--no-break-spaces): the same names, in half of the exports
with a no-break space (U+00A0) inside one word, in the other half in
place of a space between two words. A measuring corpus. Needs no package.

Chinese beside ASCII (--chinese-ascii): every common character whose two
bytes are valid UTF-8 too (GB2312's first level in code page 936, Big5's
frequent characters in 950, where the first byte is C2..DF and the second
80..BF: "羅" is UTF-8's "ù"), in an export's one name beside ASCII words,
numbers and floors, as English names from a Chinese PC hold it ("Room 羅
HDMI", "B1 霾", "Fan 夜", "Room 201暖", "2F-霾"); in two rows of five with
another such character after it, so that its UTF-8 reading is a word of
two letters ("小邪" is UTF-8's "Са"). Needs no package.

Short names (--short-names): exports of one to three names holding one to
five letters beyond ASCII in all (two to five bytes beyond ASCII in the code
page or in UTF-8), in every language of the tables: rooms, functions, their
abbreviations and cut words (namewords.py) beside ASCII words, brands and
numbers ("Σαλ. LED", "Fußb. 2"); rare letters written by hand ("Πρωΐ",
"Ґанок", "Оџак", "Dům", "Œil-de-bœuf"); the short words of languages the
letter tables lack, in the code page they are written in ("Odeya razanê
ronahî" in 1254, "Гэрэл" in 1251); and one or two Chinese characters beside
ASCII words in code page 936 and 950 ("Room 2 灯", "LED 窗簾"). A measuring
corpus. Needs no package.

Soft hyphens anywhere (--soft-hyphens-anywhere): the names of
--soft-hyphens with a soft hyphen where no word is hyphenated: at a word's
start or end ("Licht \u00adFlur", "Küche\u00ad Licht"), two inside a word
("Wohn\u00ad\u00adzimmer"), one letter from a word's start or end
("K\u00adüche"), gluing a one-letter label to the next word ("Licht
a\u00adBad"), at a name's start or end ("\u00adŁazienka"); in every language
and the code page it writes (1250 to 1254, all of which have the sign). A
measuring corpus. Needs no package.

Other languages (--other-languages): rooms and functions of languages the
letter tables lack (namewords.OTHER_LANGUAGES: Mongolian, Kazakh, Tatar and
Kyrgyz in 1251, Kurmanji and Azerbaijani in 1254, Faroese, Luxembourgish,
Irish and Scottish Gaelic in 1252), only words their code page can write:
each alone, as the export's one name ("Агааржуулалт"), some in capitals (but
words the tables' languages name rooms with too, "гараж"), and exports of
one to eight names of the language. A measuring corpus. Needs no
package.

Whole exports (--whole-exports): the group addresses of whole buildings
(flats, houses, offices, schools, hotels, shops, clinics, restaurants,
factories; 35 to 363 addresses) as ETS writes them, main group (light,
blinds, heating, central functions) by middle group (floor), in every
language of the letter tables and in both Chinese code pages: terse ("EG
Kü Licht"), glued by inner capitals without blanks ("EGKüLicht",
"PTCucSuGiù", "RDCSéjPlaf"), verbose ("Küche Licht schalten") and mixed,
--rows buildings of each style a language, each with its first 3, 10 and 30
names as exports of their own; and the shapes a reading has got wrong, each
an export (Italian exports whose only word beyond ASCII is a glued "SuGiù",
of 97 to 323 addresses; French, Spanish and German glued names; Italian
verbose names with "ù" and "à" ending words). Words from
namewords.BUILDINGS; a room's terse form is its word cut. A measuring
corpus. Needs no package.

Marks (--marks): one letter beyond ASCII as a mark beside ASCII ("Zone Α",
"Block Б", "Supply ΔT", "R 10 kΩ", "Ś 4"): every capital letter of every
code page (Greek and Cyrillic ones in 936, Greek ones in 950), standing
alone and glued to ASCII; and --rows whole exports of every language whose
names hold such marks of the language's own letters among its words. A
measuring corpus. Needs no package.

One letter (--one-letter): one letter beyond ASCII that makes no word where
it stands: every capital of every code page first, between points or glued
to a small letter in a name of ASCII words ("Α Spot", "EG.Β.Licht", "Fan
Δp"; Greek and Cyrillic ones in 936, Greek ones in 950); each small letter
of 1250, 1252 and 1254 whose byte another code page reads as a sign, among
ASCII letters ("EG.miş.Licht"); a room's or function's word cut after its
one letter beyond ASCII ("fenê 1"); and exports of ASCII names lettering
their blocks with several capitals ("Zone Ñ", "Block À"). A measuring
corpus. Needs no package.

Glued alphabets (--glued-alphabets): Greek and Cyrillic rooms and functions
glued after a Latin brand or abbreviation ("WCСВЕТ", "LEDΚουζίνα"), in
capitals, capitalised and small, one to six an export, every other export
with one plain name beside; and --rows whole exports a language whose light
and blind names are glued so, each with its first 3, 10 and 30 names. A
measuring corpus. Needs no package.

Cut words (--cut-words): terse names glued by inner capitals, a floor, two
or three rooms and functions cut, one of them after its one letter beyond
ASCII, and a number ("ZK.KiAydıDu-3"); one to five an export, in every
Latin language of the letter tables. A measuring corpus. Needs no package.

Glued brands (--glued-brands): Cyrillic (1251) and Greek (1253) exports of 6
to 80 names of a room and a function ("Кухня Свет"), holding one to three
names that glue a Latin brand, code or product to a word of the language, in
any case: before it, spelled with a small letter first or in capitals
("iPadЗарядка", "USBЗарядка"), between two words ("СпалняUSBИзкл"), after
one ("ΜπάνιοeBike"), or apart with a blank ("LEDs Вестибюль Свет"); and
exports once read wrong. A measuring corpus. Needs no package.

Lines in UTF-8 (--utf8-lines): whole exports of 20 to 120 names in every
language of the letter tables, in Irish, and in 936 and 950, one to three of
whose lines beyond ASCII were typed in UTF-8 by a text editor, the others
left in the code page ("Área común Focos" among Spanish 1252); a field
"&Name" is such a line (tests/common/codepagecorpus.h writes it in UTF-8
and takes it read as typed or as the code page reads its bytes). A
measuring corpus. Needs no package.

Terse glued flats (--terse-glued): flats of 10 to 60 names, a floor, a cut
room and a function glued by capitals ("RDCSéjPlafM/A", "RDCCuisT°") or by
a point ("ZK.KiAydıDu-3"), each name with one letter beyond ASCII in a cut
word or the sign "°" at most, in every Latin language of the letter tables,
and a flat once read wrong. A measuring corpus. Needs no package.

Languages no table holds (--no-table-languages): whole exports of a room's
functions in West Frisian and Occitan (namewords.NO_TABLE_LANGUAGES) and in
the languages of namewords.OTHER_LANGUAGES, each room a main group, and a
Frisian flat once read wrong ("Kantoar Rolslûter Op/Del"). A measuring
corpus. Needs no package.

Rows of whole exports are compact: a field "@Main.Middle" puts the names
after it in those groups, and a name with braces stands for one name each
choice ("EG {Kü,Wz} {Licht,Licht Rückm}"), as tests/common/codepagecorpus.h
reads them.

The output is one UTF-8 table, a row per export: id, language, the code page
the language's PCs write, the ETS line form (ets3: a project line, lines
ending after the priority; ets4: a project line, five fields; ets5: no
project line), what the names read as in another single-byte code page where
that reading is also made of dictionary words of that code page's languages
(else empty), then the names. Whoever reads it writes each row twice, in its
code page and in UTF-8. Lines starting with "#" name the packages and
versions it was made from.
"""

import argparse
import collections
import itertools
import math
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import namewords  # noqa: E402
import runningtext  # noqa: E402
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
    return {"GB18030": "cp936", "Big5": "cp950"}.get(code_page) or "cp" + code_page.split("-")[1]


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
    """Capitals as an installer types them: Turkish (and Azerbaijani) dotted İ, Greek without accents."""
    if lang in ("tr", "az"):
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
    """The words of each code page's languages, folded, to find readings made of real words.

    By default the words of the dictionaries, and a reading's words beyond
    ASCII must all be among them. Given words (lang -> its words) and shared
    (the words every language's names hold: English), every word of a reading
    must be a word of the language, or of ASCII letters and shared: a name is
    read elsewhere only where its Latin words fit that language too."""

    def __init__(self, words=None, shared=None):
        self.sets = {}
        self.words = words or words_of
        self.shared = shared

    def of(self, lang):
        if lang not in self.sets:
            self.sets[lang] = {w.lower() for w in self.words(lang)}
        return self.sets[lang]

    def reading_words(self, reading):
        if self.shared is not None:
            words = ALPHABETIC.findall(reading)
            return words if any(not w.isascii() for w in words) else []
        words = [w for w in re.split(r"[\s\d%°]+", reading) if w and not w.isascii()]
        return [] if any(not ALPHABETIC.fullmatch(w) for w in words) else words

    def known(self, word, lang):
        return word.lower() in self.of(lang) or (self.shared is not None and word.isascii()
                                                 and word.lower() in self.shared)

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
            words = self.reading_words(reading)
            if not words:
                continue
            for lang, language in wordlists.LANGUAGES.items():
                if other in language.code_pages and all(self.known(w, lang) for w in words):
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


def write_table(path, header, rows):
    """The one way a corpus is written: header lines ("# ..."), then a row per
    export: id, language, code page, form, read elsewhere as, names."""
    lines = ["# " + line for line in header]
    lines.append("# id\tlanguage\tcode page\tform\tread elsewhere as\tnames...")
    lines.extend("\t".join(row) for row in rows)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def make_words_corpus(args):
    sets = WordSets()
    header = ["ETS exports for the code-page chooser's tests, made by tools/wordlists/makecorpus.py "
              f"(seed {SEED}) from:"]
    for code in wordlists.LANGUAGES:
        package, version = wordlists.source(code)
        header.append(f"{code} {package} {version}")
    rows = []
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
                rows.append([f"{lang}-{number:0{digits}d}", lang, language.code_page, form, elsewhere] + names)
        print(f"{lang}: {sum(map(len, vocab.accented.values()))} words with letters beyond ASCII, "
              f"{sum(map(len, vocab.plain.values()))} without", file=sys.stderr)
    write_table(args.out, header, rows)
    return 0


# Names as installers write them (--names).

NAMES_SEED = 20250316
# How many names the exports of a language hold: one of each per row.
NAMES_PER_EXPORT = (1, 1, 2, 3, 5, 12)
NAMES_ROWS_PER_COUNT = 3
# The commonest words of a language's running text that names draw from, and
# the letters of a short one ("à", "de", "и", "ή").
TEXT_WORDS = 3000
SHORT_WORD = 3
ONE_LETTER = 0.003
# A run of letters, with an elided article or pronoun kept on its word
# ("d'eau"); not one of an option ("-n"), a placeholder ("<n>", "[y,n]"), a
# format, an address or path ("www.gnu.org", "e-mail"), a version ("v1").
TOKEN = re.compile(r"(?<![-\w<\[%\\./@=,])[^\W\d_]+(?:'[^\W\d_]+)*(?![-\w>\]/@=]|\.\w)")
NUMBERS = ("1", "2", "3", "4", "5", "10", "12", "01", "1.1", "2.3")
SIGN_SUFFIXES = ("°C", "21°C", "%", "50%")
# How a name is made: (weight, slots).
TEMPLATES = (
    (30, ("function", "room")),
    (14, ("room", "function")),
    (12, ("function", "short", "room")),
    (8, ("abbreviation", "number")),
    (8, ("abbreviation", "function")),
    (12, ("function", "text")),
    (6, ("text", "text")),
    (10, ("room", "number")),
)
# Letters whose accent-less spelling is more than the letter without its
# marks, in every language and in some ("Gaeste WC", "Baadhus").
PLAIN = {"ß": "ss", "æ": "ae", "Æ": "Ae", "ø": "o", "Ø": "O", "œ": "oe", "Œ": "Oe", "þ": "th", "Þ": "Th",
         "ð": "d", "Ð": "D", "đ": "d", "Đ": "D", "ł": "l", "Ł": "L", "ı": "i"}
PLAIN_IN = {"de": {"ä": "ae", "ö": "oe", "ü": "ue", "Ä": "Ae", "Ö": "Oe", "Ü": "Ue"},
            "da": {"å": "aa", "Å": "Aa"}, "nb": {"å": "aa", "Å": "Aa"}}


def fold(word, lang):
    if lang == "tr":
        word = word.replace("I", "ı").replace("İ", "i")
    return word.lower()


def cyrillic_or_greek(lang):
    return wordlists.LANGUAGES[lang].code_page in ("windows-1251", "windows-1253")


def in_code_page(text, lang):
    """The text as the language's code page writes it (Romanian with the cedilla), or None."""
    code_page = wordlists.LANGUAGES[lang].code_page
    if code_page == "windows-1250":
        text = text.translate(CEDILLA)
    return text if encodable(text, code_page) and encodable(upper(text, lang), code_page) else None


_TEXT_COUNTS = {}


def text_counts(lang):
    """How often the language's running text writes each word (folded), and
    how often in capitals."""
    if lang not in _TEXT_COUNTS:
        counts = collections.Counter()
        capitals = collections.Counter()
        for _, text in runningtext.segments(lang):
            text = unicodedata.normalize("NFC", text).replace("’", "'")
            for token in TOKEN.findall(text):
                counts[fold(token, lang)] += 1
                if len(token) > 1 and token.isupper():
                    capitals[fold(token, lang)] += 1
        _TEXT_COUNTS[lang] = counts, capitals
    return _TEXT_COUNTS[lang]


def text_words(lang):
    """The words the language's running text writes more than once."""
    return [w for w, n in text_counts(lang)[0].items() if n > 1]


class RunningText:
    """The words of a language's running text (runningtext.py) that names draw
    from, weighted by how often the text writes them: its TEXT_WORDS
    commonest that the code page writes, in small letters, an elided article
    kept on its word. Left out: a word of ASCII letters that English text
    writes at least as often (a command, an English word in a translated
    manual page), a Latin word in Cyrillic or Greek text, a word the text
    writes in capitals mostly (a format's or program's name), and a lone
    ASCII letter rarer than ONE_LETTER of the text (what is left of an
    escape or a format), where a word of one letter is common ("v", "a")."""

    def __init__(self, lang, english_share):
        counts, capitals = text_counts(lang)
        total = sum(counts.values()) or 1
        self.words, self.weights = [], []
        for word, n in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
            if len(self.words) >= TEXT_WORDS:
                break
            written = in_code_page(word, lang)
            if written is None or (cyrillic_or_greek(lang) and any(c.isascii() for c in word)):
                continue
            if word.isascii() and (english_share(word) >= n / total or (len(word) == 1 and n / total < ONE_LETTER)):
                continue
            if capitals[word] * 2 >= n:   # "PNG", "GNU": names of formats and programs
                continue
            self.words.append(written)
            self.weights.append(n)
        self.short = [(w, n) for w, n in zip(self.words, self.weights) if len(w) <= SHORT_WORD]

    def word(self, rng):
        return rng.choices(self.words, self.weights)[0]

    def short_word(self, rng):
        words, weights = zip(*self.short)
        return rng.choices(words, weights)[0]


def english_shares():
    counts = text_counts("en")[0]
    total = sum(counts.values()) or 1
    return lambda word: counts.get(word, 0) / total


class NameMaker:
    """Names of two to five words in one language: rooms, functions and their
    abbreviations (namewords.py), short and other words of its running text,
    numbers, signs, English words, Latin brands in Cyrillic and Greek names."""

    def __init__(self, lang, text):
        self.lang = lang
        self.text = text
        vocab = namewords.VOCABULARY[lang]
        self.slots = {"room": [in_code_page(w, lang) for w in vocab.rooms],
                      "function": [in_code_page(w, lang) for w in vocab.functions],
                      "abbreviation": [in_code_page(w, lang) for w in vocab.short]}
        self.brand_chance = 0.25 if cyrillic_or_greek(lang) else 0.06

    def slot(self, rng, kind):
        if kind == "number":
            return rng.choice(NUMBERS)
        if kind == "short":
            return self.text.short_word(rng)
        if kind == "text":
            return self.text.word(rng)
        return rng.choice(self.slots[kind])

    def name(self, rng):
        while True:
            _, slots = rng.choices(TEMPLATES, [w for w, _ in TEMPLATES])[0]
            words = [self.slot(rng, kind) for kind in slots]
            if "number" not in slots and rng.random() < 0.25:
                words.append(rng.choice(NUMBERS))
            if rng.random() < 0.06:
                words.append(rng.choice(SIGN_SUFFIXES))
            if rng.random() < 0.15:
                words.insert(rng.randint(0, len(words)), rng.choice(namewords.ENGLISH))
            if rng.random() < self.brand_chance:
                words.insert(rng.randint(1, len(words)), rng.choice(namewords.LATIN_MARKS))
            text = " ".join(words)
            if 2 <= len(text.split()) <= 5:
                return capitalised(text, self.lang)

    def export(self, rng, count):
        """count names, some in capitals, some with their accents left off but one."""
        while True:
            names = [self.name(rng) for _ in range(count)]
            if self.lang == "ru" and rng.random() < 0.5:
                names = [n.replace("ё", "е").replace("Ё", "Е") for n in names]
            capitals = rng.random()
            if capitals < 0.2:
                names = [upper(n, self.lang) for n in names]
            elif capitals < 0.3:
                k = rng.randrange(count)
                names[k] = upper(names[k], self.lang)
            if (self.lang == "el" or not cyrillic_or_greek(self.lang)) and rng.random() < 0.2:
                names = accents_off_but_one(rng, names, self.lang)
            if any(c.isalpha() and not c.isascii() for n in names for c in n):
                return names


def plain_letter(name, j, lang):
    """The letter at j of the name without its marks; in capitals among capitals."""
    c = name[j]
    plain = PLAIN_IN.get(lang, {}).get(c) or PLAIN.get(c)
    if plain is None:
        return "".join(d for d in unicodedata.normalize("NFD", c) if not unicodedata.combining(d))
    beside = name[j - 1:j] + name[j + 1:j + 2]
    return plain.upper() if c.isupper() and any(b.isupper() for b in beside) else plain


def accents_off_but_one(rng, names, lang):
    """The names with every letter beyond ASCII written without its marks but one."""
    places = [(i, j) for i, n in enumerate(names) for j, c in enumerate(n) if c.isalpha() and not c.isascii()]
    if not places:
        return names
    kept = rng.choice(places)
    return ["".join(c if (i, j) == kept or not c.isalpha() or c.isascii() else plain_letter(n, j, lang)
                    for j, c in enumerate(n)) for i, n in enumerate(names)]


def chinese_export(rng, code_page, count):
    """count names a Chinese PC writes: rooms and functions, with a floor or a
    number, or English names (with the code page's signs where it has them),
    or both mixed."""
    words = namewords.CHINESE[code_page]
    kind = rng.random()

    def chinese():
        name = rng.choice(words.rooms) + rng.choice(("", " ")) + rng.choice(words.functions)
        if rng.random() < 0.2:
            name = rng.choice(words.floors) + name
        if rng.random() < 0.3:
            name += rng.choice(("", " ")) + str(rng.randint(1, 4))
        return rng.choice((name, rng.choice(words.rooms), rng.choice(words.functions))) \
            if rng.random() < 0.25 else name

    def english():
        first, second = rng.choice(words.english), rng.choice(words.english)
        n = rng.randint(1, 12)
        if not words.signs:
            return f"{first} {n}"
        sign = rng.choice(words.signs)
        shapes = {"№": f"{first} №{n}", "℃": f"{first} {rng.randint(18, 26)}℃", "°": f"{first} {n}°",
                  "×": f"{first} {rng.randint(2, 4)}×{n}", "±": f"{first} ±{n}", "※": f"※{first}",
                  "（1）": f"{first}（{n}）", "＃": f"{first}＃{n}"}
        if sign in shapes:
            return shapes[sign]
        if sign in ("—", "·", "→"):
            return first + sign + second
        return f"{first} {sign}"

    while True:
        if kind < 0.4 and words.signs:
            names = [english() if rng.random() < 0.7 else f"{rng.choice(words.english)} {rng.randint(1, 9)}"
                     for _ in range(count)]
        elif kind < 0.8:
            names = [chinese() for _ in range(count)]
        else:
            names = [chinese() if rng.random() < 0.5 else english() for _ in range(count)]
        if any(not n.isascii() for n in names) and all(encodable(n, code_page) for n in names):
            return names


class TextSources:
    """The running text read, per language: what the header says of it."""

    def __init__(self):
        self.packages = set()

    def read_from(self, lang):
        files = collections.Counter()
        for kind, package, version, n in runningtext.sources(lang):
            files[kind] += n
            self.packages.add(f"{package} {version}")
        return ", ".join(f"{kind} {n} files" for kind, n in files.items())

    def header(self):
        lines = ["The packages the text is read from:"]
        line = ""
        for package in sorted(self.packages):
            if line and len(line) + len(package) > 100:
                lines.append(line.rstrip(","))
                line = ""
            line += (" " if line else "") + package + ","
        lines.append(line.rstrip(","))
        lines.append("Read elsewhere as: where every word of the names read in another single-byte code page is")
        lines.append("one its language's running text writes more than once (or, of ASCII letters, English text).")
        return lines


def word_sets():
    """The words of the languages' running text, English's shared by all."""
    english = {w.lower() for w in text_words("en")}
    english |= {w.lower() for name in namewords.ENGLISH + namewords.LATIN_MARKS for w in ALPHABETIC.findall(name)}
    return WordSets(text_words, english)


def make_rows(makers, seed, per_export, rows_per_count, sets):
    """A row per export: of each maker (language, code page, export(rng, count)),
    rows_per_count exports of each number of names in per_export."""
    rows = []
    digits = len(str(len(per_export) * rows_per_count))
    for lang, code_page, export in makers:
        rng = random.Random(f"{seed}-{lang}")
        number = 0
        for _ in range(rows_per_count):
            for count in per_export:
                number += 1
                names = export(rng, count)
                rows.append([f"{lang}-{number:0{digits}d}", lang, code_page, FORMS[number % len(FORMS)],
                             sets.plausible(names, code_page)] + names)
    return rows


def make_names_corpus(args):
    sets = word_sets()
    english_share = english_shares()
    header = ["Names of group addresses as installers write them, for the code-page chooser's tests, made by",
              f"tools/wordlists/makecorpus.py --names (seed {NAMES_SEED}) from the rooms, functions and",
              "abbreviations of namewords.py and the words of each language's running text (runningtext.py):"]
    sources = TextSources()
    makers = []   # (language, code page, export(rng, count))
    for lang, language in wordlists.LANGUAGES.items():
        header.append(f"{lang}: {sources.read_from(lang)}")
        maker = NameMaker(lang, RunningText(lang, english_share))
        makers.append((lang, language.code_page, maker.export))
        print(f"{lang}: {len(maker.text.words)} words of running text, {len(maker.text.short)} short",
              file=sys.stderr)
    for lang, code_page in (("zh-CN", "GB18030"), ("zh-TW", "Big5")):
        makers.append((lang, code_page, lambda rng, count, page=code_page: chinese_export(rng, page, count)))
    rows = make_rows(makers, NAMES_SEED, NAMES_PER_EXPORT, args.rows, sets)
    header.append(f"English text, to leave out the words English writes as often: {sources.read_from('en')}")
    header.extend(sources.header())
    write_table(args.out, header, rows)
    return 0


# English names with one Chinese word (--english).

ENGLISH_SEED = 20261216
ENGLISH_PER_EXPORT = (1, 1, 2, 3, 5, 8, 12)
ENGLISH_ROWS_PER_COUNT = 75
# How an English name is made: (weight, slots).
ENGLISH_TEMPLATES = (
    (30, ("room", "function")),
    (10, ("function", "room")),
    (12, ("room", "number", "function")),
    (10, ("room", "function", "number")),
    (10, ("short", "room", "function")),
    (10, ("short", "function")),
    (8, ("room", "short")),
    (10, ("room",)),
)


def english_export(rng, code_page, count):
    """count English names a Chinese PC writes, one of them with a Chinese room
    or function in place of its English one ("Stair 灯", "会议室 Downlight"),
    spaced or glued; names in small letters but the first, each word
    capitalised, or capitals."""
    vocab, chinese = namewords.ENGLISH_NAMES, namewords.CHINESE[code_page]
    english = {"room": vocab.rooms, "function": vocab.functions, "short": vocab.short}
    case = rng.choices(("sentence", "title", "capitals"), (45, 45, 10))[0]

    def name(with_chinese):
        slots = rng.choices(ENGLISH_TEMPLATES, [w for w, _ in ENGLISH_TEMPLATES])[0][1]
        words = [str(rng.randint(1, 12)) if kind == "number" else rng.choice(english[kind]) for kind in slots]
        if case == "capitals":
            words = [w.upper() for w in words]
        elif case == "title":
            words = [" ".join(w[:1].upper() + w[1:] for w in word.split(" ")) for word in words]
        else:
            words[0] = words[0][:1].upper() + words[0][1:]
        if not with_chinese:
            return " ".join(words)
        # The Chinese word stands for a room or a function, or follows a lone room.
        if slots == ("room",):
            words.append(rng.choice(chinese.functions))
        else:
            k = rng.choice([i for i, kind in enumerate(slots) if kind in ("room", "function")])
            words[k] = rng.choice(chinese.rooms if slots[k] == "room" else chinese.functions)
        glue = " " if rng.random() < 0.8 else ""
        text = words[0]
        for a, b in zip(words, words[1:]):
            text += (glue if not (a.isascii() and b.isascii()) else " ") + b
        return text

    k = rng.randrange(count)
    return [name(i == k) for i in range(count)]


def make_english_corpus(args):
    sets = word_sets()
    header = ["ETS exports of English names with one Chinese word, as a Chinese PC writes them, for the",
              f"code-page chooser's tests, made by tools/wordlists/makecorpus.py --english (seed {ENGLISH_SEED})",
              "from the English and Chinese rooms, functions and abbreviations of namewords.py; the running",
              "text of each language (runningtext.py) for what the names read as elsewhere:"]
    sources = TextSources()
    for lang in list(wordlists.LANGUAGES) + ["en"]:
        header.append(f"{lang} text: {sources.read_from(lang)}")
    makers = [(lang, code_page, lambda rng, count, page=code_page: english_export(rng, page, count))
              for lang, code_page in (("zh-CN", "GB18030"), ("zh-TW", "Big5"))]
    rows = make_rows(makers, ENGLISH_SEED, ENGLISH_PER_EXPORT, args.rows, sets)
    header.extend(sources.header())
    write_table(args.out, header, rows)
    return 0


# Short abbreviations joined by points (--abbreviations).

ABBREVIATIONS_SEED = 20261217
ABBREVIATIONS_PER_EXPORT = (1, 1, 2)
ABBREVIATIONS_ROWS_PER_COUNT = 120
VOWELS = set("aeiouαεηιουωаеёиоуыэюяіїє")


def is_vowel(c):
    return unicodedata.normalize("NFD", c)[0].lower() in VOWELS


def abbreviation(rng, word):
    """The word cut as installers cut it: after its first vowels and the consonants
    after them, to four letters at most ("σαλ", "κουζ", "θερμ"), to three letters
    ("κου"), or to its first consonants ("κζν", "свт")."""
    word = word.split(" ")[0].split("-")[0]
    kind = rng.random()
    if kind < 0.4:
        k = next((i for i, c in enumerate(word) if is_vowel(c)), 0) + 1
        while k < len(word) and is_vowel(word[k]):
            k += 1
        while k < min(len(word), 4) and not is_vowel(word[k]):
            k += 1
        return word[:k]
    if kind < 0.75:
        return word[:3]
    consonants = word[0] + "".join(c for c in word[1:] if not is_vowel(c))
    return consonants[:rng.choice((2, 3, 3))]


def abbreviations_export(rng, lang, count):
    vocab = namewords.VOCABULARY[lang]
    case = rng.choices(("capitals", "capitalised", "small"), (35, 55, 10))[0]

    def name():
        parts = [abbreviation(rng, rng.choice(vocab.rooms)), abbreviation(rng, rng.choice(vocab.functions))]
        if rng.random() < 0.2:
            parts.insert(0, abbreviation(rng, rng.choice(vocab.rooms)))
        if case == "capitals":
            parts = [upper(p, lang) for p in parts]
        elif case == "capitalised":
            parts = [capitalised(p, lang) for p in parts]
        if rng.random() < 0.15:
            parts[rng.randrange(len(parts))] += str(rng.randint(1, 4))
        elif rng.random() < 0.1:
            parts.append(str(rng.randint(1, 4)))
        return ".".join(parts)

    return [name() for _ in range(count)]


def make_abbreviations_corpus(args):
    header = ["Short Greek and Russian names of abbreviations joined by points, for the code-page chooser's",
              f"tests, made by tools/wordlists/makecorpus.py --abbreviations (seed {ABBREVIATIONS_SEED}) from",
              "the rooms and functions of namewords.py."]
    makers = [(lang, wordlists.LANGUAGES[lang].code_page,
               lambda rng, count, lang=lang: abbreviations_export(rng, lang, count)) for lang in ("el", "ru")]
    rows = make_rows(makers, ABBREVIATIONS_SEED, ABBREVIATIONS_PER_EXPORT, args.rows, WordSets(lambda lang: (), set()))
    write_table(args.out, header, rows)
    return 0


# Soft hyphens inside words (--soft-hyphens).

SOFT_HYPHEN_SEED = 20261218
SOFT_HYPHEN_PER_EXPORT = (1, 1, 2, 3)
SOFT_HYPHEN_ROWS_PER_COUNT = 3
SOFT_HYPHEN = "\u00ad"
NO_BREAK_SPACE = "\u00a0"


def with_soft_hyphen(rng, name):
    """The name with a soft hyphen between two letters of one of its words of
    four letters or more, not before its last letter; the name as it is where
    it has none."""
    places = [i for i in range(2, len(name) - 1)
              if name[i - 2:i + 2].isalpha() and name[i - 1].isalpha() and name[i].isalpha()]
    if not places:
        return name
    k = rng.choice(places)
    return name[:k] + SOFT_HYPHEN + name[k:]


def soft_hyphen_export(rng, lang, count):
    vocab = namewords.VOCABULARY[lang]

    def name():
        words = [rng.choice(vocab.functions), rng.choice(vocab.rooms)]
        if rng.random() < 0.3:
            words.reverse()
        if rng.random() < 0.2:
            words.insert(rng.randint(0, len(words)), rng.choice(namewords.ENGLISH))
        if rng.random() < 0.15:
            words.append(rng.choice(NUMBERS))
        return capitalised(in_code_page(" ".join(words), lang) or " ".join(words), lang)

    while True:
        names = [name() for _ in range(count)]
        if rng.random() < 0.15:
            names = [upper(n, lang) for n in names]
        hyphened = rng.sample(range(count), 1 if count == 1 or rng.random() < 0.7 else 2)
        names = [with_soft_hyphen(rng, n) if i in hyphened else n for i, n in enumerate(names)]
        if (any(SOFT_HYPHEN in n for n in names)
                and all(encodable(n, wordlists.LANGUAGES[lang].code_page) for n in names)):
            return names


def no_break_space_export(rng, lang, count, inside):
    """A soft-hyphen export with a no-break space in the soft hyphen's place
    (inside a word), or in place of a space between two words."""
    while True:
        names = [n.replace(SOFT_HYPHEN, "") for n in soft_hyphen_export(rng, lang, count)]
        if inside:
            names = [with_soft_hyphen(rng, n).replace(SOFT_HYPHEN, NO_BREAK_SPACE) for n in names[:1]] + names[1:]
        else:
            spaces = [(i, j) for i, n in enumerate(names) for j, c in enumerate(n) if c == " "]
            if spaces:
                i, j = rng.choice(spaces)
                names[i] = names[i][:j] + NO_BREAK_SPACE + names[i][j + 1:]
        if any(NO_BREAK_SPACE in n for n in names):
            return names


def make_soft_hyphens_corpus(args):
    header = ["Names of rooms and functions with a soft hyphen inside a word, for the code-page chooser's",
              f"tests, made by tools/wordlists/makecorpus.py --soft-hyphens (seed {SOFT_HYPHEN_SEED}) from the",
              "rooms and functions of namewords.py."]
    makers = [(lang, language.code_page, lambda rng, count, lang=lang: soft_hyphen_export(rng, lang, count))
              for lang, language in wordlists.LANGUAGES.items()]
    rows = make_rows(makers, SOFT_HYPHEN_SEED, SOFT_HYPHEN_PER_EXPORT, args.rows, WordSets(lambda lang: (), set()))
    write_table(args.out, header, rows)
    return 0


def make_no_break_spaces_corpus(args):
    header = ["Names of rooms and functions with a no-break space inside a word or between two words, for",
              "the code-page chooser's measures, made by tools/wordlists/makecorpus.py --no-break-spaces",
              f"(seed {SOFT_HYPHEN_SEED}) from the rooms and functions of namewords.py."]
    makers = []
    for inside, kind in ((True, "in"), (False, "between")):
        makers += [(f"{kind}-{lang}", language.code_page,
                    lambda rng, count, lang=lang, inside=inside: no_break_space_export(rng, lang, count, inside))
                   for lang, language in wordlists.LANGUAGES.items()]
    rows = make_rows(makers, SOFT_HYPHEN_SEED, SOFT_HYPHEN_PER_EXPORT, args.rows, WordSets(lambda lang: (), set()))
    for row in rows:
        row[1] = row[1].split("-")[1]   # the language; the id says where the space is
    write_table(args.out, header, rows)
    return 0


# Chinese characters beside ASCII words whose bytes are valid UTF-8 (--chinese-ascii).

CHINESE_ASCII_SEED = 20261219
# The common characters of each code page: GB2312's first level (rows B0..D7)
# and Big5's frequent characters (A440..C67E), as (first bytes, second bytes).
COMMON = {"GB18030": (range(0xB0, 0xD8), range(0xA1, 0xFF)),
          "Big5": (range(0xA4, 0xC7), tuple(range(0x40, 0x7F)) + tuple(range(0xA1, 0xFF)))}
# How an English name from a Chinese PC holds one character: {} is the character.
CHINESE_ASCII_PAIRS = 0.4
CHINESE_ASCII_SHAPES = ("Room {} HDMI", "B1 {}", "2F-{}", "Fan {}", "Room 201{}", "{} Light", "LED {}",
                        "Hall {} 2", "{}1", "GF {} Dimmer", "Lobby {}", "{} AC", "Zone 3 {}")


def common_as_utf8(code_page):
    """The common characters of the code page whose two bytes are a character of UTF-8 too."""
    firsts, seconds = COMMON[code_page]
    found = []
    for first in firsts:
        for second in seconds:
            data = bytes((first, second))
            if not (0xC2 <= first <= 0xDF and 0x80 <= second <= 0xBF):
                continue
            try:
                c = data.decode(python_codec(code_page))
            except UnicodeDecodeError:
                continue
            if len(c) == 1 and "\u4e00" <= c <= "\u9fff" and (code_page != "Big5" or data <= b"\xc6\x7e"):
                found.append(c)
    return found


def common_in(data, code_page):
    """Whether the two bytes are a common character of the code page."""
    firsts, seconds = COMMON[code_page]
    return (data[0] in firsts and data[1] in seconds
            and (code_page != "Big5" or data <= b"\xc6\x7e"))


def make_chinese_ascii_corpus(args):
    header = ["Common Chinese characters whose bytes are valid UTF-8 too, one or two together beside ASCII",
              "words in an English name, in code page 936 (GB2312's first level) and 950 (Big5's frequent characters),",
              "for the code-page chooser's tests, made by tools/wordlists/makecorpus.py --chinese-ascii",
              f"(seed {CHINESE_ASCII_SEED}). Read elsewhere as: where the bytes are a common character of",
              "the other Chinese code page too."]
    rows = []
    for lang, code_page, other in (("zh-CN", "GB18030", "Big5"), ("zh-TW", "Big5", "GB18030")):
        rng = random.Random(f"{CHINESE_ASCII_SEED}-{lang}")
        characters = common_as_utf8(code_page)
        digits = len(str(len(characters)))
        for number, c in enumerate(characters, 1):
            # One character, or two (a room or function of two characters,
            # whose UTF-8 reading is two letters).
            word = c + rng.choice(characters) if rng.random() < CHINESE_ASCII_PAIRS else c
            name = rng.choice(CHINESE_ASCII_SHAPES).format(word)
            data = word.encode(python_codec(code_page))
            elsewhere = (f"{other}: {name.replace(word, data.decode(python_codec(other)))}"
                         if all(common_in(data[k:k + 2], other) for k in range(0, len(data), 2)) else "")
            rows.append([f"{lang}-{number:0{digits}d}", lang, code_page, FORMS[number % len(FORMS)], elsewhere, name])
    write_table(args.out, header, rows)
    return 0


# Short names (--short-names).

SHORT_NAMES_SEED = 20261220
SHORT_NAMES_ROWS = 6
# Letters beyond ASCII an export holds in all, drawn evenly.
SHORT_LETTERS = (1, 2, 3, 4, 5)
SHORT_NAMES_PER_EXPORT = (1, 1, 2, 1, 2, 3)
SHORT_ASCII = namewords.LATIN_MARKS + ("Light", "Dimmer", "Fan", "Spot", "EG", "OG", "1F", "GF", "B1") + NUMBERS
# Rare letters of the languages of the tables, in short names as installers
# write them: Greek with dialytika and tonos ("Πρωΐ", a scene; "ΠΡΩΪ" in
# capitals), Ukrainian "ґ", "ї", Belarusian "ў", Serbian "ћ", "џ",
# Macedonian "ќ", "ѕ", Czech "ů", Hungarian "ű", Slovak "ô", "ĺ", Romanian
# "ş", "ţ", Croatian "đ", French "œ", Icelandic "ð", "þ", Turkish "â".
SHORT_RARE = {
    "el": ("Πρωΐ", "ΠΡΩΪ", "Scene Πρωΐ", "Πρωΐ 1", "Φαΐ", "Καΐκι", "Ταΰγ. 2", "TV Πρωΐ", "Βράδυ"),
    "uk": ("Ґанок", "Їдал.", "Вхід", "Ґанок LED"),
    "be": ("Ўвах.", "Ўвах. 2"),
    "sr": ("Пећ", "Кућа", "Оџак", "Оџак LED"),
    "mk": ("Куќа", "Ѕид", "Ќош 2"),
    "bg": ("Ъгъл", "Ъгъл LED"),
    "ru": ("Щит", "Ёлка", "Съём"),
    "cs": ("Dům", "Dvůr", "Dům 2|Dvůr"),
    "hu": ("Fűtés", "Fűtés 2"),
    "sk": ("Stôl", "Dĺžka"),
    "ro": ("Uşă", "Pivniţă"),
    "hr": ("Đakuzi", "Đakuzi LED"),
    "pl": ("Łaźnia", "Źródło"),
    "fr": ("Œil-de-bœuf", "Cœur"),
    "is": ("Bað", "Þak", "Bað uppi"),
    "tr": ("Dükkân", "Rüzgâr"),
}
# Short names of languages the letter tables lack, in the code page written;
# a "|" parts the names of one export.
SHORT_OTHER = {
    "ku": ("Odeya razanê ronahî", "Serşok fan|Derî", "Derî", "Ronahî", "Germahî 2", "Şilî"),
    "az": ("İşıq", "Qapı|Bağ", "Açıq", "İşıq LED"),
    "mn": ("Гэрэл", "Цонх", "Сэнс", "Орц", "LED Гэрэл", "Ус"),
    "kk": ("Шам", "Есік", "Перде", "Дабыл"),
    "tt": ("Ут", "Ишек", "Ачык", "Капка", "Йокы", "ЙОКЫ"),
    "ky": ("Эшик", "Жарык", "Шам 2"),
    "fo": ("Ljós", "Køkur", "Hurð|Ljós"),
    "lb": ("Trëppen", "Fënster", "Schlofzëmmer"),
    "ga": ("Téamh|Síos", "Soilsiú halla|Dallóg"),
    "gd": ("Sìos|Teòthachd",),
}
# One or two Chinese characters beside ASCII words; {} is the Chinese word.
SHORT_CHINESE_SHAPES = ("Room {} 2", "{} LED", "GF {}", "B1-{}", "Zone 3{}", "{}", "Hall {} Dimmer", "{} 1",
                        "2F {}")
SHORT_CHINESE_SINGLE = {"GB18030": ("灯", "门", "窗"), "Big5": ("燈", "門", "窗")}


def rows_in_page(lang, rows, least):
    """The rows a language gets where its code page should get least at
    least: 1253 and 1254, each one language's, as many as 1250 to 1252."""
    code_page = wordlists.LANGUAGES[lang].code_page
    sharing = sum(language.code_page == code_page for language in wordlists.LANGUAGES.values())
    return max(rows, -(-least // sharing))


def beyond_ascii(names, code_page):
    """The bytes beyond ASCII of the names written in code_page."""
    return sum(b >= 0x80 for b in "\n".join(names).encode(python_codec(code_page)))


def short_export(rng, lang, count):
    """count names of the language with one to five letters beyond ASCII in
    all: rooms, functions, their abbreviations or cut words, beside ASCII
    words, or ASCII words alone; some in capitals."""
    vocab = namewords.VOCABULARY[lang]
    code_page = wordlists.LANGUAGES[lang].code_page
    words = vocab.rooms + vocab.functions

    def piece():
        kind = rng.random()
        if kind < 0.3:
            return rng.choice(vocab.short)
        if kind < 0.65:
            return capitalised(abbreviation(rng, rng.choice(words)), lang)
        return capitalised(rng.choice(words), lang)

    def name():
        # Names of ASCII words alone beside them where an export holds several.
        parts = list(dict.fromkeys(piece() for _ in range(rng.choice((1, 1, 2) if count == 1 else (0, 1, 1, 2)))))
        if not parts or rng.random() < 0.6:
            parts.insert(rng.randint(0, len(parts)), rng.choice(SHORT_ASCII))
        if rng.random() < 0.2:
            parts.append(rng.choice(NUMBERS))
        return in_code_page(" ".join(parts), lang)

    # A Cyrillic or Greek word is two letters at least.
    choices = SHORT_LETTERS[1:] if cyrillic_or_greek(lang) else SHORT_LETTERS
    letters = rng.choice(choices)
    for tries in itertools.count(1):
        if tries % 1000 == 0:   # the language's names seldom hold so many
            letters = rng.choice(choices)
        names = [name() for _ in range(count)]
        if None in names:
            continue
        if rng.random() < 0.15:
            names = [upper(n, lang) for n in names]
        if beyond_ascii(names, code_page) == letters:
            return names


def chinese_elsewhere(names, code_page):
    """What the names read as in the other Chinese code page where each of
    their characters beyond ASCII is a common character there too; else empty."""
    other = "Big5" if code_page == "GB18030" else "GB18030"
    data = "\n".join(names).encode(python_codec(code_page))
    runs = re.findall(rb"[\x80-\xff]+", data)
    if all(len(r) % 2 == 0 and all(common_in(r[k:k + 2], other) for k in range(0, len(r), 2)) for r in runs):
        return f"{other}: " + " | ".join(data.decode(python_codec(other)).split("\n"))
    return ""


def short_chinese_export(rng, code_page, count):
    """count English names, one or two of them with one Chinese character,
    or one with a word of two: two to four bytes beyond ASCII."""
    chinese = namewords.CHINESE[code_page]
    pairs = [w for w in chinese.rooms + chinese.functions if len(w) == 2]
    single = SHORT_CHINESE_SINGLE[code_page]
    names = [rng.choice(SHORT_ASCII[:len(namewords.LATIN_MARKS)]) + " " + str(rng.randint(1, 9))
             for _ in range(count)]
    if count > 1 and rng.random() < 0.4:
        for k in rng.sample(range(count), 2):
            names[k] = rng.choice(SHORT_CHINESE_SHAPES).format(rng.choice(single))
    else:
        word = rng.choice(single) if rng.random() < 0.4 else rng.choice(pairs)
        names[rng.randrange(count)] = rng.choice(SHORT_CHINESE_SHAPES).format(word)
    return names


def make_short_names_corpus(args):
    header = ["Short names: one to five letters beyond ASCII an export (two to five bytes beyond ASCII in its code",
              "page or in UTF-8), for the code-page chooser's measures, made by tools/wordlists/makecorpus.py",
              f"--short-names (seed {SHORT_NAMES_SEED}) from the rooms, functions and abbreviations of namewords.py,",
              "rare letters and short words of languages the letter tables lack written by hand, and Chinese",
              "words beside ASCII ones. Read elsewhere as: Chinese whose characters are common ones of the other",
              "Chinese code page too."]
    rows = []
    for lang, language in wordlists.LANGUAGES.items():
        rng = random.Random(f"{SHORT_NAMES_SEED}-{lang}")
        n = rows_in_page(lang, args.rows, 3 * args.rows)
        per_export = SHORT_NAMES_PER_EXPORT * (n // len(SHORT_NAMES_PER_EXPORT) + 1)
        for number, count in enumerate(per_export[:n], 1):
            rows.append([f"{lang}-{number}", lang, language.code_page, FORMS[number % len(FORMS)], ""]
                        + short_export(rng, lang, count))
    for kind, table in (("rare", SHORT_RARE), ("other", SHORT_OTHER)):
        for lang, exports in table.items():
            code_page = (wordlists.LANGUAGES[lang] if lang in wordlists.LANGUAGES
                         else namewords.OTHER_LANGUAGES[lang]).code_page
            for number, export in enumerate(exports, 1):
                names = export.split("|")
                if not 1 <= sum(c.isalpha() and not c.isascii() for n in names for c in n) <= 5:
                    raise ValueError(f"{export}: not one to five letters beyond ASCII")
                if not all(encodable(n, code_page) for n in names):
                    raise ValueError(f"{export}: {code_page} cannot write it")
                rows.append([f"{kind}-{lang}-{number}", lang, code_page, FORMS[number % len(FORMS)], ""] + names)
    for lang, code_page in (("zh-CN", "GB18030"), ("zh-TW", "Big5")):
        rng = random.Random(f"{SHORT_NAMES_SEED}-{lang}")
        for number in range(1, 4 * args.rows + 1):
            names = short_chinese_export(rng, code_page, rng.choice((1, 1, 2, 3)))
            rows.append([f"{lang}-{number}", lang, code_page, FORMS[number % len(FORMS)],
                         chinese_elsewhere(names, code_page)] + names)
    write_table(args.out, header, rows)
    return 0


# Soft hyphens anywhere but between two letters of a word (--soft-hyphens-anywhere).

SOFT_HYPHENS_ANYWHERE_SEED = 20261221
SOFT_HYPHENS_ANYWHERE_ROWS = 2
SOFT_HYPHEN_PLACES = ("word-start", "word-end", "doubled", "one-letter", "label", "name-start", "name-end")
# A label of one letter, as in "Licht a", in each alphabet.
LABELS = {"windows-1251": "абв", "windows-1253": "αβγ"}
# The names of the examples, each an export of its own.
SOFT_HYPHEN_EXAMPLES = (("de", "Wohn\u00ad\u00adzimmer"), ("de", "\u00adFlur"), ("de", "Licht a\u00adBad"),
                        ("pl", "\u00adŁazienka"), ("el", "Σα\u00ad\u00adλόνι"), ("tr", "Ya\u00ad\u00adtak odası"))


def soft_hyphen_placed(rng, name, place, code_page):
    """The name with a soft hyphen at the place, or None where it has no such place."""
    words = [m.span() for m in ALPHABETIC.finditer(name)]
    if place == "name-start":
        return SOFT_HYPHEN + name
    if place == "name-end":
        return name + SOFT_HYPHEN
    if place == "word-start":
        starts = [b for b, _ in words if b > 0]
        k = rng.choice(starts) if starts else None
    elif place == "word-end":
        ends = [e for _, e in words if e < len(name)]
        k = rng.choice(ends) if ends else None
    elif place == "doubled":
        inside = [i for b, e in words if e - b >= 4 for i in range(b + 2, e - 1)]
        if not inside:
            return None
        k = rng.choice(inside)
        return name[:k] + 2 * SOFT_HYPHEN + name[k:]
    elif place == "one-letter":
        edges = [i for b, e in words if e - b >= 3 for i in (b + 1, e - 1)]
        k = rng.choice(edges) if edges else None
    else:   # a label of one letter glued to the word after it
        starts = [b for b, _ in words if b > 0]
        if not starts:
            return None
        k = rng.choice(starts)
        label = rng.choice(LABELS.get(code_page, "ab"))
        return name[:k] + label + SOFT_HYPHEN + name[k:]
    return None if k is None else name[:k] + SOFT_HYPHEN + name[k:]


def soft_hyphens_anywhere_export(rng, lang, count, place):
    code_page = wordlists.LANGUAGES[lang].code_page
    while True:
        names = [n.replace(SOFT_HYPHEN, "") for n in soft_hyphen_export(rng, lang, count)]
        k = rng.randrange(count)
        placed = soft_hyphen_placed(rng, names[k], place, code_page)
        if placed is not None:
            return names[:k] + [placed] + names[k + 1:]


def make_soft_hyphens_anywhere_corpus(args):
    header = ["Names of rooms and functions with a soft hyphen where no word is hyphenated: at a word's start or",
              "end, two inside a word, one letter from a word's start or end, after a label of one letter, at a",
              "name's start or end; for the code-page chooser's measures, made by tools/wordlists/makecorpus.py",
              f"--soft-hyphens-anywhere (seed {SOFT_HYPHENS_ANYWHERE_SEED}) from the rooms and functions of",
              "namewords.py."]
    rows = []
    for number, (lang, name) in enumerate(SOFT_HYPHEN_EXAMPLES, 1):
        rows.append([f"example-{number}", lang, wordlists.LANGUAGES[lang].code_page, FORMS[number % len(FORMS)],
                     "", name])
    for place in SOFT_HYPHEN_PLACES:
        for lang, language in wordlists.LANGUAGES.items():
            rng = random.Random(f"{SOFT_HYPHENS_ANYWHERE_SEED}-{place}-{lang}")
            for number in range(1, rows_in_page(lang, args.rows, 3 * args.rows) + 1):
                count = 1 if number % 2 else rng.choice((2, 3))
                rows.append([f"{place}-{lang}-{number}", lang, language.code_page, FORMS[number % len(FORMS)], ""]
                            + soft_hyphens_anywhere_export(rng, lang, count, place))
    write_table(args.out, header, rows)
    return 0


# Words of languages the letter tables lack (--other-languages).

OTHER_LANGUAGES_SEED = 20261222
OTHER_LANGUAGES_ROWS = 2
OTHER_PER_EXPORT = (1, 2, 3, 5, 8)


def other_language_export(rng, lang, count):
    """count names of the language: a function and a room, or a room and a
    function, some with a number or an ASCII word; some exports in capitals."""
    vocab = namewords.OTHER_LANGUAGES[lang].words

    def name():
        words = [rng.choice(vocab.functions), rng.choice(vocab.rooms)]
        if rng.random() < 0.3:
            words.reverse()
        if rng.random() < 0.2:
            words.append(rng.choice(NUMBERS))
        if rng.random() < 0.1:
            words.insert(rng.randint(0, len(words)), rng.choice(namewords.LATIN_MARKS))
        return capitalised(" ".join(words), lang)

    while True:
        names = [name() if rng.random() < 0.85 else rng.choice(vocab.short) for _ in range(count)]
        if rng.random() < 0.15:
            names = [upper(n, lang) for n in names]
        if any(c.isalpha() and not c.isascii() for n in names for c in n):
            return names


def make_other_languages_corpus(args):
    header = ["Rooms and functions of languages the letter tables lack, in the Windows code page they are",
              "written in (only words it can write), alone and beside other names of the language, for the",
              "code-page chooser's measures, made by tools/wordlists/makecorpus.py --other-languages",
              f"(seed {OTHER_LANGUAGES_SEED}) from namewords.OTHER_LANGUAGES."]
    # Alone, a word the tables' languages name rooms with too ("гараж", "Büro") is left out.
    known = {w.lower() for vocab in namewords.VOCABULARY.values() for w in vocab.rooms + vocab.functions}
    rows = []
    for lang, language in namewords.OTHER_LANGUAGES.items():
        rng = random.Random(f"{OTHER_LANGUAGES_SEED}-{lang}")
        alone = [w for w in language.words.rooms + language.words.functions
                 if not w.isascii() and w.lower() not in known]
        for number, word in enumerate(alone, 1):
            name = capitalised(word, lang) if number % 4 else upper(word, lang)
            rows.append([f"alone-{lang}-{number}", lang, language.code_page, FORMS[number % len(FORMS)], "", name])
        number = 0
        for _ in range(args.rows):
            for count in OTHER_PER_EXPORT:
                number += 1
                rows.append([f"{lang}-{number}", lang, language.code_page, FORMS[number % len(FORMS)], ""]
                            + other_language_export(rng, lang, count))
    for row in rows:
        if not all(encodable(n, row[2]) for n in row[5:]):
            raise ValueError(f"{row[0]}: {row[2]} cannot write {row[5:]}")
    write_table(args.out, header, rows)
    return 0


# Whole exports of buildings (--whole-exports).

WHOLE_SEED = 20261223
WHOLE_STYLES = ("terse", "glued", "verbose", "mixed")
WHOLE_BUILDINGS = 2
WHOLE_CUTS = (3, 10, 30)
CATEGORIES = ("light", "blinds", "heating", "central")
# Indexes of namewords.Building.places.
OFFICE, MEETING, CLASSROOM, HOTEL_ROOM, SALES, TREATMENT, DINING, WORKSHOP, WAREHOUSE, RECEPTION = range(10)
# A building's kind: the addresses it holds at least and at most, and its
# floors' rooms: "home" (rooms of the language's homes) or a place with how
# many a floor holds, numbered where more than one is.
KINDS = {
    "flat": (35, 90, (("home", 5, 9),)),
    "house": (60, 180, (("home", 4, 8),)),
    "office": (80, 363, ((OFFICE, 3, 10), (MEETING, 1, 2), (RECEPTION, 0, 1))),
    "school": (100, 363, ((CLASSROOM, 4, 9), (OFFICE, 1, 2), (DINING, 0, 1))),
    "hotel": (120, 363, ((HOTEL_ROOM, 6, 14), (RECEPTION, 0, 1), (DINING, 0, 1))),
    "shop": (35, 120, ((SALES, 1, 3), (WAREHOUSE, 1, 1), (OFFICE, 0, 1))),
    "clinic": (60, 200, ((TREATMENT, 3, 6), (RECEPTION, 1, 1), (OFFICE, 1, 2))),
    "restaurant": (35, 120, ((DINING, 1, 3), (WAREHOUSE, 1, 1), (OFFICE, 0, 1))),
    "factory": (60, 250, ((WORKSHOP, 2, 4), (WAREHOUSE, 1, 2), (OFFICE, 1, 3))),
}


def cut_room(word, cut):
    """A room's word as a terse export writes it: initials of a room of
    several words ("salle de bain": "SdB"), a short word whole ("Bad",
    "Baño"), else the word cut after its first vowels ("Kü") or after the
    consonants that follow them too ("Küch", "Cuc", "Séj")."""
    parts = re.split(r"[ \-]", word)
    if len(parts) > 1:
        return "".join(p[0] if len(p) <= 3 else p[0].upper() for p in parts if p)
    if len(word) <= 4:
        return word
    k = next((i for i, c in enumerate(word) if i and is_vowel(c)), 1) + 1
    while k < len(word) and is_vowel(word[k]):
        k += 1
    if cut == "consonant":
        while k < min(len(word), 4) and not is_vowel(word[k]):
            k += 1
    return word[:k]


def glue(text, lang):
    """A terse piece as glued names write it: no blanks, each word capitalised."""
    return "".join(capitalised(w, lang) for w in text.split(" ") if w)


class BuildingMaker:
    """The group addresses of one building in one style, in blocks as ETS
    writes them, main group by main group, middle group by middle group:
    (group, names, field), the field standing for the names compactly (the
    rooms of a kind, which share their functions, by the functions)."""

    def __init__(self, rng, lang, style, vocab, rooms, cut):
        self.rng, self.lang, self.style, self.vocab, self.rooms, self.cut = rng, lang, style, vocab, rooms, cut
        mixed = style == "mixed"
        terse = style in ("terse", "glued")
        # Which pieces are terse, for the whole export: installers keep to their habit.
        self.terse = {piece: terse or (mixed and rng.random() < chance)
                      for piece, chance in (("groups", 0.5), ("floor", 0.7), ("room", 0.5), ("function", 0.5))}
        self.with_floor = terse or mixed or rng.random() < 0.3
        self.sep = "" if style == "glued" else " "

    def piece(self, pair, terse):
        text = pair[1] if terse else pair[0]
        return glue(text, self.lang) if self.style == "glued" else capitalised(text, self.lang)

    def room(self, word, number):
        text = capitalised(cut_room(word, self.cut) if self.terse["room"] else word, self.lang)
        if self.style == "glued":
            return glue(text, self.lang) + (str(number) if number else "")
        return text + (f" {number}" if number else "")

    def function(self, function, copy):
        text = self.piece(function, self.terse["function"])
        return text + (self.sep + str(copy) if copy > 1 else "")

    def group(self, category, floor):
        main = self.vocab.groups[CATEGORIES.index(category)]
        terse = self.terse["groups"]
        return f"{self.piece(main, terse)}.{self.piece(floor, terse)}".replace(" ", "" if self.style == "glued"
                                                                                else " ")

    def block(self, category, floor, rooms, functions):
        """The block of the rooms' functions, room by room."""
        parts = [[self.piece(floor, self.terse["floor"])]] if self.with_floor else []
        if rooms:
            parts.append(rooms)
        parts.append(functions)
        names = [self.sep.join(choice) for choice in itertools.product(*parts)]
        field = self.sep.join(p[0] if len(p) == 1 else "{" + ",".join(p) + "}" for p in parts)
        return self.group(category, floor), names, field

    def functions(self, category):
        """The functions of a room of the category, with their copies ("Licht 2")."""
        rng = self.rng
        if category == "light":
            funcs = list(self.vocab.light[:2]) + [f for f in self.vocab.light[2:] if rng.random() < 0.4]
            copies = rng.choice((1, 1, 1, 2))
        elif category == "blinds":
            funcs = list(self.vocab.blinds[:1]) + [f for f in self.vocab.blinds[1:] if rng.random() < 0.5]
            copies = rng.choice((0, 1, 1, 2, 3))
        else:
            funcs = [] if rng.random() < 0.25 else (list(self.vocab.heating[:2])
                                                    + [f for f in self.vocab.heating[2:] if rng.random() < 0.5])
            copies = 1
        return [self.function(f, c) for c in range(1, copies + 1) for f in funcs]

    def blocks(self, kind, size):
        rng = self.rng
        plan = KINDS[kind][2]
        floors = list(self.vocab.floors)[:1 if kind == "flat" else 4]
        # Rooms of one kind share their functions; a home's rooms each have their own.
        shared = {what: {c: self.functions(c) for c in CATEGORIES[:3]} for what, _, _ in plan if what != "home"}
        found = {c: [] for c in CATEGORIES}
        count = 0
        for index, floor in enumerate(floors):
            kinds = []
            for what, least, most in plan:
                n = rng.randint(least, most)
                if what == "home":
                    for word in rng.sample(self.rooms, min(n, len(self.rooms))):
                        kinds.append(([self.room(word, 0)], {c: self.functions(c) for c in CATEGORIES[:3]}))
                elif n:
                    start = (index + 1) * 100 if what == HOTEL_ROOM else 1
                    word = self.vocab.places[what]
                    kinds.append(([self.room(word, start + k if n > 1 else 0) for k in range(n)], shared[what]))
            for category in CATEGORIES[:3]:
                for rooms, functions in kinds:
                    if functions[category]:
                        found[category].append(self.block(category, floor, rooms, functions[category]))
                        count += len(found[category][-1][1])
            found["central"].append(self.block("central", floor, [], [self.function(self.vocab.central[0], 1)]))
            count += 1
            if count >= size:
                break
        scenes = rng.randint(1, 4)
        found["central"].append(self.block("central", floors[0], [],
                                           [self.function(f, 1) for f in self.vocab.central[1:-1]]
                                           + [self.function(self.vocab.central[-1], c) for c in range(1, scenes + 1)]))
        ordered = []
        for category in CATEGORIES:
            for middle in dict.fromkeys(g for g, _, _ in found[category]):
                ordered += [b for b in found[category] if b[0] == middle]
        return ordered


def expand(field):
    """The names a field of a compact row stands for (as codepagecorpus.h reads it)."""
    m = re.search(r"\{([^{}]*)\}", field)
    if not m:
        return [field]
    return [field[:m.start()] + choice + rest for choice in m.group(1).split(",") for rest in expand(field[m.end():])]


def compact(blocks):
    """The fields of a row of blocks (group, names, field): "@group" where the
    group changes, then the block's field."""
    fields = []
    group = None
    for g, names, field in blocks:
        if any(c in n for n in names for c in "{},@\t") or not all(names):
            raise ValueError(f"{names!r}: a name a compact row cannot hold")
        if g != group:
            fields.append("@" + g)
            group = g
        fields.append(field)
    names = [n for f in fields if not f.startswith("@") for n in expand(f)]
    if names != [n for _, ns, _ in blocks for n in ns]:
        raise ValueError("a compact row that does not read back")
    return fields


def first(blocks, size):
    """The blocks of the first size names: the last block cut, its names one a field."""
    out = []
    for g, names, field in blocks:
        if size <= 0:
            break
        out += [(g, names, field)] if len(names) <= size else [(g, [n], n) for n in names[:size]]
        size -= len(names)
    return out


def write_compact_table(path, header, rows):
    """write_table, once every name of the compact rows is one their code page writes."""
    for row in rows:
        names = [n for f in row[5:] if not f.startswith("@") for n in expand(f)]
        if not all(encodable(n, row[2]) for n in names):
            raise ValueError(f"{row[0]}: {row[2]} cannot write a name")
    write_table(path, header, rows)


def whole_export(rng, lang, style, kind, size=None, cut=None):
    vocab = namewords.BUILDINGS[lang]
    cut = cut or rng.choice(("vowel", "consonant", "consonant"))
    least, most, _ = KINDS[kind]
    size = size or int(round(math.exp(rng.uniform(math.log(least), math.log(most)))))
    blocks = first(BuildingMaker(rng, lang, style, vocab, list(namewords.VOCABULARY[lang].rooms), cut)
                   .blocks(kind, size), size)
    if rng.random() < 0.12:
        blocks = [(upper(g, lang), [upper(n, lang) for n in ns], upper(f, lang)) for g, ns, f in blocks]
    if lang == "ro":
        blocks = [(g.translate(CEDILLA), [n.translate(CEDILLA) for n in ns], f.translate(CEDILLA))
                  for g, ns, f in blocks]
    return blocks


def chinese_whole_export(rng, code_page, style, kind):
    vocab = namewords.BUILDINGS_CHINESE[code_page]
    least, most, _ = KINDS[kind]
    size = int(round(math.exp(rng.uniform(math.log(least), math.log(most)))))
    maker = BuildingMaker(rng, "zh", "glued", vocab, list(namewords.CHINESE[code_page].rooms), "consonant")
    maker.terse = dict.fromkeys(maker.terse, style == "spaced")
    maker.with_floor = True
    maker.sep = " " if style == "spaced" else ""
    maker.piece = lambda pair, terse: pair[1] if terse else pair[0]
    maker.room = lambda word, number: word + (str(number) if number else "")
    return first(maker.blocks(kind, size), size)


# Shapes once read wrong that the corpus must hold, each an export of its own:
# (language, style, kind, size, cut of the rooms, what a name must hold).
WHOLE_EXAMPLES = (
    ("it", "terse", "house", 97, "consonant", "PT Cuc SuGiù 2"),
    ("it", "terse", "office", 161, "consonant", "SuGiù"),
    ("it", "terse", "school", 230, "consonant", "SuGiù"),
    ("it", "terse", "hotel", 323, "consonant", "SuGiù"),
    ("it", "glued", "house", 150, "consonant", "PTCucSuGiù"),
    ("it", "glued", "office", 323, "consonant", "SuGiù"),
    ("fr", "glued", "house", 120, "consonant", "RDCSéjPlaf"),
    ("fr", "glued", "house", 180, "consonant", "Plaf"),
    ("es", "glued", "house", 120, "consonant", "BañoLEDStrip"),
    ("es", "glued", "hotel", 250, "consonant", "LEDStrip"),
    ("de", "glued", "house", 120, "vowel", "EGKüLicht"),
    ("de", "glued", "office", 250, "vowel", "Licht"),
    ("it", "verbose", "house", 150, "consonant", "giù"),
    ("it", "verbose", "hotel", 300, "consonant", "Umidità"),
)


def make_whole_exports_corpus(args):
    header = ["Whole exports of buildings (flats, houses, offices, schools, hotels, shops, clinics, restaurants,",
              "factories; 35 to 363 addresses; main groups of light, blinds, heating and central functions, middle",
              "groups of floors) in every language of the letter tables and both Chinese code pages, written terse",
              "(\"EG Kü Licht\"), glued by inner capitals (\"EGKüLicht\", \"PTCucSuGiù\"), verbose and mixed, and the",
              "same exports cut to their first 3, 10 and 30 names; for the code-page chooser's measures, made by",
              f"tools/wordlists/makecorpus.py --whole-exports (seed {WHOLE_SEED}) from namewords.BUILDINGS and the",
              "rooms of namewords.py. A row is compact: \"@Main.Middle\" puts the names after it in those groups,",
              "and a name with braces stands for one name each choice (tests/common/codepagecorpus.h)."]
    rows = []

    def add(ident, lang, code_page, blocks, cuts=True):
        number = len(rows)
        rows.append([ident, lang, code_page, FORMS[number % len(FORMS)], ""] + compact(blocks))
        for n in WHOLE_CUTS if cuts else ():
            rows.append([f"{ident}-first{n}", lang, code_page, FORMS[(number + n) % len(FORMS)], ""]
                        + compact(first(blocks, n)))

    def names(blocks):
        return [n for _, ns, _ in blocks for n in ns]

    for number, (lang, style, kind, size, cut, holds) in enumerate(WHOLE_EXAMPLES, 1):
        rng = random.Random(f"{WHOLE_SEED}-example-{number}")
        for _ in range(1000):
            entries = whole_export(rng, lang, style, kind, size, cut)
            if len(names(entries)) == size and any(holds in n for n in names(entries)):
                break
        else:
            raise ValueError(f"example {number}: no export of {size} names holds {holds}")
        add(f"example-{number}-{lang}-{style}-{kind}-{size}", lang, wordlists.LANGUAGES[lang].code_page, entries,
            cuts=False)
    kinds = list(KINDS)
    for lang, language in wordlists.LANGUAGES.items():
        rng = random.Random(f"{WHOLE_SEED}-{lang}")
        for style in WHOLE_STYLES:
            for _ in range(args.rows):
                kind = rng.choice(kinds)
                for _ in range(100):
                    entries = whole_export(rng, lang, style, kind)
                    if beyond_ascii(names(entries), language.code_page):
                        break
                add(f"{lang}-{style}-{kind}-{len(names(entries))}-{len(rows)}", lang, language.code_page, entries)
    for lang, code_page in (("zh-CN", "GB18030"), ("zh-TW", "Big5")):
        rng = random.Random(f"{WHOLE_SEED}-{lang}")
        for style in ("spaced", "glued"):
            for _ in range(args.rows):
                kind = rng.choice(kinds)
                entries = chinese_whole_export(rng, code_page, style, kind)
                add(f"{lang}-{style}-{kind}-{len(names(entries))}-{len(rows)}", lang, code_page, entries)
    write_compact_table(args.out, header, rows)
    return 0


# Letters used as marks (--marks).

MARKS_SEED = 20261224
# An ASCII name around one letter: standing alone, or glued to ASCII.
MARK_ALONE = ("Zone {}", "Block {}", "{} 4", "Stair {}", "Phase {}", "Wing {}", "Lift {} 2", "{} - 12")
MARK_GLUED = ("{}2", "Supply {}T", "R 10 k{}", "{}-12", "Zone {}1", "3{}")
MARK_EXAMPLES = (("el", "windows-1253", "Zone Α"), ("ru", "windows-1251", "Block Б"),
                 ("el", "windows-1253", "Supply ΔT"), ("el", "windows-1253", "R 10 kΩ"),
                 ("tr", "windows-1254", "Daire Ğ"), ("pl", "windows-1250", "Ś 4"), ("cs", "windows-1250", "Č 2"),
                 ("el", "windows-1253", "Β 2"), ("zh-CN", "GB18030", "温差ΔT"))
GREEK_CAPITALS = "".join(chr(c) for c in range(0x391, 0x3AA) if c != 0x3A2)
CYRILLIC_CAPITALS = "".join(chr(c) for c in range(0x410, 0x430)) + "Ё"
# The words a mark stands beside in a whole export ("Block Б Кух Свет").
MARK_WORDS = ("", "", "Block ", "Zone ", "Wing ")


def capitals_of(code_page):
    """The capital letters beyond ASCII the code page writes."""
    if code_page == "GB18030":
        return GREEK_CAPITALS + CYRILLIC_CAPITALS
    if code_page == "Big5":   # its Cyrillic letters are an extension readers lack
        return GREEK_CAPITALS
    letters = bytes(range(0x80, 0x100)).decode(python_codec(code_page), errors="ignore")
    return "".join(c for c in letters if c.isalpha() and c.isupper())


def language_of_letter(letter, code_page):
    """The first language of the code page whose names hold the letter; else its first language."""
    if code_page in ("GB18030", "Big5"):
        return "zh-CN" if code_page == "GB18030" else "zh-TW"
    langs = [code for code, language in wordlists.LANGUAGES.items() if language.code_page == code_page]
    for lang in langs:
        vocab = namewords.VOCABULARY[lang]
        if any(letter.lower() in w.lower() for w in vocab.rooms + vocab.functions + vocab.short):
            return lang
    return langs[0]


def language_capitals(lang):
    """The capitals beyond ASCII of the letters the language's names hold."""
    vocab = namewords.VOCABULARY[lang]
    letters = {c.upper() for w in vocab.rooms + vocab.functions for c in w
               if c.isalpha() and not c.isascii() and c.upper() not in "ЫЬЪЙ"}
    return sorted(c for c in letters if len(c) == 1 and in_code_page(c, lang) and in_code_page(c, lang) == c)


def marked(rng, blocks, letters):
    """The blocks with a mark before some of their names: a letter alone or
    beside "Block", "Zone", "Wing" (a block of the building, a staircase)."""
    out = []
    for g, names, field in blocks:
        if rng.random() < 0.4:
            mark = rng.choice(MARK_WORDS) + rng.choice(letters) + rng.choice(("", "", " 2", "1"))
            names, field = [f"{mark} {n}" for n in names], f"{mark} {field}"
        out.append((g, names, field))
    return out


def make_marks_corpus(args):
    header = ["Letters used as marks: one letter beyond ASCII standing alone or glued to ASCII (a block, a zone, a",
              "staircase, a phase, \"ΔT\", \"kΩ\"), each capital of every code page (Greek and Cyrillic ones in 936",
              "too, Greek ones in 950), alone in a name of ASCII words; and whole exports of every language whose",
              "names hold such marks of the language's letters among its words; for the code-page chooser's",
              f"measures, made by tools/wordlists/makecorpus.py --marks (seed {MARKS_SEED}) from namewords.py.",
              "Rows of whole exports are compact, as in codepagewholeexports.tsv."]
    rows = []
    for number, (lang, code_page, name) in enumerate(MARK_EXAMPLES, 1):
        rows.append([f"example-{number}", lang, code_page, FORMS[number % len(FORMS)], "", name])
    for code_page in CODE_PAGES + ("GB18030", "Big5"):
        rng = random.Random(f"{MARKS_SEED}-{code_page}")
        for letter in capitals_of(code_page):
            lang = language_of_letter(letter, code_page)
            for kind, shapes in (("alone", MARK_ALONE), ("glued", MARK_GLUED)):
                name = rng.choice(shapes).format(letter)
                rows.append([f"{kind}-{code_page}-U{ord(letter):04X}", lang, code_page,
                             FORMS[len(rows) % len(FORMS)], "", name])
    kinds = list(KINDS)
    for lang, language in wordlists.LANGUAGES.items():
        rng = random.Random(f"{MARKS_SEED}-{lang}")
        letters = language_capitals(lang)
        for number in range(1, args.rows + 1):
            style = rng.choice(("terse", "verbose", "mixed"))
            blocks = marked(rng, whole_export(rng, lang, style, rng.choice(kinds)), letters)
            count = sum(len(ns) for _, ns, _ in blocks)
            rows.append([f"whole-{lang}-{style}-{count}-{number}", lang, language.code_page,
                         FORMS[len(rows) % len(FORMS)], ""] + compact(blocks))
    for lang, code_page in (("zh-CN", "GB18030"), ("zh-TW", "Big5")):
        rng = random.Random(f"{MARKS_SEED}-{lang}")
        for number in range(1, args.rows + 1):
            blocks = marked(rng, chinese_whole_export(rng, code_page, rng.choice(("spaced", "glued")),
                                                      rng.choice(kinds)), GREEK_CAPITALS)
            count = sum(len(ns) for _, ns, _ in blocks)
            rows.append([f"whole-{lang}-{count}-{number}", lang, code_page, FORMS[len(rows) % len(FORMS)], ""]
                        + compact(blocks))
    write_compact_table(args.out, header, rows)
    return 0


# One letter beyond ASCII that makes no word where it stands (--one-letter).

ONE_LETTER_SEED = 20270115
# An ASCII name around one capital: first, between points, glued to a small letter.
ONE_LETTER_PLACES = ("{} Spot", "{} Licht 2", "EG.{}.Licht", "OG.{}.Jalousie", "Fan {}p", "Sensor {}p 2")
# ASCII names of a building with its blocks lettered ("Zone Ñ", "Block À").
ONE_LETTER_ASCII = ("Light Hall", "Light Kitchen", "Blind Office", "Hal verlichting", "Keuken licht",
                    "Gang dimmer", "Status Lobby", "Socket Garage", "Fan Bath")
ONE_LETTER_EXAMPLES = (("el", "windows-1253", "Α Spot"), ("el", "windows-1253", "EG.Α.Licht"),
                       ("el", "windows-1253", "EG.Β.Licht"), ("ro", "windows-1250", "EG.miş.Licht"),
                       ("fr", "windows-1252", "fenê 1"), ("el", "windows-1253", "Fan Δp"))


def signs_elsewhere(code_page):
    """The letters beyond ASCII of the code page whose byte another single-byte code page reads as a sign."""
    out = []
    for letter in bytes(range(0x80, 0x100)).decode(python_codec(code_page), errors="ignore"):
        if letter.isalpha() and letter.islower():
            byte = letter.encode(python_codec(code_page))
            if any(not byte.decode(python_codec(other), errors="replace").isalpha() for other in CODE_PAGES):
                out.append(letter)
    return out


def cut_after_letter(word):
    """A word cut after its one letter beyond ASCII, a letter or more after its first ("fenê" of "fenêtre");
    None where it holds another or ends there."""
    beyond = [k for k, c in enumerate(word) if not c.isascii()]
    if len(beyond) != 1 or not 1 <= beyond[0] < len(word) - 1 or not word[:beyond[0] + 1].isalpha():
        return None
    return word[:beyond[0] + 1]


def make_one_letter_corpus(args):
    header = ["One letter beyond ASCII that makes no word where it stands: each capital of every code page first,",
              "between points or glued to a small letter in a name of ASCII words (Greek and Cyrillic ones in 936,",
              "Greek ones in 950); a letter whose byte is a sign in another code page among ASCII letters",
              "(\"EG.miş.Licht\"); a room's or function's word cut after its one letter beyond ASCII (\"fenê 1\");",
              "exports of ASCII names with several lettered blocks (\"Zone Ñ\", \"Block À\"); for the code-page",
              f"chooser's measures, made by tools/wordlists/makecorpus.py --one-letter (seed {ONE_LETTER_SEED}) from",
              "namewords.py."]
    rows = []

    def add(ident, lang, code_page, names):
        rows.append([ident, lang, code_page, FORMS[len(rows) % len(FORMS)], ""] + names)

    for number, (lang, code_page, name) in enumerate(ONE_LETTER_EXAMPLES, 1):
        add(f"example-{number}", lang, code_page, [name])
    for code_page in CODE_PAGES + ("GB18030", "Big5"):
        rng = random.Random(f"{ONE_LETTER_SEED}-{code_page}")
        for letter in capitals_of(code_page):
            add(f"place-{code_page}-U{ord(letter):04X}", language_of_letter(letter, code_page), code_page,
                [rng.choice(ONE_LETTER_PLACES).format(letter)])
    for code_page in CODE_PAGES:
        rng = random.Random(f"{ONE_LETTER_SEED}-signs-{code_page}")
        for letter in signs_elsewhere(code_page) if code_page in ("windows-1250", "windows-1252", "windows-1254") else ():
            add(f"sign-{code_page}-U{ord(letter):04X}", language_of_letter(letter, code_page), code_page,
                [f"EG.{rng.choice(('mi', 'ba', 'ko', 'st'))}{letter}.Licht"])
        rng = random.Random(f"{ONE_LETTER_SEED}-blocks-{code_page}")
        letters = capitals_of(code_page)
        for number in range(1, args.rows * 3 + 1):
            names = rng.sample(ONE_LETTER_ASCII, rng.randint(2, 6))
            names += [f"{rng.choice(('Zone', 'Block', 'Wing'))} {letter}" for letter in rng.sample(letters, rng.randint(1, 4))]
            rng.shuffle(names)
            add(f"blocks-{code_page}-{number}", language_of_letter(letters[0], code_page), code_page, names)
    for lang, language in wordlists.LANGUAGES.items():
        if language.code_page in ("windows-1251", "windows-1253"):
            continue
        vocab = namewords.VOCABULARY[lang]
        cut = sorted({c for w in vocab.rooms + vocab.functions for c in [cut_after_letter(w.split(" ")[0])] if c})
        rng = random.Random(f"{ONE_LETTER_SEED}-cut-{lang}")
        for number, word in enumerate(rng.sample(cut, min(len(cut), args.rows * 2)), 1):
            name = rng.choice(("{} 1", "{} 2", "EG {}", "{}")).format(capitalised(word, lang) if rng.random() < 0.4 else word)
            if encodable(name, language.code_page):
                add(f"cut-{lang}-{number}", lang, language.code_page, [name])
    write_table(args.out, header, rows)
    return 0


# Words glued to another alphabet's (--glued-alphabets).

GLUED_SEED = 20270116
GLUED_LATIN = ("LED", "WC", "TV", "DALI", "KNX", "RGB", "PIR", "AC")


def make_glued_alphabets_corpus(args):
    header = ["Greek and Cyrillic names glued after a Latin brand or abbreviation (\"WCСВЕТ\", \"LEDΚουζίνα\"), in",
              "capitals, capitalised and small: exports of one to six such names, the same beside one plain name,",
              "and whole exports whose light and blind functions are glued so, with their first 3, 10 and 30",
              f"names; for the code-page chooser's measures, made by tools/wordlists/makecorpus.py --glued-alphabets",
              f"(seed {GLUED_SEED}) from namewords.py."]
    rows = []

    def add(ident, lang, code_page, fields):
        rows.append([ident, lang, code_page, FORMS[len(rows) % len(FORMS)], ""] + fields)

    for lang, language in wordlists.LANGUAGES.items():
        if language.code_page not in ("windows-1251", "windows-1253"):
            continue
        vocab = namewords.VOCABULARY[lang]
        words = [w for w in vocab.rooms + vocab.functions if " " not in w and in_code_page(w, lang) == w]
        rng = random.Random(f"{GLUED_SEED}-{lang}")
        for number in range(1, args.rows * 6 + 1):
            case = rng.choice((lambda w: upper(w, lang), lambda w: capitalised(w, lang), lambda w: w))
            names = [rng.choice(GLUED_LATIN) + case(rng.choice(words)) for _ in range(rng.randint(1, 6))]
            if number % 2 == 0:
                names.append(capitalised(rng.choice(words), lang))
            add(f"{lang}-{number}", lang, language.code_page, names)
        for number in range(1, args.rows + 1):
            blocks = whole_export(rng, lang, rng.choice(("terse", "verbose")), rng.choice(list(KINDS)))
            glued = []
            for g, names, field in blocks:
                if g.split(".")[0] in vocab_group(lang, 0) + vocab_group(lang, 1):
                    brand = rng.choice(GLUED_LATIN)
                    names, field = [brand + n for n in names], brand + field
                glued.append((g, names, field))
            ident = f"whole-{lang}-{number}"
            add(ident, lang, language.code_page, compact(glued))
            for n in WHOLE_CUTS:
                add(f"{ident}-first{n}", lang, language.code_page, compact(first(glued, n)))
    write_compact_table(args.out, header, rows)
    return 0


def vocab_group(lang, index):
    """The main group of lights (0) or blinds (1), as whole exports write it, in full and terse."""
    return tuple(capitalised(p, lang) for p in namewords.BUILDINGS[lang].groups[index])


# Cut words glued by capitals (--cut-words).

CUT_SEED = 20270117


def make_cut_words_corpus(args):
    header = ["Terse names glued by inner capitals whose cut words end on a letter beyond ASCII (\"ZK.KiAydıDu-3\"):",
              "a floor, then two or three cut rooms and functions glued, one cut after its one letter beyond ASCII,",
              "and a number; exports of one to five such names, in every Latin language of the letter tables; for",
              f"the code-page chooser's measures, made by tools/wordlists/makecorpus.py --cut-words (seed {CUT_SEED})",
              "from namewords.py."]
    rows = []
    for lang, language in wordlists.LANGUAGES.items():
        if language.code_page in ("windows-1251", "windows-1253"):
            continue
        vocab, building = namewords.VOCABULARY[lang], namewords.BUILDINGS[lang]
        words = [w.split(" ")[0] for w in vocab.rooms + vocab.functions]
        cut = sorted({c for w in words for c in [cut_after_letter(w)] if c and len(c) >= 3})
        plain = sorted({w[:2] for w in words if w[:2].isascii() and w[:2].isalpha()})
        if not cut:
            continue
        rng = random.Random(f"{CUT_SEED}-{lang}")
        for number in range(1, args.rows * 4 + 1):
            names = []
            for _ in range(rng.randint(1, 5)):
                pieces = [rng.choice(plain), rng.choice(cut)] + ([rng.choice(plain)] if rng.random() < 0.6 else [])
                floor = rng.choice(building.floors)[1].replace(" ", "")
                names.append(f"{floor}.{''.join(capitalised(p, lang) for p in pieces)}-{rng.randint(1, 9)}")
            if all(encodable(n, language.code_page) for n in names):
                rows.append([f"{lang}-{number}", lang, language.code_page, FORMS[len(rows) % len(FORMS)], ""] + names)
    write_table(args.out, header, rows)
    return 0


def write_checked_table(path, header, rows):
    """write_table, once every name of the rows ("@Main.Middle" fields aside, "&" before a name typed in
    UTF-8 taken off) is one its code page writes."""
    for row in rows:
        names = [n[1:] if n.startswith("&") else n for n in row[5:] if not n.startswith("@")]
        if not all(encodable(n, row[2]) for n in names):
            raise ValueError(f"{row[0]}: {row[2]} cannot write a name of {names}")
    write_table(path, header, rows)


# Latin brands, codes and products glued to Cyrillic and Greek words (--glued-brands).

GLUED_BRANDS_SEED = 20270118
GLUED_BRANDS_ROWS = 2
# Brands and products as they are spelled: a small letter first, or capitals first.
BRANDS = {"small": ("iPad", "iPhone", "eBike", "eBus", "xBox"),
          "capital": ("LEDs", "USB", "KNX", "DALI", "HDMI", "WiFi", "SmartTV", "TV", "PC")}
# Where a brand stands in its name: glued before a word, between two, after one, or apart.
BRAND_PLACES = ("first", "inside", "last", "apart")
# What a device's charger is called, a word a brand goes with ("iPadЗарядка").
CHARGER = {"ru": "зарядка", "uk": "зарядка", "be": "зарадка", "bg": "зарядно", "sr": "пуњач", "mk": "полнач",
           "el": "φόρτιση"}
# Exports once read wrong: (language, names, the name glued, names the export holds besides).
BRAND_EXAMPLES = (
    ("ru", 20, "iPadЗарядка", ("Кухня Свет", "Гостиная Бра")),
    ("ru", 20, "iPad Зарядка", ("Кухня Свет", "Гостиная Бра")),
    ("ru", 20, "IPadЗарядка", ("Кухня Свет", "Гостиная Бра")),
    ("ru", 80, "iPadЗарядка", ()),
    ("el", 12, "eBusΠύλη", ()),
    ("el", 30, "iPadΦόρτιση", ()),
    ("bg", 6, "eBikeЗарядно", ()),
    ("bg", 40, "eBikeЗарядно", ()),
    ("ru", 25, "LEDs Вестибюль Свет", ()),
    ("bg", 15, "СпалняUSBLaderИзкл", ()),
    ("el", 10, "ΜπάνιοeBike", ()),
    ("ru", 8, "USBЗарядка", ()),
    ("el", 40, "LEDΚουζίνα", ()),
)


# A flat once read wrong, as written.
BRAND_FLAT = ("ru", ("Кухня Свет", "Гостиная Бра", "Спальня Свет", "Детская Свет", "Коридор Свет", "Ванная Свет",
                     "Кухня Шторы", "Гостиная Шторы", "Спальня Шторы", "Кабинет Свет", "Холл Свет", "Гараж Свет",
                     "Терраса Свет", "Кухня Розетка", "Гостиная Свет", "iPadЗарядка", "Спальня Бра", "Прихожая Свет",
                     "Балкон Свет", "Санузел Свет"))


def plain_names(rng, lang, count, style):
    """count names of a room and a function ("Кухня Свет"), most of one word each, some with a
    number: every word capitalised, the first only, or capitals."""
    vocab = namewords.VOCABULARY[lang]
    rooms, functions = ([w for w in words if " " not in w] for words in (vocab.rooms, vocab.functions))
    names = []
    while len(names) < count:
        terse = rng.random() < 0.8
        words = [rng.choice(rooms if terse else vocab.rooms), rng.choice(functions if terse else vocab.functions)]
        if rng.random() < 0.15:
            words.insert(1, str(rng.randint(1, 4)))
        text = " ".join(words)
        text = (upper(text, lang) if style == "capitals"
                else " ".join(capitalised(w, lang) for w in text.split(" ")) if style == "title"
                else capitalised(text, lang))
        if text not in names:
            names.append(text)
    return names


def brand_name(rng, lang, place, kind):
    """A name of the language's words with a brand of the kind at the place, its words in any case."""
    vocab = namewords.VOCABULARY[lang]
    words = [w for w in vocab.rooms + vocab.functions if " " not in w and "-" not in w] + [CHARGER[lang]]
    case = rng.choice((lambda w: capitalised(w, lang), lambda w: upper(w, lang), lambda w: w))
    brand = rng.choice(BRANDS[kind])
    word, other = case(rng.choice(words)), case(rng.choice(words))
    if place == "first":
        return brand + word + (" " + other if rng.random() < 0.3 else "")
    if place == "inside":
        return word + brand + other
    if place == "last":
        return word + brand
    return brand + " " + capitalised(word, lang) + (" " + other if rng.random() < 0.5 else "")


def brand_export(rng, lang, size, glued, holds=(), style=None):
    """size names, the glued ones among plain names at random places."""
    style = style or rng.choice(("title", "title", "first", "capitals"))
    names = list(holds) + plain_names(rng, lang, size - len(glued) - len(holds), style)
    rng.shuffle(names)
    for name in glued:
        names.insert(rng.randint(0, len(names)), name)
    return names


def make_glued_brands_corpus(args):
    header = ["Cyrillic and Greek exports of 6 to 80 names of rooms and functions (\"Кухня Свет\") holding one to three",
              "names that glue a Latin brand, code or product to a word of the language, in any case, before it",
              "(\"iPadЗарядка\", \"USBЗарядка\"), between two words (\"СпалняUSBИзкл\"), after one (\"ΜπάνιοeBike\"), or",
              "apart with a blank (\"LEDs Вестибюль Свет\"); for the code-page chooser's measures, made by",
              f"tools/wordlists/makecorpus.py --glued-brands (seed {GLUED_BRANDS_SEED}) from namewords.py."]
    rows = []

    def add(ident, lang, names):
        code_page = wordlists.LANGUAGES[lang].code_page
        rows.append([ident, lang, code_page, FORMS[len(rows) % len(FORMS)], ""] + names)

    add(f"flat-{BRAND_FLAT[0]}", BRAND_FLAT[0], list(BRAND_FLAT[1]))
    for number, (lang, size, name, holds) in enumerate(BRAND_EXAMPLES, 1):
        rng = random.Random(f"{GLUED_BRANDS_SEED}-example-{number}")
        add(f"example-{number}-{lang}-{size}", lang, brand_export(rng, lang, size, [name], holds, "title"))
    for lang in CHARGER:
        rng = random.Random(f"{GLUED_BRANDS_SEED}-{lang}")
        for place in BRAND_PLACES:
            for kind in BRANDS:
                for number in range(1, args.rows + 1):
                    size = int(round(math.exp(rng.uniform(math.log(6), math.log(80)))))
                    glued = [brand_name(rng, lang, place, kind) for _ in range(rng.choice((1, 1, 2, 3)))]
                    add(f"{lang}-{place}-{kind}-{number}-{size}", lang, brand_export(rng, lang, size, glued))
    write_checked_table(args.out, header, rows)
    return 0


# Terse names glued by capitals with one letter beyond ASCII in a cut word or a sign (--terse-glued).

TERSE_GLUED_SEED = 20270120
TERSE_GLUED_ROWS = 3
TERSE_SUFFIXES = ("", "", "", "1", "2", "M/A", "-1", "-2")
# Flats once read wrong: (language, shape, names the flat holds).
TERSE_EXAMPLES = (
    ("fr", "glued", ("RDCSéjPlafM/A", "RDCSàMApplM/A", "RDCCuisT°")),
    ("tr", "dotted", ("ZK.KiAydıDu-3", "ZK.KilSıcGe-4")),
)


# A flat once read wrong, as written: every room with every function, but no temperature at the entrance.
TERSE_FLAT = ("fr", "RDC", ("Séj", "SàM", "Cuis", "Ch1", "Ch2", "SdB", "Ent", "Bur"),
              ("PlafM/A", "ApplM/A", "Var", "VoletM/D", "T°"))


def terse_pieces(lang):
    """A language's rooms and functions cut as terse names write them, capitalised
    ("Séj", "Cuis", "Plaf"), each with at most one letter beyond ASCII: (rooms, functions)."""
    vocab, building = namewords.VOCABULARY[lang], namewords.BUILDINGS[lang]

    def cuts(words):
        found = set()
        for word in words:
            for cut in ("vowel", "consonant"):
                piece = glue(cut_room(word, cut), lang)
                if 2 <= len(piece) and sum(not c.isascii() for c in piece) <= 1 and piece.replace("'", "").isalpha():
                    found.add(piece)
        return sorted(found)

    terse = [glue(t, lang) for pairs in (building.light, building.blinds, building.heating) for _, t in pairs]
    functions = cuts(vocab.functions) + sorted({t for t in terse if t.isascii() and t.isalpha()})
    return cuts(vocab.rooms), functions + ["T°"]


def terse_glued_export(rng, lang, shape, holds=()):
    """A flat of 10 to 60 names, floor, room and function glued ("RDCSéjPlafM/A", "ZK.KiAydıDu-3"),
    each name with at most one letter beyond ASCII or the sign "°", one at least in all."""
    rooms, functions = terse_pieces(lang)
    floors = [t.replace(" ", "") for _, t in namewords.BUILDINGS[lang].floors if t.isascii()] or ["EG"]
    floor = rng.choice(floors)
    plain_functions = [f for f in functions if f.isascii()]
    for _ in range(200):
        names = list(holds)
        for room in rng.sample(rooms, min(len(rooms), rng.randint(4, 9))):
            funcs = plain_functions if not room.isascii() else functions
            for function in rng.sample(funcs, min(len(funcs), rng.randint(2, 5))):
                if shape == "glued":
                    names.append(floor + room + function + rng.choice(TERSE_SUFFIXES))
                else:
                    names.append(f"{floor}.{room}{function}-{rng.randint(1, 9)}")
        names = list(dict.fromkeys(names))
        if 10 <= len(names) <= 60 and any(not n.isascii() for n in names[len(holds):] + list(holds)):
            return names
    raise ValueError(f"{lang}: no flat of 10 to 60 terse names")


def make_terse_glued_corpus(args):
    header = ["Flats of 10 to 60 terse names glued by capitals, a floor, a cut room and a function (\"RDCSéjPlafM/A\",",
              "\"RDCCuisT°\", \"ZK.KiAydıDu-3\"), whose only letters beyond ASCII are one letter in a cut word or the",
              "sign \"°\", in every Latin language of the letter tables; for the code-page chooser's measures, made by",
              f"tools/wordlists/makecorpus.py --terse-glued (seed {TERSE_GLUED_SEED}) from namewords.py."]
    rows = []

    def add(ident, lang, names):
        rows.append([ident, lang, wordlists.LANGUAGES[lang].code_page, FORMS[len(rows) % len(FORMS)], ""] + names)

    lang, floor, rooms, functions = TERSE_FLAT
    add(f"flat-{lang}", lang, [floor + r + f for r in rooms for f in functions if not (r == "Ent" and f == "T°")])
    for number, (lang, shape, holds) in enumerate(TERSE_EXAMPLES, 1):
        rng = random.Random(f"{TERSE_GLUED_SEED}-example-{number}")
        add(f"example-{number}-{lang}-{shape}", lang, terse_glued_export(rng, lang, shape, holds))
    for lang, language in wordlists.LANGUAGES.items():
        if cyrillic_or_greek(lang):
            continue
        rng = random.Random(f"{TERSE_GLUED_SEED}-{lang}")
        for number in range(1, args.rows + 1):
            for shape in ("glued", "dotted"):
                names = terse_glued_export(rng, lang, shape)
                add(f"{lang}-{shape}-{number}-{len(names)}", lang, names)
    write_checked_table(args.out, header, rows)
    return 0


# Whole exports of languages no letter table holds (--no-table-languages).

NO_TABLE_SEED = 20270121
NO_TABLE_ROWS = 3
# A flat once read wrong, as written, and a whole export of the language holding its names.
NO_TABLE_FLAT = ("fy", (("Ljocht.Grûnferdjipping", ("Grûnferdjipping Ljocht", "Keuken Ljocht", "Wenkeamer Ljocht",
                                                    "Kantoar Ljocht", "Gong Ljocht")),
                        ("Rolslûters.Grûnferdjipping", ("Kantoar Rolslûter Op/Del", "Wenkeamer Rolslûter Op/Del",
                                                        "Keuken Rolslûter Op/Del")),
                        ("Ljocht.Earste ferdjipping", ("Sliepkeamer Ljocht", "Badkeamer Ljocht", "Souder Ljocht")),
                        ("Rolslûters.Earste ferdjipping", ("Sliepkeamer Rolslûter Op/Del",))))
NO_TABLE_EXAMPLES = (("fy", ("Kantoar Rolslûter Op/Del", "Grûnferdjipping Ljocht")),)


def other_language_building(rng, lang, size):
    """size names of a language the letter tables lack, a room's functions ("Keuken ljocht"), each in
    the room's main group and the function's middle group, in their groups' order."""
    vocab = namewords.OTHER_LANGUAGES.get(lang, namewords.NO_TABLE_LANGUAGES.get(lang)).words
    # Main groups from 1 to 15, middle groups from 0 to 7: size names at most.
    entries = []
    for room in rng.sample(vocab.rooms, min(len(vocab.rooms), 15)):
        for function in rng.sample(vocab.functions, rng.randint(2, 5)):
            group = f"{capitalised(room, lang)}.{capitalised(function, lang)}"
            name = " ".join((room, function) if rng.random() < 0.7 else (function, room))
            entries.append((group, capitalised(name, lang)))
    entries = sorted(entries[:size], key=lambda e: e[0])
    if rng.random() < 0.12:
        entries = [(upper(g, lang), upper(n, lang)) for g, n in entries]
    return entries


def grouped_fields(entries, typed=()):
    """The fields of a row of (group, name): "@group" where it changes, "&" before a name typed in UTF-8."""
    fields, group = [], None
    for k, (g, name) in enumerate(entries):
        if any(c in name or c in g for c in "{},@\t&"):
            raise ValueError(f"{name!r}: a name a row cannot hold")
        if g != group:
            fields.append("@" + g)
            group = g
        fields.append(("&" if k in typed else "") + name)
    return fields


def make_no_table_languages_corpus(args):
    header = ["Whole exports (10 to 80 names, a room's functions) of languages no letter table holds, in the code",
              "page they are written in: West Frisian and Occitan (namewords.NO_TABLE_LANGUAGES) and the languages",
              "of namewords.OTHER_LANGUAGES; for the code-page chooser's measures, made by",
              f"tools/wordlists/makecorpus.py --no-table-languages (seed {NO_TABLE_SEED}) from namewords.py."]
    rows = []

    def add(ident, lang, code_page, entries):
        rows.append([ident, lang, code_page, FORMS[len(rows) % len(FORMS)], ""] + grouped_fields(entries))

    languages = {**namewords.NO_TABLE_LANGUAGES, **namewords.OTHER_LANGUAGES}
    lang, groups = NO_TABLE_FLAT
    add(f"flat-{lang}", lang, languages[lang].code_page, [(g, n) for g, names in groups for n in names])
    for number, (lang, holds) in enumerate(NO_TABLE_EXAMPLES, 1):
        rng = random.Random(f"{NO_TABLE_SEED}-example-{number}")
        entries = other_language_building(rng, lang, 30)
        for name in holds:
            k = rng.randint(1, len(entries))
            entries.insert(k, (entries[k - 1][0], name))
        add(f"example-{number}-{lang}", lang, languages[lang].code_page, entries)
    for lang, language in languages.items():
        rng = random.Random(f"{NO_TABLE_SEED}-{lang}")
        for number in range(1, args.rows + 1):
            for _ in range(100):
                entries = other_language_building(rng, lang, int(round(math.exp(rng.uniform(math.log(10),
                                                                                             math.log(80))))))
                if beyond_ascii([n for _, n in entries], language.code_page):
                    break
            add(f"{lang}-{number}-{len(entries)}", lang, language.code_page, entries)
    write_checked_table(args.out, header, rows)
    return 0


# Whole exports of one code page holding lines typed in UTF-8 (--utf8-lines).

UTF8_LINES_SEED = 20270119
UTF8_LINES_ROWS = 3
UTF8_LINES_SIZES = (20, 120)
# Lines typed into an export of the language's code page, each an export of its own.
UTF8_LINE_EXAMPLES = (
    ("es", "Área común Focos"), ("cs", "Řízení žaluzií"), ("el", "Ρολό Σαλονιού"),
    ("ro", "Iluminat bucătărie"), ("hu", "Fürdőszoba világítás"), ("ga", "Seomra suí solas"),
)


def names_in_groups(blocks):
    """(group, name) of every name of the blocks."""
    return [(g, n) for g, names, _ in blocks for n in names]


def utf8_lines_export(rng, lang, code_page, lines, typed_name=None):
    """An export of 20 to 120 names of the code page, and which of them (lines of
    them, beyond ASCII) are typed in UTF-8, the rest holding letters beyond ASCII too."""
    for _ in range(200):
        size = int(round(math.exp(rng.uniform(*map(math.log, UTF8_LINES_SIZES)))))
        if lang in ("zh-CN", "zh-TW"):
            style = rng.choice(("spaced", "glued"))
            entries = names_in_groups(first(chinese_whole_export(rng, code_page, style, "house"), size))
        elif lang in namewords.OTHER_LANGUAGES:
            entries = other_language_building(rng, lang, size)
        else:
            style = rng.choice(WHOLE_STYLES)
            entries = names_in_groups(whole_export(rng, lang, style, rng.choice(("flat", "house", "office")), size))
        if typed_name:
            k = rng.randint(1, len(entries))
            entries.insert(k, (entries[k - 1][0], typed_name))
            typed = {k for k, (_, n) in enumerate(entries) if n == typed_name}
        else:
            beyond = [k for k, (_, n) in enumerate(entries) if beyond_ascii([n], code_page)]
            typed = set(rng.sample(beyond, lines)) if len(beyond) > lines else set()
        if typed and any(beyond_ascii([n], code_page) for k, (_, n) in enumerate(entries) if k not in typed):
            return entries, typed
    raise ValueError(f"{lang}: no export of {lines} lines in UTF-8 among others beyond ASCII")


def make_utf8_lines_corpus(args):
    header = ["Whole exports of one code page (20 to 120 names of buildings, in every language of the letter tables,",
              "in Irish, and in 936 and 950) holding one to three lines typed in UTF-8 by a text editor, each with",
              "letters beyond ASCII (a field \"&Name\": tests/common/codepagecorpus.h writes it in UTF-8 in the row's",
              "code page too); read right where the export's code page is chosen, the typed lines read as typed or",
              "as the code page reads their bytes, and named where the reading is another; for the code-page",
              f"chooser's measures, made by tools/wordlists/makecorpus.py --utf8-lines (seed {UTF8_LINES_SEED}) from",
              "namewords.py."]
    rows = []

    def add(ident, lang, code_page, entries, typed):
        rows.append([ident, lang, code_page, FORMS[len(rows) % len(FORMS)], ""] + grouped_fields(entries, typed))

    languages = [(lang, language.code_page) for lang, language in wordlists.LANGUAGES.items()]
    languages += [("ga", namewords.OTHER_LANGUAGES["ga"].code_page), ("zh-CN", "GB18030"), ("zh-TW", "Big5")]
    pages = dict(languages)
    for number, (lang, typed_name) in enumerate(UTF8_LINE_EXAMPLES, 1):
        rng = random.Random(f"{UTF8_LINES_SEED}-example-{number}")
        add(f"example-{number}-{lang}", lang, pages[lang], *utf8_lines_export(rng, lang, pages[lang], 1, typed_name))
    for lang, code_page in languages:
        rng = random.Random(f"{UTF8_LINES_SEED}-{lang}")
        for number in range(1, args.rows + 1):
            lines = (number - 1) % 3 + 1
            entries, typed = utf8_lines_export(rng, lang, code_page, lines)
            add(f"{lang}-{number}-{lines}lines-{len(entries)}", lang, code_page, entries, typed)
    write_checked_table(args.out, header, rows)
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.normpath(os.path.join(here, "..", "..", "tests", "model", "data"))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--names", action="store_true",
                        help="names as installers write them (codepagenames.tsv), not dictionary words")
    parser.add_argument("--english", action="store_true",
                        help="English names with one Chinese word (codepageenglish.tsv)")
    parser.add_argument("--out", help="the table (default: tests/model/data/codepagecorpus.tsv, "
                                      "codepagenames.tsv with --names, codepageenglish.tsv with --english)")
    parser.add_argument("--rows", type=int,
                        help="exports of each number of names per language (a larger sample to measure on; "
                             f"default {ROWS_PER_COUNT}, with --names {NAMES_ROWS_PER_COUNT}, "
                             f"with --english {ENGLISH_ROWS_PER_COUNT})")
    parser.add_argument("--abbreviations", action="store_true",
                        help="short Greek and Russian abbreviations joined by points (codepageabbreviations.tsv)")
    parser.add_argument("--soft-hyphens", action="store_true",
                        help="names with a soft hyphen inside a word (codepagesofthyphens.tsv)")
    parser.add_argument("--no-break-spaces", action="store_true",
                        help="names with a no-break space inside a word or between words "
                             "(codepagenobreakspaces.tsv)")
    parser.add_argument("--chinese-ascii", action="store_true",
                        help="common Chinese characters whose bytes are UTF-8 too, beside ASCII words "
                             "(codepagechineseascii.tsv)")
    parser.add_argument("--short-names", action="store_true",
                        help="one to five letters beyond ASCII an export (codepageshortnames.tsv)")
    parser.add_argument("--soft-hyphens-anywhere", action="store_true",
                        help="soft hyphens at a word's or name's edge, doubled, beside one letter "
                             "(codepagesofthyphensanywhere.tsv)")
    parser.add_argument("--other-languages", action="store_true",
                        help="words of languages the letter tables lack (codepageotherlanguages.tsv)")
    parser.add_argument("--whole-exports", action="store_true",
                        help="whole exports of buildings, terse, glued, verbose and mixed, and their first "
                             "lines (codepagewholeexports.tsv)")
    parser.add_argument("--marks", action="store_true",
                        help="one letter beyond ASCII as a mark, alone and in whole exports (codepagemarks.tsv)")
    parser.add_argument("--one-letter", action="store_true",
                        help="one letter beyond ASCII that makes no word, anywhere in a name (codepageoneletter.tsv)")
    parser.add_argument("--glued-alphabets", action="store_true",
                        help="Greek and Cyrillic names glued after Latin ones (codepagegluedalphabets.tsv)")
    parser.add_argument("--cut-words", action="store_true",
                        help="cut words glued by capitals, ending on a letter beyond ASCII (codepagecutwords.tsv)")
    parser.add_argument("--glued-brands", action="store_true",
                        help="Latin brands glued to Cyrillic and Greek words in exports of 6 to 80 names "
                             "(codepagegluedbrands.tsv)")
    parser.add_argument("--utf8-lines", action="store_true",
                        help="whole exports of a code page holding lines typed in UTF-8 (codepageutf8lines.tsv)")
    parser.add_argument("--terse-glued", action="store_true",
                        help="flats of terse glued names, one letter beyond ASCII in a cut word or a sign "
                             "(codepageterseglued.tsv)")
    parser.add_argument("--no-table-languages", action="store_true",
                        help="whole exports of languages no letter table holds (codepagenotablelanguages.tsv)")
    args = parser.parse_args()

    def make(table, rows, maker):
        args.out = args.out or os.path.join(data, table)
        args.rows = rows if args.rows is None else args.rows
        return maker(args)

    # The corpora made from namewords.py alone, or from the running text too.
    for chosen, table, rows, maker in (
            (args.soft_hyphens, "codepagesofthyphens.tsv", SOFT_HYPHEN_ROWS_PER_COUNT, make_soft_hyphens_corpus),
            (args.no_break_spaces, "codepagenobreakspaces.tsv", SOFT_HYPHEN_ROWS_PER_COUNT,
             make_no_break_spaces_corpus),
            (args.chinese_ascii, "codepagechineseascii.tsv", None, make_chinese_ascii_corpus),
            (args.abbreviations, "codepageabbreviations.tsv", ABBREVIATIONS_ROWS_PER_COUNT,
             make_abbreviations_corpus),
            (args.english, "codepageenglish.tsv", ENGLISH_ROWS_PER_COUNT, make_english_corpus),
            (args.short_names, "codepageshortnames.tsv", SHORT_NAMES_ROWS, make_short_names_corpus),
            (args.soft_hyphens_anywhere, "codepagesofthyphensanywhere.tsv", SOFT_HYPHENS_ANYWHERE_ROWS,
             make_soft_hyphens_anywhere_corpus),
            (args.other_languages, "codepageotherlanguages.tsv", OTHER_LANGUAGES_ROWS,
             make_other_languages_corpus),
            (args.whole_exports, "codepagewholeexports.tsv", WHOLE_BUILDINGS, make_whole_exports_corpus),
            (args.marks, "codepagemarks.tsv", WHOLE_BUILDINGS, make_marks_corpus),
            (args.one_letter, "codepageoneletter.tsv", 2, make_one_letter_corpus),
            (args.glued_alphabets, "codepagegluedalphabets.tsv", 2, make_glued_alphabets_corpus),
            (args.cut_words, "codepagecutwords.tsv", 2, make_cut_words_corpus),
            (args.glued_brands, "codepagegluedbrands.tsv", GLUED_BRANDS_ROWS, make_glued_brands_corpus),
            (args.utf8_lines, "codepageutf8lines.tsv", UTF8_LINES_ROWS, make_utf8_lines_corpus),
            (args.terse_glued, "codepageterseglued.tsv", TERSE_GLUED_ROWS, make_terse_glued_corpus),
            (args.no_table_languages, "codepagenotablelanguages.tsv", NO_TABLE_ROWS,
             make_no_table_languages_corpus)):
        if chosen:
            return make(table, rows, maker)
    missing = [lang.package for code, lang in wordlists.LANGUAGES.items() if wordlists.source(code) is None]
    if missing:
        print("apt-get install " + " ".join(sorted(set(missing))), file=sys.stderr)
        return 1
    if args.names:
        return make("codepagenames.tsv", NAMES_ROWS_PER_COUNT, make_names_corpus)
    return make("codepagecorpus.tsv", ROWS_PER_COUNT, make_words_corpus)


if __name__ == "__main__":
    sys.exit(main())
