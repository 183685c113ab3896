// The scene-time table (boundaries moved through start times, one list
// emission per edit) and the split dialog (boundary ↔ rows and panes).
#include "pseudotranslator.h"
#include "scenetimetestsupport.h"

#include "general/onekeytablewidget.h"
#include "general/settimedialog.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace scenetimetest;

namespace {

// The same full day as three adjoining parts; each row reads start-end, scene number and name.
const QStringList Three = {"00:00-11:59 1 Night", "12:00-17:59 2 Day", "18:00-23:59 3 Evening"};

// A table loaded with a list that records every list it emits.
struct Table
{
    // The signal is connected after the list is loaded, so emitted holds what later edits send.
    // The slot captures this, so a Table must stay where it was built.
    explicit Table(const QStringList &list)
        : start(parts(list))
    {
        widget.setTimeList(&start);
        QObject::connect(&widget, &OneKeyTableWidget::eSaveAndSendTimeList,
                         [this](QList<TimeInfo> *l) { emitted << texts(*l); });
    }
    // Declared before the widget, which is handed its address, so the list is there first and goes
    // last.
    QList<TimeInfo> start;
    OneKeyTableWidget widget;
    // One entry for each emission, turned into text at once, so a later edit cannot alter what was
    // recorded earlier.
    QList<QStringList> emitted;
};

struct RowView
{
    QTime start, end;
    int scene;
    QString name;
};

// Reads one row of the dialog by the object names of its four editors. The names are passed in
// because the start editor of the second row is called boundary. Each name must belong to a child
// of the matching type.
RowView rowView(SetTimeDialog &dialog, const QString &start, const QString &end, const QString &scene,
                const QString &name)
{
    return {dialog.findChild<QTimeEdit *>(start)->time(), dialog.findChild<QTimeEdit *>(end)->time(),
            dialog.findChild<QSpinBox *>(scene)->value(), dialog.findChild<QLineEdit *>(name)->text()};
}

} // namespace

class TstSceneTimeTable : public QObject
{
    Q_OBJECT

private slots:
    void defaultListGivesOneRow()
    {
        Table table({"00:00-23:59 0"});
        QCOMPARE(table.widget.rowCount(), 1);
        QCOMPARE(table.widget.columnCount(), 4);
        QCOMPARE(table.widget.horizontalHeaderItem(3)->text(), QStringLiteral("scene name"));
        const TimeRowEditors row = table.widget.rowEditors(0);
        QCOMPARE(row.start->time(), QTime(0, 0));
        QCOMPARE(row.end->time(), QTime(23, 59));
        // A day with a single part has no boundary to move: its start is fixed at 00:00 and its
        // end at 23:59, leaving scene number and name to edit.
        QVERIFY(!row.start->isEnabled());
        QVERIFY(!row.end->isEnabled());
        QVERIFY(row.sceneNumber->isEnabled());
        QVERIFY(row.sceneName->isEnabled());
        QVERIFY(table.emitted.isEmpty());
    }

    void startTimeMovesTheBoundary()
    {
        Table table(Three);
        // The limits leave every row at least one minute: from 00:01 the row above still has
        // 00:00-00:00, and up to 17:59 the row itself still has its last minute.
        QCOMPARE(table.widget.rowEditors(1).start->minimumTime(), QTime(0, 1));
        QCOMPARE(table.widget.rowEditors(1).start->maximumTime(), QTime(17, 59));
        QVERIFY(table.emitted.isEmpty());

        // A start time is the boundary between two rows. Moving it to 13:00 also ends the row
        // above at 12:59, yet both changes go out in one emission.
        table.widget.rowEditors(1).start->setTime(QTime(13, 0));
        QCOMPARE(table.emitted.size(), 1);
        const QStringList moved = {"00:00-12:59 1 Night", "13:00-17:59 2 Day", "18:00-23:59 3 Evening"};
        QCOMPARE(table.emitted.at(0), moved);
        QCOMPARE(texts(table.widget.timeList()), moved);
        QCOMPARE(table.widget.rowEditors(0).end->time(), QTime(12, 59));
        // The lower limit of the next row follows along: row 1 now starts at 13:00, so row 2 can
        // start at 13:01 at the earliest.
        QCOMPARE(table.widget.rowEditors(2).start->minimumTime(), QTime(13, 1));

        // Row 2 cannot pass row 1 any more.
        table.widget.rowEditors(2).start->setTime(QTime(12, 0));
        // 12:00 lies below the minimum, so the editor takes the minimum 13:01 instead. Row 1
        // shrinks to the single minute 13:00-13:00 and does not vanish.
        QCOMPARE(table.widget.rowEditors(2).start->time(), QTime(13, 1));
        QCOMPARE(table.emitted.last(),
                 (QStringList{"00:00-12:59 1 Night", "13:00-13:00 2 Day", "13:01-23:59 3 Evening"}));
    }

