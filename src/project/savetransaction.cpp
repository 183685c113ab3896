#include "project/savetransaction.h"

#include "model/fatnames.h"
#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/savedimages.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/folderlook.h"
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

#include <algorithm>
#include <cerrno>
#include <iterator>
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

// What a save finds at its target folder; for a folder that is not the
// program's, which of the program's names there holds what the program
// does not write (none where an entry or the folder itself is not the program's).
struct Found
{
    // DatabaseInUse: another program, holder, holds a lock on its database (file).
    // Wal: beside the program's marker, a database another program put in
    // write-ahead-log mode (file).
    // InUse: another copy of the program, holder, holds the folder's lock.
    enum Kind { Nothing, Empty, Leftover, Project, Foreign, DatabaseInUse, Wal, InUse };
    Kind kind = Nothing;
    QString file;
    ProjectLock::Holder holder = {};
};

using regularfile::Head;

// A marker's first bytes: nothing, or the program's marker text.
bool isOwnMarker(const Head &head)
{
    return head.whole && isProgramsMarker(head.bytes);
}

std::optional<Head> markerHead(int parentFd, const QString &marker)
{
    return regularfile::headAt(parentFd, QFile::encodeName(QFileInfo(marker).fileName()), 512);
}

// Whether one of the files that open a folder is the program's marker.
bool ownMarkerAmong(const QStringList &files)
{
    return std::any_of(files.cbegin(), files.cend(), [](const QString &file) {
        const UniqueFd parent = openParent(file);
        const std::optional<Head> head = parent ? markerHead(parent.get(), file) : std::nullopt;
        return head && isOwnMarker(*head);
    });
}

// Whether the file path is one of files (the same file, however spelt).
bool sameFileAmong(const QString &path, const QStringList &files)
{
    struct stat chosen;
    if (::stat(QFile::encodeName(path).constData(), &chosen) != 0)
        return false;
    return std::any_of(files.cbegin(), files.cend(), [&chosen](const QString &file) {
        struct stat st;
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 && st.st_dev == chosen.st_dev
               && st.st_ino == chosen.st_ino;
    });
}

// Judges the folder dir that the marker chosen names, by the one rule of
// what a project folder may hold and by what the files under the
// program's names hold, writing nothing; marked: a file that opens it is
// the program's marker (the one chosen, which may not exist yet, decides
// nothing of the folder). A folder with nothing but a lock in it is empty;
// one holding only what a killed save to a new folder leaves there before
// its database (image folders without pictures, a version file or its
// staging file, a lock), with no marker opening it, is taken as a new
// target. The program's project holds the program's texts (version,
// generation mark) where they are, and a database that is not another
// program's: one with a project's tables, none, or, where marked, one that
// cannot be read (a damaged project is replaced as any other). A text of
// another kind under the program's names, a database of another program's
// (judged by what it holds, whatever lies beside it), or (not marked)
// bytes that are no database, is the user's: not the program's; so is an
// entry not of the program's names (the first found is named), and the
// marker chosen where it holds what the program does not write there (it
// would be written over). A database another program holds a lock on is
// in use.
Found lookAt(const FolderLook &look, const QString &dir, const QString &marker, bool marked)
{
    const FolderContents &c = look.contents;
    if (c.kind == FolderContents::Missing)
        return {};
    if (c.kind != FolderContents::Folder)
        return {Found::Foreign, {}};
    const UniqueFd parent = openParent(marker);
    if (!parent)
        return {Found::Foreign, {}};
    struct stat st;
    const bool chosenExists = ::fstatat(parent.get(), QFile::encodeName(QFileInfo(marker).fileName()).constData(),
                                        &st, AT_SYMLINK_NOFOLLOW) == 0
                              || errno != ENOENT;
    if (chosenExists) {
        const std::optional<Head> head = markerHead(parent.get(), marker);
        if (!head || !isOwnMarker(*head))
            return {Found::Foreign, marker};
    }
    if (!c.ownOnly)
        return {Found::Foreign, c.foreign.isEmpty() ? QString() : dir + QLatin1Char('/') + c.foreign};
    if (c.empty)
        return {Found::Empty, {}};
    if (!look.opened)
        return {Found::Foreign, {}};
    if (!look.ownVersion)
        return {Found::Foreign, dir + QStringLiteral("/version")};
    // A mark, also one past the order's bound (damaged: never the newest).
    if (look.mark.kind == GenerationMark::Damaged)
        return {Found::Foreign, dir + QLatin1Char('/') + generationFileName()};
    if (c.database) {
        const QString db = dir + QStringLiteral("/panel.db");
        using Database = FolderLook::Database;
        // A first page not yet written is what a hot journal's rollback restores.
        const bool noDatabase = look.database == Database::NoDatabase || look.database == Database::Unreadable;
        if (noDatabase && !marked)
            return {Found::Foreign, db};
        if (look.database == Database::Wal && marked)
            return {Found::Wal, db};
        if (look.database == Database::Wal || look.database == Database::Others)
            return {Found::Foreign, db};
        if (look.database == Database::InUse)
            return {Found::DatabaseInUse, db, ProjectLock::processHolder(look.look.lockHolder)};
    }
    if (!c.pictures && !c.anyDatabase && !marked)
        return {Found::Leftover, {}};
    return {c.isProjectFolder() ? Found::Project : Found::Foreign, {}};
}

