// RS485 control tables: switch, dimming, curtain, scene, customize,
// aircondiction and background_music.

#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "project/rs485steps.h"
#include "project/rs485tables.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <utility>

namespace project::rs485 {

namespace {

// These names are the keys under which the steps are registered and looked up. The CREATE TABLE
// texts of dimming, curtain, aircondiction and background_music spell the name out again, so a
// rename has to change both places; the button tables get it through buttonTableSql.
const QString kSwitch = QStringLiteral("switch");
const QString kDimming = QStringLiteral("dimming");
const QString kCurtain = QStringLiteral("curtain");
const QString kScene = QStringLiteral("scene");
const QString kCustomize = QStringLiteral("customize");
const QString kAircondiction = QStringLiteral("aircondiction");
const QString kBackgroundMusic = QStringLiteral("background_music");
// A chosen back-button picture is copied as <prefix><n>.png.
const QString kCurtainBackPrefix = QStringLiteral("back_");

// Translates at call time in the "DatabaseHandler" context. Callers wrap the literal in
// QT_TRANSLATE_NOOP with that same context, because lupdate cannot collect a text that reaches
// translate() as a variable.
QString handlerText(const char *text)
{
    return QCoreApplication::translate("DatabaseHandler", text);
}

// Sub-button `index` of a dimmer; a new dimmer's button when the list is short.
DimmingNode_S dimmingNode(const Dimming_S &d, int index)
{
    // itemAt yields null when the list has no such index. The result is a copy either way, so
    // filling in a default while saving leaves the record itself unchanged.
    const DimmingNode_S *n = itemAt(d.dim_nodes, index);
    return n ? *n : defaultDimmingNode(index);
}

// The twelve columns shared by switch, scene and customize.
QString buttonTableSql(const QString &table)
{
    // Column order is the contract here: addButtonRow fills the columns by position and readRow in
    // buttonStep fetches them by index, from id at 0 through addr at 8 to status at 11. data and
    // status are declared text, so SQLite stores their integers as text, unlike in dimming and
    // curtain.
    return QStringLiteral(
               "CREATE TABLE %1 (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,"
               "width integer,heigth integer,x integer,y integer,addr text,function text,data text,status text)")
        .arg(table);
}

// The values of one control that go into its row. buttonStep fills this by position from a braced
// list, so swapping two neighbours of the same type, such as data and status, would still compile
// and write them into each other's columns.
struct ButtonFields
{
    int page_num;
    QString name;
    QString image;
    QPointF pos;
    QString addr_485;
    QString function_485;
    int data;
    int status;
};

// Streams the twelve values of one row in the column order of buttonTableSql. number is the
// picture number the caller obtained for this control, and iconValue turns it and the image path
// into the btnbg value.
void addButtonRow(WriteContext &ctx, Rows &rows, int i, int number, const ButtonFields &f, ImageFolder folder,
                  bool withState)
{
    const QSize item = ctx.catalogue.getItemSize();
    // The id is given explicitly as the list index, so ids start at 0 and the third control gets
    // id 2. Width and height come from the catalogue's item size, not from the record.
    rows << i << f.page_num << f.name << iconValue(ctx, f.image, folder, number, withState) << item.width()
         << item.height() << f.pos.x() << f.pos.y() << f.addr_485 << f.function_485 << f.data << f.status;
}

// Switch, scene and customize: one twelve-column button row per control.
// finish (may be empty) completes a record read back.
template <class Data>
TableStep buttonStep(const QString &table, QList<Data> Page_S::*list, ImageFolder folder, bool withState,
                     const QString &iconKey, void (*finish)(decltype(Data::node) &) = nullptr)
{
    // Builds both directions of one table from a pointer to the page list it serves, so that
    // switch, scene and customize differ only in the arguments passed in.
    TableStep s;
    s.table = table;
    s.createSql = buttonTableSql(table);
    // The captures are by value because the step is kept in a registry and runs long after this
    // function has returned; references to the parameters would dangle by then.
    s.write = [table, list, folder, withState](WriteContext &ctx) {
        Rows rows(ctx, table, 12);
        const QList<Data> &l = ctx.param.page_s.*list;
        // Numbers are worked out for the whole list before the first row is streamed, and
        // numbers.at(i) belongs to l.at(i), so the list must not be filtered or reordered in
        // between.
        const QList<int> numbers = ctx.pictureNumbers(l, folder);
        for (int i = 0; i < l.size(); ++i) {
            const auto &n = l.at(i).node;
            // The order in the braces has to follow the declaration order of ButtonFields.
            addButtonRow(ctx, rows, i, numbers.at(i),
                         {l.at(i).page_num, n.name, n.image, n.pos, n.addr_485, n.function_485, n.data, n.status},
                         folder, withState);
        }
        return rows.finish();
    };
    // The inverse of write for one row. Columns 4 and 5, the width and height, are not read, since
    // the next save takes them from the catalogue again.
    s.readRow = [list, folder, iconKey, finish](ReadContext &ctx, const QSqlQuery &q) {
        Data w;
        // The record's own default page number is handed over as the fallback value for the
        // column.
        w.page_num = intAt(q, 1, w.page_num);
        auto &n = w.node;
        n.panel = ctx.panel;
        n.name = textAt(q, 2);
        n.image = iconPath(ctx, intAt(q, 3, 0), iconKey, folder);
        n.pos = posAt(q, 6, 7);
        // Reads consecutive columns from 8 on: addr 8, function 9, data 10, status 11. Changing
        // the order of the chain shifts values into the wrong fields.
        Reading{q, 8} >> n.addr_485 >> n.function_485 >> n.data >> n.status;
        // Runs after the stored values are in the record and before it is moved into the list, so
        // the completion can see what was read. It is null for switch and scene.
        if (finish)
            finish(n);
        (ctx.param.page_s.*list).append(std::move(w));
        return true;
    };
    return s;
}

} // namespace

// ---------------------------------------------------------------- switch

TableStep switchStep()
{
    // The state flag is true, as for scene, and reaches iconValue with each icon; customize passes
    // false.
    return buttonStep(kSwitch, &Page_S::switch_l, ImageFolder::Switch, true, QStringLiteral("switch"));
}

// ---------------------------------------------------------------- dimming

TableStep dimmingStep()
{
    // A dimmer is one row of 33 columns: the control itself in 0 to 7, its absolute, up, down and
    // back sub-buttons with four columns each in 8 to 23, their image words in 24 to 27, and the
    // addresses and values in 28 to 32.
    TableStep s;
    s.table = kDimming;
    s.createSql = QStringLiteral(
        "CREATE TABLE dimming(id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,"
        "width integer,heigth integer,x integer,y integer,absolute_dim_x integer,absolute_dim_y integer,"
        "absolute_width integer,absolute_heigth integer,active_dim_up_x integer,active_dim_up_y integer,"
        "active_up_width integer,active_up_heigth integer,active_dim_down_x integer,active_dim_down_y integer,"
        "active_down_width integer,active_down_heigth integer,back_x integer,back_y integer,back_width integer,"
        "back_heigth integer,absolute_dim_image text,active_dim_up_image text,active_dim_down_image text,"
        "back_image text,addr text,function text,data integer,status integer,mode integer)");
    // The sub-buttons are fetched by their index constants, not by their order in the list, and a
    // missing one is replaced by its default, so a dimmer with a short list still fills all 33
    // columns.
    s.write = [](WriteContext &ctx) {
        const QSize item = ctx.catalogue.getItemSize();
        const QSize back = ctx.catalogue.getCurtainBackSize();
        Rows rows(ctx, kDimming, 33);
        const QList<DimmingData_S> &l = ctx.param.page_s.dimming_l;
        const QList<int> numbers = ctx.pictureNumbers(l, ImageFolder::Lighting);
        for (int i = 0; i < l.size(); ++i) {
            const Dimming_S &d = l.at(i).node;
            const DimmingNode_S up = dimmingNode(d, DimmingNodeUp);
            const DimmingNode_S down = dimmingNode(d, DimmingNodeDown);
            const DimmingNode_S absolute = dimmingNode(d, DimmingNodeAbsolute);
            const DimmingNode_S backNode = dimmingNode(d, DimmingNodeBack);
            // The sizes have three sources: the absolute slider takes the catalogue's item size,
            // up and down keep the sizes held in the record, and back takes the catalogue's
            // curtain back size. The four image columns get fixed words whatever the record holds.
            rows << i << l.at(i).page_num << d.name
                 << iconValue(ctx, d.image, ImageFolder::Lighting, numbers.at(i), true) << item.width()
                 << item.height() << d.pos.x() << d.pos.y()
                 << absolute.x << absolute.y << item.width() << item.height()
                 << up.x << up.y << up.size.width() << up.size.height()
                 << down.x << down.y << down.size.width() << down.size.height()
                 << backNode.x << backNode.y << back.width() << back.height()
                 << QStringLiteral("slider") << QStringLiteral("up") << QStringLiteral("down")
                 << QStringLiteral("back") << d.addr_485 << d.function_485 << d.data << d.status << d.mode;
        }
        return rows.finish();
    };
    // Rebuilds a dimmer from its row. The names of the absolute, up and down buttons are not in
    // the table, so they are set here in the language in use at load time.
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        DimmingData_S w;
        w.page_num = intAt(q, 1, w.page_num);
        Dimming_S &d = w.node;
        d.panel = ctx.panel;
        d.name = textAt(q, 2);
        d.image = iconPath(ctx, intAt(q, 3, 0), QStringLiteral("dimming"), ImageFolder::Lighting);
        d.pos = posAt(q, 6, 7);
        // Has to come before the references below: they index into dim_nodes, so the nodes must
        // exist by then, and growing the list later could leave the references dangling.
        padDimming(d);
        DimmingNode_S &absolute = d.dim_nodes[DimmingNodeAbsolute];
        absolute.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Dimming absolutely"));
        absolute.x = intAt(q, 8, absolute.x);
        absolute.y = intAt(q, 9, absolute.y);
        // Columns 10 and 11 hold the item size written by the save, so a size the slider had in
        // the record before that save does not come back.
        absolute.size = QSize(intAt(q, 10, absolute.size.width()), intAt(q, 11, absolute.size.height()));
        DimmingNode_S &up = d.dim_nodes[DimmingNodeUp];
        up.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Active dimming up"));
        up.x = intAt(q, 12, up.x);
        up.y = intAt(q, 13, up.y);
        up.size = QSize(intAt(q, 14, up.size.width()), intAt(q, 15, up.size.height()));
        DimmingNode_S &down = d.dim_nodes[DimmingNodeDown];
        down.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Active dimming down"));
        down.x = intAt(q, 16, down.x);
        down.y = intAt(q, 17, down.y);
        down.size = QSize(intAt(q, 18, down.size.width()), intAt(q, 19, down.size.height()));
        // Only the position of the back button is read. Its size in columns 22 and 23 and the
        // fixed image words in 24 to 27 are passed over, so name and size stay as padDimming left
        // them.
        DimmingNode_S &back = d.dim_nodes[DimmingNodeBack];
        back.x = intAt(q, 20, back.x);
        back.y = intAt(q, 21, back.y);
        // Starts at column 28, past the skipped ones, and ends with mode at 32.
        Reading{q, 28} >> d.addr_485 >> d.function_485 >> d.data >> d.status >> d.mode;
        ctx.param.page_s.dimming_l.append(std::move(w));
        return true;
    };
    return s;
}

