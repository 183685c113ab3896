// Rows of the whole-page controls: thermostat, air conditioner and
// background music.
#include "properties/mytreewidget.h"

#include "model/addressrules.h"
#include "model/fullpagefields.h"
#include "model/knxcodes.h"

#include <QHash>
#include <QTreeWidgetItem>

#include <iterator>

namespace {

// The name row, which the RS485 project keeps (the KNX one has no place for
// it); the position stays fixed.
void makeNameEditable(QTreeWidget *tree)
{
    // Relies on addHead() having run, which puts the name in the first row. On an empty tree
    // topLevelItem() returns null and nothing is done.
    if (QTreeWidgetItem *row = tree->topLevelItem(0)) {
        // setFlags() replaces the whole set, so selectable and enabled have to be named again next
        // to editable.
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        // An invalid QVariant clears the colour held by the value column, and the view falls back
        // to its default.
        row->setData(1, Qt::ForegroundRole, QVariant());   // drawn as any value
    }
}

// A row holding an address object (its "Addr." and "Length" rows).
struct ObjectRow
{
    // Source text, translated with tr() when the row is made. Where the row can be hidden, the
    // same text is also its key.
    const char *caption;
    // Number of the object as thermoObj() takes it.
    int object;
};

// These rows are not entered in the caption table of addThermostatRows(), so they cannot be hidden
// one by one; they disappear with their group "Object sensor".
const ObjectRow kSensorObjects[] = {
    {QT_TRANSLATE_NOOP("ViewTree", "Humidity"), ThermoHumidity},
    {QT_TRANSLATE_NOOP("ViewTree", "Indoor temperature"), ThermoIndoorTemperature},
    {QT_TRANSLATE_NOOP("ViewTree", "Outdoor temperature"), ThermoOutdoorTemperature}};

// The table order is the order of the rows. The eight status objects follow one another from
// ThermoSetpointStatusFirst: cooling at 0 to 3, heating at 4 to 7, each as comfort, standby,
// night, protection. Heating night is therefore 4 + 2 = 6.
const ObjectRow kSetpointObjects[] = {
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling setpoint(setting)"), ThermoCoolSetpoint},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating setpoint(setting)"), ThermoHeatSetpoint},
    {QT_TRANSLATE_NOOP("ViewTree", "Setpoint(setting)"), ThermoShareSetpoint},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling comfort setpoint(status)"), ThermoSetpointStatusFirst},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling standby setpoint(status)"), ThermoSetpointStatusFirst + 1},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling night setpoint(status)"), ThermoSetpointStatusFirst + 2},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling protection setpoint(status)"), ThermoSetpointStatusFirst + 3},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating comfort setpoint(status)"), ThermoSetpointStatusFirst + 4},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating standby setpoint(status)"), ThermoSetpointStatusFirst + 5},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating night setpoint(status)"), ThermoSetpointStatusFirst + 6},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating protection setpoint(status)"), ThermoSetpointStatusFirst + 7}};

// Each of cooling, heating and shared control has a continuous and a pwm object. Both rows are
// built, and hiddenThermostatRows() leaves at most one of a pair visible.
const ObjectRow kPiObjects[] = {
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling continuous"), ThermoPiFirst + PiCoolContinuous},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling pwm"), ThermoPiFirst + PiCoolPwm},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating continuous"), ThermoPiFirst + PiHeatContinuous},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating pwm"), ThermoPiFirst + PiHeatPwm},
    {QT_TRANSLATE_NOOP("ViewTree", "Share continuous"), ThermoPiFirst + PiShareContinuous},
    {QT_TRANSLATE_NOOP("ViewTree", "Sahre pwm"), ThermoPiFirst + PiSharePwm}};

// A button row: its set object (the status object follows it).
struct ButtonRow
{
    // Source text and, at the same time, the key under which the row can be hidden.
    const char *caption;
    // thermoPair() takes this number to fetch the set object together with its status object.
    int setObject;
    // Whether the objects get a "Value" row; of the buttons, "Fanspeed" goes without.
    bool withValue;
};

