// The scene-time bar: part geometry and colours, the context menu, splits
// and combinations through the bar's slots, and whole splits and
// combinations run from an item's own menu handler with the owner wired as
// the general settings page wires it.
#include "scenetimetestsupport.h"

#include "general/graphicsscenetime.h"
#include "general/onekeytablewidget.h"
#include "general/settimedialog.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPointer>
#include <QTimeEdit>
#include <QtTest>

using namespace scenetimetest;

namespace {

// The page that owns bar and table: a bar change resets both, a table edit
// resets the bar only.
class Owner : public QObject
{
public:
    // The list is copied first, then the signals are connected, then bar and table are loaded with
    // the address of that copy. From here a change travels from the emitting widget into list and
    // back out to the widgets.
    explicit Owner(const QList<TimeInfo> &start)
        : list(start)
    {
        connect(&bar, &GraphicsSceneTime::ePartOverSendTimeList, this, [this](QList<TimeInfo> *l) { setAll(l); });
        connect(&bar, &GraphicsSceneTime::eCombineUpdate, this, [this](QList<TimeInfo> *l) { setAll(l); });
        // A table edit reloads the bar but not the table: setTimeList on the table rebuilds its
        // rows, which would take away the editor the user is still typing in. Such an edit is not
        // counted in changes.
        connect(&table, &OneKeyTableWidget::eSaveAndSendTimeList, this, [this](QList<TimeInfo> *l) {
            list = *l;
            bar.setTimeList(&list);
        });
        bar.setTimeList(&list);
        table.setTimeList(&list);
    }

    // Takes over a list sent by the bar, for a split and a combination alike. The contents are
    // copied out of l before the widgets are reloaded, so both reloads work from the owner's own
    // list and not from the emitter's pointer.
    void setAll(QList<TimeInfo> *l)
    {
        list = *l;
        ++changes;
        bar.setTimeList(&list);
        table.setTimeList(&list);
    }

    // Right click on part i, answering the menu with `entry`.
    void contextMenu(int i)
    {
        MyItem *item = bar.partItems().at(i);
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        // The event aims at the middle of the item, since the bar finds the part by position:
        // 12:00-17:59 starts at x 240 and is 120 wide, so the click lands at x 300, halfway down
        // the 30 high bar.
        event.setScenePos(item->pos() + QPointF(item->itemWidth() / 2.0, 15));
        event.setScreenPos(QPoint(10, 10));
        // sendEvent delivers directly, so the menu, its answer and a resulting change of the list
        // are finished when it returns. The item fetched above may have been replaced by then and
        // must not be used afterwards.
        QCoreApplication::sendEvent(&bar, &event);
    }

    // Declared before bar and table, which are given its address, so it is built before them and
    // destroyed after them.
    QList<TimeInfo> list;
    GraphicsSceneTime bar;
    OneKeyTableWidget table;
    // Counts the lists taken over from the bar, one for each split or combination that went
    // through.
    int changes = 0;
};

// Answers the split dialog: places the boundary and confirms, or cancels.
struct DialogAnswer
{
    // First minute of the second part; the first part ends one minute earlier. With 18:00 a whole
    // day becomes 00:00-17:59 and 18:00-23:59.
    QTime boundary;
    bool accept = true;
    int runs = 0;

    void install()
    {
        // The runner stands in for the modal run of the dialog, which would otherwise block the
        // test waiting for a user. It captures this, so the answer object has to stay in place
        // while the runner is installed.
        SetTimeDialog::setRunner([this](SetTimeDialog *dialog) {
            ++runs;
            if (!accept)
                return int(QDialog::Rejected);
            // The boundary goes in through the editor, so the dialog updates its rows as it would
            // for a user; sPartTime then builds the two parts and sets the result that is
            // returned.
            dialog->findChild<QTimeEdit *>(QStringLiteral("boundary"))->setTime(boundary);
            dialog->sPartTime();
            return dialog->result();
        });
    }
    // The runner is shared by the whole class SetTimeDialog, so it is taken out again here; left
    // in place, it would point to a destroyed object in the next test.
    ~DialogAnswer() { SetTimeDialog::setRunner({}); }
};

// Both ends of a part are inclusive, so 11:59 is followed by 12:00 and the three parts cover the
// day without gap or overlap.
const QStringList Three = {"00:00-11:59 1 Night", "12:00-17:59 2 Day", "18:00-23:59 3 Evening"};

} // namespace

