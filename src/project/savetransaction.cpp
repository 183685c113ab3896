#include "project/savetransaction.h"

#include "model/fatnames.h"
#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/savedimages.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/databaselook.h"
#include "project/folderlook.h"
#include "project/folderreplacement.h"
#include "project/killedsaves.h"
#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlog.h"
#include "project/storedname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace project {

namespace {

using Written = SaveTransaction::Written;

// The file at path, where there is one (a link is not followed), kept in
// *at for a rollback to put back once it is written over; false when it
// cannot be read.
bool keepOld(const QString &path, Written *at, QString *errorText)
{
    *at = SaveTransaction::Untouched{};
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorText = file.errorString();
        return false;
    }
    *at = SaveTransaction::Kept{file.readAll()};
    return true;
}

// What at becomes once the save wrote at its name: written over what it
// kept, else made there.
Written afterWrite(const Written &at)
{
    if (const auto *kept = std::get_if<SaveTransaction::Kept>(&at))
        return SaveTransaction::Over{kept->old};
    return SaveTransaction::Made{};
}

// Puts back the file at path as it was before the save wrote it (at).
void putBack(const QString &path, const Written &at)
{
    QString reason;
    if (const auto *over = std::get_if<SaveTransaction::Over>(&at))
        writeWhole(path, over->old, &reason);
    else if (std::holds_alternative<SaveTransaction::Made>(at))
        QFile::remove(path);
}

// What the file at path holds, as a marker's parser reads it; none where
// it is no regular file or cannot be read whole.
std::optional<MarkerBytes> markerBytesAt(const QString &path)
{
    const UniqueFd parent = openParent(path);
    const std::optional<regularfile::Head> head =
        parent ? regularfile::headAt(parent.get(), QFile::encodeName(QFileInfo(path).fileName()), 512) : std::nullopt;
    return head && head->whole ? std::optional(markerBytesOf(head->bytes)) : std::nullopt;
}

// Whether the file at path holds what the program leaves at a marker's
// name: its text, a stub, or nothing yet.
bool holdsProgramsMarker(const QString &path)
{
    const std::optional<MarkerBytes> bytes = markerBytesAt(path);
    return bytes && *bytes != MarkerBytes::Other;
}

// What the file chosen is: missing, the program's marker (or empty), or
// what the program does not write there (a save would write over it).
enum class Chosen { Missing, Marker, Others };
Chosen chosenFile(const QString &marker)
{
    struct stat st;
    if (::lstat(QFile::encodeName(marker).constData(), &st) != 0 && errno == ENOENT)
        return Chosen::Missing;
    return holdsProgramsMarker(marker) ? Chosen::Marker : Chosen::Others;
}

// A look's finding of kind, naming file (and holder, the one that holds
// what it names, or to, where a link leads).
TargetLook finding(TargetLook::Kind kind, const QString &file = QString(), const ProjectLock::Holder &holder = {},
                   const QString &to = QString())
{
    TargetLook found;
    found.kind = kind;
    found.file = file;
    found.holder = holder;
    found.linkTo = to;
    return found;
}

using Others = FolderLook::Others;

// What the folder dir is (folderIs(), by the look at it and what opens
// it), writing nothing, as a Save As takes it: nothing there,
// an empty folder, what a save killed before its commit left (a new target,
// no marker opening it), the program's project (one of nothing saved
// included: a save may replace it), or the user's, naming what of it is
// not the program's (a database another program holds a lock on: in use).
TargetLook folderAsTarget(const FolderLook &look, const QString &dir, OpenedBy opener)
{
    const FolderIs is = folderIs(look, opener);
    const Others others = look.others(opener);
    const QString named = others.file.isEmpty() ? QString() : dir + QLatin1Char('/') + others.file;
    switch (is) {
    case FolderIs::Missing:
        return {};
    case FolderIs::Empty:
        return finding(TargetLook::Empty);
    case FolderIs::Leftovers:
        return finding(TargetLook::Leftover);
    case FolderIs::Unsaved:
    case FolderIs::Uncommitted:
    case FolderIs::Saved:
    case FolderIs::Project: {
        TargetLook found = finding(TargetLook::Project);
        found.mark = look.mark;
        found.is = is;
        return found;
    }
    case FolderIs::Installers:
        break;
    }
    if (others.kind == Others::Wal)
        return finding(opener == OpenedBy::ProgramsMarker ? TargetLook::Wal : TargetLook::Foreign, named);
    if (others.kind == Others::DatabaseInUse)
        return finding(TargetLook::DatabaseInUse, named, ProjectLock::processHolder(look.look.lockHolder));
    return finding(TargetLook::Foreign, named);
}

