// What a page reads from image files: nothing when it is painted, each
// picture once however many controls show it, its background and whole-page
// pictures and a curtain's button pictures only when their page is first shown
// (or read ahead for it).

#include "scenetestsupport.h"

#include "items/curtainui.h"
#include "items/nodeui.h"
#include "items/sceneheaderui.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QPainter>
#include <QtTest>

using namespace scenetest;

namespace {

template <class Record>
Record placed(const Panel_S &panel, int i)
{
    Record r;
    r.panel = panel;
    r.pos = QPointF(10 + (i % 4) * 70, 40 + (i / 4 % 2) * 90);
    return r;
}

// A page with `count` controls of each kind the row names ("switch", "curtain", "all small", "thermostat").
OnePage_S pageOf(const Panel_S &panel, const QString &kinds, int count)
{
    OnePage_S page;
    page.page_num = 1;
    const bool all = kinds == QLatin1String("all small");
    for (int i = 0; i < count; ++i) {
        if (all || kinds == QLatin1String("switch"))
            page.switch_l << placed<Switch_S>(panel, i);
        if (all)
            page.dimming_l << placed<Dimming_S>(panel, i);
        if (all || kinds == QLatin1String("curtain")) {
            Curtain_S c;
            c.panel = panel;
            c.main.pos = QPointF(10 + (i % 4) * 70, 40);
            page.curtain_l << c;
        }
        if (all)
            page.scene_l << placed<Scene_S>(panel, i);
        if (all)
            page.custom_l << placed<Customize_S>(panel, i);
    }
    if (kinds == QLatin1String("thermostat")) {
        Thermostat_S t;
        t.panel = panel;
        page.thermostat_l << t;
    }
    return page;
}

void paint(QGraphicsScene *scene)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter);
}

} // namespace

class TstImageReads : public QObject
{
    Q_OBJECT
private:
    Panel_S m_panel;

private slots:
    void initTestCase()
    {
        QVERIFY(registerImages());
        setHeaderClockSource([] { return QDateTime(QDate(2016, 3, 5), QTime(9, 7)); });
    }
    void cleanupTestCase() { setHeaderClockSource({}); }

    void init()
    {
        usePanel(0, 320, 240);
        m_panel.panel_type = 0;
        m_panel.panel_size = QSize(320, 240);
        ImageCache::clear();
    }

    void paintingAPageReadsNoImageFile_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::newRow("small controls") << "all small";
        QTest::newRow("whole-page control") << "thermostat";
    }
    void paintingAPageReadsNoImageFile()
    {
        QFETCH(QString, kinds);
        GraphicsScene scene(nullptr, &m_panel);
        scene.setPageNumber(4, 2);
        scene.setPageItems(pageOf(m_panel, kinds, 2));
        QVERIFY(!scene.getItemsList().isEmpty());
        scene.setCurrentPage(true);
        scene.selectItem(scene.getItemsList().first());

        const qint64 before = ImageCache::decodeCount();
        paint(&scene);
        paint(&scene);
        scene.sUpdate();   // what a release of the mouse does
        paint(&scene);
        QCOMPARE(ImageCache::decodeCount() - before, qint64(0));
    }

    void controlsShowingOnePictureReadItOnce_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::newRow("switches") << "switch";
        QTest::newRow("curtains, their pages not shown") << "curtain";
    }
    void controlsShowingOnePictureReadItOnce()
    {
        QFETCH(QString, kinds);
        GraphicsScene scene(nullptr, &m_panel);
        const qint64 before = ImageCache::decodeCount();
        scene.setPageItems(pageOf(m_panel, kinds, 30));
        QCOMPARE(scene.getItemsList().size(), 30);
        for (NodeUI *item : scene.getItemsList())
            QVERIFY(!item->pixmap().isNull());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    void backgroundAndWholePagePicturesReadWhenPageShown_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("read when shown") << false;
        QTest::newRow("read ahead, taken when shown") << true;
    }
    void backgroundAndWholePagePicturesReadWhenPageShown()
    {
        QFETCH(bool, readAhead);
        GraphicsScene scene(nullptr, &m_panel);
        const qint64 before = ImageCache::decodeCount();
        scene.setBackground(PanelParameter::getInstance()->getDefaultMainBg());
        scene.setPageItems(pageOf(m_panel, QStringLiteral("thermostat"), 0));
        QCOMPARE(scene.getItemsList().size(), 1);
        NodeUI *thermostat = scene.getItemsList().first();
        QVERIFY(thermostat->pixmap().isNull());
        const QRectF waiting = thermostat->boundingRect();
        QVERIFY(!waiting.isEmpty());
        QCOMPARE(ImageCache::decodeCount(), before);
        if (readAhead) {
            scene.prefetchPictures();
            QCOMPARE(ImageCache::decodeCount() - before, qint64(2));
            QVERIFY(thermostat->pixmap().isNull());   // still waits for its page
        }

        scene.setCurrentPage(true);
        QVERIFY(!thermostat->pixmap().isNull());
        QCOMPARE(thermostat->boundingRect(), waiting);
        const qint64 shown = ImageCache::decodeCount() - before;
        QCOMPARE(shown, qint64(2));   // the background and the thermostat
        scene.showPictures();
        paint(&scene);
        QCOMPARE(ImageCache::decodeCount() - before, shown);

        // A control put on a shown page has its picture at once.
        NodeUI *added = scene.addControl(ThermostatItemType, QPointF(0, 0));
        QVERIFY(added);
        QVERIFY(!added->pixmap().isNull());
    }

    void curtainPagePicturesReadWhenFirstShown()
    {
        GraphicsScene scene(nullptr, &m_panel);
        scene.setPageItems(pageOf(m_panel, QStringLiteral("curtain"), 3));
        auto *first = static_cast<CurtainUI *>(scene.getItemsList().at(0));
        auto *second = static_cast<CurtainUI *>(scene.getItemsList().at(1));
        QVERIFY(!first->hasSecondScene());

        const qint64 before = ImageCache::decodeCount();
        QVERIFY(first->secondScene());
        const qint64 firstPage = ImageCache::decodeCount() - before;
        QVERIFY(firstPage > 0);
        QVERIFY(second->secondScene());
        QCOMPARE(ImageCache::decodeCount() - before, firstPage);
    }
};

QTEST_MAIN(TstImageReads)
#include "tst_imagereads.moc"
