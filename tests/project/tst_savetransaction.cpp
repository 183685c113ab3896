// The save as a transaction on its own: the targets it refuses, each failing
// step leaving the target and the handler as they were, and a commit on every
// kind of target.

#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/records.h"
#include "model/safefile.h"
#include "project/databasehandler.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"
#include "project/savetransaction.h"
#include "project/tablesteps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace project;

namespace sf = savefailure;
Q_DECLARE_METATYPE(savefailure::Kind)
Q_DECLARE_METATYPE(SaveTarget)

namespace {

// Whether failure is of the kind Kind.
template <typename Kind>
bool is(const sf::Kind &failure)
{
    return std::holds_alternative<Kind>(failure);
}

// A KNX project of the 800 x 480 model with named pages and a picture of
// the user's as its background.
Parameter_S record(const QStringList &pages, const QString &background)
{
    Parameter_S p;
    p.panel.panel_type = 1;
    p.panel.panel_size = QSize(800, 480);
    for (const QString &name : pages)
        p.page_s.page_l.append({int(p.page_s.page_l.size()) + 1, name, 0});
    p.general_s.general.page_num = int(pages.size());
    p.general_s.general.general_backgound = background;
    return p;
}

TableRegistry failingTables()
{
    TableRegistry tables = standardTableSteps();
    tables.add(Schema::Knx, {QStringLiteral("system_setting"), QStringLiteral("CREATE TABLE system_setting (a text)"),
                               [](WriteContext &ctx) {
                                   ctx.fail(QStringLiteral("system_setting"), QStringLiteral("injected"));
                                   return false;
                               },
                               {}});
    return tables;
}

// Page names of the project saved in dir, read by a handler of its own.
QStringList savedPages(const QString &dir)
{
    DatabaseHandler h;
    h.setProjectPath(dir + ".prj");
    if (!h.connectDatabase(h.getDatabaseFileName(), DatabaseHandler::Quietly))
        return {"<no database>"};
    Parameter_S p;
    p.panel.panel_type = 1;
    QStringList names;
    if (h.importsql(p, h.paths())) {
        for (const PageName_S &page : p.page_s.page_l)
            names << page.page_name;
    }
    h.closeDatabase();
    return names;
}

// The kinds of target a save writes onto (see TestSaveTransaction::prepare).
const QStringList targetKinds = {"in place",
                                 "Save As, new folder",
                                 "Save As, empty folder",
                                 "Save As, empty folder a desktop has shown",
                                 "Save As, over a project",
                                 "new project replacing a project",
                                 "disk",
                                 "disk holding an earlier copy"};

// What a desktop left where it showed a folder.
const QMap<QString, QByteArray> shown{{".DS_Store", QByteArray("\0\0\0\1Bud1", 8)},
                                      {"Thumbs.db", QByteArray("\xd0\xcf\x11\xe0", 4)}};

QStringList hiddenEntries(const QString &dir)
{
    return QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Confirms what save asks the installer to confirm, as the installer would.
void confirmAsked(SaveTransaction &save)
{
    if (const std::optional<TargetLook> asked = save.toConfirm())
        save.confirm(*asked);
}

// Looks, confirms what is asked and stages save.
void stageConfirmed(SaveTransaction &save)
{
    QVERIFY(save.check());
    confirmAsked(save);
    QVERIFY(save.stage());
}

// The reason a failure of a kind that gives one says.
QString reasonOf(const SaveTransaction::Failure &failure)
{
    if (const auto *f = failure.as<savefailure::Version>())
        return f->reason;
    if (const auto *f = failure.as<savefailure::Marker>())
        return f->reason;
    if (const auto *f = failure.as<savefailure::Generation>())
        return f->reason;
    if (const auto *f = failure.as<savefailure::Database>())
        return f->reason;
    if (const auto *f = failure.as<savefailure::Connect>())
        return f->reason;
    return QString();
}

} // namespace

class TestSaveTransaction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void targets_data();
    void targets();
    void checkRefuses_data();
    void checkRefuses();
    void failedStepLeavesTargetAsItWas_data();
    void failedStepLeavesTargetAsItWas();
    void commitReplacesTarget_data();
    void commitReplacesTarget();
    void writesOnlyWhatWasConfirmed_data();
    void writesOnlyWhatWasConfirmed();
    void namesOneOnFatStopEverySave_data();
    void namesOneOnFatStopEverySave();
    void lostLockGivesTheSaveUp();
    void newerSaveThatCannotGoBackStaysWhole();

private:
    // Saves a project with one page "Hall" as name.prj and puts a picture of
    // its own into it; returns its folder.
    QString oldProject(const QString &name);
    // Points h at the project that saves onto the target kind, the way the
    // program has it, and gives that target.
    SaveTarget prepare(const QString &kind, DatabaseHandler &h);
    QString path(const QString &name) const { return m_tmp->path() + QLatin1Char('/') + name; }

