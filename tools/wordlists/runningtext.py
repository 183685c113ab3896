#!/usr/bin/env python3
"""Running text of the languages the ETS code-page chooser knows, from Debian's packages.

    import runningtext
    runningtext.counts("fr")     # collections.Counter: word -> how often running text writes it
    runningtext.glued("fr")      # collections.Counter: what text writes glued after a number ("ème", "º")
    runningtext.segments("fr")   # iterator of (kind, text): one sentence, line or message each
    runningtext.sources("fr")    # [(kind, package, version, files)] that were read
    runningtext.LANGUAGES        # the codes: wordlists.LANGUAGES and "en"

A word is a run of letters as a name's reader sees it (wordlists.py: no
digits, no apostrophe, no hyphen), case kept as the text writes it; counts()
counts every occurrence, so "à", "de", "и" weigh as often as text uses them.
What follows a number, glued to it, is counted apart by glued(): the run of
letters of an ordinal or a unit ("2ème", "5è", "1r", "64bit"), or an ordinal
indicator ("1º", "1.ª", "25ºC") with the letters glued after it.
The order of segments() and the counts are the same on every machine with
the same packages, whatever PYTHONHASHSEED.

What is read, per language, where installed:
- "man": the translated manual pages, /usr/share/man/<lang>/ (manpages-<lang>
  and the translations other packages ship), gzipped roff with the markup
  stripped: requests, escapes, bold spans (commands and options), tag lines
  and example blocks go.
- "qt": the toolkit's translations, /usr/share/qt6/translations/*_<lang>.qm
  (qt6-translations-l10n), turned into .ts by lconvert (qt6-l10n-tools).
- "mo": the message catalogs of a fixed set of gettext domains,
  /usr/share/locale/<lang>/LC_MESSAGES/<domain>.mo, iso-codes' among them.
English ("en"), the text every language's names share, is the messages'
source texts: the msgids of the same domains and the .ts sources.
Icelandic, Albanian, Belarusian and Estonian have no manual pages and no
toolkit translation in Debian 12: only their message catalogs (which are UI
texts, short like names).

Command line:
    runningtext.py --sources [LANG...]       kind, package, version, files, words
    runningtext.py LANG [--top N]            count and word, most frequent first
    runningtext.py LANG --segments           the segments, one a line
    runningtext.py [LANG...] --signs CHARS   how often each sign is written, and before a letter
                                             (every language where none is named)
"""

import argparse
import collections
import functools
import gzip
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wordlists  # noqa: E402

MAN = "/usr/share/man/"
QT = "/usr/share/qt6/translations/"
LOCALE = "/usr/share/locale/"
LCONVERT = ("/usr/lib/qt6/bin/lconvert", "lconvert6", "lconvert")

LANGUAGES = list(wordlists.LANGUAGES) + ["en"]

# The folder names a language's text is under, where Debian's differ from its code.
_FOLDERS = {"pt": ("pt", "pt_PT", "pt_BR"), "nb": ("nb", "no")}

# The gettext domains read: UI texts of common programs, in many languages.
DOMAINS = (
    "iso_3166-1", "iso_3166-3", "iso_639-2", "iso_639-5", "iso_4217", "iso_15924",
    "glib20", "gtk20", "gtk20-properties", "gdk-pixbuf", "at-spi2-core", "Linux-PAM",
    "xdg-user-dirs", "shared-mime-info", "python-apt", "software-properties", "PackageKit",
    "gstreamer-1.0", "gsettings-desktop-schemas", "xkeyboard-config", "coreutils", "findutils",
    "grep", "sed", "tar", "diffutils", "wget", "libc", "gettext-runtime", "gettext-tools", "make",
    "systemd", "shadow", "apt", "libapt-pkg6.0", "dpkg", "bash", "git", "psmisc", "adduser",
    "man-db", "polkit-1", "appstream", "avahi", "openbox",
)

_LETTER_RUN = re.compile(r"[^\W\d_]+")
# A number not glued to letters before it, then what is glued after it: an
# ordinal indicator (after a point too: "1.º") and the letters after it, or
# a run of letters.
_GLUED = re.compile(r"(?<![^\W_])[0-9]+(?:\.(?=[ºª]))?([ºª][^\W\d_ºª]*|[^\W\d_ºª]+)")


def folders(lang):
    return _FOLDERS.get(lang, (lang,))


