// What a page reads from image files: nothing when it is painted, each
// picture once however many controls show it, its background and whole-page
// pictures and a curtain's button pictures only when their page is first shown
// (or read ahead for it).

#include "photofile.h"
#include "scenetestsupport.h"

#include "items/curtainui.h"
#include "items/nodeui.h"
#include "items/sceneheaderui.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace scenetest;

namespace {

// Lays records out in a grid of four columns 70 apart and two rows 90 apart, starting at (10, 40).
// Index 5 gives column 1, row 1, so (80, 130). Index 8 gives row 8 / 4 % 2 = 0 and lands on index
// 0 again, so pages with more than eight records of a kind have overlapping controls. That is fine
// for counting reads, but not for telling controls apart by position.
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
    // A name that matches none of the kinds yields an empty page rather than an error, so tests
    // check the item list after loading it.
    const bool all = kinds == QLatin1String("all small");
    for (int i = 0; i < count; ++i) {
        if (all || kinds == QLatin1String("switch"))
            page.switch_l << placed<Switch_S>(panel, i);
        if (all)
            page.dimming_l << placed<Dimming_S>(panel, i);
        if (all || kinds == QLatin1String("curtain")) {
            Curtain_S c;
            c.panel = panel;
            // A curtain's position sits in its `main` part, so `placed` can't fill it. Curtains
            // use a single row and repeat their place after four.
            c.main.pos = QPointF(10 + (i % 4) * 70, 40);
            page.curtain_l << c;
        }
        if (all)
            page.scene_l << placed<Scene_S>(panel, i);
        if (all)
            page.custom_l << placed<Customize_S>(panel, i);
    }
    // Stands outside the loop because a thermostat takes the whole page: exactly one is added
    // whatever `count` is, even 0.
    if (kinds == QLatin1String("thermostat")) {
        Thermostat_S t;
        t.panel = panel;
        page.thermostat_l << t;
    }
    return page;
}

// Renders the whole scene at one pixel per scene unit, which lets a test address the result in
// panel coordinates. The black fill gives pixels the scene leaves untouched a defined value, as a
// new QImage is uninitialised.
QImage paint(QGraphicsScene *scene)
{
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter);
    return image;
}

} // namespace

// Each test notes `ImageCache::decodeCount()`, acts, and compares the difference, so no test
// relies on the counter starting at zero. Where the baseline is taken decides what is being
// measured: pictures read before it don't count.
class TstImageReads : public QObject
{
    Q_OBJECT
private:
    // Every scene gets a pointer to this one panel, and the page records get copies of it, so
    // `init` must set it up before a scene is built.
    Panel_S m_panel;

private slots:
    void initTestCase()
    {
        QVERIFY(registerImages());
        // A fixed clock keeps the header's time and date the same from one paint to the next.
        setHeaderClockSource([] { return QDateTime(QDate(2016, 3, 5), QTime(9, 7)); });
    }
    void cleanupTestCase() { setHeaderClockSource({}); }

    // Qt Test runs this before every data row, not just every test function. Emptying the cache
    // keeps a picture read by one row from hiding a read in the next.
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

        // Taken after the page is shown and an item selected, so that reads made by loading don't
        // count and only those made by painting would.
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
        // The page is never made current here, so the one expected read is the shared icon,
        // without the background or any whole-page picture.
        const qint64 before = ImageCache::decodeCount();
        scene.setPageItems(pageOf(m_panel, kinds, 30));
        QCOMPARE(scene.getItemsList().size(), 30);
        // Without this check, a count of one could also come from a single control getting its
        // picture while the other 29 stay blank.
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
        // The control must already have its full area before its picture arrives; the same
        // rectangle is compared again once the page is shown.
        const QRectF waiting = thermostat->boundingRect();
        QVERIFY(!waiting.isEmpty());
        QCOMPARE(ImageCache::decodeCount(), before);
        if (readAhead) {
            scene.prefetchPictures();
            // Two reads: the background and the thermostat. The total after showing must still be
            // 2, which proves that showing takes the pictures read ahead instead of decoding them
            // again.
            QCOMPARE(ImageCache::decodeCount() - before, qint64(2));
            QVERIFY(thermostat->pixmap().isNull());   // still waits for its page
        }

        scene.setCurrentPage(true);
        QVERIFY(!thermostat->pixmap().isNull());
        QCOMPARE(thermostat->boundingRect(), waiting);
        const qint64 shown = ImageCache::decodeCount() - before;
        QCOMPARE(shown, qint64(2));   // the background and the thermostat
        // Asking again for pictures already shown, and then painting, must leave the count alone.
        scene.showPictures();
        paint(&scene);
        QCOMPARE(ImageCache::decodeCount() - before, shown);

