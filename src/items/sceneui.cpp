/*
 * Keeps one scene record in step with the item that shows it on a panel. A record that arrives
 * whole or as a copied string list passes through mSetParam, which repairs it before name, image
 * and position go to the base class; an edited record comes in through sEditSave. The string list
 * has a common head followed by fields that differ between KNX and RS485 panels, so writer and
 * reader must keep the same order.
 */
#include "items/sceneui.h"

#include "items/copylist.h"
#include "items/itemrules.h"
#include "items/itemslog.h"
#include "model/panelparameter.h"

using namespace copylist;

namespace {
// The scene's own fields start at index 7: six KNX fields end at 12, so 13 entries; four RS485
// fields end at 10, so 11.
constexpr int SceneKnxListLength = 13;
constexpr int SceneRs485ListLength = 11;
}

SceneUI::SceneUI(Panel_S panel)
    : ControlUI(panel, QStringLiteral("scene"))
{
    m_parameter = newScene(panel, tr("Scene"), PanelParameter::getInstance()->getDefaultSceneIcon());
    mSetParam(m_parameter);
}

void SceneUI::mSetParam(Scene_S stru)
{
    m_parameter = stru;
    Scene_S &p = m_parameter;
    // Comes before fixPos, which works with the corrected panel.
    itemrules::fixPanelSize(p.panel);
    if (p.name.isEmpty())
        p.name = tr("Scene");
    if (p.image.isEmpty())
        p.image = PanelParameter::getInstance()->getDefaultSceneIcon();
    itemrules::fixPos(p.pos, p.panel);
    p.length = itemrules::inRange(p.length, 0, 8, 0);
    p.priority = itemrules::inRange(p.priority, 0, 3, 3);
    p.value1 = itemrules::inRange(p.value1, 0, itemrules::SceneValueMax, 0);
    p.value2 = itemrules::inRange(p.value2, 0, itemrules::SceneValueMax, 0);
    p.flag = itemrules::inRange(p.flag, 0, 1, 0);
    setName(p.name);
    setImage(p.image);
    setPos(p.pos);
}

QStringList SceneUI::toStringList() const
{
    const Scene_S &p = m_parameter;
    QStringList l;
    writeHead(l, p.panel, p.pos, p.name, p.image);
    if (isKnxPanel(m_panel))
        l << num(p.length) << num(p.priority) << p.group_add << num(p.value1) << num(p.value2)
          << num(p.flag);
    else
        l << p.addr_485 << p.function_485 << num(p.data) << num(p.status);
    return l;
}

bool SceneUI::setFromStringList(const QStringList &list)
{
    const bool rs485 = isRs485Panel(m_panel);
    if (!accepts(list, rs485 ? SceneRs485ListLength : SceneKnxListLength, m_panel))
        return false;
    // Working on a copy keeps the fields the list does not carry, such as addr_485 on a KNX panel.
    Scene_S p = m_parameter;
    readHead(list, p.panel, p.pos, p.name, p.image);
    if (!rs485) {
        p.length = toInt(list.at(7), p.length);
        p.priority = toInt(list.at(8), p.priority);
        p.group_add = list.at(9);
        p.value1 = toInt(list.at(10), p.value1);
        p.value2 = toInt(list.at(11), p.value2);
        p.flag = toInt(list.at(12), p.flag);
    } else {
        p.addr_485 = list.at(7);
        p.function_485 = list.at(8);
        p.data = toInt(list.at(9), p.data);
        p.status = toInt(list.at(10), p.status);
    }
    mSetParam(p);
    return true;
}

QString SceneUI::toolTipText() const
{
    QString text = tr("type:scene") + QStringLiteral("<p>");
    if (isKnxPanel(m_panel))
        text += tr("group addr.:") + m_parameter.group_add;
    else
        text += tr("Address:") + m_parameter.addr_485;
    return text;
}

void SceneUI::sEditWidShow()
{
    openSettings(DialogFactory::SceneSettings, isRs485Panel(m_parameter.panel));
}

void SceneUI::sEditSave(Scene_S stru)
{
    // Stored before the signals go out, so a slot that reads the record sees the edit.
    m_parameter = stru;
    qCDebug(lcItems) << "scene edited:" << m_parameter.name;
    showEdited(m_parameter.name, m_parameter.image);
    emit ePressUI();
    emit eChange();
}
