// The time switch editor (rows regrouped into time points and flattened back
// for the mode shown; add, update, delete, preview) and the telegram editor
// of one time point.
#include "recordingnotifier.h"
#include "timeswitchtestsupport.h"

#include "general/timeswitchalterwidget.h"
#include "general/timeswitchwidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace timeswitchtest;

namespace {

// An editor loaded with a record, recording what "ok" emits.
struct Editor
{
    // Loads the widget from a local copy, because importData takes a pointer to a record that is
    // not const. That copy ends with the constructor, so the widget has to take over what it needs
    // during the call.
    explicit Editor(const DataTimeswitchStru &data)
    {
        DataTimeswitchStru copy = data;
        widget = new TimeSwitchWidget;
        // The widget deletes itself when closed, as it does on ok and cancel. It is therefore
        // created on the heap and held through a QPointer.
        widget->setAttribute(Qt::WA_DeleteOnClose);
        widget->importData(&copy);
        QObject::connect(widget, &TimeSwitchWidget::eSaveData, [this](DataTimeswitchStru *d) {
            ++emissions;
            mode = d->switch_mode;
            // The rows are turned into text inside the slot, so the checks do not depend on the
            // emitted pointer afterwards.
            rows = texts(d->node_l);
        });
    }
    // If the widget has already deleted itself the QPointer is null, and deleting null does
    // nothing.
    ~Editor() { delete widget.data(); }

    template <class T>
    T *child(const char *name) const { return widget->findChild<T *>(QLatin1String(name)); }
    // QPushButton::click goes through the normal button path and has no effect on a disabled
    // button.
    void click(const char *button) const { child<QPushButton>(button)->click(); }
    QListWidget *dayList(int day) const
    {
        // The index is the day number of a row: 0 to 6 for Sunday to Saturday and 7 for the list
        // used in day mode. Other values would read past the array.
        static const char *names[] = {"listWidget_sun", "listWidget_mon", "listWidget_tue", "listWidget_wed",
                                      "listWidget_thu", "listWidget_fri", "listWidget_sat", "listWidget_day_mode"};
        return child<QListWidget>(names[day]);
    }
    QStringList times(int day) const
    {
        QStringList out;
        for (int i = 0; i < dayList(day)->count(); ++i)
            out << dayList(day)->item(i)->text();
        return out;
    }
    QStringList preview() const
    {
        QStringList out;
        auto *list = child<QListWidget>("listWidget_telegram_show");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    QString currentTime(int day) const
    {
        return dayList(day)->currentItem() ? dayList(day)->currentItem()->text() : QString();
    }
    // Sets the time editor alone; a time point changes when add or update is clicked afterwards.
    void setTime(int h, int m) const { child<QTimeEdit>("timeEdit")->setTime(QTime(h, m)); }

    QPointer<TimeSwitchWidget> widget;
    int emissions = 0;
    // Starts at -1, so a test can tell a mode that was never emitted from week mode, which is 0.
    int mode = -1;
    QStringList rows;
};

// A telegram editor for one time point, recording what "ok" emits.
struct Telegrams
{
    // Opens the editor for day 3 at 07:05. Both values are handed back with the telegrams by
    // eSavePara, which is how the receiver knows the time point they belong to.
    explicit Telegrams(const QList<TimeswitchDataNode> &nodes = {})
    {
        TimeswitchNodes_S point;
        point.nodes = nodes;
        widget = new TimeswitchAlterWidget;
        widget->importData(3, QStringLiteral("07:05"), point);
        // Shown so that the test can see whether the window stays open after a refused ok.
        widget->show();
        QObject::connect(widget, &TimeswitchAlterWidget::eSavePara,
                         [this](int d, const QString &t, const QList<TimeswitchDataNode> &list) {
                             ++emissions;
                             day = d;
                             time = t;
                             saved = list;
                         });
    }
    ~Telegrams() { delete widget.data(); }

