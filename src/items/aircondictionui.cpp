/*
 * Turns an air-conditioner record into tooltips and a flat text list for copying, and checks edits
 * before they are taken over. m_parameter is the shared state: the constructor, mSetParam(),
 * setFromStringList() and sEditSave() fill it, the tooltips and the list read it. The panel type
 * picks the RS485 or the KNX field table, and the same table serves writing and reading, so its
 * order is the format of the list. The panel size picks the hot-spots, whose ids hoverAreaText()
 * turns into text. Only sEditSave() runs sendValueError(); stored records and copied lists are
 * applied without it.
 */
#include "items/aircondictionui.h"

#include "items/copylist.h"
#include "items/itemslog.h"
#include "model/fullpagefields.h"
#include "model/notifier.h"
#include "model/panelparameter.h"

using namespace copylist;

namespace {

// Field i of the protocol's table stands at list position HeadLength + i, so the first one is at
// 4.
constexpr int HeadLength = 4;   // panel type, name, x, y

// The fields behind the head, per protocol, in list order.
const QList<AcField> &knxFields()
{
    // Built once, on the first call, and shared by every page afterwards. Moving an entry changes
    // the copy list: a list written with the old order would still pass the size check and put its
    // texts into the wrong fields.
    static const QList<AcField> fields = [] {
        QList<AcField> f = {AcField::auto_change_time_value, AcField::is_celsius,
                            AcField::is_auto_change, AcField::temperature_sensor_mode,
                            AcField::temperature_correction, AcField::temperature_internal_percent,
                            AcField::workmode_power, AcField::obj_set_power_addr,
                            AcField::obj_status_power_addr, AcField::workmode_temperature,
                            AcField::obj_set_settemp_addr, AcField::obj_status_indoortemp_addr,
                            AcField::workmode_fanspeed, AcField::obj_set_fanspeed_addr,
                            AcField::obj_status_fanspeed_addr};
        for (int i = 0; i < AcValueCount; ++i)
            f << acField(AcField::obj_set_fanspeed_value_0, i);
        for (int i = 0; i < AcValueCount; ++i)
            f << acField(AcField::obj_status_fanspeed_value_0, i);
        f << AcField::workmode_mode << AcField::obj_set_mode_addr << AcField::obj_status_mode_addr;
        for (int i = 0; i < AcValueCount; ++i)
            f << acField(AcField::obj_set_mode_value_0, i);
        for (int i = 0; i < AcValueCount; ++i)
            f << acField(AcField::obj_status_mode_value_0, i);
        f << AcField::workmode_temp_updown << AcField::obj_set_temp_updown_addr
          << AcField::obj_status_settemp_addr;
        // Per mode object: set and status address, lengths, values.
        for (int n = 0; n < AcValueCount; ++n) {
            // Each mode object takes six consecutive fields, and the parts pair a set field with
            // its status field. For n = 1 the offsets from obj_set_mode0_addr are 6, 9, 7, 10, 8,
            // 11.
            for (int part : {0, 3, 1, 4, 2, 5})
                f << acField(AcField::obj_set_mode0_addr, 6 * n + part);
        }
        // Heat and cool alternate for each temperature step: heat 0, cool 0, heat 1, cool 1 and so
        // on.
        for (int k = 0; k < AcTemperatureCount; ++k)
            f << acField(AcField::temp_heat_16, k) << acField(AcField::temp_cool_16, k);
        return f;
    }();
    return fields;
}

const QList<AcField> &rs485Fields()
{
    // Eight fields, so an RS485 list has 4 + 8 = 12 entries.
    static const QList<AcField> fields = {
        AcField::isOpen,          AcField::mode,        AcField::speed,
        AcField::mode_addr,       AcField::open_close_addr, AcField::speed_addr,
        AcField::temp_up_down_addr, AcField::temperature};
    return fields;
}

// Hot-spots of the 320 x 240 and 480 x 800 pictures, in hit order.
const QList<HoverArea> &areasOfSize(const QSize &size)
{
    // The ids are the codes hoverAreaText() switches on: 0 to 3 are the mode keys, 4 the fan
    // speed, 8 and 9 the cooling and warming keys, 10 the power key. Both sizes use the same ids,
    // so the texts do not depend on the picture.
    static const QList<HoverArea> small = {
        hoverArea(0, 12, 45, 57, 82),     hoverArea(1, 12, 0, 57, 37),
        hoverArea(2, 12, 90, 57, 127),    hoverArea(3, 12, 135, 57, 172),
        hoverArea(4, 80, 0, 127, 46),     hoverArea(8, 265, 125, 312, 171),
        hoverArea(9, 80, 125, 127, 171),  hoverArea(10, 265, 0, 311, 46)};
    static const QList<HoverArea> large = {
        hoverArea(0, 130, 337, 236, 443), hoverArea(1, 17, 337, 123, 443),
        hoverArea(2, 243, 337, 349, 443), hoverArea(3, 356, 337, 462, 443),
        hoverArea(4, 44, 0, 129, 85),     hoverArea(8, 297, 513, 376, 592),
        hoverArea(9, 103, 513, 182, 592), hoverArea(10, 350, 0, 424, 77)};
    // The function returns a reference, so the empty list for other sizes has to be static as
    // well.
    static const QList<HoverArea> none;
    if (size == QSize(320, 240))
        return small;
    if (size == QSize(480, 800))
        return large;
    return none;
}

QList<int> valuesOf(const Aircondiction &a, AcField first)
{
    QList<int> values;
    for (int i = 0; i < AcValueCount; ++i)
        values << acInt(a, acField(first, i));
    return values;
}

bool pairwiseDifferent(const QList<int> &values)
{
    // Compares each value with the ones behind it: 1, 2, 1, 3 fails at i = 0, j = 2. A list with
    // fewer than two values passes.
    for (int i = 0; i < values.size(); ++i) {
        for (int j = i + 1; j < values.size(); ++j) {
            if (values.at(i) == values.at(j))
                return false;
        }
    }
    return true;
}

bool strictlyRising(const QList<int> &values)
{
    // Equal neighbours fail too: 1, 2, 2, 3 is refused at i = 2. Comparing neighbours is enough,
    // as a rising list has no duplicates.
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i - 1) >= values.at(i))
            return false;
    }
    return true;
}

} // namespace

