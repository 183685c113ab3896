#!/usr/bin/env python3
"""Letter counts of the ETS code-page chooser, from Debian's word lists and running text.

For every language the chooser weighs a reading in (the Latin languages of
Windows-1250, 1252 and 1254, Turkish among them, the Cyrillic ones of 1251,
Greek) it counts, case folded by fold() (the program folds with the table
this tool writes, so the two cannot differ): how many words, how often each
letter, each pair and each triple of letters, and each four letters holding
one beyond ASCII (with how often their first three occur)
occurs, a word's start and end counting as a letter (index 0). Two sources
are added up:
- running text (tools/wordlists/runningtext.py): every occurrence of a word
  counts, so short common words ("à", "è", "и") weigh as often as text
  writes them; the text of a language carries TEXT times the weight of its
  dictionary (less where it holds fewer than MIN_TOKENS words); a word of
  ASCII letters that English text writes at least as often is left out
  (commands and English terms in translated pages);
- the dictionary (tools/wordlists/wordlists.py), for the words text lacks:
  each entry counts its head word HEAD and its other forms together FORMS.
English ("en"), counted on its running text alone, is what every reading
shares: a word's ASCII letters weigh in a language against it.

What the running text writes glued after a number (runningtext.glued():
"2ème", "5è", "1r", "1º") counts as a word whose first letter is DIGIT, the
number: so an ordinal's letters weigh as they follow a number in the
language, and an ordinal indicator ("º", "ª") is one of its letters where
the language writes it after numbers.

For the Latin languages it also lists the short words (at most
SHORT_LETTERS letters, one beyond ASCII at least) that the dictionary holds
in any form or the running text writes more than once, which the program
looks up whole, with how many of the running text's short words the
dictionary holds and how many of its words are short. Not so for Cyrillic
and Greek, where every letter is beyond ASCII: their short words are so
many of the pairs and triples their letters make that a reading of other
bytes (a Chinese character's two) would be one by chance.

Measured on the same text and written beside the counts: which mixtures of
alphabets short texts hold (MixedShareBits), which mixtures of Chinese
characters with Latin letters the short Chinese messages of the same
packages hold (HanShareBits) and, of those that hold a word of a Latin
language and one Chinese character, how many hold it alone (a comment: no
weight, since most do), how often a letter
of a single-byte code page is followed by bytes that make UTF-8 by chance,
and how often Spanish "¿" and "¡" are left without the mark that closes
them. On a Chinese word list (wordlists.CHINESE_WORDS), whose words mix
Chinese characters with Latin letters as names do ("B超", "4S店", "小S"):
how seldom they glue small Latin letters after the characters or put the
characters between Latin letters (HanGluedBits).

The words come from the installed packages (wordlists.py --packages,
runningtext.py --sources name them). Run from the repository root:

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
import runningtext  # noqa: E402
import wordlists  # noqa: E402

# The chooser's languages, in the order the table lists them; English last.
LANGUAGES = ["fr", "de", "es", "pt", "it", "ca", "nl", "da", "nb", "sv", "fi", "et", "sq", "is",
             "tr", "pl", "cs", "sk", "hu", "hr", "sl", "ro", "ru", "uk", "be", "bg", "sr", "mk", "el"]
ENGLISH = "en"

# How much one dictionary entry counts: its head word HEAD, its forms
# together FORMS, shared evenly (a verb's forty forms weigh what a noun's two
# do).
HEAD = 1.0
FORMS = 1.0
# Running text weighs TEXT times a language's dictionary, in proportion to
# its words up to MIN_TOKENS (a language with little text weighs it less).
TEXT = 1.0
MIN_TOKENS = 200000

# Counts are written as CountSteps steps of log2 above 2^-CountShift, one
# printable character each, as are letter indexes (IndexOffset is index 0).
COUNT_STEPS = 3
COUNT_SHIFT = 7
INDEX_OFFSET = 35
MAX_VALUE = 126 - INDEX_OFFSET

# The letters a table may hold are below this; fold() is written out for them.
LETTERS_BELOW = 0x500

# Words of at most this many letters are looked up whole, as well as weighed
# letter by letter: a chain of letters tells little of so few.
SHORT_LETTERS = 3

# Short texts, as names are: messages of at most this many words.
SHORT_WORDS = 6

# The letter a word glued after a number starts with: the number.
DIGIT = "0"
# The ordinal indicators a Latin language may glue after a number.
ORDINALS = "ºª"

# A language UTF-8 exports are written in that no code page here writes
# (its exports are UTF-8): its running text tells which Latin letters beyond
# the tables' alphabets are written.
VIETNAMESE = "vi"

# The Chinese text whose short messages tell how names mix Chinese
# characters with Latin letters: simplified and traditional.
CHINESE = ("zh_CN", "zh_TW")

# Spanish marks that open a question or an exclamation, and the mark that
# closes it.
INVERTED = {"¿": "?", "¡": "!"}


def fold(c, lang):
    """The letter as the chooser compares it: small, final and plain sigma
    alike, Turkish I and İ apart, Romanian's comma below as 1250's cedilla."""
    if c == "I":
        return "ı" if lang == "tr" else "i"
    if c == "İ":
        return "i" if lang == "tr" else c
    small = c.lower()
    if len(small) != 1:
        small = c
    return {"ς": "σ", "ș": "ş", "ț": "ţ"}.get(small, small)


def capital_accents():
    """(plain, accented) small letters of Greek whose capital is the same in a
    word of capitals, which Greek writes without the accent ("ΣΑΛΟΝΙ" for
    "σαλόνι"): the letters whose decomposition is a Greek letter and the
    tonos."""
    pairs = []
    for code in range(0x370, 0x400):
        c = chr(code)
        parts = unicodedata.normalize("NFD", c)
        if c.islower() and len(parts) == 2 and parts[1] == "\u0301" and script(parts[0]) == "Greek":
            pairs.append((parts[0], c))
    return pairs


def folded(word, lang):
    return "".join(fold(c, lang) for c in unicodedata.normalize("NFC", word))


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
    if lang == ENGLISH:
        return "Latin"
    return {"windows-1251": "Cyrillic", "windows-1253": "Greek"}.get(wordlists.LANGUAGES[lang].code_page, "Latin")


def kept(word, own):
    """A word of the language's own alphabet, in letters a Windows code page has."""
    return word.isalpha() and {script(c) for c in word} == {own} and max(word) < chr(LETTERS_BELOW)


