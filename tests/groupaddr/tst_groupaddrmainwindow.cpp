// The address dock as the main window drives it: the property tree's
// announcements, the File menu's import and export, the project close and
// reopen, and the View menu.
#include "../app/mainwindowfixture.h"

#include "app/mydockwidget.h"
#include "groupaddr/groupaddrdockwidget.h"
#include "groupaddr/groupaddrlistaddwidget.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "groupaddr/importaddrleader.h"
#include "properties/mytreewidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

using namespace mwfixture;

namespace {

// Looks the list up through the dock on each call, so no pointer is kept between steps. It assumes
// the main window has its dock, since a missing one would be a null dereference.
GroupAddrListWidget *addrList(MainWindow &mw)
{
    return mw.findChild<GroupAddrDockWidget *>()->getGroupAddrListWidget();
}

// Gives the texts in list order. A KNX entry reads address;length;name and an RS485 entry
// address;name, so an entry without a name ends in a semicolon.
QStringList rows(MainWindow &mw)
{
    QStringList out;
    GroupAddrListWidget *list = addrList(mw);
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Emits the property tree's own signal, which drives the main window's connections without editing
// any control. The third argument, the name, is left empty.
void announce(MainWindow &mw, const QString &addr, const QString &length)
{
    emit mw.findChild<ViewDockWidget *>()->getViewTree()->sUpadteGroupAddrList(addr, length, QString());
}

// The visibility test matters because a window that was closed but not yet deleted is still among
// the top-level widgets. Without it the second import could pick up the first import's window.
// Gives null when no visible window has the type.
template<typename T>
T *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w))
            if (t->isVisible())
                return t;
    return nullptr;
}

} // namespace

class TstGroupAddrMainWindow : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

