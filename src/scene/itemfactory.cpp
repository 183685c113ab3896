#include "scene/itemfactory.h"

#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/nodeui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/panelparameter.h"

#include <QPixmap>

// Switch, dimming, curtain, scene, custom, thermostat, air conditioner and
// background music are the real control item classes. The air meter and the
// RGB light are stand-ins: a NodeUI of the type code that carries its record,
// shows the control's default icon and writes a copy list with the position
// where the scene expects it.

namespace {

class StandInItemBase : public NodeUI
{
    Q_OBJECT
public:
    using NodeUI::NodeUI;

    virtual QPointF recordPos() const = 0;
    virtual void setRecordPos(const QPointF &pos) = 0;
    virtual QStringList toStringList() = 0;
    virtual bool setFromStringList(const QStringList &body) = 0;

    QPointF adjustPos()
    {
        const QPointF p = NodeUI::adjustPos();
        setRecordPos(p);
        return p;
    }

public slots:
    void sEditWidShow() {}
};

template <class Record> QPointF &posOf(Record &r) { return r.pos; }
template <class Record> QString &nameOf(Record &r) { return r.name; }

int positionIndex(int type)
{
    switch (type) {
    case AirCondictionItemType:
    case BgMusicItemType:
    case AirMeterItemType:
        return 2;
    case RgbItemType:
        return 4;
    default:
        return 3;
    }
}

QString catalogueKey(int type)
{
    switch (type) {
    case SwitchItemType: return QStringLiteral("switch");
    case DimmingItemType: return QStringLiteral("dimming");
    case CurtainItemType: return QStringLiteral("curtain");
    case SceneItemType: return QStringLiteral("scene");
    case CustomItemType: return QStringLiteral("customize");
    case ThermostatItemType: return QStringLiteral("HVAC");
    case AirCondictionItemType: return QStringLiteral("aircondiction");
    case BgMusicItemType: return QStringLiteral("bgMusic");
    case AirMeterItemType: return QStringLiteral("airMeter");
    case RgbItemType: return QStringLiteral("RGB");
    default: return QString();
    }
}

template <class Record, int TypeCode>
class StandInItem : public StandInItemBase
{
public:
    explicit StandInItem(Panel_S panel)
        : StandInItemBase(panel)
    {
        setFlag(QGraphicsItem::ItemIsMovable);
        m_parameter.panel = panel;
        nameOf(m_parameter) = catalogueKey(TypeCode);
        setName(nameOf(m_parameter));
        PanelParameter *catalogue = PanelParameter::getInstance();
        if (TypeCode == CurtainItemType)
            setImage(catalogue->getDefaultCurtainIcon());
        else
            setImage(catalogue->getDefaultIconByName(catalogueKey(TypeCode)));
        if (pixmap().isNull()) {
            QPixmap blank(getItemSize().isValid() ? getItemSize() : QSize(1, 1));
            blank.fill(Qt::transparent);
            setPixmap(blank);
        }
    }

    int type() const override { return TypeCode; }

    QSize getItemSize() const override
    {
        if (isFullPageItemType(TypeCode))
            return PanelParameter::getInstance()->getControlSizeByName(catalogueKey(TypeCode));
        return NodeUI::getItemSize();
    }

    QPointF recordPos() const override { return posOf(const_cast<Record &>(m_parameter)); }
    void setRecordPos(const QPointF &pos) override { posOf(m_parameter) = pos; }

    QStringList toStringList() override
    {
        const int x = positionIndex(TypeCode);
        QStringList body;
        for (int i = 0; i < x; ++i)
            body << QString::number(m_panel.panel_type);
        body << QString::number(posOf(m_parameter).x(), 'g', 6)
             << QString::number(posOf(m_parameter).y(), 'g', 6) << nameOf(m_parameter)
             << QString::number(m_panel.panel_type);
        return body;
    }

    bool setFromStringList(const QStringList &body) override
    {
        const int x = positionIndex(TypeCode);
        if (body.size() < x + 4)
            return false;
        if (isRs485PanelType(body.at(x + 3).toInt()) != isRs485PanelType(m_panel.panel_type))
            return false;
        Record record = m_parameter;
        posOf(record) = QPointF(body.at(x).toDouble(), body.at(x + 1).toDouble());
        nameOf(record) = body.at(x + 2);
        mSetParam(record);
        return true;
    }

