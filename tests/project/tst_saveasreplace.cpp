// A Save As by the rule written above SaveTransaction (savetransaction.h).
// One table over every combination of what the file chosen, the folder and
// the files beside it are, and of what changes between the question and
// the save putting its own folder in Site's place; its outcomes come from
// ruleOn() and expected(), a transcription of that rule, never from a run.

#include "casefoldingdisk.h"
#include "holders.h"
#include "fakemainwindow.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"
#include "project/savetransaction.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace project;

namespace {

int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

// A new project of one page, named page, in the program db is.
void newProject(MyDatabase &db, FakeMainWindow &win, const QString &page = QStringLiteral("New"))
{
    db.newProjectForModel(knxModel());
    win.addPage(page, 0);
}

// The project saved in from, copied to the folder project, and its file
// project.prj beside it.
void copyProject(const QString &from, const QString &project)
{
    copyTree(from, project);
    writeFile(project + ".prj", markerText(QDateTime::currentDateTime()));
}

// The save dialog: told not to ask, it returns the name typed; one of a
// desktop that asks anyway (asksAnyway) asks before it returns a file that
// exists, and the installer says yes there. Asked to ask, it asks too.
class DialogNotifier : public RecordingNotifier
{
public:
    bool asksAnyway = false;
    int dialogAsked = 0;

