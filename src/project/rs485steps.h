#pragma once

// Helpers shared by the RS485 table steps (not used outside src/project/rs485*).

#include "model/records.h"
#include "project/tablesteps.h"

#include <QPointF>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class PanelParameter;

namespace project::rs485 {

// "insert into <table> values (?, ..., ?)" with `count` placeholders.
QString insertSql(const QString &table, int count);

// Column readers by 0-based position (project/columnvalue.h); an integer
// column that cannot be read gives fallback.
int intAt(const QSqlQuery &q, int pos, int fallback);
QString textAt(const QSqlQuery &q, int pos);

// Control icon: built-in -> its catalogue number; user file -> n, queuing
// "n.png" (and "s_n.png" withState). An empty path copies nothing.
QString iconValue(WriteContext &ctx, const QString &path, ImageFolder folder, int n, bool withState);

// Image number column of a control: n <= 99 built-in image `kind` n; above, the
// project file n.png of folder, there or not (ReadContext::controlImage).
QString iconPath(const ReadContext &ctx, int n, const QString &kind, ImageFolder folder);

// The rows of table, written through insertSql(table, columns) as they are
// built (RowInsert). An integer is bound as one: every column stores it as it
// would store its text.
class Rows
{
public:
    Rows(WriteContext &ctx, const QString &table, int columns);
    Rows &operator<<(const QString &text);
    Rows &operator<<(int n);
    Rows &operator<<(double x) { return *this << num(x); }
    Rows &null();
    // True when every row was written; a row left incomplete fails the table.
    bool finish() { return m_rows.finish(); }

private:
    RowInsert m_rows;
};

} // namespace project::rs485
