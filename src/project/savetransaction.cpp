#include "project/savetransaction.h"

#include "model/safefile.h"
#include "model/savedimages.h"
#include "project/databasehandler.h"
#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/projectlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace project {

namespace {

// A project's own files are never written in the place of a link.
bool writeWhole(const QString &path, const QByteArray &data, QString *errorText)
{
    if (QFileInfo(path).isSymLink()) {
        *errorText = QStringLiteral("%1 is a symbolic link").arg(path);
        return false;
    }
    return safefile::write(path, data, errorText);
}

bool isEmptyFolder(const QString &dir)
{
    return QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
    return t;
}

SaveTarget SaveTarget::disk(const QString &diskFolder)
{
    QString disk = diskFolder;
    if (!disk.endsWith(QLatin1Char('/')))
        disk += QLatin1Char('/');
    SaveTarget t = saveAs(disk + QStringLiteral("project.prj"));
    t.keepLock = false;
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
    return line + "\n#\n# Project created by Orlune " + stamp.toUtf8() + "\n#\n" + line + "\n";
}

bool SaveTransaction::fail(Step step, const QString &file, const QString &reason)
{
    m_failure = {step, file, reason, {}, {}};
    return false;
}

bool SaveTransaction::lockTarget()
{
    const QString &dir = m_target.dir;
    const ProjectLock &held = m_handler.lock();
    // The open project's lock file replaced or removed: another program has
    // taken the project over and this one writes nothing there.
    if (held.covers(dir))
        return held.stillOwn() || fail(Step::TakenOver, dir);
    switch (m_takeOver ? m_lock.takeOver(dir, *m_takeOver) : m_lock.lock(dir)) {
    case ProjectLock::Taken:
        return true;
    case ProjectLock::InUse:
        fail(Step::InUse, dir);
        m_failure.holder = m_lock.holder();
        return false;
    case ProjectLock::NotAFile:
        return fail(Step::LockFile, ProjectLock::pathIn(dir));
    case ProjectLock::Unavailable:
        break;
    }
    return fail(Step::Folder, ProjectLock::pathIn(dir));
}

QString SaveTransaction::buildDir() const
{
    return m_staged.isEmpty() ? m_target.dir : m_staged;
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
    const QFileInfo dirInfo(dir);
    const QFileInfo marker(m_target.marker);
    // A link is refused even when it leads nowhere (exists() is false then).
    const bool foreignFolder = dirInfo.isSymLink()
        || (dirInfo.exists()
            && (!dirInfo.isDir() || (!isEmptyFolder(dir) && !DatabaseHandler::isProjectFolder(dir))));
    if (foreignFolder || marker.isSymLink() || marker.isDir())
        return fail(Step::ForeignFolder, dir);
    return true;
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

bool SaveTransaction::stage()
{
    if (m_state != State::Idle || !check())
        return false;
    const QString &dir = m_target.dir;
    const QFileInfo dirInfo(dir);
    m_prevDir = m_handler.getProjectDirName();
    m_prevHasFolder = m_handler.hasProjectFolder();
    // A save that fails takes away the folder it made; a folder that was
    // there empty is emptied again.
    m_dirMade = !dirInfo.exists();
    m_dirWasEmpty = dirInfo.isDir() && !dirInfo.isSymLink() && isEmptyFolder(dir);
    // Only a project that never had a folder of its own replaces an older
    // project's folder. It is built beside that folder and takes its place
    // once complete, so a failure leaves the old project as it was.
    const bool replacing = !m_target.inPlace && dirInfo.exists() && m_newProject && !m_prevHasFolder
                           && DatabaseHandler::isProjectFolder(dir);
    // Another program that has the target open keeps it as it is.
    if (dirInfo.isDir() && !lockTarget())
        return false;
    m_state = State::Staged;

    m_handler.setProjectPath(m_target.inPlace ? dir + QStringLiteral(".prj") : m_target.marker);
    if (replacing) {
        m_staged = DatabaseHandler::makeStagingDir(dir);
        if (m_staged.isEmpty())
            return fail(Step::Folder, dir);
        m_handler.setProjectDir(m_staged);
    }
    if (!m_handler.makeProjectDirs())
        return fail(Step::Folder, dir);
    if (m_dirMade && !lockTarget())
        return false;

    const QString versionFile = buildDir() + QStringLiteral("/version");
    QString reason;
    if (!writeWhole(versionFile, versionText(), &reason))
        return fail(Step::Version, versionFile, reason);

    const QString dbFile = m_handler.getDatabaseFileName();
    if (!m_handler.connectDatabase(dbFile))
        return fail(Step::Connect, dbFile);
    return true;
}

bool SaveTransaction::commit(const Parameter_S &record)
{
    if (m_state != State::Staged)
        return false;
    const QString &dir = m_target.dir;
    // Written straight into another project's folder, the database cannot be
    // taken back once committed: the marker goes first there (a rollback puts
    // the old one back). Elsewhere it comes last, so a save that fails or is
    // killed before leaves none behind.
    const bool intoOtherProject = !m_target.inPlace && m_staged.isEmpty() && !m_dirMade && !m_dirWasEmpty;
    if (intoOtherProject && !writeMarker())
        return false;
    const ProjectPaths paths{buildDir()};
    if (!m_handler.exportsql(record, paths)) {
        qCDebug(lcProject) << "save failed:" << m_handler.lastErrors();
        return fail(Step::Database, QString(), m_handler.lastErrors().join(QLatin1Char('\n')));
    }
    // The pictures were numbered anew: the project as saved names their files.
    Parameter_S readBack;
    readBack.panel = record.panel;
    const bool haveReadBack = m_handler.readSaved(readBack, paths);
    m_handler.closeDatabase();
    if (!intoOtherProject && !writeMarker())
        return false;
    if (!m_staged.isEmpty()) {
        if (!DatabaseHandler::replaceFolder(m_staged, dir))
            return fail(Step::Replace, dir);
        m_lock.followName();   // where the lock file went over as a copy
        m_handler.setProjectPath(dir + QStringLiteral(".prj"));
        savedimages::moveFolder(readBack, m_staged, dir);
    }
    // Pictures this save could not put in place stay staged and are read
    // from there; every other leftover of interrupted saves goes.
    QList<PendingFile> unplaced = m_handler.lastUnplaced();
    if (!m_staged.isEmpty()) {
        const auto moved = [this, &dir](const QString &path) {
            return path.startsWith(m_staged + QLatin1Char('/')) ? dir + path.mid(m_staged.size()) : path;
        };
        for (PendingFile &f : unplaced) {
            f.target = moved(f.target);
            if (!f.staged.isEmpty())
                f.staged = moved(f.staged);
        }
    }
    ProjectFolder(dir).removeLeftovers(stagedFiles(unplaced));
    m_handler.setPendingReads(PendingReads(unplaced));
    for (const PendingFile &f : std::as_const(unplaced))
        m_unplaced << f.target;
    if (!m_target.keepLock)
        m_handler.adoptLock(ProjectLock());
    else if (m_lock.isLocked())
        m_handler.adoptLock(std::move(m_lock));
    m_state = State::Committed;
    if (haveReadBack)
        m_saved = std::move(readBack);
    return true;
}

bool SaveTransaction::writeMarker()
{
    if (m_target.inPlace)
        return true;
    const QFileInfo info(m_target.marker);
    if (info.isFile() && !info.isSymLink()) {
        QFile old(m_target.marker);
        if (!old.open(QIODevice::ReadOnly))
            return fail(Step::Marker, m_target.marker, old.errorString());
        m_oldMarker = old.readAll();
    }
    QString reason;
    if (!writeWhole(m_target.marker, markerText(QDateTime::currentDateTime()), &reason))
        return fail(Step::Marker, m_target.marker, reason);
    m_markerWritten = true;
    return true;
}

void SaveTransaction::rollback()
{
    if (m_state != State::Staged)
        return;
    m_state = State::RolledBack;
    m_handler.closeDatabase();
    if (m_markerWritten) {
        QString reason;
        if (m_oldMarker)
            writeWhole(m_target.marker, *m_oldMarker, &reason);
        else
            QFile::remove(m_target.marker);
    }
    if (!m_staged.isEmpty())
        DatabaseHandler::removeDir(m_staged);
    // Let go before a folder the save made is taken away with its lock file.
    m_lock.unlock();
    const QString &dir = m_target.dir;
    if ((m_dirMade || m_dirWasEmpty) && !m_target.inPlace && DatabaseHandler::removeDir(dir) && m_dirWasEmpty)
        QDir().mkdir(dir);
    if (m_prevHasFolder)
        m_handler.setProjectPath(m_prevDir);
    else
        m_handler.resetProjectName();
}

} // namespace project
