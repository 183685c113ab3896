/*
 * Keeps the record of one thermostat page item, builds the tooltips of its touch areas and turns
 * the record into a flat list of strings and back. Records come in through mSetParam
 * (construction, setRecord and paste) or through sEditSave; both store the record in m_parameter,
 * pad it and move the item. A tooltip goes from the area id through getModeName and pairOfArea to
 * the set and status objects. toStringList and setFromStringList share one list layout, so a
 * change to either needs the same change in the other and in the position constants.
 */
#include "items/thermostatui.h"

#include "items/copylist.h"
#include "items/itemslog.h"
#include "model/fullpagefields.h"
#include "model/panelparameter.h"

using namespace copylist;

namespace {

// The sections follow each other without gaps: 5 panel and position strings, 74 parameters (5 + 74
// = 79), 36 objects of 3 strings each (79 + 108 = 187), 3 settings (187 + 3 = 190) and 2 more
// objects (190 + 6 = 196).
constexpr int ThermoListLength = 196;
constexpr int ParamsAt = 5;                   // int parameter i at 5 + i
constexpr int ObjectsAt = 79;                 // objects 0..21, then 24..37
constexpr int TrailingAt = 187;               // the three settings behind the objects
constexpr int FanManualAt = 190;              // objects 22 and 23

// The list elements of the objects in list order.
QList<int> listedObjects()
{
    QList<int> order;
    for (int k = 0; k < ThermoObjCount; ++k) {
        // The two fan manual objects stand at the very end of the list, behind the trailing
        // settings, so writer and reader handle them separately.
        if (k != ThermoFanManualSet && k != ThermoFanManualStatus)
            order << k;
    }
    return order;
}

void writeObject(QStringList &l, const KnxObj_S &o)
{
    l << o.addr << num(o.length) << num(o.value);
}

KnxObj_S readObject(const QStringList &l, int at)
{
    // The fallbacks for length and value are those of a fresh KnxObj_S, not of the object being
    // replaced; the address is taken as it stands.
    KnxObj_S o;
    o.addr = l.at(at);
    o.length = toInt(l.at(at + 1), o.length);
    o.value = toInt(l.at(at + 2), o.value);
    return o;
}

// Areas on panel type 0 (320 x 240) and type 2 (480 x 800), in hit order.
const QList<HoverArea> &areasOfType(int panelType)
{
    // Areas 2 and 3 overlap from x 264 to 274, so their order in this list matters.
    static const QList<HoverArea> type0 = {
        hoverArea(0, 118, 0, 155, 36),   hoverArea(1, 166, 0, 203, 36),
        hoverArea(2, 237, 0, 274, 36),   hoverArea(3, 264, 1, 305, 17),
        hoverArea(4, 12, 134, 49, 171),  hoverArea(5, 51, 134, 88, 171),
        hoverArea(6, 90, 134, 127, 171), hoverArea(7, 129, 134, 166, 171),
        hoverArea(8, 33, 64, 90, 106)};
    static const QList<HoverArea> type2 = {
        hoverArea(0, 361, 0, 446, 85),    hoverArea(1, 260, 0, 345, 85),
        hoverArea(2, 0, 0, 85, 85),       hoverArea(3, 16, 133, 106, 212),
        hoverArea(4, 0, 544, 106, 650),   hoverArea(5, 113, 544, 219, 650),
        hoverArea(6, 226, 544, 332, 650), hoverArea(7, 339, 544, 445, 650),
        hoverArea(8, 16, 269, 85, 318)};
    static const QList<HoverArea> none;
    switch (panelType) {
    case 0: return type0;
    case 2: return type2;
    default: return none;
    }
}

// The set object of the pair that mode area `id` (0..7) shows.
int pairOfArea(int id)
{
    // There is no range check here: the caller must keep id within 0..7, as areaToolTip does
    // before it calls.
    static const int pairs[] = {ThermoCoolSet,    ThermoHeatSet,    ThermoFanSpeedSet,
                                ThermoFanAutoSet, ThermoComfortSet, ThermoStandbySet,
                                ThermoNightSet,   ThermoProtectSet};
    return pairs[id];
}

} // namespace