    void typedNameEmitsAtEveryKey()
    {
        Table table(Three);
        // Three keys give three emissions, since the name is sent on each change and not when the
        // editor is left. The keys land behind the existing text, giving Nightabc.
        QTest::keyClicks(table.widget.rowEditors(0).sceneName, "abc");
        QCOMPARE(table.emitted.size(), 3);
        QCOMPARE(table.emitted.last().at(0), QStringLiteral("00:00-11:59 1 Nightabc"));
    }

    void sceneNumberAboveRangeKeptUntilEdited()
    {
        Table table({"00:00-11:59 70 High", "12:00-23:59 2"});
        // The spin box stops at 63 and shows that, while the list still holds the 70 it was loaded
        // with.
        QCOMPARE(table.widget.rowEditors(0).sceneNumber->value(), 63);
        QCOMPARE(table.widget.timeList().at(0).sceneNumber, 70);

        // Editing row 1 leaves row 0 alone, so the emitted list still carries 70 for it.
        table.widget.rowEditors(1).sceneNumber->setValue(9);
        QCOMPARE(table.emitted.size(), 1);
        QCOMPARE(table.emitted.at(0), (QStringList{"00:00-11:59 70 High", "12:00-23:59 9"}));

        // Moving the start of row 1 changes the end of row 0 as well. Row 0 is thereby edited too,
        // and its number becomes the 63 its spin box shows.
        table.widget.rowEditors(1).start->setTime(QTime(12, 30));
        QCOMPARE(table.emitted.last(), (QStringList{"00:00-12:29 63 High", "12:30-23:59 9"}));
    }

    void rebuildDropsTheOldRows()
    {
        Table table(Three);
        QList<TimeInfo> two = parts({"00:00-05:59 4", "06:00-23:59 5"});
        // Keeps pointers to the editors of the first build. They can be used after the rebuild
        // below because deletion is deferred and no event loop runs before the end of the test.
        const TimeRowEditors old = table.widget.rowEditors(0);
        table.widget.setTimeList(&two);
        QCOMPARE(table.widget.rowCount(), 2);
        QCOMPARE(table.widget.rowEditors(1).sceneNumber->value(), 5);
        // An old editor still waiting for deletion reports nothing.
        old.sceneName->setText("gone");
        QVERIFY(table.emitted.isEmpty());
    }

