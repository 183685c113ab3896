/*
 * Reads the panel catalogue, an SQLite file, into plain records for one panel size and type, and
 * answers lookups from those records without querying the database again. setPanel() stores size
 * and type, then loadSetting() opens the file read-only, passes each table to its reader, bounds
 * the values and works out the label width. A file stamp kept after a successful load lets a
 * repeated setPanel() skip the reading. Control lookups search the names of the current model's
 * entries, while background and icon lookups use the settings. Pointers returned by the finders
 * point into the loaded lists and last only until the next load.
 */
#include "model/panelparameter.h"

#include "model/modellog.h"
#include "model/notifier.h"
#include "model/regularfile.h"
#include "model/valuerule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Created by getInstance() and deleted by resetInstance(); pointers callers kept from before a
// reset are dangling afterwards.
PanelParameter *s_instance = nullptr;
QString s_cataloguePath;
// Columns of the table being read, taken once per query.
int s_columns = 0;
// Counts the loads that really opened the catalogue; a setPanel() call that the stamp lets skip
// does not raise it.
int s_fileReads = 0;

// Runs one query and records its column count for textAt(). That count is shared, so the rows of
// one select must be read before the next select starts.
bool select(QSqlQuery &query, const QString &sql)
{
    query.setForwardOnly(true);
    const bool ok = query.exec(sql);
    s_columns = ok ? query.record().count() : 0;
    return ok;
}

// A column the table does not have reads as empty text, so a catalogue with fewer columns can
// still be read.
QString textAt(const QSqlQuery &query, int column)
{
    if (column < 0 || column >= s_columns)
        return QString();
    return query.value(column).toString();
}

// What tells one catalogue file from another: its path, size, modification
// time and the change counter SQLite keeps in the file header (bytes 24-27,
// raised by every write even when size and time stay the same).
QString fileStamp(const QString &path)
{
    const QFileInfo fi(path);
    QByteArray counter;
    QFile file;
    // When the file cannot be opened the counter stays empty, and path, size and time alone make
    // up the stamp.
    if (regularfile::open(file, path))
        counter = file.read(28).mid(24);
    return path + QLatin1Char('|') + QString::number(fi.size()) + QLatin1Char('|')
           + QString::number(fi.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
           + QString::fromLatin1(counter.toHex());
}

// Why SQLite must not open the catalogue: the file, or a journal beside it
// that SQLite would read, is there but no regular file (a FIFO would block
// the open, a device would read as an empty catalogue). Empty when none is.
QString notRegular(const QString &path)
{
    // The empty suffix checks the catalogue itself. A missing file passes, because exists() is
    // false, and is left for the open in loadSetting() to report.
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QFileInfo fi(path + suffix);
        if (fi.exists() && !fi.isFile())
            return path + suffix;
    }
    return QString();
}

int intAt(const QSqlQuery &query, int column)
{
    return valuerule::toInt(textAt(query, column), 0);
}

QPointF pointAt(const QSqlQuery &query, int column)
{
    return PanelParameter::parsePointF(textAt(query, column));
}

QSize sizeAt(const QSqlQuery &query, int column)
{
    return PanelParameter::parseSize(textAt(query, column));
}

// The two numbers of a "a/b" text by the pair rule.
void parsePair(const QString &text, int *first, int *second)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    // A leading slash voids both numbers, so "/5" gives 0 and 0. Without a slash the one number
    // serves twice: "80" gives 80 and 80. Otherwise the first slash splits the text, and "80/60"
    // gives 80 and 60.
    if (slash == 0) {
        *first = *second = 0;
        return;
    }
    const QString a = slash < 0 ? text : text.left(slash);
    const QString b = slash < 0 ? text : text.mid(slash + 1);
    *first = valuerule::toInt(a, 0);
    *second = valuerule::toInt(b, 0);
}

