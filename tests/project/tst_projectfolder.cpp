// Project folder, image copies, the project connection, and the writer and
// loader frames (drop list, page_layouts, rollback, two-phase image copy).

#include "heldfile.h"
#include "projectfiles.h"
#include "projectroundtrip.h"
#include "pseudotranslator.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/records.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"
#include "project/folderlook.h"
#include "project/killedsaves.h"
#include "project/projectfolder.h"
#include "project/projectloader.h"
#include "project/projectlock.h"
#include "project/projectwriter.h"
#include "project/savetransaction.h"
#include "project/tablesteps.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

using namespace project;

namespace {

// Only the presence of this variable counts: initTestCase() tests whether it is set and does not
// read its value, so the "1" that markerLeftoversKnownByContentAndWriter() puts into the child's
// environment could be any text. It must not be set in the environment of a normal run, which
// would then wait for input and run no test.
const char *const ChildVar = "PROJECTFOLDER_CHILD";

// The list holds SQLite's own sqlite_sequence table too, once a table with AUTOINCREMENT exists,
// so callers that compare it with the program's tables have to leave that name out. A failed query
// gives an empty list, the same as a database without tables.
QStringList tableNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    q.exec(QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Gives the columns of whatever row SQLite returns first, so it suits tables of one row. A missing
// table and an empty one both give an empty list; callers read it with value(i), which then gives
// an invalid QVariant and so 0, not a crash. The table name is pasted into the SQL and has to be a
// plain identifier.
QList<QVariant> firstRow(QSqlDatabase db, const QString &table)
{
    QList<QVariant> row;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("select * from ") + table) && q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
    }
    return row;
}

// The standard table steps with one step replaced.
TableRegistry tablesWith(const TableStep &step)
{
    TableRegistry tables = standardTableSteps();
    // The step is registered for the KNX schema alone, so a test that relies on it must write or
    // load with a panel type of that schema; the callers use types 0 and 1.
    tables.add(Schema::Knx, step);
    return tables;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so each row starts in an empty temporary
// folder that is also the current directory; that is why the tests can name files such as
// "Site/panel.db" relatively. The usual path through a test is to lay out files or a database, run
// one call of the project code on them, then compare the files, rows and errors left. Tests that
// set process-wide failure hooks have to clear them themselves, since cleanup() does not.
class TestProjectFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setProjectPath_data();
    void setProjectPath();
    void removeTreeKeepsLinkTargets();
    void recognisesOnlyProjectFolders_data();
    void recognisesOnlyProjectFolders();
    void whatAFolderIs_data();
    void whatAFolderIs();
    void fuseHiddenNames_data();
    void fuseHiddenNames();
    void writtenPictureNames_data();
    void writtenPictureNames();
    void markerLeftoversKnownByContentAndWriter_data();
    void markerLeftoversKnownByContentAndWriter();
    void stagingFilesOfAHeldFolder_data();
    void stagingFilesOfAHeldFolder();
    void foldersBesideThatNoSaveLeftStay_data();
    void foldersBesideThatNoSaveLeftStay();
    void othersContentUnderTheProgramsNames_data();
    void othersContentUnderTheProgramsNames();
    void generationsRenumberedAtTheBound_data();
    void generationsRenumberedAtTheBound();
    void screensaverCopy();
    void connectRefusesNonSqlite();
    void panelType_data();
    void panelType();

    void pageLayouts_data();
    void pageLayouts();
    void dropListRemovesOtherSchema_data();
    void dropListRemovesOtherSchema();
    void failedStepRollsBack();
    void failedWriteSaysWhyAlone_data();
    void failedWriteSaysWhyAlone();
    void imagesTwoPhase();
    void imagesReplacedOnlyByACommittedSave_data();
    void imagesReplacedOnlyByACommittedSave();
    void loaderLayoutsAndProtocol_data();
    void loaderLayoutsAndProtocol();
    void loaderResetsRecord();
    void loaderAbortsOnReadError();
    void crafedImageNumbers_data();
    void crafedImageNumbers();

private:
    QSqlDatabase openDb(const QString &file);
    // Owned here: made in init() and deleted in cleanup(), so the pointer is valid only while a
    // test row runs. Deleting it removes the folder with everything the row left there.
    QTemporaryDir *m_tmp = nullptr;
    // The directory the program stood in before init() moved it, restored by cleanup() before the
    // temporary folder goes.
    QString m_oldCwd;
};

// Qt Test calls this before the first test, which makes it the place where a child started by
// markerLeftoversKnownByContentAndWriter() can turn aside: it never gets to a test of its own. A
// normal run only sets the path of the catalogue, which has to be known before a test asks for
// panel sizes.
void TestProjectFolder::initTestCase()
{
    // A child: a copy of this program that runs until its input closes.
    if (qEnvironmentVariableIsSet(ChildVar)) {
        // The read blocks, and the process with its number stays alive, until the parent closes
        // the pipe; read() then returns 0 and the loop ends. An error, -1, ends it as well, so the
        // child cannot spin. _exit() leaves at once, without Qt Test's summary or any destructors.
        char c = 0;
        while (::read(0, &c, 1) > 0) {
        }
        ::_exit(0);
    }
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
}

// A failed check here makes Qt Test skip the row's test function, so no test goes on to write into
// the directory the program was started from.
void TestProjectFolder::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    // Read before setCurrent(), as afterwards it would name the temporary folder and cleanup()
    // would have nothing to go back to.
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
}

// The order matters: first the connection that may hold a file in the folder open, then the
// current directory, then the folder itself.
void TestProjectFolder::cleanup()
{
    // The tests' QSqlDatabase and QSqlQuery objects are locals and gone by now; with one still
    // alive Qt would warn that the connection is in use. For rows that never called openDb() the
    // name is unknown and the call does nothing.
    QSqlDatabase::removeDatabase(QStringLiteral("tst"));
    // Leaving first keeps the process from standing in a removed directory, where the next init()
    // could not read a usable current path.
    QDir::setCurrent(m_oldCwd);
    delete m_tmp;
    m_tmp = nullptr;
}

// Opens the connection that cleanup() removes by the same name, "tst". SQLite creates a missing
// file. The result of open() is not checked here, as QVERIFY cannot be used in a function that
// returns a value; a failure shows in the caller's first query. One connection at a time: a second
// call under the same name would replace the first.
QSqlDatabase TestProjectFolder::openDb(const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst"));
    db.setDatabaseName(file);
    db.open();
    return db;
}

// Makes each of files in folder: "<path>=<content>", where "<db:table>" is
// a database with that table (none for "<db:>"), "<dir>" a folder,
// "<fifo>" a FIFO and "<link:target>" a link to target.
void TestProjectFolder::setProjectPath_data()
{
    // The folder's name ends at the first dot of the file name, while the marker keeps the whole
    // name: "/work/main.backup.prj" gives the folder "/work/main" but stays the marker. A path
    // without a folder part gets "./" in front of the folder only. With nothing before the first
    // dot there is no folder name, so the path is refused and both names fall back to "untitled".
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("marker");   // what the project is named by
    QTest::newRow("plain") << "/p/Hall.prj" << true << "/p/Hall" << "/p/Hall.prj";
    QTest::newRow("several dots") << "/work/main.backup.prj" << true << "/work/main" << "/work/main.backup.prj";
    QTest::newRow("no folder part") << "a.b.prj" << true << "./a" << "a.b.prj";
    QTest::newRow("folder itself") << "/p/Hall" << true << "/p/Hall" << "/p/Hall.prj";
    QTest::newRow("empty base name") << "/p/.prj" << false << "untitled" << "untitled.prj";
    QTest::newRow("only suffix") << ".prj" << false << "untitled" << "untitled.prj";
}

// A refused path must show in two ways at once, in the return value and in hasProjectFolder(),
// while the two names still hold their fallback. The paths derived from the folder are compared
// for accepted rows only.
void TestProjectFolder::setProjectPath()
{
    QFETCH(QString, file);
    QFETCH(bool, accepted);
    QFETCH(QString, dir);
    QFETCH(QString, marker);
    DatabaseHandler h;
    QCOMPARE(h.setProjectPath(file), accepted);
    QCOMPARE(h.getProjectDirName(), dir);
    QCOMPARE(h.hasProjectFolder(), accepted);
    QCOMPARE(h.getProjectFileName(), marker);
    if (accepted) {
        QCOMPARE(h.getDatabaseFileName(), dir + "/panel.db");
        QCOMPARE(h.paths().folder(ImageFolder::Catalog), dir + "/images/catalog");
    }
}

// The project tree holds one link to a folder and one to a file, both leading out of it.
// removeTree() has to remove the links themselves; following the first would empty "outside",
// which the two files kept there would show.
void TestProjectFolder::removeTreeKeepsLinkTargets()
{
    QDir().mkpath("outside/sub");
    writeFile("outside/keep.txt", "x");
    writeFile("outside/sub/keep2.txt", "x");
    QDir().mkpath("prj/images/switch");
    writeFile("prj/panel.db", "");
    // The targets are given as absolute paths because a relative target is resolved from the
    // folder the link lies in, not from the current directory.
    QVERIFY(QFile::link(m_tmp->path() + "/outside", m_tmp->path() + "/prj/images/switch/link"));
    QVERIFY(QFile::link(m_tmp->path() + "/outside/keep.txt", m_tmp->path() + "/prj/images/file.png"));
    QVERIFY(removeTree(m_tmp->path() + "/prj"));
    QVERIFY(!QFileInfo::exists("prj"));
    QVERIFY(QFileInfo::exists("outside/keep.txt"));
    QVERIFY(QFileInfo::exists("outside/sub/keep2.txt"));
}