    // Splitter → boundary: q = minutes × left / (left + right), boundary = start + q − 1 minutes.
    void boundaryForPanes_data()
    {
        // Minutes are counted with both ends, 121 for 08:00-10:00. Equal panes give q = 121 × 240
        // / 480 = 60, so the first part has 60 minutes and ends at 08:59.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QTime>("boundary");
        QTest::newRow("no panes") << "08:00-10:00" << QList<int>{} << QTime(8, 0);
        QTest::newRow("left collapsed") << "08:00-10:00" << QList<int>{0, 480} << QTime(8, 0);
        QTest::newRow("right collapsed") << "08:00-10:00" << QList<int>{480, 0} << QTime(10, 0);
        // A single pane counts as the left one with the whole width, so the result is the end of
        // the part, as with a collapsed right pane.
        QTest::newRow("one pane") << "08:00-10:00" << QList<int>{480} << QTime(10, 0);
        QTest::newRow("halves") << "08:00-10:00" << QList<int>{240, 240} << QTime(8, 59);
        // 60 × 1 / 101 gives q 0, and start - 1 minute would fall before the part, here even
        // before midnight. The result is held at the start.
        QTest::newRow("q 0 stays at the start") << "00:00-00:59" << QList<int>{1, 100} << QTime(0, 0);
        QTest::newRow("q 1") << "00:00-23:59" << QList<int>{1, 1000} << QTime(0, 0);
        // 1440 × 2 / 1002 gives q 2 and so 00:01. With q 1 the formula yields the start itself,
        // the same answer as for q 0.
        QTest::newRow("q 2") << "00:00-23:59" << QList<int>{2, 1000} << QTime(0, 1);
        // 1440 × 160 / 480 is 480 minutes, ending at 07:59. Counting 1439 minutes instead would
        // give 07:58, so this row pins the inclusive count.
        QTest::newRow("whole day, a third") << "00:00-23:59" << QList<int>{160, 320} << QTime(7, 59);
    }

    void boundaryForPanes()
    {
        QFETCH(QString, part);
        QFETCH(QList<int>, sizes);
        QFETCH(QTime, boundary);
        QCOMPARE(SetTimeDialog::boundaryForPanes(scenetimetest::part(part), sizes), boundary);
    }

