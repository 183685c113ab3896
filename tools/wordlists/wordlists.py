#!/usr/bin/env python3
"""Words of the languages the ETS code-page chooser knows, from Debian's word lists.

    import wordlists
    wordlists.LANGUAGES["fr"]   # Language(name="French", code_page="windows-1252",
                                #          code_pages=("windows-1252", "windows-1254"), ...)
    wordlists.words("fr")       # iterator of distinct words (str), deterministic
    wordlists.source("fr")      # ("hunspell-fr-classical", "1:7.0-1"), or None when not installed
    wordlists.PACKAGES          # every apt package the lists come from

LANGUAGES maps a language code to its name, the Windows code page its PCs
write (code_page) and every code page whose languages the chooser counts it
among (code_pages). Each language reads one Debian package: a hunspell
dictionary (myspell-sq for Albanian, myspell-et for Estonian), whose .dic
stems are expanded with the affix rules of its .aff (read in the encoding
its SET names; compounds are not built), or, where Debian 12 has no
hunspell dictionary (Finnish, Macedonian), the head words of a FreeDict
dictionary. The module installs nothing: `apt-get install` the PACKAGES
(--packages prints them); words() of a language whose package is missing
raises LookupError.

words(lang) yields each word once (one spelling of each word in small
letters: "Affinité" is not yielded beside "affinité"), letters only: a form
holding other signs (an apostrophe, a hyphen, a digit) yields its runs of
letters, as a name's reader sees them ("l'entrée": "l", "entrée"); a form
starting or ending with a hyphen is a part of compounds and yields nothing.
Case is kept (proper names, German nouns): fold it where it matters.

The output is bounded and deterministic: stems are taken in an order fixed
by a hash of their text (so a cut keeps every initial letter), each stem
gives at most per_stem of its forms (the shortest, which are the ones text
uses most: agglutinating languages make thousands of long forms of one
stem), and the list stops at limit words. The same packages give the same
words on every machine, whatever PYTHONHASHSEED.

Command line:
    wordlists.py --packages          the apt packages, one line
    wordlists.py --sources           language, code pages, package, version, words
    wordlists.py LANG [--limit N]    the words of LANG, one a line
"""

import argparse
import codecs
import collections
import os
import re
import subprocess
import sys
import zlib

HUNSPELL = "/usr/share/hunspell/"
DICTD = "/usr/share/dictd/"

Language = collections.namedtuple(
    "Language", "name code_page code_pages package kind path")

_W1250 = "windows-1250"
_W1251 = "windows-1251"
_W1252 = "windows-1252"
_W1253 = "windows-1253"
_W1254 = "windows-1254"
_WESTERN = (_W1252, _W1254)


def _hunspell(name, code_page, code_pages, package, dictionary):
    return Language(name, code_page, code_pages, package, "hunspell", HUNSPELL + dictionary)


def _freedict(name, code_page, code_pages, package, index):
    return Language(name, code_page, code_pages, package, "freedict", DICTD + index)


