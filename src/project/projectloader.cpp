/*
 * Reads a project's database into the parameter structure the program works on, one table after
 * another. The table names are listed first, so that a table the database lacks is passed over;
 * the page layouts come next, because the page rows take theirs from them by position. The
 * protocol number then picks the schema, whose order of tables drives readTable() with one shared
 * read context. Pages that controls refer to but no row lists are added last, when both pages and
 * controls are known.
 */
#include "project/projectloader.h"

#include "model/controlkinds.h"
#include "model/panelparameter.h"
#include "model/records.h"
#include "model/sqlerror.h"
#include "project/cataloguelink.h"
#include "project/pendingimages.h"
#include "project/projectlog.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

using namespace project;

namespace {
constexpr int MaxPages = 10;
}

ProjectLoader::ProjectLoader(QSqlDatabase db, Parameter_S &param, Panel_S &panel, const ProjectPaths &paths,
                             const TableRegistry &tables, const PanelParameter &catalogue)
    : m_db(db), m_param(param), m_panel(panel), m_paths(paths), m_steps(tables), m_catalogue(catalogue)
{
}

bool ProjectLoader::select(const QString &table, QSqlQuery &q)
{
    // Rows are read once, front to back: nothing is kept behind them.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from ") + table)) {
        m_errors << QStringLiteral("%1: %2").arg(table, sqlErrorText(q.lastError()));
        return false;
    }
    return true;
}

// The parameters are reset before the database is looked at. After false they hold defaults and
// whatever was read up to the failure, never the earlier project, and m_errors tells why.
bool ProjectLoader::load()
{
    m_errors.clear();
    m_layouts.clear();
    m_recreated.clear();
    m_pagesLost = false;
    m_droppedPages = 0;

    // Nothing of the previous project may leak into this one.
    const Panel_S keptPanel = m_param.panel;
    m_param = Parameter_S();
    m_param.panel = keptPanel;
    newProjectGeneral(m_param.general_s);
    // Starts empty whatever newProjectGeneral() put there, so that the list holds nothing the
    // project itself does not bring.
    m_param.general_s.general.logic_function_l.clear();

    if (!m_db.isOpen()) {
        m_errors << QStringLiteral("the project database is not open");
        return false;
    }
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select name from sqlite_master where type in ('table', 'view')"))) {
            m_errors << sqlErrorText(q.lastError());
            return false;
        }
        while (q.next())
            m_tables << q.value(0).toString();
    }

    if (m_tables.contains(QStringLiteral("page_layouts"))) {
        QSqlQuery q(m_db);
        if (!select(QStringLiteral("page_layouts"), q))
            return false;
        const ColumnCountScope columns(q);
        while (q.next()) {
            // Column 0 holds the number of layouts and the columns after it the layouts
            // themselves. A count of 14 is cut to 10; zero or a negative one adds nothing.
            const int n = qMin(intAt(q, 0, 0), MaxPages);
            for (int i = 1; i <= n; ++i)
                m_layouts.append(intAt(q, i, 0));
        }
    }

    if (m_tables.contains(withoutStateTable())) {
        QSqlQuery q(m_db);
        // The pattern takes numbers of three to nine digits without a leading zero:
        // "images/switch/101.png" passes, "images/switch/099.png" and "images/curtain/101.png" do
        // not. Anchored at both ends, it also keeps a row from leading out of these folders.
        if (!select(withoutStateTable(), q))
            return false;
        // Only names the writer gives (a row of another form names nothing).
        static const QRegularExpression written(
            QStringLiteral("\\Aimages/(switch|lighting|scene)/[1-9][0-9]{2,8}\\.png\\z"));
        while (q.next()) {
            const QString picture = q.value(0).toString();
            if (!written.match(picture).hasMatch())
                continue;
            // As the control names it: its staged file while a list is unfinished.
            const QString path = m_paths.projectDir + QLatin1Char('/') + picture;
            const QString named = m_reads ? m_reads->resolve(path) : path;
            if (!named.isEmpty())
                m_param.withoutStateImage << named;
        }
    }

    int protocol = 0;
    QList<int> types;
    if (m_tables.contains(QStringLiteral("panel_type"))) {
        QSqlQuery q(m_db);
        if (!select(QStringLiteral("panel_type"), q))
            return false;
        const ColumnCountScope columns(q);
        while (q.next()) {
            types << intAt(q, 0, -1);
            protocol = intAt(q, 1, 0);
        }
    }
    qCDebug(lcProject) << "loading a project of protocol" << protocol << "with page layouts" << m_layouts;
    // A missing panel_type table reads as 0 too, and so as Knx; any other number is Rs485. Of
    // several rows, the last one decides.
    const Schema p = protocol == 0 ? Schema::Knx : Schema::Rs485;

    if (p == Schema::Rs485) {
        for (int t : std::as_const(types))
            m_panel.panel_type = t;
        m_param.panel = m_panel;
    }

    ReadContext ctx(m_db, m_param, m_panel, m_paths, m_catalogue);
    ctx.reads = m_reads;
    for (const QString &table : readOrder(p)) {
        if (!readTable(ctx, p, table))
            return false;
        // For Knx the panel is copied only after the customize step, whereas Rs485 has it in place
        // before any table of the order is read.
        if (p == Schema::Knx && table == QLatin1String("customize"))
            m_param.panel = m_panel;
    }
    recreateMissingPages();
    return true;
}

