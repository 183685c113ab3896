#include "project/savetransaction.h"

#include "model/fatnames.h"
#include "model/safefile.h"
#include "model/savedimages.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/folderreplacement.h"
#include "project/killedsaves.h"
#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlog.h"
#include "project/storedname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

// A project's own files are never written in the place of a link.
bool writeWhole(const QString &path, const QByteArray &data, QString *errorText,
                const safefile::LeftoverTest &isLeftover = {})
{
    if (QFileInfo(path).isSymLink()) {
        *errorText = QStringLiteral("%1 is a symbolic link").arg(path);
        return false;
    }
    return safefile::write(path, data, errorText, isLeftover);
}

// The file at path, where there is one (a link is not followed), kept in
// *old for a rollback to put back; false when it cannot be read.
bool keepOld(const QString &path, std::optional<QByteArray> *old, QString *errorText)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorText = file.errorString();
        return false;
    }
    *old = file.readAll();
    return true;
}

// What a save finds at its target folder.
enum class Found { Nothing, Empty, Leftover, Project, Foreign };

// By the one rule of what a project folder may hold: a folder with nothing
// but a lock in it is empty; one holding only what a killed save to a new
// folder leaves there before its database (image folders without pictures,
// a version file or its staging file, a lock), with no marker beside it,
// is taken as a new target. A database of any kind, readable or not, makes
// it a project, and so does its marker. Without its marker, a folder whose
// files hold under the program's names what no save writes there is the
// user's.
Found lookAt(const QString &dir, const QString &marker)
{
    const FolderContents c = folderContents(dir);
    if (c.kind == FolderContents::Missing)
        return Found::Nothing;
    if (c.kind != FolderContents::Folder || !c.ownOnly)
        return Found::Foreign;
    if (c.empty)
        return Found::Empty;
    struct stat st;
    const bool markerThere = ::lstat(QFile::encodeName(marker).constData(), &st) == 0 || errno != ENOENT;
    if (!markerThere) {
        const UniqueFd fd(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd || holdsOthersContent(fd.get(), dir))
            return Found::Foreign;
    }
    if (!c.pictures && !c.anyDatabase && !markerThere)
        return Found::Leftover;
    return c.isProjectFolder() ? Found::Project : Found::Foreign;
}

// dir with its parent folder at its real path, each part spelt as its
// disk stores it; dir itself is not followed.
QString withRealParent(const QString &dir)
{
    const QFileInfo fi(dir);
    const QString parent = QFileInfo(fi.path()).canonicalFilePath();
    return parent.isEmpty() ? dir : storedSpelling(parent + QLatin1Char('/') + fi.fileName());
}

} // namespace

SaveTarget SaveTarget::openFolder(const QString &projectDir)
{
    SaveTarget t;
    t.inPlace = true;
    t.path = projectDir;
    t.dir = projectDir;
    return t;
}

SaveTarget SaveTarget::saveAs(const QString &marker)
{
    SaveTarget t;
    t.path = marker;
    t.marker = marker;
    t.dir = DatabaseHandler::projectDirFor(marker);
    if (t.dir.isEmpty())
        return t;
    t.dir = withRealParent(t.dir);
    // The marker is spelt as its folder is stored (a disk that folds case
    // reaches the folder under the spelling typed).
    const QFileInfo typed(marker);
    const QString base = typed.fileName().section(QLatin1Char('.'), 0, 0);
    const QString stored = QFileInfo(t.dir).fileName();
    if (base != stored && fatnames::key(base) == fatnames::key(stored))
        t.marker = typed.path() + QLatin1Char('/') + stored + typed.fileName().mid(base.size());
    return t;
}

SaveTarget SaveTarget::disk(const QString &diskFolder)
{
    QString disk = diskFolder;
    if (!disk.endsWith(QLatin1Char('/')))
        disk += QLatin1Char('/');
    SaveTarget t = saveAs(disk + QStringLiteral("project.prj"));
    t.copy = true;
    return t;
}

SaveTransaction::SaveTransaction(DatabaseHandler &handler, const SaveTarget &target, bool newProject)
    : m_handler(handler)
    , m_target(target)
    , m_newProject(newProject)
{
}

SaveTransaction::~SaveTransaction()
{
    rollback();
}

QByteArray SaveTransaction::markerText(const QDateTime &when)
{
    const QByteArray line = '#' + QByteArray(49, '-');
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) +
                          QLocale::system().dayName(when.date().dayOfWeek(), QLocale::ShortFormat);
    return markerHead() + stamp.toUtf8() + "\n#\n" + line + "\n";
}

