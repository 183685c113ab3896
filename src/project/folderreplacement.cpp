#include "project/folderreplacement.h"

#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QString beside(const QString &dir, const QString &name)
{
    return QFileInfo(dir).path() + QLatin1Char('/') + name;
}

bool exists(int parent, const QString &name)
{
    struct stat st;
    return ::fstatat(parent, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// A number n for which this program's replacement folders of dir's project
// (new, old and being taken apart) are all free names in parent.
std::optional<int> freeNumber(int parent, const QString &dir)
{
    const QString project = QFileInfo(dir).fileName();
    const qint64 pid = QCoreApplication::applicationPid();
    for (int n = 0; n < 100; ++n) {
        if (!exists(parent, replacementFolderName(project, Replacement::Saving, pid, n))
            && !exists(parent, replacementFolderName(project, Replacement::Old, pid, n))
            && !exists(parent, replacementFolderName(project, Replacement::Removing, pid, n)))
            return n;
    }
    return std::nullopt;
}

// Renames from to to in parent, announced to the seam as a rename of `as`;
// 0, or why it failed.
int renameIn(int parent, const QString &from, const QString &to, const QString &as)
{
    int error = safefile::checkpoint(safefile::Step::Rename, as);
    if (error == 0 && ::renameat(parent, QFile::encodeName(from).constData(), parent,
                                 QFile::encodeName(to).constData()) != 0)
        error = errno;
    if (error != 0)
        qCDebug(lcProject) << "folder not renamed:" << from << to << std::strerror(error);
    return error;
}

} // namespace

Committed committedProject(const QString &dir)
{
    const FolderContents contents = folderContents(dir);
    if (contents.kind != FolderContents::Folder || !contents.anyDatabase)
        return Committed::No;
    if (!contents.database)
        return Committed::Unknown;   // a journal without its database: not ours to judge
    static int n = 0;
    const QString name = QStringLiteral("panel_project_look_%1").arg(++n);
    Committed committed = Committed::Unknown;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        if (db.open()) {
            // Locked by another program or no database at all: its first read fails.
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select count(*) from sqlite_master where name = 'panel_type'")) && q.next()) {
                const bool hasTable = q.value(0).toInt() > 0;
                QSqlQuery type(db);
                if (!hasTable)
                    committed = Committed::No;
                else if (type.exec(QStringLiteral("select type from panel_type")))
                    committed = type.next() ? Committed::Yes : Committed::No;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return committed;
}

bool makeReplacementFolder(const QString &dir, ProjectHold &built)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return false;
    const std::optional<int> n = freeNumber(parent.get(), dir);
    if (!n)
        return false;
    const QString name =
        replacementFolderName(QFileInfo(dir).fileName(), Replacement::Saving, QCoreApplication::applicationPid(), *n);
    const QString path = beside(dir, name);
    const int error = safefile::checkpoint(safefile::Step::Create, path);
    if (error != 0 || ::mkdirat(parent.get(), QFile::encodeName(name).constData(), 0777) != 0)
        return false;
    // Locked before anything is in it: to everyone else it is in use from now on.
    if (built.lock(path) != ProjectLock::Taken) {
        ::unlinkat(parent.get(), QFile::encodeName(name).constData(), AT_REMOVEDIR);
        return false;
    }
    built.openFolder(path);
    return true;
}

bool markGeneration(const QString &folder, const QString &dir, QString *errorText)
{
    const UniqueFd parent = openParent(dir);
    if (!parent) {
        *errorText = qt_error_string(errno);
        return false;
    }
    const int generation = nextGeneration(parent.get(), QFileInfo(dir).fileName());
    return safefile::write(folder + QLatin1Char('/') + generationFileName(), QByteArray::number(generation) + '\n',
                           errorText);
}

bool takeApart(int parentFd, const QString &name, const QString &dir)
{
    const QString project = QFileInfo(dir).fileName();
    qint64 pid = 0;
    Replacement kind = Replacement::Old;
    int n = 0;
    QString removing = name;
    if (!isReplacementFolder(name, project, &pid, &kind, &n) || kind != Replacement::Removing) {
        const std::optional<int> free = freeNumber(parentFd, dir);
        if (!free)
            return false;
        removing = replacementFolderName(project, Replacement::Removing, QCoreApplication::applicationPid(), *free);
        if (renameIn(parentFd, name, removing, beside(dir, removing)) != 0)
            return false;
        // Never found under its old name half removed.
        if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path()))
            return false;
    }
    return removeTree(parentFd, removing);
}

Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir, QString *reason,
                       QString *aside)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return Replaced::Failed;
    const QString parentPath = QFileInfo(dir).path();
    const QString name = QFileInfo(dir).fileName();
    const QString builtName = QFileInfo(built.folder().path()).fileName();
    qint64 pid = 0;
    int n = 0;
    if (!isReplacementFolder(builtName, name, &pid, nullptr, &n))
        return Replaced::Failed;
    // One step: the new folder takes the name, the old one the new one's.
    QString old = builtName;
    int error = safefile::checkpoint(safefile::Step::Exchange, dir);
    if (error == 0 && ::renameat2(parent.get(), QFile::encodeName(builtName).constData(), parent.get(),
                                  QFile::encodeName(name).constData(), RENAME_EXCHANGE) != 0)
        error = errno;
    if (error != 0) {
        // Where the file system cannot exchange (FAT, exFAT, some shares):
        // the old folder steps aside, then the new one takes the name.
        // Killed in between, the name is missing and both projects are
        // complete beside it: the next open brings the newer back.
        qCDebug(lcProject) << "no atomic exchange:" << std::strerror(error);
        old = replacementFolderName(name, Replacement::Old, pid, n);
        error = renameIn(parent.get(), name, old, dir);
        if (error == 0 && (error = renameIn(parent.get(), builtName, name, dir)) != 0
            && renameIn(parent.get(), old, name, dir) != 0) {
            // Neither took the name: the old project stays aside, complete,
            // held by target there.
            *aside = parentPath + QLatin1Char('/') + old;
            target.renamed(*aside);
            *reason = qt_error_string(error);
            return Replaced::OldAside;
        }
        if (error != 0) {
            *reason = qt_error_string(error);
            return Replaced::Failed;
        }
    }
    const bool lockFollowed = built.renamed(dir);
    target.renamed(parentPath + QLatin1Char('/') + old);
    // The new folder's name is on the disk before the old project goes; the
    // old one stays for the next open's cleaning when that flush fails.
    QString flushError;
    if (!safefile::syncNamesAt(parent.get(), parentPath, &flushError))
        qCDebug(lcProject) << "replaced folder not flushed, old project kept at" << old << flushError;
    else if (!takeApart(parent.get(), old, dir))
        qCDebug(lcProject) << "old project folder left at" << old;
    // The old folder's lock goes with it; nothing at the name is removed.
    target = std::move(built);
    return lockFollowed ? Replaced::Done : Replaced::LockLost;
}

