/*
 * Opens, checks, reads and writes a project's SQLite database through one named connection, and
 * works out where the project's folder and marker lie. connectDatabase drops the connection in use
 * before it tries the new file; readPanelType then fills m_panel, which importsql gives to the
 * loader. exportsql writes through the open connection, takes the open project's pictures from the
 * folder held in m_held, and keeps the writer's errors, warnings and unplaced files. readSaved
 * needs that last list to load what was just written.
 */
#include "project/databasehandler.h"

#include "model/fatnames.h"
#include "model/notifier.h"
#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/sqlerror.h"
#include "model/rs485verifymode.h"
#include "project/cataloguelink.h"
#include "project/projectfolder.h"
#include "project/projectloader.h"
#include "project/projectlog.h"
#include "project/projectwriter.h"
#include "project/storedname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

using namespace project;

DatabaseHandler::DatabaseHandler(QObject *parent)
    : QObject(parent)
{
    // Stands until readPanelType reads another panel from a project.
    m_panel.panel_type = 0;
    m_panel.panel_size = QSize(320, 240);
    resetProjectName();
}

DatabaseHandler::~DatabaseHandler()
{
    closeDatabase();
}

QString DatabaseHandler::connectionName()
{
    return QStringLiteral("panel_project_db");
}

void DatabaseHandler::resetProjectName()
{
    // The state without a project folder: a placeholder name, the marker that goes with it, and no
    // folder held.
    m_prj_dir_name = QStringLiteral("untitled");
    m_marker = markerNamedBy(m_prj_dir_name);
    m_hasFolder = false;
    m_held.release();
}

QString DatabaseHandler::projectDirFor(const QString &file)
{
    const QFileInfo fi(file);
    // Cut at the first dot, not the last: "/a/Site.v1.prj" gives "/a/Site". A name that starts
    // with a dot leaves nothing and is refused.
    const QString base = fi.fileName().section(QLatin1Char('.'), 0, 0);
    if (base.isEmpty())
        return QString();
    return fi.path() + QLatin1Char('/') + base;
}

