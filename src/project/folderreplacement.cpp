#include "project/folderreplacement.h"

#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databaselook.h"
#include "project/folderlook.h"
#include "project/killedsaves.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

QString beside(const QString &dir, const QString &name)
{
    return QFileInfo(dir).path() + QLatin1Char('/') + name;
}

} // namespace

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
    const QString project = QFileInfo(dir).fileName();
    // At the bound the order is renumbered first: never two saves of one mark.
    if (!makeRoomForGeneration(parent.get(), QFileInfo(dir).path(), project, errorText))
        return false;
    const int generation = highestGeneration(parent.get(), project) + 1;
    return safefile::write(folder + QLatin1Char('/') + generationFileName(), QByteArray::number(generation) + '\n',
                           errorText);
}

namespace {

// The project folder dir (name in parent) replaced by the folder built
// beside it (builtName, of the writer pid and its number n): the folder
// confirmed is the one whose lock locked holds, as seen.
struct Replacing
{
    int parent = -1;
    QString dir;
    QString name;
    QString builtName;
    qint64 pid = 0;
    int n = 0;
    const ProjectHold &locked;
    const QByteArray &seen;

    // The folder confirmed, under the name at it has now (another put in
    // its place has a lock file of its own, or none).
    bool confirmedAt(const QString &at) const
    {
        return locked.holdsLockIn(beside(dir, at)) && folderSeen(beside(dir, at)) == seen;
    }
    // The built folder and the one at the name exchanged; 0, or why not.
    int exchange() const
    {
        int error = safefile::checkpoint(safefile::Step::Exchange, dir);
        if (error == 0 && ::renameat2(parent, QFile::encodeName(builtName).constData(), parent,
                                      QFile::encodeName(name).constData(), RENAME_EXCHANGE) != 0)
            error = errno;
        return error;
    }
};

// Where the built folder took the name: the name the old folder has then,
// and whether it stays whole beside the project (moved away, yet not the
// folder confirmed, which changed or came in the instant before, and that
// could not take its name back); else the outcome that stops the replacement.
struct Stepped
{
    std::optional<Replaced> stop;
    QString old;
    bool keep = false;

