#include "model/esfcodepage.h"

#include "model/modellog.h"

#include <QStringDecoder>
#include <QTextCodec>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Every code page reads every byte, so the choice weighs what each reading
// makes of the text, in points of implausibility (the weights below say what
// each sign costs and why). The least implausible reading wins. A reading's
// words of one alphabet are weighed in the language of its code page that
// fits them best, by the letter pairs around each letter beyond ASCII (a
// word's start and end count as letters), looked up, case folded, in tables
// counted on each language's word lists: a pair the language never writes
// costs points, a very rare one is an atypical sign, and between two such
// readings otherwise alike the more frequent pairs win. Where two readings
// weigh alike, atypical signs decide (a Chinese character that names seldom
// use among them); a tie that remains goes to the code page ETS is run on
// most, and is reported, so that the import window names every other reading.

namespace esfcodepage {

namespace {

// --- Weights, in points of implausibility ---

// A byte the code page lacks (a C1 control, a malformed sequence): no export
// holds one, so it outweighs every other sign a name can make.
constexpr int LackedByte = 20;
// A private-use character: Windows maps a few bytes there, no name holds one;
// less than a lacked byte, since a code page's own extensions land there.
constexpr int PrivateUse = 6;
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
// A Chinese character between two Latin letters ("A区B"): Chinese after a
// Latin letter is common ("A区", "LED灯"), inside a Latin word it is not. It
// tells a UTF-8 word with one accented letter from its GB18030 reading
// ("Küche", "K眉che"), which would tie: any size above nothing does.
constexpr int HanInsideLatin = 2;
// Each letter beyond ASCII in a word of two alphabets ("Ńâĺň"): per letter,
// as a stray sign, since a reading in the wrong alphabet mixes on every word.
constexpr int MixedAlphabets = 4;
// Odd capitals with a letter beyond ASCII ("ĹŔ" after a small letter, "ÜBer"):
// capitals are the installer's choice, so a small cost.
constexpr int OddCapitals = 2;
// A letter pair holding a letter beyond ASCII (a word's start or end counts
// as a letter) that the best language of the code page never writes, in a
// word of one alphabet: half a stray sign, so that a letter no word of the
// language has on either side costs what a stray sign does.
constexpr int UnseenPair = 2;
// A pair that the language's words hold this seldom or less (a level of the
// letter tables) counts as an atypical sign.
constexpr int RarePairLevel = 1;
// Between two readings weighed in their languages and alike in points and
// atypical signs, the one whose pairs are the more frequent in its words
// wins: each level a pair lies below this one counts. A tie so decided is
// still named, since word lists count a language's words, not how often
// names use them.
constexpr int PlausibleLevel = 7;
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

// A letter as the letter tables count it: small, a final sigma as a plain
// one, Romanian's comma below as the cedilla Windows-1250 writes; "İ" is "i".
char32_t fold(char32_t c)
{
    switch (c) {
    case U'İ': return U'i';
    case U'ς': case U'Σ': return U'σ';
    case U'ș': case U'Ș': return U'ş';
    case U'ț': case U'Ț': return U'ţ';
    default: return QChar::toLower(c);
    }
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

// How often a language's words hold each letter pair, case folded, measured
// on its word lists (see the generated file for how).
struct LetterTable {
    const char *language;
    std::u32string_view pairs;   // triples: two letters (a space: a word's start or end), a level '1'..'9'
};

#include "model/esflettertables.inc"

// The tables as arrays: a pair's level by the index of its two letters.
class LetterLevels
{
public:
    static const LetterLevels &instance()
    {
        static const LetterLevels levels;
        return levels;
    }

    // 0: the language never writes the pair; else 1 (seldom) to 9.
    int level(int table, char32_t a, char32_t b) const
    {
        const int i = index(a), k = index(b);
        return i < 0 || k < 0 ? 0 : m_levels[table][size_t(i * m_count + k)];
    }

    static const std::vector<const LetterTable *> &tables()
    {
        static const std::vector<const LetterTable *> all = {
            &FrLetters, &DeLetters, &EsLetters, &PtLetters, &ItLetters, &CaLetters, &NlLetters,
            &DaLetters, &NbLetters, &SvLetters, &FiLetters, &SqLetters, &IsLetters, &TrLetters,
            &PlLetters, &CsLetters, &SkLetters, &HuLetters, &HrLetters, &SlLetters, &RoLetters,
            &RuLetters, &UkLetters, &BeLetters, &BgLetters, &SrLetters, &MkLetters, &ElLetters};
        return all;
    }

    static int tableOf(const LetterTable &table)
    {
        const auto &all = tables();
        return int(std::find(all.cbegin(), all.cend(), &table) - all.cbegin());
    }

private:
    static constexpr char32_t End = 0x500;   // the tables hold letters below

    int index(char32_t c) const { return c < End ? m_index[c] : -1; }

    LetterLevels()
    {
        m_index.fill(-1);
        for (const LetterTable *table : tables()) {
            for (size_t i = 0; i + 2 < table->pairs.size(); i += 3) {
                for (const char32_t c : {table->pairs[i], table->pairs[i + 1]}) {
                    if (m_index[c] < 0)
                        m_index[c] = short(m_count++);
                }
            }
        }
        for (const LetterTable *table : tables()) {
            std::vector<uchar> levels(size_t(m_count * m_count), 0);
            for (size_t i = 0; i + 2 < table->pairs.size(); i += 3)
                levels[size_t(index(table->pairs[i]) * m_count + index(table->pairs[i + 1]))] =
                    uchar(table->pairs[i + 2] - U'0');
            m_levels.push_back(std::move(levels));
        }
    }

    std::array<short, End> m_index;
    int m_count = 0;
    std::vector<std::vector<uchar>> m_levels;
};

// The languages whose letter tables weigh a code page's words, as indexes of LetterLevels::tables().
using Languages = std::vector<int>;

Languages languages(std::initializer_list<const LetterTable *> tables)
{
    Languages list;
    for (const LetterTable *table : tables)
        list.push_back(LetterLevels::tableOf(*table));
    return list;
}

// --- The code pages ---

struct Entry {
    CodePage page;
    std::vector<QByteArray> otherCodecs;   // codecs of other names that read it too
    int preference;                        // a tie that remains goes to the lowest
    Han han;
    Languages languages;                   // whose words its letters are weighed in
    bool everyScript;                      // writes the letters of every language
};

// The one list of the code pages ETS writes. Ties that remain go to the code
// page ETS is run on most: UTF-8 (a file valid in it rarely is anything
// else), then Western, Chinese simplified, Turkish, Central European,
// Cyrillic, Greek, Chinese traditional.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> list = {
        {{"GB18030", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Chinese simplified (936)")}, {"GBK", "GB2312"}, 2,
         Han::Simplified, {}, false},
        {{"Big5", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Chinese traditional (950)")}, {}, 7, Han::Traditional, {},
         false},
        {{"windows-1250", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Central European (1250)")}, {}, 4, Han::None,
         languages({&PlLetters, &CsLetters, &SkLetters, &HuLetters, &HrLetters, &SlLetters, &RoLetters, &DeLetters,
                    &SqLetters}),
         false},
        {{"windows-1251", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Cyrillic (1251)")}, {}, 5, Han::None,
         languages({&RuLetters, &UkLetters, &BeLetters, &BgLetters, &SrLetters, &MkLetters}), false},
        {{"windows-1252", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Western (1252)")}, {}, 1, Han::None,
         languages({&FrLetters, &DeLetters, &EsLetters, &PtLetters, &ItLetters, &CaLetters, &NlLetters, &DaLetters,
                    &NbLetters, &SvLetters, &FiLetters, &SqLetters, &IsLetters}),
         false},
        {{"windows-1253", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Greek (1253)")}, {}, 6, Han::None,
         languages({&ElLetters}), false},
        {{"windows-1254", QT_TRANSLATE_NOOP("EsfCodePageDialog", "Turkish (1254)")}, {}, 3, Han::None,
         languages({&FrLetters, &DeLetters, &EsLetters, &PtLetters, &ItLetters, &CaLetters, &NlLetters, &DaLetters,
                    &NbLetters, &SvLetters, &FiLetters, &SqLetters, &TrLetters}),
         false},
        {{"UTF-8", "UTF-8"}, {}, 0, Han::Either, {}, true},
    };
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

// --- Weighing a reading ---

// Points, and atypical signs that decide between readings of equal points.
struct Weight {
    int points = 0;
    int atypical = 0;
    int uncommonHan = 0;   // Chinese characters names seldom use: weighed between two Chinese readings only
    int unlikely = -1;     // levels of letter pairs below the plausible: weighed between two readings in languages only
};

class Reading
{
public:
    Reading(const Text &text, const Entry &entry) : t(text), e(entry)
    {
        folded.reserve(t.size());
        for (char32_t c : t)
            folded.push_back(fold(c));
    }

    Weight weigh()
    {
        signs();
        words();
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
            const QChar::Category category = QChar::category(c);
            if (c == 0xFFFD || category == QChar::Other_Control) {
                w.points += LackedByte;
            } else if (c >= 0xE000 && c <= 0xF8FF) {
                w.points += PrivateUse;
            } else if (isHan(c)) {
                w.points += RareHanStep * hanRarity(c, e.han);
                if (isAsciiLetter(at(i - 1)) && isAsciiLetter(at(i + 1)))
                    w.points += HanInsideLatin;
                w.uncommonHan += !oftenInNames(c, e.han);
            } else if (isMark(c)) {
                if (!(e.everyScript && otherScriptLetter(i - 1)))
                    w.points += StraySign;
            } else if (isOrdinal(c)) {
                // "1º", "Nº 2": never before a letter.
                if (alphabetic(i + 1))
                    w.points += StraySign;
            } else if (isLetter(c) && !isFullWidth(c)) {
                if (scriptOf(c) == Script::Other && !e.everyScript)
                    w.points += ForeignScript;
                if (scriptOf(c) == Script::Other && gluedLetter(i, c))
                    w.points += StraySign;
            } else if (category == QChar::Symbol_Modifier || c == U'¦' || c == U'¬' || c == U'¤' || c == U'¶'
                       || (c >= 0x2500 && c <= 0x257F)) {
                w.points += StraySign;
            } else if (isSymbolOrNumber(category) && !isFullWidth(c) && !(c >= 0x3000 && c <= 0x303F)) {
                w.points += gluedSign(i, c, category) ? StraySign : 0;
                // "Щ…Ш·ШЁ": an ellipsis inside a word, a middle dot outside Catalan's "l·l".
                w.atypical += (c == U'…' && alphabetic(i - 1) && alphabetic(i + 1))
                    || (c == U'·' && alphabetic(i - 1) && alphabetic(i + 1) && scriptOf(at(i - 1)) != Script::Latin);
            }
        }
    }

    // A symbol, punctuation sign or number sign beyond ASCII, but a digit.
    static bool isSignBeyondAscii(char32_t c)
    {
        return !isAscii(c) && isSymbolOrNumber(QChar::category(c)) && !QChar::isDigit(c);
    }

    // "3Ԫ", "LEDյ": a letter of an alphabet's rarer letters alone, glued to a
    // digit or to a Latin word, where a Chinese character after a digit or a
    // Latin letter reads as UTF-8.
    bool gluedLetter(qsizetype i, char32_t c) const
    {
        const QChar::Script script = QChar::script(c);
        if (script != QChar::Script_Latin && script != QChar::Script_Greek && script != QChar::Script_Cyrillic
            && script != QChar::Script_Armenian)
            return false;
        const auto letterBeyondAscii = [this](qsizetype k) { return !isAscii(at(k)) && isLetter(at(k)); };
        if (letterBeyondAscii(i - 1) || letterBeyondAscii(i + 1))
            return false;
        const auto glued = [&](qsizetype k) {
            return isDigit(at(k)) || (script != QChar::Script_Latin && isAsciiLetter(at(k)));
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
        // "3¥", "3·": signs that go before a number or after a word, never
        // right after a digit; a Chinese character after a digit makes them.
        if (isDigit(at(i - 1)) && !alphanumeric(i + 1) && contains(U"£¥§©®«·", c))
            return true;
        // "°²", "»§": a sign glued after another but an opening one; "°Ë": a
        // degree sign before a letter beyond ASCII ("25°C" is right).
        const QChar::Category previous = QChar::category(at(i - 1));
        if (!pairing && isSignBeyondAscii(at(i - 1)) && previous != QChar::Punctuation_Open
            && previous != QChar::Punctuation_InitialQuote)
            return true;
        if (c == U'°' && alphabetic(i + 1) && !isAscii(at(i + 1)))
            return true;
        // Between letters, a middle dot is Catalan's "l·l" alone.
        if (c == U'·')
            return alphabetic(i - 1) != alphabetic(i + 1)
                || (alphabetic(i - 1) && (!isAscii(at(i - 1)) || !isAscii(at(i + 1))));
        // Spanish "¡", "¿" open a word, after a space or the start.
        if (c == U'¿' || c == U'¡')
            return alphanumeric(i - 1) || !alphabetic(i + 1);
        return (alphabetic(i - 1) && !afterLetter) || (alphabetic(i + 1) && !both);
    }

    // Every word of Latin, Greek or Cyrillic letters.
    void words()
    {
        for (qsizetype i = 0; i < qsizetype(t.size());) {
            if (!alphabetic(i)) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (alphabetic(end))
                ++end;
            word(i, end);
            i = end;
        }
        if (!e.languages.empty() && !weighed.empty())
            addBestLanguage();
    }

    void word(qsizetype begin, qsizetype end)
    {
        bool ascii = false;
        uint scripts = 0;   // a bit per Script
        int beyondAscii = 0;
        for (qsizetype k = begin; k < end; ++k) {
            const char32_t c = t[size_t(k)];
            if (isAscii(c)) {
                ascii = true;
                continue;
            }
            scripts |= 1u << int(scriptOf(c));
            ++beyondAscii;
        }
        if (scripts == 0)
            return;
        if (ascii)
            scripts |= 1u << int(Script::Latin);
        if (qPopulationCount(scripts) > 1) {
            w.points += MixedAlphabets * beyondAscii;
            return;
        }
        for (qsizetype k = begin; k + 1 < end; ++k) {
            const char32_t a = t[size_t(k)], b = t[size_t(k + 1)];
            if (QChar::isLower(a) && QChar::isUpper(b) && !(isAscii(a) && isAscii(b)) && a != U'ß')
                w.points += OddCapitals;
            if (k + 2 < end) {
                const char32_t c = t[size_t(k + 2)];
                if (QChar::isUpper(a) && QChar::isUpper(b) && QChar::isLower(c) && c != U'ß'
                    && !(isAscii(a) && isAscii(b) && isAscii(c)))
                    w.points += OddCapitals;
            }
        }
        // "¡í1", "3ÆÚ": letters beyond ASCII alone glued to a digit are no word.
        if (scripts == 1u << int(Script::Latin) && beyondAscii == end - begin
            && (isDigit(at(begin - 1)) || isDigit(at(end))))
            w.points += StraySign;
        weighed.push_back({begin, end});
    }

    // The words weighed in one language: each pair holding a letter beyond
    // ASCII, the word's start and end counting as letters.
    Weight inLanguage(int table) const
    {
        const LetterLevels &levels = LetterLevels::instance();
        const bool turkish = table == LetterLevels::tableOf(TrLetters);
        Weight weight;
        weight.unlikely = 0;
        for (const auto &[begin, end] : weighed) {
            char32_t previous = U' ';
            for (qsizetype k = begin; k <= end; ++k) {
                // Turkish lowers "I" to a dotless "ı".
                const char32_t c = k == end ? U' ' : turkish && t[size_t(k)] == U'I' ? U'ı' : folded[size_t(k)];
                if (!isAscii(previous) || !isAscii(c)) {
                    const int level = levels.level(table, previous, c);
                    weight.points += level == 0 ? UnseenPair : 0;
                    weight.atypical += level > 0 && level <= RarePairLevel;
                    weight.unlikely += level > 0 ? qMax(0, PlausibleLevel - level) : 0;
                }
                previous = c;
            }
        }
        return weight;
    }

    // The words weighed in the language of the code page they fit best.
    void addBestLanguage()
    {
        Weight best{std::numeric_limits<int>::max(), 0, 0, 0};
        for (const int table : e.languages) {
            const Weight weight = inLanguage(table);
            if (std::tie(weight.points, weight.atypical, weight.unlikely)
                < std::tie(best.points, best.atypical, best.unlikely))
                best = weight;
        }
        w.points += best.points;
        w.atypical += best.atypical;
        w.unlikely = best.unlikely;
    }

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
            } else if (isLetter(c) || QChar::isDigit(c)) {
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

    const Text &t;
    const Entry &e;
    Text folded;
    Weight w;
    std::vector<std::pair<qsizetype, qsizetype>> weighed;   // words of one alphabet with a letter beyond ASCII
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
    QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
    if (!codec)
        return nullptr;
    for (const Entry &e : entries()) {
        if (codec == QTextCodec::codecForName(e.page.codec))
            return &e.page;
        for (const QByteArray &other : e.otherCodecs) {
            if (codec == QTextCodec::codecForName(other))
                return &e.page;
        }
    }
    return nullptr;
}

QString decode(const QByteArray &data, const CodePage &page)
{
    if (page.codec == "GB18030")
        return fromGb18030(data);
    if (page.codec == "UTF-8") {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return utf8.decode(data);
    }
    return QTextCodec::codecForName(page.codec)->toUnicode(data);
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

Choice choose(const QByteArray &data)
{
    const QByteArray sampled = sample(data);
    struct Scored {
        const Entry *entry;
        Weight weight;
        QString text;
    };
    std::vector<Scored> scored;
    for (const Entry &e : entries()) {
        const QString text = decode(sampled, e.page);
        const QList<uint> ucs4 = text.toUcs4();
        const Text t(ucs4.cbegin(), ucs4.cend());
        scored.push_back({&e, Reading(t, e).weigh(), text});
        qCDebug(lcModel) << "code page" << e.page.codec << "points" << scored.back().weight.points << "atypical"
                         << scored.back().weight.atypical << "uncommon Chinese" << scored.back().weight.uncommonHan
                         << "unlikely pairs" << scored.back().weight.unlikely;
    }
    // The least points, then the fewest atypical signs; between two Chinese
    // readings alike so far, the fewer characters names seldom use; then the
    // code page ETS is run on most.
    const auto even = [](const Scored &a, const Scored &b) {
        return a.weight.points == b.weight.points && a.weight.atypical == b.weight.atypical;
    };
    const auto chinese = [](const Scored &s) { return s.entry->han == Han::Simplified || s.entry->han == Han::Traditional; };
    const auto before = [&](const Scored &a, const Scored &b) {
        if (!even(a, b))
            return std::tie(a.weight.points, a.weight.atypical) < std::tie(b.weight.points, b.weight.atypical);
        if (chinese(a) && chinese(b) && a.weight.uncommonHan != b.weight.uncommonHan)
            return a.weight.uncommonHan < b.weight.uncommonHan;
        if (a.weight.unlikely >= 0 && b.weight.unlikely >= 0 && a.weight.unlikely != b.weight.unlikely)
            return a.weight.unlikely < b.weight.unlikely;
        return a.entry->preference < b.entry->preference;
    };
    const Scored *best = &scored.front();
    for (const Scored &s : scored)
        best = before(s, *best) ? &s : best;
    Choice choice;
    choice.page = &best->entry->page;
    // A tie: every other reading alike that makes other names, which only
    // the order of the code pages put behind.
    for (const Scored &s : scored) {
        if (&s == best || !even(s, *best) || s.text == best->text
            || (chinese(s) && chinese(*best) && s.weight.uncommonHan != best->weight.uncommonHan))
            continue;
        choice.tiedWith.append(&s.entry->page);
    }
    return choice;
}

} // namespace esfcodepage