void TestProjectFolder::recognisesOnlyProjectFolders_data()
{
    // The test writes "x" into each of these files, so the rows differ by names and places only. A
    // path such as "panel.db/letter.odt" makes a folder of the name before the slash, which is how
    // a row gets a folder where the program would have a file.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("project");
    // To count as a project the folder needs panel.db or version, and beyond that nothing but
    // names the program writes, apart from desktops' files. "images/switch/100.png" passes as a
    // written picture name; "images/x.png" does not.
    QTest::newRow("project") << QStringList{"panel.db", "version", "images/switch/100.png"} << true;
    QTest::newRow("version only") << QStringList{"version", "images/switch/s_100.png"} << true;
    QTest::newRow("a picture of the user's in images") << QStringList{"version", "images/x.png"} << false;
    QTest::newRow("photos deeper inside") << QStringList{"panel.db", "images/photos/holiday.jpg"} << false;
    QTest::newRow("foreign file") << QStringList{"panel.db", "notes.txt"} << false;
    QTest::newRow("no marker") << QStringList{"images/switch/100.png"} << false;
    QTest::newRow("documents") << QStringList{"letter.odt", "photo.jpg"} << false;
    QTest::newRow("panel.db is a folder") << QStringList{"version", "panel.db/letter.odt"} << false;
    // What desktops leave where they showed a folder decides nothing.
    QTest::newRow("a project a desktop has shown")
        << QStringList{"panel.db",  "version",    ".DS_Store",        "._panel.db",  "Thumbs.db", "ehthumbs.db",
                       "desktop.ini", ".directory", "images/Thumbs.db", "images/._switch", "images/switch/._100.png",
                       "images/switch/100.png", "images/screensaver/Thumbs.db"}
        << true;
    QTest::newRow("Windows's names in capitals, as on a disk without long names")
        << QStringList{"panel.db", "THUMBS.DB", "DESKTOP.INI", "images/switch/EHTHUMBS.DB"} << true;
    QTest::newRow("the user's file beside a desktop's") << QStringList{"panel.db", ".DS_Store", "notes.txt"} << false;
    QTest::newRow("a desktop's name on a folder") << QStringList{"panel.db", ".DS_Store/notes.txt"} << false;
    QTest::newRow("names only like a desktop's") << QStringList{"panel.db", "._"} << false;
    QTest::newRow("names only like a desktop's, in images") << QStringList{"panel.db", "images/Thumbs.db.old"}
                                                           << false;
    // Names that are ignored do not count in favour either: with the desktop's files set aside
    // there is no database and no version file.
    QTest::newRow("a desktop's files alone") << QStringList{".DS_Store", "Thumbs.db", "images/switch/._100.png"}
                                             << false;
}

void TestProjectFolder::recognisesOnlyProjectFolders()
{
    QFETCH(QStringList, files);
    QFETCH(bool, project);
    for (const QString &f : files) {
        QDir().mkpath(QFileInfo("Hall/" + f).path());
        writeFile("Hall/" + f, "x");
    }
    // Judges the listing alone, with no marker to open the folder. The contents are not looked at
    // here: panel.db holds just "x", which is no database, and the row "project" is still expected
    // to pass. whatAFolderIs() covers the judgement by content.
    const FolderIs is = folderIs(entriesOf(folderContents(m_tmp->path() + "/Hall")), OpenedBy::Nothing);
    // Three of the values stand for a project; any other, such as Leftovers or Installers, counts
    // as no. The comparison is with a plain bool, so a row does not say which of the three it was.
    QCOMPARE(is == FolderIs::Uncommitted || is == FolderIs::Saved || is == FolderIs::Project, project);
}

void TestProjectFolder::whatAFolderIs_data()
{
    QTest::addColumn<QStringList>("files");   // in the folder Site, as makeFiles() makes them
    QTest::addColumn<int>("unmarked");        // what it is where no file opens it
    QTest::addColumn<int>("marked");          // ... where a file of the program's opens it
    // Stores the enum values as int, the type of the two columns, and the test converts its
    // results the same way. A failure therefore prints numbers, to be looked up in FolderIs.
    const auto row = [](const char *tag, const QStringList &files, FolderIs unmarked, FolderIs marked) {
        QTest::newRow(tag) << files << int(unmarked) << int(marked);
    };
    // Both strings are in the "path=content" form that makeFiles() takes, so rows can put them
    // straight into their lists.
    const QString picture = "images/switch/100.png=a picture";
    const QString version = "version=version 2.0.4";
    const FolderIs missing = FolderIs::Missing;
    const FolderIs installers = FolderIs::Installers;
    const FolderIs empty = FolderIs::Empty;
    const FolderIs leftovers = FolderIs::Leftovers;
    const FolderIs unsaved = FolderIs::Unsaved;
    const FolderIs saved = FolderIs::Saved;
    const FolderIs uncommitted = FolderIs::Uncommitted;
    const FolderIs project = FolderIs::Project;
    row("nothing at the name", {"<absent>"}, missing, missing);
    row("a file at the name", {"<file>"}, installers, installers);
    // Nothing, a lock, and what desktops leave: empty.
    row("an empty folder", {}, empty, empty);
    // A lock file is no sign of a save on its own: with image folders beside it the folder becomes
    // leftovers, as the row for these shows, but alone it leaves the folder empty.
    row("a lock", {".panel.lock=<lock>"}, empty, empty);
    row("a desktop's files", {".DS_Store=x", "Thumbs.db=x", ".panel.lock=<lock>"}, empty, empty);
    // What a save killed before its commit leaves: leftovers, or, where a
    // file opens the folder, a project of nothing saved.
    row("image folders only", {"images/switch=<dir>", "images/scene=<dir>", ".panel.lock=<lock>"}, leftovers, unsaved);
    row("a version file", {version, "images/switch=<dir>"}, leftovers, unsaved);
    // The mark in .panel.saved does not make a project saved. It stands here beside an empty
    // database and in the committed row beside a database with a panel type, and the database
    // decides.
    row("an empty database", {version, "panel.db=", ".panel.saved=3\n"}, leftovers, unsaved);
    row("a database without tables", {version, "panel.db=<db:>"}, leftovers, unsaved);
    // The name follows the pattern of a staging file: a dot, the final name, the writer's process
    // number, a dash and a counter, then ".saving". So it is read as a picture not yet in place,
    // unlike "100.png" itself, which would make the folder Uncommitted.
    row("a staged picture", {version, "panel.db=<db:>", "images/switch/.100.png.7-0.saving=x"}, leftovers, unsaved);
    // Saved: a database naming a panel type.
    row("a committed project", {version, "panel.db=<db:panel_type>", ".panel.saved=3\n"}, saved, saved);
    row("a committed project with a picture", {version, "panel.db=<db:panel_type>", picture}, saved, saved);
    row("a committed project a desktop has shown", {"panel.db=<db:panel_type>", ".DS_Store=x"}, saved, saved);
    // More than a killed save leaves, no committed project.
    row("a panel type table without a row", {version, "panel.db=<db:panel_type empty>"}, uncommitted, uncommitted);
    row("a picture and a version file", {version, picture}, uncommitted, uncommitted);
    // Differs from "a database without tables" by the finished picture alone, and that moves the
    // folder from Leftovers to Uncommitted: it holds more than a save killed before its commit
    // leaves.
    row("a picture beside a database without tables", {version, "panel.db=<db:>", picture}, uncommitted,
        uncommitted);
    // Not known to be committed or not.
    row("a journal and a version file", {version, "panel.db-journal=x"}, project, project);
    // A first page a killed writer left unwritten is no damage where its
    // journal puts the page back: the project the rollback gives.
    row("a zero first page beside a hot journal", {version, "panel.db=<db:panel_type>",
        "panel.db-journal=<hot journal>", "panel.db=<zeroed page>"}, saved, saved);
    // A database that cannot be read is a damaged project only beside a file opening it.
    row("bytes that are no database", {version, "panel.db=notes"}, installers, project);
    // A FIFO is not even a regular file, so here the marker does not turn the folder into a
    // damaged project as it does for the bytes in the row before. Opening one for reading could
    // also block without end, so the row would hang if the look opened it that way.
    row("an unreadable database", {version, "panel.db=<fifo>"}, installers, installers);
    // The installer's, or another program's: whatever opens it.
    row("the user's file beside a project", {version, "panel.db=<db:panel_type>", "notes.txt=x"}, installers,
        installers);
    // One file the program does not know is enough, with or without a project around it; compare
    // "a desktop's files", which leave the folder empty.
    row("the user's file in an empty folder", {"notes.txt=x"}, installers, installers);
    row("a version of another text", {"version=version 2.0.4 and my notes"}, installers, installers);
    row("a mark of another text", {".panel.saved=my notes"}, installers, installers);
    row("another program's database", {"panel.db=<db:widgets>"}, installers, installers);
    row("a database in write-ahead-log mode", {"panel.db=<wal db:panel_type>"}, installers, installers);
    // Compare "a picture and a version file": the same picture with a version file beside it is
    // Uncommitted. The picture's name alone does not prove where it came from.
    row("a picture without a database or version file", {picture}, installers, installers);
}