Found lookAt(const QString &dir, const QString &marker)
{
    return lookAt(lookAtFolder(dir), dir, marker, ownMarkerAmong(DatabaseHandler::markersOpening(dir)));
}

// What a Save As does with its target folder, by the rule above
// SaveTransaction: saved, replaced as the file dialog confirmed, replaced
// once the installer confirms it, or refused.
SaveTransaction::Verdict decide(const Found &found, bool confirmedByDialog)
{
    switch (found.kind) {
    case Found::Nothing:
    case Found::Empty:
    case Found::Leftover:
        return SaveTransaction::Verdict::Save;
    case Found::Project:
        return confirmedByDialog ? SaveTransaction::Verdict::Replace : SaveTransaction::Verdict::Confirm;
    case Found::Foreign:
    case Found::DatabaseInUse:
    case Found::Wal:
    case Found::InUse:
        break;
    }
    return SaveTransaction::Verdict::Refuse;
}

// The copy of the program that holds the lock of the folder dir, where
// one does (not this one).
std::optional<ProjectLock::Holder> copyHolding(DatabaseHandler &handler, const QString &dir)
{
    if (handler.held().covers(dir))
        return std::nullopt;
    const ProjectLock::Look look = ProjectLock::lookIn(dir);
    if (look.state != ProjectLock::Look::Held)
        return std::nullopt;
    return look.holder;
}

// What a Save As onto target finds at its folder before its lock, which the
// files in opening open (the look into it kept in look).
Found lookAtTarget(DatabaseHandler &handler, const SaveTarget &target, const QStringList &opening,
                   std::optional<FolderLook> &look)
{
    const QString &dir = target.dir;
    // A folder another copy of the program holds is in use, whatever a look
    // into it finds while that copy writes there (its files come and go):
    // the lock decides, before the walk and after one that finds it foreign.
    if (const std::optional<ProjectLock::Holder> holder = copyHolding(handler, dir))
        return {Found::InUse, {}, *holder};
    const QFileInfo marker(target.marker);
    if (marker.isSymLink() || marker.isDir())
        return {Found::Foreign, {}};
    if (handler.held().covers(dir))
        return {Found::Project, {}};
    if (!look)
        look = lookAtFolder(dir);
    const Found found = lookAt(*look, dir, target.marker, ownMarkerAmong(opening));
    if (decide(found, false) != SaveTransaction::Verdict::Refuse)
        return found;
    if (const std::optional<ProjectLock::Holder> holder = copyHolding(handler, dir))
        return {Found::InUse, {}, *holder};
    return found;
}

