// A save takes effect at its database commit, pictures included, and one
// running program at a time writes a project: a save killed at any of its
// file operations opens with every control paired with its own picture, of
// the last save or of the killed one, and leaves no staging file behind; a
// second program neither saves over an open project nor opens it.

#include "casefoldingdisk.h"
#include "childprocess.h"
#include "databasesteps.h"
#include "fakemainwindow.h"
#include "heldfile.h"
#include "holders.h"
#include "projectfiles.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/safefile.h"
#include "project/databasehandler.h"
#include "project/folderlook.h"
#include "project/folderreplacement.h"
#include "project/mydatabase.h"
#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlock.h"
#include "project/savetransaction.h"
#include "project/tablesteps.h"

#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <limits>
#include <memory>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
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

// A new project of one page with the switch named name (its picture in
// dir), to be saved as marker.
void newProjectOf(MyDatabase &db, FakeMainWindow &win, RecordingNotifier &rec, const QString &dir,
                  const QString &name, const QString &marker)
{
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Hall"), 2);
    win.current.page_s.switch_l.append(switchNamed(dir, name));
    rec.saveNames << marker;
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

// 3,000 bytes that are no database.
QByteArray randomBytes()
{
    QByteArray bytes(3000, '\0');
    quint32 x = 2463534242u;
    for (char &c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

// Copies what the folder fromFd holds into the folder toFd as the disk
// holds it this instant (see snapshotTree).
void copyEntries(int fromFd, int toFd)
{
    for (const QByteArray &name : safefile::namesIn(fromFd)) {
        struct stat st;
        if (isFuseHiddenName(name) || ::fstatat(fromFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const mode_t mode = st.st_mode & 07777;
        if (S_ISDIR(st.st_mode)) {
            if (::mkdirat(toFd, name.constData(), 0700) != 0)
                continue;
            const UniqueFd from(::openat(fromFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            const UniqueFd to(::openat(toFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (from && to)
                copyEntries(from.get(), to.get());
            ::fchmodat(toFd, name.constData(), mode, 0);
        } else if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlinkat(fromFd, name.constData(), target, sizeof target - 1);
            if (n >= 0) {
                target[n] = '\0';
                (void)!::symlinkat(target, toFd, name.constData());
            }
        } else if (S_ISREG(st.st_mode)) {
            const UniqueFd from(::openat(fromFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            const UniqueFd to(::openat(toFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            char buffer[65536];
            ssize_t n = 0;
            while (from && to && (n = ::read(from.get(), buffer, sizeof buffer)) > 0)
                (void)!::write(to.get(), buffer, size_t(n));
            if (to)
                ::fchmod(to.get(), mode);
        } else if (S_ISFIFO(st.st_mode)) {
            ::mkfifoat(toFd, name.constData(), mode);
        }
    }
}

// Copies the folder from to the new folder to as the disk holds it this
// instant, as a program killed now leaves it: every entry at every depth
// with its bytes and its mode, links as links, but what a FUSE file system
// keeps of a file removed while open (gone once the killed program's
// files close).
void snapshotTree(const QString &from, const QString &to)
{
    const UniqueFd source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!source || ::mkdir(QFile::encodeName(to).constData(), 0700) != 0)
        return;
    const UniqueFd target(::open(QFile::encodeName(to).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (target)
        copyEntries(source.get(), target.get());
}

// Where a run of runKilled in dir that kept the disk at each step left it
// as a kill at its n-th step leaves it.
QString killedAt(const QString &dir, qsizetype n)
{
    return dir + QStringLiteral("-at%1").arg(n);
}

QString openedProject(MyDatabase &db, RecordingNotifier &rec, const QString &marker)
{
    rec.openNames << marker;
    db.sOpenProject();
    return db.getProjectFileName();
}

// What File > Open of a marker did in a program of its own.
struct Opening
{
    int opens = 0;         // projects the window was given
    QStringList names;     // the switches shown
    QString file;          // the file the project is opened by
    QStringList recent;
    QStringList titles;    // of what it said
    bool silent = false;   // it said nothing
    QString said;          // "<titles>: <first message>"
};

Opening openOnce(const QString &marker)
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    Opening o;
    o.file = openedProject(db, rec, marker);
    o.opens = win.opens;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        o.names << sw.node.name;
    o.recent = win.recent;
    o.titles = rec.titles();
    o.silent = rec.messages.isEmpty();
    o.said = rec.titles().join(", ") + ": " + rec.messages.value(0).text;
    return o;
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

// The operations the kill test interrupts (see runKilled).
const QString InPlace = QStringLiteral("save in place");
const QString SaveAsNew = QStringLiteral("Save As to a new name");
const QString Replace = QStringLiteral("new project replacing the project");
const QString ReplaceNoExchange = QStringLiteral("new project replacing the project, no exchange");
const QString OpenList = QStringLiteral("open finishing a list");
const QString CopyToEmptyDisk = QStringLiteral("copy to an empty disk");
const QString SaveAsOnto = QStringLiteral("Save As onto a project");
const QString SaveAsOntoDamaged = QStringLiteral("Save As onto a damaged project");
const QString SaveAsNewDotted = QStringLiteral("Save As to a new name with a dot");
const QString SaveAsOntoDotted = QStringLiteral("Save As onto a project under a name with a dot");
const QString SaveAsOwnDotted = QStringLiteral("Save As of the project under a name with a dot");
const QString SaveAsOntoDottedAgain = QStringLiteral("Save As onto a project under another name with a dot");
const QString SaveAsOntoDottedElsewhere = QStringLiteral("Save As onto a project in another folder");
const QString SaveAsNewFailing = QStringLiteral("Save As to a new name failing at its commit");
const QString SaveAsOwnListed = QStringLiteral("Save As of the project under a name with a dot, a list left");

// The file a Save As of kind saves as.
QString savedAs(const QString &kind)
{
    if (kind == SaveAsNewDotted)
        return QStringLiteral("New.v2.prj");
    if (kind == SaveAsOntoDotted)
        return QStringLiteral("Other.v2.prj");
    if (kind == SaveAsOntoDottedAgain)
        return QStringLiteral("Other.v3.prj");
    if (kind == SaveAsOwnDotted || kind == SaveAsOwnListed)
        return QStringLiteral("Site.v2.prj");
    if (kind == SaveAsOntoDottedElsewhere)
        return QStringLiteral("far/Other.v2.prj");
    return kind == SaveAsNew || kind == SaveAsNewFailing ? QStringLiteral("New.prj") : QStringLiteral("Other.prj");
}

bool isSaveAs(const QString &kind)
{
    return kind == SaveAsNew || kind == SaveAsOnto || kind == SaveAsOntoDamaged || kind == SaveAsNewDotted
           || kind == SaveAsOntoDotted || kind == SaveAsOwnDotted || kind == SaveAsOntoDottedAgain
           || kind == SaveAsOntoDottedElsewhere || kind == SaveAsNewFailing || kind == SaveAsOwnListed;
}

const QStringList Before{"A", "B", "C", "D", "E"};
const QStringList After{"B", "D", "C", "E", "F"};
const QStringList OtherNames{"F", "A", "E"};   // of the project Other

// Files the program does not write in a project's folder, by path below
// it: the installer's own, and what desktops leave where they showed it.
const QMap<QString, QByteArray> InstallersFiles{{"notes.txt", "call the electrician\n"},
                                                {"photos/site1.jpg", QByteArray("\xff\xd8\xff\xe0", 4)}};
const QMap<QString, QByteArray> DesktopsFiles{{".DS_Store", QByteArray("\0\0\0\1Bud1", 8)},
                                              {"._panel.db", QByteArray("\0\x05\x16\x07", 4)},
                                              {"Thumbs.db", QByteArray("\xd0\xcf\x11\xe0", 4)},
                                              {"desktop.ini", "[.ShellClassInfo]\r\n"},
                                              {".directory", "[Dolphin]\nViewMode=1\n"},
                                              {"images/Thumbs.db", QByteArray("\xd0\xcf", 2)},
                                              {"images/switch/._101.png", QByteArray("\0\x05", 2)}};

void putFiles(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(folder + '/' + it.key(), it.value());
}

// The files of files in folder: each there as it was, or none there.
QStringList filesNotAsExpected(const QString &folder, const QMap<QString, QByteArray> &files, bool there)
{
    QStringList wrong;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = folder + '/' + it.key();
        if (there ? !QFileInfo(path).isFile() || readFile(path) != it.value() : QFileInfo::exists(path))
            wrong << it.key();
    }
    return wrong;
}

// The calls that change what is on the disk: a kill anywhere else leaves
// the files of the call before it.
bool changesTheDisk(safefile::Step step)
{
    switch (step) {
    case safefile::Step::Create:
    case safefile::Step::Write:
    case safefile::Step::Rename:
    case safefile::Step::Remove:
    case safefile::Step::Commit:
    case safefile::Step::Exchange:
        return true;
    default:
        return false;
    }
}

// Whether a kill before the n-th of steps (each "<step> <target>", the
// first 1) stops a run of writes to one file in its middle: the steps
// before and after it write that file too. What it leaves is what a kill
// at the run's last write leaves, the file written a little less far.
bool midRun(const QStringList &steps, qsizetype n)
{
    const QString write = QString::number(int(safefile::Step::Write)) + QLatin1Char(' ');
    return n >= 2 && n < steps.size() && steps.at(n - 1).startsWith(write) && steps.at(n - 2) == steps.at(n - 1)
           && steps.at(n) == steps.at(n - 1);
}

// Child: one operation on dir's project Site, killed by the seam below the
// writer at its killAt-th file operation that changes the disk (never for
// 0); for a negative killAt it is not killed but keeps the disk as a kill
// at each of them from the -killAt-th on leaves it (killedAt(dir, n)), the
// children of one run for those of many, for FromCommit from the writer's
// commit on, for FromMarker from its first step on the marker a Save As
// chooses; for AskEachStep it says each one on its standard output
// ("STEP <step> <target>") and is killed there where the answer on its
// standard input is 'k'. databaseSteps: from the writer's commit on,
// SQLite's own writes inside the database's transactions are steps too
// (databasesteps.h), the disk kept at the first and the last of a run of
// writes to one file. It writes the operations it made to dir/steps, one a
// line ("<step> <target>"):
//   save in place          Site opened, changed (After) and saved;
//   Save As to a new name  the same saved as New;
//   new project replacing  a new project of switches named (After's
//                          unless given) saved as Site (replacing it once
//                          asked),
//                          the folders exchanged, or (no exchange) renamed
//                          as on a disk that refuses the exchange (FAT);
//   open finishing a list  Site opened, its last save killed after its commit;
//   copy to an empty disk  Site opened, changed and copied to the folder
//                          dir/disk as to a disk;
//   Save As onto a project Site opened, changed and saved as Other (the
//                          project there, damaged or not, replaced once
//                          asked), or as Other.v2 or Other.v3 (the same);
//   ... to a new name with a dot  saved as New.v2;
//   ... of the project under a name with a dot  saved as Site.v2 (its own
//                          folder, once asked);
//   ... onto a project in another folder  saved as far/Other.v2 (once asked);
//   ... of the project under a name with a dot, a list left  the same,
//                          once its database holds what a save left of its
//                          list of pictures, which the save finishes first;
//   ... to a new name failing at its commit  saved as New, its database's
//                          commit failing for lack of space, and the
//                          rollback's removal of its stub with EIO.
constexpr int AskEachStep = std::numeric_limits<int>::min();
constexpr int FromCommit = AskEachStep + 1;
constexpr int FromMarker = AskEachStep + 2;

void leaveFinishedList(const QString &folder);

void runKilled(const QString &dir, const QString &kind, int killAt, QStringList names, bool databaseSteps)
{
    if (names.isEmpty())
        names = After;
    if (databaseSteps && !databasesteps::install())
        ::_exit(5);
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    QStringList steps;
    const bool noExchange = kind == ReplaceNoExchange;
    bool committing = false;
    bool marking = false;
    const QString marker = isSaveAs(kind) ? dir + QLatin1Char('/') + savedAs(kind) : QString();
    const auto hook = [&, killAt, noExchange, databaseSteps](safefile::Step step, const QString &target) {
        if (step == safefile::Step::Commit && target.endsWith(QLatin1String("/panel.db")) && !committing) {
            committing = true;
            databasesteps::arm(databaseSteps);
        }
        marking = marking || target == marker;
        if (changesTheDisk(step)) {
            steps << QString::number(int(step)) + QLatin1Char(' ') + target;
            if (steps.size() == killAt)
                ::kill(::getpid(), SIGKILL);
            if (killAt == AskEachStep) {
                std::printf("STEP %d %s\n", int(step), qPrintable(target));
                std::fflush(stdout);
                char answer = 0;
                if (::read(0, &answer, 1) == 1 && answer == 'k')
                    ::kill(::getpid(), SIGKILL);
            } else if (killAt == FromCommit   ? committing
                       : killAt == FromMarker ? marking
                                              : (killAt < 0 && steps.size() >= -killAt)) {
                snapshotTree(dir, killedAt(dir, steps.size()));
                if (databaseSteps && midRun(steps, steps.size() - 1))
                    QDir(killedAt(dir, steps.size() - 1)).removeRecursively();
            }
        }
        if (kind == SaveAsNewFailing && step == safefile::Step::Commit && target.endsWith(QLatin1String("/New/panel.db")))
            return ENOSPC;
        if (kind == SaveAsNewFailing && step == safefile::Step::Remove && target == marker)
            return EIO;
        return noExchange && step == safefile::Step::Exchange ? EINVAL : 0;
    };
    bool done = false;
    if (kind == OpenList) {
        safefile::setFailureHook(hook);
        openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
        done = win.opens == 1;
    } else {
        if (kind == Replace || kind == ReplaceNoExchange) {
            db.newProjectForModel(knxModel());
            win.addPage(QStringLiteral("Hall"), 2);
            for (const QString &name : std::as_const(names))
                win.current.page_s.switch_l.append(switchNamed(dir, name));
            rec.saveNames << dir + QStringLiteral("/Site.prj");
            rec.answers << Notifier::Yes;   // the project replaced, as asked
        } else {
            openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
            changeSwitches(dir, win.current);
            db.sChangeNeedSave();
            if (kind == SaveAsOwnListed)
                leaveFinishedList(dir + QStringLiteral("/Site"));
            rec.saveNames << dir + QLatin1Char('/') + savedAs(kind);
            if (kind == SaveAsOnto || kind == SaveAsOntoDamaged || kind == SaveAsOntoDotted
                || kind == SaveAsOwnDotted || kind == SaveAsOntoDottedAgain || kind == SaveAsOntoDottedElsewhere
                || kind == SaveAsOwnListed)
                rec.answers << Notifier::Yes;   // the project replaced, as asked
            if (kind == CopyToEmptyDisk)
                QDir().mkpath(dir + QStringLiteral("/disk"));
        }
        safefile::setFailureHook(hook);
        if (isSaveAs(kind))
            db.sSaveAsProject();
        else if (kind == CopyToEmptyDisk)
            db.sSaveProjectToDisk(dir + QStringLiteral("/disk"));
        else
            db.sSaveProject();
        done = rec.titles().contains(QStringLiteral("Save ok"));
    }
    safefile::setFailureHook({});
    QFile file(dir + QStringLiteral("/steps"));
    if (file.open(QIODevice::WriteOnly))
        file.write(steps.join(QLatin1Char('\n')).toUtf8());
    file.close();
    ::_exit(done ? 0 : 4);
}

// Holds the program here, once it has said so in dir/waiting, until dir/go exists.
void waitForGo(const QString &dir)
{
    QFile(dir + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
    for (int i = 0; i < 6000 && !QFileInfo::exists(dir + QStringLiteral("/go")); ++i)
        QThread::msleep(10);
}

// Child: a new project saved as dir/New.prj, slowed just before it makes
// the folder New until dir/go exists; writes the titles of what it said to
// dir/said.
void runSlowSaveAs(const QString &dir)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Theirs"), 0);
    rec.saveNames << dir + QStringLiteral("/New.prj");
    safefile::setFailureHook([&dir](safefile::Step step, const QString &target) {
        if (step == safefile::Step::Create && target.endsWith(QStringLiteral("/New")))
            waitForGo(dir);
        return 0;
    });
    db.sSaveAsProject();
    safefile::setFailureHook({});
    QFile said(dir + QStringLiteral("/said"));
    if (said.open(QIODevice::WriteOnly))
        said.write(rec.titles().join(QLatin1Char(',')).toUtf8());
    said.close();
    ::_exit(0);
}

// Child: opens dir's project, slowed once it holds the folder it brings
// back, before that folder takes the name, until dir/go exists; writes the
// titles of what it said and the switches it opened to dir/said.
void runSlowOpen(const QString &dir)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    safefile::setFailureHook([&dir](safefile::Step step, const QString &target) {
        if (step == safefile::Step::Rename && target == dir + QStringLiteral("/Site"))
            waitForGo(dir);
        return 0;
    });
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    safefile::setFailureHook({});
    QStringList names;
    for (const SwitchData_S &s : std::as_const(win.current.page_s.switch_l))
        names << s.node.name;
    QFile said(dir + QStringLiteral("/said"));
    if (said.open(QIODevice::WriteOnly))
        said.write((rec.titles().join(QLatin1Char(',')) + QLatin1Char('\n') + names.join(QLatin1Char(','))).toUtf8());
    said.close();
    ::_exit(0);
}

// Child: opens dir's project, held where it first looks at the lock of
// an old folder beside it (".Site.old-…") until dir/go exists; writes the
// titles of what it said and what the first message said to dir/said.
void runPausedLook(const QString &dir)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    bool paused = false;
    ProjectLock::setTestHook([&dir, &paused](ProjectLock::Call, const QString &path) {
        if (!paused && path.contains(QStringLiteral("/.Site.old-"))) {
            paused = true;
            waitForGo(dir);
        }
        return 0;
    });
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    ProjectLock::setTestHook({});
    QFile said(dir + QStringLiteral("/said"));
    if (said.open(QIODevice::WriteOnly))
        said.write((rec.titles().join(QLatin1Char(',')) + QLatin1Char('\n') + rec.messages.value(0).text).toUtf8());
    said.close();
    ::_exit(0);
}

// Child: dir's project Site saved as dir/New.prj, held (see waitForGo) at
// the step of the safe writer's seam on target (a path below dir): just
// before its marker takes the name ("Rename", "New.prj"), or as its
// database is about to commit ("Commit", "New/panel.db": its folder
// locked, nothing committed); writes the titles of what it said to dir/said.
void runPausedSaveAs(const QString &dir, safefile::Step at, const QString &target)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + QStringLiteral("/Site.prj"));
    rec.saveNames << dir + QStringLiteral("/New.prj");
    // A rename of the marker: the one after the commit, over the stub the
    // save put at the new name before it.
    safefile::setFailureHook([&](safefile::Step step, const QString &path) {
        if (step == at && path == dir + QLatin1Char('/') + target
            && (step != safefile::Step::Rename || QFileInfo::exists(path)))
            waitForGo(dir);
        return 0;
    });
    db.sSaveAsProject();
    safefile::setFailureHook({});
    writeFile(dir + QStringLiteral("/said"), rec.titles().join(QLatin1Char(',')).toUtf8());
    ::_exit(0);
}

// Child: opens dir's project Other; writes "opened", or the titles of what
// it said, to dir/said.
void runOpenOther(const QString &dir)
{
    QDir::setCurrent(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + QStringLiteral("/Other.prj"));
    const bool opened = win.opens == 1 && rec.messages.isEmpty();
    writeFile(dir + QStringLiteral("/said"), opened ? "opened" : rec.titles().join(QLatin1Char(',')).toUtf8());
    ::_exit(0);
}

// The arguments of unshare that run command as the process pid of a
// process namespace of its own, where this one's processes are not seen,
// nor it by them.
QStringList inOwnNamespace(qint64 pid, const QStringList &command)
{
    return QStringList{QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("echo %1 > /proc/sys/kernel/ns_last_pid && \"$0\" \"$@\"; exit $?").arg(pid - 1)}
           + command;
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

// Runs use with a connection of its own (not yet open) to the database in
// folder, read-only where asked.
void withDatabase(const QString &folder, const std::function<void(QSqlDatabase &)> &use, bool readOnly = false)
{
    const QString name = QStringLiteral("the test's own");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder + QStringLiteral("/panel.db"));
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        use(db);
    }
    QSqlDatabase::removeDatabase(name);
}

// Every table of the database in folder with every row, one a line.
QStringList databaseContent(const QString &folder)
{
    QStringList content;
    withDatabase(
        folder,
        [&content](QSqlDatabase &db) {
            if (!db.open())
                return;
            for (const QString &table : db.tables()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("select * from \"%1\"").arg(table));
                while (q.next()) {
                    QStringList row{table};
                    for (int i = 0; i < q.record().count(); ++i)
                        row << q.value(i).toString();
                    content << row.join('|');
                }
                content << table;
            }
        },
        true);
    content.sort();
    return content;
}

// The tables of the database in folder and the header's numbers a program
// may set (user_version, application_id), as a reader finds them once a
// journal beside it is rolled back: read from a copy of both, so that
// nothing in folder changes. Empty where folder holds no database.
QStringList databaseShape(const QString &folder)
{
    if (!QFileInfo::exists(folder + QStringLiteral("/panel.db")))
        return {};
    QTemporaryDir copy;
    for (const QString &file : {QStringLiteral("panel.db"), QStringLiteral("panel.db-journal")}) {
        if (QFileInfo::exists(folder + '/' + file))
            writeFile(copy.filePath(file), readFile(folder + '/' + file));
    }
    QStringList shape;
    withDatabase(copy.path(), [&shape](QSqlDatabase &db) {
        if (!db.open())
            return;
        shape = db.tables();
        shape.sort();
        for (const char *pragma : {"user_version", "application_id"}) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("pragma %1").arg(QLatin1String(pragma))) && q.next())
                shape << QStringLiteral("%1 %2").arg(QLatin1String(pragma), q.value(0).toString());
        }
    });
    return shape;
}

// Records in the folder hidden that its save replaced the project in
// standing as it is now, as a save built beside it does.
void recordReplacing(const QString &hidden, const QString &standing)
{
    QString why;
    QVERIFY2(recordReplaced(hidden, projectIdentity(standing), &why), qPrintable(why));
}

// Empties panel_type in folder's database: a database without a committed project.
void emptyPanelType(const QString &folder)
{
    withDatabase(folder, [](QSqlDatabase &db) {
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("delete from panel_type")));
    });
}

// Until the test hook is reset: a file of the user's comes into folder as
// its lock (or that of a folder in it) is taken.
void notesComeAsItIsLocked(const QString &folder)
{
    ProjectLock::setTestHook([folder](ProjectLock::Call call, const QString &path) {
        if (call == ProjectLock::Call::Lock && path.startsWith(folder + '/') && !QFileInfo::exists(folder + "/notes.txt"))
            writeFile(folder + "/notes.txt", "mine");
        return 0;
    });
}

// A row for each of values on this disk, then on exFAT: its two columns
// the value and the disk.
void rowsOnEachDisk(const QStringList &values)
{
    for (const QString &disk : {QStringLiteral("this disk"), QStringLiteral("exFAT")}) {
        for (const QString &value : values)
            QTest::newRow(qPrintable(value + ", " + disk)) << value << disk;
    }
}

// Whether the database in folder still holds a save's list of pictures.
bool holdsList(const QString &folder)
{
    bool holds = false;
    withDatabase(
        folder, [&holds](QSqlDatabase &db) { holds = db.open() && db.tables().contains(pendingTable()); }, true);
    return holds;
}

// Leaves in folder's database the list a save whose pictures are all in
// place leaves when it cannot take the list out: an entry for each picture
// of the switches, its staged file gone.
void leaveFinishedList(const QString &folder)
{
    withDatabase(folder, [&folder](QSqlDatabase &db) {
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE save_pending(staged text,target text)")));
        QVERIFY(q.prepare(QStringLiteral("insert into save_pending values(?, ?)")));
        const QString ended = QString::number(endedProcess());
        int n = 0;
        for (const QString &name : QDir(folder + QStringLiteral("/images/switch")).entryList(QDir::Files)) {
            q.addBindValue(QStringLiteral("images/switch/.%1.%2-%3.saving").arg(name, ended).arg(n++));
            q.addBindValue(QStringLiteral("images/switch/") + name);
            QVERIFY(q.exec());
        }
        QVERIFY(n > 4);
    });
}

// Fails the n-th database commit of the writer's (1: the save's own, 2: the
// list's removal after it) for lack of space while it lives.
struct FullAtCommit
{
    explicit FullAtCommit(int n)
    {
        safefile::setFailureHook([n, seen = 0](safefile::Step step, const QString &target) mutable {
            return step == safefile::Step::Commit && target.endsWith(QStringLiteral("/panel.db")) && ++seen == n
                       ? ENOSPC
                       : 0;
        });
    }
    ~FullAtCommit() { safefile::setFailureHook({}); }
};

// Watches a FIFO while it lives: whenever something has it open for
// reading, it is opened for writing at once and closed again (so nothing
// waits on it for good), and counted.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &fifo)
        : m_thread([this, path = QFile::encodeName(fifo)] {
            while (!m_done) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ++m_opened;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        })
    {
    }
    ~FifoWatch()
    {
        m_done = true;
        m_thread.join("end its watch");
    }
    int opened() const { return m_opened; }

private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_opened{0};
    TestThread m_thread;
};

} // namespace

class TestSaveIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void killedOperationKeepsEveryPicture_data();
    void killedOperationKeepsEveryPicture();
    void twoSaveAsOntoOneNewName();
    void replacedFolderIsBroughtBack_data();
    void replacedFolderIsBroughtBack();
    void interruptedReplacementsBringBackTheLastSave();
    void twoOpenersOfOneInterruptedReplacement();
    void hiddenSavesRankedByGeneration_data();
    void hiddenSavesRankedByGeneration();
    void generationsNeverWrap_data();
    void generationsNeverWrap();
    void inPlaceSaveOutranksOlderHiddenSaves();
    void recoveryThatFailsSaysWhy_data();
    void recoveryThatFailsSaysWhy();
    void failedReplacementSaysWhereTheProjectIs_data();
    void failedReplacementSaysWhereTheProjectIs();
    void replacementOnACaseFoldingDisk_data();
    void replacementOnACaseFoldingDisk();
    void readOnlyDiskNamesTheHiddenCopies();
    void replacementStepByStep_data();
    void replacementStepByStep();
    void leftoverFolderWithOtherFilesStays_data();
    void leftoverFolderWithOtherFilesStays();
    void pendingRowStaysUnlessItsFileIsGone_data();
    void pendingRowStaysUnlessItsFileIsGone();
    void linkedProjectFolderWithInterruptedSave();
    void pendingListStaysInsideTheProject_data();
    void pendingListStaysInsideTheProject();
    void linkedImageFolderIsNeverActedOn();
    void failedPlacementKeepsEveryPicture();
    void commitReachesTheDiskBeforeAnyPictureMoves();
    void leftoversOfKilledSavesGo();
    void killedSaveLeavesNothingOfItsOwn_data();
    void killedSaveLeavesNothingOfItsOwn();
    void folderWhereNothingIsSavedIsNoProject_data();
    void folderWhereNothingIsSavedIsNoProject();
    void replacedDatabaseIsReadOnce();
    void writerThisCopyCannotSeeKeepsItsFiles_data();
    void writerThisCopyCannotSeeKeepsItsFiles();
    void interruptedSaveAsSaysSo_data();
    void interruptedSaveAsSaysSo();
    void secondProgramNeitherSavesNorOpens();
    void failedSaveAsLeavesAProjectWhole_data();
    void failedSaveAsLeavesAProjectWhole();
    void rollbackKeepsAFolderNotItsOwn_data();
    void rollbackKeepsAFolderNotItsOwn();
    void saveAsIntoALinkedFolder();
    void staleLockIsTakenOver();
    void screensaverFailureFailsTheSave();
    void hardLinkedCopyKeepsItsContent_data();
    void hardLinkedCopyKeepsItsContent();
    void openOfAHardLinkedCopyWritesNothingShared_data();
    void openOfAHardLinkedCopyWritesNothingShared();
    void hiddenFolderIsLookedAtBeforeItsDatabase_data();
    void hiddenFolderIsLookedAtBeforeItsDatabase();
    void recoveryDecidesAfterItHoldsTheLock();
    void newerSaveMarkedWhileTheRecoveryLocks();
    void unreadableDatabaseAtTheNameIsAProject_data();
    void unreadableDatabaseAtTheNameIsAProject();
    void saveBesideThatReplacedAnotherProject_data();
    void saveBesideThatReplacedAnotherProject();
    void projectOfNoKnownAgeKeepsTheSaveBeside_data();
    void projectOfNoKnownAgeKeepsTheSaveBeside();
    void projectOfNoKnownAgeNamesOnlyASaveLeft_data();
    void projectOfNoKnownAgeNamesOnlyASaveLeft();
    void saveAsCopiesAHotJournalOnceBeforeItsLock();
    void generationsNeverTie_data();
    void generationsNeverTie();
    void nearlyFullDiskSaveIsFinishedOrSaysWhy_data();
    void nearlyFullDiskSaveIsFinishedOrSaysWhy();
    void listThatCannotGoIsSaid_data();
    void listThatCannotGoIsSaid();
    void picturesNotInPlaceFailOnlyACopy_data();
    void picturesNotInPlaceFailOnlyACopy();
    void finishedListOpensOnAFullDisk_data();
    void finishedListOpensOnAFullDisk();
    void markerOfAKilledSaveAsGoes_data();
    void markerOfAKilledSaveAsGoes();
    void killedSaveAsRemovesOnlyWhatItMade_data();
    void killedSaveAsRemovesOnlyWhatItMade();
    void saveAsAtWorkKeepsItsFolder();
    void othersFolderBesideStaysAsItIs_data();
    void othersFolderBesideStaysAsItIs();
    void usersFileUnderAMarkersStagingName_data();
    void usersFileUnderAMarkersStagingName();
    void killedCleanUpLeavesNothing_data();
    void killedCleanUpLeavesNothing();
    void saveAsTargetJudgedBeforeAnythingIsWritten_data();
    void saveAsTargetJudgedBeforeAnythingIsWritten();
    void failedSaveSaysSaveErrorAndWhy_data();
    void failedSaveSaysSaveErrorAndWhy();
    void committedSaveAsIsReachable_data();
    void committedSaveAsIsReachable();
    void hiddenSaveJudgedByItsCommit_data();
    void hiddenSaveJudgedByItsCommit();
    void dottedNameAsksBeforeReplacing_data();
    void dottedNameAsksBeforeReplacing();
    void othersDatabaseStaysAsItIs_data();
    void othersDatabaseStaysAsItIs();
    void fileThatCameDuringTheSaveStays_data();
    void fileThatCameDuringTheSaveStays();
    void folderNotConfirmedThatCannotGoBackStays_data();
    void folderNotConfirmedThatCannotGoBackStays();
    void newerSaveNotPutBackIsSaid_data();
    void newerSaveNotPutBackIsSaid();
    void databaseHolderIsNamed_data();
    void databaseHolderIsNamed();
    void ownTransactionOutlivesTheCheck_data();
    void ownTransactionOutlivesTheCheck();
    void backupPutBackByHandIsKept_data();
    void backupPutBackByHandIsKept();
    void twoKilledSaveAsOntoOneProject();
    void namesMatchedAsTheDiskMatchesThem_data();
    void namesMatchedAsTheDiskMatchesThem();
    void cleanupTestCase();