// What a folder is, one value, from the rule written above folderIs()
// (folderlook.h): by what its entries, its texts and its database hold,
// and by whether a file of the program's opens it.
void TestProjectFolder::whatAFolderIs()
{
    QFETCH(QStringList, files);
    QFETCH(int, unmarked);
    QFETCH(int, marked);
    const QString site = m_tmp->filePath("Site");
    if (files == QStringList{"<file>"})
        writeFile(site, "notes");
    else if (files != QStringList{"<absent>"} && QDir().mkpath(site))
        makeFiles(site, files);
    // A failed check inside a helper returns from the helper only, so the test has to ask and stop
    // here; otherwise it would judge a folder that was made in part. The other tests that use
    // makeFiles() and ask this do so for the same reason.
    if (QTest::currentTestFailed())
        return;
    // The folder is looked at once and the same look judged twice, so a difference between the two
    // results can come from the marker alone and not from a change on disk.
    const FolderLook look = lookAtFolder(site);
    QCOMPARE(int(folderIs(look, OpenedBy::Nothing)), unmarked);
    QCOMPARE(int(folderIs(look, OpenedBy::ProgramsMarker)), marked);
}

// What a FUSE file system names a file removed while open, and names
// close to it that are somebody's files.
void TestProjectFolder::fuseHiddenNames_data()
{
    // The one accepted form is ".fuse_hidden" followed by exactly 16 hex digits in lower case and
    // nothing more: "0000000a00000001" passes, while 15 or 17 digits, an "A" or an added ".png" do
    // not. The strictness is what keeps files with similar names from being taken for a removed
    // one.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("fuse");
    QTest::newRow("as FUSE writes it") << QByteArray(".fuse_hidden0000000a00000001") << true;
    QTest::newRow("every hex digit") << QByteArray(".fuse_hidden0123456789abcdef") << true;
    QTest::newRow("the prefix alone") << QByteArray(".fuse_hidden") << false;
    QTest::newRow("no hex digit") << QByteArray(".fuse_hiddenX") << false;
    QTest::newRow("not hidden") << QByteArray("fuse_hidden0") << false;
    QTest::newRow("not hidden, 16 digits") << QByteArray("fuse_hidden0000000a00000001") << false;
    QTest::newRow("15 digits") << QByteArray(".fuse_hidden0000000a0000001") << false;
    QTest::newRow("17 digits") << QByteArray(".fuse_hidden0000000a000000001") << false;
    QTest::newRow("capital digit") << QByteArray(".fuse_hidden0000000A00000001") << false;
    QTest::newRow("a letter past f") << QByteArray(".fuse_hidden0000000g00000001") << false;
    QTest::newRow("an ending after it") << QByteArray(".fuse_hidden0000000a00000001.png") << false;
    QTest::newRow("a start before it") << QByteArray("x.fuse_hidden0000000a00000001") << false;
}

void TestProjectFolder::fuseHiddenNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, fuse);
    QCOMPARE(isFuseHiddenName(name), fuse);
}

// The names the writer gives pictures, which the judging of a folder takes
// for the program's own, and names close to them that are not.
void TestProjectFolder::writtenPictureNames_data()
{
    // The rows spell out the form: an optional prefix of lower-case letters, which may end in a
    // digit, and a bar; then digits; then ".png". So "icon3_100.png" splits into "icon3_" and 100.
    // A name accepted too freely would let a user's picture pass as the program's, and a name
    // refused wrongly would turn a project into a foreign folder.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("number") << "101.png" << true;
    QTest::newRow("state prefix") << "s_101.png" << true;
    QTest::newRow("prefix with its digit") << "icon3_100.png" << true;
    QTest::newRow("longer prefix") << "back_7.png" << true;
    QTest::newRow("no number") << "s_.png" << false;
    QTest::newRow("prefix without letters") << "3_100.png" << false;
    QTest::newRow("bar without prefix") << "_100.png" << false;
    QTest::newRow("digit inside the letters") << "ic3on_100.png" << false;
    QTest::newRow("capital prefix") << "S_101.png" << false;
    QTest::newRow("two prefixes") << "s_o_101.png" << false;
    QTest::newRow("letter in the number") << "10a.png" << false;
    QTest::newRow("capital ending") << "101.PNG" << false;
    QTest::newRow("other ending") << "101.jpg" << false;
    QTest::newRow("ending only") << ".png" << false;
    QTest::newRow("a blank") << "101 .png" << false;
    QTest::newRow("staged beside it") << "101.png.tmp" << false;
    // A Unicode-aware test such as QChar::isDigit() would accept this character, so the number has
    // to be checked against 0 to 9.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa1.png") << false;
}

void TestProjectFolder::writtenPictureNames()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    QCOMPARE(isWrittenPictureName(name), written);
}

void TestProjectFolder::markerLeftoversKnownByContentAndWriter_data()
{
    QTest::addColumn<QString>("marker");    // beside Site: of the folder X (X.prj, X.v2.prj), or Site.prj
    QTest::addColumn<QByteArray>("text");   // what the staging file of the marker holds
    // Its writer, an ended process: "gone"; "at work" while it holds the
    // file. Where the disk has no locks, what the lock of X names: the
    // writer, "ended here"; a copy of this program "running here" under the
    // writer's number; the writer's number on "another computer"; "another"
    // process than the writer.
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("goes");
    // A fixed date gives the same marker text on each run, so the cut positions below fall in the
    // same places.
    const QByteArray marker = markerText(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // The offset just past the first line break. left(firstLine) therefore keeps the whole first
    // line, left(firstLine - 10) ends inside it, and left(firstLine + 12) reaches into the second.
    // The rows show that the first line has to be whole before a file is known as a marker.
    const qsizetype firstLine = marker.indexOf('\n') + 1;
    const QString x = "X.prj";
    // For the marker of another folder an empty staging file tells nothing and stays, while the
    // same empty file under the project's own name goes, as the row "the project's own, nothing"
    // expects.
    QTest::newRow("nothing") << x << QByteArray() << "gone" << false;
    QTest::newRow("#") << x << QByteArray("#") << "gone" << false;
    QTest::newRow("its first line cut short") << x << marker.left(firstLine - 10) << "gone" << false;
    QTest::newRow("cut after its first line") << x << marker.left(firstLine) << "gone" << true;
    QTest::newRow("cut inside its head") << x << marker.left(firstLine + 12) << "gone" << true;
    QTest::newRow("whole") << x << marker << "gone" << true;
    // A marker cut short is accepted but one with more after it is not: the added text may be
    // somebody's notes, and the file has to stay whole.
    QTest::newRow("whole, with notes after it") << x << marker + QByteArray(300, 'n') << "gone" << false;
    QTest::newRow("another file's text") << x << QByteArray("notes\n") << "gone" << false;
    QTest::newRow("whole, its writer at work") << x << marker << "at work" << false;
    QTest::newRow("no locks, its writer ended here") << x << marker << "ended here" << true;
    QTest::newRow("no locks, its writer running here") << x << marker << "running here" << false;
    QTest::newRow("no locks, its writer on another computer") << x << marker << "another computer" << false;
    QTest::newRow("no locks, another process holds X") << x << marker << "another" << true;
    // X.v2.prj is a marker of the folder X too.
    QTest::newRow("no locks, its writer running here, a marker of more dots")
        << "X.v2.prj" << marker << "running here" << false;
    // ".prj" names no folder: nothing tells of its writer.
    QTest::newRow("no locks, a marker that names no folder") << ".prj" << marker << "ended here" << false;
    // The project's own marker is known the same way, or as empty: its
    // writer held the project's lock, as the clean-up does, and was killed
    // before it wrote.
    QTest::newRow("the project's own, nothing") << "Site.prj" << QByteArray() << "gone" << true;
    QTest::newRow("the project's own, #") << "Site.prj" << QByteArray("#") << "gone" << false;
    QTest::newRow("the project's own, another file's text") << "Site.prj" << QByteArray("notes\n") << "gone" << false;
    QTest::newRow("the project's own, whole") << "Site.prj" << marker << "gone" << true;
}

// A Save As to X killed before its marker took the name leaves the marker's
// staging file beside the projects: a clean-up takes it away only where it
// holds a marker, whole or cut short after its first line (never a file
// that merely begins like one), and only once its writer is gone, as the
// lock it held on the file says, or where the disk has no locks, the lock
// of X, which it held while it wrote (its computer, boot and process).
void TestProjectFolder::markerLeftoversKnownByContentAndWriter()
{
    // The test sets up the project Site and one staging file beside it, arranges who its writer
    // appears to be, runs one clean-up of Site and looks whether the file is still there. The
    // evidence about the writer comes from a real file lock, or from X's lock file when locking is
    // made to fail.
    QFETCH(QString, marker);
    QFETCH(QByteArray, text);
    QFETCH(QString, writer);
    QFETCH(bool, goes);
    writeFile("Site/panel.db", "");
    writeFile("Site/version", "version 2.0.4");
    writeFile("Site.prj", markerText(QDateTime::currentDateTime()));
    // A copy of this program that runs, where a row asks for one.
    QProcess running;
    if (writer == "running here" || writer == "another") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Sends the copy into the waiting branch of initTestCase(); without it the child would run
        // the whole test program again.
        env.insert(ChildVar, "1");
        running.setProcessEnvironment(env);
        running.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(startWithin(running, "start"));
    }
    // The number of a process that has already ended, so that a look for it finds no writer at
    // work.
    const qint64 ended = endedProcess();
    const bool noLocks = writer != "gone" && writer != "at work";
    const qint64 pid = writer == "running here" ? running.processId() : ended;
    // With the marker "X.prj" and process 4711 this gives ".X.prj.4711-0.saving". The number in
    // the name is the writer's, and where there are no locks the clean-up has to set it against
    // the one in X's lock file.
    const QString staging = QStringLiteral(".%1.%2-0.saving").arg(marker).arg(pid);
    writeFile(staging, text);
    if (noLocks) {
        // The lock file's lines: process, program, computer, machine, boot, since.
        const qint64 named = writer == "another" ? running.processId() : pid;
        // For the other computer the host, machine and boot values are all made to differ, while
        // the process number stays the writer's. The number then says nothing here, as a process
        // on this computer tells nothing of one elsewhere, and the file must stay.
        const bool here = writer != "another computer";
        writeFile("X/.panel.lock", QStringList{QString::number(named), "tst_projectfolder",
                                               here ? QSysInfo::machineHostName() : "another-computer",
                                               here ? QString::fromLatin1(QSysInfo::machineUniqueId()) : "0123",
                                               here ? QString::fromLatin1(QSysInfo::bootUniqueId()) : "4567",
                                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}
                                       .join('\n')
                                       .toUtf8());
        // The value a hook returns stands in for the errno of the step, and 0 lets it go ahead.
        // Files and the project lock take their locks through separate code, so both hooks have to
        // refuse to make the disk look like one without locks. They are set after X/.panel.lock
        // was written.
        safefile::setFailureHook([](safefile::Step step, const QString &) {
            return step == safefile::Step::Lock ? ENOLCK : 0;
        });
        ProjectLock::setTestHook([](ProjectLock::Call call, const QString &) {
            return call == ProjectLock::Call::Lock ? ENOLCK : 0;
        });
    }
    {
        // Holds the staging file as a writer still at work would. It has to live until
        // removeLeftovers() has returned; the enclosing block gives it up, together with the
        // project folder, before the checks.
        const std::optional<HeldFile> atWork = writer == "at work" ? std::optional<HeldFile>(std::in_place, staging)
                                                                   : std::nullopt;
        ProjectFolder site(m_tmp->filePath("Site"));
        removeLeftovers(site, {});
    }
    // The hooks are shared by the whole process. They are cleared before the first check after the
    // clean-up, since a failing QVERIFY returns at once and would leave them set for the tests
    // that follow.
    safefile::setFailureHook({});
    ProjectLock::setTestHook({});
    // The child sees the end of its input and leaves its read loop. It had to run until here, as
    // the clean-up asks whether the process named in the lock is alive.
    running.closeWriteChannel();
    QVERIFY(finishWithin(running, "end as its input closed"));
    QCOMPARE(!QFileInfo::exists(staging), goes);
}

