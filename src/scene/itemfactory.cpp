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
#include "scene/graphicsscene.h"

#include <QPixmap>

// Switch, dimming, curtain, scene, custom, thermostat, air conditioner and
// background music are the control item classes. The air meter and RGB are
// shown by a stand-in: an item of the type code that carries the control's
// record, shows its default icon and writes a copy list with the position and
// name where the scene reads them.

namespace {

QString catalogueKey(int type)
{
    switch (type) {
    case AirMeterItemType: return QStringLiteral("airMeter");
    case RgbItemType: return QStringLiteral("RGB");
    default: return QString();
    }
}

template <class Kind>
class StandInItem : public NodeUI
{
public:
    using Record = typename Kind::Record;

    explicit StandInItem(const Panel_S &panel)
        : NodeUI(panel)
    {
        setFlag(QGraphicsItem::ItemIsMovable);
        // Group addresses are dropped on it like on every control.
        setAcceptDrops(true);
        m_parameter.panel = panel;
        m_parameter.name = catalogueKey(Kind::itemType);
        setName(m_parameter.name);
        setImage(PanelParameter::getInstance()->getDefaultIconByName(catalogueKey(Kind::itemType)));
        if (pixmap().isNull()) {
            QPixmap blank(getItemSize().isValid() ? getItemSize() : QSize(1, 1));
            blank.fill(Qt::transparent);
            setPixmap(blank);
        }
    }

    int type() const override { return Kind::itemType; }

    QSize getItemSize() const override
    {
        return PanelParameter::getInstance()->getControlSizeByName(catalogueKey(Kind::itemType));
    }

    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Record>(record, [this](const Record &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }

    // The panel type in the elements before the position, then x, y, name and
    // the panel type again.
    QStringList toStringList() const override
    {
        const int x = GraphicsScene::copyListPositionIndex(Kind::itemType);
        QStringList body;
        for (int i = 0; i < x; ++i)
            body << QString::number(m_panel.panel_type);
        body << QString::number(m_parameter.pos.x(), 'g', 6)
             << QString::number(m_parameter.pos.y(), 'g', 6) << m_parameter.name
             << QString::number(m_panel.panel_type);
        return body;
    }

    bool setFromStringList(const QStringList &body) override
    {
        const int x = GraphicsScene::copyListPositionIndex(Kind::itemType);
        if (body.size() < x + 4)
            return false;
        if (isRs485PanelType(body.at(x + 3).toInt()) != isRs485PanelType(m_panel.panel_type))
            return false;
        Record record = m_parameter;
        record.pos = QPointF(body.at(x).toDouble(), body.at(x + 1).toDouble());
        record.name = body.at(x + 2);
        mSetParam(record);
        return true;
    }

    void mSetParam(const Record &record)
    {
        m_parameter = record;
        setName(m_parameter.name);
        setPos(m_parameter.pos);
    }

    Record m_parameter;
};

} // namespace

NodeUI *createItem(int itemType, const Panel_S &panel)
{
    switch (itemType) {
    case SwitchItemType: return new SwitchUI(panel);
    case DimmingItemType: return new DimmingUI(panel);
    case CurtainItemType: return new CurtainUI(panel);
    case SceneItemType: return new SceneUI(panel);
    case CustomItemType: return new CustomUI(panel);
    case ThermostatItemType: return new ThermostatUI(panel);
    case AirCondictionItemType: return new AirCondictionUI(panel);
    case BgMusicItemType: return new BgMusicUI(panel);
    case AirMeterItemType: return new StandInItem<AirMeterKind>(panel);
    case RgbItemType: return new StandInItem<RgbKind>(panel);
    default: return nullptr;
    }
}
