// RS485 schema of panel.db: every table written and read back.

#include "recordingnotifier.h"
#include "tabledump.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "model/records.h"
#include "model/rs485verifymode.h"
#include "project/cataloguelink.h"
#include "project/projectloader.h"
#include "project/projectwriter.h"
#include "project/rs485tables.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// All database work here goes through this one named connection. closeDb() has to remove it before
// openDb() adds it again, because Qt replaces a connection whose name is added twice while handles
// may still point at it.
const QString kConnection = QStringLiteral("tst_rs485tables");
// The panel of the project and of the controls buildProject() makes. Its 50 comes back in the
// panel_type row and its 320 and 240 in the panel_setting row that storedValues() reads.
const Panel_S kPanel{50, QSize(320, 240)};

// A function rather than a constant: nothing here asks for the instance during static
// initialisation, so initTestCase() can set the catalogue path before its own first use.
PanelParameter *cat()
{
    return PanelParameter::getInstance();
}

QString pointText(const QPointF &p)
{
    // Whole coordinates print without decimals and others keep theirs: (10,40) and (33.5,120). A
    // position cut to an integer on its way through the database therefore changes the text.
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString sizeText(const QSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QString panelText(const Panel_S &p)
{
    return QStringLiteral("panel %1 %2").arg(p.panel_type).arg(sizeText(p.panel_size));
}

QString intsText(const QList<int> &l)
{
    QStringList t;
    // An empty list gives an empty text, so a list that was lost and one that was filled by
    // mistake both show up when descriptions are compared.
    for (int v : l)
        t << QString::number(v);
    return t.join(QLatin1Char(','));
}

// Every field of the records an RS485 project holds, one line per field group.
QStringList describe(const Parameter_S &p)
{
    // The result is a list of lines because QCOMPARE on two string lists reports the first index
    // that differs, which leads straight to the record and field group that changed. A field left
    // out here can be lost in saving or opening without roundTrip() noticing.
    QStringList d;
    d << panelText(p.panel);
    // Records are listed in list order and not sorted, so a loader that returned the right records
    // in another order would also fail the comparison.
    for (const PageName_S &pg : p.page_s.page_l)
        d << QStringLiteral("page %1 %2 %3").arg(pg.page_number).arg(pg.page_name).arg(pg.layout);
    for (const SwitchData_S &w : p.page_s.switch_l) {
        const Switch_S &n = w.node;
        // The page number fills %1, then the four texts are filled in by one arg() call, so a "%"
        // sequence inside a name or path isn't taken for a placeholder. Fan gives "switch p2 Fan
        // <image> (33.5,120) panel 50 320x240".
        d << QStringLiteral("switch p%1 %2 %3 %4 %5").arg(w.page_num).arg(n.name, n.image, pointText(n.pos),
                                                           panelText(n.panel))
          << QStringLiteral("  rs485 %1 %2 data %3 status %4").arg(n.addr_485, n.function_485).arg(n.data).arg(n.status)
          << QStringLiteral("  knx %1 %2 %3 %4").arg(n.knx.length).arg(n.knx.priority).arg(n.knx.addr, n.knx.addr_read);
    }
    for (const DimmingData_S &w : p.page_s.dimming_l) {
        const Dimming_S &n = w.node;
        d << QStringLiteral("dimming p%1 %2 %3 %4 %5").arg(w.page_num).arg(n.name, n.image, pointText(n.pos),
                                                            panelText(n.panel))
          << QStringLiteral("  rs485 %1 %2 data %3 status %4 mode %5")
                 .arg(n.addr_485, n.function_485).arg(n.data).arg(n.status).arg(n.mode)
          << QStringLiteral("  interval %1 knx %2").arg(n.interval_period).arg(n.knx.switch_length);
        // Node names are part of the text although the dimming table has no column for them, so
        // the comparison also covers values that opening has to supply by itself.
        for (const DimmingNode_S &b : n.dim_nodes)
            d << QStringLiteral("  node %1 %2,%3 %4 %5").arg(b.name).arg(b.x).arg(b.y).arg(b.image, sizeText(b.size));
    }
    for (const CurtainData_S &w : p.page_s.curtain_l) {
        const Curtain_S &c = w.node;
        d << QStringLiteral("curtain p%1 %2 %3 %4 %5").arg(w.page_num).arg(c.main.name, c.main.image,
                                                            pointText(c.main.pos), panelText(c.panel))
          << QStringLiteral("  rs485 %1 %2 data %3 status %4 type %5")
                 .arg(c.main.addr_485, c.main.function_485).arg(c.main.data).arg(c.main.status)
                 .arg(c.part.curtain_type);
        // The order open, close, stop, back is fixed here and is independent of the column order
        // of the curtain table, where stop comes before close.
        for (const CurtainNode_S *b : {&c.part.open, &c.part.close, &c.part.stop, &c.part.back})
            d << QStringLiteral("  button %1 %2 %3").arg(b->name, b->image, pointText(b->pos));
    }
    for (const SceneData_S &w : p.page_s.scene_l) {
        const Scene_S &n = w.node;
        d << QStringLiteral("scene p%1 %2 %3 %4 %5").arg(w.page_num).arg(n.name, n.image, pointText(n.pos),
                                                          panelText(n.panel))
          << QStringLiteral("  rs485 %1 %2 data %3 status %4").arg(n.addr_485, n.function_485).arg(n.data).arg(n.status)
          << QStringLiteral("  knx %1 %2 %3").arg(n.length).arg(n.value1).arg(n.flag);
    }
    for (const CustomizeData_S &w : p.page_s.custom_l) {
        const Customize_S &n = w.node;
        d << QStringLiteral("custom p%1 %2 %3 %4 %5").arg(w.page_num).arg(n.name, n.image, pointText(n.pos),
                                                           panelText(n.panel))
          << QStringLiteral("  rs485 %1 %2 data %3 status %4").arg(n.addr_485, n.function_485).arg(n.data).arg(n.status)
          << QStringLiteral("  num %1 telegrams %2").arg(n.num).arg(n.telegrams.size());
    }
    for (const AircondictionData_S &w : p.page_s.aircondiction_l) {
        const Aircondiction &a = w.node;
        // The RS485 part is printed next to the KNX part of the same control. The KNX values have
        // no column in this schema, so the two sides agree only when opening leaves them as a
        // freshly built record has them.
        const Ac_485 &r = a.rs485;
        d << QStringLiteral("ac p%1 %2 %3 %4").arg(w.page_num).arg(a.name, pointText(a.pos), panelText(a.panel))
          << QStringLiteral("  rs485 %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(r.mode).arg(r.speed).arg(r.isOpen).arg(r.temperature)
                 .arg(r.mode_addr, r.speed_addr, r.temp_up_down_addr, r.open_close_addr)
          << QStringLiteral("  knx %1 %2 %3").arg(intsText(a.temperature.temp_heat), intsText(a.temperature.temp_cool))
                 .arg(a.mode_obj.size());
    }
    for (const Background_MusicData_S &w : p.page_s.bgmusic_l) {
        const Background_Music &b = w.node;
        const BgMusicAddr485_S &r = b.addr_485;
        d << QStringLiteral("music p%1 %2 %3 %4").arg(w.page_num).arg(b.name, pointText(b.pos), panelText(b.panel))
          << QStringLiteral("  state %1 %2 %3 %4 %5").arg(b.isOpen).arg(b.isPlay).arg(b.volume).arg(b.mode)
                 .arg(b.voice_source)
          << QStringLiteral("  rs485 %1 %2 %3 %4 %5 %6")
                 .arg(r.mode_addr, r.source_addr, r.open_close_addr, r.play_stop_addr, r.volume_addr,
                      r.music_former_next_addr)
          << QStringLiteral("  knx %1 %2").arg(b.volume_obj.volum_init).arg(intsText(b.mode_obj.set_value));
    }
    const GeneralCommon_S &g = p.general_s.general;
    d << QStringLiteral("general bg %1 color %2 pages %3").arg(g.general_backgound, g.font_color).arg(g.page_num)
      << QStringLiteral("rs485 baud %1 verify %2").arg(g.general_485.baud_rate).arg(g.general_485.verify);
    const CataloguePage_485 &c = g.general_485.catalogue_page;
    d << QStringLiteral("catalogue %1 bg %2 count %3").arg(panelText(c.panel), c.pageBg).arg(c.page_num);
    // The icon list sets the number of lines. value(k) gives a default point when the position
    // list is shorter, so a missing position appears as (0,0) in the text instead of an
    // out-of-range access.
    for (int k = 0; k < c.icon_l.size(); ++k)
        d << QStringLiteral("  icon %1 %2 at %3").arg(k).arg(c.icon_l.at(k), pointText(c.icon_pos_l.value(k)));
    return d;
}

QByteArray fileBytes(const QString &path)
{
    // A file that can't be opened gives empty bytes. That differs from the content of a picture
    // written by Sources::make(), so a copy that is missing fails a comparison with its source.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// User images in a folder of their own; each file has its own colour.
struct Sources
{
    QString dir;
    QString path(const QString &name) const { return dir + QLatin1Char('/') + name; }

    // Shade must lie in 0 to 255, since it is used directly as red and as 255 - shade for green.
    // Two different shades give different pixels, which lets a byte comparison tell which source a
    // copy came from. Shade 10 gives the colour (10, 245, 70).
    void make(const QString &name, int shade) const
    {
        // Four by four pixels are enough, because the tests compare file bytes and names and not
        // the look of a picture.
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(QColor(shade, 255 - shade, (shade * 7) % 256));
        QVERIFY(img.save(path(name), "PNG"));
    }
};

// The project folder with its image folders.
QString makeProjectDir(const QString &base)
{
    // mkpath() creates missing parents, so the first pass also makes the project folder and its
    // images folder. The database file is created later, by the first save.
    const QString dir = base + QStringLiteral("/project");
    for (const char *sub : {"switch", "lighting", "curtain", "scene", "customize", "onescene", "screensaver",
                            "general", "catalog"})
        QDir().mkpath(dir + QStringLiteral("/images/") + QLatin1String(sub));
    return dir;
}

QString projectFile(const QString &prj, const QString &rel)
{
    // Without a project folder the result is empty too; otherwise the text would become an
    // absolute path starting with "/images/".
    return prj.isEmpty() ? QString() : prj + QStringLiteral("/images/") + rel;
}

// A project with every RS485 control type. With prj set, user images are named
// as they are after opening the project saved in prj.
Parameter_S buildProject(const Sources &src, const QString &prj = QString())
{
    // The same function gives both sides of the round trip. Without prj it returns what a user
    // would save, with sources outside the project; with prj it returns what opening should give,
    // with the copies in the project's image folders. Any value added to one side is thus expected
    // on the other.
    const bool opened = !prj.isEmpty();
    // The first name is the source file, the second the copy's path below the images folder. The
    // number of a control's copy is 100 plus its index in its list: the second switch, index 1,
    // becomes switch/101.png.
    const auto user = [&](const QString &name, const QString &copied) {
        return opened ? projectFile(prj, copied) : src.path(name);
    };
    Parameter_S p;
    p.panel = kPanel;
    // Four pages, so that the full-page controls get pages 3 and 4 to themselves, and three
    // different layout values to read back.
    p.page_s.page_l = {{1, QStringLiteral("Hall"), 2}, {2, QStringLiteral("Kitchen"), 0},
                       {3, QStringLiteral("Climate"), 0}, {4, QStringLiteral("Music"), 1}};
    const QSize item = cat()->getItemSize();

    Switch_S s0;
    s0.panel = kPanel;
    s0.name = QStringLiteral("Lamp");
    // A built-in picture is stored by its number, here "3", and isn't copied. That leaves number
    // 100 unused in the switch folder, while the next switch still gets 101.
    s0.image = QStringLiteral(":/images/rs485/3.5_inch/switch/3.png");
    s0.pos = QPointF(10, 40);
    s0.addr_485 = QStringLiteral("1/2");
    // The largest value of 16 bits. The switch table keeps data as text, so it has to come back as
    // "65535" and then as the same number.
    s0.data = 65535;
    s0.status = 1;
    Switch_S s1 = s0;
    s1.name = QStringLiteral("Fan");
    s1.image = user(QStringLiteral("lamp.png"), QStringLiteral("switch/101.png"));
    // A fractional x on purpose: the column is declared integer, and storedValues() checks that
    // SQLite keeps 33.5 unrounded.
    s1.pos = QPointF(33.5, 120);
    s1.addr_485 = QStringLiteral("255/0");
    s1.data = 0;
    s1.status = 0;
    p.page_s.switch_l = {{1, s0}, {2, s1}};

    Dimming_S dm;
    dm.panel = kPanel;
    dm.name = QStringLiteral("Spots");
    dm.image = user(QStringLiteral("dim.png"), QStringLiteral("lighting/100.png"));
    dm.pos = QPointF(80, 40);
    dm.addr_485 = QStringLiteral("3/4");
    dm.function_485 = QStringLiteral("11/02");
    dm.mode = 1;
    dm.data = 80;
    dm.status = 1;
    // Node names and a few sizes and positions are set, the rest keep the defaults of the record.
    // The names must equal those an opened project shows, because the table doesn't store them.
    dm.dim_nodes[DimmingNodeUp].name = QStringLiteral("Active dimming up");
    dm.dim_nodes[DimmingNodeUp].size = QSize(60, 62);
    dm.dim_nodes[DimmingNodeDown].name = QStringLiteral("Active dimming down");
    dm.dim_nodes[DimmingNodeDown].x = 70;
    dm.dim_nodes[DimmingNodeAbsolute].name = QStringLiteral("Dimming absolutely");
    dm.dim_nodes[DimmingNodeAbsolute].size = item;
    // The back button's place, which storedValues() reads back from back_x.
    dm.dim_nodes[DimmingNodeBack].x = 6;
    dm.dim_nodes[DimmingNodeBack].y = 194;
    p.page_s.dimming_l = {{1, dm}};

    Curtain_S c0;
    c0.panel = kPanel;
    c0.main.name = QStringLiteral("Drapes");
    c0.main.image = user(QStringLiteral("7.png"), QStringLiteral("curtain/100.png"));
    c0.main.pos = QPointF(150, 40);
    c0.main.addr_485 = QStringLiteral("5/6");
    c0.main.data = 50;
    c0.main.status = 2;
    c0.part.curtain_type = 1;
    // Beside a chosen icon, buttons still showing the default pictures take theirs from files next
    // to the icon: for 7.png these are o_7.png, c_7.png and s_7.png. After opening they therefore
    // have project paths instead of the catalogue's default.
    c0.part.open = {QStringLiteral("Open"), opened ? projectFile(prj, QStringLiteral("curtain/o_100.png"))
                                                   : cat()->getDefaultCurtainOpenIcon(), QPointF(20, 86)};
    // s_100.png has two roles: it is the "s_" twin of the curtain icon and also the picture of the
    // stop button.
    c0.part.stop = {QStringLiteral("Stop"), opened ? projectFile(prj, QStringLiteral("curtain/s_100.png"))
                                                   : cat()->getDefaultCurtainStopIcon(), QPointF(120, 86)};
    c0.part.close = {QStringLiteral("Close"), opened ? projectFile(prj, QStringLiteral("curtain/c_100.png"))
                                                     : cat()->getDefaultCurtainCloseIcon(), QPointF(220, 86)};
    // The back button keeps the catalogue's picture on both sides, even beside a chosen icon, as
    // no back file is derived from the icon's name.
    c0.part.back = {QStringLiteral("Back"), cat()->getDefaultCurtainBackIcon(), QPointF(6, 194)};
    // The copy keeps address, button names and button positions. Icon and button pictures have to
    // be set again, or the built-in curtain would carry the project paths of the first one.
    Curtain_S c1 = c0;
    c1.main.name = QStringLiteral("Blind");
    c1.main.image = cat()->getDefaultCurtainIcon();
    c1.main.pos = QPointF(220, 40);
    c1.main.data = 0;
    c1.main.status = 1;
    c1.part.curtain_type = 0;
    c1.part.open.image = cat()->getDefaultCurtainOpenIcon();
    c1.part.stop.image = cat()->getDefaultCurtainStopIcon();
    c1.part.close.image = cat()->getDefaultCurtainCloseIcon();
    p.page_s.curtain_l = {{2, c0}, {2, c1}};

    Scene_S sc0;
    sc0.panel = kPanel;
    sc0.name = QStringLiteral("Evening");
    sc0.image = user(QStringLiteral("sc.png"), QStringLiteral("scene/100.png"));
    sc0.pos = QPointF(150, 120);
    sc0.addr_485 = QStringLiteral("7/8");
    sc0.data = 4;
    Scene_S sc1 = sc0;
    sc1.name = QStringLiteral("Night");
    // Built-in picture number 2, which has to reach the scene table as the text "2".
    sc1.image = cat()->getImagePath(QStringLiteral("scene"), 2);
    sc1.status = 1;
    p.page_s.scene_l = {{1, sc0}, {2, sc1}};

    Customize_S cu;
    cu.panel = kPanel;
    cu.name = QStringLiteral("Gate");
    cu.image = user(QStringLiteral("cu.png"), QStringLiteral("customize/100.png"));
    cu.pos = QPointF(10, 120);
    cu.addr_485 = QStringLiteral("9/10");
    // Letters in the function text show that it is stored as text and not turned into a number.
    cu.function_485 = QStringLiteral("1A/FF");
    cu.data = 3;
    cu.status = 1;
    p.page_s.custom_l = {{2, cu}};

    Aircondiction ac;
    ac.panel = kPanel;
    ac.name = QStringLiteral("Living AC");
    ac.pos = QPointF(0, 30);
    // The values go to the members by position, so reordering the members of Ac_485 changes what
    // this project means without a change here. The four addresses differ so that swapped columns
    // are noticed.
    ac.rs485 = {2, 3, 1, 24, QStringLiteral("11/1"), QStringLiteral("11/2"), QStringLiteral("11/3"),
                QStringLiteral("11/4")};
    p.page_s.aircondiction_l = {{3, ac}};

    Background_Music bm;
    bm.panel = kPanel;
    bm.name = QStringLiteral("Lounge");
    bm.pos = QPointF(0, 30);
    bm.isOpen = 1;
    bm.isPlay = 1;
    bm.volume = 55;
    bm.mode = 3;
    bm.voice_source = 2;
    // Six different addresses, again by position: two address columns exchanged in the writer or
    // the loader would break the comparison in roundTrip().
    bm.addr_485 = {QStringLiteral("12/1"), QStringLiteral("12/2"), QStringLiteral("12/3"), QStringLiteral("12/4"),
                   QStringLiteral("12/5"), QStringLiteral("12/6")};
    p.page_s.bgmusic_l = {{4, bm}};

    GeneralCommon_S &g = p.general_s.general;
    g.general_backgound = user(QStringLiteral("bg.png"), QStringLiteral("general/100.png"));
    g.font_color = QStringLiteral("#ff8800");
    // Matches the four entries of the page list above; panel_setting and catalogue are both
    // expected to store 4.
    g.page_num = 4;
    g.general_485.baud_rate = 38400;
    g.general_485.verify = 2;
    CataloguePage_485 &c = g.general_485.catalogue_page;
    c.pageBg = user(QStringLiteral("cbg.png"), QStringLiteral("catalog/100.png"));
    // All buttons start with the default icon, then the first three are replaced: a copied one,
    // built-in number 3 and another copied one. The catalogue row becomes icon0, 3, icon2 and
    // seven times 1.
    c.icon_l = QStringList(CatalogueButtonCount, cat()->getDefaultCatalogueIcon());
    c.icon_l[0] = user(QStringLiteral("i0.png"), QStringLiteral("catalog/icon0_100.png"));
    // A built-in icon between two copied ones shows that copies are numbered by button and not
    // counted on: the third button's file is icon2_100.png, and no icon1_100.png may appear.
    c.icon_l[1] = cat()->getCatalogueIconPath(QStringLiteral("3"));
    c.icon_l[2] = user(QStringLiteral("i2.png"), QStringLiteral("catalog/icon2_100.png"));
    // The catalogue table has no columns for icon positions, so they have to be the catalogue's
    // own; otherwise the built project and the opened one would differ.
    c.icon_pos_l.clear();
    padCataloguePage(c, QString(), cat()->getCataloguePositions());
    return p;
}

Sources makeSources(const QString &base)
{
    Sources s{base + QStringLiteral("/sources")};
    QDir().mkpath(s.dir);
    int shade = 10;
    // The "s_", "o_" and "c_" files are companions that no record names; the writer is expected to
    // find them beside the chosen picture. i0.png and i2.png have none. s_cu.png is there to show
    // that a custom control's companion isn't copied.
    for (const char *name : {"lamp.png", "s_lamp.png", "dim.png", "s_dim.png", "7.png", "s_7.png", "o_7.png",
                             "c_7.png", "sc.png", "s_sc.png", "cu.png", "s_cu.png", "bg.png", "cbg.png", "i0.png",
                             "i2.png"}) {
        s.make(QLatin1String(name), shade);
        // Sixteen files get the shades 10, 24, 38 up to 220, which stay within the range make()
        // needs. The later mine.png uses 200, which isn't in this series, so it differs from the
        // others.
        shade += 14;
    }
    return s;
}

} // namespace

// Most tests follow one path: build a project in a temporary folder, save() it, then look at the
// rows with rows() or open it with load() and compare. Some change the stored data with update()
// or remove pictures in between. The helpers open the database and close it again themselves, so
// they can be called in any order but not inside each other.
class Rs485TablesTest : public QObject
{
    Q_OBJECT

private:
    // Owned here: made in init() and deleted in cleanup(), so the recorded messages belong to one
    // test function or data row.
    RecordingNotifier *m_notifier = nullptr;

    // Adds the shared connection and opens panel.db in the project folder; SQLite creates the file
    // when it is missing. The caller must let its handle and queries go out of scope and then call
    // closeDb().
    QSqlDatabase openDb(const QString &prj)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(prj + QStringLiteral("/panel.db"));
        db.open();
        return db;
    }

    // Closes and removes the connection. It may be called only when no query, writer or loader
    // using it is alive any more, since Qt warns and leaves such objects unusable when a
    // connection is removed under them.
    static void closeDb()
    {
        {
            // The false keeps Qt from opening the database just to hand out the handle. The inner
            // braces destroy this handle before removeDatabase() runs, as it would otherwise
            // itself count as a user of the connection.
            QSqlDatabase db = QSqlDatabase::database(kConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }

    // Writes param to prj with the standard table steps and returns the writer's result. On
    // failure the errors go to the test log, because the callers check only the bool.
    bool save(const Parameter_S &param, const QString &prj)
    {
        bool ok = false;
        {
            // Folder and writer live in a scope of their own, so that whatever they hold of the
            // connection is released before closeDb() removes it.
            project::ProjectFolder folder(prj);
            ProjectWriter writer(openDb(prj), param, folder, project::standardTableSteps(), project::catalogue());
            ok = writer.write();
            if (!ok)
                qWarning() << writer.errors();
        }
        closeDb();
        return ok;
    }

    // Opens prj into param, which may already hold records; roundTrip() uses that to check that
    // old ones are dropped. As in save(), the result is a bool and the errors are logged.
    bool load(const QString &prj, Parameter_S &param)
    {
        bool ok = false;
        // Control tables have no panel column, so the panel of an opened control can't come from
        // its own row. Giving param and the loader the same panel makes the descriptions match
        // those of buildProject().
        Panel_S handlerPanel = kPanel;
        param.panel = handlerPanel;
        {
            ProjectLoader loader(openDb(prj), param, handlerPanel, project::ProjectPaths{prj},
                                 project::standardTableSteps(), project::catalogue());
            ok = loader.load();
            if (!ok)
                qWarning() << loader.errors();
        }
        closeDb();
        return ok;
    }

    // Runs statement on the saved project's database (values bound).
    void update(const QString &prj, const QString &sql, const QVariantList &values = {})
    {
        {
            // The query goes out of scope before closeDb(), for the same reason as the writer in
            // save().
            QSqlQuery q(openDb(prj));
            QVERIFY(q.prepare(sql));
            // Positions count from 0 in the order of the question marks: for "set btnbg = ?,
            // open_image = ?" value 0 is the btnbg text and value 1 the image text.
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values.at(i));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        closeDb();
    }

    QList<QVariantList> rows(const QString &prj, const QString &sql)
    {
        QList<QVariantList> out;
        {
            QSqlQuery q(openDb(prj));
            // A failed statement is logged and the result stays empty, because next() returns
            // false on a query without a result.
            if (!q.exec(sql))
                qWarning() << q.lastError().text();
            while (q.next()) {
                QVariantList r;
                for (int i = 0; i < q.record().count(); ++i)
                    r << q.value(i);
                out << r;
            }
        }
        closeDb();
        return out;
    }

private slots:
    // Runs once before all tests. The catalogue path has to be set before the panel, and both
    // before buildProject(), which takes sizes, default pictures and positions from the catalogue.
    void initTestCase()
    {
        const QString settingDb = testsupport::binDir() + QStringLiteral("/setting.db");
        QVERIFY2(QFile::exists(settingDb), qPrintable(settingDb));
        PanelParameter::setCataloguePath(settingDb);
        cat()->setPanel(kPanel);
        // Checks that the catalogue really gave data for this panel. Without it a wrong database
        // would show up later as many unrelated differences.
        QVERIFY(cat()->getItemSize().isValid());
        QVERIFY(!cat()->getDefaultCurtainIcon().isEmpty());
    }

    // Qt Test calls this before each test function and before each data row, so a row starts with
    // no recorded messages.
    void init() { m_notifier = new RecordingNotifier; }

    void cleanup()
    {
        // No test here expects a message to the user, not even those with odd texts or missing
        // pictures: a message recorded during opening or saving fails the test and its title is
        // shown.
        QVERIFY2(m_notifier->messages.isEmpty(), qPrintable(m_notifier->titles().join(QLatin1Char(','))));
        delete m_notifier;
        m_notifier = nullptr;
    }

    // The catalogue table names a copied icon "icon" and its digit; any
    // other text is a built-in icon's number.
    void copiedIconTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << "icon0" << 0;
        // The accepted form is exactly "icon" in lower case plus one ASCII digit, giving 0 to 9,
        // enough for the ten icon columns page0_icon to page9_icon.
        QTest::newRow("last") << "icon9" << 9;
        QTest::newRow("no digit") << "icon" << -1;
        QTest::newRow("two digits") << "icon10" << -1;
        QTest::newRow("capital") << "Icon1" << -1;
        QTest::newRow("a letter for the digit") << "icona" << -1;
        QTest::newRow("a blank before") << " icon1" << -1;
        QTest::newRow("a blank after") << "icon1 " << -1;
        QTest::newRow("a built-in number") << "7" << -1;
        // U+FF11 is a digit to Unicode-aware checks such as QChar::isDigit(), so this row fails if
        // the parser tests the character that way instead of against '0' to '9'.
        QTest::newRow("a full-width digit") << QString("icon") + QChar(0xFF11) << -1;
    }

    void copiedIconTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(project::rs485::copiedIconIndex(text), index);
    }

    void schema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");   // name type, "pk" for the key
        // Shared by switch, scene and customize, whose tables have the same columns. Spellings
        // such as heigth are part of the stored schema and have to match letter by letter.
        const QString button = QStringLiteral(
            "id integer pk,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,"
            "y integer,addr text,function text,data text,status text");
        QTest::newRow("panel_setting") << "panel_setting"
                                       << "id integer pk,width integer,heigth integer,background text,"
                                          "number integer,textcolor text,baud_rate integer,verfy integer";
        QTest::newRow("page_setting") << "page_setting"
                                      << "id integer pk,pageIcon text,panelname text,specialpanel text";
        QTest::newRow("panel_type") << "panel_type" << "type integer,protol integer";
        QTest::newRow("switch") << "switch" << button;
        QTest::newRow("dimming")
            << "dimming"
            << "id integer pk,panelId integer,btnname text,btnbg text,width integer,heigth integer,x integer,"
               "y integer,absolute_dim_x integer,absolute_dim_y integer,absolute_width integer,"
               "absolute_heigth integer,active_dim_up_x integer,active_dim_up_y integer,active_up_width integer,"
               "active_up_heigth integer,active_dim_down_x integer,active_dim_down_y integer,"
               "active_down_width integer,active_down_heigth integer,back_x integer,back_y integer,"
               "back_width integer,back_heigth integer,absolute_dim_image text,active_dim_up_image text,"
               "active_dim_down_image text,back_image text,addr text,function text,data integer,"
               "status integer,mode integer";
        // The column type "intrger" is compared as it is declared. SQLite accepts any type name
        // and gives integer affinity to one containing "int", so the column still stores 1 and 0
        // as integers.
        QTest::newRow("curtain")
            << "curtain"
            << "id integer pk,panelId integer,btnname text,btnbg text,type intrger,width integer,heigth integer,"
               "x integer,y integer,open_x integer,open_y integer,open_width integer,open_heigth integer,"
               "open_image text,stop_x integer,stop_y integer,stop_width integer,stop_heigth integer,"
               "stop_image text,close_x integer,close_y integer,close_width integer,close_heigth integer,"
               "close_image text,back_x integer,back_y integer,back_width integer,back_heigth integer,"
               "back_image text,addr text,function text,data integer,status integer";
        // One row for the whole project, hence no key. The page0_icon to page9_icon columns hold
        // the texts that copiedIconIndex() tells apart.
        QTest::newRow("catalogue")
            << "catalogue"
            << "pagebg text,page_num integer,page0_icon text,page1_icon text,page2_icon text,page3_icon text,"
               "page4_icon text,page5_icon text,page6_icon text,page7_icon text,page8_icon text,page9_icon text";
        QTest::newRow("scene") << "scene" << button;
        QTest::newRow("customize") << "customize" << button;
        QTest::newRow("aircondiction")
            << "aircondiction"
            << "id integer pk,panelId integer,name text,x integer,y integer,mode integer,speed integer,"
               "isOpen integer,temperature integer,mode_addr text,speed_addr text,temp_up_down_addr text,"
               "open_close_addr text";
        QTest::newRow("background_music")
            << "background_music"
            << "id integer pk,panelId integer,name text,x integer,y integer,isOpen integer,isPlay integer,"
               "volume integer,mode integer,voice_source integer,mode_addr text,source_addr text,"
               "open_close_addr text,play_stop_addr text,volume_addr text,music_former_next_addr text";
    }

    // Compares the table in a freshly saved file with the expected columns, including their order,
    // and then with the statement of its table step. The second check also catches a difference in
    // the SQL that the column list doesn't show.
    void schema()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(makeSources(tmp.path())), prj));

        QStringList got;
        // In a table_info row, value 1 is the column's name, 2 its declared type and 5 its place
        // in the primary key, 0 for none. The key of panel_setting thus becomes "id integer pk".
        // The type is lowered, so its case is left to the second check.
        for (const QVariantList &r : rows(prj, QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            got << r.at(1).toString() + QLatin1Char(' ') + r.at(2).toString().toLower()
                       + (r.at(5).toInt() ? QStringLiteral(" pk") : QString());
        QCOMPARE(got.join(QLatin1Char(',')), columns);
        // The file keeps the CREATE TABLE text of the step.
        const project::TableStep *step = project::standardTableSteps().find(project::Schema::Rs485, table);
        // The pointer is used in the next statement, so a table without a step has to stop the
        // test here.
        QVERIFY(step);
        QCOMPARE(rows(prj, QStringLiteral("select sql from sqlite_master where name = '%1'").arg(table)),
                 (QList<QVariantList>{{step->createSql}}));
    }

    // Saves the project with every control type, opens it, saves it again.
    void roundTrip()
    {
        QTemporaryDir tmp;
        const Sources src = makeSources(tmp.path());
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(src), prj));
        // Taken before opening, so that it shows the first save alone and can be compared with the
        // file after the second save.
        const QStringList firstDump = tabledump::dump(prj + QStringLiteral("/panel.db"));

        Parameter_S opened;
        opened.page_s.switch_l.append(SwitchData_S());   // left over from an earlier project
        QVERIFY(load(prj, opened));
        // The expected side is built with prj: user pictures must now name the copies in the
        // project and not the files they were chosen from.
        QCOMPARE(describe(opened), describe(buildProject(src, prj)));

        // The copies are the chosen files, each under its own name.
        const QList<QPair<QString, QString>> copies{
            {"switch/101.png", "lamp.png"},      {"switch/s_101.png", "s_lamp.png"},
            {"lighting/100.png", "dim.png"},     {"lighting/s_100.png", "s_dim.png"},
            {"curtain/100.png", "7.png"},        {"curtain/s_100.png", "s_7.png"},
            {"curtain/o_100.png", "o_7.png"},    {"curtain/c_100.png", "c_7.png"},
            {"scene/100.png", "sc.png"},         {"scene/s_100.png", "s_sc.png"},
            {"customize/100.png", "cu.png"},     {"general/100.png", "bg.png"},
            {"catalog/100.png", "cbg.png"},      {"catalog/icon0_100.png", "i0.png"},
            {"catalog/icon2_100.png", "i2.png"}};
        for (const auto &c : copies)
            QVERIFY2(fileBytes(projectFile(prj, c.first)) == fileBytes(src.path(c.second)), qPrintable(c.first));
        // A source s_cu.png exists, so its absence shows that custom controls are copied without a
        // twin.
        QVERIFY(!QFile::exists(projectFile(prj, QStringLiteral("customize/s_100.png"))));
        // The second button has a built-in icon, which is stored by number and needs no file.
        QVERIFY(!QFile::exists(projectFile(prj, QStringLiteral("catalog/icon1_100.png"))));

        // Saving the opened project again changes nothing.
        QVERIFY(save(opened, prj));
        // The pictures of the opened project already are the files the save would write to. The
        // loop below shows that copying a file onto itself leaves its content intact.
        QCOMPARE(tabledump::dump(prj + QStringLiteral("/panel.db")), firstDump);
        for (const auto &c : copies)
            QVERIFY2(fileBytes(projectFile(prj, c.first)) == fileBytes(src.path(c.second)), qPrintable(c.first));
        Parameter_S again;
        QVERIFY(load(prj, again));
        QCOMPARE(describe(again), describe(opened));
    }

    void storedValues()
    {
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        Parameter_S p = buildProject(makeSources(tmp.path()));
        // A page holding two full-page controls still gives one page_setting row.
        Background_MusicData_S second = p.page_s.bgmusic_l.first();
        // Page 3 already holds the air conditioner. Its specialpanel is expected to stay
        // "aircondiction", so with two full-page controls on one page the music doesn't replace
        // it.
        second.page_num = 3;
        p.page_s.bgmusic_l.append(second);
        QVERIFY(save(p, prj));
        const QSize item = cat()->getItemSize();
        const QSize back = cat()->getCurtainBackSize();

        // switch data and status are texts; ids count from 0.
        QCOMPARE(rows(prj, QStringLiteral("select id, panelId, btnbg, typeof(data), data, typeof(status), status, "
                                          "typeof(x), x from switch")),
                 (QList<QVariantList>{{0, 1, "3", "text", "65535", "text", "1", "integer", 10},
                                      {1, 2, "101", "text", "0", "text", "0", "real", 33.5}}));
        // Every item-sized column holds the catalogue's item size.
        for (const QString &sql : {QStringLiteral("select width, heigth from switch"),
                                   QStringLiteral("select width, heigth from scene"),
                                   QStringLiteral("select width, heigth from customize"),
                                   QStringLiteral("select width, heigth from dimming"),
                                   QStringLiteral("select absolute_width, absolute_heigth from dimming"),
                                   QStringLiteral("select width, heigth from curtain"),
                                   QStringLiteral("select open_width, open_heigth from curtain"),
                                   QStringLiteral("select stop_width, stop_heigth from curtain"),
                                   QStringLiteral("select close_width, close_heigth from curtain")}) {
            const QList<QVariantList> r = rows(prj, sql);
            // An empty result would let the inner loop pass without checking anything.
            QVERIFY2(!r.isEmpty(), qPrintable(sql));
            for (const QVariantList &v : r)
                QVERIFY2(v == (QVariantList{item.width(), item.height()}), qPrintable(sql));
        }
        // The back button has a size of its own from the catalogue. Two rows are expected, one for
        // each curtain, as the built-in one stores it too.
        QCOMPARE(rows(prj, QStringLiteral("select back_width, back_heigth from curtain")),
                 (QList<QVariantList>{{back.width(), back.height()}, {back.width(), back.height()}}));
        // The pictures of the dimming nodes are stored under the fixed names slider, up, down and
        // back, although the project sets none. The 60 and 62 are the size given to the up node;
        // data, status and mode are integers here, unlike in the switch table.
        QCOMPARE(rows(prj, QStringLiteral("select btnbg, active_up_width, active_up_heigth, back_width, back_x, "
                                          "absolute_dim_image, active_dim_up_image, active_dim_down_image, "
                                          "back_image, function, data, status, mode from dimming")),
                 (QList<QVariantList>{{"100", 60, 62, back.width(), 6, "slider", "up", "down", "back", "11/02", 80,
                                       1, 1}}));
        // A user curtain names its button files after its number; a built-in
        // one stores the catalogue numbers of its button images.
        QCOMPARE(rows(prj, QStringLiteral("select id, btnbg, type, open_image, stop_image, close_image, back_image, "
                                          "stop_x from curtain")),
                 (QList<QVariantList>{{0, "100", 1, "o_100", "s_100", "c_100", "back", 120},
                                      {1, "0", 0, "o_0", "s_0", "c_0", "back", 120}}));
        QCOMPARE(rows(prj, QStringLiteral("select id, panelId, btnbg, typeof(data) from scene")),
                 (QList<QVariantList>{{0, 1, "100", "text"}, {1, 2, "2", "text"}}));
        // Ids are the page numbers, from 1, while control ids count from 0. coalesce() turns a
        // null specialpanel into a visible text, so that it differs from an empty one. The
        // pageIcon texts equal the first four icon columns of the catalogue row.
        QCOMPARE(rows(prj, QStringLiteral("select id, pageIcon, panelname, coalesce(specialpanel, '<null>') "
                                          "from page_setting")),
                 (QList<QVariantList>{{1, "icon0", "Hall", "<null>"},
                                      {2, "3", "Kitchen", "<null>"},
                                      {3, "icon2", "Climate", "aircondiction"},
                                      {4, "1", "Music", "background music"}}));
        // A copied page background is stored as the number of its file, "100", whereas the
        // catalogue background below is stored as the word "background".
        QCOMPARE(rows(prj, QStringLiteral("select * from panel_setting")),
                 (QList<QVariantList>{{0, 320, 240, "100", 4, "#ff8800", 38400, 2}}));
        QCOMPARE(rows(prj, QStringLiteral("select * from panel_type")), (QList<QVariantList>{{50, 1}}));
        QCOMPARE(rows(prj, QStringLiteral("select * from catalogue")),
                 (QList<QVariantList>{{"background", 4, "icon0", "3", "icon2", "1", "1", "1", "1", "1", "1", "1"}}));
        // Ids follow the list and not the pages: the control on page 4 comes first and gets 0, the
        // appended one on page 3 gets 1.
        QCOMPARE(rows(prj, QStringLiteral("select id, panelId from background_music")),
                 (QList<QVariantList>{{0, 4}, {1, 3}}));
    }

    void builtinBackgrounds()
    {
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        Parameter_S p = buildProject(makeSources(tmp.path()));
        // Built-in number 4, stored as "4". The opened project has to turn the number back into
        // the same catalogue path.
        p.general_s.general.general_backgound = cat()->getImagePath(QStringLiteral("mainBg"), 4);
        p.general_s.general.general_485.catalogue_page.pageBg = cat()->getImagePath(QStringLiteral("onekeyBg"), 2);
        QVERIFY(save(p, prj));
        QCOMPARE(rows(prj, QStringLiteral("select background from panel_setting")), (QList<QVariantList>{{"4"}}));
        QCOMPARE(rows(prj, QStringLiteral("select pagebg from catalogue")), (QList<QVariantList>{{"2"}}));
        // A built-in background leaves no file behind in the project.
        QVERIFY(!QFile::exists(projectFile(prj, QStringLiteral("general/100.png"))));
        QVERIFY(!QFile::exists(projectFile(prj, QStringLiteral("catalog/100.png"))));

        Parameter_S opened;
        QVERIFY(load(prj, opened));
        QCOMPARE(opened.general_s.general.general_backgound, p.general_s.general.general_backgound);
        QCOMPARE(opened.general_s.general.general_485.catalogue_page.pageBg,
                 p.general_s.general.general_485.catalogue_page.pageBg);
    }

    // A project without pages and controls still needs its one-row tables, and it has to save
    // without copying pictures.
    void emptyProject()
    {
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        Parameter_S p;
        p.panel = kPanel;
        p.general_s.general.general_485.catalogue_page.pageBg = cat()->getDefaultOnekeyBg();
        p.general_s.general.general_485.catalogue_page.icon_l =
            QStringList(CatalogueButtonCount, cat()->getDefaultCatalogueIcon());
        QVERIFY(save(p, prj));
        for (const QString &t : project::rs485::tableNames()) {
            // The settings, panel type and catalogue tables describe the project as a whole and
            // get one row; the control and page tables get one row per record, here 0.
            const int expected = (t == QLatin1String("panel_setting") || t == QLatin1String("panel_type")
                                  || t == QLatin1String("catalogue")) ? 1 : 0;
            QCOMPARE(rows(prj, QStringLiteral("select count(*) from ") + t).value(0).value(0).toInt(), expected);
        }
        QCOMPARE(rows(prj, QStringLiteral("select number from panel_setting")), (QList<QVariantList>{{0}}));
        // The default background is number 0 and the default icon number 1. The last icon column
        // is filled as well, so the row is complete even though there is no page.
        QCOMPARE(rows(prj, QStringLiteral("select pagebg, page_num, page9_icon from catalogue")),
                 (QList<QVariantList>{{"0", 0, "1"}}));
        QCOMPARE(QDir(projectFile(prj, QStringLiteral("catalog"))).entryList(QDir::Files), QStringList());
    }

    void verifyModeFollowsProject_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("expected");
        // In every row the mode before opening differs from the expected one, so a loader that
        // left the mode alone would fail.
        QTest::newRow("modbus") << 2 << 0 << 2;
        QTest::newRow("xor") << 1 << 2 << 1;
        QTest::newRow("crc") << 0 << 1 << 0;
        // A stored number outside the known modes falls back to 0, the value of the crc row, both
        // in the record and in the active mode.
        QTest::newRow("out of range") << 7 << 2 << 0;
    }

    void verifyModeFollowsProject()
    {
        QFETCH(int, stored);
        QFETCH(int, before);
        QFETCH(int, expected);
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(makeSources(tmp.path())), prj));
        // The project itself is saved with verify 2; changing the column afterwards also allows
        // values such as 7 that the record wouldn't normally hold.
        update(prj, QStringLiteral("update panel_setting set verfy = ?"), {stored});

        setRs485VerifyMode(before);
        Parameter_S opened;
        QVERIFY(load(prj, opened));
        // Opening has two effects to check: the mode that rs485VerifyMode() reports for the whole
        // process and the value in the opened record.
        QCOMPARE(rs485VerifyMode(), expected);
        QCOMPARE(opened.general_s.general.general_485.verify, expected);
        // The mode outlives this test, so it is set back for the tests that follow.
        setRs485VerifyMode(Rs485VerifyCrc);
    }

    void curtainButtonTexts_data()
    {
        QTest::addColumn<QString>("btnbg");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("expected");   // "default", or a path relative to the curtain folder
        // The text must be the prefix of its column plus a number. Anything else gives the default
        // picture, and opening still succeeds.
        QTest::newRow("user file") << "100" << QVariant("o_100") << "project:o_100.png";
        // Beside a copied icon even the small number 3 means a project file; beside a built-in
        // icon a small number such as 5 means the catalogue.
        QTest::newRow("user, other number") << "100" << QVariant("o_3") << "project:o_3.png";
        QTest::newRow("built-in") << "0" << QVariant("o_5") << "catalogue:o_5.png";
        // The digits are read as a number and the file name is built anew from it: "007" becomes
        // o_7.png. The stored text itself doesn't get into the path.
        QTest::newRow("leading zeros") << "0" << QVariant("o_007") << "catalogue:o_7.png";
        // This and the rows with other paths check that a stored text can't lead out of the
        // curtain folder.
        QTest::newRow("parent folder") << "100" << QVariant("../../../x") << "default";
        QTest::newRow("prefix then path") << "100" << QVariant("o_1/../../x") << "default";
        QTest::newRow("close text in open column") << "100" << QVariant("c_100") << "default";
        QTest::newRow("no number") << "0" << QVariant("o_") << "default";
        QTest::newRow("trailing text") << "0" << QVariant("o_12a") << "default";
        // Nine digits are the most that is accepted. A number this large means a project file even
        // beside a built-in icon, just like the o_101 of a picture chosen for one button.
        QTest::newRow("nine digits") << "0" << QVariant("o_123456789") << "project:o_123456789.png";
        QTest::newRow("ten digits") << "0" << QVariant("o_1234567890") << "default";
        QTest::newRow("sign") << "0" << QVariant("o_-1") << "default";
        // U+0661 is an Arabic-Indic one. As with the catalogue icons, only ASCII digits count.
        QTest::newRow("other digits") << "0" << QVariant(QStringLiteral("o_\u0661")) << "default";
        QTest::newRow("absolute path") << "0" << QVariant("/etc/passwd") << "default";
        QTest::newRow("null") << "100" << QVariant() << "default";
    }

    void curtainButtonTexts()
    {
        QFETCH(QString, btnbg);
        QFETCH(QVariant, text);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(makeSources(tmp.path())), prj));
        // An invalid variant stands for SQL null in the data rows. It is replaced by a null string
        // variant, which has a type and is bound as null.
        update(prj, QStringLiteral("update curtain set btnbg = ?, open_image = ? where id = 0"),
               {btnbg, text.isValid() ? text : QVariant(QMetaType(QMetaType::QString))});

        Parameter_S opened;
        QVERIFY(load(prj, opened));
        const Curtain_S &c = opened.page_s.curtain_l.at(0).node;
        QString want = cat()->getDefaultCurtainOpenIcon();
        // mid(8) drops "project:" and mid(10) below drops "catalogue:"; what remains is the file
        // name inside the curtain folder.
        if (expected.startsWith(QLatin1String("project:")))
            want = projectFile(prj, QStringLiteral("curtain/") + expected.mid(8));
        else if (expected.startsWith(QLatin1String("catalogue:")))
            want = cat()->getImageDir(QStringLiteral("curtain")) + QLatin1Char('/') + expected.mid(10);
        QCOMPARE(c.part.open.image, want);
        // The other buttons keep their own texts.
        QCOMPARE(c.part.close.image.section(QLatin1Char('/'), -1), QStringLiteral("c_100.png"));
    }

    void chosenCurtainButtonPictures_data()
    {
        QTest::addColumn<bool>("builtinIcon");
        QTest::addColumn<QString>("button");     // "open", "stop" or "back"
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");      // %1: 100 + the curtain's index
        // The stored text is filled with 100 plus the index, even when the curtain's icon is
        // built-in: the second curtain's open button becomes o_101.
        QTest::newRow("open, built-in icon") << true << "open" << "open_image" << "o_%1";
        QTest::newRow("stop, built-in icon") << true << "stop" << "stop_image" << "s_%1";
        QTest::newRow("open beside a chosen icon") << false << "open" << "open_image" << "o_%1";
        QTest::newRow("back, built-in icon") << true << "back" << "back_image" << "back_%1";
        QTest::newRow("back beside a chosen icon") << false << "back" << "back_image" << "back_%1";
    }

    // A picture chosen from a folder for one button of the curtain page is
    // copied into the project and shows again after opening; the others keep
    // theirs.
    void chosenCurtainButtonPictures()
    {
        QFETCH(bool, builtinIcon);
        QFETCH(QString, button);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QTemporaryDir tmp;
        const Sources src = makeSources(tmp.path());
        src.make(QStringLiteral("mine.png"), 200);
        const QString prj = makeProjectDir(tmp.path());
        Parameter_S p = buildProject(src);
        // The second curtain has built-in pictures, the first a chosen icon.
        const int id = builtinIcon ? 1 : 0;
        Curtain_S &c = p.page_s.curtain_l[id].node;
        CurtainNode_S &node = button == "open" ? c.part.open : button == "stop" ? c.part.stop : c.part.back;
        node.image = src.path(QStringLiteral("mine.png"));
        QVERIFY(save(p, prj));

        // For the second curtain "o_%1" gives "o_101"; for the first "back_%1" gives "back_100".
        const QString name = stored.arg(100 + id);
        const QString file = projectFile(prj, QStringLiteral("curtain/") + name + QStringLiteral(".png"));
        QCOMPARE(rows(prj, QStringLiteral("select %1 from curtain where id = %2").arg(column).arg(id)),
                 (QList<QVariantList>{{name}}));
        QCOMPARE(fileBytes(file), fileBytes(src.path(QStringLiteral("mine.png"))));

        Parameter_S opened;
        QVERIFY(load(prj, opened));
        const CurtainPart_S &part = opened.page_s.curtain_l.at(id).node.part;
        const CurtainNode_S &back = part.back;
        QCOMPARE((button == "open" ? part.open : button == "stop" ? part.stop : back).image, file);
        // Storing another back text must not disturb the button's position, which has columns of
        // its own.
        QCOMPARE(back.pos, QPointF(6, 194));
        if (button != "back")
            QCOMPARE(back.image, cat()->getDefaultCurtainBackIcon());
        // With a built-in icon the buttons that weren't changed keep the catalogue's pictures.
        // With a chosen icon they come from the files beside it, as the last check shows for the
        // close button.
        if (builtinIcon && button != "open")
            QCOMPARE(part.open.image, cat()->getDefaultCurtainOpenIcon());
        if (builtinIcon && button != "stop")
            QCOMPARE(part.stop.image, cat()->getDefaultCurtainStopIcon());
        QCOMPARE(part.close.image, builtinIcon ? cat()->getDefaultCurtainCloseIcon()
                                               : projectFile(prj, QStringLiteral("curtain/c_100.png")));
    }

    // Two copies to one file (a chosen stop picture beside a chosen icon
    // with its "s_" twin; a page icon that is also a catalogue icon): the
    // last one is kept and the save reports nothing uncopied.
    void copiesToOneFileAreNoFailure()
    {
        QTemporaryDir tmp;
        const Sources src = makeSources(tmp.path());
        src.make(QStringLiteral("mine.png"), 200);
        const QString prj = makeProjectDir(tmp.path());
        Parameter_S p = buildProject(src);
        // The stop picture and the icon's twin s_7.png now both have the target curtain/s_100.png,
        // and the chosen stop picture has to win.
        p.page_s.curtain_l[0].node.part.stop.image = src.path(QStringLiteral("mine.png"));
        QStringList warnings;
        bool ok = false;
        {
            // The writer is used directly instead of through save(), because its image warnings
            // are needed and have to be taken out before it goes out of scope.
            project::ProjectFolder folder(prj);
            ProjectWriter writer(openDb(prj), p, folder, project::standardTableSteps(), project::catalogue());
            ok = writer.write();
            warnings = writer.imageWarnings();
        }
        closeDb();
        QVERIFY(ok);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(',')));
        QCOMPARE(fileBytes(projectFile(prj, QStringLiteral("curtain/s_100.png"))),
                 fileBytes(src.path(QStringLiteral("mine.png"))));
        QCOMPARE(fileBytes(projectFile(prj, QStringLiteral("catalog/icon0_100.png"))),
                 fileBytes(src.path(QStringLiteral("i0.png"))));
        // No temporary copy with ".saving" in its name may remain. QDir::Hidden is needed to see
        // such a file when its name starts with a dot.
        QVERIFY(QDir(projectFile(prj, QStringLiteral("catalog"))).entryList(QDir::Hidden | QDir::Files)
                    .filter(QStringLiteral(".saving")).isEmpty());
    }

    void missingPicturesKeepTheirPaths_data()
    {
        QTest::addColumn<QStringList>("deleted");
        QTest::newRow("switch and its twin") << QStringList{"switch/101.png", "switch/s_101.png"};
        QTest::newRow("dimmer and its twin") << QStringList{"lighting/100.png", "lighting/s_100.png"};
        // Removes the icon alone and leaves the button files, whereas the next row removes them as
        // well; the expected paths are the same in both cases.
        QTest::newRow("curtain") << QStringList{"curtain/100.png"};
        QTest::newRow("curtain and its buttons")
            << QStringList{"curtain/100.png", "curtain/o_100.png", "curtain/c_100.png", "curtain/s_100.png"};
        QTest::newRow("scene and its twin") << QStringList{"scene/100.png", "scene/s_100.png"};
        QTest::newRow("custom control") << QStringList{"customize/100.png"};
        QTest::newRow("page background") << QStringList{"general/100.png"};
        QTest::newRow("catalogue background") << QStringList{"catalog/100.png"};
        QTest::newRow("catalogue icon") << QStringList{"catalog/icon2_100.png"};
    }

    // A control, background or icon whose picture files are gone opens
    // naming the pictures it had (the window shows a marked stand-in), and
    // does so again after a save.
    void missingPicturesKeepTheirPaths()
    {
        QFETCH(QStringList, deleted);
        QTemporaryDir tmp;
        const Sources src = makeSources(tmp.path());
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(src), prj));
        for (const QString &file : deleted)
            QVERIFY(QFile::remove(projectFile(prj, file)));
        Parameter_S opened;
        QVERIFY(load(prj, opened));
        // The expected description is the one for a complete project, so a missing file must not
        // turn into a default picture or an empty path.
        QCOMPARE(describe(opened), describe(buildProject(src, prj)));
        // The pictures to copy no longer exist at this point. The save must still succeed and
        // store the same texts, or the second opening would lose the names.
        QVERIFY(save(opened, prj));
        Parameter_S again;
        QVERIFY(load(prj, again));
        QCOMPARE(describe(again), describe(opened));
    }

    void catalogueTexts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("removeFile");   // project file removed before opening
        QTest::addColumn<QString>("expected");     // "default", "project:<file>" or "builtin:<n>"
        QTest::newRow("copied background") << "pagebg" << "background" << "" << "project:100.png";
        QTest::newRow("copied background gone") << "pagebg" << "background" << "100.png" << "project:100.png";
        QTest::newRow("built-in background") << "pagebg" << "2" << "" << "builtin:2";
        // A text that is neither "background" nor a number gives built-in background 0, which is
        // also the default.
        QTest::newRow("background path") << "pagebg" << "../../general/100" << "" << "builtin:0";
        // The digit in the text selects the file and not the button: the fourth button with icon0
        // shows the first button's copy.
        QTest::newRow("copied icon") << "page3_icon" << "icon0" << "" << "project:icon0_100.png";
        // The removed file is still named after opening, in line with
        // missingPicturesKeepTheirPaths().
        QTest::newRow("copied icon gone") << "page3_icon" << "icon2" << "icon2_100.png"
                                          << "project:icon2_100.png";
        QTest::newRow("built-in icon") << "page3_icon" << "5" << "" << "builtin:5";
        QTest::newRow("icon beyond nine") << "page3_icon" << "icon10" << "" << "default";
    }

    void catalogueTexts()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, removeFile);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QString prj = makeProjectDir(tmp.path());
        QVERIFY(save(buildProject(makeSources(tmp.path())), prj));
        update(prj, QStringLiteral("update catalogue set %1 = ?").arg(column), {text});
        if (!removeFile.isEmpty())
            QVERIFY(QFile::remove(projectFile(prj, QStringLiteral("catalog/") + removeFile)));

        Parameter_S opened;
        QVERIFY(load(prj, opened));
        const CataloguePage_485 &c = opened.general_s.general.general_485.catalogue_page;
        const bool background = column == QLatin1String("pagebg");
        // The icon rows change page3_icon, which is index 3. value() gives an empty text if the
        // list is too short, so the test fails instead of reading past the end.
        const QString got = background ? c.pageBg : c.icon_l.value(3);
        QString want = background ? cat()->getDefaultOnekeyBg() : cat()->getDefaultCatalogueIcon();
        if (expected.startsWith(QLatin1String("project:")))
            want = projectFile(prj, QStringLiteral("catalog/") + expected.mid(8));
        else if (expected.startsWith(QLatin1String("builtin:")))
            want = cat()->getImagePath(background ? QStringLiteral("onekeyBg") : QStringLiteral("catalogueIcon"),
                                       expected.mid(8).toInt());
        QCOMPARE(got, want);
        // Whatever one column holds, the page must have its full number of icons and positions
        // after opening.
        QCOMPARE(c.icon_l.size(), CatalogueButtonCount);
        QCOMPARE(c.icon_pos_l.size(), CatalogueButtonCount);
    }
};

// Runs the tests with a QCoreApplication and so without a display; QImage, the one graphics class
// used here, works without a GUI application.
QTEST_GUILESS_MAIN(Rs485TablesTest)
#include "tst_rs485tables.moc"
