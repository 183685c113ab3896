#include "project/killedsaves.h"

#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/uniquefd.h"
#include "project/databasehandler.h"
#include "project/databaselook.h"
#include "project/folderlook.h"
#include "project/pendingimages.h"
#include "project/projecthold.h"
#include "project/projectlock.h"
#include "project/projectlog.h"
#include "project/storedname.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

// Whether a marker among names (the entries of parentFd) opens the folder
// `folder` there ("X.prj" and "X.v2.prj" both open X): it is a project.
bool isMarked(int parentFd, const QList<QByteArray> &names, const QString &folder)
{
    return std::any_of(names.cbegin(), names.cend(), [&](const QByteArray &entry) {
        return markerOpens(parentFd, QFile::decodeName(entry), folder);
    });
}

using regularfile::Head;

// The staged pictures that the list of the database of the folder dir
// (its lock held, its journal rolled back, looked at as look) names: all of
// them (none) where it holds no committed project; none known where it
// cannot be read.
std::optional<QSet<QString>> listedIn(const QString &dir, const FolderLook &look)
{
    if (!look.contents.anyDatabase
        || (look.database == FolderLook::Database::Own && look.look.committed == Committed::No))
        return QSet<QString>();
    std::optional<QSet<QString>> listed;
    if (look.look.committed == Committed::Yes) {
        withDatabaseIn(dir, DatabaseAccess::ReadOnly, [&](QSqlDatabase &db) {
            QList<PendingFile> files;
            PendingOutcome outcome;
            QString error;
            if (db.isOpen() && readPendingFiles(db, dir, &files, &outcome, &error))
                listed = stagedFiles(files);
        });
    }
    return listed;
}

// What the lock file of a folder is to a clean-up.
enum class LockFile {
    Absent,     // there is none
    Programs,   // the program's, by its text
    Foreign,    // another program's, or no regular file: the folder is left as it is
};

// The lock file of the folder fd; *text what it says. It is the
// program's by its text only (the program never leaves one without it).
LockFile lockFileIn(int fd, QByteArray *text)
{
    const QByteArray lockName = QFile::encodeName(ProjectLock::fileName());
    if (!existsAt(fd, lockName))
        return LockFile::Absent;
    const std::optional<Head> head = regularfile::headAt(fd, lockName, 4096);
    if (!head || !head->whole)
        return LockFile::Foreign;
    *text = head->bytes;
    return ProjectLock::isProgramsText(*text) ? LockFile::Programs : LockFile::Foreign;
}

// Whether every staging file at the top of the folder fd holds what the
// program writes there (those of pictures may hold any picture).
bool ownStagingFiles(int fd)
{
    constexpr qsizetype MaxStaged = 1 << 16;
    const QList<QByteArray> names = safefile::namesIn(fd);
    return std::all_of(names.cbegin(), names.cend(), [fd](const QByteArray &entry) {
        const QString target = safefile::stagedTargetOf(QFile::decodeName(entry));
        if (target.isEmpty())
            return true;
        const std::optional<Head> head = regularfile::headAt(fd, entry, MaxStaged);
        // A database's is looked at no further than its start; one not
        // written yet (its writer was killed before it wrote) is the program's.
        return head && (head->whole || target.startsWith(QLatin1String("panel.db")))
               && (head->bytes.isEmpty() || isOwnText(target, head->bytes));
    });
}

// What a folder beside the project (fd, at dir) holds under the program's
// names, judged before anything in it is touched: the program's (its
// version text, mark, database and staging files), another program's or
// the user's, or not known before its journal is rolled back.
// rolledBack: judged by the holder of its lock, who rolled back its
// journal where it could. opener: a marker of the program's opens the
// project the folder is (or was), so that a database file that is no
// database is a damaged project's.
enum class Content { Programs, Others, Unjudged };
Content judge(const FolderLook &look, int fd, bool rolledBack = false, OpenedBy opener = OpenedBy::Nothing)
{
    if (folderIs(look, opener) == FolderIs::Installers || !ownStagingFiles(fd))
        return Content::Others;
    return hasHotJournal(fd) && !rolledBack ? Content::Unjudged : Content::Programs;
}

