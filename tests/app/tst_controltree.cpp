// Control palette: rows from the catalogue in the interface language, icons of
// built-in pictures from their thumbnails, and the drag it starts.
#include "cataloguefixture.h"
#include "recordingnotifier.h"
#include "testsupport.h"
#include "workfolder.h"

#include "app/controltree.h"
#include "app/startup.h"
#include "model/controldrag.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTranslator>
#include <QtTest>

namespace {

// Each category has one control row, so a category's index is also the control's place in the
// catalogue, hidden ones included.
QTreeWidgetItem *controlRow(ControlTree &tree, int category)
{
    return tree.topLevelItem(category)->child(0);
}

} // namespace

// The tests share one catalogue of four controls and build a tree of their own from it. Language,
// zoom and slot target are global state, which init() or the test itself sets before use.
class TstControlTree : public QObject
{
    Q_OBJECT
private:
    RecordingNotifier m_notifier;
    CatalogueFixture m_catalogue;
    WorkFolder m_work;
    // Set once the working folder exists. The drag test builds the expected icon paths from it.
    QString m_images;

    // The language in force, as start-up leaves it.
    void useLanguage(int language)
    {
        // A negative number stands for no choice and gives 0, English.
        uiLanguage = language < 0 ? 0 : language;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.enter());

        // Icons 200 x 100 for the drag image.
        m_images = m_work.filePath("img");
        // The folder names are the ones passed as dir below. The 2:1 shape makes a lost aspect
        // ratio visible in the palette icon and in the drag image.
        for (const char *kind : {"switch", "dimming", "hidden", "curtain"}) {
            QVERIFY(QDir().mkpath(m_images + "/" + kind));
            QImage image(200, 100, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(m_images + "/" + kind + "/0.png"));
        }