    void mSetParam(const Record &record)
    {
        m_parameter = record;
        setName(nameOf(m_parameter));
        setPos(posOf(m_parameter));
    }

    Record m_parameter;
};

using AirMeterStandIn = StandInItem<AirMeter_S, AirMeterItemType>;
using RgbStandIn = StandInItem<Rgb_knx, RgbItemType>;

StandInItemBase *standIn(const QGraphicsItem *item)
{
    return dynamic_cast<StandInItemBase *>(const_cast<QGraphicsItem *>(item));
}

FullPageUI *fullPage(const QGraphicsItem *item)
{
    return item && isFullPageItemType(item->type())
        ? dynamic_cast<FullPageUI *>(const_cast<QGraphicsItem *>(item))
        : nullptr;
}

template <class Record, int TypeCode>
StandInItem<Record, TypeCode> *typed(const QGraphicsItem *item)
{
    if (!item || item->type() != TypeCode)
        return nullptr;
    return dynamic_cast<StandInItem<Record, TypeCode> *>(const_cast<QGraphicsItem *>(item));
}

// Calls f with the item as its small control class; false when it is none of them.
template <class F>
bool withSmallControl(const QGraphicsItem *graphicsItem, F f)
{
    QGraphicsItem *item = const_cast<QGraphicsItem *>(graphicsItem);
    if (!item)
        return false;
    switch (item->type()) {
    case SwitchItemType:
        if (auto *i = dynamic_cast<SwitchUI *>(item)) { f(i); return true; }
        break;
    case DimmingItemType:
        if (auto *i = dynamic_cast<DimmingUI *>(item)) { f(i); return true; }
        break;
    case CurtainItemType:
        if (auto *i = dynamic_cast<CurtainUI *>(item)) { f(i); return true; }
        break;
    case SceneItemType:
        if (auto *i = dynamic_cast<SceneUI *>(item)) { f(i); return true; }
        break;
    case CustomItemType:
        if (auto *i = dynamic_cast<CustomUI *>(item)) { f(i); return true; }
        break;
    default:
        break;
    }
    return false;
}

QPointF &recordPosOf(Switch_S &r) { return r.pos; }
QPointF &recordPosOf(Dimming_S &r) { return r.pos; }
QPointF &recordPosOf(Curtain_S &r) { return r.main.pos; }
QPointF &recordPosOf(Scene_S &r) { return r.pos; }
QPointF &recordPosOf(Customize_S &r) { return r.pos; }

template <class Item>
Item *smallItem(const QGraphicsItem *item)
{
    return dynamic_cast<Item *>(const_cast<QGraphicsItem *>(item));
}

} // namespace

NodeUI *createItem(int itemType, Panel_S *panel)
{
    const Panel_S p = panel ? *panel : Panel_S();
    switch (itemType) {
    case SwitchItemType: return new SwitchUI(p);
    case DimmingItemType: return new DimmingUI(p);
    case CurtainItemType: return new CurtainUI(p);
    case SceneItemType: return new SceneUI(p);
    case CustomItemType: return new CustomUI(p);
    case ThermostatItemType: return new ThermostatUI(p);
    case AirCondictionItemType: return new AirCondictionUI(p);
    case BgMusicItemType: return new BgMusicUI(p);
    case AirMeterItemType: return new AirMeterStandIn(p);
    case RgbItemType: return new RgbStandIn(p);
    default: return nullptr;
    }
}

QPointF adjustItemPos(NodeUI *item)
{
    QPointF small;
    if (withSmallControl(item, [&small](auto *i) { small = QPointF(i->adjustPos()); }))
        return small;
    if (FullPageUI *f = fullPage(item))
        return f->adjustPos();
    if (StandInItemBase *s = standIn(item))
        return s->adjustPos();
    return item ? QPointF(item->adjustPos()) : QPointF();
}

QPointF checkItemPos(NodeUI *item)
{
    QPointF small;
    if (withSmallControl(item, [&small](auto *i) { small = QPointF(i->checkPos()); }))
        return small;
    if (FullPageUI *f = fullPage(item))
        return f->checkPos();
    return adjustItemPos(item);
}

