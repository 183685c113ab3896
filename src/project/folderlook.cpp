#include "project/folderlook.h"

#include "model/regularfile.h"
#include "model/uniquefd.h"

#include <QFile>
#include <QFileInfo>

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

// The database of the folder fd, every entry of which is the program's
// (its files regular files): damaged where it cannot be read or holds bytes
// SQLite never wrote (a first page not yet written is what a hot journal's
// rollback restores).
FolderLook::Database databaseIn(int fd)
{
    const std::optional<regularfile::Head> head = databaseHead(fd, 20);
    return !head || (!head->bytes.isEmpty() && !hasSqliteHeader(head->bytes) && !hasHotJournal(fd))
               ? FolderLook::Database::Damaged
               : FolderLook::Database::Own;
}

// Where the folder's texts are the program's, its database (judged only
// where panel.db is there).
void lookIntoFolder(FolderLook &look, int fd, const QString &dir, HotJournal journal)
{
    look.ownVersion = ownVersionIn(fd);
    look.ownRecord = ownRecordIn(fd);
    look.mark = generationMarkAt(fd);
    if (!look.ownVersion || !look.ownRecord || look.mark.kind == GenerationMark::Damaged || !existsAt(fd, "panel.db"))
        return;
    look.database = databaseIn(fd);
    if (look.database != FolderLook::Database::Own)
        return;
    look.look = lookAtDatabase(dir, journal);
    if (look.look.kind == DatabaseLook::Kind::Wal)
        look.database = FolderLook::Database::Wal;
    else if (look.look.kind == DatabaseLook::Kind::OthersTables)
        look.database = FolderLook::Database::Others;
    else if (look.look.locked)
        look.database = FolderLook::Database::InUse;
}

FolderLook lookAt(FolderContents contents, int fd, const QString &dir, HotJournal journal)
{
    FolderLook look;
    if (contents.kind == FolderContents::Folder && fd >= 0 && contents.foreign.isEmpty())
        lookIntoFolder(look, fd, dir, journal);
    look.contents = std::move(contents);
    look.opened = look.contents.kind == FolderContents::Folder && fd >= 0;
    return look;
}

} // namespace

FolderLook::Others FolderLook::others(bool marked) const
{
    if (contents.kind != FolderContents::Folder || !opened)
        return {Others::NotAFolder, {}};
    if (!contents.foreign.isEmpty())
        return {Others::Entry, contents.foreign};
    if (!ownVersion)
        return {Others::Version, QStringLiteral("version")};
    if (!ownRecord)
        return {Others::Record, replacedRecordFileName()};
    if (mark.kind == GenerationMark::Damaged)
        return {Others::Mark, generationFileName()};
    const QString db = QStringLiteral("panel.db");
    switch (database) {
    case Database::None:
    case Database::Own:
        break;
    case Database::Damaged:
        if (!marked)
            return {Others::Database, db};
        break;
    case Database::Others:
        return {Others::Database, db};
    case Database::Wal:
        return {Others::Wal, db};
    case Database::InUse:
        return {Others::DatabaseInUse, db};
    }
    return {};
}

FolderIs folderIs(const FolderLook &look, bool marked)
{
    const FolderContents &c = look.contents;
    if (c.kind == FolderContents::Missing)
        return FolderIs::Missing;
    if (look.others(marked).kind != FolderLook::Others::None)
        return FolderIs::Installers;
    if (c.empty)
        return FolderIs::Empty;
    // The database read: what it says; none: no committed project.
    const Committed committed = look.database == FolderLook::Database::Own ? look.look.committed
                                : c.anyDatabase                            ? Committed::Unknown
                                                                           : Committed::No;
    if (!c.pictures && committed == Committed::No && !look.look.tables)
        return marked ? FolderIs::Unsaved : FolderIs::Leftovers;
    if (!c.database && !c.version)
        return FolderIs::Installers;
    return committed == Committed::No    ? FolderIs::Uncommitted
           : committed == Committed::Yes ? FolderIs::Saved
                                         : FolderIs::Project;
}

FolderLook lookAtFolder(FolderContents contents, int fd, const QString &dir)
{
    return lookAt(std::move(contents), fd, dir, HotJournal::ReadACopy);
}

FolderLook entriesOf(FolderContents contents)
{
    FolderLook look;
    look.contents = std::move(contents);
    look.opened = look.contents.kind == FolderContents::Folder;
    return look;
}

FolderLook lookAtFolder(int parentFd, const QString &name, const QString &path, HotJournal journal)
{
    FolderContents contents = folderContents(parentFd, name);
    const UniqueFd fd = contents.kind == FolderContents::Folder ? openDir(parentFd, QFile::encodeName(name)) : UniqueFd();
    return lookAt(std::move(contents), fd ? fd.get() : -1, path, journal);
}

FolderLook lookAtFolder(const QString &dir, HotJournal journal)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return {};
    return lookAtFolder(parent.get(), QFileInfo(dir).fileName(), dir, journal);
}

} // namespace project