AirCondictionUI::AirCondictionUI(Panel_S panel)
    : FullPageUI(panel, QStringLiteral("aircondiction"))
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    m_parameter = newAircondiction(panel, tr("Aircondiction"), catalogue->getAircondictionPos());
    fillAcAddresses(m_parameter);
    setImage(catalogue->getDefaultAircondictionIcon());
}

QSize AirCondictionUI::getItemSize() const
{
    return PanelParameter::getInstance()->getAircondictionSize();
}

QPointF AirCondictionUI::homePos() const
{
    return PanelParameter::getInstance()->getAircondictionPos();
}

void AirCondictionUI::mSetParam(Aircondiction stru)
{
    m_parameter = stru;
    padAircondiction(m_parameter);
    setPos(m_parameter.pos);
}

QStringList AirCondictionUI::toStringList() const
{
    const Aircondiction &p = m_parameter;
    QStringList l;
    l << num(p.panel.panel_type) << p.name << coord(p.pos.x()) << coord(p.pos.y());
    // The protocol comes from the item's panel, not from the record's, and setFromStringList()
    // chooses in the same way.
    for (AcField f : isRs485PanelType(m_panel.panel_type) ? rs485Fields() : knxFields())
        l << acText(p, f);
    return l;
}

bool AirCondictionUI::setFromStringList(const QStringList &list)
{
    const QList<AcField> &fields = isRs485PanelType(m_panel.panel_type) ? rs485Fields()
                                                                        : knxFields();
    // A list of another panel model, or of the other protocol, does not fit this page.
    if (list.size() < HeadLength + fields.size() || toInt(list.at(0), -1) != m_panel.panel_type) {
        qCDebug(lcItems) << "air conditioner copy list refused" << list.size();
        return false;
    }
    // Works on a copy, so m_parameter changes in one step after all fields are read. Starting from
    // the current record keeps fields that the table of this protocol does not name.
    Aircondiction p = m_parameter;
    padAircondiction(p);
    p.panel.panel_type = toInt(list.at(0), p.panel.panel_type);
    p.name = list.at(1);
    // A coordinate that cannot be read keeps its present value. Only the record gets the position;
    // the item itself is not moved here, unlike in mSetParam().
    p.pos = QPointF(toCoord(list.at(2), p.pos.x()), toCoord(list.at(3), p.pos.y()));
    for (int i = 0; i < fields.size(); ++i)
        setAcText(p, fields.at(i), list.at(HeadLength + i));
    m_parameter = p;
    return true;
}

const QList<HoverArea> &AirCondictionUI::hoverAreas() const
{
    return areasOfSize(m_panel.panel_size);
}

QString AirCondictionUI::idleToolTip() const
{
    return tr("Aircondiction");
}