    template <class T>
    T *child(const char *name) const { return widget->findChild<T *>(QLatin1String(name)); }
    void click(const char *button) const { child<QPushButton>(button)->click(); }
    QListWidget *list() const { return child<QListWidget>("listWidget_node"); }
    // Reads the rows from top to bottom, which is also the order in which the telegrams are saved.
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }

    QPointer<TimeswitchAlterWidget> widget;
    int emissions = 0;
    int day = -1;
    QString time;
    QList<TimeswitchDataNode> saved;
};

// Builds a telegram with length as an index into the length choices and interval in tenths of a
// second. With the defaults it has no address, so an editor holding it refuses ok.
TimeswitchDataNode telegram(const QString &name, const QString &addr = {}, int length = 0, int value = 0,
                            int interval = 0)
{
    TimeswitchDataNode n;
    n.name = name;
    n.addr = addr;
    n.length = length;
    n.value = value;
    n.interval_time = interval;
    return n;
}

QStringList names(const QList<TimeswitchDataNode> &nodes)
{
    QStringList out;
    for (const TimeswitchDataNode &n : nodes)
        out << n.name;
    return out;
}

} // namespace

class TstTimeswitchEditor : public QObject
{
    Q_OBJECT

private slots:
    void importGroupsRowsIntoTimePoints()
    {
        // A row reads day, time, name and then, if present, address, length, value and interval.
        // The two rows at 08:00 share one time point, so three rows give two times.
        Editor editor(record(0, {"0 08:00 T1", "0 07:30 T2 1/1/1 1 2 3", "0 08:00 T3"}));
        QCOMPARE(editor.times(0), (QStringList{"07:30", "08:00"}));
        // After loading, the earliest time is current, and the time editor and preview already
        // follow it.
        QCOMPARE(editor.currentTime(0), QStringLiteral("07:30"));
        QCOMPARE(editor.child<QTimeEdit>("timeEdit")->time(), QTime(7, 30));
        QCOMPARE(editor.preview(), QStringList{"T2(1/1/1,2 Bit,2)"});

        editor.dayList(0)->setCurrentRow(1);
        // Telegrams of one time point keep the order of their rows, and one without an address is
        // shown by its name alone.
        QCOMPARE(editor.preview(), (QStringList{"T1", "T3"}));
        QCOMPARE(editor.child<QTimeEdit>("timeEdit")->time(), QTime(8, 0));
    }

