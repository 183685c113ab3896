/*
 * Converts between the numeric codes stored in control records and the texts shown for them. Going
 * from code to text, a function indexes a constant table or length list, applies a fallback for
 * codes outside it and translates the result in the "ViewTree" context. Going back, the chosen
 * text is compared with "ScreenWid" translations entry by entry until one fits. The tables hold
 * source strings and are translated on each call, so a language change takes effect without
 * rebuilding them. A text finds its code again only while both contexts translate it alike, so a
 * new option needs an entry in both directions.
 */
#include "properties/propertytexts.h"

#include "model/knxcodes.h"
#include "properties/propertieslog.h"

#include <QCoreApplication>

#include <iterator>

namespace propertytexts {

namespace {

// Looks the string up at call time; Qt returns the source text itself when no translation is
// loaded, so the tables also work untranslated.
QString viewTree(const char *text)
{
    return QCoreApplication::translate("ViewTree", text);
}

// The counterpart for texts coming back from a cell; its result is compared with the cell's text
// and not displayed here.
QString screenWid(const char *text)
{
    return QCoreApplication::translate("ScreenWid", text);
}

// One option row: the text of code i is texts[i]; any other code gives
// `other` (nullptr: the empty text).
struct OptionRow {
    // Compared exactly, case included, and never translated.
    const char *key;
    // Untranslated source strings indexed by code; a row with fewer than four leaves the remaining
    // pointers null, so they must not be read past count.
    const char *texts[4];
    // How many codes are looked up in texts, which can be less than the number of strings listed
    // there.
    int count;
    // Also catches negative codes, since the range test in optionList rejects them first.
    const char *other;
};

// Rows with two texts but a count of 1 treat the code as a flag: 0 shows the first text and any
// other value the second, which is repeated as the fallback. For "yes_no", code 0 gives "No" while
// 1, 5 and -1 all give "Yes". The macro only marks the strings for translation extraction and
// leaves them unchanged, so they must stay literals.
const OptionRow kOptionRows[] = {
    {"bg_mode",
     {QT_TRANSLATE_NOOP("ViewTree", "order cycle"), QT_TRANSLATE_NOOP("ViewTree", "single cycle"),
      QT_TRANSLATE_NOOP("ViewTree", "random"), QT_TRANSLATE_NOOP("ViewTree", "all repeate")},
     4, nullptr},
    {"bg_play", {QT_TRANSLATE_NOOP("ViewTree", "stop"), QT_TRANSLATE_NOOP("ViewTree", "start")}, 2,
     nullptr},
    {"open_close", {QT_TRANSLATE_NOOP("ViewTree", "close"), QT_TRANSLATE_NOOP("ViewTree", "open")}, 2,
     nullptr},
    {"bg_source",
     {QT_TRANSLATE_NOOP("ViewTree", "U disk"), QT_TRANSLATE_NOOP("ViewTree", "SD card"),
      QT_TRANSLATE_NOOP("ViewTree", "External audio source"), QT_TRANSLATE_NOOP("ViewTree", "FM")},
     4, nullptr},
    {"aircon_mode",
     {QT_TRANSLATE_NOOP("ViewTree", "cool"), QT_TRANSLATE_NOOP("ViewTree", "heat"),
      QT_TRANSLATE_NOOP("ViewTree", "dehumidity"), QT_TRANSLATE_NOOP("ViewTree", "fan")},
     4, nullptr},
    {"aircon_fanspeed",
     {QT_TRANSLATE_NOOP("ViewTree", "high"), QT_TRANSLATE_NOOP("ViewTree", "middle"),
      QT_TRANSLATE_NOOP("ViewTree", "low"), QT_TRANSLATE_NOOP("ViewTree", "auto")},
     4, nullptr},
    {"en/disable",
     {QT_TRANSLATE_NOOP("ViewTree", "disable"), QT_TRANSLATE_NOOP("ViewTree", "enable")}, 2, nullptr},
    {"curtain_button_type",
     {QT_TRANSLATE_NOOP("ViewTree", "2 buttons"), QT_TRANSLATE_NOOP("ViewTree", "3 buttons")}, 2,
     nullptr},
    {"dim_mode",
     {QT_TRANSLATE_NOOP("ViewTree", "Dimming absolutely"),
      QT_TRANSLATE_NOOP("ViewTree", "Dimming actively")},
     2, nullptr},
    {"bg_music_power",
     {QT_TRANSLATE_NOOP("ViewTree", "order(on/off=1/0)"),
      QT_TRANSLATE_NOOP("ViewTree", "reverse(on/off=0/1)")},
     1, QT_TRANSLATE_NOOP("ViewTree", "reverse(on/off=0/1)")},
    {"bg_music_play_stop",
     {QT_TRANSLATE_NOOP("ViewTree", "order(play/stop=1/0)"),
      QT_TRANSLATE_NOOP("ViewTree", "reverse(play/stop=0/1)")},
     1, QT_TRANSLATE_NOOP("ViewTree", "reverse(play/stop=0/1)")},
    {"bg_music_custom_default",
     {QT_TRANSLATE_NOOP("ViewTree", "default"), QT_TRANSLATE_NOOP("ViewTree", "custom")}, 1,
     QT_TRANSLATE_NOOP("ViewTree", "custom")},
    {"bg_music_prenext",
     {QT_TRANSLATE_NOOP("ViewTree", "order(next/pre=1/0)"),
      QT_TRANSLATE_NOOP("ViewTree", "reverse(next/pre=0/1)")},
     1, QT_TRANSLATE_NOOP("ViewTree", "reverse(next/pre=0/1)")},
    {"ac_unit",
     {QT_TRANSLATE_NOOP("ViewTree", "Fahrenheit(℉)"), QT_TRANSLATE_NOOP("ViewTree", "Centigrade(℃)")},
     1, QT_TRANSLATE_NOOP("ViewTree", "Centigrade(℃)")},
    {"yes_no", {QT_TRANSLATE_NOOP("ViewTree", "No"), QT_TRANSLATE_NOOP("ViewTree", "Yes")}, 1,
     QT_TRANSLATE_NOOP("ViewTree", "Yes")},
    {"ac_temp_getting",
     {QT_TRANSLATE_NOOP("ViewTree", "knx bus"), QT_TRANSLATE_NOOP("ViewTree", "internal sensor")}, 1,
     QT_TRANSLATE_NOOP("ViewTree", "internal sensor")},
    {"ac_power",
     {QT_TRANSLATE_NOOP("ViewTree", "on/off=1/0"), QT_TRANSLATE_NOOP("ViewTree", "on/off=0/1")}, 1,
     QT_TRANSLATE_NOOP("ViewTree", "on/off=0/1")},
    {"ac_fanspeed",
     {QT_TRANSLATE_NOOP("ViewTree", "Fixed value"), QT_TRANSLATE_NOOP("ViewTree", "Custom(value)"),
      QT_TRANSLATE_NOOP("ViewTree", "Custom(range)")},
     3, QT_TRANSLATE_NOOP("ViewTree", "Fixed value")},
    {"ac_mode_send_value",
     {QT_TRANSLATE_NOOP("ViewTree", "default(1 byte)"), QT_TRANSLATE_NOOP("ViewTree", "custom(1 byte)")},
     2, QT_TRANSLATE_NOOP("ViewTree", "custom")},
};

// The position is the stored code, so reordering the entries would change what existing records
// show.
const char *const kPriorities[] = {
    QT_TRANSLATE_NOOP("ViewTree", "System"), QT_TRANSLATE_NOOP("ViewTree", "High"),
    QT_TRANSLATE_NOOP("ViewTree", "Alarm"), QT_TRANSLATE_NOOP("ViewTree", "Low")};

// Indexed by sensor code; kSensorCodes must give each of these texts the same number for a choice
// to survive the way back.
const char *const kSensorsShown[] = {
    QT_TRANSLATE_NOOP("ViewTree", "Disable"), QT_TRANSLATE_NOOP("ViewTree", "Temperature"),
    QT_TRANSLATE_NOOP("ViewTree", "RH"), QT_TRANSLATE_NOOP("ViewTree", "PM2.5"),
    QT_TRANSLATE_NOOP("ViewTree", "VOC")};

// A text and its code. Texts compared untranslated are the length names;
// a "contains" entry fits every text that contains the translation.
struct TextCode {
    // The source string; for Translated and Contains it is translated before the comparison.
    const char *text;
    // Several entries may share one code, as "disable" and "Disable" do, because comparisons are
    // case sensitive.
    int code;
    // Contains tolerates extra characters around the word, such as a unit sign in brackets; the
    // other two demand the whole text.
    enum Match { Translated, Untranslated, Contains } match;
};

// Returns the code of the first entry that fits. The result 0 also stands for no match, so callers
// cannot tell an unknown text from a listed one whose code is 0.
int codeOf(const QString &text, const TextCode *begin, const TextCode *end)
{
    // Table order decides when two entries fit, which can happen if a language translates two
    // source strings alike.
    for (const TextCode *e = begin; e != end; ++e) {
        switch (e->match) {
        case TextCode::Untranslated:
            if (text == QLatin1String(e->text))
                return e->code;
            break;
        case TextCode::Translated:
            if (text == screenWid(e->text))
                return e->code;
            break;
        case TextCode::Contains:
            // This lets "Fahrenheit(℉)" match the entry "Fahrenheit" and give 0, although the full
            // text is not in the table.
            if (text.contains(screenWid(e->text)))
                return e->code;
            break;
        }
    }
    return 0;
}

// Takes the array by reference so its length is deduced, which keeps the end pointer right when
// entries are added.
template<std::size_t N>
int codeOf(const QString &text, const TextCode (&table)[N])
{
    return codeOf(text, std::begin(table), std::end(table));
}

// After the six short length names.
const TextCode kOptionCodes[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "disable"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Disable"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "enable"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Enable"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Heating"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Cooling and Heating"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Celsius"), 1, TextCode::Contains},
    {QT_TRANSLATE_NOOP("ScreenWid", "Centigrade(℃)"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Fahrenheit"), 0, TextCode::Contains},
    {QT_TRANSLATE_NOOP("ScreenWid", "Indoor"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Outdoor"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Comfort"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Standby"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Night"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Protection"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "No"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Yes"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "open"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "close"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "2 buttons"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "3 buttons"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Dimming absolutely"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Dimming actively"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "cool"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "heat"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "dehumidity"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "fan"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "high"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "middle"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "low"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "auto"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "knx bus"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "internal sensor"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode 1"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode 2"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "mode 3"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "on/off=1/0"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "on/off=0/1"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Fixed value"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Custom(value)"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Custom(range)"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "default(1 byte)"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "custom(1 byte)"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "custom"), 2, TextCode::Translated},
};

// Kept apart from the general options so that a sensor text is only matched against sensor names.
const TextCode kSensorCodes[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "Disable"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "Temperature"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "RH"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "PM2.5"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "VOC"), 4, TextCode::Translated},
};

// A separate table because the same text can carry another code here: "custom" is 1 for background
// music but 2 in kOptionCodes. Merging the two would make one of the meanings unreachable, as the
// first match wins.
const TextCode kBgMusicCodes[] = {
    {QT_TRANSLATE_NOOP("ScreenWid", "order cycle"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "single cycle"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "random"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "all repeate"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "open"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "close"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "start"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "stop"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "U disk"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "SD card"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "External audio source"), 2, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "FM"), 3, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "order(on/off=1/0)"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "reverse(on/off=0/1)"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "order(play/stop=1/0)"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "reverse(play/stop=0/1)"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "custom"), 1, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "default"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "order(next/pre=1/0)"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "reverse(next/pre=0/1)"), 1, TextCode::Translated},
    // Length-like texts that stay untranslated in every language.
    {"1 bit", 0, TextCode::Untranslated},
    {"1 byte", 1, TextCode::Untranslated},
    {QT_TRANSLATE_NOOP("ScreenWid", "order(turn up/off=1/0)"), 0, TextCode::Translated},
    {QT_TRANSLATE_NOOP("ScreenWid", "reverse(turn up/off=0/1)"), 1, TextCode::Translated},
};

} // namespace