    QString saveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return answered(RecordingNotifier::saveFileName(parent, caption, dir, filter), true);
    }
    QString saveFileNameUnasked(QObject *parent, const QString &caption, const QString &dir,
                                const QString &filter) override
    {
        return answered(RecordingNotifier::saveFileName(parent, caption, dir, filter), asksAnyway);
    }

private:
    QString answered(const QString &typed, bool asks)
    {
        const QFileInfo file(typed);
        if (asks && file.exists() && !file.isDir())
            ++dialogAsked;
        return typed;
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
// Killed at its database, which holds no table; and with its stub beside,
// which opens nothing where nothing is saved.
const QString LeftoverDatabase = QStringLiteral("left by a save killed at its database");
const QString LeftoverStub = QStringLiteral("left by a save killed at its database, its stub Site.v9.prj beside");
// Killed as it made its folders, before its version file.
const QString LeftoverFolders = QStringLiteral("left by a save killed before its version file");
const QString Project = QStringLiteral("the program's project");
const QString Damaged = QStringLiteral("a damaged project");
const QString OthersDatabase = QStringLiteral("another program's database");
const QString UsersFiles = QStringLiteral("the user's files");
const QString Wal = QStringLiteral("a database in write-ahead-log mode");
const QString DatabaseHeld = QStringLiteral("a database another program holds");
const QString HeldByCopy = QStringLiteral("held by another copy");
// Variants, each of one guard.
const QString MarkPastBound = QStringLiteral("the program's project, its mark past the bound");
const QString MarkAtBound = QStringLiteral("the program's project, its mark at the bound");
const QString TablesNoProject = QStringLiteral("a database holding a project's tables but no project");
const QString LongVersion = QStringLiteral("the program's project, its version file longer than the text");
const QString Unreadable = QStringLiteral("a database that cannot be read");
const QString BesideSite = QStringLiteral("the program's project, the project site beside it");
const QString ChosenUsers = QStringLiteral("the program's project, the file chosen the user's");
const QString LinkToProject = QStringLiteral("a link to the project Real");
const QString MarkerLink = QStringLiteral("the program's project, the file chosen a link to Other.prj");
// The files desktops leave where they showed Site (see desktopFiles()).
const QString Shown = QStringLiteral("the program's project, a desktop has shown it");
const QString UsersShown = QStringLiteral("the user's files, a desktop has shown them");
const QString EmptyShown = QStringLiteral("empty, a desktop has shown it");
// A lock file left by a copy that ended (a close takes it away).
const QString ProjectLockLeft = QStringLiteral("the program's project, a lock file left");
const QString UsersLockLeft = QStringLiteral("the user's files, a lock file of the program's left");

// What changes at Site between the question (or the look, where none is
// asked) and the exchange.
const QString Nothing = QStringLiteral("nothing");
const QString SaveLands = QStringLiteral("another save lands");
const QString PutBack = QStringLiteral("put back from a copy of it");
const QString OpenerAppears = QStringLiteral("Site.v3.prj appears");
const QString UsersFileComes = QStringLiteral("a file of the user's comes");
const QString DatabaseDamaged = QStringLiteral("its database is damaged");
const QString HolderAppears = QStringLiteral("another copy takes its lock");
// Its lock file replaced by one another copy holds, all else as it was.
const QString LockTakenOver = QStringLiteral("another copy takes over its lock file");
const QString ProjectGoes = QStringLiteral("the project goes");
const QString DesktopShows = QStringLiteral("a desktop shows it");
// A picture of Site replaced by a larger one, and one more picture in it.
const QString PictureGrows = QStringLiteral("a picture grows");
const QString PictureComes = QStringLiteral("a picture comes");
// A picture replaced by another of the same size, written at another time.
const QString PictureSwapped = QStringLiteral("a picture is swapped for one of its size");
// A backup or virus scanner sets the modes, owner and an extended
// attribute of every file of Site: their contents stay as they were.
const QString AttributesTouched = QStringLiteral("a backup tool touches the attributes of its files");
// What `rm -rf Site; cp -a backup Site` leaves where the disk gives the new
// folder the old one's inode number: a project of the same mark, its
// database holding another page, in the folder Site was.
const QString BackupSameMark = QStringLiteral("a backup of the same mark takes its place");

// What desktops leave in a folder they show, by path below it: the
// Finder's, Windows Explorer's and KDE's, in the folder and in its image
// folders (where those are there).
const QMap<QString, QByteArray> &desktopFiles()
{
    static const QMap<QString, QByteArray> files{
        {".DS_Store", QByteArray("\0\0\0\1Bud1\0\0\x10\0", 12)},
        {"._panel.db", QByteArray("\0\x05\x16\x07\0\x02\0\0Mac OS X", 16)},
        {"Thumbs.db", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8)},
        {"desktop.ini", "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\system32\\imageres.dll,-3\r\n"},
        {"ehthumbs.db", QByteArray("\xd0\xcf\x11\xe0", 4)},
        {".directory", "[Dolphin]\nViewMode=1\n"},
        {"images/Thumbs.db", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1", 6)},
        {"images/.DS_Store", QByteArray("\0\0\0\1Bud1", 8)},
        {"images/switch/._101.png", QByteArray("\0\x05\x16\x07", 4)},
        {"images/screensaver/THUMBS.DB", QByteArray("\xd0\xcf", 2)},
    };
    return files;
}

// Shows the folder site as desktops do: their files, where their folders
// are there; gives what it left.
QMap<QString, QByteArray> show(const QString &site)
{
    QMap<QString, QByteArray> left;
    for (auto it = desktopFiles().cbegin(); it != desktopFiles().cend(); ++it) {
        if (QFileInfo(QFileInfo(site + '/' + it.key()).path()).isDir()) {
            writeFile(site + '/' + it.key(), it.value());
            left.insert(it.key(), it.value());
        }
    }
    return left;
}

// What Site is after change (a desktop showing it changes nothing).
QString changed(const QString &folder, const QString &change)
{
    if (change == SaveLands || change == PutBack || change == OpenerAppears || change == BackupSameMark)
        return Project;
    if (change == UsersFileComes)
        return UsersFiles;
    if (change == DatabaseDamaged)
        return Damaged;
    if (change == HolderAppears || change == LockTakenOver)
        return HeldByCopy;
    if (change == ProjectGoes)
        return Absent;
    return folder;
}

// The rule, as the installer is promised it, at one look at Site: refused
// (with the title of the refusal, the file it names and what else it
// says), a question naming the files that open the project in Site (or
// that none does; or, where nothing is saved there, saying so), a
// question naming the file chosen where Site holds no project, or saved
// without a question.
struct Verdict
{
    enum Kind { Save, AskProject, AskFile, Refuse };
    Kind kind = Save;
    bool nothingSaved = false;   // AskProject: Site holds no saved project
    QString title;
    QString names;   // below the folder of the test
    QString says;
    // The refusal came from what the folder holds (its lock is looked at
    // again then: another copy saving there makes files come and go).
    bool byContent = false;
};

// The rule (written once, above SaveTransaction in savetransaction.h)
// transcribed: own, Site is the open project's own folder.
Verdict ruleOn(const QString &given, const QStringList &opening, bool chosenExists, const QString &chosen, bool own)
{
    // A lock nobody holds changes nothing, nor do the files desktops leave.
    const QString folder = given == ProjectLockLeft || given == Shown || given == MarkAtBound
                                   || given == TablesNoProject
                               ? Project
                           : given == UsersLockLeft || given == UsersShown ? UsersFiles
                           : given == EmptyShown ? Empty
                           : given == LeftoverDatabase || given == LeftoverStub || given == LeftoverFolders ? Leftover
                                                  : given;
    const auto refuse = [](const QString &title, const QString &names, const QString &says, bool byContent = false) {
        Verdict v;
        v.kind = Verdict::Refuse;
        v.title = title;
        v.names = names;
        v.says = says;
        v.byContent = byContent;
        return v;
    };
    // A file of the program's text opens Site (the generator writes every one so).
    const bool opened = !opening.isEmpty();
    const QString notOurs = QStringLiteral("is not a project of this program");
    // Nothing is saved through a link, whatever it leads to.
    if (folder == LinkToProject)
        return refuse("Save project", "Site", "is a link to ");
    if (folder == MarkerLink)
        return refuse("Save project", "Site.prj", "is a link to ");
    // Named by a file that exists: the one chosen, the one that opens Site, or the folder.
    if (folder == HeldByCopy)
        return refuse("Project in use", chosenExists ? chosen : opening.size() == 1 ? opening.first() : "Site ",
                      "another copy of the program");
    if (folder == ChosenUsers)
        return refuse("Save project", chosen, notOurs);
    Verdict v;
    // The open project's own folder is its project, whatever else it holds.
    if (own && folder != DatabaseHeld) {
        v.kind = Verdict::AskProject;
        return v;
    }
    if (folder == Absent || folder == Empty || (folder == Leftover && !opened)) {
        v.kind = chosenExists ? Verdict::AskFile : Verdict::Save;
        return v;
    }
    if (folder == UsersFiles)
        return refuse("Save project", "Site/todo.txt", notOurs, true);
    if (folder == OthersDatabase || ((folder == Wal || folder == Unreadable || folder == Damaged) && !opened))
        return refuse("Save project", "Site/panel.db", notOurs, true);
    if (folder == Wal)
        return refuse("Save project", "Site/panel.db", "write-ahead-log", true);
    if (folder == LongVersion)
        return refuse("Save project", "Site/version", notOurs, true);
    if (folder == DatabaseHeld)
        return refuse("Project in use", "Site/panel.db", "sqliteholder", true);
    // The program's project: a damaged one, what a killed save left where a
    // file opens it (said as holding no saved project), and the open
    // project's own folder too.
    v.kind = Verdict::AskProject;
    v.nothingSaved = folder == Leftover;
    return v;
}

// The files that open Site after change, opening those that opened it
// before; chosen, existing, opens it wherever it is.
QStringList openingAfter(const QStringList &opening, const QString &change, const QString &chosen, bool existed)
{
    QStringList after = change == OpenerAppears ? opening + QStringList{"Site.v3.prj"} : opening;
    if (existed && !after.contains(chosen) && change != ProjectGoes)
        after.prepend(chosen);
    return after;
}

// What the installer sees and what is on disk after the Save As of a row;
// answer is the answer to the last question, yes to any before it.
struct Question
{
    bool aboutFile = false;   // names the file chosen, Site holding no project
    QStringList opening;      // else the files that open Site
    bool again = false;       // Site changed after it was looked at
    bool nothingSaved = false;   // Site, opened by files, holds no saved project
};
struct Outcome
{
    bool dialogAsks = false;
    QList<Question> asked;
    Verdict refusal;          // Refuse where refused
    bool claimed = false;     // the save reached the lock
    bool saved = false;
    // Saved, what Site held that the program does not write stays: Site
    // is the open project's own folder, or was saved into, not replaced.
    bool keepsOthers = false;
    int lockLooks = 0;        // looks at Site's lock before the save took it
    int exchanges = 0;        // exchanges the save began at Site
};

// underLock: the change comes after the save's look under Site's lock, up
// to the exchange; atExchange: as it exchanges.
Outcome expected(bool existed, const QString &typed, const QString &folder, const QStringList &opening,
                 const QString &change, int answer, bool asksAnyway, bool own, bool underLock = false,
                 bool atExchange = false)
{
    Outcome o;
    const QString chosen = withSuffix(typed, QStringLiteral("prj"));
    o.dialogAsks = asksAnyway && existed;
    const Verdict first = ruleOn(folder, opening, existed, chosen, own);
    // One look before the lock for each action of the installer (the Save
    // As; an answer asks the lock), looking at Site's lock file once, and
    // once more where what Site holds refuses it; none at the open
    // project's own lock, nor through a link.
    const bool lockFile = folder == HeldByCopy || folder == ProjectLockLeft || folder == UsersLockLeft;
    o.lockLooks = lockFile && !own ? (first.byContent ? 2 : 1) : 0;
    if (first.kind == Verdict::Refuse) {
        o.refusal = first;
        return o;
    }
    if (first.kind != Verdict::Save) {
        o.asked << Question{first.kind == Verdict::AskFile, opening, false, first.nothingSaved};
        // Asked again only where something changes.
        if (change == Nothing && answer == Notifier::No)
            return o;
    }
    o.claimed = true;
    const QStringList after = openingAfter(opening, change, chosen, existed);
    const Verdict atLock = ruleOn(changed(folder, change), after, existed, chosen, own);
    o.keepsOthers = own || atLock.kind != Verdict::AskProject;
    if (underLock) {
        // Found as confirmed under the lock: what stands at Site is
        // exchanged only where it is still that folder holding what it
        // held (a file beside it opening it, or a desktop showing it,
        // changes neither). Else nothing of it is touched (exchanged back
        // where the exchange found it) and the save looks again as before
        // its lock, saying where it asks that the folder changed.
        if (change == OpenerAppears || change == DesktopShows || change == AttributesTouched) {
            o.saved = true;
            o.exchanges = 1;
            return o;
        }
        o.exchanges = atExchange ? (change == ProjectGoes ? 1 : 2) : 0;
    }
    // What was confirmed covers the project asked about as it was (that
    // folder, its mark, the files that open it and what it holds, but what
    // desktops leave), and no project where there was none.
    const bool covered = !underLock && first.kind == Verdict::AskProject
                         && (change == Nothing || change == DesktopShows || change == AttributesTouched);
    if (atLock.kind == Verdict::Refuse) {
        o.refusal = atLock;
        return o;
    }
    if (atLock.kind == Verdict::AskProject && !covered) {
        o.asked << Question{false, after, true, atLock.nothingSaved};
        o.saved = answer == Notifier::Yes;
        o.exchanges += o.saved ? 1 : 0;
        return o;
    }
    o.saved = true;
    // A project at Site is replaced by an exchange; elsewhere Site is saved into.
    o.exchanges += atLock.kind == Verdict::AskProject ? 1 : 0;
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

QByteArray randomDatabase(quint32 seed = 5000)
{
    QByteArray bytes(5000, '\0');
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

// Names the page of the project in dir page.
void renamePage(const QString &dir, const QString &page)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("page"));
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("update page_name set page_name = ?")));
        q.addBindValue(page);
        QVERIFY(q.exec() && q.numRowsAffected() > 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("page"));
}

