#include "project/databasehandler.h"

#include "model/fatnames.h"
#include "model/notifier.h"
#include "model/rs485verifymode.h"
#include "model/safefile.h"
#include "project/cataloguelink.h"
#include "project/projectfolder.h"
#include "project/projectloader.h"
#include "project/projectlog.h"
#include "project/projectwriter.h"
#include "project/storedname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace project;

DatabaseHandler::DatabaseHandler(QObject *parent)
    : QObject(parent)
{
    m_panel.panel_type = 0;
    m_panel.panel_size = QSize(320, 240);
    m_prj_dir_name = placeholderName();
    m_shown_dir_name = m_prj_dir_name;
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
    m_prj_dir_name = placeholderName();
    m_shown_dir_name = m_prj_dir_name;
    m_hasFolder = false;
    m_held.release();
}

QString DatabaseHandler::projectDirFor(const QString &file)
{
    const QFileInfo fi(file);
    const QString base = fi.fileName().section(QLatin1Char('.'), 0, 0);
    if (base.isEmpty())
        return QString();
    return fi.path() + QLatin1Char('/') + base;
}

bool DatabaseHandler::setProjectPath(const QString &file)
{
    return setProjectPath(file, projectDirFor(file));
}

bool DatabaseHandler::setProjectPath(const QString &file, const QString &realDir)
{
    const QString dir = projectDirFor(file);
    if (dir.isEmpty() || realDir.isEmpty())
        return false;
    m_prj_dir_name = realDir;
    m_shown_dir_name = dir;
    m_hasFolder = true;
    return true;
}

QString DatabaseHandler::realPathOf(const QString &dir)
{
    const QFileInfo fi(dir);
    const QString real = fi.canonicalFilePath();
    if (!real.isEmpty())
        return storedSpelling(real);
    const QString parent = QFileInfo(fi.path()).canonicalFilePath();
    return parent.isEmpty() ? dir : storedSpelling(parent + QLatin1Char('/') + fi.fileName());
}

bool DatabaseHandler::makeProjectDirs(const QString &dir)
{
    const auto made = [](const QString &path) {
        QDir().mkdir(path);
        const QFileInfo fi(path);
        return fi.isDir() && !fi.isSymLink();
    };
    bool ok = made(dir) && made(dir + QStringLiteral("/images"));
    for (ImageFolder f : allImageFolders())
        ok = made(dir + QLatin1Char('/') + imageFolderName(f)) && ok;
    return ok;
}

bool DatabaseHandler::isProjectFolder(const QString &dir)
{
    return folderContents(dir).isProjectFolder();
}

bool DatabaseHandler::holdsCommittedProject(const QString &dir)
{
    const FolderContents contents = folderContents(dir);
    if (!contents.isProjectFolder() || !contents.database)
        return false;
    static int n = 0;
    const QString name = QStringLiteral("panel_project_look_%1").arg(++n);
    bool committed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir + QStringLiteral("/panel.db"));
        if (db.open()) {
            QSqlQuery q(db);
            committed = q.exec(QStringLiteral("select type from panel_type")) && q.next();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return committed;
}

