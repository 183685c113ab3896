// KNX project database: every table written and read back.

#include "fifowatchdog.h"
#include "recordingnotifier.h"
#include "tabledump.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/records.h"
#include "project/cataloguelink.h"
#include "project/knxcodec.h"
#include "project/projectloader.h"
#include "project/projectwriter.h"
#include "project/tablesteps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>

using namespace project;

namespace {

const QString kConn = QStringLiteral("tst_knxtables");

// ---- record dumps: one "field=value" line per stored field ------------------

struct Dump
{
    QStringList lines;
    QString prefix;

    void add(const QString &n, const QString &v) { lines << prefix + n + QLatin1Char('=') + v; }
    void add(const QString &n, int v) { add(n, QString::number(v)); }
    void add(const QString &n, const QPointF &p) { add(n, QStringLiteral("%1,%2").arg(p.x()).arg(p.y())); }
    void add(const QString &n, const QTime &t) { add(n, t.toString(QStringLiteral("hh:mm:ss"))); }
    void obj(const QString &n, const KnxObj_S &o)
    {
        add(n + QStringLiteral(".addr"), o.addr);
        add(n + QStringLiteral(".length"), o.length);
        add(n + QStringLiteral(".value"), o.value);
    }
    template<typename Pod>
    void ints(const QString &n, const Pod &pod)
    {
        static_assert(sizeof(Pod) % sizeof(int) == 0);
        int values[sizeof(Pod) / sizeof(int)];
        std::memcpy(values, &pod, sizeof(Pod));
        for (size_t i = 0; i < sizeof(Pod) / sizeof(int); ++i)
            add(n + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), values[i]);
    }
    void list(const QString &n, const QList<int> &l)
    {
        QStringList s;
        for (int v : l)
            s << QString::number(v);
        add(n, s.join(QLatin1Char(' ')));
    }
};

// Fills every int of an all-int record with distinct values from `seed`.
template<typename Pod>
void fillInts(Pod &pod, int seed)
{
    int values[sizeof(Pod) / sizeof(int)];
    for (size_t i = 0; i < sizeof(Pod) / sizeof(int); ++i)
        values[i] = seed + int(i) * 3 + 1;
    std::memcpy(&pod, values, sizeof(Pod));
}

KnxObj_S obj(const QString &addr, int length, int value)
{
    KnxObj_S o;
    o.addr = addr;
    o.length = length;
    o.value = value;
    return o;
}

