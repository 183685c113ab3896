#pragma once

// SQLite's own writes to a database's files (a page of the database or of
// its journal, a file cut short, the journal removed) said as steps of the
// seam below the writer while armed: safefile::checkpoint(Write) before a
// write or truncation, checkpoint(Remove) before a removal, the file as the
// target. Between two steps of the program's own, a process killed inside
// one of the database's transactions leaves what these steps show.
//
// install() makes a file system of SQLite's (a VFS) that wraps its default
// and becomes the default, for the connections opened after it, in this process; false
// where SQLite's default cannot be found (the toolkit's SQLite another
// than the one linked here shows as no step said, see said()).
namespace databasesteps {

bool install();
void arm(bool armed);
// How many steps were said since install().
int said();

} // namespace databasesteps