// See getLabelWidth. Slots on one spot and slots beyond the panel bound nothing.
int labelRoom(const QStringList &positions, int itemWidth, int panelWidth)
{
    // Starts at the largest int so that any real bound replaces it; with no slots at all that
    // value is the result. The sums are done in 64 bits because catalogue coordinates can be large
    // enough to overflow an int.
    qint64 room = std::numeric_limits<int>::max();
    for (const QString &layout : positions) {
        QMap<int, QList<int>> rows;   // y -> x of the slots
        // Empty pieces are skipped, since parsing one would add a slot that the layout does not
        // have.
        for (const QString &slot : layout.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            int x = 0;
            int y = 0;
            parsePair(slot, &x, &y);
            rows[y] << x;
        }
        // Each row is copied because it is sorted here; only after sorting are list neighbours
        // also neighbours on the panel.
        for (QList<int> xs : std::as_const(rows)) {
            std::sort(xs.begin(), xs.end());
            for (qsizetype i = 0; i < xs.size(); ++i) {
                // A label centred on its item may reach the nearer panel edge on both sides. With
                // item width 100, panel width 480 and slots at x 20 and 140, the centres are 70
                // and 190, which allow 140 and 380; the gap of 120 between the slots is smaller,
                // so the room is 120.
                const qint64 centre = qint64(xs.at(i)) + itemWidth / 2;
                const qint64 side = qMin(centre, qint64(panelWidth) - centre);
                if (side > 0)
                    room = qMin(room, 2 * side);
                // The first slot of a row has no left neighbour and gets 0, which the test below
                // ignores just as it does two slots with the same x.
                const qint64 gap = i > 0 ? qint64(xs.at(i)) - xs.at(i - 1) : 0;
                if (gap > 0)
                    room = qMin(room, gap);
            }
        }
    }
    // The narrowing loses nothing: room started at the int maximum and has only been lowered.
    return int(room);
}

} // namespace

PanelParameter::PanelParameter()
    : QObject(nullptr)
{
}

PanelParameter *PanelParameter::getInstance()
{
    if (!s_instance) {
        // The pointer is set before loading, so a getInstance() call made while a load error is
        // being shown gets this object instead of building a second one.
        s_instance = new PanelParameter;
        s_instance->loadSetting();
    }
    return s_instance;
}

void PanelParameter::setCataloguePath(const QString &path)
{
    // Nothing is reloaded here. The path is part of the file stamp, so the next setPanel() notices
    // the change even for the same panel.
    s_cataloguePath = path;
}

QString PanelParameter::cataloguePath()
{
    // A path set by the program goes before the environment variable, and that before the file
    // next to the executable.
    if (!s_cataloguePath.isEmpty())
        return s_cataloguePath;
    const QString env = qEnvironmentVariable("PANEL_SETTING_DB");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db");
}

void PanelParameter::resetInstance()
{
    // Deleting is harmless when no instance exists. The next getInstance() builds a new object and
    // reads the catalogue again.
    delete s_instance;
    s_instance = nullptr;
}

int PanelParameter::fileReads()
{
    return s_fileReads;
}

QString PanelParameter::connectionName()
{
    return QStringLiteral("panel_catalogue");
}

// An empty m_loadedStamp means the last load did not succeed, so the same panel is then tried
// again rather than skipped.
void PanelParameter::setPanel(int type, int width, int height)
{
    // The same panel from the same file: what was read still holds.
    if (!m_loadedStamp.isEmpty() && type == m_panelType && QSize(width, height) == m_panelSize
        && m_loadedStamp == fileStamp(cataloguePath()))
        return;
    // Both must be stored before loadSetting(), because the readers pick their rows by them.
    m_panelType = type;
    m_panelSize = QSize(width, height);
    loadSetting();
}

void PanelParameter::setPanel(const Panel_S &panel)
{
    setPanel(panel.panel_type, panel.panel_size.width(), panel.panel_size.height());
}