    static Stepped stopped(Replaced outcome) { return {outcome, QString()}; }
};

// What was moved away from the name to old, not the folder confirmed, that
// could not go back: kept whole at once (Replacement::Kept); its name then.
QString keptAway(const Replacing &r, const QString &old)
{
    const QString kept = replacementFolderName(r.name, Replacement::Kept, r.pid, r.n);
    qCDebug(lcProject) << "folder moved away is not the one confirmed and cannot go back, kept:" << old;
    return renameIn(r.parent, old, kept, beside(r.dir, kept)) == 0 ? kept : old;
}

// Exchanged: what was swapped away is checked, and swapped back where it
// is not the folder confirmed.
Stepped swappedAway(const Replacing &r)
{
    if (r.confirmedAt(r.builtName))
        return {std::nullopt, r.builtName};
    if (r.exchange() == 0) {
        qCDebug(lcProject) << "folder swapped away is not the one confirmed, swapped back:" << r.dir;
        return Stepped::stopped(Replaced::Unconfirmed);
    }
    return {std::nullopt, keptAway(r, r.builtName), true};
}

// Where the folders were not exchanged (FAT, exFAT and some shares cannot),
// the old folder steps aside, then the new one takes the name; one gone
// meanwhile is no folder confirmed. Killed in between, the name is missing
// and both projects are complete beside it: the next open brings the newer back.
Stepped steppedAside(const Replacing &r, ProjectHold &target, QString *reason, QString *aside)
{
    Stepped step{std::nullopt, replacementFolderName(r.name, Replacement::Old, r.pid, r.n)};
    int error = renameIn(r.parent, r.name, step.old, r.dir);
    if (error == ENOENT)
        return Stepped::stopped(Replaced::Unconfirmed);
    if (error != 0) {
        *reason = qt_error_string(error);
        return Stepped::stopped(Replaced::Failed);
    }
    if (!r.confirmedAt(step.old)) {
        if (renameIn(r.parent, step.old, r.name, r.dir) == 0) {
            qCDebug(lcProject) << "folder stepped aside is not the one confirmed, put back:" << r.dir;
            return Stepped::stopped(Replaced::Unconfirmed);
        }
        step = {std::nullopt, keptAway(r, step.old), true};
    }
    error = renameIn(r.parent, r.builtName, r.name, r.dir);
    if (error == 0)
        return step;
    *reason = qt_error_string(error);
    if (renameIn(r.parent, step.old, r.name, r.dir) == 0)
        return Stepped::stopped(Replaced::Failed);
    // Neither took the name: the old project (or the folder kept) stays
    // aside, held by target there.
    *aside = beside(r.dir, step.old);
    target.renamed(*aside);
    return Stepped::stopped(Replaced::OldAside);
}

// Once the new folder's name is on the disk, the old folder (at step.old,
// target holding it) goes, or stays whole as the old side of this
// replacement where anything else came into it, at *kept (as one kept
// is); it stays for the next open's cleaning where that flush fails.
void settleOld(const Replacing &r, const Stepped &step, ProjectHold &target, QString *kept)
{
    QString old = step.old;
    QString flushError;
    if (!safefile::syncNamesAt(r.parent, QFileInfo(r.dir).path(), &flushError)) {
        qCDebug(lcProject) << "replaced folder not flushed, old folder left at" << old << flushError;
    } else if (!step.keep
               && folderIs(lookAtFolder(r.parent, old, beside(r.dir, old)), OpenedBy::ProgramsMarker)
                      == FolderIs::Installers) {
        const QString oldSide = replacementFolderName(r.name, Replacement::Old, r.pid, r.n);
        if (old != oldSide && renameIn(r.parent, old, oldSide, beside(r.dir, oldSide)) == 0) {
            target.renamed(beside(r.dir, oldSide));
            old = oldSide;
        }
        *kept = beside(r.dir, old);
        qCDebug(lcProject) << "old project folder holds other files, kept at" << old;
    } else if (!step.keep && !takeApart(r.parent, old, r.dir, &target)) {
        qCDebug(lcProject) << "old project folder left at" << old;
    }
    if (step.keep)
        *kept = beside(r.dir, old);
}

} // namespace

Replaced replaceFolder(ProjectHold &target, ProjectHold &built, const QString &dir, const ProjectHold &locked,
                       const QByteArray &seen, QString *reason, QString *aside, QString *kept)
{
    const UniqueFd parent = openParent(dir);
    Replacing r{parent.get(), dir, QFileInfo(dir).fileName(), QFileInfo(built.folder().path()).fileName(),
                0, 0, locked, seen};
    if (!parent || !isReplacementFolder(r.builtName, r.name, &r.pid, nullptr, &r.n))
        return Replaced::Failed;
    if (!r.confirmedAt(r.name)) {
        qCDebug(lcProject) << "folder at the name is not the one confirmed, left as it is:" << dir;
        return Replaced::Unconfirmed;
    }
    // One step: the new folder takes the name, the old one the new one's.
    const int error = r.exchange();
    if (error != 0)
        qCDebug(lcProject) << "no atomic exchange:" << std::strerror(error);
    const Stepped step = error == 0 ? swappedAway(r) : steppedAside(r, target, reason, aside);
    if (step.stop)
        return *step.stop;
    const bool lockFollowed = built.renamed(dir);
    target.renamed(beside(dir, step.old));
    settleOld(r, step, target, kept);
    // The old folder's lock goes with it; nothing at the name is removed.
    target = std::move(built);
    return lockFollowed ? Replaced::Done : Replaced::LockLost;
}

namespace {

// How often a recovery looks again when what it looked at changed meanwhile
// (another copy of the program brought the folder back first), or when a
// folder it locked turned out to hold no committed project.
constexpr int MaxRecoveryLooks = 8;

// A complete project beside the name: a new one marked complete, or an
// old one that stepped aside (complete once its database, read under its
// lock, names a panel type).
struct Candidate
{
    ReplacementFolder folder;
    int generation = 0;
    bool programs = false;   // its entries the program's (folderIs())
    bool inUse = false;
    qint32 replaced = Unrecorded;   // the project its save replaced, as the save recorded it
};

// One look at what stands at the name and beside it. Nothing is opened by
// the database: what a folder holds is told by its entries and its mark.
struct Sight
{
    FolderContents standing;
    int standingMark = -1;
    qint32 standingIdentity = Unrecorded;   // where the folder at the name holds a database
    QList<Candidate> candidates;   // the newest first