// A step the save announces, as a row names it: the step and its file
// below the test's folder, a writer's number and count left out.
QString stepName(safefile::Step step, const QString &target, const QString &dir)
{
    static const char *const names[] = {"create", "write", "sync", "close", "rename", "remove",
                                        "commit", "exchange", "stat", "mode", "lock"};
    QString file = target == dir                    ? QStringLiteral("D")
                   : target.startsWith(dir + '/') ? target.mid(dir.size() + 1)
                                                  : QFileInfo(target).fileName();
    file.replace(QRegularExpression(QStringLiteral("[0-9]+-[0-9]+")), QStringLiteral("*"));
    return QString::fromLatin1(names[int(step)]) + ' ' + file;
}

} // namespace

class TestSaveAsReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void replacedOnlyOnceConfirmed_data();
    void replacedOnlyOnceConfirmed();
    void confirmedAsTheDiskKeepsIt_data();
    void confirmedAsTheDiskKeepsIt();
    void notTheOneConfirmedTwiceStops_data();
    void notTheOneConfirmedTwiceStops();
    void changedAtEachExchangeAskedEachTime_data();
    void changedAtEachExchangeAskedEachTime();

private:
    // Applies change to Site (in dir) as another copy, the user or a
    // program would.
    void change(const QString &change, const QString &dir);
    // Saves Site into m_template and writes down m_underLock, once (the
    // rows are also listed without the test case set up).
    void makeTemplate();

    QTemporaryDir m_template;   // Site, saved once, its page "Old"
    // The steps a Save As of a new project onto Site announces from its look
    // under Site's lock to the exchange, that one included.
    QStringList m_underLock;
    // Another copy of the program and another program, each holding the
    // Site of a row in turn.
    std::unique_ptr<ChildServing> m_copy;
    std::unique_ptr<TransactionServing> m_program;
    std::unique_ptr<CaseFoldingDisk> m_exfat;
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
    makeTemplate();
}

// The exFAT disk goes while a failure to unmount it can still fail the test.
void TestSaveAsReplace::cleanupTestCase()
{
    m_exfat.reset();
}

void TestSaveAsReplace::makeTemplate()
{
    if (!m_underLock.isEmpty())
        return;
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    QVERIFY(knxModel() >= 0);
    QDir::setCurrent(m_template.path());
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        newProject(db, win, QStringLiteral("Old"));
        rec.saveNames << m_template.filePath("Site.prj");
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        QVERIFY(QFileInfo::exists(ProjectLock::pathIn(m_template.filePath("Site"))));
    }

    // A Save As onto a copy of Site, its steps from the lock on written down.
    QTemporaryDir tmp;
    const QString site = tmp.filePath("Site");
    copyProject(m_template.filePath("Site"), site);
    RecordingNotifier asked;
    MyDatabase other;
    FakeMainWindow shown(other);
    newProject(other, shown);
    bool locked = false;
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        if (locked && (m_underLock.isEmpty() || !m_underLock.constLast().startsWith("exchange ")))
            m_underLock << stepName(step, target, tmp.path());
        locked = locked || (step == safefile::Step::Create && target == site);
        return 0;
    });
    asked.saveNames << tmp.filePath("Site.v2.prj");
    asked.answers << Notifier::Yes;
    other.sSaveAsProject();
    safefile::setFailureHook({});
    QCOMPARE(asked.titles(), (QStringList{"Save project", "Save ok"}));
    QVERIFY(m_underLock.size() > 1 && m_underLock.constLast() == "exchange Site");
}

