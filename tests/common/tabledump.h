#pragma once

// Reading SQLite files back for comparison: a whole database as text, or the
// rows of one table by column name. Header only on Qt Core and Sql, so the
// fuzz targets (which do not link the test support) use it too.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace tabledump {

inline QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Every schema entry (table, index, ...) as its SQL, by type and name, then
// every row of every table in rowid order as "<table>|<value>|...", each
// value with its type ("NULL" for null, blobs in hex): two files that store
// the same dump the same.
inline QStringList dump(QSqlDatabase db)
{
    QStringList out;
    QStringList tables;
    QSqlQuery schema(db);
    schema.exec(QStringLiteral("select type, name, sql from sqlite_master order by type, name"));
    while (schema.next()) {
        out << schema.value(2).toString();
        if (schema.value(0).toString() == QLatin1String("table"))
            tables << schema.value(1).toString();
    }
    for (const QString &table : tables) {
        const QString select = QStringLiteral("select * from ") + quotedName(table);
        QSqlQuery q(db);
        // A table without rowid has its rows in key order.
        if (!q.exec(select + QStringLiteral(" order by rowid")))
            q.exec(select);
        while (q.next()) {
            QStringList row{table};
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                const QString text = v.typeId() == QMetaType::QByteArray
                    ? QString::fromLatin1(v.toByteArray().toHex())
                    : v.toString();
                row << (v.isNull() ? QStringLiteral("NULL")
                                   : QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), text));
            }
            out << row.join(QLatin1Char('|'));
        }
    }
    return out;
}

// The same for a file, opened read-only on a connection of its own;
// "cannot open" when it cannot be opened.
inline QStringList dump(const QString &file)
{
    QStringList out;
    const QString name = QStringLiteral("tabledump");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        out = db.open() ? dump(db) : QStringList{QStringLiteral("cannot open")};
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// The rows of `table` in the file, each by column name; none when the file
// or the table cannot be read.
inline QList<QVariantMap> rows(const QString &file, const QString &table)
{
    QList<QVariantMap> out;
    const QString name = QStringLiteral("tabledump_rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select * from ") + quotedName(table))) {
                while (q.next()) {
                    const QSqlRecord r = q.record();
                    QVariantMap row;
                    for (int i = 0; i < r.count(); ++i)
                        row.insert(r.fieldName(i), r.value(i));
                    out << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

} // namespace tabledump
