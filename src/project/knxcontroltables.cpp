// KNX tables of the controls that sit in layout slots: switch, light
// (dimming), curtain, scene and customize.

#include "model/panelparameter.h"
#include "project/knxsteps.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <array>
#include <utility>

namespace project::knx {

namespace {

// Icon of a table row read back: a catalogue image for n <= 99, the project
// file for n > 99, there or not (ReadContext::controlImage). A negative
// number names nothing and gives the kind's default.
QString readIcon(ReadContext &ctx, int n, const QString &kind, const QString &defaultPath, ImageFolder folder)
{
    // -1 is the fallback the readers below hand intAt(), so a column that yields it ends here as
    // the default image.
    if (n < 0)
        return defaultPath;
    return ctx.controlImage(n, ctx.builtinImage(kind, n), folder);
}

// ---- switch -----------------------------------------------------------------

bool writeSwitch(WriteContext &ctx)
{
    // The column list, the placeholders, the count 12 and the values streamed below have to agree
    // in number and order. The id place gets null(), for which SQLite assigns the next key. The
    // last value, status, is a constant 0 that readSwitch() does not read.
    Batch b(ctx, QStringLiteral("switch"),
            QStringLiteral("insert into switch (id,page,name,x,y,width,height,icon,length,group1,"
                           "group2,status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
            12);
    const QList<SwitchData_S> &list = ctx.param.page_s.switch_l;
    const QList<int> numbers = ctx.pictureNumbers(list, ImageFolder::Switch);
    for (int i = 0; i < list.size(); ++i) {
        const Switch_S &s = list.at(i).node;
        const QString icon = iconValue(ctx, s.image, ImageFolder::Switch, numbers.at(i), true);
        // Width and height are derived from the picture. readSwitch() skips their columns (5 and
        // 6), so a size changed in the file has no effect on the model.
        const QSize size = ctx.controlSize(s.image, ctx.catalogue.getDefaultSwitchIcon());
        b.null() << list.at(i).page_num << s.name << num(s.pos.x()) << num(s.pos.y()) << size.width()
                 << size.height() << icon << s.knx.length << s.knx.addr << s.knx.addr_read << 0;
    }
    return b.finish();
}

// Reads by position, in the order of the CREATE TABLE text: 1 page, 2 name, 3 and 4 position, 7
// icon, 8 to 10 the KNX fields. It returns true for every row it is given.
bool readSwitch(ReadContext &ctx, const QSqlQuery &q)
{
    SwitchData_S d;
    d.page_num = intAt(q, 1, d.page_num);
    Switch_S &s = d.node;
    s.panel = ctx.panel;
    s.name = textAt(q, 2);
    s.pos = posAt(q, 3, 4);
    s.image = readIcon(ctx, intAt(q, 7, -1), QStringLiteral("switch"),
                       ctx.catalogueText(&PanelParameter::getDefaultSwitchIcon), ImageFolder::Switch);
    // Each >> takes the next column, so the chain has to follow the table: 8 length, 9 group1, 10
    // group2.
    Reading{q, 8} >> s.knx.length >> s.knx.addr >> s.knx.addr_read;
    // The table has no priority column, so every switch read back gets the default.
    s.knx.priority = DefaultKnxPriority;
    // s refers into d, so every field must be set before d is moved into the list.
    ctx.param.page_s.switch_l.append(std::move(d));
    return true;
}

// ---- light ------------------------------------------------------------------

bool writeLight(WriteContext &ctx)
{
    // Fifteen values a row in column order. brightness and switch_status (columns 12 and 13) are
    // bound as 0 and interval_period follows them; leaving out either zero would shift it into the
    // wrong column.
    Batch b(ctx, QStringLiteral("light"),
            QStringLiteral("insert into light (id,page,name,x,y,width,height,icon,switch_length,"
                           "switch_group,brightness_group,absolute_group,brightness,switch_status,"
                           "interval_period) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            15);
    const QList<DimmingData_S> &list = ctx.param.page_s.dimming_l;
    const QList<int> numbers = ctx.pictureNumbers(list, ImageFolder::Lighting);
    for (int i = 0; i < list.size(); ++i) {
        const Dimming_S &d = list.at(i).node;
        const QString icon = iconValue(ctx, d.image, ImageFolder::Lighting, numbers.at(i), true);
        const QSize size = ctx.controlSize(d.image, ctx.catalogue.getDefaultDimmingIcon());
        b.null() << list.at(i).page_num << d.name << num(d.pos.x()) << num(d.pos.y()) << size.width()
                 << size.height() << icon << d.knx.switch_length << d.knx.switch_group << d.knx.brightness_group
                 << d.knx.absolute_group << 0 << 0 << d.interval_period;
    }
    return b.finish();
}

bool readLight(ReadContext &ctx, const QSqlQuery &q)
{
    DimmingData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Dimming_S &d = w.node;
    d.panel = ctx.panel;
    d.name = textAt(q, 2);
    d.pos = posAt(q, 3, 4);
    d.image = readIcon(ctx, intAt(q, 7, -1), QStringLiteral("dimming"),
                       ctx.catalogueText(&PanelParameter::getDefaultDimmingIcon), ImageFolder::Lighting);
    Reading{q, 8} >> d.knx.switch_length >> d.knx.switch_group >> d.knx.brightness_group >> d.knx.absolute_group;
    // Columns 12 and 13 are skipped, which is why interval_period is read on its own at 14 and not
    // as the next link of the chain.
    d.interval_period = intAt(q, 14, d.interval_period);
    d.knx.priority = DefaultKnxPriority;
    // writeLight() stores only the switch length; the other two lengths have no column and come
    // back as one byte.
    d.knx.dimming_length = Length1Byte;
    d.knx.status_length = Length1Byte;
    ctx.param.page_s.dimming_l.append(std::move(w));
    return true;
}

// ---- curtain ----------------------------------------------------------------

// Catalogue number of a built-in curtain button ("o_3.png" gives 3); the
// curtain's own number when the file name has no such form.
QString builtinButtonNumber(const QString &path, const QString &prefix, const QString &fallback)
{
    // The whole text after the prefix has to be a number: with the prefix "o_", "o_3" gives "3",
    // while "o_", "o_x" and "o_-1" give the fallback. num() writes the number anew, so "o_03"
    // gives "3" as well.
    const QString base = knxBuiltinNumber(path);
    if (base.startsWith(prefix)) {
        bool ok = false;
        const int n = base.mid(prefix.size()).toInt(&ok);
        if (ok && n >= 0)
            return num(n);
    }
    return fallback;
}

// Binds one button's five columns: x, y, width, height, icon. A built-in picture is stored as its
// catalogue number and needs no file. A project picture is copied under prefix and number, so n =
// 120 with "o_" gives o_120.png and the icon value 120. The prefix keeps the open, close and stop
// pictures of one number apart in the shared Curtain folder. An empty image copies nothing but
// still binds n, because the row needs its five values.
void addCurtainButton(WriteContext &ctx, Batch &b, const CurtainNode_S &button, const QString &prefix, int n,
                      const QString &mainNumber, const QString &standIn)
{
    QString icon;
    if (isBuiltinImage(button.image)) {
        icon = builtinButtonNumber(button.image, prefix, mainNumber);
    } else {
        if (!button.image.isEmpty())
            ctx.copyImage(button.image, ImageFolder::Curtain, prefix + num(n) + QStringLiteral(".png"));
        icon = num(n);
    }
    const QSize size = ctx.controlSize(button.image, standIn);
    b << num(button.pos.x()) << num(button.pos.y()) << size.width() << size.height() << icon;
}

// Works in four passes: the numbers that parts must keep, the numbers each curtain must avoid, one
// number for each curtain, then the rows. The passes cannot be merged, since a later curtain's
// kept number may rule out a number for an earlier one. A row has 29 values: 14 for the curtain
// and 3 * 5 for its buttons.
bool writeCurtain(WriteContext &ctx)
{
    Batch b(ctx, QStringLiteral("curtain"),
            QStringLiteral("insert into curtain (id, page, name, flag, type, length, travel_addr,stop_addr, value, x, "
                           "y, width, height, icon, x_open,y_open,width_open, height_open, icon_open, x_close, "
                           "y_close, width_close,height_close, icon_close,x_stop,y_stop,width_stop,height_stop,"
                           "icon_stop)VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            29);
    const QList<CurtainData_S> &list = ctx.param.page_s.curtain_l;
    // A missing picture keeps its number, each of a curtain's four its own;
    // the curtain's other pictures take the curtain's number, which names no
    // missing picture of their kind ("o_" + number for the open button, ...).
    const QString prefixes[4] = {QString(), QStringLiteral("o_"), QStringLiteral("c_"), QStringLiteral("s_")};
    // Gives the four pictures in the order of prefixes: main, open, close, stop. The pointers lead
    // into the curtain passed in, so it has to be an element of list and not a temporary.
    const auto picturesOf = [](const Curtain_S &c) {
        return std::array<const QString *, 4>{&c.main.image, &c.part.open.image, &c.part.close.image,
                                              &c.part.stop.image};
    };
    QList<std::array<int, 4>> kept;
    // One set for each part, as the prefix makes the file names differ: a kept 120 for an open
    // button is o_120.png and does not clash with a close button's c_120.png.
    QSet<int> taken[4];
    for (const CurtainData_S &d : list) {
        std::array<int, 4> numbers;
        for (int part = 0; part < 4; ++part) {
            numbers[part] = ctx.keptNumber(*picturesOf(d.node)[part], ImageFolder::Curtain, prefixes[part]);
            if (numbers[part] >= 0)
                taken[part].insert(numbers[part]);
        }
        kept.append(numbers);
    }
    QList<QSet<int>> avoid;
    for (int i = 0; i < list.size(); ++i) {
        // Collects what this curtain's shared number must not be. If another curtain keeps 120 for
        // its open button, a curtain with an open picture of its own avoids 120, while one whose
        // only project picture is the main one may still take it.
        QSet<int> own;
        for (int part = 0; part < 4; ++part) {
            const QString &picture = *picturesOf(list.at(i).node)[part];
            // A part that is empty, built in or already has a kept number puts no file under the
            // shared number, so it rules nothing out.
            if (kept.at(i)[part] < 0 && !picture.isEmpty() && !isBuiltinImage(picture))
                own.unite(taken[part]);
        }
        avoid.append(own);
    }
    const QList<int> numbers = pictureNumbers(QList<int>(list.size(), -1), avoid);
    for (int i = 0; i < list.size(); ++i) {
        const Curtain_S &c = list.at(i).node;
        // A part's kept number wins over the curtain's: with kept {-1, 120, -1, -1} and a curtain
        // number of 131, the open button uses 120 and the other three parts 131.
        const auto number = [&](int part) { return kept.at(i)[part] >= 0 ? kept.at(i)[part] : numbers.at(i); };
        const QString mainNumber = knxBuiltinNumber(c.main.image);
        const QString icon = iconValue(ctx, c.main.image, ImageFolder::Curtain, number(0), false);
        const QSize size = ctx.controlSize(c.main.image, ctx.catalogue.getDefaultCurtainIcon());
        b.null() << list.at(i).page_num << c.main.name << c.main.flag << c.part.curtain_type << c.main.length
                 << c.main.travel_addr << c.main.stop_addr << 0 << num(c.main.pos.x()) << num(c.main.pos.y())
                 << size.width() << size.height() << icon;
        // The three calls fill columns 14 to 18, 19 to 23 and 24 to 28, so their order is that of
        // the table. mainNumber is what a built-in button falls back to when its file name lacks
        // the prefix.
        addCurtainButton(ctx, b, c.part.open, prefixes[1], number(1), mainNumber,
                         ctx.catalogue.getDefaultCurtainOpenIcon());
        addCurtainButton(ctx, b, c.part.close, prefixes[2], number(2), mainNumber,
                         ctx.catalogue.getDefaultCurtainCloseIcon());
        addCurtainButton(ctx, b, c.part.stop, prefixes[3], number(3), mainNumber,
                         ctx.catalogue.getDefaultCurtainStopIcon());
    }
    return b.finish();
}

// Undoes the icon part of addCurtainButton(). For n = 3 and "o_" the catalogue candidate is
// o_3.png; the prefix goes to controlImage() too, since project pictures were copied under
// prefixed names.
QString readCurtainButton(ReadContext &ctx, int n, const QString &prefix, const QString &defaultPath)
{
    if (n < 0)
        return defaultPath;
    const QString builtin = ctx.catalogueImageDir(QStringLiteral("curtain")) % QLatin1Char('/') % prefix % num(n)
                            % QLatin1String(".png");
    return ctx.controlImage(n, builtin, ImageFolder::Curtain, prefix);
}

bool readCurtain(ReadContext &ctx, const QSqlQuery &q)
{
    CurtainData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Curtain_S &c = w.node;
    c.panel = ctx.panel;
    Reading{q, 2} >> c.main.name >> c.main.flag >> c.part.curtain_type >> c.main.length >> c.main.travel_addr
                  >> c.main.stop_addr;
    c.main.pos = posAt(q, 9, 10);
    c.main.image = readIcon(ctx, intAt(q, 13, -1), QStringLiteral("curtain"),
                            ctx.catalogueText(&PanelParameter::getDefaultCurtainIcon), ImageFolder::Curtain);
    c.main.priority = DefaultKnxPriority;

    // Button names are not stored but translated as the row is read. The context and source texts
    // are the key into the translation files, and Qt gives back the plain source text where it
    // finds no entry.
    c.part.open.name = QCoreApplication::translate("DatabaseHandler", "open");
    c.part.open.pos = posAt(q, 14, 15);
    c.part.open.image = readCurtainButton(ctx, intAt(q, 18, -1), QStringLiteral("o_"),
                                          ctx.catalogueText(&PanelParameter::getDefaultCurtainOpenIcon));
    c.part.close.name = QCoreApplication::translate("DatabaseHandler", "close");
    c.part.close.pos = posAt(q, 19, 20);
    c.part.close.image = readCurtainButton(ctx, intAt(q, 23, -1), QStringLiteral("c_"),
                                           ctx.catalogueText(&PanelParameter::getDefaultCurtainCloseIcon));
    c.part.stop.name = QCoreApplication::translate("DatabaseHandler", "stop");
    c.part.stop.pos = posAt(q, 24, 25);
    c.part.stop.image = readCurtainButton(ctx, intAt(q, 28, -1), QStringLiteral("s_"),
                                          ctx.catalogueText(&PanelParameter::getDefaultCurtainStopIcon));
    ctx.param.page_s.curtain_l.append(std::move(w));
    return true;
}

// ---- scene ------------------------------------------------------------------

bool writeScene(WriteContext &ctx)
{
    // Scene rows follow the switch layout up to the icon in column 7; the five fields after it are
    // stored and read as they are.
    Batch b(ctx, QStringLiteral("scene"),
            QStringLiteral("insert into scene (id,page,name,x,y,width,height,icon,length,group_add,"
                           "flag,value1,value2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            13);
    const QList<SceneData_S> &list = ctx.param.page_s.scene_l;
    const QList<int> numbers = ctx.pictureNumbers(list, ImageFolder::Scene);
    for (int i = 0; i < list.size(); ++i) {
        const Scene_S &s = list.at(i).node;
        const QString icon = iconValue(ctx, s.image, ImageFolder::Scene, numbers.at(i), true);
        const QSize size = ctx.controlSize(s.image, ctx.catalogue.getDefaultSceneIcon());
        b.null() << list.at(i).page_num << s.name << num(s.pos.x()) << num(s.pos.y()) << size.width()
                 << size.height() << icon << s.length << s.group_add << s.flag << s.value1 << s.value2;
    }
    return b.finish();
}

bool readScene(ReadContext &ctx, const QSqlQuery &q)
{
    SceneData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Scene_S &s = w.node;
    s.panel = ctx.panel;
    s.name = textAt(q, 2);
    s.pos = posAt(q, 3, 4);
    s.image = readIcon(ctx, intAt(q, 7, -1), QStringLiteral("scene"),
                       ctx.catalogueText(&PanelParameter::getDefaultSceneIcon), ImageFolder::Scene);
    Reading{q, 8} >> s.length >> s.group_add >> s.flag >> s.value1 >> s.value2;
    s.priority = DefaultKnxPriority;
    ctx.param.page_s.scene_l.append(std::move(w));
    return true;
}

// ---- customize --------------------------------------------------------------

bool writeCustomize(WriteContext &ctx)
{
    // 27 values: 8 up to the icon, three for each of six telegrams, and num, which sits between
    // the third and the fourth telegram.
    Batch b(ctx, QStringLiteral("customize"),
            QStringLiteral("insert into customize (id, page, name, x, y, width, height, icon, addr1,length1,value1,"
                           "addr2,length2,value2,addr3,length3,value3,num,addr4,length4,value4,addr5,length5,value5,"
                           "addr6,length6,value6) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            27);
    const QList<CustomizeData_S> &list = ctx.param.page_s.custom_l;
    const QList<int> numbers = ctx.pictureNumbers(list, ImageFolder::Customize);
    for (int i = 0; i < list.size(); ++i) {
        const Customize_S &c = list.at(i).node;
        const QString icon = iconValue(ctx, c.image, ImageFolder::Customize, numbers.at(i), false);
        const QSize size = ctx.controlSize(c.image, ctx.catalogue.getDefaultCustomizeIcon());
        b.null() << list.at(i).page_num << c.name << num(c.pos.x()) << num(c.pos.y()) << size.width()
                 << size.height() << icon;
        // Binds CustomTelegramCount telegrams whatever the list holds: a shorter list is filled up
        // with default ones, and entries beyond the count are not written.
        for (int k = 0; k < CustomTelegramCount; ++k) {
            const Telegram_S t = k < c.telegrams.size() ? c.telegrams.at(k) : Telegram_S();
            b << t.addr << t.length << knxcodec::encodeTelegramValue(t.length, t.value);
            if (k == 2)
                b << c.num;
        }
    }
    return b.finish();
}

bool readCustomize(ReadContext &ctx, const QSqlQuery &q)
{
    CustomizeData_S w;
    w.page_num = intAt(q, 1, w.page_num);
    Customize_S &c = w.node;
    c.panel = ctx.panel;
    c.name = textAt(q, 2);
    c.pos = posAt(q, 3, 4);
    c.image = readIcon(ctx, intAt(q, 7, -1), QStringLiteral("custom"),
                       ctx.catalogueText(&PanelParameter::getDefaultCustomizeIcon), ImageFolder::Customize);
    c.telegrams.clear();
    for (int i = 0; i < CustomTelegramCount; ++i) {
        // Steps over num at column 17: the third telegram (i = 2) starts at 8 + 6 = 14, the fourth
        // (i = 3) at 9 + 9 = 18.
        const int pos = i < 3 ? 8 + 3 * i : 9 + 3 * i;
        Telegram_S t;
        t.addr = textAt(q, pos);
        t.length = intAt(q, pos + 1, t.length);
        // t.length has to be read first, as it decides how the value is decoded. The fallback is
        // encoded because the result of intAt() is decoded either way, and a plain default would
        // come out altered.
        t.value = knxcodec::decodeTelegramValue(
            t.length, intAt(q, pos + 2, knxcodec::encodeTelegramValue(t.length, t.value)));
        c.telegrams.append(t);
    }
    c.num = intAt(q, 17, c.num);
    c.priority = DefaultKnxPriority;
    ctx.param.page_s.custom_l.append(std::move(w));
    return true;
}

} // namespace

// Registers each table with its CREATE text, writer and reader. The readers use fixed positions,
// so inserting or moving a column here means changing the insert text, its count, the writer's
// order and the reader's positions together.
void addControlSteps(TableRegistry &r)
{
    r.add(Schema::Knx,
          {QStringLiteral("switch"),
           QStringLiteral("CREATE TABLE switch (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x "
                          "integer,y integer,width integer,height integer,icon integer,length integer,group1 "
                          "text,group2 text,status integer DEFAULT 0)"),
           writeSwitch, readSwitch});
    r.add(Schema::Knx,
          {QStringLiteral("light"),
           QStringLiteral("CREATE TABLE light (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x "
                          "integer,y integer,width integer,height integer,icon integer,switch_length "
                          "integer,switch_group text,brightness_group text,absolute_group text,brightness "
                          "integer,switch_status integer,interval_period integer)"),
           writeLight, readLight});
    r.add(Schema::Knx,
          {QStringLiteral("curtain"),
           QStringLiteral("CREATE TABLE curtain (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,flag "
                          "integer,type integer,length integer,travel_addr text,stop_addr text,value integer "
                          "DEFAULT 0,x integer,y integer,width integer,height integer,icon integer,x_open "
                          "integer,y_open integer,width_open integer,height_open integer,icon_open "
                          "integer,x_close integer,y_close integer,width_close integer,height_close "
                          "integer,icon_close integer,x_stop integer,y_stop integer,width_stop "
                          "integer,height_stop integer,icon_stop integer)"),
           writeCurtain, readCurtain});
    r.add(Schema::Knx,
          {QStringLiteral("scene"),
           QStringLiteral("CREATE TABLE scene (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x "
                          "integer,y integer,width integer,height integer,icon integer,length integer,group_add "
                          "text,flag integer,value1 integer,value2 integer)"),
           writeScene, readScene});
    r.add(Schema::Knx,
          {QStringLiteral("customize"),
           QStringLiteral("CREATE TABLE customize (id integer PRIMARY KEY AUTOINCREMENT,page integer,name text,x "
                          "integer,y integer,width integer,height integer,icon integer,addr1 text,length1 "
                          "integer,value1 int, addr2 text,length2 integer,value2 int, addr3 text,length3 "
                          "integer,value3 int,num integer,addr4 text,length4 integer,value4 int, addr5 "
                          "text,length5 integer,value5 int, addr6 text,length6 integer,value6 int)"),
           writeCustomize, readCustomize});
}

} // namespace project::knx