        QVERIFY(m_catalogue.isValid());
        // Column 8 is the picture the drag has to name, column 10 takes dragFlag and column 12
        // visible. A dragFlag of 1 goes with a slotTarget of false in dragCarriesTheControl().
        auto control = [&](const QString &name, const QString &dir, int dragFlag, int visible) {
            return m_catalogue.addControl("KNX", "3.5", 320, 240, 0, name,
                                          {{6, "60/60"}, {7, m_images + "/" + dir},
                                           {8, m_images + "/" + dir + "/0.png"}, {9, 3},
                                           {10, dragFlag}, {12, visible}});
        };
        QVERIFY(control("switch/开关/Schalter", "switch", 0, 1));
        QVERIFY(control("dimming/调光/Dimmen", "dimming", 1, 1));
        // The hidden control stands before the curtain, so an index that skipped hidden rows would
        // give the curtain 2 instead of 3.
        QVERIFY(control("hidden/隐藏/Versteckt", "hidden", 0, 0));
        QVERIFY(control("curtain/窗帘/Vorhang", "curtain", 0, 1));
        // Type and size have to match those given to addControl() above.
        QVERIFY(m_catalogue.load(0, 320, 240));
    }

    void cleanupTestCase() { m_work.leave(); }

    void init()
    {
        // Runs before every test and every data row, so neither language nor zoom carries over
        // from the one before.
        useLanguage(-1);
        PanelParameter::getInstance()->setScaleX(1.0);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // The name is split at the slashes and the language is the index of the part.
        QTest::newRow("English") << "switch/开关/Schalter" << 0 << "switch";
        QTest::newRow("Chinese") << "switch/开关/Schalter" << 1 << "开关";
        QTest::newRow("German") << "switch/开关/Schalter" << 2 << "Schalter";
        // Two parts have the indexes 0 and 1, so index 2 falls back to the first part.
        QTest::newRow("German missing") << "switch/开关" << 2 << "switch";
        QTest::newRow("beyond the parts") << "switch/开关/Schalter" << 7 << "switch";
        // A part that is there but empty counts as present: no fallback to "switch".
        QTest::newRow("empty part kept") << "switch//Schalter" << 1 << "";
        QTest::newRow("leading slash") << "/开关/Schalter" << 1 << "";
        // The C++ literal holds single backslashes. They become slashes only after the split:
        // replaced earlier, the name would have four parts and index 1 would give "off".
        QTest::newRow("backslash is a slash") << "on\\off/开\\关" << 1 << "开/关";
    }

    void caption()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QCOMPARE(ControlTree::controlCaption(name, language), caption);
    }

    // A language chosen in the menu takes effect only after the restart; until
    // then the palette keeps the captions the page scenes match drops against.
    void paletteKeepsTheLanguageInForce()
    {
        useLanguage(0);
        // The file asks for German while English is in force; "Schalter" in the row below would
        // mean the palette had read the file.
        writeFile("configure.ini", "2");
        ControlTree tree(nullptr, Panel_S());
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("switch function"));
        QCOMPARE(controlRow(tree, 0)->text(0), QString("switch"));
        // The tests share the working directory, so the file must not stay behind.
        QFile::remove("configure.ini");
    }

    void rowsFollowTheCatalogue()
    {
        // The Panel_S is a default one; the rows come from the model loaded in initTestCase().
        ControlTree tree(nullptr, Panel_S());
        QCOMPARE(tree.topLevelItemCount(), 4);
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("switch function"));
        QCOMPARE(controlRow(tree, 0)->text(0), QString("switch"));
        QCOMPARE(tree.topLevelItem(0)->childCount(), 1);
        // A picture on disk is scaled into the 64 x 64 square.
        QCOMPARE(controlRow(tree, 0)->icon(0).availableSizes(), QList<QSize>{QSize(64, 32)});
        // Hidden in the palette, but still counted.
        QVERIFY(tree.topLevelItem(2)->isHidden());
        // The category and its control are both hidden, yet the curtain keeps index 3.
        QVERIFY(controlRow(tree, 2)->isHidden());
        QCOMPARE(tree.topLevelItem(3)->text(0), QString("curtain function"));
        QVERIFY(!tree.topLevelItem(3)->isHidden());
        QVERIFY(tree.isHeaderHidden());
        // Building the tree selects nothing, unlike reload().
        QVERIFY(!tree.currentItem());
    }

    void rowsInInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("control");
        // The category caption needs the translation file, the control caption only the language
        // index into its catalogue name.
        QTest::newRow("Chinese") << 1 << "tr_SC.qm" << "开关功能" << "开关";
        QTest::newRow("German") << 2 << "tr_de_SC.qm" << "Funktion Schalter" << "Schalter";
    }

    void rowsInInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, qm);
        QFETCH(QString, category);
        QFETCH(QString, control);
        QTranslator translator;
        QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + qm),
                 "build the translations first");
        // The captions are set while the tree is built, so the translator is needed just around
        // the constructor.
        QCoreApplication::installTranslator(&translator);
        useLanguage(language);
        ControlTree tree(nullptr, Panel_S());
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(tree.topLevelItem(0)->text(0), category);
        QCOMPARE(controlRow(tree, 0)->text(0), control);
    }

    void reloadMakesFirstControlCurrent()
    {
        ControlTree tree(nullptr, Panel_S());
        // Collapsed first, so that expanded rows at the end are the work of reload().
        tree.collapseAll();
        Panel_S panel;
        panel.panel_type = 0;
        panel.panel_size = QSize(320, 240);
        tree.reload(panel);
        // Still four: reload() replaces the rows and does not append to them.
        QCOMPARE(tree.topLevelItemCount(), 4);
        QCOMPARE(tree.currentItem(), controlRow(tree, 0));
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            QVERIFY(tree.topLevelItem(i)->isHidden() || tree.topLevelItem(i)->isExpanded());
    }

    void dragCarriesTheControl_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("slotTarget");
        QTest::newRow("switch") << 0 << "switch" << true;
        QTest::newRow("dimming, no slot highlight") << 1 << "dimming" << false;
        QTest::newRow("after a hidden control") << 3 << "curtain" << true;
    }

    void dragCarriesTheControl()
    {
        QFETCH(int, category);
        QFETCH(QString, kind);
        QFETCH(bool, slotTarget);
        ControlTree tree(nullptr, Panel_S());
        // Starts as the opposite of what is expected, so the last check passes only if
        // createDrag() sets it.
        UiPointSetClass::getInstance()->location.slotTarget = !slotTarget;
        tree.setCurrentItem(controlRow(tree, category));

        // createDrag() returns the drag without running it, and the test deletes it. Declared
        // after the tree, it goes first, so a tree that is its parent cannot delete it a second
        // time.
        QScopedPointer<QDrag> drag(tree.createDrag());
        QVERIFY(drag);
        QVERIFY(controldrag::carries(drag->mimeData()));
        const controldrag::Payload p = controldrag::payloadOf(*drag->mimeData());
        QCOMPARE(p.iconPath, m_images + "/" + kind + "/0.png");
        QCOMPARE(p.category, kind + " function");
        QCOMPARE(p.control, kind);
        // Counts hidden categories too: the curtain gives 3.
        QCOMPARE(p.categoryIndex, category);
        QCOMPARE(UiPointSetClass::getInstance()->location.slotTarget, slotTarget);
    }

    void dragImageFollowsTheZoom_data()
    {
        // The 200 x 100 picture is divided by the zoom. At 1.5 that is a box of 133 x 66 after
        // truncation; the height is the tighter limit, and 66 x 2 gives the width of 132.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("unzoomed") << 1.0 << QSize(200, 100);
        QTest::newRow("zoom 2") << 2.0 << QSize(100, 50);
        QTest::newRow("zoom 1.5") << 1.5 << QSize(132, 66);   // 133 x 66 box, aspect kept
    }

    void dragImageFollowsTheZoom()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        PanelParameter::getInstance()->setScaleX(scale);
        ControlTree tree(nullptr, Panel_S());
        tree.setCurrentItem(controlRow(tree, 0));
        QScopedPointer<QDrag> drag(tree.createDrag());
        QVERIFY(drag);
        QCOMPARE(drag->pixmap().size(), size);
        // The pointer holds the image at its middle: 66, 33 for 132 x 66.
        QCOMPARE(drag->hotSpot(), QPoint(size.width() / 2, size.height() / 2));
    }

    void categoryRowStartsNoDrag()
    {
        ControlTree tree(nullptr, Panel_S());
        // Two cases without a control: a category row is current, then no row at all.
        tree.setCurrentItem(tree.topLevelItem(0));
        QVERIFY(!tree.createDrag());
        tree.setCurrentItem(nullptr);
        QVERIFY(!tree.createDrag());
    }

    void shippedPaletteReadsThumbnailsOnly_data()
    {
        CatalogueFixture::addShippedModelRows();
        m_catalogue.load(0, 320, 240);
    }

    // Every shipped model's palette icons are built-in pictures with a thumbnail,
    // and the palette reads those thumbnails and not one whole picture.
    void shippedPaletteReadsThumbnailsOnly()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QVERIFY(testsupport::registerImages());
        const QList<ControlUISetting_S> controls =
            CatalogueFixture::loadShipped(type, size.width(), size.height())->getCurrentModel().controls;
        QStringList thumbs;
        for (const ControlUISetting_S &c : controls) {
            // An empty path means the picture has no thumbnail.
            thumbs << ImageCache::thumbnailPath(c.paletteIcon);
            QVERIFY2(!thumbs.last().isEmpty(), qPrintable(c.paletteIcon));
        }

        // Pixmaps cached by earlier tests or rows would hide reads, so the cache starts empty. The
        // count is compared with its value here and need not start at zero.
        ImageCache::clear();
        const qint64 before = ImageCache::decodeCount();
        {
            // The tree is gone before the second round, so pixmaps found then are held by the
            // cache and not by the rows.
            ControlTree tree(nullptr, Panel_S());
            QCOMPARE(tree.topLevelItemCount(), controls.size());
            // The expected size is read through QImage, past the cache, and so does not add to the
            // count.
            for (int i = 0; i < controls.size(); ++i)
                QCOMPARE(controlRow(tree, i)->icon(0).availableSizes(),
                         QList<QSize>{QImage(thumbs.at(i)).size()});
        }
        // The reads were those thumbnails: asking for them again reads nothing.
        QCOMPARE(ImageCache::decodeCount() - before, qint64(controls.size()));
        // A whole picture read in place of a thumbnail would leave that thumbnail uncached, and
        // this loop would push the count above one per control.
        for (const QString &thumb : thumbs)
            QVERIFY(!ImageCache::pixmap(thumb).isNull());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(controls.size()));
        // Puts the small catalogue back, which the other tests rely on.
        m_catalogue.load(0, 320, 240);
    }
};

QTEST_MAIN(TstControlTree)
#include "tst_controltree.moc"