// What the rule above SaveTransaction makes of what a look found, with
// what the installer confirmed; a copy replaces the disk's earlier copy by
// its own rule.
using Verdict = SaveTransaction::Verdict;
Verdict decide(const TargetLook &found, const std::optional<TargetLook> &confirmed, bool copy)
{
    const bool covered = copy || (confirmed && confirmed->covers(found));
    switch (found.kind) {
    case TargetLook::Nothing:
    case TargetLook::Empty:
    case TargetLook::Leftover:
        return found.chosenExists && !covered ? Verdict::Confirm : Verdict::Save;
    case TargetLook::Project:
        return covered ? Verdict::Replace : Verdict::Confirm;
    case TargetLook::Foreign:
    case TargetLook::Link:
    case TargetLook::DatabaseInUse:
    case TargetLook::Wal:
    case TargetLook::InUse:
        break;
    }
    return Verdict::Refuse;
}

// The copy of the program that holds the lock of the folder dir, where
// one does (not this one).
std::optional<ProjectLock::Holder> copyHolding(DatabaseHandler &handler, const QString &dir)
{
    if (handler.held().covers(dir))
        return std::nullopt;
    const ProjectLock::Look look = ProjectLock::lookIn(dir);
    return look.state == ProjectLock::Look::Held ? std::optional(look.holder) : std::nullopt;
}

// What a Save As onto target finds, by one look: the folder and the file
// chosen where either is a link (whatever it leads to, the open project's
// folder too), the copy of the program that holds the folder (but under
// the save's own lock), the file chosen, what the folder holds and the
// files that open it.
TargetLook lookAtTarget(DatabaseHandler &handler, const SaveTarget &target, bool underLock)
{
    const QString &dir = target.dir;
    for (const QString &path : {dir, target.marker}) {
        const QFileInfo info(path);
        if (info.isSymLink())
            return finding(TargetLook::Link, path, {}, info.symLinkTarget());
    }
    // A folder another copy of the program holds is in use, whatever a look
    // into it finds while that copy writes there (its files come and go):
    // the lock decides, before the walk and after one that refuses it.
    const auto holding = [&]() -> std::optional<TargetLook> {
        if (underLock)
            return std::nullopt;
        const std::optional<ProjectLock::Holder> holder = copyHolding(handler, dir);
        if (!holder)
            return std::nullopt;
        return finding(TargetLook::InUse, {}, *holder);
    };
    if (const std::optional<TargetLook> inUse = holding())
        return *inUse;
    const Chosen chosen = chosenFile(target.marker);
    if (chosen == Chosen::Others)
        return finding(TargetLook::Foreign, target.marker);
    QStringList opening = DatabaseHandler::markersOpening(dir);
    TargetLook found;
    if (handler.held().covers(dir)) {
        found.kind = TargetLook::Project;
        found.is = FolderIs::Project;
        found.mark = generationMarkIn(dir);
    } else {
        const FolderLook look = lookAtFolder(dir);
        // Where nothing is saved, a stub opens nothing: its save was killed
        // before its commit, and the next save there takes it away
        // (settleUnfinishedMarkers()).
        const FolderIs is = folderIs(look, OpenedBy::ProgramsMarker);
        if (is == FolderIs::Empty || is == FolderIs::Unsaved)
            opening.removeIf([](const QString &file) { return markerBytesAt(file) == MarkerBytes::Stub; });
        const bool marked = std::any_of(opening.cbegin(), opening.cend(), &holdsProgramsMarker);
        found = folderAsTarget(look, dir, marked ? OpenedBy::ProgramsMarker : OpenedBy::Nothing);
        if (decide(found, std::nullopt, false) == Verdict::Refuse) {
            if (const std::optional<TargetLook> inUse = holding())
                return *inUse;
        }
    }
    found.chosenExists = chosen == Chosen::Marker;
    found.opening = opening;
    // What is seen of a folder the save may put its own in the place of
    // (a project, and on a copy any), by which it is known again
    // (TargetLook::covers(), replaceFolder()).
    if (found.kind == TargetLook::Project || target.copy)
        found.seen = folderSeen(dir);
    return found;
}