private slots:
    // The work folder is shared by all tests of the class. If entering it fails, QtTest runs none
    // of them.
    void initTestCase() { QVERIFY(m_work.enter(fillCatalogue)); }
    void cleanupTestCase() { m_work.leave(); }

    void knxProjectFillsTheDock()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "knx"));
        announce(mw, "1/2/3", "1 Bit");
        // A blank address must add no row; the final list has no trace of it.
        announce(mw, "", "1 Bit");

        // The N key on the list opens the add window, which is then looked up among the top-level
        // windows.
        QTest::keyClick(addrList(mw), Qt::Key_N);
        auto *add = topLevel<GroupAddrListAddWidget>();
        QVERIFY(add);
        QTest::keyClicks(add->findChild<QLineEdit *>("lineEdit_addr"), "7.1.20");
        add->findChild<QComboBox *>("comboBox_length")->setCurrentText("2 Byte");
        QTest::keyClicks(add->findChild<QLineEdit *>("lineEdit_name"), "Pump");
        // Return in the name field has to act as OK just as it does in the address field. The
        // typed 7.1.20 reaches the list as 7/1/20.
        QTest::keyClick(add->findChild<QLineEdit *>("lineEdit_name"), Qt::Key_Return);
        // This address is already listed. The row keeps its 2 Byte and its name: an announcement
        // neither adds a duplicate nor overwrites the length with 1 Byte.
        announce(mw, "7/1/20", "1 Byte");

        QCOMPARE(rows(mw), (QStringList{"1/2/3;1 Bit;", "7/1/20;2 Byte;Pump"}));
        QVERIFY(rec.messages.isEmpty());
    }

    void fileMenuImportsAndExports()
    {
        // The non-ASCII file names here and at the export check that paths pass through import and
        // export unharmed.
        const QString esf = m_work.filePath(QString::fromUtf8("项目.esf"));
        {
            // The inner block closes the file at its end, so the content is on disk before the
            // import reads it.
            QFile f(esf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A header line followed by tab-separated columns. The import keeps the last part of
            // the dotted name and the length in parentheses: "Lights.Floor 1.Kitchen" with
            // "Switching (1 Bit)" becomes 1/0/7;1 Bit;Kitchen.
            f.write("Name\tAddress\tType\tPriority\tFlags\r\n"
                    "Lights.Floor 1.Kitchen\t1/0/7\tSwitching (1 Bit)\tLow\t\r\n"
                    "Lights.Floor 1.Hall\t1/0/8\tValue (2 Byte)\tLow\t\r\n");
        }
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "knx"));
        // This row must be gone after the import, which replaces the list and does not add to it.
        announce(mw, "9/9/9", "1 Bit");

        // The file choice is queued before the import button asks for it, as nobody is there to
        // answer a file dialog.
        rec.openNames << esf;
        action(mw, "importGroupAddrAction")->trigger();
        auto *import = topLevel<ImportAddrLeader>();
        QVERIFY(import);
        import->findChild<QPushButton *>("pushButton_import_esf")->click();
        const QStringList imported{"1/0/7;1 Bit;Kitchen", "1/0/8;2 Byte;Hall"};
        QCOMPARE(rows(mw), imported);

        const QString addr = m_work.filePath(QString::fromUtf8("导出.addr"));
        rec.saveNames << addr;
        action(mw, "exportGroupAddrAction")->trigger();
        // With the list emptied first, the rows compared at the end can only have come from the
        // exported file.
        addrList(mw)->sClearAll();

        rec.openNames << addr;
        action(mw, "importGroupAddrAction")->trigger();
        import = topLevel<ImportAddrLeader>();
        QVERIFY(import);
        import->findChild<QPushButton *>("pushButton_import_addr")->click();
        QCOMPARE(rows(mw), imported);
        QVERIFY(rec.messages.isEmpty());
    }

    void rs485ProjectRows()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "rs485"));
        announce(mw, "12/34", "1 Bit");
        // An RS485 row has no length field, so the announced 1 Bit is dropped and the text ends
        // after the empty name.
        QCOMPARE(rows(mw), QStringList{"12/34;"});
        QVERIFY(!action(mw, "importGroupAddrAction")->isVisible());
        QVERIFY(!action(mw, "exportGroupAddrAction")->isVisible());
        // The unique_ptr deletes the menu, which is built here just to look at its entries and is
        // not shown.
        std::unique_ptr<QMenu> menu(addrList(mw)->createContextMenu(QPoint(1, 1)));
        for (QAction *a : menu->actions())
            QVERIFY(a->text() != "Import" && a->text() != "Export");
    }

    void closeAndReopen_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("protocol");
        // The rows expected after reopening. They come back only when model and protocol are both
        // the ones the project was closed with.
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("same model") << "3.5" << "knx" << QStringList{"1/2/3;1 Bit;", "4/5/6;1 Byte;"};
        QTest::newRow("other model") << "7" << "knx" << QStringList();
        QTest::newRow("other protocol") << "3.5" << "rs485" << QStringList();
    }
    void closeAndReopen()
    {
        QFETCH(QString, model);
        QFETCH(QString, protocol);
        QFETCH(QStringList, rows);
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "knx"));
        announce(mw, "1/2/3", "1 Bit");
        announce(mw, "4/5/6", "1 Byte");

        action(mw, "closeAction")->trigger();
        // Closing must hide and empty the list, so that any rows seen after reopening were
        // restored and not simply left over.
        QVERIFY(addrList(mw)->isHidden());
        QCOMPARE(addrList(mw)->count(), 0);

        QVERIFY(newProject(mw, model, protocol));
        QVERIFY(!addrList(mw)->isHidden());
        // The leading :: is needed because the fetched column "rows" hides the function of that
        // name.
        QCOMPARE(::rows(mw), rows);
    }

    void dockClosedAndShownAgain()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.show();
        QVERIFY(newProject(mw, "3.5", "knx"));
        announce(mw, "1/2/3", "1 Bit");
        auto *dock = mw.findChild<GroupAddrDockWidget *>();
        QSignalSpy hidden(dock, &GroupAddrDockWidget::windowHidden);
        // close() gives false because the dock turns the close down and hides itself instead. It
        // therefore lives on with its rows, and the View menu can show it again.
        QVERIFY(!dock->close());
        QVERIFY(dock->isHidden());
        QCOMPARE(hidden.count(), 1);
        // The signal carries the dock's name, by which a receiver can tell which dock was hidden.
        QCOMPARE(hidden.at(0).at(0).toString(), QString("GroupAddrDockWidget"));
        action(mw, "addrViewAction")->trigger();
        QVERIFY(!dock->isHidden());
        QCOMPARE(rows(mw), QStringList{"1/2/3;1 Bit;"});
    }
};

QTEST_MAIN(TstGroupAddrMainWindow)
#include "tst_groupaddrmainwindow.moc"
