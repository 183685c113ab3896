// Every control kind the item factory makes, driven only through NodeUI: a
// move lands in the record, the record is of the item's kind, and a stored
// record goes in while one of another kind is refused.
#include "scenetestsupport.h"

#include "items/nodeui.h"
#include "scene/itemfactory.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

using namespace scenetest;

Q_DECLARE_METATYPE(Panel_S)

namespace {

// A record of the given kind with the position set, defaults elsewhere.
ControlRecord recordAt(int itemType, const Panel_S &panel, QPointF pos)
{
    ControlRecord found;
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        if (Kind::itemType != itemType)
            return;
        typename Kind::Record record;
        record.panel = panel;
        positionOf(record) = pos;
        found = record;
    });
    return found;
}

} // namespace

class TstItemContract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(registerImages()); }

    void everyKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        forEachControlKind([](auto kind) {
            const int type = decltype(kind)::itemType;
            QTest::addRow("%d KNX", type) << type << Panel_S{0, QSize(320, 240)};
            // RS485 panels offer no thermostat, air meter or RGB light.
            if (type != ThermostatItemType && type != AirMeterItemType && type != RgbItemType)
                QTest::addRow("%d RS485", type) << type << Panel_S{50, QSize(320, 240)};
        });
    }

    void everyKind()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        QVERIFY(usePanel(panel.panel_type, 320, 240));
        QGraphicsScene page(0, 0, 320, 240);
        NodeUI *item = createItem(type, panel);
        QVERIFY(item);
        page.addItem(item);
        QCOMPARE(item->type(), type);
        QCOMPARE(controlItemType(item->record()), type);

        // A move past the panel's corner, clamped and stored through the base class.
        item->setPos(1000, 1000);
        const QPoint clamped = item->adjustPos();
        QCOMPARE(item->pos(), QPointF(clamped));
        QVERIFY(clamped.x() < 320 && clamped.y() < 240);
        QCOMPARE(item->recordPos(), QPointF(clamped));
        QCOMPARE(controlPos(item->record()), QPointF(clamped));

        // A stored record of the item's kind is taken, one of another kind refused.
        QVERIFY(item->setRecord(recordAt(type, panel, QPointF(12, 30))));
        QCOMPARE(controlPos(item->record()), QPointF(12, 30));
        const int other = type == SwitchItemType ? RgbItemType : SwitchItemType;
        QVERIFY(!item->setRecord(recordAt(other, panel, QPointF(40, 40))));
        QCOMPARE(controlItemType(item->record()), type);
        QCOMPARE(controlPos(item->record()), QPointF(12, 30));

        // The copy list goes back into a fresh item of the same kind.
        std::unique_ptr<NodeUI> copy(createItem(type, panel));
        QVERIFY(copy->setFromStringList(item->toStringList()));
        QCOMPARE(copy->recordPos(), QPointF(12, 30));
    }

    void unknownTypeMakesNothing()
    {
        QCOMPARE(createItem(CatalogueItemType, Panel_S{0, QSize(320, 240)}), nullptr);
        QCOMPARE(createItem(0, Panel_S{0, QSize(320, 240)}), nullptr);
    }
};

QTEST_MAIN(TstItemContract)
#include "tst_itemcontract.moc"