void TestSaveAsReplace::change(const QString &change, const QString &dir)
{
    const QString site = dir + "/Site";
    if (change == SaveLands) {
        // Another copy saved Site: in place where it is a project, else as a new one.
        const GenerationMark mark = generationMarkIn(site);
        if (mark.kind != GenerationMark::Number) {
            QDir(site).removeRecursively();
            copyTree(m_template.filePath("Site"), site);
        }
        writeFile(site + "/.panel.saved", QByteArray::number(mark.number + 7) + '\n');
    } else if (change == PutBack) {
        const QString copy = QFileInfo(dir).path() + "/copy";
        copyTree(site, copy);
        QVERIFY(QDir(site).removeRecursively());
        QVERIFY(QDir().rename(copy, site));
    } else if (change == OpenerAppears) {
        writeFile(dir + "/Site.v3.prj", markerText(QDateTime(QDate(2024, 5, 6), QTime(9, 10))));
    } else if (change == UsersFileComes) {
        writeFile(site + "/todo.txt", "call the electrician");
    } else if (change == DatabaseDamaged) {
        writeFile(site + "/panel.db", randomDatabase(5001));
    } else if (change == BackupSameMark) {
        // The folder keeps its inode number: every entry but the lock file
        // is replaced by the backup's, made with Site's mark.
        const QString backup = QFileInfo(dir).path() + "/backup";
        QVERIFY(QDir(backup).removeRecursively());
        copyTree(m_template.filePath("Site"), backup);
        renamePage(backup, QStringLiteral("Backup"));
        writeFile(backup + "/.panel.saved", readFile(site + "/.panel.saved"));
        const QFileInfoList entries =
            QDir(site).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (ProjectLock::isLockFileName(entry.fileName()))
                continue;
            QVERIFY(entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath()));
        }
        copyTree(backup, site);
    } else if (change == HolderAppears) {
        QVERIFY(QDir().mkpath(site));
        QVERIFY(m_copy->hold(QFile::encodeName(site)));
    } else if (change == LockTakenOver) {
        QFile::remove(ProjectLock::pathIn(site));
        QVERIFY(m_copy->hold(QFile::encodeName(site)));
    } else if (change == ProjectGoes) {
        QVERIFY(QDir(site).removeRecursively());
    } else if (change == DesktopShows) {
        show(site);
    } else if (change == PictureGrows) {
        writeFile(site + "/images/switch/100.png", "a larger picture of the switch");
    } else if (change == PictureComes) {
        writeFile(site + "/images/switch/101.png", "a picture");
    } else if (change == PictureSwapped) {
        const QString picture = site + "/images/switch/100.png";
        writeFile(picture, "b picture");
        const struct timespec written[2] = {{1715000000, 0}, {1715000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(picture).constData(), written, 0), 0);
    } else if (change == AttributesTouched) {
        QDirIterator it(site, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray file = QFile::encodeName(it.next());
            if (ProjectLock::isLockFileName(it.fileName()))
                continue;
            QCOMPARE(::chmod(file.constData(), 0604), 0);
            QCOMPARE(::chown(file.constData(), 1, 1), 0);
            QCOMPARE(::setxattr(file.constData(), "user.backup", "done", 4, 0), 0);
        }
    }
}

