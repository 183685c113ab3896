// The full-page controls on a page: after a drag they stand at their
// catalogue position again with the record holding it, a release marks the
// project changed only when the control moved, a paste either brings the
// whole control back or adds nothing, and a control dragged over the header
// shows the overlap mark over its picture.
#include "scenepicture.h"
#include "scenetestsupport.h"

#include "items/nodeui.h"
#include "scene/graphicsscene.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace scenetest;

namespace {

// Builds the category caption that belongs to the control and drops the pair at (60, 60). HVAC
// travels as "HVAC function" and "HVAC", while bgMusic takes no suffix, so both of its captions
// are the same word. The point itself matters little, as the tests expect the control at its
// catalogue position wherever it lands.
void dropControl(GraphicsScene *scene, const QString &control)
{
    const QString category = control == QLatin1String("bgMusic") ? control : control + " function";
    dropAt(scene, QPointF(60, 60), PanelParameter::getInstance()->getDefaultIconByName(control),
           category, control);
}

// Sends one left-button event straight to the scene, with no view in between. The button fields
// follow Qt's convention: a move names no causing button but keeps the left one held, and a
// release names the left button but holds none. The last position equals the current one, so a
// drag distance has to come from down or from earlier events.
void mouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos, QPointF down)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setLastScenePos(pos);
    event.setButtonDownScenePos(Qt::LeftButton, down);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

// Focuses the item first, because the copy slot takes no argument and has to find its control in
// the scene. The list is the first argument of the emitted signal. Without a signal the result is
// an empty list, which the size check in the round-trip test rejects.
QStringList copyOf(GraphicsScene *scene, NodeUI *item)
{
    item->setFocus();
    QSignalSpy spy(scene, &GraphicsScene::eCopyUI);
    scene->sCopyUI();
    return spy.isEmpty() ? QStringList() : spy.first().first().toStringList();
}

} // namespace

// Each scene is given the address of a Panel_S declared before it, so the panel outlives the scene
// when the locals are destroyed in reverse order. Catalogue and layout state sit in singletons, so
// a test calls usePanel for its panel type before it builds a scene.
class TstFullPageScene : public QObject
{
    Q_OBJECT
private:
    // Kept out of the slots section, as Qt Test would otherwise run it as a test of its own; the
    // _data slots call it. HVAC, airMeter and RGB have a row for panel type 0 alone, which knxOnly
    // below has to match.
    void kinds()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("control");
        QTest::newRow("KNX thermostat") << 0 << "HVAC";
        QTest::newRow("KNX air conditioner") << 0 << "aircondiction";
        QTest::newRow("KNX music") << 0 << "bgMusic";
        QTest::newRow("RS485 air conditioner") << 50 << "aircondiction";
        QTest::newRow("RS485 music") << 50 << "bgMusic";
        QTest::newRow("KNX air meter") << 0 << "airMeter";
        QTest::newRow("KNX RGB") << 0 << "RGB";
    }