bool SaveTransaction::fail(Step step, const QString &file, const QString &reason)
{
    m_failure = {step, file, reason, {}, {}, {}};
    return false;
}

ProjectHold &SaveTransaction::hold()
{
    return m_hold.isLocked() ? m_hold : m_handler.held();
}

ProjectHold &SaveTransaction::written()
{
    return builtBeside() ? m_built : hold();
}

bool SaveTransaction::savesIntoItsOwn() const
{
    return m_claimed == Target::MadeHere || m_claimed == Target::Leftover || m_claimed == Target::WasEmpty;
}

bool SaveTransaction::builtBeside() const
{
    // A copy is put on the disk only once complete, so that a copy cut
    // short never stands at the name for the panel to read.
    return m_claimed == Target::Replacing || (m_target.copy && savesIntoItsOwn());
}

bool SaveTransaction::check()
{
    const QString &dir = m_target.dir;
    if (dir.isEmpty())
        return fail(Step::EmptyName, m_target.path);
    if (!checkFileNames())
        return false;
    if (m_target.inPlace)
        return true;
    // A folder another copy of the program holds is in use, whatever a look
    // into it finds while that copy writes there (its files come and go):
    // the lock decides, before the walk and after one that finds it foreign.
    if (!checkNotInUse())
        return false;
    const QFileInfo marker(m_target.marker);
    if (marker.isSymLink() || marker.isDir())
        return fail(Step::ForeignFolder, dir);
    if (lookAt(dir, m_target.marker) == Found::Foreign)
        return checkNotInUse() && fail(Step::ForeignFolder, dir);
    return true;
}

bool SaveTransaction::checkNotInUse()
{
    if (m_handler.held().covers(m_target.dir))
        return true;
    const ProjectLock::Look look = ProjectLock::lookIn(m_target.dir);
    if (look.state != ProjectLock::Look::Held)
        return true;
    fail(Step::InUse, m_target.dir);
    m_failure.holder = look.holder;
    return false;
}

bool SaveTransaction::checkFileNames()
{
    const auto clash = DatabaseHandler::screensaverNameClash();
    if (!clash)
        return true;
    fail(Step::NameClash, clash->first);
    m_failure.other = clash->second;
    return false;
}

bool SaveTransaction::lockTarget()
{
    const QString &dir = m_target.dir;
    switch (m_takeOver ? m_hold.takeOver(dir, *m_takeOver) : m_hold.lock(dir)) {
    case ProjectLock::Taken:
        return true;
    case ProjectLock::InUse:
        fail(Step::InUse, dir);
        m_failure.holder = m_hold.holder();
        return false;
    case ProjectLock::NotAFile:
        return fail(Step::LockFile, ProjectLock::pathIn(dir));
    case ProjectLock::Unavailable:
        fail(Step::ReadOnly, dir);
        m_failure.refusal = m_hold.projectLock().refusal();
        return false;
    }
    return fail(Step::Folder, ProjectLock::pathIn(dir));
}

bool SaveTransaction::claimTarget()
{
    const QString &dir = m_target.dir;
    // The open project's own folder is held already, unless its lock file
    // was replaced or removed: another program has taken the project over
    // and this one writes nothing there.
    if (m_handler.held().covers(dir)) {
        if (!m_handler.held().projectLock().stillOwn())
            return fail(Step::TakenOver, dir);
        m_claimed = m_target.inPlace ? Target::InPlace : Target::IntoProject;
        return true;
    }
    if (!m_target.inPlace) {
        // One mkdir: whoever makes the folder made it; for everyone else it exists.
        const int error = safefile::checkpoint(safefile::Step::Create, dir);
        if (error == 0 && ::mkdir(QFile::encodeName(dir).constData(), 0777) == 0)
            m_claimed = Target::MadeHere;
        else if ((error ? error : errno) != EEXIST)
            return fail(Step::Folder, dir);
    }
    // Another program that has the target open keeps it as it is.
    if (!lockTarget())
        return false;
    if (m_claimed == Target::MadeHere)
        return true;
    m_claimed = m_target.inPlace ? Target::InPlace : claimExisting();
    return m_claimed != Target::Unclaimed || fail(Step::ForeignFolder, dir);
}