    QTemporaryDir *m_tmp = nullptr;
    QString m_oldCwd;
};

void TestSaveTransaction::initTestCase()
{
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    QVERIFY(PanelParameter::getInstance()->getPanelModels().types.contains(1));
}

void TestSaveTransaction::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
    QVERIFY(QDir().mkdir("screensaver_dir"));   // the save copies from the working folder
    writeFile(path("user.png"), "user picture");
}

void TestSaveTransaction::cleanup()
{
    safefile::setFailureHook({});
    QDir::setCurrent(m_oldCwd);
    delete m_tmp;
    m_tmp = nullptr;
}

QString TestSaveTransaction::oldProject(const QString &name)
{
    DatabaseHandler h;
    SaveTransaction save(h, SaveTarget::saveAs(path(name + ".prj")));
    [&] {
        QVERIFY(save.stage());
        QVERIFY(save.commit(record({"Hall"}, QString())));
    }();
    writeFile(path(name + "/images/switch/100.png"), "old icon");
    return path(name);
}

SaveTarget TestSaveTransaction::prepare(const QString &kind, DatabaseHandler &h)
{
    if (kind == "in place") {
        h.setProjectPath(oldProject("Site") + ".prj");
        return SaveTarget::openFolder(h.getProjectDirName());
    }
    // Another project, saved before, is open in the other cases.
    h.setProjectPath(path("Mine.prj"));
    if (kind == "Save As, new folder")
        return SaveTarget::saveAs(path("Site.prj"));
    if (kind.startsWith("Save As, empty folder")) {
        QDir().mkdir(path("Site"));
        if (kind.endsWith("shown"))
            for (auto it = shown.cbegin(); it != shown.cend(); ++it)
                writeFile(path("Site/" + it.key()), it.value());
        return SaveTarget::saveAs(path("Site.prj"));
    }
    if (kind == "Save As, over a project") {
        oldProject("Site");
        return SaveTarget::saveAs(path("Site.prj"));
    }
    if (kind == "new project replacing a project") {
        oldProject("Site");
        h.resetProjectName();
        return SaveTarget::saveAs(path("Site.prj"));
    }
    QDir().mkdir(path("disk"));
    if (kind == "disk holding an earlier copy") {
        oldProject("disk/project");
        writeFile(path("disk/images/switch/100.png"), "the user's own, beside the project");
        writeFile(path("disk/notes.txt"), "the user's own");
    }
    return SaveTarget::disk(path("disk"));
}

void TestSaveTransaction::targets_data()
{
    QTest::addColumn<SaveTarget>("target");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("dir");
    QTest::newRow("in place") << SaveTarget::openFolder("/p/Hall") << "" << "/p/Hall";
    QTest::newRow("Save As") << SaveTarget::saveAs("/p/Hall.prj") << "/p/Hall.prj" << "/p/Hall";
    QTest::newRow("Save As, dotted name") << SaveTarget::saveAs("/p/a.b.prj") << "/p/a.b.prj" << "/p/a";
    QTest::newRow("Save As, empty base name") << SaveTarget::saveAs("/p/.prj") << "/p/.prj" << "";
    QTest::newRow("disk") << SaveTarget::disk("/media/u") << "/media/u/project.prj" << "/media/u/project";
    QTest::newRow("disk root with slash") << SaveTarget::disk("/media/u/") << "/media/u/project.prj"
                                          << "/media/u/project";
}

