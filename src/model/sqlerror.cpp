#include "model/sqlerror.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// SQLite's primary result codes an installer can act on, with SQLite's own
// text of each (its sqlite3_errstr()) and what the interface says instead.
// The driver drops the code of a failed commit and keeps the text.
struct Known
{
    int code;
    const char *sqlite;
    const char *said;
};
constexpr int Full = 13;
constexpr Known known[] = {
    {3, "access permission denied", QT_TRANSLATE_NOOP("SqlError", "access to the database is denied")},
    {5, "database is locked", QT_TRANSLATE_NOOP("SqlError", "the database is in use")},
    {6, "database table is locked", QT_TRANSLATE_NOOP("SqlError", "the database is in use")},
    {7, "out of memory", QT_TRANSLATE_NOOP("SqlError", "there is not enough memory")},
    {8, "attempt to write a readonly database", QT_TRANSLATE_NOOP("SqlError", "the database cannot be written")},
    {10, "disk I/O error", QT_TRANSLATE_NOOP("SqlError", "the disk could not be read or written")},
    {11, "database disk image is malformed", QT_TRANSLATE_NOOP("SqlError", "the database is damaged")},
    {Full, "database or disk is full", QT_TRANSLATE_NOOP("SqlError", "the disk is full")},
    {14, "unable to open database file", QT_TRANSLATE_NOOP("SqlError", "the database cannot be opened")},
    {26, "file is not a database", QT_TRANSLATE_NOOP("SqlError", "the file is not a database")},
};

// By the code where the driver keeps it (an extended code holds its primary
// one in its low byte), else by SQLite's text.
const Known *knownOf(const QSqlError &error)
{
    bool coded = false;
    const int code = error.nativeErrorCode().toInt(&coded) & 0xff;
    for (const Known &k : known) {
        if (coded ? k.code == code : error.databaseText() == QLatin1String(k.sqlite))
            return &k;
    }
    return nullptr;
}

} // namespace

QString sqlErrorText(const QSqlError &error)
{
    const Known *k = knownOf(error);
    return k ? QCoreApplication::translate("SqlError", k->said) : error.text();
}

bool sqlErrorIsFull(const QSqlError &error)
{
    const Known *k = knownOf(error);
    return k && k->code == Full;
}
