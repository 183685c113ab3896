#pragma once

// Table steps of the project database "panel.db".
//
// The writer frame (ProjectWriter) and the loader frame (ProjectLoader) own the
// transaction, the drop list, the order of creation, writing and reading, the
// table page_layouts and the protocol decision. Each other table is one
// TableStep, registered per protocol by name into a TableRegistry that the
// frames are given:
//
//   registerKnxTableSteps(TableRegistry &)    the KNX tables (knxtables.h)
//   registerRs485TableSteps(TableRegistry &)  the RS485 tables (rs485tables.h)
//   standardTableSteps()                      both, built once (projectwriter.h);
//                                             tests copy it and replace single steps
//
// A table the frame's order names but the registry lacks is neither created,
// written nor read. The catalogue facts a step needs (default images, item
// sizes) come from the context's catalogue. The frame reads page_layouts, panel_type, page_name (KNX)
// and page_setting (RS485) itself; steps for those tables only create and
// write, their readRow is ignored.
//
// Write: every value is bound (never spliced into SQL); use WriteContext::exec,
// or a RowInsert for the rows of a list. A step returns false on any failure
// after calling ctx.fail(...) (exec and RowInsert do that for you); the frame
// then rolls the whole save back.
//
// Read: before any table the record is reset to a new project's values
// (GeneralParameter defaults, empty page lists, logic_function_l emptied, the
// panel kept); a step that reads a list (time_info_l, time switch nodes)
// replaces the default entries rather than appending to them. The frame skips
// a missing table silently, runs "select * from <table>" and calls readRow
// once per row. readRow returns false only for an error that
// must abort the open (the user then sees "Open database error").

#include "model/panelrecords.h"
#include "model/savedimages.h"
#include "project/projectfolder.h"

#include <QHash>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

class PanelParameter;
struct Parameter_S;

namespace project {

class PendingReads;

enum class Schema { Knx, Rs485 };

// The schema of a panel's project database: RS485 for every code above 49
// (model/panelprotocol.h).
inline Schema schemaOf(int panelType) { return isRs485PanelType(panelType) ? Schema::Rs485 : Schema::Knx; }

// Image folder paths of one project folder.
struct ProjectPaths
{
    QString projectDir;                           // D/N, without ".prj"
    QString folder(ImageFolder f) const;          // projectDir + "/" + imageFolderName(f)
};

// Text conversions shared by all steps.
inline QString num(int n) { return QString::number(n, 10); }
// Six significant digits. A whole number below a million (other than -0)
// reads the same as the integer, which is quicker to print.
inline QString num(double x)
{
    if (std::abs(x) < 1e6 && x == std::trunc(x) && !(x == 0 && std::signbit(x)))
        return QString::number(qint64(x));
    return QString::number(x, 'g', 6);
}
inline QString hhmm(const QTime &t) { return t.toString(QStringLiteral("hh:mm")); }

// Whether a background or icon path names a picture of the user's, to be
// copied into the project: not empty, not built in and not the catalogue's
// default for it (standIn). Any other is stored as the built-in picture it
// names, the default for an empty path: stored as a copy ("100") it would
// name a file that never was.
inline bool isOwnPicture(const QString &path, const QString &standIn)
{
    return !path.isEmpty() && path.at(0) != QLatin1Char(':') && path != standIn;
}
// The built-in picture a path that is no picture of one's own stands for.
inline QString builtinPicture(const QString &path, const QString &standIn)
{
    return path.isEmpty() ? standIn : path;
}

// Image rule helpers that need no project.
bool isBuiltinImage(const QString &path);              // first character ':'
QString knxBuiltinNumber(const QString &path);         // base name up to the first '.'
QString rs485BuiltinNumber(const QString &path);       // part 5 of '/' split, without ".png"; "" if too short
using savedimages::stateImageOf;                      // same folder, "s_" + file name
// Same path, or both reach the same existing file (their real paths).
bool sameRealPath(const QString &a, const QString &b);

// One pending image copy; copies run after every step has succeeded, in two
// phases (read all sources, then write all targets).
struct ImageCopy
{
    QString source;         // user file
    QString target;         // file inside the project
    bool removeIfMissing;   // source missing: remove a stale target (state images)
};

class WriteContext
{
public:
    WriteContext(QSqlDatabase db, const Parameter_S &param, const ProjectPaths &paths,
                 const PanelParameter &catalogue);

    QSqlDatabase db;
    const Parameter_S &param;
    ProjectPaths paths;
    const PanelParameter &catalogue;   // of the project's panel
    // Where the record's pictures are read while an earlier save's list is
    // unfinished; none: where their paths name them.
    const PendingReads *sources = nullptr;

    // Prepares sql, binds each value positionally and runs it once.
    // A null QString binds SQL NULL.
    bool exec(const QString &table, const QString &sql, const QVariantList &values);
    // Prepares sql, binds one list per column (all of equal length, one entry
    // per row) and runs it as a batch. Empty lists write no row and succeed.
    bool execBatch(const QString &table, const QString &sql, const QList<QVariantList> &columns);
    // Runs a statement without values (CREATE TABLE ...).
    bool execPlain(const QString &table, const QString &sql);

