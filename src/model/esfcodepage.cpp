#include "model/esfcodepage.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

// Every code page reads every byte, so the choice weighs what each reading
// makes of the whole text, in points of implausibility:
//  - a byte the code page lacks (a C1 control, a replacement character): 20;
//    a private-use character: 6;
//  - a CJK character by how common it is: none for the 6,700 most common of
//    simplified and traditional Chinese (GB2312's first level, Big5's
//    frequent characters), 2 for their second levels, 4 beyond; 2 more
//    between two ASCII letters. Chinese read as Chinese gives common
//    characters, Cyrillic or Greek read as GB18030 mostly rare ones, and a
//    Latin letter before a Chinese character ("A区") is no word;
//  - a combining mark, a spacing accent or a box-drawing piece: 4; a letter
//    of an alphabet no candidate writes: 2;
//  - a symbol glued to a letter ("£azienka", "40©O", "¨C"): 4; quotes,
//    brackets, dashes, "°", "²" after a letter, "·" between letters pass;
//  - in a word: letters of two alphabets, 4 for each letter beyond ASCII; a
//    small letter before a capital, or two capitals before a small letter,
//    with a letter beyond ASCII among them: 2; a Latin word of mostly
//    accented letters (three or more): 2; a Cyrillic or Greek word of three
//    letters or more without a vowel, a Greek final sigma inside a word or a
//    plain sigma at its end: 2;
//  - the accented Latin letters of a Windows-1250, -1252 or -1254 reading
//    must all belong to one language of that code page, each where the
//    language puts it (Italian "ò" ends a word, Icelandic "þ" starts one),
//    and not in a word holding letters that language lacks (Italian "k",
//    "y"): 4 for each letter outside the best language; Icelandic "ý" costs
//    1, so that "ı" reads Turkish. The Cyrillic letters of a Windows-1251
//    reading must belong to one language: 4 for each outside.
// The least implausible reading wins, ties in the order of codePages(). A
// single short word may read right in two code pages ("Kuchyň" is Italian
// "Kuchyò" too, unless the file holds more); the import window shows the
// names and lets the installer choose.