void TestSaveAsReplace::replacedOnlyOnceConfirmed_data()
{
    QTest::addColumn<bool>("existed");            // the file chosen existed when the dialog returned it
    QTest::addColumn<QString>("typed");           // in the dialog, beside Site
    QTest::addColumn<QString>("folder");          // what Site holds
    QTest::addColumn<QStringList>("opening");     // the files beside Site that open it, of the program's text
    QTest::addColumn<QString>("change");          // at Site between the question and the exchange
    QTest::addColumn<int>("answer");              // to the last question asked, yes to any before it
    QTest::addColumn<QString>("saving");          // the project saved: "new", or the file Site was opened by
    QTest::addColumn<bool>("asksAnyway");         // the desktop's dialog asks before it returns a file that exists
    QTest::addColumn<int>("at");    // where the change comes: -1 before the lock, else at that step under it
    QTest::addColumn<bool>("swaps");   // the disk exchanges two folders (else, as FAT, the old one steps aside)

    const auto add = [](const QString &tag, bool existed, const QString &typed, const QString &folder,
                        const QStringList &opening, const QString &change, int answer, const QString &saving,
                        bool asksAnyway, int at = -1, bool swaps = true) {
        QTest::newRow(qPrintable(tag)) << existed << typed << folder << opening << change << answer << saving
                                       << asksAnyway << at << swaps;
    };
    // A row answering no only where the rule asks.
    const auto asks = [](bool existed, const QString &typed, const QString &folder, const QStringList &opening) {
        const Verdict v = ruleOn(folder, opening, existed, withSuffix(typed, "prj"), false);
        return v.kind != Verdict::Save && v.kind != Verdict::Refuse;
    };

    const QStringList folders{Absent,     Empty,      Leftover,   LeftoverDatabase, LeftoverStub,
                              LeftoverFolders, Project, Damaged,  OthersDatabase, UsersFiles, Wal,
                              DatabaseHeld, HeldByCopy, Shown,       UsersShown, EmptyShown};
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
                    QStringList opening;
                    if (existed && opens > 0)
                        opening << typed;
                    for (const QString &f : {other, third}) {
                        if (opening.size() < opens)
                            opening << f;
                    }
                    for (const int answer : {int(Notifier::Yes), int(Notifier::No)}) {
                        if (answer == Notifier::No && !asks(existed, typed, folder, opening))
                            continue;
                        const QString tag = QStringLiteral("%1, %2 %3, opened by %4, %5")
                                                .arg(folder, typed, existed ? "existed" : "new",
                                                     opening.isEmpty() ? "none" : opening.join('+'),
                                                     answer == Notifier::Yes ? "yes" : "no");
                        add(tag, existed, typed, folder, opening, Nothing, answer, "new", false);
                    }
                }
            }
        }
    }
    const int yes = Notifier::Yes;
    const int no = Notifier::No;
    // What changes between the question and the lock, where a save reaches
    // its lock: onto nothing, an empty folder, a killed save's leftovers, a
    // project (a damaged one), and onto the open project's own folder.
    const QStringList changes{SaveLands,      PutBack,      OpenerAppears,  UsersFileComes, DatabaseDamaged,
                              HolderAppears,  ProjectGoes,  DesktopShows,   BackupSameMark, PictureGrows,
                              PictureComes,   PictureSwapped, AttributesTouched};
    for (const QString &folder : {Absent, Empty, Leftover, Project, Damaged}) {
        const bool project = folder == Project || folder == Damaged;
        for (const QString &change : changes) {
            // A copy put back, a damage, a removal, a backup and a file opening it are of a project.
            if (!project && (change == PutBack || change == DatabaseDamaged || change == ProjectGoes
                             || change == OpenerAppears || change == BackupSameMark || change == PictureGrows
                             || change == PictureComes || change == PictureSwapped))
                continue;
            // A desktop shows a folder that is there, and a tool touches its files.
            if (folder == Absent && (change == DesktopShows || change == AttributesTouched))
                continue;
            const QStringList opening = project ? QStringList{"Site.prj"} : QStringList{};
            for (const int answer : {yes, no}) {
                const Outcome o = expected(false, "Site.v2.prj", folder, opening, change, yes, false, false);
                // "no" where a question comes after the lock.
                if (answer == no && o.asked.size() < (project ? 2 : 1))
                    continue;
                add(QStringLiteral("%1, Site.v2.prj new, opened by %2; %3; %4")
                        .arg(folder, project ? "Site.prj" : "none", change, answer == yes ? "yes" : "no"),
                    false, "Site.v2.prj", folder, opening, change, answer, "new", false);
            }
        }
    }
    add("the program's project opened by none; its database is damaged", false, "Site.v2.prj", Project, {},
        DatabaseDamaged, yes, "new", false);

    makeTemplate();
    // Under the lock, up to the exchange: a backup of the same mark put in
    // Site's place at every step the save takes there; each other change
    // as the first of those steps and as the exchange; and on a disk that
    // cannot exchange, as the old folder steps aside.
    const qsizetype exchange = m_underLock.size() - 1;
    const auto underLock = [&](const QString &change, qsizetype at, int answer, bool swaps) {
        const QString where =
            at == exchange ? swaps ? "as it exchanges" : "as Site steps aside"
                           : QStringLiteral("at step %1, %2").arg(at).arg(m_underLock.at(at));
        add(QStringLiteral("the program's project, Site.v2.prj new, opened by Site.prj; %1 %2; %3")
                .arg(change, where, answer == yes ? "yes" : "no"),
            false, "Site.v2.prj", Project, {"Site.prj"}, change, answer, "new", false, int(at), swaps);
    };
    for (qsizetype at = 0; at <= exchange; ++at)
        underLock(BackupSameMark, at, yes, true);
    underLock(BackupSameMark, exchange, no, true);
    for (const QString &change : {PutBack, OpenerAppears, UsersFileComes, DatabaseDamaged, ProjectGoes, DesktopShows,
                                  PictureGrows, PictureComes, PictureSwapped, AttributesTouched}) {
        for (const qsizetype at : {qsizetype(0), exchange})
            underLock(change, at, yes, true);
    }
    for (const QString &change : {BackupSameMark, PutBack, ProjectGoes, UsersFileComes, DesktopShows, PictureGrows,
                                  PictureSwapped, AttributesTouched})
        underLock(change, exchange, yes, false);
    for (const qsizetype at : {qsizetype(0), exchange})
        underLock(LockTakenOver, at, yes, true);
    underLock(LockTakenOver, exchange, yes, false);
    add("Site.prj new beside nothing, Site.v2.prj existing; another save lands", true, "Site.v2.prj", Absent, {},
        SaveLands, yes, "new", false);

    // Each guard of the rule, a row that fails without it.
    add("a mark past the bound is the program's", false, "Site.v2.prj", MarkPastBound, {"Site.prj"}, Nothing, yes,
        "new", false);
    // Its mark renumbered as the save marks its own: asked once.
    add("a mark at the bound", false, "Site.v2.prj", MarkAtBound, {"Site.prj"}, Nothing, yes, "new", false);
    add("a database holding a project's tables but no project is a project", false, "Site.v2.prj", TablesNoProject,
        {}, Nothing, yes, "new", false);
    add("a version file holding more than the program's text is the user's", false, "Site.v2.prj", LongVersion,
        {"Site.prj"}, Nothing, yes, "new", false);
    add("a database that cannot be read beside a file of the program's is a damaged project", false, "Site.v2.prj",
        Unreadable, {"Site.prj"}, Nothing, yes, "new", false);
    add("a database that cannot be read, no file opening it, is the user's", false, "Site.v2.prj", Unreadable, {},
        Nothing, yes, "new", false);
    add("site.v1.prj opens site, not Site", false, "Site.v2.prj", BesideSite, {"Site.prj"}, Nothing, no, "new",
        false);
    add("the file chosen, existing, of the user's text", true, "Site.v2.prj", ChosenUsers,
        {"Site.v2.prj", "Site.prj"}, Nothing, yes, "new", false);
    add("a name typed without .prj, its file existing", true, "Site.v2", Project, {"Site.v2.prj"}, Nothing, no,
        "new", false);
    add("a desktop's dialog that asks anyway confirms nothing", true, "Site.prj", Project, {"Site.prj"}, Nothing, no,
        "new", true);
    add("the program's project, a lock file left: one look before the lock", false, "Site.v2.prj", ProjectLockLeft,
        {"Site.prj"}, Nothing, yes, "new", false);
    add("the program's project, a lock file left, no", false, "Site.v2.prj", ProjectLockLeft, {"Site.prj"}, Nothing,
        no, "new", false);
    add("the user's files, a lock file left: refused after one look", false, "Site.v2.prj", UsersLockLeft, {},
        Nothing, yes, "new", false);
    add("the open project saved over its own file, which opens it", true, "Site.v1.prj", Project, {"Site.v1.prj"},
        Nothing, yes, "Site.v1.prj", false);
    add("the open project saved as another name of its folder", false, "Site.v2.prj", Project, {"Site.prj"}, Nothing,
        no, "Site.prj", false);
    add("the open project's own folder, another program holding its database", false, "Site.v2.prj", DatabaseHeld,
        {"Site.prj"}, Nothing, yes, "Site.prj", false);
    // Written in place, the open project's own folder keeps what else it
    // holds: the installer's files and a desktop's.
    add("the open project saved as another name of its folder holding the installer's and a desktop's files", false,
        "Site.v2.prj", UsersShown, {"Site.prj"}, Nothing, yes, "Site.prj", false);
    add("the open project saved as another name of its folder holding the installer's files", false, "Site.v2.prj",
        UsersFiles, {"Site.prj"}, Nothing, yes, "Site.prj", false);
    add("the open project saved as another name of its folder a desktop has shown", false, "Site.v2.prj", Shown,
        {"Site.prj"}, Nothing, yes, "Site.prj", false);
    add("the open project saved as another name of its folder holding the installer's files, no", false,
        "Site.v2.prj", UsersShown, {"Site.prj"}, Nothing, no, "Site.prj", false);
    add("the open project saved over its own file, holding the installer's and a desktop's files", true,
        "Site.v1.prj", UsersShown, {"Site.v1.prj"}, Nothing, yes, "Site.v1.prj", false);
    // Links get one verdict, the project open or not, and are said as such.
    add("Site a link to the project Real", false, "Site.prj", LinkToProject, {}, Nothing, yes, "new", false);
    add("Site a link to the project Real, which is open", false, "Site.prj", LinkToProject, {}, Nothing, yes,
        "Real.prj", false);
    add("Site.prj a link to Other.prj", true, "Site.prj", MarkerLink, {"Site.v1.prj"}, Nothing, yes, "new", false);
    add("Site.prj a link to Other.prj, Site open", true, "Site.prj", MarkerLink, {"Site.v1.prj"}, Nothing, yes,
        "Site.v1.prj", false);
}