@functools.lru_cache(maxsize=None)
def _owners():
    """Every file of the folders read, by the package that installed it."""
    owners = {}
    info = "/var/lib/dpkg/info/"
    for name in sorted(os.listdir(info)) if os.path.isdir(info) else []:
        if not name.endswith(".list"):
            continue
        package = name[:-len(".list")].split(":")[0]
        with open(info + name, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith((MAN, QT, LOCALE)):
                    owners[line.rstrip("\n")] = package
    return owners


def _package_of(path):
    """(package, version) that installed the file; None when dpkg does not know it."""
    package = _owners().get(path)
    return (package, _version(package)) if package else None


@functools.lru_cache(maxsize=None)
def _version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                         capture_output=True, text=True, check=False)
    return out.stdout.strip()


def _man_files(lang):
    files = []
    for folder in folders(lang):
        root = MAN + folder
        for path, _, names in os.walk(root):
            files.extend(os.path.join(path, n) for n in names if n.endswith(".gz"))
    return sorted(f for f in files if not os.path.islink(f))


def _qt_files(lang):
    if not os.path.isdir(QT):
        return []
    wanted = {"_%s.qm" % f for f in folders(lang)}
    return sorted(QT + n for n in os.listdir(QT) if any(n.endswith(w) for w in wanted))


def _mo_files(lang):
    files = []
    for folder in folders(lang):
        for domain in DOMAINS:
            path = "%s%s/LC_MESSAGES/%s.mo" % (LOCALE, folder, domain)
            if os.path.exists(path):
                files.append(path)
    return files


def _english_files():
    """The catalogs whose source texts are the English text: German's, the fullest."""
    return _mo_files("de"), _qt_files("de")


def sources(lang):
    """[(kind, package, version, number of files)] of the language's text."""
    if lang == "en":
        mo, qt = _english_files()
        groups = [("mo msgid", mo), ("qt source", qt)]
    else:
        groups = [("man", _man_files(lang)), ("qt", _qt_files(lang)), ("mo", _mo_files(lang))]
    result = []
    for kind, files in groups:
        by_package = collections.Counter()
        for path in files:
            owner = _package_of(path) or ("(no package)", "")
            by_package[owner] += 1
        for (package, version), n in sorted(by_package.items()):
            result.append((kind, package, version, n))
    return result


# --- manual pages ---

# groff's names of accented letters: an accent and a letter.
_ACCENTS = {"'": "\u0301", "`": "\u0300", "^": "\u0302", ":": "\u0308", "~": "\u0303",
            ",": "\u0327", "v": "\u030C", "o": "\u030A", "-": "\u0304", "u": "\u0306", ".": "\u0307"}
_SPECIAL = {"ss": "ß", "ae": "æ", "AE": "Æ", "oe": "œ", "OE": "Œ", "/o": "ø", "/O": "Ø", "/l": "ł",
            "/L": "Ł", "-D": "Ð", "Sd": "ð", "TP": "Þ", "Tp": "þ", ".i": "ı", "Fo": "«", "Fc": "»",
            "fo": "‹", "fc": "›", "lq": "“", "rq": "”", "oq": "‘", "cq": "’", "aq": "'", "dq": '"',
            "Bq": "„", "bq": "‚", "em": "—", "en": "–", "hy": "-", "bu": "•", "co": "©", "rg": "®",
            "de": "°", "mc": "µ", "tm": "™", "ti": "~", "ha": "^", "rs": "\\", "sl": "/", "at": "@",
            "sh": "#", "Do": "$", "lB": "[", "rB": "]", "lC": "{", "rC": "}", "la": "⟨", "ra": "⟩"}
_STRINGS = {"Aq": "'", "lq": "“", "rq": "”", "R": "®", "Tm": "™", "Fo": "«", "Fc": "»"}


def _special(name):
    if name in _SPECIAL:
        return _SPECIAL[name]
    if len(name) == 2 and name[0] in _ACCENTS and name[1].isalpha():
        return unicodedata.normalize("NFC", name[1] + _ACCENTS[name[0]])
    if len(name) == 2 and name[1] in _ACCENTS and name[0].isalpha():
        return unicodedata.normalize("NFC", name[0] + _ACCENTS[name[1]])
    if re.fullmatch(r"u[0-9A-Fa-f]{4,5}(_[0-9A-Fa-f]{4,5})*", name):
        return unicodedata.normalize("NFC", "".join(chr(int(p.lstrip("u"), 16)) for p in name.split("_")))
    if name.startswith("char") and name[4:].isdigit():
        return chr(int(name[4:]))
    return " "