void TestProjectFolder::stagingFilesOfAHeldFolder_data()
{
    QTest::addColumn<bool>("locks");          // the disk has locks
    QTest::addColumn<QStringList>("staying");
    const QString replacing = QStringLiteral("..panel.lock.%1-3.saving");
    // With locks, the held file shows as held and the one with counter 2 as free, so just the held
    // one stays. Without them the two look alike, and both new lock files have to stay.
    QTest::newRow("a disk with locks") << true << QStringList{replacing};
    QTest::newRow("a disk without locks") << false << QStringList{"..panel.lock.%1-2.saving", replacing};
}

// In a project folder this program holds (and has nothing under way in),
// every staging file of a writer of the project is a gone writer's, this
// program's own too; a new lock file of a copy replacing the lock file
// stays while that copy holds it, and where the disk has no locks to tell.
void TestProjectFolder::stagingFilesOfAHeldFolder()
{
    QFETCH(bool, locks);
    QFETCH(QStringList, staying);
    // Makes the image folders as well, which the staged picture under images/switch needs to be
    // written.
    QVERIFY(DatabaseHandler::makeProjectDirs("Site"));
    writeFile("Site/panel.db", "");
    const qint64 ended = endedProcess();
    // %1: the ended process, %2: this one.
    const QStringList staged{".version.%1-0.saving", "images/switch/.101.png.%1-1.saving", "..panel.lock.%1-2.saving",
                             "..panel.lock.%1-3.saving", ".version.%2-4.saving"};
    // Takes the name by value because replace() changes the string in place. The names keep their
    // placeholders in the lists, so that the data rows, which cannot know the process numbers, can
    // be compared with them.
    const auto path = [ended](QString name) {
        return "Site/" + name.replace("%1", QString::number(ended)).replace("%2", QString::number(::getpid()));
    };
    for (const QString &name : staged)
        writeFile(path(name), "staged");
    const HeldFile replacing("Site/" + QStringLiteral("..panel.lock.%1-3.saving").arg(ended));
    // Has to come before the hook below, which makes lock steps fail: the file is to be truly held
    // in both rows, and the second row only hides it from the clean-up.
    QVERIFY(replacing.isLocked());
    if (!locks)
        safefile::setFailureHook([](safefile::Step step, const QString &) {
            return step == safefile::Step::Lock ? ENOLCK : 0;
        });
    {
        ProjectFolder site(m_tmp->filePath("Site"));
        removeLeftovers(site, {});
    }
    safefile::setFailureHook({});
    QStringList left;
    // Collected in the order of the list above, which is the order the rows give the expected
    // names in.
    for (const QString &name : staged) {
        if (QFileInfo::exists(path(name)))
            left << name;
    }
    QCOMPARE(left, staying);
}

void TestProjectFolder::foldersBesideThatNoSaveLeftStay_data()
{
    QTest::addColumn<QString>("folder");   // beside the project Site
    // In it, as makeFiles() makes them.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("marker");   // beside it, empty for none
    QTest::addColumn<bool>("goes");
    const QString x = "X";
    // One entry for each thing a save puts down before its commit, with the database still an
    // empty file. The rows change or add one thing at a time, so each shows a single reason for
    // leaving the folder alone.
    const QStringList killed{".panel.lock=<lock>", "version=version 2.0.4", ".panel.saved=3\n", "panel.db=",
                             "images/switch=<dir>"};
    // Gives the list with the entry for the same path exchanged: "version=my notes" takes the
    // place of "version=version 2.0.4". The name is escaped because its dots would otherwise match
    // any character, and anchored so that ".panel.saved" and "panel.db" do not meet. A path not in
    // the list changes nothing, so new files are added with + instead.
    const auto with = [&killed](const QString &file) {
        QStringList files = killed;
        const QString name = file.section('=', 0, 0);
        files.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(name) + "=.*"), file);
        return files;
    };
    QTest::newRow("what a save killed before its commit made") << x << killed << "" << true;
    QTest::newRow("the same, its database left empty") << x << with("panel.db=<db:>") << "" << true;
    QTest::newRow("the same with notes in version") << x << with("version=my notes") << "" << false;
    QTest::newRow("the same with notes as its mark") << x << with(".panel.saved=my notes") << "" << false;
    QTest::newRow("the same with another program's database") << x << with("panel.db=<db:widgets>") << "" << false;
    QTest::newRow("the same with a picture") << x << killed + QStringList{"images/switch/101.png=picture"} << ""
                                             << false;
    // The same files as in the first row; the marker beside them is what makes the folder a
    // project that the user can open, so it stays.
    QTest::newRow("the same beside its marker") << x << killed << "X.prj" << false;
    // Without a lock file nothing shows that a save worked here, and a folder with just a version
    // file or an empty images folder stays, though the program writes both names.
    QTest::newRow("a version file alone, without a lock") << x << QStringList{"version=version 2.0.4"} << "" << false;
    QTest::newRow("an empty images folder, without a lock") << x << QStringList{"images=<dir>"} << "" << false;
    QTest::newRow("a project whose marker has more dots")
        << x
        << QStringList{".panel.lock=", "panel.db=<db:panel_type>", "version=version 2.0.4",
                       ".version.1-0.saving=version"}
        << "X.v2.prj" << false;
    // No marker names a folder with a dot: it is none of a save's.
    QTest::newRow("what a save killed before its commit made, in a folder with a dot")
        << "X.v2" << killed << "" << false;
}