void TestSaveTransaction::targets()
{
    QFETCH(SaveTarget, target);
    QFETCH(QString, marker);
    QFETCH(QString, dir);
    QCOMPARE(target.inPlace, marker.isEmpty());
    QCOMPARE(target.marker, marker);
    QCOMPARE(target.dir, dir);
}

void TestSaveTransaction::checkRefuses_data()
{
    QTest::addColumn<QString>("name");        // marker chosen, below the temporary folder
    QTest::addColumn<QString>("setup");       // what is there before
    QTest::addColumn<sf::Kind>("refusal");
    QTest::addColumn<QString>("named");       // the file the refusal names
    QTest::newRow("nothing there") << "Site.prj" << "" << sf::Kind{sf::None{}} << "";
    QTest::newRow("empty folder") << "Site.prj" << "empty folder" << sf::Kind{sf::None{}} << "";
    QTest::newRow("project folder") << "Site.prj" << "project" << sf::Kind{sf::None{}} << "";
    QTest::newRow("empty base name") << ".prj" << "" << sf::Kind{sf::EmptyName{}} << ".prj";
    QTest::newRow("folder of documents") << "Site.prj" << "documents" << sf::Kind{sf::ForeignFolder{}} << "Site";
    QTest::newRow("file named like the folder") << "Site.prj" << "file" << sf::Kind{sf::ForeignFolder{}} << "Site";
    // A link is said as such, whatever it leads to.
    QTest::newRow("folder is a link to a project") << "Site.prj" << "folder link" << sf::Kind{sf::Link{}} << "Site";
    QTest::newRow("folder is a link to nothing") << "Site.prj" << "broken link" << sf::Kind{sf::Link{}} << "Site";
    QTest::newRow("marker is a link") << "Site.prj" << "marker link" << sf::Kind{sf::Link{}} << "Site.prj";
    QTest::newRow("marker is a folder") << "Site.prj" << "marker folder" << sf::Kind{sf::ForeignFolder{}} << "Site";
    // What a look finds while another copy writes there (its files come and
    // go as it saves) decides nothing: its lock does.
    QTest::newRow("folder another copy holds while it writes")
        << "Site.prj" << "held, writing" << sf::Kind{sf::InUse{}} << "Site";
}

// A refused target is left alone, and so is the handler.
void TestSaveTransaction::checkRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, setup);
    QFETCH(sf::Kind, refusal);
    QFETCH(QString, named);
    if (setup == "empty folder")
        QVERIFY(QDir().mkdir(path("Site")));
    if (setup == "project" || setup == "folder link")
        oldProject(setup == "project" ? "Site" : "Real");
    if (setup == "documents")
        writeFile(path("Site/letter.txt"), "keep me");
    if (setup == "file")
        writeFile(path("Site"), "keep me");
    if (setup == "folder link")
        QVERIFY(QFile::link(path("Real"), path("Site")));
    if (setup == "broken link")
        QVERIFY(QFile::link(path("Gone"), path("Site")));
    if (setup == "marker link")
        QVERIFY(QFile::link(path("user.png"), path("Site.prj")));
    if (setup == "marker folder")
        QVERIFY(QDir().mkdir(path("Site.prj")));
    ProjectLock otherCopy;
    if (setup == "held, writing") {
        writeFile(path("Site/images/switch/101.png.gone"), "a name the walk meets as it changes");
        QCOMPARE(otherCopy.lock(path("Site")), ProjectLock::Taken);
    }
    const QMap<QString, QByteArray> before = fileTree(m_tmp->path());

    RecordingNotifier rec;
    DatabaseHandler h;
    h.setProjectPath(path("Mine.prj"));
    SaveTransaction save(h, SaveTarget::saveAs(path(name)));
    QCOMPARE(save.check(), is<sf::None>(refusal));
    QCOMPARE(save.failure().kind().index(), refusal.index());
    if (is<sf::None>(refusal))
        return;
    QCOMPARE(save.failure().file(), path(named));
    if (const auto *link = save.failure().as<sf::Link>())
        QCOMPARE(link->to, setup == "marker link" ? path("user.png") : setup == "folder link" ? path("Real") : path("Gone"));
    QVERIFY(!save.stage());
    QCOMPARE(save.failure().kind().index(), refusal.index());
    save.rollback();
    QCOMPARE(fileTree(m_tmp->path()), before);
    QCOMPARE(h.getProjectFileName(), path("Mine.prj"));
    QVERIFY(rec.messages.isEmpty());
}