void PanelParameter::loadSetting()
{
    // Cleared first so that every early or failed exit leaves it empty and the next setPanel()
    // tries again.
    m_loadedStamp.clear();
    const QString strange = notRegular(cataloguePath());
    if (!strange.isEmpty()) {
        qCDebug(lcModel) << "catalogue is no regular file:" << strange;
        notifier().critical(nullptr, tr("Cannot open database"),
                            tr("Unable to establish a database connection: %1 is not a regular file.").arg(strange),
                            Notifier::Cancel);
        return;
    }
    // The inner block destroys db and its queries before removeDatabase() at the end; Qt requires
    // that no object still uses a connection when it is removed.
    const QString name = connectionName();
    {
        // A connection already registered under this name is reused, and false keeps it from being
        // opened before its path and options are set.
        QSqlDatabase db = QSqlDatabase::contains(name)
                ? QSqlDatabase::database(name, false)
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(cataloguePath());
        // Read-only and without create: a missing file stays missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        bool ok = db.open();
        if (ok) {
            // A file that is no database opens lazily; ask it something first.
            QSqlQuery probe(db);
            ok = probe.exec(QStringLiteral("select count(*) from sqlite_master"));
        }
        if (!ok) {
            db.close();
            qCDebug(lcModel) << "catalogue cannot be opened:" << cataloguePath();
            notifier().critical(nullptr, tr("Cannot open database"),
                                tr("Unable to establish a database connection."),
                                Notifier::Cancel);
        } else {
            qCDebug(lcModel) << "catalogue loaded for" << m_panelSize << m_panelType;
            ++s_fileReads;
            // One query object serves the tables in turn. Where a select fails, for instance
            // because the table is missing, its reader is not run and the fields it fills are left
            // alone.
            QSqlQuery query(db);
            if (select(query, QStringLiteral("select * from knx_project")))
                readKnxProject(query);
            if (select(query, QStringLiteral("select * from rs485_project")))
                readRs485Project(query);
            if (select(query, QStringLiteral("select * from generalSetting")))
                readGeneralSetting(query);
            if (select(query, QStringLiteral("select * from layout")))
                readLayouts(query);
            // The two control tables fill the same lists, so only the first one that can be read
            // clears them. If the KNX select fails, the RS485 reader does the clearing; if both
            // succeed, its rows are added to the KNX ones.
            bool controlsCleared = false;
            if (select(query, QStringLiteral("select * from ControlUISetting_KNX"))) {
                readControls(query, !controlsCleared);
                controlsCleared = true;
            }
            if (select(query, QStringLiteral("select * from ControlUISetting_RS485")))
                readControls(query, !controlsCleared);
            // Ends the active statement, so that nothing is still reading when the connection
            // closes.
            query.finish();
            db.close();
            // Must come before labelRoom(), which uses the item width to find the slot centres and
            // should see the bounded one.
            boundValues();
            m_labelWidth = labelRoom(m_layout.positions, m_setting.itemSize.width(), m_panelSize.width());
            // Stored only once everything has been read, as this is what allows setPanel() to skip
            // a later load.
            m_loadedStamp = fileStamp(cataloguePath());
        }
    }
    QSqlDatabase::removeDatabase(name);
}

// Holds for the tables that keep width and height in columns 1 and 2. The control tables have them
// in columns 2 and 3, so readControls() compares them itself.
bool PanelParameter::rowMatchesPanel(const QSqlQuery &query) const
{
    return intAt(query, 1) == m_panelSize.width() && intAt(query, 2) == m_panelSize.height();
}

// Columns are taken by their position in "select *", so their order in the table matters, not
// their names. If several rows match the panel, the last one stands; if none does, the settings
// stay as they were.
void PanelParameter::readKnxProject(QSqlQuery &query)
{
    while (query.next()) {
        if (!rowMatchesPanel(query))
            continue;
        m_setting.onekeyPos = pointAt(query, 4);
        m_setting.onekeyIconDir = textAt(query, 5);
        m_setting.onekeyIconCount = intAt(query, 6);
        m_setting.knxMainBgDir = textAt(query, 7);
        m_setting.knxMainBgCount = intAt(query, 8);
        m_setting.knxOnekeyBgDir = textAt(query, 9);
        m_setting.knxOnekeyBgCount = intAt(query, 10);
    }
}