QString AirCondictionUI::hoverAreaText(int code) const
{
    const Aircondiction &p = m_parameter;
    if (isRs485PanelType(m_panel.panel_type)) {
        const QString modeAddr = acText(p, AcField::mode_addr);
        const QString speedAddr = acText(p, AcField::speed_addr);
        switch (code) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // The record holds one mode code, so one of the four mode keys at most shows as
            // enabled. With mode 2, key 2 gives the "Dehumidity" text and keys 0, 1 and 3 give
            // "Disable".
            if (acInt(p, AcField::mode) != code)
                return tr("Disable");
            switch (code) {
            case 0: return tr("Cold:Enable\nAddr:%1").arg(modeAddr);
            case 1: return tr("Heat:Enable\nAddr:%1").arg(modeAddr);
            case 2: return tr("Dehumidity:Enable\nAddr:%1").arg(modeAddr);
            default: return tr("Fan:Enable\nAddr:%1").arg(modeAddr);
            }
        }
        case 4:
            switch (acInt(p, AcField::speed)) {
            case 0: return tr("Fan speed:High\nAddr:%1").arg(speedAddr);
            case 1: return tr("Fan speed:Middle\nAddr:%1").arg(speedAddr);
            case 2: return tr("Fan speed:Low\nAddr:%1").arg(speedAddr);
            case 3: return tr("Fan speed:Auto\nAddr:%1").arg(speedAddr);
            default: return QString();
            }
        case 8: return tr("Cooling Key");
        case 9: return tr("Warming Key");
        case 10:
            return (acInt(p, AcField::isOpen) != 0 ? tr("Status:Open\nAddr:%1")
                                                   : tr("Status:Close\nAddr:%1"))
                .arg(acText(p, AcField::open_close_addr));
        default: return QString();
        }
    }

    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // QT_TR_NOOP only marks the literals for the translation tools; the lookup happens in tr()
        // below. The case labels keep code within the four entries.
        static const char *const modes[] = {
            QT_TR_NOOP("mode 1:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 2:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 3:\nsend value:%1\nfeedback value:%2"),
            QT_TR_NOOP("mode 4:\nsend value:%1\nfeedback value:%2")};
        // Both texts go into one arg() call, which replaces %1 and %2 in a single pass; a percent
        // sign in the first value is therefore not taken for a placeholder.
        return tr(modes[code]).arg(acText(p, acField(AcField::obj_set_mode_value_0, code)),
                                   acText(p, acField(AcField::obj_status_mode_value_0, code)));
    }
    case 4: {
        static const char *const speeds[] = {
            QT_TR_NOOP("fanspeed:\nsend value 1:%1\nfeedback value 1:%2\n"),
            QT_TR_NOOP("fanspeed:\nsend value 2:%1\nfeedback value 2:%2\n"),
            QT_TR_NOOP("fanspeed:\nsend value 3:%1\nfeedback value 3:%2\n"),
            QT_TR_NOOP("fanspeed:\nsend value 4:%1\nfeedback value 4:%2\n")};
        // Builds one paragraph per speed value, then the two group addresses. The array must have
        // at least AcValueCount entries.
        QString text;
        for (int i = 0; i < AcValueCount; ++i)
            text += tr(speeds[i]).arg(acText(p, acField(AcField::obj_set_fanspeed_value_0, i)),
                                      acText(p, acField(AcField::obj_status_fanspeed_value_0, i)));
        return text + tr("setting group addr:%1\n").arg(acText(p, AcField::obj_set_fanspeed_addr))
            + tr("feedback group addr:%1").arg(acText(p, AcField::obj_status_fanspeed_addr));
    }
    case 10:
        return tr("Power:\nsetting group addr:%1\nfeedback group addr:%2")
            .arg(acText(p, AcField::obj_set_power_addr), acText(p, AcField::obj_status_power_addr));
    default:
        return QString();
    }
}

QString AirCondictionUI::sendValueError(const Aircondiction &record)
{
    // The mode rule applies only with workmode_mode 1. Send and feedback values are checked as
    // separate lists, so a send value may equal a feedback value.
    if (acInt(record, AcField::workmode_mode) == 1
        && (!pairwiseDifferent(valuesOf(record, AcField::obj_set_mode_value_0))
            || !pairwiseDifferent(valuesOf(record, AcField::obj_status_mode_value_0))))
        return tr("Mode send data must be setting differently!");

    const QList<int> send = valuesOf(record, AcField::obj_set_fanspeed_value_0);
    const QList<int> feedback = valuesOf(record, AcField::obj_status_fanspeed_value_0);
    qCDebug(lcItems) << send + feedback;
    // Mode 1 asks for different values in any order, mode 2 for rising ones: 1, 3, 2, 4 passes in
    // mode 1 and is refused in mode 2. Any other mode passes unchecked.
    switch (acInt(record, AcField::workmode_fanspeed)) {
    case 1:
        if (!pairwiseDifferent(send) || !pairwiseDifferent(feedback))
            return tr("Fanspeed send data must be setting differently!");
        break;
    case 2:
        if (!strictlyRising(send) || !strictlyRising(feedback))
            return tr("Fanspeed send data must be setting from small to large!");
        break;
    default:
        break;
    }
    return QString();
}

void AirCondictionUI::sEditWidShow()
{
    openSettings(DialogFactory::AircondictionSettings, isRs485PanelType(m_panel.panel_type));
}

void AirCondictionUI::sEditSave(Aircondiction stru)
{
    padAircondiction(stru);
    // The check runs on the incoming record before anything is assigned, so a refused edit leaves
    // m_parameter and the item's position untouched.
    const QString error = sendValueError(stru);
    if (error.isEmpty()) {
        m_parameter = stru;
        setPos(m_parameter.pos);
        // Follows setPos(), so that the check sees the new position and not the old one.
        checkPos();
    } else {
        notifier().information(nullptr, tr("Warnning"), error);
    }
    // Both signals go out after a refused edit too, so a receiver cannot take them as a sign that
    // the record has changed.
    emit ePressUI();
    emit eChange();
}