private:
    // Saves the first project: switches A to E on one page (as name, the
    // new project of switches names).
    void saveFirstProject(const QString &dir, const QString &name = QStringLiteral("Site"),
                          const QStringList &names = Before);
    // Opens dir's project (Site, or name) and checks each switch's pictures
    // against the user's; *names gets the switches' names in order. The open
    // says nothing, or (recovery) that it brought the folder back.
    void checkOpened(const QString &dir, QStringList *names, const QString &name = QStringLiteral("Site"),
                     bool recovery = false);
    // The same with the program and its notifier given; the project stays open.
    void checkOpened(MyDatabase &db, const FakeMainWindow &win, RecordingNotifier &rec, const QString &dir,
                     QStringList *names, const QString &name, bool recovery);
    // Copies from into a new folder and runs the operation kind there in a
    // child killed at its killAt-th file operation (a new project of the
    // switches names, where it saves one); gives the folder, and -1 for a
    // killed child, NotFinished for one that did not end, else its exit code.
    static constexpr int NotFinished = -2;
    int runChild(const QString &from, const QString &kind, int killAt, QString *dir,
                 const QStringList &names = {}, bool databaseSteps = false);
    // The same in two halves, so that several children run at once.
    struct Child
    {
        QString dir;
        std::unique_ptr<QProcess> process;
    };
    Child startChild(const QString &from, const QString &kind, int killAt, const QStringList &names = {},
                     bool databaseSteps = false);
    static int finish(Child &child);
    // After a killed operation of kind in dir: the projects open with each
    // control's own picture, and what follows (a save, a Save As to the new
    // name) needs nothing of the killed one. The names opened go to seen.
    void checkAfterKill(const QString &dir, const QString &kind, bool recovery, QSet<QString> *seen);
    // A copy of first with the operation kind killed at the n-th of its
    // steps that `at` takes (given the step, its target and the folder the
    // operation ran in); empty when there is none.
    using StepTest = std::function<bool(safefile::Step, const QString &target, const QString &dir)>;
    QString interrupted(const QString &first, const QString &kind, const StepTest &at, int n = 1,
                        const QStringList &names = {});
    // A copy of first with Site as a save killed right after its commit left it.
    QString interruptedAfterCommit(const QString &first)
    {
        return interrupted(first, InPlace, [](safefile::Step step, const QString &target, const QString &) {
            return step == safefile::Step::Rename && target.contains("/images/");
        });
    }
    // Checks each switch of an open project against the user's pictures,
    // its state picture read as a save reads it.
    void checkShown(const MyDatabase &db, const FakeMainWindow &win, const QString &dir, QStringList *names);

    // Builds the folders a replacement of first's Site left beside it (see
    // replacedFolderIsBroughtBack_data); gives them.
    QStringList replacementsBeside(const QString &first, const QStringList &beside, ProjectLock &writer,
                                   ProjectLock &second);
    // Saves the projects the generation tests put beside Site: Site (Before),
    // Second (After) and Third (F, A, E) in first.
    void saveThreeProjects(const QString &first);
    // Replaces first's Site by a new project of After's switches saved as
    // marker, then leaves what that replacement leaves when it is killed
    // between its renames: no Site, the project as it was saved before
    // hidden as ".Site.old-…", the new one as ".Site.saving-…".
    void replaceAsIfInterrupted(const QString &first, const QString &marker);
    // Site (Before) saved in first, marked siteMark, and beside it, as a
    // replacement of Site left it, a save of After's switches marked
    // hiddenMark; gives that folder.
    QString hiddenSaveBeside(const QString &first, const QByteArray &siteMark, const QByteArray &hiddenMark);

    QTemporaryDir *m_tmp = nullptr;
    QString m_oldCwd;
    QString m_said;   // what the last checkOpened's recovery said
    // The first projects, each saved once in a run (a save takes its time
    // under the sanitizers) and copied for every test: by name and switches.
    std::unique_ptr<QTemporaryDir> m_firstSaves;
    QMap<QString, QString> m_firstSaved;
    // Made on first use, for the whole run.
    std::unique_ptr<CaseFoldingDisk> m_foldingDisk;
    // A folder on the disk that folds case, for this test function; empty,
    // with the test skipped, where there is none.
    QString foldingFolder(std::optional<QTemporaryDir> &where);
    // A Save As onto Other killed before its exchange, by disk, for the run.
    QMap<QString, QString> m_killedOntoOther;
    // A folder named name on the disk a row names: "this disk", or "exFAT"
    // (see foldingFolder()).
    QString folderOn(const QString &disk, const QString &name, std::optional<QTemporaryDir> &where)
    {
        return disk == QLatin1String("exFAT") ? foldingFolder(where) : m_tmp->filePath(name);
    }
};

void TestSaveIntegrity::initTestCase()
{
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    const QStringList child = qEnvironmentVariable(ChildVar).split(QLatin1Char('|'));
    if (child.value(0) == QLatin1String("kill"))
        runKilled(child.value(1), child.value(2), child.value(3).toInt(),
                  child.value(4).split(QLatin1Char(','), Qt::SkipEmptyParts), child.value(5) == QLatin1String("database"));
    if (child.value(0) == QLatin1String("slow"))
        runSlowSaveAs(child.value(1));
    if (child.value(0) == QLatin1String("hold"))
        runHolder(child.value(1));
    if (child.value(0) == QLatin1String("slowopen"))
        runSlowOpen(child.value(1));
    if (child.value(0) == QLatin1String("pausedlook"))
        runPausedLook(child.value(1));
    if (child.value(0) == QLatin1String("pausedsaveas"))
        runPausedSaveAs(child.value(1), safefile::Step::Rename, QStringLiteral("New.prj"));
    if (child.value(0) == QLatin1String("openother"))
        runOpenOther(child.value(1));
    if (child.value(0) == QLatin1String("heldatcommit"))
        runPausedSaveAs(child.value(1), safefile::Step::Commit, QStringLiteral("New/panel.db"));
    QVERIFY(knxModel() >= 0);
}

void TestSaveIntegrity::init()
{
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_tmp->path());
}

void TestSaveIntegrity::cleanupTestCase()
{
    m_foldingDisk.reset();
}

void TestSaveIntegrity::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    delete m_tmp;
    m_tmp = nullptr;
}

void TestSaveIntegrity::saveFirstProject(const QString &dir, const QString &name, const QStringList &names)
{
    if (!QFileInfo::exists(picture(dir, "A")))
        makePictures(dir);
    QString &saved = m_firstSaved[name + '=' + names.join(',')];
    if (saved.isEmpty()) {
        if (!m_firstSaves)
            m_firstSaves = std::make_unique<QTemporaryDir>();
        saved = m_firstSaves->filePath(QString::number(m_firstSaved.size()));
        makePictures(saved);
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        db.newProjectForModel(knxModel());
        win.addPage(QStringLiteral("Hall"), 2);
        for (const QString &n : names)
            win.current.page_s.switch_l.append(switchNamed(saved, n));
        rec.saveNames << saved + '/' + name + ".prj";
        db.sSaveProject();
        QVERIFY2(rec.titles() == QStringList{"Save ok"}, qPrintable(rec.titles().join(", ")));
    }
    copyTree(saved + '/' + name, dir + '/' + name);
    QVERIFY(QFile::copy(saved + '/' + name + ".prj", dir + '/' + name + ".prj"));
}

void TestSaveIntegrity::checkOpened(const QString &dir, QStringList *names, const QString &name, bool recovery)
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    checkOpened(db, win, rec, dir, names, name, recovery);
}

void TestSaveIntegrity::checkOpened(MyDatabase &db, const FakeMainWindow &win, RecordingNotifier &rec,
                                    const QString &dir, QStringList *names, const QString &name, bool recovery)
{
    openedProject(db, rec, dir + '/' + name + ".prj");
    m_said.clear();
    if (recovery && !rec.messages.isEmpty()) {
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QVERIFY2(rec.messages.first().text.contains("put back"), qPrintable(rec.messages.first().text));
        m_said = rec.messages.first().text;
    } else {
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    }
    rec.messages.clear();
    QCOMPARE(win.opens, 1);
    for (const SwitchData_S &s : std::as_const(win.current.page_s.switch_l)) {
        const QString &control = s.node.name;
        *names << control;
        QVERIFY2(readFile(s.node.image) == readFile(picture(dir, control)),
                 qPrintable(control + " shows " + s.node.image));
        QCOMPARE(readFile(stateImageOf(s.node.image)), readFile(stateImageOf(picture(dir, control))));
    }
    QCOMPARE(stagingFiles(dir + '/' + name), QStringList());
}

TestSaveIntegrity::Child TestSaveIntegrity::startChild(const QString &from, const QString &kind, int killAt,
                                                      const QStringList &names, bool databaseSteps)
{
    static int runs = 0;
    // Beside the folder copied: on its disk.
    Child child{QFileInfo(from).path() + QStringLiteral("/run%1").arg(runs++), std::make_unique<QProcess>()};
    copyTree(from, child.dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("kill|%1|%2|%3|%4|%5")
                             .arg(child.dir, kind)
                             .arg(killAt)
                             .arg(names.join(','), databaseSteps ? QStringLiteral("database") : QString()));
    child.process->setProcessEnvironment(env);
    child.process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    return child;
}

int TestSaveIntegrity::finish(Child &child)
{
    QProcess &process = *child.process;
    if (!finishWithin(process, qPrintable("end its run in " + child.dir), 120000))
        return NotFinished;
    return process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode();
}

int TestSaveIntegrity::runChild(const QString &from, const QString &kind, int killAt, QString *dir,
                                const QStringList &names, bool databaseSteps)
{
    Child child = startChild(from, kind, killAt, names, databaseSteps);
    *dir = child.dir;
    return finish(child);
}

// The steps the uninterrupted child of a run wrote.
static QStringList stepsOf(const QString &dir)
{
    return QString::fromUtf8(readFile(dir + "/steps")).split('\n', Qt::SkipEmptyParts);
}

QString TestSaveIntegrity::interrupted(const QString &first, const QString &kind, const StepTest &at, int n,
                                       const QStringList &names)
{
    // One child, which asks at each step whether it is killed there.
    Child child = startChild(first, kind, AskEachStep, names);
    QProcess &process = *child.process;
    bool killed = false;
    while (!killed && (process.canReadLine() || process.waitForReadyRead(120000))) {
        while (!killed && process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (!line.startsWith("STEP "))
                continue;
            const auto step = safefile::Step(line.section(' ', 1, 1).toInt());
            killed = at(step, line.section(' ', 2), child.dir) && --n == 0;
            process.write(killed ? "k" : "c");
            process.waitForBytesWritten();
        }
    }
    if (finish(child) != -1 || !killed)
        return QString();
    return child.dir;
}

void TestSaveIntegrity::checkAfterKill(const QString &dir, const QString &kind, bool recovery, QSet<QString> *seen)
{
    if (kind == SaveAsNew) {
        QStringList saved;
        if (lookAtDatabase(dir + "/New").committed == Committed::Yes) {
            checkOpened(dir, &saved, "New");
            QCOMPARE(saved, After);
        }
        seen->insert(saved.join(','));
    }
    QStringList names;
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    checkOpened(db, win, rec, dir, &names, "Site", recovery);
    if (QTest::currentTestFailed())
        return;
    QStringList titles{"Save ok"};
    if (kind == SaveAsNew) {
        QCOMPARE(names, Before);
        // A Save As to that name succeeds, whatever the killed one left there,
        // once the installer confirmed it where the file chosen exists or a
        // project it saved is there.
        if (QFileInfo::exists(dir + "/New.prj") || lookAtDatabase(dir + "/New").committed == Committed::Yes)
            titles.prepend("Save project");
        rec.answers << Notifier::Yes;
        rec.saveNames << dir + "/New.prj";
        db.sSaveAsProject();
    } else {
        QVERIFY2(names == (kind == OpenList ? After : Before) || names == After, qPrintable(names.join(',')));
        seen->insert(names.join(','));
        // The next save of what was opened needs nothing of the killed one.
        db.sChangeNeedSave();
        db.sSaveProject();
    }
    QVERIFY2(rec.titles() == titles, qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    QCOMPARE(stagingFiles(dir + "/Site"), QStringList());
    // Nothing of the killed operation is left beside the projects.
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    if (kind == InPlace) {
        QCOMPARE(filesNotAsExpected(dir + "/Site", InstallersFiles, true), QStringList());
        QCOMPARE(filesNotAsExpected(dir + "/Site", DesktopsFiles, true), QStringList());
    }
}

void TestSaveIntegrity::killedOperationKeepsEveryPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prepared");       // how Site was left before: a save killed "after its commit",
                                                 // a replacement without exchange killed "between the renames"
    QTest::addColumn<QStringList>("outcomes");   // the names the projects open with, over all kills
    const QString both[] = {Before.join(','), After.join(',')};
    QTest::newRow("save in place") << InPlace << QString() << QStringList(std::begin(both), std::end(both));
    QTest::newRow("Save As to a new name") << SaveAsNew << QString() << QStringList{QString(), After.join(',')};
    QTest::newRow("replacing Save As") << Replace << QString() << QStringList(std::begin(both), std::end(both));
    QTest::newRow("replacing Save As, no exchange")
        << ReplaceNoExchange << QString() << QStringList(std::begin(both), std::end(both));
    QTest::newRow("open finishing a list") << OpenList << "after its commit" << QStringList{After.join(',')};
    QTest::newRow("open bringing a replaced folder back") << OpenList << "between the renames"
                                                         << QStringList{After.join(',')};
}

// Killed at any file operation of a save, of both kinds of Save As or of
// the open that finishes a killed save's list: every project opens with
// each control paired with its own picture, of the last save or of the
// killed one, and nothing of the killed operation stays.
void TestSaveIntegrity::killedOperationKeepsEveryPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, prepared);
    QFETCH(QStringList, outcomes);
    QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    if (prepared == "after its commit")
        first = interruptedAfterCommit(first);
    if (prepared == "between the renames") {   // before the second rename of Site
        first = interrupted(
            first, ReplaceNoExchange,
            [](safefile::Step step, const QString &target, const QString &dir) {
                return step == safefile::Step::Rename && target == dir + "/Site";
            },
            2);
    }
    QVERIFY(!first.isEmpty());
    // A replacement killed between its mark and the exchange leaves the newer save hidden beside the name.
    const bool recovery = kind == Replace || kind == ReplaceNoExchange || prepared == "between the renames";
    // Saved in place, the project's folder keeps the installer's files and a desktop's.
    if (kind == InPlace) {
        putFiles(first + "/Site", InstallersFiles);
        putFiles(first + "/Site", DesktopsFiles);
    }

    // Uninterrupted, the operation gives its file operations, and the disk
    // as a kill at each of them leaves it.
    QString run;
    QCOMPARE(runChild(first, kind, -1, &run), 0);
    const QStringList steps = stepsOf(run);
    QVERIFY2(steps.size() > (kind == OpenList ? 1 : 20), qPrintable(steps.join('\n')));
    QFile::remove(run + "/steps");
    QSet<QString> seen;
    checkAfterKill(run, kind, recovery, &seen);
    if (QTest::currentTestFailed())
        return;
    QDir(run).removeRecursively();
    for (int killAt = 1; killAt <= steps.size(); ++killAt) {
        const QString dir = killedAt(run, killAt);
        QVERIFY2(QFileInfo::exists(dir), qPrintable(dir));
        checkAfterKill(dir, kind, recovery, &seen);
        if (QTest::currentTestFailed()) {
            qWarning("killed at file operation %d of %d: %s", killAt, int(steps.size()),
                     qPrintable(steps.at(killAt - 1)));
            return;
        }
        QDir(dir).removeRecursively();
    }
    if (QTest::currentTestFailed())
        return;
    QStringList found = seen.values();
    found.sort();
    outcomes.sort();
    QCOMPARE(found, outcomes);
}

// Two programs save new projects as the same new name at once, one slowed
// just before it makes the folder: the other's project is never touched.
void TestSaveIntegrity::twoSaveAsOntoOneNewName()
{
    const QString dir = m_tmp->path();
    QProcess slow;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("slow|%1").arg(dir));
    slow.setProcessEnvironment(env);
    slow.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(dir + "/waiting"); }, 60000)
            || endOverdue(slow, "come to its wait"));

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Mine"), 2);
    rec.saveNames << dir + "/New.prj";
    db.sSaveAsProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    const QMap<QString, QByteArray> tree = fileTree(dir + "/New");
    const QByteArray marker = readFile(dir + "/New.prj");

    writeFile(dir + "/go", "");
    QVERIFY(finishWithin(slow, "end its slow save"));
    const QByteArray said = readFile(dir + "/said");
    QVERIFY2(said == "Project in use", said.constData());
    QCOMPARE(fileTree(dir + "/New"), tree);
    QCOMPARE(readFile(dir + "/New.prj"), marker);
    win.addPage(QStringLiteral("More"), 0);
    rec.messages.clear();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
}

void TestSaveIntegrity::replacedFolderIsBroughtBack_data()
{
    QTest::addColumn<QString>("own");        // what is at Site: "" nothing, "leftover" of a killed Save As
                                             // ("uncommitted": with a database without a project)
    QTest::addColumn<QStringList>("beside"); // replacement folders: "old"/"saving", of a dead writer, "running" one's
                                             // (its writer's number is a running program's now),
                                             // "locked" (its lock held: a writer on another computer of a share),
                                             // "user's" (with a file of the user's) or "linked" (with a link of
                                             // the user's); a "saving" one marked complete by its save
    QTest::addColumn<QString>("opened");     // Before, After, or the title of what the open said instead
    QTest::newRow("killed between the renames") << "" << QStringList{"old", "saving"} << After.join(',');
    QTest::newRow("killed between the renames, the old database newer by the clock")
        << "" << QStringList{"newer old", "saving"} << After.join(',');
    QTest::newRow("only the old project beside") << "" << QStringList{"old"} << Before.join(',');
    QTest::newRow("a killed Save As at the name") << "leftover" << QStringList{"saving"} << After.join(',');
    // Marked above the hidden save, but killed before its commit.
    QTest::newRow("a killed Save As at the name, its database begun")
        << "uncommitted" << QStringList{"saving"} << After.join(',');
    // What stood at the name stays whole aside until the names are on the disk.
    QTest::newRow("a killed Save As at the name, its database begun, the flush fails")
        << "uncommitted, flush fails" << QStringList{"saving"} << After.join(',');
    // Its lock tells, not the process that has its writer's number now.
    QTest::newRow("its writer's number runs another program") << "" << QStringList{"running saving"}
                                                              << After.join(',');
    QTest::newRow("its writer holds its lock") << "" << QStringList{"locked old", "saving"} << "Project in use";
    QTest::newRow("it holds a file of the user's") << "" << QStringList{"user's saving"}
                                                   << "Open project folder error";
    QTest::newRow("the newer holds a link of the user's") << "" << QStringList{"old", "linked saving"}
                                                          << Before.join(',');
}

QStringList TestSaveIntegrity::replacementsBeside(const QString &first, const QStringList &beside,
                                                  ProjectLock &writer, ProjectLock &second)
{
    const QString ended = QString::number(endedProcess());
    QStringList made;
    for (const QString &which : beside) {
        const bool saving = which.endsWith("saving");
        const QString pid = which.startsWith("running") ? QStringLiteral("1") : ended;
        const QString name = QStringLiteral(".Site.%1-%2-0").arg(saving ? "saving" : "old", pid);
        const QString folder = first + '/' + name;
        [&] { QVERIFY(QDir().rename(first + (saving ? "/Second" : "/Site"), folder)); }();
        if (saving)   // as its save marks it, after its last picture: after Site's first save
            writeFile(folder + "/.panel.saved", "2\n");
        if (which.startsWith("user's"))
            writeFile(folder + "/images/photos/holiday.jpg", "holiday");
        if (which.startsWith("linked"))
            [&] { QVERIFY(QFile::link(m_tmp->path(), folder + "/images/switch/photos")); }();
        if (which.startsWith("newer")) {   // a clock set back, a stick moved between computers
            QFile db(folder + "/panel.db");
            [&] { QVERIFY(db.open(QIODevice::ReadWrite)); }();
            db.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime);
        }
        if (which.startsWith("locked"))
            [&] { QCOMPARE(writer.lock(folder), ProjectLock::Taken); }();
        made << folder;
    }
    // Its writer holds the lock of the other folder too, as a replacing save does.
    for (const QString &folder : std::as_const(made)) {
        if (writer.isLocked() && !writer.covers(folder))
            [&] { QCOMPARE(second.lock(folder), ProjectLock::Taken); }();
    }
    return made;
}

// A replacement of Site killed where the disk cannot exchange folders:
// the open brings the newest complete project back under the name (by what
// its save wrote, whatever the clock says) and says which; a folder whose
// writer holds its lock or with the user's files stays as it is.
void TestSaveIntegrity::replacedFolderIsBroughtBack()
{
    QFETCH(QString, own);
    QFETCH(QStringList, beside);
    QFETCH(QString, opened);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    ProjectLock writer;
    ProjectLock second;
    const QStringList made = replacementsBeside(first, beside, writer, second);
    if (QTest::currentTestFailed())
        return;
    if (QFileInfo::exists(first + "/Site"))
        QVERIFY(QDir(first + "/Site").removeRecursively());
    if (own == "leftover") {
        QVERIFY(DatabaseHandler::makeProjectDirs(first + "/Site"));
        writeFile(first + "/Site/.version." + QString::number(endedProcess()) + "-0.saving", "version");
    }
    if (own.startsWith("uncommitted")) {
        copyTree(made.last(), first + "/Site");
        emptyPanelType(first + "/Site");
        writeFile(first + "/Site/.panel.saved", "3\n");
    }
    const bool flushFails = own.endsWith("flush fails");
    const QMap<QString, QByteArray> standing = fileTree(first + "/Site");
    if (flushFails) {
        safefile::setFailureHook([&first](safefile::Step step, const QString &target) {
            return step == safefile::Step::Sync && target == first ? EIO : 0;
        });
    }
    QStringList hidden = QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden);

    if (!opened.contains(',')) {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, first + "/Site.prj");
        QCOMPARE(rec.titles(), QStringList{opened});
        QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden), hidden);
        return;
    }
    QStringList names;
    checkOpened(first, &names, "Site", true);
    safefile::setFailureHook({});
    QCOMPARE(names.join(','), opened);
    if (flushFails) {
        const QStringList aside = QDir(first).entryList({".Site.removing-*"}, QDir::Dirs | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileTree(first + '/' + aside.first()), standing);
        return;
    }
    const QString linked = made.value(beside.indexOf("linked saving"));
    if (!linked.isEmpty()) {
        // Said as an earlier save, the later one named and kept.
        QVERIFY2(m_said.contains("saved before") && m_said.contains(linked), qPrintable(m_said));
        // The later save was complete: it is not called interrupted before that.
        QVERIFY2(!m_said.contains("before the new project was complete"), qPrintable(m_said));
        QVERIFY(QFileInfo(linked + "/panel.db").isFile());
        hidden = QStringList{QFileInfo(linked).fileName()};
    } else {
        QVERIFY2(m_said.contains(opened == After.join(',') ? made.last() : made.first()), qPrintable(m_said));
        hidden.clear();
    }
    QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden), hidden);
}

// Two replacements of Site by new projects on a disk that cannot exchange
// folders: the first killed while it took the old folder apart, the second
// killed before its new folder took the name, and the first one's leftover
// database an hour newer by the clock. The open brings back the second
// save; no complete project goes before a newer one stands at the name.
void TestSaveIntegrity::interruptedReplacementsBringBackTheLastSave()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const auto at = [](safefile::Step kind, const QString &what) {
        return [kind, what](safefile::Step step, const QString &target, const QString &dir) {
            return step == kind && (target == dir + "/Site" || target.startsWith(what));
        };
    };
    // The first replacement, killed as it removes the old folder: its
    // pictures gone already, its database left.
    const QString one = interrupted(first, ReplaceNoExchange, at(safefile::Step::Remove, ".Site."), 1);
    QVERIFY(!one.isEmpty());
    QStringList left = QDir(one).entryList({".Site.*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    const QString halfRemoved = one + '/' + left.first();
    QVERIFY(QDir(halfRemoved + "/images").removeRecursively());
    // The second, of other switches, killed before its second rename.
    const QStringList third{"F", "A", "E"};
    const auto renameOfSite = [](safefile::Step step, const QString &target, const QString &in) {
        return step == safefile::Step::Rename && target == in + "/Site";
    };
    const QString dir = interrupted(one, ReplaceNoExchange, renameOfSite, 2, third);
    QVERIFY(!dir.isEmpty());
    QVERIFY(!QFileInfo::exists(dir + "/Site"));
    QFile db(dir + '/' + left.first() + "/panel.db");
    QVERIFY(db.open(QIODevice::ReadWrite));
    QVERIFY(db.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    db.close();
    const QStringList complete = QDir(dir).entryList({".Site.old-*", ".Site.saving-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(complete.size(), 2);

    QStringList names;
    checkOpened(dir, &names, "Site", true);
    QCOMPARE(names, third);
    QVERIFY2(m_said.contains(".Site.saving-") && m_said.contains("after the new project was complete"),
             qPrintable(m_said));
}

// The hidden folders of Site, by kind, sorted.
static QStringList hiddenKinds(const QString &first)
{
    QStringList kinds;
    for (const QString &name : QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden))
        kinds << name.section('-', 0, 0).section('.', 2);
    kinds.sort();
    return kinds;
}

void TestSaveIntegrity::saveThreeProjects(const QString &first)
{
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    saveFirstProject(first, "Third", {"F", "A", "E"});
}

// Two programs open Site, whose replacement was interrupted between its
// renames, at once; the first holds the newer save and is about to put it
// back. The second neither brings back the older save nor says the newer
// was incomplete: it says another copy of the program holds the save and
// names it. The first opens the newer save, and so does whoever comes next.
void TestSaveIntegrity::twoOpenersOfOneInterruptedReplacement()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    ProjectLock writer;
    ProjectLock second;
    const QStringList made = replacementsBeside(first, {"old", "saving"}, writer, second);
    if (QTest::currentTestFailed())
        return;
    const QStringList hidden = QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden);

    QProcess slow;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("slowopen|%1").arg(first));
    slow.setProcessEnvironment(env);
    slow.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(first + "/waiting"); }, 60000)
            || endOverdue(slow, "come to its wait"));
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, first + "/Site.prj");
        QCOMPARE(win.opens, 0);
        QCOMPARE(rec.titles(), QStringList{"Project in use"});
        const QString said = rec.messages.first().text;
        QVERIFY2(said.contains(QStringLiteral("process %1 on ").arg(slow.processId())) && said.contains(made.last()),
                 qPrintable(said));
        QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden), hidden);
        QVERIFY(!QFileInfo::exists(first + "/Site"));
    }
    writeFile(first + "/go", "");
    QVERIFY(finishWithin(slow, "end its slow save"));
    const QStringList theirs = QString::fromUtf8(readFile(first + "/said")).split('\n');
    QCOMPARE(theirs.value(0), QStringLiteral("Open project"));
    QCOMPARE(theirs.value(1), After.join(','));
    QStringList names;
    checkOpened(first, &names);
    QCOMPARE(names, After);
    QCOMPARE(hiddenKinds(first), QStringList());
}

void TestSaveIntegrity::hiddenSavesRankedByGeneration_data()
{
    QTest::addColumn<QString>("site");          // the mark in Site (Before); "missing": no Site
    QTest::addColumn<QStringList>("beside");    // hidden folders, "<kind> <copy of> <mark>" ("-": none)
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("from");              // which hidden folder was brought back; -1 none
    QTest::addColumn<QStringList>("left");      // the kinds of the hidden folders left
    QTest::newRow("older than the project at the name")
        << "3" << QStringList{"old Second 2"} << Before << -1 << QStringList();
    QTest::newRow("as old as the project at the name")
        << "3" << QStringList{"old Second 3"} << Before << -1 << QStringList{"old"};
    QTest::newRow("newer than the project at the name")
        << "1" << QStringList{"saving Second 2"} << After << 0 << QStringList();
    QTest::newRow("being taken apart, however new")
        << "missing" << QStringList{"old Site 1", "removing Second 5"} << Before << 0 << QStringList();
    QTest::newRow("a damaged mark of 2147483647")
        << "missing" << QStringList{"old Site 2147483647", "saving Second 1"} << After << 1 << QStringList();
    // Told only once its lock is held and its database read: the next is chosen then.
    QTest::newRow("a newer old folder without a committed project")
        << "missing" << QStringList{"old Emptied 5", "saving Second 4"} << After << 1 << QStringList{"old"};
    // A new save never marked complete is no save to bring back, even beside an old one of no mark.
    QTest::newRow("a new save never marked complete")
        << "missing" << QStringList{"old Site -", "saving Second -"} << Before << 0 << QStringList();
}