void PanelParameter::readRs485Project(QSqlQuery &query)
{
    // Cleared once before the rows, because the positions are appended: each matching row adds
    // ten, from columns 5 to 14.
    m_setting.cataloguePositions.clear();
    while (query.next()) {
        if (!rowMatchesPanel(query))
            continue;
        m_setting.catalogueIconSize = sizeAt(query, 3);
        m_setting.catalogueBgDir = textAt(query, 4);
        for (int column = 5; column <= 14; ++column)
            m_setting.cataloguePositions.append(pointAt(query, column));
        m_setting.nextArrowPos = pointAt(query, 15);
        m_setting.formerArrowPos = pointAt(query, 16);
        m_setting.cataloguePageSplit = textAt(query, 19);
        m_setting.catalogueIconDir = textAt(query, 20);
        m_setting.rs485MainBgDir = textAt(query, 26);
        m_setting.rs485MainBgCount = intAt(query, 27);
        m_setting.rs485OnekeyBgDir = textAt(query, 28);
        m_setting.rs485OnekeyBgCount = intAt(query, 29);
    }
}

// Values are stored here as read. boundValues() later limits the sizes, the font size and the
// heights, but leaves the positions alone.
void PanelParameter::readGeneralSetting(QSqlQuery &query)
{
    while (query.next()) {
        if (!rowMatchesPanel(query))
            continue;
        m_setting.itemSize = sizeAt(query, 4);
        m_setting.pageIndexPos = pointAt(query, 5);
        m_setting.pageIndexBoxSize = sizeAt(query, 6);
        m_setting.headerNamePos = pointAt(query, 7);
        m_setting.headerTimePos = pointAt(query, 8);
        m_setting.onekeyHeaderNamePos = pointAt(query, 9);
        m_setting.onekeyHeaderTimePos = pointAt(query, 10);
        m_setting.onekeyHeaderSetPos = pointAt(query, 11);
        m_setting.onekeyBottomPos = pointAt(query, 12);
        m_setting.headerFontSize = intAt(query, 13);
        m_setting.headerHeight = intAt(query, 14);
        m_setting.labelHeight = intAt(query, 15);
        m_setting.pageBottomDir = textAt(query, 18);
        m_setting.headerSettingDir = textAt(query, 19);
    }
}

void PanelParameter::readLayouts(QSqlQuery &query)
{
    // The three lists are cleared and appended to together, so one index means the same layout in
    // each of them.
    m_layout.names.clear();
    m_layout.slotCounts.clear();
    m_layout.positions.clear();
    while (query.next()) {
        if (!rowMatchesPanel(query))
            continue;
        m_layout.names.append(textAt(query, 3));
        m_layout.slotCounts.append(intAt(query, 4));
        QStringList slotTexts;
        // The text "0" marks an unused slot. Columns holding "10/20", "0" and "30/40" become
        // "10/20,30/40", the comma-separated form that labelRoom() splits again.
        for (int column = 5; column <= 20; ++column) {
            const QString text = textAt(query, column);
            if (text != QLatin1String("0"))
                slotTexts.append(text);
        }
        m_layout.positions.append(slotTexts.join(QLatin1Char(',')));
    }
    // The extra last index stands for the free layout, which has no row of its own: three stored
    // layouts give a count of 4, and index 3 is the free one.
    m_layout.count = m_layout.names.size() + 1;
}