// The list's order defines the codes, since lengthName indexes it and lengthCode returns a
// position in it.
QStringList fullLengthNames()
{
    return knxFullLengthTexts();
}

QStringList shortLengthNames()
{
    // The constant is used as the last index wanted, so one is added to get a count: with code 5
    // for two bytes, six names are taken.
    return knxLengthTexts().mid(0, Length2Byte + 1);
}

// The same code can be valid in one list and not in the other: code 6 names the percent length
// when full is set, but falls back to "1 Bit" in the short list.
QString lengthName(int code, bool full)
{
    const QStringList names = full ? fullLengthNames() : shortLengthNames();
    // The fallback reads the first entry, so the lists must not be empty.
    return code >= 0 && code < names.size() ? names.at(code) : names.first();
}

QString priorityName(int code)
{
    // The size is cast to int so that the comparison stays signed; the negative test has to come
    // before the indexing.
    if (code >= 0 && code < int(std::size(kPriorities)))
        return viewTree(kPriorities[code]);
    // Unknown codes are shown as the lowest priority instead of an empty cell.
    return viewTree(kPriorities[PriorityLow]);
}

QString airMeterSensorName(int code)
{
    if (code >= 0 && code < int(std::size(kSensorsShown)))
        return viewTree(kSensorsShown[code]);
    // The fallback is entry 1, not entry 0, so an unknown code does not show as "Disable".
    return viewTree(kSensorsShown[1]);
}

