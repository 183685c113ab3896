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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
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
}

DatabaseHandler::~DatabaseHandler()
{
    closeDatabase();
}

QString DatabaseHandler::connectionName()
{
    return QStringLiteral("panel_project_db");
}

void DatabaseHandler::setProjectDir(const QString &dir)
{
    m_prj_dir_name = dir;
    m_hasFolder = true;
}

void DatabaseHandler::resetProjectName()
{
    m_prj_dir_name = placeholderName();
    m_hasFolder = false;
    m_reads = PendingReads();
    m_lock.unlock();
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
    const QString dir = projectDirFor(file);
    if (dir.isEmpty())
        return false;
    m_prj_dir_name = dir;
    m_hasFolder = true;
    return true;
}

bool DatabaseHandler::makeProjectDirs()
{
    QDir().mkdir(m_prj_dir_name);
    bool ok = QFileInfo(m_prj_dir_name).isDir() && !QFileInfo(m_prj_dir_name).isSymLink();
    const QStringList sub = {QStringLiteral("images"),
                             imageFolderName(ImageFolder::Switch),
                             imageFolderName(ImageFolder::Lighting),
                             imageFolderName(ImageFolder::Curtain),
                             imageFolderName(ImageFolder::Scene),
                             imageFolderName(ImageFolder::Customize),
                             imageFolderName(ImageFolder::Onescene),
                             imageFolderName(ImageFolder::Screensaver),
                             imageFolderName(ImageFolder::General),
                             imageFolderName(ImageFolder::Catalog)};
    for (const QString &s : sub) {
        const QString path = m_prj_dir_name + QLatin1Char('/') + s;
        QDir().mkdir(path);
        const QFileInfo fi(path);
        if (!fi.isDir() || fi.isSymLink())
            ok = false;
    }
    return ok;
}

// A folder holding nothing but project entries; *marker tells whether
// panel.db or version is among them.
static bool onlyProjectEntries(const QString &dir, bool *marker)
{
    *marker = false;
    const QFileInfo fi(dir);
    if (!fi.isDir() || fi.isSymLink())
        return false;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        if (!isProjectEntryName(e.fileName()) || e.isSymLink())
            return false;
        if (e.fileName() == QLatin1String("images") && (!e.isDir() || e.isSymLink()))
            return false;
        // A folder named like a project file is not ours to empty.
        if (e.fileName() != QLatin1String("images") && e.isDir() && !e.isSymLink())
            return false;
        if ((e.fileName() == QLatin1String("panel.db") || e.fileName() == QLatin1String("version"))
            && e.isFile() && !e.isSymLink())
            *marker = true;
    }
    return true;
}

bool DatabaseHandler::isProjectFolder(const QString &dir)
{
    bool marker = false;
    return onlyProjectEntries(dir, &marker) && marker;
}

// A hidden name beside dir that names nothing yet: "D/.N.<tag>-<pid>-<i>".
static QString freeSibling(const QString &dir, const QString &tag, int i)
{
    const QFileInfo fi(dir);
    const QString name = fi.path() + QStringLiteral("/.") + fi.fileName() + QLatin1Char('.') + tag
                         + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid())
                         + QLatin1Char('-') + QString::number(i);
    const QFileInfo candidate(name);
    return candidate.exists() || candidate.isSymLink() ? QString() : name;
}

QString DatabaseHandler::makeStagingDir(const QString &dir)
{
    for (int i = 0; i < 100; ++i) {
        const QString candidate = freeSibling(dir, QStringLiteral("saving"), i);
        if (!candidate.isEmpty() && QDir().mkdir(candidate))
            return candidate;
    }
    return QString();
}

bool DatabaseHandler::replaceFolder(const QString &staged, const QString &dir)
{
    const QByteArray from = QFile::encodeName(staged);
    const QByteArray to = QFile::encodeName(dir);
    // The lock held for dir is in the new folder before it takes the name.
    if (!ProjectLock::handOver(dir, staged))
        qCDebug(lcProject) << "no lock to hand over in" << dir;
    // One step: the new folder takes the name, the old one the staging name.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        if (!removeDir(staged))
            qCDebug(lcProject) << "old project folder left at" << staged;
        return true;
    }
    qCDebug(lcProject) << "no atomic exchange:" << strerror(errno);
    // Two steps where the file system cannot exchange.
    QString old;
    for (int i = 0; i < 100 && old.isEmpty(); ++i)
        old = freeSibling(dir, QStringLiteral("old"), i);
    if (old.isEmpty() || ::rename(to.constData(), QFile::encodeName(old).constData()) != 0)
        return false;
    if (::rename(from.constData(), to.constData()) != 0) {
        ::rename(QFile::encodeName(old).constData(), to.constData());
        return false;
    }
    if (!removeDir(old))
        qCDebug(lcProject) << "old project folder left at" << old;
    return true;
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
    const QFileInfo top(dir);
    if (top.isSymLink())
        return QFile::remove(dir);   // the link only
    if (!top.isDir())
        return false;
    QStringList folders{dir};
    for (int i = 0; i < folders.size(); ++i) {
        const QFileInfoList entries = QDir(folders.at(i)).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &e : entries) {
            if (e.isDir() && !e.isSymLink()) {
                folders.append(e.filePath());
            } else if (!QFile::remove(e.filePath())) {
                return false;
            }
        }
    }
    for (int i = folders.size() - 1; i >= 0; --i) {
        if (!QDir().rmdir(folders.at(i)))
            return false;
    }
    return true;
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

void DatabaseHandler::adoptLock(ProjectLock &&lock)
{
    m_lock = std::move(lock);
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

bool DatabaseHandler::exportsql(const Parameter_S &param, const ProjectPaths &paths)
{
    m_errors.clear();
    m_imageWarnings.clear();
    m_unplaced.clear();
    ProjectWriter writer(database(), param, paths, m_tables, catalogue());
    writer.addRequiredCopies(copyScreensaver(paths));
    writer.setSources(m_reads);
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
