// A save takes effect at its database commit, pictures included, and one
// running program at a time writes a project: a save killed at any of its
// file operations opens with every control paired with its own picture, of
// the last save or of the killed one, and leaves no staging file behind; a
// second program neither saves over an open project nor opens it.

#include "fakemainwindow.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/safefile.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"
#include "project/tablesteps.h"

#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace project;

namespace {

const char *const ChildVar = "SAVEINTEGRITY_CHILD";

// A KNX-only model: a new project of it asks no protocol.
int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

QString picture(const QString &dir, const QString &name)
{
    return dir + QStringLiteral("/src/pic_") + name + QStringLiteral(".png");
}

// The user's pictures: one of its own colour for each switch, a state twin
// ("s_" beside it) for A, C and F.
void makePictures(const QString &dir)
{
    const QString names = QStringLiteral("ABCDEF");
    for (int i = 0; i < names.size(); ++i) {
        const QString name(names.at(i));
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 50, 200, 200));
        QDir().mkpath(dir + QStringLiteral("/src"));
        QVERIFY(image.save(picture(dir, name)));
        if (name == QLatin1String("A") || name == QLatin1String("C") || name == QLatin1String("F")) {
            image.fill(QColor::fromHsv(i * 50, 60, 90));
            QVERIFY(image.save(stateImageOf(picture(dir, name))));
        }
    }
}

SwitchData_S switchNamed(const QString &dir, const QString &name)
{
    SwitchData_S s;
    s.page_num = 1;
    s.node.name = name;
    s.node.image = picture(dir, name);
    s.node.pos = QPointF(10, 10);
    return s;
}

// The second save: the first switch deleted, the third and fourth swapped,
// a new one added, so that pictures move to numbers others had.
void changeSwitches(const QString &dir, Parameter_S &p)
{
    QList<SwitchData_S> &list = p.page_s.switch_l;
    list.removeFirst();
    list.swapItemsAt(1, 2);
    list.append(switchNamed(dir, QStringLiteral("F")));
}

// Every staging file below dir.
QStringList stagingFiles(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (safefile::isStagingName(QFileInfo(path).fileName()))
            found << path;
    }
    return found;
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (QFileInfo(path).isDir())
            QDir().mkpath(target);
        else
            writeFile(target, readFile(path));
    }
}

QString openedProject(MyDatabase &db, RecordingNotifier &rec, const QString &marker)
{
    rec.openNames << marker;
    db.sOpenProject();
    return db.getProjectFileName();
}

// The file operations of the seam, in order, while it lives.
struct StepRecorder
{
    StepRecorder()
    {
        safefile::setFailureHook([this](safefile::Step step, const QString &target) {
            steps.append({step, target});
            return 0;
        });
    }
    ~StepRecorder() { safefile::setFailureHook({}); }
    // The first step of its kind from from on whose target contains target.
    qsizetype indexOf(safefile::Step step, const QString &target, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < steps.size(); ++i) {
            if (steps.at(i).first == step && steps.at(i).second.contains(target))
                return i;
        }
        return -1;
    }
    QList<std::pair<safefile::Step, QString>> steps;
};

// Renames and removals of the pictures below dir fail with EIO while it
// lives: those of one file (failing), or all of them (failing empty).
struct FailingPlacement
{
    FailingPlacement(const QString &dir, const QString &failing)
    {
        safefile::setFailureHook([dir, failing](safefile::Step step, const QString &target) {
            if (step != safefile::Step::Rename && step != safefile::Step::Remove)
                return 0;
            return (failing.isEmpty() ? target.startsWith(dir + '/') && target.contains("/images/") : target == failing)
                       ? EIO
                       : 0;
        });
    }
    ~FailingPlacement() { safefile::setFailureHook({}); }
};

// The children are this program started again for one of its test functions
// (any: the child's work ends it in initTestCase).