SaveTransaction::Target SaveTransaction::claimExisting()
{
    switch (lookAt(m_target.dir, m_target.marker)) {
    case Found::Empty:
        return Target::WasEmpty;
    case Found::Leftover:
        return Target::Leftover;   // nobody holds it: what a killed save left is this save's now
    case Found::Project:
        // Only a project that never had a folder of its own, or a copy to a
        // disk (which leaves nothing of an earlier copy there), replaces an
        // older project's folder. It is built beside that folder and takes
        // its place once complete, so a failure leaves the old project as it was.
        return (m_newProject && !m_handler.hasProjectFolder()) || m_target.copy ? Target::Replacing
                                                                                : Target::IntoProject;
    case Found::Nothing:
    case Found::Foreign:
        break;
    }
    return Target::Unclaimed;
}

bool SaveTransaction::stage()
{
    if (m_state != State::Idle || !check())
        return false;
    m_state = State::Staged;
    if (!claimTarget())
        return false;
    const QString &dir = m_target.dir;
    if (builtBeside() && !makeReplacementFolder(dir, m_built))
        return fail(Step::Folder, dir);
    const QString buildDir = builtBeside() ? m_built.folder().path() : dir;
    if (!DatabaseHandler::makeProjectDirs(buildDir))
        return fail(Step::Folder, dir);
    ProjectHold &into = written();
    if (into.folder().path() != buildDir || !into.folder().isOpen())
        into.openFolder(buildDir);

    const QString versionFile = buildDir + QStringLiteral("/version");
    QString reason;
    if (!writeWhole(versionFile, versionText(), &reason))
        return fail(Step::Version, versionFile, reason);

    const QString dbFile = buildDir + QStringLiteral("/panel.db");
    // A database another name also reaches (a copy made with hard links)
    // is never written through: the project gets a file of its own first.
    if (!DatabaseHandler::ownDatabaseFiles(into.folder().fd(), buildDir, &reason))
        return fail(Step::Database, dbFile, reason);
    if (!m_handler.connectDatabase(dbFile))
        return fail(Step::Connect, dbFile);
    return true;
}

bool SaveTransaction::commit(const Parameter_S &record)
{
    if (m_state != State::Staged)
        return false;
    // Written straight into another project's folder, the database cannot be
    // taken back once committed: the marker goes first there (a rollback puts
    // the old one back). Elsewhere it comes last, so a save that fails or is
    // killed before leaves none behind.
    const bool markerFirst = m_claimed == Target::IntoProject;
    if (markerFirst && !writeMarker())
        return false;
    if (!builtBeside() && !markTarget())
        return false;
    ProjectFolder &folder = written().folder();
    if (!m_handler.exportsql(record, folder)) {
        qCDebug(lcProject) << "save failed:" << m_handler.lastErrors();
        return fail(Step::Database, QString(), m_handler.lastErrors().join(QLatin1Char('\n')));
    }
    // The pictures were numbered anew: the project as saved names their files.
    Parameter_S readBack;
    readBack.panel = record.panel;
    const bool haveReadBack = m_handler.readSaved(readBack, ProjectPaths{folder.path()});
    m_handler.closeDatabase();
    // Pictures this save could not put in place stay staged and are read
    // from there.
    QList<PendingFile> unplaced = m_handler.lastUnplaced();
    if (!checkFinished(unplaced))
        return false;
    QString reason;
    const QString built = m_built.folder().path();
    if (builtBeside() && !markGeneration(built, m_target.dir, &reason))
        return fail(Step::Generation, built + QLatin1Char('/') + generationFileName(), reason);
    if (!markerFirst && !writeMarker())
        return false;
    if (builtBeside() && !replaceTarget(readBack, unplaced))
        return false;
    // Every other leftover of interrupted saves goes.
    hold().folder().removeLeftovers(stagedFiles(unplaced));
    for (const PendingFile &f : std::as_const(unplaced))
        m_unplaced << f.target;
    hold().setReads(PendingReads(unplaced));
    if (m_target.copy) {
        // The open project stays where it was.
        m_hold.release();
    } else {
        if (m_hold.isLocked())
            m_handler.adopt(std::move(m_hold));
        if (!m_target.inPlace)
            m_handler.setProjectPath(m_target.marker, m_target.dir);
    }
    m_state = State::Committed;
    if (haveReadBack)
        m_saved = std::move(readBack);
    return true;
}