private slots:
    void initTestCase() { QVERIFY(registerImages()); }

    void dragEndsAtTheCataloguePosition_data() { kinds(); }
    void dragEndsAtTheCataloguePosition()
    {
        QFETCH(int, panelType);
        QFETCH(QString, control);
        PanelParameter *catalogue = usePanel(panelType, 320, 240);
        Panel_S panel{panelType, QSize(320, 240)};
        GraphicsScene scene(nullptr, &panel);
        dropControl(&scene, control);
        QCOMPARE(scene.getItemsList().size(), 1);
        NodeUI *item = scene.getItemsList().first();
        const QPointF home = catalogue->getControlPosByName(control);
        QCOMPARE(item->pos(), home);
        QCOMPARE(item->recordPos(), home);

        // Created after the drop, so the changes that the drop itself reports are not counted.
        QSignalSpy changed(&scene, &GraphicsScene::eChange);
        // The press lands 150 right of and 100 below the control's corner, and the drag then
        // shifts it by (-40, 25). A control that stayed where it was let go would fail the
        // comparison after the release.
        const QPointF from = home + QPointF(150, 100);
        mouse(&scene, QEvent::GraphicsSceneMousePress, from, from);
        mouse(&scene, QEvent::GraphicsSceneMouseMove, from + QPointF(-40, 25), from);
        QVERIFY(item->pos() != home);   // it moves while the button is held
        mouse(&scene, QEvent::GraphicsSceneMouseRelease, from + QPointF(-40, 25), from);
        QCOMPARE(item->pos(), home);
        QCOMPARE(item->recordPos(), home);
        // Back where it was: nothing changed, and neither does a plain click.
        QCOMPARE(changed.count(), 0);
        mouse(&scene, QEvent::GraphicsSceneMousePress, from, from);
        mouse(&scene, QEvent::GraphicsSceneMouseRelease, from, from);
        QCOMPARE(changed.count(), 0);
    }

    void pasteBringsTheControlBack_data() { kinds(); }
    void pasteBringsTheControlBack()
    {
        QFETCH(int, panelType);
        QFETCH(QString, control);
        PanelParameter *catalogue = usePanel(panelType, 320, 240);
        Panel_S panel{panelType, QSize(320, 240)};
        GraphicsScene source(nullptr, &panel);
        dropControl(&source, control);
        const QStringList list = copyOf(&source, source.getItemsList().first());
        // The first four elements are the item type and the panel's type, width and height, so a
        // longer list shows that data of the control itself was copied.
        QVERIFY(list.size() > 4);

        GraphicsScene target(nullptr, &panel);
        target.pasteItem(list);
        QCOMPARE(target.getItemsList().size(), 1);
        NodeUI *pasted = target.getItemsList().first();
        const QPointF home = catalogue->getControlPosByName(control);
        QCOMPARE(pasted->pos(), home);
        QCOMPARE(pasted->recordPos(), home);
        // Copying the pasted control again must give the same list, which compares every copied
        // value in order without naming the fields.
        QCOMPARE(copyOf(&target, pasted), list);
    }

    // A stored record arrives whole, its short lists brought to length and
    // its position kept inside the panel.
    void loadTakesTheStoredRecord()
    {
        usePanel(0, 320, 240);
        Panel_S panel{0, QSize(320, 240)};
        OnePage_S page;
        Thermostat_S t;
        t.panel = panel;
        t.name = QStringLiteral("Stored thermostat");
        // 300 lies below the 240-pixel panel. The expected y is 240 - 192 = 48, the lowest place
        // where 192 pixels of height still fit.
        t.pos = QPointF(0, 300);
        t.pi_obj.clear();
        page.thermostat_l << t;
        Aircondiction a;
        a.panel = panel;
        a.name = QStringLiteral("Stored air");
        a.pos = QPointF(0, 30);
        // One heating value and no cooling values: loading must keep the 7, fill both lists up and
        // end the cooling list with the default 47.
        a.temperature.temp_heat = {7};
        a.temperature.temp_cool.clear();
        page.aircondiction_l << a;
        Background_Music b;
        b.panel = panel;
        b.name = QStringLiteral("Stored music");
        b.pos = QPointF(0, 30);
        b.mode_obj.status_value = {3, 2};
        page.bgmusic_l << b;

        GraphicsScene scene(nullptr, &panel);
        scene.setPageItems(page);
        QCOMPARE(scene.getItemsList().size(), 3);
        // std::get_if returns a pointer into the variant it is given, so the records are copied
        // into an array that lives to the end of the test.
        const ControlRecord stored[] = {scene.getItemsList().at(0)->record(),
                                        scene.getItemsList().at(1)->record(),
                                        scene.getItemsList().at(2)->record()};
        const auto *thermostat = std::get_if<Thermostat_S>(&stored[0]);
        const auto *air = std::get_if<Aircondiction>(&stored[1]);
        const auto *music = std::get_if<Background_Music>(&stored[2]);
        QVERIFY(thermostat && air && music);
        QCOMPARE(thermostat->name, t.name);
        QCOMPARE(thermostat->pos, QPointF(0, 240 - 192));
        QCOMPARE(thermostat->pi_obj.size(), int(ThermoPiObjCount));
        QCOMPARE(air->name, a.name);
        QCOMPARE(air->temperature.temp_heat.size(), AcTemperatureCount);
        QCOMPARE(air->temperature.temp_heat.first(), 7);
        QCOMPARE(air->temperature.temp_cool.last(), 47);
        QCOMPARE(music->name, b.name);
        QCOMPARE(music->mode_obj.status_value, (QList<int>{3, 2, 2, 3}));
        QCOMPARE(scene.getItemsList().at(2)->pos(), QPointF(0, 30));
    }

    // A control with an opaque picture of its own, dragged up over the page
    // name and clock (the release would take it home), shows the mark over
    // the picture, on a red picture as on any other; at home it shows none.
    void overlapMarkShowsOverAnOpaquePicture_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("air conditioner, green") << "aircondiction" << QColor(0, 160, 0);
        QTest::newRow("thermostat, white") << "HVAC" << QColor(Qt::white);
        QTest::newRow("music, red") << "bgMusic" << QColor(255, 0, 0);
        QTest::newRow("air meter, black") << "airMeter" << QColor(Qt::black);
        QTest::newRow("RGB, red") << "RGB" << QColor(255, 0, 0);
    }

    void overlapMarkShowsOverAnOpaquePicture()
    {
        QFETCH(QString, control);
        QFETCH(QColor, colour);
        usePanel(0, 320, 240);
        Panel_S panel{0, QSize(320, 240)};
        GraphicsScene scene(nullptr, &panel);
        scene.setBackground(QString());
        dropControl(&scene, control);
        QCOMPARE(scene.getItemsList().size(), 1);
        NodeUI *item = scene.getItemsList().first();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath("own.png");
        // The picture has the control's full size, so a pixel of another colour inside its
        // rectangle can be taken as part of the mark.
        QVERIFY(scenepicture::writeOpaquePicture(picture, item->getItemSize(), colour));
        item->setImage(picture);
        item->showPicture();
        QVERIFY(!item->pictureMissing());

        const QRect home(item->pos().toPoint(), item->pictureSize());
        QVERIFY(!item->overlapsOther());
        QCOMPARE(scenepicture::changedPixels(scenepicture::render(&scene), home, colour), 0);

        // setPos moves the control without a mouse release, so nothing takes it home before the
        // render.
        item->setPos(item->pos() - QPointF(0, 20));
        QVERIFY(item->overlapsOther());
        const QRect up = home.translated(0, -20);
        const int marked = scenepicture::changedPixels(scenepicture::render(&scene), up, colour);
        QVERIFY2(marked >= scenepicture::markAtLeast(up), qPrintable(QString::number(marked)));
    }

    void pasteOfAListThatDoesNotFit_data()
    {
        kinds();
    }
    void pasteOfAListThatDoesNotFit()
    {
        QFETCH(int, panelType);
        QFETCH(QString, control);
        const int otherType = panelType == 0 ? 50 : 0;
        QStringList otherProtocol;
        // KNX-only controls: their own list with an RS485 panel in it.
        const bool knxOnly = control == QLatin1String("HVAC") || control == QLatin1String("airMeter")
            || control == QLatin1String("RGB");
        if (!knxOnly) {
            usePanel(otherType, 320, 240);
            Panel_S other{otherType, QSize(320, 240)};
            GraphicsScene source(nullptr, &other);
            dropControl(&source, control);
            otherProtocol = copyOf(&source, source.getItemsList().first());
        }
        // Building the other panel's list changed the shared catalogue and layout, so they are set
        // back before the scenes of the tested type.
        usePanel(panelType, 320, 240);
        Panel_S panel{panelType, QSize(320, 240)};
        GraphicsScene source(nullptr, &panel);
        dropControl(&source, control);
        const QStringList own = copyOf(&source, source.getItemsList().first());
        if (otherProtocol.isEmpty()) {
            // Element 1 is the panel type, so changing it alone turns the control's own list into
            // one from an RS485 panel.
            otherProtocol = own;
            otherProtocol[1] = QStringLiteral("50");
        }

        // An air meter's list is read as far as its pages in use: cut it
        // within the first page.
        const QStringList cut = control == QLatin1String("airMeter") ? own.mid(0, 1 + 5 + 13)
                                                                     : own.mid(0, own.size() - 1);
        RecordingNotifier notes;
        for (const QStringList &list : {cut, otherProtocol}) {
            GraphicsScene target(nullptr, &panel);
            // Counts everything in the scene, header and dots included, so parts of a half-built
            // control left behind would show up as well.
            const int before = target.items().size();
            target.pasteItem(list);
            QCOMPARE(target.getItemsList().size(), 0);
            QCOMPARE(target.items().size(), before);
            QVERIFY(!target.getLargeIconFlag());
        }
        QVERIFY(notes.messages.isEmpty());
    }
};

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in a .cpp, so the moc
// output has to be included after it.
QTEST_MAIN(TstFullPageScene)
#include "tst_fullpagescene.moc"