namespace esfcodepage {

namespace {

using Text = QList<char32_t>;

// The length of the GB18030 character at data[i]: 1 for an ASCII byte and
// for code page 936's euro sign 0x80, 2 for a first byte 0x81..0xFE and a
// second 0x40..0x7E or 0x80..0xFE, 4 for 0x81..0xFE, a digit, 0x81..0xFE, a
// digit; 0 where the bytes are no such character.
int gb18030Length(const QByteArray &data, qsizetype i)
{
    const auto at = [&data](qsizetype k) { return k < data.size() ? uchar(data.at(k)) : uchar(0); };
    const auto inRange = [](uchar c, uchar low, uchar high) { return c >= low && c <= high; };
    const uchar first = at(i);
    if (first <= 0x80)
        return 1;
    if (first == 0xFF)
        return 0;
    const uchar second = at(i + 1);
    if (inRange(second, '0', '9'))
        return inRange(at(i + 2), 0x81, 0xFE) && inRange(at(i + 3), '0', '9') ? 4 : 0;
    return inRange(second, 0x40, 0x7E) || inRange(second, 0x80, 0xFE) ? 2 : 0;
}

// Bytes read as GB18030, with code page 936's euro sign 0x80 (a character of
// its own there; GB18030 has it at 0xA2 0xE3).
QString fromGb18030(const QByteArray &data)
{
    QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
    if (!data.contains('\x80'))
        return gb18030->toUnicode(data);
    QByteArray bytes;
    bytes.reserve(data.size() + 1);
    for (qsizetype i = 0; i < data.size();) {
        const int length = qMax(1, gb18030Length(data, i));
        if (uchar(data.at(i)) == 0x80)
            bytes.append("\xA2\xE3", 2);
        else
            bytes.append(data.constData() + i, length);
        i += length;
    }
    return gb18030->toUnicode(bytes);
}

// --- Characters ---

enum class Script { Latin, Greek, Cyrillic, Other };

bool isAscii(char32_t c)
{
    return c < 0x80;
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
        || c >= 0x20000;
}

bool isFullWidth(char32_t c)
{
    return c >= 0xFF00 && c <= 0xFFEF;
}

bool isOrdinal(char32_t c)
{
    return c == U'ª' || c == U'º';
}

Script scriptOf(char32_t c)
{
    if (isAscii(c))
        return Script::Latin;
    const QChar::Script script = QChar::script(c);
    if (script == QChar::Script_Latin && (c < 0x180 || (c >= 0x1E00 && c < 0x1F00)) && !isOrdinal(c))
        return Script::Latin;
    if (script == QChar::Script_Greek && c >= 0x370 && c < 0x400)
        return Script::Greek;
    if ((c >= 0x400 && c < 0x460) || (c >= 0x490 && c < 0x4C0))
        return Script::Cyrillic;
    return Script::Other;
}

bool isLetter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase: case QChar::Letter_Lowercase: case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier: case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

bool isSymbolOrNumber(QChar::Category category)
{
    return (category >= QChar::Number_DecimalDigit && category <= QChar::Number_Other)
        || (category >= QChar::Punctuation_Connector && category <= QChar::Symbol_Other);
}

// A letter of the alphabets words are made of here: Latin, Greek, Cyrillic.
bool isAlphabetic(char32_t c)
{
    return isLetter(c) && !isHan(c) && !isOrdinal(c) && !isFullWidth(c) && scriptOf(c) != Script::Other;
}

char32_t lower(char32_t c)
{
    return QChar::toLower(c);
}

bool contains(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// How common a CJK character of U+4E00..U+9FFF is: 0 among GB2312's first
// level and Big5's frequent characters, 1 among their second levels, else 2.
int hanRarity(char32_t c)
{
    static const std::vector<uchar> classes = [] {
        std::vector<uchar> table(0xA000 - 0x4E00, 2);
        const auto mark = [&table](const char *codec, int leadLow, int leadHigh, int trailLow, int trailHigh,
                                   uchar rarity) {
            QTextCodec *decoder = QTextCodec::codecForName(codec);
            for (int lead = leadLow; lead <= leadHigh; ++lead) {
                for (int trail = trailLow; trail <= trailHigh; ++trail) {
                    const char pair[2] = {char(lead), char(trail)};
                    const QString s = decoder->toUnicode(pair, 2);
                    if (s.size() == 1 && s.at(0).unicode() >= 0x4E00 && s.at(0).unicode() < 0xA000) {
                        uchar &entry = table[s.at(0).unicode() - 0x4E00];
                        entry = qMin(entry, rarity);
                    }
                }
            }
        };
        mark("GB18030", 0xB0, 0xD7, 0xA1, 0xFE, 0);
        mark("Big5", 0xA4, 0xC6, 0x40, 0x7E, 0);
        mark("Big5", 0xA4, 0xC5, 0xA1, 0xFE, 0);
        mark("GB18030", 0xD8, 0xF7, 0xA1, 0xFE, 1);
        mark("Big5", 0xC9, 0xF9, 0x40, 0x7E, 1);
        mark("Big5", 0xC9, 0xF9, 0xA1, 0xFE, 1);
        return table;
    }();
    return c >= 0x4E00 && c < 0xA000 ? classes[c - 0x4E00] : 2;
}

// --- Languages ---

// Where a language puts one of its letters in a word.
enum class Place {
    Anywhere,
    Last,              // ends the word (Italian "città")
    NotFirst,
    First,             // Icelandic "þ"
    BeforeVowel,       // Spanish "ñ", Portuguese "ã", "õ"
    AfterVowel,        // French "ë", "ï" (Noël, naïf)
    BeforeConsonant,   // or last: Catalan "à", "è", "ò"
    AfterConsonant,    // or first: Danish "æ", "ø", "å"
    BeforeUOrI         // or first: French "œ" (cœur, œil)
};

bool isVowel(char32_t c)
{
    return contains(U"aeiouyáéíóúàèìòùâêîôûäëïöüãõåæøœ", c);
}

struct Language {
    QHash<char32_t, Place> letters;   // accented letters, lower case
    std::u32string foreign;           // ASCII letters its words lack
};

// "letters[:place] ... [/foreign]", places: L N F V A C P U; "é" is taken
// everywhere (Café, Séance).
Language language(std::u32string_view spec)
{
    Language lang;
    lang.letters.insert(U'é', Place::Anywhere);
    const size_t slash = spec.find(U'/');
    if (slash != std::u32string_view::npos) {
        lang.foreign = spec.substr(slash + 1);
        spec = spec.substr(0, slash);
    }
    size_t start = 0;
    while (start < spec.size()) {
        size_t end = spec.find(U' ', start);
        if (end == std::u32string_view::npos)
            end = spec.size();
        std::u32string_view part = spec.substr(start, end - start);
        Place place = Place::Anywhere;
        const size_t colon = part.find(U':');
        if (colon != std::u32string_view::npos) {
            switch (part.at(colon + 1)) {
            case U'L': place = Place::Last; break;
            case U'N': place = Place::NotFirst; break;
            case U'F': place = Place::First; break;
            case U'V': place = Place::BeforeVowel; break;
            case U'A': place = Place::AfterVowel; break;
            case U'C': place = Place::BeforeConsonant; break;
            case U'P': place = Place::AfterConsonant; break;
            case U'U': place = Place::BeforeUOrI; break;
            default: break;
            }
            part = part.substr(0, colon);
        }
        for (char32_t c : part)
            lang.letters.insert(c, place);
        start = end + 1;
    }
    return lang;
}

struct Languages {
    std::vector<Language> windows1250;
    std::vector<Language> windows1252;
    std::vector<Language> windows1254;
    std::vector<QSet<char32_t>> windows1251;
    const Language *icelandic = nullptr;
};

QSet<char32_t> letterSet(std::u32string_view letters)
{
    return QSet<char32_t>(letters.begin(), letters.end());
}

const Languages &languages()
{
    static const Languages all = [] {
        Languages l;
        const std::u32string_view german = U"äöü ß:N";
        const std::u32string_view albanian = U"çë";
        // French, German, Spanish, Portuguese, Italian, Catalan, Dutch,
        // Danish and Norwegian, Swedish, Finnish, Albanian; Icelandic.
        const std::vector<std::u32string_view> western = {
            U"âçêîôû œ:U è à:L ù:L ë:A ï:A", german, U"áíóúü ñ:V/kw", U"áâàçêíóôú ã:V õ:V/kwy",
            U"àèéìòù:L/jkwxy", U"çíóúü àèò:C ï:A/kwy", U"áíóúè ëïöü:A", U"æøå:P", U"åäö", U"åäöšž", albanian};
        for (std::u32string_view spec : western) {
            l.windows1252.push_back(language(spec));
            l.windows1254.push_back(language(spec));
        }
        l.windows1252.push_back(language(U"áíóúýö æ:P ð:N þ:F"));
        l.windows1254.push_back(language(U"çıöşüâîû ğ:N"));   // Turkish
        // Polish, Czech, Slovak, Hungarian, Croatian and Slovenian, Romanian, German, Albanian.
        for (std::u32string_view spec : {std::u32string_view(U"ąćęłńóśźż"), std::u32string_view(U"áčďěíňóřšťúůýž"),
                                         std::u32string_view(U"áäčďíĺľňóôŕšťúýž"), std::u32string_view(U"áíóöőúüű"),
                                         std::u32string_view(U"čćđšž"), std::u32string_view(U"ăâîşţ"), german, albanian})
            l.windows1250.push_back(language(spec));
        // Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian.
        const std::u32string_view russian = U"абвгдежзийклмнопрстуфхцчшщъыьэюяё";
        const QSet<char32_t> ru = letterSet(russian);
        l.windows1251 = {ru, (ru - letterSet(U"ёъыэ")) | letterSet(U"єіїґ"),
                         (ru - letterSet(U"ищъ")) | letterSet(U"іўё"), ru - letterSet(U"ёыэ"),
                         letterSet(U"абвгдђежзијклљмнњопрстћуфхцчџш"), letterSet(U"абвгдѓежзѕијклљмнњопрстќуфхцчџш")};
        l.icelandic = &l.windows1252.back();
        return l;
    }();
    return all;
}

// One accented Latin letter of a reading, with its word.
struct LatinLetter {
    char32_t letter;   // lower case
    Text word;         // lower case
    qsizetype at;
};

bool fits(Place place, const Text &word, qsizetype at)
{
    const bool first = at == 0;
    const bool last = at + 1 == word.size();
    const char32_t before = first ? 0 : word.at(at - 1);
    const char32_t after = last ? 0 : word.at(at + 1);
    switch (place) {
    case Place::Anywhere: return true;
    case Place::Last: return last;
    case Place::NotFirst: return !first;
    case Place::First: return first;
    case Place::BeforeVowel: return !last && isVowel(after);
    case Place::AfterVowel: return !first && isVowel(before);
    case Place::BeforeConsonant: return last || !isVowel(after);
    case Place::AfterConsonant: return first || !isVowel(before);
    case Place::BeforeUOrI: return first || after == U'u' || after == U'i';
    }
    return false;
}

// Points for the letters the language lacks, or puts elsewhere, or whose
// words hold ASCII letters it lacks; Icelandic "ý" costs a point.
int outsideLanguage(const QList<LatinLetter> &letters, const Language &lang, bool icelandic)
{
    QSet<char32_t> outside;
    QSet<char32_t> rare;
    for (const LatinLetter &l : letters) {
        const auto it = lang.letters.constFind(l.letter);
        bool fit = it != lang.letters.cend() && fits(*it, l.word, l.at);
        for (char32_t c : l.word)
            fit = fit && !contains(lang.foreign, c);
        if (!fit)
            outside.insert(l.letter);
        else if (icelandic && l.letter == U'ý')
            rare.insert(l.letter);
    }
    return 4 * int(outside.size()) + int((rare - outside).size());
}

enum class Page { Utf8, Windows1252, Gb18030, Windows1254, Windows1250, Windows1251, Windows1253, Big5 };

// The points of a reading of the text in a code page (see the top of the file).
int implausibility(const Text &t, Page page)
{
    int points = 0;
    const auto at = [&t](qsizetype i) { return i >= 0 && i < t.size() ? t.at(i) : char32_t(0); };
    const auto alphabetic = [&at](qsizetype i) { return at(i) != 0 && isAlphabetic(at(i)); };

    for (qsizetype i = 0; i < t.size(); ++i) {
        const char32_t c = t.at(i);
        if (isAscii(c))
            continue;
        const QChar::Category category = QChar::category(c);
        if (c == 0xFFFD || category == QChar::Other_Control) {
            points += 20;
        } else if (c >= 0xE000 && c <= 0xF8FF) {
            points += 6;
        } else if (isHan(c)) {
            points += 2 * hanRarity(c);
            if (isAsciiLetter(at(i - 1)) && isAsciiLetter(at(i + 1)))
                points += 2;
        } else if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
                   || category == QChar::Mark_Enclosing) {
            points += 4;
        } else if (isLetter(c) && !isOrdinal(c) && !isFullWidth(c)) {
            if (scriptOf(c) == Script::Other)
                points += 2;
        } else if (category == QChar::Symbol_Modifier || c == U'¦' || c == U'¬' || c == U'¤' || c == U'¶'
                   || (c >= 0x2500 && c <= 0x257F)) {
            points += 4;
        } else if (isSymbolOrNumber(category) && !isFullWidth(c) && !(c >= 0x3000 && c <= 0x303F)) {
            const bool pairing = category == QChar::Punctuation_InitialQuote
                || category == QChar::Punctuation_FinalQuote || category == QChar::Punctuation_Open
                || category == QChar::Punctuation_Close || category == QChar::Punctuation_Dash;
            const bool both = pairing || contains(U"…°", c);
            const bool afterLetter = both || contains(U"²³¹™®©%‰", c) || (c >= 0x2100 && c <= 0x214F)
                || (c >= 0x3300 && c <= 0x33FF);
            if (c == U'·') {
                if (alphabetic(i - 1) != alphabetic(i + 1))
                    points += 4;
            } else if (c == U'¿' || c == U'¡') {
                if (alphabetic(i - 1) || !alphabetic(i + 1))
                    points += 4;
            } else if ((alphabetic(i - 1) && !afterLetter) || (alphabetic(i + 1) && !both)) {
                points += 4;
            }
        }
    }

    static const std::u32string_view cyrillicVowels = U"аеёиоуыэюяєії";
    static const std::u32string_view greekVowels = U"αεηιουωάέήίόύώϊϋΐΰ";
    QList<LatinLetter> latin;
    QSet<char32_t> cyrillic;
    for (qsizetype i = 0; i < t.size();) {
        if (!alphabetic(i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (alphabetic(end))
            ++end;
        const Text word = t.mid(i, end - i);
        i = end;
        bool ascii = false;
        uint scripts = 0;   // a bit per Script
        int beyondAscii = 0;
        int accented = 0;   // beyond ASCII, but Turkish "ı"
        for (char32_t c : word) {
            if (isAscii(c)) {
                ascii = true;
                continue;
            }
            scripts |= 1u << int(scriptOf(c));
            ++beyondAscii;
            accented += c != U'ı';
        }
        if (scripts == 0)
            continue;
        if (ascii)
            scripts |= 1u << int(Script::Latin);
        if (qPopulationCount(scripts) > 1) {
            points += 4 * beyondAscii;
            continue;
        }
        Text lowered;
        for (char32_t c : word)
            lowered.append(lower(c));
        for (qsizetype k = 0; k + 1 < word.size(); ++k) {
            const char32_t a = word.at(k), b = word.at(k + 1);
            if (QChar::isLower(a) && QChar::isUpper(b) && !(isAscii(a) && isAscii(b)) && a != U'ß')
                points += 2;
            if (k + 2 < word.size()) {
                const char32_t c = word.at(k + 2);
                if (QChar::isUpper(a) && QChar::isUpper(b) && QChar::isLower(c) && c != U'ß'
                    && !(isAscii(a) && isAscii(b) && isAscii(c)))
                    points += 2;
            }
        }
        const Script script = scripts == 1u << int(Script::Latin) ? Script::Latin
            : scripts == 1u << int(Script::Cyrillic)                 ? Script::Cyrillic
            : scripts == 1u << int(Script::Greek)                    ? Script::Greek
                                                                     : Script::Other;
        if (script == Script::Latin) {
            if (accented >= 3 && accented > word.size() - accented)
                points += 2;
            for (qsizetype k = 0; k < word.size(); ++k) {
                if (!isAscii(word.at(k)))
                    latin.append({lowered.at(k), lowered, k});
            }
        } else if (script == Script::Cyrillic) {
            for (char32_t c : lowered)
                cyrillic.insert(c);
            if (word.size() >= 3
                && std::none_of(lowered.cbegin(), lowered.cend(), [](char32_t c) { return contains(cyrillicVowels, c); }))
                points += 2;
        } else if (script == Script::Greek) {
            if (word.size() >= 3
                && std::none_of(lowered.cbegin(), lowered.cend(), [](char32_t c) { return contains(greekVowels, c); }))
                points += 2;
            if (lowered.indexOf(U'ς') >= 0 && lowered.indexOf(U'ς') < lowered.size() - 1)
                points += 2;
            if (word.size() > 1 && lowered.last() == U'σ')
                points += 2;
        }
    }

    const Languages &langs = languages();
    const std::vector<Language> *latinLanguages = page == Page::Windows1252 ? &langs.windows1252
        : page == Page::Windows1250                                          ? &langs.windows1250
        : page == Page::Windows1254                                          ? &langs.windows1254
                                                                             : nullptr;
    if (!latin.isEmpty() && latinLanguages) {
        int best = std::numeric_limits<int>::max();
        for (const Language &lang : *latinLanguages)
            best = qMin(best, outsideLanguage(latin, lang, &lang == langs.icelandic));
        points += best;
    }
    if (!cyrillic.isEmpty() && page == Page::Windows1251) {
        qsizetype best = std::numeric_limits<qsizetype>::max();
        for (const QSet<char32_t> &lang : langs.windows1251)
            best = qMin(best, (cyrillic - lang).size());
        points += 4 * int(best);
    }
    return points;
}

Page pageOf(const QByteArray &codec)
{
    static const QHash<QByteArray, Page> pages = {
        {"UTF-8", Page::Utf8}, {"windows-1252", Page::Windows1252}, {"GB18030", Page::Gb18030},
        {"windows-1254", Page::Windows1254}, {"windows-1250", Page::Windows1250},
        {"windows-1251", Page::Windows1251}, {"windows-1253", Page::Windows1253}, {"Big5", Page::Big5}};
    return pages.value(codec, Page::Utf8);
}

} // namespace

const QList<QByteArray> &codePages()
{
    static const QList<QByteArray> pages = {"UTF-8", "windows-1252", "GB18030", "windows-1254",
                                            "windows-1250", "windows-1251", "windows-1253", "Big5"};
    return pages;
}

QString decode(const QByteArray &data, const QByteArray &codec)
{
    QTextCodec *decoder = QTextCodec::codecForName(codec);
    if (!decoder)
        return QString();
    if (decoder->name() == "GB18030")
        return fromGb18030(data);
    if (decoder->name() == "UTF-8") {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return utf8.decode(data);
    }
    return decoder->toUnicode(data);
}

QByteArray choose(const QByteArray &data)
{
    // The lines holding bytes above ASCII decide, and the first 256 KiB of
    // them are as good as all: a file is written in one code page. No
    // candidate has a line end inside a character.
    constexpr qsizetype Sample = 256 * 1024;
    QByteArray sample;
    for (qsizetype start = 0; start < data.size() && sample.size() < Sample;) {
        qsizetype end = start;
        bool beyondAscii = false;
        for (; end < data.size() && data.at(end) != '\n' && data.at(end) != '\r'; ++end)
            beyondAscii = beyondAscii || uchar(data.at(end)) >= 0x80;
        if (beyondAscii)
            sample.append(data.constData() + start, end - start).append('\n');
        start = end + 1;
    }
    QByteArray best;
    int bestPoints = std::numeric_limits<int>::max();
    for (const QByteArray &codec : codePages()) {
        const QString text = decode(sample, codec);
        const QList<uint> ucs4 = text.toUcs4();
        const int points = implausibility(Text(ucs4.cbegin(), ucs4.cend()), pageOf(codec));
        if (points < bestPoints) {
            best = codec;
            bestPoints = points;
        }
    }
    return best;
}

} // namespace esfcodepage
