// The message windows: rows of every control kind, the address and function
// checks with their boxes, and the OK button.
#include "recordingnotifier.h"
#include "rs485/crc_check.h"
#include "rs485/messageshow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// One expected row: "grid row|column|label|S or F|function|data"; the
// telegram is built from the address the row's group uses.
struct Expected {
    // Cell of the label; the matching line edit is looked up one column to the right, at column +
    // 1.
    int row;
    int column;
    QString label;
    bool feedback;
    QString function;
    int data;
};

// Cuts a row text into its six parts, so a label must not contain '|'. "1|0|Feedback
// message(open):|F|11/01|1" gives row 1, column 0, feedback true, function "11/01" and data 1.
Expected parse(const QString &text)
{
    // The default split keeps empty parts. With an empty function code, "0|0|Open message:|S||1"
    // still has six parts and the data stays at index 5.
    const QStringList p = text.split('|');
    // A part that is no number becomes 0 through toInt() without an error, and any fourth part
    // other than "F" counts as a send row.
    return {p.at(0).toInt(), p.at(1).toInt(), p.at(2), p.at(3) == "F", p.at(4), p.at(5).toInt()};
}

// Returns null when the window has no grid, when the cell is empty, and when the cell holds a
// layout item that is not a widget. The text helpers below rely on this, since qobject_cast passes
// a null through.
QWidget *widgetAt(const MessageShow &w, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(w.layout());
    if (!grid)
        return nullptr;
    QLayoutItem *item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

// A missing or different widget gives a marker text instead of a crash, so the failed comparison
// shows what was wrong in that cell. fieldAt() does the same for line edits.
QString labelAt(const MessageShow &w, int row, int column)
{
    auto *l = qobject_cast<QLabel *>(widgetAt(w, row, column));
    return l ? l->text() : QString("<no label>");
}

QString fieldAt(const MessageShow &w, int row, int column)
{
    auto *e = qobject_cast<QLineEdit *>(widgetAt(w, row, column));
    return e ? e->text() : QString("<no field>");
}

// findChildren() searches the whole object tree, so a field outside the grid is counted as well.
int fieldCount(const MessageShow &w)
{
    return int(w.findChildren<QLineEdit *>().size());
}

// Checks every expected row and that the window holds no other field.
void verifyRows(const MessageShow &w, const QStringList &rows, const std::function<QString(int)> &addressOf,
                int mode)
{
    // The expected telegrams come from CRC_check, which makes this a check of the arguments behind
    // each row; knownTelegrams() compares with literal bytes instead.
    const CRC_check crc;
    for (int i = 0; i < rows.size(); ++i) {
        const Expected e = parse(rows.at(i));
        const QString addr = addressOf(i);
        const QString telegram = e.feedback ? crc.feedbackMessage(addr, e.function, e.data, mode)
                                            : crc.sendMessage(addr, e.function, e.data, mode);
        // A failing QCOMPARE returns from this helper only. The failure is recorded, but the
        // calling test goes on with its next statement.
        QCOMPARE(labelAt(w, e.row, e.column), e.label);
        QCOMPARE(fieldAt(w, e.row, e.column + 1), telegram);
    }
    // The loop looks only at the listed cells, so this count is what catches a surplus field
    // elsewhere.
    QCOMPARE(fieldCount(w), int(rows.size()));
}

// The OK button stands in the bottom row of the grid, below every row.
void verifyOkButton(const MessageShow &w)
{
    auto *grid = qobject_cast<QGridLayout *>(w.layout());
    QVERIFY(grid);
    const QList<QPushButton *> buttons = w.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QString("OK"));
    // indexOf() gives -1 for a widget that is not directly in this grid, and the position lookup
    // below needs a valid index.
    const int index = grid->indexOf(buttons.first());
    QVERIFY(index >= 0);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Compares the start row of every other grid item with the button's row. In a window without
    // rows the button is the only item and the loop has nothing to compare.
    for (int i = 0; i < grid->count(); ++i) {
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (i != index)
            QVERIFY2(r < row, "a row stands below the OK button");
    }
    // The button spans the full width: four columns where labels and fields stand in two pairs,
    // two columns with a single pair.
    QCOMPARE(columnSpan, qMax(1, grid->columnCount()));
    // The rows never overlap: the window cannot get smaller than they need.
    const QSize needed = grid->totalMinimumSize();
    // The needed size depends on font and style, so it is taken from the layout at run time rather
    // than written as a number.
    QVERIFY(w.minimumWidth() >= needed.width() && w.minimumHeight() >= needed.height());
}

