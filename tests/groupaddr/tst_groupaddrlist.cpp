// The group-address list in its dock: which addresses it keeps, how rows
// follow the kept list through add, edit, delete, clear, import and panel
// changes, and its menu, keys, double click, drag data and export.
#include "placementcheck.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "groupaddr/groupaddrdockwidget.h"
#include "groupaddr/groupaddrlistaddwidget.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "model/groupaddrio.h"
#include "model/safefile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Panel type 0 is the KNX case, where a row shows address, length and name. The other cases pass
// their own type, such as 50 for RS485 or 100 and 200 for panels that keep no addresses.
const Panel_S kKnx{0, QSize(320, 240)};

// Reads the item texts, so this is what the user sees. The rows can be empty while the kept list
// still has entries, which is why tests compare both this and kept().
QStringList rows(const GroupAddrListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Joins the fields with '|' where a row uses ';', so an empty field still shows: an RS485 entry
// reads "12/34||Pump" here but "12/34;Pump" as a row.
QStringList kept(const GroupAddrListWidget *list)
{
    QStringList out;
    for (const GroupAddrData &e : list->addrDataList())
        out << e.addr + '|' + e.length + '|' + e.name;
    return out;
}

// Searches the application's top-level widgets, because the list's slots hand back no pointer to
// the window they open. Hidden windows are counted too.
QSet<GroupAddrListAddWidget *> addWindows()
{
    QSet<GroupAddrListAddWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<GroupAddrListAddWidget *>(w))
            out.insert(a);
    return out;
}

// The add window that `open` creates.
GroupAddrListAddWidget *openedBy(const std::function<void()> &open)
{
    // Taking the difference of the two sets ignores windows that were already open, so a test can
    // hold several edit windows at once.
    const QSet<GroupAddrListAddWidget *> before = addWindows();
    open();
    const QSet<GroupAddrListAddWidget *> added = addWindows() - before;
    // Null stands for no window as well as for more than one. Tests that expect nothing to open
    // compare the result with null.
    return added.size() == 1 ? *added.begin() : nullptr;
}

// Leaves the length box alone, so an edit keeps the length the window was opened with. A test that
// wants another length must set it before this call, since the call ends by pressing OK. The
// object names must match those in the window, because findChild() returns null for an unknown
// name.
void answer(GroupAddrListAddWidget *w, const QString &addr, const QString &name)
{
    w->findChild<QLineEdit *>("lineEdit_addr")->setText(addr);
    w->findChild<QLineEdit *>("lineEdit_name")->setText(name);
    w->findChild<QPushButton *>("pushButton_ok")->click();
}

// Loops over a set of its own, so deleting a window does not disturb the iteration. Deleting,
// unlike close(), takes the window out of the top-level list at once.
void closeAddWindows()
{
    for (GroupAddrListAddWidget *w : addWindows())
        delete w;
}

// A dock with a few KNX rows, shown in a main window as the program has it.
struct Dock {
    // The dock is given the address of this copy. It is declared before the window, so it is
    // destroyed after the window and the dock inside it.
    Panel_S panel;
    QMainWindow window;
    // Only a reference: the dock lives on the heap and the main window deletes it as its child, so
    // nothing here may delete it.
    GroupAddrDockWidget &dock;
    GroupAddrListWidget *list;