    // What stands at the name may make way: nothing, or a folder of the program's only.
    bool mayMakeWay() const { return folderIs(entriesOf(standing), OpenedBy::Nothing) != FolderIs::Installers; }
};

// What earlier rounds of one recovery learnt from the databases they read.
struct Learnt
{
    bool standingUncommitted = false;   // the folder at the name holds no committed project
    QSet<QString> incomplete;           // hidden folders that hold none
};

// What replacements of the project folder dir (in parent) killed before
// their commit left beside it goes: a folder built beside it whose writer
// is gone (its lock taken here) holding no committed save, after a marker
// such a save gave its name (settleUnfinishedMarkers()).
void removeUncommittedReplacements(int parent, const QString &dir)
{
    // A marker such a save gave its name before its commit goes first.
    settleUnfinishedMarkers(parent, QFileInfo(dir).path());
    const QString project = QFileInfo(dir).fileName();
    for (const ReplacementFolder &r : replacementFoldersIn(parent, project)) {
        if (r.kind != Replacement::Saving)
            continue;
        const QString folder = beside(dir, r.name);
        if (folderIs(entriesOf(folderContents(parent, r.name)), OpenedBy::ProgramsMarker) == FolderIs::Installers)
            continue;
        // Its writer holds its lock while it works there.
        ProjectHold held;
        if (held.lock(folder) != ProjectLock::Taken)
            continue;
        // Looked at again under its lock, a journal its writer left rolled back.
        rollBackLeftJournal(folder);
        const FolderLook look = lookAtFolder(parent, r.name, folder, HotJournal::Unread);
        const FolderIs is = folderIs(look, OpenedBy::ProgramsMarker);
        if (!counts(is) && takeApart(parent, r.name, dir, &held))
            qCDebug(lcProject) << "uncommitted save removed:" << folder;
        held.release();
    }
}

// The folder at the name, spelt as the first hidden folder spells it.
QString standingPath(const QString &dir, const Sight &sight)
{
    return sight.candidates.isEmpty() ? dir : beside(dir, sight.candidates.constFirst().folder.project);
}

Sight look(int parent, const QString &dir, const QString &project, const Learnt &learnt)
{
    Sight sight;
    sight.standing = folderContents(parent, project);
    if (sight.standing.kind == FolderContents::Folder) {
        const UniqueFd fd = openDir(parent, QFile::encodeName(project));
        sight.standingMark = fd ? generationIn(fd.get()) : -1;
    }
    for (const ReplacementFolder &r : replacementFoldersIn(parent, project)) {
        if (r.kind == Replacement::Removing || learnt.incomplete.contains(r.name))
            continue;
        const FolderContents c = folderContents(parent, r.name);
        const UniqueFd fd = c.kind == FolderContents::Folder ? openDir(parent, QFile::encodeName(r.name)) : UniqueFd();
        if (!fd || !c.database)
            continue;
        const int generation = generationIn(fd.get());
        if (r.kind == Replacement::Saving && generation < 0)
            continue;   // killed before it came near its commit
        const bool programs = folderIs(entriesOf(c), OpenedBy::ProgramsMarker) != FolderIs::Installers;
        sight.candidates.append(
            {r, qMax(generation, 0), programs, replacementInUse(dir, r.name, r.pid), replacedRecordAt(fd.get())});
    }
    // The newest first: by generation, then the new side of a pair. Saves
    // of this program never share a mark; the name decides only between
    // marks that earlier versions wrote alike.
    std::sort(sight.candidates.begin(), sight.candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.generation != b.generation)
            return a.generation > b.generation;
        if (a.folder.kind != b.folder.kind)
            return a.folder.kind == Replacement::Saving;
        return a.folder.name < b.folder.name;
    });
    // What stands at the name is told by its database's bytes, where a save
    // beside it may have replaced it.
    if (sight.standing.kind == FolderContents::Folder && sight.standing.database && !sight.candidates.isEmpty())
        sight.standingIdentity = projectIdentity(standingPath(dir, sight));
    return sight;
}