// Only what a killed save made goes: a folder beside the project that
// holds files named like the program's but not its content, or a project
// with its marker, is left exactly as it is.
void TestProjectFolder::foldersBesideThatNoSaveLeftStay()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QString, marker);
    QFETCH(bool, goes);
    writeFile("Site/panel.db", "");
    writeFile("Site/version", "version 2.0.4");
    writeFile("Site.prj", markerText(QDateTime::currentDateTime()));
    if (!marker.isEmpty())
        writeFile(marker, markerText(QDateTime::currentDateTime()));
    // Made after Site and any marker, and before the snapshot, so the clean-up finds the folder in
    // exactly the state that is compared afterwards.
    makeFiles(folder, files);
    if (QTest::currentTestFailed())
        return;
    // A snapshot by path and content. For folders that stay, existence alone would not show that a
    // file inside was removed or rewritten.
    const QMap<QString, QByteArray> before = fileTree(m_tmp->filePath(folder));
    {
        ProjectFolder site(m_tmp->filePath("Site"));
        removeLeftovers(site, {});
    }
    QCOMPARE(!QFileInfo::exists(folder), goes);
    if (!goes)
        QCOMPARE(fileTree(m_tmp->filePath(folder)), before);
}

void TestProjectFolder::othersContentUnderTheProgramsNames_data()
{
    QTest::addColumn<QStringList>("files");   // in the folder X, as makeFiles() makes them
    QTest::addColumn<bool>("others");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("the program's version and mark") << QStringList{"version=version 2.0.4", ".panel.saved=3\n"}
                                                    << false;
    QTest::newRow("a version of another text") << QStringList{"version=version 2.0.4 and my notes"} << true;
    // A hundred characters with no line break, to show that a text is judged foreign by its length
    // as well, not only by what it begins with.
    QTest::newRow("a version too long to be the program's") << QStringList{"version=" + QString(100, 'v')} << true;
    QTest::newRow("a mark of another text") << QStringList{".panel.saved=my notes"} << true;
    QTest::newRow("an empty database file") << QStringList{"panel.db="} << false;
    QTest::newRow("a database without tables") << QStringList{"panel.db=<db:>"} << false;
    QTest::newRow("a project's database") << QStringList{"panel.db=<db:panel_type>"} << false;
    QTest::newRow("another program's database") << QStringList{"panel.db=<db:widgets>"} << true;
    QTest::newRow("a text as panel.db") << QStringList{"panel.db=notes"} << true;
    // Never opened: what cannot be read is the program's (a damaged
    // project's) only where a file of the program's opens the folder.
    QTest::newRow("a FIFO as panel.db") << QStringList{"panel.db=<fifo>"} << true;
    QTest::newRow("a FIFO as its journal") << QStringList{"panel.db=<db:widgets>", "panel.db-journal=<fifo>"}
                                           << true;
    QTest::newRow("a link to another program's database")
        << QStringList{"other.db=<db:widgets>", "panel.db=<link:other.db>"} << true;
}

// What the user keeps under a name the program also uses is told by what
// it holds: a save does not take such a folder as its own.
void TestProjectFolder::othersContentUnderTheProgramsNames()
{
    QFETCH(QStringList, files);
    QFETCH(bool, others);
    // Made here and not left to makeFiles(), so that the row without files still has a folder to
    // look at.
    QVERIFY(QDir().mkpath("X"));
    makeFiles("X", files);
    // Installers is the one value that keeps a save from taking the folder, so the column is
    // compared with that alone; whether the rest are Empty, Leftovers or Saved does not matter
    // here.
    QCOMPARE(folderIs(lookAtFolder(m_tmp->filePath("X")), OpenedBy::Nothing) == FolderIs::Installers, others);
}

void TestProjectFolder::generationsRenumberedAtTheBound_data()
{
    QTest::addColumn<QStringList>("before");   // "<folder> <mark>", the project Site and folders beside it
    QTest::addColumn<QStringList>("after");    // their marks then, in the same order
    // The bound is taken from MaxGeneration, so the rows hold whatever its value is. Each row puts
    // Site at it, the state in which the next save would have no higher mark to give.
    const QString bound = QString::number(MaxGeneration);
    // The distinct marks are ranked from the lowest: 9 becomes 1, and both folders at the bound
    // become 2. Equal marks have to stay equal, or the new numbers would claim an order between
    // folders that the old ones did not.
    QTest::newRow("equal marks stay equal")
        << QStringList{"Site " + bound, ".Site.old-7-0 " + bound, ".Site.saving-7-1 9"} << QStringList{"2", "2", "1"};
    // The ".removing" folder keeps its 3 and takes no rank, so Site becomes 1 and not 2, even
    // though 3 is now the higher number.
    QTest::newRow("a folder being taken apart is not counted")
        << QStringList{"Site " + bound, ".Site.removing-7-0 3"} << QStringList{"1", "3"};
    // Ranking from 1 would raise the 0, and a failure half-way could then change the order; so 0
    // stays and Site takes the next rank, 1.
    QTest::newRow("none goes higher: a lowest of 0 stays")
        << QStringList{"Site " + bound, ".Site.old-7-0 0"} << QStringList{"1", "0"};
}