def glued_kept(suffix, own):
    """What is glued after a number: a word kept(), or, where the alphabet is
    Latin, an ordinal indicator and such a word or nothing after it."""
    if own == "Latin" and suffix[:1] in tuple(ORDINALS):
        return len(suffix) == 1 or kept(suffix[1:], own)
    return kept(suffix, own)


class Counts:
    def __init__(self):
        self.short_words = set()   # the dictionary's short words (short())
        self.words = 0.0
        self.letters = collections.Counter()
        self.pairs = collections.Counter()
        self.triples = collections.Counter()   # every triple, as a letter after two and as three before one
        self.quads = collections.Counter()

    def add(self, word, weight):
        self.words += weight
        for c in word:
            self.letters[c] += weight
        padded = " " + word + " "
        for i in range(len(padded) - 1):
            self.pairs[padded[i:i + 2]] += weight
        padded = "  " + word + " "
        for i in range(len(padded) - 2):
            self.triples[padded[i:i + 3]] += weight
        # Four letters, three before one, where a letter beyond ASCII is among
        # them; not after two starts, where the three before are a triple's.
        padded = "   " + word + " "
        for i in range(1, len(padded) - 3):
            quad = padded[i:i + 4]
            if quad[1] != " " and max(quad) >= "\x80":
                self.quads[quad] += weight