LANGUAGES = {
    # Windows-1250
    "pl": _hunspell("Polish", _W1250, (_W1250,), "hunspell-pl", "pl_PL"),
    "cs": _hunspell("Czech", _W1250, (_W1250,), "hunspell-cs", "cs_CZ"),
    "sk": _hunspell("Slovak", _W1250, (_W1250,), "hunspell-sk", "sk_SK"),
    "hu": _hunspell("Hungarian", _W1250, (_W1250,), "hunspell-hu", "hu_HU"),
    "hr": _hunspell("Croatian", _W1250, (_W1250,), "hunspell-hr", "hr_HR"),
    "sl": _hunspell("Slovenian", _W1250, (_W1250,), "hunspell-sl", "sl_SI"),
    "ro": _hunspell("Romanian", _W1250, (_W1250,), "hunspell-ro", "ro_RO"),
    "sq": _hunspell("Albanian", _W1250, (_W1250,) + _WESTERN, "myspell-sq", "sq_AL"),
    # Windows-1252 (and 1254, which writes the same letters but six)
    "de": _hunspell("German", _W1252, _WESTERN + (_W1250,), "hunspell-de-de", "de_DE"),
    "fr": _hunspell("French", _W1252, _WESTERN, "hunspell-fr-classical", "fr"),
    "es": _hunspell("Spanish", _W1252, _WESTERN, "hunspell-es", "es_ES"),
    "pt": _hunspell("Portuguese", _W1252, _WESTERN, "hunspell-pt-pt", "pt_PT"),
    "it": _hunspell("Italian", _W1252, _WESTERN, "hunspell-it", "it_IT"),
    "ca": _hunspell("Catalan", _W1252, _WESTERN, "hunspell-ca", "ca"),
    "nl": _hunspell("Dutch", _W1252, _WESTERN, "hunspell-nl", "nl"),
    "da": _hunspell("Danish", _W1252, _WESTERN, "hunspell-da", "da_DK"),
    "nb": _hunspell("Norwegian", _W1252, _WESTERN, "hunspell-no", "nb_NO"),
    "sv": _hunspell("Swedish", _W1252, _WESTERN, "hunspell-sv", "sv_SE"),
    "fi": _freedict("Finnish", _W1252, _WESTERN, "dict-freedict-fin-eng", "freedict-fin-eng.index"),
    "is": _hunspell("Icelandic", _W1252, (_W1252,), "hunspell-is", "is_IS"),
    # Windows-1254
    "tr": _hunspell("Turkish", _W1254, (_W1254,), "hunspell-tr", "tr_TR"),
    # Windows-1251
    "ru": _hunspell("Russian", _W1251, (_W1251,), "hunspell-ru", "ru_RU"),
    "uk": _hunspell("Ukrainian", _W1251, (_W1251,), "hunspell-uk", "uk_UA"),
    "be": _hunspell("Belarusian", _W1251, (_W1251,), "hunspell-be", "be_BY"),
    "bg": _hunspell("Bulgarian", _W1251, (_W1251,), "hunspell-bg", "bg_BG"),
    "sr": _hunspell("Serbian", _W1251, (_W1251,), "hunspell-sr", "sr_RS"),
    "mk": _freedict("Macedonian", _W1251, (_W1251,), "dict-freedict-mkd-bul", "freedict-mkd-bul.index"),
    # Windows-1253
    "el": _hunspell("Greek", _W1253, (_W1253,), "hunspell-el", "el_GR"),
    # Windows-1252 too: Estonian's own code page, 1257, writes "õ", "ä", "ö"
    # and "ü" at the same bytes. Listed last, so that the corpora's rows of
    # the languages above stay as they were.
    "et": _hunspell("Estonian", _W1252, _WESTERN, "myspell-et", "et_EE"),
}

# A Chinese word list whose words mix Chinese characters with Latin letters
# where Chinese writes them so ("B超", "T恤", "A座", "卡拉OK"): the package and its
# file, one word a line before its count.
CHINESE_WORDS = ("python3-jieba", "/usr/lib/python3/dist-packages/jieba/dict.txt")

# The apt packages the words come from.
PACKAGES = sorted({lang.package for lang in LANGUAGES.values()} | {CHINESE_WORDS[0]})

DEFAULT_LIMIT = 300000
DEFAULT_PER_STEM = 40


def source(lang):
    """(package, version) of the language's word list (CHINESE_WORDS for
    "zh"); None when the package is not installed."""
    package = CHINESE_WORDS[0] if lang == "zh" else LANGUAGES[lang].package
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f", "${Status}\t${Version}", package],
                             capture_output=True, text=True, check=False)
    except OSError:
        return None
    status, _, version = out.stdout.partition("\t")
    if out.returncode != 0 or not status.endswith(" installed"):
        return None
    return package, version


def chinese_words():
    """The distinct words of the Chinese word list (CHINESE_WORDS)."""
    with open(CHINESE_WORDS[1], encoding="utf-8") as f:
        return sorted({line.split(" ", 1)[0] for line in f if line.strip()})


def _hash(text):
    return zlib.crc32(text.encode("utf-8"))


_LETTER_RUN = re.compile(r"[^\W\d_]+")


def _letter_runs(form):
    return _LETTER_RUN.findall(form)