// Which save the open finds at Site is told by the generations the saves
// wrote: a complete hidden save newer than the project at the name takes
// its place, one as old stays beside it, an older one goes; a folder being
// taken apart never comes back, and a mark beyond any save's counts as
// damaged, never as the newest.
void TestSaveIntegrity::hiddenSavesRankedByGeneration()
{
    QFETCH(QString, site);
    QFETCH(QStringList, beside);
    QFETCH(QStringList, opened);
    QFETCH(int, from);
    QFETCH(QStringList, left);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    const QString ended = QString::number(endedProcess());
    QStringList made;
    for (int i = 0; i < beside.size(); ++i) {
        const QStringList parts = beside.at(i).split(' ');
        made << first + "/.Site." + parts.at(0) + '-' + ended + '-' + QString::number(i);
        copyTree(first + '/' + (parts.at(1) == "Emptied" ? QStringLiteral("Site") : parts.at(1)), made.last());
        if (parts.at(1) == "Emptied")
            emptyPanelType(made.last());
        if (parts.at(2) == "-")
            QVERIFY(QFile::remove(made.last() + "/.panel.saved"));
        else
            writeFile(made.last() + "/.panel.saved", parts.at(2).toUtf8() + '\n');
    }
    if (site == "missing")
        QVERIFY(QDir(first + "/Site").removeRecursively());
    else
        writeFile(first + "/Site/.panel.saved", site.toUtf8() + '\n');
    // A save that built a folder beside Site recorded replacing it.
    for (qsizetype i = 0; site != "missing" && i < beside.size(); ++i) {
        if (beside.at(i).startsWith("saving"))
            recordReplacing(made.at(i), first + "/Site");
    }

    QStringList names;
    checkOpened(first, &names, "Site", true);
    QCOMPARE(names, opened);
    if (from < 0)
        QVERIFY2(m_said.isEmpty(), qPrintable(m_said));
    else
        QVERIFY2(m_said.contains(made.at(from)), qPrintable(m_said));
    QCOMPARE(hiddenKinds(first), left);
}

void TestSaveIntegrity::generationsNeverWrap_data()
{
    QTest::addColumn<QByteArray>("mark");    // in Site before it is replaced
    QTest::addColumn<QStringList>("left");   // hidden folders left
    QTest::newRow("2147483647") << QByteArray("2147483647") << QStringList();
    // At the bound the marks are renumbered: the old project is older still, and goes.
    QTest::newRow("the highest a save writes") << QByteArray::number(MaxGeneration) << QStringList();
}

void TestSaveIntegrity::replaceAsIfInterrupted(const QString &first, const QString &marker)
{
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    db.newProjectForModel(knxModel());
    win.addPage(QStringLiteral("Hall"), 2);
    for (const QString &name : After)
        win.current.page_s.switch_l.append(switchNamed(first, name));
    rec.saveNames << marker;
    rec.answers << Notifier::Yes;   // the project there replaced, as asked
    // The old project as the save leaves it just before it is replaced.
    // (Under a hidden name, which no clean-up beside it looks at.)
    safefile::setFailureHook([&first](safefile::Step step, const QString &) {
        if (step == safefile::Step::Exchange && !QFileInfo::exists(first + "/.Before"))
            copyTree(first + "/Site", first + "/.Before");
        return 0;
    });
    db.sSaveProject();
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    const QString ended = QString::number(endedProcess());
    QVERIFY(QDir(first).rename("Site", ".Site.saving-" + ended + "-0"));
    QVERIFY(QDir(first).rename(".Before", ".Site.old-" + ended + "-0"));
}

// A replacement of Site, whose mark is damaged or the highest, interrupted
// between its renames: the new save still counts as the newer one.
void TestSaveIntegrity::generationsNeverWrap()
{
    QFETCH(QByteArray, mark);
    QFETCH(QStringList, left);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    writeFile(first + "/Site/.panel.saved", mark + '\n');
    replaceAsIfInterrupted(first, first + "/Site.prj");
    if (QTest::currentTestFailed())
        return;
    QStringList names;
    checkOpened(first, &names, "Site", true);
    QCOMPARE(names, After);
    QVERIFY2(m_said.contains("after the new project was complete"), qPrintable(m_said));
    QCOMPARE(hiddenKinds(first), left);
}

// A save in place puts the project at the name after every hidden folder
// of it, also one kept because it held a file of the user's: once that
// file is gone, the older save never takes the name; it replaced no
// project that stands there, so it stays, named.
void TestSaveIntegrity::inPlaceSaveOutranksOlderHiddenSaves()
{
    const QString first = m_tmp->filePath("first");
    saveThreeProjects(first);
    if (QTest::currentTestFailed())
        return;
    const QString kept = first + "/.Site.saving-" + QString::number(endedProcess()) + "-0";
    QVERIFY(QDir().rename(first + "/Third", kept));
    writeFile(kept + "/.panel.saved", "2\n");
    writeFile(kept + "/images/photos/holiday.jpg", "holiday");
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, first + "/Site.prj");
        QCOMPARE(win.opens, 1);
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QVERIFY2(rec.messages.first().text.contains(kept), qPrintable(rec.messages.first().text));
        rec.messages.clear();
        changeSwitches(first, win.current);
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    QVERIFY(QDir(kept + "/images/photos").removeRecursively());
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, After);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    QVERIFY2(rec.messages.first().text.contains(kept) && !rec.messages.first().text.contains("put back"),
             qPrintable(rec.messages.first().text));
    QVERIFY(QFileInfo::exists(kept + "/panel.db"));
}

void TestSaveIntegrity::recoveryThatFailsSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::newRow("its rename refused") << "rename" << "Open project folder error";
    QTest::newRow("its lock held by another copy") << "held" << "Project in use";
    QTest::newRow("the folder at the name held by another copy") << "held at the name" << "Project in use";
    // A newer save with a file of the user's is no save to bring back, but
    // its holder may be opening it: the older one stays where it is.
    QTest::newRow("a newer save held by another copy") << "newer held" << "Project in use";
    // Not interrupted: a save replacing the project this moment.
    QTest::newRow("a replacement running") << "running" << "Project in use";
}

// Site's last save lies hidden beside it and cannot be put back: the open
// says what stops it (the rename refused and why, the lock another copy of
// the program holds and whose) and changes nothing.
void TestSaveIntegrity::recoveryThatFailsSaysWhy()
{
    QFETCH(QString, fault);
    QFETCH(QString, title);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    ProjectLock writer;
    ProjectLock second;
    const QStringList made = replacementsBeside(
        first, fault == "newer held" ? QStringList{"old", "user's saving"} : QStringList{"saving"}, writer, second);
    const QString saving = made.last();
    if (fault != "running" && QFileInfo::exists(first + "/Site"))
        QVERIFY(QDir(first + "/Site").removeRecursively());
    QString held = saving;
    if (fault == "held at the name") {   // a Save As to the name at work there
        QVERIFY(DatabaseHandler::makeProjectDirs(first + "/Site"));
        held = first + "/Site";
    }
    ProjectLock other;
    ProjectLock replaced;
    if (fault != "rename")
        QCOMPARE(other.lock(held), ProjectLock::Taken);
    if (fault == "running")   // the replacing save holds the project it replaces too
        QCOMPARE(replaced.lock(first + "/Site"), ProjectLock::Taken);
    const QMap<QString, QByteArray> tree = fileTree(first);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        return fault == "rename" && step == safefile::Step::Rename && target == first + "/Site" ? EPERM : 0;
    });
    openedProject(db, rec, first + "/Site.prj");
    safefile::setFailureHook({});
    QCOMPARE(win.opens, 0);
    QCOMPARE(rec.titles(), QStringList{title});
    const QString said = rec.messages.first().text;
    const QString why = fault == "rename" ? qt_error_string(EPERM)
                                          : QStringLiteral("process %1 on ").arg(QCoreApplication::applicationPid());
    QVERIFY2(said.contains(saving) && said.contains(held) && said.contains(why) && said.contains(made.first()),
             qPrintable(said));
    // Another copy holds it: whether a save of it was interrupted cannot be told.
    if (title == "Project in use")
        QVERIFY2(!said.contains("interrupted"), qPrintable(said));
    QCOMPARE(fileTree(first), tree);
}

void TestSaveIntegrity::failedReplacementSaysWhereTheProjectIs_data()
{
    QTest::addColumn<int>("refused");   // renames to Site refused, from the second on
    // A folder Site made again as the new one is renamed: with a file of
    // the user's ("letter"), or a project's files ("project", a backup put
    // back by hand).
    QTest::addColumn<QString>("whatMade");
    QTest::addColumn<bool>("damaged");   // Site's database bytes that are no database
    QTest::newRow("the new folder's rename refused") << 1 << QString() << false;
    QTest::newRow("the old folder's way back refused too") << 2 << QString() << false;
    QTest::newRow("the same, a damaged project") << 2 << QString() << true;
    QTest::newRow("a folder of the user's made at the name meanwhile") << 0 << "letter" << false;
    QTest::newRow("a project put at the name meanwhile") << 0 << "project" << false;
}

// A new project replacing Site on a disk that cannot exchange folders,
// whose new folder cannot take the name: the save says why, the old project
// goes back to its name, and where even that is refused the save says
// where the old project is, and the next open puts it back. Where a folder
// of the user's took the name meanwhile (a sync client), the save and the
// open say where the old project is and what keeps it from its name; once
// that is moved out, the next open puts it back, a damaged one too. Where a
// project took the name meanwhile, the save says it was left as it is and
// promises nothing of the next open.
void TestSaveIntegrity::failedReplacementSaysWhereTheProjectIs()
{
    QFETCH(int, refused);
    QFETCH(QString, whatMade);
    QFETCH(bool, damaged);
    const bool made = !whatMade.isEmpty();
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString site = first + "/Site";
    if (damaged)
        writeFile(site + "/panel.db", randomBytes());
    const QMap<QString, QByteArray> old = fileTree(site);
    QMap<QString, QByteArray> putThere;
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        newProjectOf(db, win, rec, first, "F", site + ".prj");
        int renames = 0;
        safefile::setFailureHook([&](safefile::Step step, const QString &target) {
            if (step == safefile::Step::Exchange)
                return EINVAL;
            if (step == safefile::Step::Rename && target == site && ++renames > 1 && renames <= refused + 1)
                return EIO;
            if (whatMade == "letter" && step == safefile::Step::Rename && target == site && renames == 2)
                writeFile(site + "/letter.txt", "Dear installer");
            if (whatMade == "project" && step == safefile::Step::Rename && target == site && renames == 2) {
                for (const QString &file : {QStringLiteral("panel.db"), QStringLiteral("version")})
                    writeFile(site + '/' + file, old.value(file));
                putThere = fileTree(site);
            }
            return 0;
        });
        rec.answers << Notifier::Yes;   // the project there replaced, as asked
        db.sSaveProject();
        safefile::setFailureHook({});
        QVERIFY(!db.isSaved());
        QCOMPARE(rec.titles(), (QStringList{"Save project", "Save error"}));
        const QString said = rec.messages.last().text;
        QVERIFY2(said.contains(qt_error_string(made ? ENOTEMPTY : EIO)), qPrintable(said));
        const QStringList hidden = QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden);
        QCOMPARE(hidden.size(), made ? 1 : refused - 1);
        if (refused > 1 || made) {
            QVERIFY2(said.contains(first + '/' + hidden.first()), qPrintable(said));
            QCOMPARE(fileTree(first + '/' + hidden.first()), old);
        } else {
            QCOMPARE(fileTree(site), old);
        }
        if (whatMade == "project") {
            // What was put there stays as it is, and nothing is promised of it.
            QVERIFY2(said.contains("another project folder was put at " + site) && !said.contains("puts it back"),
                     qPrintable(said));
            QCOMPARE(fileTree(site), putThere);
            return;
        }
        if (made) {
            QVERIFY2(said.contains(site + "/letter.txt") && !said.contains("puts it back"), qPrintable(said));
            // The open says so too, and where the project is.
            RecordingNotifier again;
            MyDatabase next;
            FakeMainWindow shown(next);
            openedProject(next, again, site + ".prj");
            QCOMPARE(shown.opens, 0);
            QCOMPARE(again.titles(), QStringList{"Open database error"});
            const QString open = again.messages.first().text;
            QVERIFY2(open.contains(first + '/' + hidden.first()) && open.contains(site + "/letter.txt"),
                     qPrintable(open));
            QCOMPARE(readFile(site + "/letter.txt"), QByteArray("Dear installer"));
            QVERIFY(QFile::remove(site + "/letter.txt"));
        }
    }
    QStringList names;
    if (damaged) {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, site + ".prj");
        QCOMPARE(rec.titles(), QStringList{"Can not connect with database"});
        QCOMPARE(fileTree(site), old);
    } else {
        checkOpened(first, &names, "Site", refused > 1 || made);
        QCOMPARE(names, Before);
        // The save failed and said so; its new project was complete.
        QVERIFY2(!m_said.contains("before the new project was complete"), qPrintable(m_said));
    }
    QCOMPARE(hiddenKinds(first), QStringList());
}

void TestSaveIntegrity::replacementOnACaseFoldingDisk_data()
{
    QTest::addColumn<QString>("spelling");   // of the marker opened
    QTest::newRow("site") << "site";
    QTest::newRow("Site") << "Site";
    QTest::newRow("SITE") << "SITE";
}

// On a disk that folds case (exFAT, FAT; see CaseFoldingDisk): a new
// project saved as "site.prj" over Site writes the marker as Site.prj, and
// after such a replacement interrupted between its renames every spelling
// of the project opens the same save.
void TestSaveIntegrity::replacementOnACaseFoldingDisk()
{
    QFETCH(QString, spelling);
    if (!m_foldingDisk)
        m_foldingDisk = std::make_unique<CaseFoldingDisk>();
    const QString disk = m_foldingDisk->where();
    if (disk.isEmpty())
        QSKIP(qPrintable("no disk that folds case: " + m_foldingDisk->why()));
    QTemporaryDir where(disk + "/save-XXXXXX");
    QVERIFY(where.isValid());
    const QString first = where.path();
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QFileInfo::exists(first + "/site.prj"), "the disk tells case apart");
    replaceAsIfInterrupted(first, first + "/site.prj");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QDir(first).entryList({"*.prj"}, QDir::Files), QStringList{"Site.prj"});

    QStringList names;
    checkOpened(first, &names, spelling, true);
    QCOMPARE(names, After);
    QVERIFY2(m_said.contains("/.Site.saving-"), qPrintable(m_said));
    QCOMPARE(QDir(first).entryList({"Site*"}, QDir::AllEntries), (QStringList{"Site", "Site.prj"}));
    QCOMPARE(hiddenKinds(first), QStringList());
}

void TestSaveIntegrity::readOnlyDiskNamesTheHiddenCopies()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    ProjectLock writer;
    ProjectLock second;
    const QStringList made = replacementsBeside(first, {"old", "saving"}, writer, second);
    if (QTest::currentTestFailed())
        return;
    const QStringList hidden = QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden);
    // A disk mounted read-only: nothing there can be locked or renamed.
    ProjectLock::setTestHook([](ProjectLock::Call call, const QString &) {
        return call == ProjectLock::Call::Open ? EROFS : 0;
    });
    safefile::setFailureHook([](safefile::Step step, const QString &) {
        return changesTheDisk(step) ? EROFS : 0;
    });
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    safefile::setFailureHook({});
    ProjectLock::setTestHook({});
    QCOMPARE(win.opens, 0);
    QCOMPARE(rec.titles(), QStringList{"Open project folder error"});
    const QString said = rec.messages.first().text;
    QVERIFY2(said.contains(made.last()) && said.contains("cannot be put back"), qPrintable(said));
    QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden), hidden);
}

void TestSaveIntegrity::replacementStepByStep_data()
{
    QTest::addColumn<bool>("exchange");
    QTest::addColumn<bool>("flushFails");     // of the parent, once the new folder has the name
    QTest::addColumn<bool>("lockReplaced");   // another program's file put at the new folder's lock path
    QTest::addColumn<bool>("asideFails");     // the flush of the parent once the old project is renamed to go
    QTest::newRow("folders exchanged") << true << false << false << false;
    QTest::newRow("exchange refused (FAT)") << false << false << false << false;
    QTest::newRow("folders exchanged, the flush fails") << true << true << false << false;
    QTest::newRow("exchange refused, the flush fails") << false << true << false << false;
    QTest::newRow("folders exchanged, its lock replaced") << true << false << true << false;
    QTest::newRow("exchange refused, its lock replaced") << false << false << true << false;
    QTest::newRow("folders exchanged, the flush of the old project's new name fails") << true << false << false
                                                                                      << true;
}

// A new project replacing Site, on a disk without links. From the moment
// the new folder is made, at every file operation, Site is locked by the
// saving program and every replacement folder beside it is in use, so a
// second program neither opens Site nor brings a folder back. Once the new
// folder has the name, the folder holding both is flushed to the disk,
// before the old project is taken apart (renamed to say so, then removed)
// and before the save says it is done; where that flush fails, the old
// project stays whole beside it, as it does where the flush of its new name
// fails (never found half removed under a name that is no leftover's). A
// save whose lock did not come along to Site does not say it saved.
void TestSaveIntegrity::replacementStepByStep()
{
    QFETCH(bool, exchange);
    QFETCH(bool, flushFails);
    QFETCH(bool, lockReplaced);
    QFETCH(bool, asideFails);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString site = first + "/Site";
    const QMap<QString, QByteArray> old = fileTree(site);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProjectOf(db, win, rec, first, "F", site + ".prj");
    struct Seen
    {
        safefile::Step step;
        QString target;
        qsizetype said;   // messages shown before it
    };
    QList<Seen> steps;
    QStringList unlocked;
    bool locked = false;   // from the making of the new folder on, Site's lock is the save's
    bool kept = false;
    bool renamedAside = false;
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        steps.append({step, target, rec.messages.size()});
        locked = locked || (step == safefile::Step::Create && target.contains("/.Site.saving-"));
        if (locked && !lockReplaced) {
            ProjectLock probe;
            if (probe.lock(site) == ProjectLock::Taken)
                unlocked << QStringLiteral("Site at %1 %2").arg(int(step)).arg(target);
            probe.unlock();
            // An old project kept for the next open is no longer the save's.
            const QStringList beside =
                kept ? QStringList() : QDir(first).entryList({".Site.*"}, QDir::Dirs | QDir::Hidden);
            for (const QString &name : beside) {
                qint64 pid = 0;
                // A folder being taken apart is no project any more.
                if (isReplacementFolder(name, "Site", &pid) && !name.contains(".removing-")
                    && !replacementInUse(site, name, pid))
                    unlocked << QStringLiteral("%1 at %2 %3").arg(name).arg(int(step)).arg(target);
            }
        }
        if (step == safefile::Step::Exchange && lockReplaced) {
            const QString built =
                first + '/' + QDir(first).entryList({".Site.saving-*"}, QDir::Dirs | QDir::Hidden).value(0);
            QFile::remove(ProjectLock::pathIn(built));
            ::mkfifo(QFile::encodeName(ProjectLock::pathIn(built)).constData(), 0600);
        }
        if ((flushFails || (asideFails && renamedAside)) && step == safefile::Step::Sync && target == first) {
            kept = true;
            return EIO;
        }
        renamedAside = renamedAside || (step == safefile::Step::Rename && target.startsWith(first + "/.Site.removing-"));
        return !exchange && step == safefile::Step::Exchange ? EINVAL : 0;
    });
    rec.answers << Notifier::Yes;   // the project there replaced, as asked
    db.sSaveProject();
    safefile::setFailureHook({});
    ProjectLock::setTestHook({});
    QVERIFY2(unlocked.isEmpty(), qPrintable(unlocked.join('\n')));
    if (lockReplaced) {
        QCOMPARE(rec.titles(), (QStringList{"Save project", "Project taken over"}));
        QVERIFY(!db.isSaved());
        return;
    }
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    QVERIFY(db.handler()->held().projectLock().stillOwn());
    QVERIFY(db.handler()->held().covers(site));
    if (flushFails || asideFails) {
        const QStringList hidden = QDir(first).entryList({".Site.*"}, QDir::Dirs | QDir::Hidden);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(fileTree(first + '/' + hidden.first()), old);
        QCOMPARE(hidden.first().startsWith(".Site.removing-"), asideFails);
        // The record of the project replaced stays while that project is
        // beside: the next save takes it away, the record with it.
        db.sChangeNeedSave();
        rec.messages.clear();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::Dirs | QDir::Hidden), QStringList());
        QVERIFY(!QFileInfo::exists(site + '/' + replacedRecordFileName()));
        return;
    }
    // The first step of its kind from `from` on whose target is target (or
    // begins with it).
    const auto index = [&steps](safefile::Step step, const QString &target, qsizetype from, bool exact = true) {
        for (qsizetype i = qMax<qsizetype>(from, 0); i < steps.size(); ++i) {
            const QString &t = steps.at(i).target;
            if (steps.at(i).step == step && (exact ? t == target : t.startsWith(target)))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype named = exchange ? index(safefile::Step::Exchange, site, 0)
                                     : index(safefile::Step::Rename, site, index(safefile::Step::Rename, site, 0) + 1);
    const qsizetype flushed = index(safefile::Step::Sync, first, named);
    const qsizetype aside = index(safefile::Step::Rename, first + "/.Site.removing-", named, false);
    const qsizetype removed = index(safefile::Step::Remove, ".Site.removing-", aside, false);
    QVERIFY2(named >= 0 && flushed > named && aside > flushed && removed > aside,
             qPrintable(QStringLiteral("named %1, flushed %2, renamed %3, old removed %4")
                            .arg(named)
                            .arg(flushed)
                            .arg(aside)
                            .arg(removed)));
    QCOMPARE(steps.at(flushed).said, 1);   // the question only
    QCOMPARE(QDir(first).entryList({".Site.*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestSaveIntegrity::leftoverFolderWithOtherFilesStays_data()
{
    QTest::addColumn<QString>("inner");         // a file of the user's inside; empty: none
    QTest::addColumn<bool>("databaseGoes");     // another program removes the project's database as the open cleans
    QTest::newRow("only the program's files") << QString() << false;
    QTest::newRow("a photo in a folder of its own") << "images/photos/holiday.jpg" << false;
    QTest::newRow("notes in the image folder") << "images/notes.txt" << false;
    QTest::newRow("a photo among the switch pictures") << "images/switch/holiday.jpg" << false;
    QTest::newRow("a folder among the switch pictures") << "images/switch/old/101.png" << false;
    QTest::newRow("only the program's files, the project's database gone meanwhile") << QString() << true;
}

// A folder named like a replacement folder of a writer that ended goes
// only when everything in it, at every depth, is what the program writes
// there; otherwise it stays and the open names it. Nor does it go where
// the folder at the name holds no database (any more): it may be the last
// save.
void TestSaveIntegrity::leftoverFolderWithOtherFilesStays()
{
    QFETCH(QString, inner);
    QFETCH(bool, databaseGoes);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    writeFile(first + "/Site/.panel.saved", "1\n");   // the project at the name replaced that folder
    const QString leftover = first + "/.Site.old-" + QString::number(endedProcess()) + "-1";
    QVERIFY(DatabaseHandler::makeProjectDirs(leftover));
    QVERIFY(QFile::copy(first + "/Site/panel.db", leftover + "/panel.db"));
    writeFile(leftover + "/images/switch/101.png", "picture");
    if (!inner.isEmpty())
        writeFile(leftover + '/' + inner, "the user's");
    // Met as the open cleans the project folder: what a killed write left there.
    const QString staged = ".version." + QString::number(endedProcess()) + "-0.saving";
    bool removed = false;
    if (databaseGoes) {
        writeFile(first + "/Site/" + staged, "version 2.0.4");
        safefile::setFailureHook([&](safefile::Step step, const QString &target) {
            if (step == safefile::Step::Lock && target == staged && !removed)
                removed = QFile::remove(first + "/Site/panel.db");
            return 0;
        });
    }
    const QMap<QString, QByteArray> before = fileTree(leftover);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    safefile::setFailureHook({});
    QCOMPARE(win.opens, 1);
    QCOMPARE(removed, databaseGoes);
    if (databaseGoes) {
        QCOMPARE(fileTree(leftover), before);
        return;
    }
    if (inner.isEmpty()) {
        QCOMPARE(rec.titles(), QStringList());
        QVERIFY(!QFileInfo::exists(leftover));
        return;
    }
    QCOMPARE(readFile(leftover + '/' + inner), QByteArray("the user's"));
    QVERIFY(QFileInfo(leftover + "/panel.db").isFile());
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    QVERIFY2(rec.messages.first().text.contains(leftover), qPrintable(rec.messages.first().text));
}

void TestSaveIntegrity::pendingRowStaysUnlessItsFileIsGone_data()
{
    QTest::addColumn<int>("error");   // of the look at the staged file; 0: the file is gone
    QTest::newRow("input/output error") << EIO;
    QTest::newRow("no permission") << EACCES;
    QTest::newRow("staged file gone") << 0;
}

// A listed rename whose staged file cannot be looked at stays listed, its
// file kept, and is done by a later open; only a staged file known to be
// gone counts as placed.
void TestSaveIntegrity::pendingRowStaysUnlessItsFileIsGone()
{
    QFETCH(int, error);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString site = first + "/Site";
    const QString target = site + "/images/switch/100.png";
    const QString staged = site + "/images/switch/.100.png." + QString::number(endedProcess()) + "-1.saving";
    const QByteArray picture = readFile(target);
    writeFile(staged, "the saved picture");
    if (error == 0)
        QFile::remove(staged);
    const auto listed = [&site] {
        DatabaseHandler h;
        if (!h.connectDatabase(site + "/panel.db"))
            return -1;
        QSqlQuery q(h.database());
        const int rows = q.exec("select count(*) from save_pending") && q.next() ? q.value(0).toInt() : 0;
        q.finish();
        h.closeDatabase();
        return rows;
    };
    {
        DatabaseHandler h;
        QVERIFY(h.connectDatabase(site + "/panel.db"));
        QSqlQuery q(h.database());
        QVERIFY(q.exec("CREATE TABLE save_pending(staged text,target text)"));
        QVERIFY(q.prepare("insert into save_pending values(?, ?)"));
        q.addBindValue(QDir(site).relativeFilePath(staged));
        q.addBindValue(QDir(site).relativeFilePath(target));
        QVERIFY(q.exec());
        q.finish();
        h.closeDatabase();
    }
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        safefile::setFailureHook([&](safefile::Step step, const QString &path) {
            return step == safefile::Step::Stat && path == staged ? error : 0;
        });
        openedProject(db, rec, first + "/Site.prj");
        safefile::setFailureHook({});
        QCOMPARE(win.opens, 1);
        if (error == 0) {
            QCOMPARE(rec.titles(), QStringList());
            QCOMPARE(listed(), 0);
            QCOMPARE(readFile(target), picture);
            return;
        }
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QVERIFY2(rec.messages.first().text.contains(target), qPrintable(rec.messages.first().text));
        QCOMPARE(readFile(staged), QByteArray("the saved picture"));
    }
    QCOMPARE(listed(), 1);
    // The fault gone, the next open puts the picture in place.
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    QCOMPARE(rec.titles(), QStringList());
    QCOMPARE(readFile(target), QByteArray("the saved picture"));
    QCOMPARE(listed(), 0);
}

// A project opened through a linked folder, its last save killed after its
// commit: the open works on the real folder and finishes the list, each
// control shows its own picture, the title and the recent list keep the
// path chosen; a later open through the real path loses nothing.
void TestSaveIntegrity::linkedProjectFolderWithInterruptedSave()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString real = interruptedAfterCommit(first);
    QVERIFY(!real.isEmpty());
    const QString linked = m_tmp->filePath("linked");
    QVERIFY(QDir().mkpath(linked));
    QVERIFY(QFile::link(real + "/Site", linked + "/Site"));
    QVERIFY(QFile::copy(real + "/Site.prj", linked + "/Site.prj"));
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, linked + "/Site.prj");
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
        QCOMPARE(win.opens, 1);
        QStringList names;
        checkShown(db, win, real, &names);
        QCOMPARE(names, After);
        QCOMPARE(db.getProjectFileName(), linked + "/Site.prj");
        QCOMPARE(win.recent.value(0), linked + "/Site.prj");
        // Saved in place through the link: into the real folder.
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        QVERIFY(QFileInfo(linked + "/Site").isSymLink());
    }
    QStringList names;
    checkOpened(real, &names);
    QCOMPARE(names, After);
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
// writer stores; its entry stays in the list.
void TestSaveIntegrity::pendingListStaysInsideTheProject()
{
    QFETCH(QString, staged);
    QFETCH(QString, target);
    const QString dir = m_tmp->filePath("Site");
    DatabaseHandler h;
    h.setProjectPath(dir + ".prj");
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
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
    QCOMPARE(targetsOf(outcome.refused), QStringList{target});
    // The entry stays, for the next open to name it again.
    QVERIFY(h.database().tables().contains(pendingTable()));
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
    while (said != "open" && said != "failed" && lineWithin(holder, "say whether it opened"))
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
    QVERIFY(finishWithin(holder, "end as its input closed"));
    rec.messages.clear();
    rec.answers << Notifier::No;
    rec.openNames << first + "/Site.prj";
    db.sOpenProject();
    QCOMPARE(rec.titles(), QStringList{"Save dialog"});
    QCOMPARE(win.opens, 1);
    QVERIFY(db.handler()->held().projectLock().covers(first + "/Site"));
}

void TestSaveIntegrity::failedSaveAsLeavesAProjectWhole_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("its database held by another program") << "locked";
    QTest::newRow("its database not SQLite") << "damaged";
    QTest::newRow("no database, its marker beside it") << "marker";
}

// From Site, Save As onto a project Bare that has no pictures, where the
// save fails (the disk full at its commit): Bare's folder and marker stay
// as they were, whatever its database is (held by another program,
// damaged, or none while its marker says it is a project).
void TestSaveIntegrity::failedSaveAsLeavesAProjectWhole()
{
    QFETCH(QString, fault);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Bare", {});
    if (QTest::currentTestFailed())
        return;
    const QString bare = first + "/Bare";
    const QString holder = QStringLiteral("another program");
    if (fault == "damaged")
        writeFile(bare + "/panel.db", "These are the notes of another program, not a database.");
    if (fault == "marker")
        QVERIFY(QFile::remove(bare + "/panel.db"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", holder);
        other.setDatabaseName(bare + "/panel.db");
        if (fault == "locked") {
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        }
    }
    const QMap<QString, QByteArray> tree = fileTree(bare);
    const QByteArray marker = readFile(bare + ".prj");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    changeSwitches(first, win.current);
    db.sChangeNeedSave();
    rec.saveNames << bare + ".prj";
    rec.answers << Notifier::Yes;   // Bare replaced, as asked
    {
        const FullAtCommit full(1);
        db.sSaveAsProject();
    }
    QVERIFY2(rec.titles() == (QStringList{"Save project", "Save error"}), qPrintable(rec.titles().join(", ")));
    QVERIFY(!db.isSaved());
    QCOMPARE(fileTree(bare), tree);
    QCOMPARE(readFile(bare + ".prj"), marker);
    QSqlDatabase::database(holder, false).close();
    QSqlDatabase::removeDatabase(holder);
}

void TestSaveIntegrity::rollbackKeepsAFolderNotItsOwn_data()
{
    QTest::addColumn<QString>("intruder");
    QTest::newRow("its lock taken over by another program") << "lock";
    QTest::newRow("a file of the user's put into it") << "file";
}

// A Save As to a new name that fails after another program took its
// folder's lock, or after the user put a file of theirs into it: the
// folder is no longer this save's to take away.
void TestSaveIntegrity::rollbackKeepsAFolderNotItsOwn()
{
    QFETCH(QString, intruder);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    const QString lock = ProjectLock::pathIn(first + "/New");
    const QString notes = first + "/New/notes.txt";
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        if (step != safefile::Step::Commit || target != first + "/New/panel.db")
            return 0;
        if (intruder == "lock") {
            QFile::remove(lock);
            writeFile(lock, "another program's");
        } else {
            writeFile(notes, "the user's");
        }
        return ENOSPC;
    });
    rec.saveNames << first + "/New.prj";
    db.sSaveAsProject();
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), QStringList{"Save error"});
    if (intruder == "lock")
        QCOMPARE(readFile(lock), QByteArray("another program's"));
    else
        QCOMPARE(readFile(notes), QByteArray("the user's"));
    QVERIFY(QFileInfo(first + "/New/images").isDir());
}

