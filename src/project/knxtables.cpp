/*
 * Composes the SQL text, bound values and read-back conversions that the KNX table steps build on,
 * and registers those steps in three groups. On writing, values streamed into a Batch go to its
 * RowInsert, with unset texts made empty; on reading, textAt and objAt turn query columns back
 * into texts and objects.
 */
#include "project/knxtables.h"

#include "project/knxsteps.h"

namespace project::knx {

QString composeCreate(const QString &table, const QList<Column> &columns)
{
    QStringList defs;
    defs.reserve(columns.size());
    for (const Column &c : columns)
        defs << c.name + QLatin1Char(' ') + c.type;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, defs.join(QLatin1Char(',')));
}

QString composeInsert(const QString &head, int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    // The head must bring its own opening parenthesis: "insert into t values(" with count 3
    // becomes "insert into t values(?,?,?)".
    return head + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString textAt(const QSqlQuery &q, int pos)
{
    return knxcodec::columnText(columnAt(q, pos));
}

QString iconValue(WriteContext &ctx, const QString &path, ImageFolder folder, int n, bool withState)
{
    if (isBuiltinImage(path))
        return knxBuiltinNumber(path);
    if (path.isEmpty())
        return num(n);
    return ctx.copyIcon(path, folder, n, withState);
}

bool firstTime(ReadContext &ctx, const QString &key)
{
    const QString k = QStringLiteral("knx/") + key;
    // Asking also marks the key, so a second call with it returns false.
    if (ctx.scratch.contains(k))
        return false;
    ctx.scratch.insert(k, true);
    return true;
}

QVariantList textValues(const QVariantList &values)
{
    QVariantList out = values;
    // Null values of other types stay null.
    for (QVariant &v : out)
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            v = QStringLiteral("");
    return out;
}

Batch &Batch::operator<<(const QString &text)
{
    // A text the record never set is stored as the empty text, not NULL.
    m_rows.add(text.isNull() ? QStringLiteral("") : text);
    return *this;
}

Batch &Batch::operator<<(int n)
{
    m_rows.add(n);
    return *this;
}

Batch &Batch::null()
{
    // Streaming a null QString stores the empty text, so a real NULL needs this typed null
    // variant.
    m_rows.add(QVariant(QMetaType(QMetaType::QString)));
    return *this;
}

void addObj(Batch &b, const KnxObj_S &o)
{
    b << o.addr << o.length << o.value;
}

KnxObj_S objAt(const QSqlQuery &q, int pos)
{
    KnxObj_S o;
    o.addr = textAt(q, pos);
    // Reads the columns in the order addObj writes them; change both together.
    o.length = intAt(q, pos + 1, o.length);
    o.value = intAt(q, pos + 2, o.value);
    return o;
}

} // namespace project::knx

void registerKnxTableSteps(project::TableRegistry &registry)
{
    project::knx::addGeneralSteps(registry);
    project::knx::addControlSteps(registry);
    project::knx::addFullPageSteps(registry);
}