_ESCAPE = re.compile(r"""\\(?:
      \((?P<two>..)                     # \(xx
    | \[(?P<long>[^\]]*)\]              # \[name]
    | \*(?:\((?P<str2>..)|\[(?P<strl>[^\]]*)\]|(?P<str1>.))   # strings
    | f(?:\(..|\[[^\]]*\]|.)            # fonts
    | [sS][-+]?(?:\(..|\[[^\]]*\]|'[^']*'|\d\d?)  # sizes
    | [hvwlLoDbxXCRZNSA]'[^']*'          # motions, widths, lines
    | n(?:\(..|\[[^\]]*\]|.)            # registers
    | [gkzVYm$](?:\(..|\[[^\]]*\]|.)    # more registers, colours
    | (?P<plain>.)                      # the rest
    )""", re.X)

# A bold span: commands, options and file names, which stay in English.
_BOLD = re.compile(r"\\f(?:B|\(BI|\[B\]|\[BI\]|3)(.*?)(?=\\f|$)")


def _unescape(line):
    line = _BOLD.sub(" ", line)

    def replace(m):
        if m.group("two") is not None:
            return _special(m.group("two"))
        if m.group("long") is not None:
            return _special(m.group("long"))
        for g in ("str2", "strl", "str1"):
            if m.group(g) is not None:
                return _STRINGS.get(m.group(g), " ")
        plain = m.group("plain")
        if plain is None:
            return ""
        return {"-": "-", " ": " ", "~": " ", "0": " ", "e": "\\", "\\": "\\", "'": "'", "`": "`",
                ".": ".", "t": " "}.get(plain, "")
    return _ESCAPE.sub(replace, line)


# Requests whose arguments are text of the page; any other request's are not.
_TEXT_REQUESTS = {"SH", "SS", "Sh", "Ss", "Nd", "I", "IR", "RI", "SM", "IP", "Pp", "PP", "LP", "P"}
# Blocks of examples, code or definitions: skipped.
_SKIP_FROM = {"nf": "fi", "EX": "EE", "Bd": "Ed", "de": "..", "ig": "..", "am": "..", "ds": None,
              "TS": "TE", "EQ": "EN", "PS": "PE"}


def man_segments(text):
    """The running text of a manual page's roff source, a paragraph line each."""
    skip_until = None
    tag_line = False
    for raw in text.split("\n"):
        if skip_until is not None:
            if raw.startswith("." + skip_until) or raw.startswith("'" + skip_until):
                skip_until = None
            continue
        if raw.startswith((".\\\"", "'\\\"", '\\"')):
            continue
        raw = re.sub(r'(?<!\\)\\".*', "", raw)
        if raw[:1] in (".", "'"):
            parts = raw[1:].strip().split(None, 1)
            if not parts:
                continue
            request = parts[0]
            if request in _SKIP_FROM:
                skip_until = _SKIP_FROM[request]
                continue
            tag_line = request == "TP"
            if request in _TEXT_REQUESTS and len(parts) > 1:
                line = parts[1]
                if request == "IP":
                    line = line.split('"')[1] if line.startswith('"') and line.count('"') >= 2 else ""
                yield _unescape(line.replace('"', " "))
            continue
        if tag_line:   # the tag of a .TP paragraph: an option or a name
            tag_line = False
            continue
        yield _unescape(raw)


def _read_man(path):
    with gzip.open(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


# --- messages ---

_FORMAT = re.compile(r"%(?:\d+\$)?[-+ #0']*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|q|j|z|t|I)?[a-zA-Z%]"
                     r"|%L?\d+|\$\{[^}]*\}|\{[^}]*\}|<[^>]*>|&(?:[a-z]+|#\d+);")


def clean_message(text):
    """A UI message as text: formats, markup and mnemonics ("&File", "_File") go."""
    text = _FORMAT.sub(" ", text)
    text = re.sub(r"&(?=\w)", "", text)
    text = re.sub(r"(?<![\w])_(?=\w)", "", text)
    return text


def _lconvert():
    for tool in LCONVERT:
        try:
            subprocess.run([tool, "-help"], capture_output=True, check=False)
            return tool
        except OSError:
            continue
    raise LookupError("lconvert is not installed: apt-get install qt6-l10n-tools")


def qt_messages(path, source=False):
    """The translations (or the source texts) of a .qm file."""
    out = subprocess.run([_lconvert(), "-i", path, "-of", "ts", "-o", "-"],
                         capture_output=True, check=True)
    root = ElementTree.fromstring(out.stdout)
    for message in root.iter("message"):
        if source:
            node = message.find("source")
            if node is not None and node.text:
                yield node.text
            continue
        node = message.find("translation")
        if node is None:
            continue
        forms = node.findall("numerusform")
        for text in [f.text for f in forms] if forms else [node.text]:
            if text:
                yield text


def mo_messages(path, source=False):
    """The translations (or the msgids) of a gettext .mo file, in the file's order."""
    import struct
    with open(path, "rb") as f:
        data = f.read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412de else ">"
    _, count, originals, translations = struct.unpack(order + "4I", data[4:20])
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[originals + 8 * i:originals + 8 * i + 8])
        msgid = data[offset:offset + length]
        if not msgid:   # the header
            continue
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i:translations + 8 * i + 8])
        text = msgid if source else data[offset:offset + length]
        for part in text.split(b"\0"):
            if b"\x04" in part:   # a context before the message
                part = part.split(b"\x04", 1)[1]
            yield part.decode("utf-8", errors="replace")