// Child: opens dir's project, changes it and saves it, killed by the seam
// below the writer at its killAt-th file operation (never for 0); writes
// how many there were to dir/steps.
void runKilledSave(const QString &dir, int killAt)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    changeSwitches(dir, win.current);
    db.sChangeNeedSave();
    int calls = 0;
    safefile::setFailureHook([&calls, killAt](safefile::Step, const QString &) {
        if (++calls == killAt)
            ::kill(::getpid(), SIGKILL);
        return 0;
    });
    db.sSaveProject();
    safefile::setFailureHook({});
    QFile steps(dir + QStringLiteral("/steps"));
    if (steps.open(QIODevice::WriteOnly))
        steps.write(QByteArray::number(calls));
    steps.close();
    ::_exit(rec.titles().contains(QStringLiteral("Save ok")) ? 0 : 4);
}

// Child: keeps dir's project open until its standard input closes.
void runHolder(const QString &dir)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    std::printf("%s\n", rec.messages.isEmpty() && win.opens == 1 ? "open" : "failed");
    std::fflush(stdout);
    char c = 0;
    while (::read(0, &c, 1) > 0) {
    }
    ::_exit(0);
}

} // namespace

class TestSaveIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void killedSaveOpensWithMatchingPictures();
    void pendingListStaysInsideTheProject_data();
    void pendingListStaysInsideTheProject();
    void linkedImageFolderIsNeverActedOn();
    void failedPlacementKeepsEveryPicture();
    void commitReachesTheDiskBeforeAnyPictureMoves();
    void leftoversOfKilledSavesGo();
    void interruptedSaveAsSaysSo();
    void secondProgramNeitherSavesNorOpens();
    void staleLockIsTakenOver();
    void screensaverFailureFailsTheSave();

private:
    // Saves the first project: switches A to E on one page.
    void saveFirstProject(const QString &dir);
    // Opens dir's project and checks each switch's pictures against the
    // user's; *names gets the switches' names in order.
    void checkOpened(const QString &dir, QStringList *names);
    // Checks each switch of an open project against the user's pictures,
    // its state picture read as a save reads it.
    void checkShown(const MyDatabase &db, const FakeMainWindow &win, const QString &dir, QStringList *names);

    QTemporaryDir *m_tmp = nullptr;
    QString m_oldCwd;
};

void TestSaveIntegrity::initTestCase()
{
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    const QStringList child = qEnvironmentVariable(ChildVar).split(QLatin1Char('|'));
    if (child.value(0) == QLatin1String("kill"))
        runKilledSave(child.value(1), child.value(2).toInt());
    if (child.value(0) == QLatin1String("hold"))
        runHolder(child.value(1));
    QVERIFY(knxModel() >= 0);
}

void TestSaveIntegrity::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
}

void TestSaveIntegrity::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    delete m_tmp;
    m_tmp = nullptr;
}

void TestSaveIntegrity::saveFirstProject(const QString &dir)
{
    makePictures(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Hall"), 2);
    for (const char *name : {"A", "B", "C", "D", "E"})
        win.current.page_s.switch_l.append(switchNamed(dir, name));
    rec.saveNames << dir + QStringLiteral("/Site.prj");
    db.sSaveProject();
    QVERIFY2(rec.titles() == QStringList{"Save ok"}, qPrintable(rec.titles().join(", ")));
}

void TestSaveIntegrity::checkOpened(const QString &dir, QStringList *names)
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ")));
    QCOMPARE(win.opens, 1);
    for (const SwitchData_S &s : std::as_const(win.current.page_s.switch_l)) {
        const QString &name = s.node.name;
        *names << name;
        QVERIFY2(readFile(s.node.image) == readFile(picture(dir, name)),
                 qPrintable(name + " shows " + s.node.image));
        const QString twin = stateImageOf(picture(dir, name));
        QCOMPARE(readFile(stateImageOf(s.node.image)), readFile(twin));
    }
    QCOMPARE(stagingFiles(dir + QStringLiteral("/Site")), QStringList());
}