// The captions must differ from those of the other tables whose rows can be hidden: they share one
// hash, where a second insert under the same key would replace the first row.
const ButtonRow kButtons[] = {
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling"), ThermoCoolSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating"), ThermoHeatSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Comfort"), ThermoComfortSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Standby"), ThermoStandbySet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Night"), ThermoNightSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Protection"), ThermoProtectSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Fanspeed"), ThermoFanSpeedSet, false},
    {QT_TRANSLATE_NOOP("ViewTree", "Fan mode auto"), ThermoFanAutoSet, true},
    {QT_TRANSLATE_NOOP("ViewTree", "Fan mode manual"), ThermoFanManualSet, true}};

// Lets one loop build the eight setpoint rows, each naming its member of the setpoint record.
struct SetpointRow
{
    const char *caption;
    int ThermoSetpoint_S::*field;
};

// The same captions and members appear in the table that applies edits; a setpoint added or
// renamed in one needs the same change in the other, or its edits find no target.
const SetpointRow kSetpoints[] = {
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling comfort"), &ThermoSetpoint_S::setpoint_value_cool_comfort},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling standby"), &ThermoSetpoint_S::setpoint_value_cool_standby},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling night"), &ThermoSetpoint_S::setpoint_value_cool_night},
    {QT_TRANSLATE_NOOP("ViewTree", "Cooling protection"), &ThermoSetpoint_S::setpoint_value_cool_protect},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating comfort"), &ThermoSetpoint_S::setpoint_value_heat_comfort},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating standby"), &ThermoSetpoint_S::setpoint_value_heat_standby},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating night"), &ThermoSetpoint_S::setpoint_value_heat_night},
    {QT_TRANSLATE_NOOP("ViewTree", "Heating protection"), &ThermoSetpoint_S::setpoint_value_heat_protect}};

// The text of a code among the texts; the empty text for another code.
QString codeText(int code, std::initializer_list<QString> texts)
{
    // The range test guards the pointer arithmetic, as an initializer_list has no checked access.
    // With three texts, code 2 gives the third, while 3 and -1 give the empty text.
    return code >= 0 && code < int(texts.size()) ? *(texts.begin() + code) : QString();
}

// The rows a thermostat hides (by their untranslated captions).
QStringList hiddenThermostatRows(const Thermostat_S &t, bool rs485)
{
    // Returns keys, not rows; the caller looks them up. The literals must match the captions of
    // the tables above letter by letter, since a key that is not found is passed over silently and
    // its row stays visible. A key listed twice does no harm, because hiding a row again changes
    // nothing.
    QStringList hidden;
    if (t.fan_mode_auto_enable == 0)
        hidden << "Fan mode auto" << "Fan mode manual";
    // Names the row that is not in use: control type 0 hides the pwm row and keeps the continuous
    // one, any other type does the reverse.
    const auto continuousOrPwm = [](int controlType, const char *continuous, const char *pwm) {
        return QString::fromLatin1(controlType == 0 ? pwm : continuous);
    };
    switch (t.system_control_type) {
    // Cooling only: the heating rows and the shared ones go, along with the cooling control row
    // not in use. With control type 0 "Cooling continuous" stays.
    case 0:
        hidden << "Share object setting" << "Heating comfort" << "Heating standby" << "Heating night"
               << "Heating protection" << "Heating" << "Heating setpoint(setting)"
               << "Setpoint(setting)" << "Heating comfort setpoint(status)"
               << "Heating standby setpoint(status)" << "Heating night setpoint(status)"
               << "Heating protection setpoint(status)" << "Heating continuous" << "Heating pwm"
               << "Share continuous" << "Sahre pwm"
               << continuousOrPwm(t.cool_control.control_type, "Cooling continuous", "Cooling pwm");
        break;
    // Heating only, the mirror image of case 0, with the control type taken from heat_control.
    case 1:
        hidden << "Share object setting" << "Cooling comfort" << "Cooling standby" << "Cooling night"
               << "Cooling protection" << "Cooling" << "Cooling setpoint(setting)"
               << "Setpoint(setting)" << "Cooling comfort setpoint(status)"
               << "Cooling standby setpoint(status)" << "Cooling night setpoint(status)"
               << "Cooling protection setpoint(status)" << "Cooling continuous" << "Cooling pwm"
               << "Share continuous" << "Sahre pwm"
               << continuousOrPwm(t.heat_control.control_type, "Heating continuous", "Heating pwm");
        break;
    // Both cooling and heating; any code other than 0 and 1 ends up here too.
    default:
        // Separate objects: the shared setpoint and shared control rows go, and cooling and
        // heating each keep the control row of their own type.
        if (t.heat_cool_share_object == 0) {
            hidden << "Setpoint(setting)" << "Share continuous" << "Sahre pwm"
                   << continuousOrPwm(t.cool_control.control_type, "Cooling continuous", "Cooling pwm")
                   << continuousOrPwm(t.heat_control.control_type, "Heating continuous", "Heating pwm");
        } else {
            // Shared objects: the separate setpoint and control rows go, and share_control decides
            // which shared control row remains. The status setpoints and the two buttons stay
            // visible in both cases.
            hidden << "Cooling setpoint(setting)" << "Heating setpoint(setting)"
                   << "Cooling continuous" << "Cooling pwm" << "Heating continuous" << "Heating pwm"
                   << continuousOrPwm(t.share_control.control_type, "Share continuous", "Sahre pwm");
        }
        break;
    }
    // Hiding a group row takes its children out of view as well, so naming the four object groups
    // is enough. The share setting goes whatever the system type.
    if (rs485) {
        hidden << "Object sensor" << "Object button setting" << "Object temperature setting"
               << "Object pi control" << "Share object setting";
    }
    return hidden;
}

} // namespace