// Save As through a linked folder: the project is made in the folder the
// link leads to and worked on there; the title keeps the name chosen.
void TestSaveIntegrity::saveAsIntoALinkedFolder()
{
    const QString real = m_tmp->filePath("real");
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, m_tmp->filePath("linked")));
    makePictures(m_tmp->path());
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProjectOf(db, win, rec, m_tmp->path(), "A", m_tmp->filePath("linked/New.prj"));
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QCOMPARE(db.handler()->getProjectDirName(), QFileInfo(real).canonicalFilePath() + "/New");
    QCOMPARE(db.getProjectFileName(), m_tmp->filePath("linked/New.prj"));
    QVERIFY(db.handler()->held().covers(real + "/New"));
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
    const PendingReads &reads = db.handler()->held().reads();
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
    writeFile(first + "/Site/.panel.saved", "1\n");   // the project at the name came from that exchange
    writeFile(first + "/.Site.prj." + ended + "-3.saving", markerHead());
    writeFile(first + "/Site/images/switch/.101.png." + ended + "-4.saving", "picture");
    // Of a writer whose number a running program has now but whose lock
    // nobody holds, of one that holds its lock (on another computer of a
    // share), of another project, and no project's folder.
    stagingFolder(".Site.saving-1-0", "panel.db");
    stagingFolder(".Site.saving-" + ended + "-5", "panel.db");
    ProjectLock elsewhere;
    QCOMPARE(elsewhere.lock(first + "/.Site.saving-" + ended + "-5"), ProjectLock::Taken);
    writeFile(first + "/.Other.prj." + ended + "-0.saving", "marker");
    stagingFolder(".Site.saving-" + ended + "-2", "notes.txt");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    // The one holding something else is named.
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    QVERIFY2(rec.messages.first().text.contains(first + "/.Site.saving-" + ended + "-2"),
             qPrintable(rec.messages.first().text));
    QStringList left = QDir(first).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QStringList expected{".Other.prj." + ended + "-0.saving", ".Site.saving-" + ended + "-2",
                         ".Site.saving-" + ended + "-5", "Site", "Site.prj", "src"};
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(stagingFiles(first + "/Site"), QStringList());
}

void TestSaveIntegrity::killedSaveLeavesNothingOfItsOwn_data()
{
    QTest::addColumn<QString>("kind");       // of runKilled
    QTest::addColumn<QString>("at");         // where it is killed: "its commit" (as its database commits), or
                                             // "after its commit" (at its first picture's rename)
    QTest::addColumn<QString>("database");   // as the kill left it; with "a journal" to roll back, as a project
                                             // too large for the database's cache leaves it; "unreadable"; with
                                             // a journal and "linked": another name reaches the database
    QTest::addColumn<QString>("next");       // "open and save" of Site, or a "copy" to the folder as to a disk
    QTest::newRow("Save As killed at its commit, then an open and a save")
        << SaveAsNew << "its commit" << "as left" << "open and save";
    QTest::newRow("Save As of a larger project killed at its commit, then an open and a save")
        << SaveAsNew << "its commit" << "a journal" << "open and save";
    QTest::newRow("Save As killed at its commit, then a copy to that folder")
        << SaveAsNew << "its commit" << "as left" << "copy";
    QTest::newRow("Save As killed after its commit, then an open and a save")
        << SaveAsNew << "after its commit" << "as left" << "open and save";
    QTest::newRow("copy to an empty disk killed after its commit, then the next copy")
        << CopyToEmptyDisk << "after its commit" << "as left" << "copy";
    // What cannot be read is never taken for nothing saved.
    QTest::newRow("Save As killed at its commit, its database unreadable")
        << SaveAsNew << "its commit" << "unreadable" << "open and save";
    QTest::newRow("Save As killed at its commit, another name reaches its database")
        << SaveAsNew << "its commit" << "linked" << "open and save";
}

// A Save As to a new name or a copy to an empty disk, killed on its way,
// leaves nothing of its own for long: the next open and save of another
// project in that folder, or the next copy to it, takes away every staging
// file its writer left, at every depth, and the folder it made and the
// stub at the name chosen where nothing was saved there. A Save As killed
// after its commit gets its whole marker, and opens by it with its
// pictures; one whose database cannot be read keeps the pictures its list
// names, its stub and its staged marker; a journal is never rolled back
// through another name. A copy never stands on the disk with a list of
// pictures to finish.
void TestSaveIntegrity::killedSaveLeavesNothingOfItsOwn()
{
    QFETCH(QString, kind);
    QFETCH(QString, at);
    QFETCH(QString, database);
    QFETCH(QString, next);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString dir = interrupted(first, kind, [&at](safefile::Step step, const QString &target, const QString &in) {
        if (at == "its commit")
            return step == safefile::Step::Commit && target == in + "/New/panel.db";
        return step == safefile::Step::Rename && target.contains("/images/");
    });
    QVERIFY(!dir.isEmpty());
    const QString dbFile = dir + "/New/panel.db";
    if (database == "a journal" || database == "linked")
        QVERIFY(leaveHotJournal(dbFile));
    if (database == "unreadable")
        writeFile(dbFile, QByteArray(8192, 'x'));
    if (database == "linked")
        QCOMPARE(::link(QFile::encodeName(dbFile).constData(), QFile::encodeName(dir + "/linked.db").constData()), 0);
    const QByteArray linked = readFile(dir + "/linked.db");
    // Every name at any depth that says it is a save's staging file or folder.
    const auto saving = [&dir] {
        QStringList found;
        QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(".saving") || path.contains(".saving-"))
                found << QDir(dir).relativeFilePath(path);
        }
        found.sort();
        return found;
    };
    QStringList kept;   // the pictures a committed list names
    if (kind == CopyToEmptyDisk) {
        // Nothing at the disk's name but what a copy made first.
        QVERIFY(!QFileInfo::exists(dir + "/disk/project/panel.db"));
        QCOMPARE(stagingFiles(dir + "/disk/project"), QStringList());
    } else if (at == "after its commit" || database == "unreadable" || database == "linked") {
        kept = stagingFiles(dir + "/New/images");
        QVERIFY(!kept.isEmpty());
        for (QString &path : kept)
            path = QDir(dir).relativeFilePath(path);
        // A save whose commit cannot be told keeps the stub at its name,
        // its record and the marker it staged.
        if (at == "its commit")
            kept << QDir(dir).entryList({".New.prj.*.saving"}, QDir::Files | QDir::Hidden);
        kept.sort();
    }
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        QCOMPARE(win.opens, 1);
        if (next == "copy") {
            db.sSaveProjectToDisk(dir + (kind == CopyToEmptyDisk ? "/disk" : ""));
        } else {
            db.sChangeNeedSave();
            db.sSaveProject();
        }
        QVERIFY2(rec.titles() == QStringList{"Save ok"},
                 qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
    }
    QCOMPARE(saving(), kept);
    if (kind == CopyToEmptyDisk) {
        QCOMPARE(QDir(dir + "/disk").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"project", "project.prj"}));
        QVERIFY(!holdsList(dir + "/disk/project"));
    } else if (at == "after its commit") {
        // The committed save is kept, its marker whole, and opens by it with
        // its pictures (put in place by that open).
        QCOMPARE(markerBytesOf(readFile(dir + "/New.prj")), MarkerBytes::Text);
        QStringList names;
        checkOpened(dir, &names, "New");
        QCOMPARE(names, After);
    } else if (database == "as left" || database == "a journal") {
        // Nothing was saved there: the folder it made goes too, and the
        // stub it put at its name.
        QVERIFY(!QFileInfo::exists(dir + "/New"));
        QVERIFY(!QFileInfo::exists(dir + "/New.prj"));
    } else {
        QVERIFY(QFileInfo::exists(dbFile));
        QCOMPARE(readFile(dir + "/linked.db"), linked);
        QCOMPARE(markerBytesOf(readFile(dir + "/New.prj")), MarkerBytes::Stub);
    }
}

void TestSaveIntegrity::folderWhereNothingIsSavedIsNoProject_data()
{
    QTest::addColumn<QString>("at");      // where the Save As as New.v2.prj was killed
    QTest::addColumn<QString>("chosen");  // the file the next Save As chooses
    for (const QString at : {"before its database was written", "at its commit"}) {
        QTest::newRow(qPrintable(at + QStringLiteral(", then saved as New.prj"))) << at << "New.prj";
        QTest::newRow(qPrintable(at + QStringLiteral(", then saved as New.v2.prj"))) << at << "New.v2.prj";
    }
}

// A Save As as New.v2.prj killed before its commit leaves New holding no
// saved project, and its stub at New.v2.prj, which opens nothing. The next
// Save As into New (of a new project, before any open there cleans up)
// calls it no project: as New.prj it saves without a question, the stub
// taken away; as New.v2.prj it asks about that file only. Either way New
// then holds the project saved.
void TestSaveIntegrity::folderWhereNothingIsSavedIsNoProject()
{
    QFETCH(QString, at);
    QFETCH(QString, chosen);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const QString dir = interrupted(first, SaveAsNewDotted, [&at](safefile::Step step, const QString &target,
                                                                   const QString &in) {
        if (at == "at its commit")
            return step == safefile::Step::Commit && target == in + "/New/panel.db";
        return step == safefile::Step::Rename && target == in + "/New/.panel.saved";
    });
    QVERIFY(!dir.isEmpty());
    QCOMPARE(markerBytesOf(readFile(dir + "/New.v2.prj")), MarkerBytes::Stub);
    {
        // A new project: nothing beside it is cleaned before the Save As looks.
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        newProjectOf(db, win, rec, dir, "F", dir + '/' + chosen);
        rec.answers << Notifier::Yes;
        db.sSaveAsProject();
        if (chosen == "New.prj") {
            QVERIFY2(rec.titles() == QStringList{"Save ok"}, qPrintable(rec.messages.value(0).text));
            QVERIFY(!QFileInfo::exists(dir + "/New.v2.prj"));
        } else {
            QVERIFY2(rec.titles() == (QStringList{"Save project", "Save ok"}), qPrintable(rec.titles().join(", ")));
            const QString asked = rec.messages.first().text;
            QVERIFY2(asked.contains(dir + "/New.v2.prj already exists") && asked.contains("holds no project")
                         && !asked.contains("holds the project"),
                     qPrintable(asked));
        }
    }
    QStringList names;
    checkOpened(dir, &names, QFileInfo(chosen).completeBaseName());
    QCOMPARE(names, QStringList{"F"});
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The bytes this process has read so far, as the system counts them (every
// read of any file).
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    const QByteArray text = io.open(QIODevice::ReadOnly) ? io.readAll() : QByteArray();
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// A Save As of a new project onto Site, whose database holds 32 MB, reads
// that database once at the most, and nothing of it before it asks.
void TestSaveIntegrity::replacedDatabaseIsReadOnce()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    constexpr qint64 Size = 32 << 20;
    withDatabase(first + "/Site", [](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(db.open() && q.exec("create table filler (b blob)"));
        QVERIFY(q.exec(QStringLiteral("insert into filler values (randomblob(%1))").arg(Size)));
    });
    class Asked : public RecordingNotifier
    {
    public:
        qint64 readThen = -1;
        int message(Icon icon, QObject *parent, const QString &title, const QString &text, int buttons,
                    int defaultButton) override
        {
            if (icon == Question && readThen < 0)
                readThen = bytesRead();
            return RecordingNotifier::message(icon, parent, title, text, buttons, defaultButton);
        }
    } rec;
    MyDatabase db;
    FakeMainWindow win(db);
    newProjectOf(db, win, rec, first, "F", first + "/Site.v2.prj");
    rec.answers << Notifier::Yes;
    const qint64 before = bytesRead();
    QVERIFY(before >= 0);
    db.sSaveAsProject();
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    const qint64 asking = rec.readThen - before;
    const qint64 all = bytesRead() - before;
    QVERIFY2(asking < Size / 4 && all < Size + Size / 2,
             qPrintable(QStringLiteral("%1 bytes read before the question, %2 in all").arg(asking).arg(all)));
}

void TestSaveIntegrity::writerThisCopyCannotSeeKeepsItsFiles_data()
{
    QTest::addColumn<QString>("unseen");   // which of the two runs in a process namespace of its own
    QTest::newRow("the writer in another process namespace") << "writer";
    QTest::newRow("the clean-up in another process namespace") << "clean-up";
}

// One copy of the program saves Site as New while another, which cannot
// see its process (as on another computer, or in a container), opens Other
// in the same folder: the writer's files are never taken away from it, and
// its save says "Save ok".
void TestSaveIntegrity::writerThisCopyCannotSeeKeepsItsFiles()
{
    QFETCH(QString, unseen);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", {"B"});
    if (QTest::currentTestFailed())
        return;
    {
        QProcess probe;
        if (!runToEnd(probe, "unshare", inOwnNamespace(endedProcess(), {"true"})) || probe.exitCode() != 0)
            QSKIP(qPrintable("no process namespace of its own can be made here (it needs root): "
                             + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed()));
    }
    // The copy that is not seen is this program again, as the process of a
    // number no process here has.
    QProcessEnvironment extra;
    const auto unseenArguments = [&](const QString &what) {
        extra.insert(ChildVar, what + '|' + dir);
        return inOwnNamespace(endedProcess(), {QCoreApplication::applicationFilePath(), "staleLockIsTakenOver"});
    };
    if (unseen == "writer") {
        QProcess writer;
        const QStringList arguments = unseenArguments("pausedsaveas");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        writer.setProcessEnvironment(env);
        writer.start("unshare", arguments);
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(dir + "/waiting"); }, 60000)
                || endOverdue(writer, "come to its wait"));
        // Its staged marker, and the record of the stub it put at the name.
        const QStringList staged = QDir(dir).entryList({".New.prj.[0-9]*.saving"}, QDir::Files | QDir::Hidden);
        QCOMPARE(staged.size(), 1);
        const QStringList record = QDir(dir).entryList({".New.prj.stub.*.saving"}, QDir::Files | QDir::Hidden);
        QCOMPARE(record.size(), 1);
        {
            RecordingNotifier rec;
            MyDatabase db;
            FakeMainWindow win(db);
            openedProject(db, rec, dir + "/Other.prj");
            QCOMPARE(win.opens, 1);
            QCOMPARE(rec.titles(), QStringList());
        }
        QVERIFY(QFileInfo::exists(dir + '/' + staged.first()));
        QVERIFY(QFileInfo::exists(dir + '/' + record.first()));
        writeFile(dir + "/go", "");
        QVERIFY(finishWithin(writer, "end its write"));
        QCOMPARE(readFile(dir + "/said"), QByteArray("Save ok"));
    } else {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        rec.saveNames << dir + "/New.prj";
        // Held just before the marker takes the name (over its stub), while
        // the other opens.
        bool opened = false;
        safefile::setFailureHook([&](safefile::Step step, const QString &target) {
            if (step == safefile::Step::Rename && target == dir + "/New.prj" && QFileInfo::exists(target) && !opened) {
                QProcess cleaner;
                const QStringList arguments = unseenArguments("openother");
                opened = runToEnd(cleaner, "unshare", arguments, extra) && readFile(dir + "/said") == "opened";
            }
            return 0;
        });
        db.sSaveAsProject();
        safefile::setFailureHook({});
        QVERIFY2(opened, readFile(dir + "/said").constData());
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    QStringList names;
    checkOpened(dir, &names, "New");
    QCOMPARE(names, Before);
}

void TestSaveIntegrity::interruptedSaveAsSaysSo_data()
{
    QTest::addColumn<QByteArray>("mark");   // the folder's generation mark; empty: none
    QTest::newRow("killed before its commit") << QByteArray();
    QTest::newRow("saved, its database emptied since") << QByteArray("1\n");
}

// A Save As into a new folder killed before its commit leaves a database
// without tables there: opening it says what happened. Where the folder is
// marked as a save marks it, the save ended: the database is empty or
// damaged, and the open says so.
void TestSaveIntegrity::interruptedSaveAsSaysSo()
{
    QFETCH(QByteArray, mark);
    const QString dir = m_tmp->filePath("New");
    DatabaseHandler h;
    h.setProjectPath(dir + ".prj");
    QVERIFY(DatabaseHandler::makeProjectDirs(h.getProjectDirName()));
    writeFile(dir + "/version", "version 2.0.4");
    writeFile(dir + "/panel.db", QByteArray());
    writeFile(dir + ".prj", "marker");
    if (!mark.isEmpty())
        writeFile(dir + "/.panel.saved", mark);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + ".prj");
    QCOMPARE(win.opens, 0);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    const QString said = rec.messages.first().text;
    if (mark.isEmpty())
        QVERIFY2(said.contains("interrupted") && said.contains("nothing was saved"), qPrintable(said));
    else
        QVERIFY2(said.contains(dir + "/panel.db") && said.contains("empty or damaged") && !said.contains("interrupted"),
                 qPrintable(said));
}

void TestSaveIntegrity::hardLinkedCopyKeepsItsContent_data()
{
    QTest::addColumn<QString>("written");   // the name written to; the other keeps its content
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("kept");  // the switches the other opens with
    QTest::newRow("the copy saved in place") << "Copy" << "in place" << Before;
    QTest::newRow("the original saved in place") << "Site" << "in place" << Before;
    QTest::newRow("another project saved as the copy") << "Copy" << "save as" << Before;
    // Its last save killed after its commit: the open finishes its list.
    QTest::newRow("the copy opened, finishing a save") << "Copy" << "open" << After;
}

// A copy made with hard links (cp -al, as snapshot backups make them) is
// two names of the same files: a save under one name, or an open that
// finishes a save there, never writes through to the other (database,
// version, marker, pictures), which opens as it was.
void TestSaveIntegrity::hardLinkedCopyKeepsItsContent()
{
    QFETCH(QString, written);
    QFETCH(QString, how);
    QFETCH(QStringList, kept);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (how == "save as")
        saveFirstProject(first, "Other", After);
    const QString dir = how == "open" ? interruptedAfterCommit(first) : first;
    QVERIFY(!dir.isEmpty());
    QCOMPARE(QProcess::execute("cp", {"-al", dir + "/Site", dir + "/Copy"}), 0);
    QCOMPARE(QProcess::execute("cp", {"-al", dir + "/Site.prj", dir + "/Copy.prj"}), 0);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(dir + "/Copy/panel.db").constData(), &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(2));
    const QString other = written == "Site" ? "Copy" : "Site";
    const QMap<QString, QByteArray> tree = fileTree(dir + '/' + other);
    const QByteArray marker = readFile(dir + '/' + other + ".prj");

    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + '/' + (how == "save as" ? QString("Other") : written) + ".prj");
        QCOMPARE(win.opens, 1);
        if (how == "in place") {
            changeSwitches(dir, win.current);
            db.sChangeNeedSave();
            db.sSaveProject();
        } else if (how == "save as") {
            rec.saveNames << dir + '/' + written + ".prj";
            rec.answers << Notifier::Yes;   // the project there replaced, as asked
            db.sSaveAsProject();
        }
        const QStringList titles = how == "save as" ? QStringList{"Save project", "Save ok"} : QStringList{"Save ok"};
        if (how != "open")
            QVERIFY2(rec.titles() == titles, qPrintable(rec.titles().join(", ")));
        db.sCloseProject();
    }
    QCOMPARE(fileTree(dir + '/' + other), tree);
    QCOMPARE(readFile(dir + '/' + other + ".prj"), marker);
    QStringList names;
    checkOpened(dir, &names, other);
    QCOMPARE(names, kept);
    names.clear();
    checkOpened(dir, &names, written);
    QCOMPARE(names, After);
}

void TestSaveIntegrity::openOfAHardLinkedCopyWritesNothingShared_data()
{
    QTest::addColumn<bool>("hot");            // the database has a journal to roll back
    QTest::addColumn<bool>("full");           // the disk cannot take a file of the copy's own
    QTest::addColumn<QStringList>("titles");  // what the open says
    QTest::newRow("a journal to roll back") << true << false << QStringList();
    QTest::newRow("a full disk") << false << true << QStringList{"Project read-only"};
    QTest::newRow("a journal to roll back on a full disk")
        << true << true << QStringList{"Can not connect with database"};
}

// A copy made with hard links (cp -al) of a project whose writer was killed
// inside a transaction: the open of the copy rolls the journal back in
// files of the copy's own, never through the other name; where no file of
// its own can be made (a full disk) the copy opens read-only, or, with a
// journal that would have to be rolled back, not at all. The original
// keeps every byte, its journal included.
void TestSaveIntegrity::openOfAHardLinkedCopyWritesNothingShared()
{
    QFETCH(bool, hot);
    QFETCH(bool, full);
    QFETCH(QStringList, titles);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    if (hot) {
        QVERIFY(leaveHotJournal(first + "/Site/panel.db"));
        QVERIFY(QFileInfo(first + "/Site/panel.db-journal").size() > 0);
    }
    QCOMPARE(QProcess::execute("cp", {"-al", first + "/Site", first + "/Copy"}), 0);
    QCOMPARE(QProcess::execute("cp", {"-al", first + "/Site.prj", first + "/Copy.prj"}), 0);
    const QMap<QString, QByteArray> tree = fileTree(first + "/Site");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    safefile::setFailureHook([&](safefile::Step step, const QString &target) {
        return full && step == safefile::Step::Write && target.startsWith(first + "/Copy/panel.db") ? ENOSPC : 0;
    });
    openedProject(db, rec, first + "/Copy.prj");
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), titles);
    QCOMPARE(win.opens, titles.contains("Can not connect with database") ? 0 : 1);
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, win.opens ? Before : QStringList());
    db.sCloseProject();
    QCOMPARE(fileTree(first + "/Site"), tree);
}

void TestSaveIntegrity::hiddenFolderIsLookedAtBeforeItsDatabase_data()
{
    QTest::addColumn<QString>("site");        // "missing", or "older" than the hidden old save
    QTest::addColumn<bool>("newer");          // a complete new save beside them, newer than both
    QTest::addColumn<QString>("journal");     // the old save's journal: a "FIFO" or a "link" to one
    QTest::addColumn<QStringList>("opened");  // the switches opened; none: not opened
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("name missing, a newer save beside")
        << "missing" << true << "FIFO" << After << QStringList{"Open project"};
    QTest::newRow("name missing, nothing else")
        << "missing" << false << "link" << QStringList() << QStringList{"Open project folder error"};
    QTest::newRow("the name older") << "older" << false << "FIFO" << Before << QStringList{"Open project"};
}

// A hidden old save whose journal is a FIFO (or a link to one), as anyone
// who may write the parent folder can plant: the open never opens it (it
// would wait on it for good), brings back what else there is, and names the
// folder as one holding other files.
void TestSaveIntegrity::hiddenFolderIsLookedAtBeforeItsDatabase()
{
    QFETCH(QString, site);
    QFETCH(bool, newer);
    QFETCH(QString, journal);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, titles);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    const QString ended = QString::number(endedProcess());
    const QString old = first + "/.Site.old-" + ended + "-0";
    copyTree(first + "/Site", old);
    writeFile(old + "/.panel.saved", site == "older" ? "2\n" : "1\n");
    writeFile(first + "/Site/.panel.saved", "1\n");
    const QString fifo = journal == "FIFO" ? old + "/panel.db-journal" : m_tmp->filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (journal == "link")
        QVERIFY(QFile::link(fifo, old + "/panel.db-journal"));
    if (newer) {
        QVERIFY(QDir().rename(first + "/Second", first + "/.Site.saving-" + ended + "-0"));
        writeFile(first + "/.Site.saving-" + ended + "-0/.panel.saved", "3\n");
    }
    if (site == "missing")
        QVERIFY(QDir(first + "/Site").removeRecursively());

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    {
        const FifoWatch watch(fifo);
        openedProject(db, rec, first + "/Site.prj");
        QCOMPARE(watch.opened(), 0);
    }
    QCOMPARE(rec.titles(), titles);
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, opened);
    if (win.opens)   // named as a folder that holds other files
        QVERIFY2(rec.messages.last().text.contains(old), qPrintable(rec.messages.last().text));
    QFileInfo left(old + "/panel.db-journal");
    QVERIFY(left.isSymLink() || !left.isFile());
    db.sCloseProject();
}

// A second copy looks at the interrupted replacement of Site (no Site,
// only the old project hidden beside it) while the first puts the newer
// save back at the name; then it locks the old project. It decides from a
// second look, made once it holds that lock: the newer save at the name
// is in use, and it says so, naming the first; nothing is renamed.
void TestSaveIntegrity::recoveryDecidesAfterItHoldsTheLock()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    const QString old = first + "/.Site.old-" + QString::number(endedProcess()) + "-0";
    QVERIFY(QDir().rename(first + "/Site", old));
    writeFile(old + "/.panel.saved", "1\n");
    const QString newer = m_tmp->filePath("newer");
    QVERIFY(QDir().rename(first + "/Second", newer));
    writeFile(newer + "/.panel.saved", "2\n");

    QProcess paused;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, QStringLiteral("pausedlook|%1").arg(first));
    paused.setProcessEnvironment(env);
    paused.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(first + "/waiting"); }, 60000)
            || endOverdue(paused, "come to its wait"));
    // The first copy: the newer save takes the name, held.
    ProjectLock firstCopy;
    QCOMPARE(firstCopy.lock(newer), ProjectLock::Taken);
    QVERIFY(QDir().rename(newer, first + "/Site"));
    firstCopy.moved(first + "/Site");
    QFile::remove(first + "/waiting");
    const QMap<QString, QByteArray> tree = fileTree(first);
    writeFile(first + "/go", "");
    QVERIFY(finishWithin(paused, "end its paused save"));
    QFile::remove(first + "/go");
    const QStringList said = QString::fromUtf8(readFile(first + "/said")).split('\n');
    QFile::remove(first + "/said");
    QCOMPARE(said.value(0), QStringLiteral("Project in use"));
    QVERIFY2(said.value(1).contains(QStringLiteral("process %1 on ").arg(QCoreApplication::applicationPid())),
             qPrintable(said.value(1)));
    QCOMPARE(fileTree(first), tree);
}

// Another copy marks a newer save complete beside the project while the
// recovery locks the save its first look chose (Site missing, its old
// project hidden): the second look chooses otherwise, so the recovery lets
// go and looks again, and brings back the newer save, holding it.
void TestSaveIntegrity::newerSaveMarkedWhileTheRecoveryLocks()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    if (QTest::currentTestFailed())
        return;
    const QString ended = QString::number(endedProcess());
    const QString old = first + "/.Site.old-" + ended + "-0";
    const QString newer = first + "/.Site.saving-" + ended + "-1";
    QVERIFY(QDir().rename(first + "/Site", old));
    writeFile(old + "/.panel.saved", "1\n");
    writeFile(first + "/Second/.panel.saved", "2\n");
    bool marked = false;
    ProjectLock::setTestHook([&](ProjectLock::Call, const QString &path) {
        if (!marked && path.startsWith(old + '/')) {
            marked = true;
            QDir().rename(first + "/Second", newer);
        }
        return 0;
    });
    ProjectHold hold;
    const Recovery found = recoverReplacedFolder(first + "/Site", hold);
    ProjectLock::setTestHook({});
    QVERIFY(marked);
    const auto *back = std::get_if<recovery::BroughtBack>(&found);
    QVERIFY(back);
    QCOMPARE(back->from, newer);
    QVERIFY(back->interruptedSave);
    QVERIFY(hold.covers(first + "/Site"));
    QVERIFY(hold.projectLock().stillOwn());
    QCOMPARE(readFile(first + "/Site/.panel.saved"), QByteArray("2\n"));
    QVERIFY(QFileInfo(old + "/panel.db").isFile());
}

// The project at the name is older than a complete save beside it, but its
// database cannot be read (a journal left to roll back): the recovery never
// takes it for no project and rolls nothing back; it changes nothing.
QString TestSaveIntegrity::hiddenSaveBeside(const QString &first, const QByteArray &siteMark,
                                            const QByteArray &hiddenMark)
{
    saveFirstProject(first);
    saveFirstProject(first, "Second", After);
    const QString hidden = first + "/.Site.saving-" + QString::number(endedProcess()) + "-0";
    if (QTest::currentTestFailed() || !QDir().rename(first + "/Second", hidden) || !QFile::remove(first + "/Second.prj"))
        return QString();
    writeFile(first + "/Site/.panel.saved", siteMark + '\n');
    writeFile(hidden + "/.panel.saved", hiddenMark + '\n');
    return hidden;
}

