/*
 * Turns the RS485 controls of a project into labelled telegram text. Constant tables of rows say
 * which label, function code and data value make up a group of lines; EntryBuilder runs one table
 * for one address and asks CRC_check for the bytes. messageExportEntries walks the control lists
 * of page_s and picks the tables, and messageExportText puts the header in front and a line feed
 * after each entry. The tables hold source texts, which are translated only when an entry is
 * built.
 */
#include "rs485/messageexport.h"

#include "model/addressrules.h"
#include "model/records.h"
#include "rs485/crc_check.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below: the marks only tag the
// texts for extraction, and a lookup under another context would give back the source text.
const char *const kContext = "MyDatabase";

QString label(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate(kContext, text, disambiguation);
}

enum class Kind { Caption, Send, Feedback };

struct Row {
    const char *label;
    Kind kind;
    const char *function;   // nullptr: the group's own code
    int data;
    // Has to repeat the last argument of QT_TRANSLATE_NOOP3, or the lookup misses the separate
    // translation; nullptr fits texts marked without one.
    const char *disambiguation = nullptr;
};

struct Group {
    QList<Row> rows;
    // Adds a line feed inside the entry. With the one messageExportText appends, this leaves a
    // blank line after the group; a group with false is followed directly by the next entry.
    bool endsWithLineFeed;
};

// Builds the telegrams of one address; a malformed address or function code
// turns every telegram into "0".
class EntryBuilder
{
public:
    // Keeps a reference to the calculator, which therefore has to outlive the builder.
    EntryBuilder(const CRC_check &crc, int verifyMode) : m_crc(crc), m_mode(verifyMode) {}

    // Gives one line per row, after an optional caption line. With address "1/2", XOR mode and the
    // first row of kDimming (11/02, data 1), the line is the label followed by A5 5A 01 02 11 02
    // 00 01 00 00 00 EE.
    QString entry(const QString &caption, const QString &address, const QString &function,
                  const Group &group) const
    {
        const QString addr = addressrules::storedForm(address);
        const QString func = addressrules::storedForm(function);
        // An empty function code passes, because the telegram rows outside kOnOff bring their own.
        // If a row has none either, CRC_check itself answers "0" for the empty code. A filled but
        // malformed code turns the whole entry to "0".
        const bool valid = addressrules::isRs485Address(addr)
                           && (func.isEmpty() || addressrules::isRs485FunctionCode(func));
        QStringList lines;
        // Tests for null, not for empty: group entries pass QString() and get no caption line,
        // while an unnamed control still gets one holding just ":".
        if (!caption.isNull())
            lines << caption;
        for (const Row &r : group.rows) {
            if (r.kind == Kind::Caption) {
                lines << label(r.label, r.disambiguation);
                continue;
            }
            const QString f = r.function ? QString::fromLatin1(r.function) : func;
            QString telegram = QStringLiteral("0");
            if (valid)
                telegram = r.kind == Kind::Send ? m_crc.sendMessage(addr, f, r.data, m_mode)
                                                : m_crc.feedbackMessage(addr, f, r.data, m_mode);
            // No separator is added. The gap before the telegram is whatever the label text ends
            // with; some labels end in a space, others do not.
            lines << label(r.label, r.disambiguation) + telegram;
        }
        QString text = lines.join(QLatin1Char('\n'));
        if (group.endsWithLineFeed)
            text += QLatin1Char('\n');
        return text;
    }

private:
    const CRC_check &m_crc;
    int m_mode;
};

QString nameLine(const QString &name)
{
    return name + QLatin1Char(':');
}

// Switch, scene and custom controls: the group's function code.
const Group kOnOff = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(open): "), Kind::Send, nullptr, 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):"), Kind::Feedback, nullptr, 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(close): "), Kind::Send, nullptr, 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):"), Kind::Feedback, nullptr, 0},
}, true};

// On 11/02 the data means 1 on, 0 off, 2 up, 3 down and 4 stop, so the rows are not in numeric
// order. Absolute dimming has its own code 11/03, with data 0.
const Group kDimming = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(open): "), Kind::Send, "11/02", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):"), Kind::Feedback, "11/02", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(close): "), Kind::Send, "11/02", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):"), Kind::Feedback, "11/02", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming up):"), Kind::Send, "11/02", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming stop):"), Kind::Send, "11/02", 4},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming down):"), Kind::Send, "11/02", 3},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(dimming absolutely): "), Kind::Send, "11/03", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(dimming absolutely):"), Kind::Feedback, "11/03", 0},
}, true};

