#pragma once

// What SQLite says went wrong is English whatever the interface's language.
// For the codes an installer can act on (a full disk, a damaged or foreign
// file, a database another program holds) the catalogue's words stand
// instead; any other error is given as SQLite and the driver give it.

#include <QString>

class QSqlError;

QString sqlErrorText(const QSqlError &error);
// SQLite's code for a disk without room.
bool sqlErrorIsFull(const QSqlError &error);
