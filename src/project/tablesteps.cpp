/*
 * Gives the steps that write and read a project's tables their common tools: table orders for each
 * schema, statement running, picture copies and column access. A write sends its SQL through
 * WriteContext or RowInsert, which gather failures in one error list, while picture copies are
 * only queued. A read takes cells through columnAt and its typed variants, where a missing column
 * is no error, and turns picture numbers into paths through ReadContext. When read, numbers up to
 * 99 mean built-in pictures and those from 100 mean files in the project's folders, so
 * pictureNumbers hands out numbers from 100.
 */
#include "project/tablesteps.h"

#include "project/pendingimages.h"

#include "model/panelparameter.h"
#include "model/regularfile.h"
#include "model/sqlerror.h"
#include "model/valuerule.h"
#include "project/projectlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringBuilder>

namespace project {

// The result has no trailing slash; callers add one before the file name.
QString ProjectPaths::folder(ImageFolder f) const
{
    return projectDir + QLatin1Char('/') + imageFolderName(f);
}

// A leading ':' marks a path in Qt's resource system.
bool isBuiltinImage(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

// The number is the base name as text: ":/x/12.png" gives "12". It is not checked to be numeric.
QString knxBuiltinNumber(const QString &path)
{
    // The file name up to its first '.'; an empty one is a null text.
    const QStringView file = QStringView(path).sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Without a '.', indexOf gives -1, and left(-1) keeps the whole name.
    const QStringView base = file.left(file.indexOf(QLatin1Char('.')));
    return base.isEmpty() ? QString() : base.toString();
}

// Takes the number from a fixed depth, not from the last part: ":/a/b/c/d/12.png" has its fifth
// '/' before "12.png" and gives "12". A path with fewer than five slashes gives a null text.
QString rs485BuiltinNumber(const QString &path)
{
    // Part 5 of the '/' split starts after the fifth '/'.
    qsizetype from = 0;
    for (int i = 0; i < 5; ++i) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
        if (slash < 0)
            return QString();
        from = slash + 1;
    }
    const qsizetype end = path.indexOf(QLatin1Char('/'), from);
    const QStringView part = QStringView(path).sliced(from, (end < 0 ? path.size() : end) - from);
    // Four characters go whatever they are, which fits ".png". chopped must not be asked for more
    // than the part holds, hence the qMin; a shorter part becomes empty.
    return part.chopped(qMin<qsizetype>(4, part.size())).toString();
}

// Equal texts match even where no file exists. Otherwise both are compared with links resolved,
// and since canonicalFilePath is empty for a missing file, the empty check keeps two different
// missing files from counting as one.
bool sameRealPath(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// ---------------------------------------------------------------- orders

QStringList dropList()
{
    // A project may change its protocol: every table of either goes, and an
    // earlier version's "protol".
    QStringList tables = createOrder(Schema::Knx) + createOrder(Schema::Rs485);
    tables << QStringLiteral("protol") << QStringLiteral("page_layouts") << withoutStateTable();
    // Both schemas have tables such as "switch" and "scene", which would otherwise be listed
    // twice.
    tables.removeDuplicates();
    return tables;
}

// dropList is built from these lists too, so a table added here is also dropped.
QStringList createOrder(Schema p)
{
    if (p == Schema::Knx)
        return {QStringLiteral("general"), QStringLiteral("panel_type"), QStringLiteral("IntelligentScene"),
                QStringLiteral("ScenarioMode"), QStringLiteral("screen_saver"), QStringLiteral("page_name"),
                QStringLiteral("switch"), QStringLiteral("light"), QStringLiteral("curtain"),
                QStringLiteral("scene"), QStringLiteral("customize"), QStringLiteral("ac_page"),
                QStringLiteral("background_music"), QStringLiteral("meter_air"), QStringLiteral("thermostat"),
                QStringLiteral("language"), QStringLiteral("time_switch_setting"),
                QStringLiteral("time_switch_list"), QStringLiteral("system_setting"), QStringLiteral("rgb_page"),
                QStringLiteral("logic_function_list")};
    return {QStringLiteral("panel_setting"), QStringLiteral("page_setting"), QStringLiteral("switch"),
            QStringLiteral("curtain"), QStringLiteral("dimming"), QStringLiteral("catalogue"),
            QStringLiteral("scene"), QStringLiteral("customize"), QStringLiteral("aircondiction"),
            QStringLiteral("background_music"), QStringLiteral("panel_type")};
}

// Holds the same tables as createOrder for each schema, in another sequence; a table added to one
// list belongs in the other as well.
QStringList writeOrder(Schema p)
{
    if (p == Schema::Knx)
        return {QStringLiteral("language"), QStringLiteral("general"), QStringLiteral("logic_function_list"),
                QStringLiteral("panel_type"), QStringLiteral("page_name"), QStringLiteral("IntelligentScene"),
                QStringLiteral("ScenarioMode"), QStringLiteral("screen_saver"), QStringLiteral("switch"),
                QStringLiteral("light"), QStringLiteral("curtain"), QStringLiteral("scene"),
                QStringLiteral("customize"), QStringLiteral("thermostat"), QStringLiteral("time_switch_setting"),
                QStringLiteral("time_switch_list"), QStringLiteral("meter_air"),
                QStringLiteral("background_music"), QStringLiteral("ac_page"), QStringLiteral("rgb_page"),
                QStringLiteral("system_setting")};
    return {QStringLiteral("panel_setting"), QStringLiteral("page_setting"), QStringLiteral("panel_type"),
            QStringLiteral("switch"), QStringLiteral("dimming"), QStringLiteral("curtain"),
            QStringLiteral("catalogue"), QStringLiteral("scene"), QStringLiteral("customize"),
            QStringLiteral("aircondiction"), QStringLiteral("background_music")};
}

// Covers the tables of createOrder except panel_type, which is in neither schema's list here.
QStringList readOrder(Schema p)
{
    // page_name / page_setting are read by the loader frame itself.
    if (p == Schema::Knx)
        return {QStringLiteral("page_name"), QStringLiteral("system_setting"), QStringLiteral("switch"),
                QStringLiteral("light"), QStringLiteral("curtain"), QStringLiteral("scene"),
                QStringLiteral("customize"), QStringLiteral("thermostat"), QStringLiteral("general"),
                QStringLiteral("logic_function_list"), QStringLiteral("language"), QStringLiteral("screen_saver"),
                QStringLiteral("ScenarioMode"), QStringLiteral("IntelligentScene"),
                QStringLiteral("time_switch_setting"), QStringLiteral("time_switch_list"),
                QStringLiteral("meter_air"), QStringLiteral("background_music"), QStringLiteral("rgb_page"),
                QStringLiteral("ac_page")};
    return {QStringLiteral("page_setting"), QStringLiteral("panel_setting"), QStringLiteral("switch"),
            QStringLiteral("dimming"), QStringLiteral("curtain"), QStringLiteral("catalogue"),
            QStringLiteral("scene"), QStringLiteral("customize"), QStringLiteral("aircondiction"),
            QStringLiteral("background_music")};
}

// ---------------------------------------------------------------- write context

WriteContext::WriteContext(QSqlDatabase database, const Parameter_S &p, const ProjectPaths &pp,
                           const PanelParameter &cat)
    : db(database), param(p), paths(pp), catalogue(cat)
{
}

// Values are bound by position, so their order must be that of the placeholders in sql. A false
// result has already been recorded through fail, and the caller need not report it again.
bool WriteContext::exec(const QString &table, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        fail(table, sqlErrorText(q.lastError()));
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) {
        fail(table, sqlErrorText(q.lastError()));
        return false;
    }
    return true;
}

// The data comes by column, not by row: {{1, 2}, {"a", "b"}} runs the statement with (1, "a") and
// then with (2, "b"). No columns or empty ones run nothing and succeed. The first failing row ends
// the batch, and nothing here takes back the rows already run.
bool WriteContext::execBatch(const QString &table, const QString &sql, const QList<QVariantList> &columns)
{
    const qsizetype rows = columns.isEmpty() ? 0 : columns.first().size();
    // Checked before anything runs, because the loop below indexes every column with the row count
    // of the first.
    for (const QVariantList &c : columns) {
        if (c.size() != rows) {
            fail(table, QCoreApplication::translate("WriteContext", "column lists of unequal length"));
            return false;
        }
    }
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        fail(table, sqlErrorText(q.lastError()));
        return false;
    }
    // Prepared once, bound and run row by row.
    for (qsizetype row = 0; row < rows; ++row) {
        for (int i = 0; i < columns.size(); ++i)
            q.bindValue(i, columns.at(i).at(row));
        if (!q.exec()) {
            fail(table, sqlErrorText(q.lastError()));
            return false;
        }
    }
    return true;
}

