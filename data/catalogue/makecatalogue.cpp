// Builds setting.db from setting.sql: makecatalogue <input.sql> <output.db>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

// Splits SQL text into statements: drops "--" comments, splits at ";" outside quotes.
static QStringList statements(const QString &sql)
{
    QStringList result;
    QString current;
    // SQL's doubled '' inside a literal flips this twice, so a ";" or "--" after it still counts
    // as quoted.
    bool quoted = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quoted && c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < sql.size() && sql.at(i) != QLatin1Char('\n'))
                ++i;
            // The newline keeps the words on either side of the comment apart; the loop's ++i then
            // steps over the one in the text.
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                result << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // Takes a last statement that has no closing ";".
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makecatalogue <input.sql> <output.db>\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString sql = QString::fromUtf8(in.readAll());
    const QString outPath = args.at(2);
    // Built beside the target and renamed at the end, so a script that fails leaves an existing
    // output as it was.
    const QString tmpPath = outPath + QStringLiteral(".tmp");
    // A leftover would open as a filled database, and the script would run on top of its tables.
    QFile::remove(tmpPath);

    bool ok = true;
    {
        // db and query live in this block because removeDatabase() below needs every use of the
        // connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(tmpPath);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(tmpPath));
            return 1;
        }
        db.transaction();
        QSqlQuery query(db);
        for (const QString &statement : statements(sql)) {
            if (!query.exec(statement)) {
                std::fprintf(stderr, "%s\n  in: %s\n", qPrintable(query.lastError().text()),
                             qPrintable(statement.left(200)));
                ok = false;
                break;
            }
        }
        query.finish();
        // After a failed statement nothing is committed, and the half-built file is removed below.
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    if (!ok) {
        QFile::remove(tmpPath);
        return 1;
    }
    // QFile::rename() does not overwrite, so the old output has to go first.
    QFile::remove(outPath);
    if (!QFile::rename(tmpPath, outPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}