void TestSaveIntegrity::unreadableDatabaseAtTheNameIsAProject_data()
{
    QTest::addColumn<QByteArray>("siteMark");
    QTest::addColumn<QByteArray>("hiddenMark");   // of the save hidden beside Site
    QTest::newRow("a newer save beside it is brought back") << QByteArray("1") << QByteArray("2");
    QTest::newRow("an older save beside it stays where it is") << QByteArray("2") << QByteArray("1");
    QTest::newRow("a save beside it of the same mark stays where it is") << QByteArray("2") << QByteArray("2");
}

// Site's database cannot be read (a journal to roll back): it is a project
// all the same, of the generation its mark says. A save hidden beside it
// that is newer takes its place; an older one, or one of the same mark,
// never does.
void TestSaveIntegrity::unreadableDatabaseAtTheNameIsAProject()
{
    QFETCH(QByteArray, siteMark);
    QFETCH(QByteArray, hiddenMark);
    const bool newer = hiddenMark.toInt() > siteMark.toInt();
    const QString first = m_tmp->filePath("first");
    const QString hidden = hiddenSaveBeside(first, siteMark, hiddenMark);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!hidden.isEmpty());
    QVERIFY(leaveHotJournal(first + "/Site/panel.db"));
    recordReplacing(hidden, first + "/Site");
    const QMap<QString, QByteArray> tree = fileTree(first);

    ProjectHold hold;
    const Recovery r = recoverReplacedFolder(first + "/Site", hold);
    if (!newer) {
        QVERIFY(std::holds_alternative<recovery::Nothing>(r));
        QVERIFY(!hold.isLocked());
        QCOMPARE(fileTree(first), tree);
        return;
    }
    QVERIFY(std::holds_alternative<recovery::BroughtBack>(r));
    hold.release();
    QVERIFY(!QFileInfo::exists(hidden));
    QCOMPARE(hiddenKinds(first), QStringList());
    QStringList names;
    checkOpened(first, &names);
    QCOMPARE(names, After);
}

void TestSaveIntegrity::saveBesideThatReplacedAnotherProject_data()
{
    QTest::addColumn<QByteArray>("hiddenMark");   // of the save hidden beside Site, which is marked 2
    QTest::addColumn<bool>("atWork");             // its writer holds its lock
    QTest::newRow("newer by its mark, named") << QByteArray("3") << false;
    QTest::newRow("of the same mark, no newer") << QByteArray("2") << false;
    QTest::newRow("newer by its mark, at work: waited for") << QByteArray("3") << true;
    QTest::newRow("of the same mark, at work: no newer") << QByteArray("2") << true;
}

// A complete save hidden beside Site that recorded replacing another
// project than Site never comes back over Site: newer by its mark, the
// open names it, or, where its writer is at work, waits for it; of the
// same mark it is no newer, and is left unnamed and not waited for. Both
// stay as they are.
void TestSaveIntegrity::saveBesideThatReplacedAnotherProject()
{
    QFETCH(QByteArray, hiddenMark);
    QFETCH(bool, atWork);
    const QString first = m_tmp->filePath("first");
    const QString hidden = hiddenSaveBeside(first, "2", hiddenMark);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!hidden.isEmpty());
    QString why;
    QVERIFY2(recordReplaced(hidden, projectIdentity(first + "/Site") ^ 0x10, &why), qPrintable(why));
    const QMap<QString, QByteArray> tree = fileTree(first);
    ProjectLock writer;
    if (atWork)
        QCOMPARE(writer.lock(hidden), ProjectLock::Taken);
    ProjectHold hold;
    const Recovery r = recoverReplacedFolder(first + "/Site", hold);
    if (hiddenMark == "2")
        QVERIFY(std::holds_alternative<recovery::Nothing>(r));
    else if (atWork)
        QVERIFY(std::holds_alternative<recovery::InUse>(r));
    else
        QVERIFY(std::holds_alternative<recovery::NotReplaced>(r));
    QVERIFY(!hold.isLocked());
    QCOMPARE(fileTree(first), tree);
}

void TestSaveIntegrity::projectOfNoKnownAgeKeepsTheSaveBeside_data()
{
    QTest::addColumn<QString>("mark");   // Site's mark's text; "deleted", or "copied": Site without its hidden files
    QTest::newRow("mark deleted") << "deleted";
    QTest::newRow("mark empty") << "";
    QTest::newRow("mark +5") << "+5\n";
    QTest::newRow("mark past the bound") << "2147483647\n";
    QTest::newRow("copied without its hidden files") << "copied";
}

// Site, whose mark tells no age, beside a complete save marked as a
// replacement killed before its renames leaves it (one that recorded no
// project it replaced): neither is taken for the older. Site opens, the
// other stays whole and is named; once Site is saved it is the newest, and
// the other still stays.
void TestSaveIntegrity::projectOfNoKnownAgeKeepsTheSaveBeside()
{
    QFETCH(QString, mark);
    const QString first = m_tmp->filePath("first");
    const QString hidden = hiddenSaveBeside(first, "1", "2");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!hidden.isEmpty());
    const QString site = first + "/Site";
    if (mark == "deleted" || mark == "copied")
        QVERIFY(QFile::remove(site + "/.panel.saved"));
    else
        writeFile(site + "/.panel.saved", mark.toUtf8());
    if (mark == "copied") {
        QDirIterator it(site, {".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY(QFile::remove(it.next()));
    }
    const QMap<QString, QByteArray> kept = fileTree(hidden);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, site + ".prj");
    QCOMPARE(win.opens, 1);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    const QString said = rec.messages.first().text;
    QVERIFY2(said.contains(site) && said.contains(hidden + " is hidden") && !said.contains("put back"), qPrintable(said));
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, Before);
    QCOMPARE(fileTree(hidden), kept);
    rec.messages.clear();
    db.sChangeNeedSave();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QCOMPARE(fileTree(hidden), kept);
}

void TestSaveIntegrity::projectOfNoKnownAgeNamesOnlyASaveLeft_data()
{
    QTest::addColumn<QString>("beside");   // besides Site, its mark deleted, and a complete save beside it
    QTest::addColumn<QString>("said");     // what the open says: "nothing", "no known age", "not put back"
    QTest::newRow("a newer save at work beside them, a file of the user's in it") << "newer at work" << "nothing";
    QTest::newRow("the save beside at work") << "at work" << "nothing";
    QTest::newRow("the save beside holding a version of other text") << "other version" << "no known age";
    QTest::newRow("Site holding no project, a file of the user's coming into it as it is looked at")
        << "user's file" << "not put back";
}

// Site's mark tells no age. The complete save beside it is named as one
// of no known age only where nobody works on it (nor on a newer one), in
// one paragraph that no list of folders repeats; where Site is known to
// hold no project, a save that cannot take its place is said as not put back.
void TestSaveIntegrity::projectOfNoKnownAgeNamesOnlyASaveLeft()
{
    QFETCH(QString, beside);
    QFETCH(QString, said);
    const QString first = m_tmp->filePath("first");
    const QString site = first + "/Site";
    const QString hidden = hiddenSaveBeside(first, "1", "2");
    QVERIFY(!hidden.isEmpty() && QFile::remove(site + "/.panel.saved"));
    ProjectLock writer;
    if (beside == "newer at work") {
        const QString newer = first + "/.Site.saving-" + QString::number(endedProcess()) + "-1";
        copyTree(hidden, newer);
        writeFile(newer + "/.panel.saved", "3\n");
        writeFile(newer + "/notes.txt", "mine");
        QCOMPARE(writer.lock(newer), ProjectLock::Taken);
    }
    if (beside == "at work")
        QCOMPARE(writer.lock(hidden), ProjectLock::Taken);
    if (beside == "other version")
        writeFile(hidden + "/version", "version 2.0.4 and my notes");
    if (beside == "user's file") {
        emptyPanelType(site);
        notesComeAsItIsLocked(site);
    }
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, site + ".prj");
    ProjectLock::setTestHook({});
    const QString text = rec.messages.isEmpty() ? QString() : rec.messages.last().text;
    if (said == "nothing") {
        QCOMPARE(rec.titles(), QStringList());
        QCOMPARE(win.opens, 1);
    } else if (said == "no known age") {
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QVERIFY2(text.contains(hidden + " is hidden") && !text.contains("\n\n"), qPrintable(text));
    } else {
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(text.contains("not put in place") && text.contains(site + "/notes.txt") && text.contains(hidden),
                 qPrintable(text));
    }
    QVERIFY(QFileInfo::exists(hidden + "/panel.db"));
}

// A Save As onto a project whose database has a journal to roll back reads
// it from a copy (made in a folder of its own under TMPDIR): once before it
// writes anything (then again under the target's lock, which decides).
void TestSaveIntegrity::saveAsCopiesAHotJournalOnceBeforeItsLock()
{
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", After);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(leaveHotJournal(dir + "/Other/panel.db"));
    const QString scratch = m_tmp->filePath("scratch");
    QVERIFY(QDir().mkpath(scratch));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    db.sChangeNeedSave();
    const UniqueFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    QVERIFY(watch && ::inotify_add_watch(watch.get(), QFile::encodeName(scratch).constData(), IN_CREATE) >= 0);
    // Folders made in scratch so far.
    const auto made = [&watch] {
        int folders = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(watch.get(), buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                folders += (event->mask & IN_ISDIR) ? 1 : 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return folders;
    };
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(scratch));
    int copies = -1;
    safefile::setFailureHook([&](safefile::Step, const QString &) {
        if (copies < 0)
            copies = made();
        return 0;
    });
    rec.saveNames << dir + "/Other.prj";
    rec.answers << Notifier::Yes;   // Other replaced, as asked
    db.sSaveAsProject();
    safefile::setFailureHook({});
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    QCOMPARE(copies, 1);
}

void TestSaveIntegrity::generationsNeverTie_data()
{
    QTest::addColumn<QByteArray>("mark");   // Site's before its save in place
    QTest::newRow("one below the bound") << QByteArray::number(MaxGeneration - 1);
    QTest::newRow("at the bound") << QByteArray::number(MaxGeneration);
}

// Near the bound: Site saved in place, then two replacements, the first
// killed at its first rename (its complete new save left hidden), the
// second killed between its renames. Each mark is above the one before, so
// the open brings back the second's save, and the older hidden saves go.
void TestSaveIntegrity::generationsNeverTie()
{
    QFETCH(QByteArray, mark);
    const QString first = m_tmp->filePath("first");
    saveThreeProjects(first);
    if (QTest::currentTestFailed())
        return;
    writeFile(first + "/Site/.panel.saved", mark + '\n');
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, first + "/Site.prj");
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    const QString ended = QString::number(endedProcess());
    const QString one = first + "/.Site.saving-" + ended + "-0";
    const QString two = first + "/.Site.saving-" + ended + "-1";
    QString reason;
    // As each replacing save marks its new folder complete.
    QVERIFY(QDir().rename(first + "/Second", one));
    QVERIFY2(markGeneration(one, first + "/Site", &reason), qPrintable(reason));
    QVERIFY(QDir().rename(first + "/Third", two));
    QVERIFY2(markGeneration(two, first + "/Site", &reason), qPrintable(reason));
    QVERIFY(QDir().rename(first + "/Site", first + "/.Site.old-" + ended + "-1"));

    QStringList names;
    checkOpened(first, &names, "Site", true);
    QCOMPARE(names, (QStringList{"F", "A", "E"}));
    // The earlier save, which replaced no project that stands at the name,
    // is kept and named beside the later one.
    QVERIFY2(m_said.contains(two) && m_said.contains(one), qPrintable(m_said));
    QCOMPARE(hiddenKinds(first), QStringList{"saving"});
}

void TestSaveIntegrity::nearlyFullDiskSaveIsFinishedOrSaysWhy_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *operation :
         {"new project", "Save As", "save in place", "copy to an empty disk", "copy over an earlier copy"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

// Whatever room a small disk has around what the operation needs, and none
// at all: one that says it is done left the finished project there,
// without a list of pictures, and it opens while the disk is still full;
// one that fails says what holds (the disk as it was, the previous save, or
// that the project has none; never an earlier save it does not have) and
// leaves the disk as it was.
void TestSaveIntegrity::nearlyFullDiskSaveIsFinishedOrSaysWhy()
{
    QFETCH(QString, operation);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    SmallDisk disk(first + "/M", "size=700k");
    if (disk.where().isEmpty())
        QSKIP(disk.why());
    const bool copy = operation.startsWith("copy");
    const QString name = copy ? "M/project" : "M/Site";   // below first, where the pictures are
    const QString marker = first + '/' + name + ".prj";
    const QString kept = copy                        ? "the disk holds what it held before"
                         : operation == "new project" ? "it has no earlier save"
                                                      : "the previous save is kept";
    const auto setUp = [&] {
        // Pictures read ahead for an open give their room back once read.
        ImageCache::endReadAhead();
        disk.empty();
        if (operation == "save in place" || operation == "copy over an earlier copy") {
            copyTree(first + "/Site", first + '/' + name);
            QFile::copy(first + "/Site.prj", marker);
        }
    };

    // One attempt with free bytes free on the disk: whether it said it is done.
    const auto attempt = [&](qint64 free) {
        setUp();
        const bool left = disk.leave(free);
        [&] { QVERIFY2(left, qPrintable(QStringLiteral("%1 bytes free, not %2").arg(disk.freeBytes()).arg(free))); }();
        if (!left)
            return false;
        const QMap<QString, QByteArray> before = fileTree(disk.where());
        RecordingNotifier rec;
        {
            MyDatabase db;
            FakeMainWindow win(db);
            if (operation == "new project") {
                db.newProjectForModel(knxModel());
                win.addPage(QStringLiteral("Hall"), 2);
                for (const QString &n : After)
                    win.current.page_s.switch_l.append(switchNamed(first, n));
            } else {
                openedProject(db, rec, operation == "save in place" ? marker : first + "/Site.prj");
                changeSwitches(first, win.current);
                db.sChangeNeedSave();
            }
            rec.messages.clear();
            rec.saveNames << marker;
            if (operation == "save in place" || operation == "new project")
                db.sSaveProject();
            else if (copy)
                db.sSaveProjectToDisk(disk.where());
            else
                db.sSaveAsProject();
        }
        const QStringList said = rec.titles();
        const QString text = rec.messages.isEmpty() ? QString() : rec.messages.last().text;
        const QByteArray where = QByteArray::number(free / 1024) + " KB free: " + said.join(", ").toUtf8() + ": "
                                 + text.toUtf8();
        const bool done = said == QStringList{"Save ok"};
        [&] {
            if (!done) {
                QVERIFY2(said == QStringList{"Save error"}, where.constData());
                QVERIFY2(operation != "new project" || !text.contains("previous save"), where.constData());
                QVERIFY2(text.contains(kept), where.constData());
                QVERIFY2(fileTree(disk.where()) == before, where.constData());
                return;
            }
            QVERIFY2(!holdsList(first + '/' + name), where.constData());
            QStringList names;
            checkOpened(first, &names, name);
            QVERIFY2(names == After, where.constData());
            QCOMPARE(QDir(disk.where()).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
        }();
        return done;
    };

    // The least room with which it is done, found by halving (the whole disk
    // is enough), then the amounts just above it.
    constexpr qint64 Page = 4096;
    setUp();
    qint64 enough = disk.freeBytes() / Page;
    qint64 short_ = -1;
    QVERIFY(attempt(enough * Page));
    while (enough - short_ > 1 && !QTest::currentTestFailed()) {
        const qint64 mid = (enough + short_) / 2;
        (attempt(mid * Page) ? enough : short_) = mid;
    }
    for (int above = 1; above <= 6 && !QTest::currentTestFailed(); ++above)
        QVERIFY(attempt((enough + above) * Page));
    // No room for the version file, or for the mark of the save's order.
    for (int pages : {0, 2}) {
        if (!QTest::currentTestFailed())
            QVERIFY(!attempt(pages * Page));
    }
}

void TestSaveIntegrity::listThatCannotGoIsSaid_data()
{
    QTest::addColumn<QString>("operation");   // as nearlyFullDiskSaveIsFinishedOrSaysWhy's
    QTest::addColumn<int>("failing");         // the commit that finds the disk full: 1 the save's, 2 the list's
                                              // removal; 0 none, the pictures' renames fail instead
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("save in place, the list stays") << "save in place" << 2 << "Save project"
                                                   << "The project was saved, but the disk is full";
    QTest::newRow("new project, the list stays") << "new project" << 2 << "Save error"
                                                 << "could not be finished: the disk is full";
    QTest::newRow("Save As, the list stays") << "Save As" << 2 << "Save error"
                                             << "could not be finished: the disk is full";
    QTest::newRow("copy to a disk, the list stays") << "copy to an empty disk" << 2 << "Save error"
                                                    << "could not be finished: the disk is full";
    QTest::newRow("save in place, its commit fails") << "save in place" << 1 << "Save error"
                                                     << "the previous save is kept";
    QTest::newRow("new project, its commit fails") << "new project" << 1 << "Save error"
                                                   << "it has no earlier save";
    QTest::newRow("copy to a disk, its commit fails") << "copy to an empty disk" << 1 << "Save error"
                                                      << "could not be copied to the disk";
    // The panel reads the disk as it is: a copy is finished or it fails.
    QTest::newRow("copy to a disk, its pictures not put in place")
        << "copy to an empty disk" << 0 << "Save error" << "these pictures could not be put in place";
}

// A list of pictures that cannot go after the commit for lack of space: the
// save says so and no "Save ok";
// where the save made the folder, it takes it away again. The message of a
// failed first save names no earlier save.
void TestSaveIntegrity::listThatCannotGoIsSaid()
{
    QFETCH(QString, operation);
    QFETCH(int, failing);
    QFETCH(QString, title);
    QFETCH(QString, said);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    const bool inPlace = operation == "save in place";
    QVERIFY(QDir().mkdir(first + "/disk"));
    const QMap<QString, QByteArray> before = fileTree(first);
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        if (operation == "new project") {
            newProjectOf(db, win, rec, first, "F", first + "/New.prj");
        } else {
            openedProject(db, rec, first + "/Site.prj");
            changeSwitches(first, win.current);
            db.sChangeNeedSave();
            rec.saveNames << first + "/New.prj";
        }
        {
            std::optional<FullAtCommit> full;
            std::optional<FailingPlacement> placement;
            if (failing > 0)
                full.emplace(failing);
            else
                placement.emplace(first + "/disk", QString());
            if (operation == "Save As")
                db.sSaveAsProject();
            else if (operation == "copy to an empty disk")
                db.sSaveProjectToDisk(first + "/disk");
            else
                db.sSaveProject();
        }
        QCOMPARE(rec.titles(), QStringList{title});
        const QString text = rec.messages.at(rec.titles().indexOf(title)).text;
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(!text.contains(failing == 1 && !inPlace ? "previous save" : "Save ok"), qPrintable(text));
        QCOMPARE(db.isSaved(), inPlace && failing == 2);
    }
    if (inPlace && failing == 2) {
        // Complete as saved; the next open takes the list out.
        QVERIFY(holdsList(first + "/Site"));
        QStringList names;
        checkOpened(first, &names);
        QCOMPARE(names, After);
        QVERIFY(!holdsList(first + "/Site"));
    } else {
        QCOMPARE(fileTree(first), before);
    }
}

void TestSaveIntegrity::picturesNotInPlaceFailOnlyACopy_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("Save As to a new name") << "Save As";
    QTest::newRow("Save As onto a project") << "Save As onto";
    QTest::newRow("copy onto the disk's earlier copy") << "copy";
}

// Pictures a save cannot put in place after its commit: a save is saved,
// naming them (its next open or save places them); a copy, which the panel
// reads as it is, fails and leaves the disk as it was.
void TestSaveIntegrity::picturesNotInPlaceFailOnlyACopy()
{
    QFETCH(QString, operation);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (operation == "Save As onto")
        saveFirstProject(first, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const QString disk = first + "/disk";
    QVERIFY(QDir().mkdir(disk));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    if (operation == "copy") {
        db.sSaveProjectToDisk(disk);
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    const QMap<QString, QByteArray> before = fileTree(disk);
    changeSwitches(first, win.current);
    db.sChangeNeedSave();
    rec.messages.clear();
    const QString chosen = first + (operation == "Save As" ? "/New.prj" : "/Other.prj");
    rec.saveNames << chosen;
    rec.answers << Notifier::Yes;   // Other replaced, as asked
    {
        FailingPlacement placement(operation == "copy" ? disk : first, QString());
        if (operation == "copy")
            db.sSaveProjectToDisk(disk);
        else
            db.sSaveAsProject();
    }
    const QString said = "these pictures could not be put in place";
    if (operation == "copy") {
        QCOMPARE(rec.titles(), QStringList{"Save error"});
        QVERIFY2(rec.messages.first().text.contains(said), qPrintable(rec.messages.first().text));
        QCOMPARE(fileTree(disk), before);
        return;
    }
    QStringList titles{"Save project", "Save ok"};
    if (operation == "Save As onto")
        titles.prepend("Save project");   // asked
    QCOMPARE(rec.titles(), titles);
    const QString warned = rec.messages.at(titles.size() - 2).text;
    QVERIFY2(warned.contains(said) && warned.contains("/images/"), qPrintable(warned));
    QVERIFY(db.isSaved());
    QCOMPARE(db.getProjectFileName(), chosen);
}

void TestSaveIntegrity::finishedListOpensOnAFullDisk_data()
{
    QTest::addColumn<QByteArray>("options");   // the small disk's
    QTest::addColumn<QString>("full");         // of "room" or of "files"
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("no room for the list's removal") << QByteArray("size=700k") << "room" << "Open project"
                                                    << "opened as it was saved, but the disk is full";
    QTest::newRow("no file for the lock") << QByteArray("size=700k,nr_inodes=200") << "files" << "Project read-only"
                                          << qt_error_string(ENOSPC);
}

// A project whose last save put every picture in place but whose list could
// not go opens as saved while its disk is full (read-only where no lock can
// be made there), saying so; once there is room, the next open takes the
// list out and says nothing.
void TestSaveIntegrity::finishedListOpensOnAFullDisk()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, full);
    QFETCH(QString, title);
    QFETCH(QString, said);
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    SmallDisk disk(first + "/M", options);
    if (disk.where().isEmpty())
        QSKIP(disk.why());
    copyTree(first + "/Site", first + "/M/Site");
    QVERIFY(QFile::copy(first + "/Site.prj", first + "/M/Site.prj"));
    leaveFinishedList(first + "/M/Site");
    if (QTest::currentTestFailed())
        return;
    if (full == "room")
        QVERIFY(disk.leave(0));
    else
        disk.takeEveryFile();
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, first + "/M/Site.prj");
        QCOMPARE(rec.titles(), QStringList{title});
        QVERIFY2(rec.messages.first().text.contains(said), qPrintable(rec.messages.first().text));
        QCOMPARE(win.opens, 1);
        QStringList names;
        checkShown(db, win, first, &names);
        QCOMPARE(names, Before);
    }
    QVERIFY(holdsList(first + "/M/Site"));
    disk.freeAll();
    QStringList names;
    checkOpened(first, &names, "M/Site");
    QCOMPARE(names, Before);
    QVERIFY(!holdsList(first + "/M/Site"));
}

void TestSaveIntegrity::markerOfAKilledSaveAsGoes_data()
{
    QTest::addColumn<QString>("kind");   // of runKilled
    QTest::addColumn<int>("step");       // at which the write of its marker is killed
    QTest::addColumn<QString>("next");   // what the user does next in that folder
    const int rename = int(safefile::Step::Rename);
    const int write = int(safefile::Step::Write);
    QTest::newRow("killed as it named its marker, then another project opened") << SaveAsNew << rename << "open";
    QTest::newRow("killed as it named its marker, then a new project saved") << SaveAsNew << rename << "save";
    // Killed before its commit, the staging file still empty: its writer
    // held the lock of the folder the marker names.
    QTest::newRow("killed before it wrote its marker, then its folder opened")
        << SaveAsOwnDotted << write << "open Site.prj";
    QTest::newRow("killed before it wrote the marker of a project it replaces, then that project opened")
        << SaveAsOntoDotted << write << "open Other.prj";
}

