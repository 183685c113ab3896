/*
 * Keeps an RGB light's record and turns it into a copy list and back. Record and item position are
 * set together in mSetParam() and sEditSave(), while setFromStringList() changes the record alone.
 * toStringList() and setFromStringList() share one fixed order of elements, so a field added to
 * one needs the same index in the other, and the two length constants must follow.
 */
#include "items/rgbui.h"

#include "items/copylist.h"
#include "items/itemslog.h"
#include "model/panelparameter.h"
#include "model/recordfactory.h"

#include <QPainter>

using namespace copylist;

namespace {

constexpr int BaseLength = 12;       // panel, name, position, single-object addresses
constexpr int FullLength = 18;       // and object type, one object, white channel

} // namespace

RgbUI::RgbUI(Panel_S panel)
    : FullPageUI(panel, QStringLiteral("rgb_dimming"))
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    m_parameter = newRgb(panel, tr("Rgb dimming"), catalogue->getRgbPos());
    setImage(catalogue->getDefaultIconByName(QStringLiteral("RGB")));
}

QSize RgbUI::getItemSize() const
{
    return PanelParameter::getInstance()->getControlSizeByName(QStringLiteral("RGB"));
}

QPointF RgbUI::homePos() const
{
    return PanelParameter::getInstance()->getRgbPos();
}

const QList<HoverArea> &RgbUI::hoverAreas() const
{
    // Static because a reference is returned; a local list would be gone by the time the caller
    // reads it.
    static const QList<HoverArea> none;
    return none;
}

void RgbUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
}

void RgbUI::mSetParam(Rgb_knx stru)
{
    m_parameter = stru;
    setPos(m_parameter.pos);
}

QStringList RgbUI::toStringList() const
{
    const Rgb_knx &p = m_parameter;
    QStringList l;
    // Indexes 0 to 2 hold the panel, 3 the name, 4 and 5 the position, 6 to 11 the addresses; 12
    // to 17 follow below.
    l << num(p.panel.panel_type) << num(p.panel.panel_size.width())
      << num(p.panel.panel_size.height()) << p.name << coord(p.pos.x()) << coord(p.pos.y())
      << p.r_dimming << p.r_status << p.g_dimming << p.g_status << p.b_dimming << p.b_status;
    l << num(p.obj_type) << p.one_obj_set << p.one_obj_status << num(p.white_channel_enable)
      << p.white_channel_set << p.white_channel_status;
    return l;
}

bool RgbUI::setFromStringList(const QStringList &list)
{
    // The first twelve elements alone are read too; a list cut short in the
    // elements behind them is not.
    const bool whole = list.size() >= FullLength;
    // Lengths 13 to 17 are refused, as are those under 12; with 18 or more, elements past index 17
    // are ignored.
    if (!whole && list.size() != BaseLength) {
        qCDebug(lcItems) << "RGB copy list refused, length" << list.size();
        return false;
    }
    // Only a light of this very panel model fits: the list carries its panel.
    bool typed = false;
    const int panelType = list.at(0).toInt(&typed, 10);
    if (!typed || panelType != m_panel.panel_type
        || QSize(toInt(list.at(1), -1), toInt(list.at(2), -1)) != m_panel.panel_size) {
        qCDebug(lcItems) << "RGB copy list refused, panel" << list.mid(0, 3);
        return false;
    }
    // Works on a copy that is stored only at the end. Fields the list does not carry keep this
    // light's values.
    Rgb_knx p = m_parameter;
    p.panel.panel_type = toInt(list.at(0), p.panel.panel_type);
    p.panel.panel_size = m_panel.panel_size;
    p.name = list.at(3);
    p.pos = QPointF(toCoord(list.at(4), p.pos.x()), toCoord(list.at(5), p.pos.y()));
    p.r_dimming = list.at(6);
    p.r_status = list.at(7);
    p.g_dimming = list.at(8);
    p.g_status = list.at(9);
    p.b_dimming = list.at(10);
    p.b_status = list.at(11);
    // The short list resets these six fields instead of keeping this light's former ones.
    const Rgb_knx defaults;
    p.obj_type = whole ? toInt(list.at(12), defaults.obj_type) : defaults.obj_type;
    p.one_obj_set = whole ? list.at(13) : defaults.one_obj_set;
    p.one_obj_status = whole ? list.at(14) : defaults.one_obj_status;
    p.white_channel_enable = whole ? toInt(list.at(15), defaults.white_channel_enable) : defaults.white_channel_enable;
    p.white_channel_set = whole ? list.at(16) : defaults.white_channel_set;
    p.white_channel_status = whole ? list.at(17) : defaults.white_channel_status;
    m_parameter = p;
    return true;
}

void RgbUI::sEditWidShow()
{
    openSettings(DialogFactory::RgbSettings, false);
}

void RgbUI::sEditSave(Rgb_knx stru)
{
    m_parameter = stru;
    setPos(m_parameter.pos);
    // Unlike mSetParam(), an edit also runs checkPos() after the move, and the signals go out
    // last, when the new record is in place.
    checkPos();
    emit ePressUI();
    emit eChange();
}