// Finds the row by key, then picks the text by code or the row's fallback. For "ac_fanspeed", code
// 1 gives "Custom(value)" and code 7 gives "Fixed value"; for "dim_mode", code 7 gives the empty
// text because that row has no fallback.
QString optionList(int code, const QString &key)
{
    for (const OptionRow &row : kOptionRows) {
        if (key != QLatin1String(row.key))
            continue;
        if (code >= 0 && code < row.count)
            return viewTree(row.texts[code]);
        // Returns from inside the loop, so only the first row with a given key is ever used.
        return row.other ? viewTree(row.other) : QString();
    }
    return QString();
}

int lengthCode(const QString &text)
{
    // indexOf gives -1 for an unknown text, which the maximum turns into code 0.
    return qMax(0, fullLengthNames().indexOf(text));
}

QStringList curtainPositions(bool threeButtons)
{
    // The third argument is a disambiguation that selects the curtain's own translation;
    // curtainPositionCode must pass the same one or the shown text would not be recognised.
    const QString close = QCoreApplication::translate("ViewTree", "close", "curtain");
    const QString open = QCoreApplication::translate("ViewTree", "open", "curtain");
    if (!threeButtons)
        return {close, open};
    // "stop" goes between the two ends, which moves "open" from code 1 to code 2.
    return {close, viewTree(QT_TRANSLATE_NOOP("ViewTree", "stop")), open};
}