void TestSaveTransaction::failedStepLeavesTargetAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<sf::Kind>("failing");   // None: staged, then given up without a record
    for (const QString &kind : targetKinds) {
        QList<std::pair<const char *, sf::Kind>> steps{{"version file fails", sf::Version{}},
                                                       {"generation mark fails", sf::Generation{}},
                                                       {"database write fails", sf::Database{}},
                                                       {"given up after staging", sf::None{}}};
        if (kind == "in place")
            steps << std::pair{"an image folder cannot be made", sf::Kind{sf::Folder{}}}
                  << std::pair{"database cannot be opened", sf::Kind{sf::Connect{}}};
        else
            steps << std::pair{"marker fails", sf::Kind{sf::Marker{}}};
        for (const auto &[what, step] : std::as_const(steps))
            QTest::newRow(qPrintable(kind + ", " + what)) << kind << step;
    }
}

// Whatever step fails, rolling back leaves every file as it was (no marker,
// no folder, no staging folder, no half-written file) and points the handler
// at the folder it had; nothing is reported (the caller says why).
void TestSaveTransaction::failedStepLeavesTargetAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(sf::Kind, failing);
    DatabaseHandler h;
    const SaveTarget target = prepare(kind, h);
    if (is<sf::Folder>(failing)) {
        QVERIFY(QDir(target.dir + "/images/switch").removeRecursively());
        writeFile(target.dir + "/images/switch", "a file where a folder belongs");
    }
    if (is<sf::Connect>(failing))
        QVERIFY(QDir().mkdir(target.dir + "/panel.db-journal"));
    if (is<sf::Database>(failing))
        h.setTableSteps(failingTables());
    std::optional<FullDisk> full;
    if (is<sf::Version>(failing))
        full.emplace(safefile::Step::Write, "/version");
    if (is<sf::Marker>(failing))
        full.emplace(safefile::Step::Write, ".prj");
    if (is<sf::Generation>(failing))
        full.emplace(safefile::Step::Write, "/.panel.saved");
    const QMap<QString, QByteArray> before = fileTree(m_tmp->path());
    const QString projectFile = h.getProjectFileName();
    const bool hadFolder = h.hasProjectFolder();

    RecordingNotifier rec;
    {
        SaveTransaction save(h, target);
        QVERIFY(save.check());
        confirmAsked(save);
        const bool staged = save.stage();
        QCOMPARE(staged, is<sf::Database>(failing) || is<sf::Marker>(failing) || is<sf::Generation>(failing)
                             || is<sf::None>(failing));
        if (staged && !is<sf::None>(failing))
            QVERIFY(!save.commit(record({"Hall", "Kitchen"}, path("user.png"))));
        QCOMPARE(save.failure().kind().index(), failing.index());
        QVERIFY(!save.isCommitted());
        if (is<sf::Version>(failing) || is<sf::Marker>(failing) || is<sf::Generation>(failing))
            QVERIFY2(reasonOf(save.failure()).contains(qt_error_string(ENOSPC)), qPrintable(reasonOf(save.failure())));
        if (is<sf::Database>(failing))
            QVERIFY(reasonOf(save.failure()).contains("injected"));
        if (is<sf::Connect>(failing))
            QVERIFY2(reasonOf(save.failure()).contains("panel.db-journal"), qPrintable(reasonOf(save.failure())));
        if (!is<sf::None>(failing))
            save.rollback();   // else the transaction rolls back as it goes
    }
    full.reset();
    QCOMPARE(fileTree(m_tmp->path()), before);
    QCOMPARE(h.getProjectFileName(), projectFile);
    QCOMPARE(h.hasProjectFolder(), hadFolder);
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
    QCOMPARE(rec.titles(), QStringList());
}