// Which hidden folder a sight brings back, and whose lock decides.
struct Choice
{
    const Candidate *usable = nullptr;    // the newest complete one of the program's files only
    const Candidate *locking = nullptr;   // a newer one in use by another program, else usable
    const Candidate *newest = nullptr;
    const Candidate *waitFor = nullptr;   // none to bring back: a newer save another program writes

    explicit operator bool() const { return usable; }
    bool sameAs(const Choice &other) const
    {
        const auto name = [](const Candidate *c) { return c ? c->folder.name : QString(); };
        return name(usable) == name(other.usable) && name(locking) == name(other.locking)
               && name(newest) == name(other.newest);
    }
};

// Whether the save in c replaced the very project standing at the name,
// as it recorded it (and, where that project's mark tells its age, is
// newer, as every save marks itself above what it replaces).
bool replacedWhatStands(const Candidate &c, const Sight &sight)
{
    return c.folder.kind == Replacement::Saving && c.replaced != Unrecorded && sight.standingIdentity != Unrecorded
           && c.replaced == sight.standingIdentity && c.generation > sight.standingMark;
}

// Where the folder at the name holds no committed project (or none is
// there), the newest complete save beside it comes back; where it holds
// one (committed: what its database says, where it was read), only the
// newest save that recorded replacing that very project, whatever the
// marks say of it (a project at the name whose mark tells no age too).
Choice choose(const Sight &sight, std::optional<bool> committed, const Learnt &learnt)
{
    const bool standingCounts = sight.standing.kind == FolderContents::Folder && sight.standing.database
                                && committed.value_or(!learnt.standingUncommitted);
    const int standingGeneration = standingCounts ? sight.standingMark : -1;
    Choice choice;
    for (const Candidate &c : sight.candidates) {
        const bool replacesIt = !standingCounts || replacedWhatStands(c, sight);
        if (c.generation <= standingGeneration && !replacesIt)
            break;
        // What another program holds, newer than the one to bring back or
        // that one itself, is opened or saved there: nothing older comes
        // back meanwhile.
        if (c.inUse && !choice.locking)
            choice.locking = &c;
        // A complete save of the program's that replaced another project
        // than the one at the name stays beside it (named apart); one being
        // written, newer than the project at the name, may be replacing it
        // this moment: the open waits for it.
        if (c.programs && !replacesIt) {
            if (c.inUse && !choice.waitFor && standingGeneration >= 0)
                choice.waitFor = &c;
            continue;
        }
        if (!choice.newest)
            choice.newest = &c;
        if (c.programs && replacesIt) {
            choice.usable = &c;
            if (!choice.locking)
                choice.locking = &c;
            break;
        }
    }
    return choice;
}

// A lock taken; its folder gone meanwhile; or refused, with the outcome
// that stops the recovery.
struct Locked
{
    enum How { Taken, Gone, Refused };
    How how = Taken;
    Recovery stopped;   // Refused
};

Locked lockOf(ProjectHold &h, const QString &path, const ProjectLock::Holder *seen, const recovery::Found &found)
{
    const ProjectLock::Result result = seen ? h.takeOver(path, *seen) : h.lock(path);
    if (result == ProjectLock::Taken)
        return {};
    const ProjectLock::Holder holder = h.holder();
    const ProjectLock::Refusal refusal = h.refusal();
    h.release();
    if (result == ProjectLock::Unavailable && refusal.error == ENOENT)
        return {Locked::Gone, {}};
    const recovery::Stopped stopped{found, path};
    if (result == ProjectLock::InUse && holder.mayTakeOver)
        return {Locked::Refused, recovery::Elsewhere{stopped, holder}};
    if (result == ProjectLock::InUse)
        return {Locked::Refused, recovery::InUse{stopped, holder}};
    if (result == ProjectLock::NotAFile)
        return {Locked::Refused, recovery::LockPath{stopped}};
    return {Locked::Refused, recovery::NoLock{stopped, refusal}};
}