def words(lang, limit=DEFAULT_LIMIT, per_stem=DEFAULT_PER_STEM):
    """The distinct words of the language (str), at most limit of them; see the module's text."""
    language = LANGUAGES[lang]
    if not os.path.exists(language.path if language.kind == "freedict" else language.path + ".dic"):
        raise LookupError(f"{language.package} is not installed: apt-get install {language.package}")
    if language.kind == "freedict":
        reader = None
        stems = [(head, None) for head in _freedict_heads(language.path)]
    else:
        reader = _Hunspell(language.path)
        stems = reader.stems()
    stems.sort(key=lambda stem: (_hash(stem[0]), stem[0]))
    seen = set()
    for stem, flags in stems:
        forms = reader.forms(stem, flags) if reader else [stem]
        forms = [f for f in forms if not f.startswith("-") and not f.endswith("-")]
        for form in forms if len(forms) <= per_stem else _pick(forms, per_stem):
            for word in _letter_runs(form):
                key = word.lower()
                if key not in seen:
                    seen.add(key)
                    yield word
                    if len(seen) >= limit:
                        return


def stems(lang, per_stem=DEFAULT_PER_STEM):
    """Each entry of the language's dictionary: (head word, its words), the
    words being the letter runs of at most per_stem of its forms (the
    shortest), without the elided articles and pronouns some forms carry
    ("l'", "qu'"). In the order of the dictionary; every entry, no limit."""
    language = LANGUAGES[lang]
    if not os.path.exists(language.path if language.kind == "freedict" else language.path + ".dic"):
        raise LookupError(f"{language.package} is not installed: apt-get install {language.package}")
    if language.kind == "freedict":
        for head in _freedict_heads(language.path):
            runs = _letter_runs(head)
            if runs:
                yield head, runs
        return
    reader = _Hunspell(language.path)
    for stem, flags in reader.stems():
        forms = [f for f in reader.forms(stem, flags) if not f.startswith("-") and not f.endswith("-")]
        if len(forms) > per_stem:
            forms = _pick(forms, per_stem)
        runs = []
        for form in forms:
            for word in _ELIDED.sub("", form).split("'"):
                runs.extend(w for w in _letter_runs(word) if w not in runs)
        if runs:
            yield stem, runs


# An elided article or pronoun before a word ("l'", "d'", "qu'", "dell'").
_ELIDED = re.compile(r"\b[^\W\d_]{1,4}['’](?=[^\W\d_])")


def _pick(forms, count):
    return sorted(forms, key=lambda f: (len(f), _hash(f), f))[:count]


def _freedict_heads(path):
    heads = []
    with open(path, encoding="utf-8", errors="replace") as index:
        for line in index:
            head = line.split("\t", 1)[0]
            if head and not head.startswith("00database"):
                heads.append(head)
    return heads


def _encoding(name):
    name = name.strip().lower()
    name = {"microsoft-cp1251": "cp1251", "microsoft-cp1250": "cp1250", "iso8859-1": "latin-1"}.get(name, name)
    try:
        return codecs.lookup(name).name
    except LookupError:
        return "utf-8"


class _Affix:
    __slots__ = ("strip", "add", "cont", "condition")

    def __init__(self, strip, add, cont, condition):
        self.strip = strip
        self.add = add
        self.cont = cont
        self.condition = condition