QStringList dumpPage(const Page_S &p)
{
    Dump d;
    for (const PageName_S &n : p.page_l) {
        d.prefix = QStringLiteral("page/");
        d.add(QStringLiteral("number"), n.page_number);
        d.add(QStringLiteral("name"), n.page_name);
        d.add(QStringLiteral("layout"), n.layout);
    }
    for (const SwitchData_S &w : p.switch_l) {
        const Switch_S &s = w.node;
        d.prefix = QStringLiteral("switch/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("name"), s.name);
        d.add(QStringLiteral("image"), s.image);
        d.add(QStringLiteral("pos"), s.pos);
        d.add(QStringLiteral("length"), s.knx.length);
        d.add(QStringLiteral("addr"), s.knx.addr);
        d.add(QStringLiteral("addr_read"), s.knx.addr_read);
    }
    for (const DimmingData_S &w : p.dimming_l) {
        const Dimming_S &s = w.node;
        d.prefix = QStringLiteral("dimming/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("name"), s.name);
        d.add(QStringLiteral("image"), s.image);
        d.add(QStringLiteral("pos"), s.pos);
        d.add(QStringLiteral("switch_length"), s.knx.switch_length);
        d.add(QStringLiteral("switch_group"), s.knx.switch_group);
        d.add(QStringLiteral("brightness_group"), s.knx.brightness_group);
        d.add(QStringLiteral("absolute_group"), s.knx.absolute_group);
        d.add(QStringLiteral("interval_period"), s.interval_period);
    }
    for (const CurtainData_S &w : p.curtain_l) {
        const Curtain_S &c = w.node;
        d.prefix = QStringLiteral("curtain/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("name"), c.main.name);
        d.add(QStringLiteral("image"), c.main.image);
        d.add(QStringLiteral("pos"), c.main.pos);
        d.add(QStringLiteral("length"), c.main.length);
        d.add(QStringLiteral("travel"), c.main.travel_addr);
        d.add(QStringLiteral("stop"), c.main.stop_addr);
        d.add(QStringLiteral("flag"), c.main.flag);
        d.add(QStringLiteral("type"), c.part.curtain_type);
        for (const CurtainNode_S *n : {&c.part.open, &c.part.close, &c.part.stop}) {
            d.add(QStringLiteral("button.image"), n->image);
            d.add(QStringLiteral("button.pos"), n->pos);
        }
    }
    for (const SceneData_S &w : p.scene_l) {
        const Scene_S &s = w.node;
        d.prefix = QStringLiteral("scene/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("name"), s.name);
        d.add(QStringLiteral("image"), s.image);
        d.add(QStringLiteral("pos"), s.pos);
        d.add(QStringLiteral("length"), s.length);
        d.add(QStringLiteral("group_add"), s.group_add);
        d.add(QStringLiteral("value1"), s.value1);
        d.add(QStringLiteral("value2"), s.value2);
        d.add(QStringLiteral("flag"), s.flag);
    }
    for (const CustomizeData_S &w : p.custom_l) {
        const Customize_S &c = w.node;
        d.prefix = QStringLiteral("custom/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("name"), c.name);
        d.add(QStringLiteral("image"), c.image);
        d.add(QStringLiteral("pos"), c.pos);
        d.add(QStringLiteral("num"), c.num);
        d.add(QStringLiteral("telegrams"), int(c.telegrams.size()));
        for (const Telegram_S &t : c.telegrams)
            d.obj(QStringLiteral("telegram"), obj(t.addr, t.length, t.value));
    }
    for (const ThermostatData_S &w : p.thermostat_l) {
        const Thermostat_S &t = w.node;
        d.prefix = QStringLiteral("thermostat/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("pos"), t.pos);
        d.add(QStringLiteral("system_control_type"), t.system_control_type);
        d.add(QStringLiteral("heat_cool_share_object"), t.heat_cool_share_object);
        d.ints(QStringLiteral("temperature_sensor"), t.temperature_sensor);
        d.ints(QStringLiteral("humidity_sensor"), t.humidity_sensor);
        d.ints(QStringLiteral("init"), t.init);
        d.ints(QStringLiteral("setpoint"), t.setpoint);
        d.ints(QStringLiteral("heat_control"), t.heat_control);
        d.ints(QStringLiteral("cool_control"), t.cool_control);
        d.ints(QStringLiteral("share_control"), t.share_control);
        const ThermoMeasureObj_S &m = t.measure_obj;
        d.obj(QStringLiteral("indoor"), m.indoor_temperature);
        d.obj(QStringLiteral("outdoor"), m.outdoor_temperature);
        d.obj(QStringLiteral("humidity"), m.humidity);
        d.obj(QStringLiteral("set.heat"), t.setpoint_obj.heat);
        d.obj(QStringLiteral("set.cool"), t.setpoint_obj.cool);
        d.obj(QStringLiteral("set.share"), t.setpoint_obj.share);
        const ThermoButtonObj_S &b = t.button_obj;
        const QList<const KnxObjPair_S *> pairs{&b.cool, &b.heat, &b.comfort, &b.standby, &b.night,
                                                &b.protect, &b.fanspeed, &b.fan_auto, &b.fan_manual};
        for (int i = 0; i < pairs.size(); ++i) {
            d.obj(QStringLiteral("button%1.set").arg(i), pairs.at(i)->set);
            d.obj(QStringLiteral("button%1.status").arg(i), pairs.at(i)->status);
        }
        const ThermoSetpointStatusObj_S &s = t.setpoint_status_obj;
        for (const KnxObj_S *o : {&s.cool_comfort, &s.cool_standby, &s.cool_night, &s.cool_protect,
                                  &s.heat_comfort, &s.heat_standby, &s.heat_night, &s.heat_protect})
            d.obj(QStringLiteral("setpoint_status"), *o);
        d.add(QStringLiteral("pi"), int(t.pi_obj.size()));
        for (const KnxObj_S &o : t.pi_obj)
            d.obj(QStringLiteral("pi"), o);
        d.add(QStringLiteral("cool_heat_distans"), t.cool_heat_distans);
        d.add(QStringLiteral("pi_delay_setpoint"), t.pi_delay_setpoint);
        d.add(QStringLiteral("fan_mode_auto_enable"), t.fan_mode_auto_enable);
    }
    for (const AircondictionData_S &w : p.aircondiction_l) {
        const Aircondiction &a = w.node;
        d.prefix = QStringLiteral("ac/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("pos"), a.pos);
        d.add(QStringLiteral("is_celsius"), a.is_celsius);
        d.add(QStringLiteral("is_auto_change"), a.is_auto_change);
        d.add(QStringLiteral("auto_change_time_value"), a.auto_change_time_value);
        d.add(QStringLiteral("temperature_sensor_mode"), a.temperature_sensor_mode);
        d.add(QStringLiteral("temperature_correction"), a.temperature_correction);
        d.add(QStringLiteral("temperature_internal_percent"), a.temperature_internal_percent);
        d.add(QStringLiteral("workmode_power"), a.power.workmode_power);
        d.add(QStringLiteral("obj_set_power_addr"), a.power.obj_set_power_addr);
        d.add(QStringLiteral("obj_status_power_addr"), a.power.obj_status_power_addr);
        const AcTemperature_S &t = a.temperature;
        d.add(QStringLiteral("workmode_temperature"), t.workmode_temperature);
        d.add(QStringLiteral("workmode_temp_updown"), t.workmode_temp_updown);
        d.add(QStringLiteral("updown"), t.obj_set_temp_updown_addr);
        d.add(QStringLiteral("settemp"), t.obj_set_settemp_addr);
        d.add(QStringLiteral("status_settemp"), t.obj_status_settemp_addr);
        d.add(QStringLiteral("indoortemp"), t.obj_status_indoortemp_addr);
        d.list(QStringLiteral("temp_heat"), t.temp_heat);
        d.list(QStringLiteral("temp_cool"), t.temp_cool);
        for (const AcValueObj_S *v : {&a.fanspeed, &a.mode}) {
            d.add(QStringLiteral("workmode"), v->workmode);
            d.add(QStringLiteral("set_addr"), v->obj_set_addr);
            d.list(QStringLiteral("set_value"), v->obj_set_value);
            d.add(QStringLiteral("status_addr"), v->obj_status_addr);
            d.list(QStringLiteral("status_value"), v->obj_status_value);
        }
        for (const KnxObjPair_S &m : a.mode_obj) {
            d.obj(QStringLiteral("mode.set"), m.set);
            d.obj(QStringLiteral("mode.status"), m.status);
        }
    }
    for (const Background_MusicData_S &w : p.bgmusic_l) {
        const Background_Music &m = w.node;
        d.prefix = QStringLiteral("music/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("pos"), m.pos);
        d.add(QStringLiteral("isOpen"), m.isOpen);
        d.add(QStringLiteral("isPlay"), m.isPlay);
        d.add(QStringLiteral("mode"), m.mode);
        d.add(QStringLiteral("voice_source"), m.voice_source);
        for (const BgMusicSwitchObj_S *s : {&m.power, &m.playstop}) {
            d.add(QStringLiteral("switch.setting"), s->setting_value);
            d.add(QStringLiteral("switch.set"), s->set_addr);
            d.add(QStringLiteral("switch.status"), s->status_addr);
        }
        d.add(QStringLiteral("prenext"), m.obj_prenext_setting_value);
        d.add(QStringLiteral("prenext_addr"), m.obj_set_prenext_addr);
        d.add(QStringLiteral("volum_type"), m.volume_obj.volum_type);
        d.add(QStringLiteral("volum_setting"), m.volume_obj.obj_volum_setting_value);
        d.add(QStringLiteral("volum_init"), m.volume_obj.volum_init);
        d.add(QStringLiteral("volum_set"), m.volume_obj.obj_set_volum_addr);
        d.add(QStringLiteral("volum_status"), m.volume_obj.obj_status_volum_addr);
        for (const BgMusicValueObj_S *v : {&m.mode_obj, &m.music_format_obj}) {
            d.add(QStringLiteral("value.setting"), v->setting_value);
            d.add(QStringLiteral("value.set"), v->set_addr);
            d.list(QStringLiteral("value.set_value"), v->set_value);
            d.add(QStringLiteral("value.status"), v->status_addr);
            d.list(QStringLiteral("value.status_value"), v->status_value);
        }
    }
    for (const AirMeterData_S &w : p.airmeter_l) {
        const AirMeter_S &m = w.node;
        d.prefix = QStringLiteral("meter/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("pos"), m.pos);
        d.add(QStringLiteral("page_num"), m.page_num);
        // Pages beyond the count in use are not stored.
        for (int k = 0; k < m.pages.size() && k < qMax(1, m.page_num); ++k) {
            const AirMeterPage_S &pg = m.pages.at(k);
            d.add(QStringLiteral("aqi_addr"), pg.aqi_addr);
            d.add(QStringLiteral("aqi_length"), pg.aqi_length);
            for (const AirMeterFunc_S &f : pg.functions)
                d.obj(QStringLiteral("function"), obj(f.addr, f.length, f.function_id));
        }
    }
    for (const Rgb_knxData_S &w : p.rgb_l) {
        const Rgb_knx &r = w.node;
        d.prefix = QStringLiteral("rgb/");
        d.add(QStringLiteral("page"), w.page_num);
        d.add(QStringLiteral("pos"), r.pos);
        d.add(QStringLiteral("obj_type"), r.obj_type);
        for (const QString *a : {&r.r_dimming, &r.g_dimming, &r.b_dimming, &r.r_status, &r.g_status, &r.b_status,
                                 &r.one_obj_set, &r.one_obj_status, &r.white_channel_set, &r.white_channel_status})
            d.add(QStringLiteral("addr"), *a);
        d.add(QStringLiteral("white"), r.white_channel_enable);
    }
    return d.lines;
}

QStringList dumpGeneral(const General_S &g)
{
    Dump d;
    const GeneralCommon_S &c = g.general;
    d.prefix = QStringLiteral("general/");
    d.add(QStringLiteral("long_click_time"), c.long_click_time);
    d.add(QStringLiteral("background"), c.general_backgound);
    d.ints(QStringLiteral("screen_saver"), c.screen_saver);
    d.add(QStringLiteral("interval_period"), c.interval_period);
    d.add(QStringLiteral("font_color"), c.font_color);
    d.add(QStringLiteral("beeper_flag"), c.beeper_flag);
    d.add(QStringLiteral("language_option"), c.language_option);
    const Language_S &l = c.language;
    for (const QString *s : {&l.scene_str, &l.update_str, &l.dimming_str, &l.fanspeed_str, &l.temperature_str,
                             &l.time_setup_str, &l.time_switch_str})
        d.add(QStringLiteral("language"), *s);
    d.add(QStringLiteral("timeswitch_flag"), c.timeswitch_flag);
    d.add(QStringLiteral("obj_time_length"), c.obj_time_length);
    d.add(QStringLiteral("obj_time_addr"), c.obj_time_addr);
    d.add(QStringLiteral("obj_date_length"), c.obj_date_length);
    d.add(QStringLiteral("obj_date_addr"), c.obj_date_addr);
    d.add(QStringLiteral("operation_enable"), c.operation_enable);
    d.add(QStringLiteral("operation_time"), c.operation_time);
    d.add(QStringLiteral("password_enable"), c.password_enable);
    d.add(QStringLiteral("password_type"), c.password_type);
    d.add(QStringLiteral("password_str"), c.password_str);
    d.add(QStringLiteral("logic_enable"), c.logic_enable);
    for (const Logic_Function &f : c.logic_function_l) {
        d.add(QStringLiteral("logic.a"), f.inputs.group_addr_A);
        d.add(QStringLiteral("logic.b"), f.inputs.group_addr_B);
        d.add(QStringLiteral("logic.true"), f.group_addr_true_o);
        d.add(QStringLiteral("logic.false"), f.group_addr_false_o);
        d.lines << QStringLiteral("logic.ints=%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(f.inputs.length_A).arg(f.inputs.value_A).arg(f.inputs.length_B).arg(f.inputs.value_B)
                       .arg(f.initial_A).arg(f.initial_B).arg(f.initial_C).arg(f.input_1_type).arg(f.input_2_type)
                << QStringLiteral("logic.ints2=%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(f.input_3_type).arg(f.logic_func_1_2).arg(f.logic_func_3_and_1_2)
                       .arg(f.result_true_behaviour).arg(f.length_true_o).arg(f.value_true_o)
                       .arg(f.result_false_behaviour).arg(f.length_false_o).arg(f.value_false_o)
                << QStringLiteral("logic.send=%1 %2").arg(f.send_condiction).arg(f.send_delay);
    }
    d.add(QStringLiteral("temp_sensor_type"), c.temp_sensor_type);
    d.add(QStringLiteral("temp_sensor_correction"), c.temp_sensor_correction);
    d.add(QStringLiteral("temp_group_addr"), c.temp_group_addr);
    d.add(QStringLiteral("temp_is_send_to_bus"), c.temp_is_send_to_bus);
    d.add(QStringLiteral("temp_send_period"), c.temp_send_period);

    const Onekey_S &o = g.onekey;
    d.prefix = QStringLiteral("onekey/");
    d.add(QStringLiteral("name"), o.name);
    d.add(QStringLiteral("length"), o.length);
    d.add(QStringLiteral("GroupAddr"), o.GroupAddr);
    d.add(QStringLiteral("PageHeader"), o.PageHeader);
    d.add(QStringLiteral("enable_flag"), o.enable_flag);
    d.add(QStringLiteral("icon"), o.icon);
    d.add(QStringLiteral("background"), o.onekey_backgound);
    d.add(QStringLiteral("pos"), o.pos);

    d.prefix = QStringLiteral("time/");
    for (const TimeInfo &t : g.time_info_l) {
        d.add(QStringLiteral("start"), t.startTime);
        d.add(QStringLiteral("end"), t.endTime);
        d.add(QStringLiteral("scene"), t.sceneNumber);
        d.add(QStringLiteral("name"), t.sceneName);
    }
    const DataTimeswitchStru &ts = g.timeswitch_data;
    d.prefix = QStringLiteral("timeswitch/");
    d.add(QStringLiteral("mode"), ts.switch_mode);
    d.lines << QStringLiteral("days=%1 %2 %3 %4 %5 %6 %7")
                   .arg(ts.Mon_enable).arg(ts.Tue_enable).arg(ts.Wed_enable).arg(ts.Thu_enable)
                   .arg(ts.Fri_enable).arg(ts.Sat_enable).arg(ts.Sun_enable);
    for (const TimeswitchListNode_S &n : ts.node_l) {
        d.add(QStringLiteral("day"), n.send_day);
        d.add(QStringLiteral("time"), n.send_time);
        d.add(QStringLiteral("name"), n.name);
        d.obj(QStringLiteral("telegram"), obj(n.addr, n.length, n.value));
        d.add(QStringLiteral("interval"), n.interval_time);
    }
    return d.lines;
}

QStringList columnsOf(QSqlDatabase db, const QString &table)
{
    QStringList cols;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (q.next())
        cols << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
    return cols;
}

// "width,height" of the picture at path, as a table row holds them.
QString defaultSize(const QString &path)
{
    const QSize size = QImageReader(path).size();
    return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
}

bool writePng(const QString &path, QColor color, QSize size = QSize(12, 10))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestKnxTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void float16_data();
    void float16();
    void float16RoundTripIsStable();
    void telegramValue_data();
    void telegramValue();
    void percentRoundTrip();
    void positionText_data();
    void positionText();

    void schema_data();
    void schema();
    void roundTrip();
    void columnsHoldTheirFields_data();
    void columnsHoldTheirFields();
    void newControlsRows();
    void meterWithoutPageCountKeepsItsFirstPage();
    void imagesMoveWithTheirControls();
    void missingUserImageIsReported_data();
    void missingUserImageIsReported();
    void projectImageReplacedByFifo();
    void missingPicturesKeepTheirPathAndASize_data();
    void missingPicturesKeepTheirPathAndASize();
    void missingPictureLeavesNoOtherPictureInItsPlace();
    void missingStateTwinIsNamed_data();
    void missingStateTwinIsNamed();
    void pictureWithoutTwinIsNoLoss_data();
    void pictureWithoutTwinIsNoLoss();
    void missingPictureKeepsItsNumber_data();
    void missingPictureKeepsItsNumber();
    void missingBackgroundKeepsItsName_data();
    void missingBackgroundKeepsItsName();
    void userImageBehindALinkIsCopied();
    void craftedImageColumnsStayInProject_data();
    void craftedImageColumnsStayInProject();

private:
    Parameter_S fullProject();
    // One page with one switch showing image.
    Parameter_S oneSwitch(const QString &image) const;
    // A curtain whose four pictures are the user's.
    Curtain_S ownCurtain() const;
    // Icon, width and height of the first switch row, comma-separated.
    QString switchRow() const;
    bool save(const Parameter_S &p, QStringList *errors = nullptr);
    Parameter_S load();
    QString src(const QString &name) const { return m_src.path() + QLatin1Char('/') + name; }
    QString proj(const QString &rel) const { return m_paths.projectDir + QLatin1Char('/') + rel; }
    QSqlDatabase db() const { return QSqlDatabase::database(kConn, false); }

    RecordingNotifier m_notifier;
    QTemporaryDir m_src;
    QScopedPointer<QTemporaryDir> m_dir;
    ProjectPaths m_paths;
    Panel_S m_panel{0, QSize(320, 240)};
};

void TestKnxTables::initTestCase()
{
    QVERIFY(m_src.isValid());
    QResource::registerResource(testsupport::binDir() + QStringLiteral("/sources.rcc"));
    PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    PanelParameter::getInstance()->setPanel(m_panel);
    QVERIFY2(!PanelParameter::getInstance()->getImageDir(QStringLiteral("curtain")).isEmpty(),
             "the shipped catalogue is not readable");
    const QList<std::pair<QString, QColor>> files{
        {QStringLiteral("lamp.png"), Qt::red},     {QStringLiteral("s_lamp.png"), Qt::darkRed},
        {QStringLiteral("dim.png"), Qt::green},    {QStringLiteral("scene.png"), Qt::blue},
        {QStringLiteral("s_scene.png"), Qt::darkBlue}, {QStringLiteral("cust.png"), Qt::cyan},
        {QStringLiteral("cur.png"), Qt::magenta},  {QStringLiteral("o_cur.png"), Qt::yellow},
        {QStringLiteral("c_cur.png"), Qt::gray},   {QStringLiteral("s_cur.png"), Qt::darkGray},
        {QStringLiteral("bg.png"), Qt::white},     {QStringLiteral("obg.png"), Qt::darkCyan},
        {QStringLiteral("okey.png"), Qt::darkMagenta}, {QStringLiteral("s_okey.png"), Qt::darkYellow},
        {QStringLiteral("a.png"), Qt::red},        {QStringLiteral("s_a.png"), Qt::black},
        {QStringLiteral("b.png"), Qt::blue}};
    for (const auto &f : files)
        QVERIFY(writePng(src(f.first), f.second, QSize(10 + f.first.size(), 20)));
}

void TestKnxTables::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_paths.projectDir = m_dir->path() + QStringLiteral("/main");
    for (ImageFolder f : {ImageFolder::Switch, ImageFolder::Lighting, ImageFolder::Curtain, ImageFolder::Scene,
                          ImageFolder::Customize, ImageFolder::Onescene, ImageFolder::Screensaver,
                          ImageFolder::General, ImageFolder::Catalog})
        QVERIFY(QDir().mkpath(m_paths.folder(f)));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConn);
    d.setDatabaseName(m_paths.projectDir + QStringLiteral("/panel.db"));
    QVERIFY(d.open());
}

void TestKnxTables::cleanup()
{
    // Saving and opening never ask the user anything, crafted files included.
    QCOMPARE(m_notifier.titles(), QStringList());
    m_notifier.messages.clear();
    QSqlDatabase::database(kConn, false).close();
    QSqlDatabase::removeDatabase(kConn);
    m_dir.reset();
}

Parameter_S TestKnxTables::oneSwitch(const QString &image) const
{
    Parameter_S p;
    p.panel = m_panel;
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    Switch_S s;
    s.image = image;
    p.page_s.switch_l = {{1, s}};
    return p;
}

Curtain_S TestKnxTables::ownCurtain() const
{
    Curtain_S c;
    c.main.image = src(QStringLiteral("cur.png"));
    c.part.open.image = src(QStringLiteral("o_cur.png"));
    c.part.close.image = src(QStringLiteral("c_cur.png"));
    c.part.stop.image = src(QStringLiteral("s_cur.png"));
    return c;
}

QString TestKnxTables::switchRow() const
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("select icon, width, height from switch")) || !q.next())
        return QString();
    return QStringLiteral("%1,%2,%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

bool TestKnxTables::save(const Parameter_S &p, QStringList *errors)
{
    ProjectFolder folder(m_paths.projectDir);
    ProjectWriter w(db(), p, folder, standardTableSteps(), catalogue());
    const bool ok = w.write();
    if (errors)
        *errors = w.errors() + w.imageWarnings();
    if (!ok)
        qWarning() << w.errors();
    return ok;
}

Parameter_S TestKnxTables::load()
{
    Parameter_S p;
    p.panel = m_panel;
    Panel_S panel = m_panel;
    ProjectLoader l(db(), p, panel, m_paths, standardTableSteps(), catalogue());
    if (!l.load())
        qWarning() << l.errors();
    return p;
}

// ---- codec --------------------------------------------------------------------

void TestKnxTables::float16_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("decoded");
    QTest::newRow("21.50") << 2150 << 3123 << 2150;
    QTest::newRow("-1.00") << -100 << 34716 << -100;
    QTest::newRow("20.47 fits E0") << 2047 << 2047 << 2047;
    QTest::newRow("20.48 needs E1") << 2048 << 3072 << 2048;
    QTest::newRow("40.95 rounds up twice") << 4095 << 5120 << 4096;
    QTest::newRow("-20.48 fits E0") << -2048 << 32768 << -2048;
    // -30.01 lies halfway between -30.00 and -30.02: away from zero.
    QTest::newRow("-30.01") << -3001 << (0x8000 | (1 << 11) | ((-1501) & 0x7FF)) << -3002;
    QTest::newRow("30.01") << 3001 << ((1 << 11) | 1501) << 3002;
    // One rounding from the value, not one per halving.
    QTest::newRow("81.89 nearest") << 8189 << ((2 << 11) | 2047) << 8188;
    QTest::newRow("zero") << 0 << 0 << 0;
    QTest::newRow("largest") << 2047 * 32768 << ((15 << 11) | 2047) << 2047 * 32768;
    QTest::newRow("beyond largest saturates") << 2047 * 32768 + 40000 << ((15 << 11) | 2047) << 2047 * 32768;
}

void TestKnxTables::float16()
{
    QFETCH(int, hundredths);
    QFETCH(int, word);
    QFETCH(int, decoded);
    QCOMPARE(knxcodec::encodeFloat16(hundredths), word);
    QCOMPARE(knxcodec::decodeFloat16(word), qint64(decoded));
    QCOMPARE(knxcodec::encodeTelegramValue(Length2ByteFloat, hundredths), word);
    QCOMPARE(knxcodec::decodeTelegramValue(Length2ByteFloat, word), decoded);
}

void TestKnxTables::float16RoundTripIsStable()
{
    // What a save stores, an open and a second save store again.
    for (qint64 v = -70000; v <= 70000; v += 7) {
        const int word = knxcodec::encodeFloat16(v);
        const qint64 back = knxcodec::decodeFloat16(word);
        QVERIFY2(qAbs(back - v) <= (qint64(1) << ((word >> 11) & 0xF)), qPrintable(QString::number(v)));
        QCOMPARE(knxcodec::encodeFloat16(back), word);
    }
}

void TestKnxTables::telegramValue_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("decoded");
    QTest::newRow("1 Byte 200") << 4 << 200 << 200 << 200;
    QTest::newRow("2 Byte 65000") << 5 << 65000 << 65000 << 65000;
    QTest::newRow("percent 50") << 6 << 50 << 127 << 50;
    QTest::newRow("percent 100") << 6 << 100 << 255 << 100;
    QTest::newRow("percent 1") << 6 << 1 << 2 << 1;
    QTest::newRow("signed -1") << 7 << -1 << 65535 << -1;
    QTest::newRow("signed 100") << 7 << 100 << 100 << 100;
    QTest::newRow("signed -32768") << 7 << -32768 << 32768 << -32768;
    QTest::newRow("float -1.00") << 8 << -100 << 34716 << -100;
    QTest::newRow("unknown code 9") << 9 << 1234 << 0 << 0;
}

void TestKnxTables::telegramValue()
{
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(int, decoded);
    QCOMPARE(knxcodec::encodeTelegramValue(length, value), stored);
    QCOMPARE(knxcodec::decodeTelegramValue(length, stored), decoded);
}

void TestKnxTables::percentRoundTrip()
{
    for (int v = 0; v <= 100; ++v)
        QCOMPARE(knxcodec::decodeTelegramValue(6, knxcodec::encodeTelegramValue(6, v)), v);
    QCOMPARE(knxcodec::decodeTelegramValue(6, 128), 50);
}

// Positions are stored as text of at most six significant digits.
void TestKnxTables::positionText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 120.0 << "120";
    QTest::newRow("negative") << -42.0 << "-42";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("fraction") << 33.25 << "33.25";
    QTest::newRow("largest of six digits") << 999999.0 << "999999";
    QTest::newRow("a million") << 1e6 << "1e+06";
    QTest::newRow("rounded to six digits") << 123456.7 << "123457";
}

void TestKnxTables::positionText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(num(x), text);
}

// ---- schema --------------------------------------------------------------------

void TestKnxTables::schema_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    const auto cols = [](const QString &list) {
        QStringList out;
        for (const QString &c : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << c.trimmed();
        return out;
    };
    const QString idInt = QStringLiteral("id integer,");
    QTest::newRow("language") << QStringLiteral("language")
        << cols(idInt + "scene_str text,update_str text,dimming_str text,fanspeed_str text,temperature_str text,"
                        "time_setup_str text,time_switch_str text");
    QTest::newRow("general") << QStringLiteral("general")
        << cols("long_click_time integer,background text,page_count integer,OneSceneFlag integer,"
                "interval_period integer,language_option integer,font_color text,beeper_flag integer,"
                "timeswitch_flag integer,password_enable integer,password_type integer,password_str text,"
                "operation_enable integer,operation_time integer,logic_enable integer,temp_sensor_type integer,"
                "temp_sensor_correction integer,temp_group_addr text,temp_is_send_to_bus integer,"
                "temp_send_period integer");
    QTest::newRow("panel_type") << QStringLiteral("panel_type") << cols("type text,protol integer");
    QTest::newRow("page_name") << QStringLiteral("page_name") << cols("page_number integer,page_name text");
    QTest::newRow("screen_saver") << QStringLiteral("screen_saver")
        << cols("enable integer,interval_time integer,light_level integer,saver_mode integer");
    QTest::newRow("system_setting") << QStringLiteral("system_setting")
        << cols(idInt + "obj_date_addr TEXT,obj_date_length INTEGER,obj_time_addr TEXT,obj_time_length INTEGER");
    QTest::newRow("IntelligentScene") << QStringLiteral("IntelligentScene")
        << cols(idInt + "startTime time,endTime time,sceneNumber integer,sceneName text");
    QTest::newRow("ScenarioMode") << QStringLiteral("ScenarioMode")
        << cols("PageHeader text,background text,enable_flag text,name text,icon text,x integer,y integer,"
                "width integer,height integer,GroupAddr text,nLength integer");
    QTest::newRow("time_switch_setting") << QStringLiteral("time_switch_setting")
        << cols(idInt + "switch_mode INTEGER,Sun_enable INTEGER,Mon_enable INTEGER,Tue_enable INTEGER,"
                        "Wed_enable INTEGER,Thu_enable INTEGER,Fri_enable INTEGER,Sat_enable INTEGER");
    QTest::newRow("time_switch_list") << QStringLiteral("time_switch_list")
        << cols(idInt + "send_day INTEGER,send_time TEXT,addr TEXT,length INTEGER,value INTEGER,"
                        "interval_time INTEGER,name TEXT");
    QTest::newRow("logic_function_list") << QStringLiteral("logic_function_list")
        << cols(idInt + "group_addr_A text,length_A integer,value_A integer,group_addr_B text,length_B integer,"
                        "value_B integer,initial_A integer,initial_B integer,initial_C integer,input_1_type integer,"
                        "input_2_type integer,input_3_type integer,logic_func_1_2 integer,"
                        "logic_func_3_and_1_2 integer,result_true_behaviour integer,group_addr_true_o text,"
                        "length_true_o integer,value_true_o integer,result_false_behaviour integer,"
                        "group_addr_false_o text,length_false_o integer,value_false_o integer,"
                        "send_condiction integer,send_delay integer");
    const QString head = idInt + "page integer,name text,x integer,y integer,width integer,height integer,"
                                 "icon integer,";
    QTest::newRow("switch") << QStringLiteral("switch")
        << cols(head + "length integer,group1 text,group2 text,status integer");
    QTest::newRow("light") << QStringLiteral("light")
        << cols(head + "switch_length integer,switch_group text,brightness_group text,absolute_group text,"
                       "brightness integer,switch_status integer,interval_period integer");
    QTest::newRow("scene") << QStringLiteral("scene")
        << cols(head + "length integer,group_add text,flag integer,value1 integer,value2 integer");
    QTest::newRow("customize") << QStringLiteral("customize")
        << cols(head + "addr1 text,length1 integer,value1 int,addr2 text,length2 integer,value2 int,"
                       "addr3 text,length3 integer,value3 int,num integer,addr4 text,length4 integer,value4 int,"
                       "addr5 text,length5 integer,value5 int,addr6 text,length6 integer,value6 int");
    QString curtain = idInt + "page integer,name text,flag integer,type integer,length integer,travel_addr text,"
                              "stop_addr text,value integer,x integer,y integer,width integer,height integer,"
                              "icon integer";
    for (const char *b : {"open", "close", "stop"})
        curtain += QStringLiteral(",x_%1 integer,y_%1 integer,width_%1 integer,height_%1 integer,icon_%1 integer")
                       .arg(QLatin1String(b));
    QTest::newRow("curtain") << QStringLiteral("curtain") << cols(curtain);

    QString thermo = QStringLiteral("id INTEGER,page INTEGER,x INTEGER,y INTEGER");
    const char *const ints[] = {
        "system_control_type", "heat_cool_share_object", "init_is_celsius", "init_timer_enable",
        "init_timer_period", "init_show_indoor_oudoor", "init_mode_temperature", "init_mode_scene",
        "temperature_sensor_type", "temperature_sensor_period", "temperature_sensor_correction",
        "humidity_sensor_type", "humidity_sensor_period", "humidity_sensor_correction",
        "setpoint_value_cool_comfort", "setpoint_value_cool_standby", "setpoint_value_cool_night",
        "setpoint_value_cool_protect", "setpoint_value_heat_comfort", "setpoint_value_heat_standby",
        "setpoint_value_heat_night", "setpoint_value_heat_protect", "cool_heat_distans", "pi_delay_setpoint",
        "fan_mode_auto_enable"};
    for (const char *c : ints)
        thermo += QStringLiteral(",%1 INTEGER").arg(QLatin1String(c));
    for (const char *side : {"cool", "heat"}) {
        thermo += QStringLiteral(",%1_control_type INTEGER").arg(QLatin1String(side));
        for (const char *part : {"continuous_control_para_index", "continuous_proportional_range",
                                 "continuous_reset_time", "continuous_min_value", "continuous_max_value",
                                 "continuous_variation_value", "continuous_send_period", "pwm_control_para_index",
                                 "pwm_proportional_range", "pwm_reset_time", "pwm_min_value", "pwm_max_value",
                                 "pwm_send_period"})
            thermo += QStringLiteral(",%1_%2 INTEGER").arg(QLatin1String(side), QLatin1String(part));
    }
    thermo += QStringLiteral(",share_control_type INTEGER");
    const char *const pi[] = {"control_para_index", "proportional_range", "reset_time", "min_value", "max_value"};
    for (const char *side : {"cool", "heat"})
        for (const char *part : pi)
            thermo += QStringLiteral(",share_continuous_%1_%2 INTEGER").arg(QLatin1String(side), QLatin1String(part));
    thermo += QStringLiteral(",share_continuous_variation_value INTEGER,share_continuous_send_period INTEGER");
    for (const char *side : {"cool", "heat"})
        for (const char *part : pi)
            thermo += QStringLiteral(",share_pwm_%1_%2 INTEGER").arg(QLatin1String(side), QLatin1String(part));
    thermo += QStringLiteral(",share_pwm_send_period INTEGER");
    QStringList objs{QStringLiteral("temperature_indoor_status"), QStringLiteral("temperature_outdoor_status"),
                     QStringLiteral("humidity_status"), QStringLiteral("cool_temperature_set"),
                     QStringLiteral("heat_temperature_set"), QStringLiteral("share_temperature_set")};
    for (const char *b : {"mode_cool", "mode_heat", "mode_comfort", "mode_standby", "mode_night", "mode_protect",
                          "fanspeed", "fan_mode_auto"})
        objs << QStringLiteral("button_%1_set").arg(QLatin1String(b))
             << QStringLiteral("button_%1_status").arg(QLatin1String(b));
    for (const char *s : {"cool", "heat"})
        for (const char *m : {"comfort", "standby", "night", "protect"})
            objs << QStringLiteral("obj_setpoint_status_%1_%2").arg(QLatin1String(s), QLatin1String(m));
    for (const char *s : {"cool", "heat", "share"})
        objs << QStringLiteral("obj_pi_%1_continuous_set").arg(QLatin1String(s))
             << QStringLiteral("obj_pi_%1_pwm_set").arg(QLatin1String(s));
    for (const QString &o : objs)
        thermo += QStringLiteral(",%1_addr TEXT,%1_length INTEGER,%1_value INTEGER").arg(o);
    for (const char *o : {"obj_fan_mode_manual_set", "obj_fan_mode_manual_status"})
        thermo += QStringLiteral(",%1_addr_addr TEXT,%1_length INTEGER,%1_value INTEGER").arg(QLatin1String(o));
    QTest::newRow("thermostat") << QStringLiteral("thermostat") << cols(thermo);

    QString ac = idInt + "page integer,x integer,y integer,is_celsius integer,is_auto_change integer,"
                         "auto_change_time_value integer,temperature_sensor_mode integer,temperature_correction "
                         "integer,temperature_internal_percent integer,workmode_power integer,obj_set_power_addr "
                         "text,obj_status_power_addr text,workmode_temperature integer,obj_set_settemp_addr text,"
                         "obj_status_indoortemp_addr text";
    for (const char *k : {"fanspeed", "mode"}) {
        const QString kind = QLatin1String(k);
        ac += QStringLiteral(",workmode_%1 integer,obj_set_%1_addr text").arg(kind);
        for (int i = 0; i < 4; ++i)
            ac += QStringLiteral(",obj_set_%1_value_%2 integer").arg(kind).arg(i);
        ac += QStringLiteral(",obj_status_%1_addr text").arg(kind);
        for (int i = 0; i < 4; ++i)
            ac += QStringLiteral(",obj_status_%1_value_%2 integer").arg(kind).arg(i);
    }
    ac += QStringLiteral(",obj_status_settemp_addr text");
    for (const char *k : {"heat", "cool"})
        for (int n = 16; n <= 31; ++n)
            ac += QStringLiteral(",temp_%1_%2 integer").arg(QLatin1String(k)).arg(n);
    ac += QStringLiteral(",workmode_temp_updown integer,obj_set_temp_updown_addr text");
    for (const char *k : {"set", "status"})
        for (int i = 0; i < 4; ++i)
            ac += QStringLiteral(",obj_%1_mode%2_addr text,obj_%1_mode%2_len integer,obj_%1_mode%2_val integer")
                      .arg(QLatin1String(k)).arg(i);
    QTest::newRow("ac_page") << QStringLiteral("ac_page") << cols(ac);

    QString meter = idInt + "page integer,x integer,y integer,page_count integer";
    for (int p = 0; p < 4; ++p) {
        meter += QStringLiteral(",page%1_aqi_addr text,page%1_aqi_length integer").arg(p);
        for (int f = 0; f < 4; ++f)
            meter += QStringLiteral(",page%1_function%2_id integer,page%1_function%2_addr text,"
                                    "page%1_function%2_length integer").arg(p).arg(f);
    }
    QTest::newRow("meter_air") << QStringLiteral("meter_air") << cols(meter);

    QTest::newRow("rgb_page") << QStringLiteral("rgb_page")
        << cols(idInt + "RGB_Page_page integer,RGB_Page_x integer,RGB_Page_y integer,RGB_Page_R_Dimming text,"
                        "RGB_Page_G_Dimming text,RGB_Page_B_Dimming text,RGB_Page_R_Status text,"
                        "RGB_Page_G_Status text,RGB_Page_B_Status text,RGB_obj_type integer,"
                        "RGB_addr_one_obj_set text,RGB_addr_one_obj_status text,RGB_white_channel_enable integer,"
                        "RGB_addr_white_channel_set text,RGB_addr_white_channel_status text");

    QString music = idInt + "page integer,x integer,y integer,isOpen integer,isPlay integer,mode integer,"
                            "voice_source integer,obj_power_setting_value integer,obj_set_power_addr text,"
                            "obj_status_power_addr text,obj_playstop_setting_value integer,obj_set_playstop_addr "
                            "text,obj_stauts_playstop_addr text,obj_prenext_setting_value integer,"
                            "obj_set_prenext_addr text,volum_type integer,obj_volum_setting_value integer,"
                            "volum_init integer,obj_set_volum_addr text,obj_status_volum_addr text";
    for (const char *k : {"mode", "music_format"}) {
        const QString kind = QLatin1String(k);
        music += QStringLiteral(",obj_%1_setting_value integer,obj_set_%1_addr text").arg(kind);
        for (int i = 0; i < 4; ++i)
            music += QStringLiteral(",obj_set_%1_value_%2 integer").arg(kind).arg(i);
        music += QStringLiteral(",obj_status_%1_addr text").arg(kind);
        for (int i = 0; i < 4; ++i)
            music += QStringLiteral(",obj_status_%1_value_%2 integer").arg(kind).arg(i);
    }
    QTest::newRow("background_music") << QStringLiteral("background_music") << cols(music);
}

void TestKnxTables::schema()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    Parameter_S p;
    p.panel = m_panel;
    QVERIFY(save(p));
    QStringList actual = columnsOf(db(), table);
    QCOMPARE(actual.size(), columns.size());
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual.at(i).toUpper(), columns.at(i).toUpper());

    QSqlQuery q(db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + table));
    QVERIFY(q.next());
    const int rows = q.value(0).toInt();
    const QStringList singleRow{QStringLiteral("language"), QStringLiteral("general"), QStringLiteral("panel_type"),
                                QStringLiteral("screen_saver"), QStringLiteral("system_setting"),
                                QStringLiteral("ScenarioMode"), QStringLiteral("time_switch_setting")};
    QCOMPARE(rows, singleRow.contains(table) ? 1 : 0);
}

