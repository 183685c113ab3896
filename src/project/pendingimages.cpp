/*
 * Stores a save's outstanding picture renames and removals in a database table and carries them
 * out later. Paths are absolute in memory and relative to the project folder in the table; entries
 * are checked for their form both when written and when read. The row number ties an entry in
 * memory to its stored row, so after the work on disk the finished rows can be deleted and the
 * others kept. PendingReads answers lookups from such a list while files still wait under their
 * staged names.
 */
#include "project/pendingimages.h"

#include "model/safefile.h"
#include "model/savedimages.h"
#include "model/sqlerror.h"
#include "project/projectfolder.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <sys/stat.h>

namespace project {

namespace {

// Every statement on the list's table (pendingTable()).
const char *const DropSql = "drop table if exists save_pending";
const char *const CreateSql = "CREATE TABLE save_pending(staged text,target text)";
const char *const InsertSql = "insert into save_pending(rowid, staged, target) values(?, ?, ?)";
const char *const SelectSql = "select rowid, staged, target from save_pending order by rowid";
const char *const RowsSql = "select rowid from save_pending";
const char *const DeleteSql = "delete from save_pending where rowid = ?";

bool failed(const QSqlQuery &q, QString *error)
{
    *error = sqlErrorText(q.lastError());
    return false;
}

// A used-up disk quota counts as full, the same as a device with no space left.
bool isFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// "images/<folder>/<name>": the folder one of the project's image folders,
// the name a plain file name.
bool splitTarget(const QString &relative, QStringView *folder, QStringView *name)
{
    // Splitting at the last slash gives "images/switch" and "101.png" for "images/switch/101.png".
    // With "images/switch/../x.png" the folder part is "images/switch/..", which equals no image
    // folder name, so the entry is refused.
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    *folder = QStringView(relative).left(slash);
    *name = QStringView(relative).sliced(slash + 1);
    bool imageFolder = false;
    for (ImageFolder f : allImageFolders())
        imageFolder = imageFolder || *folder == imageFolderName(f);
    return imageFolder && !name->isEmpty() && !name->startsWith(QLatin1Char('.'))
           && !name->contains(QLatin1Char('\\'));
}

// The entry as it was stored, when it is of the one form the writer stores:
// a staged file beside its target, or a picture to remove (a stale state
// picture, or what an earlier save left under the name of a picture this
// save could not copy).
bool validEntry(const QString &staged, const QString &target)
{
    QStringView folder;
    QStringView name;
    if (!splitTarget(target, &folder, &name))
        return false;
    // Without a staged file the entry deletes its target, so the name must also be one that
    // isWrittenPictureName() accepts.
    if (staged.isEmpty())
        return isWrittenPictureName(name);
    // The staged file must lie directly in the target's folder, with no further slash after the
    // prefix, and its staging name must lead back to this very target name.
    const QString beside = folder.toString() + QLatin1Char('/');
    return staged.startsWith(beside) && staged.indexOf(QLatin1Char('/'), beside.size()) < 0
           && safefile::stagedTargetOf(staged.mid(beside.size())) == name;
}

QString relativeTo(const QString &projectDir, const QString &path)
{
    // The added slash keeps a sibling out: "/p/ab/x" is not inside "/p/a". A path outside the
    // project gives an empty string, which callers must tell apart from a path that was empty
    // already.
    return path.startsWith(projectDir + QLatin1Char('/')) ? path.mid(projectDir.size() + 1) : QString();
}

bool isRegularFile(const QString &path)
{
    // lstat does not follow a symbolic link, so a link is not taken for a regular file even when
    // it points to one.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

QString pendingTable()
{
    return QStringLiteral("save_pending");
}

bool writePendingFiles(QSqlDatabase db, const QString &projectDir, QList<PendingFile> &files, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(QLatin1String(DropSql)))
        return failed(q, error);
    if (files.isEmpty())
        return true;
    if (!q.exec(QLatin1String(CreateSql)) || !q.prepare(QLatin1String(InsertSql)))
        return failed(q, error);
    qint64 row = 0;
    for (PendingFile &f : files) {
        const QString staged = relativeTo(projectDir, f.staged);
        const QString target = relativeTo(projectDir, f.target);
        // A staged path outside the project becomes empty and would then read as a removal of the
        // target. Comparing the emptiness before and after the conversion turns that case into an
        // error.
        if (!validEntry(staged, target) || (staged.isEmpty() != f.staged.isEmpty())) {
            *error = QCoreApplication::translate("PendingImages", "%1 is no picture of the project").arg(f.target);
            return false;
        }
        f.row = ++row;
        q.bindValue(0, f.row);
        q.bindValue(1, staged.isEmpty() ? QVariant(QString()) : QVariant(staged));
        q.bindValue(2, target);
        if (!q.exec())
            return failed(q, error);
    }
    return true;
}

bool readPendingFiles(QSqlDatabase db, const QString &projectDir, QList<PendingFile> *files,
                      PendingOutcome *outcome, QString *error)
{
    files->clear();
    if (!db.tables().contains(pendingTable()))
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QLatin1String(SelectSql)))
        return failed(q, error);
    const QString base = projectDir + QLatin1Char('/');
    while (q.next()) {
        const QString staged = q.value(1).toString();
        const QString target = q.value(2).toString();
        // A refused entry keeps its stored text and its row, so the row can be spared when the
        // finished ones are deleted.
        if (!validEntry(staged, target)) {
            qCDebug(lcProject) << "pending entry not acted on:" << staged << target;
            outcome->refused << PendingFile{staged, target, q.value(0).toLongLong()};
            continue;
        }
        // An empty staged path must stay empty: with the base in front of it, a removal would look
        // like a rename.
        files->append({staged.isEmpty() ? QString() : base + staged, base + target, q.value(0).toLongLong()});
    }
    // next() returns false at the end of the rows and also on an error, so a list that was cut
    // short is caught here.
    if (q.lastError().isValid())
        return failed(q, error);
    return true;
}

