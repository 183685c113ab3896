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

// Renames from to to in parent, announced to the seam as a rename of `as`.
bool renameIn(int parent, const QString &from, const QString &to, const QString &as)
{
    const int error = safefile::checkpoint(safefile::Step::Rename, as);
    if (error == 0 && ::renameat(parent, QFile::encodeName(from).constData(), parent,
                                 QFile::encodeName(to).constData()) == 0)
        return true;
    qCDebug(lcProject) << "folder not renamed:" << from << to << std::strerror(error ? error : errno);
    return false;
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
    const UniqueFd parent(openParent(dir));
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

bool markComplete(const ProjectHold &built, const QString &dir, QString *errorText)
{
    const UniqueFd parent(openParent(dir));
    if (!parent) {
        *errorText = qt_error_string(errno);
        return false;
    }
    const int generation = highestGeneration(parent.get(), QFileInfo(dir).fileName()) + 1;
    return safefile::write(built.folder().path() + QLatin1Char('/') + generationFileName(),
                           QByteArray::number(generation) + '\n', errorText);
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
        if (!renameIn(parentFd, name, removing, beside(dir, removing)))
            return false;
        // Never found under its old name half removed.
        if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path()))
            return false;
    }
    return removeTree(parentFd, removing);
}

Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir)
{
    const UniqueFd parent(openParent(dir));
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
        if (!renameIn(parent.get(), name, old, dir))
            return Replaced::Failed;
        if (!renameIn(parent.get(), builtName, name, dir)) {
            ::renameat(parent.get(), QFile::encodeName(old).constData(), parent.get(),
                       QFile::encodeName(name).constData());
            return Replaced::Failed;
        }
    }
    const bool lockFollowed = built.renamed(dir);
    target.renamed(parentPath + QLatin1Char('/') + old);
    // The new folder's name is on the disk before the old project goes; the
    // old one stays for the next open's cleaning when that flush fails.
    QString reason;
    if (!safefile::syncNamesAt(parent.get(), parentPath, &reason))
        qCDebug(lcProject) << "replaced folder not flushed, old project kept at" << old << reason;
    else if (!takeApart(parent.get(), old, dir))
        qCDebug(lcProject) << "old project folder left at" << old;
    // The old folder's lock goes with it; nothing at the name is removed.
    target = std::move(built);
    return lockFollowed ? Replaced::Done : Replaced::LockLost;
}