// Runs the text without preparing or binding, for statements that carry no values.
bool WriteContext::execPlain(const QString &table, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        fail(table, sqlErrorText(q.lastError()));
        return false;
    }
    return true;
}

// Takes a table's values one after another and runs the prepared insert each time a row is full.
// columns must equal the number of placeholders in sql, since it alone decides where a row ends. A
// failed prepare is reported here, and the later add calls then only count.
RowInsert::RowInsert(WriteContext &ctx, const QString &table, const QString &sql, int columns)
    : m_ctx(ctx), m_table(table), m_query(ctx.db), m_columns(columns)
{
    m_ok = m_query.prepare(sql);
    if (!m_ok)
        m_ctx.fail(m_table, sqlErrorText(m_query.lastError()));
}

// With three columns, the first two calls bind positions 0 and 1; the third binds position 2, runs
// the insert and starts the next row at 0. After a failure no further row is run, so the list gets
// one error and not one for each row left.
void RowInsert::add(const QVariant &value)
{
    if (m_ok)
        m_query.bindValue(m_next, value);
    if (++m_next < m_columns)
        return;
    m_next = 0;
    if (m_ok && !m_query.exec()) {
        m_ok = false;
        m_ctx.fail(m_table, sqlErrorText(m_query.lastError()));
    }
}