void TestSaveIntegrity::killedSaveOpensWithMatchingPictures()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QStringList before{"A", "B", "C", "D", "E"};
    const QStringList after{"B", "D", "C", "E", "F"};

    const auto runChild = [this, &first](int killAt, QString *dir) {
        *dir = m_tmp->filePath(QStringLiteral("run%1").arg(killAt));
        copyTree(first, *dir);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ChildVar, QStringLiteral("kill|%1|%2").arg(*dir).arg(killAt));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
        child.waitForFinished(120000);
        return child.exitStatus() == QProcess::CrashExit ? -1 : child.exitCode();
    };

    // Uninterrupted, the save counts its file operations.
    QString dir;
    QCOMPARE(runChild(0, &dir), 0);
    const int steps = readFile(dir + "/steps").toInt();
    QVERIFY(steps > 20);
    QStringList names;
    checkOpened(dir, &names);
    QCOMPARE(names, after);

    QSet<QString> seen;
    for (int killAt = 1; killAt <= steps; ++killAt) {
        QCOMPARE(runChild(killAt, &dir), -1);
        names.clear();
        checkOpened(dir, &names);
        if (QTest::currentTestFailed()) {
            qWarning("killed at file operation %d of %d", killAt, steps);
            return;
        }
        QVERIFY2(names == before || names == after, qPrintable(names.join(',')));
        seen.insert(names.join(','));
        // The next save of what was opened needs nothing of the killed one.
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        QCOMPARE(stagingFiles(dir + "/Site"), QStringList());
    }
    QCOMPARE(seen.size(), 2);   // kills before and after the commit
}

void TestSaveIntegrity::pendingListStaysInsideTheProject_data()
{
    QTest::addColumn<QString>("staged");
    QTest::addColumn<QString>("target");
    QTest::newRow("outside the project") << "images/switch/.x.png.1-1.saving" << "../outside.png";
    QTest::newRow("up and back") << "images/switch/.101.png.1-1.saving" << "images/switch/../../outside.png";
    QTest::newRow("not an image folder") << "" << "panel.db";
    QTest::newRow("a staging name of another file") << "images/switch/.102.png.1-1.saving"
                                                    << "images/switch/101.png";
    QTest::newRow("staging name with a path") << "images/switch/../../.101.png.1-1.saving"
                                              << "images/switch/101.png";
    QTest::newRow("removal of a picture not named by the writer") << "" << "images/switch/holiday.png";
    QTest::newRow("removal of another file") << "" << "images/switch/report.docx";
}

// A crafted list in panel.db moves or removes nothing outside the form the
// writer stores; the table goes all the same.
void TestSaveIntegrity::pendingListStaysInsideTheProject()
{
    QFETCH(QString, staged);
    QFETCH(QString, target);
    const QString dir = m_tmp->filePath("Site");
    DatabaseHandler h;
    h.setProjectPath(dir + ".prj");
    QVERIFY(h.makeProjectDirs());
    writeFile(m_tmp->filePath("outside.png"), "outside");
    writeFile(dir + "/panel.db", QByteArray());
    writeFile(dir + "/images/switch/101.png", "mine");
    writeFile(dir + "/images/switch/.101.png.1-1.saving", "staged");
    writeFile(dir + "/images/switch/.102.png.1-1.saving", "other");
    writeFile(dir + "/images/.x.png.1-1.saving", "x");
    writeFile(dir + "/images/switch/report.docx", "report");
    writeFile(dir + "/images/switch/holiday.png", "holiday");
    const QMap<QString, QByteArray> tree = fileTree(m_tmp->path());
    QVERIFY(h.connectDatabase(dir + "/panel.db"));
    QSqlQuery q(h.database());
    QVERIFY(q.exec("CREATE TABLE save_pending(staged text,target text)"));
    QVERIFY(q.prepare("insert into save_pending values(?, ?)"));
    q.addBindValue(staged.isEmpty() ? QVariant(QString()) : QVariant(staged));
    q.addBindValue(target);
    QVERIFY(q.exec());
    QString error;
    ProjectFolder folder(dir);
    PendingOutcome outcome;
    QVERIFY(finishPendingFiles(h.database(), folder, &outcome, &error));
    QCOMPARE(outcome.refused, QStringList{target});
    QVERIFY(!h.database().tables().contains(pendingTable()));
    h.closeDatabase();
    QMap<QString, QByteArray> now = fileTree(m_tmp->path());
    now.insert("Site/panel.db", QByteArray());
    QCOMPARE(now, tree);
}