def dictionary_counts(lang, counts):
    """Adds the dictionary's words; kept in $LETTERTABLES_CACHE, where set,
    keyed by the package's version, since expanding a dictionary is slow."""
    cache = os.environ.get("LETTERTABLES_CACHE")
    if cache:
        import pickle
        path = os.path.join(cache, "%s-%s-forms.pickle" % (lang, wordlists.source(lang)[1]))
        if os.path.exists(path):
            with open(path, "rb") as f:
                entries = pickle.load(f)
        else:
            entries = list(dictionary_entries(lang))
            os.makedirs(cache, exist_ok=True)
            with open(path, "wb") as f:
                pickle.dump(entries, f)
    else:
        entries = dictionary_entries(lang)
    for word, head, forms in entries:
        counts.add(word, FORMS / forms + (HEAD if head else 0.0))
        if short(word):
            counts.short_words.add(word)


def dictionary_entries(lang):
    """(word, whether it is the head word, how many forms the entry has) of
    each word of each dictionary entry."""
    own = own_script(lang)
    for head, runs in wordlists.stems(lang):
        head = folded(head, lang)
        forms = {w for w in (folded(run, lang) for run in runs) if kept(w, own)}
        for word in sorted(forms):
            yield word, word == head, len(forms)


def text_counts(lang, counts, scale):
    """The running text's words, each as often as written, times scale;
    English-claimed ASCII words left out (but from English itself)."""
    own = own_script(lang)
    english = runningtext.counts(ENGLISH) if lang != ENGLISH else None
    text = runningtext.counts(lang)
    total = sum(text.values()) or 1
    english_total = sum(english.values()) if english else 1
    by_word = collections.Counter()
    for word, n in text.items():
        if english is not None and word.isascii() and english[word] / english_total >= n / total:
            continue
        word = folded(word, lang)
        if kept(word, own):
            by_word[word] += n
    for word, n in sorted(by_word.items()):
        counts.add(word, n * scale)
    by_suffix = collections.Counter()
    others = 0   # glued after a number in letters of another alphabet ("5K" in Russian)
    for suffix, n in runningtext.glued(lang).items():
        suffix = folded(suffix, lang)
        if glued_kept(suffix, own):
            by_suffix[suffix] += n
        else:
            others += n
    for suffix, n in sorted(by_suffix.items()):
        counts.add(DIGIT + suffix, n * scale)
    # They count as what follows a number, though no letter of the table.
    if others:
        counts.letters[DIGIT] += others * scale


def count(lang):
    counts = Counts()
    if lang == ENGLISH:
        text_counts(lang, counts, 1.0)
        return counts
    dictionary_counts(lang, counts)
    tokens = sum(runningtext.counts(lang).values())
    if tokens:
        text_counts(lang, counts, TEXT * counts.words / max(tokens, MIN_TOKENS))
    return counts


def short(word):
    """A word the chooser also looks up whole: at most SHORT_LETTERS letters,
    one beyond ASCII at least."""
    return len(word) <= SHORT_LETTERS and not word.isascii()


def known_words(lang, counts):
    """The language's short words (short()) that its dictionary lists or its
    running text writes more than once; the share of the running text's short
    words the dictionary lists (the words text writes outside the dictionary:
    names, terms, misspellings); and the share of all words counted that are
    short."""
    own = own_script(lang)
    text = collections.Counter()
    for word, n in runningtext.counts(lang).items():
        word = folded(word, lang)
        if short(word) and kept(word, own):
            text[word] += n
    listed = sum(n for word, n in text.items() if word in counts.short_words)
    coverage = listed / sum(text.values()) if text else 1.0
    known = counts.short_words | {word for word, n in text.items() if n > 1}
    tokens = sum(runningtext.counts(lang).values())
    share = sum(text.values()) / tokens if tokens else 0.0
    return sorted(known), coverage, share


def quantised(value):
    q = round(COUNT_STEPS * (math.log2(value) + COUNT_SHIFT))
    return max(1, min(MAX_VALUE, q))


def char(value):
    assert 0 <= value <= MAX_VALUE
    c = chr(value + INDEX_OFFSET)
    # A backslash escaped, and every question mark, so no two make a trigraph.
    return {"\\": "\\\\", "?": "\\?"}.get(c, c)