ThermostatUI::ThermostatUI(Panel_S panel)
    : FullPageUI(panel, QStringLiteral("thermostat"))
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    Thermostat_S record = newThermostat(panel, tr("HVAC"), catalogue->getHvacPos());
    fillThermoAddresses(record);
    mSetParam(record);
    setImage(catalogue->getDefaultHvacIcon());
}

QSize ThermostatUI::getItemSize() const
{
    return PanelParameter::getInstance()->getHvacSize();
}

QPointF ThermostatUI::homePos() const
{
    return PanelParameter::getInstance()->getHvacPos();
}

void ThermostatUI::mSetParam(Thermostat_S stru)
{
    qCDebug(lcItems) << "void Thermostat::mSetParam(Thermostat_S stru)"
                        << stru.heat_cool_share_object;
    // Unlike sEditSave, this function emits no signal of its own, so applying a record does not
    // announce an edit.
    m_parameter = stru;
    padThermostat(m_parameter);
    setPos(m_parameter.pos);
}

QStringList ThermostatUI::toStringList() const
{
    const Thermostat_S &p = m_parameter;
    QStringList l;
    // The x coordinate must stay at index 3 with y behind it, because the thermostat row of
    // ControlKindFactsTable gives 3 as copyListPosIndex.
    l << num(p.panel.panel_type) << num(p.panel.panel_size.width())
      << num(p.panel.panel_size.height()) << coord(p.pos.x()) << coord(p.pos.y());
    for (int i = 0; i < ThermoParamCount; ++i)
        l << num(thermoInt(p, i));
    for (int k : listedObjects())
        writeObject(l, thermoObj(p, k));
    for (int i = ThermoParamCount; i < ThermoIntCount; ++i)
        l << num(thermoInt(p, i));
    writeObject(l, thermoObj(p, ThermoFanManualSet));
    writeObject(l, thermoObj(p, ThermoFanManualStatus));
    return l;
}

bool ThermostatUI::setFromStringList(const QStringList &list)
{
    // Only a thermostat of this very panel model fits: the list carries its panel.
    if (list.size() < ThermoListLength || toInt(list.at(0), -1) != m_panel.panel_type
        || QSize(toInt(list.at(1), -1), toInt(list.at(2), -1)) != m_panel.panel_size) {
        qCDebug(lcItems) << "thermostat copy list refused" << list.size();
        return false;
    }
    // Changes go into a copy that also supplies the fallbacks for parameters and coordinates;
    // m_parameter is replaced only by mSetParam at the end, so a refused list leaves the item as
    // it was.
    Thermostat_S p = m_parameter;
    p.panel.panel_type = toInt(list.at(0), p.panel.panel_type);
    p.panel.panel_size = m_panel.panel_size;
    p.pos = QPointF(toCoord(list.at(3), p.pos.x()), toCoord(list.at(4), p.pos.y()));
    for (int i = 0; i < ThermoParamCount; ++i)
        setThermoInt(p, i, toInt(list.at(ParamsAt + i), thermoInt(p, i)));
    int at = ObjectsAt;
    for (int k : listedObjects()) {
        setThermoObj(p, k, readObject(list, at));
        at += 3;
    }
    // The loop counts parameter numbers, so ThermoParamCount is taken off again: the first of
    // these settings reads string 187, the third string 189.
    for (int i = ThermoParamCount; i < ThermoIntCount; ++i)
        setThermoInt(p, i, toInt(list.at(TrailingAt + i - ThermoParamCount), thermoInt(p, i)));
    setThermoObj(p, ThermoFanManualSet, readObject(list, FanManualAt));
    setThermoObj(p, ThermoFanManualStatus, readObject(list, FanManualAt + 3));
    mSetParam(p);
    return true;
}

const QList<HoverArea> &ThermostatUI::hoverAreas() const
{
    return areasOfType(m_panel.panel_type);
}

QString ThermostatUI::idleToolTip() const
{
    return tr("HVAC");
}