// ---- round trip ----------------------------------------------------------------

Parameter_S TestKnxTables::fullProject()
{
    PanelParameter *cat = PanelParameter::getInstance();
    Parameter_S p;
    p.panel = m_panel;
    Page_S &pg = p.page_s;
    pg.page_l = {{1, QStringLiteral("Hall"), 2}, {2, QStringLiteral("Küche"), 0}, {3, QStringLiteral("Bad"), 5}};

    Switch_S s1;
    s1.panel = m_panel;
    s1.name = QStringLiteral("Lamp");
    s1.image = cat->getImagePath(QStringLiteral("switch"), 3);
    s1.pos = QPointF(33.5, 120);
    s1.knx.length = Length1Byte;
    s1.knx.addr = QStringLiteral("1/2/3");
    s1.knx.addr_read = QStringLiteral("1/2/4");
    Switch_S s2 = s1;
    s2.name = QStringLiteral("Own lamp");
    s2.image = src(QStringLiteral("lamp.png"));
    s2.pos = QPointF(10, 20.25);
    s2.knx.addr_read.clear();
    pg.switch_l = {{1, s1}, {2, s2}};

    Dimming_S d;
    d.name = QStringLiteral("Dimmer");
    d.image = src(QStringLiteral("dim.png"));
    d.pos = QPointF(5, 6);
    d.knx.switch_length = Length2Bit;
    d.knx.switch_group = QStringLiteral("2/0/1");
    d.knx.brightness_group = QStringLiteral("2/0/2");
    d.knx.absolute_group = QStringLiteral("2/0/3");
    d.interval_period = 17;
    Dimming_S d2 = d;
    d2.image = cat->getImagePath(QStringLiteral("dimming"), 1);
    pg.dimming_l = {{1, d2}, {3, d}};

    Curtain_S c;
    c.main.name = QStringLiteral("Blind");
    c.main.image = src(QStringLiteral("cur.png"));
    c.main.pos = QPointF(7, 8);
    c.main.length = Length1Byte;
    c.main.travel_addr = QStringLiteral("3/1/1");
    c.main.stop_addr = QStringLiteral("3/1/2");
    c.main.flag = 1;
    c.part.curtain_type = 0;
    c.part.open = {QString(), src(QStringLiteral("o_cur.png")), QPointF(1, 2)};
    c.part.close = {QString(), src(QStringLiteral("c_cur.png")), QPointF(3, 4.5)};
    c.part.stop = {QString(), src(QStringLiteral("s_cur.png")), QPointF(5, 6)};
    Curtain_S cb = c;   // built-in set, buttons of another catalogue number than the item
    const QString curtainDir = cat->getImageDir(QStringLiteral("curtain"));
    cb.main.image = curtainDir + QStringLiteral("/1.png");
    cb.part.open.image = curtainDir + QStringLiteral("/o_2.png");
    cb.part.close.image = curtainDir + QStringLiteral("/c_1.png");
    cb.part.stop.image = curtainDir + QStringLiteral("/s_0.png");
    pg.curtain_l = {{2, cb}, {2, c}};

    Scene_S sc;
    sc.name = QStringLiteral("Evening");
    sc.image = src(QStringLiteral("scene.png"));
    sc.length = Length2Byte;
    sc.group_add = QStringLiteral("4/0/1");
    sc.value1 = 12;
    sc.value2 = 34;
    sc.flag = 1;
    pg.scene_l = {{3, sc}};

    Customize_S cu;
    cu.name = QStringLiteral("Sequence");
    cu.image = src(QStringLiteral("cust.png"));
    cu.num = 4;
    const QList<std::pair<int, int>> telegrams{{Length1Bit, 1}, {Length1BytePercent, 50}, {Length2ByteSigned, -1},
                                               {Length2ByteFloat, 2150}, {Length2ByteFloat, -100}, {Length2Byte, 777}};
    for (int k = 0; k < telegrams.size(); ++k) {
        cu.telegrams[k].length = telegrams.at(k).first;
        cu.telegrams[k].value = telegrams.at(k).second;
        cu.telegrams[k].addr = QStringLiteral("5/0/%1").arg(k + 1);
    }
    pg.custom_l = {{1, cu}};

    Thermostat_S t;
    t.pos = QPointF(0, 12.5);
    t.system_control_type = 2;
    t.heat_cool_share_object = 1;
    fillInts(t.temperature_sensor, 10);
    fillInts(t.humidity_sensor, 20);
    fillInts(t.init, 30);
    fillInts(t.setpoint, 200);
    fillInts(t.heat_control, 400);
    fillInts(t.cool_control, 500);
    fillInts(t.share_control, 600);
    int n = 0;
    const auto next = [&n](int length) { ++n; return obj(QStringLiteral("6/%1/%2").arg(n / 200).arg(n % 200), length, n); };
    t.measure_obj = {next(5), next(5), next(5)};
    t.setpoint_obj = {next(5), next(1), next(2)};
    ThermoButtonObj_S &b = t.button_obj;
    for (KnxObjPair_S *pair : {&b.cool, &b.heat, &b.comfort, &b.standby, &b.night, &b.protect, &b.fanspeed,
                               &b.fan_auto, &b.fan_manual})
        *pair = {next(4), next(0)};
    ThermoSetpointStatusObj_S &ss = t.setpoint_status_obj;
    for (KnxObj_S *o : {&ss.cool_comfort, &ss.cool_standby, &ss.cool_night, &ss.cool_protect, &ss.heat_comfort,
                        &ss.heat_standby, &ss.heat_night, &ss.heat_protect})
        *o = next(5);
    for (KnxObj_S &o : t.pi_obj)
        o = next(4);
    t.pi_obj[PiCoolPwm].length = 9;   // outside every length list: kept as it is
    t.cool_heat_distans = 35;
    t.pi_delay_setpoint = 7;
    t.fan_mode_auto_enable = 0;
    pg.thermostat_l = {{2, t}};

    Aircondiction a;
    a.pos = QPointF(100.25, 100);
    a.is_celsius = 0;
    a.is_auto_change = 0;
    a.auto_change_time_value = 45;
    a.temperature_sensor_mode = 1;
    a.temperature_correction = -15;
    a.temperature_internal_percent = 70;
    a.power = {1, QStringLiteral("7/0/1"), QStringLiteral("7/0/2")};
    a.temperature.workmode_temperature = 2;
    a.temperature.workmode_temp_updown = 1;
    a.temperature.obj_set_temp_updown_addr = QStringLiteral("7/1/1");
    a.temperature.obj_set_settemp_addr = QStringLiteral("7/1/2");
    a.temperature.obj_status_settemp_addr = QStringLiteral("7/1/3");
    a.temperature.obj_status_indoortemp_addr = QStringLiteral("7/1/4");
    for (int k = 0; k < 16; ++k) {
        a.temperature.temp_heat[k] = 100 + k;
        a.temperature.temp_cool[k] = 200 - k;
    }
    a.fanspeed = {1, QStringLiteral("7/2/1"), {9, 8, 7, 6}, QStringLiteral("7/2/2"), {5, 4, 3, 2}};
    a.mode = {2, QStringLiteral("7/3/1"), {19, 18, 17, 16}, QStringLiteral("7/3/2"), {15, 14, 13, 12}};
    for (int k = 0; k < 4; ++k)
        a.mode_obj[k] = {obj(QStringLiteral("7/4/%1").arg(k), k, 10 + k), obj(QStringLiteral("7/5/%1").arg(k), 5 - k, 20 + k)};
    pg.aircondiction_l = {{1, a}, {3, Aircondiction()}};

    Background_Music m;
    m.pos = QPointF(96.5, 3);
    m.isOpen = 1;
    m.isPlay = 1;
    m.mode = 3;
    m.voice_source = 2;
    m.power = {1, QStringLiteral("8/0/1"), QStringLiteral("8/0/2")};
    m.playstop = {1, QStringLiteral("8/0/3"), QStringLiteral("8/0/4")};
    m.obj_prenext_setting_value = 1;
    m.obj_set_prenext_addr = QStringLiteral("8/0/5");
    m.volume_obj = {1, 1, 9, QStringLiteral("8/0/6"), QStringLiteral("8/0/7")};
    m.mode_obj = {1, QStringLiteral("8/1/1"), {4, 3, 2, 1}, QStringLiteral("8/1/2"), {8, 7, 6, 5}};
    m.music_format_obj = {1, QStringLiteral("8/2/1"), {14, 13, 12, 11}, QStringLiteral("8/2/2"), {18, 17, 16, 15}};
    pg.bgmusic_l = {{2, m}, {1, Background_Music()}};

    AirMeter_S am;
    am.pos = QPointF(1, 1);
    am.page_num = 4;
    for (int p = 0; p < 4; ++p) {
        am.pages[p].aqi_addr = QStringLiteral("9/%1/0").arg(p);
        am.pages[p].aqi_length = p;
        for (int f = 0; f < 4; ++f)
            am.pages[p].functions[f] = {(p + f) % 5, QStringLiteral("9/%1/%2").arg(p).arg(f + 1), f + 1};
    }
    AirMeter_S am2 = am;
    am2.page_num = 2;
    am2.pages[2] = AirMeterPage_S();   // not in use: not stored, opens as a new page
    am2.pages[3] = AirMeterPage_S();
    pg.airmeter_l = {{3, am}, {2, am2}};

    Rgb_knx r;
    r.pos = QPointF(2, 3);
    r.obj_type = 1;
    r.r_dimming = QStringLiteral("10/0/1");
    r.g_dimming = QStringLiteral("10/0/2");
    r.b_dimming = QStringLiteral("10/0/3");
    r.r_status = QStringLiteral("10/0/4");
    r.g_status = QStringLiteral("10/0/5");
    r.b_status = QStringLiteral("10/0/6");
    r.one_obj_set = QStringLiteral("10/0/7");
    r.one_obj_status = QStringLiteral("10/0/8");
    r.white_channel_enable = 0;
    r.white_channel_set = QStringLiteral("10/0/9");
    r.white_channel_status = QStringLiteral("10/0/10");
    pg.rgb_l = {{1, r}, {3, r}, {1, Rgb_knx()}};

    General_S &g = p.general_s;
    GeneralCommon_S &c0 = g.general;
    c0.long_click_time = 15;
    c0.general_backgound = src(QStringLiteral("bg.png"));
    c0.screen_saver = {1, 120, 80, 2};
    c0.interval_period = 7;
    c0.font_color = QStringLiteral("#12ab34");
    c0.beeper_flag = 0;
    c0.language_option = 3;
    c0.language = {QStringLiteral("Szene speichern?"), QStringLiteral("b"), QStringLiteral("c"),
                   QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};
    c0.timeswitch_flag = 0;
    c0.obj_time_length = 6;
    c0.obj_time_addr = QStringLiteral("11/0/1");
    c0.obj_date_length = 3;
    c0.obj_date_addr = QStringLiteral("11/0/2");
    c0.operation_enable = 1;
    c0.operation_time = 99;
    c0.password_enable = 1;
    c0.password_type = 1;
    c0.password_str = QStringLiteral("0042");
    c0.logic_enable = 1;
    for (int i = 0; i < 2; ++i) {
        Logic_Function f;
        f.inputs = {QStringLiteral("12/0/%1").arg(i), 1 + i, 2 + i, QStringLiteral("12/1/%1").arg(i), 3 + i, 4 + i};
        f.initial_A = 0; f.initial_B = 1; f.initial_C = 5; f.input_1_type = 2; f.input_2_type = 4;
        f.input_3_type = 6; f.logic_func_1_2 = 2; f.logic_func_3_and_1_2 = 7; f.result_true_behaviour = 0;
        f.group_addr_true_o = QStringLiteral("12/2/%1").arg(i);
        f.length_true_o = 5; f.value_true_o = 300 + i; f.result_false_behaviour = 1;
        f.group_addr_false_o = QStringLiteral("12/3/%1").arg(i);
        f.length_false_o = 4; f.value_false_o = -2; f.send_condiction = 2; f.send_delay = 600;
        c0.logic_function_l << f;
    }
    c0.temp_sensor_type = 1;
    c0.temp_sensor_correction = -30;
    c0.temp_group_addr = QStringLiteral("13/0/1");
    c0.temp_is_send_to_bus = 1;
    c0.temp_send_period = 150;

    g.onekey.panel = m_panel;
    g.onekey.name = QStringLiteral("All off");
    g.onekey.length = 5;
    g.onekey.GroupAddr = QStringLiteral("14/0/1");
    g.onekey.PageHeader = QStringLiteral("Scenes");
    g.onekey.enable_flag = 0;
    g.onekey.icon = src(QStringLiteral("okey.png"));
    g.onekey.onekey_backgound = src(QStringLiteral("obg.png"));
    g.onekey.pos = QPointF(120, 45.5);
    g.time_info_l = {{QTime(0, 0), QTime(7, 59), 1, QStringLiteral("Night")},
                     {QTime(8, 0), QTime(17, 59), 2, QStringLiteral("Day")},
                     {QTime(18, 0), QTime(23, 59), 63, QStringLiteral("Evening")}};
    DataTimeswitchStru &ts = g.timeswitch_data;
    ts.switch_mode = 1;
    ts.Mon_enable = 1; ts.Tue_enable = 0; ts.Wed_enable = 1; ts.Thu_enable = 0;
    ts.Fri_enable = 1; ts.Sat_enable = 1; ts.Sun_enable = 0;
    ts.node_l = {{7, QStringLiteral("06:30"), QStringLiteral("Wake"), QStringLiteral("15/0/1"), 4, 200, 5},
                 {0, QStringLiteral("22:15"), QStringLiteral("Sleep"), QStringLiteral("15/0/2"), 0, 1, 100}};
    return p;
}