// Where the folder fd holds no lock file, only staging files of one: those
// whose writer is gone (a copy killed as it made the lock file) go, where
// they hold the program's lock text or nothing. Where nothing locks, they
// stay: no lock file names their writer.
void removeLockLeftovers(int fd)
{
    safefile::removeLeftoversAt(
        fd, {[](const QString &name) { return safefile::stagedTargetOf(name) == ProjectLock::fileName(); }, false, {}},
        [](const QByteArray &bytes) { return bytes.isEmpty() || ProjectLock::isProgramsText(bytes); });
}

// The folder name in parentFd (dir), its lock taken through its lock file
// of the program's text lockText into hold: looked at again and judged, its
// journal rolled back first (one that cannot be leaves its database
// unknown), before anything in it goes. The look where it is the program's.
std::optional<FolderLook> judgedOwnUnderLock(int parentFd, const QString &name, const QString &dir,
                                             const QByteArray &lockText, ProjectHold &hold,
                                             OpenedBy opener = OpenedBy::Nothing)
{
    if (hold.lockExisting(dir, lockText) != ProjectLock::Taken
        || folderContents(parentFd, name).kind != FolderContents::Folder)
        return std::nullopt;
    hold.openFolder(dir);
    rollBackLeftJournal(dir);
    FolderLook look = lookAtFolder(parentFd, name, dir, HotJournal::Unread);
    if (judge(look, hold.folder().fd(), true, opener) != Content::Programs)
        return std::nullopt;
    return look;
}

// Whether the file name in parentFd, the parent of dir, is the staging
// file of a marker opening dir, of the writer pid.
bool isMarkerStagedBy(int parentFd, const QString &name, const QString &dir, qint64 pid)
{
    qint64 writer = 0;
    const QString target = safefile::stagedTargetOf(name, &writer);
    return pid > 0 && writer == pid && markerOpens(parentFd, target, QFileInfo(dir).fileName());
}

// The folder name in parentFd (dir), found without a marker, holding the
// program's files only, its lock file of the program's text and nothing of
// another program's: judged again under its lock. The markers its writer
// (named by that text, of this computer) staged beside it are its own. The
// marker it wrote for a committed project there, if any.
QString cleanKilledSave(int parentFd, const QString &name, const QString &dir, const QByteArray &lockText)
{
    const ProjectLock::Holder named = ProjectLock::holderIn(lockText);
    const qint64 writer = named.ofThisComputer() ? named.pid : 0;
    ProjectHold hold;
    // Its writer holds the lock while it works there, as does a copy that
    // has it open.
    const std::optional<FolderLook> look = judgedOwnUnderLock(parentFd, name, dir, lockText, hold);
    if (!look || isMarked(parentFd, safefile::namesIn(parentFd), name)) {
        hold.release();
        return {};
    }
    QString marker;
    const std::optional<QSet<QString>> listed = listedIn(dir, *look);
    const auto pictures = listed ? ProjectFolder::StagedPictures::KeepListed : ProjectFolder::StagedPictures::KeepAll;
    hold.folder().removeStagingFiles(listed.value_or(QSet<QString>()), pictures);
    // Nothing saved there: what the killed save made goes as a whole, where
    // it holds nothing but that (its texts were judged under the lock).
    const FolderIs is = folderIs(*look, OpenedBy::Nothing);
    if (is == FolderIs::Leftovers || is == FolderIs::Empty) {
        if (takeApart(parentFd, name, dir, &hold)) {
            qCDebug(lcProject) << "folder of a killed save removed:" << dir;
            safefile::removeLeftoversAt(
                parentFd,
                {[&](const QString &file) { return isMarkerStagedBy(parentFd, file, dir, writer); }, false,
                 &safefile::everyWriterGone},
                &isProgramsMarker);
        }
    } else if (is == FolderIs::Saved) {
        // Saved there: it gets its pictures and the marker it was saved as.
        const QString staged = markerStagedBy(parentFd, dir, writer);
        marker = staged.isEmpty() ? DatabaseHandler::markerNamedBy(dir) : staged;
        if (!completeKilledSave(hold, dir, marker))
            marker.clear();
    } else {
        qCDebug(lcProject) << "leftovers of a killed save removed:" << dir;
    }
    hold.release();
    return marker;
}