void TestSaveTransaction::namesOneOnFatStopEverySave_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : targetKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// Two screen-saver pictures whose names differ only in case would be one
// on the panel's or a stick's FAT: the save stops before it writes anything.
void TestSaveTransaction::namesOneOnFatStopEverySave()
{
    QFETCH(QString, kind);
    DatabaseHandler h;
    const SaveTarget target = prepare(kind, h);
    writeFile(path("screensaver_dir/a.png"), "a");
    writeFile(path("screensaver_dir/BILD.png"), "upper");
    writeFile(path("screensaver_dir/Bild.png"), "mixed");
    const QMap<QString, QByteArray> before = fileTree(m_tmp->path());
    const QString projectFile = h.getProjectFileName();

    RecordingNotifier rec;
    SaveTransaction save(h, target);
    QVERIFY(!save.check());
    QVERIFY(save.failure().is<sf::NameClash>());
    const auto *clash = save.failure().as<savefailure::NameClash>();
    QVERIFY(clash);
    QStringList named{clash->file, clash->other};
    named.sort();
    QCOMPARE(named, QStringList({"screensaver_dir/BILD.png", "screensaver_dir/Bild.png"}));
    QVERIFY(!save.stage());
    save.rollback();
    QCOMPARE(fileTree(m_tmp->path()), before);
    QCOMPARE(h.getProjectFileName(), projectFile);
    QVERIFY(rec.messages.isEmpty());
}

void TestSaveTransaction::commitReplacesTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keepsOldFiles");   // the old project's own picture stays
    for (const QString &kind : targetKinds)
        QTest::newRow(qPrintable(kind)) << kind << (kind == "in place");
}

// A commit leaves the project complete in the target's folder, the handler
// pointing there and holding it (but after a copy), the marker written (kept
// in place) and no staging folder;
// the project read back names the pictures as saved in that folder.
void TestSaveTransaction::commitReplacesTarget()
{
    QFETCH(QString, kind);
    QFETCH(bool, keepsOldFiles);
    DatabaseHandler h;
    const SaveTarget target = prepare(kind, h);
    const QString dir = target.dir;
    const QByteArray oldMarker = readFile(dir + ".prj");
    const QString projectFile = h.getProjectFileName();

    RecordingNotifier rec;
    SaveTransaction save(h, target);
    stageConfirmed(save);
    QVERIFY(save.commit(record({"Hall", "Kitchen"}, path("user.png"))));
    QVERIFY(save.isCommitted());
    QVERIFY(save.failure().is<sf::None>());
    save.rollback();   // nothing to undo once committed

    // A copy leaves the handler at the project it had.
    QCOMPARE(h.getProjectFileName(), target.copy ? projectFile : dir + ".prj");
    QCOMPARE(h.held().projectLock().covers(dir), !target.copy);
    QVERIFY(h.hasProjectFolder());
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
    QCOMPARE(savedPages(dir), (QStringList{"Hall", "Kitchen"}));
    QCOMPARE(readFile(dir + "/version"), versionText());
    if (target.inPlace)
        QCOMPARE(readFile(dir + ".prj"), oldMarker);
    else
        QVERIFY(readFile(dir + ".prj").startsWith("#" + QByteArray(49, '-') + "\n#\n# Project created by "));
    QCOMPARE(QFileInfo::exists(dir + "/images/switch/100.png"), keepsOldFiles);
    // Saved into the folder, what the desktop left there stays.
    if (kind.endsWith("shown"))
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(readFile(path("Site/" + it.key())), it.value());
    if (kind == "disk holding an earlier copy") {
        QCOMPARE(readFile(path("disk/notes.txt")), QByteArray("the user's own"));
        QCOMPARE(readFile(path("disk/images/switch/100.png")), QByteArray("the user's own, beside the project"));
    }
    QCOMPARE(hiddenEntries(QFileInfo(dir).path()), QStringList());

    QVERIFY(save.savedProject().has_value());
    const QString background = save.savedProject()->general_s.general.general_backgound;
    QVERIFY2(background.startsWith(dir + "/images/"), qPrintable(background));
    QCOMPARE(readFile(background), QByteArray("user picture"));
    QVERIFY(rec.messages.isEmpty());
}