// ---------------------------------------------------------------- curtain

TableStep curtainStep()
{
    // A curtain is one row of 33 columns. After the control's own nine (0 to 8) come four groups
    // of five, each x, y, width, height and image: open from 9, stop from 14, close from 19 and
    // back from 24. The addresses and values start at 29.
    TableStep s;
    s.table = kCurtain;
    s.createSql = QStringLiteral(
        "CREATE TABLE curtain(id integer PRIMARY KEY AUTOINCREMENT,panelId integer,btnname text,btnbg text,"
        "type intrger,width integer,heigth integer,x integer,y integer,open_x integer,open_y integer,"
        "open_width integer,open_heigth integer,open_image text,stop_x integer,stop_y integer,stop_width integer,"
        "stop_heigth integer,stop_image text,close_x integer,close_y integer,close_width integer,"
        "close_heigth integer,close_image text,back_x integer,back_y integer,back_width integer,"
        "back_heigth integer,back_image text,addr text,function text,data integer,status integer)");
    s.write = [](WriteContext &ctx) {
        const QSize item = ctx.catalogue.getItemSize();
        const QSize back = ctx.catalogue.getCurtainBackSize();
        Rows rows(ctx, kCurtain, 33);
        const QList<CurtainData_S> &l = ctx.param.page_s.curtain_l;
        // A curtain whose icon is missing keeps its number for the files beside it too.
        QStringList icons;
        for (const CurtainData_S &d : l)
            icons.append(d.node.main.image);
        // icons has one entry per curtain, empty ones included, which keeps numbers.at(i) in step
        // with l.at(i).
        const QList<int> numbers = ctx.pictureNumbers(icons, ImageFolder::Curtain);
        for (int i = 0; i < l.size(); ++i) {
            const Curtain_S &c = l.at(i).node;
            const CurtainPart_S &part = c.part;
            const int n = numbers.at(i);
            // A built-in icon is stored by its catalogue number, anything else by the number n
            // assigned for this save. The same n also names the button files, so icon and buttons
            // can be matched up on loading.
            const bool builtinMain = isBuiltinImage(c.main.image);
            const QString btnbg = builtinMain ? rs485BuiltinNumber(c.main.image) : num(n);
            // A chosen icon: its state twin is the stop picture beside it.
            QString mainState;
            // Copies the icon as <n>.png along with its state picture. The path of that state
            // picture is kept so that the button code below can recognise it as already dealt
            // with.
            if (!builtinMain && !c.main.image.isEmpty()) {
                ctx.copyImageWithState(c.main.image, ImageFolder::Curtain, num(n) + QStringLiteral(".png"));
                mainState = stateImageOf(c.main.image);
            }
            // The button pictures: with a chosen icon, the files beside it (or
            // a file chosen for the button itself), copied as <prefix><n>.png;
            // with a built-in icon, a built-in button picture by its catalogue
            // number and a chosen one copied likewise.
            const auto button = [&](const QString &image, const QString &prefix) {
                // Chosen means a file picked for this very button. If it is not, the button
                // follows the icon: a built-in icon leads to a built-in number, a picked icon to
                // the file beside it.
                const bool chosen = !image.isEmpty() && !isBuiltinImage(image);
                if (builtinMain && !chosen)
                    return rs485BuiltinNumber(image);
                QString source = image;
                if (!chosen) {
                    // Puts the prefix in front of the file name only: "/pics/blind.png" with "o_"
                    // becomes "/pics/o_blind.png". Without a slash lastIndexOf gives -1, so
                    // left(0) is empty and "blind.png" becomes "o_blind.png".
                    const int slash = c.main.image.lastIndexOf(QLatin1Char('/'));
                    source = c.main.image.isEmpty()
                                 ? QString()
                                 : c.main.image.left(slash + 1) + prefix + c.main.image.mid(slash + 1);
                }
                // The column holds the name without its extension: for n = 104 the open button
                // stores "o_104" while the file is o_104.png.
                const QString name = prefix + num(n);
                // The stop picture beside a picked icon has gone along with the icon already, so
                // it is not copied a second time. The name is returned even when nothing is
                // copied; the loader falls back to the default picture if no file is found under
                // it.
                if (!source.isEmpty() && source != mainState)
                    ctx.copyImage(source, ImageFolder::Curtain, name + QStringLiteral(".png"));
                return name;
            };
            const QString openImage = button(part.open.image, QStringLiteral("o_"));
            const QString stopImage = button(part.stop.image, QStringLiteral("s_"));
            const QString closeImage = button(part.close.image, QStringLiteral("c_"));
            // Unlike the other three, the back picture is not derived from the icon: it is either
            // a built-in number or a picked file, copied as back_<n>.png under the curtain's own
            // number.
            QString backImage = rs485BuiltinNumber(part.back.image);
            if (!part.back.image.isEmpty() && !isBuiltinImage(part.back.image)) {
                backImage = kCurtainBackPrefix + num(n);
                ctx.copyImage(part.back.image, ImageFolder::Curtain, backImage + QStringLiteral(".png"));
            }
            // Open, stop and close all get the catalogue's item size and back its own size.
            // readRow skips these width and height columns, so they have no influence on a loaded
            // project.
            rows << i << l.at(i).page_num << c.main.name << btnbg << part.curtain_type << item.width()
                 << item.height() << c.main.pos.x() << c.main.pos.y()
                 << part.open.pos.x() << part.open.pos.y() << item.width() << item.height() << openImage
                 << part.stop.pos.x() << part.stop.pos.y() << item.width() << item.height() << stopImage
                 << part.close.pos.x() << part.close.pos.y() << item.width() << item.height() << closeImage
                 << part.back.pos.x() << part.back.pos.y() << back.width() << back.height() << backImage
                 << c.main.addr_485 << c.main.function_485 << c.main.data << c.main.status;
        }
        return rows.finish();
    };
    // Rebuilds a curtain in three stages: plain values and positions first, then the back picture
    // on its own, then the icon, on which the three remaining button pictures depend.
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        CurtainData_S w;
        w.page_num = intAt(q, 1, w.page_num);
        Curtain_S &c = w.node;
        c.panel = ctx.panel;
        c.main.name = textAt(q, 2);
        c.part.curtain_type = intAt(q, 4, c.part.curtain_type);
        c.main.pos = posAt(q, 7, 8);
        c.part.open.pos = posAt(q, 9, 10);
        c.part.stop.pos = posAt(q, 14, 15);
        c.part.close.pos = posAt(q, 19, 20);
        c.part.back.pos = posAt(q, 24, 25);
        Reading{q, 29} >> c.main.addr_485 >> c.main.function_485 >> c.main.data >> c.main.status;

        // The button names are not stored in the table, so they are set from the translations on
        // each load.
        c.part.open.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Open"));
        c.part.stop.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Stop"));
        c.part.close.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Close"));
        c.part.back.name = handlerText(QT_TRANSLATE_NOOP("DatabaseHandler", "Back"));
        // A copied back picture "back_<m>" (m above 99), there or not; any
        // other text is the default one.
        const int back = curtainButtonNumber(textAt(q, 28), kCurtainBackPrefix);
        c.part.back.image = back > 99 ? ctx.controlImage(back, QString(), ImageFolder::Curtain, kCurtainBackPrefix)
                                      : ctx.catalogueText(&PanelParameter::getDefaultCurtainBackIcon);

        // The button columns name files "o_<m>", "s_<m>", "c_<m>": of the
        // project beside a copied icon or for m above 99, else of the
        // catalogue; any other text falls back to the default button image.
        const int n = intAt(q, 3, 0);
        // The icon is resolved before the buttons because an empty result decides below that their
        // columns are not looked at. n is also used by the button lookup to choose the folder.
        c.main.image = ctx.controlImage(n, ctx.builtinImage(kCurtain, n), ImageFolder::Curtain);
        const QString catalogueDir = ctx.catalogueImageDir(kCurtain);
        const auto button = [&](int pos, const QString &prefix, const QString &fallback) {
            const int m = curtainButtonNumber(textAt(q, pos), prefix);
            // One number above 99 is enough to choose the project folder, since a built-in icon
            // may have a picked button. With n = 7, "o_104" is looked for in the project and "o_7"
            // in the catalogue; with n = 104 the project is used for both.
            const QString dir = n > 99 || m > 99 ? ctx.paths.folder(ImageFolder::Curtain) : catalogueDir;
            // A negative m stands for a text that gave no number for this prefix, and dir can be
            // empty when there is no catalogue folder. Stopping here avoids building a path out of
            // either.
            if (dir.isEmpty() || m < 0)
                return fallback;
            const QString file = ctx.storedPicture(dir % QLatin1Char('/') % prefix % num(m) % QLatin1String(".png"));
            return file.isEmpty() ? fallback : file;
        };
        // Without an icon the whole set of icon, open, stop and close comes from the defaults, so
        // a default icon is not combined with stored button pictures. The back picture set above
        // is unaffected.
        if (c.main.image.isEmpty()) {
            c.main.image = ctx.catalogueText(&PanelParameter::getDefaultCurtainIcon);
            c.part.open.image = ctx.catalogueText(&PanelParameter::getDefaultCurtainOpenIcon);
            c.part.stop.image = ctx.catalogueText(&PanelParameter::getDefaultCurtainStopIcon);
            c.part.close.image = ctx.catalogueText(&PanelParameter::getDefaultCurtainCloseIcon);
        } else {
            // The image columns are 13, 18 and 23, the last column of each five-column group, and
            // each is paired with the prefix the writer used for it.
            c.part.open.image =
                button(13, QStringLiteral("o_"), ctx.catalogueText(&PanelParameter::getDefaultCurtainOpenIcon));
            c.part.stop.image =
                button(18, QStringLiteral("s_"), ctx.catalogueText(&PanelParameter::getDefaultCurtainStopIcon));
            c.part.close.image =
                button(23, QStringLiteral("c_"), ctx.catalogueText(&PanelParameter::getDefaultCurtainCloseIcon));
        }
        ctx.param.page_s.curtain_l.append(std::move(w));
        return true;
    };
    return s;
}