// Must follow the last add, as only this call notices a row left half filled: with three columns,
// seven values run two rows and leave m_next at 1. An earlier failure is returned without being
// reported again.
bool RowInsert::finish()
{
    if (m_ok && m_next != 0) {
        m_ok = false;
        m_ctx.fail(m_table, QCoreApplication::translate("WriteContext", "incomplete row"));
    }
    return m_ok;
}

// Sizes are cached under the path as given, before resolving. A failure is cached too, as 0 x 0,
// so an unreadable picture is tried once; a file that changes later keeps its first size for this
// context.
QSize WriteContext::imageSize(const QString &path)
{
    if (path.isEmpty())
        return QSize(0, 0);
    auto it = m_imageSizes.constFind(path);
    if (it != m_imageSizes.constEnd())
        return it.value();
    const QString source = sources ? sources->resolve(path) : path;
    QFile file;
    // If the file cannot be opened the reader has no device: its size is invalid, read gives a
    // null image, and the result is 0 x 0.
    QImageReader reader(regularfile::open(file, source) ? &file : nullptr);
    QSize s = reader.size();
    if (!s.isValid()) {
        // Some formats know their size only after decoding.
        const QImage image = reader.read();
        s = image.isNull() ? QSize(0, 0) : image.size();
    }
    m_imageSizes.insert(path, s);
    return s;
}

QSize WriteContext::controlSize(const QString &path, const QString &standIn)
{
    QSize s = imageSize(path);
    if (s.isEmpty())
        s = imageSize(standIn);
    return s.isEmpty() ? catalogue.getItemSize() : s;
}

// Records the error but stops nothing; the callers decide by their own result whether to go on.
void WriteContext::fail(const QString &table, const QString &message)
{
    qCDebug(lcProject) << "write error in" << table << message;
    m_errors << message;
}

