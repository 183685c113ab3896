// Start-up: the language file, the translator it selects, the screen-saver
// folder and the catalogue.
#include "childprocess.h"
#include "fifowatchdog.h"
#include "recordingnotifier.h"
#include "testsupport.h"
#include "workfolder.h"

#include "app/recentprojects.h"
#include "app/startup.h"
#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the start-up functions against files prepared in a work folder and checks their return
// values, the files left behind and the messages given. Most tests use bare file names, so the
// folder has to be entered before the first of them. Reads that could block on a FIFO run beside
// something that can end the wait, so a regression shows as a failure and not as a hang. The
// catalogue test redirects the shared PanelParameter and puts it back afterwards.
class TstStartup : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.enter()); }
    void cleanupTestCase() { m_work.leave(); }
    // Runs before each test and each data row. QDir::rmdir removes only an empty folder, so a test
    // that puts files into screensaver_dir has to delete them itself.
    void init()
    {
        QFile::remove("configure.ini");
        QDir().rmdir("screensaver_dir");
    }

    void languageChoice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("translated");
        QTest::newRow("English") << QByteArray("0") << 0 << "Configuration Software";
        QTest::newRow("Chinese") << QByteArray("1") << 1 << QString::fromUtf8("配置软件");
        // Only the first line counts: the 1 and 0 below it are ignored, just as the 2 under an
        // empty first line is in the last row.
        QTest::newRow("German, more lines") << QByteArray("2\n1\n0\n") << 2
                                            << "Konfigurationssoftware";
        QTest::newRow("German with CRLF") << QByteArray("2\r\n") << 2 << "Konfigurationssoftware";
        QTest::newRow("unknown number") << QByteArray("3") << 0 << "Configuration Software";
        QTest::newRow("not a number") << QByteArray("abc") << 0 << "Configuration Software";
        QTest::newRow("empty file") << QByteArray() << 0 << "Configuration Software";
        QTest::newRow("empty first line") << QByteArray("\n2") << 0 << "Configuration Software";
    }

    void languageChoice()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, language);
        QFETCH(QString, translated);
        writeFile("configure.ini", content);

        QTranslator translator;
        // 7 is no language of the table, so the comparison below fails if loadTranslator leaves
        // the variable alone, even in the rows that expect 0.
        uiLanguage = 7;
        QCOMPARE(startup::loadTranslator(&translator), language);
        QCOMPARE(uiLanguage, language);
        QVERIFY(!translator.isEmpty());
        // The source text is the lookup key and has to match the catalogue letter by letter.
        // English has an entry for it too, which is why the translator is not empty for language
        // 0.
        QCOMPARE(translator.translate("MainWindow", "Configration Software"), translated);
        // Reading never rewrites an existing file.
        QCOMPARE(readFile("configure.ini"), content);
    }

    void missingFileIsCreatedWithZero()
    {
        QTranslator translator;
        QCOMPARE(startup::loadTranslator(&translator), 0);
        QCOMPARE(translator.translate("MainWindow", "Configration Software"),
                 QStringLiteral("Configuration Software"));
        QCOMPARE(readFile("configure.ini"), QByteArray("0"));
    }

    void unreadableFileGivesEnglish()
    {
        // A folder of that name exists but cannot be opened as a file. readLanguageChoice reports
        // this as -1, and loadTranslator turns it into 0.
        QVERIFY(QDir().mkdir("configure.ini"));
        QTranslator translator;
        QCOMPARE(startup::loadTranslator(&translator), 0);
        QCOMPARE(startup::readLanguageChoice(), -1);
        // QFile::remove in init() does not remove a folder, so it would stay in the way of the
        // next test.
        QVERIFY(QDir().rmdir("configure.ini"));
    }

    void writeReplacesTheFileByOneDigit()
    {
        // The old content is longer than the new, so a write that did not truncate would leave its
        // tail behind the digit.
        writeFile("configure.ini", "1\nmore text\n");
        QVERIFY(startup::writeLanguageChoice(2));
        QCOMPARE(readFile("configure.ini"), QByteArray("2"));
        QCOMPARE(startup::readLanguageChoice(), 2);
    }

    void toolkitCatalogueFollowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("cancel");
        // No catalogue is loaded for English, and the lookup falls back to the source text, which
        // is already English.
        QTest::newRow("English") << 0 << false << "Cancel";
        QTest::newRow("Chinese") << 1 << true << QString::fromUtf8("取消");
        QTest::newRow("German") << 2 << true << "Abbrechen";
        QTest::newRow("unknown") << 3 << false << "Cancel";
    }

    // Standard buttons and file dialogs take their texts from the toolkit's catalogue.
    void toolkitCatalogueFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, loaded);
        QFETCH(QString, cancel);
        QTranslator translator;
        QCOMPARE(startup::loadToolkitTranslator(&translator, language), loaded);
        QCoreApplication::installTranslator(&translator);
        // QCoreApplication::translate searches only installed translators, so the text is taken
        // between install and remove.
        const QString text = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, cancel);
    }

    void missingToolkitCatalogueLeavesOursInForce()
    {
        writeFile("configure.ini", "2");
        QTranslator ours;
        QTranslator toolkit;
        QCOMPARE(startup::loadTranslator(&ours), 2);
        QVERIFY(!startup::loadToolkitTranslator(&toolkit, 2, m_work.path() + "/no-such-folder"));
        QVERIFY(toolkit.isEmpty());
        QCOMPARE(ours.translate("MainWindow", "Configration Software"),
                 QStringLiteral("Konfigurationssoftware"));
    }

    // The start-up files are read only when they are regular files, and only
    // up to a bound: a FIFO never blocks start-up, a huge file is not read whole.
    void startupFilesAreReadBounded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::newRow("configure.ini as a FIFO") << "configure.ini" << "fifo";
        QTest::newRow("project.rcp as a FIFO") << "project.rcp" << "fifo";
        QTest::newRow("configure.ini, first line beyond the bound") << "configure.ini" << "long";
        QTest::newRow("project.rcp beyond the bound") << "project.rcp" << "long";
    }

    void startupFilesAreReadBounded()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        // mkfifo fails when the name exists, and init() clears only configure.ini, not
        // project.rcp.
        QFile::remove(file);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (file == "configure.ini") {
            // "2" after more blanks than the bound: no number within it.
            writeFile(file, QByteArray(int(startup::LanguageLineBound), ' ') + "2\n");
        } else {
            // Two paths, then one line longer than the bound.
            writeFile(file, "/p/Hall.prj\n/p/Kitchen.prj\n" + QByteArray(int(RecentProjects::ReadBound), 'x'));
        }
        // Neither expected result is 99, so a read that never assigned it cannot pass.
        int language = 99;
        bool loaded = false;
        RecentProjects recent(file);
        // The reader works on this function's locals by reference; they are compared only after
        // join().
        TestThread reader([&] {
            if (file == "configure.ini")
                language = startup::readLanguageChoice();
            else
                loaded = recent.load();
        });
        // Waits at most 1000 times 10 ms, about ten seconds, and stops as soon as the reader is
        // done.
        for (int i = 0; i < 1000 && !reader.done(); ++i)
            QThread::msleep(10);
        // A reader stuck on the FIFO is released by a writer that opens and
        // closes it, so the test fails instead of hanging.
        const bool stuck = !reader.done();
        if (stuck) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, so
            // this cannot block in turn.
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        reader.join("end its read, released");
        QFile::remove(file);
        QVERIFY2(!stuck, "the start-up read blocked");
        if (file == "configure.ini") {
            // A FIFO counts as unreadable, -1; the long file is readable but holds no number
            // within the bound, so it gives 0.
            QCOMPARE(language, kind == "fifo" ? -1 : 0);
        } else {
            QCOMPARE(loaded, kind != "fifo");
            // The two paths take 27 bytes, so the line of x's runs 27 bytes past the bound. It is
            // cut off there, and the piece that was read must not turn up as a third path.
            QCOMPARE(recent.paths(), kind == "fifo" ? QStringList() : QStringList({"/p/Hall.prj", "/p/Kitchen.prj"}));
        }
    }

    void screensaverDirIsCreatedOnce()
    {
        startup::createScreensaverDir();
        QVERIFY(QFileInfo("screensaver_dir").isDir());
        writeFile("screensaver_dir/a.png", "x");
        // The second call finds the folder in place and must keep what is in it.
        startup::createScreensaverDir();
        QVERIFY(QFile::exists("screensaver_dir/a.png"));
        QFile::remove("screensaver_dir/a.png");
    }

    void catalogueThatCannotServeIsSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");   // empty: nothing said
        QTest::newRow("shipped") << "shipped" << "";
        QTest::newRow("FIFO") << "fifo" << "Cannot open database";
        QTest::newRow("link to /dev/zero") << "zero" << "Cannot open database";
        QTest::newRow("journal beside it is a FIFO") << "journal" << "Cannot open database";
        // SQLite opens a file of zero length as a database without tables, so opening succeeds and
        // the missing panel models are what gets reported.
        QTest::newRow("empty file") << "empty" << "Catalogue error";
        QTest::newRow("missing") << "missing" << "Cannot open database";
    }

    // A catalogue that cannot be read, or holds no panel model, is said
    // before the window; none is waited on.
    void catalogueThatCannotServeIsSaid()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        const QString shipped = testsupport::binDir() + "/setting.db";
        // For the other kinds the kind is also the file name; "missing" is simply never created.
        const QString path = kind == "shipped" || kind == "journal" ? m_work.path() + "/catalogue/setting.db"
                                                                     : m_work.path() + "/catalogue/" + kind;
        QDir(m_work.path() + "/catalogue").removeRecursively();
        QVERIFY(QDir().mkpath(m_work.path() + "/catalogue"));
        QStringList fifos;
        if (kind == "shipped" || kind == "journal")
            QVERIFY(QFile::copy(shipped, path));
        if (kind == "fifo" || kind == "journal") {
            // In the journal row the catalogue itself is an intact copy and only the file next to
            // it would block.
            fifos << (kind == "fifo" ? path : path + "-journal");
            QCOMPARE(::mkfifo(QFile::encodeName(fifos.first()).constData(), 0600), 0);
        } else if (kind == "zero") {
            QVERIFY(QFile::link("/dev/zero", path));
        } else if (kind == "empty") {
            writeFile(path, QByteArray());
        }
        RecordingNotifier rec;
        PanelParameter::setCataloguePath(path);
        // The shared instance is dropped after each change of path, so that the next use starts
        // from the new one.
        PanelParameter::resetInstance();
        FifoWatchdog watchdog(fifos);
        const bool ok = startup::checkCatalogue();
        QVERIFY2(!watchdog.stop(), "the catalogue was waited on");
        PanelParameter::setCataloguePath(QString());
        PanelParameter::resetInstance();
        QCOMPARE(ok, title.isEmpty());
        QCOMPARE(rec.titles(), title.isEmpty() ? QStringList() : QStringList{title});
        if (kind == "empty")
            QVERIFY(rec.messages.first().text.contains(path));
        // The message has to name the file that is at fault, which in the journal row is the
        // journal and not the catalogue.
        if (kind == "fifo" || kind == "zero" || kind == "journal")
            QVERIFY2(rec.messages.first().text.contains(kind == "journal" ? fifos.first() : path),
                     qPrintable(rec.messages.first().text));
    }
};

// Creates only a QCoreApplication, which is enough since no test here opens a window.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