// Builds the rows first and hides the unwanted ones at the end, so the layout code hardly depends
// on the settings. The lookup table is keyed by source captions, which keeps the hiding
// independent of the interface language.
void ViewTree::addThermostatRows(const Thermostat_S &r)
{
    QHash<QString, QTreeWidgetItem *> rows;   // by untranslated caption
    // Shows the translated caption but files the row under the untranslated one, the form
    // hiddenThermostatRows() returns.
    const auto top = [&](const char *caption) {
        QTreeWidgetItem *row = addTopRow(tr(caption));
        rows.insert(QString::fromLatin1(caption), row);
        return row;
    };
    // The nine top rows are made before any child, so these calls alone fix their order; the code
    // below may fill them in any sequence.
    QTreeWidgetItem *coordinates = top(QT_TR_NOOP("Coordinates"));
    QTreeWidgetItem *system = top(QT_TR_NOOP("Control system"));
    QTreeWidgetItem *share = top(QT_TR_NOOP("Share object setting"));
    QTreeWidgetItem *initial = top(QT_TR_NOOP("Initial"));
    QTreeWidgetItem *sensor = top(QT_TR_NOOP("Object sensor"));
    QTreeWidgetItem *setpoints = top(QT_TR_NOOP("Setpoint temperature"));
    QTreeWidgetItem *buttons = top(QT_TR_NOOP("Object button setting"));
    QTreeWidgetItem *setpointObjects = top(QT_TR_NOOP("Object temperature setting"));
    QTreeWidgetItem *pi = top(QT_TR_NOOP("Object pi control"));

    // The position is shown, not edited (no editor takes these captions).
    addChildRow(coordinates, QStringLiteral("X"), QString::number(int(r.pos.x())), true);
    addChildRow(coordinates, QStringLiteral("Y"), QString::number(int(r.pos.y())), true);

    // The position of a text is its code: 0 cooling, 1 heating, 2 both, as the switch in
    // hiddenThermostatRows() reads them. An unknown code shows an empty value.
    addChildRow(system, tr("System type"),
                codeText(r.system_control_type, {tr("Cooling"), tr("Heating"), tr("Cooling and Heating")}),
                true);
    addChildRow(share, tr("Share object"), codeText(r.heat_cool_share_object, {tr("No"), tr("Yes")}),
                true);

    const ThermoInit_S &init = r.init;
    addChildRow(initial, tr("Unit"),
                init.init_is_celsius != 0 ? tr("Celsius") + QStringLiteral("(℃)")
                                          : tr("Fahrenheit") + QStringLiteral("(℉)"),
                true);
    addChildRow(initial, tr("Auto switching"),
                init.init_timer_enable == 0 ? tr("Disable") : tr("Enable"), true);
    // Present only while auto switching is on, and on KNX panels. The period is kept in tenths of
    // a second: 25 is shown as 2.5, and dividing by 10.0 instead of 10 keeps that fraction.
    if (init.init_timer_enable != 0 && isKnx())
        addChildRowReal(initial, tr("Interval time"), init.init_timer_period / 10.0, QStringLiteral("(s)"));
    addChildRow(initial, tr("Type to show"),
                init.init_show_indoor_oudoor == 0 ? tr("Indoor") : tr("Outdoor"), true);
    addChildRow(initial, tr("Cooling/Heating state"),
                init.init_mode_temperature == 0 ? tr("Cooling") : tr("Heating"), true);
    // Codes 0 to 3 in this order; another code leaves the value empty.
    addChildRow(initial, tr("Mode state"),
                codeText(init.init_mode_scene,
                         {tr("Comfort"), tr("Standby"), tr("Night"), tr("Protection")}),
                true);

    // The false asks for no "Value" row, in line with withValue being false for these objects when
    // edits are applied.
    for (const ObjectRow &o : kSensorObjects) {
        QTreeWidgetItem *row = addGroupRow(sensor, tr(o.caption));
        addObjectRows(row, thermoObj(r, o.object), false);
    }

    // Stored in tenths: 235 is shown as 23.5. Each row is entered in the table because a system
    // with only cooling or only heating hides four of the eight.
    for (const SetpointRow &s : kSetpoints) {
        rows.insert(QString::fromLatin1(s.caption),
                    addChildRowReal(setpoints, tr(s.caption), r.setpoint.*s.field / 10.0,
                                    QStringLiteral("(℃)")));
    }

    for (const ButtonRow &b : kButtons) {
        QTreeWidgetItem *row = addGroupRow(buttons, tr(b.caption));
        // Entered before the continue statements below, so that a button left without children can
        // still be found and hidden.
        rows.insert(QString::fromLatin1(b.caption), row);
        const bool coolOnly = r.system_control_type == 0;
        const bool heatOnly = r.system_control_type == 1;
        // The button of the function the system lacks gets no children; its empty row is hidden at
        // the end.
        if ((b.setObject == ThermoCoolSet && heatOnly) || (b.setObject == ThermoHeatSet && coolOnly))
            continue;
        // In a system with one function, that function's button gets a "Setting" block and no
        // "Status" block. The caption matters: edits of the address find the object by the parent
        // "Setting" and the grandparent "Cooling" or "Heating".
        if ((b.setObject == ThermoCoolSet && coolOnly) || (b.setObject == ThermoHeatSet && heatOnly)) {
            QTreeWidgetItem *setting = addChildRow(row, tr("Setting"), QString(), true);
            addObjectRows(setting, thermoObj(r, b.setObject), b.withValue);
            continue;
        }
        addAddrBlock(row, thermoPair(r, b.setObject), b.withValue);
    }

    // Takes a pointer range because the two tables differ in size. It captures by reference, so
    // the rows it adds land in the same lookup table.
    const auto addObjects = [&](QTreeWidgetItem *group, const ObjectRow *begin, const ObjectRow *end) {
        for (const ObjectRow *o = begin; o != end; ++o) {
            QTreeWidgetItem *row = addChildRow(group, tr(o->caption), QString(), true);
            rows.insert(QString::fromLatin1(o->caption), row);
            addObjectRows(row, thermoObj(r, o->object), false);
        }
    };
    addObjects(setpointObjects, std::begin(kSetpointObjects), std::end(kSetpointObjects));
    addObjects(pi, std::begin(kPiObjects), std::end(kPiObjects));

    // Asks for RS485 itself and not for "not KNX", so a panel of the remaining protocol keeps its
    // object groups.
    const bool rs485 = panelProtocol(m_panel.panel_type) == PanelProtocol::Rs485;
    // Has to come last, when each row that can be hidden has been entered. value() returns a null
    // pointer for an unknown key, hence the test.
    for (const QString &caption : hiddenThermostatRows(r, rs485)) {
        if (QTreeWidgetItem *row = rows.value(caption))
            row->setHidden(true);
    }
}