void TestSaveIntegrity::secondProgramNeitherSavesNorOpens()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("hold|%1").arg(first));
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    // The child's test log comes first.
    QByteArray said;
    while (said != "open" && said != "failed" && (holder.canReadLine() || holder.waitForReadyRead(60000)))
        said = holder.readLine().trimmed();
    QCOMPARE(said, QByteArray("open"));
    const QString holderText = QStringLiteral("process %1 on ").arg(holder.processId());
    const QMap<QString, QByteArray> tree = fileTree(first);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Other"), 0);
    win.current.page_s.switch_l.append(switchNamed(first, "F"));

    // Save As over it: refused, with who has it open; nothing written.
    rec.saveNames << first + "/Site.prj";
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Project in use"});
    QVERIFY2(rec.messages.first().text.contains(holderText), qPrintable(rec.messages.first().text));
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(first), tree);

    // Open: refused the same way; the project here stays open.
    rec.messages.clear();
    rec.answers << Notifier::No;
    rec.openNames << first + "/Site.prj";
    db.sOpenProject();
    QVERIFY2(rec.titles() == (QStringList{"Save dialog", "Project in use"}), qPrintable(rec.titles().join(", ")));
    QVERIFY(rec.messages.last().text.contains(holderText));
    QCOMPARE(win.opens, 0);
    QCOMPARE(fileTree(first), tree);

    // Closed there, it opens here.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(60000));
    rec.messages.clear();
    rec.answers << Notifier::No;
    rec.openNames << first + "/Site.prj";
    db.sOpenProject();
    QCOMPARE(rec.titles(), QStringList{"Save dialog"});
    QCOMPARE(win.opens, 1);
    QVERIFY(db.handler()->lock().covers(first + "/Site"));
}

// The lock file of a program that ended is no obstacle; the project's own
// program takes it and lets it go with the project.
void TestSaveIntegrity::staleLockIsTakenOver()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const qint64 ended = endedProcess();
    const QString lockFile = first + "/Site/" + ProjectLock::fileName();
    writeFile(lockFile, QByteArray::number(ended) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ")));
    QVERIFY(readFile(lockFile).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    db.sCloseProject();
    QVERIFY(!QFileInfo::exists(lockFile));
}

// A screen-saver picture that cannot be copied fails the save: the reason
// is shown and the project stays as it was saved last.
void TestSaveIntegrity::screensaverFailureFailsTheSave()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    writeFile(m_tmp->filePath("screensaver_dir/shot.png"), "shot");
    const QMap<QString, QByteArray> tree = fileTree(first);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    changeSwitches(first, win.current);
    db.sChangeNeedSave();
    {
        FullDisk full(safefile::Step::Write, "shot.png");
        db.sSaveProject();
    }
    QCOMPARE(rec.titles(), QStringList{"Save error"});
    QVERIFY2(rec.messages.first().text.contains("shot.png") && rec.messages.first().text.contains(qt_error_string(ENOSPC)),
             qPrintable(rec.messages.first().text));
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(first), tree);

    rec.messages.clear();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QCOMPARE(readFile(first + "/Site/images/screensaver/shot.png"), QByteArray("shot"));
}

void TestSaveIntegrity::checkShown(const MyDatabase &db, const FakeMainWindow &win, const QString &dir,
                                   QStringList *names)
{
    const PendingReads &reads = db.handler()->pendingReads();
    for (const SwitchData_S &s : std::as_const(win.current.page_s.switch_l)) {
        const QString &name = s.node.name;
        *names << name;
        QVERIFY2(readFile(s.node.image) == readFile(picture(dir, name)), qPrintable(name + " shows " + s.node.image));
        // No state picture, or one the save removed, reads as none.
        const auto bytes = [](const QString &path) {
            return QFileInfo::exists(path) ? readFile(path) : QByteArray();
        };
        QCOMPARE(bytes(reads.stateImageOf(s.node.image)), bytes(stateImageOf(picture(dir, name))));
    }
}