namespace {

// A hidden name beside dir that names nothing yet (parent: dir's parent).
QString freeSibling(int parent, const QString &dir, Replacement kind)
{
    const QString project = QFileInfo(dir).fileName();
    for (int i = 0; i < 100; ++i) {
        const QString name = replacementFolderName(project, kind, QCoreApplication::applicationPid(), i);
        struct stat st;
        if (::fstatat(parent, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            && errno == ENOENT)
            return name;
    }
    return QString();
}

// Renames from to to in parent, announced to the seam as a rename of dir.
bool renameIn(int parent, const QString &from, const QString &to, const QString &dir)
{
    const int error = safefile::checkpoint(safefile::Step::Rename, dir);
    if (error == 0 && ::renameat(parent, QFile::encodeName(from).constData(), parent,
                                 QFile::encodeName(to).constData()) == 0)
        return true;
    qCDebug(lcProject) << "folder not renamed:" << from << to << strerror(error ? error : errno);
    return false;
}

} // namespace

QString DatabaseHandler::makeStagingDir(const QString &dir)
{
    const int parent = openParent(dir);
    if (parent < 0)
        return QString();
    QString made;
    for (int i = 0; i < 100 && made.isEmpty(); ++i) {
        const QString name = freeSibling(parent, dir, Replacement::Saving);
        if (name.isEmpty())
            break;
        const QString path = QFileInfo(dir).path() + QLatin1Char('/') + name;
        const int error = safefile::checkpoint(safefile::Step::Create, path);
        if (error == 0 && ::mkdirat(parent, QFile::encodeName(name).constData(), 0777) == 0)
            made = path;
        else if ((error ? error : errno) != EEXIST)
            break;
    }
    ::close(parent);
    return made;
}

bool DatabaseHandler::replaceFolder(const QString &staged, const QString &dir)
{
    const int parent = openParent(dir);
    if (parent < 0)
        return false;
    const QString parentPath = QFileInfo(dir).path();
    const QString name = QFileInfo(dir).fileName();
    const QString stagedName = QFileInfo(staged).fileName();
    // The lock held for dir is in the new folder before it takes the name.
    if (!ProjectLock::handOver(dir, staged))
        qCDebug(lcProject) << "no lock to hand over in" << dir;
    // One step: the new folder takes the name, the old one the staging name.
    QString old = stagedName;
    int error = safefile::checkpoint(safefile::Step::Exchange, dir);
    if (error == 0 && ::renameat2(parent, QFile::encodeName(stagedName).constData(), parent,
                                  QFile::encodeName(name).constData(), RENAME_EXCHANGE) != 0)
        error = errno;
    if (error != 0) {
        // Where the file system cannot exchange (FAT, exFAT, some shares): the
        // old folder steps aside, then the new one takes the name. Killed in
        // between, the name is missing and both projects are complete beside
        // it: the next open brings the newer back.
        qCDebug(lcProject) << "no atomic exchange:" << strerror(error);
        old = freeSibling(parent, dir, Replacement::Old);
        if (old.isEmpty() || !renameIn(parent, name, old, dir)) {
            ::close(parent);
            return false;
        }
        if (!renameIn(parent, stagedName, name, dir)) {
            ::renameat(parent, QFile::encodeName(old).constData(), parent, QFile::encodeName(name).constData());
            ::close(parent);
            return false;
        }
    }
    // The new folder's name is on the disk before the old project goes; the
    // old one stays for the next open's cleaning when that flush fails.
    QString reason;
    if (!safefile::syncNamesAt(parent, parentPath, &reason))
        qCDebug(lcProject) << "replaced folder not flushed, old project kept at" << old << reason;
    else if (!removeTree(parent, old))
        qCDebug(lcProject) << "old project folder left at" << old;
    ::close(parent);
    return true;
}

QString DatabaseHandler::recoverReplacedFolder(const QString &dir)
{
    const QString parentPath = QFileInfo(dir).path();
    const QString project = QFileInfo(dir).fileName();
    // The replacements beside dir that no writer works on any more.
    struct Candidate
    {
        QString name;
        qint64 pid = 0;
        Replacement kind = Replacement::Old;
        std::pair<qint64, qint64> changed;   // its database's last change
    };
    QList<Candidate> left;
    for (const QString &name : QDir(parentPath).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        Candidate c{name, 0, Replacement::Old, {}};
        if (isReplacementFolder(name, project, &c.pid, &c.kind) && !replacementInUse(dir, name, c.pid))
            left.append(c);
    }
    if (left.isEmpty())
        return QString();
    const FolderContents own = folderContents(dir);
    if (own.kind == FolderContents::NotAFolder
        || (own.kind == FolderContents::Folder && (!own.ownOnly || holdsCommittedProject(dir))))
        return QString();
    const int parent = openParent(dir);
    if (parent < 0)
        return QString();
    // The newest complete project among them: of one writer's pair the new
    // one, else by its database's last change.
    std::optional<Candidate> newest;
    for (Candidate &c : left) {
        struct stat st;
        if (!holdsCommittedProject(parentPath + QLatin1Char('/') + c.name)
            || ::fstatat(parent, QFile::encodeName(c.name + QStringLiteral("/panel.db")).constData(), &st,
                         AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        c.changed = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
        const bool pair = newest && c.pid == newest->pid && c.kind != newest->kind;
        if (!newest || (pair ? c.kind == Replacement::Saving : c.changed > newest->changed))
            newest = c;
    }
    bool done = newest.has_value();
    if (done && own.kind == FolderContents::Folder) {
        // What is there holds no project, only what the program leaves: it is
        // emptied, unless a program that runs holds it, and the project takes
        // its place.
        ProjectLock lock;
        done = lock.lock(dir) == ProjectLock::Taken;
        const int fd = done ? ::openat(parent, QFile::encodeName(project).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                            : -1;
        done = fd >= 0 && emptyFolder(fd, &ProjectLock::isLockFileName);
        if (fd >= 0)
            ::close(fd);
    }
    done = done && renameIn(parent, newest->name, project, dir);
    if (done && !safefile::syncNamesAt(parent, parentPath))
        qCDebug(lcProject) << "recovered folder not flushed:" << dir;
    ::close(parent);
    if (!done)
        return QString();
    qCDebug(lcProject) << "project folder brought back from" << newest->name;
    return parentPath + QLatin1Char('/') + newest->name;
}

bool DatabaseHandler::clearProjectDir()
{
    if (!isProjectFolder(m_prj_dir_name)) {
        qCDebug(lcProject) << "not a project folder, kept:" << m_prj_dir_name;
        return false;
    }
    return removeDir(m_prj_dir_name);
}

bool DatabaseHandler::removeDir(const QString &dir)
{
    return removeTree(dir);
}

namespace {

const QString ScreensaverSource = QStringLiteral("screensaver_dir");

// The pictures a save copies from the screen-saver folder: its regular files.
QFileInfoList screensaverFiles()
{
    QFileInfoList files =
        QDir(ScreensaverSource).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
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
    QList<ImageCopy> copies;
    for (const QFileInfo &e : screensaverFiles())
        copies.append({e.filePath(), dir + QLatin1Char('/') + e.fileName(), false});
    return copies;
}

std::optional<std::pair<QString, QString>> DatabaseHandler::screensaverNameClash()
{
    QStringList names;
    for (const QFileInfo &e : screensaverFiles())
        names << e.fileName();
    const auto clash = fatnames::firstClash(names);
    if (!clash)
        return std::nullopt;
    const QDir source(ScreensaverSource);
    return std::make_pair(source.filePath(clash->first), source.filePath(clash->second));
}

void DatabaseHandler::adopt(ProjectHold &&hold)
{
    m_held = std::move(hold);
}

bool DatabaseHandler::connectDatabase(const QString &file, FailureReport report)
{
    closeDatabase();
    bool ok = true;
    // Anything but a regular file (a link, a FIFO, a device, a folder) is
    // refused before SQLite could follow it or block opening it.
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                  QStringLiteral("-shm")}) {
        const QFileInfo fi(file + suffix);
        if (fi.isSymLink() || (fi.exists() && !fi.isFile())) {
            qCDebug(lcProject) << "not a regular file, refused:" << file + suffix;
            ok = false;
        }
    }
    if (ok) {
        ok = false;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(file);
        if (db.open()) {
            // A file that is not SQLite opens lazily; its first read fails.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
            if (!ok)
                qCDebug(lcProject) << "not a database:" << file << q.lastError().text();
        }
    }
    if (!ok) {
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
    return q.exec(QStringLiteral("select type from panel_type")) && q.next();
}

Panel_S DatabaseHandler::readPanelType()
{
    int type = 0;
    {
        QSqlQuery q(database());
        if (q.exec(QStringLiteral("select type from panel_type")) && q.next())
            type = ReadContext::intAt(q, 0, -1);
    }
    m_panel.panel_type = type;
    const QList<CatalogueModel> models = catalogueModels();
    for (const CatalogueModel &m : models) {
        if (m.type == type)
            m_panel.panel_size = m.size;
    }
    return m_panel;
}

bool DatabaseHandler::exportsql(const Parameter_S &param, ProjectFolder &folder)
{
    ProjectWriter writer(database(), param, folder, m_tables, catalogue());
    return write(writer);
}

bool DatabaseHandler::exportsql(const Parameter_S &param, const ProjectPaths &paths)
{
    ProjectWriter writer(database(), param, paths, m_tables, catalogue());
    return write(writer);
}

bool DatabaseHandler::write(ProjectWriter &writer)
{
    m_errors.clear();
    m_imageWarnings.clear();
    m_unplaced.clear();
    writer.addRequiredCopies(copyScreensaver(writer.paths()));
    writer.setSources(m_held.reads());
    const bool ok = writer.write();
    m_errors = writer.errors();
    m_imageWarnings = writer.imageWarnings();
    m_unplaced = writer.unplaced();
    return ok;
}

bool DatabaseHandler::importsql(Parameter_S &param, const ProjectPaths &paths, const PendingReads *reads)
{
    m_errors.clear();
    ProjectLoader loader(database(), param, m_panel, paths, m_tables, catalogue());
    loader.setReads(reads);
    const bool ok = loader.load();
    m_errors = loader.errors();
    m_recreatedPages = loader.recreatedPages();
    m_pagesLost = loader.pagesLost();
    m_droppedPages = loader.droppedPages();
    return ok;
}

bool DatabaseHandler::readSaved(Parameter_S &param, const ProjectPaths &paths)
{
    Panel_S panel = m_panel;
    const int verifyMode = rs485VerifyMode();
    const PendingReads unplaced(m_unplaced);
    ProjectLoader loader(database(), param, panel, paths, m_tables, catalogue());
    loader.setReads(&unplaced);
    const bool ok = loader.load();
    setRs485VerifyMode(verifyMode);
    if (!ok)
        qCDebug(lcProject) << "saved project not read back:" << loader.errors();
    return ok;
}