// Rows shared by the kinds that have an open and a close pair, with data 1 for open and 0 for
// close. Row 2 is skipped on purpose, and simpleKinds() checks that this cell is empty.
const QStringList onOff(const QString &f)
{
    return {"0|0|Open message:|S|" + f + "|1", "1|0|Feedback message(open):|F|" + f + "|1",
            "3|0|Close message:|S|" + f + "|0", "4|0|Feedback message(close):|F|" + f + "|0"};
}

// Labels in column 0 have their fields in column 1, those in column 2 have them in column 3. The
// order matters: kAcGroups is read with the same index, so a row added or moved here needs the
// same change there. The 12 left and 11 right rows make the 23 entries of both lists. Labels are
// compared character by character, spelling included.
const QStringList kAcRows = {
    "0|0|Open message:|S|14/00|1", "1|0|Feedback message(open):|F|14/00|1",
    "2|0|Close message:|S|14/00|0", "3|0|Feedback message(close):|F|14/00|0",
    "4|0|Cool mode message:|S|14/01|0", "5|0|Feedback message(mode-cool):|F|14/01|0",
    "6|0|Heat mode message:|S|14/01|1", "7|0|Feedback message(mode-heat):|F|14/01|1",
    "8|0|Humidity mode message:|S|14/01|2", "9|0|Feedback message(mode-humidity):|F|14/01|2",
    "10|0|Fan mode message:|S|14/01|3", "11|0|Feedback message(mode-fan):|F|14/01|3",
    "0|2|High speed message:|S|14/03|2", "1|2|Feedback message(speed-high):|F|14/03|2",
    "2|2|Middle speed message:|S|14/03|1", "3|2|Feedback message(speed-middle):|F|14/03|1",
    "4|2|Low speed message:|S|14/03|0", "5|2|Feedback message(speed-low):|F|14/03|0",
    "6|2|Auto speed message:|S|14/03|3", "7|2|Feedback message(speed-auto):|F|14/03|3",
    "8|2|Warmming message:|S|14/02|1", "9|2|Cooling message:|S|14/02|0",
    "10|2|Show temperature message:|F|14/04|1"};
// Group of each row above: 0 power, 1 mode, 2 fan speed, 3 temperature.
const QList<int> kAcGroups = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};

// Same layout as the air conditioner rows, with 14 rows in each column pair and 28 group entries
// in kMusicGroups, matched by index. The previous/next and volume groups have send rows only.
const QStringList kMusicRows = {
    "0|0|Open message:|S|15/00|1", "1|0|Feedback message(open):|F|15/00|1",
    "2|0|Close message:|S|15/00|0", "3|0|Feedback message(close):|F|15/00|0",
    "4|0|Order cycle message:|S|15/05|0", "5|0|Feedback message(order-cycle):|F|15/05|0",
    "6|0|Single cycle message:|S|15/05|1", "7|0|Feedback message(single-cycle):|F|15/05|1",
    "8|0|Random message:|S|15/05|2", "9|0|Feedback message(random):|F|15/05|2",
    "10|0|All repeate message:|S|15/05|3", "11|0|Feedback message(all-repeate):|F|15/05|3",
    "12|0|Former music message:|S|15/02|0", "13|0|Next music message:|S|15/02|1",
    "0|2|Music play message:|S|15/01|1", "1|2|Feedback message(music-play):|F|15/01|1",
    "2|2|Music stop message:|S|15/01|0", "3|2|Feedback message(music-stop):|F|15/01|0",
    "4|2|Source U-Disk message:|S|15/04|0", "5|2|Feedback message(U-Disk):|F|15/04|0",
    "6|2|Source SD card message:|S|15/04|1", "7|2|Feedback message(SD card):|F|15/04|1",
    "8|2|Source external message:|S|15/04|2", "9|2|Feedback message(extern):|F|15/04|2",
    "10|2|Source FM message:|S|15/04|3", "11|2|Feedback message(FM):|F|15/04|3",
    "12|2|Volumn up message:|S|15/03|1", "13|2|Volumn down message:|S|15/03|0"};
// 0 power, 1 play mode, 2 previous/next, 3 play/stop, 4 source, 5 volume.
const QList<int> kMusicGroups = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5};