    // Each address in addrs gets the length "1 Bit" and its own text after an "n" as name, so
    // "1/2/3" appears as "1/2/3;1 Bit;n1/2/3". The expected rows in the tests below rely on this
    // pattern. The entries go in through the dock's signal, not by a direct call to the list.
    explicit Dock(const Panel_S &p = kKnx, const QStringList &addrs = {})
        : panel(p), dock(*new GroupAddrDockWidget(&window, &panel)),
          list(dock.getGroupAddrListWidget())
    {
        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        dock.setDockEnabled(true);
        window.resize(400, 400);
        window.show();
        for (const QString &a : addrs)
            emit dock.eAddGroupAddr(a, "1 Bit", "n" + a);
    }
    // The point is in viewport coordinates and holds only for the current scroll position. For a
    // row scrolled out of view it lies outside the viewport.
    QPoint rowPoint(int row) const { return list->visualItemRect(list->item(row)).center(); }
    // Five pixels above the lower edge of the viewport. This is free space only while the rows do
    // not fill the list, so it suits tests with two rows or so.
    QPoint emptyPoint() const { return QPoint(10, list->viewport()->height() - 5); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Tests share no widgets, as each builds its own Dock. Process-wide hooks,
// such as the drag runner and the save failure hook, are put back by the test that sets them.
class TstGroupAddrList : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed one, so a window whose OK was
    // never pressed cannot reach the next test.
    void cleanup() { closeAddWindows(); }

    // The rows cover a repeated address, an empty name, an empty address, and the panel types that
    // drop the length or keep nothing.
    void keepsEachAddressOnce_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QStringList>("adds");      // "addr|length|name" each
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("KNX, first wins")
            << 0 << QStringList{"1/2/3|1 Bit|Hall", "1/2/3|2 Byte|Other", "7/1/20|2 Byte|Pump"}
            << QStringList{"1/2/3;1 Bit;Hall", "7/1/20;2 Byte;Pump"}
            << QStringList{"1/2/3|1 Bit|Hall", "7/1/20|2 Byte|Pump"};
        QTest::newRow("KNX, from the property tree without name")
            << 0 << QStringList{"1/2/3|1 Bit|"} << QStringList{"1/2/3;1 Bit;"}
            << QStringList{"1/2/3|1 Bit|"};
        QTest::newRow("KNX, empty address") << 0 << QStringList{"|1 Bit|x"} << QStringList()
                                            << QStringList();
        QTest::newRow("RS485 drops the length")
            << 50 << QStringList{"12/34|1 Bit|Pump", "12/34|1 Bit|Again"}
            << QStringList{"12/34;Pump"} << QStringList{"12/34||Pump"};
        QTest::newRow("neither keeps nothing") << 200 << QStringList{"1/2/3|1 Bit|x"}
                                               << QStringList() << QStringList();
    }
    void keepsEachAddressOnce()
    {
        QFETCH(int, panelType);
        QFETCH(QStringList, adds);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, kept);
        Dock d(Panel_S{panelType, QSize(320, 240)});
        // split() keeps empty parts, so "1/2/3|1 Bit|" still gives three fields with an empty
        // name, and "|1 Bit|x" gives an empty address.
        for (const QString &a : adds) {
            const QStringList f = a.split('|');
            emit d.dock.eAddGroupAddr(f[0], f[1], f[2]);
        }
        // The leading :: is needed because the fetched variables rows and kept hide the helper
        // functions of the same names.
        QCOMPARE(::rows(d.list), rows);
        QCOMPARE(::kept(d.list), kept);
        QCOMPARE(d.list->currentRow(), -1);   // an added address chooses no row
    }

    // Rows the property tree adds while the user binds address after address
    // leave the list where it is: the row under the pointer stays the same.
    // A row added by hand in the Add window is chosen and shown.
    void addedRowsKeepTheViewStill()
    {
        RecordingNotifier rec;
        QStringList addrs;
        // Forty rows are more than the 400 pixel high window can show, so the list has room to
        // scroll and an unwanted scroll would be noticed.
        for (int i = 1; i <= 40; ++i)
            addrs << QString("1/7/%1").arg(i);
        Dock d(kKnx, addrs);
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        d.list->scrollToTop();
        // Rows count from 0 and the addresses from 1, so row 7 holds "1/7/8", the text expected
        // under this point later on.
        const QPoint aim = d.rowPoint(7);
        QVERIFY(d.list->viewport()->rect().contains(aim));
        QTest::mouseClick(d.list->viewport(), Qt::LeftButton, {}, aim);
        QCOMPARE(d.list->currentRow(), 7);
        const int scrolled = d.list->verticalScrollBar()->value();

        for (int i = 1; i <= 10; ++i) {
            emit d.dock.eAddGroupAddr(QString("6/2/%1").arg(i), "1 Bit", "");
            // Handles pending events before the checks, so that a scroll or layout the list has
            // only queued would also be caught.
            QCoreApplication::processEvents();
            QCOMPARE(d.list->verticalScrollBar()->value(), scrolled);
            QCOMPARE(d.list->itemAt(aim)->text(), QString("1/7/8;1 Bit;n1/7/8"));
            QCOMPARE(d.list->currentRow(), 7);
        }
        QCOMPARE(d.list->count(), 50);

        GroupAddrListAddWidget *w = openedBy([&] { d.list->sAddItem(); });
        QVERIFY(w);
        answer(w, "7.1.20", "Pump");
        QCoreApplication::processEvents();
        // The list held 40 + 10 = 50 rows, numbered 0 to 49, so the row added by hand is number
        // 50.
        QCOMPARE(d.list->currentRow(), 50);
        QVERIFY(d.list->viewport()->rect().intersects(d.list->visualItemRect(d.list->item(50))));
    }

    // The last column tells whether a removed address has really left the kept list: if it were
    // still there, adding it again would be refused as a repeat. After "edit", 1/2/3 is free and
    // goes to the end, while 2/2/2 is now taken by row 0 and is refused.
    void userChangesReachTheKeptList_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<QStringList>("rowsAfterAddingAgain");   // 1/2/3 and 2/2/2 added

        QTest::newRow("delete") << "delete" << QStringList{"4/5/6;1 Bit;n4/5/6"}
                                << QStringList{"4/5/6;1 Bit;n4/5/6", "1/2/3;1 Bit;again",
                                               "2/2/2;1 Bit;again"};
        QTest::newRow("clear") << "clear" << QStringList()
                               << QStringList{"1/2/3;1 Bit;again", "2/2/2;1 Bit;again"};
        QTest::newRow("edit") << "edit" << QStringList{"2/2/2;2 Byte;new", "4/5/6;1 Bit;n4/5/6"}
                              << QStringList{"2/2/2;2 Byte;new", "4/5/6;1 Bit;n4/5/6",
                                             "1/2/3;1 Bit;again"};
    }
    void userChangesReachTheKeptList()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, rowsAfter);
        QFETCH(QStringList, rowsAfterAddingAgain);
        Dock d(kKnx, {"1/2/3", "4/5/6"});
        // Delete and edit work on the current row, and adding addresses chooses none, so the test
        // has to choose one.
        d.list->setCurrentRow(0);
        if (operation == "delete")
            d.list->sDeleteAddr();
        else if (operation == "clear")
            d.list->sClearAll();
        else
            d.list->sEditGroupAddr("2/2/2", "2 Byte", "new");
        QCOMPARE(rows(d.list), rowsAfter);
        QCOMPARE(kept(d.list).size(), rowsAfter.size());

        emit d.dock.eAddGroupAddr("1/2/3", "1 Bit", "again");
        emit d.dock.eAddGroupAddr("2/2/2", "1 Bit", "again");
        QCOMPARE(rows(d.list), rowsAfterAddingAgain);

        // The kept list shows again, as it now is, after the project closes.
        d.dock.setDockEnabled(false);
        QCOMPARE(d.list->count(), 0);
        // Passing the same panel again fills the rows from the kept list, even though the dock is
        // still disabled at this point.
        d.dock.setPanel(&d.panel);
        QCOMPARE(rows(d.list), rowsAfterAddingAgain);
    }

    // Checks that an edit window stays tied to the row it was opened for, whatever row is current
    // when OK is pressed.
    void editWindowsEditTheirOwnRow()
    {
        RecordingNotifier rec;
        Dock d(kKnx, {"1/1/1", "2/2/2", "3/3/3"});
        d.list->setCurrentRow(0);
        GroupAddrListAddWidget *first = openedBy([&] { d.list->sEditAddr(); });
        d.list->setCurrentRow(1);
        GroupAddrListAddWidget *second = openedBy([&] { d.list->sEditAddr(); });
        d.list->setCurrentRow(2);
        GroupAddrListAddWidget *third = openedBy([&] { d.list->sEditAddr(); });
        QVERIFY(first && second && third);
        QCOMPARE(second->findChild<QLineEdit *>("lineEdit_addr")->text(), QString("2/2/2"));

        // Row 2 is current while the windows for rows 1 and 0 are answered, so an edit that
        // followed the current row would change 3/3/3 instead. The delete further down relies on
        // this choice as well.
        d.list->setCurrentRow(2);
        answer(second, "2.2.9", "second");
        answer(first, "1/1/9", "first");
        QCOMPARE(rows(d.list), (QStringList{"1/1/9;1 Bit;first", "2/2/9;1 Bit;second",
                                            "3/3/3;1 Bit;n3/3/3"}));
        QCOMPARE(kept(d.list).at(1), QString("2/2/9|1 Bit|second"));

        // The third window's row is deleted before its OK: nothing changes.
        d.list->sDeleteAddr();
        answer(third, "3/3/9", "third");
        QCOMPARE(rows(d.list), (QStringList{"1/1/9;1 Bit;first", "2/2/9;1 Bit;second"}));

        // Rows rebuilt by an import: an open edit window no longer finds its row.
        d.list->setCurrentRow(0);
        GroupAddrListAddWidget *fourth = openedBy([&] { d.list->sEditAddr(); });
        // The entry fields come in the order address, name, length, unlike the add signal, which
        // takes address, length, name.
        d.list->sSetAddrDataList({{"5/5/5", "imported", "1 Bit"}});
        answer(fourth, "5/5/9", "fourth");
        QCOMPARE(rows(d.list), QStringList{"5/5/5;1 Bit;imported"});
        // An edit whose row no longer exists is dropped without telling the user.
        QVERIFY(rec.messages.isEmpty());
    }

    void addWindowAddsARow()
    {
        RecordingNotifier rec;
        Dock d(kKnx, {"1/2/3"});
        GroupAddrListAddWidget *w = openedBy([&] { d.list->sAddItem(); });
        QVERIFY(w);
        // Must come before answer(), which presses OK.
        w->findChild<QComboBox *>("comboBox_length")->setCurrentText("2 Byte");
        answer(w, "7.1.20", "Pump");
        // An address typed with dots is stored with slashes, so "7.1.20" becomes "7/1/20".
        QCOMPARE(rows(d.list), (QStringList{"1/2/3;1 Bit;n1/2/3", "7/1/20;2 Byte;Pump"}));
        QCOMPARE(d.list->currentRow(), 1);
    }

    // The add, edit and import windows open centred on the main window.
    void windowsOpenCentred()
    {
        RecordingNotifier rec;
        Dock d(kKnx, {"1/2/3"});
        d.window.setGeometry(40, 30, 700, 520);
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        // Editing needs a current row; the opener for the edit window depends on this.
        d.list->setCurrentRow(0);
        const QList<std::function<void()>> openers{[&] { d.list->sAddItem(); },
                                                   [&] { d.list->sEditAddr(); },
                                                   [&] { d.list->sImportFromFile(); }};
        for (const auto &open : openers) {
            // openedBy() finds only windows of the add and edit class, so this loop compares all
            // top-level widgets and can pick up the import window too.
            const QList<QWidget *> before = QApplication::topLevelWidgets();
            open();
            QWidget *opened = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible())
                    opened = w;
            QVERIFY(opened);
            // The position is checked only once the window is on the screen, since it may still
            // move while being shown.
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            // An empty text means the window is placed correctly; otherwise the text says what is
            // off and becomes the failure message.
            const QString wrong = placementcheck::misplaced(opened, &d.window);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            opened->close();
        }
    }

    // The list survives only if the next panel has both the same type and the same size. Changing
    // either one drops it, whether or not the project was closed in between.
    void panelChangeKeepsOrDrops_data()
    {
        QTest::addColumn<Panel_S>("next");
        QTest::addColumn<bool>("closedBetween");
        QTest::addColumn<QStringList>("rows");
        const QStringList both{"1/2/3;1 Bit;n1/2/3", "4/5/6;1 Bit;n4/5/6"};
        QTest::newRow("same model after close") << kKnx << true << both;
        QTest::newRow("same model, open") << kKnx << false << both;
        QTest::newRow("other type") << Panel_S{2, QSize(320, 240)} << true << QStringList();
        QTest::newRow("other size") << Panel_S{0, QSize(480, 800)} << true << QStringList();
        QTest::newRow("other model, open") << Panel_S{0, QSize(480, 800)} << false << QStringList();
    }
    void panelChangeKeepsOrDrops()
    {
        QFETCH(Panel_S, next);
        QFETCH(bool, closedBetween);
        QFETCH(QStringList, rows);
        Dock d(kKnx, {"1/2/3", "4/5/6"});
        // Closing hides the list and empties its rows but leaves both entries in the kept list.
        // Only the next setPanel() decides whether they come back.
        if (closedBetween) {
            d.dock.setDockEnabled(false);
            d.dock.clearAll();
            QVERIFY(d.list->isHidden());
            QCOMPARE(d.list->count(), 0);
            QCOMPARE(kept(d.list).size(), 2);
        }
        // The dock gets the address of next, which was fetched before the Dock was built and so
        // outlives it.
        d.dock.setPanel(&next);
        d.dock.setDockEnabled(true);
        QVERIFY(!d.list->isHidden());
        QCOMPARE(::rows(d.list), rows);
        QCOMPARE(kept(d.list).size(), rows.size());
    }

    void addWhileRowsAreClearedIsKeptForLater()
    {
        Dock d(kKnx, {"1/2/3"});
        // Clears the rows only. The address added next goes into the kept list without a row, and
        // setPanel() then shows both.
        d.dock.clearAll();
        emit d.dock.eAddGroupAddr("4/5/6", "1 Bit", "later");
        QCOMPARE(d.list->count(), 0);
        d.dock.setPanel(&d.panel);
        QCOMPARE(rows(d.list), (QStringList{"1/2/3;1 Bit;n1/2/3", "4/5/6;1 Bit;later"}));
    }

    // Unlike single adds, an import may bring the same address twice, and both rows stay, in the
    // order given.
    void importReplacesTheList_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("KNX") << 0 << QStringList{"1/0/7;1 Bit;Kitchen", "1/0/7;2 Byte;Again"};
        QTest::newRow("RS485") << 50 << QStringList{"1/0/7;Kitchen", "1/0/7;Again"};
        QTest::newRow("neither") << 100 << QStringList();
    }
    void importReplacesTheList()
    {
        QFETCH(int, panelType);
        QFETCH(QStringList, rows);
        Dock d(Panel_S{panelType, QSize(320, 240)}, {"9/9/9"});
        d.list->sSetAddrDataList({{"1/0/7", "Kitchen", "1 Bit"}, {"1/0/7", "Again", "2 Byte"}});
        QCOMPARE(::rows(d.list), rows);
        QCOMPARE(kept(d.list).size(), rows.size());
        emit d.dock.eAddGroupAddr("9/9/9", "1 Bit", "back");   // the replaced entry is gone
        // If 9/9/9 had survived the import, adding it again would be refused and the count would
        // stay at 2. With it gone, the count is 2 + 1 = 3 for types 0 and 50, and 0 for type 100.
        QCOMPARE(d.list->count(), panelType < 100 ? rows.size() + 1 : 0);
    }

    // The row entries appear only when the menu is opened on a row, and Import and Export only for
    // KNX. The texts are compared character by character, so they have to follow the labels the
    // widget uses.
    void contextMenu_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<bool>("onRow");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("KNX, row") << 0 << true
                                  << QStringList{"Add", "Eidt", "Delete", "Import", "Export", "Clear"};
        QTest::newRow("KNX, empty space") << 0 << false
                                          << QStringList{"Add", "Import", "Export", "Clear"};
        QTest::newRow("RS485, row") << 50 << true << QStringList{"Add", "Eidt", "Delete", "Clear"};
        QTest::newRow("RS485, empty space") << 50 << false << QStringList{"Add", "Clear"};
    }
    void contextMenu()
    {
        QFETCH(int, panelType);
        QFETCH(bool, onRow);
        QFETCH(QStringList, entries);
        Dock d(Panel_S{panelType, QSize(320, 240)}, {"1/2/3", "4/5/6"});
        // The caller owns the returned menu, so the test deletes it. Building it apart from
        // showing it lets the entries be read without a popup waiting for input.
        QMenu *menu = d.list->createContextMenu(onRow ? d.rowPoint(0) : d.emptyPoint());
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, entries);
        delete menu;

        // A right click runs the menu through the notifier.
        RecordingNotifier rec;
        // Carries both the viewport position and the matching global one, and goes to the
        // viewport, where a real right click arrives.
        QContextMenuEvent event(QContextMenuEvent::Mouse, d.rowPoint(0),
                                d.list->viewport()->mapToGlobal(d.rowPoint(0)));
        QApplication::sendEvent(d.list->viewport(), &event);
        QCOMPARE(rec.menuCalls, 1);
    }

    void menuEntriesReachTheirSlots()
    {
        RecordingNotifier rec;
        Dock d(kKnx, {"1/2/3", "4/5/6"});
        d.list->setCurrentRow(0);
        // Builds a new menu for each entry, at a point on row 0, because the edit and delete
        // entries exist only there.
        auto trigger = [&](const QString &text) {
            QMenu *menu = d.list->createContextMenu(d.rowPoint(0));
            for (QAction *a : menu->actions())
                if (a->text() == text)
                    a->trigger();
            delete menu;
        };
        QVERIFY(openedBy([&] { trigger("Add"); }));
        QVERIFY(openedBy([&] { trigger("Eidt"); }));
        // Removes row 0, the current row. One row remains, so rowPoint(0) is still valid for the
        // Clear entry that follows.
        trigger("Delete");
        QCOMPARE(rows(d.list), QStringList{"4/5/6;1 Bit;n4/5/6"});
        trigger("Clear");
        QCOMPARE(d.list->count(), 0);
    }

    // Keys and modifiers travel as int columns and are cast back in the test. The effect text
    // drives the checks: one ending in "window" expects a window to open.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("N") << int(Qt::Key_N) << int(Qt::NoModifier) << "add window";
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "add window";
        QTest::newRow("Shift+N") << int(Qt::Key_N) << int(Qt::ShiftModifier) << "add window";
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "edit window";
        // Enter on the number pad arrives with the keypad modifier, so the list must accept it
        // together with that modifier.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "edit window";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "deleted";
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "moved";
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        Dock d(kKnx, {"1/2/3", "4/5/6"});
        d.list->setCurrentRow(0);
        GroupAddrListAddWidget *w = openedBy([&] {
            QTest::keyClick(d.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(w != nullptr, effect.endsWith("window"));
        if (w)
            QCOMPARE(w->windowTitle(), QString(effect == "edit window" ? "Edit Addr." : "Add dialog"));
        QCOMPARE(d.list->count(), effect == "deleted" ? 1 : 2);
        // Row 0 is current after the delete too, because 4/5/6 moves up into the freed place.
        QCOMPARE(d.list->currentRow(), effect == "moved" ? 1 : 0);
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onRow");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left on a row") << int(Qt::LeftButton) << true << true;
        QTest::newRow("left on empty space") << int(Qt::LeftButton) << false << false;
        QTest::newRow("right on a row") << int(Qt::RightButton) << true << false;
    }
    void doubleClick()
    {
        QFETCH(int, button);
        QFETCH(bool, onRow);
        QFETCH(bool, opens);
        Dock d(kKnx, {"1/2/3", "4/5/6"});
        // With a current row already set, the empty space case shows that the click has to hit a
        // row; having one chosen is not enough.
        d.list->setCurrentRow(1);
        GroupAddrListAddWidget *w = openedBy([&] {
            QTest::mouseDClick(d.list->viewport(), Qt::MouseButton(button), {},
                               onRow ? d.rowPoint(1) : d.emptyPoint());
        });
        QCOMPARE(w != nullptr, opens);
        if (w)
            QCOMPARE(w->findChild<QLineEdit *>("lineEdit_addr")->text(), QString("4/5/6"));
    }

    void dragCarriesTheCurrentRow()
    {
        Dock d(Panel_S{50, QSize(320, 240)});
        // An empty list has no current row, so there is nothing to drag and the result is null.
        QVERIFY(!d.list->createDragMimeData());
        emit d.dock.eAddGroupAddr("12/34", "1 Bit", "Pump");
        emit d.dock.eAddGroupAddr("12/35", "1 Bit", "Fan");
        d.list->setCurrentRow(0);
        // The caller owns the mime data unless it is handed to a drag, so the test holds it in a
        // unique_ptr.
        std::unique_ptr<QMimeData> mime(d.list->createDragMimeData());
        QVERIFY(mime);
        QCOMPARE(mime->formats(), QStringList{"text/plain"});
        QCOMPARE(mime->text(), QString("12/34;Pump"));
        QCOMPARE(GroupAddrListWidget::dragPixmap(mime->text()).size(), QSize(175, 34));
    }

    // A drag started on a row at the list's edge takes that row, and the
    // list stays where it was after the drop.
    void dragLeavesTheListWhereItWas()
    {
        QStringList addrs;
        for (int i = 1; i <= 40; ++i)
            addrs << QString("1/7/%1").arg(i);
        Dock d(kKnx, addrs);
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        QStringList dragged;
        // Runs in place of the real drag, which would wait for a drop, and records the text being
        // carried. It refers to the local list dragged, so it has to be removed before the test
        // returns.
        GroupAddrListWidget::setDragRunner([&](QDrag *drag) { dragged << drag->mimeData()->text(); });
        // Puts row 10 at the upper edge, where a view is most likely to scroll when a row is
        // pressed or dragged.
        d.list->scrollToItem(d.list->item(10), QAbstractItemView::PositionAtTop);
        const int scrolled = d.list->verticalScrollBar()->value();

        for (int row : {10, 12}) {
            // Moves from the row's centre up to about two pixels below its top. For a row 20
            // pixels high the shift is 20 / 2 - 2 = 8.
            const QPoint at = d.rowPoint(row) - QPoint(0, d.list->visualItemRect(d.list->item(row)).height() / 2 - 2);
            QTest::mousePress(d.list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseMove(d.list->viewport(), at + QPoint(5, 0));
            // Waits so that a delayed scroll would have happened before the position is compared.
            QTest::qWait(300);
            // arg() fills both %1 places, so row 10 is expected to give "1/7/11;1 Bit;n1/7/11".
            QCOMPARE(dragged.last(), QString("1/7/%1;1 Bit;n1/7/%1").arg(row + 1));
            QCOMPARE(d.list->verticalScrollBar()->value(), scrolled);
            QCOMPARE(d.list->currentRow(), row);
        }
        GroupAddrListWidget::setDragRunner({});
    }

    void closingTheDockHidesIt()
    {
        Dock d(kKnx, {"1/2/3"});
        QSignalSpy hidden(&d.dock, &GroupAddrDockWidget::windowHidden);
        // close() returns false because the dock refuses the close event. It hides itself and
        // reports this with its signal, and both the rows and the kept list stay, unlike when the
        // dock is disabled.
        QVERIFY(!d.dock.close());
        QVERIFY(d.dock.isHidden());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(hidden.at(0).at(0).toString(), QString("GroupAddrDockWidget"));
        QCOMPARE(rows(d.list), QStringList{"1/2/3;1 Bit;n1/2/3"});
        QCOMPARE(kept(d.list).size(), 1);
    }

    void exportWritesTheRows()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RecordingNotifier rec;
        Dock d(kKnx, {"1/2/3", "4/5/6"});

        // No file name is queued in the notifier, which acts like a cancelled save dialog. Each
        // later export uses the name queued just before it.
        d.list->sExportToFile();   // cancelled: silent
        QVERIFY(rec.messages.isEmpty());

        const QString file = dir.filePath("list.addr");
        rec.saveNames << file;
        d.list->sExportToFile();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds the rows exactly as shown, each ended by a newline.
        QCOMPARE(f.readAll(), QByteArray("1/2/3;1 Bit;n1/2/3\n4/5/6;1 Bit;n4/5/6\n"));
        QVERIFY(rec.messages.isEmpty());

        // A name typed without the suffix gets it.
        rec.saveNames << dir.filePath("typed");
        d.list->sExportToFile();
        QVERIFY(QFileInfo(dir.filePath("typed.addr")).isFile());
        QVERIFY(!QFileInfo::exists(dir.filePath("typed")));

        // The folder "missing" does not exist, so the file cannot be created. The warning has to
        // name the file.
        rec.saveNames << dir.filePath("missing/list.addr");
        d.list->sExportToFile();
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.at(0).icon, Notifier::Warning);
        QVERIFY(rec.messages.at(0).text.contains("list.addr"));

        // A full disk: the file exported before stays, and the reason is shown.
        const QByteArray before = readFile(file);
        // Changes the list first, so that overwriting the earlier export would show as a
        // difference.
        d.list->sSetAddrDataList({{"7/7/7", "other", "1 Bit"}});
        rec.saveNames << file;
        // The hook returns the error number a step should fail with, or 0 to let it go on. Here
        // only the Sync step fails.
        safefile::setFailureHook([](safefile::Step step, const QString &) {
            return step == safefile::Step::Sync ? ENOSPC : 0;
        });
        d.list->sExportToFile();
        safefile::setFailureHook({});
        QCOMPARE(readFile(file), before);
        QCOMPARE(rec.messages.size(), 2);
        QVERIFY2(rec.messages.at(1).text.contains(qt_error_string(ENOSPC)), qPrintable(rec.messages.at(1).text));
    }

    // A control character typed or pasted into a name becomes a space, so the
    // exported rows import again as the same rows.
    void enteredNamesExportAndImportAsShown()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RecordingNotifier rec;
        Dock d;
        // The replaced character at the end is not trimmed, so the name is kept as "Hall " with a
        // trailing space.
        emit d.dock.eAddGroupAddr("1/2/3", "1 Bit", "Hall\r");
        // The export writes one row per line, so a line break left inside a name would split this
        // row in two on import.
        emit d.dock.eAddGroupAddr("1/2/4", "1 Bit", "a\nb");
        GroupAddrListAddWidget *w = openedBy([&] { d.list->sAddItem(); });
        QVERIFY(w);
        answer(w, "1/2/5", "x\ty");
        const QStringList shown{"1/2/3;1 Bit;Hall ", "1/2/4;1 Bit;a b", "1/2/5;1 Bit;x y"};
        QCOMPARE(rows(d.list), shown);

        const QString file = dir.filePath("names.addr");
        rec.saveNames << file;
        d.list->sExportToFile();
        // Reads the file with the import function itself and passes the entries to the list, so
        // the round trip needs no import window.
        const groupaddrio::ReadResult back = groupaddrio::importAddr(file);
        QVERIFY(back.ok());
        d.list->sSetAddrDataList(back.entries);
        QCOMPARE(rows(d.list), shown);
        QVERIFY(rec.messages.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstGroupAddrList)
#include "tst_groupaddrlist.moc"
