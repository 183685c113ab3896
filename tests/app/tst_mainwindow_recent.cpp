// Recent projects: the list rules, "project.rcp" as it is read and written,
// and the Recent Projects submenu with the path in each entry.
#include "mainwindowfixture.h"

#include "app/recentprojects.h"
#include "model/panelparameter.h"
#include "project/mydatabase.h"

#include <QMenu>

using namespace mwfixture;

// The tests that build a window write "project.rcp" first, because the window already has its list
// when the constructor returns; listRules drives RecentProjects alone. The file name is relative,
// so it depends on the folder entered in initTestCase.
class TstMainWindowRecent : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

    // Reads the paths from each action's data and not from its text, where ampersands are doubled
    // and would not compare equal to the path.
    static QStringList menuPaths(MainWindow &mw)
    {
        QStringList paths;
        for (QAction *a : mw.recentMenu()->actions())
            paths << a->data().toString();
        return paths;
    }

private slots:
    void initTestCase() { QVERIFY(m_work.enter(fillCatalogue)); }
    void cleanupTestCase() { m_work.leave(); }
    // Runs before each test function and each data row, so a list left by one is not read by the
    // next. recordingAFileEndsTheNewProjectFlag relies on starting without a file.
    void init() { QFile::remove("project.rcp"); }

    void listRules_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        const QStringList five{"/p/1.prj", "/p/2.prj", "/p/3.prj", "/p/4.prj", "/p/5.prj"};
        QTest::newRow("into an empty list") << QStringList() << "/p/a.prj" << QStringList{"/p/a.prj"};
        QTest::newRow("new goes first") << QStringList{"/p/1.prj"} << "/p/a.prj"
                                        << QStringList{"/p/a.prj", "/p/1.prj"};
        // The list holds five entries: 6 goes in front, 1 to 4 move down one place and 5 falls off
        // the end.
        QTest::newRow("sixth drops the oldest")
            << five << "/p/6.prj"
            << QStringList{"/p/6.prj", "/p/1.prj", "/p/2.prj", "/p/3.prj", "/p/4.prj"};
        // A path already listed is moved, not added twice: 3 leaves third place for first, the
        // length stays five and so 5 is kept.
        QTest::newRow("third moves first")
            << five << "/p/3.prj"
            << QStringList{"/p/3.prj", "/p/1.prj", "/p/2.prj", "/p/4.prj", "/p/5.prj"};
        QTest::newRow("first stays") << five << "/p/1.prj" << five;
        // Paths that differ only in case are separate entries, so neither replaces the other.
        QTest::newRow("case counts")
            << QStringList{"/p/A.prj"} << "/p/a.prj" << QStringList{"/p/a.prj", "/p/A.prj"};
    }

    void listRules()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        // join puts no line feed after the last path, and the comparison after save expects that
        // same form. An empty list gives an empty file, which load must still accept.
        writeFile("project.rcp", before.join('\n').toUtf8());
        RecentProjects recent;
        QVERIFY(recent.load());
        QCOMPARE(recent.paths(), before);
        recent.add(added);
        QCOMPARE(recent.paths(), after);
        QVERIFY(recent.save());
        QCOMPARE(readFile("project.rcp"), after.join('\n').toUtf8());
    }

    void fileReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("trailing line feed") << QByteArray("/a.prj\n/b.prj\n")
                                            << QStringList{"/a.prj", "/b.prj"};
        QTest::newRow("CRLF") << QByteArray("/a.prj\r\n/b.prj") << QStringList{"/a.prj", "/b.prj"};
        // New entries go to the front, so keeping the first five lines keeps the latest ones.
        QTest::newRow("seven lines, first five kept")
            << QByteArray("/1\n/2\n/3\n/4\n/5\n/6\n/7")
            << QStringList{"/1", "/2", "/3", "/4", "/5"};
        QTest::newRow("blank lines name nothing")
            << QByteArray("/a.prj\n\n  \n/b.prj") << QStringList{"/a.prj", "/b.prj"};
        QTest::newRow("UTF-8") << QString::fromUtf8("/项目/ä.prj").toUtf8()
                               << QStringList{QString::fromUtf8("/项目/ä.prj")};
    }

    void fileReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, paths);
        writeFile("project.rcp", content);
        RecordingNotifier rec;
        MainWindow mw;
        QCOMPARE(mw.recentFiles(), paths);
        QCOMPARE(menuPaths(mw), paths);
        QCOMPARE(mw.recentMenu()->isEnabled(), !paths.isEmpty());
    }

    void sevenLinesAreCutAtTheNextSave()
    {
        writeFile("project.rcp", "/1\n/2\n/3\n/4\n/5\n/6\n/7");
        RecordingNotifier rec;
        MainWindow mw;
        // The new path takes one of five places, leaving four for the old ones: /5 was read but is
        // pushed out, while /6 and /7 were already dropped on reading.
        mw.sSetRecentFile("/new.prj");
        QCOMPARE(readFile("project.rcp"), QByteArray("/new.prj\n/1\n/2\n/3\n/4"));
        QCOMPARE(menuPaths(mw), QStringList({"/new.prj", "/1", "/2", "/3", "/4"}));
    }

    void recordingAFileEndsTheNewProjectFlag()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.database()->setNewProject(true);
        // Emitting the database's signal directly tests what is connected to it without having to
        // save or open a project.
        emit mw.database()->eSetRecentFile("/x/y.prj");
        QVERIFY(!mw.database()->isNewProject());
        QCOMPARE(mw.recentFiles(), QStringList{"/x/y.prj"});
        QVERIFY(mw.recentMenu()->isEnabled());
    }

    // Qt menus take a single "&" as the mark of a shortcut letter and hide it, so the text needs
    // it doubled while the data keeps the real path.
    void entryShowsThePathAsItIs()
    {
        writeFile("project.rcp", "/tmp/R&D/p.prj");
        RecordingNotifier rec;
        MainWindow mw;
        QAction *a = mw.recentMenu()->actions().value(0);
        QVERIFY(a);
        QCOMPARE(a->data().toString(), QString("/tmp/R&D/p.prj"));
        QCOMPARE(a->text(), QString("/tmp/R&&D/p.prj"));   // shown with a literal "&"
    }

    void missingRecentProjectIsReported()
    {
        const QString path = QDir::current().filePath("gone/gone.prj");
        writeFile("project.rcp", path.toUtf8());
        RecordingNotifier rec;
        MainWindow mw;
        mw.recentMenu()->actions().value(0)->trigger();
        QCOMPARE(rec.titles(), QStringList({"Project Not Exist"}));
        // The comparison above leaves the test when it fails, so at(0) is reached only with
        // exactly one message recorded.
        QVERIFY(rec.messages.at(0).text.contains(path));
        QCOMPARE(mw.recentFiles(), QStringList{path});   // stays listed
        QVERIFY(!mw.database()->isProjectOpen());
    }
};

QTEST_MAIN(TstMainWindowRecent)
#include "tst_mainwindow_recent.moc"