// A Save As killed before its marker took the name leaves the marker's
// staging file among the user's projects: the next open or save in that
// folder takes it away.
void TestSaveIntegrity::markerOfAKilledSaveAsGoes()
{
    QFETCH(QString, kind);
    QFETCH(int, step);
    QFETCH(QString, next);
    QString dir = m_tmp->filePath("first");
    saveFirstProject(dir);
    if (kind == SaveAsOntoDotted)
        saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const QString marker = savedAs(kind);
    // A new name is first given the stub of a marker: the marker takes the
    // name at its second rename there.
    const int n = step == int(safefile::Step::Rename) ? 2 : 1;
    dir = interrupted(
        dir, kind,
        [step, &marker](safefile::Step at, const QString &target, const QString &in) {
            return at == safefile::Step(step) && target == in + '/' + marker;
        },
        n);
    QVERIFY(!dir.isEmpty());
    const auto staged = [&dir, &marker] {
        return QDir(dir).entryList({'.' + marker + ".[0-9]*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QCOMPARE(staged().size(), 1);
    QCOMPARE(readFile(dir + '/' + staged().first()).isEmpty(), step == int(safefile::Step::Write));

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    if (next.startsWith("open")) {
        openedProject(db, rec, dir + '/' + (next == "open" ? QString("Site.prj") : next.section(' ', 1)));
        QCOMPARE(win.opens, 1);
    } else {
        newProjectOf(db, win, rec, dir, "A", dir + "/Third.prj");
        db.sSaveProject();
    }
    QCOMPARE(rec.titles(), next == "save" ? QStringList{"Save ok"} : QStringList());
    QCOMPARE(staged(), QStringList());
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSaveIntegrity::killedSaveAsRemovesOnlyWhatItMade_data()
{
    QTest::addColumn<QString>("kind");     // of runKilled
    QTest::addColumn<QString>("before");   // at the file chosen before the save: "nothing", "a stub" (a marker's
                                           // first line, as an earlier killed save left one: it opens the
                                           // project), "a marker", or "a killed save's stub" (the same Save
                                           // As killed before its commit there)
    QTest::addColumn<QString>("killed");   // "before its commit" (at it), "after its commit" (as its marker
                                           // takes the name), "in its rollback" (as it takes its stub away), or
                                           // "never" (it ends, its stub not taken away)
    QTest::addColumn<QString>("then");     // what the installer does: "nothing", "removes its folder" (the one
                                           // the save wrote, hidden beside the project or new), "puts a marker
                                           // at the name" (a copy of the project's), or puts notes "at its
                                           // staged marker's name" or "at a record's name" (as its writer's
                                           // record of a stub would be named); or, on a disk without locks,
                                           // "its folder's lock names another computer" (its writer's, where
                                           // it may still be at work: what it left stays); or "its folder's
                                           // database unreadable" (the one it built beside: what became of it
                                           // cannot be told, and what it left stays), or "another program holds
                                           // its database" (the project's: the same), or "puts back a backup of an
                                           // earlier save" (of the project's own folder the save wrote in place)
    QTest::addColumn<bool>("locks");       // the disk has locks (else the opens find none)
    QTest::addColumn<QString>("first");    // what is opened first: "the file chosen" or "the project" (then the
                                           // other), or "the file chosen alone"
    QTest::addColumn<QString>("opens");    // what the file chosen opens: "the project" (as before), "the save",
                                           // or nothing, saying that the save was "interrupted", that its
                                           // folder is "gone" or "replaced", or that what became of it is "not
                                           // known"; empty: it is not opened
    QTest::addColumn<QString>("left");     // at the file chosen at the end: "as before" (what was there before
                                           // the save, or what the installer put there), "nothing", "the stub",
                                           // or "the save's marker"
    const QString none = QStringLiteral("nothing");
    QTest::newRow("a stub at the name, killed before its commit, then the project opened")
        << SaveAsOntoDotted << "a stub" << "before its commit" << none << true << "the project" << "the project"
        << "as before";
    QTest::newRow("a stub at the name, killed after its commit")
        << SaveAsOntoDotted << "a stub" << "after its commit" << none << true << "the file chosen" << "the save"
        << "as before";
    QTest::newRow("a marker at the name, killed before its commit")
        << SaveAsOntoDotted << "a marker" << "before its commit" << none << true << "the project" << "the project"
        << "as before";
    QTest::newRow("its stub replaced by the installer's marker, killed before its commit")
        << SaveAsOntoDotted << none << "before its commit" << "puts a marker at the name" << true << "the project"
        << "the project" << "as before";
    QTest::newRow("its stub replaced by the installer's marker, killed after its commit")
        << SaveAsOntoDotted << none << "after its commit" << "puts a marker at the name" << true << "the project"
        << "the save" << "as before";
    QTest::newRow("the installer's notes at its staged marker's name, killed after its commit")
        << SaveAsOntoDotted << none << "after its commit" << "at its staged marker's name" << true
        << "the file chosen" << "the save" << "the stub";
    QTest::newRow("a stub at the name, the installer's notes at a record's name, killed before its commit")
        << SaveAsOntoDotted << "a stub" << "before its commit" << "at a record's name" << true << "the project"
        << "the project" << "as before";
    QTest::newRow("the project under another name of its folder, killed before its commit")
        << SaveAsOwnDotted << none << "before its commit" << none << true << "the file chosen" << "interrupted"
        << none;
    QTest::newRow("the project under another name of its folder, killed before its commit, then the project opened")
        << SaveAsOwnDotted << none << "before its commit" << none << true << "the project" << "" << none;
    QTest::newRow("the project under another name of its folder, a list its last save left, killed before its commit")
        << SaveAsOwnListed << none << "before its commit" << none << true << "the file chosen" << "interrupted"
        << none;
    QTest::newRow("the project under another name of its folder, killed before its commit, its database held")
        << SaveAsOwnDotted << none << "before its commit" << "another program holds its database" << true
        << "the file chosen alone" << "not known" << "as before";
    QTest::newRow("the project under another name of its folder, killed after its commit")
        << SaveAsOwnDotted << none << "after its commit" << none << true << "the file chosen" << "the save"
        << "the save's marker";
    QTest::newRow("the project under another name of its folder, killed before its commit, a backup put back")
        << SaveAsOwnDotted << none << "before its commit" << "puts back a backup of an earlier save" << true
        << "the file chosen" << "replaced" << none;
    QTest::newRow("the project under another name of its folder, killed after its commit, a backup put back")
        << SaveAsOwnDotted << none << "after its commit" << "puts back a backup of an earlier save" << true
        << "the file chosen" << "replaced" << none;
    QTest::newRow("a stub at the name, the project under another name of its folder, killed before its commit")
        << SaveAsOwnDotted << "a stub" << "before its commit" << none << true << "the project" << "the project"
        << "as before";
    QTest::newRow("a project replaced, its hidden folder removed, killed before its commit")
        << SaveAsOntoDotted << none << "before its commit" << "removes its folder" << true << "the file chosen"
        << "gone" << none;
    QTest::newRow("a project replaced, its hidden folder removed, killed after its commit")
        << SaveAsOntoDotted << none << "after its commit" << "removes its folder" << true << "the file chosen"
        << "gone" << none;
    QTest::newRow("a new name, the folder it made removed")
        << SaveAsNew << none << "before its commit" << "removes its folder" << true << "the file chosen" << "gone"
        << none;
    QTest::newRow("the database of the folder it built unreadable, killed before its commit")
        << SaveAsOntoDotted << none << "before its commit" << "its folder's database unreadable" << true
        << "the file chosen alone" << "not known" << "as before";
    QTest::newRow("a new name, a failed save killed as its rollback takes its stub away")
        << SaveAsNewFailing << none << "in its rollback" << none << true << "the file chosen" << "interrupted"
        << none;
    QTest::newRow("a new name, a failed save whose stub cannot be taken away")
        << SaveAsNewFailing << none << "never" << none << true << "the file chosen" << "gone" << none;
    QTest::newRow("a killed save's stub at the name, killed after its commit")
        << SaveAsOntoDottedElsewhere << "a killed save's stub" << "after its commit" << none << true
        << "the file chosen" << "the save" << "the save's marker";
    QTest::newRow("a new name, on a disk without locks, its writer ended")
        << SaveAsNew << none << "before its commit" << none << false << "the file chosen" << "interrupted" << none;
    QTest::newRow("a new name, on a disk without locks, its writer of another computer")
        << SaveAsNew << none << "before its commit" << "its folder's lock names another computer" << false
        << "the project" << "" << "as before";
}

// A recovery removes only what its own save made, known by what that save
// recorded, never by what a file holds: a file at the name chosen that was
// there before the save (a stub an earlier save left too) or that the
// installer put there since stays as it is, and opens what it opened; a
// stub the save put there opens the save, or its open says what became of
// it and opens nothing (its folder removed by hand included).
void TestSaveIntegrity::killedSaveAsRemovesOnlyWhatItMade()
{
    QFETCH(QString, kind);
    QFETCH(QString, before);
    QFETCH(QString, killed);
    QFETCH(QString, then);
    QFETCH(bool, locks);
    QFETCH(QString, first);
    QFETCH(QString, opens);
    QFETCH(QString, left);
    const QString start = m_tmp->filePath("first");
    saveFirstProject(start);
    if (kind == SaveAsOntoDotted)
        saveFirstProject(start, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const auto atCommit = [](safefile::Step step, const QString &target, const QString &) {
        return step == safefile::Step::Commit && target.endsWith("/panel.db");
    };
    const QString chosenName = savedAs(kind);
    const bool onto = kind == SaveAsOntoDotted || kind == SaveAsOntoDottedElsewhere;
    const bool own = kind == SaveAsOwnDotted || kind == SaveAsOwnListed;
    // The project in the folder the file chosen opens, or beside it.
    const QString project = onto ? QStringLiteral("Other") : QStringLiteral("Site");
    if (before == "a killed save's stub") {
        // Killed in a folder of its own, which the next save reaches from afar.
        const QString other = m_tmp->filePath("other");
        saveFirstProject(other);
        saveFirstProject(other, "Other", OtherNames);
        const QString earlier = interrupted(other, SaveAsOntoDotted, atCommit);
        QVERIFY(!earlier.isEmpty());
        QCOMPARE(markerBytesOf(readFile(earlier + "/Other.v2.prj")), MarkerBytes::Stub);
        QVERIFY(QDir().rename(earlier, start + "/far"));
    } else if (before == "a stub") {
        writeFile(start + '/' + chosenName, markerStub());
    } else if (before == "a marker") {
        QVERIFY(QFile::copy(start + '/' + project + ".prj", start + '/' + chosenName));
    }
    // What the project's database holds beside the project: nothing of the save.
    const QStringList shape = databaseShape(start + '/' + project);
    bool committed = false;
    QString dir;
    if (killed == "never")
        QCOMPARE(runChild(start, kind, 0, &dir), 4);
    else
        // The list left is taken out of the database in a commit of its own first.
        dir = interrupted(
            start, kind,
            [&](safefile::Step step, const QString &target, const QString &in) {
                if (killed == "before its commit")
                    return atCommit(step, target, in);
                if (killed == "in its rollback")
                    return step == safefile::Step::Remove && target == in + '/' + chosenName;
                committed = committed || atCommit(step, target, in);
                return committed && step == safefile::Step::Rename && target == in + '/' + chosenName;
            },
            kind == SaveAsOwnListed ? 2 : 1);
    QVERIFY(!dir.isEmpty());
    const QString chosen = dir + '/' + chosenName;
    const QString where = QFileInfo(chosen).path();
    if (killed == "before its commit" && !shape.isEmpty())
        QCOMPARE(databaseShape(where + '/' + project), shape);
    const QByteArray notes("my notes on the new site\n");
    QString notesFile;
    if (then == "removes its folder") {
        const QStringList hidden = QDir(where).entryList({'.' + project + ".saving-*"}, QDir::Dirs | QDir::Hidden);
        QCOMPARE(hidden.size(), kind == SaveAsNew ? 0 : 1);
        QVERIFY(QDir(where + '/' + (kind == SaveAsNew ? QStringLiteral("New") : hidden.first())).removeRecursively());
    } else if (then == "puts a marker at the name") {
        writeFile(chosen, readFile(where + '/' + project + ".prj"));
    } else if (then.startsWith("at ")) {
        const QString marker = QFileInfo(chosen).fileName();
        const QStringList staged = QDir(where).entryList({'.' + marker + ".[0-9]*.saving"}, QDir::Files | QDir::Hidden);
        QCOMPARE(staged.size(), 1);
        qint64 writer = 0;
        QCOMPARE(safefile::stagedTargetOf(staged.first(), &writer), marker);
        notesFile = then == "at its staged marker's name"
                        ? staged.first()
                        : '.' + marker + ".stub." + QString::number(writer) + "-9.saving";
        writeFile(where + '/' + notesFile, notes);
    } else if (then == "puts back a backup of an earlier save") {
        // The project as it was before the save, saved once more since the backup was made.
        QVERIFY(QDir(where + '/' + project).removeRecursively());
        copyTree(start + '/' + project, where + '/' + project);
        QFile::remove(ProjectLock::pathIn(where + '/' + project));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backup");
            db.setDatabaseName(where + '/' + project + "/panel.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("create table later (x)") && q.exec("drop table later"));
            db.close();
        }
        QSqlDatabase::removeDatabase("backup");
    } else if (then == "its folder's database unreadable") {
        const QStringList built = QDir(where).entryList({'.' + project + ".saving-*"}, QDir::Dirs | QDir::Hidden);
        QCOMPARE(built.size(), 1);
        writeFile(where + '/' + built.first() + "/panel.db", randomBytes());
    } else if (then == "its folder's lock names another computer") {
        const QString lockFile = ProjectLock::pathIn(where + "/New");
        QList<QByteArray> lines = readFile(lockFile).split('\n');
        lines[2] = "panel-pc-7";
        writeFile(lockFile, lines.join('\n'));
        QVERIFY(ProjectLock::isProgramsText(readFile(lockFile)));
    }
    const QByteArray there = readFile(chosen);   // what was there, or what the installer put there
    const auto hidden = [](const QString &folder) {
        return QDir(folder).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // What a save that may still be at work, or whose end cannot be told,
    // left stays; the installer's notes stay.
    const bool atWork = then == "its folder's lock names another computer";
    const bool kept =
        atWork || then == "its folder's database unreadable" || then == "another program holds its database";
    std::optional<TransactionHolder> holder;
    if (then == "another program holds its database") {
        holder.emplace(where + '/' + project);
        QVERIFY(holder->isHeld());
    }
    const QStringList leftBeside = kept ? hidden(where) : notesFile.isEmpty() ? QStringList() : QStringList{notesFile};
    if (!locks) {
        safefile::setFailureHook([](safefile::Step step, const QString &) {
            return step == safefile::Step::Lock ? ENOLCK : 0;
        });
        ProjectLock::setTestHook([](ProjectLock::Call call, const QString &) {
            return call == ProjectLock::Call::Lock ? ENOLCK : 0;
        });
    }
    const QStringList projectNames = onto ? OtherNames : Before;

    const auto openChosen = [&] {
        const Opening o = openOnce(chosen);
        if (opens == "the project" || opens == "the save") {
            QVERIFY2(o.opens == 1 && o.names == (opens == "the save" ? After : projectNames),
                     qPrintable(o.said + " " + o.names.join(',')));
            QVERIFY2(o.silent || o.said.contains("put back"), qPrintable(o.said));
            QCOMPARE(o.file, chosen);
        } else {
            QCOMPARE(o.opens, 0);
            QCOMPARE(o.titles, QStringList{"Open project"});
            const char *const why = opens == "gone"        ? "the folder it was saving into is no longer there"
                                    : opens == "replaced"  ? "the folder it was saving into has been replaced since"
                                    : opens == "not known" ? "whether it was complete cannot be told"
                                                           : "nothing was saved under that name";
            QVERIFY2(o.said.contains(why), qPrintable(o.said));
        }
    };
    const auto openProject = [&] {
        const Opening o = openOnce(where + '/' + project + ".prj");
        QVERIFY2(o.opens == 1 && o.names == (opens == "the save" && (onto || own) ? After : projectNames),
                 qPrintable(o.said + " " + o.names.join(',')));
        QVERIFY2(o.silent || o.said.contains("put back"), qPrintable(o.said));
    };
    if (first == "the project") {
        openProject();
        if (!QTest::currentTestFailed() && !opens.isEmpty())
            openChosen();
    } else {
        openChosen();
        if (!QTest::currentTestFailed() && first == "the file chosen")
            openProject();
    }
    safefile::setFailureHook({});
    ProjectLock::setTestHook({});
    if (QTest::currentTestFailed())
        return;
    if (left == "nothing")
        QVERIFY(!QFileInfo::exists(chosen));
    else if (left == "as before")
        QCOMPARE(readFile(chosen), there);
    else if (left == "the stub")
        QCOMPARE(readFile(chosen), markerStub());
    else
        QVERIFY2(markerBytesOf(readFile(chosen)) == MarkerBytes::Text, readFile(chosen).toHex().constData());
    if (!shape.isEmpty())
        QCOMPARE(databaseShape(where + '/' + project), shape);
    // Nothing else of the killed save is left beside the projects.
    QCOMPARE(hidden(where), leftBeside);
    QCOMPARE(hidden(dir), where == dir ? leftBeside : QStringList());
    QCOMPARE(QFileInfo::exists(where + "/New"), atWork);
    if (!notesFile.isEmpty())
        QCOMPARE(readFile(where + '/' + notesFile), notes);
}

QString TestSaveIntegrity::foldingFolder(std::optional<QTemporaryDir> &where)
{
    if (!m_foldingDisk)
        m_foldingDisk = std::make_unique<CaseFoldingDisk>();
    if (m_foldingDisk->where().isEmpty())
        return QString();
    where.emplace(m_foldingDisk->where() + "/save-XXXXXX");
    return where->isValid() ? where->path() : QString();
}

namespace {

// Another program that holds a process's lock (fcntl) on a file while it lives.
class ProcessLockHolder : public ChildHolding
{
public:
    explicit ProcessLockHolder(const QString &path)
        : ChildHolding([name = QFile::encodeName(path)] {
            const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            return fd >= 0 && ::fcntl(fd, F_SETLK, &range) == 0;
        })
    {
    }
    bool isLocked() const { return isHeld(); }
    // Whether its lock is on the file at path now.
    bool holds(const QString &path) const
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct flock range = {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        const bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &range) == 0 && range.l_type != F_UNLCK
                          && range.l_pid == pid();
        if (fd >= 0)
            ::close(fd);
        return held;
    }
};

// A copy of the program (this test, forked) that reads the database in
// folder in a read transaction while it lives, holding no project lock.
class CopyReading : public ChildHolding
{
public:
    explicit CopyReading(const QString &folder)
        : ChildHolding([folder] {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            db.setDatabaseName(folder + QStringLiteral("/panel.db"));
            QSqlQuery q(db);
            return db.open() && q.exec(QStringLiteral("begin"))
                   && q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
        })
    {
    }
};

// The text the program writes into a lock file (of a program that ran).
QByteArray programsLockText(const QString &scratch)
{
    QDir().mkpath(scratch);
    ProjectLock lock;
    if (lock.lock(scratch) != ProjectLock::Taken)
        return QByteArray();
    return readFile(ProjectLock::pathIn(scratch));
}

} // namespace

// Another copy's Save As to a new name at work (its folder locked, nothing
// committed yet) keeps every file of that folder through an open and a save
// of another project beside it, and says "Save ok".
void TestSaveIntegrity::saveAsAtWorkKeepsItsFolder()
{
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", {"B"});
    if (QTest::currentTestFailed())
        return;
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVar, "heldatcommit|" + dir);
    writer.setProcessEnvironment(env);
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("staleLockIsTakenOver")});
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(dir + "/waiting"); }, 60000)
            || endOverdue(writer, "come to its wait"));
    const QMap<QString, QByteArray> before = everyEntry(dir + "/New");
    QVERIFY(before.contains(".panel.lock"));
    QVERIFY(!stagingFiles(dir + "/New/images").isEmpty());
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Other.prj");
        QCOMPARE(win.opens, 1);
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    QCOMPARE(everyEntry(dir + "/New"), before);
    writeFile(dir + "/go", "");
    QVERIFY(finishWithin(writer, "end its write"));
    QCOMPARE(readFile(dir + "/said"), QByteArray("Save ok"));
    QStringList names;
    checkOpened(dir, &names, "New");
    QCOMPARE(names, Before);
}

void TestSaveIntegrity::othersFolderBesideStaysAsItIs_data()
{
    QTest::addColumn<QString>("database");   // in the folder Notes: "notes" (another program's, a table notes),
                                             // "a user's file" (and no database), one with "no tables, read
                                             // by another program" (as a save killed before its commit
                                             // leaves it), or none
    QTest::addColumn<QString>("lock");       // its .panel.lock: "its own" text, "the program's" text, or "empty"
    QTest::addColumn<bool>("held");          // another process holds a process's lock (fcntl) on it
    QTest::addColumn<bool>("marker");        // Notes.prj beside it: a project, its own to clean
    QTest::newRow("another program's database and lock file, locked") << "notes" << "its own" << true << false;
    QTest::newRow("another program's database and lock file") << "notes" << "its own" << false << false;
    QTest::newRow("another program's database, a lock file of the program's text")
        << "notes" << "the program's" << false << false;
    QTest::newRow("another program's lock file alone, locked") << "" << "its own" << true << false;
    QTest::newRow("another program's empty lock file alone") << "" << "empty" << false << false;
    QTest::newRow("a project's lock file left alone beside its marker") << "" << "the program's" << false << true;
    QTest::newRow("a user's file beside a lock file of the program's text")
        << "a user's file" << "the program's" << false << false;
    QTest::newRow("a killed save's folder whose database another program reads")
        << "no tables, read by another program" << "the program's" << false << false;
}

// A folder of another program beside the project, that holds a panel.db
// and a .panel.lock of its own, stays exactly as it is through an open and
// a save of the project: neither its lock file nor the other program's
// lock on it is touched. Nor is the lock file of a project beside it that
// its marker names (it is that project's own to clean).
void TestSaveIntegrity::othersFolderBesideStaysAsItIs()
{
    QFETCH(QString, database);
    QFETCH(QString, lock);
    QFETCH(bool, held);
    QFETCH(bool, marker);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    if (QTest::currentTestFailed())
        return;
    const QString notes = dir + "/Notes";
    if (marker)
        writeFile(notes + ".prj", markerHead());
    QVERIFY(QDir().mkpath(notes));
    if (database == "a user's file")
        writeFile(notes + "/todo.txt", "call the electrician\n");
    if (database == "notes") {
        withDatabase(notes, [](QSqlDatabase &db) {
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("create table notes (id integer primary key, text)"));
            QVERIFY(q.exec("insert into notes (text) values ('call the electrician')"));
        });
    }
    std::optional<TransactionHolder> reader;
    if (database.startsWith("no tables")) {
        withDatabase(notes, [](QSqlDatabase &db) {
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("pragma user_version = 0"));
            QVERIFY(QSqlQuery(db).exec("create table t (x)") && QSqlQuery(db).exec("drop table t"));
        });
        reader.emplace(notes, "read");
        QVERIFY(reader->isHeld());
    }
    const QString lockFile = ProjectLock::pathIn(notes);
    const QByteArray text = lock == "its own"        ? QByteArray("locked by notes-app 2.1\n")
                            : lock == "the program's" ? programsLockText(m_tmp->filePath("scratch"))
                                                      : QByteArray();
    QVERIFY(lock != "the program's" || ProjectLock::isProgramsText(text));
    writeFile(lockFile, text);
    std::optional<ProcessLockHolder> other;
    if (held) {
        other.emplace(lockFile);
        QVERIFY(other->isLocked());
    }
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
    const ino_t inode = st.st_ino;
    const QMap<QString, QByteArray> before = everyEntry(notes);
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        QCOMPARE(win.opens, 1);
        db.sChangeNeedSave();
        db.sSaveProject();
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
    }
    QCOMPARE(everyEntry(notes), before);
    QCOMPARE(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
    QCOMPARE(st.st_ino, inode);
    if (held)
        QVERIFY(other->holds(lockFile));
}

void TestSaveIntegrity::usersFileUnderAMarkersStagingName_data()
{
    QTest::addColumn<QString>("where");     // "ended": .New.prj.<ended>-1.saving, beside a Save As to New;
                                            // "next": the name a Save As to New stages its marker under, made as
                                            // it is chosen; "killed": .Other.v9.prj.<its writer>-0.saving, beside
                                            // a Save As onto Other killed after its commit, then Other opened
    QTest::addColumn<QByteArray>("text");   // what it holds
    QTest::addColumn<bool>("goes");
    QTest::newRow("the user's notes") << "ended" << QByteArray("my notes on the new site\n") << false;
    QTest::newRow("what a killed marker write left") << "ended" << markerHead() << true;
    QTest::newRow("the user's notes at the name the marker is staged under")
        << "next" << QByteArray("my notes on the new site\n") << false;
    QTest::newRow("the user's notes under the staging name of a killed save's writer")
        << "killed" << QByteArray("my notes on the new site\n") << false;
}

// A file named like the staging file of the marker a Save As writes is the
// program's only where it holds a marker's text: the user's stays, never
// written over (a save stages under another name), nor taken for the name
// a killed save was given.
void TestSaveIntegrity::usersFileUnderAMarkersStagingName()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, text);
    QFETCH(bool, goes);
    QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    if (where == "killed")
        saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    if (where == "killed") {
        dir = interrupted(dir, SaveAsOnto, [](safefile::Step step, const QString &target, const QString &in) {
            return step == safefile::Step::Exchange && target == in + "/Other";
        });
        QVERIFY(!dir.isEmpty());
        const QStringList hidden = QDir(dir).entryList({".Other.saving-*"}, QDir::Dirs | QDir::Hidden);
        QCOMPARE(hidden.size(), 1);
        qint64 writer = 0;
        QVERIFY(isReplacementFolder(hidden.first(), "Other", &writer));
        const QString staged = dir + "/.Other.v9.prj." + QString::number(writer) + "-0.saving";
        writeFile(staged, text);
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Other.prj");
        QCOMPARE(win.opens, 1);
        QCOMPARE(db.getProjectFileName(), dir + "/Other.prj");
        QVERIFY(!QFileInfo::exists(dir + "/Other.v9.prj"));
        QCOMPARE(readFile(staged), text);
        return;
    }
    const QString staged = dir + "/.New.prj." + QString::number(endedProcess()) + "-1.saving";
    if (where == "ended")
        writeFile(staged, text);
    QString made;
    if (where == "next") {
        // The name just chosen is the one before the next the writer gives.
        safefile::setFailureHook([&](safefile::Step step, const QString &target) {
            if (step == safefile::Step::Create && target == dir + "/New.prj" && made.isEmpty()) {
                const QString next = safefile::stagingNameFor(target);
                const QString number = next.section('.', -2, -2).section('-', 1);
                made = next.left(next.size() - QStringLiteral(".saving").size() - number.size())
                       + QString::number(number.toLongLong() - 1) + ".saving";
                writeFile(made, text);
            }
            return 0;
        });
    }
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    rec.saveNames << dir + "/New.prj";
    db.sSaveAsProject();
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QCOMPARE(markerBytesOf(readFile(dir + "/New.prj")), MarkerBytes::Text);
    if (where == "next") {
        QVERIFY(!made.isEmpty());
        QCOMPARE(readFile(made), text);
        return;
    }
    QCOMPARE(!QFileInfo::exists(staged), goes);
    if (!goes)
        QCOMPARE(readFile(staged), text);
}

void TestSaveIntegrity::killedCleanUpLeavesNothing_data()
{
    QTest::addColumn<QString>("left");   // what is beside Site (see the test)
    QTest::addColumn<bool>("folding");   // on a disk that folds case (exFAT through FUSE)
    QTest::addColumn<bool>("goes");
    for (const bool folding : {false, true}) {
        const char *const disk = folding ? ", exFAT" : "";
        QTest::newRow(qPrintable(QString("the cleaning open killed as it takes the folder apart") + disk))
            << "taken apart" << folding << true;
        QTest::newRow(qPrintable(QString("a folder holding only the program's lock, nobody holding it") + disk))
            << "lock only" << folding << true;
        QTest::newRow(qPrintable(QString("a Save As failed at its commit") + disk)) << "failed" << folding << true;
    }
    QTest::newRow("an empty folder") << "empty" << false << false;
    QTest::newRow("a folder a file of the user's comes into as the clean-up locks it")
        << "user's file meanwhile" << false << false;
    QTest::newRow("a folder whose lock file another program writes as the clean-up locks it")
        << "other lock meanwhile" << false << false;
    QTest::newRow("a folder whose lock file is removed as the clean-up locks it") << "no lock meanwhile" << false
                                                                                 << false;
    QTest::newRow("a folder whose lock file another program writes once the clean-up read it")
        << "other lock as it locks meanwhile" << false << false;
    // What a save killed before its commit made (a database without a
    // table, the version text) goes whole only where that is what it still
    // holds once the clean-up holds its lock.
    QTest::newRow("a folder whose database gets another program's table as the clean-up locks it")
        << "table meanwhile" << false << false;
    QTest::newRow("a folder whose version file the user writes as the clean-up locks it") << "version meanwhile"
                                                                                         << false << false;
    // A folder being taken apart goes only where it holds the program's
    // files only and nobody holds its lock, a lock file of the program's.
    QTest::newRow("a folder being taken apart, nobody holding it") << "removing" << false << true;
    QTest::newRow("a folder being taken apart, holding a file of the user's") << "removing, user's file" << false
                                                                              << false;
    QTest::newRow("a folder being taken apart, another program's lock file") << "removing, other lock" << false
                                                                             << false;
    QTest::newRow("a folder being taken apart, its lock held") << "removing, held" << false << false;
    QTest::newRow("a folder being taken apart, a file of the user's comes into it as the clean-up locks it")
        << "removing, user's file meanwhile" << false << false;
    // Its new name may not be on the disk yet: it goes once it is.
    QTest::newRow("a folder being taken apart, the open's flush of its parent fails") << "removing, flush fails"
                                                                                   << false << true;
}

// What a killed save or a killed clean-up made is gone after the next open
// and save in that folder, on a disk that folds case (through FUSE) too:
// the folder a clean-up was taking apart when it was killed (a Save As
// killed at its commit, then the open that cleans it killed once it renamed
// it ".New.removing-…"), a folder holding only a lock file of the
// program's that nobody holds, and what a failed Save As takes away; no file
// closed late is left behind. An empty folder may be the user's: it stays.
void TestSaveIntegrity::killedCleanUpLeavesNothing()
{
    QFETCH(QString, left);
    QFETCH(bool, folding);
    QFETCH(bool, goes);
    std::optional<QTemporaryDir> onDisk;
    QString first = m_tmp->filePath("first");
    if (folding) {
        first = foldingFolder(onDisk);
        if (first.isEmpty())
            QSKIP(qPrintable("no disk that folds case: " + m_foldingDisk->why()));
        first += "/first";
    }
    saveFirstProject(first);
    if (QTest::currentTestFailed())
        return;
    QString dir = first;
    if (left == "taken apart") {
        const QString killedSaveAs =
            interrupted(first, SaveAsNew, [](safefile::Step step, const QString &target, const QString &in) {
                return step == safefile::Step::Commit && target == in + "/New/panel.db";
            });
        QVERIFY(!killedSaveAs.isEmpty());
        dir = interrupted(killedSaveAs, OpenList, [](safefile::Step step, const QString &target, const QString &) {
            return step == safefile::Step::Remove && target.startsWith(".New.removing-");
        });
        QVERIFY(!dir.isEmpty());
        QCOMPARE(QDir(dir).entryList({".New.removing-*"}, QDir::Dirs | QDir::Hidden).size(), 1);
        QVERIFY(!QFileInfo::exists(dir + "/New"));
    } else if (left == "lock only" || (left.endsWith("meanwhile") && !left.startsWith("removing"))) {
        QVERIFY(QDir().mkpath(dir + "/New"));
        const QByteArray text = programsLockText(m_tmp->filePath("scratch"));
        QVERIFY(ProjectLock::isProgramsText(text));
        writeFile(ProjectLock::pathIn(dir + "/New"), text);
        ::chmod(QFile::encodeName(ProjectLock::pathIn(dir + "/New")).constData(), 0600);   // none on exFAT
        if (left == "table meanwhile" || left == "version meanwhile") {
            withDatabase(dir + "/New", [](QSqlDatabase &db) { QVERIFY(db.open()); });
            writeFile(dir + "/New/version", "version 2.0.4");
        }
    } else if (left == "empty") {
        QVERIFY(QDir().mkpath(dir + "/New"));
    }
    QString leftName = "New";
    std::optional<HeldFile> remover;
    if (left.startsWith("removing")) {
        leftName = ".New.removing-" + QString::number(endedProcess()) + "-0";
        const QString folder = dir + '/' + leftName;
        QVERIFY(QDir().mkpath(folder + "/images/switch"));
        writeFile(folder + "/version", "version 2.0.4");
        writeFile(ProjectLock::pathIn(folder), left == "removing, other lock"
                                                   ? QByteArray("locked by notes-app 2.1\n")
                                                   : programsLockText(m_tmp->filePath("scratch")));
        ::chmod(QFile::encodeName(ProjectLock::pathIn(folder)).constData(), 0600);
        if (left == "removing, user's file")
            writeFile(folder + "/todo.txt", "mine\n");
        if (left == "removing, held") {
            remover.emplace(ProjectLock::pathIn(folder));
            QVERIFY(remover->isLocked());
        }
    }
    const QMap<QString, QByteArray> before = fileTree(dir + '/' + leftName);
    bool flushFailed = false;
    if (left == "removing, flush fails") {
        safefile::setFailureHook([&](safefile::Step step, const QString &target) {
            flushFailed = flushFailed || (step == safefile::Step::Sync && target == dir);
            return step == safefile::Step::Sync && target == dir ? EIO : 0;
        });
    }
    // What comes about meanwhile, once, as the clean-up opens or locks New's
    // lock file; a lock of it taken after (never, once it is another
    // program's).
    const QString lockFile = ProjectLock::pathIn(dir + '/' + leftName);
    bool once = false;
    bool lockedAfter = false;
    if (left.endsWith("meanwhile")) {
        ProjectLock::setTestHook([&](ProjectLock::Call call, const QString &path) {
            lockedAfter = lockedAfter || (once && path == lockFile && call == ProjectLock::Call::Lock);
            if (path != lockFile || once)
                return 0;
            if (left.endsWith("user's file meanwhile") && call == ProjectLock::Call::Lock)
                writeFile(dir + '/' + leftName + "/todo.txt", "mine\n");
            else if (left == "other lock meanwhile" && call == ProjectLock::Call::Open)
                writeFile(lockFile, "locked by notes-app 2.1\n");
            else if (left == "no lock meanwhile" && call == ProjectLock::Call::Open)
                QFile::remove(lockFile);
            else if (left == "other lock as it locks meanwhile" && call == ProjectLock::Call::Lock)
                writeFile(lockFile, "locked by notes-app 2.1\n");
            else if (left == "table meanwhile" && call == ProjectLock::Call::Lock)
                withDatabase(dir + "/New", [](QSqlDatabase &db) {
                    QVERIFY(db.open());
                    QVERIFY(QSqlQuery(db).exec("create table notes (id integer primary key, text)"));
                });
            else if (left == "version meanwhile" && call == ProjectLock::Call::Lock)
                writeFile(dir + "/New/version", "my notes\n");
            else
                return 0;
            once = true;
            return 0;
        });
    }
    QStringList expected{"Site", "Site.prj", "src"};
    if (!goes)
        expected << leftName;
    expected.sort();
    const auto entries = [&dir] {
        QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne("screensaver_dir");   // the working folder of the killed children
        names.sort();
        return names.join(", ");
    };
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    ProjectLock::setTestHook({});
    safefile::setFailureHook({});
    QCOMPARE(win.opens, 1);
    // The open alone takes away what was there before it.
    if (left == "removing, flush fails") {
        QCOMPARE(fileTree(dir + '/' + leftName), before);
        QVERIFY(flushFailed);
    } else if (left != "failed") {
        QCOMPARE(entries(), expected.join(", "));
    }
    if (left == "failed") {
        rec.saveNames << dir + "/New.prj";
        {
            const FullDisk full(safefile::Step::Commit, "/New/panel.db");
            db.sSaveAsProject();
        }
        QCOMPARE(rec.titles().size(), 1);
        QVERIFY2(rec.titles().constFirst() != "Save ok", qPrintable(rec.titles().join(',')));
        rec.messages.clear();
    }
    db.sChangeNeedSave();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
    QCOMPARE(once, left.endsWith("meanwhile"));
    if (left.endsWith("user's file meanwhile"))
        QCOMPARE(readFile(dir + '/' + leftName + "/todo.txt"), QByteArray("mine\n"));
    if (left.startsWith("other lock"))
        QCOMPARE(readFile(lockFile), QByteArray("locked by notes-app 2.1\n"));
    if (left == "other lock meanwhile")
        QVERIFY(!lockedAfter);
    if (left == "no lock meanwhile")
        QCOMPARE(QDir(dir + "/New").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    if (left == "table meanwhile")
        withDatabase(
            dir + "/New",
            [](QSqlDatabase &db) {
                QVERIFY(db.open());
                QCOMPARE(db.tables(), QStringList{"notes"});
            },
            true);
    if (left == "version meanwhile")
        QCOMPARE(readFile(dir + "/New/version"), QByteArray("my notes\n"));
    QCOMPARE(entries(), expected.join(", "));
}


namespace {

// Puts another program's database (a table of notes) at dbFile.
void othersDatabaseAt(const QString &dbFile)
{
    QFile::remove(dbFile);
    withDatabase(QFileInfo(dbFile).path(), [](QSqlDatabase &db) {
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("create table notes(text text)"));
    });
}

// Site (Before) and Other (F, A, E) saved in dir; Other then as `other`
// says (see saveAsTargetJudgedBeforeAnythingIsWritten_data).
void changeOther(const QString &dir, const QString &other)
{
    const QString o = dir + "/Other";
    if (other.startsWith("random database"))
        writeFile(o + "/panel.db", randomBytes());
    // Beside a database in rollback mode, as the program keeps it.
    if (other == "empty log")
        writeFile(o + "/panel.db-wal", "");
    if (other == "log")
        writeFile(o + "/panel.db-wal", randomBytes());
    if (other == "empty marker")
        writeFile(o + ".prj", "");
    if (other == "no marker" || other.endsWith("no marker"))
        QVERIFY(QFile::remove(o + ".prj"));
    if (other == "marker hello" || other == "marker hello, not a database, version my notes"
        || other == "notes, marker hello")
        writeFile(o + ".prj", "hello\n");
    if (other.startsWith("notes")) {
        QVERIFY(QDir(o).removeRecursively());
        writeFile(o + "/todo.txt", "call the electrician\n");
    }
    if (other == "empty mark")
        writeFile(o + "/.panel.saved", "");
    if (other == "mark 5")
        writeFile(o + "/.panel.saved", "5");
    if (other == "mark 17")
        writeFile(o + "/.panel.saved", "17");
    if (other.startsWith("mark text "))
        writeFile(o + "/.panel.saved", other.mid(10).toLatin1() + '\n');
    if (other == "version my notes" || other == "marker hello, not a database, version my notes")
        writeFile(o + "/version", "my notes\n");
    if (other == "marker hello, not a database, version my notes")
        writeFile(o + "/panel.db", "not a database\n");
    if (other == "mark")
        writeFile(o + "/.panel.saved", "my mark\n");
    if (other == "others database")
        othersDatabaseAt(o + "/panel.db");
}

} // namespace