void TestKnxTables::roundTrip()
{
    const Parameter_S saved = fullProject();
    QStringList problems;
    QVERIFY(save(saved, &problems));
    QCOMPARE(problems, QStringList());
    const QStringList firstDump = tabledump::dump(db());
    const Parameter_S opened = load();

    // Files chosen by the user open as their copies inside the project.
    Parameter_S expected = saved;
    Page_S &pg = expected.page_s;
    pg.switch_l[1].node.image = proj(QStringLiteral("images/switch/101.png"));
    pg.dimming_l[1].node.image = proj(QStringLiteral("images/lighting/101.png"));
    Curtain_S &c = pg.curtain_l[1].node;
    c.main.image = proj(QStringLiteral("images/curtain/101.png"));
    c.part.open.image = proj(QStringLiteral("images/curtain/o_101.png"));
    c.part.close.image = proj(QStringLiteral("images/curtain/c_101.png"));
    c.part.stop.image = proj(QStringLiteral("images/curtain/s_101.png"));
    pg.scene_l[0].node.image = proj(QStringLiteral("images/scene/100.png"));
    pg.custom_l[0].node.image = proj(QStringLiteral("images/customize/100.png"));
    expected.general_s.general.general_backgound = proj(QStringLiteral("images/general/100.png"));
    expected.general_s.onekey.icon = proj(QStringLiteral("images/onescene/100.png"));
    expected.general_s.onekey.onekey_backgound = proj(QStringLiteral("images/onescene/b_100.png"));

    QCOMPARE(dumpPage(opened.page_s), dumpPage(expected.page_s));
    QCOMPARE(dumpGeneral(opened.general_s), dumpGeneral(expected.general_s));

    const QList<std::pair<QString, QString>> copies{
        {QStringLiteral("lamp.png"), QStringLiteral("images/switch/101.png")},
        {QStringLiteral("s_lamp.png"), QStringLiteral("images/switch/s_101.png")},
        {QStringLiteral("dim.png"), QStringLiteral("images/lighting/101.png")},
        {QStringLiteral("cur.png"), QStringLiteral("images/curtain/101.png")},
        {QStringLiteral("o_cur.png"), QStringLiteral("images/curtain/o_101.png")},
        {QStringLiteral("c_cur.png"), QStringLiteral("images/curtain/c_101.png")},
        {QStringLiteral("s_cur.png"), QStringLiteral("images/curtain/s_101.png")},
        {QStringLiteral("scene.png"), QStringLiteral("images/scene/100.png")},
        {QStringLiteral("s_scene.png"), QStringLiteral("images/scene/s_100.png")},
        {QStringLiteral("cust.png"), QStringLiteral("images/customize/100.png")},
        {QStringLiteral("bg.png"), QStringLiteral("images/general/100.png")},
        {QStringLiteral("obg.png"), QStringLiteral("images/onescene/b_100.png")},
        {QStringLiteral("okey.png"), QStringLiteral("images/onescene/100.png")},
        {QStringLiteral("s_okey.png"), QStringLiteral("images/onescene/s_100.png")}};
    for (const auto &cp : copies)
        QVERIFY2(fileBytes(src(cp.first)) == fileBytes(proj(cp.second)), qPrintable(cp.second));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/100.png"))));   // built-in icon: no copy
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/lighting/s_101.png"))));

    // Controls that carry no name column open with their fixed names and the project's panel.
    QCOMPARE(opened.page_s.thermostat_l.first().node.name, QString());
    QCOMPARE(opened.page_s.airmeter_l.first().node.name, QStringLiteral("Air meter"));
    QCOMPARE(opened.page_s.bgmusic_l.first().node.name, QStringLiteral("Background_music"));
    QCOMPARE(opened.page_s.aircondiction_l.first().node.name, QStringLiteral("Aircondiction"));
    QCOMPARE(opened.page_s.rgb_l.first().node.name, QStringLiteral("Rgb Dimming"));
    QCOMPARE(opened.page_s.switch_l.first().node.panel.panel_size, m_panel.panel_size);
    const QStringList names{opened.page_s.curtain_l.first().node.part.open.name,
                            opened.page_s.curtain_l.first().node.part.close.name,
                            opened.page_s.curtain_l.first().node.part.stop.name};
    QCOMPARE(names, (QStringList{QStringLiteral("open"), QStringLiteral("close"), QStringLiteral("stop")}));

    // Saving what was opened gives the same database again.
    QVERIFY(save(opened));
    QCOMPARE(tabledump::dump(db()), firstDump);
}