class TstSceneTimeBar : public QObject
{
    Q_OBJECT

private slots:
    // The bar draws the 1440 minutes of a day on 480 units, three minutes to one. Position is
    // start / 3 and width is the number of minutes, both ends included, / 3, each cut to a whole
    // number.
    void geometry_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::newRow("whole day") << "00:00-23:59" << 0 << 480;
        // 12:00 is minute 720, giving x 240; 12:00 to 23:59 are 720 minutes with the last one
        // counted, giving width 240. Without that last minute the width would be 239.
        QTest::newRow("afternoon and evening") << "12:00-23:59" << 240 << 240;
        QTest::newRow("first half") << "00:00-11:59" << 0 << 240;
        QTest::newRow("two minutes: width 0") << "08:00-08:01" << 160 << 0;
        QTest::newRow("three minutes: width 1") << "08:00-08:02" << 160 << 1;
        // Minute 4 / 3 gives x 1, and the seven minutes from 00:04 to 00:10 give width 2.
        QTest::newRow("truncated x") << "00:04-00:10" << 1 << 2;
    }

    void geometry()
    {
        QFETCH(QString, part);
        QFETCH(int, x);
        QFETCH(int, width);
        // The qualified name is needed because the local string fetched above hides the helper
        // function of the same name.
        MyItem item(scenetimetest::part(part));
        QCOMPARE(item.itemX(), x);
        QCOMPARE(item.itemWidth(), width);
        QCOMPARE(item.pos(), QPointF(x, 0));
        // The rectangle starts half a unit outside the item at the left and top, and its size is
        // chosen so that the right edge falls on width and the bottom on 30.
        QCOMPARE(item.boundingRect(), QRectF(-0.5, -0.5, width + 0.5, 30.5));
    }

    void numbersAndColoursFollowTheList()
    {
        QList<TimeInfo> list = parts({"00:00-05:59", "06:00-11:59", "12:00-17:59", "18:00-23:59"});
        GraphicsSceneTime bar;
        bar.setTimeList(&list);
        QCOMPARE(bar.sceneRect(), QRectF(0, 0, 480, 30));
        // Colours go by position in the list, not by scene number: the four parts are given no
        // numbers and still get four different colours.
        const QList<QColor> colours = {QColor(241, 207, 19), QColor(226, 158, 38),
                                       QColor(211, 109, 57), QColor(196, 60, 76)};
        QCOMPARE(bar.partItems().size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar.partItems().at(i)->partNumber(), i + 1);
            QCOMPARE(bar.partItems().at(i)->color(), colours.at(i));
        }
        // An item made without the bar has been given no position and shows red.
        QCOMPARE(MyItem(list.at(0)).color(), QColor(Qt::red));
    }

    // A combine entry is offered where a neighbour exists on that side, so the first part lacks
    // the left one, the last part the right one, and a single part has neither.
    void menuEntries_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries");
        const QString split = "split time", left = "combine with left", right = "combine with right";
        QTest::newRow("only part") << QStringList{"00:00-23:59"} << 0 << QStringList{split};
        QTest::newRow("first") << Three << 0 << QStringList{split, right};
        QTest::newRow("middle") << Three << 1 << QStringList{split, left, right};
        QTest::newRow("last") << Three << 2 << QStringList{split, left};
    }

    void menuEntries()
    {
        QFETCH(QStringList, list);
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        MenuNotifier notifier;
        Owner owner(parts(list));
        owner.contextMenu(index);
        QCOMPARE(notifier.menuCalls, 1);
        QCOMPARE(notifier.lastEntries, entries);

        // Switching splitting off takes away just that entry and leaves the combine entries. For
        // the only part of a list nothing remains, and the empty menu still has to reach the
        // notifier.
        owner.bar.partItems().at(index)->sPartMenuEnable(false);
        owner.contextMenu(index);
        entries.removeOne("split time");
        QCOMPARE(notifier.lastEntries, entries);
    }

    // The item names the part by its start; the dialog's two parts replace it.
    void split_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("dialog");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QStringList>("expected");
        // The new first half starts with scene 0 and no name, while the second half keeps the
        // scene of the part that was split.
        QTest::newRow("middle part")
            << Three << 1 << QStringList{"12:00-14:59 0", "15:00-17:59 2 Day"} << true
            << QStringList{"00:00-11:59 1 Night", "12:00-14:59 0", "15:00-17:59 2 Day", "18:00-23:59 3 Evening"};
        // Both dialog parts start at 18:00, so the first one is dropped and the second replaces
        // the old part, bringing its edited scene 9 along. A first part of one minute is kept when
        // the second starts later, as with 08:00-08:00 before 08:01-08:02.
        QTest::newRow("boundary left at the start keeps one part")
            << Three << 2 << QStringList{"18:00-18:00 0", "18:00-23:59 9 Late"} << true
            << QStringList{"00:00-11:59 1 Night", "12:00-17:59 2 Day", "18:00-23:59 9 Late"};
        QTest::newRow("not two parts")
            << Three << 0 << QStringList{"00:00-11:59 4"} << false << Three;
    }

    void split()
    {
        QFETCH(QStringList, list);
        QFETCH(int, index);
        QFETCH(QStringList, dialog);
        QFETCH(bool, emitted);
        QFETCH(QStringList, expected);
        QList<TimeInfo> start = parts(list);
        GraphicsSceneTime bar;
        bar.setTimeList(&start);
        QList<QStringList> seen;
        // The list is turned into text inside the slot, so the check does not depend on how long
        // the emitted pointer stays valid. The connection ends with the local bar, before the
        // captured references could be used again.
        connect(&bar, &GraphicsSceneTime::ePartOverSendTimeList, this,
                [&](QList<TimeInfo> *l) { seen << texts(*l); });
        QList<TimeInfo> answer = parts(dialog);
        // Emitting the item's own signal plays the part of a confirmed dialog, so this test
        // reaches the bar's replacement step without menu or dialog.
        emit bar.partItems().at(index)->eTimeInfoPart(&answer);
        QCOMPARE(seen.size(), emitted ? 1 : 0);
        QCOMPARE(texts(bar.timeList()), texts(parts(expected)));
    }

    void combine_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QStringList>("expected");
        // The part that asked gives its scene to the combined part: 12:00-17:59 with scene 2 takes
        // in its left neighbour and becomes 00:00-17:59 with scene 2.
        QTest::newRow("middle with left")
            << Three << "12:00-17:59" << true << true
            << QStringList{"00:00-17:59 2 Day", "18:00-23:59 3 Evening"};
        QTest::newRow("middle with right")
            << Three << "12:00-17:59" << false << true
            << QStringList{"00:00-11:59 1 Night", "12:00-23:59 2 Day"};
        QTest::newRow("first with right")
            << Three << "00:00-11:59" << false << true
            << QStringList{"00:00-17:59 1 Night", "18:00-23:59 3 Evening"};
        QTest::newRow("first with left") << Three << "00:00-11:59" << true << false << Three;
        QTest::newRow("last with right") << Three << "18:00-23:59" << false << false << Three;
        // The requested part ends at 17:59 like the middle one but starts at 13:00, so an equal
        // end alone must not count as a match.
        QTest::newRow("no such part, left") << Three << "13:00-17:59" << true << false << Three;
        QTest::newRow("no such part, right") << Three << "13:00-17:59" << false << false << Three;
        QTest::newRow("empty list") << QStringList() << "12:00-17:59" << true << false << QStringList();
    }

    void combine()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, requested);
        QFETCH(bool, left);
        QFETCH(bool, emitted);
        QFETCH(QStringList, expected);
        QList<TimeInfo> start = parts(list);
        GraphicsSceneTime bar;
        bar.setTimeList(&start);
        int emissions = 0;
        connect(&bar, &GraphicsSceneTime::eCombineUpdate, this, [&] { ++emissions; });
        if (left)
            bar.sCombineLeftItem(part(requested));
        else
            bar.sCombineRightItem(part(requested));
        QCOMPARE(emissions, emitted ? 1 : 0);
        // The expected rows take the same way through parts and texts as the list itself, so both
        // sides are compared in one spelling.
        QCOMPARE(texts(bar.timeList()), texts(parts(expected)));
    }

    // The whole road from the menu: the items that ran the handler are
    // replaced while they are still in it.
    void splitAndCombineFromTheMenu()
    {
        MenuNotifier notifier;
        DialogAnswer answer;
        answer.boundary = QTime(18, 0);
        answer.install();
        Owner owner(parts({"00:00-23:59 7 Home"}));
        // A QPointer turns null when its object is deleted, which lets the test see when the old
        // item goes away.
        QPointer<MyItem> first = owner.bar.partItems().at(0);

        notifier.choice = "split time";
        owner.contextMenu(0);
        QCOMPARE(answer.runs, 1);
        const QStringList split = {"00:00-17:59 0", "18:00-23:59 7 Home"};
        QCOMPARE(texts(owner.list), split);
        QCOMPARE(texts(owner.table.timeList()), split);
        QCOMPARE(owner.table.rowCount(), 2);
        QCOMPARE(owner.bar.partItems().size(), 2);
        // Counts what is in the scene itself, so the replaced item must have left the scene
        // already, although it is still alive.
        QCOMPARE(owner.bar.items().size(), 2);
        QCOMPARE(owner.bar.partItems().at(1)->itemX(), 360);
        // The item's handler was still running while the list was replaced, so the item must
        // outlive the call; its deletion waits for the event loop, which the next check runs.
        QVERIFY(first);
        QTRY_VERIFY(!first);

        QPointer<MyItem> second = owner.bar.partItems().at(1);
        // The second part asks, so its scene 7 Home covers the whole day again and the first
        // part's scene 0 is lost.
        notifier.choice = "combine with left";
        owner.contextMenu(1);
        QCOMPARE(texts(owner.list), QStringList{"00:00-23:59 7 Home"});
        QCOMPARE(owner.table.rowCount(), 1);
        QCOMPARE(owner.bar.partItems().size(), 1);
        QTRY_VERIFY(!second);
        QCOMPARE(owner.changes, 2);
    }

    // The limit is measured from start to end: 08:00-08:01 is 60 seconds apart and refused
    // although it covers two minutes, 08:00-08:02 is 120 seconds apart and may be split.
    void splitNeedsThreeMinutes_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("refused");
        QTest::newRow("60 seconds")
            << QStringList{"00:00-07:59", "08:00-08:01", "08:02-23:59"} << true;
        QTest::newRow("120 seconds")
            << QStringList{"00:00-07:59", "08:00-08:02", "08:03-23:59"} << false;
    }

    void splitNeedsThreeMinutes()
    {
        QFETCH(QStringList, list);
        QFETCH(bool, refused);
        MenuNotifier notifier;
        DialogAnswer answer;
        answer.boundary = QTime(8, 1);
        answer.install();
        Owner owner(parts(list));
        // Too narrow to aim at with the mouse.
        owner.bar.partItems().at(1)->runMenuEntry(MyItem::SplitEntry);
        // The refusal comes before the dialog is opened, so the runner is not called at all.
        QCOMPARE(answer.runs, refused ? 0 : 1);
        QCOMPARE(owner.changes, refused ? 0 : 1);
        if (refused) {
            QCOMPARE(notifier.messages.size(), 1);
            QCOMPARE(notifier.messages.at(0).title, QStringLiteral("set failure"));
            QCOMPARE(notifier.messages.at(0).text, QStringLiteral("Can not set the scene less than 1 minute!"));
            QCOMPARE(texts(owner.list), texts(parts(list)));
        } else {
            QVERIFY(notifier.messages.isEmpty());
            // One of three parts was replaced by two, 08:00-08:00 and 08:01-08:02, which makes
            // four.
            QCOMPARE(owner.list.size(), 4);
        }
    }

    void cancelledSplitChangesNothing()
    {
        MenuNotifier notifier;
        notifier.choice = "split time";
        DialogAnswer answer;
        answer.accept = false;
        answer.install();
        Owner owner(parts(Three));
        owner.contextMenu(1);
        // The run count shows that the dialog was really reached, so the unchanged list is due to
        // the cancel and not to a menu that did nothing.
        QCOMPARE(answer.runs, 1);
        QCOMPARE(owner.changes, 0);
        QCOMPARE(texts(owner.list), texts(parts(Three)));
    }
};

QTEST_MAIN(TstSceneTimeBar)
#include "tst_scenetimebar.moc"