QPointF itemRecordPos(const NodeUI *item)
{
    QPointF small;
    if (withSmallControl(item, [&small](auto *i) { small = recordPosOf(i->m_parameter); }))
        return small;
    if (const FullPageUI *f = fullPage(item))
        return f->recordPosition();
    const StandInItemBase *s = standIn(item);
    return s ? s->recordPos() : QPointF();
}

void setItemRecordPos(NodeUI *item, const QPointF &pos)
{
    if (withSmallControl(item, [&pos](auto *i) { recordPosOf(i->m_parameter) = pos; }))
        return;
    if (FullPageUI *f = fullPage(item)) {
        f->recordPos() = pos;
        return;
    }
    if (StandInItemBase *s = standIn(item))
        s->setRecordPos(pos);
}

void prepareDroppedItem(NodeUI *item)
{
    if (auto *curtain = item && item->type() == CurtainItemType ? smallItem<CurtainUI>(item)
                                                                : nullptr) {
        curtain->m_parameter.main.data = 0;
        curtain->m_parameter.main.status = 1;
    }
}

QStringList itemToStringList(NodeUI *item)
{
    QStringList small;
    if (withSmallControl(item, [&small](auto *i) { small = i->toStringList(); }))
        return small;
    if (const FullPageUI *f = fullPage(item))
        return f->toStringList();
    StandInItemBase *s = standIn(item);
    return s ? s->toStringList() : QStringList();
}

bool itemFromStringList(NodeUI *item, const QStringList &body)
{
    bool read = false;
    if (withSmallControl(item, [&](auto *i) { read = i->setFromStringList(body); }))
        return read;
    if (FullPageUI *f = fullPage(item))
        return f->setFromStringList(body);
    StandInItemBase *s = standIn(item);
    return s && s->setFromStringList(body);
}

#define PANEL_ITEM_RECORD(Record, Type)                                                \
    void setItemParam(NodeUI *item, const Record &record)                              \
    {                                                                                  \
        if (auto *t = typed<Record, Type>(item))                                       \
            t->mSetParam(record);                                                      \
    }                                                                                  \
    const Record *controlRecord(const QGraphicsItem *item, const Record *)             \
    {                                                                                  \
        auto *t = typed<Record, Type>(item);                                           \
        return t ? &t->m_parameter : nullptr;                                          \
    }

#define PANEL_CLASS_ITEM_RECORD(Record, Item, Type)                                    \
    void setItemParam(NodeUI *item, const Record &record)                              \
    {                                                                                  \
        if (item && item->type() == Type)                                              \
            if (auto *t = smallItem<Item>(item))                                       \
                t->mSetParam(record);                                                  \
    }                                                                                  \
    const Record *controlRecord(const QGraphicsItem *item, const Record *)             \
    {                                                                                  \
        if (!item || item->type() != Type)                                             \
            return nullptr;                                                            \
        auto *t = smallItem<Item>(item);                                               \
        return t ? &t->m_parameter : nullptr;                                          \
    }

PANEL_CLASS_ITEM_RECORD(Switch_S, SwitchUI, SwitchItemType)
PANEL_CLASS_ITEM_RECORD(Dimming_S, DimmingUI, DimmingItemType)
PANEL_CLASS_ITEM_RECORD(Curtain_S, CurtainUI, CurtainItemType)
PANEL_CLASS_ITEM_RECORD(Scene_S, SceneUI, SceneItemType)
PANEL_CLASS_ITEM_RECORD(Customize_S, CustomUI, CustomItemType)

PANEL_CLASS_ITEM_RECORD(Thermostat_S, ThermostatUI, ThermostatItemType)
PANEL_CLASS_ITEM_RECORD(Aircondiction, AirCondictionUI, AirCondictionItemType)
PANEL_CLASS_ITEM_RECORD(Background_Music, BgMusicUI, BgMusicItemType)

#undef PANEL_CLASS_ITEM_RECORD
PANEL_ITEM_RECORD(AirMeter_S, AirMeterItemType)
PANEL_ITEM_RECORD(Rgb_knx, RgbItemType)

#undef PANEL_ITEM_RECORD

#include "itemfactory.moc"