void TestKnxTables::columnsHoldTheirFields_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    const auto row = [](const char *table, int r, const char *column, const QString &value) {
        QTest::addRow("%s.%s[%d]", table, column, r) << QString::fromLatin1(table) << r << QString::fromLatin1(column)
                                                      << value;
    };
    // Places where the table's column order differs from the record's.
    row("thermostat", 0, "y", QStringLiteral("12.5"));
    row("thermostat", 0, "init_is_celsius", QStringLiteral("31"));
    row("thermostat", 0, "temperature_sensor_correction", QStringLiteral("17"));
    row("thermostat", 0, "setpoint_value_heat_comfort", QStringLiteral("213"));
    row("thermostat", 0, "cool_heat_distans", QStringLiteral("35"));
    row("thermostat", 0, "fan_mode_auto_enable", QStringLiteral("0"));
    row("thermostat", 0, "cool_control_type", QStringLiteral("501"));
    row("thermostat", 0, "heat_control_type", QStringLiteral("401"));
    row("thermostat", 0, "share_continuous_heat_control_para_index", QStringLiteral("604"));
    row("thermostat", 0, "share_continuous_cool_control_para_index", QStringLiteral("619"));
    row("thermostat", 0, "cool_temperature_set_addr", QStringLiteral("6/0/5"));
    row("thermostat", 0, "heat_temperature_set_addr", QStringLiteral("6/0/4"));
    row("thermostat", 0, "obj_setpoint_status_heat_comfort_addr", QStringLiteral("6/0/29"));
    row("thermostat", 0, "obj_pi_heat_continuous_set_addr", QStringLiteral("6/0/33"));
    row("thermostat", 0, "obj_pi_cool_continuous_set_addr", QStringLiteral("6/0/35"));
    row("thermostat", 0, "obj_pi_cool_pwm_set_length", QStringLiteral("9"));
    row("thermostat", 0, "obj_fan_mode_manual_set_addr_addr", QStringLiteral("6/0/23"));
    row("thermostat", 0, "obj_fan_mode_manual_status_value", QStringLiteral("24"));
    row("ac_page", 0, "id", QStringLiteral("0"));
    row("ac_page", 1, "id", QStringLiteral("1"));
    row("ac_page", 0, "x", QStringLiteral("100.25"));
    row("ac_page", 0, "obj_status_settemp_addr", QStringLiteral("7/1/3"));
    row("ac_page", 0, "obj_set_fanspeed_value_3", QStringLiteral("6"));
    row("ac_page", 0, "temp_heat_16", QStringLiteral("100"));
    row("ac_page", 0, "temp_cool_31", QStringLiteral("185"));
    row("ac_page", 0, "obj_set_mode0_addr", QStringLiteral("7/4/0"));
    row("ac_page", 0, "obj_status_mode3_len", QStringLiteral("2"));
    row("ac_page", 0, "obj_status_mode3_val", QStringLiteral("23"));
    row("switch", 0, "group1", QStringLiteral("1/2/3"));
    row("switch", 0, "group2", QStringLiteral("1/2/4"));
    row("switch", 0, "x", QStringLiteral("33.5"));
    row("switch", 0, "icon", QStringLiteral("3"));
    row("switch", 1, "icon", QStringLiteral("101"));
    row("switch", 1, "width", QStringLiteral("18"));   // the chosen file's own size
    row("light", 0, "brightness_group", QStringLiteral("2/0/2"));
    row("light", 0, "absolute_group", QStringLiteral("2/0/3"));
    row("light", 1, "interval_period", QStringLiteral("17"));
    row("curtain", 0, "icon", QStringLiteral("1"));
    row("curtain", 0, "icon_open", QStringLiteral("2"));
    row("curtain", 0, "icon_stop", QStringLiteral("0"));
    row("curtain", 0, "type", QStringLiteral("0"));
    row("curtain", 1, "icon_close", QStringLiteral("101"));
    row("curtain", 1, "y_close", QStringLiteral("4.5"));
    row("scene", 0, "flag", QStringLiteral("1"));
    row("scene", 0, "value1", QStringLiteral("12"));
    row("scene", 0, "value2", QStringLiteral("34"));
    row("customize", 0, "num", QStringLiteral("4"));
    row("customize", 0, "value2", QStringLiteral("127"));
    row("customize", 0, "value3", QStringLiteral("65535"));
    row("customize", 0, "value4", QStringLiteral("3123"));
    row("customize", 0, "addr4", QStringLiteral("5/0/4"));
    row("time_switch_setting", 0, "Sun_enable", QStringLiteral("0"));
    row("time_switch_setting", 0, "Mon_enable", QStringLiteral("1"));
    row("time_switch_setting", 0, "Tue_enable", QStringLiteral("0"));
    row("time_switch_list", 0, "addr", QStringLiteral("15/0/1"));
    row("time_switch_list", 0, "name", QStringLiteral("Wake"));
    row("time_switch_list", 1, "id", QStringLiteral("2"));
    row("system_setting", 0, "obj_date_addr", QStringLiteral("11/0/2"));
    row("system_setting", 0, "obj_date_length", QStringLiteral("3"));
    row("system_setting", 0, "obj_time_length", QStringLiteral("6"));
    row("logic_function_list", 1, "id", QStringLiteral("1"));
    row("logic_function_list", 1, "initial_C", QStringLiteral("5"));
    row("logic_function_list", 1, "group_addr_false_o", QStringLiteral("12/3/1"));
    row("background_music", 0, "id", QStringLiteral("1"));
    row("background_music", 0, "obj_stauts_playstop_addr", QStringLiteral("8/0/4"));
    row("background_music", 0, "volum_init", QStringLiteral("9"));
    row("background_music", 0, "obj_set_music_format_value_0", QStringLiteral("14"));
    row("meter_air", 0, "id", QStringLiteral("1"));
    row("meter_air", 0, "page1_function2_addr", QStringLiteral("9/1/3"));
    row("meter_air", 1, "page_count", QStringLiteral("2"));
    row("meter_air", 1, "page2_aqi_addr", QStringLiteral("0"));
    row("rgb_page", 2, "id", QStringLiteral("2"));
    row("rgb_page", 0, "RGB_Page_G_Status", QStringLiteral("10/0/5"));
    row("rgb_page", 0, "RGB_addr_white_channel_set", QStringLiteral("10/0/9"));
    row("general", 0, "background", QStringLiteral("100"));
    row("general", 0, "page_count", QStringLiteral("3"));
    row("general", 0, "password_str", QStringLiteral("0042"));
    row("general", 0, "language_option", QStringLiteral("3"));
    row("language", 0, "id", QStringLiteral("3"));
    row("ScenarioMode", 0, "y", QStringLiteral("45.5"));
    row("ScenarioMode", 0, "background", QStringLiteral("100"));
    row("ScenarioMode", 0, "icon", QStringLiteral("100"));
    row("ScenarioMode", 0, "width", QStringLiteral("18"));
    row("ScenarioMode", 0, "nLength", QStringLiteral("5"));
    row("IntelligentScene", 2, "startTime", QStringLiteral("18:00"));
    row("page_name", 1, "page_name", QStringLiteral("Küche"));
}

