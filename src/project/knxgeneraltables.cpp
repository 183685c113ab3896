// KNX tables of the panel as a whole: language, general, panel_type,
// page_name, screen_saver, system_setting, the one-key scene
// (IntelligentScene, ScenarioMode), the time switch (time_switch_setting,
// time_switch_list) and logic_function_list.

#include "model/panelparameter.h"
#include "project/knxsteps.h"

namespace project::knx {

namespace {

// Both overloads reach the same object, general_s.general. Readers get it writable, while writers
// see it as const, so saving a table cannot change the project through this helper.
GeneralCommon_S &common(ReadContext &ctx) { return ctx.param.general_s.general; }
const GeneralCommon_S &common(const WriteContext &ctx) { return ctx.param.general_s.general; }

// Page and one-key backgrounds: built-in, the default or none -> base name
// ("0" when empty); a user file is copied as fileName and stored as "100".
QString backgroundValue(WriteContext &ctx, const QString &path, const QString &standIn, ImageFolder folder,
                        const QString &fileName)
{
    // The number comes from the built-in picture that the path resolves to. An empty number is
    // turned into "0" so that the column holds a number in text form, which the readers then fetch
    // with intAt.
    if (!isOwnPicture(path, standIn)) {
        const QString base = knxBuiltinNumber(builtinPicture(path, standIn));
        return base.isEmpty() ? QStringLiteral("0") : base;
    }
    // The stored number and the copied file's name have to agree: both callers pass a name ending
    // in 100.png, and the readers hand the number 100 to controlImage to find the picture again.
    // Change one and the other has to follow.
    ctx.copyImage(path, folder, fileName);
    return QStringLiteral("100");
}

// ---- language ---------------------------------------------------------------

const char *const kLanguageCreate =
    "CREATE TABLE language (id integer PRIMARY KEY AUTOINCREMENT,scene_str text,update_str text, "
    "dimming_str text, fanspeed_str text, temperature_str text, time_setup_str text, time_switch_str text)";

// Writes a single row whose id is the language option itself, not a number counted up by SQLite.
bool writeLanguage(WriteContext &ctx)
{
    const GeneralCommon_S &g = common(ctx);
    const Language_S &l = g.language;
    return ctx.exec(QStringLiteral("language"), QStringLiteral("insert into language values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    textValues({num(g.language_option), l.scene_str, l.update_str, l.dimming_str, l.fanspeed_str,
                     l.temperature_str, l.time_setup_str, l.time_switch_str}));
}

// Restores the texts only. The id in column 0 is skipped, because readGeneral takes the language
// option from column 5 of the general table.
bool readLanguage(ReadContext &ctx, const QSqlQuery &q)
{
    // Only the first row is used. Later rows are skipped and still reported as success, so a
    // surplus row does not count as a read error.
    if (!firstTime(ctx, QStringLiteral("language")))
        return true;
    Language_S &l = common(ctx).language;
    // Reading starts at column 1 and moves one column per >>, so this order has to stay the same
    // as in kLanguageCreate. Swapping two fields would mix up the texts without any error, as they
    // are all strings.
    Reading{q, 1} >> l.scene_str >> l.update_str >> l.dimming_str >> l.fanspeed_str >> l.temperature_str
                  >> l.time_setup_str >> l.time_switch_str;
    return true;
}

// ---- general ----------------------------------------------------------------

const char *const kGeneralCreate =
    "CREATE TABLE general (long_click_time integer, background text, page_count integer, OneSceneFlag "
    "integer,interval_period integer, language_option integer, font_color text, beeper_flag integer, "
    "timeswitch_flag integer,password_enable integer,password_type integer,password_str text,operation_enable "
    "integer,operation_time integer,logic_enable integer,temp_sensor_type integer,temp_sensor_correction "
    "integer,temp_group_addr text,temp_is_send_to_bus integer,temp_send_period integer)";

// Fills all 20 columns of the one general row. Page count and OneSceneFlag are written for the
// table's sake only: the first is the current size of the page list, the second an empty string,
// and readGeneral uses neither.
bool writeGeneral(WriteContext &ctx)
{
    const GeneralCommon_S &g = common(ctx);
    // This may copy a picture file as well as work out the value, so the copy is made before the
    // row is inserted and does not depend on whether the insert succeeds.
    const QString background = backgroundValue(ctx, g.general_backgound, ctx.catalogue.getDefaultMainBg(),
                                               ImageFolder::General, QStringLiteral("100.png"));
    // The insert names no columns, so values are matched by position. A new column needs a change
    // in kGeneralCreate, a further placeholder, a value at the same place in this list and a
    // matching step in readGeneral.
    return ctx.exec(QStringLiteral("general"),
                    QStringLiteral("insert into general values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    textValues({num(g.long_click_time), background, num(int(ctx.param.page_s.page_l.size())),
                     QStringLiteral(""), num(g.interval_period), num(g.language_option), g.font_color,
                     num(g.beeper_flag), num(g.timeswitch_flag), num(g.password_enable), num(g.password_type),
                     g.password_str, num(g.operation_enable), num(g.operation_time), num(g.logic_enable),
                     num(g.temp_sensor_type), num(g.temp_sensor_correction), g.temp_group_addr,
                     num(g.temp_is_send_to_bus), num(g.temp_send_period)}));
}