// Queues the copy and touches no file. The resolved path serves only to test that the file is
// there; the queue keeps the source as given. A missing source is queued as well, marked by the
// true flag.
void WriteContext::copyImage(const QString &source, ImageFolder folder, const QString &fileName)
{
    const QString target = paths.folder(folder) + QLatin1Char('/') + fileName;
    const QString file = sources ? sources->resolve(source) : source;
    // An empty source is not a missing picture: it gives no warning and gets the unmarked entry
    // below.
    if (!source.isEmpty() && !QFileInfo(file).isFile()) {
        // A file that several pictures name is named once.
        if (!imageWarnings.contains(source))
            imageWarnings << source;
        m_copies.append({source, target, true});
        return;
    }
    m_copies.append({source, target, false});
}

// The kinds whose state twin the open names when it is gone.
static bool namesLostTwin(ImageFolder folder)
{
    return folder == ImageFolder::Switch || folder == ImageFolder::Lighting || folder == ImageFolder::Scene;
}

// A picture that a save put into a project, in its kind's folder.
static bool inProjectFolder(const QString &picture, ImageFolder folder)
{
    return QFileInfo(picture).path().endsWith(QLatin1Char('/') + imageFolderName(folder));
}

// Queues the picture and then its state twin. Both targets come from the same file name, so the
// pair stays together under the new number.
void WriteContext::copyImageWithState(const QString &source, ImageFolder folder, const QString &fileName)
{
    copyImage(source, folder, fileName);
    const QString twin = sources ? sources->twinOf(source) : stateImageOf(source);
    const QString state = sources ? sources->resolve(twin) : twin;
    const QString target = paths.folder(folder) + QLatin1Char('/') + fileName;
    if (namesLostTwin(folder) && !QFileInfo(state).isFile()) {
        // A twin the project had and lost is named as a missing picture is;
        // one the picture never had (the file chosen had none beside it) is
        // no loss, and stays none at the next save.
        if (param.withoutStateImage.contains(source) || !inProjectFolder(source, folder)) {
            // Noted under the name the picture has after this save, not under that of its source.
            withoutStateImage << imageFolderName(folder) + QLatin1Char('/') + fileName;
        } else if (!imageWarnings.contains(twin)) {
            imageWarnings << twin;
        }
    }
    // Queued even if the twin's file is absent, with the flag copyImage gives to a missing source.
    m_copies.append({twin, savedimages::stateImageOf(target), true});
}

// Finds the number that a picture with a lost file must keep, or -1 if there is none to keep. A
// path ending in the kind's folder and "104.png" gives 104 with an empty prefix while that file is
// gone; once the file is there the answer is -1 and the picture is numbered anew.
int WriteContext::keptNumber(const QString &path, ImageFolder folder, const QString &prefix) const
{
    if (path.isEmpty() || isBuiltinImage(path) || !inProjectFolder(path, folder))
        return -1;
    // Three to nine digits without a leading zero: "42.png" and "099.png" do not match, so a kept
    // number is at least 100, and the largest, 999999999, still fits an int.
    static const QRegularExpression numbered(QStringLiteral("\\A([1-9][0-9]{2,8})\\.png\\z"));
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(prefix))
        return -1;
    const QRegularExpressionMatch m = numbered.match(name.mid(prefix.size()));
    if (!m.hasMatch())
        return -1;
    const QString file = sources ? sources->resolve(path) : path;
    return file.isEmpty() || !QFileInfo(file).isFile() ? m.captured(1).toInt() : -1;
}

// Gathers the kept numbers first, so that a picture early in the list cannot take a number kept by
// a later one.
QList<int> WriteContext::pictureNumbers(const QStringList &pictures, ImageFolder folder) const
{
    QList<int> kept;
    QSet<int> taken;
    for (const QString &picture : pictures) {
        kept.append(keptNumber(picture, folder));
        if (kept.constLast() >= 0)
            taken.insert(kept.constLast());
    }
    // The qualifier is needed because the member of the same name hides the free function. Each
    // position gets the same set to avoid.
    return project::pictureNumbers(kept, QList<QSet<int>>(kept.size(), taken));
}