PendingOutcome applyPendingFiles(ProjectFolder &folder, const QList<PendingFile> &files)
{
    PendingOutcome outcome;
    for (const PendingFile &f : files) {
        ImageFolder where;
        QString name;
        if (!folder.locate(f.target, &where, &name) || !folder.hasFolder(where)) {
            qCDebug(lcProject) << "pending entry outside the image folders, not acted on:" << f.target;
            outcome.refused << f;
            continue;
        }
        QString reason;
        if (f.staged.isEmpty()) {
            if (!folder.remove(f.target, &reason)) {
                qCDebug(lcProject) << "stale picture left:" << f.target << reason;
                outcome.remaining << f;
            }
            continue;
        }
        switch (folder.look(f.staged)) {
        case ProjectFolder::Entry::Missing:   // renamed already (a list carried out a second time)
            break;
        case ProjectFolder::Entry::Regular:
            if (!folder.place(f.staged, f.target, &reason))
                outcome.remaining << f;
            break;
        case ProjectFolder::Entry::Other:
        // Unknown is not treated like Missing: the entry would count as done and be deleted while
        // its staged file may still be there.
        case ProjectFolder::Entry::Unknown:
            qCDebug(lcProject) << "staged picture cannot be looked at, kept:" << f.staged;
            outcome.remaining << f;
            break;
        }
    }
    return outcome;
}

bool dropPendingFiles(QSqlDatabase db, ProjectFolder &folder, const QList<PendingFile> &files,
                      const PendingOutcome &outcome, QString *error, bool *full)
{
    bool noRoom = false;
    if (!full)
        full = &noRoom;
    *full = false;
    // The new names reach the disk before the entries that would redo them go.
    QSet<qint64> kept;
    // Entries are matched by row alone, so the files passed in must carry the rows set when the
    // list was written or read.
    for (const PendingFile &f : outcome.remaining + outcome.refused)
        kept.insert(f.row);
    QList<ImageFolder> folders;
    for (const PendingFile &f : files) {
        ImageFolder where;
        QString name;
        if (!kept.contains(f.row) && folder.locate(f.target, &where, &name) && folder.hasFolder(where)
            && !folders.contains(where))
            folders << where;
    }
    for (ImageFolder where : std::as_const(folders)) {
        if (!folder.syncFolder(where, error))
            return false;
    }
    // A non-zero code here ends the call as a failed database write would: reason and full are
    // set, and the list is left untouched.
    if (const int injected =
            safefile::checkpoint(safefile::Step::Commit, folder.path() + QStringLiteral("/panel.db"))) {
        *error = qt_error_string(injected);
        *full = isFull(injected);
        return false;
    }
    QSqlQuery q(db);
    if (kept.isEmpty()) {
        if (q.exec(QLatin1String(DropSql)))
            return true;
        *full = sqlErrorIsFull(q.lastError());
        return failed(q, error);
    }
    // Only the entries done go.
    QList<qint64> done;
    // Rows are collected before any is deleted, so the table does not change while it is being
    // read. With rows 1 to 3 and row 2 kept, done becomes 1 and 3.
    if (!q.exec(QLatin1String(RowsSql)))
        return failed(q, error);
    while (q.next()) {
        if (!kept.contains(q.value(0).toLongLong()))
            done << q.value(0).toLongLong();
    }
    if (done.isEmpty())
        return true;
    if (!db.transaction()) {
        *error = sqlErrorText(db.lastError());
        return false;
    }
    QSqlQuery del(db);
    bool ok = del.prepare(QLatin1String(DeleteSql));
    for (qint64 row : std::as_const(done)) {
        del.bindValue(0, row);
        // After the first failure no further delete runs, so del still holds that failure's error
        // below.
        ok = ok && del.exec();
    }
    if (ok && db.commit())
        return true;
    // With ok still true it was the commit that failed, and its error is on the connection;
    // otherwise it is on the delete statement.
    const QSqlError failure = ok ? db.lastError() : del.lastError();
    *error = sqlErrorText(failure);
    *full = sqlErrorIsFull(failure);
    db.rollback();   // a commit that found no room leaves its transaction open
    return false;
}