void TestSaveTransaction::writesOnlyWhatWasConfirmed_data()
{
    QTest::addColumn<QString>("site");      // Site when looked at: "project" or "none"
    QTest::addColumn<bool>("confirmed");    // what the look found, confirmed
    QTest::addColumn<QString>("meanwhile"); // at Site between the look and stage()
    QTest::addColumn<bool>("staged");
    QTest::newRow("a project not confirmed") << "project" << false << "" << false;
    QTest::newRow("a project confirmed") << "project" << true << "" << true;
    QTest::newRow("a project confirmed, saved again meanwhile") << "project" << true << "saved" << false;
    QTest::newRow("a project confirmed, emptied meanwhile") << "project" << true << "emptied" << true;
    QTest::newRow("nothing there, a project saved there meanwhile") << "none" << false << "saved" << false;
    QTest::newRow("a project confirmed, gone and the file chosen written meanwhile")
        << "project" << true << "the file chosen" << false;
}

// A save as Site.v2.prj carries what the installer confirmed: stage()
// writes nothing, not even its lock, where that is not confirmed, nor
// where its look under the lock finds more (its lock let go, the project
// as it was); it says what it found, and once that is confirmed stages.
void TestSaveTransaction::writesOnlyWhatWasConfirmed()
{
    QFETCH(QString, site);
    QFETCH(bool, confirmed);
    QFETCH(QString, meanwhile);
    QFETCH(bool, staged);
    DatabaseHandler h;
    h.setProjectPath(path("Mine.prj"));
    if (site == "project")
        oldProject("Site");
    SaveTransaction save(h, SaveTarget::saveAs(path("Site.v2.prj")));
    QVERIFY(save.check());
    QCOMPARE(save.toConfirm().has_value(), site == "project");
    if (confirmed)
        confirmAsked(save);
    if (meanwhile == "saved") {
        if (site != "project")
            oldProject("Site");
        writeFile(path("Site/.panel.saved"), QByteArray::number(generationMarkIn(path("Site")).number + 1) + '\n');
    }
    if (meanwhile == "emptied") {
        QVERIFY(QDir(path("Site")).removeRecursively());
        QVERIFY(QDir().mkdir(path("Site")));
    }
    if (meanwhile == "the file chosen") {
        QVERIFY(QDir(path("Site")).removeRecursively());
        writeFile(path("Site.v2.prj"), markerText(QDateTime::currentDateTime()));
    }
    const QMap<QString, QByteArray> before = fileTree(m_tmp->path());
    int lockCalls = 0;
    ProjectLock::setTestHook([&lockCalls](ProjectLock::Call, const QString &) {
        ++lockCalls;
        return 0;
    });
    const bool stagedNow = save.stage();
    ProjectLock::setTestHook({});
    QCOMPARE(stagedNow, staged);
    QCOMPARE(lockCalls == 0, site == "project" && !confirmed);
    if (staged) {
        QVERIFY(save.commit(record({"Hall", "Kitchen"}, QString())));
        QCOMPARE(savedPages(path("Site")), (QStringList{"Hall", "Kitchen"}));
        return;
    }
    QVERIFY(save.failure().is<sf::Unconfirmed>());
    QCOMPARE(save.failure().file(), path("Site"));
    QCOMPARE(fileTree(m_tmp->path()), before);
    QCOMPARE(int(ProjectLock::lookIn(path("Site")).state), int(ProjectLock::Look::Free));
    // What it found is asked: the project as it is now, opened by Site.prj,
    // or the file chosen, which exists now.
    const std::optional<TargetLook> asked = save.toConfirm();
    QVERIFY(asked.has_value());
    if (meanwhile == "the file chosen") {
        QCOMPARE(int(asked->kind), int(TargetLook::Empty));   // the folder the save made, taken away again
        QVERIFY(!QFileInfo::exists(path("Site")));
        QVERIFY(asked->chosenExists);
    } else {
        QCOMPARE(int(asked->kind), int(TargetLook::Project));
        QCOMPARE(asked->opening, QStringList{path("Site.prj")});
        QCOMPARE(asked->mark.number, generationMarkIn(path("Site")).number);
    }
    save.confirm(*asked);
    QVERIFY(save.stage());
    QVERIFY(save.commit(record({"Hall", "Kitchen"}, QString())));
    QCOMPARE(savedPages(path("Site")), (QStringList{"Hall", "Kitchen"}));
}

