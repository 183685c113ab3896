#include "project/projectwriter.h"

#include "model/records.h"
#include "model/regularfile.h"
#include "model/safefile.h"
#include "model/sqlerror.h"
#include "project/knxtables.h"
#include "project/projectlog.h"
#include "project/rs485tables.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>


using namespace project;

namespace {
const char *const PageLayoutsCreate =
    "CREATE TABLE page_layouts(page_num integer,page1 integer,page2 integer,page3 integer,page4 integer,"
    "page5 integer,page6 integer,page7 integer,page8 integer,page9 integer,page10 integer)";
const char *const PageLayoutsInsert = "insert into page_layouts values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
}

const TableRegistry &project::standardTableSteps()
{
    static const TableRegistry registry = [] {
        TableRegistry r;
        registerKnxTableSteps(r);
        registerRs485TableSteps(r);
        return r;
    }();
    return registry;
}

ProjectWriter::ProjectWriter(QSqlDatabase db, const Parameter_S &param, ProjectFolder &folder,
                             const TableRegistry &tables, const PanelParameter &catalogue)
    : m_db(db), m_param(param), m_folder(folder), m_paths{folder.path()}, m_tables(tables), m_catalogue(catalogue)
{
}

void ProjectWriter::addRequiredCopies(const QList<ImageCopy> &copies)
{
    m_requiredCopies << copies;
}

QList<int> ProjectWriter::pageLayoutsRow(const Parameter_S &param)
{
    QList<int> row(11, 0);
    QList<bool> set(11, false);
    row[0] = int(param.page_s.page_l.size());
    for (const PageName_S &page : param.page_s.page_l) {
        const int k = page.page_number;
        if (k < 1 || k > 10 || set.at(k))
            continue;
        row[k] = page.layout;
        set[k] = true;
    }
    return row;
}

bool ProjectWriter::write()
{
    m_errors.clear();
    m_imageWarnings.clear();
    m_images.clear();
    m_unplaced.clear();
    m_listLeft.clear();
    m_listLeftFull = false;
    if (!m_db.isOpen()) {
        m_errors << tr("the project database is not open");
        return false;
    }
    // What an earlier save left to do after its commit is done first: the
    // pictures it names are this save's sources. What still cannot be
    // placed is read where it is and listed anew by this save.
    QString reason;
    if (!finishPendingFiles(m_db, m_folder, nullptr, &reason)) {
        m_errors << tr("an interrupted save could not be finished: %1").arg(reason);
        return false;
    }
    if (m_beforeWrite && !m_beforeWrite()) {
        m_errors << tr("the save could not begin");
        return false;
    }
    if (!m_db.transaction()) {
        m_errors << sqlErrorText(m_db.lastError());
        return false;
    }
    WriteContext ctx(m_db, m_param, m_paths, m_catalogue);
    ctx.sources = &m_sources;
    bool ok = run(ctx) && !ctx.failed();
    if (ok)
        ok = readImages(ctx) && stageImages();
    // The pictures' renames commit with the tables.
    QList<PendingFile> files = ok ? pendingFiles() : QList<PendingFile>();
    if (ok && !writePendingFiles(m_db, m_paths.projectDir, files, &reason)) {
        ctx.fail(pendingTable(), reason);
        ok = false;
    }
    if (ok) {
        const int error = safefile::checkpoint(safefile::Step::Commit, m_db.databaseName());
        ok = error == 0 && m_db.commit();
        if (!ok)
            m_errors << tr("the database could not commit: %1")
                            .arg(error ? qt_error_string(error) : sqlErrorText(m_db.lastError()));
    }
    m_errors << ctx.errors();
    if (!ok) {
        if (m_errors.isEmpty())
            m_errors << tr("save error");
        m_db.rollback();
        discardStagedImages();
        qCDebug(lcProject) << "save rolled back:" << m_errors;
        return false;
    }
    m_images.clear();
    placeImages(files);
    m_imageWarnings << ctx.imageWarnings;
    return true;
}

bool ProjectWriter::run(WriteContext &ctx)
{
    const Schema p = schemaOf(m_param.panel.panel_type);

    // The header as the tables leave it: an earlier version kept a number
    // of its own there.
    if (!ctx.execPlain(QStringLiteral("user_version"), QStringLiteral("pragma user_version = 0")))
        return false;

    for (const QString &table : dropList()) {
        if (!ctx.execPlain(table, QStringLiteral("drop table if exists ") + table))
            return false;
    }
    for (const QString &table : createOrder(p)) {
        const TableStep *step = m_tables.find(p, table);
        if (step && !step->createSql.isEmpty() && !ctx.execPlain(table, step->createSql))
            return false;
    }
    for (const QString &table : writeOrder(p)) {
        const TableStep *step = m_tables.find(p, table);
        if (!step || !step->write)
            continue;
        if (!step->write(ctx)) {
            if (!ctx.failed())
                ctx.fail(table, tr("the project could not be written into its database"));
            return false;
        }
        if (ctx.failed())
            return false;
    }

    // Only where a picture has no state picture: a project without the table
    // names every missing one, as earlier versions wrote it.
    if (!ctx.withoutStateImage.isEmpty()) {
        const QString table = withoutStateTable();
        QVariantList pictures;
        for (const QString &picture : std::as_const(ctx.withoutStateImage))
            pictures << picture;
        if (!ctx.execPlain(table, QStringLiteral("CREATE TABLE %1(picture text)").arg(table))
            || !ctx.execBatch(table, QStringLiteral("insert into %1 values(?)").arg(table), {pictures}))
            return false;
    }

    const QString layouts = QStringLiteral("page_layouts");
    if (!ctx.execPlain(layouts, QLatin1String(PageLayoutsCreate)))
        return false;
    const QList<int> row = pageLayoutsRow(m_param);
    QList<QVariantList> columns;
    for (int v : row)
        columns.append(QVariantList{num(v)});
    return ctx.execBatch(layouts, QLatin1String(PageLayoutsInsert), columns);
}