// Rebuilds the general settings from the first row. Columns 0 and 1 are fetched one by one because
// the background needs translating from number to picture; the rest is read in sequence.
bool readGeneral(ReadContext &ctx, const QSqlQuery &q)
{
    if (!firstTime(ctx, QStringLiteral("general")))
        return true;
    GeneralCommon_S &g = common(ctx);
    const PanelParameter &cat = ctx.catalogue;
    g.long_click_time = intAt(q, 0, g.long_click_time);
    // The fallback of -1 marks a background without a usable number, which then becomes the
    // default main background. Zero is not negative, so a stored "0" still goes through
    // controlImage.
    const int bg = intAt(q, 1, -1);
    // A picture of the project's keeps its name whether or not the file is there.
    g.general_backgound = bg < 0 ? cat.getDefaultMainBg()
                                 : ctx.controlImage(bg, cat.getImagePath(QStringLiteral("mainBg"), bg),
                                                    ImageFolder::General);
    // Starts at column 4 to pass over page_count (2) and OneSceneFlag (3). From here the order
    // follows kGeneralCreate up to temp_send_period in column 19.
    Reading{q, 4} >> g.interval_period >> g.language_option >> g.font_color >> g.beeper_flag >> g.timeswitch_flag
                  >> g.password_enable >> g.password_type >> g.password_str >> g.operation_enable >> g.operation_time
                  >> g.logic_enable >> g.temp_sensor_type >> g.temp_sensor_correction >> g.temp_group_addr
                  >> g.temp_is_send_to_bus >> g.temp_send_period;
    return true;
}

// ---- panel_type, page_name (read by the loader frame) -----------------------

bool writePanelType(WriteContext &ctx)
{
    // The second column, protol, gets the constant "0"; only the type comes from the project.
    return ctx.exec(QStringLiteral("panel_type"), QStringLiteral("insert into panel_type values (?,?)"),
                    textValues({num(ctx.param.panel.panel_type), QStringLiteral("0")}));
}

bool writePageName(WriteContext &ctx)
{
    // The 2 is the number of values per row, so each page has to push exactly two. The page number
    // goes into the primary key column, which means two pages with the same number cannot both be
    // stored.
    Batch b(ctx, QStringLiteral("page_name"), QStringLiteral("insert into page_name values (?, ?)"), 2);
    for (const PageName_S &p : ctx.param.page_s.page_l)
        b << p.page_number << p.page_name;
    return b.finish();
}

// ---- screen_saver -----------------------------------------------------------

