#pragma once

// Whether a folder is the program's: one look over its entries, each
// judged by the one rule of what a project folder may hold (whose(),
// projectfolder.h), then the texts under the program's names and its
// database, writing nothing.

#include "project/databaselook.h"
#include "project/projectfolder.h"

#include <QString>

namespace project {

struct FolderLook
{
    // What its panel.db is; judged only where every entry is the
    // program's and its texts are what the program writes.
    enum class Database {
        None,         // no panel.db, or not judged
        Unreadable,   // its files cannot be read, or one is no regular file
        NoDatabase,   // bytes SQLite never wrote (and no hot journal whose rollback writes its first page)
        Own,          // of the program's kind: a project's tables, none yet, or not known
        Others,       // tables none of which is a project's
        Wal,          // in write-ahead-log mode, which the program never keeps
        InUse,        // another program holds one of SQLite's locks on it (look.lockHolder)
    };

    FolderContents contents;
    bool opened = false;      // a folder, opened to be looked into
    GenerationMark mark;
    bool ownVersion = true;   // no version file, or the program's text
    bool ownRecord = true;    // no record of a project replaced, or the program's text
    Database database = Database::None;
    DatabaseLook look;        // where the database was read

    // What of the folder is not the program's, by the one judge of a folder
    // (asked by the Save As's look, the killed-save clean-up and the old
    // folder judged again after a replacement): an entry not the program's
    // (whose(); file: the first found, below the folder; none where the
    // folder itself is none), a text under its names that the program does
    // not write (a mark past the order's bound is the program's text), or a
    // database of another program's, in write-ahead-log mode or held by
    // another program. marked: a file of the program's opens the folder;
    // only there is a database that cannot be read, or bytes that are no
    // database, a damaged project's.
    struct Others
    {
        enum Kind { None, NotAFolder, Entry, Version, Record, Mark, Database, Wal, DatabaseInUse };
        Kind kind = None;
        QString file;
    };
    Others others(bool marked) const;

    // The version text, the record and the mark (a number past the
    // order's bound too, which tells no place in the order) are what the
    // program writes there, where they are.
    bool ownTexts() const { return ownVersion && ownRecord && mark.kind != GenerationMark::Damaged; }
    // Its database is another program's (see others()).
    bool othersDatabase(bool marked) const;
    // A folder holding only what the program writes there (but staging
    // files, which are judged by their writer's clean-up).
    bool programs(bool marked) const { return others(marked).kind == Others::None; }
    // Nothing is saved there: no picture, and no database or one without a
    // table, as a save killed before its commit leaves it.
    bool nothingSaved() const
    {
        return !contents.pictures
               && (!contents.anyDatabase
                   || (database == Database::Own && look.committed == Committed::No && !look.tables));
    }
};

// Looks at the folder name in parentFd (at path): its entries, then, where
// they are all the program's, its texts, then, where those are the
// program's too, its database (a hot journal rolled back in a copy).
FolderLook lookAtFolder(int parentFd, const QString &name, const QString &path);
FolderLook lookAtFolder(const QString &dir);
// The same where its entries are known (contents) and the folder is open
// as fd.
FolderLook lookAtFolder(FolderContents contents, int fd, const QString &path);
// Only what the files under the program's names in the folder fd (at
// path) hold, whatever else it holds: its texts and, where they are the
// program's, its database (contents stays unset).
FolderLook lookIntoFolder(int fd, const QString &path);

} // namespace project