    // Records a failure of table (message, the reason, is what the
    // installer reads; the table only goes to the log); the save will be
    // rolled back.
    void fail(const QString &table, const QString &message);
    bool failed() const { return !m_errors.isEmpty(); }
    QStringList errors() const { return m_errors; }

    // Pixel size of the image at path (built-in or file), read once per path
    // during the save; 0 x 0 when unreadable.
    QSize imageSize(const QString &path);
    // The size a control with the picture at path is stored with: the
    // picture's, else (it cannot be read) that of standIn, the picture its
    // kind shows in its place, else the catalogue's item size. Never 0 x 0.
    QSize controlSize(const QString &path, const QString &standIn);

    // Image rule. Queues a copy of source into folder as fileName (replace on).
    // A source that is missing (or no regular file) is listed in
    // imageWarnings, and whatever an earlier save left under fileName goes:
    // it would show another picture in its place.
    void copyImage(const QString &source, ImageFolder folder, const QString &fileName);
    // Queues fileName and "s_" + fileName from the chosen icon and its state twin;
    // a missing state twin removes a stale "s_" file of the project. A twin
    // the picture never had (none beside the file chosen, or listed in the
    // record's withoutStateImage) is listed in withoutStateImage; one gone
    // from the project is named in imageWarnings.
    void copyImageWithState(const QString &source, ImageFolder folder, const QString &fileName);

    // The number a picture of the project keeps at this save: one that is
    // missing and named as a save names it (folder/<prefix>N.png, N above
    // 99) keeps N, so the file put back shows again; -1 for any other.
    int keptNumber(const QString &path, ImageFolder folder, const QString &prefix = QString()) const;
    // The numbers of the pictures of a kind's controls, one picture each, at
    // this save (pictureNumbers below, with the numbers kept by keptNumber).
    QList<int> pictureNumbers(const QStringList &pictures, ImageFolder folder) const;
    // The same for a list of page entries whose records name their picture `image`.
    template<typename Data>
    QList<int> pictureNumbers(const QList<Data> &list, ImageFolder folder) const
    {
        QStringList pictures;
        for (const Data &d : list)
            pictures.append(d.node.image);
        return pictureNumbers(pictures, folder);
    }

    // An icon of a user file: copies it as "n.png" (and its state twin as
    // "s_n.png" withState), returns "n".
    QString copyIcon(const QString &path, ImageFolder folder, int n, bool withState);
    // Switch, dimming, scene, one-key icon (withState) and custom icon (no
    // state): built-in -> base name; user file -> copyIcon().
    QString knxIcon(const QString &path, ImageFolder folder, int n, bool withState);

    const QList<ImageCopy> &imageCopies() const { return m_copies; }
    // Image files that could not be read or written (reported after the save), each once.
    QStringList imageWarnings;
    // The pictures written without a state picture, relative to the project folder.
    QStringList withoutStateImage;

private:
    QList<ImageCopy> m_copies;
    QStringList m_errors;
    QHash<QString, QSize> m_imageSizes;
};

// The picture numbers of a kind's controls at one save, one per control:
// control i takes kept.at(i) where that is not -1, else 100 + i unless
// avoid.at(i) holds it (the numbers kept by pictures its files would replace),
// else the next number above 99 + the count that no control took and
// avoid.at(i) does not hold. Without kept numbers: 100, 101, ...
QList<int> pictureNumbers(const QList<int> &kept, const QList<QSet<int>> &avoid);

// The rows of one table, written through one prepared insert while a step
// builds them: each value is bound as it comes and a row runs once its last
// value is bound, so no table is held in memory. The first failure is
// recorded on the context, as WriteContext::exec does; the values after it
// are ignored.
class RowInsert
{
public:
    RowInsert(WriteContext &ctx, const QString &table, const QString &sql, int columns);
    RowInsert(const RowInsert &) = delete;
    RowInsert &operator=(const RowInsert &) = delete;

    // A null QString binds SQL NULL.
    void add(const QVariant &value);
    // True when every row ran; a row left incomplete fails the table.
    bool finish();

private:
    WriteContext &m_ctx;
    QString m_table;
    QSqlQuery m_query;
    int m_columns;
    int m_next = 0;
    bool m_ok = false;
};

class ReadContext
{
public:
    ReadContext(QSqlDatabase db, Parameter_S &param, Panel_S &panel, const ProjectPaths &paths,
                const PanelParameter &catalogue);

    QSqlDatabase db;
    Parameter_S &param;
    Panel_S &panel;          // the handler's panel; every loaded record copies it
    ProjectPaths paths;
    const PanelParameter &catalogue;   // of the project's panel
    // The unfinished list of the project's last save: a picture it has not
    // placed yet is read from its staged file. None: the files as named.
    const PendingReads *reads = nullptr;

    // The file that holds the project picture path names: through reads
    // when given; empty for a picture the last save removed.
    QString storedPicture(const QString &path) const;

