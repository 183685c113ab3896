/*
 * Keeps a custom button's record in step with the name, picture and position the item shows, and
 * turns the record into a flat list of strings and back. Construction and setFromStringList both
 * end in mSetParam, which replaces unusable values before they reach the item. A saved edit goes
 * through sEditSave instead, which pads the record, shows it and signals the change. List entries
 * are found by position, so the two list methods must change together.
 */
#include "items/customui.h"

#include "items/copylist.h"
#include "items/itemrules.h"
#include "model/panelparameter.h"

using namespace copylist;

namespace {
// Seven head entries plus priority and count make 9, then length, address and value for each
// telegram; six telegrams would give 27.
constexpr int CustomKnxListLength = 9 + 3 * CustomTelegramCount;
constexpr int CustomRs485ListLength = 11;
}

CustomUI::CustomUI(Panel_S panel)
    : ControlUI(panel, QStringLiteral("custom"))
{
    m_parameter = newCustomize(panel, tr("Customize"),
                               PanelParameter::getInstance()->getDefaultCustomizeIcon());
    mSetParam(m_parameter);
}

void CustomUI::mSetParam(Customize_S stru)
{
    m_parameter = stru;
    Customize_S &p = m_parameter;
    // The size must be settled before fixPos uses it as the limit: against 0 x 0, every positive
    // coordinate would be reset to 0.
    itemrules::fixPanelSize(p.panel);
    if (p.name.isEmpty())
        p.name = tr("Customize");
    if (p.image.isEmpty())
        p.image = PanelParameter::getInstance()->getDefaultCustomizeIcon();
    itemrules::fixPos(p.pos, p.panel);
    p.priority = itemrules::inRange(p.priority, 0, 3, 3);
    // A value out of range takes the fallback, not the nearest limit: 11 becomes 1, not 10.
    p.num = itemrules::inRange(p.num, 1, 10, 1);
    padCustomize(p);
    if (isKnxPanel(m_panel)) {
        for (Telegram_S &t : p.telegrams)
            t.length = itemrules::inRange(t.length, 0, 8, 0);
    }
    setName(p.name);
    setImage(p.image);
    setPos(p.pos);
}

QStringList CustomUI::toStringList() const
{
    const Customize_S &p = m_parameter;
    QStringList l;
    writeHead(l, p.panel, p.pos, p.name, p.image);
    if (isKnxPanel(m_panel)) {
        l << num(p.priority) << num(p.num);
        for (int i = 0; i < CustomTelegramCount; ++i) {
            // value() gives a default telegram when the list is short, so the output keeps its
            // fixed length.
            const Telegram_S t = p.telegrams.value(i);
            l << num(t.length) << t.addr << num(t.value);
        }
    } else {
        l << p.addr_485 << p.function_485 << num(p.data) << num(p.status);
    }
    return l;
}

bool CustomUI::setFromStringList(const QStringList &list)
{
    const bool rs485 = isRs485Panel(m_panel);
    if (!accepts(list, rs485 ? CustomRs485ListLength : CustomKnxListLength, m_panel))
        return false;
    // Working on a copy keeps the fields this list does not carry, such as the RS485 ones on a KNX
    // panel.
    Customize_S p = m_parameter;
    readHead(list, p.panel, p.pos, p.name, p.image);
    if (!rs485) {
        p.priority = toInt(list.at(7), p.priority);
        p.num = toInt(list.at(8), p.num);
        // Must come before the loop, which writes through operator[] and needs an entry at each
        // index.
        padCustomize(p);
        for (int i = 0; i < CustomTelegramCount; ++i) {
            Telegram_S &t = p.telegrams[i];
            t.length = toInt(list.at(9 + 3 * i), t.length);
            t.addr = list.at(10 + 3 * i);
            t.value = toInt(list.at(11 + 3 * i), t.value);
        }
    } else {
        p.addr_485 = list.at(7);
        p.function_485 = list.at(8);
        p.data = toInt(list.at(9), p.data);
        p.status = toInt(list.at(10), p.status);
    }
    mSetParam(p);
    return true;
}

QString CustomUI::toolTipText() const
{
    QString text = tr("type:customize") + QStringLiteral("<p>");
    if (isRs485Panel(m_panel))
        return text + tr("Address:") + m_parameter.addr_485;
    text += tr("telegram 1 addr.:") + m_parameter.telegrams.value(0).addr;
    for (int k = 2; k <= CustomTelegramCount; ++k) {
        // Telegram numbers start at 1 and list indexes at 0; with num 3, the loop adds telegrams 2
        // and 3.
        if (k <= m_parameter.num)
            text += QStringLiteral("<p>") + tr("telegram %1 addr.:").arg(k)
                    + m_parameter.telegrams.value(k - 1).addr;
    }
    return text;
}

void CustomUI::sEditWidShow()
{
    openSettings(DialogFactory::CustomSettings, isRs485PanelType(m_panel.panel_type));
}

void CustomUI::sEditSave(Customize_S stru)
{
    m_parameter = stru;
    padCustomize(m_parameter);
    showEdited(m_parameter.name, m_parameter.image);
    emit ePressUI();
    emit eChange();
}
