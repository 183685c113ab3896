/*
 * Judges a project folder in stages, each entered only where the one before found nothing foreign:
 * entries, then texts, then database. The overloads of lookAtFolder() that start from a path or a
 * parent funnel into the one taking contents and a descriptor, which gathers what is found in a
 * FolderLook. others() and folderIs() then work from that record alone and touch no disk, so their
 * answer is as old as the look. entriesOf() fills the same record from the entries only, which
 * leaves the database unjudged.
 */
#include "project/folderlook.h"

#include "model/regularfile.h"
#include "model/uniquefd.h"
#include "project/projectlock.h"

#include <QFile>
#include <QFileInfo>

namespace project {

namespace {

// The file name in the folder fd is missing or holds the program's text.
bool ownTextIn(int fd, const QString &name)
{
    constexpr qsizetype MaxText = 4096;   // more than a text of the program's holds
    const QByteArray encoded = QFile::encodeName(name);
    // A missing text is no objection; one that is there but cannot be read is, as headAt() then
    // gives nothing and the test below fails.
    if (!existsAt(fd, encoded))
        return true;
    const std::optional<regularfile::Head> head = regularfile::headAt(fd, encoded, MaxText);
    return head && head->whole && isOwnText(name, head->bytes);
}

// The database of the folder fd, every entry of which is the program's
// (its files regular files): damaged where it cannot be read or holds bytes
// SQLite never wrote (a first page not yet written is what a hot journal's
// rollback restores).
FolderLook::Database databaseIn(int fd)
{
    const std::optional<regularfile::Head> head = databaseHead(fd, 20);
    // An empty file passes: SQLite takes one as a database without tables. Own is provisional
    // here, as lookIntoFolder() may still narrow it to Wal, Others or InUse.
    if (!head || (!head->bytes.isEmpty() && !hasSqliteHeader(head->bytes) && !hasHotJournal(fd)))
        return FolderLook::Database::Damaged;
    return FolderLook::Database::Own;
}

// Where the folder's texts are the program's, its database (judged only
// where panel.db is there).
void lookIntoFolder(FolderLook &look, int fd, const QString &dir, HotJournal journal)
{
    look.mark = generationMarkAt(fd);
    // The first text that fails is kept and the later ones are not read, so the order of this list
    // decides which file others() names.
    for (const QString &text : {QStringLiteral("version"), replacedRecordFileName(), generationFileName()}) {
        if (look.othersText.isEmpty() && !ownTextIn(fd, text))
            look.othersText = text;
    }
    if (!look.othersText.isEmpty() || !existsAt(fd, "panel.db"))
        return;
    look.database = databaseIn(fd);
    if (look.database != FolderLook::Database::Own)
        return;
    look.look = lookAtDatabase(dir, journal);
    // Kind is asked before the lock: a database with another program's tables is Others even while
    // locked. One whose committed state is Unknown stays Own, and folderIs() makes a Project of
    // it.
    if (look.look.kind == DatabaseLook::Kind::Wal)
        look.database = FolderLook::Database::Wal;
    else if (look.look.kind == DatabaseLook::Kind::OthersTables)
        look.database = FolderLook::Database::Others;
    else if (look.look.locked)
        look.database = FolderLook::Database::InUse;
}

} // namespace

FolderLook::Others FolderLook::others(OpenedBy opener) const
{
    // A folder that could not be opened ends here too, so folderIs() calls it Installers rather
    // than Empty.
    if (contents.kind != FolderContents::Folder || !opened)
        return {Others::NotAFolder, {}};
    if (!contents.foreign.isEmpty())
        return {Others::Entry, contents.foreign};
    if (!othersText.isEmpty())
        return {Others::Text, othersText};
    const QString db = QStringLiteral("panel.db");
    switch (database) {
    case Database::None:
    case Database::Own:
        break;
    case Database::Damaged:
        if (opener == OpenedBy::Nothing)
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

FolderIs folderIs(const FolderLook &look, OpenedBy opener)
{
    const FolderContents &c = look.contents;
    // Must come before others(), which answers NotAFolder for a missing folder and would turn it
    // into Installers.
    if (c.kind == FolderContents::Missing)
        return FolderIs::Missing;
    if (look.others(opener).kind != FolderLook::Others::None)
        return FolderIs::Installers;
    if (c.empty)
        return FolderIs::Empty;
    // The database read: what it says; none: no committed project.
    Committed committed = Committed::No;
    // With entriesOf() the database is None, so a panel.db among the entries gives Unknown: the
    // Leftovers test fails and the answer is Project. A damaged one opened by a marker goes the
    // same way.
    if (look.database == FolderLook::Database::Own)
        committed = look.look.committed;
    else if (c.anyDatabase)
        committed = Committed::Unknown;
    if (!c.pictures && committed == Committed::No && !look.look.tables)
        return opener == OpenedBy::ProgramsMarker ? FolderIs::Unsaved : FolderIs::Leftovers;
    if (!c.database && !c.version)
        return FolderIs::Installers;
    switch (committed) {
    case Committed::No:
        return FolderIs::Uncommitted;
    case Committed::Yes:
        return FolderIs::Saved;
    case Committed::Unknown:
        break;
    }
    return FolderIs::Project;
}

FolderLook lookAtFolder(FolderContents contents, int fd, const QString &dir, HotJournal journal)
{
    FolderLook look;
    // Runs before contents is moved into look below; lookIntoFolder() therefore cannot rely on
    // look.contents.
    if (contents.kind == FolderContents::Folder && fd >= 0 && contents.foreign.isEmpty())
        lookIntoFolder(look, fd, dir, journal);
    look.contents = std::move(contents);
    look.opened = look.contents.kind == FolderContents::Folder && fd >= 0;
    return look;
}

FolderLook entriesOf(FolderContents contents)
{
    FolderLook look;
    look.contents = std::move(contents);
    // Set without a descriptor, since others() would otherwise answer NotAFolder for every look at
    // entries alone.
    look.opened = look.contents.kind == FolderContents::Folder;
    return look;
}

FolderLook lookAtFolder(int parentFd, const QString &name, const QString &path, HotJournal journal)
{
    FolderContents contents = folderContents(parentFd, name);
    UniqueFd fd;
    if (contents.kind == FolderContents::Folder)
        fd = openDir(parentFd, QFile::encodeName(name));
    // The descriptor is only lent: fd closes it when this function returns. A failed open passes
    // -1, which leaves opened false.
    return lookAtFolder(std::move(contents), fd ? fd.get() : -1, path, journal);
}

FolderLook lookAtFolder(const QString &dir, HotJournal journal)
{
    const UniqueFd parent = openParent(dir);
    if (!parent)
        return {};
    return lookAtFolder(parent.get(), QFileInfo(dir).fileName(), dir, journal);
}

bool isOwnText(const QString &name, const QByteArray &bytes)
{
    static const QByteArray JournalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    if (name == QLatin1String("version"))
        return bytes == versionText();
    if (name == generationFileName())
        return GenerationMark::of(bytes).kind == GenerationMark::Number;
    if (name == replacedRecordFileName())
        return replacedRecordOf(bytes) != Unrecorded;
    if (name == ProjectLock::fileName())
        return ProjectLock::isProgramsText(bytes);
    // Stricter than databaseIn(): an empty panel.db passes there but has no header to show here.
    if (name == QLatin1String("panel.db"))
        return hasSqliteHeader(bytes) && !isWalDatabase(bytes);
    if (name == QLatin1String("panel.db-journal"))
        return bytes.startsWith(JournalMagic);
    return false;
}

} // namespace project
