// A Save As writes the folder named by its file up to the first dot: a
// project there is replaced only once the installer confirmed it, and a
// folder gets the same verdict whatever name reaches it. One table over
// every combination of what the file chosen, the folder and the files
// beside it are, its outcomes written from the rule below.

#include "holders.h"
#include "fakemainwindow.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/notifier.h"
#include "model/panelparameter.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"
#include "project/savetransaction.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/capability.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace project;

namespace {

int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

// The file dialog as it answers: a file that exists is returned only once
// the installer confirmed its replacement there (dialogAnswer), any other
// name as typed.
class DialogNotifier : public RecordingNotifier
{
public:
    int dialogAnswer = Notifier::Yes;
    int dialogAsked = 0;

    QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        const QString typed = RecordingNotifier::saveFileName(parent, caption, dir, filter);
        const QFileInfo file(typed);
        if (!file.exists() || file.isDir())
            return typed;
        ++dialogAsked;
        return dialogAnswer == Notifier::Yes ? typed : QString();
    }
};

// This thread without root's right to read what a file's mode forbids,
// while it lives.
class NoReadOverride
{
public:
    NoReadOverride()
    {
        m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        __user_cap_data_struct less[2] = {m_saved[0], m_saved[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = m_ok && ::syscall(SYS_capset, &m_header, less) == 0;
    }
    ~NoReadOverride()
    {
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    NoReadOverride(const NoReadOverride &) = delete;
    NoReadOverride &operator=(const NoReadOverride &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_ok = false;
};

// What the folder Site holds in a row.
const QString Absent = QStringLiteral("absent");
const QString Empty = QStringLiteral("empty");
const QString Leftover = QStringLiteral("left by a killed save");
const QString Project = QStringLiteral("the program's project");
const QString Damaged = QStringLiteral("a damaged project");
const QString OthersDatabase = QStringLiteral("another program's database");
const QString UsersFiles = QStringLiteral("the user's files");
const QString Wal = QStringLiteral("a database in write-ahead-log mode");
const QString DatabaseHeld = QStringLiteral("a database another program holds");
const QString HeldByCopy = QStringLiteral("held by another copy");
// Variants, each of one guard.
const QString MarkPastBound = QStringLiteral("the program's project, its mark past the bound");
const QString LongVersion = QStringLiteral("the program's project, its version file longer than the text");
const QString Unreadable = QStringLiteral("a database that cannot be read");
const QString BesideSite = QStringLiteral("the program's project, the project site beside it");
const QString ChosenUsers = QStringLiteral("the program's project, the file chosen the user's");

// The rule, as the installer is promised it. The file dialog asks only
// about the very file it returns where that exists (a name typed without
// ".prj" is not that file); "no" there returns nothing.
struct Outcome
{
    bool dialogAsks = false;
    bool asked = false;   // the program's question, naming the files that open Site
    QString refusal;      // the refusal's title, where refused
    QString names;        // the file the refusal names, below the folder of the test
    QString says;         // what else it says
    bool saved = false;
};

Outcome expected(bool existed, const QString &typed, const QString &folder, const QStringList &opening, int answer)
{
    Outcome o;
    const QString chosen = withSuffix(typed, QStringLiteral("prj"));
    o.dialogAsks = existed && chosen == typed;
    if (o.dialogAsks && answer == Notifier::No)
        return o;
    // A file of the program's text opens Site (the generator writes every one so).
    const bool opened = !opening.isEmpty();
    const auto refuse = [&o](const QString &title, const QString &names, const QString &says) {
        o.refusal = title;
        o.names = names;
        o.says = says;
    };
    const QString notOurs = QStringLiteral("is not a project of this program");
    if (folder == Absent || folder == Empty || folder == Leftover) {
        o.saved = true;
    } else if (folder == UsersFiles) {
        refuse("Save project", "Site/todo.txt", notOurs);
    } else if (folder == OthersDatabase || ((folder == Wal || folder == Unreadable) && !opened)) {
        refuse("Save project", "Site/panel.db", notOurs);
    } else if (folder == Wal) {
        refuse("Save project", "Site/panel.db", "write-ahead-log");
    } else if (folder == LongVersion) {
        refuse("Save project", "Site/version", notOurs);
    } else if (folder == ChosenUsers) {
        refuse("Save project", chosen, notOurs);
    } else if (folder == DatabaseHeld) {
        refuse("Project in use", "Site/panel.db", "sqliteholder");
    } else if (folder == HeldByCopy) {
        // Named by a file that exists: the one chosen, the one that opens Site, or the folder.
        refuse("Project in use", existed ? chosen : opening.size() == 1 ? opening.first() : "Site ",
               "another copy of the program");
    } else {
        // The program's project, a damaged one too: the dialog's question
        // confirmed it where it asked about a file that opens Site.
        const bool confirmed = o.dialogAsks && opening.contains(chosen);
        o.asked = !confirmed;
        o.saved = confirmed || answer == Notifier::Yes;
    }
    return o;
}

// The page names of the project in dir.
QStringList pagesIn(const QString &dir)
{
    QStringList pages;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select page_name from page_name")))
            while (q.next())
                pages << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    return pages;
}

} // namespace

class TestSaveAsReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replacedOnlyOnceConfirmed_data();
    void replacedOnlyOnceConfirmed();

private:
    QTemporaryDir m_template;   // Site, saved once, its page "Old"
    // Another copy of the program and another program, each holding the
    // Site of a row in turn.
    std::unique_ptr<ChildServing> m_copy;
    std::unique_ptr<TransactionServing> m_program;
};

void TestSaveAsReplace::initTestCase()
{
    // Made before anything is open here, so that the copy holds nothing else.
    m_copy = std::make_unique<ChildServing>([](const QByteArray &dir) {
        static std::optional<ProjectLock> lock;
        lock.reset();
        if (dir.isEmpty())
            return true;
        lock.emplace();
        return lock->lock(QFile::decodeName(dir)) == ProjectLock::Taken;
    });
    m_program = std::make_unique<TransactionServing>(QStringLiteral("read"));
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    QVERIFY(knxModel() >= 0);
    QDir::setCurrent(m_template.path());
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Old"), 0);
    rec.saveNames << m_template.filePath("Site.prj");
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
}

void TestSaveAsReplace::replacedOnlyOnceConfirmed_data()
{
    QTest::addColumn<bool>("existed");            // the file chosen existed when the dialog returned it
    QTest::addColumn<QString>("typed");           // in the dialog, beside Site
    QTest::addColumn<QString>("folder");          // what Site holds
    QTest::addColumn<QStringList>("opening");     // the files beside Site that open it, of the program's text
    QTest::addColumn<int>("answer");              // to the one question asked, the dialog's or the program's
    QTest::addColumn<QString>("saving");          // the project saved: "new", or the file Site was opened by

    const QStringList folders{Absent, Empty, Leftover, Project, Damaged, OthersDatabase,
                              UsersFiles, Wal, DatabaseHeld, HeldByCopy};
    for (const QString &folder : folders) {
        for (const bool existed : {false, true}) {
            for (const QString &typed : {QStringLiteral("Site.prj"), QStringLiteral("Site.v2.prj")}) {
                // The files that open Site, but the one chosen (which opens it where it exists).
                const QString other = typed == QLatin1String("Site.prj") ? "Site.v1.prj" : "Site.prj";
                const QString third = typed == QLatin1String("Site.prj") ? "Site.v3.prj" : "Site.v1.prj";
                for (const int opens : {0, 1, 2}) {
                    // Nothing opens a folder that is not there, and the file chosen, existing,
                    // opens Site: an absent folder has no file opening it, an existing one
                    // at least the one chosen.
                    if ((folder == Absent && opens > 0) || (folder != Absent && existed && opens == 0))
                        continue;
                    // A killed save to a new name writes no file that opens its folder: with
                    // one it is the program's project.
                    if (folder == Leftover && opens > 0)
                        continue;
                    // A damaged project has a file of the program's text beside it; without
                    // one its database is the user's (a row of the guards below).
                    if (folder == Damaged && opens == 0)
                        continue;
                    QStringList opening;
                    if (existed && opens > 0)
                        opening << typed;
                    for (const QString &f : {other, third}) {
                        if (opening.size() < opens)
                            opening << f;
                    }
                    for (const int answer : {int(Notifier::Yes), int(Notifier::No)}) {
                        const QString tag = QStringLiteral("%1, %2 %3, opened by %4, %5")
                                                .arg(folder, typed, existed ? "existed" : "new",
                                                     opening.isEmpty() ? "none" : opening.join('+'),
                                                     answer == Notifier::Yes ? "yes" : "no");
                        QTest::newRow(qPrintable(tag)) << existed << typed << folder << opening << answer << "new";
                    }
                }
            }
        }
    }
    // Each guard of the rule, a row that fails without it.
    QTest::newRow("a mark past the bound is the program's")
        << false << "Site.v2.prj" << MarkPastBound << QStringList{"Site.prj"} << int(Notifier::Yes) << "new";
    QTest::newRow("a version file holding more than the program's text is the user's")
        << false << "Site.v2.prj" << LongVersion << QStringList{"Site.prj"} << int(Notifier::Yes) << "new";
    QTest::newRow("a database that cannot be read beside a file of the program's is a damaged project")
        << false << "Site.v2.prj" << Unreadable << QStringList{"Site.prj"} << int(Notifier::Yes) << "new";
    QTest::newRow("a database that cannot be read, no file opening it, is the user's")
        << false << "Site.v2.prj" << Unreadable << QStringList{} << int(Notifier::Yes) << "new";
    QTest::newRow("site.v1.prj opens site, not Site")
        << false << "Site.v2.prj" << BesideSite << QStringList{"Site.prj"} << int(Notifier::No) << "new";
    QTest::newRow("the file chosen, existing, of the user's text")
        << true << "Site.v2.prj" << ChosenUsers << QStringList{"Site.v2.prj", "Site.prj"} << int(Notifier::Yes)
        << "new";
    QTest::newRow("a name typed without .prj is not what the dialog asked about")
        << true << "Site.v2" << Project << QStringList{"Site.v2.prj"} << int(Notifier::No) << "new";
    QTest::newRow("the open project saved over its own file, which opens it")
        << true << "Site.v1.prj" << Project << QStringList{"Site.v1.prj"} << int(Notifier::Yes) << "Site.v1.prj";
    QTest::newRow("the open project saved as another name of its folder")
        << false << "Site.v2.prj" << Project << QStringList{"Site.prj"} << int(Notifier::No) << "Site.prj";
    QTest::newRow("the open project's own folder, another program holding its database")
        << false << "Site.v2.prj" << DatabaseHeld << QStringList{"Site.prj"} << int(Notifier::Yes) << "Site.prj";
}

// The Save As of the row, checked against expected(): whether the dialog
// and the program asked, what the question named (the files that open
// Site, and no other), the refusal and what it names, what is on disk
// after (the new project in Site, the files beside it as they were; or
// nothing changed), and what the title and recent entry name.
void TestSaveAsReplace::replacedOnlyOnceConfirmed()
{
    QFETCH(bool, existed);
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QStringList, opening);
    QFETCH(int, answer);
    QFETCH(QString, saving);
    const Outcome o = expected(existed, typed, folder, opening, answer);

    QTemporaryDir tmp;
    QDir::setCurrent(tmp.path());
    const QString dir = tmp.filePath("D");
    const QString site = dir + "/Site";
    QVERIFY(QDir().mkpath(dir));
    if (folder == Empty) {
        QVERIFY(QDir().mkdir(site));
    } else if (folder == Leftover) {
        QVERIFY(DatabaseHandler::makeProjectDirs(site));
        writeFile(site + "/version", SaveTransaction::versionText());
    } else if (folder == OthersDatabase) {
        makeFiles(site, {"panel.db=<db:notes>"});
    } else if (folder != Absent) {
        copyTree(m_template.filePath("Site"), site);
    }
    if (folder == Damaged) {
        QByteArray bytes(5000, '\0');
        QRandomGenerator(5000).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        writeFile(site + "/panel.db", bytes);
    }
    if (folder == UsersFiles)
        writeFile(site + "/todo.txt", "call the electrician");
    if (folder == MarkPastBound)
        writeFile(site + "/.panel.saved", QByteArray::number(MaxGeneration + 1) + '\n');
    if (folder == LongVersion)
        writeFile(site + "/version", SaveTransaction::versionText() + QByteArray(60, '#'));
    if (folder == Unreadable)
        QCOMPARE(::chmod(QFile::encodeName(site + "/panel.db").constData(), 0), 0);
    if (folder == Wal) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
            db.setDatabaseName(site + "/panel.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma journal_mode = wal") && q.next() && q.value(0) == "wal");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wal"));
    }
    if (folder == BesideSite) {
        copyTree(m_template.filePath("Site"), dir + "/site");
        writeFile(dir + "/site.v1.prj", SaveTransaction::markerText(QDateTime::currentDateTime()));
    }
    const QByteArray markerText = SaveTransaction::markerText(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    for (const QString &marker : std::as_const(opening))
        writeFile(dir + '/' + marker, markerText);
    if (folder == ChosenUsers)
        writeFile(dir + '/' + typed, "my notes\n");
    if (existed && folder == Absent)
        writeFile(dir + '/' + typed, markerText);
    QCOMPARE(QFileInfo::exists(dir + '/' + withSuffix(typed, "prj")), existed);

    DialogNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    if (saving == "new") {
        db.newProjectForModel(knxModel());
        win.addPage(QStringLiteral("New"), 0);
    } else {
        rec.openNames << dir + '/' + saving;
        db.sOpenProject();
        QCOMPARE(rec.titles(), QStringList());
        QCOMPARE(win.opens, 1);
        win.current.page_s.page_l.first().page_name = QStringLiteral("New");
        db.sChangeNeedSave();
    }
    const QString before = db.getProjectFileName();
    const auto letGo = qScopeGuard([this] {
        m_program->hold({});
        m_copy->hold({});
    });
    if (folder == DatabaseHeld)
        QVERIFY(m_program->hold(site));
    if (folder == HeldByCopy)
        QVERIFY(m_copy->hold(QFile::encodeName(site)));
    const QMap<QString, QByteArray> tree = everyEntry(dir);

    rec.saveNames << dir + '/' + typed;
    rec.dialogAnswer = answer;
    rec.answers << answer;
    {
        std::optional<NoReadOverride> unreadable;
        if (folder == Unreadable)
            unreadable.emplace();
        db.sSaveAsProject();
    }

    QCOMPARE(rec.dialogAsked, o.dialogAsks ? 1 : 0);
    QStringList titles;
    if (o.asked)
        titles << "Save project";
    if (!o.refusal.isEmpty())
        titles << o.refusal;
    if (o.saved)
        titles << "Save ok";
    QVERIFY2(rec.titles() == titles, qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    const QString chosen = dir + '/' + withSuffix(typed, "prj");
    const QStringList besides = QDir(dir).entryList({"*.prj"}, QDir::Files);
    if (o.asked) {
        const RecordingNotifier::Message &q = rec.messages.first();
        QCOMPARE(q.icon, Notifier::Question);
        QVERIFY2(q.text.contains(site + ' ') && q.text.contains(chosen), qPrintable(q.text));
        // The files that open Site are named, and no other.
        for (const QString &file : besides) {
            if (dir + '/' + file != chosen)
                QVERIFY2(q.text.contains(dir + '/' + file) == opening.contains(file), qPrintable(q.text));
        }
        QVERIFY2(q.text.contains("no .prj file opens") == opening.isEmpty(), qPrintable(q.text));
    }
    if (!o.refusal.isEmpty()) {
        const QString text = rec.messages.last().text;
        QVERIFY2(text.contains(dir + '/' + o.names) && text.contains(o.says), qPrintable(text));
        // A file that is not there is never named.
        QVERIFY2(QFileInfo::exists(chosen) || !text.contains(chosen), qPrintable(text));
        const qint64 holder = folder == HeldByCopy ? m_copy->pid() : folder == DatabaseHeld ? m_program->pid() : 0;
        QVERIFY2(!holder || text.contains(QStringLiteral("process %1 ").arg(holder)), qPrintable(text));
    }
    if (!o.saved) {
        QCOMPARE(everyEntry(dir), tree);
        QVERIFY(!db.isSaved());
        QCOMPARE(db.getProjectFileName(), before);
        return;
    }
    // Named by the file chosen; every other file beside Site as it was, and
    // Site the new project whatever it held.
    QCOMPARE(db.getProjectFileName(), chosen);
    QCOMPARE(win.recent.value(0), chosen);
    QVERIFY(db.isSaved());
    QVERIFY(isMarkerText(readFile(chosen)));
    for (const QString &file : besides) {
        if (dir + '/' + file != chosen)
            QCOMPARE(readFile(dir + '/' + file), tree.value(file));
    }
    QCOMPARE(pagesIn(site), QStringList{"New"});
    QVERIFY(!QFileInfo::exists(site + "/todo.txt"));
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestSaveAsReplace)
#include "tst_saveasreplace.moc"