bool writeScreenSaver(WriteContext &ctx)
{
    const ScreenSaver_S &s = common(ctx).screen_saver;
    return ctx.exec(QStringLiteral("screen_saver"), QStringLiteral("insert into screen_saver values (?,?,?,?)"),
                    textValues({num(s.enable), num(s.interval_time), num(s.light_level), num(s.saver_mode)}));
}

bool readScreenSaver(ReadContext &ctx, const QSqlQuery &q)
{
    if (!firstTime(ctx, QStringLiteral("screen_saver")))
        return true;
    ScreenSaver_S &s = common(ctx).screen_saver;
    // This table has no id column, so reading starts at 0 and not at 1 as in the tables that carry
    // one.
    Reading{q, 0} >> s.enable >> s.interval_time >> s.light_level >> s.saver_mode;
    return true;
}

// ---- system_setting ---------------------------------------------------------

bool writeSystemSetting(WriteContext &ctx)
{
    const GeneralCommon_S &g = common(ctx);
    return ctx.exec(QStringLiteral("system_setting"),
                    QStringLiteral("insert into system_setting values (?, ?, ?, ?, ?)"),
                    textValues({0, g.obj_date_addr, g.obj_date_length, g.obj_time_addr, g.obj_time_length}));
}

bool readSystemSetting(ReadContext &ctx, const QSqlQuery &q)
{
    // Every row overwrites: the last one counts.
    GeneralCommon_S &g = common(ctx);
    // Column 0 is the id and is left out; address and length then alternate, first for the date
    // and then for the time.
    Reading{q, 1} >> g.obj_date_addr >> g.obj_date_length >> g.obj_time_addr >> g.obj_time_length;
    return true;
}

// ---- IntelligentScene -------------------------------------------------------

bool writeIntelligentScene(WriteContext &ctx)
{
    // Five values make up a row: the null for the id plus four fields. With a null in an integer
    // primary key, SQLite assigns the next id itself.
    Batch b(ctx, QStringLiteral("IntelligentScene"),
            QStringLiteral("insert into IntelligentScene values (?, ?, ?, ? ,?)"), 5);
    for (const TimeInfo &t : ctx.param.general_s.time_info_l)
        b.null() << hhmm(t.startTime) << hhmm(t.endTime) << t.sceneNumber << t.sceneName;
    return b.finish();
}

// Called once per row and adds one entry each time. The list is emptied when the first row
// arrives, so entries already in the project are replaced and not added to.
bool readIntelligentScene(ReadContext &ctx, const QSqlQuery &q)
{
    QList<TimeInfo> &list = ctx.param.general_s.time_info_l;
    if (firstTime(ctx, QStringLiteral("IntelligentScene")))
        list.clear();
    TimeInfo t;
    // The text has to match the pattern in full: "07:30" gives half past seven, while an empty
    // text or "07:30:00" gives an invalid QTime. Such a row is still appended, with the invalid
    // time in it.
    t.startTime = QTime::fromString(textAt(q, 1), QStringLiteral("hh:mm"));
    t.endTime = QTime::fromString(textAt(q, 2), QStringLiteral("hh:mm"));
    t.sceneNumber = intAt(q, 3, t.sceneNumber);
    t.sceneName = textAt(q, 4);
    list.append(t);
    return true;
}

// ---- ScenarioMode -----------------------------------------------------------