    // "ok" flattens the time points of the mode shown: day by day, each list
    // top to bottom, telegrams in sending order.
    void importThenOk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("emittedMode");
        QTest::addColumn<QStringList>("emitted");
        // Day 0 comes before day 3 and 06:30 before 12:00. A and D share a time point and keep
        // their order, so A stays ahead of D although C stood between them.
        QTest::newRow("week, days and times sorted")
            << 0 << QStringList{"3 12:00 A 1/2/3 4 200 5", "0 08:00 B", "3 06:30 C", "3 12:00 D"}
            << 0 << QStringList{"0 08:00 B", "3 06:30 C", "3 12:00 A 1/2/3 4 200 5", "3 12:00 D"};
        // The monday row F is left out in day mode; the two rows at 18:00 are grouped and follow
        // the one at 06:00.
        QTest::newRow("day mode keeps only every-day rows")
            << 1 << QStringList{"7 18:00 E", "1 09:00 F", "7 06:00 G", "7 18:00 H"}
            << 1 << QStringList{"7 06:00 G", "7 18:00 E", "7 18:00 H"};
        QTest::newRow("week mode drops every-day rows")
            << 0 << QStringList{"7 06:00 G", "6 23:59 S"} << 0 << QStringList{"6 23:59 S"};
        // The rows with day 9 and day -1 are passed over and the valid row after them is still
        // loaded.
        QTest::newRow("days outside 0..7 skipped")
            << 0 << QStringList{"9 10:00 X", "-1 10:00 Y", "2 10:00 Z"} << 0 << QStringList{"2 10:00 Z"};
        // Mode 5 is treated as week on loading, so 0 is what comes back on ok and the every-day
        // row is dropped.
        QTest::newRow("unknown mode counts as week")
            << 5 << QStringList{"7 06:00 G", "4 07:00 W"} << 0 << QStringList{"4 07:00 W"};
        QTest::newRow("nothing") << 0 << QStringList() << 0 << QStringList();
    }

    void importThenOk()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, rows);
        QFETCH(int, emittedMode);
        QFETCH(QStringList, emitted);
        Editor editor(record(mode, rows));
        QPointer<TimeSwitchWidget> window = editor.widget;
        editor.click("pushButton_ok");
        QCOMPARE(editor.emissions, 1);
        QCOMPARE(editor.mode, emittedMode);
        QCOMPARE(editor.rows, emitted);
        // The window closes on ok and its deletion happens in the event loop, so the check has to
        // wait for it.
        QTRY_VERIFY(!window);
    }

    void switchingModeKeepsBothUntilOk()
    {
        Editor editor(record(0, {"7 06:00 G", "0 08:00 B"}));
        auto *mode = editor.child<QComboBox>("comboBox_mode");
        // Changing the mode switches the view and leaves the time points of the other mode in
        // memory; going back to week shows B again.
        mode->setCurrentIndex(1);
        QCOMPARE(editor.widget->shownDay(), 7);
        QCOMPARE(editor.preview(), QStringList{"G"});
        mode->setCurrentIndex(0);
        QCOMPARE(editor.preview(), QStringList{"B"});
        mode->setCurrentIndex(1);
        editor.click("pushButton_ok");
        QCOMPARE(editor.mode, 1);
        // The mode shown when ok is clicked decides what is written: B is still in memory but
        // belongs to week mode and is left out.
        QCOMPARE(editor.rows, QStringList{"7 06:00 G"});
    }

    void addKeepsTimesUniqueAndSorted()
    {
        Editor editor(record(0, {"0 10:00 T1"}));
        editor.setTime(10, 0);
        // 10:00 exists already, so add makes no second entry and the telegrams of the existing
        // point stay as they are.
        editor.click("pushButton_add");
        QCOMPARE(editor.times(0), QStringList{"10:00"});
        QCOMPARE(editor.preview(), QStringList{"T1"});

        editor.setTime(9, 0);
        editor.click("pushButton_add");
        // The new time is sorted in above 10:00 and becomes current. It has no telegrams yet, so
        // the preview is empty.
        QCOMPARE(editor.times(0), (QStringList{"09:00", "10:00"}));
        QCOMPARE(editor.currentTime(0), QStringLiteral("09:00"));
        QVERIFY(editor.preview().isEmpty());

        // A time point without telegrams is not saved.
        editor.click("pushButton_ok");
        // Rows are written one per telegram, so the empty point at 09:00 leaves no trace in the
        // result.
        QCOMPARE(editor.rows, QStringList{"0 10:00 T1"});
    }

    void updateRetimesTheSelectedPoint()
    {
        Editor editor(record(0, {"0 08:00 A", "0 10:00 T1", "0 10:00 T2"}));
        editor.dayList(0)->setCurrentRow(1);
        // 08:00 belongs to another point, so the update is ignored; merging the two would mix
        // their telegrams. Updating to the point's own time 10:00 changes nothing either.
        editor.setTime(8, 0);
        editor.click("pushButton_update");
        editor.setTime(10, 0);
        editor.click("pushButton_update");
        QCOMPARE(editor.times(0), (QStringList{"08:00", "10:00"}));

        editor.setTime(6, 0);
        editor.click("pushButton_update");
        // The point moves from the second place to the first, because the list is sorted again.
        // The selection moves with it, and so do T1 and T2.
        QCOMPARE(editor.times(0), (QStringList{"06:00", "08:00"}));
        QCOMPARE(editor.currentTime(0), QStringLiteral("06:00"));
        QCOMPARE(editor.preview(), (QStringList{"T1", "T2"}));
        editor.click("pushButton_ok");
        QCOMPARE(editor.rows, (QStringList{"0 06:00 T1", "0 06:00 T2", "0 08:00 A"}));
    }

    void deleteRemovesThePointAndShowsANeighbour()
    {
        Editor editor(record(0, {"0 08:00 A", "0 10:00 B"}));
        editor.dayList(0)->setCurrentRow(0);
        editor.click("pushButton_delete");
        // The point below moves up and becomes current, so the preview shows B without a further
        // click.
        QCOMPARE(editor.times(0), QStringList{"10:00"});
        QCOMPARE(editor.preview(), QStringList{"B"});
        editor.click("pushButton_delete");
        QVERIFY(editor.times(0).isEmpty());
        QVERIFY(editor.preview().isEmpty());
        // With no time point left, delete, update and alter have nothing to work on and must do
        // nothing; in particular no telegram editor may open.
        editor.click("pushButton_delete");
        editor.click("pushButton_update");
        editor.click("pushButton_time_alter");
        QVERIFY(!shownWindow<TimeswitchAlterWidget>());
        editor.click("pushButton_ok");
        QVERIFY(editor.rows.isEmpty());
    }

    // A line shows name, address, length text and value. Length index 4 reads 1 Byte and 3 reads 6
    // Bit, while the unknown index 9 falls back to 1 Bit. Without an address the line is just the
    // name.
    void previewLines_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("with address") << "0 08:00 item%0 1/2/3 4 200 0" << "item 0(1/2/3,1 Byte,200)";
        QTest::newRow("without address") << "0 08:00 item%0 - 4 200 0" << "item 0";
        QTest::newRow("6 Bit") << "0 08:00 x 15/7/255 3 63 0" << "x(15/7/255,6 Bit,63)";
        QTest::newRow("unknown length") << "0 08:00 x 1/1/1 9 1 0" << "x(1/1/1,1 Bit,1)";
    }

    void previewLines()
    {
        QFETCH(QString, row);
        QFETCH(QString, line);
        DataTimeswitchStru data = record(0, {row});
        // The row text is split at spaces, so a name with a space is written with a percent sign
        // and put right here, before the record is loaded.
        data.node_l[0].name.replace('%', ' ');
        Editor editor(data);
        QCOMPARE(editor.preview(), QStringList{line});
    }

    void tabWithoutCurrentRowEmptiesPreview()
    {
        Editor editor(record(0, {"0 08:00 A", "2 09:00 C"}));
        QCOMPARE(editor.preview(), QStringList{"A"});
        // Day 1 has no time points and therefore no current row, so the preview must be cleared
        // instead of still showing A from the day before.
        editor.child<QTabWidget>("tabWidget_week_mode")->setCurrentIndex(1);
        QVERIFY(editor.preview().isEmpty());
        // Day 2 already has a current row from loading; changing the tab brings both its telegrams
        // and its time into view.
        editor.child<QTabWidget>("tabWidget_week_mode")->setCurrentIndex(2);
        QCOMPARE(editor.preview(), QStringList{"C"});
        QCOMPARE(editor.child<QTimeEdit>("timeEdit")->time(), QTime(9, 0));
        editor.child<QComboBox>("comboBox_mode")->setCurrentIndex(1);
        QVERIFY(editor.preview().isEmpty());
    }

    void cancelEmitsNothing()
    {
        Editor editor(record(0, {"0 08:00 A"}));
        editor.setTime(9, 0);
        editor.click("pushButton_add");
        editor.click("pushButton_cancel");
        // The added time point is discarded with the window: edits stay inside the editor until ok
        // sends them.
        QCOMPARE(editor.emissions, 0);
        QTRY_VERIFY(!editor.widget);
    }

    void alterReplacesTheTelegramsOfThePoint()
    {
        Editor editor(record(0, {"0 08:00 A", "0 10:00 B 1/1/2 0 0 1"}));
        editor.widget->show();
        editor.dayList(0)->setCurrentRow(1);
        editor.click("pushButton_time_alter");
        auto *telegrams = shownWindow<TimeswitchAlterWidget>();
        QVERIFY(telegrams);
        // The telegram editor blocks the time switch editor while open, so the time point being
        // edited cannot be moved or deleted meanwhile.
        QCOMPARE(telegrams->windowModality(), Qt::ApplicationModal);
        QPointer<TimeswitchAlterWidget> guard(telegrams);
        // The point already has one telegram, so the new one is called item 1. The address typed
        // next belongs to it because add made it current.
        telegrams->findChild<QPushButton *>("pushButton_add")->click();
        telegrams->findChild<QLineEdit *>("lineEdit_addr")->setText("1/2/3");
        telegrams->findChild<QPushButton *>("pushButton_update")->click();
        telegrams->findChild<QPushButton *>("pushButton_ok")->click();
        // The point at 10:00 has its list replaced by the one from the telegram editor, and the
        // preview is refreshed without choosing the row again.
        QCOMPARE(editor.preview(), (QStringList{"B(1/1/2,1 Bit,0)", "item 1(1/2/3,1 Bit,0)"}));
        QTRY_VERIFY(!guard);

        editor.click("pushButton_ok");
        // The name item 1 contains a space, so 1/2/3 is the address. The last number is the
        // default interval of 0.1 seconds, stored as 1 tenth.
        QCOMPARE(editor.rows, (QStringList{"0 08:00 A", "0 10:00 B 1/1/2 0 0 1", "0 10:00 item 1 1/2/3 0 0 1"}));
    }

    // ------------------------------------------------------------ telegram editor

    void newTelegramNamesCount()
    {
        Telegrams empty;
        empty.click("pushButton_add");
        empty.click("pushButton_add");
        QCOMPARE(empty.names(), (QStringList{"item 0", "item 1"}));

        Telegrams three({telegram("a"), telegram("b"), telegram("c")});
        // Numbering starts at the number of telegrams loaded, so after a, b and c the first new
        // name is item 3.
        three.click("pushButton_add");
        QCOMPARE(three.names().last(), QStringLiteral("item 3"));
        three.list()->setCurrentRow(3);
        three.click("pushButton_delete");
        three.click("pushButton_add");
        // The number is counted on and not taken from the rows: item 3 was deleted, yet the next
        // telegram is item 4, so a name is not given out twice.
        QCOMPARE(three.names(), (QStringList{"a", "b", "c", "item 4"}));
    }

    // "+" makes the new telegram current, its fields ready; "ok" is refused,
    // naming the telegram and showing it, while a telegram has no address.
    void newTelegramIsShownAndNeedsAnAddress()
    {
        // Catches the message that would otherwise be shown to the user, so that title and text
        // can be compared.
        RecordingNotifier notes;
        Telegrams t({telegram("first", "1/1/1")});
        // No row is current after loading, so there is no telegram the fields could belong to and
        // they are disabled.
        QVERIFY(!t.child<QLineEdit>("lineEdit_name")->isEnabled());
        t.click("pushButton_add");
        t.click("pushButton_add");
        QCOMPARE(t.list()->currentRow(), 2);
        QVERIFY(t.child<QLineEdit>("lineEdit_name")->isEnabled());
        QVERIFY(t.child<QLineEdit>("lineEdit_addr")->isEnabled());
        QVERIFY(t.child<QPushButton>("pushButton_update")->isEnabled());
        QCOMPARE(t.child<QLineEdit>("lineEdit_name")->text(), QStringLiteral("item 2"));
        QCOMPARE(t.child<QLineEdit>("lineEdit_addr")->text(), QString());
        QCOMPARE(t.child<QComboBox>("comboBox_length")->currentText(), QStringLiteral("1 Bit"));
        QCOMPARE(t.child<QDoubleSpinBox>("doubleSpinBox_time")->value(), 0.1);

        t.click("pushButton_ok");
        QCOMPARE(t.emissions, 0);
        QCOMPARE(notes.titles(), QStringList{"No group address"});
        QVERIFY(notes.messages.first().text.contains("\"item 1\""));
        // Both new telegrams lack an address. The first of them from the top, item 1, is named in
        // the message and made current, moving the selection back from row 2.
        QCOMPARE(t.list()->currentRow(), 1);
        QVERIFY(t.widget->isVisible());

        t.child<QLineEdit>("lineEdit_addr")->setText("2/2/2");
        t.click("pushButton_update");
        t.list()->setCurrentRow(2);
        // item 2 never got an address, so it is deleted; otherwise ok would be refused again.
        t.click("pushButton_delete");
        t.click("pushButton_ok");
        QCOMPARE(t.emissions, 1);
        QCOMPARE(t.day, 3);
        QCOMPARE(t.time, QStringLiteral("07:05"));
        QCOMPARE(names(t.saved), (QStringList{"first", "item 1"}));
        QCOMPARE(t.saved.at(1).addr, QStringLiteral("2/2/2"));
        QCOMPARE(t.saved.at(1).length, 0);
        QCOMPARE(t.saved.at(1).value, 0);
        // The default of 0.1 seconds is stored as 1, in tenths of a second.
        QCOMPARE(t.saved.at(1).interval_time, 1);
        // Still the one message from the refused attempt, so the accepted ok added none.
        QCOMPARE(notes.messages.size(), 1);
        QTRY_VERIFY(!t.widget);
    }

    void updateStoresTheFields_data()
    {
        // Dots are stored as slashes, and an address that is incomplete, zero or wrongly separated
        // is stored as empty. Seconds are stored in tenths, so 1.5 becomes 15 and 10.0 becomes
        // 100.
        QTest::addColumn<QString>("addr");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("storedAddr");
        QTest::addColumn<int>("storedInterval");
        QTest::newRow("dots") << "2.3.4" << 0.3 << "2/3/4" << 3;
        QTest::newRow("incomplete") << "1/2" << 10.0 << "" << 100;
        QTest::newRow("zero address") << "0/0/0" << 1.5 << "" << 15;
        QTest::newRow("empty") << "" << 0.1 << "" << 1;
        QTest::newRow("bar separator") << "1|2|3" << 0.1 << "" << 1;
        QTest::newRow("highest") << "15/7/255" << 0.1 << "15/7/255" << 1;
    }

    void updateStoresTheFields()
    {
        QFETCH(QString, addr);
        QFETCH(double, seconds);
        QFETCH(QString, storedAddr);
        QFETCH(int, storedInterval);
        Telegrams t({telegram("a")});
        t.list()->setCurrentRow(0);
        t.child<QLineEdit>("lineEdit_name")->setText("renamed");
        // setText does not go through the field's input check, so texts that could not be typed,
        // such as the one with bars, still reach the update step.
        t.child<QLineEdit>("lineEdit_addr")->setText(addr);
        // The length comes before the value, because it sets the value's upper limit: 200 fits
        // index 4, one byte, but would be cut at a shorter length.
        t.child<QComboBox>("comboBox_length")->setCurrentIndex(4);
        t.child<QSpinBox>("spinBox_value")->setValue(200);
        t.child<QDoubleSpinBox>("doubleSpinBox_time")->setValue(seconds);
        t.click("pushButton_update");
        QCOMPARE(t.names(), QStringList{"renamed"});

        // Picking the row again shows what was stored.
        t.list()->setCurrentRow(-1);
        // Without a current row there is nothing to update. Dropping the selection also makes the
        // next one reload the fields from the stored telegram, not from what was typed.
        QVERIFY(!t.child<QPushButton>("pushButton_update")->isEnabled());
        t.list()->setCurrentRow(0);
        QCOMPARE(t.child<QLineEdit>("lineEdit_addr")->text(), storedAddr);
        QCOMPARE(t.child<QDoubleSpinBox>("doubleSpinBox_time")->value(), storedInterval / 10.0);

        RecordingNotifier notes;
        t.click("pushButton_ok");
        // A telegram left without an address is refused.
        if (storedAddr.isEmpty()) {
            QCOMPARE(t.emissions, 0);
            QCOMPARE(notes.titles(), QStringList{"No group address"});
            // Nothing was emitted in this case, so saved is empty and the checks below would read
            // past its end.
            return;
        }
        QCOMPARE(t.saved.size(), 1);
        QCOMPARE(t.saved.at(0).name, QStringLiteral("renamed"));
        QCOMPARE(t.saved.at(0).addr, storedAddr);
        QCOMPARE(t.saved.at(0).length, 4);
        QCOMPARE(t.saved.at(0).value, 200);
        QCOMPARE(t.saved.at(0).interval_time, storedInterval);
    }

    void typedAddressTakesOnlyDotsAndSlashes()
    {
        Telegrams t({telegram("a")});
        t.list()->setCurrentRow(0);
        auto *field = t.child<QLineEdit>("lineEdit_addr");
        field->clear();
        QTest::keyClicks(field, "1|2.3");
        // The bar is rejected as it is typed and the other keys go through, leaving 12.3.
        QCOMPARE(field->text(), QStringLiteral("12.3"));
    }

    void lengthLimitsTheValue()
    {
        Telegrams t({telegram("a", "1/1/1", 5, 200), telegram("b", "1/1/2", 3, 9)});
        t.list()->setCurrentRow(1);
        // Length index 3 is 6 Bit, whose largest value is 63.
        QCOMPARE(t.child<QSpinBox>("spinBox_value")->maximum(), 63);
        t.list()->setCurrentRow(0);
        QCOMPARE(t.child<QSpinBox>("spinBox_value")->value(), 200);
        t.child<QComboBox>("comboBox_length")->setCurrentIndex(0);
        // Choosing 1 Bit lowers the maximum to 1, and the spin box pulls the shown 200 down to it.
        QCOMPARE(t.child<QSpinBox>("spinBox_value")->value(), 1);
        // Only "update" changes the telegram.
        t.click("pushButton_ok");
        // The shorter length and the reduced value existed only in the fields; without update the
        // stored telegram keeps its 200.
        QCOMPARE(t.saved.at(0).value, 200);
    }

    void rowOrderIsSendingOrder()
    {
        Telegrams t({telegram("a", "1/0/1"), telegram("b", "1/0/2"), telegram("c", "1/0/3")});
        // What a drag of the last row to the top does to the list.
        QVERIFY(t.list()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
        // The move works on the list's model, and the telegrams have to travel with their rows:
        // after c is deleted at the top, a is shown and a, b are saved.
        QCOMPARE(t.names(), (QStringList{"c", "a", "b"}));
        t.list()->setCurrentRow(0);
        t.click("pushButton_delete");
        QCOMPARE(t.child<QLineEdit>("lineEdit_name")->text(), QStringLiteral("a"));
        t.click("pushButton_ok");
        QCOMPARE(names(t.saved), (QStringList{"a", "b"}));
    }

    void okWithoutRowsAndCancel()
    {
        Telegrams none;
        none.click("pushButton_ok");
        // An empty list is a valid result and is emitted, which lets the user clear the telegrams
        // of a time point. The address check has nothing to refuse.
        QCOMPARE(none.emissions, 1);
        QVERIFY(none.saved.isEmpty());

        Telegrams cancelled({telegram("a")});
        cancelled.list()->setCurrentRow(0);
        cancelled.child<QLineEdit>("lineEdit_name")->setText("x");
        cancelled.click("pushButton_update");
        cancelled.click("pushButton_cancel");
        // Update had already changed the telegram inside the editor, but cancel closes without
        // sending, so the owner of the time point sees no change.
        QCOMPARE(cancelled.emissions, 0);
        QTRY_VERIFY(!cancelled.widget);
    }
};

QTEST_MAIN(TstTimeswitchEditor)
#include "tst_timeswitcheditor.moc"