// Why a save refuses the folder dir, in which it found what found says.
SaveTransaction::Failure refusal(const QString &dir, const TargetLook &found)
{
    switch (found.kind) {
    case TargetLook::Wal:
        return savefailure::WalDatabase{dir, found.file};
    case TargetLook::InUse:
        return savefailure::InUse{dir, found.holder, {}};
    case TargetLook::Link:
        return savefailure::Link{found.file, found.linkTo};
    case TargetLook::DatabaseInUse:
        // A copy of the program reads the database while it opens the project
        // or looks at it before a save, before or after it holds the lock.
        if (ProjectLock::runsThisProgram(found.holder.pid))
            return savefailure::InUse{dir, found.holder, found.file};
        return savefailure::DatabaseInUse{dir, found.file, found.holder};
    case TargetLook::Nothing:
        // Gone under a lock just taken.
        return savefailure::Folder{dir, {}};
    case TargetLook::Empty:
    case TargetLook::Leftover:
    case TargetLook::Project:
    case TargetLook::Foreign:
        break;
    }
    return savefailure::ForeignFolder{dir, found.file};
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

SaveTarget SaveTarget::saveAs(const QString &marker)
{
    SaveTarget t;
    t.path = marker;
    t.marker = marker;
    t.named = marker;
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

bool SaveTarget::onDiskChosen() const
{
    struct stat st;
    return ::stat(QFile::encodeName(QFileInfo(dir).path()).constData(), &st) == 0 && st.st_dev == device;
}

bool TargetLook::covers(const TargetLook &found) const
{
    if (found.chosenExists && !chosenExists)
        return false;
    if (found.kind != Project)
        return true;
    const bool sameMark = mark.kind == found.mark.kind && mark.number == found.mark.number;
    const bool named = std::all_of(found.opening.cbegin(), found.opening.cend(),
                                   [this](const QString &file) { return opening.contains(file); });
    return kind == Project && seen == found.seen && sameMark && named;
}

SaveTarget SaveTarget::disk(const QString &diskFolder)
{
    QString disk = diskFolder;
    if (!disk.endsWith(QLatin1Char('/')))
        disk += QLatin1Char('/');
    SaveTarget t = saveAs(disk + QStringLiteral("project.prj"));
    t.copy = true;
    struct stat st;
    if (::stat(QFile::encodeName(QFileInfo(t.dir).path()).constData(), &st) == 0)
        t.device = st.st_dev;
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

bool SaveTransaction::fail(Failure failure)
{
    m_failure = std::move(failure);
    return false;
}

bool SaveTransaction::onDisk()
{
    return !m_target.copy || m_target.onDiskChosen()
           || fail(savefailure::Folder{QFileInfo(m_target.dir).path(),
                                       QCoreApplication::translate("SaveTransaction", "the disk is no longer there")});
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
    // short never stands at the name for the panel to read. The open
    // project's own folder saved under another marker is written in place
    // (what else it holds stays where it is), its commit the database's.
    return m_claimed == Target::Replacing || (m_target.copy && savesIntoItsOwn());
}

bool SaveTransaction::check()
{
    m_failure = Failure();
    m_verdict = Verdict::Refuse;
    const QString &dir = m_target.dir;
    if (dir.isEmpty())
        return fail(savefailure::EmptyName{m_target.path});
    if (!checkFileNames())
        return false;
    if (m_target.inPlace) {
        if (!checkDatabaseFree())
            return false;
        m_verdict = Verdict::Save;
        return true;
    }
    // The open project's own folder is written as a save in place writes it.
    if (m_handler.held().covers(dir) && !QFileInfo(dir).isSymLink() && !checkDatabaseFree())
        return false;
    return judge(lookAtTarget(m_handler, m_target, false));
}

bool SaveTransaction::judge(const TargetLook &found)
{
    m_found = found;
    m_verdict = decide(found, m_confirmed, m_target.copy);
    if (m_verdict != Verdict::Refuse)
        return true;
    return fail(refusal(m_target.dir, found));
}

std::optional<TargetLook> SaveTransaction::toConfirm() const
{
    if (m_verdict != Verdict::Confirm)
        return std::nullopt;
    return m_found;
}

void SaveTransaction::confirm(const TargetLook &confirmed)
{
    m_confirmed = confirmed;
    m_startedOver = false;
    if (m_verdict == Verdict::Confirm)
        m_verdict = decide(m_found, m_confirmed, m_target.copy);
}

bool SaveTransaction::checkDatabaseFree()
{
    const std::optional<qint64> pid = databaseLockHolder(m_target.dir);
    if (!pid)
        return true;
    m_failure = refusal(m_target.dir, finding(TargetLook::DatabaseInUse, m_target.dir + QStringLiteral("/panel.db"),
                                              ProjectLock::processHolder(*pid)));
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
    const bool own = m_handler.held().covers(dir) && (m_target.inPlace || !QFileInfo(dir).isSymLink());
    if (own) {
        if (!m_handler.held().projectLock().stillOwn())
            return fail(savefailure::TakenOver{dir});
    } else {
        if (!m_target.inPlace) {
            // One mkdir: whoever makes the folder made it; for everyone else it exists.
            int error = safefile::checkpoint(safefile::Step::Create, dir);
            if (!onDisk())
                return false;
            if (error == 0 && ::mkdir(QFile::encodeName(dir).constData(), 0777) != 0)
                error = errno;
            if (error == 0)
                m_claimed = Target::MadeHere;
            else if (error == EROFS && m_target.copy)
                return fail(savefailure::ReadOnly{dir, {ProjectLock::Refusal::Folder, EROFS, {}, {}}});
            else if (error != EEXIST)
                return fail(savefailure::Folder{dir, qt_error_string(error)});
        }
        // Another program that has the target open keeps it as it is.
        if (!lockTarget())
            return false;
    }
    if (m_target.inPlace) {
        m_claimed = Target::InPlace;
        return true;
    }
    // The look under the lock decides, by the same rule, with what the
    // installer confirmed.
    if (!judge(lookAtTarget(m_handler, m_target, true)))
        return false;
    switch (*m_verdict) {
    case Verdict::Confirm:
        return fail(savefailure::Unconfirmed{dir});
    case Verdict::Replace:
        // The new project is built beside it and takes its place once
        // complete: a failure leaves the project as it was, a damaged one too.
        m_claimed = own ? Target::OwnFolder : Target::Replacing;
        return true;
    case Verdict::Save:
        if (m_found.kind == TargetLook::Nothing)
            return fail(savefailure::Folder{dir, {}});   // gone as it was locked
        // Nobody holds it: what a killed save left is this save's now.
        if (m_claimed != Target::MadeHere)
            m_claimed = m_found.kind == TargetLook::Empty ? Target::WasEmpty : Target::Leftover;
        return true;
    case Verdict::Refuse:
        break;
    }
    return false;
}

bool SaveTransaction::stage()
{
    if (m_state != State::Idle || (!m_verdict && !check()) || m_verdict == Verdict::Refuse)
        return false;
    // Nothing is written before the installer confirmed what it replaces.
    if (m_verdict == Verdict::Confirm)
        return fail(savefailure::Unconfirmed{m_target.dir});
    m_state = State::Staged;
    if (!claimTarget()) {
        // What the claim took is let go; once confirmed, the save stages again.
        if (m_failure.is<savefailure::Unconfirmed>())
            startOver();
        return false;
    }
    const QString &dir = m_target.dir;
    // Built beside it, what it replaces is recorded as the look under the
    // lock finds it: its database read this once.
    if (builtBeside())
        m_found.replaced = projectIdentity(dir);
    if (!onDisk())
        return false;
    if (builtBeside() && !makeReplacementFolder(dir, m_built))
        return fail(savefailure::Folder{dir, {}});
    const QString buildDir = builtBeside() ? m_built.folder().path() : dir;
    if (!onDisk())
        return false;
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

void SaveTransaction::startOver()
{
    rollback();
    m_state = State::Idle;
    m_claimed = Target::Unclaimed;
    m_markerAt = Untouched{};
    m_markAt = Untouched{};
}

bool SaveTransaction::commit(const Parameter_S &record)
{
    if (m_state != State::Staged)
        return false;
    // The file chosen is there before the commit: a new one as the stub of
    // a marker, one that was there as it was; the marker staged beside it
    // takes its name after the commit. So a save killed after its commit is
    // reached by the file chosen, and the stub of one killed before, by the
    // record that it is this save's, tells the next clean-up there to take
    // it away (settleUnfinishedMarkers()).
    if (!onDisk() || !stageMarker())
        return false;
    // The folder written is marked above every folder of its project
    // before its database commits: the commit makes it the newest save.
    if (!markTarget())
        return false;
    // Built beside a project, the project it replaces is recorded first:
    // only over that very project is it ever put back.
    if (builtBeside() && !recordTarget())
        return false;
    std::optional<Parameter_S> readBack;
    if (!writeRecord(record, &readBack))
        return false;
    // Pictures this save could not put in place stay staged and are read
    // from there.
    QList<PendingFile> unplaced = m_handler.lastUnplaced();
    if (!checkFinished(unplaced))
        return false;
    if (m_claimed == Target::OwnFolder)
        placeMarkerInPlace();
    else if (!placeMarker())
        return false;
    if (builtBeside() && !replaceTarget(readBack, unplaced)) {
        // The folder at the name is not the one confirmed: nothing of this
        // save is left, and it may stage again.
        if (m_failure.is<savefailure::Unconfirmed>())
            startOver();
        return false;
    }
    handOver(unplaced);
    m_state = State::Committed;
    m_saved = std::move(readBack);
    return true;
}

bool SaveTransaction::writeRecord(const Parameter_S &record, std::optional<Parameter_S> *readBack)
{
    ProjectFolder &folder = written().folder();
    // The open project's own folder puts its stub at a new name right
    // before the database's write transaction, recorded with the change
    // counter the database holds then (nothing else commits in it after)
    // and the mark this save gave the folder.
    bool stubFailed = false;
    const auto beforeWrite = [&] {
        const std::optional<quint32> counter = changeCounterAt(folder.fd());
        const GenerationMark mark = generationMarkAt(folder.fd());
        if (!counter) {
            stubFailed = true;
            const QString why = QCoreApplication::translate("SaveTransaction", "no database in rollback-journal mode");
            return fail(savefailure::Database{folder.path() + QStringLiteral("/panel.db"), why});
        }
        stubFailed = !putStub(StubRecord{StubRecord::Own, counter, mark.number});
        return !stubFailed;
    };
    const bool stubDue = std::holds_alternative<StubDue>(m_markerAt);
    if (!m_handler.exportsql(record, folder, stubDue ? beforeWrite : std::function<bool()>())) {
        if (stubFailed)
            return false;
        qCDebug(lcProject) << "save failed:" << m_handler.lastErrors();
        return fail(savefailure::Database{QString(), m_handler.lastErrors().join(QLatin1Char('\n'))});
    }
    // The pictures were numbered anew: the project as saved names their files.
    Parameter_S saved;
    saved.panel = record.panel;
    if (m_handler.readSaved(saved, ProjectPaths{folder.path()}))
        *readBack = std::move(saved);
    m_handler.closeDatabase();
    return true;
}

void SaveTransaction::handOver(const QList<PendingFile> &unplaced)
{
    // Every other leftover of interrupted saves goes. What stays beside it
    // (a complete save it did not replace) the next open names.
    m_markersWritten = removeLeftovers(hold().folder(), stagedFiles(unplaced),
                                       m_target.copy ? ProjectFolder::Beside::Copy : ProjectFolder::Beside::Project)
                           .markers;
    m_unplaced << targetsOf(unplaced);
    hold().setReads(PendingReads(unplaced));
    if (m_target.copy) {
        // The open project stays where it was.
        m_hold.release();
        return;
    }
    if (m_hold.isLocked())
        m_handler.adopt(std::move(m_hold));
    if (!m_target.inPlace)
        m_handler.setProjectPath(m_target.marker, m_target.dir);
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
    if (ownFolder && (!listLeft.isEmpty() || unplacedOnCopy))
        return fail(savefailure::Unfinished{m_target.dir, listLeft, full, targetsOf(unplaced).join(QLatin1Char('\n'))});
    m_listLeft = listLeft;
    m_listLeftFull = full;
    return true;
}

bool SaveTransaction::replaceTarget(std::optional<Parameter_S> &readBack, QList<PendingFile> &unplaced)
{
    const QString &dir = m_target.dir;
    const QString built = m_built.folder().path();
    QString reason;
    QString aside;
    switch (replaceFolder(m_hold, m_built, dir, hold(), m_found.seen, &reason, &aside, &m_keptAside)) {
    case Replaced::Failed:
        return fail(savefailure::Replace{dir, reason, {}, {}, false});
    case Replaced::Unconfirmed:
        // It starts over once, and again only once the installer confirmed
        // anew: where nobody is asked, a folder not the one confirmed twice
        // stops it.
        if (!std::exchange(m_startedOver, true))
            return fail(savefailure::Unconfirmed{dir});
        reason = QCoreApplication::translate("SaveTransaction", "twice, what stood there was not the folder looked at "
                                                                "when the new project was to take its place");
        return fail(savefailure::Replace{dir, reason, {}, {}, false});
    case Replaced::OldAside: {
        // A folder made at the name meanwhile (a sync client) holding what
        // the program does not write keeps the old project from it; so
        // does a project folder put there (a backup put back by hand).
        const FolderLook look = lookAtFolder(dir);
        const QString foreign = look.others(OpenedBy::ProgramsMarker).file;
        const FolderIs is = folderIs(look, OpenedBy::ProgramsMarker);
        return fail(savefailure::Replace{dir, reason, aside,
                                         foreign.isEmpty() ? foreign : dir + QLatin1Char('/') + foreign,
                                         is == FolderIs::Saved || is == FolderIs::Project});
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
    if (readBack)
        savedimages::moveFolder(*readBack, built, dir);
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
    m_markerAt = Untouched{};
    const QString &marker = m_target.marker;
    QString reason;
    // What saves killed before their commit left of the file chosen goes
    // first (the stub one of them recorded putting there, and their staged
    // markers, which they wrote holding the lock of the folder it opens,
    // held here now): a stub left so is no file that was there before this
    // save.
    const QFileInfo chosen(marker);
    if (const UniqueFd parent = openParent(marker))
        settleUnfinishedMarkers(parent.get(), chosen.path(), m_target.dir);
    struct stat st;
    const bool isNew = ::lstat(QFile::encodeName(marker).constData(), &st) != 0 && errno == ENOENT;
    if (chosen.isSymLink())
        reason = QCoreApplication::translate("ProjectFolder", "%1 is a symbolic link").arg(marker);
    else if (keepOld(marker, &m_markerAt, &reason)
             && m_marker.stage(marker, markerText(QDateTime::currentDateTime()), &reason, &isProgramsMarker)) {
        if (!isNew)
            return true;
        // A new one is there from now on, as its stub; in the open
        // project's own folder, which held a committed project, only once
        // its database's counter is known (see writeRecord()).
        if (m_claimed != Target::OwnFolder)
            return onDisk() && putStub(StubRecord{builtBeside() ? StubRecord::Beside : StubRecord::Own, {}, {}});
        m_markerAt = StubDue{};
        return true;
    }
    return fail(savefailure::Marker{{marker, reason}});
}

bool SaveTransaction::putStub(const StubRecord &where)
{
    // Recorded first as this save's (with the folder it writes), on the
    // disk before the stub: only what a save recorded making is ever taken
    // away for it. The rollback takes it away.
    const QString &marker = m_target.marker;
    const QFileInfo chosen(marker);
    const QString record = chosen.path() + QLatin1Char('/') + stubRecordTarget(chosen.fileName());
    QString reason;
    const UniqueFd parent = openParent(marker);
    if (m_stubRecord.stage(record, stubRecordText(where), &reason)
        && (parent && safefile::syncNamesAt(parent.get(), chosen.path(), &reason))) {
        m_markerAt = Made{};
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
    m_markerAt = afterWrite(m_markerAt);
    // The stub is gone: its record says nothing more.
    m_stubRecord.discard();
    return true;
}

void SaveTransaction::placeMarkerInPlace()
{
    // The commit (its journal gone) is on the disk before the marker takes
    // the name. Saved already: where the marker cannot take it, the stub
    // there opens the save all the same.
    QString reason;
    if (!hold().folder().syncRoot(&reason) || !m_marker.place(&reason))
        qCDebug(lcProject) << "marker left as its stub:" << m_target.marker << reason;
    // Committed: the record of its stub says nothing more.
    m_stubRecord.discard();
}

bool SaveTransaction::recordTarget()
{
    QString reason;
    const QString built = m_built.folder().path();
    if (recordReplaced(built, m_found.replaced, &reason))
        return true;
    return fail(savefailure::Generation{{built + QLatin1Char('/') + replacedRecordFileName(), reason}});
}

bool SaveTransaction::markTarget()
{
    QString reason;
    if (builtBeside()) {
        // A folder of this save's own, taken away by a rollback.
        const QString built = m_built.folder().path();
        if (markGeneration(built, m_target.dir, &reason))
            return true;
        return fail(savefailure::Generation{{built + QLatin1Char('/') + generationFileName(), reason}});
    }
    const QString mark = m_target.dir + QLatin1Char('/') + generationFileName();
    if (!keepOld(mark, &m_markAt, &reason) || !markGeneration(m_target.dir, m_target.dir, &reason))
        return fail(savefailure::Generation{{mark, reason}});
    m_markAt = afterWrite(m_markAt);
    return true;
}

void SaveTransaction::rollback()
{
    if (m_state != State::Staged)
        return;
    m_state = State::RolledBack;
    m_handler.closeDatabase();
    // What was written beside and in the target is put back as it was. A
    // stub it put at a new name goes before the staged marker and the
    // record that tell it is this save's; where it cannot, the record stays
    // for the next clean-up there. A copy whose disk is gone writes nothing
    // more there by name (it would go into the folder the disk was mounted
    // on): what it changed there stays, and is said so.
    const auto gone = [this] { return m_target.copy && !m_target.onDiskChosen(); };
    if (std::holds_alternative<Made>(m_markerAt)) {
        const QString &stub = m_target.marker;
        if (safefile::checkpoint(safefile::Step::Remove, stub) == 0 && QFile::remove(stub))
            m_stubRecord.discard();
        else
            m_stubRecord.keep();
    } else if (!gone()) {
        putBack(m_target.marker, m_markerAt);
    } else {
        m_changesLeft |= std::holds_alternative<Over>(m_markerAt);
    }
    m_marker.discard();
    m_stubRecord.discard();
    putBack(m_target.dir + QLatin1Char('/') + generationFileName(), m_markAt);
    // Only a folder this save made (or took as its own, or found empty) and
    // still holds is taken away (emptied of what the save wrote, for the
    // one found empty), and only while nothing but the program's files came
    // into it.
    const auto takeAway = [](ProjectHold &held, const QString &dir, bool keepFolder) {
        if (!held.stillHolds(dir)
            || folderIs(entriesOf(folderContents(dir)), OpenedBy::Nothing) == FolderIs::Installers) {
            qCDebug(lcProject) << "folder left as it is:" << dir;
            return;
        }
        const UniqueFd parent = openParent(dir);
        if (keepFolder) {
            const UniqueFd fd = openDir(dir);
            if (fd)
                emptyFolder(fd.get(), [](const QString &name, const struct stat &st) {
                    const Whose owner = whose(name, st, Depth::Top);
                    return owner == Whose::Lock || owner == Whose::Desktops;
                });
        } else if (!parent || !takeApart(parent.get(), QFileInfo(dir).fileName(), dir, &held)) {
            qCDebug(lcProject) << "folder not taken away:" << dir;
        }
    };
    if (m_built.isLocked())
        takeAway(m_built, m_built.folder().path(), false);
    m_built.release();
    if (m_hold.isLocked() && savesIntoItsOwn())
        takeAway(m_hold, m_target.dir, m_claimed == Target::WasEmpty);
    // Its lock file stays in a folder that was there before it.
    m_changesLeft |= m_hold.isLocked() && m_claimed != Target::MadeHere && gone();
    m_hold.release();
}

} // namespace project