// A curtain opens and closes where a switch turns on and off: its texts are
// translated apart.
const char *const kCurtainTexts[][2] = {
    QT_TRANSLATE_NOOP3("MyDatabase", "send message(open): ", "curtain"),
    QT_TRANSLATE_NOOP3("MyDatabase", "send message(close): ", "curtain"),
};

// Two- and three-button curtains alike.
const Group kCurtain = {{
    {kCurtainTexts[0][0], Kind::Send, "13/01", 1, kCurtainTexts[0][1]},
    {kCurtainTexts[1][0], Kind::Send, "13/01", 0, kCurtainTexts[1][1]},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(stop): "), Kind::Send, "13/01", 2},
}, true};

// The heading is a row of its own here, so "mode:" is translated apart from the first telegram
// label; the other air conditioner groups have the heading inside their first label.
const Group kAcMode = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "mode:"), Kind::Caption, nullptr, 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(cool mode): "), Kind::Send, "14/01", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(cool mode):"), Kind::Feedback, "14/01", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(heat mode): "), Kind::Send, "14/01", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(heat mode):"), Kind::Feedback, "14/01", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(humidity mode): "), Kind::Send, "14/01", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(humidity mode):"), Kind::Feedback, "14/01", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(fan mode): "), Kind::Send, "14/01", 3},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(fan mode):"), Kind::Feedback, "14/01", 3},
}, false};

// Heading and first label are one source text with a line feed in it. The whole string is the
// translation key, so changing either half loses the translation.
const Group kAcStatus = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "aircondiction status:\nsend message(open): "), Kind::Send, "14/00", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):"), Kind::Feedback, "14/00", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(close): "), Kind::Send, "14/00", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):"), Kind::Feedback, "14/00", 0},
}, false};

// The rows run high, middle, low, auto, while their data values go 2, 1, 0, 3.
const Group kAcSpeed = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "fan speed:\nsend message(high speed): "), Kind::Send, "14/03", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(high speed):"), Kind::Feedback, "14/03", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(middle speed): "), Kind::Send, "14/03", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(middle speed):"), Kind::Feedback, "14/03", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(low speed): "), Kind::Send, "14/03", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(low speed):"), Kind::Feedback, "14/03", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(auto speed): "), Kind::Send, "14/03", 3},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(auto speed):"), Kind::Feedback, "14/03", 3},
}, false};

// Warming and cooling are sent on 14/02 and have no feedback rows; the temperature comes back on
// the separate code 14/04.
const Group kAcTemperature = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "temperature control:\nsend message(warming): "), Kind::Send, "14/02", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(cooling):"), Kind::Send, "14/02", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(show temperature): "), Kind::Feedback, "14/04", 1},
}, true};

// Shares the key "mode:" with kAcMode, so one translation serves both.
const Group kMusicMode = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "mode:"), Kind::Caption, nullptr, 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(order cycle): "), Kind::Send, "15/05", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(order cycle):"), Kind::Feedback, "15/05", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(single cycle): "), Kind::Send, "15/05", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(single cycle):"), Kind::Feedback, "15/05", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(random): "), Kind::Send, "15/05", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(random):"), Kind::Feedback, "15/05", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(all repeate): "), Kind::Send, "15/05", 3},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(all repeate):"), Kind::Feedback, "15/05", 3},
}, false};

const Group kMusicSkip = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "music skip:\nsend message(former music): "), Kind::Send, "15/02", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(next music):"), Kind::Send, "15/02", 1},
}, false};

const Group kMusicStatus = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "bgmusic status:\nsend message(open): "), Kind::Send, "15/00", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(open):"), Kind::Feedback, "15/00", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(close): "), Kind::Send, "15/00", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(close):"), Kind::Feedback, "15/00", 0},
}, false};

const Group kMusicPlay = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "music play or stop:\nsend message(music play): "), Kind::Send, "15/01", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(music play):"), Kind::Feedback, "15/01", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(music stop): "), Kind::Send, "15/01", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(music stop):"), Kind::Feedback, "15/01", 0},
}, false};

const Group kMusicSource = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "music sources:\nsend message(U disk): "), Kind::Send, "15/04", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(U disk):"), Kind::Feedback, "15/04", 0},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(SD card): "), Kind::Send, "15/04", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(SD card):"), Kind::Feedback, "15/04", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(External source): "), Kind::Send, "15/04", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(External source):"), Kind::Feedback, "15/04", 2},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(FM source): "), Kind::Send, "15/04", 3},
    {QT_TRANSLATE_NOOP("MyDatabase", "feedback message(FM source):"), Kind::Feedback, "15/04", 3},
}, false};