namespace {

// How often a recovery looks again when what it looked at changed meanwhile
// (another copy of the program brought the folder back first).
constexpr int MaxRounds = 8;

// One look at what stands at dir and beside it, and the recovery it makes;
// none when a folder went meanwhile (to be looked at again).
std::optional<Recovery> recoverOnce(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver)
{
    Recovery recovery;
    const QString parentPath = QFileInfo(dir).path();
    QString project = QFileInfo(dir).fileName();
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return recovery;
    // What stands at the name: a folder of the program's only, without a
    // committed project or with one older than a complete one beside it,
    // makes way; anything else stays as it is.
    const FolderContents standing = folderContents(parent.get(), project);
    Committed committed = Committed::No;
    if (standing.kind == FolderContents::NotAFolder || (standing.kind == FolderContents::Folder && !standing.ownOnly))
        return recovery;
    if (standing.kind == FolderContents::Folder && (committed = committedProject(dir)) == Committed::Unknown)
        return recovery;
    int standingGeneration = -1;   // none to pass
    if (committed == Committed::Yes) {
        const UniqueFd fd(::openat(parent.get(), QFile::encodeName(project).constData(), FolderFlags));
        standingGeneration = fd ? qMax(generationIn(fd.get()), 0) : 0;
    }

    // The complete projects beside it: a new one marked complete, an old
    // one that stepped aside, newer than a project at the name.
    struct Candidate
    {
        ReplacementFolder folder;
        int generation;
        bool ownOnly;
        bool inUse;
    };
    QList<Candidate> found;
    for (const ReplacementFolder &r : replacementFoldersIn(parent.get(), project)) {
        if (r.kind == Replacement::Removing)
            continue;
        const FolderContents c = folderContents(parent.get(), r.name);
        const UniqueFd fd(c.kind == FolderContents::Folder
                              ? ::openat(parent.get(), QFile::encodeName(r.name).constData(), FolderFlags)
                              : -1);
        if (!fd || !c.database)
            continue;
        const int generation = generationIn(fd.get());
        if (qMax(generation, 0) <= standingGeneration)
            continue;
        const bool complete = r.kind == Replacement::Saving
                                  ? generation >= 0
                                  : committedProject(beside(dir, r.name)) == Committed::Yes;
        if (complete)
            found.append({r, qMax(generation, 0), c.ownOnly, replacementInUse(dir, r.name, r.pid)});
    }
    // The newest first: by generation, then the new side of a pair.
    std::sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        if (a.generation != b.generation)
            return a.generation > b.generation;
        if (a.folder.kind != b.folder.kind)
            return a.folder.kind == Replacement::Saving;
        return a.folder.name < b.folder.name;
    });
    const auto usable = std::find_if(found.cbegin(), found.cend(), [](const Candidate &c) { return c.ownOnly; });
    if (usable == found.cend())
        return recovery;
    if (usable != found.cbegin())
        recovery.newerKept = beside(dir, found.constFirst().folder.name);
    recovery.from = beside(dir, usable->folder.name);
    recovery.interruptedSave = usable->folder.kind == Replacement::Saving;
    // On a disk that folds case the project takes the spelling its hidden folders keep.
    project = usable->folder.project;
    const QString at = parentPath + QLatin1Char('/') + project;
    recovery.dir = at;

    // What another program holds, newer than the one to bring back or that
    // one itself, is opened or saved there: nothing older comes back meanwhile.
    const auto locking = std::find_if(found.cbegin(), usable, [](const Candidate &c) { return c.inUse; });
    // A lock is taken, or told why not; none: the folder went meanwhile.
    const auto lockOf = [&recovery](ProjectHold &h, const QString &path, const ProjectLock::Holder *seen) {
        const ProjectLock::Result result = seen ? h.takeOver(path, *seen) : h.lock(path);
        if (result == ProjectLock::Taken)
            return std::optional<bool>(true);
        recovery.held = path;
        if (result == ProjectLock::Unavailable && h.refusal().error == ENOENT)
            return std::optional<bool>();
        recovery.outcome = result == ProjectLock::InUse && h.holder().mayTakeOver ? Recovery::Elsewhere
                           : result == ProjectLock::InUse                         ? Recovery::InUse
                           : result == ProjectLock::NotAFile                      ? Recovery::LockPath
                                                                                  : Recovery::NoLock;
        recovery.holder = h.holder();
        recovery.refusal = h.refusal();
        h.release();
        return std::optional<bool>(false);
    };
    const std::optional<bool> locked = lockOf(hold, beside(dir, locking->folder.name), takeOver);
    if (!locked)
        return std::nullopt;
    if (!*locked)
        return recovery;
    if (locking != usable) {   // let go meanwhile: to be looked at again
        hold.release();
        return std::nullopt;
    }
    // What stands at the name steps aside, under a name that says what it
    // is, and is taken apart once the project stands there.
    ProjectHold standingHold;
    QString aside;
    if (standing.kind == FolderContents::Folder) {
        const std::optional<int> n = freeNumber(parent.get(), at);
        if (n)
            aside = replacementFolderName(project, committed == Committed::Yes ? Replacement::Old : Replacement::Removing,
                                          QCoreApplication::applicationPid(), *n);
        const std::optional<bool> standingLocked = lockOf(standingHold, at, nullptr);
        if (!standingLocked || !*standingLocked) {
            hold.release();
            if (!standingLocked)
                return std::nullopt;
            return recovery;
        }
        const int error = aside.isEmpty() ? EEXIST : renameIn(parent.get(), project, aside, beside(at, aside));
        if (error != 0) {
            hold.release();
            if (error == ENOENT)
                return std::nullopt;
            recovery.outcome = Recovery::RenameRefused;
            recovery.renamed = at;
            recovery.renamedTo = beside(at, aside);
            recovery.error = error;
            return recovery;
        }
        standingHold.renamed(beside(at, aside));
    }
    if (const int error = renameIn(parent.get(), usable->folder.name, project, at)) {
        if (!aside.isEmpty() && renameIn(parent.get(), aside, project, at) == 0)
            standingHold.renamed(at);
        hold.release();
        recovery.outcome = Recovery::RenameRefused;
        recovery.renamed = recovery.from;
        recovery.renamedTo = at;
        recovery.error = error;
        return recovery;
    }
    hold.renamed(at);
    if (!safefile::syncNamesAt(parent.get(), parentPath))
        qCDebug(lcProject) << "recovered folder not flushed:" << at;
    else if (!aside.isEmpty() && !takeApart(parent.get(), aside, at))
        qCDebug(lcProject) << "earlier folder left at" << aside;
    standingHold.release();
    recovery.outcome = Recovery::BroughtBack;
    qCDebug(lcProject) << "project folder brought back from" << usable->folder.name;
    return recovery;
}

} // namespace

Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver)
{
    for (int round = 1; round < MaxRounds; ++round) {
        if (const std::optional<Recovery> recovery = recoverOnce(dir, hold, takeOver))
            return *recovery;
    }
    return recoverOnce(dir, hold, takeOver).value_or(Recovery());
}

} // namespace project