void TestSaveIntegrity::saveAsTargetJudgedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("other");   // what Other holds: the program's project, but for what is named
    QTest::addColumn<QString>("named");   // the file the refusal names; none: replaced
    QTest::newRow("the program's project") << "" << "";
    QTest::newRow("its database overwritten by 3,000 random bytes") << "random database" << "";
    QTest::newRow("an empty marker") << "empty marker" << "";
    QTest::newRow("no marker") << "no marker" << "";
    QTest::newRow("a marker of the user's") << "marker hello" << "Other.prj";
    QTest::newRow("a version of the user's") << "version my notes" << "Other/version";
    QTest::newRow("a generation mark of the user's") << "mark" << "Other/.panel.saved";
    QTest::newRow("another program's database") << "others database" << "Other/panel.db";
    QTest::newRow("random bytes for a database, no marker") << "random database, no marker" << "Other/panel.db";
    QTest::newRow("marker hello, not a database, version my notes")
        << "marker hello, not a database, version my notes" << "Other.prj";
    QTest::newRow("a folder of notes, a marker of the user's") << "notes, marker hello" << "Other.prj";
    QTest::newRow("a folder of notes") << "notes" << "Other/todo.txt";
    QTest::newRow("an empty generation mark") << "empty mark" << "Other/.panel.saved";
    QTest::newRow("a generation mark without its line end") << "mark 5" << "Other/.panel.saved";
    QTest::newRow("a generation mark of two digits without its line end") << "mark 17" << "Other/.panel.saved";
    QTest::newRow("a generation mark with a sign") << "mark text +5" << "Other/.panel.saved";
    QTest::newRow("a generation mark with a leading zero") << "mark text 05" << "Other/.panel.saved";
    QTest::newRow("an empty log beside its database") << "empty log" << "";
    QTest::newRow("a log that holds something beside its database") << "log" << "Other/panel.db";
}

// A Save As onto a folder: the program's project there, a damaged one
// included, is replaced whole (built beside it, nothing of it kept); one
// that holds under the program's names what the program does not write is
// refused before anything is written, the message naming that file.
void TestSaveIntegrity::saveAsTargetJudgedBeforeAnythingIsWritten()
{
    QFETCH(QString, other);
    QFETCH(QString, named);
    const QString dir = m_tmp->filePath("first");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    // A picture of the old project that the new one does not have.
    writeFile(dir + "/Other/images/switch/190.png", "old picture");
    changeOther(dir, other);
    const QMap<QString, QByteArray> before = everyEntry(dir);
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        QCOMPARE(win.opens, 1);
        changeSwitches(dir, win.current);
        db.sChangeNeedSave();
        rec.saveNames << dir + "/Other.prj";
        // The project there is replaced once the installer confirmed it, a
        // file opening it or none.
        rec.answers << Notifier::Yes;
        db.sSaveAsProject();
        if (!named.isEmpty()) {
            QCOMPARE(rec.titles(), QStringList{"Save project"});
            const QString text = rec.messages.first().text;
            QVERIFY2(text.contains(dir + '/' + named) && text.contains(dir + "/Other "), qPrintable(text));
            QVERIFY(!db.isSaved());
            QCOMPARE(db.getProjectFileName(), dir + "/Site.prj");
            QMap<QString, QByteArray> after = everyEntry(dir);
            after.remove("Site/.panel.lock");   // Site is open
            QCOMPARE(after, before);
            return;
        }
        QVERIFY2(rec.titles() == (QStringList{"Save project", "Save ok"}),
                 qPrintable(rec.titles().join(", ") + ": " + rec.messages.value(0).text));
        QCOMPARE(db.getProjectFileName(), dir + "/Other.prj");
    }
    QStringList names;
    checkOpened(dir, &names, "Other");
    QCOMPARE(names, After);
    QVERIFY(!QFileInfo::exists(dir + "/Other/images/switch/190.png"));
    QVERIFY(isMarkerText(readFile(dir + "/Other.prj")));
    QCOMPARE(QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    names.clear();
    checkOpened(dir, &names);
    QCOMPARE(names, Before);
}

void TestSaveIntegrity::failedSaveSaysSaveErrorAndWhy_data()
{
    QTest::addColumn<QString>("save");      // "in place", or a Save As onto Other
    QTest::addColumn<QString>("other");     // as changeOther
    QTest::addColumn<QString>("failing");   // "commit" (the disk full), or "database" (damaged while open)
    QTest::addColumn<QString>("why");       // in the message
    QTest::newRow("save in place, its database damaged meanwhile")
        << "in place" << "" << "database" << "Can not connect with database " + QString("%1/Site/panel.db");
    QTest::newRow("Save As onto a project, the disk full at its commit")
        << "Save As" << "" << "commit" << qt_error_string(ENOSPC);
    QTest::newRow("Save As onto a damaged project, the disk full at its commit")
        << "Save As" << "random database" << "commit" << qt_error_string(ENOSPC);
    QTest::newRow("Save As to a new name in a folder that cannot be written")
        << "Save As New" << "" << "new folder"
        << "Can not write the folder %1/New: " + qt_error_string(EROFS);
    QTest::newRow("Save As of the project under another name of its folder, the disk full at its commit")
        << "Save As own" << "" << "commit" << qt_error_string(ENOSPC);
}

// A save that fails says "Save error" with what holds and why, and leaves
// its target as it was (its own folder, written in place, as a project:
// the database's bytes are those of the transactions rolled back).
void TestSaveIntegrity::failedSaveSaysSaveErrorAndWhy()
{
    QFETCH(QString, save);
    QFETCH(QString, other);
    QFETCH(QString, failing);
    QFETCH(QString, why);
    const QString dir = m_tmp->filePath("first");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    changeOther(dir, other);
    if (why.contains("%1"))
        why = why.arg(dir);
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    if (failing == "database")
        writeFile(dir + "/Site/panel.db", randomBytes());
    const QMap<QString, QByteArray> before = everyEntry(dir);
    const QStringList content = databaseContent(dir + "/Site");
    changeSwitches(dir, win.current);
    db.sChangeNeedSave();
    {
        std::optional<FullAtCommit> full;
        if (failing == "commit")
            full.emplace(1);
        if (failing == "new folder")
            safefile::setFailureHook([](safefile::Step step, const QString &target) {
                return step == safefile::Step::Create && target.endsWith("/New") ? EROFS : 0;
            });
        if (save == "in place") {
            db.sSaveProject();
        } else {
            rec.saveNames << dir + (save == "Save As New" ? "/New.prj" : save == "Save As own" ? "/Site.v2.prj"
                                                                                            : "/Other.prj");
            if (save != "Save As New")
                rec.answers << Notifier::Yes;   // the project replaced, as asked
            db.sSaveAsProject();
        }
        safefile::setFailureHook({});
    }
    QStringList titles{"Save error"};
    if (save == "Save As" || save == "Save As own")
        titles.prepend("Save project");   // asked
    QCOMPARE(rec.titles(), titles);
    const QString text = rec.messages.last().text;
    QVERIFY2(text.startsWith("The project could not be saved; the previous save is kept.\n") && text.contains(why),
             qPrintable(text));
    QVERIFY(!db.isSaved());
    QCOMPARE(db.getProjectFileName(), dir + "/Site.prj");
    QMap<QString, QByteArray> after = everyEntry(dir);
    if (save == "Save As own") {
        QCOMPARE(databaseContent(dir + "/Site"), content);
        after.insert("Site/panel.db", before.value("Site/panel.db"));
    }
    QCOMPARE(after, before);
}

void TestSaveIntegrity::committedSaveAsIsReachable_data()
{
    QTest::addColumn<QString>("kind");   // of runKilled
    QTest::addColumn<QString>("disk");   // "this disk", or "exFAT" (through FUSE)
    rowsOnEachDisk({SaveAsNew, SaveAsOnto, SaveAsOntoDamaged, SaveAsNewDotted, SaveAsOntoDotted, SaveAsOwnDotted});
}

// A Save As killed at any file operation from its first on the file it
// chose (on this disk SQLite's writes inside the database's transactions
// too), then File > Open of that file, then of the project it was made
// from or replaced: from the commit on, the file chosen is there and opens
// the save, with no other open needed first (a replaced project brought
// back by it); before the commit, it opens what it opened before, or, where
// it was not there before, says that the save was interrupted and is gone;
// nothing of the save is left beside the projects.
void TestSaveIntegrity::committedSaveAsIsReachable()
{
    QFETCH(QString, kind);
    QFETCH(QString, disk);
    std::optional<QTemporaryDir> onDisk;
    const QString first = folderOn(disk, "first", onDisk);
    if (first.isEmpty())
        QSKIP(qPrintable(m_foldingDisk->why()));
    saveFirstProject(first);
    const bool onto = kind == SaveAsOnto || kind == SaveAsOntoDamaged || kind == SaveAsOntoDotted;
    if (onto)
        saveFirstProject(first, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    if (kind == SaveAsOntoDamaged)
        changeOther(first, "random database");
    // The open project's folder holds the installer's files and a
    // desktop's; the project replaced, a desktop's.
    putFiles(first + "/Site", InstallersFiles);
    putFiles(first + "/Site", DesktopsFiles);
    if (onto)
        putFiles(first + "/Other", DesktopsFiles);
    const QString marker = savedAs(kind);
    const bool newName = !QFileInfo::exists(first + '/' + marker);
    const QStringList siteShape = databaseShape(first + "/Site");
    QVERIFY(siteShape.contains("user_version 0") && siteShape.contains("application_id 0"));
    // The project at the folder the file chosen opens, before the save.
    const QString replaced = onto ? QStringLiteral("Other") : QStringLiteral("Site");
    const QStringList replacedNames = onto ? OtherNames : Before;

    // SQLite writes alike on either disk: its steps are said on this one.
    const bool databaseSteps = disk != "exFAT";
    QString run;
    // A name that was there is the same file until the commit: swept from the commit on.
    QCOMPARE(runChild(first, kind, newName ? FromMarker : FromCommit, &run, {}, databaseSteps), 0);
    const QStringList steps = stepsOf(run);
    QDir(run).removeRecursively();
    const auto stepAt = [&steps](qsizetype i, safefile::Step kind, const char *file) {
        return safefile::Step(steps.at(i).section(' ', 0, 0).toInt()) == kind && steps.at(i).endsWith(file);
    };
    // The first step on the file chosen, and the writer's commit (where
    // SQLite's writes are steps, the save has committed once the journal
    // of its transaction is removed).
    qsizetype from = -1;
    qsizetype writer = -1;
    qsizetype commit = -1;
    for (qsizetype i = 0; i < steps.size() && commit < 0; ++i) {
        if (from < 0 && steps.at(i).endsWith(' ' + run + '/' + marker))
            from = i + 1;
        if (writer < 0 && stepAt(i, safefile::Step::Commit, "/panel.db"))
            writer = i + 1;
        else if (writer > 0 && (!databaseSteps || stepAt(i, safefile::Step::Remove, "/panel.db-journal")))
            commit = databaseSteps ? i + 1 : writer;
    }
    QVERIFY2(from > 0 && writer > from && commit >= writer,
             qPrintable("no marker or commit among the steps:\n" + steps.join('\n')));
    const QByteArray damaged = readFile(first + "/Other/panel.db");
    for (qsizetype killAt = newName ? from : writer; killAt <= steps.size(); ++killAt) {
        if (databaseSteps && midRun(steps, killAt))
            continue;   // not kept: the run's last write stands for it
        const QByteArray where = QByteArray::number(killAt) + " of " + QByteArray::number(steps.size()) + ": "
                                 + steps.value(killAt - 1).toUtf8();
        const QString dir = killedAt(run, killAt);
        QVERIFY2(QFileInfo::exists(dir), where.constData());
        const bool committed = killAt > commit;
        const QString chosen = dir + '/' + marker;
        if (!committed)
            QVERIFY2(databaseShape(dir + "/Site") == siteShape,
                     qPrintable(where + " " + databaseShape(dir + "/Site").join(',')));
        // File > Open of the file chosen, first: once committed, it is there.
        QVERIFY2(!committed || QFileInfo::exists(chosen), qPrintable(where + " " + chosen + " is not there"));
        const bool chosenThere = QFileInfo::exists(chosen);
        if (chosenThere) {
            QVERIFY2(committed || !newName || markerBytesOf(readFile(chosen)) == MarkerBytes::Stub, where.constData());
            const Opening o = openOnce(chosen);
            const QString &said = o.said;
            if (committed) {
                // The save, by the name it was saved as, brought back where it was not in place.
                QVERIFY2(o.opens == 1 && o.names == After, qPrintable(where + " " + said + " " + o.names.join(',')));
                QCOMPARE(o.file, chosen);
                QCOMPARE(o.recent.value(0), chosen);
                QVERIFY2(o.silent || (onto || kind == SaveAsOwnDotted) && said.contains("put back"),
                         qPrintable(where + " " + said));
            } else if (newName) {
                QVERIFY2(o.opens == 0 && o.titles == QStringList{"Open project"} && said.contains("interrupted"),
                         qPrintable(where + " " + said));
                QVERIFY2(!QFileInfo::exists(chosen), where.constData());
            } else if (kind == SaveAsOntoDamaged) {
                QVERIFY2(o.titles.contains("Can not connect with database"), qPrintable(where + " " + said));
                QCOMPARE(readFile(dir + "/Other/panel.db"), damaged);
            } else {
                QVERIFY2(o.opens == 1 && o.names == replacedNames, qPrintable(where + " " + said));
            }
        }
        // Then the project it replaced, where the save did not commit (the
        // file chosen opens that folder once it did), or the one it was made
        // from (which it never writes: opened where nothing was there to open).
        if (((onto || kind == SaveAsOwnDotted) && !committed) || !chosenThere) {
            const Opening o = openOnce(dir + '/' + replaced + ".prj");
            if (kind == SaveAsOntoDamaged && !committed) {
                QVERIFY2(o.titles.contains("Can not connect with database"), qPrintable(where + " " + o.said));
                QCOMPARE(readFile(dir + "/Other/panel.db"), damaged);
            } else {
                const bool saved = committed && (onto || kind == SaveAsOwnDotted);
                QVERIFY2(o.opens == 1 && o.silent, qPrintable(where + " " + o.said));
                QVERIFY2(o.names == (saved ? After : replacedNames), qPrintable(where + " " + o.names.join(',')));
            }
        }
        QVERIFY2(stagingFiles(dir).isEmpty(), qPrintable(where + " " + stagingFiles(dir).join(' ')));
        const QStringList hidden =
            QDir(dir).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(hidden.isEmpty(), qPrintable(where + " " + hidden.join(' ')));
        // What the program does not write stays where it is in the open
        // project's folder, saved in place or not written; in a project
        // replaced, a desktop's files stay until the replacement commits,
        // then go with it.
        QStringList wrong = filesNotAsExpected(dir + "/Site", InstallersFiles, true)
                            + filesNotAsExpected(dir + "/Site", DesktopsFiles, true);
        if (onto)
            wrong += filesNotAsExpected(dir + "/Other", DesktopsFiles, !committed);
        QVERIFY2(wrong.isEmpty(), qPrintable(where + " " + wrong.join(' ')));
        // What a save records of itself for its recovery is never in the
        // database of the project's folder, nor left there by a kill.
        QVERIFY2(databaseShape(dir + "/Site") == siteShape,
                 qPrintable(where + " " + databaseShape(dir + "/Site").join(',')));
        if (committed) {
            QVERIFY2(markerBytesOf(readFile(chosen)) == MarkerBytes::Text, where.constData());
            // Its folder's own marker where it was not saved as that.
            QVERIFY2(onto || marker == "New.prj" || kind == SaveAsOwnDotted || !QFileInfo::exists(dir + "/New.prj"),
                     where.constData());
        } else if (newName) {
            QVERIFY2(!QFileInfo::exists(chosen), where.constData());
            QVERIFY2(onto || kind == SaveAsOwnDotted || !QFileInfo::exists(dir + "/New"), where.constData());
        }
        if (QTest::currentTestFailed())
            return;
        QDir(dir).removeRecursively();
    }
}

void TestSaveIntegrity::hiddenSaveJudgedByItsCommit_data()
{
    QTest::addColumn<QString>("hidden");   // what a replacement of Site left beside it, marked above Site
    QTest::addColumn<bool>("damaged");     // Site's database overwritten with bytes that are no database
    QTest::newRow("committed, a later transaction's journal beside its database") << "committed, journal" << false;
    QTest::newRow("killed before its commit") << "uncommitted" << false;
    QTest::newRow("before its commit, its writer at work") << "uncommitted, at work" << false;
    QTest::newRow("before its commit, a file of the user's put into it meanwhile") << "uncommitted, user's file" << false;
    // Every entry the program's, one of its texts the installer's: seen only
    // under its lock, as the clean-up reads it.
    QTest::newRow("before its commit, its version file holding the installer's notes")
        << "uncommitted, user's version" << false;
    // Judged before its lock is taken: a lock file of another program's in
    // a folder of the user's is never replaced.
    QTest::newRow("before its commit, a file of the user's and another program's lock file in it")
        << "uncommitted, user's file and lock" << false;
    QTest::newRow("its database unreadable") << "unreadable" << false;
    QTest::newRow("killed before its mark, beside a damaged project") << "unmarked" << true;
}

// A save built beside Site counts once its database has committed (a
// journal its writer left is rolled back first, as an open does): then it
// is brought back; killed before, it goes with the open of Site, also
// where Site itself cannot be opened.
void TestSaveIntegrity::hiddenSaveJudgedByItsCommit()
{
    QFETCH(QString, hidden);
    QFETCH(bool, damaged);
    const QString first = m_tmp->filePath("first");
    const QString folder = hiddenSaveBeside(first, "1", "2");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!folder.isEmpty());
    recordReplacing(folder, first + "/Site");
    if (hidden == "committed, journal")
        QVERIFY(leaveHotJournal(folder + "/panel.db"));
    if (hidden.startsWith("uncommitted"))
        emptyPanelType(folder);
    ProjectLock writer;
    if (hidden == "uncommitted, at work")
        QCOMPARE(writer.lock(folder), ProjectLock::Taken);
    if (hidden == "unreadable")
        writeFile(folder + "/panel.db", randomBytes());
    // As the open locks the hidden folder, a file of the user's comes into it.
    if (hidden == "uncommitted, user's file")
        notesComeAsItIsLocked(folder);
    const QByteArray notes("version 2.0.4 and my notes");
    if (hidden == "uncommitted, user's version")
        writeFile(folder + "/version", notes);
    const QByteArray othersLock("4242\nOtherApp\nhost\n");
    if (hidden == "uncommitted, user's file and lock") {
        writeFile(folder + "/notes.txt", "mine");
        writeFile(ProjectLock::pathIn(folder), othersLock);
    }
    if (hidden == "unmarked") {
        QVERIFY(QFile::remove(folder + "/.panel.saved"));
        QVERIFY(QFile::remove(folder + "/panel.db"));
    }
    if (damaged)
        writeFile(first + "/Site/panel.db", randomBytes());
    const QByteArray database = readFile(first + "/Site/panel.db");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, first + "/Site.prj");
    ProjectLock::setTestHook({});
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    if (hidden.startsWith("uncommitted, user's") || hidden == "unreadable") {
        // Not the program's alone, or not known to hold no save: it stays.
        QCOMPARE(names, Before);
        QVERIFY(QFileInfo::exists(folder + "/panel.db"));
        if (hidden.endsWith("version"))
            QCOMPARE(readFile(folder + "/version"), notes);
        if (hidden.endsWith("and lock"))
            QCOMPARE(readFile(ProjectLock::pathIn(folder)), othersLock);
        return;
    }
    if (damaged) {
        QCOMPARE(rec.titles(), QStringList{"Can not connect with database"});
        QCOMPARE(readFile(first + "/Site/panel.db"), database);
    } else if (hidden == "committed, journal") {
        QCOMPARE(rec.titles(), QStringList{"Open project"});
        QVERIFY2(rec.messages.first().text.contains("put back"), qPrintable(rec.messages.first().text));
        QCOMPARE(names, After);
    } else if (hidden == "uncommitted, at work") {
        // Its writer may still commit it: the open waits for it.
        QCOMPARE(rec.titles(), QStringList{"Project in use"});
        QVERIFY(QFileInfo::exists(folder + "/panel.db"));
        return;
    } else {
        QCOMPARE(rec.titles(), QStringList());
        QCOMPARE(names, Before);
    }
    QCOMPARE(QDir(first).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSaveIntegrity::dottedNameAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("saving");   // what is saved as Site.v2.prj: "Other" opened, "Site" itself, or
                                           // "a new project"
    QTest::addColumn<QString>("marker");   // the file beside Site that opens it, or "none"
    QTest::addColumn<int>("answer");
    QTest::newRow("Other saved as Site.v2, answered no") << "Other" << "Site.prj" << int(Notifier::No);
    QTest::newRow("Other saved as Site.v2, answered yes") << "Other" << "Site.prj" << int(Notifier::Yes);
    QTest::newRow("Site itself saved as Site.v2, answered no") << "Site" << "Site.prj" << int(Notifier::No);
    QTest::newRow("a new project's first save as Site.v2, answered no")
        << "a new project" << "Site.prj" << int(Notifier::No);
    QTest::newRow("Site opened by Site.v1 saved as Site.v2, answered no") << "Site" << "Site.v1.prj"
                                                                           << int(Notifier::No);
    QTest::newRow("Other saved as Site.v2 where Site.v1 opens Site, answered yes")
        << "Other" << "Site.v1.prj" << int(Notifier::Yes);
    QTest::newRow("Other saved as Site.v2 where no file opens Site, answered no")
        << "Other" << "none" << int(Notifier::No);
}

// A name with a dot saves in the folder of the name up to the first dot:
// Site.v2.prj beside Site writes Site. The program asks first, naming the
// folder and the markers that open it (or that none does); "no" leaves
// Site whole and makes no marker, "yes" replaces it (the markers beside
// it and Site.v2.prj then open the new one, which is named Site.v2.prj).
void TestSaveIntegrity::dottedNameAsksBeforeReplacing()
{
    QFETCH(QString, saving);
    QFETCH(QString, marker);
    QFETCH(int, answer);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    if (marker == "none")
        QVERIFY(QFile::remove(dir + "/Site.prj"));
    else if (marker != "Site.prj")
        QVERIFY(QFile::rename(dir + "/Site.prj", dir + '/' + marker));
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    if (saving == "a new project") {
        newProjectOf(db, win, rec, dir, "F", dir + "/Site.v2.prj");
    } else {
        openedProject(db, rec, dir + '/' + (saving == "Site" ? marker : saving + ".prj"));
        QCOMPARE(win.opens, 1);
        db.sChangeNeedSave();
        rec.saveNames << dir + "/Site.v2.prj";
    }
    QMap<QString, QByteArray> site = everyEntry(dir + "/Site");
    site.remove(".panel.lock");
    const QByteArray markerBytes = readFile(dir + '/' + marker);
    rec.answers << answer;
    if (saving == "a new project")
        db.sSaveProject();
    else
        db.sSaveAsProject();
    QVERIFY(!rec.messages.isEmpty());
    const QString asked = rec.messages.first().text;
    QCOMPARE(rec.messages.first().title, QString("Save project"));
    QVERIFY2(asked.contains(dir + "/Site ") && asked.contains(dir + "/Site.v2.prj"), qPrintable(asked));
    // The files that open Site are named; a file that is not there never is.
    if (marker == "none")
        QVERIFY2(asked.contains("no .prj file opens") && !asked.contains(dir + "/Site.prj"), qPrintable(asked));
    else
        QVERIFY2(asked.contains(dir + '/' + marker) && (marker == "Site.prj" || !asked.contains(dir + "/Site.prj")),
                 qPrintable(asked));
    if (answer == Notifier::No) {
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(!db.isSaved());
        QVERIFY(!QFileInfo::exists(dir + "/Site.v2.prj"));
        QMap<QString, QByteArray> after = everyEntry(dir + "/Site");
        after.remove(".panel.lock");
        QCOMPARE(after, site);
        QCOMPARE(readFile(dir + '/' + marker), markerBytes);
        return;
    }
    QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
    // Named by the file chosen, in the title and the recent entry.
    QCOMPARE(db.getProjectFileName(), dir + "/Site.v2.prj");
    QCOMPARE(win.recent.value(0), dir + "/Site.v2.prj");
    db.sCloseProject();
    QStringList names;
    checkOpened(dir, &names, marker.chopped(4));
    QCOMPARE(names, OtherNames);
    QVERIFY(isMarkerText(readFile(dir + "/Site.v2.prj")));
    names.clear();
    checkOpened(dir, &names, "Site.v2");
    QCOMPARE(names, OtherNames);
}

void TestSaveIntegrity::othersDatabaseStaysAsItIs_data()
{
    QTest::addColumn<QString>("database");   // in the folder Other
    QTest::addColumn<QString>("refusal");    // the refusal's title
    QTest::newRow("another program's database in write-ahead-log mode, closed") << "wal closed" << "Save project";
    QTest::newRow("another program's database in write-ahead-log mode, its log and index beside it")
        << "wal open" << "Save project";
    QTest::newRow("another program's database, its writer killed in a transaction")
        << "hot journal" << "Save project";
    QTest::newRow("the same beside the program's lock file") << "hot journal, lock file" << "Save project";
    QTest::newRow("another program's database of many tables, its writer killed making a project's table")
        << "hot journal, a project's table" << "Save project";
    QTest::newRow("another program's database with an empty journal") << "empty journal" << "Save project";
    QTest::newRow("another program's database in a transaction") << "held" << "Project in use";
    QTest::newRow("the program's project, another program holding its database")
        << "held project" << "Project in use";
    // Refused, saying why: what it holds is not read.
    QTest::newRow("the program's project put in write-ahead-log mode by another program")
        << "wal project" << "Save project";
}