void TestKnxTables::columnsHoldTheirFields()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QVERIFY(save(fullProject()));
    QSqlQuery q(db());
    QVERIFY2(q.exec(QStringLiteral("select %1 from %2 limit 1 offset %3").arg(column, table).arg(row)),
             qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), value);
}

// A stored page count of 0 (a foreign or hand-edited file) still shows and
// binds page 1; the first page's columns are written and must come back.
void TestKnxTables::meterWithoutPageCountKeepsItsFirstPage()
{
    Parameter_S p;
    p.panel = m_panel;
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    AirMeter_S m;
    m.page_num = 0;
    m.pages[0].aqi_addr = QStringLiteral("1/2/3");
    m.pages[0].functions[1].addr = QStringLiteral("1/2/4");
    p.page_s.airmeter_l = {{1, m}};
    QVERIFY(save(p));
    const AirMeter_S opened = load().page_s.airmeter_l.value(0).node;
    QCOMPARE(opened.page_num, 0);
    QCOMPARE(opened.pages.value(0).aqi_addr, QStringLiteral("1/2/3"));
    QCOMPARE(opened.pages.value(0).functions.value(1).addr, QStringLiteral("1/2/4"));
}

void TestKnxTables::newControlsRows()
{
    PanelParameter *cat = PanelParameter::getInstance();
    Parameter_S p;
    p.panel = m_panel;
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    Customize_S cu = newCustomize(m_panel, QStringLiteral("C"), cat->getDefaultCustomizeIcon());
    cu.telegrams[2] = {9, QStringLiteral("1/1/1"), 77};   // unknown length code
    p.page_s.custom_l = {{1, cu}};
    p.page_s.bgmusic_l = {{1, Background_Music()}};
    p.page_s.airmeter_l = {{1, AirMeter_S()}};
    p.page_s.scene_l = {{1, newScene(m_panel, QStringLiteral("S"), cat->getImagePath(QStringLiteral("scene"), 2))}};
    p.general_s.time_info_l = {{QTime(0, 0), QTime(23, 59), 0, QString()}};
    QVERIFY(save(p));

    const auto row = [this](const QString &sql) {
        QSqlQuery q(db());
        QStringList out;
        if (q.exec(sql) && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(row(QStringLiteral("select * from background_music")),
             QStringLiteral("1,1,0,0,0,0,0,0,0,,,0,,,0,,0,0,5,,,0,,0,1,2,3,,0,1,2,3,0,,0,1,2,3,,0,1,2,3"));
    QCOMPARE(row(QStringLiteral("select page_count, page0_aqi_length, page0_function3_id, page1_aqi_addr, "
                                "page3_function3_length from meter_air")),
             QStringLiteral("1,5,4,0,0"));
    QCOMPARE(row(QStringLiteral("select length3, value3, num from customize")), QStringLiteral("9,0,1"));
    QCOMPARE(row(QStringLiteral("select icon, flag, value1, value2 from scene")), QStringLiteral("2,0,0,0"));
    QCOMPARE(row(QStringLiteral("select id, startTime, endTime from IntelligentScene")),
             QStringLiteral("1,00:00,23:59"));
    QCOMPARE(row(QStringLiteral("select id, typeof(obj_date_length) from system_setting")),
             QStringLiteral("0,integer"));
    QCOMPARE(row(QStringLiteral("select OneSceneFlag, typeof(OneSceneFlag), page_count from general")),
             QStringLiteral(",text,1"));
    QCOMPARE(row(QStringLiteral("select type, protol from panel_type")), QStringLiteral("0,0"));
}

void TestKnxTables::imagesMoveWithTheirControls()
{
    // Save two switches with files, open, swap their order and save again:
    // each control keeps its own picture and no stale state image survives.
    Parameter_S p;
    p.panel = m_panel;
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    Switch_S a;
    a.image = src(QStringLiteral("a.png"));   // with state image s_a.png
    Switch_S b;
    b.image = src(QStringLiteral("b.png"));   // without state image
    b.name = QStringLiteral("b");
    p.page_s.switch_l = {{1, a}, {1, b}};
    QVERIFY(save(p));

    Parameter_S opened = load();
    QCOMPARE(opened.page_s.switch_l.size(), 2);
    opened.page_s.switch_l.swapItemsAt(0, 1);
    QVERIFY(save(opened));

    const Parameter_S again = load();
    QCOMPARE(again.page_s.switch_l.at(0).node.name, QStringLiteral("b"));
    QCOMPARE(fileBytes(again.page_s.switch_l.at(0).node.image), fileBytes(src(QStringLiteral("b.png"))));
    QCOMPARE(fileBytes(again.page_s.switch_l.at(1).node.image), fileBytes(src(QStringLiteral("a.png"))));
    QCOMPARE(fileBytes(proj(QStringLiteral("images/switch/s_101.png"))), fileBytes(src(QStringLiteral("s_a.png"))));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/s_100.png"))));
}

void TestKnxTables::missingUserImageIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    // Neither is read nor waited on: they are missing pictures too.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
}

void TestKnxTables::missingUserImageIsReported()
{
    QFETCH(QString, kind);
    const QString name = QStringLiteral("gone-%1.png").arg(kind);
    const QString fifo = m_dir->filePath(QStringLiteral("fifo"));
    if (kind != "missing")
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == "fifo")
        QVERIFY(QFile::rename(fifo, src(name)));
    if (kind == "link")
        QVERIFY(QFile::link(fifo, src(name)));
    const auto gone = qScopeGuard([&] { QFile::remove(src(name)); });
    FifoWatchdog watchdog({kind == "fifo" ? src(name) : fifo});
    // A state image left by an earlier save must not outlive its icon.
    QVERIFY(writePng(proj(QStringLiteral("images/switch/s_100.png")), Qt::red));
    // Two switches name the file: it is named once.
    Parameter_S p = oneSwitch(src(name));
    p.page_s.switch_l.append(p.page_s.switch_l.first());
    QStringList problems;
    QVERIFY(save(p, &problems));
    QVERIFY2(!watchdog.stop(), "the save waited on the FIFO");
    QVERIFY2(problems.join(QLatin1Char('\n')).count(name) == 1, qPrintable(problems.join(' ')));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/100.png"))));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/s_100.png"))));
    QCOMPARE(switchRow(), QStringLiteral("100,") + defaultSize(PanelParameter::getInstance()->getDefaultSwitchIcon()));
    QCOMPARE(load().page_s.switch_l.first().node.image, proj(QStringLiteral("images/switch/100.png")));
}