// Why a save refuses the folder dir, in which it found what found says.
SaveTransaction::Failure refusal(const QString &dir, const Found &found)
{
    if (found.kind == Found::Wal)
        return savefailure::WalDatabase{dir, found.file};
    if (found.kind == Found::InUse)
        return savefailure::InUse{dir, found.holder, {}};
    if (found.kind != Found::DatabaseInUse)
        return savefailure::ForeignFolder{dir, found.file};
    // A copy of the program reads the database while it opens the project
    // or looks at it before a save, before or after it holds the lock.
    if (ProjectLock::runsThisProgram(found.holder.pid))
        return savefailure::InUse{dir, found.holder, found.file};
    return savefailure::DatabaseInUse{dir, found.file, found.holder};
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

SaveTarget SaveTarget::openFolder(const QString &projectDir, const QString &named)
{
    SaveTarget t;
    t.inPlace = true;
    t.path = projectDir;
    t.dir = projectDir;
    t.named = named.isEmpty() ? DatabaseHandler::markerNamedBy(projectDir) : named;
    return t;
}

SaveTarget SaveTarget::saveAs(const QString &marker, bool confirmed)
{
    SaveTarget t;
    t.path = marker;
    t.marker = marker;
    t.named = marker;
    t.confirmed = confirmed;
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
    t.named = t.marker;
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

SaveTransaction::SaveTransaction(DatabaseHandler &handler, const SaveTarget &target)
    : m_handler(handler)
    , m_target(target)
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

bool SaveTransaction::fail(Failure failure)
{
    m_failure = std::move(failure);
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
    // short never stands at the name for the panel to read; the open
    // project's own folder saved under another marker is replaced as any
    // other project is, so that nothing of it changes before the commit.
    return m_claimed == Target::Replacing || m_claimed == Target::OwnFolder || (m_target.copy && savesIntoItsOwn());
}

bool SaveTransaction::check()
{
    m_verdict = Verdict::Save;
    const QString &dir = m_target.dir;
    if (dir.isEmpty())
        return fail(savefailure::EmptyName{m_target.path});
    if (!checkFileNames())
        return false;
    if (m_target.inPlace)
        return checkDatabaseFree();
    // The open project's own folder is written as a save in place writes it.
    if (m_handler.held().covers(dir) && !checkDatabaseFree())
        return false;
    m_opening = DatabaseHandler::markersOpening(dir);
    // The file dialog asked about the marker chosen only where it existed;
    // a copy replaces the disk's earlier copy by its own rule.
    const bool confirmed = m_target.copy || (m_target.confirmed && sameFileAmong(m_target.marker, m_opening));
    const Found found = lookAtTarget(m_handler, m_target, m_opening, m_look);
    m_verdict = decide(found, confirmed);
    if (m_verdict != Verdict::Refuse)
        return true;
    m_failure = refusal(dir, found);
    return false;
}

std::optional<QStringList> SaveTransaction::replacementToConfirm() const
{
    if (m_verdict != Verdict::Confirm)
        return std::nullopt;
    return m_opening;
}

bool SaveTransaction::checkDatabaseFree()
{
    const std::optional<qint64> pid = databaseLockHolder(m_target.dir);
    if (!pid)
        return true;
    m_failure = refusal(m_target.dir, {Found::DatabaseInUse, m_target.dir + QStringLiteral("/panel.db"),
                                       ProjectLock::processHolder(*pid)});
    return false;
}

bool SaveTransaction::checkFileNames()
{
    const auto clash = DatabaseHandler::screensaverNameClash();
    if (!clash)
        return true;
    return fail(savefailure::NameClash{clash->first, clash->second});
}

bool SaveTransaction::lockTarget()
{
    const QString &dir = m_target.dir;
    switch (m_takeOver ? m_hold.takeOver(dir, *m_takeOver) : m_hold.lock(dir)) {
    case ProjectLock::Taken:
        return true;
    case ProjectLock::InUse:
        return fail(savefailure::InUse{dir, m_hold.holder(), {}});
    case ProjectLock::NotAFile:
        return fail(savefailure::LockFile{ProjectLock::pathIn(dir)});
    case ProjectLock::Unavailable:
        return fail(savefailure::ReadOnly{dir, m_hold.projectLock().refusal()});
    }
    return fail(savefailure::Folder{ProjectLock::pathIn(dir), {}});
}

bool SaveTransaction::claimTarget()
{
    const QString &dir = m_target.dir;
    // The open project's own folder is held already, unless its lock file
    // was replaced or removed: another program has taken the project over
    // and this one writes nothing there.
    if (m_handler.held().covers(dir)) {
        if (!m_handler.held().projectLock().stillOwn())
            return fail(savefailure::TakenOver{dir});
        m_claimed = m_target.inPlace ? Target::InPlace : Target::OwnFolder;
        return true;
    }
    if (!m_target.inPlace) {
        // One mkdir: whoever makes the folder made it; for everyone else it exists.
        int error = safefile::checkpoint(safefile::Step::Create, dir);
        if (error == 0 && ::mkdir(QFile::encodeName(dir).constData(), 0777) != 0)
            error = errno;
        if (error == 0)
            m_claimed = Target::MadeHere;
        else if (error != EEXIST)
            return fail(savefailure::Folder{dir, qt_error_string(error)});
    }
    // Another program that has the target open keeps it as it is.
    if (!lockTarget())
        return false;
    if (m_claimed == Target::MadeHere)
        return true;
    if (m_target.inPlace) {
        m_claimed = Target::InPlace;
        return true;
    }
    const Found found = lookAt(dir, m_target.marker);
    switch (found.kind) {
    case Found::Empty:
        m_claimed = Target::WasEmpty;
        return true;
    case Found::Leftover:
        m_claimed = Target::Leftover;   // nobody holds it: what a killed save left is this save's now
        return true;
    case Found::Project:
        // The new project is built beside it and takes its place once
        // complete: a failure leaves the project as it was, a damaged one too.
        m_claimed = Target::Replacing;
        return true;
    case Found::Nothing:
    case Found::Foreign:
    case Found::DatabaseInUse:
    case Found::Wal:
    case Found::InUse:
        break;
    }
    m_failure = refusal(dir, found);
    return false;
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
        return fail(savefailure::Folder{dir, {}});
    const QString buildDir = builtBeside() ? m_built.folder().path() : dir;
    if (!DatabaseHandler::makeProjectDirs(buildDir))
        return fail(savefailure::Folder{dir, {}});
    ProjectHold &into = written();
    if (into.folder().path() != buildDir || !into.folder().isOpen())
        into.openFolder(buildDir);

    const QString versionFile = buildDir + QStringLiteral("/version");
    QString reason;
    if (!writeWhole(versionFile, versionText(), &reason))
        return fail(savefailure::Version{{versionFile, reason}});

    const QString dbFile = buildDir + QStringLiteral("/panel.db");
    // A database another name also reaches (a copy made with hard links)
    // is never written through: the project gets a file of its own first.
    if (!DatabaseHandler::ownDatabaseFiles(into.folder().fd(), buildDir, &reason))
        return fail(savefailure::Database{dbFile, reason});
    if (!m_handler.connectDatabase(dbFile, DatabaseHandler::Quietly, DatabaseHandler::ReadWrite, &reason))
        return fail(savefailure::Connect{dbFile, reason});
    return true;
}

bool SaveTransaction::commit(const Parameter_S &record)
{
    if (m_state != State::Staged)
        return false;
    // The file chosen is there before the commit: a new one as the stub of
    // a marker, one that was there as it was; the marker staged beside it
    // takes its name after the commit. So a save killed after its commit is
    // reached by the file chosen, and the stub of one killed before tells
    // the next clean-up there to take it away (settleUnfinishedMarkers()).
    if (!stageMarker())
        return false;
    // The folder written is marked above every folder of its project
    // before its database commits: the commit makes it the newest save.
    if (!markTarget())
        return false;
    // Built beside a project, the project it replaces is recorded first:
    // only over that very project is it ever put back.
    if (builtBeside() && !recordTarget())
        return false;
    ProjectFolder &folder = written().folder();
    if (!m_handler.exportsql(record, folder)) {
        qCDebug(lcProject) << "save failed:" << m_handler.lastErrors();
        return fail(savefailure::Database{QString(), m_handler.lastErrors().join(QLatin1Char('\n'))});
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
    if (!placeMarker())
        return false;
    if (builtBeside() && !replaceTarget(readBack, unplaced))
        return false;
    // Every other leftover of interrupted saves goes.
    m_keptBeside = hold().folder().removeLeftovers(stagedFiles(unplaced), m_target.copy ? ProjectFolder::Beside::Copy
                                                                                           : ProjectFolder::Beside::Project);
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
    const bool ownFolder = savesIntoItsOwn() || builtBeside();
    const bool unplacedOnCopy = m_target.copy && !unplaced.isEmpty();
    if (ownFolder && (!listLeft.isEmpty() || unplacedOnCopy)) {
        QStringList targets;
        for (const PendingFile &f : unplaced)
            targets << f.target;
        return fail(savefailure::Unfinished{m_target.dir, listLeft, full, targets.join(QLatin1Char('\n'))});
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
    switch (replaceFolder(m_hold, m_built, dir, &reason, &aside, &m_keptAside)) {
    case Replaced::Failed:
        return fail(savefailure::Replace{dir, reason, {}, {}});
    case Replaced::OldAside: {
        // A folder made at the name meanwhile (a sync client) holding what
        // the program does not write keeps the old project from it.
        const FolderContents c = folderContents(dir);
        QString foreign;
        if (c.kind == FolderContents::Folder && !c.ownOnly)
            foreign = c.foreign.isEmpty() ? dir : dir + QLatin1Char('/') + c.foreign;
        return fail(savefailure::Replace{dir, reason, aside, foreign});
    }
    case Replaced::LockLost:
        // Saved, but another program may have the folder now: nothing more
        // is done there, and nothing may take it away.
        m_hold.release();
        m_state = State::Lost;
        return fail(savefailure::LockLost{dir});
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

bool SaveTransaction::stageMarker()
{
    if (m_target.inPlace)
        return true;
    const QString &marker = m_target.marker;
    QString reason;
    // What saves killed before their commit left of the file chosen goes
    // first (its stub, and their staged markers, which they wrote holding
    // the lock of the folder it opens, held here now).
    const QFileInfo chosen(marker);
    if (const UniqueFd parent = openParent(marker))
        settleUnfinishedMarkers(parent.get(), chosen.path(), m_target.dir);
    struct stat st;
    const bool isNew = ::lstat(QFile::encodeName(marker).constData(), &st) != 0 && errno == ENOENT;
    if (chosen.isSymLink())
        reason = QStringLiteral("%1 is a symbolic link").arg(marker);
    else if (keepOld(marker, &m_oldMarker, &reason)
             && m_marker.stage(marker, markerText(QDateTime::currentDateTime()), &reason, &isProgramsMarker)) {
        if (!isNew)
            return true;
        // A new one is there from now on, as its stub; the rollback takes
        // it away.
        m_markerWritten = true;
        if (writeWhole(marker, markerStub(), &reason))
            return true;
    }
    return fail(savefailure::Marker{{marker, reason}});
}

bool SaveTransaction::placeMarker()
{
    if (m_target.inPlace)
        return true;
    QString reason;
    if (!m_marker.place(&reason))
        return fail(savefailure::Marker{{m_target.marker, reason}});
    m_markerWritten = true;
    return true;
}

bool SaveTransaction::recordTarget()
{
    QString reason;
    QSqlDatabase db = m_handler.database();
    if (recordReplaced(db, projectIdentity(m_target.dir), &reason))
        return true;
    return fail(savefailure::Database{m_built.folder().path() + QStringLiteral("/panel.db"), reason});
}

bool SaveTransaction::markTarget()
{
    QString reason;
    if (builtBeside()) {
        // A folder of this save's own, taken away by a rollback.
        const QString built = m_built.folder().path();
        return markGeneration(built, m_target.dir, &reason)
               || fail(savefailure::Generation{{built + QLatin1Char('/') + generationFileName(), reason}});
    }
    const QString mark = m_target.dir + QLatin1Char('/') + generationFileName();
    if (!keepOld(mark, &m_oldMark, &reason) || !markGeneration(m_target.dir, m_target.dir, &reason))
        return fail(savefailure::Generation{{mark, reason}});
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
    // A new marker goes before the staged copy that tells whose it is.
    putBack(m_markerWritten, m_target.marker, m_oldMarker);
    m_marker.discard();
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

bool writeKilledSavesMarker(const QString &marker)
{
    struct stat st;
    if (::lstat(QFile::encodeName(marker).constData(), &st) == 0 || errno != ENOENT)
        return false;
    // Every writer of this marker held the lock of the folder it names, held
    // by the caller now: what they left at its staging name, a marker or
    // nothing yet, goes.
    QString reason;
    if (!writeWhole(marker, SaveTransaction::markerText(QDateTime::currentDateTime()), &reason, &isProgramsMarker)) {
        qCDebug(lcProject) << "marker of a killed save not written:" << marker << reason;
        return false;
    }
    qCDebug(lcProject) << "killed save given its marker:" << marker;
    return true;
}

bool completeKilledSave(ProjectHold &hold, const QString &dir, const QString &marker)
{
    QString reason;
    // Written only through files of its own (not a copy made with hard links).
    bool done = DatabaseHandler::ownDatabaseFiles(hold.folder().fd(), dir, &reason);
    if (done) {
        withDatabaseIn(dir, DatabaseAccess::ReadWrite, [&](QSqlDatabase &db) {
            done = db.isOpen() && finishPendingFiles(db, hold.folder(), nullptr, &reason);
        });
    }
    if (!done)
        qCDebug(lcProject) << "pictures of a killed save not finished:" << dir << reason;
    return writeKilledSavesMarker(marker) && done;
}

} // namespace project