namespace {

// The program of another computer whose lock keeps the folder in use,
// where the disk cannot lock and the lock's text names one.
std::optional<ProjectLock::Holder> lockOfAnotherComputer(const QString &folder)
{
    const ProjectLock::Look look = ProjectLock::lookIn(folder);
    if (look.state != ProjectLock::Look::NoLocks || !look.holder.isNamed() || look.holder.ofThisComputer())
        return std::nullopt;
    return look.holder;
}

} // namespace

Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver)
{
    Recovery recovery;
    const QString project = QFileInfo(dir).fileName();
    const UniqueFd parent(openParent(dir));
    if (!parent)
        return recovery;
    // What stands at the name: a folder of the program's only, without a
    // committed project, makes way; anything else stays as it is.
    const FolderContents standing = folderContents(parent.get(), project);
    if (standing.kind == FolderContents::NotAFolder
        || (standing.kind == FolderContents::Folder
            && (!standing.ownOnly || committedProject(dir) != Committed::No)))
        return recovery;

    // The complete projects beside it that no writer works on: a new one
    // marked complete, an old one that stepped aside.
    struct Candidate
    {
        QString name;
        Replacement kind;
        int generation;
        bool ownOnly;
    };
    QList<Candidate> found;
    // Those a program of another computer holds where the disk cannot lock.
    QList<std::pair<Candidate, ProjectLock::Holder>> elsewhere;
    for (const QByteArray &entry : safefile::namesIn(parent.get())) {
        const QString name = QFile::decodeName(entry);
        qint64 pid = 0;
        Replacement kind = Replacement::Old;
        if (!isReplacementFolder(name, project, &pid, &kind) || kind == Replacement::Removing)
            continue;
        // One its writer works on is not brought back; of a writer of
        // another computer, it is said (or taken over, as the user chose).
        std::optional<ProjectLock::Holder> holder;
        if (replacementInUse(dir, name, pid)) {
            holder = lockOfAnotherComputer(beside(dir, name));
            if (!holder)
                continue;
            if (takeOver && holder->sameAs(*takeOver))
                holder.reset();
        }
        const FolderContents c = folderContents(parent.get(), name);
        const UniqueFd fd(c.kind == FolderContents::Folder ? ::openat(parent.get(), entry.constData(), FolderFlags)
                                                           : -1);
        if (!fd || !c.database)
            continue;
        const int generation = generationIn(fd.get());
        const bool complete = kind == Replacement::Saving
                                  ? generation >= 0
                                  : committedProject(beside(dir, name)) == Committed::Yes;
        if (complete && holder && c.ownOnly)
            elsewhere.append({{name, kind, qMax(generation, 0), c.ownOnly}, *holder});
        else if (complete && !holder)
            found.append({name, kind, qMax(generation, 0), c.ownOnly});
    }
    // The newest first: by generation, then the new side of a pair.
    const auto newer = [](const Candidate &a, const Candidate &b) {
        if (a.generation != b.generation)
            return a.generation > b.generation;
        if (a.kind != b.kind)
            return a.kind == Replacement::Saving;
        return a.name < b.name;
    };
    std::sort(found.begin(), found.end(), newer);
    const auto usable = std::find_if(found.cbegin(), found.cend(), [](const Candidate &c) { return c.ownOnly; });
    // A newer save that a program of another computer holds is neither
    // brought back nor passed over: the open says so.
    const auto held = std::min_element(elsewhere.cbegin(), elsewhere.cend(),
                                       [&newer](const auto &a, const auto &b) { return newer(a.first, b.first); });
    if (held != elsewhere.cend() && (usable == found.cend() || newer(held->first, *usable))) {
        recovery.outcome = Recovery::Elsewhere;
        recovery.from = beside(dir, held->first.name);
        recovery.interruptedSave = held->first.kind == Replacement::Saving;
        recovery.holder = held->second;
        return recovery;
    }
    if (usable == found.cend())
        return recovery;
    if (usable != found.cbegin())
        recovery.newerKept = beside(dir, found.constFirst().name);
    recovery.from = beside(dir, usable->name);
    recovery.interruptedSave = usable->kind == Replacement::Saving;

    // Locked first, so that no other program opens either folder meanwhile.
    const ProjectLock::Result locked = takeOver ? hold.takeOver(recovery.from, *takeOver) : hold.lock(recovery.from);
    if (locked != ProjectLock::Taken) {
        recovery.lock = locked;
        recovery.holder = hold.holder();
        recovery.refusal = hold.refusal();
        hold.release();
        const bool folderReadOnly =
            locked == ProjectLock::Unavailable && recovery.refusal.kind == ProjectLock::Refusal::Folder;
        recovery.outcome = folderReadOnly ? Recovery::NotWritable : Recovery::LockRefused;
        return recovery;
    }
    // An incomplete folder at the name is taken apart once the project stands there.
    ProjectHold incomplete;
    QString aside;
    if (standing.kind == FolderContents::Folder) {
        const std::optional<int> n = freeNumber(parent.get(), dir);
        if (n)
            aside = replacementFolderName(project, Replacement::Removing, QCoreApplication::applicationPid(), *n);
        if (aside.isEmpty() || incomplete.lock(dir) != ProjectLock::Taken
            || !renameIn(parent.get(), project, aside, beside(dir, aside))) {
            hold.release();
            return recovery;
        }
        incomplete.renamed(beside(dir, aside));
    }
    if (!renameIn(parent.get(), usable->name, project, dir)) {
        if (!aside.isEmpty() && renameIn(parent.get(), aside, project, dir))
            incomplete.renamed(dir);
        hold.release();
        recovery.outcome = Recovery::NotWritable;
        return recovery;
    }
    hold.renamed(dir);
    if (!safefile::syncNamesAt(parent.get(), QFileInfo(dir).path()))
        qCDebug(lcProject) << "recovered folder not flushed:" << dir;
    else if (!aside.isEmpty() && !takeApart(parent.get(), aside, dir))
        qCDebug(lcProject) << "incomplete folder left at" << aside;
    incomplete.release();
    recovery.outcome = Recovery::BroughtBack;
    qCDebug(lcProject) << "project folder brought back from" << usable->name;
    return recovery;
}

} // namespace project