// Rows pass through three filters. A row of acceptable size can add a model to the list, one that
// also has the panel's size names the current model, and only one that has its type as well adds a
// control.
void PanelParameter::readControls(QSqlQuery &query, bool first)
{
    if (first) {
        m_currentModel.controls.clear();
        m_models = PanelModels_S();
    }
    while (query.next()) {
        const QString modelName = textAt(query, 1);
        const int width = intAt(query, 2);
        const int height = intAt(query, 3);
        const int type = intAt(query, 4);
        // Rejecting the row here keeps impossible sizes out of the model list as well as out of
        // the current model.
        if (width < 1 || width > MaxPanelSide || height < 1 || height > MaxPanelSide) {
            qCDebug(lcModel) << "catalogue model of size" << width << height << "ignored";
            continue;
        }
        // One model is kept per type number, with the name and size of the first row that has it.
        // The three lists grow together and share their index.
        if (!m_models.types.contains(type)) {
            m_models.names.append(modelName);
            m_models.sizes.append(QSize(width, height));
            m_models.types.append(type);
        }
        if (width != m_panelSize.width() || height != m_panelSize.height())
            continue;
        // Set before the type is compared, so the model's name and size are known even when no row
        // has the panel's type.
        m_currentModel.size = QSize(width, height);
        m_currentModel.name = modelName;
        if (type != m_panelType)
            continue;
        m_currentModel.type = type;
        ControlUISetting_S entry;
        entry.name = textAt(query, 5);
        entry.size = sizeAt(query, 6);
        entry.imageDir = textAt(query, 7);
        entry.paletteIcon = textAt(query, 8);
        entry.imageCount = intAt(query, 9);
        entry.dragFlag = intAt(query, 10);
        entry.defaultPos = pointAt(query, 11);
        entry.visible = intAt(query, 12);
        entry.hasParts = intAt(query, 13);
        // Without the flag the part columns are not parsed, and findPart() passes over the entry
        // because its list is empty.
        if (entry.hasParts != 0)
            entry.parts = parseParts(textAt(query, 14), textAt(query, 15), textAt(query, 16));
        m_currentModel.controls.append(entry);
    }
}

namespace {

int bounded(int value, int limit)
{
    // With a limit of 480, -5 becomes 0 and 900 becomes 480.
    return qBound(0, value, limit);
}

// A size never read stays the invalid QSize().
QSize bounded(const QSize &size, const QSize &limit)
{
    // QSize() is (-1, -1); bounding it would give (0, 0) and lose the difference between a size
    // never read and one of zero.
    if (size == QSize())
        return size;
    return QSize(bounded(size.width(), limit.width()), bounded(size.height(), limit.height()));
}

} // namespace

// Limits what was read from the catalogue to what the panel can hold, so that later geometry and
// image counts start from sensible numbers.
void PanelParameter::boundValues()
{
    // The panel size is itself brought to at least 1 and at most MaxPanelSide, so no limit used
    // below can be negative, which qBound() does not allow.
    const QSize panel(qBound(1, m_panelSize.width(), MaxPanelSide), qBound(1, m_panelSize.height(), MaxPanelSide));
    PanelSetting_S &s = m_setting;
    // Kept only to tell whether a size, the font size or a height changed, for the trace below.
    // Changed image counts are not traced.
    const PanelSetting_S before = s;
    s.itemSize = bounded(s.itemSize, panel);
    s.pageIndexBoxSize = bounded(s.pageIndexBoxSize, panel);
    s.catalogueIconSize = bounded(s.catalogueIconSize, panel);
    s.headerFontSize = bounded(s.headerFontSize, panel.height());
    s.headerHeight = bounded(s.headerHeight, panel.height());
    s.labelHeight = bounded(s.labelHeight, panel.height());
    s.onekeyIconCount = bounded(s.onekeyIconCount, MaxImageCount);
    s.knxMainBgCount = bounded(s.knxMainBgCount, MaxImageCount);
    s.knxOnekeyBgCount = bounded(s.knxOnekeyBgCount, MaxImageCount);
    s.rs485MainBgCount = bounded(s.rs485MainBgCount, MaxImageCount);
    s.rs485OnekeyBgCount = bounded(s.rs485OnekeyBgCount, MaxImageCount);
    if (s.itemSize != before.itemSize || s.pageIndexBoxSize != before.pageIndexBoxSize
        || s.catalogueIconSize != before.catalogueIconSize || s.headerFontSize != before.headerFontSize
        || s.headerHeight != before.headerHeight || s.labelHeight != before.labelHeight)
        qCDebug(lcModel) << "catalogue geometry brought within the panel" << panel;
    // Controls and their parts get the same limits, without a trace; their positions stay as read.
    for (ControlUISetting_S &entry : m_currentModel.controls) {
        entry.size = bounded(entry.size, panel);
        entry.imageCount = bounded(entry.imageCount, MaxImageCount);
        for (ControlUIPart_S &part : entry.parts)
            part.size = bounded(part.size, panel);
    }
}