// Each picture gets its kept number, else 100 plus its position, else a spare one. With kept {-1,
// 100, -1} and 100 avoided everywhere, the result is 103, 100, 102. The numbers differ from each
// other only if the avoid sets include the kept ones and those do not repeat.
QList<int> pictureNumbers(const QList<int> &kept, const QList<QSet<int>> &avoid)
{
    QList<int> numbers;
    // Spares start above every positional number: three pictures have 100 to 102, so the first
    // spare is 103. next then moves past each spare handed out.
    int next = 100 + int(kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        const QSet<int> none;
        // A position beyond the end of avoid has nothing to stay clear of. none is a named object
        // so that the reference stays valid.
        const QSet<int> &own = i < avoid.size() ? avoid.at(i) : none;
        if (kept.at(i) >= 0) {
            numbers.append(kept.at(i));
        } else if (!own.contains(100 + i)) {
            numbers.append(100 + i);
        } else {
            int n = next;
            while (own.contains(n))
                ++n;
            numbers.append(n);
            next = n + 1;
        }
    }
    return numbers;
}

// Returns the number as text for the table cell, matching the queued file name. n should be 100 or
// more, because the read side takes smaller numbers for built-in pictures.
QString WriteContext::copyIcon(const QString &path, ImageFolder folder, int n, bool withState)
{
    const QString name = num(n) + QStringLiteral(".png");
    if (withState)
        copyImageWithState(path, folder, name);
    else
        copyImage(path, folder, name);
    return num(n);
}

// A built-in picture is not copied: its own number is stored and n goes unused.
QString WriteContext::knxIcon(const QString &path, ImageFolder folder, int n, bool withState)
{
    return isBuiltinImage(path) ? knxBuiltinNumber(path) : copyIcon(path, folder, n, withState);
}

// ---------------------------------------------------------------- columns

namespace {
// The query the loader frame is reading and its column count.
thread_local const QSqlQuery *t_countedQuery = nullptr;
// Thread-local, so that reads running on two threads do not see each other's query.
thread_local int t_countedColumns = 0;
} // namespace

// The query is recognised by its address; one that is not in scope has its record built anew on
// each call, which is slow for cell-by-cell reading.
int columnCount(const QSqlQuery &q)
{
    if (&q == t_countedQuery)
        return t_countedColumns;
    return q.record().count();
}

// Counts once for the rows to come, so the query must already have its result columns and must
// outlive the scope. The previous pair is kept, which lets scopes nest if they end in reverse
// order.
ColumnCountScope::ColumnCountScope(const QSqlQuery &q)
    : m_query(t_countedQuery)
    , m_columns(t_countedColumns)
{
    t_countedColumns = q.record().count();
    t_countedQuery = &q;
}

// Without this, a later query at the same address would be given the old column count.
ColumnCountScope::~ColumnCountScope()
{
    t_countedQuery = m_query;
    t_countedColumns = m_columns;
}

// ---------------------------------------------------------------- read context

ReadContext::ReadContext(QSqlDatabase database, Parameter_S &p, Panel_S &pan, const ProjectPaths &pp,
                         const PanelParameter &cat)
    : db(database), param(p), panel(pan), paths(pp), catalogue(cat)
{
}

// A position below 0 or past the last column gives an invalid QVariant, so a table with fewer
// columns can still be read.
QVariant columnAt(const QSqlQuery &q, int pos)
{
    return pos < 0 || pos >= columnCount(q) ? QVariant() : q.value(pos);
}

int intAt(const QSqlQuery &q, int pos, int fallback)
{
    return valuerule::toInt(columnAt(q, pos), fallback);
}

// A database NULL and a missing column both come out as a null text.
QString textAt(const QSqlQuery &q, int pos)
{
    const QVariant v = columnAt(q, pos);
    return v.isNull() ? QString() : v.toString();
}

QPointF posAt(const QSqlQuery &q, int xPos, int yPos)
{
    return QPointF(valuerule::toDouble(columnAt(q, xPos), 0.0), valuerule::toDouble(columnAt(q, yPos), 0.0));
}