    // Boundary → panes: left = (minutes of the first part × total) / minutes of the part.
    void panesForBoundary_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QTime>("firstEnd");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("panes");
        // firstEnd is the last minute of the first part, one before the boundary. 08:00-08:59 are
        // 60 minutes, 60 × 480 / 121 is cut to 238, and the right pane gets the remaining 242, so
        // the two add up to the total.
        QTest::newRow("boundary 09:00") << "08:00-10:00" << QTime(8, 59) << 480 << QList<int>{238, 242};
        QTest::newRow("boundary 09:00, 121 wide") << "08:00-10:00" << QTime(8, 59) << 121 << QList<int>{60, 61};
        // The first part still counts one minute here: 1 × 480 / 121 is cut to 3, so the left pane
        // does not collapse.
        QTest::newRow("boundary at the start") << "08:00-10:00" << QTime(8, 0) << 480 << QList<int>{3, 477};
        QTest::newRow("boundary at the end") << "08:00-10:00" << QTime(9, 59) << 480 << QList<int>{476, 4};
        QTest::newRow("nothing to share") << "08:00-10:00" << QTime(8, 59) << 0 << QList<int>{0, 0};
    }

    void panesForBoundary()
    {
        QFETCH(QString, part);
        QFETCH(QTime, firstEnd);
        QFETCH(int, total);
        QFETCH(QList<int>, panes);
        QCOMPARE(SetTimeDialog::panesForBoundary(scenetimetest::part(part), firstEnd, total), panes);
    }

    void dialogPlacesTheBoundary()
    {
        SetTimeDialog dialog;
        dialog.setTimeInfo(part("08:00-10:00 5 Morning"));
        dialog.show();
        // The splitter has real pane sizes once the window is laid out and shown; the checks on
        // its sizes below depend on that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto *boundary = dialog.findChild<QTimeEdit *>("boundary");
        auto *firstScene = dialog.findChild<QSpinBox *>("firstScene");
        auto *firstName = dialog.findChild<QLineEdit *>("firstName");
        auto *splitter = dialog.findChild<QSplitter *>("splitter");
        // The dialog opens with the boundary at the start: the first row is empty with scene 0,
        // and the second row holds the whole part with its scene and name.
        RowView first = rowView(dialog, "firstStart", "firstEnd", "firstScene", "firstName");
        RowView second = rowView(dialog, "boundary", "secondEnd", "secondScene", "secondName");
        QCOMPARE(first.start, QTime(8, 0));
        QCOMPARE(first.end, QTime(8, 0));
        QCOMPARE(first.scene, 0);
        QCOMPARE(first.name, QString());
        QCOMPARE(second.start, QTime(8, 0));
        QCOMPARE(second.end, QTime(10, 0));
        QCOMPARE(second.scene, 5);
        QCOMPARE(second.name, QStringLiteral("Morning"));
        // While the boundary stands at the start there is no first part, so its scene and name
        // cannot be edited.
        QVERIFY(!firstScene->isEnabled());
        QVERIFY(!firstName->isEnabled());
        QCOMPARE(boundary->minimumTime(), QTime(8, 0));
        QCOMPARE(boundary->maximumTime(), QTime(10, 0));

        boundary->setTime(QTime(9, 0));
        QCOMPARE(dialog.findChild<QTimeEdit *>("firstEnd")->time(), QTime(8, 59));
        QVERIFY(firstScene->isEnabled());
        QVERIFY(firstName->isEnabled());
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.at(0) + sizes.at(1);
        // Makes sure the panes have a usable width; with a very small total the share below would
        // be cut to 0 and the comparison would show little.
        QVERIFY(total > 100);
        // The first part has 60 of the 121 minutes, so it gets that share of the width.
        QCOMPARE(sizes.at(0), 60 * total / 121);

        // Dragging the handle until one pane collapses moves the boundary to an end.
        splitter->setSizes({total, 0});
        // QSplitter::setSizes does not emit splitterMoved, so the slot is called by hand with the
        // position and the index of the handle.
        dialog.sChange(total, 1);
        QCOMPARE(boundary->time(), QTime(10, 0));
        // At the far end the second part keeps its last minute, 10:00-10:00, and the first part
        // ends one minute before it.
        QCOMPARE(dialog.findChild<QTimeEdit *>("firstEnd")->time(), QTime(9, 59));
        splitter->setSizes({0, total});
        dialog.sChange(0, 1);
        QCOMPARE(boundary->time(), QTime(8, 0));
        // At the start the end of the first row is held at 08:00 and does not run back to 07:59.
        QCOMPARE(dialog.findChild<QTimeEdit *>("firstEnd")->time(), QTime(8, 0));
        QVERIFY(!firstScene->isEnabled());

        boundary->setTime(QTime(9, 30));
        firstScene->setValue(4);
        // Confirms the dialog: the parts are built from the rows, 08:00-09:29 with the new scene 4
        // and 09:30-10:00 with the old scene and name.
        dialog.sPartTime();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(texts(*dialog.timeList()), (QStringList{"08:00-09:29 4", "09:30-10:00 5 Morning"}));
    }

    // Every column of the split dialog is headed by a text of its own, translated.
    void dialogHeadsItsColumns()
    {
        PseudoTranslator pseudo({QStringLiteral("SetTimeDialog")});
        // The translator is active just while the dialog is constructed, so the headings have to
        // be translated in the constructor.
        QCoreApplication::installTranslator(&pseudo);
        SetTimeDialog dialog;
        QCoreApplication::removeTranslator(&pseudo);
        auto *table = dialog.findChild<QTableWidget *>();
        QVERIFY(table);
        QStringList heads;
        for (int c = 0; c < table->columnCount(); ++c)
            heads << table->model()->headerData(c, Qt::Horizontal).toString();
        QStringList expected;
        // The expected texts are rendered by the same translator, so a heading that skips
        // translation, or appears in the wrong column, fails the comparison.
        for (const char *text : {"start time", "end time", "scene num", "scene name"})
            expected << PseudoTranslator::render(QString::fromLatin1(text));
        QCOMPARE(heads, expected);
    }

    void cancelReturnsNothing()
    {
        SetTimeDialog dialog;
        dialog.setTimeInfo(part("08:00-10:00 5"));
        dialog.findChild<QTimeEdit *>("boundary")->setTime(QTime(9, 0));
        dialog.reject();
        // The boundary was already moved, yet the list stays empty, since the parts are built on
        // confirming and not while editing.
        QVERIFY(dialog.timeList()->isEmpty());
    }
};

QTEST_MAIN(TstSceneTimeTable)
#include "tst_scenetimetable.moc"