// At the bound the marks of a project's folders are renumbered in their
// order, each to at most what it was (so a failure on the way keeps the
// order), and the next save has room above them.
void TestProjectFolder::generationsRenumberedAtTheBound()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    for (const QString &folder : std::as_const(before)) {
        // Splits "<folder> <mark>" at its first blank, so the folder names in the rows must not
        // contain one.
        const QString name = folder.section(' ', 0, 0);
        QVERIFY(QDir().mkpath(name));
        writeFile(name + '/' + generationFileName(), folder.section(' ', 1).toUtf8() + '\n');
    }
    // The call works on the folder that holds the project's folders, given as an open directory
    // and as a path. UniqueFd closes the descriptor when the test ends, also after a failed check.
    const UniqueFd parent(::open(QFile::encodeName(m_tmp->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(parent);
    QString reason;
    QVERIFY2(makeRoomForGeneration(parent.get(), m_tmp->path(), QStringLiteral("Site"), &reason), qPrintable(reason));
    QStringList marks;
    for (const QString &folder : std::as_const(before))
        marks << QString::fromUtf8(readFile(folder.section(' ', 0, 0) + '/' + generationFileName()).trimmed());
    QCOMPARE(marks, after);
}

// The screen-saver pictures are written with the project's save, which
// fails when one cannot be.
void TestProjectFolder::screensaverCopy()
{
    DatabaseHandler h;
    h.setProjectPath("Hall.prj");
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    Parameter_S p;
    p.panel.panel_type = 0;
    p.page_s.page_l = {{1, "Hall", 2}};
    // One whole save as the program does it: connect, write, close. The database is closed
    // whatever the outcome, so the next save starts from a new connection. When connecting fails
    // the write is not tried.
    const auto save = [&h, &p] {
        const bool ok = h.connectDatabase(h.getDatabaseFileName()) && projecttest::writeInto(h, p);
        h.closeDatabase();
        return ok;
    };
    QVERIFY(save());   // no screensaver_dir: created, nothing copied
    QVERIFY(QFileInfo("screensaver_dir").isDir());
    QVERIFY(QDir("Hall/images/screensaver").isEmpty());

    writeFile("screensaver_dir/b.png", "B");
    writeFile("screensaver_dir/A.png", "A");
    // A folder among the source pictures: the copy takes files only, and the last check of this
    // part makes sure the folder did not come along.
    QDir().mkpath("screensaver_dir/folder");
    // A picture from an earlier save under the same name, to show that the copy replaces what is
    // there.
    writeFile("Hall/images/screensaver/b.png", "old");
    QVERIFY(save());
    QCOMPARE(readFile("Hall/images/screensaver/b.png"), QByteArray("B"));
    QCOMPARE(readFile("Hall/images/screensaver/A.png"), QByteArray("A"));
    QVERIFY(!QFileInfo::exists("Hall/images/screensaver/folder"));

    // A picture that cannot be written fails the save, with its name and why.
    writeFile("screensaver_dir/A.png", "new A");
    QVERIFY(QFile::remove("Hall/images/screensaver/b.png"));
    // With a folder at the target's name no file can take it, which makes this one picture fail
    // even for a user whom file permissions would not stop.
    QVERIFY(QDir().mkdir("Hall/images/screensaver/b.png"));
    QVERIFY(!save());
    QVERIFY2(h.lastErrors().join(' ').contains("screensaver/b.png"), qPrintable(h.lastErrors().join(' ')));
    // "b.png" is the one that fails, but "A.png" could have been written and still holds the old
    // "A": a failed save puts none of the new pictures in place.
    QCOMPARE(readFile("Hall/images/screensaver/A.png"), QByteArray("A"));
}

// Covers both ends of a connection's life: a refused file leaves no connection registered and is
// itself left byte for byte, and the same handler can then connect to another file and close it
// again.
void TestProjectFolder::connectRefusesNonSqlite()
{
    // Made before the handler is used, so that the message meant for the installer is recorded and
    // can be compared.
    RecordingNotifier rec;
    writeFile("panel.db", QByteArray(4096, 'z'));
    DatabaseHandler h;
    QVERIFY(!h.connectDatabase("panel.db"));
    QCOMPARE(rec.titles(), QStringList{"Cannot open database"});
    QCOMPARE(rec.messages.first().text, QString("Unable to establish a database connection."));
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
    QCOMPARE(readFile("panel.db"), QByteArray(4096, 'z'));

    // The file does not exist yet; SQLite makes it, so a missing database is no error for
    // connectDatabase().
    QVERIFY(h.connectDatabase("fresh.db"));
    QVERIFY(h.database().isOpen());
    // Connection names are shared by the whole process. A name equal to the default one or to the
    // catalogue's would have one connection take the other's place.
    QVERIFY(DatabaseHandler::connectionName() != QSqlDatabase::defaultConnection);
    QVERIFY(DatabaseHandler::connectionName() != PanelParameter::connectionName());
    h.closeDatabase();
    QVERIFY(!QSqlDatabase::contains(DatabaseHandler::connectionName()));
}

void TestProjectFolder::panelType_data()
{
    QTest::addColumn<QString>("setup");   // SQL run before; empty = none
    QTest::addColumn<bool>("has");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // No row reads as code 0, which the catalogue knows as 320 x 240.
    QTest::newRow("no table") << "" << false << 0 << QSize(320, 240);
    QTest::newRow("empty table") << "CREATE TABLE panel_type (type text,protol integer)" << false << 0
                                 << QSize(320, 240);
    QTest::newRow("known 480x800") << "CREATE TABLE panel_type (type text,protol integer);"
                                      "insert into panel_type values ('2', 0)"
                                   << true << 2 << QSize(480, 800);
    // The code is read from the table even when the catalogue does not know it. The size cannot be
    // looked up then, so the one set before stays: 111 x 222 and not the 320 x 240 of code 0.
    QTest::newRow("unknown code keeps size") << "CREATE TABLE panel_type (type text,protol integer);"
                                                "insert into panel_type values ('47', 0)"
                                             << true << 47 << QSize(111, 222);
}

void TestProjectFolder::panelType()
{
    QFETCH(QString, setup);
    QFETCH(bool, has);
    QFETCH(int, type);
    QFETCH(QSize, size);
    DatabaseHandler h;
    // A code and a size that no row expects from the catalogue. If 5 or 111 x 222 turns up where
    // it should not, the value was left over and not read.
    h.setPanel({5, QSize(111, 222)});
    QVERIFY(h.connectDatabase("p.db"));
    // The SQLite driver runs one statement per exec(), hence the split; no text in the rows may
    // contain a semicolon itself. An empty setup gives no statement at all.
    for (const QString &sql : setup.split(';', Qt::SkipEmptyParts))
        QVERIFY(QSqlQuery(h.database()).exec(sql));
    QCOMPARE(h.hasPanelType(), has);
    const Panel_S p = h.readPanelType();
    QCOMPARE(p.panel_type, type);
    QCOMPARE(p.panel_size, size);
}

void TestProjectFolder::pageLayouts_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("layouts");
    QTest::addColumn<QList<int>>("row");
    // The row has eleven numbers: the count of pages, then one layout for each of the page numbers
    // 1 to 10, with 0 where there is no such page.
    QTest::newRow("no pages") << QList<int>{} << QList<int>{} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("three pages") << QList<int>{1, 2, 3} << QList<int>{2, 0, 5}
                                 << QList<int>{3, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("ten pages") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                               << QList<int>{1, 2, 3, 4, 5, 0, 1, 2, 3, 4}
                               << QList<int>{10, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4};
    // The count is that of all pages, 4, but numbers 0 and 11 have no column, so layouts 7 and 9
    // are dropped. Page 2 comes twice, and the first layout, 3, wins over 4.
    QTest::newRow("out of range and repeated") << QList<int>{0, 2, 2, 11} << QList<int>{7, 3, 4, 9}
                                               << QList<int>{4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestProjectFolder::pageLayouts()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, layouts);
    QFETCH(QList<int>, row);
    Parameter_S param;
    param.panel.panel_type = 0;
    for (int i = 0; i < numbers.size(); ++i)
        param.page_s.page_l.append({numbers.at(i), QStringLiteral("p%1").arg(i), layouts.at(i)});
    // Compared before any database is involved, so the row that cannot be written is covered as
    // well.
    QCOMPARE(ProjectWriter::pageLayoutsRow(param), row);
    if (QString(QTest::currentDataTag()).contains("repeated"))
        return;   // page_name refuses a repeated number

    QSqlDatabase db = openDb("panel.db");
    ProjectFolder x(m_tmp->path() + "/x");
    ProjectWriter w(db, param, x, standardTableSteps(), catalogue());
    QVERIFY2(w.write(), qPrintable(w.errors().join('\n')));
    QSqlQuery q(db);
    QVERIFY(q.exec("select * from page_layouts"));
    QVERIFY(q.next());
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(q.value(i).toInt(), row.at(i));
        // Beyond the value, the stored type matters: text in a column would also pass toInt(), but
        // the columns have to come back as integers.
        QCOMPARE(q.value(i).metaType().id(), QMetaType::LongLong);   // integer affinity
    }
    QVERIFY(!q.next());
}

void TestProjectFolder::dropListRemovesOtherSchema_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("foreign");
    QTest::newRow("49 writes KNX") << 49 << QStringList{"dimming", "page_setting", "panel_setting", "catalogue",
                                                         "aircondiction", "protol"};
    QTest::newRow("50 writes RS485") << 50 << QStringList{"general", "light", "thermostat", "rgb_page",
                                                           "logic_function_list", "system_setting"};
}

void TestProjectFolder::dropListRemovesOtherSchema()
{
    QFETCH(int, type);
    QFETCH(QStringList, foreign);
    QSqlDatabase db = openDb("panel.db");
    // One column is enough, as the tables only have to be there by name for the writer to drop
    // them.
    for (const QString &t : foreign)
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table %1 (a)").arg(t)));
    Parameter_S param;
    param.panel.panel_type = type;
    ProjectFolder x(m_tmp->path() + "/x");
    ProjectWriter w(db, param, x, standardTableSteps(), catalogue());
    QVERIFY2(w.write(), qPrintable(w.errors().join('\n')));
    const QStringList tables = tableNames(db);
    for (const QString &t : foreign)
        QVERIFY2(!tables.contains(t), qPrintable(t));
    QVERIFY(tables.contains("page_layouts"));
    // Every table that the other protocol's steps register is gone too.
    const Schema other = schemaOf(type) == Schema::Knx ? Schema::Rs485 : Schema::Knx;
    for (const QString &t : tables) {
        // Tables both protocols use are let through by the first part. The other two names belong
        // to neither list: the frame writes page_layouts itself, and SQLite makes sqlite_sequence
        // for AUTOINCREMENT and does not let it be dropped.
        if (!createOrder(schemaOf(type)).contains(t) && t != "page_layouts" && t != "sqlite_sequence")
            QVERIFY2(!createOrder(other).contains(t), qPrintable(t));
    }
}

void TestProjectFolder::failedStepRollsBack()
{
    QSqlDatabase db = openDb("panel.db");
    Parameter_S first;
    first.panel.panel_type = 0;
    first.page_s.page_l = {{1, "Hall", 2}};
    {
        // The block ends the first writer and its project folder before the file is read as bytes
        // and before the second writer starts on the same folder.
        ProjectFolder x(m_tmp->path() + "/x");
        ProjectWriter w(db, first, x, standardTableSteps(), catalogue());
        QVERIFY(w.write());
    }
    // Closed before reading, so that nothing of the first save is still held by the connection and
    // the bytes are its final state.
    db.close();
    const QByteArray before = readFile("panel.db");
    db.open();

    // A step late in the order fails after earlier tables were rewritten.
    const TableRegistry failing = tablesWith({QStringLiteral("system_setting"),
                                         QStringLiteral("CREATE TABLE system_setting (a text)"),
                                         [](WriteContext &ctx) {
                                             return ctx.exec("system_setting",
                                                             "insert into system_setting values (?, ?)",
                                                             {QString("1"), QString("2")});
                                         },
                                         {}});
    Parameter_S second = first;
    // Two pages with other layouts. Had the second write stayed in part, page_layouts would hold 2
    // and 5 instead of 1 and 2.
    second.page_s.page_l = {{1, "Kitchen", 5}, {2, "Bed", 1}};
    ProjectFolder x2(m_tmp->path() + "/x");
    ProjectWriter w(db, second, x2, failing, catalogue());
    QVERIFY(!w.write());
    QVERIFY(!w.errors().isEmpty());
    QVERIFY2(w.errors().join(' ').contains("system_setting"), qPrintable(w.errors().join(' ')));
    // Read through the same connection that failed, which shows the rollback has happened there
    // and was not left to closing the database. The comparison of the whole file afterwards covers
    // the other tables.
    QCOMPARE(firstRow(db, "page_layouts").value(0).toInt(), 1);
    QCOMPARE(firstRow(db, "page_layouts").value(1).toInt(), 2);
    db.close();
    QCOMPARE(readFile("panel.db"), before);
}