// Phase one: every source is read before any target is replaced, so a
// project image that moves to another number is not overwritten first.
bool ProjectWriter::readImages(const WriteContext &ctx)
{
    for (const ImageCopy &c : ctx.imageCopies()) {
        PendingImage img;
        img.target = c.target;
        // Where an unfinished list holds the picture; none for one it removed.
        const QString source = m_sources.resolve(c.source);
        const QFileInfo src(source);
        if (!source.isEmpty() && src.isFile() && sameRealPath(source, c.target)) {
            img.skip = true;
        } else if (!source.isEmpty() && src.isFile()) {
            if (!regularfile::read(source, &img.data)) {
                m_imageWarnings << c.source;
                continue;
            }
        } else if (c.removeIfMissing) {
            img.remove = true;
        } else {
            m_imageWarnings << (c.source.isEmpty() ? c.target : c.source);
            continue;
        }
        m_images.append(img);
    }
    // Copies the save cannot do without.
    for (const ImageCopy &c : std::as_const(m_requiredCopies)) {
        PendingImage img;
        img.target = c.target;
        if (!regularfile::read(c.source, &img.data, regularfile::Links::Refuse)) {
            m_errors << tr("cannot read %1").arg(c.source);
            return false;
        }
        m_images.append(img);
    }
    return true;
}

// Phase two, before the commit: every new image goes into a file of its own
// beside its target, created afresh (never through a link) and flushed to
// the disk; then the folders written in are flushed, so the staged names
// are there for the list that names them. Of several copies to one target
// the last one wins, and a stale-image removal of a target that is written
// goes. An image that cannot be written fails the save.
bool ProjectWriter::stageImages()
{
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        if (!m_images.at(i).skip && !m_images.at(i).remove)
            last.insert(m_images.at(i).target, i);
    }
    QList<ImageFolder> written;
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        PendingImage &img = m_images[i];
        if (img.remove && last.contains(img.target))
            img.remove = false;
        if (img.skip || img.remove)
            continue;
        if (last.value(img.target) != i) {
            img.skip = true;
            continue;
        }
        QString error;
        // Named as in the project: a folder built beside the target is gone by the time this is said.
        if (!m_folder.stage(img.target, img.data, &img.stagedPath, &error)) {
            m_errors << tr("cannot write the image %1: %2").arg(img.target.mid(m_paths.projectDir.size() + 1), error);
            return false;
        }
        img.staged = true;
        ImageFolder where;
        QString name;
        if (m_folder.locate(img.target, &where, &name) && !written.contains(where))
            written << where;
    }
    for (ImageFolder where : std::as_const(written)) {
        QString error;
        if (!m_folder.syncFolder(where, &error)) {
            m_errors << tr("cannot write the images: %1").arg(error);
            return false;
        }
    }
    return true;
}

void ProjectWriter::discardStagedImages()
{
    for (const PendingImage &img : std::as_const(m_images)) {
        if (img.staged)
            m_folder.discard(img.stagedPath);
    }
    m_images.clear();
}

QList<PendingFile> ProjectWriter::pendingFiles() const
{
    QList<PendingFile> files;
    for (const PendingImage &img : m_images) {
        if (img.staged)
            files.append({img.stagedPath, img.target});
        else if (img.remove)
            files.append({QString(), img.target});
    }
    return files;
}

// Phase three, after the commit: the project folder is flushed, so the
// commit (the journal's removal) is on the disk before any picture moves.
// Then each staged image replaces its target in one step (a link at the
// target is replaced, not followed); stale state images go. Once that is on
// the disk, the entries done go from the list; those that failed stay, with
// their staged files, for the next open.
void ProjectWriter::placeImages(QList<PendingFile> files)
{
    if (files.isEmpty())
        return;
    QString reason;
    if (!m_folder.syncRoot(&reason)) {
        qCDebug(lcProject) << "commit not flushed, pictures left for the next open:" << reason;
        m_unplaced = files;
        return;
    }
    const PendingOutcome outcome = applyPendingFiles(m_folder, files);
    m_unplaced = outcome.remaining;
    bool full = false;
    if (!dropPendingFiles(m_db, m_folder, files, outcome, &reason, &full)) {
        qCDebug(lcProject) << "pending pictures kept for the next open:" << reason;
        if (outcome.finished()) {
            m_listLeft = reason;
            m_listLeftFull = full;
        }
    }
}