// A project whose image folder is a link to a folder outside it, with a
// list naming files there: the open acts on none of them and says so, and
// neither it, a save nor the close changes anything outside.
void TestSaveIntegrity::linkedImageFolderIsNeverActedOn()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString outside = m_tmp->filePath("outside");
    const QString site = first + "/Site";
    QVERIFY(QDir().rename(site + "/images/switch", outside));
    QVERIFY(QFile::link(outside, site + "/images/switch"));
    writeFile(outside + "/.101.png.1-1.saving", "staged outside");
    writeFile(outside + "/report.docx", "report");
    {
        DatabaseHandler h;
        QVERIFY(h.connectDatabase(site + "/panel.db"));
        QSqlQuery q(h.database());
        QVERIFY(q.exec("CREATE TABLE save_pending(staged text,target text)"));
        QVERIFY(q.prepare("insert into save_pending values(?, ?)"));
        const QList<std::pair<QString, QString>> rows = {
            {"images/switch/.101.png.1-1.saving", "images/switch/101.png"},
            {QString(), "images/switch/s_100.png"},
            {QString(), "images/switch/report.docx"},
            {"images/switch/.101.png.1-1.saving", "../x"}};
        for (const auto &[staged, target] : rows) {
            q.addBindValue(staged.isNull() ? QVariant(QString()) : QVariant(staged));
            q.addBindValue(target);
            QVERIFY(q.exec());
        }
        h.closeDatabase();
    }
    const QMap<QString, QByteArray> tree = fileTree(outside);
    QVERIFY(tree.contains("s_100.png"));

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    QCOMPARE(fileTree(outside), tree);
    QCOMPARE(win.opens, 1);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    for (const char *entry : {"images/switch/101.png", "images/switch/s_100.png", "report.docx", "../x"})
        QVERIFY2(rec.messages.first().text.contains(entry), qPrintable(rec.messages.first().text));

    changeSwitches(first, win.current);
    db.sChangeNeedSave();
    db.sSaveProject();
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(outside), tree);
    rec.answers << Notifier::No;
    db.sCloseProject();
    QVERIFY(!db.isProjectOpen());
    QCOMPARE(fileTree(outside), tree);
}

// A picture whose rename (or removal) after the commit fails is never given
// up: the save names it, every control keeps showing its own picture (read
// from where the save staged it), a Save As writes the pictures the save
// committed, and once the fault is gone the next open puts them in place.
// Each rename fails in turn, then all of them (as on a disk that turned
// read-only).
void TestSaveIntegrity::failedPlacementKeepsEveryPicture()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QStringList after{"B", "D", "C", "E", "F"};
    const auto saveChanged = [](const QString &dir, RecordingNotifier &rec) {
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        changeSwitches(dir, win.current);
        db.sChangeNeedSave();
        db.sSaveProject();
    };

    // The pictures the second save renames or removes.
    QStringList renames;
    {
        const QString dir = m_tmp->filePath("count");
        copyTree(first, dir);
        RecordingNotifier rec;
        StepRecorder recorder;
        saveChanged(dir, rec);
        for (const auto &[step, target] : std::as_const(recorder.steps)) {
            if ((step == safefile::Step::Rename || step == safefile::Step::Remove) && target.contains("/images/"))
                renames << QDir(dir).relativeFilePath(target);
        }
    }
    QVERIFY2(renames.size() > 4, qPrintable(renames.join(", ")));
    QStringList faults = renames;
    faults << QString();   // all of them

    for (int k = 0; k < faults.size(); ++k) {
        const QString dir = m_tmp->filePath(QStringLiteral("run%1").arg(k));
        const QString copy = m_tmp->filePath(QStringLiteral("copy%1").arg(k));
        copyTree(first, dir);
        copyTree(first + "/src", copy + "/src");
        const QString failing = faults.at(k).isEmpty() ? QString() : dir + '/' + faults.at(k);
        const QByteArray faultName = faults.at(k).isEmpty() ? QByteArray("all renames") : faults.at(k).toUtf8();
        const char *fault = faultName.constData();
        {
            FailingPlacement placement(dir, failing);
            RecordingNotifier rec;
            saveChanged(dir, rec);
            QVERIFY2(rec.titles() == (QStringList{"Save project", "Save ok"}), fault);
            QVERIFY2(rec.messages.first().text.contains(failing), fault);

            // Reopened while the fault lasts: said, and every switch shows its own.
            RecordingNotifier rec2;
            MyDatabase db;
            FakeMainWindow win(db);
            openedProject(db, rec2, dir + "/Site.prj");
            QVERIFY2(rec2.titles() == QStringList{"Open project"}, fault);
            QVERIFY2(rec2.messages.first().text.contains(failing), fault);
            QStringList names;
            checkShown(db, win, dir, &names);
            QVERIFY2(!QTest::currentTestFailed() && names == after, fault);
            // What a Save As writes elsewhere is what the save committed.
            rec2.messages.clear();
            rec2.saveNames << copy + "/Site.prj";
            db.sSaveAsProject();
            QVERIFY2(rec2.titles() == QStringList{"Save ok"}, fault);
        }
        QStringList names;
        checkOpened(copy, &names);
        QVERIFY2(!QTest::currentTestFailed() && names == after, fault);
        // The fault gone, the next open places the pictures.
        names.clear();
        checkOpened(dir, &names);
        QVERIFY2(!QTest::currentTestFailed() && names == after, fault);
    }
}