// A replacement whose lock did not come along to the name (another program
// put its own file there): the project is saved, but the save is given up,
// neither committed nor taken back.
void TestSaveTransaction::lostLockGivesTheSaveUp()
{
    DatabaseHandler h;
    const SaveTarget target = prepare("new project replacing a project", h);
    SaveTransaction save(h, target);
    stageConfirmed(save);
    safefile::setFailureHook([&](safefile::Step step, const QString &) {
        if (step == safefile::Step::Exchange) {
            const QStringList built = QDir(m_tmp->path()).entryList({".Site.saving-*"}, QDir::Dirs | QDir::Hidden);
            const QString lock = ProjectLock::pathIn(path(built.value(0)));
            QFile::remove(lock);
            writeFile(lock, "another program's");
        }
        return 0;
    });
    QVERIFY(!save.commit(record({"Hall", "Kitchen"}, path("user.png"))));
    safefile::setFailureHook({});
    QVERIFY(save.failure().is<sf::LockLost>());
    QVERIFY(!save.isCommitted());
    save.rollback();
    QCOMPARE(savedPages(target.dir), (QStringList{"Hall", "Kitchen"}));
    QCOMPARE(readFile(ProjectLock::pathIn(target.dir)), QByteArray("another program's"));
    QVERIFY(!h.held().isLocked());
}

// Another save of Site lands as this one exchanges its folder with Site
// (its database written anew, marked above this save), and the exchange
// that would put Site back is refused: that newer save, not the folder
// confirmed, stays whole beside the project (keptAside()), never taken
// apart.
void TestSaveTransaction::newerSaveThatCannotGoBackStaysWhole()
{
    DatabaseHandler h;
    const SaveTarget target = prepare("new project replacing a project", h);
    SaveTransaction save(h, target);
    stageConfirmed(save);
    int exchanges = 0;
    safefile::setFailureHook([&](safefile::Step step, const QString &) {
        if (step != safefile::Step::Exchange)
            return 0;
        if (++exchanges > 1)
            return EIO;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("landing"));
            db.setDatabaseName(path("Site/panel.db"));
            QSqlQuery q(db);
            if (!db.open() || !q.exec(QStringLiteral("update page_name set page_name = 'Later'")))
                return EINVAL;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("landing"));
        writeFile(path("Site/.panel.saved"), QByteArray::number(generationMarkIn(path("Site")).number + 7) + '\n');
        return 0;
    });
    QVERIFY(save.commit(record({"Hall", "Kitchen"}, QString())));
    safefile::setFailureHook({});
    QCOMPARE(exchanges, 2);
    QCOMPARE(savedPages(target.dir), (QStringList{"Hall", "Kitchen"}));
    const QString kept = save.keptAside();
    QVERIFY2(kept.startsWith(path(".Site.kept-")), qPrintable(kept));
    QString landed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept"));
        db.setDatabaseName(kept + "/panel.db");
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select page_name from page_name")) && q.next())
            landed = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kept"));
    QCOMPARE(landed, QStringLiteral("Later"));
}

QTEST_GUILESS_MAIN(TestSaveTransaction)
#include "tst_savetransaction.moc"
