// Another program on a project's database: holds one of SQLite's locks on
// it until its standard input ends.
//   sqliteholder <database> read|immediate|exclusive
// read: a read transaction (SQLite's shared lock); immediate: BEGIN
// IMMEDIATE (reserved); exclusive: BEGIN EXCLUSIVE. Says "held" on its
// standard output once it holds it.
//   sqliteholder read|immediate|exclusive
// Holds the database named by each line of its standard input in turn,
// letting go of the one before, and says "held" (or "failed"); an empty
// line lets go ("released").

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

void say(const char *what)
{
    std::puts(what);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const char *sql = argc == 2 || argc == 3 ? statementOf(argv[argc - 1]) : nullptr;
    if (!sql)
        return 2;
    sqlite3 *db = nullptr;
    if (argc == 3) {
        if (!(db = held(argv[1], sql)))
            return 1;
        say("held");
        while (std::fgetc(stdin) != EOF) {
        }
    } else {
        char line[4096];
        while (std::fgets(line, sizeof line, stdin)) {
            line[std::strcspn(line, "\n")] = '\0';
            sqlite3_close(db);
            db = line[0] ? held(line, sql) : nullptr;
            say(!line[0] ? "released" : db ? "held" : "failed");
        }
    }
    sqlite3_close(db);
    return 0;
}