QStringList DatabaseHandler::markersOpening(const QString &dir)
{
    const QFileInfo folder(dir);
    const QString name = folder.fileName();
    struct stat at;
    // stat follows links, so a link to a folder counts as one. A path ending in a slash has no
    // file name and gets no markers.
    if (name.isEmpty() || ::stat(QFile::encodeName(dir).constData(), &at) != 0 || !S_ISDIR(at.st_mode))
        return {};
    const QDir parent(folder.path());
    const UniqueFd parentFd(
        ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QStringList markers;
    for (const QString &entry : parent.entryList({QStringLiteral("*.prj")}, QDir::Files | QDir::Hidden, QDir::Name)) {
        // Where the disk folds case "site.v1.prj" opens "Site" too: the disk decides.
        if (parentFd && project::markerOpens(parentFd.get(), entry, name))
            markers << parent.filePath(entry);
    }
    return markers;
}

bool DatabaseHandler::setProjectPath(const QString &file)
{
    return setProjectPath(file, projectDirFor(file));
}

bool DatabaseHandler::setProjectPath(const QString &file, const QString &realDir)
{
    const QString dir = projectDirFor(file);
    // Checked before a member is set, so a refused path leaves the current project's paths as they
    // were.
    if (dir.isEmpty() || realDir.isEmpty())
        return false;
    m_prj_dir_name = realDir;
    // "D/N" names no marker of its own: its folder's.
    m_marker = QFileInfo(file).fileName().contains(QLatin1Char('.')) ? file : markerNamedBy(dir);
    m_hasFolder = true;
    return true;
}

bool DatabaseHandler::setShownPath(const QString &file, const QString &realDir)
{
    if (!setProjectPath(file, realDir))
        return false;
    // Must follow setProjectPath, which sets it to true: the paths are recorded, but the project
    // counts as having no folder.
    m_hasFolder = false;
    return true;
}

QString DatabaseHandler::realPathOf(const QString &dir)
{
    const QFileInfo fi(dir);
    // Empty when dir does not exist. Its parent is then resolved instead and the last name put
    // back: with "/link" pointing to "/data", a new "/link/Site" becomes "/data/Site".
    const QString real = fi.canonicalFilePath();
    if (!real.isEmpty())
        return storedSpelling(real);
    const QString parent = QFileInfo(fi.path()).canonicalFilePath();
    return parent.isEmpty() ? dir : storedSpelling(parent + QLatin1Char('/') + fi.fileName());
}

bool DatabaseHandler::makeProjectDirs(const QString &dir)
{
    const auto made = [](const QString &path) {
        // The result is not looked at, since mkdir also fails for a folder that is already there;
        // what counts is that a real folder, not a link, stands there afterwards.
        QDir().mkdir(path);
        const QFileInfo fi(path);
        return fi.isDir() && !fi.isSymLink();
    };
    bool ok = made(dir) && made(dir + QStringLiteral("/images"));
    // made() comes before ok in the condition, so each image folder is tried even after one has
    // failed.
    for (ImageFolder f : allImageFolders())
        ok = made(dir + QLatin1Char('/') + imageFolderName(f)) && ok;
    return ok;
}

namespace {

// A relative path, so it is looked up from the working directory.
const QString ScreensaverSource = QStringLiteral("screensaver_dir");

// The pictures a save copies from the screen-saver folder: its regular files.
QFileInfoList screensaverFiles()
{
    QFileInfoList files =
        QDir(ScreensaverSource).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // QDir::Files lists links to files as well; they are dropped here.
    files.removeIf([](const QFileInfo &e) { return e.isSymLink() || !e.isFile(); });
    return files;
}

} // namespace

QList<ImageCopy> DatabaseHandler::copyScreensaver(const ProjectPaths &paths)
{
    const QString dir = paths.folder(ImageFolder::Screensaver);
    if (!QFileInfo(ScreensaverSource).isDir()) {
        QDir().mkpath(QFileInfo(ScreensaverSource).absoluteFilePath());
        return {};
    }
    // Nothing is copied yet: exportsql hands this list to the writer.
    QList<ImageCopy> copies;
    for (const QFileInfo &e : screensaverFiles())
        copies.append({e.filePath(), dir + QLatin1Char('/') + e.fileName(), false});
    return copies;
}

std::optional<std::pair<QString, QString>> DatabaseHandler::screensaverNameClash()
{
    // Works on the same files copyScreensaver lists, so both must go on using screensaverFiles().
    QStringList names;
    for (const QFileInfo &e : screensaverFiles())
        names << e.fileName();
    const auto clash = fatnames::firstClash(names);
    if (!clash)
        return std::nullopt;
    const QDir source(ScreensaverSource);
    return std::make_pair(source.filePath(clash->first), source.filePath(clash->second));
}

namespace {

// The database and its journals, by their suffixes.
const QStringList &databaseSuffixes()
{
    // The empty suffix is the database file itself, so a loop over this list covers it along with
    // its journals.
    static const QStringList suffixes{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};
    return suffixes;
}

} // namespace

bool DatabaseHandler::ownDatabaseFiles(int folderFd, const QString &dir, QString *errorText)
{
    for (const QString &suffix : databaseSuffixes()) {
        const QString name = QStringLiteral("panel.db") + suffix;
        struct stat st;
        // Only a regular file with a second hard link goes on: SQLite writes in place, so the
        // file's other names would change with it. Missing files, symbolic links and files with a
        // single name are passed over.
        if (::fstatat(folderFd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode) || st.st_nlink <= 1)
            continue;
        const QString path = dir + QLatin1Char('/') + name;
        QByteArray data;
        if (!regularfile::read(path, &data, regularfile::Links::Refuse)) {
            *errorText = tr("%1 has other links and cannot be read").arg(path);
            return false;
        }
        if (!safefile::writeAt(folderFd, dir, name, data, errorText))
            return false;
        qCDebug(lcProject) << "database file with other links made the project's own:" << path;
    }
    return true;
}

void DatabaseHandler::adopt(ProjectHold &&hold)
{
    m_held = std::move(hold);
}

bool DatabaseHandler::connectDatabase(const QString &file, FailureReport report, Access access, QString *errorText)
{
    // All projects share one connection name, so the old connection must go first. A failed call
    // therefore leaves no database open, not the previous one.
    closeDatabase();
    bool ok = true;
    QString why;
    // Anything but a regular file (a link, a FIFO, a device, a folder) is
    // refused before SQLite could follow it or block opening it.
    for (const QString &suffix : databaseSuffixes()) {
        const QFileInfo fi(file + suffix);
        // isSymLink is asked first because exists() follows a link and is false for one that
        // points nowhere.
        if (fi.isSymLink() || (fi.exists() && !fi.isFile())) {
            qCDebug(lcProject) << "not a regular file, refused:" << file + suffix;
            why = tr("%1 is not a regular file.").arg(file + suffix);
            ok = false;
        }
    }
    if (ok) {
        ok = false;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(file);
        // Connect options only take effect when set before open().
        if (access == ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // A file that is not SQLite opens lazily; its first read fails.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
            if (!ok)
                why = sqlErrorText(q.lastError());
        } else {
            why = sqlErrorText(db.lastError());
        }
        if (!ok)
            qCDebug(lcProject) << "not a database:" << file << why;
    }
    // Also written on success, when it becomes empty.
    if (errorText)
        *errorText = why;
    if (!ok) {
        // Runs after the block above has ended, so that its handle and query are gone before the
        // connection is removed.
        closeDatabase();
        if (report == ShowFailure)
            notifier().critical(nullptr, tr("Cannot open database"),
                                tr("Unable to establish a database connection."), Notifier::Cancel);
        return false;
    }
    qCDebug(lcProject) << "project database open:" << file;
    return true;
}

void DatabaseHandler::closeDatabase()
{
    if (!QSqlDatabase::contains(connectionName()))
        return;
    {
        // The handle lives in a block of its own because removeDatabase expects no QSqlDatabase of
        // that name to be in use. The false keeps a closed connection from being opened just to be
        // closed.
        QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName());
}

QSqlDatabase DatabaseHandler::database() const
{
    return QSqlDatabase::database(connectionName(), false);
}

bool DatabaseHandler::hasPanelType() const
{
    QSqlQuery q(database());
    // A missing table and an empty one both give false.
    return q.exec(QStringLiteral("select type from panel_type")) && q.next();
}

Panel_S DatabaseHandler::readPanelType()
{
    // Stays 0 when the table or its row is missing.
    int type = 0;
    {
        QSqlQuery q(database());
        if (q.exec(QStringLiteral("select type from panel_type")) && q.next())
            type = intAt(q, 0, -1);
    }
    m_panel.panel_type = type;
    const QList<CatalogueModel> models = catalogueModels();
    // The size follows from the type by way of the catalogue; a type it does not list leaves
    // panel_size as it was.
    for (const CatalogueModel &m : models) {
        if (m.type == type)
            m_panel.panel_size = m.size;
    }
    return m_panel;
}

bool DatabaseHandler::exportsql(const Parameter_S &param, ProjectFolder &folder,
                                const std::function<bool()> &beforeWrite)
{
    ProjectWriter writer(database(), param, folder, m_tables, catalogue());
    writer.setBeforeWrite(beforeWrite);
    m_errors.clear();
    m_imageWarnings.clear();
    m_unplaced.clear();
    writer.addRequiredCopies(copyScreensaver(writer.paths()));
    // The open project's pictures come from the folder held, wherever it was moved.
    PendingReads sources = m_held.reads();
    // Done before the reads are directed through the held folder and handed to the writer.
    m_held.folder().reopenFolders();
    sources.readThrough(&m_held.folder());
    writer.setSources(sources);
    const bool ok = writer.write();
    m_errors = writer.errors();
    // Named where the folder held is now (none where it is gone).
    QString now = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(m_held.folder().fd()));
    // The link in /proc shows the path the open folder has now. For a deleted folder the kernel
    // adds a suffix to it, so isDir fails and the recorded path is used.
    now = QFileInfo(now).isDir() ? now : m_held.folder().path();
    // A folder held as "/a/Site" and since moved to "/b/Site" turns a warning about
    // "/a/Site/x.png" into "/b/Site/x.png".
    for (const QString &missing : writer.imageWarnings())
        m_imageWarnings << savedimages::rebased(missing, m_held.folder().path(), now);
    // readSaved builds its reads from this list, so it has to come from the latest export.
    m_unplaced = writer.unplaced();
    m_listLeft = writer.listLeft();
    m_listLeftFull = writer.listLeftFull();
    return ok;
}