// ---------------------------------------------------------------- scene, customize

TableStep sceneStep()
{
    return buttonStep(kScene, &Page_S::scene_l, ImageFolder::Scene, true, QStringLiteral("scene"));
}

TableStep customizeStep()
{
    // The icon key is "custom", which differs from the table name "customize". padCustomize
    // completes each record after its columns are read.
    return buttonStep(kCustomize, &Page_S::custom_l, ImageFolder::Customize, false, QStringLiteral("custom"),
                      &padCustomize);
}

// ---------------------------------------------------------------- aircondiction

TableStep aircondictionStep()
{
    // The row has 13 columns and no picture among them, so neither direction deals with picture
    // numbers or image files.
    TableStep s;
    s.table = kAircondiction;
    s.createSql = QStringLiteral(
        "CREATE TABLE aircondiction (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,name text,x integer,"
        "y integer,mode integer,speed integer,isOpen integer,temperature integer,mode_addr text,speed_addr text,"
        "temp_up_down_addr text,open_close_addr text)");
    s.write = [](WriteContext &ctx) {
        Rows rows(ctx, kAircondiction, 13);
        const QList<AircondictionData_S> &l = ctx.param.page_s.aircondiction_l;
        for (int i = 0; i < l.size(); ++i) {
            const Aircondiction &a = l.at(i).node;
            const Ac_485 &r = a.rs485;
            // The values and addresses come from the rs485 part of the record, in the order of the
            // CREATE TABLE above.
            rows << i << l.at(i).page_num << a.name << a.pos.x() << a.pos.y() << r.mode << r.speed << r.isOpen
                 << r.temperature << r.mode_addr << r.speed_addr << r.temp_up_down_addr << r.open_close_addr;
        }
        return rows.finish();
    };
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        AircondictionData_S w;
        w.page_num = intAt(q, 1, w.page_num);
        Aircondiction &a = w.node;
        a.name = textAt(q, 2);
        a.pos = posAt(q, 3, 4);
        // Eight consecutive columns, 5 to 12: the four numeric values first, then the four
        // addresses.
        Reading{q, 5} >> a.rs485.mode >> a.rs485.speed >> a.rs485.isOpen >> a.rs485.temperature >> a.rs485.mode_addr
                      >> a.rs485.speed_addr >> a.rs485.temp_up_down_addr >> a.rs485.open_close_addr;
        a.panel = ctx.panel;
        // Comes last so that the panel and the stored values are already in the record when it is
        // completed, the same order as in buttonStep.
        padAircondiction(a);
        ctx.param.page_s.aircondiction_l.append(w);
        return true;
    };
    return s;
}