// The project a folder being taken apart (".X.removing-<pid>-<n>") was, or
// empty where name is none.
QString projectTakenApart(const QString &name)
{
    static const QLatin1String kind(".removing-");
    const qsizetype at = name.lastIndexOf(kind);
    if (!name.startsWith(QLatin1Char('.')) || at < 2)
        return QString();
    const QString project = name.mid(1, at - 1);
    qint64 pid = 0;
    Replacement which = Replacement::Saving;
    return isReplacementFolder(name, project, &pid, &which) && which == Replacement::Removing ? project : QString();
}

// What in parentFd opens the folder project: a marker of the program's
// text, or nothing of the program's.
OpenedBy openerOf(int parentFd, const QString &project)
{
    const QList<QByteArray> names = safefile::namesIn(parentFd);
    const bool marked = std::any_of(names.cbegin(), names.cend(), [&](const QByteArray &entry) {
        if (!markerOpens(parentFd, QFile::decodeName(entry), project))
            return false;
        const std::optional<Head> head = regularfile::headAt(parentFd, entry, 512);
        return head && head->whole && isMarkerText(head->bytes);
    });
    return marked ? OpenedBy::ProgramsMarker : OpenedBy::Nothing;
}

// A folder a clean-up or a save was taking apart when it was killed (name
// in parentFd, at dir): never a project again, but judged like any other
// before anything in it is touched (a database file that is no database is
// a damaged project's where the program's marker names the project it
// was). It goes where it holds only what the program writes there and
// nobody holds its lock (a database with a journal only under that lock,
// rolled back), once its name is on the disk.
void removeTakenApart(int parentFd, const QString &name, const QString &dir)
{
    const FolderContents c = folderContents(parentFd, name);
    const UniqueFd fd = openDir(parentFd, QFile::encodeName(name));
    if (c.kind != FolderContents::Folder || !fd)
        return;
    QByteArray lockText;
    const LockFile lock = lockFileIn(fd.get(), &lockText);
    const OpenedBy opener = openerOf(parentFd, projectTakenApart(name));
    const Content content = judge(lookAtFolder(c, fd.get(), dir), fd.get(), false, opener);
    if (lock == LockFile::Foreign || content == Content::Others
        || (lock == LockFile::Absent && content == Content::Unjudged))
        return;
    ProjectHold hold;
    if (lock == LockFile::Programs && !judgedOwnUnderLock(parentFd, name, dir, lockText, hold, opener)) {
        hold.release();
        return;
    }
    if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path())) {
        qCDebug(lcProject) << "parent not flushed, kept:" << dir;
        hold.release();
        return;
    }
    if (removeTree(parentFd, name, [&hold] { hold.letGo(); }))
        qCDebug(lcProject) << "folder taken apart before removed:" << dir;
    hold.release();
}

// What became of a save, as far as it can be told: Gone where the folder
// it wrote is no longer there.
enum class Outcome { Committed, NotCommitted, Unknown, Gone, Replaced };

// Whether the folder dir holds a committed project as its gone writer left
// it: read, or, where a journal lies beside its database, rolled back under
// its lock (taken only through a lock file of the program's, which stays);
// unknown where another program holds it. heldDir is held by the caller.
Committed committedIn(const QString &dir, const QString &heldDir)
{
    const auto rolledBack = [&dir] {
        rollBackLeftJournal(dir);
        return lookAtDatabase(dir).committed;
    };
    if (dir == heldDir)
        return rolledBack();
    if (ProjectLock::lookIn(dir).state == ProjectLock::Look::Held)
        return Committed::Unknown;
    const Committed committed = lookAtDatabase(dir).committed;
    if (committed != Committed::Unknown)
        return committed;
    const UniqueFd fd = openDir(dir);
    QByteArray text;
    ProjectHold hold;
    if (!fd || lockFileIn(fd.get(), &text) != LockFile::Programs || hold.lockExisting(dir, text) != ProjectLock::Taken)
        return Committed::Unknown;
    const Committed read = rolledBack();
    hold.letGo();
    return read;
}

