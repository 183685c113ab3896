// The setting.db the program ships: every model loads with a complete control
// list, its geometry makes a page that fits the screen, its captions agree with
// the translation catalogues, and every image it names exists in sources.rcc.
#include "cataloguefixture.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The order counts as well as the content: everyModel compares this list with the keys of the
// loaded controls entry by entry. It applies to types up to 49.
const QStringList kKnxKeys{"switch", "dimming", "curtain", "scene", "customize",
                           "HVAC", "aircondiction", "bgMusic", "airMeter", "RGB"};
// The same sequence without HVAC, airMeter and RGB, expected for types above 49.
const QStringList kRs485Keys{"switch", "dimming", "curtain", "scene", "customize",
                             "aircondiction", "bgMusic"};
// Controls that must fill the area between header and page-index dots. The set is only asked for
// membership, so its order has no meaning.
const QSet<QString> kFullPage{"HVAC", "aircondiction", "bgMusic", "airMeter", "RGB"};

// Control names have the form key/Chinese caption/German caption; this returns the part before the
// first slash, or the whole name if there is none.
QString key(const ControlUISetting_S &c) { return c.name.section(QLatin1Char('/'), 0, 0); }

// Translations of one context of a .ts file.
QHash<QString, QString> readContext(const QString &path, const QString &context)
{
    // Relies on the .ts layout, where a context's name comes before its messages and each source
    // before its translation. A file that cannot be opened gives the same empty hash as a context
    // that is not found, so callers have to test for emptiness.
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString current;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // readElementText moves the reader to the closing tag, so the text has to be kept in
        // current and source until the matching translation arrives. A source that occurs twice in
        // the context keeps its last translation.
        if (xml.name() == QLatin1String("name"))
            current = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && current == context)
            out.insert(source, xml.readElementText());
    }
    return out;
}

// One context's translations from every catalogue file of a language.
QHash<QString, QString> readLanguage(const QString &suffix, const QString &context)
{
    QHash<QString, QString> out;
    const QDir dir(testsupport::sourceDir() + "/translations");
    // For "zh" the pattern is *_zh.ts. When two files translate the same source text, the file
    // later in the listing wins.
    for (const QString &name : dir.entryList({"*_" + suffix + ".ts"}, QDir::Files))
        out.insert(readContext(dir.filePath(name), context));
    return out;
}

bool inside(const QRectF &r, const QSize &screen)
{
    // Shared edges count as inside: on a 320 wide screen a 20 wide box at x = 300 still fits. A
    // box with zero width or height is never contained, so an empty size fails this check too.
    return QRectF(QPointF(0, 0), screen).contains(r);
}

} // namespace