// Calls each getter once and keeps its text, with the member pointer as the key. A later change in
// the catalogue is not seen by this context.
QString ReadContext::catalogueText(QString (PanelParameter::*getter)() const) const
{
    for (const auto &text : std::as_const(m_texts)) {
        if (text.first == getter)
            return text.second;
    }
    m_texts.append({getter, (catalogue.*getter)()});
    return m_texts.constLast().second;
}

// A kind counts as known if the catalogue has a path for its picture 0. Unknown kinds are cached
// as well, and the result is a copy, so a later append cannot disturb it.
ReadContext::ImageKind ReadContext::imageKind(const QString &kind) const
{
    for (const ImageKind &k : std::as_const(m_kinds)) {
        if (k.kind == kind)
            return k;
    }
    m_kinds.append({kind, catalogue.getImageDir(kind), !catalogue.getImagePath(kind, 0).isEmpty()});
    return m_kinds.constLast();
}

QString ReadContext::catalogueImageDir(const QString &kind) const
{
    return imageKind(kind).dir;
}

// Builds the path from the number without checking that such a picture exists; only an unknown
// kind gives a null text.
QString ReadContext::builtinImage(const QString &kind, int n) const
{
    const ImageKind k = imageKind(kind);
    if (!k.known)
        return QString();
    return k.dir % QLatin1Char('/') % num(n) % QLatin1String(".png");
}

// isFile follows links, so a link to a regular file has to be refused separately.
static bool isPlainFile(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile() && !fi.isSymLink();
}

QString ReadContext::storedPicture(const QString &path) const
{
    return reads ? reads->resolve(path) : path;
}

// An empty result means that there is no project picture: the number is in the built-in range, or
// the file is missing. A picture found is returned under its resolved path.
QString ReadContext::projectImage(ImageFolder folder, int n, const QString &prefix, const QString &suffix,
                                  bool stateTwin) const
{
    if (n <= 99)
        return QString();
    const QString dir = paths.folder(folder) + QLatin1Char('/');
    const QString file = dir + prefix + num(n) + suffix;
    const QString picture = storedPicture(file);
    if (!picture.isEmpty() && isPlainFile(picture))
        return picture;
    // Here the picture is gone but its state twin is not, so the picture's unresolved path is
    // returned instead of nothing. The twin is sought under the bare number, without prefix or
    // suffix.
    if (stateTwin && isPlainFile(storedPicture(stateImageOf(dir + num(n) + QStringLiteral(".png")))))
        return file;
    return QString();
}

// For a missing file this still returns the path where it belongs, so the number is not lost:
// keptNumber can read it back from such a path at a save. resolveImage gives a default picture
// instead.
QString ReadContext::controlImage(int n, const QString &builtinPath, ImageFolder folder,
                                  const QString &prefix, const QString &suffix) const
{
    if (n <= 99)
        return builtinPath;
    const QString file = projectImage(folder, n, prefix, suffix);
    return file.isEmpty() ? paths.folder(folder) % QLatin1Char('/') % prefix % num(n) % suffix : file;
}

QString ReadContext::resolveImage(int n, const QString &builtinPath, const QString &defaultPath, ImageFolder folder,
                                  const QString &prefix, const QString &suffix, bool stateTwin) const
{
    if (n <= 99)
        return builtinPath;
    const QString file = projectImage(folder, n, prefix, suffix, stateTwin);
    return file.isEmpty() ? defaultPath : file;
}

// ---------------------------------------------------------------- registry

void TableRegistry::add(Schema p, const TableStep &step)
{
    (p == Schema::Knx ? m_knx : m_rs485).insert(step.table, step);
}

// Null if the schema has no step for the table, so the caller must test it. The pointer leads into
// the registry's own map and must not outlive it.
const TableStep *TableRegistry::find(Schema p, const QString &table) const
{
    const QMap<QString, TableStep> &m = p == Schema::Knx ? m_knx : m_rs485;
    auto it = m.constFind(table);
    return it == m.constEnd() ? nullptr : &it.value();
}

} // namespace project
