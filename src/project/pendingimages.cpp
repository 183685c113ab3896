#include "project/pendingimages.h"

#include "model/safefile.h"
#include "project/projectlog.h"
#include "project/tablesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace project {

namespace {

const ImageFolder AllFolders[] = {ImageFolder::Switch,    ImageFolder::Lighting, ImageFolder::Curtain,
                                  ImageFolder::Scene,     ImageFolder::Customize, ImageFolder::Onescene,
                                  ImageFolder::Screensaver, ImageFolder::General, ImageFolder::Catalog};

bool isImageFolder(QStringView folder)
{
    for (ImageFolder f : AllFolders) {
        if (folder == imageFolderName(f))
            return true;
    }
    return false;
}

// "images/<folder>/<name>": the folder one of the project's image folders,
// the name a plain file name.
bool splitTarget(const QString &relative, QStringView *folder, QStringView *name)
{
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    *folder = QStringView(relative).left(slash);
    *name = QStringView(relative).sliced(slash + 1);
    return isImageFolder(*folder) && !name->isEmpty() && !name->startsWith(QLatin1Char('.'))
           && !name->contains(QLatin1Char('\\'));
}

// The entry as it was stored, when it is of the one form the writer stores.
bool validEntry(const QString &staged, const QString &target)
{
    QStringView folder;
    QStringView name;
    if (!splitTarget(target, &folder, &name))
        return false;
    if (staged.isEmpty())
        return true;
    const QString prefix = folder.toString() + QStringLiteral("/.") + name.toString() + QLatin1Char('.');
    return staged.startsWith(prefix) && staged.indexOf(QLatin1Char('/'), prefix.size()) < 0
           && staged.indexOf(QLatin1Char('.'), prefix.size()) == staged.size() - 7
           && safefile::isStagingName(staged.mid(folder.size() + 1));
}

bool isRegular(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file or a link there, never a folder.
bool isRemovable(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QString relativeTo(const QString &projectDir, const QString &path)
{
    return path.startsWith(projectDir + QLatin1Char('/')) ? path.mid(projectDir.size() + 1) : QString();
}

} // namespace

QString pendingTable()
{
    return QStringLiteral("save_pending");
}

bool writePendingFiles(QSqlDatabase db, const QString &projectDir, const QList<PendingFile> &files, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("drop table if exists save_pending"))) {
        *error = q.lastError().text();
        return false;
    }
    if (files.isEmpty())
        return true;
    if (!q.exec(QStringLiteral("CREATE TABLE save_pending(staged text,target text)"))) {
        *error = q.lastError().text();
        return false;
    }
    if (!q.prepare(QStringLiteral("insert into save_pending values(?, ?)"))) {
        *error = q.lastError().text();
        return false;
    }
    for (const PendingFile &f : files) {
        const QString staged = f.staged.isEmpty() ? QString() : relativeTo(projectDir, f.staged);
        const QString target = relativeTo(projectDir, f.target);
        if (!validEntry(staged, target) || (staged.isEmpty() != f.staged.isEmpty())) {
            *error = QStringLiteral("%1 is no picture of the project").arg(f.target);
            return false;
        }
        q.bindValue(0, staged.isEmpty() ? QVariant(QString()) : QVariant(staged));
        q.bindValue(1, target);
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

void applyPendingFiles(const QList<PendingFile> &files, QStringList *failed)
{
    for (const PendingFile &f : files) {
        if (f.staged.isEmpty()) {
            if (!isRemovable(f.target))
                continue;
            const int error = safefile::checkpoint(safefile::Step::Remove, f.target);
            if (error || ::unlink(QFile::encodeName(f.target).constData()) != 0) {
                qCDebug(lcProject) << "stale picture left:" << f.target;
                if (failed)
                    *failed << f.target;
            }
            continue;
        }
        // Renamed already (a list carried out a second time), or gone.
        if (!isRegular(f.staged))
            continue;
        if (!safefile::place(f.staged, f.target) && failed)
            *failed << f.target;
    }
}

bool dropPendingFiles(QSqlDatabase db, const QString &projectDir, const QList<PendingFile> &files,
                      QString *error)
{
    // The new names reach the disk before the list that would redo them goes.
    QSet<QString> folders;
    for (const PendingFile &f : files)
        folders.insert(QFileInfo(f.target).path());
    for (const QString &folder : std::as_const(folders)) {
        if (!safefile::syncNames(folder, error))
            return false;
    }
    if (const int injected = safefile::checkpoint(safefile::Step::Commit, projectDir + QStringLiteral("/panel.db"))) {
        *error = qt_error_string(injected);
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("drop table if exists save_pending"))) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

bool finishPendingFiles(QSqlDatabase db, const QString &projectDir, QString *error)
{
    if (!db.tables().contains(pendingTable()))
        return true;
    QList<PendingFile> files;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select staged, target from save_pending order by rowid"))) {
            *error = q.lastError().text();
            return false;
        }
        while (q.next()) {
            const QString staged = q.value(0).toString();
            const QString target = q.value(1).toString();
            if (!validEntry(staged, target)) {
                qCDebug(lcProject) << "pending entry ignored:" << staged << target;
                continue;
            }
            const QString base = projectDir + QLatin1Char('/');
            files.append({staged.isEmpty() ? QString() : base + staged, base + target});
        }
        if (q.lastError().isValid()) {
            *error = q.lastError().text();
            return false;
        }
    }
    qCDebug(lcProject) << "finishing an interrupted save:" << files.size() << "files";
    if (!files.isEmpty()) {
        applyPendingFiles(files);
        return dropPendingFiles(db, projectDir, files, error);
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("drop table if exists save_pending"))) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

void removeStrayStaging(const QString &projectDir)
{
    QStringList folders{projectDir};
    for (ImageFolder f : AllFolders)
        folders << projectDir + QLatin1Char('/') + imageFolderName(f);
    for (const QString &folder : std::as_const(folders)) {
        const QStringList names =
            QDir(folder).entryList({QStringLiteral(".*.saving")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            if (safefile::isStagingName(name) && isRemovable(path)) {
                qCDebug(lcProject) << "stray staging file removed:" << path;
                ::unlink(QFile::encodeName(path).constData());
            }
        }
    }
}

} // namespace project