void TestProjectFolder::failedWriteSaysWhyAlone_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failing");   // what fails: "database" (read-only), or a table's "step"
    // Two languages by two ways of failing give four rows. Both ways are checked against
    // translated texts, so a reason left untranslated fails the row.
    for (const char *language : {"German", "Chinese"}) {
        QTest::addRow("%s, a database that cannot be written", language) << language << "database";
        QTest::addRow("%s, a table's step failing without a reason", language) << language << "step";
    }
}

// What a failed write gives for the installer's message is the reason, in
// the interface's language, without the name of a table or pragma.
void TestProjectFolder::failedWriteSaysWhyAlone()
{
    QFETCH(QString, language);
    QFETCH(QString, failing);
    {
        QSqlDatabase db = openDb("panel.db");
        // A read-only connection cannot create a database, so the file has to exist with something
        // in it before it is opened again.
        QVERIFY(QSqlQuery(db).exec("create table switch (icon text)"));
        db.close();
        // Connection options take effect when a connection is opened, which is why the database
        // was closed first and is opened again after this.
        if (failing == "database")
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        Parameter_S param;
        param.panel.panel_type = 1;
        // The step returns false without calling ctx.fail(), so the writer has no reason from it
        // and must give its general one, without naming the table "switch".
        const TableRegistry silent = tablesWith(
            {QStringLiteral("switch"), QStringLiteral("CREATE TABLE switch (icon text)"),
             [](WriteContext &) { return false; }, {}});
        ProjectFolder x(m_tmp->path() + "/x");
        ProjectWriter w(db, param, x, failing == "step" ? silent : standardTableSteps(), catalogue());
        // Has to be in force both while the writer makes its message and while the expected text
        // is translated below; the block ends it together with the database.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        QVERIFY(!w.write());
        const QString why = failing == "database"
                                ? QCoreApplication::translate("SqlError", "the database cannot be written")
                                : QCoreApplication::translate("ProjectWriter",
                                                              "the project could not be written into its database");
        // Compared as the whole list: one entry and nothing beside it, so an added table name or a
        // second message would fail.
        QCOMPARE(w.errors(), QStringList{why});
    }
    // Possible only here, after the block, where the database object that used the connection is
    // gone.
    QSqlDatabase::removeDatabase(QStringLiteral("tst"));
}

void TestProjectFolder::imagesTwoPhase()
{
    const QString prj = m_tmp->path() + "/Hall";
    DatabaseHandler h;
    h.setProjectPath(prj + ".prj");
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    const QString sw = prj + "/images/switch/";
    // The contents name the source of each picture, so that after the save it can be told which
    // file landed under which number.
    writeFile(sw + "100.png", "A");
    writeFile(sw + "s_100.png", "sA");
    writeFile(sw + "101.png", "B");
    writeFile(sw + "s_101.png", "sB");
    // A state picture left under number 102 by some earlier save. The new picture for 102 has no
    // state twin, so this one must go, or it would be shown with a picture it does not belong to.
    writeFile(sw + "s_102.png", "stale");
    writeFile("user.png", "U");

    // Icons 100 and 101 swap places; a user file without state twin becomes 102.
    h.setTableSteps(tablesWith({QStringLiteral("switch"), QStringLiteral("CREATE TABLE switch (icon text)"),
                                      [&](WriteContext &ctx) {
                                          // One inner list is one column, so this is a single
                                          // column with five rows. The first two calls form a
                                          // swap: copying 101 over 100 at once would destroy the
                                          // picture that the second call still needs. The sources
                                          // therefore have to be set aside before any target is
                                          // replaced.
                                          const QList<QVariantList> cols{
                                              {ctx.knxIcon(sw + "101.png", ImageFolder::Switch, 100, true),
                                               ctx.knxIcon(sw + "100.png", ImageFolder::Switch, 101, true),
                                               ctx.knxIcon(m_tmp->path() + "/user.png", ImageFolder::Switch, 102,
                                                           true),
                                               ctx.knxIcon(":/a/b/c/d/7.png", ImageFolder::Switch, 103, true),
                                               ctx.knxIcon(m_tmp->path() + "/gone.png", ImageFolder::Switch, 104,
                                                           false)}};
                                          return ctx.execBatch("switch", "insert into switch values (?)", cols);
                                      },
                                      {}}));
    Parameter_S param;
    param.panel.panel_type = 0;
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    QVERIFY2(projecttest::writeInto(h, param), qPrintable(h.lastErrors().join('\n')));
    // What was 101 is now 100 and the other way round, each with its state twin; a copy in one
    // phase would leave the same content in both.
    QCOMPARE(readFile(sw + "100.png"), QByteArray("B"));
    QCOMPARE(readFile(sw + "s_100.png"), QByteArray("sB"));
    QCOMPARE(readFile(sw + "101.png"), QByteArray("A"));
    QCOMPARE(readFile(sw + "s_101.png"), QByteArray("sA"));
    QCOMPARE(readFile(sw + "102.png"), QByteArray("U"));
    QVERIFY(!QFileInfo::exists(sw + "s_102.png"));
    QVERIFY(!QFileInfo::exists(sw + "103.png"));
    QVERIFY(!QFileInfo::exists(sw + "104.png"));
    // A source that is missing does not fail the save. It is reported as a warning, and its
    // number, 104, is still stored in the table.
    QCOMPARE(h.lastImageWarnings(), QStringList{m_tmp->path() + "/gone.png"});

    QSqlQuery q(h.database());
    QVERIFY(q.exec("select icon from switch"));
    QStringList icons;
    while (q.next())
        icons << q.value(0).toString();
    // A picture from the program's resources is not copied: its own number, 7, is stored instead
    // of the offered 103, which is why no 103.png exists.
    QCOMPARE(icons, (QStringList{"100", "101", "102", "7", "104"}));
    h.closeDatabase();
}

void TestProjectFolder::imagesReplacedOnlyByACommittedSave_data()
{
    QTest::addColumn<bool>("commits");
    QTest::addColumn<bool>("targetIsLink");
    QTest::newRow("saved") << true << false;
    QTest::newRow("save fails after the copy was queued") << false << false;
    QTest::newRow("saved over a link") << true << true;
    QTest::newRow("failed over a link") << false << true;
}

void TestProjectFolder::imagesReplacedOnlyByACommittedSave()
{
    QFETCH(bool, commits);
    QFETCH(bool, targetIsLink);
    const QString prj = m_tmp->path() + "/Hall";
    DatabaseHandler h;
    h.setProjectPath(prj + ".prj");
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    const QString sw = prj + "/images/switch/";
    const QString outside = m_tmp->path() + "/outside.png";
    writeFile(outside, "O");
    // With a link in the target's place, writing through it would change the file outside the
    // project; the check of "outside.png" below holds for all four rows.
    if (targetIsLink)
        QVERIFY(QFile::link(outside, sw + "100.png"));
    else
        writeFile(sw + "100.png", "A");
    writeFile(m_tmp->path() + "/user.png", "U");

    h.setTableSteps(tablesWith({QStringLiteral("switch"), QStringLiteral("CREATE TABLE switch (icon text)"),
                                [&](WriteContext &ctx) {
                                    const QString icon = ctx.knxIcon(m_tmp->path() + "/user.png",
                                                                     ImageFolder::Switch, 100, false);
                                    // The failure comes after knxIcon() has taken up the copy, so
                                    // the row tests that a picture already under way is dropped
                                    // when the save does not commit.
                                    if (!commits) {
                                        ctx.fail("switch", "injected");
                                        return false;
                                    }
                                    return ctx.execBatch("switch", "insert into switch values (?)", {{icon}});
                                },
                                {}}));
    Parameter_S param;
    param.panel.panel_type = 0;
    QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
    QCOMPARE(projecttest::writeInto(h, param), commits);
    h.closeDatabase();

    QCOMPARE(readFile(outside), QByteArray("O"));
    if (commits) {
        QCOMPARE(readFile(sw + "100.png"), QByteArray("U"));
        // The link itself has been replaced by a regular file with the new content, not followed.
        QVERIFY(!QFileInfo(sw + "100.png").isSymLink());
    } else {
        QCOMPARE(QFileInfo(sw + "100.png").isSymLink(), targetIsLink);
        // After a failed save the old state stands: reading through the link that is still there
        // gives "O", and a plain file still has "A".
        QCOMPARE(readFile(sw + "100.png"), targetIsLink ? QByteArray("O") : QByteArray("A"));
    }
    // Nothing but the images themselves is left in the folder.
    QCOMPARE(QDir(sw).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"100.png"});
}

