/*
 * Holds a switch record and applies it to the item on the panel, for either KNX or RS485.
 * Construction, setRecord and pasted lists all go through mSetParam, which fills in missing values
 * before the base class receives name, image and position. toStringList and setFromStringList form
 * a pair that agrees on fields by index alone.
 */
#include "items/switchui.h"

#include "items/copylist.h"
#include "items/itemrules.h"
#include "items/itemslog.h"
#include "model/panelparameter.h"

using namespace copylist;

namespace {
// Either bus type adds four fields at indexes 7 to 10, so one length serves both.
constexpr int SwitchListLength = 11;
}

SwitchUI::SwitchUI(Panel_S panel)
    : ControlUI(panel, QStringLiteral("switch"))
{
    m_parameter = newSwitch(panel, tr("Switch"),
                            PanelParameter::getInstance()->getDefaultSwitchIcon());
    mSetParam(m_parameter);
}

void SwitchUI::mSetParam(Switch_S stru)
{
    m_parameter = stru;
    itemrules::fixPanelSize(m_parameter.panel);
    if (m_parameter.name.isEmpty())
        m_parameter.name = tr("Switch");
    if (m_parameter.image.isEmpty())
        m_parameter.image = PanelParameter::getInstance()->getDefaultSwitchIcon();
    itemrules::fixPos(m_parameter.pos, m_parameter.panel);
    // The KNX numbers are limited only on a KNX panel; on others they stay as they came.
    if (isKnxPanel(m_parameter.panel)) {
        m_parameter.knx.length = itemrules::inRange(m_parameter.knx.length, 0, 8, 0);
        m_parameter.knx.priority = itemrules::inRange(m_parameter.knx.priority, 0, 3, 3);
    }
    setName(m_parameter.name);
    setImage(m_parameter.image);
    setPos(m_parameter.pos);
}

QStringList SwitchUI::toStringList() const
{
    const Switch_S &p = m_parameter;
    QStringList l;
    writeHead(l, p.panel, p.pos, p.name, p.image);
    // The status address goes before the switch address, at indexes 9 and 10. Swapping them here
    // alone would exchange the two on paste.
    if (isKnxPanel(p.panel))
        l << num(p.knx.length) << num(p.knx.priority) << p.knx.addr_read << p.knx.addr;
    else
        l << p.addr_485 << num(p.status) << p.function_485 << num(p.data);
    return l;
}

bool SwitchUI::setFromStringList(const QStringList &list)
{
    const bool rs485 = isRs485Panel(m_parameter.panel);
    if (!accepts(list, SwitchListLength, m_panel))
        return false;
    // Starts from the current record, so the other bus type's fields survive a paste.
    Switch_S p = m_parameter;
    readHead(list, p.panel, p.pos, p.name, p.image);
    if (!rs485) {
        p.knx.length = toInt(list.at(7), p.knx.length);
        p.knx.priority = toInt(list.at(8), p.knx.priority);
        p.knx.addr_read = list.at(9);
        p.knx.addr = list.at(10);
    } else {
        p.addr_485 = list.at(7);
        p.status = toInt(list.at(8), p.status);
        p.function_485 = list.at(9);
        p.data = toInt(list.at(10), p.data);
    }
    // Pasted values get the same defaults and limits as a loaded record.
    mSetParam(p);
    return true;
}

QString SwitchUI::toolTipText() const
{
    QString text = tr("type:switch") + QStringLiteral("<p>");
    if (isKnxPanel(m_parameter.panel))
        text += tr("switch addr.:") + m_parameter.knx.addr + QStringLiteral("<p>")
                + tr("status addr.:") + m_parameter.knx.addr_read;
    else
        text += tr("Address:") + m_parameter.addr_485;
    return text;
}

void SwitchUI::sEditWidShow()
{
    openSettings(DialogFactory::SwitchSettings, isRs485PanelType(m_panel.panel_type));
}

void SwitchUI::sEditSave(Switch_S stru)
{
    qCDebug(lcItems) << "switch edited:" << stru.name;
    // showEdited and the slots behind both signals come after this, so they work with the new
    // record.
    m_parameter = stru;
    showEdited(m_parameter.name, m_parameter.image);
    emit ePressUI();
    emit eChange();
}