// What became of the save of the writer pid into the project folder
// `folder` in parentFd, told by the folder its record names: the one it
// built beside it (after the exchange, the project it replaced is there:
// committed), or the folder itself (where the record holds its database's
// change counter, committed where the database holds another).
Outcome saveOutcome(int parentFd, const QString &parentPath, const QString &folder, qint64 pid,
                    const StubRecord &record, const QString &heldDir)
{
    QString written = folder;
    if (record.where == StubRecord::Beside) {
        QStringList built;
        for (const ReplacementFolder &r : replacementFoldersIn(parentFd, folder)) {
            if (r.pid == pid && r.kind == Replacement::Saving)
                built << r.name;
        }
        if (built.size() > 1)
            return Outcome::Unknown;
        if (built.isEmpty())
            return Outcome::Gone;
        written = built.first();
    } else if (!existsAt(parentFd, QFile::encodeName(folder))) {
        return Outcome::Gone;
    }
    const QString dir = parentPath + QLatin1Char('/') + written;
    const Committed committed = committedIn(dir, heldDir);
    if (committed == Committed::No)
        return Outcome::NotCommitted;
    if (committed == Committed::Unknown)
        return Outcome::Unknown;
    if (!record.counter)
        return Outcome::Committed;
    // Read once a journal its writer left is rolled back: that commit, or a
    // later one, is in the counter, and no commit undone.
    const UniqueFd fd = openDir(dir);
    const std::optional<quint32> counter = fd && !hasHotJournal(fd.get()) ? changeCounterAt(fd.get()) : std::nullopt;
    if (!counter)
        return Outcome::Unknown;
    if (*counter == *record.counter)
        return Outcome::NotCommitted;
    // Another commit there is this save's only in the folder it marked.
    const GenerationMark mark = generationMarkAt(fd.get());
    return record.generation && mark.kind == GenerationMark::Number && mark.number == *record.generation
               ? Outcome::Committed
               : Outcome::Replaced;
}

// The marker whose stub the staging file name records (its writer in
// *pid); empty for any other name.
QString stubRecordedBy(const QString &name, qint64 *pid = nullptr)
{
    static const QLatin1String suffix(".stub");
    const QString target = safefile::stagedTargetOf(name, pid);
    if (!target.endsWith(suffix))
        return QString();
    const QString marker = target.chopped(suffix.size());
    return isMarkerName(marker) ? marker : QString();
}

// Whether the name marker in parentFd holds the stub a save put there (a
// file put there since holds anything else).
bool holdsAStub(int parentFd, const QByteArray &marker)
{
    const std::optional<Head> now = regularfile::headAt(parentFd, marker, 512);
    return now && now->whole && markerBytesOf(now->bytes) == MarkerBytes::Stub;
}

} // namespace

QString stubRecordTarget(const QString &marker)
{
    return marker + QStringLiteral(".stub");
}

QByteArray stubRecordText(const StubRecord &record)
{
    if (record.where == StubRecord::Beside)
        return QByteArrayLiteral("beside\n");
    QByteArray text = QByteArrayLiteral("own\n");
    if (record.counter && record.generation)
        text += QByteArray::number(*record.counter) + '\n' + QByteArray::number(*record.generation) + '\n';
    return text;
}

std::optional<StubRecord> stubRecordOf(const QByteArray &bytes)
{
    // Only the text a save writes: read back, it is written the same.
    StubRecord record;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.value(0) == "own") {
        record.where = StubRecord::Own;
        if (lines.size() > 3) {
            record.counter = lines.at(1).toUInt();
            record.generation = lines.at(2).toLongLong();
        }
    }
    if (stubRecordText(record) == bytes)
        return record;
    return std::nullopt;
}

namespace {

// Whether the staging file name of a marker in parentFd is of a writer that
// recorded putting a stub at its name (settleUnfinishedMarkers() judges it).
bool recordsAStub(int parentFd, const QString &name)
{
    qint64 pid = 0;
    const QString marker = safefile::stagedTargetOf(name, &pid);
    if (marker.isEmpty())
        return false;
    const QList<QByteArray> names = safefile::namesIn(parentFd);
    return std::any_of(names.cbegin(), names.cend(), [&](const QByteArray &entry) {
        qint64 writer = 0;
        if (stubRecordedBy(QFile::decodeName(entry), &writer) != marker || writer != pid)
            return false;
        const std::optional<Head> record = regularfile::headAt(parentFd, entry, 64);
        return record && record->whole && stubRecordOf(record->bytes);
    });
}

// Whether the lock file of the folder dir, of the program's text, names the
// process pid of this computer: an empty file such a writer left beside dir
// was made while it held that lock.
bool lockNamesWriter(const QString &dir, qint64 pid)
{
    const UniqueFd folder = openDir(dir);
    QByteArray text;
    if (!folder || lockFileIn(folder.get(), &text) != LockFile::Programs)
        return false;
    const ProjectLock::Holder writer = ProjectLock::holderIn(text);
    return writer.pid == pid && writer.ofThisComputer();
}

// Where the disk has no locks: whether the writer pid of a marker's staging
// file beside the folder dir is gone, as dir's lock, which named it while it
// wrote, no longer names it as one that may run (of this computer since
// this boot, or of another computer).
bool markerWriterGone(const QString &dir, qint64 pid)
{
    const ProjectLock::Look look = ProjectLock::lookIn(dir);
    if (look.state != ProjectLock::Look::NoLocks)
        return look.state == ProjectLock::Look::Free;
    const ProjectLock::Holder &writer = look.holder;
    if (!writer.isNamed() || writer.pid != pid)
        return true;
    return writer.ofThisComputer() && !writer.runsHere();
}

// The stubs recorded in the folder parentFd (at parentPath), settled one by
// one (see settleUnfinishedMarkers()).
class StubSettling
{
public:
    StubSettling(int parentFd, const QString &parentPath, const QString &heldDir)
        : m_parent(parentFd)
        , m_parentPath(parentPath)
        , m_heldDir(heldDir)
        , m_entries(entryNames(parentFd))
    {
    }