// The list order is the group numbering of kAcGroups, so addresses.at(group) in the test finds the
// address set here. value() gives an empty string for a missing entry, so a short list leaves the
// last groups without an address.
Aircondiction acWith(const QStringList &addresses)   // power, mode, speed, temperature
{
    Aircondiction ac;
    ac.rs485.open_close_addr = addresses.value(0);
    ac.rs485.mode_addr = addresses.value(1);
    ac.rs485.speed_addr = addresses.value(2);
    ac.rs485.temp_up_down_addr = addresses.value(3);
    return ac;
}

// The list order follows kMusicGroups, and a missing entry becomes an empty address here too.
Background_Music musicWith(const QStringList &a)   // power, mode, skip, play, source, volume
{
    Background_Music m;
    m.addr_485.open_close_addr = a.value(0);
    m.addr_485.mode_addr = a.value(1);
    m.addr_485.music_former_next_addr = a.value(2);
    m.addr_485.play_stop_addr = a.value(3);
    m.addr_485.source_addr = a.value(4);
    m.addr_485.volume_addr = a.value(5);
    return m;
}

// The texts come in the order of the child objects, not by grid cell. A comparison with a full
// list therefore also depends on the order in which the window adds its fields.
QStringList allFields(const MessageShow &w)
{
    QStringList t;
    for (const QLineEdit *e : w.findChildren<QLineEdit *>())
        t << e->text();
    return t;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test creates its RecordingNotifier before the window, because the
// constructor itself checks the addresses and may already raise boxes; a recorder created later
// would miss them.
class TstMessageShow : public QObject
{
    Q_OBJECT
private slots:
    // The kind column holds either a known kind name or a function code such as "2A.0b". Both '.'
    // and '/' occur as separators, while the expected rows use '/' throughout.
    void simpleKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("switch") << "switch" << "1/2" << 0 << "Switch-Message display window" << QSize(420, 150)
                                << onOff("11/01");
        // The five extra rows follow directly after the close pair. Up, stop and down share
        // function 11/02 with open and close and differ only in their data (2, 4, 3); the absolute
        // pair has its own function 11/03.
        QTest::newRow("dimming") << "dimming" << "3/4" << 1 << "Dimming-Message display window"
                                 << QSize(500, 270)
                                 << onOff("11/02") + QStringList{
                                        "5|0|Dimming up message:|S|11/02|2",
                                        "6|0|Dimming stop message:|S|11/02|4",
                                        "7|0|Dimming down message:|S|11/02|3",
                                        "8|0|Dimming-absolute message:|S|11/03|0",
                                        "9|0|Feedback message(Dimming-absolute):|F|11/03|0"};
        // The curtain has no feedback rows and uses row 2 for its stop message, which is why the
        // free-row check in simpleKinds() leaves it out.
        QTest::newRow("curtain") << "curtain" << "1/2" << 2 << "Curtain-Message display window" << QSize(340, 120)
                                 << QStringList{"0|0|Open message:|S|13/01|1", "1|0|Close message:|S|13/01|0",
                                                "2|0|Stop message:|S|13/01|2"};
        QTest::newRow("scene") << "scene" << "10.20" << 2 << "Scene-Message display window" << QSize(420, 150)
                               << onOff("12/00");
        // A text that is no known kind name is taken as the function code itself, with the dot
        // turned into a slash and the letter case kept for the builder.
        QTest::newRow("custom") << "2A.0b" << "7/8" << 0 << "Custom-Message display window" << QSize(420, 150)
                                << onOff("2A/0b");
        // An empty address is not an error: no box appears and all four rows are still built.
        QTest::newRow("empty address") << "switch" << "" << 0 << "Switch-Message display window"
                                       << QSize(420, 150) << onOff("11/01");
        // An empty kind is accepted as a custom window too, without the box that a malformed code
        // raises.
        QTest::newRow("empty function code") << "" << "1/2" << 0 << "Custom-Message display window"
                                             << QSize(420, 150) << onOff("");
    }

    void simpleKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QSize, minimum);
        QFETCH(QStringList, rows);
        RecordingNotifier rec;
        // The fourth argument is 99 here, yet no expected row contains it; even the absolute
        // dimming rows keep data 0.
        MessageShow w(nullptr, address, kind, 99, mode);
        QCOMPARE(rec.messages.size(), 0);
        QCOMPARE(w.windowTitle(), title);
        // The listed size is a lower limit, since the window may have to grow to what its grid
        // needs.
        QVERIFY(w.minimumSize().width() >= minimum.width() && w.minimumSize().height() >= minimum.height());
        // The expected telegrams are built from the slash form, so "10.20" becomes "10/20" before
        // it reaches the builder.
        const QString addr = QString(address).replace('.', '/');
        verifyRows(w, rows, [&](int) { return addr; }, mode);
        verifyOkButton(w);
        // Grid row 2 stays free between the open and the close pair.
        if (kind != "curtain")
            QVERIFY(!widgetAt(w, 2, 0));
    }

    // Telegrams as the panel expects them, independent of the builder.
    void knownTelegrams()
    {
        RecordingNotifier rec;
        // A telegram has twelve bytes. In the first one, A5 5A opens a send message, 01 02 is the
        // address, 13 01 the function, 00 01 the data, then come 00 00 and the two check bytes 41
        // 5D.
        MessageShow curtain(nullptr, "1/2", "curtain", 0, 0);
        QCOMPARE(allFields(curtain), (QStringList{"A5 5A 01 02 13 01 00 01 00 00 41 5D",
                                                  "A5 5A 01 02 13 01 00 00 00 00 10 9D",
                                                  "A5 5A 01 02 13 01 00 02 00 00 B1 5D"}));
        // Address parts are decimal and function parts hexadecimal: 10.20 is sent as 0A 14, while
        // 12/00 stays 12 00. Feedback telegrams start with 5A A5 instead of A5 5A, and their check
        // bytes differ as well, 12 FD against 62 FA for the open pair.
        MessageShow scene(nullptr, "10.20", "scene", 0, 2);
        QCOMPARE(fieldAt(scene, 0, 1), QString("A5 5A 0A 14 12 00 00 01 00 00 62 FA"));
        QCOMPARE(fieldAt(scene, 1, 1), QString("5A A5 0A 14 12 00 00 01 00 00 12 FD"));
        QCOMPARE(fieldAt(scene, 3, 1), QString("A5 5A 0A 14 12 00 00 00 00 00 33 3A"));
        QCOMPARE(fieldAt(scene, 4, 1), QString("5A A5 0A 14 12 00 00 00 00 00 43 3D"));
        // A lower-case code with a dot comes out as 0A FF, and in mode 3 both check bytes stay 00.
        MessageShow custom(nullptr, "1/2", "0a.FF", 0, 3);
        QCOMPARE(fieldAt(custom, 0, 1), QString("A5 5A 01 02 0A FF 00 01 00 00 00 00"));
        QVERIFY(rec.messages.isEmpty());
    }

    void refusedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QStringList>("boxes");

        // Title and text joined with '|', the same form that refusedTexts() builds from each
        // recorded message.
        const QString addressBox = "Group address format error|Group address format must be [0...255]/[0...255].";
        const QString functionBox = "Function format error|Function format must be [00~FF]/[00~FF].";
        QTest::newRow("256/1") << "dimming" << "256/1" << "Dimming-Message display window" << QSize(500, 270)
                               << QStringList{addressBox};
        // Both numbers are in range, but the leading zero alone makes the address invalid.
        QTest::newRow("leading zero") << "switch" << "01/2" << "Switch-Message display window"
                                      << QSize(420, 150) << QStringList{addressBox};
        QTest::newRow("three parts") << "curtain" << "1/2/3" << "Curtain-Message display window"
                                     << QSize(340, 120) << QStringList{addressBox};
        // The address is not trimmed, so one leading space is enough to refuse it.
        QTest::newRow("space") << "scene" << " 1/2" << "Scene-Message display window" << QSize(420, 150)
                               << QStringList{addressBox};
        QTest::newRow("one-digit function") << "1/2" << "1/2" << "Custom-Message display window"
                                            << QSize(420, 150) << QStringList{functionBox};
        // Both texts are malformed, but only the address box is expected: the address is checked
        // first and a failure there ends the checks.
        QTest::newRow("bad address before function") << "zz/zz" << "1/300" << "Custom-Message display window"
                                                     << QSize(420, 150) << QStringList{addressBox};
        // Kind names are case-sensitive. "Switch" does not match "switch", so it is checked as a
        // function code and refused.
        QTest::newRow("Switch is a function code") << "Switch" << "1/2" << "Custom-Message display window"
                                                   << QSize(420, 150) << QStringList{functionBox};
    }

    void refusedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QSize, minimum);
        QFETCH(QStringList, boxes);
        RecordingNotifier rec;
        MessageShow w(nullptr, address, kind, 0, 1);
        QStringList shown;
        for (const RecordingNotifier::Message &m : rec.messages) {
            QCOMPARE(m.icon, Notifier::Information);
            QCOMPARE(m.buttons, int(Notifier::Ok));
            shown << m.title + "|" + m.text;
        }
        QCOMPARE(shown, boxes);
        QCOMPARE(w.windowTitle(), title);
        // An exact comparison works here, unlike in simpleKinds(), because the OK button is the
        // only widget and fits into the preset minimum.
        QCOMPARE(w.minimumSize(), minimum);   // nothing in it needs more
        QCOMPARE(fieldCount(w), 0);
        QCOMPARE(w.findChildren<QLabel *>().size(), 0);
        verifyOkButton(w);
    }

    // Covers both separators and both ends of the 0 to 255 range; 256 is the first value refused,
    // see refusedTexts_data().
    void acceptedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("dot") << "1.2";
        QTest::newRow("lowest") << "0/0";
        QTest::newRow("highest") << "255/255";
        QTest::newRow("two digits") << "99.10";
    }

    void acceptedAddresses()
    {
        QFETCH(QString, address);
        RecordingNotifier rec;
        MessageShow w(nullptr, address, "switch", 0, 0);
        QVERIFY(rec.messages.isEmpty());
        // Four fields are the open and close pairs of a switch, so the address was not just
        // accepted silently but also led to rows.
        QCOMPARE(fieldCount(w), 4);
        // Calling the check again with the original text, dot included, must succeed and raise no
        // box either.
        QVERIFY(w.checkAddress(address));
        QVERIFY(rec.messages.isEmpty());
    }

    void airConditioner_data()
    {
        QTest::addColumn<QStringList>("addresses");   // power, mode, speed, temperature
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("refused");      // groups left empty, in box order
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << 0 << QList<int>{};
        QTest::newRow("each its own") << QStringList{"1/2", "3.4", "5/6", "3.7"} << 1 << QList<int>{};
        // 1/300 and 256/1 each break the range in one part. The groups before and after them are
        // valid and must still get their telegrams.
        QTest::newRow("mode and speed refused") << QStringList{"1/2", "1/300", "256/1", "9/9"} << 2
                                                << QList<int>{1, 2};
    }

    void airConditioner()
    {
        QFETCH(QStringList, addresses);
        QFETCH(int, mode);
        QFETCH(QList<int>, refused);
        RecordingNotifier rec;
        Aircondiction ac = acWith(addresses);
        ac.rs485.speed = 3;   // state fields are not read
        ac.rs485.isOpen = 1;
        MessageShow w(nullptr, ac, mode);
        QCOMPARE(w.windowTitle(), QString("Aircondiction-Message display window"));
        QVERIFY(w.minimumSize().width() >= 870 && w.minimumSize().height() >= 380);
        // One box per refused group, not per row: the refused mode group fills eight rows but
        // raises a single box.
        QCOMPARE(rec.messages.size(), refused.size());
        for (const RecordingNotifier::Message &m : rec.messages)
            QCOMPARE(m.title, QString("Group address format error"));

        const CRC_check crc;
        for (int i = 0; i < kAcRows.size(); ++i) {
            const Expected e = parse(kAcRows.at(i));
            QCOMPARE(labelAt(w, e.row, e.column), e.label);
            const int g = kAcGroups.at(i);
            const QString addr = QString(addresses.at(g)).replace('.', '/');
            // Stays empty for a refused group, whose labels remain visible beside blank fields. A
            // group with an empty address is different: it is not refused, and its fields show
            // what the builder returns, "0" in the all-empty case.
            QString expected;
            if (!refused.contains(g))
                expected = e.feedback ? crc.feedbackMessage(addr, e.function, e.data, mode)
                                      : crc.sendMessage(addr, e.function, e.data, mode);
            QCOMPARE(fieldAt(w, e.row, e.column + 1), expected);
        }
        QCOMPARE(fieldCount(w), int(kAcRows.size()));
        if (addresses.join("").isEmpty())
            QCOMPARE(allFields(w), QStringList(23, "0"));
        verifyOkButton(w);
    }

    // Checks the one temperature telegram against literal bytes. In mode 1 the last byte is the
    // XOR of the bytes before it: 5A and A5 give FF, 03 and 07 make it FB, 14 gives EF, 04 gives
    // EB and the data 01 gives EA.
    void airConditionerTemperatureFeedback()
    {
        RecordingNotifier rec;
        MessageShow w(nullptr, acWith({"", "", "", "3.7"}), 1);
        QCOMPARE(fieldAt(w, 10, 3), QString("5A A5 03 07 14 04 00 01 00 00 00 EA"));
    }

    void backgroundMusic_data()
    {
        QTest::addColumn<QStringList>("addresses");   // power, mode, skip, play, source, volume
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("refused");
        QTest::newRow("all empty") << QStringList(6, "") << 0 << QList<int>{};
        QTest::newRow("each its own") << QStringList{"1/1", "2.2", "3/3", "1.2", "5/5", "6/6"} << 2
                                      << QList<int>{};
        // The play mode address is empty and the skip and volume addresses are malformed. Only the
        // malformed ones count as refused, so two boxes are expected, not three.
        QTest::newRow("skip and volume refused") << QStringList{"1/1", "", "a/b", "1/2", "5/5", "1/2/3"} << 1
                                                 << QList<int>{2, 5};
    }

    void backgroundMusic()
    {
        QFETCH(QStringList, addresses);
        QFETCH(int, mode);
        QFETCH(QList<int>, refused);
        RecordingNotifier rec;
        Background_Music m = musicWith(addresses);
        m.mode = 2;   // state fields are not read
        m.isPlay = 1;
        MessageShow w(nullptr, m, mode);
        QCOMPARE(w.windowTitle(), QString("Bgmusic-Message display window"));
        QVERIFY(w.minimumSize().width() >= 870 && w.minimumSize().height() >= 450);
        QCOMPARE(rec.messages.size(), refused.size());

        const CRC_check crc;
        // Works like the loop in airConditioner(): the group of a row selects its address, and a
        // refused group must show blank fields.
        for (int i = 0; i < kMusicRows.size(); ++i) {
            const Expected e = parse(kMusicRows.at(i));
            QCOMPARE(labelAt(w, e.row, e.column), e.label);
            const int g = kMusicGroups.at(i);
            const QString addr = QString(addresses.at(g)).replace('.', '/');
            QString expected;
            if (!refused.contains(g))
                expected = e.feedback ? crc.feedbackMessage(addr, e.function, e.data, mode)
                                      : crc.sendMessage(addr, e.function, e.data, mode);
            QCOMPARE(fieldAt(w, e.row, e.column + 1), expected);
        }
        QCOMPARE(fieldCount(w), int(kMusicRows.size()));
        verifyOkButton(w);
    }

    // The same play message under two modes: the first ten bytes are equal and only the two check
    // bytes change. For mode 1, XOR over the bytes gives FF, then FC after 01 02, E9 after 15, E8
    // after 01 and E9 after the data 01.
    void backgroundMusicPlay()
    {
        RecordingNotifier rec;
        const Background_Music m = musicWith({"", "", "", "1.2", "", ""});
        MessageShow xorWindow(nullptr, m, 1);
        MessageShow modbusWindow(nullptr, m, 2);
        QCOMPARE(fieldAt(xorWindow, 0, 3), QString("A5 5A 01 02 15 01 00 01 00 00 00 E9"));
        QCOMPARE(fieldAt(modbusWindow, 0, 3), QString("A5 5A 01 02 15 01 00 01 00 00 68 FF"));
    }

    void okClosesAndDeletes()
    {
        RecordingNotifier rec;
        // Must live on the heap, because closing deletes it; the other tests keep their windows on
        // the stack and do not set the attribute. QPointer turns null when the window is
        // destroyed, which makes the deletion visible here.
        QPointer<MessageShow> w = new MessageShow(nullptr, "1/2", "switch", 0, 0);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPushButton *ok = w->findChild<QPushButton *>();
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Right after the click the window may be hidden but not yet deleted, so both states are
        // accepted.
        QVERIFY(w.isNull() || !w->isVisible());
        // Deletion on close can wait for the event loop. QTRY_VERIFY processes events until the
        // pointer is null or its timeout ends.
        QTRY_VERIFY(w.isNull());
    }
};

// Provides main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstMessageShow)
#include "tst_messageshow.moc"