def table(lang):
    counts = count(lang)
    chance = utf8_by_chance(lang) if lang != ENGLISH else (0, 0)
    alphabet = " " + "".join(sorted(counts.letters))
    assert len(alphabet) <= MAX_VALUE, lang
    index = {c: i for i, c in enumerate(alphabet)}
    unigrams = [char(quantised(counts.letters[c])) for c in alphabet[1:]]
    bigrams = [char(v) for p, n in sorted(counts.pairs.items()) for v in (index[p[0]], index[p[1]], quantised(n))]
    trigrams = [char(v) for t, n in sorted(counts.triples.items())
                for v in (index[t[0]], index[t[1]], index[t[2]], quantised(n))]
    # Grouped by the three letters before: those three, how often they occur,
    # how many letters follow, then each letter and its count.
    after = collections.defaultdict(list)
    for q, n in sorted(counts.quads.items()):
        after[q[:3]].append((q[3], n))
    quadgrams = []
    for context, letters in sorted(after.items()):
        quadgrams += [char(index[c]) for c in context]
        quadgrams += [char(quantised(counts.triples[context])), char(len(letters))]
        quadgrams += [char(v) for c, n in letters for v in (index[c], quantised(n))]
    known = known_words(lang, counts) if lang != ENGLISH and own_script(lang) == "Latin" else ([], 0.0, 0.0)
    return (alphabet, counts.words, unigrams, bigrams, trigrams, quadgrams, known), chance, latin_letters_written(lang)


# --- measured beside the counts ---

def beyond_tables(c):
    """A Latin letter from U+0180 on, outside U+1E00..U+1EFF: none of the
    alphabets the program weighs words in holds it ("ǽ", "ɴ", "ơ", "ș")."""
    o = ord(c)
    return o >= 0x180 and not 0x1E00 <= o < 0x1F00 and c.isalpha() \
        and unicodedata.name(c, "").startswith("LATIN")


def latin_letters_written(lang):
    """Counter of the letters beyond_tables() that the language's running text writes."""
    written = collections.Counter()
    for word, n in runningtext.counts(lang).items():
        for c in unicodedata.normalize("NFC", word):
            if beyond_tables(c):
                written[c] += n
    return written


def short_texts(lang):
    """The language's short messages (toolkit and catalogs): as long as names."""
    for kind, text in runningtext.segments(lang):
        if kind != "man" and 1 <= len(runningtext.words(text)) <= SHORT_WORDS:
            yield text