// The Save As of the row, checked against expected(): whether the dialog
// and the program asked, what each question named (the files that open
// Site, and no other, or the file chosen), the refusal and what it names,
// how often Site's lock was looked at before the save took it, what is on
// disk after (the new project in Site, the files beside it as they were;
// or nothing changed), and what the title and recent entry name.
void TestSaveAsReplace::replacedOnlyOnceConfirmed()
{
    QFETCH(bool, existed);
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QStringList, opening);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QString, saving);
    QFETCH(bool, asksAnyway);
    QFETCH(int, at);
    QFETCH(bool, swaps);
    const bool own = saving != "new" && folder != LinkToProject;
    const Outcome o = expected(existed, typed, folder, opening, change, answer, asksAnyway, own, at >= 0,
                               at == m_underLock.size() - 1);
    // What Site holds that the program does not write, by path below it.
    QMap<QString, QByteArray> others;

    QTemporaryDir tmp;
    QDir::setCurrent(tmp.path());
    const QString dir = tmp.filePath("D");
    const QString site = dir + "/Site";
    QVERIFY(QDir().mkpath(dir));
    if (folder == Empty || folder == EmptyShown) {
        QVERIFY(QDir().mkdir(site));
    } else if (folder == LeftoverFolders) {
        QVERIFY(DatabaseHandler::makeProjectDirs(site));
    } else if (folder == Leftover || folder == LeftoverDatabase || folder == LeftoverStub) {
        QVERIFY(DatabaseHandler::makeProjectDirs(site));
        writeFile(site + "/version", versionText());
        if (folder != Leftover) {
            writeFile(site + "/panel.db", QByteArray());
            writeFile(site + "/.panel.saved", "3\n");
        }
        if (folder == LeftoverStub)
            writeFile(dir + "/Site.v9.prj", markerStub());
    } else if (folder == OthersDatabase) {
        makeFiles(site, {"panel.db=<db:notes>"});
    } else if (folder == LinkToProject) {
        copyTree(m_template.filePath("Site"), dir + "/Real");
        writeFile(dir + "/Real.prj", markerText(QDateTime::currentDateTime()));
        QVERIFY(QFile::link(dir + "/Real", site));
    } else if (folder != Absent) {
        copyTree(m_template.filePath("Site"), site);
    }
    if (folder == Damaged)
        writeFile(site + "/panel.db", randomDatabase());
    if (change == PictureGrows || change == PictureSwapped)
        writeFile(site + "/images/switch/100.png", "a picture");
    if (folder == ProjectLockLeft || folder == UsersLockLeft)
        makeFiles(site, {".panel.lock=<lock>"});
    if (folder == UsersFiles || folder == UsersLockLeft || folder == UsersShown) {
        writeFile(site + "/todo.txt", "call the electrician");
        others.insert("todo.txt", "call the electrician");
    }
    if (folder == Shown || folder == UsersShown || folder == EmptyShown)
        others.insert(show(site));
    if (folder == MarkPastBound || folder == MarkAtBound)
        writeFile(site + "/.panel.saved", QByteArray::number(MaxGeneration + (folder == MarkPastBound)) + '\n');
    if (folder == TablesNoProject) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("emptied"));
            db.setDatabaseName(site + "/panel.db");
            QVERIFY(db.open() && QSqlQuery(db).exec(QStringLiteral("delete from panel_type")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("emptied"));
    }
    if (folder == LongVersion)
        writeFile(site + "/version", versionText() + QByteArray(60, '#'));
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
        writeFile(dir + "/site.v1.prj", markerText(QDateTime::currentDateTime()));
    }
    const QByteArray markerText = project::markerText(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    for (const QString &marker : std::as_const(opening))
        writeFile(dir + '/' + marker, markerText);
    if (folder == ChosenUsers)
        writeFile(dir + '/' + typed, "my notes\n");
    if (existed && folder == Absent)
        writeFile(dir + '/' + typed, markerText);
    if (folder == MarkerLink) {
        writeFile(dir + "/Other.prj", markerText);
        QVERIFY(QFile::link(dir + "/Other.prj", dir + "/Site.prj"));
    }
    QCOMPARE(QFileInfo::exists(dir + '/' + withSuffix(typed, "prj")), existed);

    DialogNotifier rec;
    rec.asksAnyway = asksAnyway;
    MyDatabase db;
    FakeMainWindow win(db);
    if (saving == "new") {
        newProject(db, win);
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
        safefile::setFailureHook({});
        ProjectLock::setTestHook({});
    });
    if (folder == DatabaseHeld)
        QVERIFY(m_program->hold(site));
    if (folder == HeldByCopy)
        QVERIFY(m_copy->hold(QFile::encodeName(site)));
    const QMap<QString, QByteArray> tree = everyEntry(dir);
    const QMap<QString, QByteArray> files = fileTree(dir);

    // The change comes as the save makes its folder, before its lock (Site's
    // lock is looked at until then), or at a step it announces under the
    // lock: the files then, but the save's own, are those of a copy of the
    // folder so changed.
    QMap<QString, QByteArray> changedTree;
    QMap<QString, QByteArray> changedEntries;
    const auto changeSite = [&] {
        this->change(change, dir);
        if (change == DesktopShows)
            others.insert(show(site));
    };
    if (at >= 0) {
        const QString copy = tmp.filePath("as changed/D");
        copyTree(dir, copy);
        this->change(change, copy);
        changedTree = fileTree(copy);
    }
    int lockLooks = 0;
    bool claimed = false;
    int steps = 0;
    int exchanges = 0;
    ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &path) {
        lockLooks += call == ProjectLock::Call::Lock && path == ProjectLock::pathIn(site) && !claimed;
        return 0;
    });
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        if (step == safefile::Step::Create && target == site && !claimed) {
            claimed = true;
            if (at < 0) {
                changeSite();
                changedTree = fileTree(dir);
                changedEntries = everyEntry(dir);
            }
            return 0;
        }
        const bool exchange = step == safefile::Step::Exchange && target == site;
        if (exchange && !swaps)
            return EINVAL;   // as FAT answers
        exchanges += exchange;
        if (claimed && at >= 0 && steps++ == at)
            changeSite();
        return 0;
    });
    rec.saveNames << dir + '/' + typed;
    for (qsizetype i = 0; i < o.asked.size(); ++i)
        rec.answers << (i + 1 == o.asked.size() ? answer : int(Notifier::Yes));
    {
        std::optional<NoReadOverride> unreadable;
        if (folder == Unreadable)
            unreadable.emplace();
        db.sSaveAsProject();
    }
    safefile::setFailureHook({});
    ProjectLock::setTestHook({});

    QCOMPARE(rec.dialogAsked, o.dialogAsks ? 1 : 0);
    QStringList titles;
    for (qsizetype i = 0; i < o.asked.size(); ++i)
        titles << "Save project";
    if (o.refusal.kind == Verdict::Refuse)
        titles << o.refusal.title;
    if (o.saved)
        titles << "Save ok";
    QVERIFY2(rec.titles() == titles, qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    // The open project's own folder is held: no folder is made, nothing changes it.
    QCOMPARE(claimed, o.claimed && !own);
    QCOMPARE(lockLooks, o.lockLooks);
    // What stood at Site was exchanged only where it was the folder confirmed.
    if (change != Nothing && swaps)
        QCOMPARE(exchanges, o.exchanges);
    const QString chosen = dir + '/' + withSuffix(typed, "prj");
    const QStringList besides = QDir(dir).entryList({"*.prj"}, QDir::Files);
    for (qsizetype i = 0; i < o.asked.size(); ++i) {
        const Question &asked = o.asked.at(i);
        const RecordingNotifier::Message &q = rec.messages.at(i);
        QCOMPARE(q.icon, Notifier::Question);
        QVERIFY2(q.text.contains("folder " + site) && q.text.contains(chosen), qPrintable(q.text));
        QVERIFY2(q.text.contains("changed after it was looked at") == asked.again, qPrintable(q.text));
        if (asked.aboutFile) {
            QVERIFY2(q.text.contains("holds no project") && q.text.contains("Replace " + chosen + '?'),
                     qPrintable(q.text));
            continue;
        }
        // The files that open Site are named, and no other.
        for (const QString &file : besides) {
            if (dir + '/' + file != chosen)
                QVERIFY2(q.text.contains(dir + '/' + file) == asked.opening.contains(file), qPrintable(q.text));
        }
        QVERIFY2(q.text.contains("no .prj file opens") == asked.opening.isEmpty(), qPrintable(q.text));
        // A folder where nothing is saved is called no project.
        QVERIFY2(q.text.contains("holds no saved project") == asked.nothingSaved, qPrintable(q.text));
        QVERIFY2(q.text.contains((asked.nothingSaved ? "Save the project in " : "Replace the project in ") + site + '?'),
                 qPrintable(q.text));
    }
    if (o.refusal.kind == Verdict::Refuse) {
        const QString text = rec.messages.last().text;
        QVERIFY2(text.contains(dir + '/' + o.refusal.names) && text.contains(o.refusal.says), qPrintable(text));
        // A file that is not there is never named.
        QVERIFY2(QFileInfo::exists(chosen) || !text.contains(chosen), qPrintable(text));
        // A link is said with where it leads.
        if (folder == LinkToProject)
            QVERIFY2(text.contains(site + " is a link to " + dir + "/Real."), qPrintable(text));
        if (folder == MarkerLink)
            QVERIFY2(text.contains(chosen + " is a link to " + dir + "/Other.prj."), qPrintable(text));
        const bool copyHolds = folder == HeldByCopy || change == HolderAppears || change == LockTakenOver;
        const qint64 holder = copyHolds ? m_copy->pid() : folder == DatabaseHeld ? m_program->pid() : 0;
        QVERIFY2(!holder || text.contains(QStringLiteral("process %1 ").arg(holder)), qPrintable(text));
    }
    if (!o.saved) {
        // Nothing written: where the save took Site's lock and let go, no
        // lock file of its own is left either (a copy holding Site keeps its own).
        if (claimed && (change == HolderAppears || at >= 0))
            QCOMPARE(fileTree(dir), changedTree);
        else if (claimed)
            QCOMPARE(everyEntry(dir), changedEntries);
        else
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
            QCOMPARE(readFile(dir + '/' + file), (claimed ? changedTree : files).value(file));
    }
    QCOMPARE(pagesIn(site), QStringList{"New"});
    // Where it was not replaced, what else Site held is there as it was;
    // replaced, nothing of it is left.
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        if (o.keepsOthers)
            QCOMPARE(readFile(site + '/' + it.key()), it.value());
        else
            QVERIFY2(!QFileInfo::exists(site + '/' + it.key()), qPrintable(it.key()));
    }
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSaveAsReplace::confirmedAsTheDiskKeepsIt_data()
{
    QTest::addColumn<QString>("meanwhile");  // at Site, on an exFAT disk, between the question and the save's lock
    QTest::addColumn<bool>("askedAgain");
    // The system forgets the files it does not hold open: exFAT numbers
    // them anew when they are looked up again.
    QTest::newRow("its files looked up anew") << QStringLiteral("the files looked up anew") << false;
    QTest::newRow("a picture swapped for one of its size") << PictureSwapped << true;
    QTest::newRow("nothing") << Nothing << false;
}