QPointF PanelParameter::parsePointF(const QString &text)
{
    int x = 0;
    int y = 0;
    parsePair(text, &x, &y);
    return QPointF(x, y);
}

// By the pair rule a single number gives a square: "60" becomes 60 by 60.
QSize PanelParameter::parseSize(const QString &text)
{
    int w = 0;
    int h = 0;
    parsePair(text, &w, &h);
    return QSize(w, h);
}

// Turns three parallel texts into parts. Names are separated by '/', sizes by ',' and position
// groups by '|', with ',' between the positions of one group.
QList<ControlUIPart_S> PanelParameter::parseParts(const QString &names, const QString &sizes,
                                                  const QString &positions)
{
    QList<ControlUIPart_S> parts;
    // "0" in the name column means that the control has no parts.
    if (names == QLatin1String("0"))
        return parts;
    // A single name takes the whole size text as one size and the whole position text as one
    // position.
    if (!names.contains(QLatin1Char('/'))) {
        ControlUIPart_S part;
        part.name = names;
        part.size = parseSize(sizes);
        part.positions.append(parsePointF(positions));
        parts.append(part);
        return parts;
    }
    // Names "open/close", sizes "40/40,30/30" and positions "1/2,3/4|5/6" give open 40 by 40 at
    // (1, 2) and (3, 4), and close 30 by 30 at (5, 6). The names decide how many parts there are;
    // surplus sizes and groups are ignored.
    const QStringList nameList = names.split(QLatin1Char('/'));
    const QStringList sizeList = sizes.split(QLatin1Char(','));
    const QStringList groups = positions.split(QLatin1Char('|'));
    for (int i = 0; i < nameList.size(); ++i) {
        ControlUIPart_S part;
        part.name = nameList.at(i);
        // A part without its own size or position group gets (0, 0) and no positions.
        part.size = i < sizeList.size() ? parseSize(sizeList.at(i)) : QSize(0, 0);
        if (i < groups.size()) {
            const QString group = groups.at(i);
            if (group.contains(QLatin1Char(','))) {
                for (const QString &p : group.split(QLatin1Char(',')))
                    part.positions.append(parsePointF(p));
            } else {
                part.positions.append(parsePointF(group));
            }
        }
        parts.append(part);
    }
    return parts;
}

QSize PanelParameter::addTextHeight(QSize size) const
{
    return QSize(size.width(), size.height() + m_setting.labelHeight);
}

QString PanelParameter::getPageBottomImage() const
{
    return m_setting.pageBottomDir + QStringLiteral("/bottom.png");
}

QString PanelParameter::getHeaderSettingImage() const
{
    return m_setting.headerSettingDir + QStringLiteral("/setting.png");
}

QString PanelParameter::getDefaultCatalogueIcon() const
{
    return m_setting.catalogueIconDir + QStringLiteral("/1.png");
}