// The flag must be the one the list was built with, because "open" means 2 with three buttons and
// 1 with two.
int curtainPositionCode(const QString &text, bool threeButtons)
{
    if (text == QCoreApplication::translate("ScreenWid", "open", "curtain"))
        return threeButtons ? 2 : 1;
    // Without the stop button this text is not a valid position and falls through to 0, the code
    // of "close".
    if (threeButtons && text == screenWid(QT_TRANSLATE_NOOP("ScreenWid", "stop")))
        return 1;
    return 0;
}

// Serves many kinds of rows from one table without knowing which row was edited, so a text must
// mean the same code in every row that uses it.
int optionCode(const QString &text)
{
    // Length names are tried first, and their position is the code; the table is searched only
    // when none of them equals the text.
    const int code = shortLengthNames().indexOf(text);
    return code >= 0 ? code : codeOf(text, kOptionCodes);
}

// "Temperature" gives 1 here, matching its position in kSensorsShown.
int sensorCode(const QString &text)
{
    return codeOf(text, kSensorCodes);
}

// Does not try the short length names; the table has its own "1 bit" and "1 byte", which differ
// from "1 Bit" in case and so match only here.
int bgMusicOptionCode(const QString &text)
{
    qCDebug(lcProperties) << "string" << text;
    return codeOf(text, kBgMusicCodes);
}

int getMaxValue(int code)
{
    qCDebug(lcProperties) << "ScreenWid::getMaxValue(int max =" << code;
    // Unsigned lengths of n bits give 2^n - 1, for example 4 bits give 15. The percent length is
    // capped at 100 although it occupies a byte, and the signed and float lengths share one limit.
    switch (code) {
    case Length1Bit: return 1;
    case Length2Bit: return 3;
    case Length4Bit: return 15;
    case Length6Bit: return 63;
    case Length1Byte: return 255;
    case Length2Byte: return 65535;
    case Length1BytePercent: return 100;
    case Length2ByteSigned:
    case Length2ByteFloat: return 32767;
    default: return 0;
    }
}

int getMinValue(int code)
{
    // The range is symmetric with getMaxValue, so -32768 is excluded even for the signed length.
    return code == Length2ByteSigned || code == Length2ByteFloat ? -32767 : 0;
}

} // namespace propertytexts