// ---------------------------------------------------------------- background_music

TableStep backgroundMusicStep()
{
    // The row has 16 columns, again without pictures: identity and position in 0 to 4, the
    // player's state in 5 to 9 and its six addresses in 10 to 15.
    TableStep s;
    s.table = kBackgroundMusic;
    s.createSql = QStringLiteral(
        "CREATE TABLE background_music (id integer PRIMARY KEY AUTOINCREMENT,panelId integer,name text,"
        "x integer,y integer,isOpen integer,isPlay integer,volume integer,mode integer,voice_source integer,"
        "mode_addr text,source_addr text,open_close_addr text,play_stop_addr text,volume_addr text,"
        "music_former_next_addr text)");
    s.write = [](WriteContext &ctx) {
        Rows rows(ctx, kBackgroundMusic, 16);
        const QList<Background_MusicData_S> &l = ctx.param.page_s.bgmusic_l;
        for (int i = 0; i < l.size(); ++i) {
            const Background_Music &b = l.at(i).node;
            const BgMusicAddr485_S &r = b.addr_485;
            // The state values are taken from the record itself and the addresses from its
            // addr_485 part; the loader splits them the same way.
            rows << i << l.at(i).page_num << b.name << b.pos.x() << b.pos.y() << b.isOpen << b.isPlay << b.volume
                 << b.mode << b.voice_source << r.mode_addr << r.source_addr << r.open_close_addr
                 << r.play_stop_addr << r.volume_addr << r.music_former_next_addr;
        }
        return rows.finish();
    };
    s.readRow = [](ReadContext &ctx, const QSqlQuery &q) {
        Background_MusicData_S w;
        w.page_num = intAt(q, 1, w.page_num);
        Background_Music &b = w.node;
        b.name = textAt(q, 2);
        b.pos = posAt(q, 3, 4);
        // Eleven consecutive columns, 5 to 15. A column added in the middle of the table has to be
        // added at the same place here and in write, and the 16 given to Rows raised.
        Reading{q, 5} >> b.isOpen >> b.isPlay >> b.volume >> b.mode >> b.voice_source >> b.addr_485.mode_addr
                      >> b.addr_485.source_addr >> b.addr_485.open_close_addr >> b.addr_485.play_stop_addr
                      >> b.addr_485.volume_addr >> b.addr_485.music_former_next_addr;
        b.panel = ctx.panel;
        padBackgroundMusic(b);
        ctx.param.page_s.bgmusic_l.append(w);
        return true;
    };
    return s;
}

} // namespace project::rs485