// Where only the mark of the folder at the name (a database there, not
// read yet) keeps the hidden saves from counting: whether its database,
// read under its lock, holds no committed project (learnt then).
bool standingHoldsNoProject(const Sight &sight, const QString &standing, Learnt &learnt)
{
    if (sight.standing.kind != FolderContents::Folder || !sight.standing.database || learnt.standingUncommitted
        || !choose(sight, false, learnt))
        return false;
    ProjectHold hold;
    if (hold.lock(standing) != ProjectLock::Taken)
        return false;   // in use: the open says so
    learnt.standingUncommitted = lookAtDatabase(standing).committed == Committed::No;
    return learnt.standingUncommitted;
}

// Puts the chosen folder in the place of what stands at the name
// (found.dir): that steps aside under a name that says what it is, and is
// taken apart once the project stands there. Both are held. The rename
// refused, where one is.
std::optional<recovery::RenameRefused> bringBack(int parent, const QString &chosen, ProjectHold &hold,
                                                 ProjectHold &standingHold, bool standingCommitted,
                                                 const recovery::Found &found)
{
    const QString &at = found.dir;
    const QString project = QFileInfo(at).fileName();
    const QString parentPath = QFileInfo(at).path();
    QString aside;
    if (standingHold.isLocked()) {
        const std::optional<int> n = freeNumber(parent, at);
        if (!n)
            return recovery::RenameRefused{found, at, at, EEXIST};
        const Replacement kind = standingCommitted ? Replacement::Old : Replacement::Removing;
        aside = replacementFolderName(project, kind, QCoreApplication::applicationPid(), *n);
        if (const int error = renameIn(parent, project, aside, beside(at, aside)))
            return recovery::RenameRefused{found, at, beside(at, aside), error};
        standingHold.renamed(beside(at, aside));
    }
    if (const int error = renameIn(parent, chosen, project, at)) {
        if (!aside.isEmpty() && renameIn(parent, aside, project, at) == 0)
            standingHold.renamed(at);
        return recovery::RenameRefused{found, found.from, at, error};
    }
    hold.renamed(at);
    if (!safefile::syncNamesAt(parent, parentPath))
        qCDebug(lcProject) << "recovered folder not flushed:" << at;
    else if (!aside.isEmpty() && !takeApart(parent, aside, at, &standingHold))
        qCDebug(lcProject) << "earlier folder left at" << aside;
    qCDebug(lcProject) << "project folder brought back from" << chosen;
    return std::nullopt;
}

// Whether the hidden folder (of kind) holds a complete save, by its
// database read without writing, whatever else the folder holds: a save
// once it has committed; the project that stood at the name also where its
// database cannot be read (damaged). One whose lock is held is being
// written (but under the caller's own lock).
bool completeSave(const QString &folder, Replacement kind, bool ownLock = false)
{
    if (!ownLock && ProjectLock::lookIn(folder).state == ProjectLock::Look::Held)
        return false;
    const Committed committed = lookAtDatabase(folder).committed;
    return committed == Committed::Yes || (kind == Replacement::Old && committed == Committed::Unknown);
}

// The project at the name is left as it is: what is said of the saves
// beside it, where anything is. Where its mark tells no age, the complete
// save beside it that would have been brought back otherwise (AgeUnknown);
// else the newest complete save beside it, newer by its mark, where no save
// beside it recorded replacing it (NotReplaced); either only where nobody
// works on it (nor on a newer one), both staying as they are. Where the
// folder at the name is known to hold no project, a save not put back is
// said as such (recoverOnce() asks newerSaveKept() first).
Recovery keptBeside(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    if (sight.standing.kind != FolderContents::Folder || !sight.standing.database)
        return recovery::Nothing{};
    const Choice choice = choose(sight, false, learnt);
    const bool ageUnknown = sight.standingMark < 0;
    if (!choice || choice.locking != choice.usable
        || (!ageUnknown
            && (choice.usable->folder.kind != Replacement::Saving || choice.usable->generation <= sight.standingMark)))
        return recovery::Nothing{};
    const recovery::Found found{beside(dir, choice.usable->folder.project), beside(dir, choice.usable->folder.name)};
    if (!completeSave(found.from, choice.usable->folder.kind))
        return recovery::Nothing{};
    qCDebug(lcProject) << "a save beside kept, the project at the name not known older:" << found.from;
    if (ageUnknown)
        return recovery::AgeUnknown{found};
    return recovery::NotReplaced{found};
}

