// Another program on projects' databases: holds one of SQLite's locks on the
// database named by each line of its standard input in turn, letting go of
// the one before, and says "held" (or "failed"); an empty line lets go
// ("released"). It ends with its standard input.
//   sqliteholder read|immediate|exclusive
// read: a read transaction (SQLite's shared lock); immediate: BEGIN
// IMMEDIATE (reserved); exclusive: BEGIN EXCLUSIVE.

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

const char *statementOf(const char *kind)
{
    return std::strcmp(kind, "read") == 0        ? "begin; select count(*) from sqlite_master;"
           : std::strcmp(kind, "immediate") == 0 ? "begin immediate;"
           : std::strcmp(kind, "exclusive") == 0 ? "begin exclusive;"
                                                 : nullptr;
}

// The database at path held by sql; none where it cannot be.
sqlite3 *held(const char *path, const char *sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close(db);
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const char *sql = argc == 2 ? statementOf(argv[1]) : nullptr;
    if (!sql)
        return 2;
    sqlite3 *db = nullptr;
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        line[std::strcspn(line, "\n")] = '\0';
        sqlite3_close(db);
        db = line[0] ? held(line, sql) : nullptr;
        std::puts(!line[0] ? "released" : db ? "held" : "failed");
        std::fflush(stdout);
    }
    sqlite3_close(db);
    return 0;
}