bool SaveTransaction::checkFinished(const QList<PendingFile> &unplaced)
{
    const QString listLeft = m_handler.lastListLeft();
    const bool full = m_handler.lastListLeftFull();
    // Where the rollback takes the folder away, "saved" means finished: a
    // copy leaves no list on the disk, and a save into a folder of its own
    // none that could not go.
    const bool ownFolder = savesIntoItsOwn() || m_claimed == Target::Replacing;
    const bool unplacedOnCopy = m_target.copy && !unplaced.isEmpty();
    if (ownFolder && (!listLeft.isEmpty() || unplacedOnCopy)) {
        QStringList targets;
        for (const PendingFile &f : unplaced)
            targets << f.target;
        fail(Step::Unfinished, m_target.dir, listLeft);
        m_failure.other = targets.join(QLatin1Char('\n'));
        m_failure.full = full;
        return false;
    }
    m_listLeft = listLeft;
    m_listLeftFull = full;
    return true;
}

bool SaveTransaction::replaceTarget(Parameter_S &readBack, QList<PendingFile> &unplaced)
{
    const QString &dir = m_target.dir;
    const QString built = m_built.folder().path();
    QString reason;
    QString aside;
    switch (replaceFolder(m_hold, m_built, dir, &reason, &aside)) {
    case Replaced::Failed:
        return fail(Step::Replace, dir, reason);
    case Replaced::OldAside:
        fail(Step::Replace, dir, reason);
        m_failure.other = aside;
        return false;
    case Replaced::LockLost:
        // Saved, but another program may have the folder now: nothing more
        // is done there, and nothing may take it away.
        m_hold.release();
        m_state = State::Lost;
        return fail(Step::LockLost, dir);
    case Replaced::Done:
        break;
    }
    savedimages::moveFolder(readBack, built, dir);
    for (PendingFile &f : unplaced) {
        f.target = savedimages::rebased(f.target, built, dir);
        f.staged = savedimages::rebased(f.staged, built, dir);
    }
    return true;
}

bool SaveTransaction::writeMarker()
{
    if (m_target.inPlace)
        return true;
    QString reason;
    if (!keepOld(m_target.marker, &m_oldMarker, &reason))
        return fail(Step::Marker, m_target.marker, reason);
    if (!writeWhole(m_target.marker, markerText(QDateTime::currentDateTime()), &reason, &isMarkerText))
        return fail(Step::Marker, m_target.marker, reason);
    m_markerWritten = true;
    return true;
}

bool SaveTransaction::markTarget()
{
    const QString mark = m_target.dir + QLatin1Char('/') + generationFileName();
    QString reason;
    if (!keepOld(mark, &m_oldMark, &reason) || !markGeneration(m_target.dir, m_target.dir, &reason))
        return fail(Step::Generation, mark, reason);
    m_markWritten = true;
    return true;
}

void SaveTransaction::rollback()
{
    if (m_state != State::Staged)
        return;
    m_state = State::RolledBack;
    m_handler.closeDatabase();
    // What was written beside and in the target is put back as it was.
    const auto putBack = [](bool written, const QString &path, const std::optional<QByteArray> &old) {
        QString reason;
        if (written && old)
            writeWhole(path, *old, &reason);
        else if (written)
            QFile::remove(path);
    };
    putBack(m_markerWritten, m_target.marker, m_oldMarker);
    putBack(m_markWritten, m_target.dir + QLatin1Char('/') + generationFileName(), m_oldMark);
    // Only a folder this save made (or took as its own, or found empty) and
    // still holds is taken away (emptied, for the one found empty), and
    // only while nothing but the program's files came into it.
    const auto takeAway = [](ProjectHold &held, const QString &dir, bool keepFolder) {
        if (!held.stillHolds(dir) || !folderContents(dir).ownOnly) {
            qCDebug(lcProject) << "folder left as it is:" << dir;
            return;
        }
        const UniqueFd parent = openParent(dir);
        if (keepFolder) {
            const UniqueFd fd(
                ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (fd)
                emptyFolder(fd.get(), &ProjectLock::isLockFileName);
        } else if (!parent || !takeApart(parent.get(), QFileInfo(dir).fileName(), dir, &held)) {
            qCDebug(lcProject) << "folder not taken away:" << dir;
        }
    };
    if (m_built.isLocked())
        takeAway(m_built, m_built.folder().path(), false);
    m_built.release();
    if (m_hold.isLocked() && savesIntoItsOwn())
        takeAway(m_hold, m_target.dir, m_claimed == Target::WasEmpty);
    m_hold.release();
}

} // namespace project