QString PanelParameter::getCatalogueIconPath(const QString &name) const
{
    return m_setting.catalogueIconDir + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString PanelParameter::getDefaultOnekeyIcon() const
{
    return m_setting.onekeyIconDir + QStringLiteral("/0.png");
}

// The settings hold the KNX and the RS485 directories side by side, so the choice is made at each
// call and follows the panel type.
QString PanelParameter::getOnekeyBgDir() const
{
    return isRs485() ? m_setting.rs485OnekeyBgDir : m_setting.knxOnekeyBgDir;
}

QString PanelParameter::getDefaultOnekeyBg() const
{
    return getOnekeyBgDir() + QStringLiteral("/0.png");
}

QString PanelParameter::getMainBgDir() const
{
    return isRs485() ? m_setting.rs485MainBgDir : m_setting.knxMainBgDir;
}

QString PanelParameter::getDefaultMainBg() const
{
    return getMainBgDir() + QStringLiteral("/0.png");
}

// The model list has one entry per type, so a name can occur several times. Each name is listed
// once, with the size of its first entry, as in "10 Inch(1280*800)" for a model named "10".
QStringList PanelParameter::getModelNameList() const
{
    QStringList result;
    QSet<QString> seen;
    for (int i = 0; i < m_models.names.size(); ++i) {
        const QString &name = m_models.names.at(i);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        const QSize size = m_models.sizes.value(i);
        result.append(name + tr(" Inch(%1*%2)").arg(size.width()).arg(size.height()));
    }
    return result;
}

// Searches all models of the catalogue, not just the one matching the current panel.
bool PanelParameter::hasRs485Model(int width, int height) const
{
    for (int i = 0; i < m_models.types.size(); ++i) {
        if (isRs485PanelType(m_models.types.at(i)) && m_models.sizes.value(i) == QSize(width, height))
            return true;
    }
    return false;
}

// Matches the key anywhere in the name, with letter case counting. The first entry in reading
// order wins, so a short key may meet a longer name that merely contains it.
const ControlUISetting_S *PanelParameter::entryContaining(const QString &key) const
{
    for (const ControlUISetting_S &entry : m_currentModel.controls) {
        if (entry.name.contains(key))
            return &entry;
    }
    return nullptr;
}

const ControlUISetting_S *PanelParameter::entryKeyed(const QString &key) const
{
    // For "curtain/x" the key "curtain" matches but "cur" does not. A name without a slash is
    // compared whole, because left() with -1 returns the entire view.
    for (const ControlUISetting_S &entry : m_currentModel.controls) {
        // The name up to its first '/'.
        if (QStringView(entry.name).left(entry.name.indexOf(QLatin1Char('/'))) == key)
            return &entry;
    }
    return nullptr;
}

// Goes on past a matching entry that lacks the part, so the part may come from a later entry than
// the one entryContaining() returns.
const ControlUIPart_S *PanelParameter::findPart(const QString &entryKey,
                                                const QString &partName) const
{
    for (const ControlUISetting_S &entry : m_currentModel.controls) {
        if (!entry.name.contains(entryKey))
            continue;
        for (const ControlUIPart_S &part : entry.parts) {
            if (part.name == partName)
                return &part;
        }
    }
    return nullptr;
}

QPointF PanelParameter::partPos(const QString &entryKey, const QString &partName, int index) const
{
    const ControlUIPart_S *part = findPart(entryKey, partName);
    // An unknown part and an index out of range both give the origin, which a caller cannot tell
    // from a part really placed there.
    if (!part || index < 0 || index >= part->positions.size())
        return QPointF(0, 0);
    return part->positions.at(index);
}

// An unknown key gives (0, 0), which is a valid but empty size, unlike QSize().
QSize PanelParameter::getControlSizeByName(const QString &key) const
{
    const ControlUISetting_S *entry = entryContaining(key);
    return entry ? entry->size : QSize(0, 0);
}

QPointF PanelParameter::getControlPosByName(const QString &key) const
{
    const ControlUISetting_S *entry = entryContaining(key);
    return entry ? entry->defaultPos : QPointF(0, 0);
}

// The index counts from 0 through the positions that parseParts() found in the part's group.
QPointF PanelParameter::getCurtainOpenPos(int index) const
{
    return partPos(QStringLiteral("curtain"), QStringLiteral("open"), index);
}

QPointF PanelParameter::getCurtainClosePos(int index) const
{
    return partPos(QStringLiteral("curtain"), QStringLiteral("close"), index);
}

QPointF PanelParameter::getCurtainStopPos() const
{
    return partPos(QStringLiteral("curtain"), QStringLiteral("stop"), 0);
}

QPointF PanelParameter::getCurtainBackPos() const
{
    return partPos(QStringLiteral("curtain"), QStringLiteral("back"), 0);
}

QSize PanelParameter::getCurtainBackSize() const
{
    const ControlUIPart_S *part = findPart(QStringLiteral("curtain"), QStringLiteral("back"));
    return part ? part->size : QSize(0, 0);
}

QPointF PanelParameter::getBgMusicSecondPos() const
{
    return partPos(QStringLiteral("bgMusic"), QStringLiteral("bgMusic_second"), 0);
}

QSize PanelParameter::getBgMusicSecondSize() const
{
    const ControlUIPart_S *part =
            findPart(QStringLiteral("bgMusic"), QStringLiteral("bgMusic_second"));
    return part ? part->size : QSize(0, 0);
}

// Needs the exact key before the slash, whereas getDefaultIconByName() accepts it anywhere in the
// name.
QString PanelParameter::defaultIconByKey(const QString &key) const
{
    const ControlUISetting_S *entry = entryKeyed(key);
    return entry ? entry->imageDir + QStringLiteral("/0.png") : QString();
}

QString PanelParameter::getDefaultIconByName(const QString &key) const
{
    const ControlUISetting_S *entry = entryContaining(key);
    return entry ? entry->imageDir + QStringLiteral("/0.png") : QString();
}

// The file name is appended as it stands, so it has to bring its own leading '/'.
QString PanelParameter::curtainImage(const QString &file) const
{
    const ControlUISetting_S *entry = entryContaining(QStringLiteral("curtain"));
    return entry ? entry->imageDir + file : QString();
}

QString PanelParameter::getBgMusicSecondImage() const
{
    const QString music = tr("Music");
    for (const ControlUISetting_S &entry : m_currentModel.controls) {
        if (!entry.name.contains(music))
            continue;
        // The path is given only if a matching entry really has the part; otherwise the search
        // goes on and may end with an empty text.
        for (const ControlUIPart_S &part : entry.parts) {
            if (part.name == QLatin1String("bgMusic_second"))
                return entry.imageDir + QStringLiteral("/second.png");
        }
    }
    return QString();
}

QString PanelParameter::getImageDir(const QString &kind) const
{
    // Control entries come before the fixed kinds, so an entry whose name contains "onekey" would
    // answer for that kind. getImagePath() and getImageCount() keep the same order, so directory
    // and count belong together.
    if (const ControlUISetting_S *entry = entryContaining(kind))
        return entry->imageDir;
    if (kind == QLatin1String("onekey"))
        return m_setting.onekeyIconDir;
    if (kind == QLatin1String("onekeyBg"))
        return getOnekeyBgDir();
    if (kind == QLatin1String("mainBg"))
        return getMainBgDir();
    if (kind == QLatin1String("catalogueIcon"))
        return m_setting.catalogueIconDir;
    return QString();
}

QString PanelParameter::getImagePath(const QString &kind, int n) const
{
    // The kind is tested by itself because an empty directory does not show whether the kind is
    // unknown or its directory was simply not read.
    const bool known = entryContaining(kind) || kind == QLatin1String("onekey")
            || kind == QLatin1String("onekeyBg") || kind == QLatin1String("mainBg")
            || kind == QLatin1String("catalogueIcon");
    if (!known)
        return QString();
    // Only builds the text; neither the number nor the existence of the file is checked.
    return getImageDir(kind) + QLatin1Char('/') + QString::number(n) + QStringLiteral(".png");
}

int PanelParameter::getImageCount(const QString &kind) const
{
    if (const ControlUISetting_S *entry = entryContaining(kind))
        return entry->imageCount;
    if (kind == QLatin1String("onekey"))
        return m_setting.onekeyIconCount;
    if (kind == QLatin1String("onekeyBg"))
        return isRs485() ? m_setting.rs485OnekeyBgCount : m_setting.knxOnekeyBgCount;
    if (kind == QLatin1String("mainBg"))
        return isRs485() ? m_setting.rs485MainBgCount : m_setting.knxMainBgCount;
    // Fixed here, as the readers take only the directory of these icons from the catalogue and no
    // count.
    if (kind == QLatin1String("catalogueIcon"))
        return 7;
    // An unknown kind has no images, so a loop up to this count does nothing.
    return 0;
}