class _Hunspell:
    """A reader of a hunspell .aff/.dic pair that lists each stem's forms."""

    # Forms of one stem made before the cut (a stem with many twofold suffixes makes thousands).
    MAX_RAW = 4000

    def __init__(self, path):
        self.path = path
        with open(path + ".aff", "rb") as f:
            aff = f.read()
        if aff.startswith(codecs.BOM_UTF8):
            aff = aff[len(codecs.BOM_UTF8):]
        self.encoding = "utf-8"
        self.flag_type = "char"
        self.aliases = []
        self.prefixes = {}
        self.suffixes = {}
        self.cross = {}
        self.ignore = ""
        self.need_affix = set()
        self.circumfix = set()
        self.not_alone = set()   # forbidden words and compound-only parts
        self._read_aff(aff)

    def _text(self, data):
        return data.decode(self.encoding, errors="replace")

    def _flags(self, data):
        """The flags of a flag field (an alias number where AF is used)."""
        if self.aliases and data.isdigit():
            number = int(data)
            return self.aliases[number - 1] if 0 < number <= len(self.aliases) else frozenset()
        return self._parse_flags(data)

    def _parse_flags(self, data):
        if self.flag_type == "num":
            return frozenset(p for p in data.split(b",") if p)
        if self.flag_type == "long":
            return frozenset(data[i:i + 2] for i in range(0, len(data), 2))
        if self.flag_type == "utf-8":
            return frozenset(self._text(data))
        return frozenset(data[i:i + 1] for i in range(len(data)))

    def _one_flag(self, data):
        if self.flag_type == "utf-8":
            return self._text(data)
        return data

    def _read_aff(self, aff):
        lines = aff.split(b"\n")
        for line in lines:
            fields = line.split()
            if len(fields) >= 2 and fields[0] == b"SET":
                self.encoding = _encoding(fields[1].decode("ascii", errors="replace"))
            elif len(fields) >= 2 and fields[0] == b"FLAG":
                self.flag_type = fields[1].decode("ascii", errors="replace").lower()
        for line in lines:
            fields = line.split()
            if not fields:
                continue
            key = fields[0]
            if key == b"AF" and len(fields) >= 2 and not (len(fields) == 2 and fields[1].isdigit()):
                self.aliases.append(self._parse_flags(fields[1]))
            elif key == b"IGNORE" and len(fields) >= 2:
                self.ignore = self._text(fields[1])
            elif key in (b"NEEDAFFIX", b"PSEUDOROOT") and len(fields) >= 2:
                self.need_affix.add(self._one_flag(fields[1]))
            elif key == b"CIRCUMFIX" and len(fields) >= 2:
                self.circumfix.add(self._one_flag(fields[1]))
            elif key in (b"FORBIDDENWORD", b"ONLYINCOMPOUND") and len(fields) >= 2:
                self.not_alone.add(self._one_flag(fields[1]))
            elif key in (b"PFX", b"SFX") and len(fields) >= 4:
                self._read_affix(key == b"PFX", fields)

    def _read_affix(self, prefix, fields):
        flag = self._one_flag(fields[1])
        table = self.prefixes if prefix else self.suffixes
        if flag not in table and len(fields) == 4 and fields[3].isdigit():
            table[flag] = []
            self.cross[flag] = fields[2] == b"Y"
            return
        if flag not in table or len(fields) < 4:
            return
        strip = b"" if fields[2] == b"0" else fields[2]
        add, _, cont = fields[3].partition(b"/")
        add = b"" if add == b"0" else add
        condition = fields[4] if len(fields) >= 5 else b"."
        strip_text, add_text = self._text(strip), self._text(add)
        for c in self.ignore:
            add_text = add_text.replace(c, "")
        pattern = self._condition(self._text(condition), prefix)
        table[flag].append(_Affix(strip_text, add_text, self._flags(cont) if cont else frozenset(), pattern))

    @staticmethod
    def _condition(condition, prefix):
        if condition == ".":
            return None
        parts = []
        i = 0
        while i < len(condition):
            c = condition[i]
            if c == "[":
                end = condition.find("]", i + 1)
                if end < 0:
                    end = len(condition)
                body = condition[i + 1:end]
                negate = body.startswith("^")
                body = body[1:] if negate else body
                parts.append("[" + ("^" if negate else "") + "".join(re.escape(x) for x in body) + "]")
                i = end + 1
            elif c == ".":
                parts.append(".")
                i += 1
            else:
                parts.append(re.escape(c))
                i += 1
        pattern = "".join(parts)
        return re.compile("^" + pattern if prefix else pattern + "$", re.S)

    @staticmethod
    def _suffixed(word, affix):
        if affix.strip and not word.endswith(affix.strip):
            return None
        if affix.condition is not None and not affix.condition.search(word):
            return None
        base = word[:len(word) - len(affix.strip)] if affix.strip else word
        return base + affix.add if base or affix.add else None

    @staticmethod
    def _prefixed(word, affix):
        if affix.strip and not word.startswith(affix.strip):
            return None
        if affix.condition is not None and not affix.condition.search(word):
            return None
        rest = word[len(affix.strip):]
        return affix.add + rest if rest or affix.add else None

    def _alone(self, flags):
        """Whether a form whose affix or stem carries these flags is a word by itself."""
        return not (flags & self.need_affix or flags & self.circumfix or flags & self.not_alone)

    def _forms(self, word, flags):
        if flags & self.not_alone:
            return
        if not flags & self.need_affix:
            yield word
        prefix_flags = [f for f in flags if f in self.prefixes]
        for flag in sorted(f for f in flags if f in self.suffixes):
            cross = self.cross[flag]
            for sfx in self.suffixes[flag]:
                form = self._suffixed(word, sfx)
                if form is None or sfx.cont & self.not_alone:
                    continue
                if self._alone(sfx.cont):
                    yield form
                for flag2 in sorted(f for f in sfx.cont if f in self.suffixes):
                    for sfx2 in self.suffixes[flag2]:
                        form2 = self._suffixed(form, sfx2)
                        if form2 is not None and self._alone(sfx2.cont):
                            yield form2
                if not cross:
                    continue
                for pflag in sorted(prefix_flags + [f for f in sfx.cont if f in self.prefixes]):
                    if not self.cross[pflag]:
                        continue
                    for pfx in self.prefixes[pflag]:
                        both = self._prefixed(form, pfx)
                        if both is not None and not (pfx.cont & self.not_alone):
                            yield both
        for flag in sorted(prefix_flags):
            for pfx in self.prefixes[flag]:
                form = self._prefixed(word, pfx)
                if form is not None and self._alone(pfx.cont):
                    yield form

    def forms(self, stem, flags):
        """The stem's distinct forms, the stem first where it is a word by itself."""
        forms = []
        seen = set()
        for form in self._forms(stem, flags):
            if form not in seen:
                seen.add(form)
                forms.append(form)
                if len(forms) >= self.MAX_RAW:
                    break
        return forms

    def stems(self):
        """[(stem, flags)] in the order of the .dic."""
        with open(self.path + ".dic", "rb") as f:
            data = f.read()
        if data.startswith(codecs.BOM_UTF8):
            data = data[len(codecs.BOM_UTF8):]
        result = []
        lines = data.split(b"\n")
        for line in lines[1:]:
            entry = line.split(b"\t", 1)[0].strip()
            if not entry or entry.startswith(b"#"):
                continue
            slash = entry.find(b"/")
            while slash > 0 and entry[slash - 1:slash] == b"\\":
                slash = entry.find(b"/", slash + 1)
            if slash > 0:
                word = entry[:slash].replace(b"\\/", b"/")
                flags = self._flags(entry[slash + 1:].split()[0]) if entry[slash + 1:].split() else frozenset()
            else:
                word, flags = entry.split()[0], frozenset()
            text = self._text(word)
            for c in self.ignore:
                text = text.replace(c, "")
            result.append((text, flags))
        return result