void TestProjectFolder::loaderLayoutsAndProtocol_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("layouts");
    QTest::addColumn<int>("panelType");
    // The statements are parted by semicolons because each row is split at them and run one at a
    // time, so the last one has none and rows add it themselves when they append more.
    const QString knxPages = "CREATE TABLE page_name (page_number integer PRIMARY KEY AUTOINCREMENT,page_name text);"
                             "insert into page_name values (1, 'Hall');insert into page_name values (2, 'Kitchen');"
                             "insert into page_name values (3, 'Bed')";
    const QString rsPages = "CREATE TABLE page_setting (id integer, pageIcon text, panelname text, specialpanel text);"
                            "insert into page_setting values (1, 'x', 'Hall', 'y');"
                            "insert into page_setting values (2, 'x', 'Kitchen', 'y')";
    const QString layouts = "CREATE TABLE page_layouts(page_num integer,page1 integer,page2 integer,page3 integer,"
                            "page4 integer,page5 integer,page6 integer,page7 integer,page8 integer,page9 integer,"
                            "page10 integer)";
    // The values after the count go to the pages by number: 3 pages, then 2, 0 and 5 for Hall,
    // Kitchen and Bed.
    QTest::newRow("three layouts") << (knxPages + ";" + layouts + ";insert into page_layouts values (3,2,0,5,0,0,0,0,0,0,0)").split(';')
                                   << QStringList{"Hall", "Kitchen", "Bed"} << QList<int>{2, 0, 5} << 0;
    QTest::newRow("no page_layouts") << knxPages.split(';') << QStringList{"Hall", "Kitchen", "Bed"}
                                     << QList<int>{0, 0, 0} << 0;
    // The count is 1, so the first page gets its 4 and the other two stay at layout 0; a short row
    // is no error.
    QTest::newRow("fewer layouts") << (knxPages + ";" + layouts + ";insert into page_layouts values (1,4,0,0,0,0,0,0,0,0,0)").split(';')
                                   << QStringList{"Hall", "Kitchen", "Bed"} << QList<int>{4, 0, 0} << 0;
    // The count limits how much of the row is read: with 0 the three 4s after it are left unused.
    QTest::newRow("page_num 0 adds nothing") << (knxPages + ";" + layouts + ";insert into page_layouts values (0,4,4,4,0,0,0,0,0,0,0)").split(';')
                                             << QStringList{"Hall", "Kitchen", "Bed"} << QList<int>{0, 0, 0} << 0;
    // The protocol column, not the presence of a table, chooses where pages come from. The type
    // '2' stored beside it is not taken over by the loader: the record keeps the 0 it was given.
    QTest::newRow("protol 0 ignores page_setting") << (knxPages + ";" + rsPages + ";CREATE TABLE panel_type (type text,protol integer);insert into panel_type values ('2', 0)").split(';')
                                                  << QStringList{"Hall", "Kitchen", "Bed"} << QList<int>{0, 0, 0} << 0;
    // With protocol 1 the two pages of page_setting replace the three of page_name, and here the
    // stored type, 50, does reach the record.
    QTest::newRow("protol 1 reads page_setting") << (knxPages + ";" + rsPages + ";CREATE TABLE panel_type (type text,protol integer);insert into panel_type values ('50', 1)").split(';')
                                                << QStringList{"Hall", "Kitchen"} << QList<int>{0, 0} << 50;
    // The first row alone would mean protocol 0 and type 0; the last one, 52 with protocol 1,
    // decides both.
    QTest::newRow("last panel_type row decides") << (rsPages + ";CREATE TABLE panel_type (type text,protol integer);insert into panel_type values ('0', 0);insert into panel_type values ('52', 1)").split(';')
                                                << QStringList{"Hall", "Kitchen"} << QList<int>{0, 0} << 52;
}

void TestProjectFolder::loaderLayoutsAndProtocol()
{
    QFETCH(QStringList, sql);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, layouts);
    QFETCH(int, panelType);
    QSqlDatabase db = openDb("panel.db");
    for (const QString &s : sql)
        QVERIFY2(QSqlQuery(db).exec(s), qPrintable(s));
    Parameter_S param;
    // The loader gets the panel apart from the record. Its size is the one expected in each row at
    // the end, also where the type read from the table is another.
    Panel_S panel;
    panel.panel_type = 0;
    panel.panel_size = QSize(320, 240);
    param.panel = panel;
    ProjectLoader loader(db, param, panel, {m_tmp->path() + "/Hall"}, standardTableSteps(), catalogue());
    QVERIFY2(loader.load(), qPrintable(loader.errors().join('\n')));
    QCOMPARE(param.page_s.page_l.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(param.page_s.page_l.at(i).page_name, names.at(i));
        // The page numbers run from 1 in the order of the names, for both page tables.
        QCOMPARE(param.page_s.page_l.at(i).page_number, i + 1);
        QCOMPARE(param.page_s.page_l.at(i).layout, layouts.at(i));
    }
    QCOMPARE(param.panel.panel_type, panelType);
    QCOMPARE(param.panel.panel_size, QSize(320, 240));
}

void TestProjectFolder::loaderResetsRecord()
{
    // A database without any table: loading it has to succeed, and nothing in it could overwrite
    // the old values. So whatever is empty afterwards was emptied by the loader itself.
    QSqlDatabase db = openDb("panel.db");
    Parameter_S param;
    param.panel.panel_type = 2;
    // Entries as a project opened before would leave them, over the page and general parts of the
    // record; any that survived would appear in the next project.
    param.page_s.page_l = {{1, "Old", 3}};
    param.page_s.switch_l.append({1, Switch_S()});
    param.page_s.rgb_l.append({1, Rgb_knx()});
    param.general_s.general.logic_function_l.append(Logic_Function());
    param.general_s.general.password_str = "1234";
    Panel_S panel = param.panel;
    ProjectLoader loader(db, param, panel, {m_tmp->path() + "/Hall"}, standardTableSteps(), catalogue());
    QVERIFY(loader.load());
    QVERIFY(param.page_s.page_l.isEmpty());
    QVERIFY(param.page_s.switch_l.isEmpty());
    QVERIFY(param.page_s.rgb_l.isEmpty());
    QVERIFY(param.general_s.general.logic_function_l.isEmpty());
    QVERIFY(param.general_s.general.password_str.isEmpty());
    // The one value that stays: the panel is given to the loader and not part of what it resets.
    QCOMPARE(param.panel.panel_type, 2);
}

void TestProjectFolder::loaderAbortsOnReadError()
{
    QSqlDatabase db = openDb("panel.db");
    QVERIFY(QSqlQuery(db).exec("create table light (a)"));
    QVERIFY(QSqlQuery(db).exec("insert into light values (1)"));
    int calls = 0;
    TableRegistry tables = standardTableSteps();
    // The text for creating the table and the writing function are left empty, as this test only
    // loads. The reader counts its call and reports a failure.
    tables.add(Schema::Knx, {QStringLiteral("light"), QString(), {},
                               [&](ReadContext &, const QSqlQuery &) { ++calls; return false; }});
    tables.add(Schema::Knx, {QStringLiteral("switch"), QString(), {},
                               [&](ReadContext &, const QSqlQuery &) { ++calls; return true; }});
    Parameter_S param;
    Panel_S panel;
    ProjectLoader loader(db, param, panel, {m_tmp->path() + "/Hall"}, tables, catalogue());
    QVERIFY(!loader.load());
    QCOMPARE(calls, 1);   // the missing switch table was skipped, light failed
    // The list of errors has to tell which table could not be read.
    QVERIFY(loader.errors().join(' ').contains("light"));
}

void TestProjectFolder::crafedImageNumbers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("stateTwin");
    QTest::addColumn<QString>("expected");   // "B" built-in, "D" default, "P" project file
    // Numbers below 100 are the program's own pictures, those from 100 up the project's. The file
    // 100.png exists in this row and must not be used for 99.
    QTest::newRow("built-in 99") << 99 << true << false << "B";
    QTest::newRow("project 100") << 100 << true << false << "P";
    QTest::newRow("project 100 missing") << 100 << false << false << "D";
    // The state picture alone is enough for the project's path to be given, and the path is that
    // of 100.png, not of the s_ file that exists.
    QTest::newRow("only state twin") << 100 << false << true << "P";
    // The largest int, read from a database that could hold anything: no file exists for it, so
    // the default is used. A calculation on it that goes upwards would overflow.
    QTest::newRow("huge number") << 2147483647 << false << false << "D";
    QTest::newRow("negative") << -5 << false << false << "B";
}

void TestProjectFolder::crafedImageNumbers()
{
    QFETCH(int, n);
    QFETCH(bool, fileExists);
    QFETCH(bool, stateTwin);
    QFETCH(QString, expected);
    const QString prj = m_tmp->path() + "/Hall";
    QDir().mkpath(prj + "/images/switch");
    if (fileExists)
        writeFile(prj + "/images/switch/100.png", "x");
    if (stateTwin)
        writeFile(prj + "/images/switch/s_100.png", "x");
    Parameter_S param;
    Panel_S panel;
    // An unconnected database is enough, since resolving a picture here needs only the number and
    // the files of the project folder.
    ReadContext ctx(QSqlDatabase(), param, panel, {prj}, catalogue());
    const QString path = ctx.resolveImage(n, "builtin", "default", ImageFolder::Switch, QString(), ".png", true);
    if (expected == "B")
        QCOMPARE(path, QString("builtin"));
    else if (expected == "D")
        QCOMPARE(path, QString("default"));
    else
        QCOMPARE(path, prj + "/images/switch/100.png");
}

// Starts the tests with a QCoreApplication, without a GUI. The child process enters through the
// same main function and turns aside in initTestCase().
QTEST_GUILESS_MAIN(TestProjectFolder)
#include "tst_projectfolder.moc"