    // Project image file folder/prefix + n + suffix when n > 99 and the file
    // (or, with stateTwin, folder/"s_" + n + ".png") exists as a regular file;
    // else an empty text. Names are built from the integer only.
    QString projectImage(ImageFolder folder, int n, const QString &prefix = QString(),
                         const QString &suffix = QStringLiteral(".png"), bool stateTwin = false) const;

    // A picture of the project's own (a control's, a background, an icon):
    // n <= 99 -> builtinPath; n > 99 -> the project file folder/prefix + n +
    // suffix (its staged file while the list holds one), kept whether or not
    // the file is there: a picture that is missing shows a marked stand-in
    // and keeps its name and number until the file is back.
    QString controlImage(int n, const QString &builtinPath, ImageFolder folder, const QString &prefix = QString(),
                         const QString &suffix = QStringLiteral(".png")) const;

    // Image-reference rule: n <= 99 -> builtinPath; n > 99 -> projectImage(...)
    // or defaultPath when no tested file exists.
    QString resolveImage(int n, const QString &builtinPath, const QString &defaultPath, ImageFolder folder,
                         const QString &prefix = QString(), const QString &suffix = QStringLiteral(".png"),
                         bool stateTwin = false) const;

    // Catalogue texts a row reader needs on every row, asked of the catalogue
    // once per load (the catalogue does not change while a project loads):
    // the text a getter such as &PanelParameter::getDefaultSwitchIcon gives,
    // the image folder of a kind (PanelParameter::getImageDir) and its
    // built-in image n (PanelParameter::getImagePath).
    QString catalogueText(QString (PanelParameter::*getter)() const) const;
    QString catalogueImageDir(const QString &kind) const;
    QString builtinImage(const QString &kind, int n) const;

    // Free slots for steps that need state across rows or tables.
    QMap<QString, QVariant> scratch;

private:
    struct ImageKind
    {
        QString kind;
        QString dir;
        bool known = false;   // the catalogue has images of the kind
    };
    ImageKind imageKind(const QString &kind) const;

    mutable QList<std::pair<QString (PanelParameter::*)() const, QString>> m_texts;
    mutable QList<ImageKind> m_kinds;
};

// The column readers of a row read back: the value at a 0-based position
// (null where the row has no such column); an integer column under the
// value rule (model/valuerule.h), a null or missing one reading as
// fallback; a text column, NULL or missing reading as the empty text; a
// point of two columns: a coordinate keeps its fraction, so a saved
// position opens unchanged.
QVariant columnAt(const QSqlQuery &q, int pos);
int intAt(const QSqlQuery &q, int pos, int fallback);
QString textAt(const QSqlQuery &q, int pos);
QPointF posAt(const QSqlQuery &q, int xPos, int yPos);
// Reads the columns of a row in turn from the one given, as a writer writes
// them: an integer column that cannot be read keeps the field's value, a
// text is as TextAt reads it.
template <QString (*TextAt)(const QSqlQuery &, int) = &textAt>
struct Reading
{
    const QSqlQuery &q;
    int at;
    Reading &operator>>(int &field)
    {
        field = intAt(q, at++, field);
        return *this;
    }
    Reading &operator>>(QString &field)
    {
        field = TextAt(q, at++);
        return *this;
    }
};

// Number of columns of q's result. While a ColumnCountScope of q is alive
// (the loader frame holds one per query) it is the count taken once at the
// scope's start; otherwise it is asked of q's record, which copies the row.
int columnCount(const QSqlQuery &q);

class ColumnCountScope
{
public:
    // q must be active (executed) and outlive the scope.
    explicit ColumnCountScope(const QSqlQuery &q);
    ~ColumnCountScope();
    ColumnCountScope(const ColumnCountScope &) = delete;
    ColumnCountScope &operator=(const ColumnCountScope &) = delete;

private:
    const QSqlQuery *m_query;
    int m_columns;
};

// Orders the frames use (table names exactly as in the database).
QStringList dropList();             // the "drop table if exists" names
// The program's table of the pictures saved without a state picture, one
// path relative to the project folder a row (WriteContext::withoutStateImage).
inline QString withoutStateTable() { return QStringLiteral("pictures_without_state"); }
QStringList createOrder(Schema p);  // CREATE TABLE order, page_layouts excluded
QStringList writeOrder(Schema p);   // insert order, page_layouts excluded
QStringList readOrder(Schema p);    // loader order, after page_layouts and panel_type

struct TableStep
{
    QString table;                                                   // name as in the frame's order lists
    QString createSql;                                               // exact CREATE TABLE text
    std::function<bool(WriteContext &)> write;                       // fills the table, false on failure
    std::function<bool(ReadContext &, const QSqlQuery &row)> readRow; // one call per row; may be empty
};

// The steps of both protocols, by table name.
class TableRegistry
{
public:
    // Adds or replaces the step of step.table for protocol p.
    void add(Schema p, const TableStep &step);
    // nullptr when the registry has no step for that table.
    const TableStep *find(Schema p, const QString &table) const;

private:
    QMap<QString, TableStep> m_knx;
    QMap<QString, TableStep> m_rs485;
};

} // namespace project