// Where the folder at the name holds what the program does not write, so
// nothing takes its place: the newest save beside it that it would have
// brought back, where nobody works on it and its database (read, nothing
// written) holds a committed project, is named, and so is the project as
// it was before that save where it is complete beside it too.
Recovery newerSaveKept(const Sight &sight, const QString &dir, const Learnt &learnt)
{
    const Choice choice = choose(sight, std::nullopt, learnt);
    if (sight.standing.kind != FolderContents::Folder || !choice)
        return recovery::Nothing{};
    const QString from = beside(dir, choice.usable->folder.name);
    if (choice.locking != choice.usable || !completeSave(from, choice.usable->folder.kind))
        return recovery::Nothing{};
    const QString project = beside(dir, choice.usable->folder.project);
    recovery::NotPutBack kept;
    kept.dir = project;
    kept.from = from;
    kept.foreign = project + QLatin1Char('/') + sight.standing.foreign;
    kept.interruptedSave = choice.usable->folder.kind == Replacement::Saving;
    // The older ones follow it.
    for (qsizetype i = choice.usable - sight.candidates.constData() + 1;
         kept.interruptedSave && kept.before.isEmpty() && i < sight.candidates.size(); ++i) {
        const Candidate &c = sight.candidates.at(i);
        if (c.folder.kind == Replacement::Old && c.programs && completeSave(beside(dir, c.folder.name), c.folder.kind))
            kept.before = beside(dir, c.folder.name);
    }
    return kept;
}

// Where the first look chooses nothing to bring back: what is said of the
// saves beside the project at the name; none to look again.
std::optional<Recovery> nothingChosen(const Sight &first, const Choice &choice, const QString &dir, ProjectHold &hold,
                                      const ProjectLock::Holder *takeOver, Learnt &learnt)
{
    if (choice.waitFor) {
        // Nothing to bring back, but a newer save another copy writes: it
        // may be putting it in place this moment.
        const recovery::Found found{beside(dir, choice.waitFor->folder.project),
                                    beside(dir, choice.waitFor->folder.name)};
        const Locked locked = lockOf(hold, found.from, takeOver, found);
        hold.release();
        return locked.how == Locked::Refused ? std::optional(locked.stopped) : std::nullopt;
    }
    if (standingHoldsNoProject(first, standingPath(dir, first), learnt))
        return std::nullopt;
    return keptBeside(first, dir, learnt);
}

// The locks a choice acts under: the folder that decides (hold), then what
// stands at the name (standing). Both let go of where either is not taken.
Locked lockChosen(const Sight &first, const Choice &choice, const recovery::Found &found, ProjectHold &hold,
                  ProjectHold &standing, const ProjectLock::Holder *takeOver)
{
    const Locked locked = lockOf(hold, beside(found.dir, choice.locking->folder.name), takeOver, found);
    if (locked.how != Locked::Taken)
        return locked;
    if (choice.locking != choice.usable) {   // let go meanwhile
        hold.release();
        return {Locked::Gone, {}};
    }
    const Locked standingLocked =
        first.standing.kind == FolderContents::Folder ? lockOf(standing, found.dir, nullptr, found) : Locked{};
    if (standingLocked.how != Locked::Taken)
        hold.release();
    return standingLocked;
}

// What the second look, under the locks, decides: the hidden folder to
// bring back, the newest beside it, and whether a project stands at the
// name (a database there that cannot be read, damaged or with a journal to
// roll back, is one, with the generation its folder is marked with).
struct Decided
{
    ReplacementFolder usable;
    QString newest;
    bool standingProject = false;
};