bool writeScenarioMode(WriteContext &ctx)
{
    const Onekey_S &o = ctx.param.general_s.onekey;
    // Background and icon share the Onescene folder and both use the number 100 for a user's
    // picture. The prefix b_ keeps the two files apart.
    const QString background = backgroundValue(ctx, o.onekey_backgound, ctx.catalogue.getDefaultOnekeyBg(),
                                               ImageFolder::Onescene, QStringLiteral("b_100.png"));
    const QString standIn = ctx.catalogue.getDefaultOnekeyIcon();
    QString icon;
    // A user's icon goes through iconValue with the number 100. Any other icon is stored by its
    // built-in number, or "0" if that is empty, the same rule as in backgroundValue.
    if (isOwnPicture(o.icon, standIn)) {
        icon = iconValue(ctx, o.icon, ImageFolder::Onescene, 100, true);
    } else {
        icon = knxBuiltinNumber(builtinPicture(o.icon, standIn));
        if (icon.isEmpty())
            icon = QStringLiteral("0");
    }
    // Width and height are worked out from the icon at the time of writing and are not taken from
    // the project's one-key data, so a change of icon shows up in these columns at the next write.
    const QSize size = ctx.controlSize(builtinPicture(o.icon, standIn), standIn);
    return ctx.exec(QStringLiteral("ScenarioMode"),
                    QStringLiteral("insert into ScenarioMode values (?,?,?,?,?,?,?,?,?,?,?)"),
                    textValues({o.PageHeader, background, num(o.enable_flag), o.name, icon, num(o.pos.x()),
                                num(o.pos.y()), num(size.width()), num(size.height()), o.GroupAddr, num(o.length)}));
}

// Reads the first row only and reverses the number coding of writeScenarioMode for both pictures.
bool readScenarioMode(ReadContext &ctx, const QSqlQuery &q)
{
    if (!firstTime(ctx, QStringLiteral("ScenarioMode")))
        return true;
    Onekey_S &o = ctx.param.general_s.onekey;
    const PanelParameter &cat = ctx.catalogue;
    // The panel is not a column of this table; it comes from the read context.
    o.panel = ctx.panel;
    o.PageHeader = textAt(q, 0);
    const int bg = intAt(q, 1, -1);
    // The prefix has to be the one used in writeScenarioMode. A stored 100 without it would refer
    // to the icon's number in the same folder, not to the background.
    o.onekey_backgound = bg < 0 ? cat.getDefaultOnekeyBg()
                                : ctx.controlImage(bg, cat.getImagePath(QStringLiteral("onekeyBg"), bg),
                                                   ImageFolder::Onescene, QStringLiteral("b_"));
    o.enable_flag = intAt(q, 2, o.enable_flag);
    o.name = textAt(q, 3);
    // As with the background, -1 stands for no usable number and leads to the default icon. No
    // prefix is passed here, since only the background carries one.
    const int icon = intAt(q, 4, -1);
    o.icon = icon < 0 ? cat.getDefaultOnekeyIcon()
                      : ctx.controlImage(icon, cat.getImagePath(QStringLiteral("onekey"), icon),
                                         ImageFolder::Onescene);
    o.pos = posAt(q, 5, 6);
    // The index jumps from 6 to 9 because columns 7 and 8 hold the width and height, which are
    // derived when writing and not read back.
    o.GroupAddr = textAt(q, 9);
    o.length = intAt(q, 10, o.length);
    return true;
}

// ---- time_switch_setting ----------------------------------------------------

bool writeTimeSwitchSetting(WriteContext &ctx)
{
    const DataTimeswitchStru &t = ctx.param.general_s.timeswitch_data;
    // There is one settings row, so its id is fixed at "1". The days run from Sunday to Saturday,
    // and readTimeSwitchSetting relies on that order.
    return ctx.exec(QStringLiteral("time_switch_setting"),
                    QStringLiteral("insert into time_switch_setting values (?,?,?,?,?,?,?,?,?)"),
                    textValues({QStringLiteral("1"), num(t.switch_mode), num(t.Sun_enable), num(t.Mon_enable),
                     num(t.Tue_enable), num(t.Wed_enable), num(t.Thu_enable), num(t.Fri_enable),
                     num(t.Sat_enable)}));
}

bool readTimeSwitchSetting(ReadContext &ctx, const QSqlQuery &q)
{
    if (!firstTime(ctx, QStringLiteral("time_switch_setting")))
        return true;
    DataTimeswitchStru &t = ctx.param.general_s.timeswitch_data;
    Reading{q, 1} >> t.switch_mode >> t.Sun_enable >> t.Mon_enable >> t.Tue_enable >> t.Wed_enable >> t.Thu_enable
                  >> t.Fri_enable >> t.Sat_enable;
    return true;
}

