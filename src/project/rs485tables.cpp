/*
 * Builds the write and read steps for the panel_setting, page_setting, panel_type and catalogue
 * tables, and holds the helpers the RS485 steps share. Each step function fills a TableStep with
 * its CREATE statement, a write callback and, for panel_setting and catalogue, a readRow callback.
 * Pictures go out either as a built-in number or as a fixed name whose file is copied into a
 * project folder, and the readers turn that value back into a path. Inserts and readers go by
 * column position, so the CREATE text, the write and the read of a table must change together.
 * registerRs485TableSteps hands the steps to the registry.
 */
#include "project/rs485tables.h"

#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "model/rs485verifymode.h"
#include "project/rs485steps.h"

#include <cmath>

namespace project::rs485 {

namespace {

// These names fill TableStep::table and the insert helpers, but the CREATE texts below spell the
// table out again, so a rename has to reach both.
const QString kPanelSetting = QStringLiteral("panel_setting");
const QString kPageSetting = QStringLiteral("page_setting");
const QString kPanelType = QStringLiteral("panel_type");
const QString kCatalogue = QStringLiteral("catalogue");

// Stored in catalogue.pagebg in place of a number when the background is the project's own; the
// reader compares against this same constant.
const QString kBackgroundText = QStringLiteral("background");

QString copiedIconName(int k)
{
    return QStringLiteral("icon%1").arg(k);
}

// The number in the names of the copied background and icons.
constexpr int CopiedNumber = 100;

// The reader rebuilds this name from copiedIconName(k), an underscore and CopiedNumber, so the
// pattern must match there: k = 3 gives "icon3_100.png".
QString copiedIconFile(int k)
{
    return QStringLiteral("icon%1_%2.png").arg(k).arg(CopiedNumber);
}

// Page icon and catalogue icon k: built-in -> its number; user file -> "icon<k>",
// copied to "icon<k>_100.png" of the catalog folder.
QString catalogueIconValue(WriteContext &ctx, const QString &path, int k)
{
    const QString standIn = ctx.catalogue.getDefaultCatalogueIcon();
    if (!isOwnPicture(path, standIn))
        return rs485BuiltinNumber(builtinPicture(path, standIn));
    // The column gets only "icon<k>", not the file name. page_setting and catalogue both come
    // through here, so for one k they name the same copied file.
    ctx.copyImage(path, ImageFolder::Catalog, copiedIconFile(k));
    return copiedIconName(k);
}

} // namespace

// ---------------------------------------------------------------- helpers

QString insertSql(const QString &table, int count)
{
    // A count of 3 gives "?, ?, ?". Only values can be bound in SQL, so the table name is put into
    // the text itself.
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("insert into %1 values (%2)").arg(table, marks.join(QStringLiteral(", ")));
}

QString iconValue(WriteContext &ctx, const QString &path, ImageFolder folder, int n, bool withState)
{
    if (isBuiltinImage(path))
        return rs485BuiltinNumber(path);
    // An empty path still stores n, so a number above 99 reads back through iconPath as the name
    // of a project file that was not copied.
    if (path.isEmpty())
        return num(n);
    return ctx.copyIcon(path, folder, n, withState);
}

QString iconPath(const ReadContext &ctx, int n, const QString &kind, ImageFolder folder)
{
    // The built-in path is looked up for any n, and controlImage then picks between it and the
    // project file.
    return ctx.controlImage(n, ctx.builtinImage(kind, n), folder);
}

// The one count sets both the placeholders and the row length, so it must equal the values
// streamed for each row.
Rows::Rows(WriteContext &ctx, const QString &table, int columns)
    : m_rows(ctx, table, insertSql(table, columns), columns)
{
}

Rows &Rows::operator<<(const QString &text)
{
    m_rows.add(text);
    return *this;
}

Rows &Rows::operator<<(int n)
{
    m_rows.add(n);
    return *this;
}

Rows &Rows::null()
{
    // A null QVariant that still carries the string type is bound as SQL NULL, unlike an empty
    // text.
    m_rows.add(QVariant(QMetaType(QMetaType::QString)));
    return *this;
}

// Page numbers count from 1 here: pageSettingStep passes k + 1. The air conditioners are searched
// first, so they win on a page that has both controls.
QString specialPanelOf(const Parameter_S &param, int pageNumber)
{
    for (const AircondictionData_S &a : param.page_s.aircondiction_l)
        if (a.page_num == pageNumber)
            return QStringLiteral("aircondiction");
    for (const Background_MusicData_S &b : param.page_s.bgmusic_l)
        if (b.page_num == pageNumber)
            return QStringLiteral("background music");
    return QString();
}

int curtainButtonNumber(const QString &text, const QString &prefix)
{
    if (prefix.isEmpty() || !text.startsWith(prefix))
        return -1;
    // One to nine ASCII digits.
    const QStringView rest = QStringView(text).mid(prefix.size());
    // Nine digits reach at most 999999999, which fits an int; a tenth could overflow the sum
    // below.
    if (rest.isEmpty() || rest.size() > 9)
        return -1;
    int n = 0;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // For "o_12" with prefix "o_", n goes 0, 1, 12. Leading zeros are accepted, so "o_007"
        // gives 7.
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

int copiedIconIndex(const QString &text)
{
    // "icon" and one digit.
    const QLatin1String head("icon");
    // The exact length rejects "icon" and "icon12" alike, and a plain number such as "12" fails
    // too, which sends the catalogue reader to its built-in branch.
    if (text.size() != head.size() + 1 || !text.startsWith(head))
        return -1;
    const QChar digit = text.back();
    return digit >= u'0' && digit <= u'9' ? digit.unicode() - u'0' : -1;
}

QStringList tableNames()
{
    return createOrder(Schema::Rs485);
}

// ---------------------------------------------------------------- panel_setting

TableStep panelSettingStep()
{
    TableStep s;
    s.table = kPanelSetting;
    s.createSql = QStringLiteral(
        "CREATE TABLE panel_setting (id integer PRIMARY KEY AUTOINCREMENT,width integer,heigth integer,"
        "background text,number integer,textcolor text,baud_rate integer,verfy integer)");
    s.write = [](WriteContext &ctx) {
        const Parameter_S &p = ctx.param;
        const GeneralCommon_S &g = p.general_s.general;
        const QString standIn = ctx.catalogue.getDefaultMainBg();
        QString background;
        if (!isOwnPicture(g.general_backgound, standIn)) {
            background = rs485BuiltinNumber(builtinPicture(g.general_backgound, standIn));
        } else {
            // 100 lies above the built-in range that ends at 99, so the number alone tells the
            // reader that this is the project's file.
            ctx.copyImage(g.general_backgound, ImageFolder::General, QStringLiteral("100.png"));
            background = QStringLiteral("100");
        }
        // The values follow the column order of the CREATE text. The id is given as 0, so SQLite
        // does not number the row itself.
        return ctx.exec(kPanelSetting, QStringLiteral("insert into panel_setting values (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {0, p.panel.panel_size.width(), p.panel.panel_size.height(), background,
                         int(p.page_s.page_l.size()), g.font_color, g.general_485.baud_rate,
                         g.general_485.verify});
    };
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        GeneralCommon_S &g = ctx.param.general_s.general;
        // A stored size no panel can have keeps the model's size.
        const QSize stored(intAt(q, 1, 0), intAt(q, 2, 0));
        // An unreadable side arrives as 0 and fails this test. Both sides must pass, so 0 x 480
        // changes neither width nor height.
        if (stored.width() >= 1 && stored.width() <= PanelParameter::MaxPanelSide && stored.height() >= 1
            && stored.height() <= PanelParameter::MaxPanelSide)
            ctx.panel.panel_size = stored;
        const PanelParameter &pp = ctx.catalogue;
        const int n = intAt(q, 3, 0);
        // A picture of the project's keeps its name whether or not the file is there.
        g.general_backgound = ctx.controlImage(n, pp.getImagePath(QStringLiteral("mainBg"), n), ImageFolder::General);
        // Reads columns 4, 5 and 6 in this order; the verify mode in column 7 is read separately
        // because it needs a check.
        Reading{q, 4} >> g.page_num >> g.font_color >> g.general_485.baud_rate;
        // An unreadable column keeps the current mode, while a number that is no known mode
        // becomes CRC. Only the checked value reaches the record and setRs485VerifyMode, which
        // acts outside ctx.
        int verify = intAt(q, 7, g.general_485.verify);
        if (!isValidRs485VerifyMode(verify))
            verify = Rs485VerifyCrc;
        g.general_485.verify = verify;
        // The telegram check follows the opened project.
        setRs485VerifyMode(verify);
        return true;
    };
    return s;
}

// ---------------------------------------------------------------- page_setting

TableStep pageSettingStep()
{
    TableStep s;
    s.table = kPageSetting;
    s.createSql = QStringLiteral(
        "CREATE TABLE page_setting (id integer PRIMARY KEY AUTOINCREMENT,pageIcon text,panelname text,"
        "specialpanel text)");
    s.write = [](WriteContext &ctx) {
        const Parameter_S &p = ctx.param;
        const CataloguePage_485 &c = p.general_s.general.general_485.catalogue_page;
        Rows rows(ctx, kPageSetting, 4);
        for (int k = 0; k < p.page_s.page_l.size(); ++k) {
            // Page index 0 is stored with id 1, the same number specialPanelOf is asked for.
            rows << num(k + 1) << catalogueIconValue(ctx, catalogueIcon(c, k), k)
                 << p.page_s.page_l.at(k).page_name;
            const QString special = specialPanelOf(p, k + 1);
            if (special.isNull())
                rows.null();
            else
                rows << special;
        }
        return rows.finish();
    };
    // The loader frame reads the page names itself.
    return s;
}

// ---------------------------------------------------------------- panel_type

TableStep panelTypeStep()
{
    TableStep s;
    s.table = kPanelType;
    s.createSql = QStringLiteral("CREATE TABLE panel_type (type integer,protol integer)");
    // Both values are bound as text; the integer columns convert them when stored. protol is the
    // constant 1.
    s.write = [](WriteContext &ctx) {
        return ctx.exec(kPanelType, QStringLiteral("insert into panel_type values ( ?, ?)"),
                        {num(ctx.param.panel.panel_type), QStringLiteral("1")});
    };
    // The loader frame reads the panel type itself.
    return s;
}

// ---------------------------------------------------------------- catalogue

TableStep catalogueStep()
{
    TableStep s;
    s.table = kCatalogue;
    // Two leading columns put button k at position 2 + k, which the reader relies on.
    // CatalogueButtonCount sizes the CREATE text, the insert and the read loop alike.
    QStringList cols{QStringLiteral("pagebg text"), QStringLiteral("page_num integer")};
    for (int k = 0; k < CatalogueButtonCount; ++k)
        cols << QStringLiteral("page%1_icon text").arg(k);
    s.createSql = QStringLiteral("CREATE TABLE catalogue (%1)").arg(cols.join(QLatin1Char(',')));
    s.write = [](WriteContext &ctx) {
        const GeneralCommon_S &g = ctx.param.general_s.general;
        const CataloguePage_485 &c = g.general_485.catalogue_page;
        Rows rows(ctx, kCatalogue, 2 + CatalogueButtonCount);
        const QString standIn = ctx.catalogue.getDefaultOnekeyBg();
        if (!isOwnPicture(c.pageBg, standIn)) {
            rows << rs485BuiltinNumber(builtinPicture(c.pageBg, standIn));
        } else {
            ctx.copyImage(c.pageBg, ImageFolder::Catalog, QStringLiteral("100.png"));
            rows << kBackgroundText;
        }
        rows << g.page_num;
        for (int k = 0; k < CatalogueButtonCount; ++k)
            rows << catalogueIconValue(ctx, catalogueIcon(c, k), k);
        return rows.finish();
    };
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        const PanelParameter &pp = ctx.catalogue;
        GeneralCommon_S &g = ctx.param.general_s.general;

        // The page's own panel and button count are not stored: they keep the
        // values of the new project the loader started from.
        CataloguePage_485 &page = g.general_485.catalogue_page;

        // The project's own pictures keep their names whether or not the files are there.
        const QString bg = textAt(q, 0);
        if (bg == kBackgroundText) {
            page.pageBg = ctx.controlImage(CopiedNumber, QString(), ImageFolder::Catalog);
        } else {
            const int n = intAt(q, 0, 0);
            page.pageBg = ctx.controlImage(n, pp.getImagePath(QStringLiteral("onekeyBg"), n), ImageFolder::Catalog);
        }

        // An unreadable column leaves the count already in the record, which panel_setting's
        // reader also sets.
        g.page_num = intAt(q, 1, g.page_num);

        // The page is padded before the loop, which sets icons by index.
        padCataloguePage(page);
        for (int k = 0; k < CatalogueButtonCount; ++k) {
            const QString text = textAt(q, 2 + k);
            // "icon3" gives 3 and the prefix "icon3_" for the project's file; any other text gives
            // -1 and is read as a number, with 1 where it is none.
            const int copied = copiedIconIndex(text);
            QString path;
            if (copied >= 0) {
                path = ctx.controlImage(CopiedNumber, QString(), ImageFolder::Catalog,
                                        copiedIconName(copied) + QLatin1Char('_'));
            } else {
                const int n = intAt(q, 2 + k, 1);
                path = ctx.controlImage(n, pp.getImagePath(QStringLiteral("catalogueIcon"), n), ImageFolder::Catalog,
                                        QString(), QStringLiteral("_100.png"));
            }
            setCatalogueIcon(page, k, path);
        }
        // Button positions are not stored: they come from the panel model.
        page.icon_pos_l.clear();
        // Runs after the clear, so no position from the earlier contents stays in front of the
        // model's.
        padCataloguePage(page, QString(), pp.getCataloguePositions());
        return true;
    };
    return s;
}

} // namespace project::rs485

// A step function takes effect only through this list: a new RS485 table needs its entry here as
// well as its declaration in the header.
void registerRs485TableSteps(project::TableRegistry &registry)
{
    using namespace project;
    using namespace project::rs485;
    for (const TableStep &s : {panelSettingStep(), pageSettingStep(), panelTypeStep(), switchStep(), dimmingStep(),
                               curtainStep(), catalogueStep(), sceneStep(), customizeStep(), aircondictionStep(),
                               backgroundMusicStep()})
        registry.add(Schema::Rs485, s);
}
