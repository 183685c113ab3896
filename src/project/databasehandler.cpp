#include "project/databasehandler.h"

#include "model/notifier.h"
#include "project/cataloguelink.h"
#include "project/projectloader.h"
#include "project/projectwriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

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

void DatabaseHandler::setPanelParameter(int type, int width, int height)
{
    m_panel.panel_type = type;
    m_panel.panel_size = QSize(width, height);
}

void DatabaseHandler::setProjectDirName(const QString &dir)
{
    m_prj_dir_name = dir;
    m_hasFolder = dir != placeholderName();
}

void DatabaseHandler::resetProjectName()
{
    m_prj_dir_name = placeholderName();
    m_hasFolder = false;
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
    const ProjectPaths p{dir};
    m_prj_dir_images = dir + QStringLiteral("/images");
    m_prj_dir_switch = p.folder(ImageFolder::Switch);
    m_prj_dir_lighting = p.folder(ImageFolder::Lighting);
    m_prj_dir_curtain = p.folder(ImageFolder::Curtain);
    m_prj_dir_scene = p.folder(ImageFolder::Scene);
    m_prj_dir_customize = p.folder(ImageFolder::Customize);
    m_prj_dir_onescene = p.folder(ImageFolder::Onescene);
    m_prj_dir_screensaver = p.folder(ImageFolder::Screensaver);
    m_prj_dir_general = p.folder(ImageFolder::General);
    m_prj_catalog_name = p.folder(ImageFolder::Catalog);
    return true;
}

bool DatabaseHandler::isProjectDirExist() const
{
    const QFileInfo fi(m_prj_dir_name);
    qDebug() << "test exist the dir " << (fi.exists() ? "true" : "false");
    return fi.exists();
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

static bool isProjectEntry(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("panel.db"), QStringLiteral("version"), QStringLiteral("images"),
        QStringLiteral("panel.db-journal"), QStringLiteral("panel.db-wal"), QStringLiteral("panel.db-shm")};
    return names.contains(name);
}

bool DatabaseHandler::isProjectFolder(const QString &dir)
{
    const QFileInfo fi(dir);
    if (!fi.isDir() || fi.isSymLink())
        return false;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool marker = false;
    for (const QFileInfo &e : entries) {
        if (!isProjectEntry(e.fileName()))
            return false;
        if (e.fileName() == QLatin1String("images") && (!e.isDir() || e.isSymLink()))
            return false;
        // A folder named like a project file is not ours to empty.
        if (e.fileName() != QLatin1String("images") && e.isDir() && !e.isSymLink())
            return false;
        if ((e.fileName() == QLatin1String("panel.db") || e.fileName() == QLatin1String("version"))
            && e.isFile() && !e.isSymLink())
            marker = true;
    }
    return marker;
}

bool DatabaseHandler::clearProjectDir()
{
    if (!isProjectFolder(m_prj_dir_name)) {
        qDebug() << "not a project folder, kept:" << m_prj_dir_name;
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

bool DatabaseHandler::copyImage(const QString &source, QString &target, bool replace)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (sameFile(source, target))
        return true;
    if (!QFileInfo(source).isFile())
        return false;
    const QFileInfo t(target);
    if ((t.exists() || t.isSymLink()) && replace)
        QFile::remove(target);
    return QFile::copy(source, target);
}

void DatabaseHandler::copyScreensaverImages(const QString &dir)
{
    const QString source = QStringLiteral("screensaver_dir");
    if (!QFileInfo(source).isDir()) {
        QDir().mkpath(QFileInfo(source).absoluteFilePath());
        return;
    }
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        if (e.isSymLink() || !e.isFile())
            continue;
        const QString target = dir + QLatin1Char('/') + e.fileName();
        const QFileInfo t(target);
        if (t.exists() || t.isSymLink())
            QFile::remove(target);
        if (!QFile::copy(e.filePath(), target))
            return;
    }
}

void DatabaseHandler::copyScreensaver()
{
    copyScreensaverImages(paths().folder(ImageFolder::Screensaver));
}

bool DatabaseHandler::connectDatabase(const QString &file)
{
    closeDatabase();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(file);
        if (db.open()) {
            // A file that is not SQLite opens lazily; its first read fails.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
            if (!ok)
                qDebug() << "not a database:" << file << q.lastError().text();
        }
    }
    if (!ok) {
        closeDatabase();
        notifier().critical(nullptr, tr("Cannot open database"), tr("Unable to establish a database connection."),
                            Notifier::Cancel);
        return false;
    }
    qDebug() << "connection ok" << file;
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
            type = ReadContext::intAt(q, 0);
    }
    m_panel.panel_type = type;
    qDebug() << "panel type" << type;
    const QList<CatalogueModel> models = catalogueModels();
    for (const CatalogueModel &m : models) {
        if (m.type == type)
            m_panel.panel_size = m.size;
    }
    return m_panel;
}

bool DatabaseHandler::exportsql(Parameter_S *param)
{
    m_errors.clear();
    m_imageWarnings.clear();
    if (!param)
        return false;
    ProjectWriter writer(database(), *param, paths());
    const bool ok = writer.write();
    m_errors = writer.errors();
    m_imageWarnings = writer.imageWarnings();
    return ok;
}

bool DatabaseHandler::importsql(Parameter_S *param)
{
    m_errors.clear();
    if (!param)
        return false;
    ProjectLoader loader(database(), *param, m_panel, paths());
    const bool ok = loader.load();
    m_errors = loader.errors();
    return ok;
}