bool DatabaseHandler::importsql(Parameter_S &param, const ProjectPaths &paths, const PendingReads *reads)
{
    m_errors.clear();
    ProjectLoader loader(database(), param, m_panel, paths, m_tables, catalogue());
    loader.setReads(reads);
    const bool ok = loader.load();
    // Taken over whether or not the load succeeded, so the caller can tell what went wrong.
    m_errors = loader.errors();
    m_recreatedPages = loader.recreatedPages();
    m_pagesLost = loader.pagesLost();
    m_droppedPages = loader.droppedPages();
    return ok;
}

bool DatabaseHandler::readSaved(Parameter_S &param, const ProjectPaths &paths)
{
    // Reading back must not disturb the open project: the loader works on a copy of the panel, and
    // the verify mode is noted here and put back after the load, even a failed one.
    Panel_S panel = m_panel;
    const int verifyMode = rs485VerifyMode();
    const PendingReads unplaced(m_unplaced);
    ProjectLoader loader(database(), param, panel, paths, m_tables, catalogue());
    loader.setReads(&unplaced);
    const bool ok = loader.load();
    setRs485VerifyMode(verifyMode);
    // Errors go to the log only; m_errors keeps what the last export or import left.
    if (!ok)
        qCDebug(lcProject) << "saved project not read back:" << loader.errors();
    return ok;
}
