#pragma once

// What a folder is: one look over its entries, each judged by the one rule
// of what a project folder may hold (whose(), projectfolder.h), then the
// texts under the program's names and its database, writing nothing; and
// the one answer (folderIs()) every judge of a folder asks.

#include "project/databaselook.h"
#include "project/projectfolder.h"

#include <QString>

namespace project {

// Whether a marker of the program's opens a folder. Only then is a database
// there that cannot be read, or bytes that are no database, a damaged
// project's rather than the installer's, and a folder where nothing is
// saved a project of nothing saved rather than what a killed save left.
enum class OpenedBy { Nothing, ProgramsMarker };

struct FolderLook
{
    // What its panel.db is; judged only where every entry is the
    // program's and its texts are what the program writes.
    enum class Database {
        None,         // no panel.db, or not judged
        Damaged,      // it cannot be read, or holds bytes SQLite never wrote
        Own,          // of the program's kind: a project's tables, none yet, or not known
        Others,       // tables none of which is a project's
        Wal,          // in write-ahead-log mode, which the program never keeps
        InUse,        // another program holds one of SQLite's locks on it (look.lockHolder)
    };

    FolderContents contents;
    bool opened = false;      // a folder, opened to be looked into (or only its entries looked at)
    GenerationMark mark;
    QString othersText;       // the first of version, the record and the mark that holds another text
    Database database = Database::None;
    DatabaseLook look;        // where the database was read

    // What of the folder is not the program's: an entry not the program's
    // (whose(); file: the first found, below the folder; none where the
    // folder itself is none), a text under its names that the program does
    // not write (isOwnText()), or a database of another program's, in
    // write-ahead-log mode or held by another program; a database that
    // cannot be read, or bytes that are no database, where no marker of the
    // program's opens the folder.
    struct Others
    {
        enum Kind { None, NotAFolder, Entry, Text, Database, Wal, DatabaseInUse };
        Kind kind = None;
        QString file;
    };
    Others others(OpenedBy opener) const;
};

// What a folder is, by one look at it and by what opens it, in this order:
//   Missing      nothing at its name;
//   Installers   anything the program does not write there (others() says
//                what), or a picture without a database or version file:
//                no project folder;
//   Empty        no entry but a lock (and the files desktops leave);
//   Leftovers    nothing saved: no picture, and no database or one without
//                a table, what a save killed before its commit leaves, no
//                marker of the program's opening it;
//   Unsaved      the same where a marker of the program's opens it: a
//                project of nothing saved;
//   Uncommitted  more, but no committed project: its database (read) names
//                no panel type, or pictures and a version file without one;
//   Saved        a project whose database names a panel type (committed);
//   Project      a project not known to be either: its database damaged, a
//                journal beside it not rolled back, or not read.
// The Save As's look, the killed-save clean-up, the recovery and the
// rollback all ask it; a look of its entries only (entriesOf()) tells
// Installers and Empty, and a project from Leftovers by its database's name
// alone. Whether a save built beside a project committed is its database's
// answer (DatabaseLook::committed), whatever else its folder holds.
enum class FolderIs { Missing, Installers, Empty, Leftovers, Unsaved, Uncommitted, Saved, Project };
FolderIs folderIs(const FolderLook &look, OpenedBy opener);
// Whether a folder so counts as a project to a clean-up or a recovery,
// which take the others for what a killed save left: committed, not known
// not to be, or not the program's.
inline bool counts(FolderIs is)
{
    return is == FolderIs::Installers || is == FolderIs::Saved || is == FolderIs::Project;
}

// Looks at the folder name in parentFd (at path): its entries, then, where
// they are all the program's, its texts, then, where those are the
// program's too, its database (a hot journal rolled back in a copy, or,
// Unread, left: the database is then not known).
FolderLook lookAtFolder(int parentFd, const QString &name, const QString &path,
                        HotJournal journal = HotJournal::ReadACopy);
FolderLook lookAtFolder(const QString &dir, HotJournal journal = HotJournal::ReadACopy);
// The same where its entries are known (contents) and the folder is open
// as fd.
FolderLook lookAtFolder(FolderContents contents, int fd, const QString &path,
                        HotJournal journal = HotJournal::ReadACopy);
// A look at its entries alone.
FolderLook entriesOf(FolderContents contents);

// Whether bytes, the whole of a file named name (or staged for that name)
// at the top of a project folder, are what the program writes there: its
// version text, a generation mark (one past the order's bound too), a
// record of a project replaced, its lock text, a database SQLite wrote in
// rollback-journal mode, or that database's journal. False for any other
// name.
bool isOwnText(const QString &name, const QByteArray &bytes);

} // namespace project
