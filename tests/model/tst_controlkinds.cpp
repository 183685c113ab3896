// The one list of control kinds: records go into the list of their kind and
// page, come out per page in kind order, and report their type, position and
// the pictures the slot controls name.
#include "model/controlkinds.h"

#include <QtTest>

namespace {

Switch_S switchAt(QPointF pos, const QString &name)
{
    Switch_S s;
    s.pos = pos;
    s.name = name;
    return s;
}

Curtain_S curtainAt(QPointF pos)
{
    Curtain_S c;
    c.main.pos = pos;
    return c;
}

} // namespace

class TstControlKinds : public QObject
{
    Q_OBJECT
private slots:
    void typeAndPositionOfARecord()
    {
        QCOMPARE(controlItemType(switchAt({1, 2}, "a")), int(SwitchItemType));
        QCOMPARE(controlItemType(Rgb_knx()), int(RgbItemType));
        QCOMPARE(controlPos(switchAt({1, 2}, "a")), QPointF(1, 2));
        // The curtain keeps its position in its main part.
        QCOMPARE(controlPos(curtainAt({7, 8})), QPointF(7, 8));
    }

    void pagesSplitAndKeepTheirOrder()
    {
        Page_S project;
        addControl(project, 2, switchAt({0, 0}, "second page"));
        addControl(project, 1, curtainAt({5, 5}));
        addControl(project, 1, switchAt({1, 0}, "first"));
        addControl(project, 1, Thermostat_S());
        addControl(project, 1, switchAt({2, 0}, "then"));
        QCOMPARE(project.switch_l.size(), 3);
        QCOMPARE(project.switch_l.at(0).page_num, 2);
        QCOMPARE(project.curtain_l.size(), 1);
        QCOMPARE(project.thermostat_l.size(), 1);

        const OnePage_S first = controlsOfPage(project, 1);
        QCOMPARE(first.page_num, 1);
        QCOMPARE(first.switch_l.size(), 2);
        QCOMPARE(first.switch_l.at(0).name, QString("first"));
        QCOMPARE(first.switch_l.at(1).name, QString("then"));
        QVERIFY(hasFullPageControl(first));

        // Kind by kind: the switches, then the curtain, then the thermostat.
        const QList<ControlRecord> records = controlsOf(first);
        QList<int> types;
        for (const ControlRecord &r : records)
            types << controlItemType(r);
        QCOMPARE(types, (QList<int>{SwitchItemType, SwitchItemType, CurtainItemType, ThermostatItemType}));

        const OnePage_S second = controlsOfPage(project, 2);
        QCOMPARE(controlsOf(second).size(), 1);
        QVERIFY(!hasFullPageControl(second));
        QVERIFY(controlsOf(controlsOfPage(project, 3)).isEmpty());

        // A page rebuilt from its records equals the page.
        OnePage_S rebuilt;
        for (const ControlRecord &r : records)
            addControl(rebuilt, r);
        QCOMPARE(controlsOf(rebuilt).size(), records.size());
        QCOMPARE(rebuilt.curtain_l.value(0).main.pos, QPointF(5, 5));
    }

    void slotControlPicturesOfEveryPageOnce()
    {
        Page_S project;
        Switch_S lamp = switchAt({0, 0}, "lamp");
        lamp.image = ":/lamp.png";
        addControl(project, 1, lamp);
        addControl(project, 3, lamp);
        Curtain_S curtain = curtainAt({5, 5});
        curtain.main.image = "/project/curtain.png";
        addControl(project, 2, curtain);
        Scene_S scene;
        scene.image = ":/scene.png";
        addControl(project, 2, scene);
        AirMeter_S meter;   // a whole-page control shows its kind's picture, not one of its own
        meter.image = ":/meter.png";
        addControl(project, 1, meter);
        QCOMPARE(slotControlPictures(project),
                 (QStringList{":/lamp.png", "/project/curtain.png", ":/scene.png"}));
    }
};

QTEST_GUILESS_MAIN(TstControlKinds)
#include "tst_controlkinds.moc"