    QList<SettledStub> run()
    {
        for (const QString &name : std::as_const(m_entries)) {
            Stub stub;
            stub.marker = stubRecordedBy(name, &stub.pid);
            if (stub.marker.isEmpty())
                continue;
            stub.name = QFile::encodeName(stub.marker);
            stub.folder = storedName(stub.marker.section(QLatin1Char('.'), 0, 0), m_entries);
            stub.path = m_parentPath + QLatin1Char('/') + stub.marker;
            // Read once the record's lock is taken: its writer is gone.
            safefile::removeLeftoversAt(m_parent, {[&name](const QString &file) { return file == name; }, false,
                                                   writerGone(stub)},
                                        [&](const QByteArray &bytes) { return settle(stub, bytes); });
        }
        return m_settled;
    }

private:
    // A stub's record: the marker at whose name the writer pid put it, and
    // the folder that marker opens.
    struct Stub
    {
        QString marker;
        QByteArray name;
        QString folder;
        QString path;
        qint64 pid = 0;
        QString folderPath(const QString &parentPath) const { return parentPath + QLatin1Char('/') + folder; }
    };

    std::function<bool(const QString &, qint64)> writerGone(const Stub &stub) const
    {
        return [folderPath = stub.folderPath(m_parentPath)](const QString &, qint64 writer) {
            return markerWriterGone(folderPath, writer);
        };
    }

    // Whether the record of stub, holding bytes, goes: the stub settled.
    bool settle(const Stub &stub, const QByteArray &bytes)
    {
        const QString folder = stub.folderPath(m_parentPath);
        // Made, but not written: no stub was put at the name after it.
        if (bytes.isEmpty())
            return folder == m_heldDir || lockNamesWriter(folder, stub.pid);
        const std::optional<StubRecord> where = stubRecordOf(bytes);
        if (!where)
            return false;
        const Outcome outcome = saveOutcome(m_parent, m_parentPath, stub.folder, stub.pid, *where, m_heldDir);
        switch (outcome) {
        case Outcome::Unknown:
            // The project at the name may not be that save (built beside
            // it, or its own folder, which held one before): its stub
            // opens nothing.
            if ((where->where == StubRecord::Beside || where->counter) && holdsAStub(m_parent, stub.name))
                m_settled.append({stub.path, SettledStub::Undecided});
            return false;
        case Outcome::Committed:
            return completed(stub);
        case Outcome::NotCommitted:
        case Outcome::Gone:
        case Outcome::Replaced:
            break;
        }
        return removed(stub, outcome);
    }

    // A committed save's: the marker it staged takes the name, as its save
    // would have; a file put there since stays, and the staged marker goes.
    bool completed(const Stub &stub)
    {
        bool failed = false;
        onStagedMarker(stub, [&](const QString &file) {
            if (existsAt(m_parent, stub.name) && !holdsAStub(m_parent, stub.name))
                return true;
            failed = safefile::checkpoint(safefile::Step::Rename, stub.path) != 0
                     || ::renameat(m_parent, QFile::encodeName(file).constData(), m_parent, stub.name.constData()) != 0;
            if (!failed) {
                safefile::syncNamesAt(m_parent, m_parentPath);
                qCDebug(lcProject) << "marker of a committed save completed:" << stub.path;
            }
            return false;
        });
        return !failed;
    }

