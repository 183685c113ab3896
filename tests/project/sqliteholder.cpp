// Another program on a project's database: holds one of SQLite's locks on
// it until its standard input ends.
//   sqliteholder <database> read|immediate|exclusive
// read: a read transaction (SQLite's shared lock); immediate: BEGIN
// IMMEDIATE (reserved); exclusive: BEGIN EXCLUSIVE. Says "held" on its
// standard output once it holds it.

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const char *sql = std::strcmp(argv[2], "read") == 0 ? "begin; select count(*) from sqlite_master;"
                      : std::strcmp(argv[2], "immediate") == 0 ? "begin immediate;"
                      : std::strcmp(argv[2], "exclusive") == 0 ? "begin exclusive;"
                                                                : nullptr;
    sqlite3 *db = nullptr;
    if (!sql || sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    sqlite3_close(db);
    return 0;
}