def mixed_shares(lang):
    """The share of letters in the language's own alphabet, in tenths, of each
    short message that also holds Latin letters; and how many messages."""
    own = own_script(lang)
    shares = collections.Counter()
    messages = 0
    for text in short_texts(lang):
        messages += 1
        letters = [script(c) for c in text if c.isalpha()]
        ours = sum(1 for s in letters if s == own)
        latin = sum(1 for s in letters if s == "Latin")
        if ours and latin:
            shares[min(9, 10 * ours // (ours + latin))] += 1
    return shares, messages


def is_han(c):
    return "\u4e00" <= c <= "\u9fff" or "\u3400" <= c <= "\u4dbf" or "\uf900" <= c <= "\ufaff"


def is_latin_letter(c):
    return c.isalpha() and script(c) == "Latin"


def han_shares(folder):
    """Of each short message of the Chinese text in folder that holds Latin
    letters after a Chinese character (among them, not only before: "设备
    USB", not "LED灯"): the share of Chinese characters among its letters, in
    tenths. How many short messages hold Chinese characters. And how many of
    them hold a word of a Latin language too (two small Latin letters in a
    row), how many of those hold one Chinese character, and how many of these
    hold it alone, between spaces or their ends ("Java 类", "左 Alt")."""
    shares = collections.Counter()
    alone = collections.Counter()
    messages = 0
    for kind, text in runningtext.segments(folder):
        if kind == "man" or not 1 <= len(runningtext.words(text)) <= SHORT_WORDS:
            continue
        han = sum(1 for c in text if is_han(c))
        if not han:
            continue
        messages += 1
        latin = sum(1 for c in text if is_latin_letter(c))
        if not latin:
            continue
        first = next(i for i, c in enumerate(text) if is_han(c))
        if any(is_latin_letter(c) for c in text[first:]):
            shares[min(9, 10 * han // (han + latin))] += 1
        if not any(is_small_latin(a) and is_small_latin(b) for a, b in zip(text, text[1:])):
            continue
        alone["messages"] += 1
        alone["one"] += han == 1
        alone["alone"] += han == 1 and (first == 0 or text[first - 1].isspace()) \
            and (first + 1 == len(text) or text[first + 1].isspace())
    return shares, messages, alone


def is_small_latin(c):
    return is_latin_letter(c) and c.islower()


def han_glued():
    """Of the words of the Chinese word list (wordlists.CHINESE_WORDS) that
    hold Chinese characters and Latin letters: how many, how many glue a small
    Latin letter after a run of Chinese characters ("江南style") without a
    Latin letter before it, and how many put a run between Latin letters."""
    counts = collections.Counter()
    for word in wordlists.chinese_words():
        if not any(is_han(c) for c in word) or not any(is_latin_letter(c) for c in word):
            continue
        counts["words"] += 1
        after = both = False
        for i, c in enumerate(word):
            if not is_han(c) or (i > 0 and is_han(word[i - 1])):
                continue
            end = i
            while end < len(word) and is_han(word[end]):
                end += 1
            left = i > 0 and is_latin_letter(word[i - 1])
            right = end < len(word) and is_latin_letter(word[end])
            both = both or (left and right)
            after = after or (right and not left and word[end].islower())
        counts["both sides"] += both
        counts["small after"] += after and not both
    return counts


def inverted_marks(lang):
    """How many "¿" and "¡" the language's messages (toolkit and catalogs, whole
    as names are; a manual page's line may break a sentence) write, and after
    how many of them no "?" or "!" follows in the same message."""
    written = unclosed = 0
    for kind, text in runningtext.segments(lang):
        if kind == "man":
            continue
        for i, c in enumerate(text):
            if c in INVERTED:
                written += 1
                unclosed += INVERTED[c] not in text[i + 1:]
    return written, unclosed


def mixed_share_bits(shares):
    """Bits a text mixing Latin letters costs by the share of its own
    alphabet's letters, in tenths: how much rarer a share as small or smaller
    is than half or less, never below 0 (smoothed by half a message)."""
    total = sum(shares.values())
    at_most = [sum(shares[k] for k in range(t + 1)) for t in range(10)]
    half = (at_most[4] + 0.5) / (total + 1)
    return [max(0.0, math.log2(half / ((at_most[t] + 0.5) / (total + 1)))) for t in range(10)]


def summed(counted):
    """The shares of several sources added up, and their messages."""
    shares = collections.Counter()
    messages = 0
    for share, n in counted:
        shares.update(share)
        messages += n
    return shares, messages


def utf8_by_chance(lang):
    """How often, in the language's running text written in its code page,
    case as written and in capitals (as names often are), a byte that may
    start a UTF-8 sequence is followed by bytes that complete one:
    (sequences, such bytes)."""
    python = "cp" + wordlists.LANGUAGES[lang].code_page.split("-")[1]
    sequences = leads = 0
    for word, n in runningtext.counts(lang).items():
        for written in (word, word.upper()):
            s, l = _utf8_sequences(written, python)
            sequences += s * n
            leads += l * n
    return sequences, leads


def _utf8_sequences(word, python):
    """(sequences, bytes that may start one) of the word in the code page."""
    try:
        data = word.encode(python)
    except UnicodeEncodeError:
        return 0, 0
    sequences = leads = 0
    for i, b in enumerate(data):
        if 0xC2 <= b <= 0xF4:
            leads += 1
            length = 2 if b <= 0xDF else 3 if b <= 0xEF else 4
            try:
                data[i:i + length].decode("utf-8")
                sequences += 1
            except UnicodeDecodeError:
                pass
    return sequences, leads


def literal(prefix, tokens, width=100):
    """The characters (escaped where they must be) as a string literal, in lines."""
    lines = [""]
    for token in tokens:
        if len(lines[-1]) + len(token) > width:
            lines.append("")
        lines[-1] += token
    return prefix + ("\n" + " " * 5).join('"%s"' % line for line in lines) + "sv"


def fold_table():
    """(letter, folded) for every letter below LETTERS_BELOW that fold() changes
    outside Turkish, and Turkish's own."""
    common = [(c, fold(chr(c), "fr")) for c in range(LETTERS_BELOW) if fold(chr(c), "fr") != chr(c)]
    turkish = [(c, fold(chr(c), "tr")) for c in range(LETTERS_BELOW) if fold(chr(c), "tr") != fold(chr(c), "fr")]
    return common, turkish


def main():
    sources = []
    for lang in LANGUAGES:
        source = wordlists.source(lang)
        if source is None:
            sys.exit("lettertables: the word list of %s is not installed (wordlists.py --packages)" % lang)
        sources.append((lang, wordlists.LANGUAGES[lang].name) + tuple(source))
    languages = LANGUAGES + [ENGLISH]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        made = pool.map(table, languages)
        vietnamese = pool.apply(latin_letters_written, (VIETNAMESE,))
        vietnamese_text = pool.apply(runningtext.sources, (VIETNAMESE,))
        mixtures = pool.map(mixed_shares, [lang for lang in LANGUAGES if own_script(lang) != "Latin"])
        han = pool.map(han_shares, CHINESE)
        inverted = pool.map(inverted_marks, LANGUAGES)
        han_texts = pool.map(runningtext.sources, CHINESE)
        texts = pool.map(runningtext.sources, languages)
        tokens = pool.map(lambda_tokens, languages)

    tables = [t for t, _, _ in made]
    chances = [c for _, c, _ in made][:len(LANGUAGES)]
    out = sys.stdout
    out.write("// Letter counts of each language the code-page chooser weighs (see\n"
              "// lettermodel.cpp). Generated; do not edit. Each language's running text:\n"
              "// every word as often as the text writes it, the text weighing %g times\n"
              "// the dictionary (in proportion below %d words), ASCII words English text\n"
              "// writes as often left out; and its dictionary: each entry's head word\n"
              "// once, its other forms together as %g of a word. English: its text alone.\n"
              % (TEXT, MIN_TOKENS, FORMS))
    out.write("// Dictionaries (Debian packages):\n")
    for lang, name, package, version in sources:
        out.write("//   %-3s %-11s %s %s\n" % (lang, name, package, version))
    out.write("// Running text (kind, Debian package, version, files), and its words:\n")
    for lang, text, n in zip(languages, texts, tokens):
        parts = ["%s %s %s (%d)" % (kind, package, version, files) for kind, package, version, files in text]
        line = "//   %-3s %d words:" % (lang, n)
        for part in parts or ["none: the dictionary alone"]:
            if len(line) + len(part) + 2 > 110:
                out.write(line + "\n")
                line = "//" + " " * 7
            line += " " + part + ";"
        out.write(line.rstrip(";") + "\n")
    out.write("// with: python3 tools/lettertables/lettertables.py > src/model/lettermodel_data.inc\n\n")

    out.write("// A byte that may start a UTF-8 sequence, followed by bytes completing one,\n"
              "// in each language's running text written in its code page, as written\n"
              "// and in capitals:\n")
    for lang, (sequences, leads) in zip(LANGUAGES, chances):
        if sequences:
            out.write("//   %-3s %s: %d in %d, 2^%.1f\n" % (lang, wordlists.LANGUAGES[lang].code_page, sequences,
                                                           leads, math.log2(sequences / leads)))
    never = [lang for lang, (sequences, leads) in zip(LANGUAGES, chances) if not sequences]
    out.write("//   never: %s\n" % " ".join(never))
    out.write("// As bits a sequence costs a reading in the language, log2 of such bytes\n"
              "// per sequence (a half sequence where there was none):\n")
    out.write("constexpr TextWords Utf8ByChanceBits[] = {\n")
    for i in range(0, len(LANGUAGES), 7):
        out.write("    " + " ".join('{"%s", %.1f},' % (lang, math.log2((leads + 1) / (sequences + 0.5)))
                                 for lang, (sequences, leads) in zip(LANGUAGES[i:i + 7], chances[i:i + 7])) + "\n")
    out.write("};\n\n")

    shares, messages = summed(mixtures)
    out.write("// Short messages (at most %d words) of the Cyrillic and Greek languages that\n"
              "// hold Latin letters too, by the share of their own alphabet's letters in\n"
              "// tenths, of %d messages: %s.\n"
              % (SHORT_WORDS, messages, ", ".join(str(shares[t]) for t in range(10))))
    out.write("constexpr double MixedShareBits[10] = {%s};\n\n"
              % ", ".join("%.1f" % b for b in mixed_share_bits(shares)))

    shares, messages = summed((share, n) for share, n, _ in han)
    alone = collections.Counter()
    for _, _, counted in han:
        alone.update(counted)
    out.write("// Short Chinese messages (%s; at most %d words) that hold Latin letters after\n"
              "// a Chinese character, by the share of Chinese characters among their letters\n"
              "// in tenths, of %d messages with Chinese characters: %s.\n"
              % (", ".join(CHINESE), SHORT_WORDS, messages, ", ".join(str(shares[t]) for t in range(10))))
    out.write("// Read from (kind, Debian package, version, files):\n")
    for folder, text in zip(CHINESE, han_texts):
        line = "//   %s:" % folder
        for part in ["%s %s %s (%d)" % source for source in text if source[0] != "man"]:
            if len(line) + len(part) + 2 > 110:
                out.write(line + "\n")
                line = "//" + " " * 7
            line += " " + part + ";"
        out.write(line.rstrip(";") + "\n")
    out.write("constexpr double HanShareBits[10] = {%s};\n\n"
              % ", ".join("%.1f" % b for b in mixed_share_bits(shares)))
    glued = han_glued()
    package, version = wordlists.source("zh")
    out.write("// Of the %d words of the Chinese word list (%s %s) that hold Chinese\n"
              "// characters and Latin letters (\"B超\", \"4S店\", \"小S\"), %d glue small Latin\n"
              "// letters after a run of characters (\"江南style\"), %d put a run between Latin\n"
              "// letters: as bits, log2 of such words per one of them.\n"
              % (glued["words"], package, version, glued["small after"], glued["both sides"]))
    out.write("constexpr double HanGluedBits[2] = {%.1f, %.1f};   // small letters after, letters on both sides\n"
              % tuple(math.log2((glued["words"] + 1) / (glued[k] + 0.5)) for k in ("small after", "both sides")))
    out.write("// Of the %d short Chinese messages that hold a word of a Latin language too (two\n"
              "// small Latin letters in a row), %d hold one Chinese character, %d of them alone,\n"
              "// between spaces or their ends (\"Java 类\", \"左 Alt\"): a character alone among\n"
              "// Latin words is how such texts hold one, and weighs nothing.\n\n"
              % (alone["messages"], alone["one"], alone["alone"]))

    written = sum(w for w, _ in inverted)
    unclosed = sum(u for _, u in inverted)
    out.write("// \"¿\" and \"¡\" in the messages of every language: %d, %d of them with no\n"
              "// \"?\" or \"!\" after them in their message (%s); as bits, log2 of such\n"
              "// marks per one left open:\n"
              % (written, unclosed, ", ".join("%s %d/%d" % (lang, u, w)
                                             for lang, (w, u) in zip(LANGUAGES, inverted) if w)))
    out.write("constexpr double UnclosedInvertedMarkBits = %.1f;\n\n"
              % math.log2((written + 1) / (unclosed + 0.5)))

    written = collections.Counter()
    for lang, (_, _, letters) in zip(languages, made):
        written.update(letters)
    written.update(vietnamese)
    out.write("// The Latin letters beyond the tables' alphabets (from U+0180 on, outside\n"
              "// U+1E00..U+1EFF) that the running text above writes, and that of Vietnamese,\n"
              "// whose exports are UTF-8, with how often. Vietnamese read from:\n")
    line = "//  "
    for part in ["%s %s %s (%d)" % source for source in vietnamese_text]:
        if len(line) + len(part) + 2 > 110:
            out.write(line.rstrip() + "\n")
            line = "//  "
        line += " " + part + ";"
    out.write(line.rstrip(";") + "\n")
    letters = sorted(written)
    for i in range(0, len(letters), 8):
        out.write("//  " + "".join(" %s %d" % (c, written[c]) for c in letters[i:i + 8]) + "\n")
    out.write("constexpr char32_t WrittenLatinLetters[] = {%s};\n\n" % ", ".join("0x%X" % ord(c) for c in letters))

    common, turkish = fold_table()
    out.write("// The letters fold() changes (tools/lettertables), and Turkish's own.\n")
    out.write("constexpr char32_t Folds[][2] = {\n")
    for i in range(0, len(common), 8):
        out.write("    " + " ".join("{0x%X, 0x%X}," % (c, ord(f)) for c, f in common[i:i + 8]) + "\n")
    out.write("};\n")
    out.write("constexpr char32_t TurkishFolds[][2] = {%s};\n"
              % ", ".join("{0x%X, 0x%X}" % (c, ord(f)) for c, f in turkish))
    out.write("// A small Greek letter, and the one with the accent that a word of capitals\n"
              "// writes alike.\n")
    out.write("constexpr char32_t CapitalAccents[][2] = {\n    %s\n};\n\n"
              % " ".join("{0x%X, 0x%X}," % (ord(c), ord(a)) for c, a in capital_accents()))

    out.write("// How many words each language's running text holds, as above: Debian's\n"
              "// translators write most in the languages most people use.\n")
    out.write("constexpr TextWords RunningTextWords[] = {\n")
    for i in range(0, len(LANGUAGES), 7):
        out.write("    " + " ".join('{"%s", %d},' % (lang, n) for lang, n in zip(LANGUAGES[i:i + 7], tokens[i:i + 7])) + "\n")
    out.write("};\n\n")
    out.write("constexpr int IndexOffset = %d;   // the character of index 0\n" % INDEX_OFFSET)
    out.write("constexpr int CountSteps = %d;    // a count is 2^(value / CountSteps - CountShift)\n" % COUNT_STEPS)
    out.write("constexpr int CountShift = %d;\n" % COUNT_SHIFT)
    out.write("constexpr int ShortLetters = %d;   // words of at most so many letters are looked up whole\n"
              % SHORT_LETTERS)
    out.write("constexpr char32_t GluedAfterNumber = U'%s';   // the first letter of what is glued after a number\n\n"
              % DIGIT)
    out.write("constexpr LanguageCounts Counts[] = {\n")
    for lang, (alphabet, words, unigrams, bigrams, trigrams, quadgrams, known) in zip(languages, tables):
        out.write('    {"%s", U"%s"sv, %.1f,\n' % (lang, alphabet, words))
        out.write(literal("     ", unigrams) + ",\n")
        out.write(literal("     ", bigrams) + ",\n")
        out.write(literal("     ", trigrams) + ",\n")
        out.write(literal("     ", quadgrams) + ",\n")
        words_known, coverage, share = known
        if words_known:
            out.write("     // %d short words; the dictionary holds %.3f of the text's, which are %.4f of its words\n"
                      % (len(words_known), coverage, share))
        else:
            out.write("     // no short words looked up\n")
        out.write("     %.4f, %.4f,\n" % (coverage, share))
        out.write(literal("     U", [w + " " for w in words_known]) + "},\n")
    out.write("};\n")


def lambda_tokens(lang):
    return sum(runningtext.counts(lang).values())


if __name__ == "__main__":
    main()