    // A save that never committed, or whose folder is gone or replaced: the
    // stub goes while it is still there, and is gone from the disk before
    // the staged marker and the record that tell whose it is go.
    bool removed(const Stub &stub, Outcome outcome)
    {
        if (holdsAStub(m_parent, stub.name)) {
            if (safefile::checkpoint(safefile::Step::Remove, stub.path) != 0
                || ::unlinkat(m_parent, stub.name.constData(), 0) != 0
                || !safefile::syncNamesAt(m_parent, m_parentPath))
                return false;
            qCDebug(lcProject) << "marker of a save that never committed removed:" << stub.path;
            SettledStub::What what = SettledStub::Removed;
            if (outcome == Outcome::Gone)
                what = SettledStub::FolderGone;
            else if (outcome == Outcome::Replaced)
                what = SettledStub::FolderReplaced;
            m_settled.append({stub.path, what});
        }
        onStagedMarker(stub, [](const QString &) { return true; });
        return true;
    }

    // The marker the writer of stub staged, looked at under its lock: where
    // it holds a marker's text, act gives it the name or takes it away
    // (true: it goes).
    void onStagedMarker(const Stub &stub, const std::function<bool(const QString &file)> &act)
    {
        for (const QString &file : std::as_const(m_entries)) {
            qint64 writer = 0;
            if (safefile::stagedTargetOf(file, &writer) != stub.marker || writer != stub.pid)
                continue;
            const auto isFile = [&file](const QString &n) { return n == file; };
            safefile::removeLeftoversAt(m_parent, {isFile, false, writerGone(stub)}, [&](const QByteArray &bytes) {
                return markerBytesOf(bytes) == MarkerBytes::Text && act(file);
            });
        }
    }

    const int m_parent;
    const QString m_parentPath;
    const QString m_heldDir;
    QStringList m_entries;
    QList<SettledStub> m_settled;
};

} // namespace

QList<SettledStub> settleUnfinishedMarkers(int parentFd, const QString &parentPath, const QString &heldDir)
{
    return StubSettling(parentFd, parentPath, heldDir).run();
}

QString markerStagedBy(int parentFd, const QString &dir, qint64 pid)
{
    QSet<QString> markers;
    for (const QByteArray &entry : safefile::namesIn(parentFd)) {
        const QString name = QFile::decodeName(entry);
        // A file of another's under such a name names no marker.
        const std::optional<Head> staged = regularfile::headAt(parentFd, entry, 512);
        if (staged && staged->whole && markerBytesOf(staged->bytes) == MarkerBytes::Text
            && isMarkerStagedBy(parentFd, name, dir, pid))
            markers.insert(QFileInfo(dir).path() + QLatin1Char('/') + safefile::stagedTargetOf(name));
    }
    return markers.size() == 1 ? *markers.cbegin() : QString();
}