// The second look, with nobody else acting on the folders locked, and
// their databases read under their locks: what it decides where it chooses
// as the first did and the folder chosen holds a complete save; none to
// look again.
std::optional<Decided> decidedUnderLocks(int parent, const QString &dir, const Sight &first, const Choice &choice,
                                         const recovery::Found &found, Learnt &learnt)
{
    const Sight second = look(parent, dir, QFileInfo(dir).fileName(), learnt);
    if (!second.mayMakeWay() || second.standing.kind != first.standing.kind)
        return std::nullopt;
    Decided decided;
    decided.standingProject = second.standing.kind == FolderContents::Folder && second.standing.anyDatabase
                              && lookAtDatabase(found.dir).committed != Committed::No;
    learnt.standingUncommitted = !decided.standingProject;
    const Choice again = choose(second, decided.standingProject, learnt);
    if (!again || !again.sameAs(choice))
        return std::nullopt;
    // A hidden save is complete once its database has committed; the
    // project that stood at the name, stepped aside, also where its
    // database cannot be read (a damaged project is one).
    decided.usable = again.usable->folder;
    decided.newest = again.newest != again.usable ? again.newest->folder.name : QString();
    rollBackLeftJournal(found.from);
    if (!completeSave(found.from, decided.usable.kind, true)) {
        learnt.incomplete.insert(decided.usable.name);
        return std::nullopt;
    }
    return decided;
}

// One attempt: a first look chooses, the folders it acts on are locked, a
// second look (and their databases, read under their locks) must choose
// the same; then it acts. None where something changed meanwhile: to be
// looked at again.
std::optional<Recovery> recoverOnce(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver,
                                    Learnt &learnt)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return recovery::Nothing{};
    const Sight first = look(parent.get(), dir, QFileInfo(dir).fileName(), learnt);
    if (!first.mayMakeWay()) {
        const Recovery kept = newerSaveKept(first, dir, learnt);
        return std::holds_alternative<recovery::Nothing>(kept) ? keptBeside(first, dir, learnt) : kept;
    }
    const Choice choice = choose(first, std::nullopt, learnt);
    if (!choice)
        return nothingChosen(first, choice, dir, hold, takeOver, learnt);
    // On a disk that folds case the project takes the spelling its hidden folders keep.
    const recovery::Found found{beside(dir, choice.usable->folder.project), beside(dir, choice.usable->folder.name)};
    ProjectHold standingHold;
    const Locked locked = lockChosen(first, choice, found, hold, standingHold, takeOver);
    if (locked.how != Locked::Taken)
        return locked.how == Locked::Refused ? std::optional(locked.stopped) : std::nullopt;
    const std::optional<Decided> decided = decidedUnderLocks(parent.get(), dir, first, choice, found, learnt);
    if (!decided) {
        hold.release();
        standingHold.release();
        return std::nullopt;
    }
    const std::optional<recovery::RenameRefused> refused =
        bringBack(parent.get(), decided->usable.name, hold, standingHold, decided->standingProject, found);
    standingHold.release();
    if (refused) {
        hold.release();
        return *refused;
    }
    recovery::BroughtBack back{found, decided->usable.kind == Replacement::Saving,
                               decided->newest.isEmpty() ? QString() : beside(dir, decided->newest), {}};
    // The interrupted save finishes under the name it was given, which the
    // staging file of the marker its writer left says.
    const QString staged =
        back.interruptedSave ? markerStagedBy(parent.get(), found.dir, decided->usable.pid) : QString();
    if (!staged.isEmpty()
        && (writeKilledSavesMarker(staged) || (QFileInfo(staged).isFile() && !QFileInfo(staged).isSymLink())))
        back.marker = staged;
    return back;
}

} // namespace

Recovery recoverReplacedFolder(const QString &dir, ProjectHold &hold, const ProjectLock::Holder *takeOver)
{
    if (const UniqueFd parent = openParent(dir))
        removeUncommittedReplacements(parent.get(), dir);
    Learnt learnt;
    for (int look = 0; look < MaxRecoveryLooks; ++look) {
        if (std::optional<Recovery> recovery = recoverOnce(dir, hold, takeOver, learnt))
            return *std::move(recovery);
    }
    return recovery::Nothing{};
}

} // namespace project