// A folder holding another program's database, however that program left
// it, is judged by what the database holds, read without writing: two
// Save As onto it are refused naming the database, and they and an open
// of the project beside it change nothing in it (no log, index or journal
// made or rolled back). A database another program holds in a transaction
// is in use, not damaged: a project of the program's too.
void TestSaveIntegrity::othersDatabaseStaysAsItIs()
{
    QFETCH(QString, database);
    QFETCH(QString, refusal);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    const bool program = database.endsWith("project");
    if (program)
        saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const QString other = dir + "/Other";
    QVERIFY(QDir().mkpath(other));
    if (database == "wal open") {
        makeFiles(other, {"panel.db=<wal db:notes>"});
    } else if (!program) {
        othersDatabaseAt(other + "/panel.db");
    }
    if (database == "wal project") {
        withDatabase(other, [](QSqlDatabase &db) {
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma journal_mode = wal") && q.next() && q.value(0) == "wal");
        });
    }
    if (database == "wal closed") {
        withDatabase(other, [](QSqlDatabase &db) {
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma journal_mode = wal") && q.next() && q.value(0) == "wal");
            QVERIFY(q.exec("insert into notes values ('call the electrician')"));
        });
        QVERIFY(!QFileInfo::exists(other + "/panel.db-wal"));
    }
    if (database == "hot journal, a project's table") {
        // Its schema spans pages beyond the first, so that the killed
        // writer's new table reaches the file: read without its journal,
        // the database is no database.
        withDatabase(other, [](QSqlDatabase &db) {
            QVERIFY(db.open());
            for (int i = 0; i < 60; ++i)
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table notes_%1_%2 (id integer primary key, "
                                                          "text_%3)")
                                               .arg(i)
                                               .arg(QString(40, 'x'), QString(60, 'y'))));
        });
        QVERIFY(leaveHotJournal(other + "/panel.db", "create table panel_type(type, x)"));
    } else if (database.startsWith("hot journal")) {
        QVERIFY(leaveHotJournal(other + "/panel.db"));
    }
    if (database == "hot journal, lock file")
        makeFiles(other, {".panel.lock=<lock>"});
    if (database == "empty journal")
        writeFile(other + "/panel.db-journal", "");
    std::optional<TransactionHolder> holder;
    if (database.startsWith("held")) {
        holder.emplace(other);
        QVERIFY(holder->isHeld());
    }
    const QMap<QString, QByteArray> before = everyEntry(dir);
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        QCOMPARE(win.opens, 1);
        db.sChangeNeedSave();
        for (int attempt = 0; attempt < 2; ++attempt) {
            rec.messages.clear();
            rec.saveNames << dir + "/Other.prj";
            db.sSaveAsProject();
            QCOMPARE(rec.titles(), QStringList{refusal});
            const QString text = rec.messages.first().text;
            QVERIFY2(text.contains(other + "/panel.db") && text.contains(other + ' '), qPrintable(text));
            QVERIFY2(database != "wal project" || text.contains("write-ahead-log"), qPrintable(text));
        }
        QCOMPARE(db.getProjectFileName(), dir + "/Site.prj");
    }
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        QCOMPARE(win.opens, 1);
    }
    QCOMPARE(everyEntry(dir), before);
    if (database != "held project")
        return;
    // The project itself opens once that program is done; until then it is in use.
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Other.prj");
    QCOMPARE(win.opens, 0);
    QCOMPARE(rec.titles(), QStringList{"Project in use"});
    const QString text = rec.messages.first().text;
    QVERIFY2(text.contains(other + "/panel.db") && text.contains(QString::number(holder->pid())), qPrintable(text));
    QCOMPARE(readFile(other + "/panel.db"), before.value("Other/panel.db"));
}

void TestSaveIntegrity::fileThatCameDuringTheSaveStays_data()
{
    QTest::addColumn<QString>("save");       // "Save As" onto Other, or a "copy" onto a disk's earlier copy
    QTest::addColumn<bool>("exchanged");     // they came into the old folder once exchanged, else before
    QTest::newRow("Save As onto a project") << "Save As" << false;
    QTest::newRow("copy onto an earlier copy on a disk") << "copy" << false;
    QTest::newRow("Save As onto a project, into the old folder once exchanged") << "Save As" << true;
    QTest::newRow("copy onto an earlier copy on a disk, into the old folder once exchanged") << "copy" << true;
}

// Files put into the target folder while a save replaces it (by a sync
// client, a colleague on the share) are never moved or removed: what came
// before the exchange keeps the folder from being replaced (it is no longer
// the one confirmed: looked at again, it is refused, the files naming why);
// what came into the old folder after it is judged again before that is
// taken apart, kept whole beside the project where anything not the
// program's came into it, and the save says where.
void TestSaveIntegrity::fileThatCameDuringTheSaveStays()
{
    QFETCH(QString, save);
    QFETCH(bool, exchanged);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    if (save == "Save As")
        saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    const QString disk = dir + "/disk";
    if (save == "copy") {
        QVERIFY(QDir().mkpath(disk));
        db.sSaveProjectToDisk(disk);
        QCOMPARE(rec.titles(), QStringList{"Save ok"});
        rec.messages.clear();
    }
    const QString target = save == "copy" ? disk + "/project" : dir + "/Other";
    changeSwitches(dir, win.current);
    db.sChangeNeedSave();
    const QByteArray photo = randomBytes();
    // Just before the marker is written, after the database committed; or
    // into the old folder under the name it was exchanged to, as the names
    // are flushed after the exchange.
    const QString name = QFileInfo(target).fileName();
    QString built;
    bool swapped = false;
    bool done = false;
    QMap<QString, QByteArray> came;
    safefile::setFailureHook([&](safefile::Step step, const QString &path) {
        if (step == safefile::Step::Create && QFileInfo(path).fileName().startsWith('.' + name + ".saving-"))
            built = path;
        const bool now = exchanged ? swapped && step == safefile::Step::Sync && path == QFileInfo(target).path()
                                   : step == safefile::Step::Rename && path == target + ".prj";
        swapped = swapped || (step == safefile::Step::Exchange && path == target);
        if (now && !done) {
            done = true;
            const QString into = exchanged ? built : target;
            writeFile(into + "/letter.txt", "Dear installer");
            writeFile(into + "/photos/site1.jpg", photo);
            came = fileTree(target);
        }
        return 0;
    });
    QStringList titles{"Save project", "Save ok"};   // where the folder was kept, then done
    if (!exchanged)
        titles = QStringList{"Save project"};   // refused
    if (save == "copy") {
        db.sSaveProjectToDisk(disk);
    } else {
        rec.saveNames << target + ".prj";
        rec.answers << Notifier::Yes;   // Other replaced, as asked
        titles.prepend("Save project");
        db.sSaveAsProject();
    }
    safefile::setFailureHook({});
    QVERIFY(done);
    QCOMPARE(rec.titles(), titles);
    if (!exchanged) {
        // Nothing of the target moved or removed, nothing of the save left.
        const QString said = rec.messages.last().text;
        QVERIFY2(said.contains(target + " exists but is not a project of this program")
                     && (said.contains(target + "/letter.txt") || said.contains(target + "/photos")),
                 qPrintable(said));
        QCOMPARE(fileTree(target), came);
        QCOMPARE(QDir(QFileInfo(target).path()).entryList({'.' + name + ".*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        QVERIFY(!db.isSaved());
        return;
    }
    const QStringList kept = QDir(QFileInfo(target).path()).entryList({'.' + name + ".old-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(kept.size(), 1);
    const QString keptAt = QFileInfo(target).path() + '/' + kept.first();
    const QString said = rec.messages.at(titles.indexOf("Save ok") - 1).text;
    QVERIFY2(said.contains(keptAt) && said.contains(target), qPrintable(said));
    QCOMPARE(readFile(keptAt + "/letter.txt"), QByteArray("Dear installer"));
    QCOMPARE(readFile(keptAt + "/photos/site1.jpg"), photo);
    QVERIFY(!QFileInfo::exists(target + "/letter.txt"));
    db.sCloseProject();
    // The new project opens; the next open names the folder kept and leaves it.
    RecordingNotifier second;
    MyDatabase next;
    FakeMainWindow shown(next);
    openedProject(next, second, target + ".prj");
    QCOMPARE(shown.opens, 1);
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(shown.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, After);
    QCOMPARE(second.titles(), QStringList{"Open project"});
    // Named as the save named it, not as what an interrupted one leaves.
    QVERIFY2(second.messages.first().text.contains(keptAt) && !second.messages.first().text.contains("interrupted"),
             qPrintable(second.messages.first().text));
    QCOMPARE(readFile(keptAt + "/letter.txt"), QByteArray("Dear installer"));
}

void TestSaveIntegrity::folderNotConfirmedThatCannotGoBackStays_data()
{
    QTest::addColumn<QString>("change");   // what becomes of Other as the save exchanges it
    QTest::addColumn<bool>("exchange");    // the disk exchanges folders, else the old one steps aside
    QTest::addColumn<int>("refused");      // renames at Other refused after the first
    for (const bool exchange : {true, false}) {
        const char *disk = exchange ? "" : ", on a disk that cannot exchange";
        QTest::addRow("a picture of it grows%s", disk) << "grows" << exchange << 1;
        QTest::addRow("a copy of it put in its place%s", disk) << "copy" << exchange << 1;
    }
    QTest::newRow("a picture of it grows, on a disk that cannot exchange, nothing taking the name")
        << "grows" << false << 3;
}

// What stands at Other as a Save As puts its own folder there, not the
// folder confirmed (a picture of it grew, a copy of it took its place:
// its database the very one recorded, its mark no newer) and that cannot
// go back, is kept whole: the save says where and why, and neither that
// save's clean-up, nor the next open, nor a later save takes it away.
// Where the new folder cannot take the name either, the save fails saying
// so, and nothing stands at the name until the next save.
void TestSaveIntegrity::folderNotConfirmedThatCannotGoBackStays()
{
    QFETCH(QString, change);
    QFETCH(bool, exchange);
    QFETCH(int, refused);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const QString other = dir + "/Other";
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    changeSwitches(dir, win.current);
    db.sChangeNeedSave();
    int exchanges = 0;
    int renames = 0;
    QMap<QString, QByteArray> changed;
    safefile::setFailureHook([&](safefile::Step step, const QString &path) {
        if (path != other)
            return 0;
        if (step == safefile::Step::Exchange && ++exchanges == 1) {
            if (change == "grows") {
                QDirIterator pictures(other + "/images", QDir::Files, QDirIterator::Subdirectories);
                const QString grown = pictures.next();
                writeFile(grown, readFile(grown) + QByteArray(4096, 'x'));
            } else {
                copyTree(other, dir + "/copy");
                QDir(other).removeRecursively();
                QDir().rename(dir + "/copy", other);
            }
            changed = fileTree(other);
        }
        if (step == safefile::Step::Exchange)
            return !exchange ? EINVAL : exchanges == 1 ? 0 : EIO;
        // Stepped aside, it cannot take its name back.
        renames += step == safefile::Step::Rename;
        return step == safefile::Step::Rename && renames > 1 && renames <= refused + 1 ? EIO : 0;
    });
    rec.saveNames << other + ".prj";
    rec.answers << Notifier::Yes;   // Other replaced, as asked
    db.sSaveAsProject();
    safefile::setFailureHook({});
    QCOMPARE(rec.titles(), refused == 1 ? (QStringList{"Save project", "Save project", "Save ok"})
                                        : (QStringList{"Save project", "Save error"}));
    QVERIFY(!changed.isEmpty());
    const QStringList kept = QDir(dir).entryList({".Other.kept-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(kept.size(), 1);
    const QString keptAt = dir + '/' + kept.first();
    QCOMPARE(fileTree(keptAt), changed);
    const QString said = rec.messages.at(1).text;
    QVERIFY2(said.contains(keptAt) && said.contains("not the one you confirmed") && !said.contains("came into")
                 && !said.contains("puts it back"),
             qPrintable(said));
    if (refused > 1) {
        // Nothing stands at Other: saved there again, Other.prj written over as asked.
        QVERIFY(!QFileInfo::exists(other));
        rec.messages.clear();
        rec.saveNames << other + ".prj";
        rec.answers << Notifier::Yes;
        db.sSaveAsProject();
        QCOMPARE(rec.titles(), (QStringList{"Save project", "Save ok"}));
        QCOMPARE(fileTree(keptAt), changed);
    }
    db.sCloseProject();
    // The next open names it and leaves it; so does the next save.
    RecordingNotifier second;
    MyDatabase next;
    FakeMainWindow shown(next);
    openedProject(next, second, other + ".prj");
    QCOMPARE(shown.opens, 1);
    QCOMPARE(second.titles(), QStringList{"Open project"});
    QVERIFY2(second.messages.first().text.contains(keptAt), qPrintable(second.messages.first().text));
    QCOMPARE(fileTree(keptAt), changed);
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(shown.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, After);
    second.messages.clear();
    next.sChangeNeedSave();
    next.sSaveProject();
    QCOMPARE(second.titles(), QStringList{"Save ok"});
    QCOMPARE(fileTree(keptAt), changed);
}

void TestSaveIntegrity::newerSaveNotPutBackIsSaid_data()
{
    QTest::addColumn<QString>("killed");   // where the Save As onto Other was killed
    QTest::addColumn<bool>("damaged");     // Other's database bytes that are no database
    QTest::addColumn<QString>("title");    // what the open says
    QTest::addColumn<QString>("beside");   // the hidden folders then: "newer in use" (a copy holds the
                                           // newer save's lock), the "old side damaged" (its database
                                           // no database), the "old side holding a user's file", or as left
    QTest::newRow("at the exchange") << "exchange" << false << "Open project" << "";
    QTest::newRow("before its marker, a damaged project") << "marker" << true << "Can not connect with database"
                                                          << "";
    QTest::newRow("between the renames of a disk that cannot exchange, the folder made again")
        << "renames" << false << "Open database error" << "";
    QTest::newRow("at the exchange, the newer save in use by a copy") << "exchange" << false << "" << "newer in use";
    QTest::newRow("between the renames, the old side damaged")
        << "renames" << false << "Open database error" << "old side damaged";
    QTest::newRow("between the renames, the old side holding a user's file")
        << "renames" << false << "Open database error" << "old side holding a user's file";
}

// A Save As onto Other killed after its commit leaves the new project
// hidden beside Other; a file of the installer's then put into Other (or
// into a folder Other made again) keeps it from being put in place: the
// open of Other says that a newer save is there and where (and where the
// project as it was before is, where it is hidden too), opens what is at
// the name or says why it cannot, and once the file is gone the next
// open puts the newer save in place. A newer save that a copy of the
// program holds is not named (it may be at work); the project as it was
// before is named where it is complete (a damaged one too), never where it
// holds a file of the user's.
void TestSaveIntegrity::newerSaveNotPutBackIsSaid()
{
    QFETCH(QString, killed);
    QFETCH(bool, damaged);
    QFETCH(QString, title);
    QFETCH(QString, beside);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    if (damaged)
        changeOther(dir, "random database");
    // The folders as a kill there leaves them.
    const QString copy = m_tmp->filePath("killed");
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, dir + "/Site.prj");
        changeSwitches(dir, win.current);
        db.sChangeNeedSave();
        rec.saveNames << dir + "/Other.prj";
        rec.answers << Notifier::Yes;   // Other replaced, as asked
        int renames = 0;
        safefile::setFailureHook([&](safefile::Step step, const QString &path) {
            if (killed == "renames" && step == safefile::Step::Exchange)
                return EINVAL;
            const bool at = killed == "exchange"  ? step == safefile::Step::Exchange && path == dir + "/Other"
                            : killed == "marker" ? step == safefile::Step::Rename && path == dir + "/Other.prj"
                                                 : step == safefile::Step::Rename && path == dir + "/Other" && ++renames == 2;
            if (at && !QFileInfo::exists(copy))
                copyTree(dir, copy);
            return 0;
        });
        db.sSaveAsProject();
        safefile::setFailureHook({});
    }
    const QStringList hidden = QDir(copy).entryList({".Other.saving-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(hidden.size(), 1);
    const QStringList before = QDir(copy).entryList({".Other.old-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(before.size(), killed == "renames" ? 1 : 0);
    const QString users = copy + (killed == "renames" ? "/Other/letter.txt" : "/Other/notes.txt");
    writeFile(users, "mine");
    std::optional<ChildHolding> newerHeld;
    if (beside == "newer in use") {
        newerHeld.emplace([newer = copy + '/' + hidden.first()] {
            static ProjectLock lock;
            return lock.lock(newer) == ProjectLock::Taken;
        });
        QVERIFY(newerHeld->isHeld());
    }
    if (beside == "old side damaged")
        writeFile(copy + '/' + before.first() + "/panel.db", randomBytes());
    const QString oldUsers = copy + '/' + before.value(0) + "/letter to keep.txt";
    if (beside == "old side holding a user's file")
        writeFile(oldUsers, "mine too");
    const bool beforeNamed = !before.isEmpty() && beside != "old side holding a user's file";
    QStringList names;
    {
        RecordingNotifier rec;
        MyDatabase db;
        FakeMainWindow win(db);
        openedProject(db, rec, copy + "/Other.prj");
        QCOMPARE(rec.titles(), title.isEmpty() ? QStringList() : QStringList{title});
        const QString said = rec.messages.value(0).text;
        QCOMPARE(said.contains(copy + '/' + hidden.first()), !newerHeld);
        QVERIFY2(newerHeld || said.contains(users), qPrintable(said));
        QVERIFY2(before.isEmpty() || said.contains(copy + '/' + before.first()) == beforeNamed, qPrintable(said));
        QCOMPARE(win.opens, killed == "exchange" ? 1 : 0);
        for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
            names << sw.node.name;
        QCOMPARE(names, killed == "exchange" ? OtherNames : QStringList());
    }
    newerHeld.reset();
    QVERIFY(QFileInfo::exists(copy + '/' + hidden.first()));
    if (beside == "old side holding a user's file") {
        // Kept whole, with the user's file, whatever the open does beside it.
        QCOMPARE(readFile(oldUsers), QByteArray("mine too"));
        return;
    }
    // What else the killed save left beside the project goes, as after any open.
    QCOMPARE(QDir(copy).entryList({".Other.prj.*"}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFile::remove(users));
    names.clear();
    checkOpened(copy, &names, "Other", true);
    QCOMPARE(names, After);
    QCOMPARE(QDir(copy).entryList({".Other*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestSaveIntegrity::databaseHolderIsNamed_data()
{
    QTest::addColumn<QString>("save");     // "Save As" onto the project Other, or "in place" of Site
    QTest::addColumn<QString>("holder");   // "copy": a copy of the program reading it; else another
                                           // program's transaction: "read", "immediate", "exclusive"
    QTest::newRow("Save As, a copy of the program reading it") << "Save As" << "copy";
    QTest::newRow("Save As, another program reading it") << "Save As" << "read";
    QTest::newRow("Save As, another program in BEGIN IMMEDIATE") << "Save As" << "immediate";
    QTest::newRow("in place, a copy of the program reading it") << "in place" << "copy";
    QTest::newRow("in place, another program reading it") << "in place" << "read";
    QTest::newRow("in place, another program in BEGIN IMMEDIATE") << "in place" << "immediate";
    QTest::newRow("in place, another program in an exclusive transaction") << "in place" << "exclusive";
}

// A save onto a project whose database another process holds one of
// SQLite's locks on (in any transaction) is refused before anything is
// written (no lock of the target's taken, not a byte changed), naming who
// holds it: a copy of the program as a copy, whatever it is doing (here:
// reading it before it holds the lock, as its own check of a Save As
// does), another program by its process and name. In place, the previous
// save is kept; once that program is done the save goes through.
void TestSaveIntegrity::databaseHolderIsNamed()
{
    QFETCH(QString, save);
    QFETCH(QString, holder);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    saveFirstProject(dir, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const QString target = dir + (save == "Save As" ? "/Other" : "/Site");
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    changeSwitches(dir, win.current);
    db.sChangeNeedSave();
    std::optional<CopyReading> copy;
    std::optional<TransactionHolder> other;
    qint64 pid = 0;
    if (holder == "copy") {
        copy.emplace(target);
        QVERIFY(copy->isHeld());
        pid = copy->pid();
    } else {
        other.emplace(target, holder);
        QVERIFY(other->isHeld());
        pid = other->pid();
    }
    const QMap<QString, QByteArray> before = everyEntry(dir);
    QStringList locked;
    ProjectLock::setTestHook([&locked, &target](ProjectLock::Call, const QString &path) {
        if (path.startsWith(target + '/'))
            locked << path;
        return 0;
    });
    rec.messages.clear();
    if (save == "Save As") {
        rec.saveNames << dir + "/Other.prj";
        db.sSaveAsProject();
    } else {
        db.sSaveProject();
    }
    ProjectLock::setTestHook({});
    QCOMPARE(rec.titles(), QStringList{"Project in use"});
    const QString text = rec.messages.first().text;
    QVERIFY2(text.contains(QString::number(pid)), qPrintable(text));
    if (holder == "copy") {
        QVERIFY2(text.contains("another copy of the program", Qt::CaseInsensitive)
                     && !text.contains("another program", Qt::CaseInsensitive),
                 qPrintable(text));
    } else {
        QVERIFY2(text.contains("sqliteholder") && text.contains(target + "/panel.db"), qPrintable(text));
    }
    if (save == "in place")
        QVERIFY2(text.contains("the previous save is kept"), qPrintable(text));
    QCOMPARE(locked, QStringList());
    QCOMPARE(everyEntry(dir), before);
    QVERIFY(!db.isSaved());
    if (save != "in place")
        return;
    copy.reset();
    other.reset();
    rec.messages.clear();
    db.sSaveProject();
    QCOMPARE(rec.titles(), QStringList{"Save ok"});
}

void TestSaveIntegrity::ownTransactionOutlivesTheCheck_data()
{
    QTest::addColumn<QString>("check");         // "in place", "Save As over itself", a "look" at its database or
                                                // at its "folder"
    QTest::addColumn<QString>("transaction");   // the program's own: "read" (shared) or "immediate" (reserved)
    QTest::addColumn<QString>("other");         // what another program then cannot begin
    for (const char *check : {"in place", "Save As over itself", "look", "folder"}) {
        QTest::addRow("%s, in a read transaction", check) << check << "read" << "exclusive";
        QTest::addRow("%s, in BEGIN IMMEDIATE", check) << check << "immediate" << "immediate";
    }
}

// The check before a save (and a look at a database or its folder) asks about SQLite's
// locks on the open project's database while the program's own connection
// holds one in a transaction: it finds nobody else, and the connection's
// lock stays, so another program still cannot write. A close of another
// descriptor of that file would have let go of it.
void TestSaveIntegrity::ownTransactionOutlivesTheCheck()
{
    QFETCH(QString, check);
    QFETCH(QString, transaction);
    QFETCH(QString, other);
    const QString dir = m_tmp->filePath("D");
    saveFirstProject(dir);
    if (QTest::currentTestFailed())
        return;
    const QString folder = dir + "/Site";
    DatabaseHandler handler;
    QVERIFY(handler.setProjectPath(dir + "/Site.prj"));
    QCOMPARE(handler.held().lock(folder), ProjectLock::Taken);
    QVERIFY(handler.connectDatabase(folder + "/panel.db", DatabaseHandler::Quietly));
    QSqlQuery q(handler.database());
    QVERIFY(q.exec(transaction == "read" ? "begin" : "begin immediate"));
    QVERIFY(q.exec("select count(*) from sqlite_master") && q.next());
    if (check == "look") {
        QCOMPARE(int(lookAtDatabase(folder).locked), int(false));
    } else if (check == "folder") {
        QCOMPARE(int(lookAtFolder(folder).database), int(FolderLook::Database::Own));
    } else {
        SaveTransaction t(handler, check == "in place" ? SaveTarget::openFolder(folder, dir + "/Site.prj")
                                                       : SaveTarget::saveAs(dir + "/Site.prj"));
        QVERIFY(t.check());
    }
    QVERIFY(!TransactionHolder(folder, other).isHeld());
    q.finish();
    QVERIFY(handler.database().rollback());
    QVERIFY(TransactionHolder(folder, other).isHeld());
    handler.closeDatabase();
}

void TestSaveIntegrity::backupPutBackByHandIsKept_data()
{
    QTest::addColumn<QString>("put");    // what the installer put at Other after the kill: "a backup" of another
                                         // project, "the project it replaced" copied back, or "nothing"
    QTest::addColumn<QString>("disk");   // "this disk", or "exFAT" (through FUSE: the folders not exchanged)
    rowsOnEachDisk({"a backup", "the project it replaced", "nothing"});
}

// A Save As onto Other is killed after its commit, before its folder takes
// Other's place; the installer then puts a folder back at Other by hand
// (cp -a), and opens Other.prj. The save is put back only over the very
// project it replaced (a copy of it too): over a backup of another project,
// both are kept, the backup is opened and the message names where each is.
void TestSaveIntegrity::backupPutBackByHandIsKept()
{
    QFETCH(QString, disk);
    QFETCH(QString, put);
    std::optional<QTemporaryDir> onDisk;
    const QString dir = folderOn(disk, "killed", onDisk);
    if (dir.isEmpty())
        QSKIP(qPrintable(m_foldingDisk->why()));
    // The killed save, made once a disk in a run and copied for each row.
    QString &killed = m_killedOntoOther[disk];
    if (killed.isEmpty()) {
        if (!m_firstSaves)
            m_firstSaves = std::make_unique<QTemporaryDir>();
        const QString first = (disk == "exFAT" ? m_foldingDisk->where() : m_firstSaves->path()) + "/onto-other";
        saveFirstProject(first);
        saveFirstProject(first, "Other", OtherNames);
        killed = interrupted(first, SaveAsOntoDotted, [](safefile::Step step, const QString &target, const QString &in) {
            return step == safefile::Step::Exchange && target == in + "/Other";
        });
        QVERIFY(!killed.isEmpty());
    }
    copyTree(killed, dir);
    // The backup: a project of its own, saved once, as Other.
    const QString backups = m_tmp->filePath("backups");
    saveFirstProject(backups, "Other", {"B"});
    if (QTest::currentTestFailed())
        return;
    const QString replaced = m_tmp->filePath("replaced");
    copyTree(m_firstSaved.value("Other=" + OtherNames.join(',')) + "/Other", replaced);
    const QStringList hidden = QDir(dir).entryList({".Other.saving-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(hidden.size(), 1);
    const QString save = dir + '/' + hidden.first();
    QVERIFY(QDir(dir + "/Other").removeRecursively());
    if (put != "nothing")
        QCOMPARE(QProcess::execute("cp", {"-a", put == "a backup" ? backups + "/Other" : replaced, dir + "/Other"}), 0);
    const QMap<QString, QByteArray> backup = fileTree(dir + "/Other");

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Other.prj");
    QCOMPARE(win.opens, 1);
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    const RecordingNotifier::Message &said = rec.messages.first();
    if (put == "a backup") {
        QCOMPARE(names, QStringList{"B"});
        QVERIFY2(said.text.contains(save) && said.text.contains(dir + "/Other") && !said.text.contains("put back"),
                 qPrintable(said.text));
        QCOMPARE(said.icon, Notifier::Warning);
        // Both whole: the backup as it was put there, the save beside it.
        QCOMPARE(fileTree(dir + "/Other"), backup);
        QCOMPARE(lookAtDatabase(save).committed, Committed::Yes);
    } else {
        QCOMPARE(names, After);
        QVERIFY2(said.text.contains("put back") && said.text.contains(save), qPrintable(said.text));
        QCOMPARE(said.icon, Notifier::Information);
        QVERIFY(!QFileInfo::exists(save));
    }
}

// Two Save As onto Other (as Other.v2, then as Other.v3) are each killed
// after their commit, before their folders take Other's place. The open of
// Other brings back the later one, which replaced the project standing
// there, and names the earlier, which is kept: nothing complete goes unsaid.
void TestSaveIntegrity::twoKilledSaveAsOntoOneProject()
{
    const QString first = m_tmp->filePath("first");
    saveFirstProject(first);
    saveFirstProject(first, "Other", OtherNames);
    if (QTest::currentTestFailed())
        return;
    const auto atExchange = [](safefile::Step step, const QString &target, const QString &in) {
        return step == safefile::Step::Exchange && target == in + "/Other";
    };
    const QString once = interrupted(first, SaveAsOntoDotted, atExchange);
    QVERIFY(!once.isEmpty());
    const QStringList earlier = QDir(once).entryList({".Other.saving-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(earlier.size(), 1);
    const QString dir = interrupted(once, SaveAsOntoDottedAgain, atExchange);
    QVERIFY(!dir.isEmpty());
    QStringList later = QDir(dir).entryList({".Other.saving-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(later.size(), 2);
    later.removeAll(earlier.first());
    const QString v2 = dir + '/' + earlier.first();
    const QString v3 = dir + '/' + later.first();
    const QMap<QString, QByteArray> kept = fileTree(v2);

    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Other.prj");
    QCOMPARE(win.opens, 1);
    QCOMPARE(rec.titles(), QStringList{"Open project"});
    const QString said = rec.messages.first().text;
    QVERIFY2(said.contains("put back") && said.contains(v3) && said.contains(v2), qPrintable(said));
    QStringList names;
    for (const SwitchData_S &sw : std::as_const(win.current.page_s.switch_l))
        names << sw.node.name;
    QCOMPARE(names, After);
    QVERIFY(!QFileInfo::exists(v3));
    QCOMPARE(fileTree(v2), kept);
    // Each file chosen is there, and opens the folder the later save holds.
    QVERIFY(isMarkerText(readFile(dir + "/Other.v2.prj")) && isMarkerText(readFile(dir + "/Other.v3.prj")));
}

void TestSaveIntegrity::namesMatchedAsTheDiskMatchesThem_data()
{
    QTest::addColumn<QString>("disk");   // "this disk", or "exFAT" (through FUSE), which folds case
    QTest::newRow("this disk") << "this disk";
    QTest::newRow("exFAT") << "exFAT";
}

// Which folder a marker's name opens is what the disk takes that name for:
// where it tells case apart, "new.prj" opens no folder "New", so what a
// Save As to New killed before its commit left there goes; where it folds
// case, an empty staged marker "site.v2.prj" of a writer that held Site's
// lock (killed before it wrote it) is Site's, and goes with Site's open.
void TestSaveIntegrity::namesMatchedAsTheDiskMatchesThem()
{
    QFETCH(QString, disk);
    const bool folding = disk == "exFAT";
    std::optional<QTemporaryDir> onDisk;
    QString dir = folderOn(disk, "D", onDisk);
    if (dir.isEmpty())
        QSKIP(qPrintable(m_foldingDisk->why()));
    saveFirstProject(dir);
    if (QTest::currentTestFailed())
        return;
    const QString ended = QString::number(endedProcess());
    QString left;
    if (folding) {
        left = dir + "/.site.v2.prj." + ended + "-0.saving";
        writeFile(left, QByteArray());
    } else {
        dir = interrupted(dir, SaveAsNew, [](safefile::Step step, const QString &target, const QString &in) {
            return step == safefile::Step::Commit && target == in + "/New/panel.db";
        });
        QVERIFY(!dir.isEmpty());
        // The user's file of another spelling, which opens no folder here.
        writeFile(dir + "/new.prj", "my notes\n");
        left = dir + "/New";
    }
    RecordingNotifier rec;
    MyDatabase db;
    FakeMainWindow win(db);
    openedProject(db, rec, dir + "/Site.prj");
    QCOMPARE(win.opens, 1);
    QCOMPARE(rec.titles(), QStringList());
    QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    if (!folding)
        QCOMPARE(readFile(dir + "/new.prj"), QByteArray("my notes\n"));
}

QTEST_GUILESS_MAIN(TestSaveIntegrity)
#include "tst_saveintegrity.moc"
