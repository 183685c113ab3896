/*
 * Keeps a dimmer's record in step with what the item shows, and converts it to and from a flat
 * string list whose layout depends on the panel being KNX or RS485. Construction and
 * setFromStringList pass through mSetParam, which corrects ranges, derives the RS485 function and
 * then updates the item. sEditSave stores a dialog's result directly, pads it and announces the
 * change. The positions in toStringList must match the indexes read in setFromStringList.
 */
#include "items/dimmingui.h"

#include "items/copylist.h"
#include "items/itemrules.h"
#include "items/itemslog.h"
#include "model/panelparameter.h"

#include <QGraphicsSceneMouseEvent>

using namespace copylist;

namespace {
// Seven head entries and eight KNX fields: 7 + 8 = 15.
constexpr int DimmingKnxListLength = 15;
// Seven head entries and five RS485 fields: 7 + 5 = 12.
constexpr int DimmingRs485ListLength = 12;
}

DimmingUI::DimmingUI(Panel_S panel)
    : ControlUI(panel, QStringLiteral("dimming"))
{
    m_parameter = newDimming(panel, tr("Dimming"),
                             PanelParameter::getInstance()->getDefaultDimmingIcon(),
                             {tr("Active dimming up"), tr("Active dimming down"),
                              tr("Dimming absolutely"), tr("Back")});
    mSetParam(m_parameter);
}

void DimmingUI::mSetParam(Dimming_S stru)
{
    m_parameter = stru;
    Dimming_S &p = m_parameter;
    // Padding comes first because the loop below indexes dim_nodes directly.
    padDimming(p);
    // fixPos and the node loop both measure against this size, so it has to be corrected before
    // them.
    itemrules::fixPanelSize(p.panel);
    if (p.name.isEmpty())
        p.name = tr("Dimming");
    if (p.image.isEmpty())
        p.image = PanelParameter::getInstance()->getDefaultDimmingIcon();
    itemrules::fixPos(p.pos, p.panel);
    p.knx.priority = itemrules::inRange(p.knx.priority, 0, 3, 3);
    p.knx.switch_length = itemrules::inRange(p.knx.switch_length, 0, 8, 0);
    p.knx.dimming_length = itemrules::inRange(p.knx.dimming_length, 0, 8, 0);
    p.knx.status_length = itemrules::inRange(p.knx.status_length, 0, 8, 0);
    itemrules::fixAddress(p.knx.switch_group);
    itemrules::fixAddress(p.knx.brightness_group);
    itemrules::fixAddress(p.knx.absolute_group);
    // 0 is kept although editors start at 1; 11 loads as 2.
    p.interval_period = itemrules::inRange(p.interval_period, 0, itemrules::DimmingIntervalMax, 2);
    // Modes 0 and 1 dictate the function text, whatever was stored: a pasted list with mode 1 and
    // "11/03" ends up with "11/02". Another mode keeps the text it came with.
    if (p.mode == 0)
        p.function_485 = QStringLiteral("11/03");
    else if (p.mode == 1)
        p.function_485 = QStringLiteral("11/02");
    // Only the nodes from up to absolute are checked. Each axis is reset on its own: on a 320 x
    // 240 panel, a node at (400, 100) moves to (0, 100), while x = 320 is still accepted.
    for (int i = DimmingNodeUp; i <= DimmingNodeAbsolute; ++i) {
        DimmingNode_S &n = p.dim_nodes[i];
        if (n.x < 0 || n.x > p.panel.panel_size.width())
            n.x = 0;
        if (n.y < 0 || n.y > p.panel.panel_size.height())
            n.y = 0;
    }
    setImage(p.image);
    setName(p.name);
    setPos(p.pos);
}

QStringList DimmingUI::toStringList() const
{
    const Dimming_S &p = m_parameter;
    QStringList l;
    writeHead(l, p.panel, p.pos, p.name, p.image);
    // The absolute group is written before the brightness group, and the reader relies on that
    // order.
    if (isKnxPanel(m_panel))
        l << num(p.knx.priority) << num(p.knx.switch_length) << num(p.knx.dimming_length)
          << num(p.knx.status_length) << p.knx.switch_group << p.knx.absolute_group
          << p.knx.brightness_group << num(p.interval_period);
    else
        l << p.addr_485 << p.function_485 << num(p.data) << num(p.status) << num(p.mode);
    return l;
}

bool DimmingUI::setFromStringList(const QStringList &list)
{
    const bool rs485 = isRs485Panel(m_panel);
    // Nothing has been changed at this point, so a refused list leaves the record as it was.
    if (!accepts(list, rs485 ? DimmingRs485ListLength : DimmingKnxListLength, m_panel))
        return false;
    Dimming_S p = m_parameter;
    readHead(list, p.panel, p.pos, p.name, p.image);
    if (!rs485) {
        p.knx.priority = toInt(list.at(7), p.knx.priority);
        p.knx.switch_length = toInt(list.at(8), p.knx.switch_length);
        p.knx.dimming_length = toInt(list.at(9), p.knx.dimming_length);
        p.knx.status_length = toInt(list.at(10), p.knx.status_length);
        p.knx.switch_group = list.at(11);
        p.knx.absolute_group = list.at(12);
        p.knx.brightness_group = list.at(13);
        p.interval_period = toInt(list.at(14), p.interval_period);
    } else {
        p.addr_485 = list.at(7);
        p.function_485 = list.at(8);
        p.data = toInt(list.at(9), p.data);
        p.status = toInt(list.at(10), p.status);
        p.mode = toInt(list.at(11), p.mode);
    }
    // Goes through mSetParam so that pasted numbers get the same range checks as loaded ones.
    mSetParam(p);
    return true;
}

QString DimmingUI::toolTipText() const
{
    QString text = tr("type:dimming") + QStringLiteral("<p>");
    // The text labelled dimming shows absolute_group, and the one labelled status shows
    // brightness_group.
    if (isKnxPanel(m_parameter.panel))
        text += tr("switch addr.:") + m_parameter.knx.switch_group + QStringLiteral("<p>")
                + tr("dimming addr.:") + m_parameter.knx.absolute_group + QStringLiteral("<p>")
                + tr("status addr.:") + m_parameter.knx.brightness_group;
    else
        text += tr("Address:") + m_parameter.addr_485;
    return text;
}

void DimmingUI::sEditWidShow()
{
    openSettings(DialogFactory::DimmingSettings, isRs485PanelType(m_panel.panel_type));
}

void DimmingUI::sEditSave(Dimming_S stru)
{
    qCDebug(lcItems) << "dimmer edited:" << stru.name;
    // Stored as the dialog delivered it: the range checks and the function derivation of mSetParam
    // do not run here.
    m_parameter = stru;
    padDimming(m_parameter);
    showEdited(m_parameter.name, m_parameter.image);
    emit ePressUI();
    emit eChange();
}

void DimmingUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // No sub-page in the tool; the double click itself does nothing.
    notePress();
    // The base handler is not called, and accepting the event keeps it from items underneath.
    event->accept();
}
