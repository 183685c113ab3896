#include "project/folderlook.h"

#include "model/regularfile.h"
#include "model/uniquefd.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>

namespace project {

namespace {

// The version file of the folder fd is missing or holds the program's text.
bool ownVersionIn(int fd)
{
    if (!existsAt(fd, "version"))
        return true;
    const QByteArray text = versionText();
    const std::optional<regularfile::Head> version = regularfile::headAt(fd, "version", text.size());
    return version && version->whole && version->bytes == text;
}

// The record of a project replaced in the folder fd is missing or holds
// the program's text.
bool ownRecordIn(int fd)
{
    const QByteArray name = QFile::encodeName(replacedRecordFileName());
    if (!existsAt(fd, name))
        return true;
    const std::optional<regularfile::Head> record = regularfile::headAt(fd, name, 16);
    return record && record->whole && replacedRecordOf(record->bytes) != Unrecorded;
}

FolderLook::Database databaseIn(int fd)
{
    using Database = FolderLook::Database;
    const bool regular = std::all_of(std::begin(DatabaseFiles), std::end(DatabaseFiles), [fd](const char *file) {
        struct stat st;
        if (::fstatat(fd, file, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        return S_ISREG(st.st_mode);
    });
    const std::optional<regularfile::Head> head = databaseHead(fd, 20);
    if (!regular || !head)
        return Database::Unreadable;
    // A first page not yet written is what a hot journal's rollback restores.
    if (!head->bytes.isEmpty() && !hasSqliteHeader(head->bytes) && !hasHotJournal(fd))
        return Database::NoDatabase;
    return Database::Own;
}


} // namespace

bool FolderLook::othersDatabase(bool marked) const
{
    switch (database) {
    case Database::None:
    case Database::Own:
        return false;
    case Database::Unreadable:
    case Database::NoDatabase:
        return !marked;
    case Database::Others:
    case Database::Wal:
    case Database::InUse:
        break;
    }
    return true;
}

FolderLook::Others FolderLook::others(bool marked) const
{
    if (contents.kind != FolderContents::Folder || !opened)
        return {Others::NotAFolder, {}};
    if (!contents.ownOnly)
        return {Others::Entry, contents.foreign};
    if (!ownVersion)
        return {Others::Version, QStringLiteral("version")};
    if (!ownRecord)
        return {Others::Record, replacedRecordFileName()};
    if (mark.kind == GenerationMark::Damaged)
        return {Others::Mark, generationFileName()};
    if (!othersDatabase(marked))
        return {};
    const QString db = QStringLiteral("panel.db");
    if (database == Database::Wal)
        return {Others::Wal, db};
    return {database == Database::InUse ? Others::DatabaseInUse : Others::Database, db};
}

FolderLook lookAtFolder(FolderContents contents, int fd, const QString &dir)
{
    FolderLook look;
    if (contents.kind == FolderContents::Folder && fd >= 0 && contents.ownOnly)
        look = lookIntoFolder(fd, dir);
    look.contents = std::move(contents);
    look.opened = look.contents.kind == FolderContents::Folder && fd >= 0;
    return look;
}

FolderLook lookIntoFolder(int fd, const QString &dir)
{
    FolderLook look;
    look.ownVersion = ownVersionIn(fd);
    look.ownRecord = ownRecordIn(fd);
    look.mark = generationMarkAt(fd);
    if (!look.ownTexts() || !existsAt(fd, "panel.db"))
        return look;
    look.database = databaseIn(fd);
    if (look.database != FolderLook::Database::Own)
        return look;
    look.look = lookAtDatabase(dir, HotJournal::ReadACopy);
    if (look.look.kind == DatabaseLook::Kind::Wal)
        look.database = FolderLook::Database::Wal;
    else if (look.look.kind == DatabaseLook::Kind::OthersTables)
        look.database = FolderLook::Database::Others;
    else if (look.look.locked)
        look.database = FolderLook::Database::InUse;
    return look;
}

FolderLook lookAtFolder(int parentFd, const QString &name, const QString &path)
{
    FolderContents contents = folderContents(parentFd, name);
    const UniqueFd fd = contents.kind == FolderContents::Folder ? openDir(parentFd, QFile::encodeName(name)) : UniqueFd();
    return lookAtFolder(std::move(contents), fd ? fd.get() : -1, path);
}

FolderLook lookAtFolder(const QString &dir)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return {};
    return lookAtFolder(parent.get(), QFileInfo(dir).fileName(), dir);
}

} // namespace project