void TestKnxTables::missingPicturesKeepTheirPathAndASize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("deleted");   // project files removed before the open
    QTest::addColumn<QString>("kept");           // the picture the control names after the open
    QTest::addColumn<QString>("columns");        // table, then its picture, width and height columns
    QTest::newRow("switch and its twin") << "switch" << QStringList{"switch/100.png", "switch/s_100.png"}
                                         << "switch/100.png" << "switch icon width height";
    QTest::newRow("dimmer") << "dimming" << QStringList{"lighting/100.png"} << "lighting/100.png"
                            << "light icon width height";
    QTest::newRow("scene and its twin") << "scene" << QStringList{"scene/100.png", "scene/s_100.png"}
                                        << "scene/100.png" << "scene icon width height";
    QTest::newRow("custom control") << "custom" << QStringList{"customize/100.png"} << "customize/100.png"
                                    << "customize icon width height";
    QTest::newRow("curtain") << "curtain" << QStringList{"curtain/100.png"} << "curtain/100.png"
                             << "curtain icon width height";
    QTest::newRow("curtain's open button") << "open" << QStringList{"curtain/o_100.png"} << "curtain/o_100.png"
                                           << "curtain icon_open width_open height_open";
    QTest::newRow("curtain's stop button") << "stop" << QStringList{"curtain/s_100.png"} << "curtain/s_100.png"
                                           << "curtain icon_stop width_stop height_stop";
}

// A control whose picture files are gone keeps naming its picture (the
// window shows a marked stand-in), and a save stores it with the size of
// the picture standing in, never 0 x 0, says it could not copy it, and
// opens again naming the same picture.
void TestKnxTables::missingPicturesKeepTheirPathAndASize()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, deleted);
    QFETCH(QString, kept);
    QFETCH(QString, columns);
    PanelParameter *cat = PanelParameter::getInstance();
    Parameter_S p;
    p.panel = m_panel;
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    QString standIn;
    // One control of the kind, its picture chosen from the user's folder.
    const auto add = [&](auto &list, const QString &picture, const QString &kindDefault) {
        list.resize(1);
        list[0].page_num = 1;
        list[0].node.image = src(picture);
        standIn = kindDefault;
    };
    if (kind == "switch") {
        add(p.page_s.switch_l, QStringLiteral("lamp.png"), cat->getDefaultSwitchIcon());
    } else if (kind == "dimming") {
        add(p.page_s.dimming_l, QStringLiteral("dim.png"), cat->getDefaultDimmingIcon());
    } else if (kind == "scene") {
        add(p.page_s.scene_l, QStringLiteral("scene.png"), cat->getDefaultSceneIcon());
    } else if (kind == "custom") {
        add(p.page_s.custom_l, QStringLiteral("cust.png"), cat->getDefaultCustomizeIcon());
    } else {
        p.page_s.curtain_l = {{1, ownCurtain()}};
        standIn = kind == "open"   ? cat->getDefaultCurtainOpenIcon()
                  : kind == "stop" ? cat->getDefaultCurtainStopIcon()
                                   : cat->getDefaultCurtainIcon();
    }
    QVERIFY(save(p));
    for (const QString &file : deleted)
        QVERIFY(QFile::remove(proj(QStringLiteral("images/") + file)));
    const QString keptPath = proj(QStringLiteral("images/") + kept);

    const auto pictureOf = [&kind](Parameter_S &opened) -> QString & {
        Page_S &pg = opened.page_s;
        if (kind == "switch")
            return pg.switch_l[0].node.image;
        if (kind == "dimming")
            return pg.dimming_l[0].node.image;
        if (kind == "scene")
            return pg.scene_l[0].node.image;
        if (kind == "custom")
            return pg.custom_l[0].node.image;
        Curtain_S &c = pg.curtain_l[0].node;
        return kind == "open" ? c.part.open.image : kind == "stop" ? c.part.stop.image : c.main.image;
    };
    Parameter_S opened = load();
    QCOMPARE(pictureOf(opened), keptPath);

    QStringList problems;
    QVERIFY(save(opened, &problems));
    QVERIFY2(problems.contains(keptPath), qPrintable(problems.join(' ')));
    const QStringList c = columns.split(QLatin1Char(' '));
    QSqlQuery q(db());
    QVERIFY(q.exec(QStringLiteral("select %1, %2, %3 from %4").arg(c.at(1), c.at(2), c.at(3), c.at(0))) && q.next());
    QCOMPARE(QStringLiteral("%1,%2,%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()),
             QStringLiteral("100,") + defaultSize(standIn));

    Parameter_S again = load();
    QCOMPARE(pictureOf(again), keptPath);
    // The pictures that are there stay where they were.
    if (kind == "open")
        QCOMPARE(again.page_s.curtain_l[0].node.main.image, proj(QStringLiteral("images/curtain/100.png")));
}

// A save numbers the pictures anew: a control whose picture is missing
// takes a number another control's picture had, and must not show that
// picture after the next open.
void TestKnxTables::missingPictureLeavesNoOtherPictureInItsPlace()
{
    Parameter_S p = oneSwitch(src(QStringLiteral("a.png")));
    Switch_S second;
    second.image = src(QStringLiteral("lamp.png"));
    p.page_s.switch_l.append({1, second});
    QVERIFY(save(p));
    QVERIFY(QFile::exists(proj(QStringLiteral("images/switch/100.png"))));
    QVERIFY(QFile::remove(proj(QStringLiteral("images/switch/101.png"))));
    QVERIFY(QFile::remove(proj(QStringLiteral("images/switch/s_101.png"))));

    Parameter_S opened = load();
    opened.page_s.switch_l.removeFirst();   // the second switch comes first
    QStringList problems;
    QVERIFY(save(opened, &problems));
    QVERIFY2(problems.contains(proj(QStringLiteral("images/switch/101.png"))), qPrintable(problems.join(' ')));
    // It keeps its missing picture's number: nothing stands in its place.
    QCOMPARE(switchRow().section(QLatin1Char(','), 0, 0), QStringLiteral("101"));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/101.png"))));
    QVERIFY(!QFile::exists(proj(QStringLiteral("images/switch/s_101.png"))));
    const Parameter_S again = load();
    QCOMPARE(again.page_s.switch_l.size(), 1);
    QCOMPARE(again.page_s.switch_l.first().node.image, proj(QStringLiteral("images/switch/101.png")));
}

void TestKnxTables::missingPictureKeepsItsNumber_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("missing");   // below images/, of the third control
    QTest::addColumn<QString>("column");    // its number's column
    QTest::newRow("switch") << "switch" << "switch/102.png" << "icon";
    QTest::newRow("dimmer") << "light" << "lighting/102.png" << "icon";
    QTest::newRow("scene") << "scene" << "scene/102.png" << "icon";
    QTest::newRow("custom control") << "customize" << "customize/102.png" << "icon";
    QTest::newRow("curtain") << "curtain" << "curtain/102.png" << "icon";
    QTest::newRow("curtain's open button") << "curtain" << "curtain/o_102.png" << "icon_open";
}

// A project picture deleted while the project was closed keeps its number
// through saves that renumber the other controls, is named once at each,
// and shows again once the file is put back.
void TestKnxTables::missingPictureKeepsItsNumber()
{
    QFETCH(QString, kind);
    QFETCH(QString, missing);
    QFETCH(QString, column);
    // Controls of the kind with pictures of the user's, put first or last.
    const auto addControls = [&](Page_S &pg, int count, bool atFront) {
        const auto put = [&](auto &list, auto record) {
            for (int i = 0; i < count; ++i)
                list.insert(atFront ? 0 : list.size(), {1, record});
        };
        const auto own = [&](auto record, const char *picture) {
            record.image = src(QLatin1String(picture));
            return record;
        };
        if (kind == "switch")
            put(pg.switch_l, own(Switch_S(), "a.png"));
        else if (kind == "light")
            put(pg.dimming_l, own(Dimming_S(), "a.png"));
        else if (kind == "scene")
            put(pg.scene_l, own(Scene_S(), "a.png"));
        else if (kind == "customize")
            put(pg.custom_l, own(Customize_S(), "cust.png"));
        else
            put(pg.curtain_l, ownCurtain());
    };
    const auto numbers = [&] {
        QStringList values;
        QSqlQuery q(db());
        if (q.exec(QStringLiteral("select %1 from %2 order by id").arg(column, kind)))
            while (q.next())
                values << q.value(0).toString();
        return values;
    };
    const QString file = proj(QStringLiteral("images/") + missing);
    const QString source = src(kind == "customize" ? QStringLiteral("cust.png")
                               : kind == "curtain" ? QFileInfo(file).fileName().startsWith("o_")
                                                         ? QStringLiteral("o_cur.png")
                                                         : QStringLiteral("cur.png")
                                                   : QStringLiteral("a.png"));
    Parameter_S p = oneSwitch(QString());
    p.page_s.switch_l.clear();
    addControls(p.page_s, 3, false);
    QVERIFY(save(p));
    QCOMPARE(numbers(), (QStringList{"100", "101", "102"}));
    QVERIFY(QFile::remove(file));

    // Two controls put before it, twice: its number stays, the others' differ from it.
    for (int round = 0; round < 2; ++round) {
        Parameter_S opened = load();
        addControls(opened.page_s, 2, true);
        QStringList problems;
        QVERIFY(save(opened, &problems));
        QCOMPARE(problems, QStringList{file});
        const QStringList now = numbers();
        QCOMPARE(now.size(), 5 + 2 * round);
        QCOMPARE(now.last(), QStringLiteral("102"));
        QCOMPARE(now.count(QStringLiteral("102")), 1);
        QCOMPARE(QSet<QString>(now.begin(), now.end()).size(), now.size());
        QVERIFY(!QFile::exists(file));
    }

    QVERIFY(QFile::copy(source, file));
    const Parameter_S back = load();
    const QString shown = kind == "switch"      ? back.page_s.switch_l.last().node.image
                          : kind == "light"     ? back.page_s.dimming_l.last().node.image
                          : kind == "scene"     ? back.page_s.scene_l.last().node.image
                          : kind == "customize" ? back.page_s.custom_l.last().node.image
                          : column == "icon"    ? back.page_s.curtain_l.last().node.main.image
                                                : back.page_s.curtain_l.last().node.part.open.image;
    QCOMPARE(shown, file);
    QStringList problems;
    QVERIFY(save(back, &problems));
    QCOMPARE(problems, QStringList());
}

