#pragma once

// Helpers shared by the KNX table steps (not used outside src/project/knx*).

#include "model/records.h"
#include "project/knxcodec.h"
#include "project/tablesteps.h"

#include <QPointF>
#include <QSize>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace project::knx {

// One column of a table composed from a column list.
struct Column
{
    QString name;
    QString type;
};

// "CREATE TABLE <table> (" + "name type" joined by "," + ")".
QString composeCreate(const QString &table, const QList<Column> &columns);
// head followed by `count` placeholders "?" joined by "," and ")".
QString composeInsert(const QString &head, int count);

// The values of a single-row insert, with unset (null) texts as empty texts.
QVariantList textValues(const QVariantList &values);

// A text column by 0-based position, as knxcodec reads it (the empty text
// for none), and columns read in turn so.
QString textAt(const QSqlQuery &q, int pos);
using Reading = project::Reading<&textAt>;

// Icon column of a KNX table: built-in -> its base name; user file -> n,
// queuing the copy "n.png" (and "s_n.png" withState). An empty path names no
// file: n is stored and nothing is copied.
QString iconValue(WriteContext &ctx, const QString &path, ImageFolder folder, int n, bool withState);

// True the first time a step sees `key` during one load.
bool firstTime(ReadContext &ctx, const QString &key);

// The rows of a table, written as they are built (RowInsert). An integer is
// bound as one: every column stores it as it would store its text.
class Batch
{
public:
    Batch(WriteContext &ctx, const QString &table, const QString &sql, int columns)
        : m_rows(ctx, table, sql, columns)
    {
    }
    Batch &operator<<(const QString &text);
    Batch &operator<<(int n);
    Batch &operator<<(double) = delete;   // positions go through num(double)
    Batch &null();
    // True when every row was written.
    bool finish() { return m_rows.finish(); }

private:
    RowInsert m_rows;
};

// The three columns of a group-address object.
void addObj(Batch &b, const KnxObj_S &o);
KnxObj_S objAt(const QSqlQuery &q, int pos);

// Step groups, registered by registerKnxTableSteps.
void addGeneralSteps(TableRegistry &r);
void addControlSteps(TableRegistry &r);
void addFullPageSteps(TableRegistry &r);

} // namespace project::knx