const Group kMusicVolume = {{
    {QT_TRANSLATE_NOOP("MyDatabase", "volumn control:\nsend message(volumn up): "), Kind::Send, "15/03", 1},
    {QT_TRANSLATE_NOOP("MyDatabase", "send message(volumn down):"), Kind::Send, "15/03", 0},
}, true};

} // namespace

QStringList messageExportEntries(const Parameter_S &project, int verifyMode)
{
    const CRC_check crc;
    const EntryBuilder b(crc, verifyMode);
    const Page_S &p = project.page_s;
    QStringList out;

    // Controls without address give nothing.
    const auto control = [&](const QString &name, const QString &address, const QString &function,
                              const Group &group) {
        if (!address.isEmpty())
            out << b.entry(nameLine(name), address, function, group);
    };
    // Full-page controls: the name always, then each group whose address is set.
    const auto group = [&](const QString &address, const Group &g) {
        // The null caption suppresses the name line, which the loops below put out as a separate
        // entry. An empty function code is enough because the telegram rows of the tables passed
        // here carry their own.
        if (!address.isEmpty())
            out << b.entry(QString(), address, QString(), g);
    };

    // Switches and custom controls store their own function code; the rows of kOnOff have none and
    // take it from here.
    for (const SwitchData_S &s : p.switch_l)
        control(s.node.name, s.node.addr_485, s.node.function_485, kOnOff);
    for (const DimmingData_S &d : p.dimming_l)
        control(d.node.name, d.node.addr_485, QString(), kDimming);
    for (const CurtainData_S &c : p.curtain_l)
        control(c.node.main.name, c.node.main.addr_485, QString(), kCurtain);
    // Scenes share kOnOff with the switches, so the fixed code 12/00 has to be passed in.
    for (const SceneData_S &s : p.scene_l)
        control(s.node.name, s.node.addr_485, QStringLiteral("12/00"), kOnOff);
    for (const CustomizeData_S &c : p.custom_l)
        control(c.node.name, c.node.addr_485, c.node.function_485, kOnOff);

    for (const AircondictionData_S &a : p.aircondiction_l) {
        const Ac_485 &r = a.node.rs485;
        // Written even when no address is set. Its line feed and the one from messageExportText
        // leave a blank line between the name and the first group.
        out << nameLine(a.node.name) + QLatin1Char('\n');
        // The calls fix the order in the file. kAcTemperature belongs last, because it alone of
        // the four ends with a line feed and so sets the device off from the next one.
        group(r.mode_addr, kAcMode);
        group(r.open_close_addr, kAcStatus);
        group(r.speed_addr, kAcSpeed);
        group(r.temp_up_down_addr, kAcTemperature);
    }
    for (const Background_MusicData_S &m : p.bgmusic_l) {
        const BgMusicAddr485_S &r = m.node.addr_485;
        out << nameLine(m.node.name) + QLatin1Char('\n');
        group(r.mode_addr, kMusicMode);
        group(r.music_former_next_addr, kMusicSkip);
        group(r.open_close_addr, kMusicStatus);
        group(r.play_stop_addr, kMusicPlay);
        group(r.source_addr, kMusicSource);
        // Last for the same reason: of the music tables only kMusicVolume ends with a line feed.
        group(r.volume_addr, kMusicVolume);
    }
    return out;
}

QString messageExportHeader(int verifyMode)
{
    QString check;
    switch (verifyMode) {
    case 0:
        check = label(QT_TRANSLATE_NOOP("MyDatabase", "Verify mode of message: CRC"));
        break;
    case 1:
        check = label(QT_TRANSLATE_NOOP("MyDatabase", "Verify mode of message: XOR"));
        break;
    case 2:
        check = label(QT_TRANSLATE_NOOP("MyDatabase", "Verify mode of message: Modbus RTU CRC"));
        break;
    default:
        // With an unlisted mode the header is empty, but the entries are still built, with 00 00
        // as check bytes.
        return QString();
    }
    return QStringLiteral("\t\t\t") + check + QLatin1Char('\n');
}

// A project without controls gives the header alone, and with an unlisted mode an empty text.
QString messageExportText(const Parameter_S &project, int verifyMode)
{
    QString text = messageExportHeader(verifyMode);
    for (const QString &e : messageExportEntries(project, verifyMode))
        text += e + QLatin1Char('\n');
    return text;
}