QStringList removeKilledSaves(int parentFd, const QString &parentPath)
{
    QStringList written;
    const QList<QByteArray> names = safefile::namesIn(parentFd);
    for (const QByteArray &entry : names) {
        const QString name = QFile::decodeName(entry);
        const QString dir = parentPath + QLatin1Char('/') + name;
        struct stat st;
        if (::fstatat(parentFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            continue;
        // A folder being taken apart: never a project again.
        if (!projectTakenApart(name).isEmpty()) {
            removeTakenApart(parentFd, name, dir);
            continue;
        }
        // A save's folder is named as a marker names it (no dot: hidden
        // ones are their project's own to clean). Judged whole before
        // anything in it is touched: the program's files only, a lock file
        // (its writer took the lock as it made the folder) of the program's
        // text, no database, text or staging file of another program's or
        // the user's under the program's names. The project's own folder is
        // held by this program: its lock is not taken again.
        if (name.contains(QLatin1Char('.')) || isMarked(parentFd, names, name))
            continue;
        const FolderContents c = folderContents(parentFd, name);
        const UniqueFd fd = openDir(parentFd, entry);
        const FolderIs is = folderIs(entriesOf(c), OpenedBy::Nothing);
        if (!fd || is == FolderIs::Installers)
            continue;
        QByteArray lockText;
        switch (lockFileIn(fd.get(), &lockText)) {
        case LockFile::Foreign:
            break;
        case LockFile::Absent:
            // A copy killed as it made the lock file, before anything else.
            if (is == FolderIs::Empty)
                removeLockLeftovers(fd.get());
            break;
        case LockFile::Programs:
            if (judge(lookAtFolder(c, fd.get(), dir), fd.get()) != Content::Others)
                written << cleanKilledSave(parentFd, name, dir, lockText);
            break;
        }
    }
    written.removeAll(QString());
    return written;
}

namespace {

// The staging files of markers in the parent folder parentFd: those of
// markers naming the folder where they hold a marker's text or nothing
// (their writer held the folder's lock, as the clean-up does), any other project's where
// their writer is gone (where nothing locks, as the lock of the folder
// that marker names tells) and they hold a marker's text, or nothing
// where the lock file of the folder that marker names, of the
// program's text, names their writer (who held it as it made them).
void removeMarkerLeftovers(const ProjectFolder &folder, int parentFd)
{
    const QFileInfo self(folder.path());
    const QString parentPath = self.path();
    const QStringList entries = entryNames(parentFd);
    // A marker's staging file, by its name: of a marker that opens a
    // folder, and not one whose writer recorded putting a stub at its name,
    // which a save keeps until it has committed (settleUnfinishedMarkers()
    // judges those).
    const auto ofAMarker = [parentFd](const QString &name) {
        return isMarkerName(safefile::stagedTargetOf(name)) && !recordsAStub(parentFd, name);
    };
    // The folder the marker of a staging file opens.
    const auto folderOf = [&](const QString &name) {
        const QString base = safefile::stagedTargetOf(name).section(QLatin1Char('.'), 0, 0);
        return parentPath + QLatin1Char('/') + storedName(base, entries);
    };
    // Every writer of a marker opening this folder held this folder's lock,
    // as this clean-up does now: what it left, a marker's text or nothing
    // yet, goes.
    safefile::removeLeftoversAt(parentFd,
                                {[&](const QString &name) {
                                     return ofAMarker(name)
                                            && markerOpens(parentFd, safefile::stagedTargetOf(name), self.fileName());
                                 },
                                 true, &safefile::everyWriterGone},
                                &isProgramsMarker);
    // A Save As to another name killed before its marker took the name
    // leaves that marker's staging file among the user's projects; it wrote
    // it holding the lock of the folder the marker names. Killed before it
    // wrote, it left it empty: its own only where that lock still names it.
    const auto writerGone = [&](const QString &name, qint64 pid) { return markerWriterGone(folderOf(name), pid); };
    safefile::removeLeftoversAt(parentFd, {ofAMarker, false, writerGone}, &isMarkerText);
    safefile::removeLeftoversAt(parentFd,
                                {[&](const QString &name) {
                                     qint64 pid = 0;
                                     safefile::stagedTargetOf(name, &pid);
                                     return ofAMarker(name) && lockNamesWriter(folderOf(name), pid);
                                 },
                                 false, writerGone},
                                [](const QByteArray &bytes) { return markerBytesOf(bytes) == MarkerBytes::Empty; });
}

// Where the folder holds a database: of the hidden folders beside it that a
// save replacing it built (or the old project, stepped aside), holding only
// the program's files and nobody working on them, one never marked and the
// project this project's save recorded replacing go; another complete save
// stays, named (on a copy it goes once older); what else is older by its
// generation goes, once the parent is flushed. Folders being taken apart
// are removeKilledSaves'; kept ones (Replacement::Kept) stay, named. The
// record goes once nothing beside is the project it names.
KeptBeside removeReplacementFolders(const ProjectFolder &folder, int parentFd, ProjectFolder::Beside copy)
{
    const QString &dir = folder.path();
    const int root = folder.fd();
    KeptBeside kept;
    struct stat st;
    if (::fstatat(root, "panel.db", &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return kept;   // no project here yet: what is beside it may be the last save
    const QFileInfo self(dir);
    const int own = qMax(generationIn(root), 0);
    // The project that the save of the project at the name replaced.
    const qint32 replaced = replacedRecordAt(root);
    int flushed = 0;
    const QList<ReplacementFolder> beside = replacementFoldersIn(parentFd, self.fileName(), true);
    // While a save of the project is at work beside it, the saves kept
    // there are not named yet: it may be the one to say what becomes of them.
    QSet<QString> inUse;
    for (const ReplacementFolder &r : beside) {
        if (r.kind != Replacement::Removing && r.kind != Replacement::Kept && replacementInUse(dir, r.name, r.pid))
            inUse << r.name;
    }
    for (const ReplacementFolder &r : beside) {
        const QString &name = r.name;
        const QString path = self.path() + QLatin1Char('/') + name;
        // Those being taken apart are judged as removeKilledSaves judges them.
        if (r.kind == Replacement::Removing || inUse.contains(name))
            continue;
        const FolderLook look = lookAtFolder(parentFd, name, path, HotJournal::Unread);
        const FolderContents &c = look.contents;
        const FolderIs is = folderIs(look, OpenedBy::ProgramsMarker);
        if (c.kind != FolderContents::Folder)
            continue;
        // A text or database of the user's put into the folder (an old
        // project into which it came while a save replaced it) stays too.
        if (r.kind == Replacement::Kept || is == FolderIs::Installers) {
            qCDebug(lcProject) << "leftover folder holds other files, kept:" << name;
            kept.others << path;
            continue;
        }
        // What is not complete goes; so does the very project that the save
        // at the name recorded replacing. Another complete save stays, named;
        // the project as it was before some save (the old side), once a
        // newer one stands at the name (by the generation the saves wrote).
        const int generation = look.mark.generation();
        bool goes = r.kind == Replacement::Saving ? generation < 0 : !c.database;
        if (!goes && replaced != Unrecorded && projectIdentity(path) == replaced)
            goes = true;
        else if (!goes && copy == ProjectFolder::Beside::Project && r.kind == Replacement::Saving
                 && is == FolderIs::Saved) {
            qCDebug(lcProject) << "complete save of another project beside it, kept:" << name;
            if (inUse.isEmpty())
                kept.saves << path;
            continue;
        } else if (!goes) {
            goes = generation < own;
        }
        if (!goes) {
            qCDebug(lcProject) << "newer project beside it, kept:" << name;
            continue;
        }
        // Only once the project at the name is on the disk does another go.
        if (!flushed)
            flushed = safefile::syncNamesAt(parentFd, self.path()) ? 1 : -1;
        if (flushed < 0) {
            qCDebug(lcProject) << "parent not flushed, kept:" << name;
            continue;
        }
        if (removeTree(parentFd, name))
            qCDebug(lcProject) << "leftover folder removed:" << name;
    }
    if (replaced != Unrecorded)
        dropReplacedRecord(parentFd, root, dir);
    return kept;
}

} // namespace

QStringList removeLeftoversBeside(ProjectFolder &folder)
{
    const UniqueFd parent = folder.isOpen() ? openParent(folder.path()) : UniqueFd();
    if (!parent)
        return {};
    const QString parentPath = QFileInfo(folder.path()).path();
    // A marker given its name by a save that never committed goes first, so
    // that its save's folder is one that no marker opens; a killed save's
    // folder then, which gets the marker its writer staged.
    settleUnfinishedMarkers(parent.get(), parentPath, folder.path());
    const QStringList written = removeKilledSaves(parent.get(), parentPath);
    removeMarkerLeftovers(folder, parent.get());
    return written;
}

KeptBeside removeLeftovers(ProjectFolder &folder, const QSet<QString> &keep, ProjectFolder::Beside beside)
{
    if (!folder.isOpen())
        return {};
    folder.removeStagingFiles(keep);
    const QStringList written = removeLeftoversBeside(folder);
    const UniqueFd parent = openParent(folder.path());
    KeptBeside kept = parent ? removeReplacementFolders(folder, parent.get(), beside) : KeptBeside();
    kept.markers = written;
    return kept;
}

bool takeApart(int parentFd, const QString &name, const QString &dir, ProjectHold *held)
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
        if (renameIn(parentFd, name, removing, QFileInfo(dir).path() + QLatin1Char('/') + removing) != 0)
            return false;
        // Never found under its old name half removed.
        if (!safefile::syncNamesAt(parentFd, QFileInfo(dir).path()))
            return false;
    }
    if (!held)
        return removeTree(parentFd, removing);
    return removeTree(parentFd, removing, [held] { held->letGo(); });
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
    if (!writeWhole(marker, markerText(QDateTime::currentDateTime()), &reason, &isProgramsMarker)) {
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
    return writeKilledSavesMarker(marker);
}

} // namespace project