        // A control put on a shown page has its picture at once.
        NodeUI *added = scene.addControl(ThermostatItemType, QPointF(0, 0));
        QVERIFY(added);
        QVERIFY(!added->pixmap().isNull());
    }

    // A picture far larger than the panel as every page's background: decoded
    // once, kept at the panel's size for all pages, painted as kept.
    void largeBackgroundKeptAtPanelSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("phone photo, JPEG") << QSize(6000, 4000) << QByteArray("JPEG");
        QTest::newRow("PNG (no scaled decode)") << QSize(1600, 1200) << QByteArray("PNG");
    }
    void largeBackgroundKeptAtPanelSize()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // The name ends in .png in both rows, so in the JPEG row the extension doesn't match the
        // format passed to `writePhoto`.
        const QString path = dir.filePath("photo.png");
        QVERIFY(writePhoto(path, size, format));

        // The page furniture's built-in pictures are read before counting.
        GraphicsScene warm(nullptr, &m_panel);
        warm.setCurrentPage(true);
        const qint64 before = ImageCache::decodeCount();
        const qint64 keptBefore = ImageCache::keptBytes();
        // Keeps all four pages alive together, so they share the picture while each is in use.
        // Pointers are needed because a QGraphicsScene can't be copied or moved.
        std::vector<std::unique_ptr<GraphicsScene>> pages;
        for (int i = 0; i < 4; ++i) {
            pages.push_back(std::make_unique<GraphicsScene>(nullptr, &m_panel));
            pages.back()->setBackground(path);
            pages.back()->setCurrentPage(true);
        }
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
        const QPixmap kept = pages.front()->backgroundBrush().texture();
        QCOMPARE(kept.size(), m_panel.panel_size);
        // Four bytes a pixel: 320 x 240 x 4 = 307,200 bytes for all pages together, where the 1600
        // x 1200 picture at full size would take 7,680,000.
        QVERIFY(ImageCache::keptBytes() - keptBefore <= 4 * qint64(m_panel.panel_size.width()) * m_panel.panel_size.height());
        // Converted to the format `paint` uses, so that the comparison below is between images of
        // the same format.
        const QImage expected = kept.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const auto &page : pages) {
            // Equal cache keys mean the pages share one pixmap, not merely equal copies.
            QCOMPARE(page->backgroundBrush().texture().cacheKey(), kept.cacheKey());
            // The band between the header and the page boxes holds nothing but the background.
            const QImage painted = paint(page.get());
            const QRect band(0, 60, m_panel.panel_size.width(), 100);
            QCOMPARE(painted.copy(band), expected.copy(band));
        }
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    // A photo as the icon of many controls: decoded once at the size the
    // controls show it; the cache keeps that, not the photo.
    void largeIconDecodedAtShownSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lamp.png");
        QVERIFY(writePhoto(path, QSize(3000, 2000)));
        OnePage_S page = pageOf(m_panel, QStringLiteral("switch"), 12);
        for (Switch_S &s : page.switch_l)
            s.image = path;
        // The page's built-in pictures (furniture, background, a switch's
        // default icon) are read before counting.
        GraphicsScene warm(nullptr, &m_panel);
        warm.setPageItems(pageOf(m_panel, QStringLiteral("switch"), 1));
        warm.setCurrentPage(true);
        GraphicsScene scene(nullptr, &m_panel);
        const qint64 before = ImageCache::decodeCount();
        scene.setPageItems(page);
        scene.setCurrentPage(true);
        QCOMPARE(scene.getItemsList().size(), 12);
        const QPixmap shown = scene.getItemsList().first()->pixmap();
        QVERIFY(!shown.isNull());
        const QSize slot = scene.getItemsList().first()->getItemSize();
        // The picture keeps its 3:2 shape inside the slot: a 60 x 60 slot, for example, would give
        // 60 x 40.
        QCOMPARE(shown.size(), QSize(3000, 2000).scaled(slot, Qt::KeepAspectRatio));
        for (NodeUI *item : scene.getItemsList())
            QCOMPARE(item->pixmap().cacheKey(), shown.cacheKey());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
        // This is the cache's total, not a difference from a baseline. The limit of 2,097,152
        // bytes is far below the 24,000,000 the photo would need at four bytes a pixel.
        QVERIFY2(ImageCache::keptBytes() < 2 * 1024 * 1024, qPrintable(QString::number(ImageCache::keptBytes())));
    }

    void curtainPagePicturesReadWhenFirstShown()
    {
        GraphicsScene scene(nullptr, &m_panel);
        scene.setPageItems(pageOf(m_panel, QStringLiteral("curtain"), 3));
        // The casts are unchecked and hold only because this page was built with nothing but
        // curtains.
        auto *first = static_cast<CurtainUI *>(scene.getItemsList().at(0));
        auto *second = static_cast<CurtainUI *>(scene.getItemsList().at(1));
        // Must be asked before `secondScene()` is called, to show that loading the page did not
        // build the curtain's own page.
        QVERIFY(!first->hasSecondScene());

        const qint64 before = ImageCache::decodeCount();
        QVERIFY(first->secondScene());
        const qint64 firstPage = ImageCache::decodeCount() - before;
        // Guards the comparison below, which would pass without proving anything if the first
        // curtain's page had read no pictures.
        QVERIFY(firstPage > 0);
        QVERIFY(second->secondScene());
        QCOMPARE(ImageCache::decodeCount() - before, firstPage);
    }
};

// Supplies a `main` with an application object, which QPixmap and the scenes need. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstImageReads)
#include "tst_imagereads.moc"