// The captions built here are what the edit code matches against, in part together with the parent
// and grandparent. Renaming a row or moving it to another group cuts its edits off from the
// record.
void ViewTree::addAirConditionerRows(const Aircondiction &r)
{
    addHead(r.name, r.pos, false);
    // Must follow addHead(), which creates the row that is made editable.
    if (!isKnx())
        makeNameEditable(this);
    // Panels that are not KNX get two flat groups read from the rs485 part of the record, and the
    // return keeps the KNX groups out.
    if (!isKnx()) {
        QTreeWidgetItem *s = addTopRow(tr("setting"));
        addChildRow(s, tr("mode"), optionList(r.rs485.mode, QStringLiteral("aircon_mode")), true);
        addChildRow(s, tr("Fan speed"), optionList(r.rs485.speed, QStringLiteral("aircon_fanspeed")),
                    true);
        addChildRow(s, tr("status"), optionList(r.rs485.isOpen, QStringLiteral("open_close")), true);
        QTreeWidgetItem *a = addTopRow(tr("addr setting"));
        addAddressRow(a, tr("mode addr"), r.rs485.mode_addr, QString());
        addAddressRow(a, tr("speed addr"), r.rs485.speed_addr, QString());
        addAddressRow(a, tr("status addr"), r.rs485.open_close_addr, QString());
        addAddressRow(a, tr("temperature addr"), r.rs485.temp_up_down_addr, QString());
        return;
    }

    QTreeWidgetItem *t = addTopRow(tr("Temperature setting"));
    addChildRow(t, tr("unit:"), optionList(r.is_celsius, QStringLiteral("ac_unit")), true);
    addChildRow(t, tr("auto switching:"), optionList(r.is_auto_change, QStringLiteral("yes_no")), true);
    // The suffix is part of the shown text: 30 appears as "30s".
    addChildRow(t, tr("interval time:"), QString::number(r.auto_change_time_value) + QLatin1Char('s'),
                true);
    addChildRow(t, tr("temperature value getting:"),
                optionList(r.temperature_sensor_mode, QStringLiteral("ac_temp_getting")), true);
    // The stored number is shown unscaled with its unit beside it: -5 appears as "-5*0.1(℃)". An
    // edit is stored unscaled in turn.
    addChildRow(t, tr("correction:"),
                QString::number(r.temperature_correction) + QStringLiteral("*0.1(℃)"), true);
    // Codes count from 0 and the shown modes from 1, so code 0 is "mode 1"; the address length
    // below tests for that same 0.
    addChildRow(t, tr("mode:"), tr("mode %1").arg(r.temperature.workmode_temperature + 1), true);
    // The objects without a length row take the lengths the settings give
    // them: the set temperature a 2-byte float in mode 1, one byte in modes
    // 2 and 3; the indoor temperature a 2-byte float; power one bit; fan
    // speed and the mode of the two 1-byte work modes one byte.
    addAddressRow(t, tr("setting group addr."), r.temperature.obj_set_settemp_addr,
                  objectLength(r.temperature.workmode_temperature == 0 ? Length2ByteFloat
                                                                       : Length1Byte));
    addAddressRow(t, tr("indoor-temperature group addr."), r.temperature.obj_status_indoortemp_addr,
                  objectLength(Length2ByteFloat));

    QTreeWidgetItem *p = addTopRow(tr("Power setting"));
    addChildRow(p, tr("send value setting:"), optionList(r.power.workmode_power, QStringLiteral("ac_power")),
                true);
    addAddressRow(p, tr("setting group addr."), r.power.obj_set_power_addr, objectLength(Length1Bit));
    addAddressRow(p, tr("feedback group addr."), r.power.obj_status_power_addr, objectLength(Length1Bit));

    const AcValueObj_S &fan = r.fanspeed;
    QTreeWidgetItem *f = addTopRow(tr("Fanspeed setting"));
    addChildRow(f, tr("send value setting:"), optionList(fan.workmode, QStringLiteral("ac_fanspeed")),
                true);
    addAddressRow(f, tr("setting group addr."), fan.obj_set_addr, objectLength(Length1Byte));
    // Custom values: all four; a custom range: its upper three.
    const auto fanValueEditable = [&fan](int i) {
        return fan.workmode == 1 || (fan.workmode == 2 && i > 0);
    };
    // The four rows are shown in each work mode, and the last argument decides whether they can be
    // edited. In work mode 2 the first value is locked and values 2 to 4 are open. The caption
    // counts from 1, the index from 0.
    for (int i = 0; i < AcValueCount; ++i) {
        addChildRow(f, tr("fanspeed %1 value:").arg(i + 1), QString::number(fan.obj_set_value.value(i)),
                    fanValueEditable(i));
    }
    addAddressRow(f, tr("feedback group addr:"), fan.obj_status_addr, objectLength(Length1Byte));
    for (int i = 0; i < AcValueCount; ++i) {
        addChildRow(f, tr("fanspeed %1 feedback value:").arg(i + 1),
                    QString::number(fan.obj_status_value.value(i)), fanValueEditable(i));
    }

    const AcValueObj_S &mode = r.mode;
    QTreeWidgetItem *m = addTopRow(tr("Mode setting"));
    addChildRow(m, tr("send value setting:"),
                optionList(mode.workmode, QStringLiteral("ac_mode_send_value")), true);
    // Work modes 0 and 1 use one object pair with four values for the modes, which can be edited
    // in work mode 1 only. Higher work modes give each mode objects of its own, built after this
    // block.
    if (mode.workmode <= 1) {
        const bool custom = mode.workmode == 1;
        addAddressRow(m, tr("setting group addr."), mode.obj_set_addr, objectLength(Length1Byte));
        for (int i = 0; i < AcValueCount; ++i) {
            addChildRow(m, tr("mode %1 value:").arg(i + 1), QString::number(mode.obj_set_value.value(i)),
                        custom);
        }
        addAddressRow(m, tr("feedback group addr:"), mode.obj_status_addr, objectLength(Length1Byte));
        for (int i = 0; i < AcValueCount; ++i) {
            addChildRow(m, tr("mode %1 feedback value:").arg(i + 1),
                        QString::number(mode.obj_status_value.value(i)), custom);
        }
        // Keeps the per-mode groups below from being added to the single object pair.
        return;
    }
    for (int i = 0; i < AcValueCount; ++i) {
        // value() returns a default pair when the list is shorter than four, so four groups appear
        // in any case.
        const KnxObjPair_S pair = r.mode_obj.value(i);
        // Nesting under "Mode setting" is required: applyAcKnx() accepts these rows by the
        // grandparent "Mode setting" and the parent "Mode 1 setting" to "Mode 4 setting". The six
        // rows below carry the captions of its field table in the same order.
        QTreeWidgetItem *g = addGroupRow(m, tr("Mode %1 setting").arg(i + 1));
        addAddressRow(g, tr("group addr."), pair.set.addr, objectLength(pair.set.length));
        addChildRow(g, tr("length:"), lengthName(pair.set.length, false), true);
        addChildRow(g, tr("value:"), QString::number(pair.set.value), true);
        addAddressRow(g, tr("feedback group addr."), pair.status.addr, objectLength(pair.status.length));
        addChildRow(g, tr("feedback length:"), lengthName(pair.status.length, false), true);
        addChildRow(g, tr("feedback value:"), QString::number(pair.status.value), true);
    }
}