// A Save As onto the project Site on an exFAT disk, confirmed once: what is
// seen of Site under the save's lock is what was confirmed where only what
// the disk does not keep changed (the numbers FUSE or FAT give a file
// looked up again); a picture of the same size written anew is a change,
// asked about again.
void TestSaveAsReplace::confirmedAsTheDiskKeepsIt()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, askedAgain);
    const bool renumber = meanwhile != Nothing && meanwhile != PictureSwapped;
    if (renumber && !QFileInfo("/proc/sys/vm/drop_caches").isWritable())
        QSKIP("the system's caches cannot be dropped here (not root)");
    if (!m_exfat)
        m_exfat = std::make_unique<CaseFoldingDisk>();
    if (m_exfat->where().isEmpty())
        QSKIP(qPrintable("no exFAT disk: " + m_exfat->why()));
    QTemporaryDir tmp(m_exfat->where() + "/save-XXXXXX");
    QVERIFY(tmp.isValid());
    const QString site = tmp.filePath("Site");
    copyProject(m_template.filePath("Site"), site);
    writeFile(site + "/images/switch/100.png", "a picture");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProject(db, win);
    bool changed = false;
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        if (step == safefile::Step::Create && target == site && !changed) {
            changed = true;
            if (renumber) {
                ::sync();
                writeFile("/proc/sys/vm/drop_caches", "2");
            }
            if (meanwhile == PictureSwapped)
                this->change(PictureSwapped, tmp.path());
        }
        return 0;
    });
    const auto unhook = qScopeGuard([] { safefile::setFailureHook({}); });
    rec.saveNames << tmp.filePath("Site.v2.prj");
    rec.answers << Notifier::Yes << Notifier::Yes;
    db.sSaveAsProject();
    QVERIFY(changed);
    const QStringList asked = askedAgain ? QStringList{"Save project", "Save project"} : QStringList{"Save project"};
    QCOMPARE(rec.titles(), asked + QStringList{"Save ok"});
    QCOMPARE(rec.messages.at(asked.size() - 1).text.contains("changed after it was looked at"), askedAgain);
    QCOMPARE(pagesIn(site), QStringList{"New"});
}