# --- per language ---

def segments(lang):
    """(kind, text) of the language's running text, in a fixed order."""
    if lang == "en":
        mo, qt = _english_files()
        seen = set()
        for path in mo:
            for text in mo_messages(path, source=True):
                if text not in seen:
                    seen.add(text)
                    yield "mo", clean_message(text)
        for path in qt:
            for text in qt_messages(path, source=True):
                if text not in seen:
                    seen.add(text)
                    yield "qt", clean_message(text)
        return
    for path in _man_files(lang):
        for line in man_segments(_read_man(path)):
            if line.strip():
                yield "man", line
    for path in _qt_files(lang):
        for text in qt_messages(path):
            yield "qt", clean_message(text)
    for path in _mo_files(lang):
        for text in mo_messages(path):
            yield "mo", clean_message(text)


def words(text):
    """The words of a text, as a name's reader sees them."""
    return _LETTER_RUN.findall(unicodedata.normalize("NFC", text))


@functools.lru_cache(maxsize=None)
def counts(lang):
    """Counter of each word of the language's running text (case as written)."""
    counter = collections.Counter()
    for _, text in segments(lang):
        counter.update(words(text))
    return counter


@functools.lru_cache(maxsize=None)
def glued(lang):
    """Counter of what the language's running text writes glued after a
    number (case as written): a run of letters, or an ordinal indicator and
    the letters after it."""
    counter = collections.Counter()
    for _, text in segments(lang):
        counter.update(m.group(1) for m in _GLUED.finditer(unicodedata.normalize("NFC", text)))
    return counter


def _main():
    parser = argparse.ArgumentParser(description="Running text of Debian's packages, per language.")
    parser.add_argument("lang", nargs="*", help="language codes: " + " ".join(LANGUAGES))
    parser.add_argument("--sources", action="store_true", help="print what each language's text is read from")
    parser.add_argument("--segments", action="store_true", help="print the segments of the text")
    parser.add_argument("--top", type=int, default=0, help="print only the N most frequent words")
    parser.add_argument("--signs", metavar="CHARS",
                        help="how often the text writes each of the signs, and before a letter, per language")
    args = parser.parse_args()
    langs = args.lang or (LANGUAGES if args.sources or args.signs else [])
    unknown = [lang for lang in langs if lang not in LANGUAGES]
    if unknown or not langs:
        parser.error("name a language: " + " ".join(LANGUAGES))
    out = sys.stdout
    if args.sources:
        for lang in langs:
            total = sum(counts(lang).values())
            for kind, package, version, files in sources(lang):
                out.write(f"{lang}\t{kind}\t{package}\t{version}\t{files}\n")
            out.write(f"{lang}\twords\t{total}\n")
        return 0
    if args.signs:
        written = {sign: collections.Counter() for sign in args.signs}
        before_letter = {sign: collections.Counter() for sign in args.signs}
        for lang in langs:
            for _, text in segments(lang):
                text = unicodedata.normalize("NFC", text)
                for i, c in enumerate(text):
                    if c in written:
                        written[c][lang] += 1
                        before_letter[c][lang] += text[i + 1:i + 2].isalpha()
        for sign in args.signs:
            per = " ".join(f"{lang} {n}" + (f" ({before_letter[sign][lang]} before a letter)"
                                            if before_letter[sign][lang] else "")
                           for lang, n in written[sign].items())
            out.write(f"{sign}\t{sum(written[sign].values())}\t{sum(before_letter[sign].values())}\t{per}\n")
        return 0
    for lang in langs:
        if args.segments:
            for kind, text in segments(lang):
                out.write(f"{kind}\t{' '.join(text.split())}\n")
            continue
        ranked = sorted(counts(lang).items(), key=lambda item: (-item[1], item[0]))
        for word, n in ranked[:args.top or None]:
            out.write(f"{n}\t{word}\n")
    return 0


if __name__ == "__main__":
    sys.exit(_main())