void TestKnxTables::missingBackgroundKeepsItsName_data()
{
    QTest::addColumn<QStringList>("deleted");   // below images/
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");        // table and column of its number
    QTest::newRow("page background") << QStringList{"general/100.png"} << "background"
                                     << "general background";
    QTest::newRow("one-key background") << QStringList{"onescene/b_100.png"} << "one-key background"
                                        << "ScenarioMode background";
    QTest::newRow("one-key icon and its twin") << QStringList{"onescene/100.png", "onescene/s_100.png"}
                                               << "one-key icon" << "ScenarioMode icon";
}

// A background or icon of the user's own that is gone keeps its name: the
// open names it (the window shows the default, marked), the save lists it
// and stores its number, not the default's, and the file put back shows again.
void TestKnxTables::missingBackgroundKeepsItsName()
{
    QFETCH(QStringList, deleted);
    QFETCH(QString, field);
    QFETCH(QString, column);
    Parameter_S p = oneSwitch(PanelParameter::getInstance()->getDefaultSwitchIcon());
    General_S &g = p.general_s;
    g.general.general_backgound = src(QStringLiteral("bg.png"));
    g.onekey.onekey_backgound = src(QStringLiteral("obg.png"));
    g.onekey.icon = src(QStringLiteral("okey.png"));
    QVERIFY(save(p));
    QMap<QString, QByteArray> kept;
    for (const QString &file : deleted) {
        kept.insert(file, fileBytes(proj(QStringLiteral("images/") + file)));
        QVERIFY(QFile::remove(proj(QStringLiteral("images/") + file)));
    }
    const QString named = proj(QStringLiteral("images/") + deleted.first());
    const auto fieldOf = [&field](const Parameter_S &opened) {
        const General_S &og = opened.general_s;
        return field == "background"           ? og.general.general_backgound
               : field == "one-key background" ? og.onekey.onekey_backgound
                                               : og.onekey.icon;
    };
    const auto stored = [&] {
        QSqlQuery q(db());
        return q.exec(QStringLiteral("select %1 from %2").arg(column.section(' ', 1), column.section(' ', 0, 0)))
                       && q.next()
                   ? q.value(0).toString()
                   : QString();
    };

    const Parameter_S opened = load();
    QCOMPARE(fieldOf(opened), named);
    QStringList problems;
    QVERIFY(save(opened, &problems));
    QVERIFY2(problems.contains(named) && problems.count(named) == 1, qPrintable(problems.join(' ')));
    QCOMPARE(stored(), QStringLiteral("100"));
    QCOMPARE(fieldOf(load()), named);

    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        QFile f(proj(QStringLiteral("images/") + it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    const Parameter_S back = load();
    QCOMPARE(fieldOf(back), named);
    QVERIFY(save(back, &problems));
    QCOMPARE(problems, QStringList());
    QCOMPARE(fileBytes(named), kept.first());
}

// f called with the list of a record's switches, dimmers or scenes (kind:
// their folder's name).
template<typename Record, typename F>
static void withControls(Record &p, const QString &kind, F f)
{
    if (kind == "switch")
        f(p.page_s.switch_l);
    else if (kind == "lighting")
        f(p.page_s.dimming_l);
    else
        f(p.page_s.scene_l);
}

static QStringList picturesOf(const Parameter_S &p, const QString &kind)
{
    QStringList pictures;
    withControls(p, kind, [&pictures](const auto &list) {
        for (const auto &c : list)
            pictures << c.node.image;
    });
    return pictures;
}

// One page whose controls of the kind show the pictures given.
static void setPictures(Parameter_S &p, const QString &kind, const QStringList &pictures)
{
    p.page_s.page_l = {{1, QStringLiteral("P"), 0}};
    withControls(p, kind, [&pictures](auto &list) {
        list.resize(pictures.size());
        for (int i = 0; i < pictures.size(); ++i) {
            list[i].page_num = 1;
            list[i].node.image = pictures.at(i);
        }
    });
}

void TestKnxTables::missingStateTwinIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("switch") << "switch";
    QTest::newRow("dimming") << "lighting";
    QTest::newRow("scene") << "scene";
}

// The state twin of a project's picture deleted while the project was
// closed: the save names it as it names a missing picture, and the control
// keeps its picture's number, so the twin put back shows again.
void TestKnxTables::missingStateTwinIsNamed()
{
    QFETCH(QString, kind);
    Parameter_S p;
    p.panel = m_panel;
    setPictures(p, kind, QStringList(3, src(QStringLiteral("a.png"))));   // with state image s_a.png
    QVERIFY(save(p));
    const QString picture = proj(QStringLiteral("images/%1/102.png").arg(kind));
    const QString twin = proj(QStringLiteral("images/%1/s_102.png").arg(kind));
    QVERIFY(QFile::remove(twin));

    QStringList problems;
    const Parameter_S opened = load();
    QCOMPARE(picturesOf(opened, kind).value(2), picture);
    QVERIFY(save(opened, &problems));
    QCOMPARE(problems, QStringList{twin});
    QVERIFY(!QFile::exists(twin));
    QCOMPARE(fileBytes(picture), fileBytes(src(QStringLiteral("a.png"))));

    QVERIFY(QFile::copy(src(QStringLiteral("s_a.png")), twin));
    const Parameter_S again = load();
    QCOMPARE(picturesOf(again, kind).value(2), picture);
    QVERIFY(save(again, &problems));
    QCOMPARE(problems, QStringList());
    QCOMPARE(fileBytes(twin), fileBytes(src(QStringLiteral("s_a.png"))));
}

void TestKnxTables::pictureWithoutTwinIsNoLoss_data()
{
    missingStateTwinIsNamed_data();
}

// A picture chosen with no state twin beside it (b.png) never had one in
// the project: no save names its twin, whatever the pictures' numbers
// become, while a twin the project had (a.png's) is named once it is gone.
// A project of an earlier version, which does not list such pictures,
// names every missing twin as it did.
void TestKnxTables::pictureWithoutTwinIsNoLoss()
{
    QFETCH(QString, kind);
    const auto inProject = [this, &kind](int n) {
        return proj(QStringLiteral("images/%1/%2.png").arg(kind).arg(n));
    };
    const auto twinOf = [this, &kind](int n) {
        return proj(QStringLiteral("images/%1/s_%2.png").arg(kind).arg(n));
    };
    Parameter_S p;
    p.panel = m_panel;
    setPictures(p, kind, {src(QStringLiteral("b.png")), src(QStringLiteral("a.png")), src(QStringLiteral("b.png"))});
    QStringList problems;
    QVERIFY(save(p, &problems));
    QCOMPARE(problems, QStringList());

    Parameter_S opened = load();
    QCOMPARE(opened.withoutStateImage, (QStringList{inProject(100), inProject(102)}));
    QVERIFY(save(opened, &problems));
    QCOMPARE(problems, QStringList());
    QVERIFY(!QFile::exists(twinOf(100)) && QFile::exists(twinOf(101)) && !QFile::exists(twinOf(102)));

    // The first control moved last: the pictures take new numbers.
    QStringList pictures = picturesOf(load(), kind);
    pictures.move(0, 2);
    setPictures(opened, kind, pictures);
    QVERIFY(save(opened, &problems));
    QCOMPARE(problems, QStringList());
    opened = load();
    QCOMPARE(opened.withoutStateImage, (QStringList{inProject(101), inProject(102)}));
    QCOMPARE(fileBytes(twinOf(100)), fileBytes(src(QStringLiteral("s_a.png"))));

    // a.png's twin, now s_100.png, lost.
    QVERIFY(QFile::remove(twinOf(100)));
    opened = load();
    QVERIFY(save(opened, &problems));
    QCOMPARE(problems, QStringList{twinOf(100)});

    QSqlQuery drop(db());
    QVERIFY(drop.exec(QStringLiteral("drop table pictures_without_state")));
    QVERIFY(save(load(), &problems));
    QCOMPARE(problems, (QStringList{twinOf(100), twinOf(101), twinOf(102)}));
}

// A project picture replaced by a FIFO, its state image still there, opens
// and saves as a missing picture, nothing waiting on it.
void TestKnxTables::projectImageReplacedByFifo()
{
    QVERIFY(save(oneSwitch(src(QStringLiteral("a.png")))));   // with state image s_a.png
    const QString icon = proj(QStringLiteral("images/switch/100.png"));
    QVERIFY(QFile::remove(icon));
    QCOMPARE(::mkfifo(QFile::encodeName(icon).constData(), 0600), 0);

    FifoWatchdog watchdog({icon});
    const Parameter_S opened = load();
    QStringList problems;
    QVERIFY(save(opened, &problems));
    QVERIFY2(!watchdog.stop(), "the save waited on the FIFO");
    QVERIFY2(problems.join(QLatin1Char('\n')).contains(icon), qPrintable(problems.join(' ')));
    QCOMPARE(switchRow(), QStringLiteral("100,") + defaultSize(PanelParameter::getInstance()->getDefaultSwitchIcon()));
    QCOMPARE(fileBytes(proj(QStringLiteral("images/switch/s_100.png"))), fileBytes(src(QStringLiteral("s_a.png"))));
}

// A user's picture that is a link to a picture is copied as that picture.
void TestKnxTables::userImageBehindALinkIsCopied()
{
    const QString link = m_dir->filePath(QStringLiteral("lamp-link.png"));
    QVERIFY(QFile::link(src(QStringLiteral("lamp.png")), link));
    QVERIFY(save(oneSwitch(link)));
    QCOMPARE(fileBytes(proj(QStringLiteral("images/switch/100.png"))), fileBytes(src(QStringLiteral("lamp.png"))));
    QCOMPARE(switchRow(), QStringLiteral("100,18,20"));
}

void TestKnxTables::craftedImageColumnsStayInProject_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("parent path") << QStringLiteral("../x");
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd");
    QTest::newRow("huge number") << QStringLiteral("99999999999999999999");
    QTest::newRow("wrapping number") << QStringLiteral("4294967396");
    QTest::newRow("negative") << QStringLiteral("-7");
    QTest::newRow("number with path") << QStringLiteral("100/../../x");
}

void TestKnxTables::craftedImageColumnsStayInProject()
{
    QFETCH(QString, stored);
    Parameter_S p = fullProject();
    QVERIFY(save(p));
    // Files a crafted name could reach outside the project.
    QVERIFY(writePng(m_dir->path() + QStringLiteral("/x.png"), Qt::red));
    QVERIFY(writePng(m_dir->path() + QStringLiteral("/x"), Qt::red));

    const QStringList updates{
        QStringLiteral("update switch set icon = ?"), QStringLiteral("update light set icon = ?"),
        QStringLiteral("update scene set icon = ?"), QStringLiteral("update customize set icon = ?"),
        QStringLiteral("update curtain set icon = ?, icon_open = ?, icon_close = ?, icon_stop = ?"),
        QStringLiteral("update general set background = ?"),
        QStringLiteral("update ScenarioMode set background = ?, icon = ?")};
    for (const QString &sql : updates) {
        QSqlQuery q(db());
        QVERIFY(q.prepare(sql));
        for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
            q.bindValue(i, stored);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    const Parameter_S opened = load();
    QStringList images;
    for (const SwitchData_S &w : opened.page_s.switch_l)
        images << w.node.image;
    for (const DimmingData_S &w : opened.page_s.dimming_l)
        images << w.node.image;
    for (const SceneData_S &w : opened.page_s.scene_l)
        images << w.node.image;
    for (const CustomizeData_S &w : opened.page_s.custom_l)
        images << w.node.image;
    for (const CurtainData_S &w : opened.page_s.curtain_l)
        images << w.node.main.image << w.node.part.open.image << w.node.part.close.image << w.node.part.stop.image;
    images << opened.general_s.general.general_backgound << opened.general_s.onekey.icon
           << opened.general_s.onekey.onekey_backgound;
    QCOMPARE(images.size(), 17);
    const QString inside = QDir(m_paths.projectDir).canonicalPath() + QLatin1Char('/');
    for (const QString &image : std::as_const(images)) {
        const bool builtin = image.startsWith(QLatin1Char(':'));
        const bool inProject = QFileInfo(image).canonicalFilePath().startsWith(inside);
        QVERIFY2(builtin || inProject, qPrintable(image));
        QVERIFY2(!image.contains(QStringLiteral("..")), qPrintable(image));
    }
}

QTEST_GUILESS_MAIN(TestKnxTables)
#include "tst_knxtables.moc"