// The journal's removal (the commit) reaches the disk before the first
// picture takes its name: the project folder is flushed in between.
void TestSaveIntegrity::commitReachesTheDiskBeforeAnyPictureMoves()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    changeSwitches(first, win.current);
    db.sChangeNeedSave();
    StepRecorder recorder;
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    const qsizetype commit = recorder.indexOf(safefile::Step::Commit, first + "/Site/panel.db");
    qsizetype flush = commit;
    while (flush >= 0 && recorder.steps.at(flush).second != first + "/Site")
        flush = recorder.indexOf(safefile::Step::Sync, first + "/Site", flush + 1);
    const qsizetype rename = recorder.indexOf(safefile::Step::Rename, "/images/");
    QVERIFY(commit >= 0);
    QVERIFY2(flush > commit && rename > flush,
             qPrintable(QStringLiteral("commit %1, flush %2, first rename %3").arg(commit).arg(flush).arg(rename)));
}

// An open takes away what killed saves of the project left beside it and
// in it (their writers no longer run), and nothing else.
void TestSaveIntegrity::leftoversOfKilledSavesGo()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString ended = QString::number(endedProcess());
    const auto stagingFolder = [&first](const QString &name, const QString &file) {
        writeFile(first + '/' + name + "/version", "version 2.0.4");
        writeFile(first + '/' + name + '/' + file, "data");
    };
    // Of a killed "new project over this folder", and of its exchange.
    stagingFolder(".Site.saving-" + ended + "-0", "images/switch/101.png");
    stagingFolder(".Site.old-" + ended + "-1", "panel.db");
    writeFile(first + "/.Site.prj." + ended + "-3.saving", "marker");
    writeFile(first + "/Site/images/switch/.101.png." + ended + "-4.saving", "picture");
    // Of a writer that runs, of another project, and no project's folder.
    stagingFolder(".Site.saving-1-0", "panel.db");
    writeFile(first + "/.Other.prj." + ended + "-0.saving", "marker");
    stagingFolder(".Site.saving-" + ended + "-2", "notes.txt");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ")));
    QStringList left = QDir(first).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QStringList expected{".Other.prj." + ended + "-0.saving", ".Site.saving-1-0", ".Site.saving-" + ended + "-2",
                         "Site", "Site.prj", "src"};
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(stagingFiles(first + "/Site"), QStringList());
}

// A Save As into a new folder killed before its commit leaves a database
// without tables there: opening it says what happened.
void TestSaveIntegrity::interruptedSaveAsSaysSo()
{
    const QString dir = m_tmp->filePath("New");
    DatabaseHandler h;
    h.setProjectPath(dir + ".prj");
    QVERIFY(h.makeProjectDirs());
    writeFile(dir + "/version", "version 2.0.4");
    writeFile(dir + "/panel.db", QByteArray());
    writeFile(dir + ".prj", "marker");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + ".prj");
    QCOMPARE(win.opens, 0);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    QVERIFY2(rec.messages.first().text.contains("interrupted") && rec.messages.first().text.contains("nothing was saved"),
             qPrintable(rec.messages.first().text));
}

QTEST_GUILESS_MAIN(TestSaveIntegrity)
#include "tst_saveintegrity.moc"