void TestSaveAsReplace::notTheOneConfirmedTwiceStops_data()
{
    QTest::addColumn<QString>("target");   // a project Site, the disk's earlier copy, or an empty disk
    QTest::addColumn<bool>("swaps");       // the disk exchanges two folders (else, as FAT, the old one steps aside)
    const QString project = QStringLiteral("Save As onto a project");
    const QString earlier = QStringLiteral("copy onto the disk's earlier copy");
    const QString empty = QStringLiteral("copy onto an empty disk");
    QTest::newRow("Save As onto a project") << project << true;
    QTest::newRow("Save As onto a project, the disk cannot exchange") << project << false;
    QTest::newRow("copy onto the disk's earlier copy") << earlier << true;
    QTest::newRow("copy onto the disk's earlier copy, the disk cannot exchange") << earlier << false;
    QTest::newRow("copy onto an empty disk") << empty << true;
    QTest::newRow("copy onto an empty disk, the disk cannot exchange") << empty << false;
}

// What stands at the name when the save would put its own folder there is
// not the one confirmed, then is again (a file comes into it as it moves
// and goes as it moves back): the save starts over once, nobody asked
// again as nothing seen changed, and stops the second time, saying so;
// the target is as it was.
void TestSaveAsReplace::notTheOneConfirmedTwiceStops()
{
    QFETCH(QString, target);
    QFETCH(bool, swaps);
    const bool copy = target.startsWith("copy");
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("D");
    QVERIFY(QDir().mkpath(dir));
    const QString site = dir + (copy ? "/project" : "/Site");
    if (!target.endsWith("empty disk"))
        copyProject(m_template.filePath("Site"), site);
    const QMap<QString, QByteArray> before = fileTree(dir);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProject(db, win);
    // As the folder at the name moves aside a file comes into it, and goes
    // as it moves back; the first three times.
    int moves = 0;
    UniqueFd moved;
    safefile::setFailureHook([&](safefile::Step step, const QString &at) {
        const bool exchange = step == safefile::Step::Exchange && at == site;
        if (exchange && !swaps)
            return EINVAL;   // as FAT answers
        if ((exchange || (step == safefile::Step::Rename && at == site)) && moves++ < 6) {
            if (moves % 2 == 1) {
                moved.reset(::open(QFile::encodeName(site).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                const UniqueFd file(::openat(moved.get(), "notes.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            } else {
                ::unlinkat(moved.get(), "notes.txt", 0);
            }
        }
        return 0;
    });
    const auto unhook = qScopeGuard([] { safefile::setFailureHook({}); });
    if (copy) {
        db.sSaveProjectToDisk(dir + '/');
    } else {
        rec.saveNames << dir + "/Site.v2.prj";
        rec.answers << Notifier::Yes;
        db.sSaveAsProject();
    }
    QCOMPARE(moves, 4);
    QCOMPARE(rec.titles(), (copy ? QStringList{"Save error"} : QStringList{"Save project", "Save error"}));
    const QString said = rec.messages.last().text;
    QVERIFY2(said.contains(site + " could not be replaced (twice, what stood there was not the folder looked at"),
             qPrintable(said));
    // A copy says so as a copy, and offers nothing of the open project.
    if (copy)
        QVERIFY2(said.startsWith("The project could not be copied to the disk " + dir + ";"), qPrintable(said));
    QCOMPARE(fileTree(dir), before);
    QVERIFY(!db.isSaved());
}

void TestSaveAsReplace::changedAtEachExchangeAskedEachTime_data()
{
    QTest::addColumn<bool>("swaps");   // the disk exchanges two folders (else, as FAT, the old one steps aside)
    QTest::newRow("the disk exchanges") << true;
    QTest::newRow("the disk cannot exchange") << false;
}

// Site changes as the save would put its own folder there (a picture comes),
// and again at the next attempt: each time the installer is asked again,
// says yes, and the save goes on; the third attempt finds Site as confirmed
// and saves.
void TestSaveAsReplace::changedAtEachExchangeAskedEachTime()
{
    QFETCH(bool, swaps);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("D");
    const QString site = dir + "/Site";
    copyProject(m_template.filePath("Site"), site);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProject(db, win);
    // The attempts to put the new folder at the name: where the disk
    // exchanges, each one found not confirmed is exchanged back.
    int exchanges = 0;
    int attempts = 0;
    safefile::setFailureHook([&](safefile::Step step, const QString &at) {
        if (step != safefile::Step::Exchange || at != site)
            return 0;
        if (!swaps || ++exchanges % 2 == 1) {
            ++attempts;
            if (attempts <= 2)
                change(attempts == 1 ? PictureComes : PictureGrows, dir);
        }
        return swaps ? 0 : EINVAL;   // as FAT answers
    });
    const auto unhook = qScopeGuard([] { safefile::setFailureHook({}); });
    rec.saveNames << dir + "/Site.v2.prj";
    rec.answers << Notifier::Yes << Notifier::Yes << Notifier::Yes;
    db.sSaveAsProject();
    QCOMPARE(attempts, 3);
    QVERIFY2(rec.titles() == (QStringList{"Save project", "Save project", "Save project", "Save ok"}), qPrintable(rec.titles().join(", ") + ": " + rec.messages.last().text));
    for (const int again : {1, 2})
        QVERIFY2(rec.messages.at(again).text.contains("changed after it was looked at"),
                 qPrintable(rec.messages.at(again).text));
    QVERIFY(db.isSaved());
    QCOMPARE(pagesIn(site), QStringList{"New"});
    QVERIFY(!QFileInfo::exists(site + "/images/switch/101.png"));
}

QTEST_GUILESS_MAIN(TestSaveAsReplace)
#include "tst_saveasreplace.moc"