// ---- time_switch_list -------------------------------------------------------

bool writeTimeSwitchList(WriteContext &ctx)
{
    // Eight values per row: the null that lets SQLite number the entry, then seven fields. Rows
    // are pushed in list order.
    Batch b(ctx, QStringLiteral("time_switch_list"),
            QStringLiteral("insert into time_switch_list values (?,?,?,?,?,?,?,?)"), 8);
    for (const TimeswitchListNode_S &n : ctx.param.general_s.timeswitch_data.node_l)
        b.null() << n.send_day << n.send_time << n.addr << n.length << n.value << n.interval_time << n.name;
    return b.finish();
}

bool readTimeSwitchList(ReadContext &ctx, const QSqlQuery &q)
{
    QList<TimeswitchListNode_S> &list = ctx.param.general_s.timeswitch_data.node_l;
    // Emptying the list belongs to the first row alone. Done on every call, it would leave only
    // the last entry.
    if (firstTime(ctx, QStringLiteral("time_switch_list")))
        list.clear();
    TimeswitchListNode_S n;
    // The order repeats that of writeTimeSwitchList after the id. The id itself is dropped, so an
    // entry's place in the list depends on the order in which the rows arrive.
    Reading{q, 1} >> n.send_day >> n.send_time >> n.addr >> n.length >> n.value >> n.interval_time >> n.name;
    list.append(n);
    return true;
}

// ---- logic_function_list ----------------------------------------------------

const char *const kLogicCreate =
    "CREATE TABLE logic_function_list(id integer PRIMARY KEY AUTOINCREMENT,group_addr_A text,length_A "
    "integer,value_A integer,group_addr_B text,length_B integer,value_B integer,initial_A integer,initial_B "
    "integer,initial_C integer,input_1_type integer,input_2_type integer,input_3_type integer,logic_func_1_2 "
    "integer,logic_func_3_and_1_2 integer,result_true_behaviour integer,group_addr_true_o text,length_true_o "
    "integer,value_true_o integer,result_false_behaviour integer,group_addr_false_o text,length_false_o "
    "integer,value_false_o integer,send_condiction integer,send_delay integer)";