// Each test loads the shipped database through CatalogueFixture and reads it back through the
// PanelParameter singleton, so the checks cover what the program's own getters return and not the
// raw tables.
class TstCatalogueShipped : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails, so a database
    // that was not built gives one clear message.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(CatalogueFixture::shippedPath()),
                 "build the panel_data target first");
    }
    // Runs after every test function and every data row, so the panel chosen by one row cannot
    // leak into the next through the singleton.
    void cleanup() { PanelParameter::resetInstance(); }

    void newProjectEntries()
    {
        // The notifier has to exist before the load, because its message list is then expected to
        // be empty.
        RecordingNotifier fake;
        PanelParameter *p = CatalogueFixture::loadShipped();
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(p->getModelNameList(),
                 (QStringList{"3.5 Inch(320*240)", "5.0 Inch(480*800)", "7.0 Inch(800*480)"}));
        // The order is part of the check. Two of the five types, 50 and 52, lie above 49, the
        // border this file uses for RS485.
        QCOMPARE(p->getPanelModels().types, (QList<int>{0, 2, 1, 50, 52}));
        QVERIFY(p->hasRs485Model(320, 240));
        QVERIFY(p->hasRs485Model(480, 800));
        QVERIFY(!p->hasRs485Model(800, 480));
    }

    void everyModel_data()
    {
        // The rows must supply the columns "type" and "size", which everyModel fetches by name.
        CatalogueFixture::addShippedModelRows();
    }

    void everyModel()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        PanelParameter *p = CatalogueFixture::loadShipped(type, size.width(), size.height());
        // Held by value for the whole function, because the curtain check below keeps a pointer
        // into its controls list.
        const PanelModel_S model = p->getCurrentModel();
        QCOMPARE(model.type, type);
        QCOMPARE(model.size, size);

        QStringList keys;
        for (const ControlUISetting_S &c : model.controls)
            keys << key(c);
        QCOMPARE(keys, type > 49 ? kRs485Keys : kKnxKeys);

        const int header = p->getHeaderHeight();
        const int indexY = int(p->getPageIndexPos().y());
        // Proves that the page area has a positive height before fullPage is built from it. With a
        // header of 30 and dots at y = 220, say, a full page would be 190 high.
        QVERIFY(header > 0 && indexY > header && indexY < size.height());
        const QSize fullPage(size.width(), indexY - header);

        for (const ControlUISetting_S &c : model.controls) {
            const QString k = key(c);
            // Image paths are made by appending "/0.png" and the like, so a trailing slash would
            // give a double one.
            QVERIFY2(!c.imageDir.isEmpty() && !c.imageDir.endsWith('/'), qPrintable(k));
            QCOMPARE(c.paletteIcon, c.imageDir + "/0.png");
            QVERIFY(c.imageCount >= 1);
            QCOMPARE(c.visible, 1);
            QCOMPARE(c.name.split('/').size(), 3);
            // Full-page controls start directly below the header and carry a drag flag; all others
            // share the common item size and have the flag at 0.
            if (kFullPage.contains(k)) {
                QCOMPARE(c.size, fullPage);
                QCOMPARE(c.defaultPos, QPointF(0, header));
                QVERIFY(c.dragFlag != 0);
            } else {
                QCOMPARE(c.size, p->getItemSize());
                QCOMPARE(c.dragFlag, 0);
            }
            // The slash count equals the folder depth because the directory has no trailing slash:
            // ":/a/b/c/d" has four.
            if (type > 49)   // RS485 images sit four folders below the resource root
                QCOMPARE(c.imageDir.count('/'), 4);
        }

        // Curtain page: two positions for open and close, all buttons on the screen
        // below the header band, no overlap within one button type.
        for (int curtainType : {0, 1}) {
            const QSize button = p->getCurtainBackSize();
            QVERIFY(button.isValid() && !button.isEmpty());
            QList<QRectF> rects{QRectF(p->getCurtainBackPos(), p->getCurtainBackSize())};
            // Stays null if no control has the curtain key; the check after the loop guards the
            // accesses to parts, where 0 is open, 1 is close and 2 is stop.
            const ControlUISetting_S *curtain = nullptr;
            for (const ControlUISetting_S &c : model.controls)
                if (key(c) == "curtain")
                    curtain = &c;
            QVERIFY(curtain);
            QCOMPARE(curtain->parts.size(), 4);
            QCOMPARE(curtain->parts.at(0).positions.size(), 2);
            QCOMPARE(curtain->parts.at(1).positions.size(), 2);
            rects << QRectF(p->getCurtainOpenPos(curtainType), curtain->parts.at(0).size)
                  << QRectF(p->getCurtainClosePos(curtainType), curtain->parts.at(1).size);
            // Only type 1 shows a stop button, so type 0 compares three rectangles and type 1
            // four.
            if (curtainType == 1)
                rects << QRectF(p->getCurtainStopPos(), curtain->parts.at(2).size);
            // Taking j below i tests each pair once, which makes three pairs for type 0 and six
            // for type 1. Rectangles that merely touch do not intersect.
            for (int i = 0; i < rects.size(); ++i) {
                QVERIFY(inside(rects.at(i), size));
                QVERIFY(rects.at(i).top() >= header);
                for (int j = 0; j < i; ++j)
                    QVERIFY(!rects.at(i).intersects(rects.at(j)));
            }
        }
        // The music list page lies on the screen.
        QVERIFY(!p->getBgMusicSecondSize().isEmpty());
        QVERIFY(inside(QRectF(p->getBgMusicSecondPos(), p->getBgMusicSecondSize()), size));

        // Header, page-index dots and the one-key page.
        QVERIFY(inside(QRectF(p->getHeaderNamePos(), QSizeF(100, header)), size));
        // The width of the time text is estimated as 13 times the font size, so a font size of 10
        // reserves 130 pixels.
        QVERIFY(inside(QRectF(p->getHeaderTimePos(), QSizeF(13 * p->getHeaderFontSize(), header)),
                       size));
        QVERIFY(!QRectF(p->getHeaderNamePos(), QSizeF(100, header))
                         .intersects(QRectF(p->getHeaderTimePos(),
                                            QSizeF(13 * p->getHeaderFontSize(), header))));
        // Room for ten dots with one pixel between neighbours: a 9 pixel box gives (9 + 1) * 10 -
        // 1 = 99. The index position is the centre of the row, which therefore starts 99 / 2 = 49
        // pixels to its left.
        const QSize box = p->getPageIndexBoxSize();
        const int total = (box.width() + 1) * 10 - 1;
        const QPointF dots = p->getPageIndexPos();
        QVERIFY(inside(QRectF(dots.x() - total / 2, dots.y(), total, box.height()), size));
        QVERIFY(inside(QRectF(p->getOnekeyHeaderSetPos(), QSizeF(40, 28)), size));
        QVERIFY(inside(QRectF(p->getOnekeyBottomPos(), QSizeF(52, 3)), size));
        QVERIFY(inside(QRectF(p->getOnekeyHeaderTimePos(),
                              QSizeF(11 * p->getHeaderFontSize(), 28)), size));
        // Only the point itself is tested; it gets a size of 1x1 because an empty rectangle would
        // never count as inside.
        QVERIFY(inside(QRectF(p->getOnekeyDefaultPos(), QSizeF(1, 1)), size));

        // RS485 catalogue page: ten buttons on the screen, split over screens.
        if (type > 49) {
            const QList<QPointF> positions = p->getCataloguePositions();
            QCOMPARE(positions.size(), 10);
            for (const QPointF &pos : positions)
                QVERIFY(inside(QRectF(pos, p->getCatalogueIconSize()), size));
            // The split text holds the number of screens, then the buttons on each. "2/6/4" means
            // two screens with 6 and 4 buttons: three fields, and a sum of 10. A field that is not
            // a number counts as 0 and so lowers the sum.
            const QStringList split = p->getCataloguePageSplit().split('/');
            QVERIFY(split.size() >= 2);
            QCOMPARE(split.size(), split.at(0).toInt() + 1);
            int buttons = 0;
            for (int i = 1; i < split.size(); ++i)
                buttons += split.at(i).toInt();
            QCOMPARE(buttons, 10);
            const QRectF next(p->getNextArrowPos(), QSizeF(24, 40));
            const QRectF former(p->getFormerArrowPos(), QSizeF(24, 40));
            QVERIFY(inside(next, size));
            QVERIFY(inside(former, size));
            // Buttons that share a screen neither overlap nor cover its arrows.
            for (int screen = 1, first = 0; screen < split.size(); ++screen) {
                // Positions form one flat list over all screens, and first marks where the current
                // screen begins. With "2/6/4" the screens cover indexes 0 to 5 and 6 to 9. The sum
                // of 10 checked above keeps the indexes within the list.
                const int last = first + split.at(screen).toInt();
                for (int i = first; i < last; ++i) {
                    const QRectF button(positions.at(i), p->getCatalogueIconSize());
                    QVERIFY(!button.intersects(next) && !button.intersects(former));
                    for (int j = first; j < i; ++j)
                        QVERIFY(!button.intersects(QRectF(positions.at(j), p->getCatalogueIconSize())));
                }
                first = last;
            }
            QCOMPARE(p->getCatalogueBgDir().count('/'), 4);
            QCOMPARE(p->getImageDir("catalogueIcon").count('/'), 4);
            QCOMPARE(p->getMainBgDir().count('/'), 4);
            QCOMPARE(p->getOnekeyBgDir().count('/'), 4);
        }
    }

    // The quick-navigation preview pages between screens on some model.
    void someCatalogueSpansScreens()
    {
        // A copy, so the loads inside the loop cannot change the list being walked.
        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        int paged = 0;
        for (int i = 0; i < models.types.size(); ++i) {
            if (models.types.at(i) < 50)
                continue;
            const QSize size = models.sizes.at(i);
            PanelParameter *p = CatalogueFixture::loadShipped(models.types.at(i), size.width(),
                                                              size.height());
            // The first field is the number of screens: "1/10" is not counted, "2/6/4" is.
            if (p->getCataloguePageSplit().section('/', 0, 0).toInt() > 1)
                ++paged;
        }
        QVERIFY(paged > 0);
    }

    // The page scene recognises a dropped caption by the translation of its key.
    void captionsAgreeWithTranslations()
    {
        const QHash<QString, QString> zh = readLanguage("zh", "GraphicsScene");
        const QHash<QString, QString> de = readLanguage("de", "GraphicsScene");
        const QString zhMusic = readLanguage("zh", "PanelParameter").value("Music");
        const QString deMusic = readLanguage("de", "PanelParameter").value("Music");
        // Needed for the checks below to mean anything: a missing key yields an empty string, and
        // every caption contains the empty string.
        QVERIFY(!zh.isEmpty() && !de.isEmpty() && !zhMusic.isEmpty() && !deMusic.isEmpty());
        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        for (int i = 0; i < models.types.size(); ++i) {
            // The database was loaded just above; setPanel only switches the same instance to the
            // next model.
            PanelParameter *p = PanelParameter::getInstance();
            p->setPanel(models.types.at(i), models.sizes.at(i).width(), models.sizes.at(i).height());
            for (const ControlUISetting_S &c : p->getCurrentModel().controls) {
                // The key doubles as the source text in the GraphicsScene context. Indexes 1 and 2
                // depend on the three-part name that everyModel checks.
                const QStringList parts = c.name.split('/');
                QCOMPARE(parts.at(1), zh.value(parts.at(0)));
                QCOMPARE(parts.at(2), de.value(parts.at(0)));
                if (parts.at(0) == "bgMusic") {
                    // The second page is found by the translated "Music" in every language.
                    QVERIFY(c.name.contains("Music"));
                    QVERIFY(parts.at(1).contains(zhMusic));
                    QVERIFY(parts.at(2).contains(deMusic));
                }
            }
        }
    }

    void everyImageExists()
    {
        const QString rcc = testsupport::binDir() + "/sources.rcc";
        QVERIFY2(QFile::exists(rcc), qPrintable(rcc));
        // From here on, paths starting with ":/" also resolve to the contents of this file.
        QVERIFY(QResource::registerResource(rcc));
        // Problems are collected and reported together at the end, so one run shows them all. A
        // QVERIFY inside the lambdas would leave only the lambda, not the test.
        QStringList missing;
        // Models can share pictures, so a path already listed is not added again.
        auto check = [&missing](const QString &path) {
            if (!QFile::exists(path) && !missing.contains(path))
                missing << path;
        };
        // Pictures drawn at their own size must have the size the catalogue gives.
        auto checkSize = [&missing](const QString &path, const QSize &size) {
            // A picture that is missing or unreadable has size 0x0, so it is reported here as
            // well, for example as "is 0x0, expected 90x60".
            const QSize actual = QImage(path).size();
            if (actual != size)
                missing << QStringLiteral("%1 is %2x%3, expected %4x%5").arg(path)
                                   .arg(actual.width()).arg(actual.height())
                                   .arg(size.width()).arg(size.height());
        };
        // Fixed pictures the program names itself.
        for (const char *fixed : {":/images/general/A.png", ":/images/general/B.png",
                                  ":/images/general/former.png", ":/images/general/next.png",
                                  ":/images/general/setting.png",
                                  ":/images/3.5_inch/curtain_back/back.png",
                                  ":/images/slider/up.png", ":/images/slider/down.png",
                                  ":/images/slider/slider.png", ":/images/icons/G.png",
                                  ":/images/icons/button_set.png",
                                  ":/images/icons/common_setting.png",
                                  ":/images/icons/general_setting.png",
                                  ":/images/icons/icon_select.png",
                                  ":/images/icons/onescene_setting.png",
                                  ":/images/icons/quick_navigation.png",
                                  ":/images/icons/time_setting.png",
                                  ":/images/icons/time_switch.png"})
            check(QString::fromLatin1(fixed));

        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        for (int i = 0; i < models.types.size(); ++i) {
            const int type = models.types.at(i);
            PanelParameter *p = PanelParameter::getInstance();
            p->setPanel(type, models.sizes.at(i).width(), models.sizes.at(i).height());
            for (const ControlUISetting_S &c : p->getCurrentModel().controls) {
                check(c.paletteIcon);
                for (int n = 0; n < c.imageCount; ++n)
                    check(c.imageDir + QStringLiteral("/%1.png").arg(n));
                if (key(c) == "curtain") {
                    // Open, close and stop pictures are all held to the size of the open part. An
                    // image count of 2 asks for o_0, c_0, s_0, o_1, c_1 and s_1.
                    for (int n = 0; n < c.imageCount; ++n)
                        for (const char *state : {"o_", "c_", "s_"})
                            checkSize(c.imageDir + QStringLiteral("/%1%2.png").arg(state).arg(n),
                                      c.parts.at(0).size);
                    checkSize(c.imageDir + "/back.png", p->getCurtainBackSize());
                    checkSize(c.imageDir + "/bg.png", models.sizes.at(i));
                }
                if (kFullPage.contains(key(c)))
                    checkSize(c.imageDir + "/0.png", c.size);
            }
            for (const QString &path :
                 {p->getDefaultSwitchIcon(), p->getDefaultDimmingIcon(), p->getDefaultSceneIcon(),
                  p->getDefaultCustomizeIcon(), p->getDefaultAircondictionIcon(),
                  p->getDefaultBgMusicIcon(), p->getDefaultCurtainIcon(),
                  p->getDefaultCurtainOpenIcon(), p->getDefaultCurtainCloseIcon(),
                  p->getDefaultCurtainStopIcon(), p->getDefaultCurtainBackIcon(),
                  p->getCurtainPageBg(), p->getBgMusicSecondImage(), p->getDefaultMainBg(),
                  p->getDefaultOnekeyBg(), p->getDefaultOnekeyIcon(), p->getPageBottomImage(),
                  p->getHeaderSettingImage()})
                check(path);
            checkSize(p->getBgMusicSecondImage(), p->getBgMusicSecondSize());
            const QSize setting = QImage(p->getHeaderSettingImage()).size();
            // The picture must leave 5 pixels free in each direction of the button. A missing file
            // would pass with 0x0, but its path was already checked in the list above.
            if (setting.width() > 35 || setting.height() > 23)
                missing << p->getHeaderSettingImage() + " does not fit its 40x28 button";
            // HVAC, airMeter and RGB are not among the RS485 controls, so their default icons are
            // only required for the lower types.
            if (type < 50) {
                for (const QString &path : {p->getDefaultHvacIcon(), p->getDefaultAirMeterIcon(),
                                            p->getDefaultIconByName("RGB")})
                    check(path);
            }
            for (const char *kind : {"mainBg", "onekeyBg", "onekey"})
                for (int n = 0; n < p->getImageCount(kind); ++n)
                    check(p->getImagePath(kind, n));
            if (type > 49) {
                for (int n = 0; n <= 7; ++n)
                    checkSize(p->getCatalogueIconPath(QString::number(n)),
                              p->getCatalogueIconSize());
                check(p->getDefaultCatalogueIcon());
                for (int n = 0; n < 3; ++n)
                    check(p->getCatalogueBgDir() + QStringLiteral("/%1.png").arg(n));
            }
        }
        // Done before the final check, because a failing QVERIFY2 returns at once and would leave
        // the resource registered.
        QResource::unregisterResource(rcc);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TstCatalogueShipped)
#include "tst_catalogueshipped.moc"
