#include "model/esfcodepage.h"

#include "model/lettermodel.h"
#include "model/modellog.h"

#include <QStringDecoder>
#include <QTextCodec>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Every code page reads every byte, so the choice weighs what each reading
// makes of the text: points of implausibility for signs no name makes (the
// weights below say what each costs and why) and bits for names that mix a
// few letters of one alphabet into words of another, less the evidence of
// its words of one alphabet, in bits: how plausible their letters are in the
// language of the code page that fits the whole text best, measured on each
// language's running text and dictionary, ASCII letters against English,
// which every reading shares (lettermodel.h). A file valid in
// UTF-8 weighs against its single-byte readings by its sequences of several
// bytes, which letters seldom make by chance; a Chinese reading, which no
// letter counts judge, by its points. What the shape of a reading's words
// tells (a word without a vowel, a letter alone among another alphabet's,
// characters names seldom use) weighs on the same scale; the lightest
// reading is chosen, the code page ETS is run on most where two weigh the
// same, and every other one near it is reported, so that the import window
// names it.

namespace esfcodepage {

namespace {

// --- Weights, in points of implausibility ---

// A stray sign: a combining mark or spacing accent alone, a box-drawing
// piece, a symbol glued to a letter ("£azienka", "40©O", "¨C"), an inverted
// mark or an ordinal not where Spanish puts it ("25¡æ", "1ºÅ"), accented
// letters alone glued to a digit ("¡í1", "3ÆÚ"), a sign glued to a digit or
// another sign ("3¥", "3°¢"), a rare letter glued to digits or Latin letters
// ("3Ԫ"): what a Chinese character after a digit or a Latin letter makes in
// the other readings. A wrong reading makes one on almost every name, a right
// one hardly ever: twice a letter's oddity.
constexpr int StraySign = 4;
// A letter of a script none of the code page's languages write (kana in a
// GB18030 reading, "ƒ" in Windows-1252); UTF-8 writes every script. Half a
// stray sign: such letters do occur in names, rarely.
constexpr int ForeignScript = 2;
// One step of a Chinese character's rarity in the reading's script (common,
// less common, rare: 0, 1, 2 steps). Names use less common characters now
// and then, so a step costs half a stray sign; a rare one costs a stray sign.
constexpr int RareHanStep = 2;
// Odd capitals with a letter beyond ASCII ("ĹŔ" after a small letter, "ÜBer"):
// capitals are the installer's choice, so a small cost.
constexpr int OddCapitals = 2;
// A point is worth this many bits of the letters' evidence (see
// lettermodel.h): a stray sign costs what a letter costs that no word of the
// language holds beside its neighbours.
constexpr double BitsPerPoint = 4.0;
// Readings whose weight (points in bits less the evidence of their words)
// lies within this many bits of the lightest are alike: the atypical signs,
// then the order of the code pages decide between them, and each other one
// is named. A single short word tells little ("Luč", "Luè").
constexpr double AlikeBits = 4.0;
// Each sequence of two bytes or more a file valid in UTF-8 holds costs a
// single-byte reading what it costs its language: in each language's running
// text written in its code page, as written and in capitals, a byte that may
// start such a sequence is followed by bytes that complete it once in 2^4.0
// (Greek, the most often) to never in 2^21.6 (Bulgarian)
// (lettermodel::utf8SequenceBits).
// Against a Chinese reading, the UTF-8 letters weigh no more than this many
// bits a sequence, about the least a language's letters pay.
constexpr double Utf8SequenceBits = 9.0;
// An atypical sign ("«" with no other quote on its line, "×—×"): what a
// Chinese name read in a single-byte code page makes among short words that
// read well ("·|Ді«З" for "會議室", "TV«×" for "TV度"); a name seldom holds one,
// so it costs twice what readings alike may differ: a reading alike but for
// one never goes before one without.
constexpr double AtypicalBits = 8.0;
// A name whose words are all this short is made of abbreviations (and short
// words): where one of them has no vowel, the choice is a guess.
constexpr int ShortWordLetters = 3;
// A word without a vowel (Cyrillic "ДЩМ.СПЛ") costs a reading this many
// bits where another reading of the same bytes with a vowel in every word
// ("ΔΩΜ.ΡΟΛ") weighs within that cost: an abbreviation mostly keeps its
// word's first vowel, and the letters of words this short tell two
// alphabets apart by little.
constexpr double WithoutVowelBits = 2.5;
// A name of two bytes beyond ASCII up to this many is a guess whatever
// reads it: one to four letters, or one or two Chinese characters ("Μπ" is
// GB18030 "甜", "Пн" "享", "Διαδ" "拈徜").
constexpr int FewBytes = 4;
// A byte the code page lacks (a C1 control, a malformed sequence, a code
// point Unicode assigns nothing to, a character of a user-defined area): no
// export holds one, so a reading holding one outweighs no reading of words;
// at half of it UTF-8's replacement characters part words that weigh well.
constexpr double LackedBits = 64.0;

// A word weighs once for each copy of it in the sample, up to this many: an
// installer copies the names of one room to the next, and a word copied a
// hundred times ("SuGiù", "Luce") tells its language no better than a few
// dozen do, where its weight would outgrow every other word's.
constexpr int MaxCopies = 32;

// --- Characters ---

using Text = std::u32string;

enum class Script { Latin, Greek, Cyrillic, Other };

bool isAscii(char32_t c)
{
    return c < 0x80;
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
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

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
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

// The character's category, but the spacing accents Unicode counts as
// modifier letters (U+02C6..U+02CF: "ˆ", "ˇ", "ˉ", "ˊ", "ˋ", "ˍ"), which no
// alphabet writes as a letter: accents like "˘", "˙", "˜" beside them, the
// circumflex and caron of the Windows code pages, the tone marks of the
// Chinese ones.
QChar::Category categoryOf(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Letter_Modifier && c >= 0x2C6 && c <= 0x2CF ? QChar::Symbol_Modifier : category;
}

bool isLetter(char32_t c)
{
    switch (categoryOf(c)) {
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

// The alphabet of a letter words are made of here: Latin, Greek, Cyrillic;
// Other for anything else. A table below U+0500, where the letters of every
// code page lie.
Script alphabetOf(char32_t c)
{
    const auto alphabetic = [](char32_t k) {
        return !isHan(k) && isLetter(k) && !isOrdinal(k) && !isFullWidth(k) && scriptOf(k) != Script::Other;
    };
    constexpr char32_t Below = 0x500;
    static const std::vector<Script> table = [&alphabetic] {
        std::vector<Script> scripts(Below);
        for (char32_t k = 0; k < Below; ++k)
            scripts[k] = alphabetic(k) ? scriptOf(k) : Script::Other;
        return scripts;
    }();
    if (c < Below)
        return table[c];
    return alphabetic(c) ? scriptOf(c) : Script::Other;
}

// A letter of the alphabets words are made of here.
bool isAlphabetic(char32_t c)
{
    return alphabetOf(c) != Script::Other;
}

bool contains(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// --- Chinese characters ---

// Which characters a Chinese reading counts as common.
enum class Han {
    None,          // the code page writes none
    Simplified,    // GB18030: GB2312's first level common, and its second where Big5 has them frequent;
                   // the rest of either less so
    Traditional,   // Big5: its frequent characters common, and its second level's where GB2312 has them
                   // first; the rest of either less so
    Either         // UTF-8: common in either
};

// The rarity steps (0 common, 1 less common, 2 rare) of U+4E00..U+9FFF in a reading.
int hanRarity(char32_t c, Han han)
{
    enum Level : uchar { GbFirst = 1, GbSecond = 2, Big5Frequent = 4, Big5Second = 8 };
    static const std::vector<uchar> levels = [] {
        std::vector<uchar> table(0xA000 - 0x4E00, 0);
        const auto mark = [&table](const char *codec, int leadLow, int leadHigh, int trailLow, int trailHigh,
                                   uchar level) {
            QTextCodec *decoder = QTextCodec::codecForName(codec);
            for (int lead = leadLow; lead <= leadHigh; ++lead) {
                for (int trail = trailLow; trail <= trailHigh; ++trail) {
                    const char pair[2] = {char(lead), char(trail)};
                    const QString s = decoder->toUnicode(pair, 2);
                    if (s.size() == 1 && s.at(0).unicode() >= 0x4E00 && s.at(0).unicode() < 0xA000)
                        table[s.at(0).unicode() - 0x4E00] |= level;
                }
            }
        };
        mark("GB18030", 0xB0, 0xD7, 0xA1, 0xFE, GbFirst);
        mark("GB18030", 0xD8, 0xF7, 0xA1, 0xFE, GbSecond);
        mark("Big5", 0xA4, 0xC6, 0x40, 0x7E, Big5Frequent);
        mark("Big5", 0xA4, 0xC5, 0xA1, 0xFE, Big5Frequent);
        mark("Big5", 0xC9, 0xF9, 0x40, 0x7E, Big5Second);
        mark("Big5", 0xC9, 0xF9, 0xA1, 0xFE, Big5Second);
        return table;
    }();
    if (c < 0x4E00 || c >= 0xA000)
        return 2;
    const uchar level = levels[c - 0x4E00];
    const auto step = [level](uchar common, uchar lessCommon) { return level & common ? 0 : level & lessCommon ? 1 : 2; };
    switch (han) {
    case Han::Simplified:
        return level & GbSecond && level & Big5Frequent ? 0 : step(GbFirst, GbSecond | Big5Frequent);
    case Han::Traditional:
        return level & Big5Second && level & GbFirst ? 0 : step(Big5Frequent, Big5Second | GbFirst);
    case Han::None:
    case Han::Either: break;
    }
    return step(GbFirst | Big5Frequent, GbSecond | Big5Second);
}

// The characters names of rooms, floors and functions use most, in the
// simplified and the traditional script: in a tie, a reading made of them
// wins over one made of other common characters ("窗簾", not "怠卯").
constexpr std::u32string_view OftenSimplified =
    U"灯光照明开关客厅餐卧室房主次书厨卫浴生间走廊过道门窗帘纱阳台花园庭院车库楼梯层一二三四五六七八九十号区"
    U"东南西北前后左右上下中大小全总空调温度湿地暖新风机排扇插座电视音乐背景场模式回家离会影睡眠起夜筒射吊壁"
    U"顶条带亮冷热控制面板状态反馈信息报警安防监儿童老人衣帽储藏洗健身茶水酒吧办公议接待堂展经理财务部仓管设"
    U"备泵阀箱燃气停车入口出口外内侧厕所梯厢值班保洁消弱强配线柜热水器地下一楼二楼三楼屋顶天井泳池草坪喷灌窗"
    U"户百叶遮阳帘布纱幕灯带射灯筒灯吊灯壁灯台灯落地灯夜灯廊灯庭院灯";
constexpr std::u32string_view OftenTraditional =
    U"燈光照明開關客廳餐臥室房主次書廚衛浴生間走廊過道門窗簾紗陽台臺花園庭院車庫樓梯層一二三四五六七八九十號區"
    U"東南西北前後左右上下中大小全總空調溫度濕地暖新風機排扇插座電視音樂背景場模式回家離會影睡眠起夜筒射吊壁"
    U"頂條帶亮冷熱控制面板狀態反饋信息報警安防監兒童老人衣帽儲藏洗健身茶水酒吧辦公議接待堂展經理財務部倉管設"
    U"備泵閥箱燃氣停車入口出外內側廁所廂值班保潔消弱強配線櫃熱水器屋頂天井泳池草坪噴灌戶百葉遮布幕";

bool oftenInNames(char32_t c, Han han)
{
    switch (han) {
    case Han::Simplified: return contains(OftenSimplified, c);
    case Han::Traditional: return contains(OftenTraditional, c);
    case Han::Either: return contains(OftenSimplified, c) || contains(OftenTraditional, c);
    case Han::None: break;
    }
    return false;
}

// --- Languages ---

// The languages whose words a code page's readings are weighed in (see
// lettermodel.h), as lettermodel indexes.
using Languages = std::vector<int>;

constexpr std::string_view WesternCodes[] = {"fr", "de", "es", "pt", "it", "ca", "nl", "da", "nb", "sv", "fi", "et", "sq"};
constexpr std::string_view CentralCodes[] = {"pl", "cs", "sk", "hu", "hr", "sl", "ro", "de", "sq"};
constexpr std::string_view CyrillicCodes[] = {"ru", "uk", "be", "bg", "sr", "mk"};
constexpr std::string_view GreekCodes[] = {"el"};
constexpr std::string_view IcelandicCodes[] = {"is"};
constexpr std::string_view TurkishCodes[] = {"tr"};

template <size_t N>
constexpr bool tablesHold(const std::string_view (&codes)[N])
{
    for (const std::string_view code : codes) {
        if (lettermodel::language(code) < 0)
            return false;
    }
    return true;
}
static_assert(tablesHold(WesternCodes) && tablesHold(CentralCodes) && tablesHold(CyrillicCodes)
                  && tablesHold(GreekCodes) && tablesHold(IcelandicCodes) && tablesHold(TurkishCodes),
              "the letter tables hold every language a code page is weighed in");

template <size_t N>
Languages languages(const std::string_view (&codes)[N])
{
    Languages list;
    for (const std::string_view code : codes)
        list.push_back(lettermodel::language(code));
    return list;
}

const Languages &western()
{
    static const Languages list = languages(WesternCodes);
    return list;
}

// Every language of the tables that writes the alphabet.
const Languages &scriptLanguages(Script alphabet)
{
    static const std::vector<Languages> lists = [] {
        std::vector<Languages> byScript(size_t(Script::Other) + 1);
        const Languages cyrillic = languages(CyrillicCodes), greek = languages(GreekCodes);
        for (int language = 0; language < int(std::size(lettermodel::Languages)); ++language) {
            const auto in = [language](const Languages &l) { return std::find(l.cbegin(), l.cend(), language) != l.cend(); };
            byScript[size_t(in(cyrillic) ? Script::Cyrillic : in(greek) ? Script::Greek : Script::Latin)].push_back(language);
        }
        return byScript;
    }();
    return lists[size_t(alphabet)];
}

// --- The code pages ---

struct Entry {
    CodePage page;
    std::vector<QByteArray> otherCodecs;   // codecs of other names that read it too
    int preference;                        // among readings alike, the lowest wins
    Han han;
    Languages languages;                   // whose words its letters are weighed in
    bool everyScript;                      // writes the letters of every language
    // Its codec and those of otherCodecs, looked up once: a lookup by name
    // costs more than reading a sample.
    std::vector<QTextCodec *> codecs = {};
};

// The one list of the code pages ETS writes. Among readings alike that weigh
// the same the one ETS is run on most wins: UTF-8 (a file valid in it rarely is anything
// else), then Western, Chinese simplified, Turkish, Central European,
// Cyrillic, Greek, Chinese traditional.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> list = [] {
        const Languages central = languages(CentralCodes);
        const Languages cyrillic = languages(CyrillicCodes);
        const Languages greek = languages(GreekCodes);
        Languages everyLanguage = western();
        for (const Languages *more : {&central, &cyrillic, &greek}) {
            for (const int language : *more) {
                if (std::find(everyLanguage.cbegin(), everyLanguage.cend(), language) == everyLanguage.cend())
                    everyLanguage.push_back(language);
            }
        }
        const Languages icelandic = languages(IcelandicCodes), turkish = languages(TurkishCodes);
        everyLanguage.insert(everyLanguage.end(), icelandic.cbegin(), icelandic.cend());
        everyLanguage.insert(everyLanguage.end(), turkish.cbegin(), turkish.cend());
        Languages windows1252 = western();
        windows1252.insert(windows1252.end(), icelandic.cbegin(), icelandic.cend());
        Languages windows1254 = western();
        windows1254.insert(windows1254.end(), turkish.cbegin(), turkish.cend());
        std::vector<Entry> list{
            {{"GB18030", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Chinese simplified (936)")}, {"GBK", "GB2312"}, 2,
             Han::Simplified, {}, false},
            {{"Big5", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Chinese traditional (950)")}, {}, 7, Han::Traditional, {},
             false},
            {{"windows-1250", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Central European (1250)")}, {}, 4, Han::None,
             central, false},
            {{"windows-1251", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Cyrillic (1251)")}, {}, 5, Han::None, cyrillic,
             false},
            {{"windows-1252", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Western (1252)")}, {}, 1, Han::None, windows1252,
             false},
            {{"windows-1253", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Greek (1253)")}, {}, 6, Han::None, greek, false},
            {{"windows-1254", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Turkish (1254)")}, {}, 3, Han::None, windows1254,
             false},
            {{"UTF-8", "UTF-8"}, {}, 0, Han::Either, everyLanguage, true},
        };
        for (Entry &e : list) {
            e.codecs.push_back(QTextCodec::codecForName(e.page.codec));
            for (const QByteArray &other : e.otherCodecs)
                e.codecs.push_back(QTextCodec::codecForName(other));
        }
        return list;
    }();
    return list;
}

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
QString fromGb18030(const QByteArray &data, QTextCodec *gb18030)
{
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

// The single-byte code pages, Windows-1250 to 1254, that write the
// character from one of their bytes (a bit each); all of them for ASCII.
uchar codePagesWriting(char32_t c)
{
    constexpr char32_t Below = 0x2200;   // every character of the code pages is below
    static const std::vector<uchar> pages = [] {
        std::vector<uchar> masks(Below, 0);
        std::fill_n(masks.begin(), 0x80, uchar(0x1F));
        int k = 0;
        for (const char *name : {"windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254"}) {
            QTextCodec *codec = QTextCodec::codecForName(name);
            for (int byte = 0x80; byte <= 0xFF; ++byte) {
                const char b = char(byte);
                const QString c = codec->toUnicode(&b, 1);
                if (c.size() == 1 && c.at(0).unicode() < Below)
                    masks[c.at(0).unicode()] |= uchar(1u << k);
            }
            ++k;
        }
        return masks;
    }();
    return c < Below ? pages[c] : 0;
}

// Whether one of the single-byte code pages writes every letter of the word.
bool writtenByACodePage(std::u32string_view word)
{
    uchar all = 0x1F;
    for (const char32_t c : word)
        all &= codePagesWriting(c);
    return all != 0;
}

// Whether the middle dot at i stands where names put it: between a word and
// a number ("Raum·1", "KTV·2", "B1·灯"), between words or Chinese
// characters ("Küche·Bad", Catalan's "l·l", "客厅·主灯", "包厢·KTV"), before
// a full-width letter ("KTV·Ａ"), between spaces ("EG · Flur"). Not before a
// letter that follows no letter or Chinese character ("3·A", "·s": a Chinese
// character whose second byte is a letter, read in a single-byte code page).
bool middleDotAsWritten(std::u32string_view t, qsizetype i)
{
    const auto at = [t](qsizetype k) { return k >= 0 && k < qsizetype(t.size()) ? t[size_t(k)] : char32_t(0); };
    const auto letter = [&at](qsizetype k) { return at(k) != 0 && isAlphabetic(at(k)); };
    return !letter(i + 1) || letter(i - 1) || isHan(at(i - 1));
}

// Whether every character beyond ASCII of the text is a letter or a sign of
// the word around it: glued to a letter or a digit ("Phòng", "5è", "µg/m³",
// "21 ºC", "°С"), a sign one of those names are written with, or a middle
// dot where names put it ("Raum·1", "EG · Flur").
bool lettersOfTheirWords(const Text &t)
{
    constexpr std::u32string_view signs = U"°ºªµ²³‰€№±½’–—";
    const auto alphanumeric = [&t](qsizetype k) {
        return k >= 0 && k < qsizetype(t.size()) && (isAlphabetic(t[size_t(k)]) || isDigit(t[size_t(k)]));
    };
    for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
        const char32_t c = t[size_t(i)];
        if (isAscii(c) || (c == U'·' && middleDotAsWritten(t, i)))
            continue;
        if (!(isAlphabetic(c) || contains(signs, c)) || !(alphanumeric(i - 1) || alphanumeric(i + 1)))
            return false;
    }
    return true;
}

Text textOf(const QString &s)
{
    const QList<uint> ucs4 = s.toUcs4();
    return Text(ucs4.cbegin(), ucs4.cend());
}

// A reading's text as it is weighed: without the soft hyphens (U+00AD)
// that stand where a page or a document hyphenated a word, and what they
// cost. Pasted with a name, a soft hyphen is no part of it; no installer
// types one. A run stands so with two letters at least on one side and
// letters, a blank or the name's edge on the other: inside a word
// ("Ventil­ation", "Wohn­­zimmer", "a­Bad") or at its edge ("­Flur", "Flur­",
// "­za"). Beside a digit, a sign or a letter alone on either side ("Ξ­1",
// "s­·", "Ň­ ", "Ε­Κ": what a Chinese character's bytes make) it stays in the
// text, a stray sign: no page hyphenates there.
struct Unhyphenated {
    Text text;
    int runs = 0;
    double bits = 0;          // what its runs cost
    std::vector<int> names;   // the names that held one, by their number in the text
};

// A name ends at a tab, a line end or an .addr file's semicolon.
bool endsName(char32_t c)
{
    return c == U'\t' || c == U'\n' || c == U';';
}

Unhyphenated withoutSoftHyphens(const Text &t)
{
    const auto at = [&t](size_t k) { return k < t.size() ? t[k] : char32_t(0); };   // 0 past either end
    const auto letter = [&at](size_t k) { return isAlphabetic(at(k)); };
    const auto edge = [&at](size_t k) { return at(k) == 0 || QChar::isSpace(at(k)) || endsName(at(k)); };
    Unhyphenated out;
    out.text.reserve(t.size());
    int name = 0;
    for (size_t i = 0; i < t.size();) {
        if (t[i] != 0xAD) {
            out.text.push_back(t[i]);
            name += endsName(t[i]);
            ++i;
            continue;
        }
        size_t end = i;
        while (at(end) == 0xAD)
            ++end;
        const size_t before = i - 1, after = end;   // before wraps past the start: at() reads 0
        const bool twoBefore = letter(before) && letter(before - 1), twoAfter = letter(after) && letter(after + 1);
        const bool pasted = (letter(before) || edge(before)) && (letter(after) || edge(after)) && (twoBefore || twoAfter);
        if (pasted) {
            // Every reading that decodes it so pays alike what a Chinese
            // character in its place pays (see Reading::mixtures()): between
            // letters, or before small ones, what a Chinese reading's
            // character made of its byte and the letter after it pays;
            // at a word's end, nothing.
            if (letter(after) && (letter(before) || QChar::isLower(at(after))))
                out.bits += lettermodel::hanGluedBits(letter(before));
            ++out.runs;
            if (out.names.empty() || out.names.back() != name)
                out.names.push_back(name);
        } else {
            out.text.append(t, i, end - i);
        }
        i = end;
    }
    return out;
}

// Whether some language's letters make the word more plausibly than
// letters drawn at random ("Сад", "Σκάλα"; not "Ьв", "įť", "νϼ", what
// Chinese characters' bytes make).
bool wordOfALanguage(std::u32string_view word)
{
    for (int language = 0; language < int(std::size(lettermodel::Languages)); ++language) {
        if (lettermodel::evidence(language, word) > 0)
            return true;
    }
    return false;
}

// Whether every character beyond ASCII of the text is a letter, and each
// word (a run of letters) that holds one is as word(word, letters beyond
// ASCII) says names hold it; and the text holds one.
template <typename Word>
bool eachWordBeyondAscii(const Text &t, Word word)
{
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        if (!isAlphabetic(t[i])) {
            if (!isAscii(t[i]))
                return false;
            ++i;
            continue;
        }
        size_t k = i, others = 0;
        for (; k < t.size() && isAlphabetic(t[k]); ++k)
            others += !isAscii(t[k]);
        if (others > 0 && !word(std::u32string_view(t.data() + i, k - i), others))
            return false;
        any = any || others > 0;
        i = k;
    }
    return any;
}

// Whether every character beyond ASCII of the text is a letter of a word
// that holds it between ASCII letters ("Bøður", "Trëppen") or of a word of
// two such letters or more that a language writes ("Сад Light", "TV Σαλ";
// a letter alone is no such word: "ҹ", "ů", "С" are what a Chinese
// character's bytes make); and the text holds one.
bool lettersAmongAscii(const Text &t)
{
    return eachWordBeyondAscii(t, [](std::u32string_view word, size_t others) {
        const bool alone = others == word.size() && others > 1 && wordOfALanguage(word);
        return alone || (isAscii(word.front()) && isAscii(word.back()));
    });
}

// Whether every character beyond ASCII of the text is a letter of a word
// of one alphabet, as names are written: a Latin word holds them beside
// ASCII letters ("Derî"; no Latin language writes a word of such letters
// alone: "Ěđ", "Àãààðæ"), or, where between, between ASCII letters
// ("Bøður"), a Greek or Cyrillic word is shortest of its letters or more
// ("Агааржуулалт", "Σαλ"); and the text holds one. greekOrCyrillicLetters:
// how many letters the Greek and Cyrillic words hold.
bool wordsOfOneAlphabet(const Text &t, size_t shortest, bool between, int *greekOrCyrillicLetters)
{
    *greekOrCyrillicLetters = 0;
    return eachWordBeyondAscii(t, [&](std::u32string_view word, size_t others) {
        const Script alphabet = alphabetOf(word.front());
        const bool one = std::all_of(word.cbegin(), word.cend(), [alphabet](char32_t c) {
            return alphabetOf(c) == alphabet;
        });
        const bool greekOrCyrillic = alphabet != Script::Latin && one && others >= shortest;
        *greekOrCyrillicLetters += greekOrCyrillic ? int(others) : 0;
        return greekOrCyrillic || (between ? isAscii(word.front()) && isAscii(word.back()) : others < word.size());
    });
}

// Whether the degree sign at i stands before its unit: Celsius,
// Fahrenheit or Kelvin, in Latin letters or as Cyrillic writes them,
// ending the word ("°C", "°С", "ºF"), the sign glued after no letter.
bool beforeUnit(std::u32string_view t, size_t i)
{
    const auto at = [t](size_t k) { return k < t.size() ? t[k] : char32_t(0); };   // 0 past either end
    return !isAlphabetic(at(i - 1)) && contains(U"CFKСФК", at(i + 1)) && !isAlphabetic(at(i + 2));
}

// Whether the micro sign at i prefixes a unit: the letters after it up
// to the word's end are a unit's symbol ("µg/m³", "µA", "µmol").
bool beforeMicroUnit(std::u32string_view t, size_t i)
{
    static const std::u32string_view units[] = {U"g", U"m", U"s", U"A", U"V", U"W", U"F", U"H", U"l", U"L",
                                               U"S", U"T", U"mol", U"Sv", U"Gy", U"Hz", U"Pa"};
    size_t end = i + 1;
    while (end < t.size() && isAlphabetic(t[end]))
        ++end;
    return std::find(std::begin(units), std::end(units), t.substr(i + 1, end - i - 1)) != std::end(units);
}

// Whether the sign at i of the name is one as its kind is written: an
// ordinal indicator or a degree after a number or in "nº" ("1ª", "2º",
// "1.º", "Nº 4"), a degree before its unit ("21 ºC"), a power after what
// it raises ("m²"), a fraction after a word or a number ("Bay ½", "Fan ½
// speed").
bool signAsItsKind(std::u32string_view name, size_t i)
{
    const auto at = [name](size_t k) { return k < name.size() ? name[k] : char32_t(0); };   // 0 past either end
    const char32_t c = name[i], before = at(i - 1);
    if (isOrdinal(c) || c == U'°')
        return isDigit(before) || (before == U'.' && isDigit(at(i - 2))) || beforeUnit(name, i)
            || ((before == U'n' || before == U'N') && !isAlphabetic(at(i - 2)));
    if (c == U'²' || c == U'³')
        return isAsciiLetter(before) || isDigit(before);
    return categoryOf(c) == QChar::Number_Other && !QChar::isDigit(c)
        && (isDigit(before) || (before == U' ' && isAlphabetic(at(i - 2)))) && !isAlphabetic(at(i + 1));
}

// The evidence of the letters as the start of a word, cut ("Kü." of "Küche").
double cutEvidence(int language, std::u32string_view letters)
{
    thread_local std::u32string cut;
    cut.assign(letters).push_back(U'.');
    return lettermodel::evidence(language, cut);
}

// A Greek capital with an accent, which Greek writes only first in a word of small letters.
bool accentedGreekCapital(char32_t c)
{
    return alphabetOf(c) == Script::Greek && QChar::isUpper(c) && QChar::decomposition(c).contains(QChar(0x301));
}

// --- Weighing a reading ---

// Where the next word of a name glued by inner capitals or across alphabets
// starts; the word's size where none does. After a small letter: one capital
// ("Su|Giù", "Kü|Licht") or capitals to the end ("Baño|LED"); after
// capitals: the last of three or more, or of two after a small letter, before
// a small letter ("RDC|Séj", "SàM|Var"); where the alphabet changes
// ("LED|Κουζίνα", "WC|СВЕТ"). Not "ÜBer", "SchlĂĽssel".
size_t nextWord(std::u32string_view word)
{
    const auto upper = [word](size_t k) { return k < word.size() && QChar::isUpper(word[k]); };
    const auto lower = [word](size_t k) { return k < word.size() && QChar::isLower(word[k]); };
    const auto alphabet = [word](size_t k) { return k < word.size() ? alphabetOf(word[k]) : Script::Other; };
    for (size_t k = 1; k < word.size(); ++k) {
        if (alphabet(k) != alphabet(k - 1) && alphabet(k) != Script::Other && alphabet(k - 1) != Script::Other)
            return k;
        if (!upper(k) || k + 1 == word.size())
            continue;
        size_t run = k;
        while (upper(run))
            ++run;
        const size_t capitals = run - k;
        if (lower(k - 1) ? capitals == 1 || run == word.size()
                         : k >= 2 && upper(k - 1) && (upper(k - 2) || lower(k - 2)) && lower(k + 1) && alphabet(k + 1) == alphabet(k))
            return k;
    }
    return word.size();
}

// Whether a capital follows a small letter in the word, as none does in a
// word but where a glued one starts ("kÁ", "ГёГ", "żO").
bool capitalAfterSmall(std::u32string_view word)
{
    return std::adjacent_find(word.cbegin(), word.cend(), [](char32_t a, char32_t b) {
               return QChar::isLower(a) && QChar::isUpper(b);
           }) != word.cend();
}

// Whether a word glued to another alphabet's is one as its alphabet writes
// words: two letters or more, three where Greek or Cyrillic (two are what one
// Chinese character's bytes make), capitals first, in Greek without an
// accent ("ΓΈΓ", "ГёГ": UTF-8's "øð" are none).
bool wordOfItsAlphabet(std::u32string_view piece)
{
    const Script alphabet = alphabetOf(piece.front());
    const auto other = [alphabet](char32_t c) { return isAlphabetic(c) && alphabetOf(c) != alphabet; };
    return std::none_of(piece.cbegin(), piece.cend(), other) && !capitalAfterSmall(piece)
        && std::none_of(piece.cbegin() + 1, piece.cend(), accentedGreekCapital)
        && std::count_if(piece.cbegin(), piece.cend(), isAlphabetic) >= (alphabet == Script::Latin ? 2 : 3);
}

// Each word a word joins (nextWord()), and whether it is the last.
template <typename Piece>
void forEachPiece(std::u32string_view word, Piece piece)
{
    while (!word.empty()) {
        const size_t joint = nextWord(word);
        piece(word.substr(0, joint), joint == word.size());
        word.remove_prefix(joint);
    }
}

// The word (a run of letters) around i of the name; empty where no letter stands at i.
std::u32string_view wordAt(std::u32string_view name, size_t i)
{
    size_t begin = i, end = i;
    while (i < name.size() && isAlphabetic(name[i]) && begin > 0 && isAlphabetic(name[begin - 1]))
        --begin;
    while (end < name.size() && isAlphabetic(name[end]))
        ++end;
    return name.substr(begin, end - begin);
}

// The word glued in the word around the letter at i of the name that the
// letter is of (nextWord()): "Δ" of "Fan Δp", "Giù" of "SuGiù".
std::u32string_view pieceAt(std::u32string_view name, size_t i)
{
    std::u32string_view piece;
    forEachPiece(wordAt(name, i), [&piece, name, i](std::u32string_view p, bool) {
        piece = i - size_t(p.data() - name.data()) < p.size() ? p : piece;
    });
    return piece;
}

// Where the name's one character beyond ASCII is a letter of a word: a
// Latin one of a word written as words are ("fenê", "Serşok", "Äp"; not
// "żO"), or a capital of a code page's alphabet standing alone or glued to
// one ASCII letter as a mark, a Greek one glued without an accent ("Zone Α",
// "ΔT", "kŃ"; not "ΏO", "Seтmar", "Bь", "Ĥ"); npos elsewhere.
size_t oneLetter(std::u32string_view name)
{
    const auto beyond = [](char32_t c) { return !isAscii(c); };
    const size_t i = size_t(std::find_if(name.cbegin(), name.cend(), beyond) - name.cbegin());
    if (i == name.size() || !isAlphabetic(name[i]) || std::any_of(name.cbegin() + i + 1, name.cend(), beyond))
        return std::u32string_view::npos;
    const size_t letters = wordAt(name, i).size();
    const bool letter = (alphabetOf(name[i]) == Script::Latin && letters > 1 && !capitalAfterSmall(pieceAt(name, i)))
        || (QChar::isUpper(name[i]) && letters <= 2 && !(letters == 2 && accentedGreekCapital(name[i]))
            && writtenByACodePage(name.substr(i, 1)));
    return letter ? i : std::u32string_view::npos;
}

// The names of a text: its fields between tabs, semicolons and line ends.
std::vector<std::u32string_view> namesOf(std::u32string_view t)
{
    std::vector<std::u32string_view> names;
    for (size_t end = 0;; t.remove_prefix(end + 1)) {
        end = size_t(std::find_if(t.cbegin(), t.cend(), endsName) - t.cbegin());
        names.push_back(t.substr(0, end));
        if (end == t.size())
            return names;
    }
}

// Whether the character beyond ASCII is a byte the code page lacks: a C1
// control, a malformed sequence, a code point Unicode assigns nothing to,
// or a private-use character, what a code page's user-defined area reads
// as: no one can type it without a font of their own, so no name holds one.
bool lacked(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return c == 0xFFFD || category == QChar::Other_Control || category == QChar::Other_NotAssigned
        || category == QChar::Other_PrivateUse;
}

// Bytes the code page lacks (LackedBits), points, atypical signs, and the
// evidence of the words.
struct Weight {
    int lacked = 0;   // bytes the code page lacks
    int points = 0;
    int atypical = 0;
    int uncommonHan = 0;   // Chinese characters names seldom use: weighed between two Chinese readings only
    int twoAlphabets = 0;  // words of letters of two alphabets ("rыniюtinк", "ΡΟΛΟSTOP")
    int letterInside = 0;  // the ASCII letters of those with a letter alone among another alphabet's ("rыniюtinк")
    double evidence = 0;   // of the words in their best language, in bits
    double prior = 0;      // that language's prior, which evidence holds
    int language = -1;     // that language
    double mixed = 0;      // bits of names that mix Latin letters with few of another alphabet
    double softHyphens = 0;   // bits of the soft hyphens a page left, which every reading decoding them pays alike
    // Where the bytes beyond ASCII are few: the evidence of the words beyond
    // ASCII each as a word, a cut word or initials, whichever is likeliest.
    double asShortWords = -std::numeric_limits<double>::infinity();
    // Where they are few: the evidence of the words holding letters beyond
    // ASCII in the language of their script that makes them likeliest.
    double ofTheirScript = 0;
    // The words weighed that hold a letter beyond ASCII: the longest's
    // letters, how many have no vowel ("Кхн", "Θρμ", "Işk" has one), and
    // their letters beyond ASCII.
    // Of the evidence, each word weighed once (one copied to every room is
    // one): that of the words that hold a letter beyond ASCII; that of the
    // words of ASCII letters alone, in the language that makes them likeliest.
    double wordsBeyondAscii = 0;
    double asciiWords = -std::numeric_limits<double>::infinity();
    int longestWord = 0;
    int withoutVowels = 0;
    int lettersBeyondAscii = 0;

    // Whether these are the words of a short name: no word of more than ShortWordLetters.
    bool shortName() const { return lettersBeyondAscii > 0 && longestWord <= ShortWordLetters; }
};

// Whether the letter is a vowel of its alphabet, accented or not. A table
// below U+0500, where the letters of every code page lie. "й" and "ў" are
// vowels with a breve in Unicode's eyes, consonants in their languages'.
bool isVowel(char32_t c)
{
    constexpr char32_t Below = 0x500;
    static const std::vector<bool> table = [] {
        constexpr std::u32string_view vowels = U"aeiouyæøœıαεηιουωаеёиоуыэюяіїє";
        constexpr std::u32string_view consonants = U"йў";
        std::vector<bool> list(Below);
        for (char32_t k = 0; k < Below; ++k) {
            char32_t base = k;   // "ΐ" is "ϊ" and an accent, "ϊ" "ι" and a diaeresis
            for (QString decomposed = QChar::decomposition(base); !decomposed.isEmpty();
                 decomposed = QChar::decomposition(base))
                base = decomposed.at(0).unicode();
            list[k] = contains(vowels, char32_t(QChar::toLower(base)))
                && !contains(consonants, char32_t(QChar::toLower(k)));
        }
        return list;
    }();
    return c < Below && table[c];
}

// Whether each word of the text that holds a letter beyond ASCII is as a
// language writes a word, whether or not the letter tables hold it: a vowel
// of its alphabet in it, its letters all of one language's alphabet ("ЕЈН"
// is Serbian's; "МЄТЎ" no language's), a word of Greek capitals without
// accents ("ΙΞΚΫ"; not "ΒΎΜ"), a Greek or Cyrillic one of three letters or
// more (two are what one Chinese character's bytes make). Capitals inside a
// word are a point of the reading (Reading::signs()).
bool writtenAsWords(const Text &t, const Languages &languages)
{
    return eachWordBeyondAscii(t, [&languages](std::u32string_view word, size_t) {
        const bool capitals = std::none_of(word.cbegin(), word.cend(), [](char32_t c) { return QChar::isLower(c); });
        if (std::none_of(word.cbegin(), word.cend(), isVowel)
            || (capitals && word.size() > 1 && std::any_of(word.cbegin(), word.cend(), accentedGreekCapital))
            || (alphabetOf(word.front()) != Script::Latin && word.size() < 3))
            return false;
        return std::any_of(languages.cbegin(), languages.cend(), [word](int language) {
            return std::all_of(word.cbegin(), word.cend(), [language](char32_t c) {
                return isAscii(c) || lettermodel::writes(language, c);
            });
        });
    });
}

class Reading
{
public:
    // hyphenated: the names of the text that held a soft hyphen, by their
    // number, which the text is weighed without.
    Reading(const Text &text, const Entry &entry, int utf8Sequences, bool fewBytes,
            const std::vector<int> &hyphenated = {})
        : t(text)
        , e(entry)
        , m_utf8Sequences(e.everyScript ? 0 : utf8Sequences)
        , m_fewBytes(fewBytes)
        , m_hyphenated(hyphenated)
    {
    }

    Weight weigh()
    {
        signs();
        words();
        mixtures();
        quotes();
        signsOnly();
        return w;
    }

private:
    char32_t at(qsizetype i) const { return i >= 0 && i < qsizetype(t.size()) ? t[size_t(i)] : char32_t(0); }
    bool alphabetic(qsizetype i) const { return at(i) != 0 && isAlphabetic(at(i)); }
    bool alphanumeric(qsizetype i) const { return alphabetic(i) || isDigit(at(i)); }

    // A letter of a script no candidate but UTF-8 writes, or a mark on one.
    bool otherScriptLetter(qsizetype i) const
    {
        while (i >= 0 && isMark(at(i)))
            --i;
        return i >= 0 && isLetter(at(i)) && !isHan(at(i)) && scriptOf(at(i)) == Script::Other;
    }

    // Every character beyond ASCII, with its neighbours.
    void signs()
    {
        for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
            const char32_t c = t[size_t(i)];
            if (isAscii(c))
                continue;
            const QChar::Category category = categoryOf(c);
            if (lacked(c)) {
                ++w.lacked;
            } else if (isHan(c)) {
                w.points += RareHanStep * hanRarity(c, e.han);
                w.uncommonHan += !oftenInNames(c, e.han);
            } else if (isMark(c)) {
                if (!(e.everyScript && otherScriptLetter(i - 1)))
                    w.points += StraySign;
            } else if (isOrdinal(c)) {
                // "Nº 2": never before a letter, but after a number, where it
                // ends the ordinal ("4ªA", "5ºC"; weighed in words()), and
                // "º" for a degree before its unit ("21 ºC", "Temp. ºC": the
                // degree of Spanish, Portuguese and Italian keyboards).
                if (alphabetic(i + 1) && !afterNumber(i) && !(c == U'º' && isAscii(at(i + 1)) && beforeUnit(t, i)))
                    w.points += StraySign;
            } else if (c == U'µ' && isAscii(at(i - 1)) && !isAsciiLetter(at(i - 1)) && beforeMicroUnit(t, i)) {
                // The micro sign as a unit's prefix ("µg/m³", "5 µA"), after
                // no letter or sign beyond ASCII: a sign as written. Else it is
                // a letter of no alphabet here ("µLED"), stray glued after a
                // letter ("Kµche", "Sonosµø") or before one ("µÆ": code page
                // 936's "灯" read as Western).
            } else if (isLetter(c) && !isFullWidth(c)) {
                if (scriptOf(c) == Script::Other && !e.everyScript)
                    w.points += ForeignScript;
                if (scriptOf(c) == Script::Other
                    && (gluedLetter(i, c) || (c == U'µ' && (alphabetic(i - 1) || alphabetic(i + 1)))))
                    w.points += StraySign;
            } else if (category == QChar::Symbol_Modifier || c == U'¦' || c == U'¬' || c == U'¤' || c == U'¶'
                       || c == 0xAD || (c >= 0x2500 && c <= 0x257F)) {
                // 0xAD: a soft hyphen where no word was hyphenated (Big5's
                // "新風" is Windows-1252 "·s­·").
                w.points += StraySign;
            } else if (isSymbolOrNumber(category) && !isFullWidth(c) && !(c >= 0x3000 && c <= 0x303F)) {
                const bool stray = gluedSign(i, c, category);
                w.points += stray ? StraySign : 0;
                // A Spanish "¿" or "¡" that opens no question or exclamation
                // in its name ("¿O", "1#¿O": a Chinese character's bytes).
                if (!stray && (c == U'¿' || c == U'¡') && !closedInName(i, c == U'¿' ? U'?' : U'!'))
                    w.mixed += lettermodel::unclosedInvertedMarkBits();
                // "Щ…Ш·ШЁ": an ellipsis inside a word, a middle dot outside Catalan's "l·l".
                w.atypical += (c == U'…' && alphabetic(i - 1) && alphabetic(i + 1))
                    || (c == U'·' && alphabetic(i - 1) && alphabetic(i + 1) && scriptOf(at(i - 1)) != Script::Latin);
            }
        }
    }

    // Whether a mark closes the one at i later in its name.
    bool closedInName(qsizetype i, char32_t mark) const
    {
        for (qsizetype k = i + 1; k < qsizetype(t.size()) && !endsField(t[size_t(k)]); ++k) {
            if (t[size_t(k)] == mark)
                return true;
        }
        return false;
    }

    // Whether the character at i is glued after a number ("2ème", "5è",
    // "1º"; "1.º", "1.ª" with a point between).
    bool afterNumber(qsizetype i) const
    {
        return isDigit(at(i - 1)) || (isOrdinal(at(i)) && at(i - 1) == U'.' && isDigit(at(i - 2)));
    }

    // A symbol, punctuation sign or number sign beyond ASCII, but a digit.
    static bool isSignBeyondAscii(char32_t c)
    {
        return !isAscii(c) && isSymbolOrNumber(categoryOf(c)) && !QChar::isDigit(c);
    }

    // "3Ԫ", "LEDյ", "Garច", "TVǽ", "ӰԺ": a letter of an alphabet's rarer
    // letters, of an alphabet no code page here writes, or a Latin letter no
    // language's running text writes, alone, glued to a digit, to a Latin word
    // or to a letter of another script, where a Chinese character after a
    // digit, a Latin letter or another character ("影院"), or a Central
    // European word before a sign ("Garáž…"), reads as UTF-8.
    // Not so the scripts written without spaces, which names glue to Latin
    // letters and digits ("LEDライト", "3층").
    bool gluedLetter(qsizetype i, char32_t c) const
    {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || script == QChar::Script_Hangul || script == QChar::Script_Bopomofo)
            return false;
        const bool latin = script == QChar::Script_Latin, written = latin && lettermodel::writtenLatinLetter(c);
        const auto letterBeyondAscii = [this](qsizetype k) { return !isAscii(at(k)) && isLetter(at(k)); };
        const auto ofItsScript = [&](qsizetype k) { return letterBeyondAscii(k) && QChar::script(at(k)) == script; };
        if ((!latin || written) && (ofItsScript(i - 1) || ofItsScript(i + 1)))
            return false;
        const auto glued = [&](qsizetype k) {
            return isDigit(at(k)) || (!written && isAsciiLetter(at(k))) || (letterBeyondAscii(k) && !ofItsScript(k));
        };
        return glued(i - 1) || glued(i + 1);
    }

    // Whether a symbol or punctuation sign sits where names never put it.
    bool gluedSign(qsizetype i, char32_t c, QChar::Category category) const
    {
        const bool pairing = category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote
            || category == QChar::Punctuation_Open || category == QChar::Punctuation_Close
            || category == QChar::Punctuation_Dash;
        const bool both = pairing || contains(U"…°", c);
        const bool afterLetter = both || contains(U"²³¹™®©%‰", c) || (c >= 0x2100 && c <= 0x214F)
            || (c >= 0x3300 && c <= 0x33FF);
        // "3¥", "3§": signs that go before a number or after a word, never
        // right after a digit; a Chinese character after a digit makes them.
        if (isDigit(at(i - 1)) && !alphanumeric(i + 1) && contains(U"£¥§©®«", c))
            return true;
        // "°²", "»§": a sign glued after another but an opening one; "°Ë": a
        // degree sign before a letter beyond ASCII ("25°C" is right).
        const QChar::Category previous = QChar::category(at(i - 1));
        if (!pairing && isSignBeyondAscii(at(i - 1)) && previous != QChar::Punctuation_Open
            && previous != QChar::Punctuation_InitialQuote)
            return true;
        if (c == U'°' && alphabetic(i + 1) && !isAscii(at(i + 1)) && !beforeUnit(t, i))
            return true;
        if (c == U'·')
            return !middleDotAsWritten(t, i);
        // A power follows what it raises ("m²", "10³"), never a space or a sign.
        if (contains(U"²³¹", c) && !alphanumeric(i - 1))
            return true;
        // Spanish "¡", "¿" open a word, after a space or the start.
        if (c == U'¿' || c == U'¡')
            return alphanumeric(i - 1) || !alphabetic(i + 1);
        // A quote between two letters ("PAĂ„LLE": UTF-8's "PAÄLLE" read as
        // Windows-1250), but an apostrophe ("Kid’s room").
        const bool quote = category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote
            || c == U'„' || c == U'‚';
        if (quote && c != U'’' && alphabetic(i - 1) && alphabetic(i + 1))
            return true;
        // An opening quote before a closing sign opens nothing ("2#‚}": code page 936's "倉").
        if ((c == U'„' || c == U'‚' || c == U'«') && QChar::category(at(i + 1)) == QChar::Punctuation_Close)
            return true;
        return (alphabetic(i - 1) && !afterLetter) || (alphabetic(i + 1) && !both);
    }

    // A sign beyond ASCII glued to a letter of its word ("PRZE―UTEGO",
    // "dysjunkcj¹"): a letter read as a sign, weighed in the word as a letter
    // its language never writes. Not so a sign every single-byte code page
    // writes ("l’entrée", "Küche–Bad", "25°C"): the
    // installer typed it, but a soft hyphen where no word was hyphenated
    // ("Ň­": its byte and the one before are a Chinese character); nor a unit
    // after a letter ("m²", "m³"), nor Spanish "¿", "¡" before one.
    bool signInWord(qsizetype i) const
    {
        const char32_t c = at(i);
        // UTF-8 reads every sign as written: none of its signs is a letter misread.
        if (e.everyScript || isAscii(c) || (c != 0xAD && (!isSignBeyondAscii(c) || codePagesWriting(c) == 0x1F)))
            return false;
        if (alphabetic(i - 1))
            return alphabetic(i + 1) || !contains(U"²³", c);
        return alphabetic(i + 1) && !contains(U"¿¡", c);   // Spanish opens a word with them
    }

    // Every word of Latin, Greek or Cyrillic letters.
    void words()
    {
        qsizetype field = 0;   // where the field of i ends
        int number = -1;       // the field's
        bool beyondAscii = false;
        for (qsizetype i = 0; i < qsizetype(t.size());) {
            if (i >= field) {
                field = i;
                ++number;
                beyondAscii = std::binary_search(m_hyphenated.cbegin(), m_hyphenated.cend(), number);
                for (; field < qsizetype(t.size()) && !endsField(t[size_t(field)]); ++field)
                    beyondAscii = beyondAscii || !isAscii(t[size_t(field)]);
                ++field;
            }
            m_nameBeyondAscii = beyondAscii;
            // An ordinal indicator after a number weighs as the sign it is,
            // with the letters glued after it ("4ªA", "5ºC"), but a word
            // glued on ("1.ºOfic").
            if (isOrdinal(at(i)) && afterNumber(i)) {
                qsizetype end = i + 1;
                while (alphabetic(end) && !(QChar::isUpper(at(i + 1)) && QChar::isLower(at(i + 2))))
                    ++end;
                word(i, end);
                i = end;
                continue;
            }
            if (!alphabetic(i)) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (alphabetic(end) || signInWord(end))
                ++end;
            if (signInWord(i - 1))
                --i;
            word(i, end);
            i = end;
        }
        for (const Weighed &word : weighed) {
            const std::u32string_view letters = word.withoutPoint();
            // ASCII words ("WC", "Light") read alike in every code page: they
            // neither make nor hide a guess.
            if (word.kind == AfterNumber || letters.empty() || std::all_of(letters.cbegin(), letters.cend(), isAscii))
                continue;
            w.longestWord = std::max(w.longestWord, int(letters.size()));
            w.withoutVowels += std::none_of(letters.cbegin(), letters.cend(), isVowel);
            w.lettersBeyondAscii += int(std::count_if(letters.cbegin(), letters.cend(),
                                                      [](char32_t c) { return !isAscii(c); }));
        }
        if (!e.languages.empty() && !weighed.empty()) {
            addEvidence();
        } else if (!e.languages.empty() && m_utf8Sequences > 0) {
            double least = std::numeric_limits<double>::infinity();
            for (const int language : e.languages)
                least = std::min(least, lettermodel::utf8SequenceBits(language));
            w.evidence = -m_utf8Sequences * least;
        }
    }

    // How a word weighs, by what stands around it.
    enum Kind {
        Plain,
        AfterNumber,    // glued after a number ("2ème", "4ªA")
        Joining,        // before a point glued to more of its name ("EG.Eßz.Pendel", "Eßzi.Lt")
        Abbreviation,   // before a point, a blank and more of its name ("Eßz. Pendel", "Дет. 1")
        FullStop,       // before a point that ends its name ("Temp.", "izq.")
        Glued           // of a word glued by inner capitals or to another alphabet's ("Su|Giù", "Ki|Aydı|Du")
    };
    Kind kindOf(qsizetype begin, qsizetype end) const
    {
        if (afterNumber(begin) && !gluedWord(begin))
            return AfterNumber;
        if (at(end) != U'.')
            return Plain;
        const auto more = [this](qsizetype k) { return at(k) != 0 && !endsField(at(k)); };
        if (more(end + 1) && !QChar::isSpace(at(end + 1)))
            return Joining;
        qsizetype k = end + 1;
        while (at(k) == U' ')
            ++k;
        return more(k) ? Abbreviation : FullStop;
    }

    // Whether a word of a name glued by inner capitals starts at i after a
    // number glued to letters: a capital before a small letter ("PPi1Luč").
    bool gluedWord(qsizetype i) const
    {
        qsizetype k = i - 1;
        while (isDigit(at(k)))
            --k;
        return QChar::isUpper(at(i)) && QChar::isLower(at(i + 1)) && alphabetic(k);
    }

    // A word before a point is weighed with its "." (lettermodel.h).
    void word(qsizetype begin, qsizetype end)
    {
        const bool abbreviated = at(end) == U'.';
        bool ascii = false;
        uint scripts = 0;   // a bit per Script
        int beyondAscii = 0;
        bool sign = false;
        for (qsizetype k = begin; k < end; ++k) {
            const char32_t c = t[size_t(k)];
            if (isAscii(c)) {
                ascii = true;
                continue;
            }
            if (!isAlphabetic(c)) {
                sign = true;   // inside the word
                continue;
            }
            scripts |= 1u << int(scriptOf(c));
            ++beyondAscii;
        }
        const auto weigh = [&] {
            weighed.push_back({kindOf(begin, end), std::u32string_view(t.data() + begin, size_t(end + abbreviated - begin))});
        };
        if (scripts == 0 && !sign) {
            // The ASCII words of a name the readings differ in weigh in the
            // language too; an ETS type ("EIS 1 'Switching'") is no name.
            if (m_nameBeyondAscii)
                weigh();
            return;
        }
        if (ascii)
            scripts |= 1u << int(Script::Latin);
        // A capital glued to an ASCII letter is a sign in a Chinese reading ("温差ΔT").
        const std::u32string_view letters(t.data() + begin, size_t(end - begin));
        const bool glued = qPopulationCount(scripts) > 1 && letters.size() == 2 && isAscii(letters[0]) != isAscii(letters[1]);
        if (glued && e.han != Han::None && QChar::isUpper(letters[isAscii(letters[0])]))
            return;
        // A word glued to another alphabet's weighs as the two it joins
        // ("LED|Κουζίνα"); one holding a letter of another ("rыniюtinк", "ΔT")
        // pays a stray sign a letter: a wrong alphabet mixes on every word.
        bool words = true, lone = false;   // a letter alone among another alphabet's ("RDCSйjPlaf")
        forEachPiece(letters, [&](std::u32string_view piece, bool) {
            words = words && wordOfItsAlphabet(piece);
            lone = lone || std::count_if(piece.cbegin(), piece.cend(), isAlphabetic) == 1;
        });
        if (qPopulationCount(scripts) > 1 && !words) {
            w.points += StraySign * beyondAscii;
            ++w.twoAlphabets;
            // A letter glued to a letter ("kЊ") is none inside a word.
            w.letterInside += !glued && lone ? int(std::count_if(letters.cbegin(), letters.cend(), isAlphabetic)) - beyondAscii : 0;
            return;
        }
        for (qsizetype k = begin; k + 1 < end; ++k) {
            const char32_t a = t[size_t(k)], b = t[size_t(k + 1)], c = at(k + 2);
            // A capital after a small letter is odd but where it starts a
            // word typed on an ASCII keyboard, glued on ("KüLicht"), and
            // where the alphabet changes ("LEDΚουζίνα").
            if (alphabetOf(a) != alphabetOf(b))
                continue;
            if (QChar::isLower(a) && QChar::isUpper(b) && !(isAscii(a) && isAscii(b)) && a != U'ß'
                && !(isAscii(b) && isAsciiLetter(c) && QChar::isLower(c)))
                w.points += OddCapitals;
            if (k + 2 < end && QChar::isUpper(a) && QChar::isUpper(b) && QChar::isLower(c) && c != U'ß'
                && !(isAscii(a) && isAscii(b) && isAscii(c)))
                w.points += OddCapitals;
        }
        // "¡í1": letters beyond ASCII alone glued before a digit are no word.
        // After a number they weigh as the language writes what follows one
        // ("5è", "2ème"; "3ÆÚ" is none).
        if (scripts == 1u << int(Script::Latin) && beyondAscii == end - begin && isDigit(at(end))
            && !afterNumber(begin))
            w.points += StraySign;
        weigh();
    }

    // A word of two or three capitals ("ΣΑΛ", "КВ", "SÀM"), or of a capital
    // and two small letters, one beyond ASCII ("Sàm"), is as often an
    // abbreviation without its point as a word: where its letters end is unknown.
    static bool mayBeAbbreviation(std::u32string_view word)
    {
        if (word.size() < 2 || word.size() > 3 || !QChar::isUpper(word.front()))
            return false;
        const bool capitals = QChar::isUpper(word[1]);
        if (!capitals && (word.size() < 3 || std::all_of(word.cbegin(), word.cend(), isAscii)))
            return false;
        return std::all_of(word.cbegin() + 1, word.cend(), [&](char32_t c) {
            return isAlphabetic(c) && (capitals ? QChar::isUpper(c) : QChar::isLower(c));
        });
    }

    // Each distinct word weighed, by its kind, and how often it occurs, up to
    // MaxCopies: copies of one word say no more than a few do.
    using Distinct = std::array<std::unordered_map<std::u32string_view, int>, Glued + 1>;
    Distinct distinctWords() const
    {
        Distinct distinct;
        // A capital beyond ASCII standing alone is a mark ("Block À", "Ù 2"),
        // no word of a language: beside words beyond ASCII it weighs nothing.
        const auto mark = [this](const Weighed &word) {
            const qsizetype k = word.letters.data() - t.data();
            const auto apart = [](char32_t c) { return c == 0 || c == U' ' || endsField(c); };
            return word.kind == Plain && word.letters.size() == 1 && !isAscii(word.letters[0])
                && QChar::isUpper(word.letters[0]) && writtenByACodePage(word.letters) && apart(at(k - 1))
                && apart(at(k + 1));
        };
        const bool words = std::any_of(weighed.cbegin(), weighed.cend(), [&mark](const Weighed &word) {
            return !mark(word) && !std::all_of(word.letters.cbegin(), word.letters.cend(), isAscii);
        });
        for (const Weighed &word : weighed) {
            const std::u32string_view letters = word.letters;
            // A word of Latin letters, ASCII among them, that no single-byte
            // code page writes ("bếp", "Đèn") is of a language none of the
            // tables holds: UTF-8's letters, unweighed. Not so a letter
            // beyond ASCII alone ("ģ"), as a Chinese character's bytes make.
            if ((words && mark(word))
                || (e.everyScript && !writtenByACodePage(letters) && std::any_of(letters.cbegin(), letters.cend(), isAsciiLetter)))
                continue;
            // A word glued by inner capitals or to another alphabet's weighs
            // as the words it joins, each a word or the start of one ("Su|Giù",
            // "Ki|Aydı|Du", "LED|Κουζίνα"); the last keeps a point's kind.
            if (word.kind == AfterNumber || nextWord(letters) == letters.size()) {
                ++distinct[word.kind][letters];
                continue;
            }
            forEachPiece(letters, [&](std::u32string_view piece, bool last) {
                ++distinct[!last || word.kind == Plain ? Glued : word.kind][piece];
            });
        }
        for (auto &kind : distinct) {
            for (auto &entry : kind)
                entry.second = std::min(entry.second, MaxCopies);
        }
        return distinct;
    }

    // How the word of the kind weighs in the language (lettermodel.h). A
    // word that may be an abbreviation ("ΣΑΛ", "SÀM" for "salle à manger"),
    // and one before a point glued to more of its name ("Eßz.Lt": a point
    // that ends an abbreviation or joins parts), is as likely a word, a cut
    // word or initials: the mean of their chances. Before a point and a blank
    // the likelier of a cut word and initials ("Eßz. Pendel", "Дет. 1"); before
    // one that ends the name a cut word ("Temp."); glued to others a word or
    // the start of one, or initials too where a capital ends it ("SàM" of
    // "RDCSàMVar": "salle à manger").
    static double asWord(int language, std::u32string_view word, Kind kind)
    {
        if (kind == AfterNumber)
            return lettermodel::evidenceAfterNumber(language, word);
        const std::u32string_view letters = kind == Plain || kind == Glued ? word : word.substr(0, word.size() - 1);
        if (kind == FullStop || (kind == Plain && !mayBeAbbreviation(letters)))
            return lettermodel::evidence(language, word);
        const double whole = lettermodel::evidence(language, letters), cut = cutEvidence(language, letters);
        if (kind == Glued && !(letters.size() == 3 && QChar::isLower(letters[1]) && QChar::isUpper(letters[2])))
            return std::log2((std::exp2(whole) + std::exp2(cut)) / 2);
        const double initials = initialsEvidence(language, letters);
        return kind == Abbreviation ? std::max(cut, initials)
                                    : std::log2((std::exp2(whole) + std::exp2(cut) + std::exp2(initials)) / 3);
    }

    // The likeliest of a word, a cut word and initials ("Μπ" for "μπάνιο", "Θρμ").
    static double likeliest(int language, std::u32string_view letters)
    {
        return std::max({lettermodel::evidence(language, letters), cutEvidence(language, letters),
                         initialsEvidence(language, letters)});
    }

    // The evidence of the letters as initials ("S. À. M." of "SÀM"), each
    // letter below U+0500 weighed once a language.
    static double initialsEvidence(int language, std::u32string_view letters)
    {
        constexpr char32_t Below = 0x500;
        thread_local std::vector<double> known;
        if (known.empty())
            known.assign(std::size(lettermodel::Languages) * Below, std::numeric_limits<double>::quiet_NaN());
        double sum = 0;
        for (const char32_t c : letters) {
            double once = std::numeric_limits<double>::quiet_NaN();
            double &bits = c < Below ? known[size_t(language) * Below + c] : once;
            if (std::isnan(bits))
                bits = lettermodel::evidence(language, std::u32string{c, U'.'});
            sum += bits;
        }
        return sum;
    }

    // The evidence of the words in the language of the code page they fit
    // best, its prior with it. Where the bytes beyond ASCII are few, the same
    // with each word of letters beyond ASCII alone weighed as the likeliest
    // of a word, a cut word and initials (not "Ěđ"): how well they make words
    // or abbreviations of their script; none where ASCII letters stand among
    // them in a word, which tell what it is.
    void addEvidence()
    {
        const Distinct distinct = distinctWords();
        bool asShort = m_fewBytes;
        double best = -std::numeric_limits<double>::infinity(), bestShort = best;
        for (const int language : e.languages) {
            double bits = 0, shortBits = 0, beyondBits = 0, asciiBits = 0;
            for (int kind = Plain; kind <= Glued; ++kind) {
                for (const auto &[word, count] : distinct[size_t(kind)]) {
                    const double weight = asWord(language, word, Kind(kind));
                    bits += count * weight;
                    if (std::all_of(word.cbegin(), word.cend(), isAscii))
                        asciiBits += weight;
                    else if (kind != AfterNumber)
                        beyondBits += weight;
                    if (!asShort)
                        continue;
                    const std::u32string_view letters = word.back() == U'.' ? word.substr(0, word.size() - 1) : word;
                    const bool beyond = kind != AfterNumber && std::none_of(letters.cbegin(), letters.cend(), isAscii);
                    asShort = kind == AfterNumber || beyond || std::all_of(letters.cbegin(), letters.cend(), isAscii);
                    shortBits += count * (beyond ? likeliest(language, letters) : weight);
                }
            }
            // Bytes valid in UTF-8 as the language's letters seldom make them.
            const double prior = lettermodel::prior(language);
            const double chance = prior - m_utf8Sequences * lettermodel::utf8SequenceBits(language);
            if (bits + chance > best)
                best = bits + chance, w.prior = prior, w.language = language, w.wordsBeyondAscii = beyondBits;
            bestShort = std::max(bestShort, shortBits + chance);
            w.asciiWords = std::max(w.asciiWords, asciiBits);
        }
        w.evidence = best;
        if (asShort)
            w.asShortWords = bestShort;
        if (m_fewBytes)
            w.ofTheirScript = scriptEvidence(distinct);
    }

    // Where the bytes beyond ASCII are few: how well the words holding them
    // make words of their script, in the one language of the tables that
    // makes them likeliest, whichever code page writes it: "Derî" weighs in
    // Windows-1254 as Romanian does, Kurmanji "razanê ronahî" as French. A
    // word of such letters alone as the likeliest of a word, a cut word and
    // initials ("Μπ", "Θρμ"); one with ASCII letters as it is, as they tell
    // what it is. What is glued after a number ("3ªA") is no word of it.
    static double scriptEvidence(const Distinct &distinct)
    {
        Script alphabet = Script::Other;
        for (const auto &words : distinct) {
            for (const auto &entry : words) {
                const auto beyond = std::find_if(entry.first.cbegin(), entry.first.cend(), [](char32_t c) { return !isAscii(c); });
                if (beyond != entry.first.cend() && alphabetOf(*beyond) != Script::Other)
                    alphabet = alphabetOf(*beyond);   // a reading of words of two alphabets holds points
            }
        }
        double best = alphabet == Script::Other ? 0 : -std::numeric_limits<double>::infinity();
        for (const int language : alphabet == Script::Other ? Languages() : scriptLanguages(alphabet)) {
            double bits = 0;
            for (int kind = Plain; kind <= Glued; ++kind) {
                for (const auto &[word, count] : distinct[size_t(kind)]) {
                    const std::u32string_view letters = word.back() == U'.' ? word.substr(0, word.size() - 1) : word;
                    if (kind != AfterNumber && !std::all_of(letters.cbegin(), letters.cend(), isAscii))
                        bits += count * (std::any_of(letters.cbegin(), letters.cend(), isAscii)
                                             ? lettermodel::evidence(language, word) : likeliest(language, letters));
                }
            }
            best = std::max(best, bits);
        }
        return best;
    }

    // Each name (a field between tabs, semicolons or line ends) that mixes
    // Latin letters with Cyrillic or Greek ones: a brand or an abbreviation
    // in a Cyrillic or Greek name is common, a lone letter of another
    // alphabet among Latin words ("Salle а manger", "З.ODASI") is not.
    // And each that puts Chinese characters among Latin letters, as short
    // Chinese texts seldom do where the characters are few ("Aula 5猫 A",
    // "Passad铆s": UTF-8's letters read as Chinese), often where they are
    // not; Chinese after Latin letters alone pays for that share nothing
    // ("LED灯", "Room 3卧"). Each run of Chinese characters that small Latin
    // letters follow ("眉che", "膬n", "碌g"), or that stands between Latin
    // letters ("K眉che", "Ph貌ng"), as Chinese words that hold Latin letters
    // seldom do; Latin letters before the characters ("LED灯", "2F走廊",
    // "Sonos音箱", "B眉") and capitals after them ("卡拉OK", "客LED") are how
    // they mix. A character alone among Latin words ("Stair 灯", "Java 类")
    // costs nothing more: where a short Chinese text holds one character
    // among Latin words, it mostly stands alone so.
    void mixtures()
    {
        int latin = 0, greek = 0, cyrillic = 0, han = 0;
        bool latinAfterHan = false;
        for (qsizetype i = 0; i <= qsizetype(t.size()); ++i) {
            const char32_t c = at(i);
            if (c == 0 || endsField(c)) {
                if (latin > 0 && (greek > 0) != (cyrillic > 0))
                    w.mixed += lettermodel::mixedAlphabetBits(greek + cyrillic, latin);
                if (latinAfterHan)
                    w.mixed += lettermodel::hanMixedBits(han, latin);
                latin = greek = cyrillic = han = 0;
                latinAfterHan = false;
            } else if (isAscii(c)) {
                if (isAsciiLetter(c)) {
                    ++latin;
                    latinAfterHan = latinAfterHan || han > 0;
                }
            } else if (isHan(c)) {
                ++han;
                if (!isHan(at(i - 1))) {
                    qsizetype end = i + 1;
                    while (isHan(at(end)))
                        ++end;
                    if (latinLetter(end)) {
                        const bool left = latinLetter(i - 1);
                        if (left || QChar::isLower(at(end)))
                            w.mixed += lettermodel::hanGluedBits(left);
                    }
                }
            } else {
                const Script script = alphabetOf(c);
                latinAfterHan = latinAfterHan || (han > 0 && script == Script::Latin);
                latin += script == Script::Latin;
                greek += script == Script::Greek;
                cyrillic += script == Script::Cyrillic;
            }
        }
    }

    bool latinLetter(qsizetype i) const { return at(i) != 0 && alphabetOf(at(i)) == Script::Latin; }

    // A stretch without spaces of two signs beyond ASCII or more and no
    // letter or digit ("×—×"): what a reading in the wrong code page makes
    // of letters.
    void signsOnly()
    {
        int signCount = 0;
        bool letters = false;
        for (qsizetype i = 0; i <= qsizetype(t.size()); ++i) {
            const char32_t c = at(i);
            if (c == 0 || QChar::isSpace(c)) {
                w.atypical += signCount >= 2 && !letters;
                signCount = 0;
                letters = false;
            } else if (isAscii(c) ? isAsciiLetter(c) || isDigit(c) : isLetter(c) || QChar::isDigit(c)) {
                letters = true;
            } else if (!isAscii(c)) {
                ++signCount;
            }
        }
    }

    // An opening quote of another language ("«", "„") with no other quote on
    // its line is atypical: "«ČĆU" is Big5 read as Windows-1250.
    void quotes()
    {
        constexpr std::u32string_view opening = U"«‹„‚";
        constexpr std::u32string_view any = U"«»‹›„‚“”‘’";
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i <= qsizetype(t.size()); ++i) {
            if (i < qsizetype(t.size()) && t[size_t(i)] != U'\n')
                continue;
            const std::u32string_view line(t.data() + lineStart, size_t(i - lineStart));
            for (size_t k = 0; k < line.size(); ++k) {
                if (!contains(opening, line[k]))
                    continue;
                const bool partner = std::any_of(line.cbegin(), line.cend(), [&](const char32_t &q) {
                    return &q != &line[k] && contains(any, q);
                });
                w.atypical += !partner;
            }
            lineStart = i + 1;
        }
    }

    static bool endsField(char32_t c) { return endsName(c); }

    const Text &t;
    const Entry &e;
    Weight w;
    int m_utf8Sequences;   // what the bytes hold if they are valid UTF-8; 0 in UTF-8's own reading
    bool m_fewBytes;       // the bytes beyond ASCII are too few to tell a code page: words are weighed as short ones too
    const std::vector<int> &m_hyphenated;
    bool m_nameBeyondAscii = false;   // the field of the word being read holds a character beyond ASCII, or held a soft hyphen
    struct Weighed {
        Kind kind;
        std::u32string_view letters;   // with its point where abbreviated

        std::u32string_view withoutPoint() const
        {
            return !letters.empty() && letters.back() == U'.' ? letters.substr(0, letters.size() - 1) : letters;
        }
    };
    std::vector<Weighed> weighed;   // words of one alphabet, and ordinal indicators after a number
};

} // namespace

const QList<CodePage> &codePages()
{
    static const QList<CodePage> pages = [] {
        QList<CodePage> list;
        for (const Entry &e : entries())
            list.append(e.page);
        return list;
    }();
    return pages;
}

const CodePage *find(const QByteArray &name)
{
    // The names of the list first: a lookup by name costs more than a sample's reading.
    for (const Entry &e : entries()) {
        const auto &others = e.otherCodecs;
        if (name == e.page.codec || std::find(others.cbegin(), others.cend(), name) != others.cend())
            return &e.page;
    }
    QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
    if (!codec)
        return nullptr;
    for (const Entry &e : entries()) {
        if (std::find(e.codecs.cbegin(), e.codecs.cend(), codec) != e.codecs.cend())
            return &e.page;
    }
    return nullptr;
}

// How many sequences of two bytes or more the data holds if it is valid
// UTF-8; 0 if it is not.
int utf8Sequences(const QByteArray &data)
{
    int sequences = 0;
    for (qsizetype i = 0; i < data.size();) {
        const uchar first = uchar(data.at(i));
        if (first < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range narrows after E0, ED, F0 and F4 (no
        // overlong forms, surrogates or code points past U+10FFFF).
        const int length = first >= 0xC2 && first <= 0xDF ? 2 : first >= 0xE0 && first <= 0xEF ? 3
                         : first >= 0xF0 && first <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > data.size())
            return 0;
        const uchar low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
        const uchar high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
        const uchar second = uchar(data.at(i + 1));
        if (second < low || second > high)
            return 0;
        for (int k = 2; k < length; ++k) {
            if ((uchar(data.at(i + k)) & 0xC0) != 0x80)
                return 0;
        }
        ++sequences;
        i += length;
    }
    return sequences;
}

namespace {

// What a reading's weight comes to, in bits (see weighReadings()).
double bitsOf(const Weight &w)
{
    return BitsPerPoint * w.points + LackedBits * w.lacked + AtypicalBits * w.atypical + w.mixed + w.softHyphens
        - w.evidence;
}

// Whether a line of an export in a single-byte code page that is valid UTF-8
// was saved so, as a text editor does with the lines typed in it: where its
// UTF-8 reading is letters of its words and weighs less than its reading in
// each single-byte code page, which pays for making UTF-8 by chance as its
// languages' running text does ("Área común" is Windows-1252 "Ã\x81rea
// comÃºn"; Swedish "PÅ ARBETSRUM" with a no-break space, UTF-8's
// "PŠARBETSRUM", stays).
bool savedInUtf8(const QByteArray &line)
{
    const int sequences = utf8Sequences(line);
    if (sequences == 0 || !lettersOfTheirWords(textOf(QString::fromUtf8(line))))
        return false;
    const auto bits = [&](const Entry &e) {
        const Unhyphenated t = withoutSoftHyphens(textOf(decode(line, e.page)));
        Weight w = Reading(t.text, e, sequences, false, t.names).weigh();
        w.softHyphens = t.bits;
        return bitsOf(w);
    };
    const double utf8 = bits(entries().back());
    return std::all_of(entries().cbegin(), entries().cend(), [&](const Entry &e) {
        return e.han != Han::None || e.everyScript || utf8 < bits(e);
    });
}

// The lines of the data saved in UTF-8, where it is not UTF-8 as a whole:
// the same in every single-byte code page.
std::vector<bool> linesInUtf8(const QByteArray &data)
{
    std::vector<bool> lines;
    if (utf8Sequences(data) == 0) {
        for (const QByteArray &line : data.split('\n'))
            lines.push_back(savedInUtf8(line));
    }
    return lines;
}

// The text of the data in the single-byte code page, its lines saved in UTF-8 read so.
QString decodeLines(const QByteArray &data, QTextCodec *codec, const std::vector<bool> &utf8Lines)
{
    if (std::find(utf8Lines.cbegin(), utf8Lines.cend(), true) == utf8Lines.cend())
        return codec->toUnicode(data);
    QString text;
    size_t k = 0;
    for (const QByteArray &line : data.split('\n'))
        text += (utf8Lines[k++] ? QString::fromUtf8(line) : codec->toUnicode(line)) + QLatin1Char('\n');
    text.chop(1);
    return text;
}

} // namespace

QString decode(const QByteArray &data, const CodePage &page)
{
    if (page.codec == "UTF-8") {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return utf8.decode(data);
    }
    const auto e = std::find_if(entries().cbegin(), entries().cend(), [&page](const Entry &k) {
        return k.page.codec == page.codec;
    });
    QTextCodec *codec = e != entries().cend() ? e->codecs.front() : QTextCodec::codecForName(page.codec);
    if (page.codec == "GB18030")
        return fromGb18030(data, codec);
    return e == entries().cend() || e->han != Han::None ? codec->toUnicode(data)
                                                        : decodeLines(data, codec, linesInUtf8(data));
}

QByteArray sample(const QByteArray &data)
{
    // No candidate has a line end, a tab or a space inside a character.
    const char *bytes = data.constData();
    const qsizetype size = data.size();
    QByteArray sampled;
    for (qsizetype start = 0; start < size && sampled.size() < MaxSample;) {
        qsizetype end = start;
        bool beyondAscii = false;
        for (; end < size && bytes[end] != '\n' && bytes[end] != '\r'; ++end)
            beyondAscii = beyondAscii || uchar(bytes[end]) >= 0x80;
        if (beyondAscii) {
            const qsizetype room = qMin(MaxLineSample, MaxSample - sampled.size());
            qsizetype taken = end - start;
            if (taken > room) {
                taken = room;
                for (qsizetype k = start + room; k > start; --k) {
                    if (bytes[k] == '\t' || bytes[k] == ' ') {
                        taken = k - start;
                        break;
                    }
                }
            }
            sampled.append(bytes + start, taken).append('\n');
        }
        start = end + 1;
    }
    return sampled;
}

// The code pages in the order of codePages().
void inOrder(QList<const CodePage *> &pages)
{
    const auto order = [](const CodePage *page) {
        return std::find_if(entries().cbegin(), entries().cend(), [page](const Entry &k) { return &k.page == page; });
    };
    std::sort(pages.begin(), pages.end(), [&order](const CodePage *a, const CodePage *b) { return order(a) < order(b); });
}

namespace {

// A reading of the sample, weighed.
struct Scored {
    const Entry *entry;
    Weight weight;
    QString text;
    Text weighed;   // the text as weighed: without the soft hyphens a page left
    bool hyphenated;   // it held such a soft hyphen
    double bits;    // the points in bits and the mixed alphabets' cost, less the evidence
    double shape = 0;   // of them, what only the shape of its words costs
};

bool chinese(const Scored &s)
{
    return s.entry->han == Han::Simplified || s.entry->han == Han::Traditional;
}

double wordBits(const Scored &s, std::u32string_view name, size_t i);

// The choice among the readings of one sample: each step below is one rule
// of doc/codepage-chooser.md, applied in its order. The readings are weighed
// on one scale and the lightest is taken; then what is named beside it, and
// whether it is a guess, follow from how near the others come and from what
// the letters cannot tell.
class Chooser
{
public:
    explicit Chooser(const QByteArray &data);
    Choice choose();

private:
    void weighReadings();
    void weighShapes();
    void chineseWeighedByTheLetters();
    void nameAlike();
    void nameShortNames();
    void nameOneLetter();
    double wordsMade(std::u32string_view name) const;
    void nameWordsOfOneAlphabet();

    // The lighter; of two that weigh the same, the code page ETS is run on most.
    static bool before(const Scored &a, const Scored &b);
    // Whether the reading weighs within reach of the one chosen but for the
    // shape of its words (weighShapes()): what puts a reading behind by its
    // shape alone never hides it.
    bool near(const Scored &s, double reach) const { return s.bits - s.shape <= m_best->bits + reach; }
    // A reading that lacks bytes the one chosen reads is no reading of the export.
    void name(const Scored &s)
    {
        if (s.weight.lacked <= m_best->weight.lacked && !named(s))
            m_choice.tiedWith.append(&s.entry->page);
    }
    bool named(const Scored &s) const { return m_choice.tiedWith.contains(&s.entry->page); }

    QByteArray m_sample;
    int m_sequences = 0;          // of two bytes or more, where the sample is valid UTF-8
    std::vector<bool> m_utf8Lines;   // its lines saved in UTF-8, where it is not
    qsizetype m_beyondAscii = 0;  // bytes beyond ASCII in the sample
    bool m_fewBytes = false;      // two to FewBytes of them: no code page can be told
    std::vector<Scored> m_scored;
    const Scored *m_utf8 = nullptr;   // UTF-8's reading, where it lacks no byte
    bool m_utf8Letters = false;       // valid UTF-8 whose characters beyond ASCII are letters of their words
    bool m_utf8AmongAscii = false;    // valid UTF-8 of letters among ASCII ones ("Сад Light", "Bøður")
    const Scored *m_best = nullptr;
    Choice m_choice;
};

Chooser::Chooser(const QByteArray &data)
    : m_sample(sample(data)), m_sequences(utf8Sequences(m_sample)), m_utf8Lines(linesInUtf8(m_sample))
{
    m_beyondAscii = std::count_if(m_sample.cbegin(), m_sample.cend(), [](char c) { return uchar(c) >= 0x80; });
    m_fewBytes = m_beyondAscii >= 2 && m_beyondAscii <= FewBytes;
}

Choice Chooser::choose()
{
    weighReadings();
    weighShapes();
    chineseWeighedByTheLetters();
    m_best = &*std::min_element(m_scored.cbegin(), m_scored.cend(), before);
    m_choice.page = &m_best->entry->page;
    nameAlike();
    nameShortNames();
    nameOneLetter();
    nameWordsOfOneAlphabet();
    inOrder(m_choice.tiedWith);
    m_choice.guess = m_choice.guess || (m_fewBytes && !m_choice.tiedWith.isEmpty());
    return m_choice;
}

// Each reading weighed, its lines saved in UTF-8 read so (decode()).
void Chooser::weighReadings()
{
    m_scored.reserve(entries().size());
    for (const Entry &e : entries()) {
        QString text = e.han == Han::None && !e.everyScript ? decodeLines(m_sample, e.codecs.front(), m_utf8Lines)
                                                            : decode(m_sample, e.page);
        const Unhyphenated t = withoutSoftHyphens(textOf(text));
        Weight weight = Reading(t.text, e, m_sequences, m_beyondAscii <= FewBytes, t.names).weigh();
        weight.softHyphens = t.bits;
        if (e.everyScript && m_sequences > 0) {
            // UTF-8 reads a soft hyphen as what it is, wherever it stands.
            Text words = t.text;
            words.erase(std::remove(words.begin(), words.end(), char32_t(0xAD)), words.end());
            m_utf8Letters = lettersOfTheirWords(words);
            m_utf8AmongAscii = lettersAmongAscii(t.text);
        }
        m_scored.push_back({&e, weight, std::move(text), t.text, t.runs > 0, bitsOf(weight)});
        qCDebug(lcModel) << "code page" << e.page.codec << "lacked" << weight.lacked << "points" << weight.points
                         << "evidence" << weight.evidence << "weight" << m_scored.back().bits << "atypical"
                         << weight.atypical << "uncommon Chinese" << weight.uncommonHan << "as short words"
                         << weight.asShortWords << "of their script" << weight.ofTheirScript;
    }
    for (const Scored &s : m_scored) {
        if (s.entry->everyScript && s.weight.lacked == 0)
            m_utf8 = &s;
    }
}

// What the shape of a reading's words costs beside its letters and signs,
// which decides between readings but hides none (near()). A word holding a
// letter alone among another alphabet's ("rыniюtinк", "RDCSйjPlaf") is no
// word: each of its letters is a stray sign. A word beyond ASCII without a
// vowel ("ДЩМ", "Спль") costs WithoutVowelBits where a reading of the same
// bytes with a vowel in every word, alike in atypical signs, weighs within
// that cost ("ΔΩΜ.ΡΟΛ", "Ρολό ½"). A Chinese character names seldom use
// costs a reading alike where the other Chinese reading has fewer.
void Chooser::weighShapes()
{
    std::vector<double> shapes(m_scored.size(), 0.0);
    int fewestUncommon = std::numeric_limits<int>::max();
    for (const Scored &s : m_scored) {
        if ((chinese(s) && s.weight.lacked == 0) || (&s == m_utf8 && m_utf8AmongAscii))
            fewestUncommon = std::min(fewestUncommon, s.weight.uncommonHan);
    }
    for (const Scored &s : m_scored) {
        double &shape = shapes[size_t(&s - m_scored.data())];
        const double withoutVowels = WithoutVowelBits * s.weight.withoutVowels;
        const bool vowelled = std::any_of(m_scored.cbegin(), m_scored.cend(), [&](const Scored &c) {
            return c.weight.lettersBeyondAscii > 0 && c.weight.withoutVowels == 0
                && c.weight.atypical == s.weight.atypical && c.bits <= s.bits + withoutVowels;
        });
        shape = BitsPerPoint * StraySign * s.weight.letterInside + (s.weight.lettersBeyondAscii > 0 && vowelled ? withoutVowels : 0)
            + (chinese(s) ? AlikeBits * std::max(0, s.weight.uncommonHan - fewestUncommon) : 0);
    }
    for (Scored &s : m_scored) {
        s.shape = shapes[size_t(&s - m_scored.data())];
        s.bits += s.shape;
    }
}

// Letters say little of Chinese. Where the data is valid UTF-8 and its
// reading stands, a Chinese reading weighs against it on their points alone,
// but the UTF-8 letters weigh on it no more than the sequences weigh on a
// single-byte reading ("一楼" is valid UTF-8, "һ¥", and Cyrillic "Т»ВҐ"
// must not win by it). Elsewhere, letters of the lightest letter reading a
// few bits less plausible than chance ("Ásynjanna") are no evidence for a
// Chinese reading, which weighs those bits too, up to AlikeBits.
void Chooser::chineseWeighedByTheLetters()
{
    const Scored *lightest = nullptr;   // of the readings of letters
    for (const Scored &s : m_scored) {
        if (!s.entry->languages.empty() && (!lightest || before(s, *lightest)))
            lightest = &s;
    }
    double evidence = lightest ? -std::clamp(-lightest->weight.evidence, 0.0, AlikeBits) : 0.0, denied = 0;
    if (m_sequences > 0 && m_utf8) {
        evidence = std::max(m_utf8->weight.evidence, -Utf8SequenceBits * m_sequences);
        if (m_utf8AmongAscii && lightest == m_utf8)
            denied = evidence - std::min(m_utf8->weight.evidence, 0.0);
    }
    for (Scored &s : m_scored) {
        if (chinese(s)) {
            s.bits += denied - evidence;
            s.shape += denied;
        }
        qCDebug(lcModel) << "code page" << s.entry->page.codec << "weighs" << s.bits;
    }
}

bool Chooser::before(const Scored &a, const Scored &b)
{
    if (a.bits != b.bits)
        return a.bits < b.bits;
    return a.entry->preference < b.entry->preference;
}

// A tie: every other reading near the one chosen (within AlikeBits, and
// further only by the shape of its words: near()) that makes other names;
// near too where only the priors set it apart (a language less written is no
// less one a name is written in: "Bað" or "Bağ"). Valid UTF-8 whose letters
// read as letters of the words around them is named however its words weigh.
void Chooser::nameAlike()
{
    if (m_utf8Letters && !m_best->entry->everyScript)
        name(*m_utf8);
    const Scored &best = *m_best;
    // Valid UTF-8 of more than a few letters beyond ASCII, which are those
    // of words above chance, is no Chinese text that makes characters names
    // seldom use of them ("Giù" is GB18030's "Gi霉", Big5's "Gi羅").
    const bool utf8Words = &best == m_utf8 && m_sequences > FewBytes && m_utf8Letters && best.weight.evidence > 0;
    for (const Scored &s : m_scored) {
        if (&s == &best || !near(s, AlikeBits + std::max(0.0, best.weight.prior - s.weight.prior))
            || s.weight.atypical != best.weight.atypical
            || (utf8Words && chinese(s) && s.weight.uncommonHan > 0)
            || s.text == best.text || (chinese(s) && chinese(best) && s.weight.uncommonHan != best.weight.uncommonHan))
            continue;
        name(s);
    }
}

// A name too short to tell its code page is a guess, and names the readings
// whose letters it could be. Words of three letters at most, one without a
// vowel ("Кхн.Свт", "υπν", "EG Θρμ Γρφ"): no language writes its words so,
// and such letters weigh alike in the alphabets of several code pages
// ("хрн" in 1251); every other reading with no stray sign, atypical sign or
// mixed alphabets is named within a stray sign for each letter beyond ASCII
// ("Улн.Цщт" for "Σλν.Φως"; not "EG Čńě", far heavier). Two to four bytes
// beyond ASCII, whatever reads them: beside the reading chosen, each
// single-byte reading is named whose letters beyond ASCII are words of one
// alphabet (no sign, no mixed alphabets; a Latin word with ASCII letters:
// "Ěđ" is none) and could be words or abbreviations of its script: each word
// of such letters alone weighed as the likeliest of a word, a cut word and
// initials, no more than AlikeBits below chance, and within reach of the
// reading chosen ("Μπ" names 1251 beside GB18030 "甜"). Where the reading
// chosen is itself no words, it is no better a guess than any reading of
// letters of one alphabet, rare letters and languages the letter tables lack
// included, and each is named: Chinese characters names seldom use (Big5
// "哢钀" for Greek "Πρωΐ"), or letters more than AlikeBits below chance as
// words of their script in the one language of the tables that makes them
// likeliest (1250 "Serţok | Derî", "razanę ronahî" for Kurmanji "Serşok |
// Derî", "razanê ronahî" in 1254). Beside Chinese characters of which one is
// one names seldom use, a reading whose words are as a language writes words
// is named however the tables weigh its letters (Tatar "Йокы" is GB18030
// "深犒"). Where a single-byte reading is chosen, every Chinese reading of
// common characters within reach is named too. The guess is said once every
// reading named is known.
void Chooser::nameShortNames()
{
    const Scored &best = *m_best;
    if (best.weight.withoutVowels > 0 && best.weight.shortName()) {
        for (const Scored &s : m_scored) {
            if (&s != &best && s.text != best.text && s.weight.points == 0 && s.weight.atypical == 0 && s.weight.mixed == 0
                && near(s, AlikeBits + BitsPerPoint * best.weight.lettersBeyondAscii))
                name(s);
        }
        m_choice.guess = !m_choice.tiedWith.isEmpty();
    }
    if (!m_fewBytes)
        return;
    const double reach = AlikeBits + BitsPerPoint * double(m_beyondAscii);
    const bool uncommonChinese = chinese(best) && best.weight.uncommonHan > 0;
    const bool chosenWords = chinese(best) ? best.weight.points == 0
        : best.entry->everyScript || best.weight.ofTheirScript >= -AlikeBits;
    for (const Scored &s : m_scored) {
        if (&s == &best || s.text == best.text || s.entry->everyScript || s.weight.points > 0 || s.weight.atypical > 0
            || named(s))
            continue;
        int greekOrCyrillic = 0;
        const bool words = chinese(s)
            ? !chinese(best) && !best.entry->everyScript && near(s, reach)
            : s.weight.mixed == 0 && wordsOfOneAlphabet(s.weighed, 2, false, &greekOrCyrillic)
                && (!chosenWords
                    || (uncommonChinese && writtenAsWords(s.weighed, s.entry->languages))
                    || (s.weight.asShortWords >= -AlikeBits
                        && near(s, reach + s.weight.asShortWords - s.weight.evidence)));
        if (words)
            name(s);
    }
}

// One letter beyond ASCII tells no code page by itself. Where every name a
// reading differs in from the one chosen is one letter of it ("Zone Α",
// "EG.Β.Licht", "Fan Δp"), and the reading chosen makes no word there or a
// less likely one ("fenę" for "fenê", the start of "fenêtre"), that reading
// is named and the choice is a guess, however many such names there are.
void Chooser::nameOneLetter()
{
    const Text chosenText = textOf(m_best->text);
    const std::vector<std::u32string_view> chosen = namesOf(chosenText);
    std::vector<double> made(chosen.size(), std::numeric_limits<double>::quiet_NaN());   // once asked
    for (const Scored &s : m_scored) {
        if (&s == m_best || s.text == m_best->text || named(s))
            continue;
        const Text text = textOf(s.text);
        const std::vector<std::u32string_view> names = namesOf(text);
        bool differs = false, letters = names.size() == chosen.size();
        for (size_t k = 0; letters && k < names.size(); ++k) {
            if (names[k] == chosen[k])
                continue;
            differs = true;
            if (std::isnan(made[k]))
                made[k] = wordsMade(chosen[k]);
            const size_t i = oneLetter(names[k]);
            letters = i != std::u32string_view::npos
                && (made[k] == -std::numeric_limits<double>::infinity() || wordBits(s, names[k], i) > made[k] + AlikeBits);
        }
        if (differs && letters) {
            name(s);
            m_choice.guess = true;
        }
    }
}

// How likely the words the reading chosen makes of the name's characters
// beyond ASCII are, in bits: the least of its letters' words, each above
// chance, or no more than AlikeBits below where ASCII letters tell the word
// ("Ernå"); infinity where it makes only signs as their kind is written
// ("m²", "1ª"; not "Stair £", "EG.miº.Licht"), Chinese characters names use
// often ("1#燈"; not Big5's "Fan 癥" for "Fan Δp") and, in a Chinese reading,
// Greek or Cyrillic letters, signs to Chinese text ("R 10 kΔ"); minus
// infinity where it makes no word.
double Chooser::wordsMade(std::u32string_view name) const
{
    constexpr double None = -std::numeric_limits<double>::infinity();
    double least = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        if (isAscii(c) || c == 0xAD || (chinese(*m_best) && isAlphabetic(c)))
            continue;
        if (!isAlphabetic(c)) {
            if (!(isHan(c) ? oftenInNames(c, m_best->entry->han) : signAsItsKind(name, i)))
                return None;
            continue;
        }
        const std::u32string_view piece = pieceAt(name, i);
        const double bits = wordBits(*m_best, name, i);
        if (bits <= (std::any_of(piece.cbegin(), piece.cend(), isAsciiLetter) ? -AlikeBits : 0))
            return None;
        least = std::min(least, bits);
    }
    return least;
}

// How likely the word glued around the letter at i of the name is, in bits,
// in the likeliest language of the reading's code page: as a word or the
// start of one ("Lumière", "Kü"), what follows a number as such ("5è"); a
// letter alone only among words of that language ("Salle à manger"; not
// "Β 2", "Á Spot"). Minus infinity where it is not written as the name's
// words are: capitals among small letters but first ("Zone С", "Supply ÄT";
// "À gauche" is a word), a capital after a small letter ("kÁ").
double wordBits(const Scored &s, std::u32string_view name, size_t i)
{
    const std::u32string_view piece = pieceAt(name, i);
    const auto small = [](char32_t c) { return QChar::isLower(c); };
    double best = -std::numeric_limits<double>::infinity();
    if ((std::none_of(piece.cbegin(), piece.cend(), small) && std::any_of(name.cbegin(), name.cend(), small)
         && piece.data() != name.data()) || capitalAfterSmall(piece))
        return best;
    const size_t begin = size_t(piece.data() - name.data());
    const bool afterNumber = begin > 0 && isDigit(name[begin - 1]);   // what follows a number weighs as such
    for (const int language : s.entry->languages) {
        bool among = piece.size() > 1;   // a letter alone, among another word of the name in the language
        for (size_t k = 0; k < name.size() && !among; k += std::max(wordAt(name, k).size(), size_t(1))) {
            const std::u32string_view other = wordAt(name, k);
            among = !other.empty() && other.data() != piece.data()
                && lettermodel::evidence(language, other) + lettermodel::prior(language) > 0;
        }
        if (among)
            best = std::max(best, afterNumber ? lettermodel::evidenceAfterNumber(language, piece)
                                              : std::max(lettermodel::evidence(language, piece),
                                                         cutEvidence(language, piece)));
    }
    return best;
}

// A reading chosen that is no words of one language names beside it every
// single-byte reading whose letters beyond ASCII are words of one alphabet,
// with no sign points: where it is Chinese characters, words of letters of
// two alphabets, or lighter than another only by the shape of that one's
// words ("Bøður" as Big5 "B斸ur", "Trëppen" as GB18030 "Tr雙pen", Mongolian
// "Агааржуулалт" as GB18030 "楞噜疰篌豚腧", Kurmanji "rûniştinê" taken
// before 1251 "rыniюtinк"); and, saying the guess, the readings whose words
// holding letters beyond ASCII weigh more than AlikeBits above its own, so
// that words both read alike chose it (Turkish "ZK.KiAydıDu-3" as
// Czech-looking "Aydý", Scottish Gaelic "Cùirtear" as "Cůirtear"), or, where
// the chosen's make no words, whose languages make the words of ASCII letters
// likelier by as much, so that letters making no word chose it (Frisian
// "Grûnferdjipping Ljocht" as "Grűnferdjipping"); each word weighs once,
// however often it is copied. Beside Chinese
// characters a Latin word holds its letters beyond ASCII between ASCII ones:
// a Chinese character's bytes glue to a Latin word's edge ("C暖" is
// Windows-1250 "CĹŻ"); but where a page left a soft hyphen in it, the
// hyphen's byte and the letter before it are the character ("Č­IDLO" is
// GB18030 "拳IDLO"). A Greek or Cyrillic word, which no ASCII letters tell,
// is one of three letters or more (two are what one Chinese character's
// bytes make: nameShortNames() weighs those) whose letters weigh no more than a
// point each below chance, as a language's letters do that the tables lack
// ("Агааржуулалт", 3.3 bits a letter); not "ДЈКЅ" (13.8), what a Chinese
// name's bytes make.
void Chooser::nameWordsOfOneAlphabet()
{
    const Weight &chosen = m_best->weight;
    const bool noWords = chinese(*m_best) || chosen.twoAlphabets > 0
        || std::any_of(m_scored.cbegin(), m_scored.cend(), [this](const Scored &s) {
               return s.weight.letterInside > 0 && s.bits - s.shape < m_best->bits;
           });
    for (const Scored &s : m_scored) {
        const bool guess = !noWords && chosen.lettersBeyondAscii > 0 && s.weight.lettersBeyondAscii > 0
            && s.weight.atypical == 0
            && (s.weight.wordsBeyondAscii > chosen.wordsBeyondAscii + AlikeBits
                || (chosen.wordsBeyondAscii < 0 && s.weight.asciiWords > chosen.asciiWords + AlikeBits));
        int greekOrCyrillic = 0;
        if (!(noWords || guess) || s.entry->languages.empty() || s.entry->everyScript || s.weight.points > 0
            || !wordsOfOneAlphabet(s.weighed, 3, chinese(*m_best) && !s.hyphenated, &greekOrCyrillic)
            || (greekOrCyrillic > 0 && s.weight.evidence < -BitsPerPoint * greekOrCyrillic)
            || &s == m_best || s.text == m_best->text || named(s))
            continue;
        name(s);
        m_choice.guess = m_choice.guess || guess;
    }
}

} // namespace

Choice choose(const QByteArray &data)
{
    return Chooser(data).choose();
}

} // namespace esfcodepage