QList<PendingFile> notDonePendingFiles(ProjectFolder &folder, const QList<PendingFile> &files)
{
    QList<PendingFile> left;
    for (const PendingFile &f : files) {
        // A rename is judged by its staged file, a removal by its target. Unknown counts as not
        // done, since only Missing proves the work finished.
        if (folder.look(f.staged.isEmpty() ? f.target : f.staged) != ProjectFolder::Entry::Missing)
            left << f;
    }
    return left;
}

bool finishPendingFiles(QSqlDatabase db, ProjectFolder &folder, PendingOutcome *outcome, QString *error)
{
    PendingOutcome done;
    // Cleared first, so that the early returns do not leave a caller with the result of an earlier
    // call.
    if (outcome)
        *outcome = done;
    if (!db.tables().contains(pendingTable()))
        return true;
    QList<PendingFile> files;
    PendingOutcome read;
    if (!readPendingFiles(db, folder.path(), &files, &read, error))
        return false;
    qCDebug(lcProject) << "finishing an interrupted save:" << files.size() << "files";
    done = applyPendingFiles(folder, files);
    // Entries refused while reading never reached applyPendingFiles(). Without adding them here
    // their rows would count as done and be deleted.
    done.refused = read.refused + done.refused;
    const bool dropped = dropPendingFiles(db, folder, files, done, error, &done.full);
    done.dropFailed = !dropped;
    if (outcome)
        *outcome = done;
    return dropped;
}

QStringList targetsOf(const QList<PendingFile> &files)
{
    QStringList targets;
    for (const PendingFile &f : files)
        targets << f.target;
    return targets;
}

QSet<QString> stagedFiles(const QList<PendingFile> &files)
{
    QSet<QString> staged;
    for (const PendingFile &f : files) {
        if (!f.staged.isEmpty())
            staged.insert(f.staged);
    }
    return staged;
}

PendingReads::PendingReads(const QList<PendingFile> &files)
{
    for (const PendingFile &f : files) {
        // Where two entries name the same target, the later one replaces the earlier.
        m_byTarget.insert(f.target, f.staged);
        if (!f.staged.isEmpty())
            m_byStaged.insert(f.staged, f.target);
    }
}

QString PendingReads::targetOf(const QString &path) const
{
    return m_byStaged.value(path, path);
}

QString PendingReads::resolve(const QString &path) const
{
    const auto readPath = [this](const QString &file) { return m_folder ? m_folder->readPath(file) : file; };
    const QString target = targetOf(path);
    // The lookup goes by target, so a staged path and its target find the same entry; a path in
    // neither map is read as given.
    const auto it = m_byTarget.constFind(target);
    if (it == m_byTarget.constEnd())
        return readPath(path);
    if (it->isEmpty())
        return QString();
    const QString staged = readPath(*it);
    // The disk decides, not the list: once the staged file has been renamed it is no longer there,
    // and the target holds the picture.
    return isRegularFile(staged) ? staged : readPath(target);
}

QString PendingReads::twinOf(const QString &picture) const
{
    // The state name is built from the target's name, because a staged path carries a staging
    // name. For "images/switch/101.png" it is "images/switch/s_101.png", whichever of the two
    // paths was passed.
    return savedimages::stateImageOf(targetOf(picture));
}

} // namespace project