// The name and position come first for any panel; the protocol then decides whether grouped object
// rows, two flat groups or nothing follows.
void ViewTree::addBgMusicRows(const Background_Music &r)
{
    addHead(r.name, r.pos, false);
    if (!isKnx())
        makeNameEditable(this);
    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Knx: {
        // Filled from the record on each call, so it cannot be a static table like those above.
        // The volume entry depends on its type: 0 gives a set address of one bit and no feedback
        // row, while 1 gives both addresses at one byte.
        const struct {
            const char *group;
            // Name of the option list for the send value. It is null for the volume and is read
            // only when withSendValue is set.
            const char *key;
            int sendValue;
            QString set;
            QString status;
            // The two flags leave out rows an entry has no data for: the volume has no send value,
            // and previous/next has no feedback address.
            bool withSendValue;
            bool withStatus;
            int length;   // of both objects: on/off one bit, values one byte
        } groups[] = {
            {QT_TR_NOOP("power setting"), "bg_music_power", r.power.setting_value, r.power.set_addr,
             r.power.status_addr, true, true, Length1Bit},
            {QT_TR_NOOP("play-stop setting"), "bg_music_play_stop", r.playstop.setting_value,
             r.playstop.set_addr, r.playstop.status_addr, true, true, Length1Bit},
            {QT_TR_NOOP("mode setting"), "bg_music_custom_default", r.mode_obj.setting_value,
             r.mode_obj.set_addr, r.mode_obj.status_addr, true, true, Length1Byte},
            {QT_TR_NOOP("music-source setting"), "bg_music_custom_default",
             r.music_format_obj.setting_value, r.music_format_obj.set_addr,
             r.music_format_obj.status_addr, true, true, Length1Byte},
            {QT_TR_NOOP("pre-next music setting"), "bg_music_prenext", r.obj_prenext_setting_value,
             r.obj_set_prenext_addr, QString(), true, false, Length1Bit},
            {QT_TR_NOOP("volumn setting"), nullptr, 0, r.volume_obj.obj_set_volum_addr,
             r.volume_obj.obj_status_volum_addr, false, r.volume_obj.volum_type != 0,
             r.volume_obj.volum_type < 1 ? Length1Bit : Length1Byte},
        };
        // The row captions are the same in each group, so an edit is assigned by the group caption
        // above it; that caption must equal the one in the edit table.
        for (const auto &g : groups) {
            QTreeWidgetItem *row = addTopRow(tr(g.group));
            if (g.withSendValue) {
                addChildRow(row, tr("send value setting:"),
                            optionList(g.sendValue, QString::fromLatin1(g.key)), true);
            }
            addAddressRow(row, tr("status setting group addr."), g.set, objectLength(g.length));
            if (g.withStatus)
                addAddressRow(row, tr("feedback status group addr."), g.status, objectLength(g.length));
        }
        break;
    }
    // The captions here are matched without their parent, so they must stay distinct across both
    // groups, as "mode" and "mode addr" are.
    case PanelProtocol::Rs485: {
        QTreeWidgetItem *s = addTopRow(tr("setting"));
        addChildRow(s, tr("mode"), optionList(r.mode, QStringLiteral("bg_mode")), true);
        addChildRow(s, tr("status"), optionList(r.isOpen, QStringLiteral("open_close")), true);
        addChildRow(s, tr("volume"), QString::number(r.volume), true);
        addChildRow(s, tr("play status"), optionList(r.isPlay, QStringLiteral("bg_play")), true);
        addChildRow(s, tr("audio source"), optionList(r.voice_source, QStringLiteral("bg_source")),
                    true);
        // The settings above are direct members of the record, while the addresses sit together in
        // this part of it.
        const BgMusicAddr485_S &a485 = r.addr_485;
        QTreeWidgetItem *a = addTopRow(tr("addr setting"));
        addAddressRow(a, tr("mode addr"), a485.mode_addr, QString());
        addAddressRow(a, tr("status addr"), a485.open_close_addr, QString());
        addAddressRow(a, tr("volume addr"), a485.volume_addr, QString());
        addAddressRow(a, tr("play addr"), a485.play_stop_addr, QString());
        addAddressRow(a, tr("audio source addr"), a485.source_addr, QString());
        addAddressRow(a, tr("music changed addr"), a485.music_former_next_addr, QString());
        break;
    }
    // Adds nothing after the head rows; the case is listed so that the switch covers the protocol.
    case PanelProtocol::Other:
        break;
    }
}