// Adds a page for each page number that controls use but no page row gave. With pages 1 and 2
// listed and controls on 2 and 3, page 3 is added.
void ProjectLoader::recreateMissingPages()
{
    QList<PageName_S> &pages = m_param.page_s.page_l;
    QSet<int> listed;
    for (const PageName_S &page : std::as_const(pages))
        listed.insert(page.page_number);
    QSet<int> used;
    forEachControlKind([&](auto kind) {
        for (const auto &entry : std::as_const(m_param.page_s.*decltype(kind)::pageList))
            used.insert(entry.page_num);
    });
    QList<int> missing = (used - listed).values();
    std::sort(missing.begin(), missing.end());
    if (missing.isEmpty())
        return;
    // All or nothing: sorted, the first and last numbers bound the rest, so one number outside 1
    // to 10, or too many pages in total, leaves the list untouched and sets m_pagesLost.
    if (missing.first() < 1 || missing.last() > MaxPages || pages.size() + missing.size() > MaxPages) {
        qCDebug(lcProject) << "controls on pages that cannot be recreated:" << missing;
        m_pagesLost = true;
        return;
    }
    const int freeLayout = int(m_catalogue.getLayoutNames().size());
    for (int number : std::as_const(missing)) {
        PageName_S page;
        page.page_number = number;
        // Looked up by page number here, as there is no row position to go by: page 3 takes the
        // third layout, or the free layout where fewer are stored.
        page.layout = m_layouts.value(number - 1, freeLayout);
        if (page.layout < 0 || page.layout > freeLayout)
            page.layout = freeLayout;
        qsizetype at = 0;
        // Goes in before the first page of a higher number, so a list in ascending order stays so.
        while (at < pages.size() && pages.at(at).page_number < number)
            ++at;
        pages.insert(at, page);
        m_recreated << number;
    }
    qCDebug(lcProject) << "pages recreated for their controls:" << m_recreated;
}

bool ProjectLoader::readPages(const QString &table, int nameColumn)
{
    QSqlQuery q(m_db);
    if (!select(table, q))
        return false;
    // Grid layouts 0 .. n - 1 of the panel, n the free layout; an index the
    // catalogue does not have opens as the free layout.
    const int freeLayout = int(m_catalogue.getLayoutNames().size());
    const ColumnCountScope columns(q);
    int k = 0;
    while (q.next()) {
        // Rows past the tenth are counted, not kept: twelve rows give ten pages and two dropped.
        // Controls on a dropped page's number then find the list full in recreateMissingPages(),
        // unless a kept page has that number.
        if (m_param.page_s.page_l.size() >= MaxPages) {
            ++m_droppedPages;
            continue;
        }
        PageName_S page;
        page.page_number = intAt(q, 0, page.page_number);
        page.page_name = textAt(q, nameColumn);
        // Layouts belong to rows by position, not by page number: the first row takes the first
        // layout even if its page number is 4. A row beyond the stored layouts gets layout 0.
        page.layout = m_layouts.value(k, 0);
        if (page.layout < 0 || page.layout > freeLayout)
            page.layout = freeLayout;
        m_param.page_s.page_l.append(page);
        ++k;
    }
    return true;
}

bool ProjectLoader::readTable(ReadContext &ctx, Schema p, const QString &table)
{
    if (!m_tables.contains(table))
        return true;   // missing table: skipped without a report
    if (p == Schema::Knx && table == QLatin1String("page_name"))
        return readPages(table, 1);
    if (p == Schema::Rs485 && table == QLatin1String("page_setting"))
        return readPages(table, 2);

    const TableStep *step = m_steps.find(p, table);
    // A table without a row reader is passed over like a missing one, and loading goes on.
    if (!step || !step->readRow)
        return true;
    QSqlQuery q(m_db);
    if (!select(table, q))
        return false;
    const ColumnCountScope columns(q);
    while (q.next()) {
        if (!step->readRow(ctx, q)) {
            m_errors << QStringLiteral("%1: unreadable row").arg(table);
            return false;
        }
    }
    // next() returns false at the end of the rows and on an error alike; without this look, a
    // table that broke off halfway would pass as complete.
    if (q.lastError().isValid()) {
        m_errors << QStringLiteral("%1: %2").arg(table, sqlErrorText(q.lastError()));
        return false;
    }
    return true;
}