QString ThermostatUI::getModeName(int index)
{
    switch (index) {
    case 0: return tr("[Cool]");
    case 1: return tr("[Heat]");
    case 2: return tr("[Fanspeed]");
    case 3: return tr("[Fan auto]");
    case 4: return tr("[Comfort]");
    case 5: return tr("[Standby]");
    case 6: return tr("[Night]");
    case 7: return tr("[Protection]");
    default: return QString();
    }
}

QString ThermostatUI::lengthText(int code)
{
    // readObject keeps whatever number it finds as a length, so a code outside the known range can
    // arrive here and still needs a text.
    return code >= Length1Bit && code <= Length2Byte ? knxLengthText(code)
                                                     : knxLengthText(Length1Bit);
}

QString ThermostatUI::pairToolTip(const QString &modeName, const KnxObjPair_S &pair,
                                  bool showValues, bool showStatus)
{
    const KnxObj_S &send = pair.set;
    const KnxObj_S &status = pair.status;
    // Both flags are tested together first, or the branch for values alone would take this case
    // and drop the status. The multi-argument arg() fills its places in one pass, so a "%1" inside
    // a mode name or address is not replaced again.
    if (showValues && showStatus)
        return tr("%1\nSend:\nAddr.=%2\nLength=%3\nValue=%4\nStatus:\nAddr.=%5\nLength=%6\nValue=%7")
            .arg(modeName, send.addr, lengthText(send.length), num(send.value), status.addr,
                 lengthText(status.length), num(status.value));
    if (showValues)
        return tr("%1\nSend:\nAddr.=%2\nLength=%3\nValue=%4")
            .arg(modeName, send.addr, lengthText(send.length), num(send.value));
    if (showStatus)
        return tr("%1\nSend:\nAddr.=%2\nLength=%3\nStatus:\nAddr.=%4\nLength=%5")
            .arg(modeName, send.addr, lengthText(send.length), status.addr,
                 lengthText(status.length));
    return tr("%1\nSend:\nAddr.=%2\nLength=%3").arg(modeName, send.addr, lengthText(send.length));
}

QString ThermostatUI::temperatureToolTip(const Thermostat_S &record)
{
    const KnxObj_S indoor = thermoObj(record, ThermoIndoorTemperature);
    const KnxObj_S outdoor = thermoObj(record, ThermoOutdoorTemperature);
    return tr("Indoor temperature\n")
        + tr("Addr.=%1\nLength=%2\n").arg(indoor.addr, lengthText(indoor.length))
        + tr("Outdoor temperature\n")
        + tr("Addr.=%1\nLength=%2\n").arg(outdoor.addr, lengthText(outdoor.length));
}

QString ThermostatUI::areaToolTip(int id) const
{
    const Thermostat_S &p = m_parameter;
    if (id == 8)
        return temperatureToolTip(p);
    if (id < 0 || id > 7)
        return QString();
    const QString mode = getModeName(id);
    const KnxObjPair_S pair = thermoPair(p, pairOfArea(id));
    const int system = thermoInt(p, ThermoSystemControlType);
    switch (id) {
    case 0:
    case 1: {
        // Cool shows with system type 0, heat with 1, both with 2.
        if (system == 2)
            return pairToolTip(mode, pair, true, true);
        // With system type 1, area 0 fails this test and shows "Disable", while area 1 shows its
        // set object with the value but without the status object.
        if (system == id)
            return pairToolTip(mode, pair, true, false);
        return tr("Disable");
    }
    case 2:
        return pairToolTip(mode, pair, false, true);
    case 3:
        if (thermoInt(p, ThermoFanModeAutoEnable) == 0)
            return tr("Disable");
        return pairToolTip(mode, pair, true, true);
    default:
        return pairToolTip(mode, pair, true, true);
    }
}

void ThermostatUI::sEditWidShow()
{
    openSettings(DialogFactory::ThermostatSettings, false);
}

void ThermostatUI::sEditSave(Thermostat_S stru)
{
    m_parameter = stru;
    padThermostat(m_parameter);
    setPos(m_parameter.pos);
    checkPos();
    // The signals go last, so a directly connected slot that asks for record() already gets the
    // new one.
    emit ePressUI();
    emit eChange();
}