bool writeLogic(WriteContext &ctx)
{
    // The 25 has to equal both the number of placeholders and the values pushed per function: the
    // id, six for inputs A and B, three initial values, three input types, two logic functions,
    // four for each result and two for sending.
    Batch b(ctx, QStringLiteral("logic_function_list"),
            QStringLiteral("insert into logic_function_list values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            25);
    const QList<Logic_Function> &list = common(ctx).logic_function_l;
    // An index loop is used because the position becomes the id. Ids therefore start at 0, so
    // three functions are stored as 0, 1 and 2, unlike the lists above that leave numbering to
    // SQLite.
    for (int i = 0; i < list.size(); ++i) {
        const Logic_Function &f = list.at(i);
        const LogicInput_S &in = f.inputs;
        b << i << in.group_addr_A << in.length_A << in.value_A << in.group_addr_B << in.length_B << in.value_B
          << f.initial_A << f.initial_B << f.initial_C << f.input_1_type << f.input_2_type << f.input_3_type
          << f.logic_func_1_2 << f.logic_func_3_and_1_2 << f.result_true_behaviour << f.group_addr_true_o
          << f.length_true_o << f.value_true_o << f.result_false_behaviour << f.group_addr_false_o
          << f.length_false_o << f.value_false_o << f.send_condiction << f.send_delay;
    }
    return b.finish();
}

bool readLogic(ReadContext &ctx, const QSqlQuery &q)
{
    QList<Logic_Function> &list = common(ctx).logic_function_l;
    if (firstTime(ctx, QStringLiteral("logic_function_list")))
        list.clear();
    Logic_Function f;
    // Reads columns 1 to 24 in the order of kLogicCreate: inputs 1 to 6, initial values 7 to 9,
    // input types 10 to 12, logic functions 13 and 14, the true result 15 to 18, the false result
    // 19 to 22, sending 23 and 24.
    Reading{q, 1} >> f.inputs.group_addr_A >> f.inputs.length_A >> f.inputs.value_A >> f.inputs.group_addr_B
                  >> f.inputs.length_B >> f.inputs.value_B >> f.initial_A >> f.initial_B >> f.initial_C
                  >> f.input_1_type >> f.input_2_type >> f.input_3_type >> f.logic_func_1_2 >> f.logic_func_3_and_1_2
                  >> f.result_true_behaviour >> f.group_addr_true_o >> f.length_true_o >> f.value_true_o
                  >> f.result_false_behaviour >> f.group_addr_false_o >> f.length_false_o >> f.value_false_o
                  >> f.send_condiction >> f.send_delay;
    list.append(f);
    return true;
}

} // namespace

// Registers each table under the Knx schema with its name, its CREATE statement, its writer and,
// where there is one, its reader. The name given here has to match the one used inside the writer
// and in firstTime.
void addGeneralSteps(TableRegistry &r)
{
    const auto add = [&r](const char *table, const char *create, std::function<bool(WriteContext &)> write,
                          std::function<bool(ReadContext &, const QSqlQuery &)> read) {
        // The literals are converted as Latin-1, so table names and SQL text given here should
        // stay within plain ASCII.
        r.add(Schema::Knx, {QString::fromLatin1(table), QString::fromLatin1(create), write, read});
    };
    add("language", kLanguageCreate, writeLanguage, readLanguage);
    add("general", kGeneralCreate, writeGeneral, readGeneral);
    // The empty braces leave the read function unset, here and for page_name. Calling an empty
    // std::function throws, so code that runs the steps has to test it first.
    add("panel_type", "CREATE TABLE panel_type (type text,protol integer)", writePanelType, {});
    add("page_name", "CREATE TABLE page_name (page_number integer PRIMARY KEY AUTOINCREMENT,page_name text)",
        writePageName, {});
    add("screen_saver",
        "CREATE TABLE screen_saver (enable integer,interval_time integer,light_level integer,saver_mode integer)",
        writeScreenSaver, readScreenSaver);
    add("system_setting",
        "CREATE TABLE system_setting(id integer PRIMARY KEY AUTOINCREMENT,obj_date_addr TEXT,obj_date_length "
        "INTEGER,obj_time_addr TEXT,obj_time_length INTEGER)",
        writeSystemSetting, readSystemSetting);
    add("IntelligentScene",
        "CREATE TABLE IntelligentScene (id integer PRIMARY KEY AUTOINCREMENT,startTime time,endTime time, "
        "sceneNumber integer,sceneName text)",
        writeIntelligentScene, readIntelligentScene);
    // Column positions matter to readScenarioMode, which addresses this table by fixed indexes: a
    // column inserted before GroupAddr would shift the address from 9 and nLength from 10.
    add("ScenarioMode",
        "CREATE TABLE ScenarioMode (PageHeader text,background text,enable_flag text,name text,icon text,x "
        "integer,y integer,width integer,height integer,GroupAddr text, nLength integer)",
        writeScenarioMode, readScenarioMode);
    add("time_switch_setting",
        "CREATE TABLE time_switch_setting (id integer PRIMARY KEY AUTOINCREMENT,switch_mode INTEGER,Sun_enable "
        "INTEGER,Mon_enable INTEGER,Tue_enable INTEGER,Wed_enable INTEGER,Thu_enable INTEGER,Fri_enable "
        "INTEGER,Sat_enable INTEGER)",
        writeTimeSwitchSetting, readTimeSwitchSetting);
    add("time_switch_list",
        "CREATE TABLE time_switch_list (id integer PRIMARY KEY AUTOINCREMENT,send_day INTEGER,send_time "
        "TEXT,addr TEXT,length INTEGER,value INTEGER,interval_time INTEGER,name TEXT)",
        writeTimeSwitchList, readTimeSwitchList);
    add("logic_function_list", kLogicCreate, writeLogic, readLogic);
}

} // namespace project::knx