def _main():
    parser = argparse.ArgumentParser(description="Words of Debian's word lists, per language.")
    parser.add_argument("lang", nargs="?", help="language code: " + " ".join(LANGUAGES))
    parser.add_argument("--limit", type=int, default=DEFAULT_LIMIT)
    parser.add_argument("--per-stem", type=int, default=DEFAULT_PER_STEM)
    parser.add_argument("--packages", action="store_true", help="print the apt packages needed")
    parser.add_argument("--sources", action="store_true", help="print each language's package and version")
    args = parser.parse_args()
    if args.packages:
        print(" ".join(PACKAGES))
        return 0
    if args.sources:
        missing = []
        for code, lang in LANGUAGES.items():
            src = source(code)
            if src is None:
                missing.append(lang.package)
                print(f"{code}\t{lang.name}\t{','.join(lang.code_pages)}\t{lang.package}\tnot installed")
                continue
            count = sum(1 for _ in words(code, args.limit, args.per_stem))
            print(f"{code}\t{lang.name}\t{','.join(lang.code_pages)}\t{src[0]}\t{src[1]}\t{count}")
        if missing:
            print("apt-get install " + " ".join(sorted(set(missing))), file=sys.stderr)
            return 1
        return 0
    if args.lang not in LANGUAGES:
        parser.error("name a language: " + " ".join(LANGUAGES))
    if source(args.lang) is None:
        print(f"{LANGUAGES[args.lang].package} is not installed: apt-get install "
              + LANGUAGES[args.lang].package, file=sys.stderr)
        return 1
    out = sys.stdout
    for word in words(args.lang, args.limit, args.per_stem):
        out.write(word + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(_main())
