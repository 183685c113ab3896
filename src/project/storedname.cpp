/*
 * Respells a path the way the disk stores it. storedSpelling walks down from the root one part at
 * a time with the current folder held open, entryNames lists that folder, and storedName picks the
 * entry whose fatnames key matches the part. Each folder is opened relative to the one before it,
 * under the spelling just found.
 */
#include "project/storedname.h"

#include "model/fatnames.h"
#include "model/safefile.h"
#include "model/uniquefd.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace project {

QStringList entryNames(int fd)
{
    QStringList names;
    for (const QByteArray &name : safefile::namesIn(fd))
        names << QFile::decodeName(name);
    return names;
}

QString storedName(const QString &name, const QStringList &entries)
{
    const QString key = fatnames::key(name);
    QString found;
    for (const QString &entry : entries) {
        if (fatnames::key(entry) != key)
            continue;
        // With "site" and "Site" both stored, neither can be preferred, so the given name stands.
        if (!found.isEmpty())
            return name;
        found = entry;
    }
    return found.isEmpty() ? name : found;
}

QString storedSpelling(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString spelt;
    UniqueFd folder(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts.at(i);
        // Only a part the folder reaches although it stores no such name
        // is spelt anew: elsewhere the name is as it stands.
        struct stat st;
        if (folder && part != QLatin1String(".") && part != QLatin1String("..")
            && ::fstatat(folder.get(), QFile::encodeName(part).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            part = storedName(part, entryNames(folder.get()));
        spelt += QLatin1Char('/') + part;
        // A failed open, as on a link, ends the lookups: the parts that follow are appended as
        // given.
        if (folder && i + 1 < parts.size())
            folder.reset(::openat(folder.get(), QFile::encodeName(part).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return spelt.isEmpty() ? QStringLiteral("/") : spelt;
}

} // namespace project
