// The built-in image set packed into sources.rcc: every path the program and the
// catalogue name resolves, with its state companions and its size; the
// thumbnails shipped beside them.
#include "testsupport.h"

#include "model/imagecache.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtTest>

#include <algorithm>

namespace {

// Sizes the catalogue's geometry expects: control icon, whole-page control, music list
// picture, curtain-page buttons, back button, one-key button; RS485 panels exist or not.
struct PanelSize
{
    // Folder name below :/images and, when rs485 is set, also below :/images/rs485. It is the only
    // text that tells the panel sizes apart in paths and row tags.
    const char *dir;
    QSize screen;
    int icon;
    QSize full;
    QSize second;
    int button;
    int back;
    int onekey;
    // Decides whether catalogueFolders_data() adds a second tree for this size. rs485Depth() has
    // the number of such sizes written out as the factor 2, so the two must change together.
    bool rs485;
};

// Values follow the member order of PanelSize. For 3.5_inch that means 64 x 64 icons, a 320 x 192
// whole-page control, a 320 x 240 second picture, 80 x 80 curtain buttons, a 40 x 40 back button
// and 100 x 100 one-key buttons.
const PanelSize kSizes[] = {
    {"3.5_inch", QSize(320, 240), 64, QSize(320, 192), QSize(320, 240), 80, 40, 100, true},
    {"5.0_inch", QSize(480, 800), 96, QSize(480, 720), QSize(480, 720), 128, 64, 160, true},
    {"7.0_inch", QSize(800, 480), 96, QSize(800, 400), QSize(800, 400), 128, 64, 160, false},
};

// Says which PanelSize member gives the expected size, so one Kind can serve panels of different
// sizes.
enum Shape { Icon, Screen, Full, Button, Onekey };

// One folder of numbered pictures, running from first to first + count - 1. Each number N stands
// for N.png and one further file per companion prefix, such as s_N.png.
struct Kind
{
    const char *name;
    int first, count;
    QStringList companions; // prefixes of the state images of each N.png
    Shape shape;
    Shape companionShape;
};

// Turns a shape into pixels for one panel: Button on 5.0_inch gives 128 x 128, Screen gives 480 x
// 800.
QSize sizeFor(const PanelSize &s, Shape shape)
{
    switch (shape) {
    case Icon: return QSize(s.icon, s.icon);
    case Screen: return s.screen;
    case Full: return s.full;
    case Button: return QSize(s.button, s.button);
    case Onekey: return QSize(s.onekey, s.onekey);
    }
    // Reached only by a value without a case. The invalid size would make checkImage() skip the
    // size comparison, so a new Shape needs its own case above.
    return QSize();
}

// Kinds present in both the plain and the rs485 tree. Their counts add up to 46 numbered images,
// which is part of the sum in rs485Depth(); a changed count has to be carried over there.
const QList<Kind> &controlKinds()
{
    // Curtain is the one kind here whose companions differ in shape from the numbered image: on
    // 3.5_inch 0.png is 64 x 64, while o_0.png, c_0.png and s_0.png are 80 x 80.
    static const QList<Kind> kinds = {
        {"switch", 0, 8, {"s_"}, Icon, Icon},
        {"dimming", 0, 8, {"s_"}, Icon, Icon},
        {"curtain", 0, 4, {"o_", "c_", "s_"}, Icon, Button},
        {"scene", 0, 8, {"s_"}, Icon, Icon},
        {"customize", 0, 8, {"s_"}, Icon, Icon},
        {"aircondiction", 0, 1, {}, Full, Full},
        {"bgMusic", 0, 1, {}, Full, Full},
        {"mainBg", 0, 5, {}, Screen, Screen},
        {"onekeyBg", 0, 3, {}, Screen, Screen},
    };
    return kinds;
}

// Added to the plain tree only. The onekey folder ends at 3.png, which is why
// stateImagesAreTheOffLook_data() can sample numbers 0 and 3 but nothing higher.
const QList<Kind> &knxOnlyKinds()
{
    static const QList<Kind> kinds = {
        {"HVAC", 0, 1, {}, Full, Full},
        {"airMeter", 0, 1, {}, Full, Full},
        {"RGB", 0, 1, {}, Full, Full},
        {"onekey", 0, 4, {"s_"}, Onekey, Onekey},
    };
    return kinds;
}

// Added to the rs485 tree only. These 11 images have no state companions and bring the numbered
// total per size from 46 to 57.
const QList<Kind> &rs485OnlyKinds()
{
    static const QList<Kind> kinds = {
        {"catalogueBg", 0, 3, {}, Screen, Screen},
        {"catalogueIcon", 0, 8, {}, Icon, Icon},
    };
    return kinds;
}

// Adds one row per numbered image and one per companion, so the curtain folder yields 4 x (1 + 3)
// = 16 rows. The calling data function must have declared the path and size columns first.
void addKind(const QString &dir, const PanelSize &s, const Kind &k)
{
    for (int n = k.first; n < k.first + k.count; ++n) {
        const QString base = QString("%1/%2/").arg(dir, k.name);
        // mid(9) cuts the nine characters of ":/images/", leaving tags such as
        // "3.5_inch/switch/0". The tag goes through "%s" because addRow() reads its first argument
        // as a printf format.
        QTest::addRow("%s", qPrintable(base.mid(9) + QString::number(n)))
            << base + QString::number(n) + ".png" << sizeFor(s, k.shape);
        for (const QString &prefix : k.companions)
            QTest::addRow("%s", qPrintable(base.mid(9) + prefix + QString::number(n)))
                << base + prefix + QString::number(n) + ".png" << sizeFor(s, k.companionShape);
    }
}

// Adds the rows of one panel folder in one tree. dir has to begin with ":/images/", since the tags
// are made by cutting that many characters off its front.
void addPanelFolders(const QString &dir, const PanelSize &s, bool knx)
{
    for (const Kind &k : controlKinds())
        addKind(dir, s, k);
    // Both functions return references to static lists, so the loop runs over a list that outlives
    // it, whichever side is chosen.
    for (const Kind &k : knx ? knxOnlyKinds() : rs485OnlyKinds())
        addKind(dir, s, k);
    // The single files below have no number and therefore fit no Kind; they are added by hand.
    const QString tag = dir.mid(9);
    QTest::addRow("%s/curtain/back", qPrintable(tag)) << dir + "/curtain/back.png" << QSize(s.back, s.back);
    QTest::addRow("%s/curtain/bg", qPrintable(tag)) << dir + "/curtain/bg.png" << s.screen;
    QTest::addRow("%s/bgMusic/second", qPrintable(tag)) << dir + "/bgMusic/second.png" << s.second;
    if (knx) {
        QTest::addRow("%s/curtain_back/back", qPrintable(tag)) << dir + "/curtain_back/back.png"
                                                              << QSize(s.back, s.back);
        // The bottom strip is expected at 52 x 3 on every panel size, so it has no member in
        // PanelSize.
        QTest::addRow("%s/bottom", qPrintable(tag)) << dir + "/bottom/bottom.png" << QSize(52, 3);
        // The invalid size leaves the dimensions open here; headerSettingFitsItsBox() sets their
        // upper limit.
        QTest::addRow("%s/header/setting", qPrintable(tag)) << dir + "/header/setting.png" << QSize();
    }
}

}

class TstImages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots and skips them if it fails. Registering the file
    // makes its content readable under ":/", which the image tests depend on.
    void initTestCase()
    {
        const QString rcc = testsupport::binDir() + "/sources.rcc";
        QVERIFY2(QFile::exists(rcc), qPrintable(rcc));
        QVERIFY(QResource::registerResource(rcc));
    }

    // Paths that the program names literally, as written in the code that uses them.
    void fixedPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // A default QSize is invalid, and checkImage() then tests only that the file exists and
        // decodes as PNG.
        const QSize any;
        const char *icons[] = {"G", "button_set", "icon_select", "common_setting", "onescene_setting",
                               "time_setting", "time_switch", "quick_navigation", "general_setting"};
        for (const char *i : icons)
            QTest::addRow("icons/%s", i) << QString(":/images/icons/%1.png").arg(i) << any;
        // two dialogs name their window icon without the slash after the colon
        QTest::newRow("save, no slash") << ":images/icons/save.png" << any;
        QTest::newRow("time_part, no slash") << ":images/icons/time_part.png" << any;
        QTest::newRow("toolbar setting") << ":/images/general/setting.png" << any;
        QTest::newRow("page dot, current") << ":/images/general/A.png" << QSize(16, 16);
        QTest::newRow("page dot, other") << ":/images/general/B.png" << QSize(16, 16);
        QTest::newRow("arrow former") << ":/images/general/former.png" << QSize(24, 40);
        QTest::newRow("arrow next") << ":/images/general/next.png" << QSize(24, 40);
        QTest::newRow("slider up") << ":/images/slider/up.png" << QSize(64, 64);
        QTest::newRow("slider down") << ":/images/slider/down.png" << QSize(64, 64);
        QTest::newRow("slider bar") << ":/images/slider/slider.png" << any;
        // These rows repeat paths that catalogueFolders() also builds, but as fixed text, so they
        // still hold the program's literal paths if the tables above change. 40 and 80 equal back
        // and button of the 3.5_inch entry.
        QTest::newRow("curtain back 3.5") << ":/images/3.5_inch/curtain_back/back.png" << QSize(40, 40);
        QTest::newRow("curtain open 3.5") << ":/images/3.5_inch/curtain/o_0.png" << QSize(80, 80);
        QTest::newRow("curtain stop 3.5") << ":/images/3.5_inch/curtain/s_0.png" << QSize(80, 80);
        QTest::newRow("curtain close 3.5") << ":/images/3.5_inch/curtain/c_0.png" << QSize(80, 80);
    }
    void fixedPaths() { checkImage(); }

    // Every catalogue folder with its numbered images and their state companions.
    void catalogueFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // 3.5_inch and 5.0_inch contribute two trees each, 7.0_inch only the plain one.
        for (const PanelSize &s : kSizes) {
            addPanelFolders(QString(":/images/%1").arg(s.dir), s, true);
            if (s.rs485)
                addPanelFolders(QString(":/images/rs485/%1").arg(s.dir), s, false);
        }
    }
    void catalogueFolders() { checkImage(); }

    // The RS485 writer stores a built-in image by the sixth "/"-field of its path, so
    // every numbered RS485 image must sit exactly four folders below the root.
    void rs485Depth()
    {
        int numbered = 0;
        QDirIterator it(":/images/rs485", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // ":/images/rs485/3.5_inch/switch/0.png" splits into ":", "images", "rs485",
            // "3.5_inch", "switch" and "0.png": six fields, the file name at index 5.
            const QStringList fields = path.split('/');
            // Has to come before at(5): a failed comparison leaves the function, so a shorter path
            // is not indexed out of range.
            QCOMPARE(fields.size(), 6);
            const QString file = fields.at(5);
            bool ok = false;
            // Dropping the four characters of ".png" turns "0.png" into "0", which counts as
            // numbered, and "s_0.png" into "s_0", which does not parse and must match one of the
            // names allowed below.
            file.left(file.size() - 4).toInt(&ok);
            if (ok)
                ++numbered;
            else
                QVERIFY2(file.contains('_') || file == "back.png" || file == "bg.png" || file == "second.png",
                         qPrintable(path));
        }
        // two RS485 sizes x (8+8+4+8+8+1+1+5+3+3+8) numbered images
        QCOMPARE(numbered, 2 * 57);
    }

    // The one-key page draws the header setting picture unscaled at (5, 5) in a 40 x 28 box.
    void headerSettingFitsItsBox()
    {
        for (const PanelSize &s : kSizes) {
            const QImage img(QString(":/images/%1/header/setting.png").arg(s.dir));
            // A null image has width and height 0 and would meet the limits below, so it is ruled
            // out first. The limits are the box less the offset: 40 - 5 = 35 and 28 - 5 = 23.
            QVERIFY(!img.isNull());
            QVERIFY2(img.width() <= 35 && img.height() <= 23, s.dir);
        }
    }

    // A state image must differ from its first image, or the panel shows no change.
    void statesDiffer_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("state");
        for (const char *kind : {"switch", "dimming", "scene", "customize", "onekey"})
            QTest::addRow("%s", kind) << QString(":/images/3.5_inch/%1/0.png").arg(kind)
                                      << QString(":/images/3.5_inch/%1/s_0.png").arg(kind);
        // Curtain rows pair two companions instead of 0.png with a companion, because those differ
        // in size (96 against 128 on 5.0_inch) and the test demands equal sizes.
        QTest::newRow("curtain open/close") << ":/images/5.0_inch/curtain/o_0.png"
                                            << ":/images/5.0_inch/curtain/c_0.png";
        QTest::newRow("curtain open/stop") << ":/images/7.0_inch/curtain/o_1.png"
                                           << ":/images/7.0_inch/curtain/s_1.png";
    }
    void statesDiffer()
    {
        QFETCH(QString, first);
        QFETCH(QString, state);
        const QImage a(first), b(state);
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(a.size(), b.size());
        // QImage counts images of different pixel formats as unequal, even when they look the
        // same. Bringing both to one format makes the comparison depend on the pixels.
        QVERIFY(a.convertToFormat(QImage::Format_ARGB32) != b.convertToFormat(QImage::Format_ARGB32));
    }

    // The chosen file n.png is the on (active) look, lit in the kind's colour;
    // its state image s_n.png the off (inactive) look, dark and grey.
    void stateImagesAreTheOffLook_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        for (const char *dir : {"3.5_inch", "5.0_inch", "7.0_inch", "rs485/3.5_inch"}) {
            for (const char *kind : {"switch", "dimming", "scene", "customize", "onekey"}) {
                // The rs485 tree has no onekey folder, see rs485OnlyKinds().
                if (QString(dir).startsWith("rs485") && QString(kind) == "onekey")
                    continue;
                for (int n : {0, 3}) {
                    const QString base = QString(":/images/%1/%2/").arg(dir, kind);
                    QTest::addRow("%s/%s/%d", dir, kind, n)
                        << base + QString("%1.png").arg(n) << base + QString("s_%1.png").arg(n);
                }
            }
        }
    }
    void stateImagesAreTheOffLook()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        const double lit = colourfulness(QImage(on));
        const double dark = colourfulness(QImage(off));
        // Demands a clear margin instead of a bare difference: with dark at 30, lit must exceed
        // 39. The comparison is strict, so an on image that fails to load scores 0 and fails.
        QVERIFY2(lit > 1.3 * dark, qPrintable(QString("%1: %2, %3: %4").arg(on).arg(lit).arg(off).arg(dark)));
    }

    // The expected rule: a picture with a thumbnail swaps ":/images/" for ":/thumbs/" and keeps
    // the rest of its path; everything else gives an empty string, even a disk path that ends like
    // a built-in one.
    void thumbnailPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("icon") << ":/images/3.5_inch/switch/0.png" << ":/thumbs/3.5_inch/switch/0.png";
        QTest::newRow("state image") << ":/images/rs485/5.0_inch/curtain/o_2.png"
                                     << ":/thumbs/rs485/5.0_inch/curtain/o_2.png";
        QTest::newRow("whole page") << ":/images/7.0_inch/HVAC/0.png" << ":/thumbs/7.0_inch/HVAC/0.png";
        QTest::newRow("curtain back button") << ":/images/3.5_inch/curtain_back/back.png"
                                             << ":/thumbs/3.5_inch/curtain_back/back.png";
        QTest::newRow("not shown small") << ":/images/icons/G.png" << "";
        QTest::newRow("no such image") << ":/images/3.5_inch/switch/99.png" << "";
        QTest::newRow("a thumbnail itself") << ":/thumbs/3.5_inch/switch/0.png" << "";
        QTest::newRow("a file") << testsupport::binDir() + "/images/3.5_inch/switch/0.png" << "";
        QTest::newRow("empty") << "" << "";
    }
    void thumbnailPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, thumbnail);
        QCOMPARE(ImageCache::thumbnailPath(path), thumbnail);
    }

    // Each thumbnail is its picture as the palette and the icon dialog would
    // scale it: smoothly into the thumbnail square, aspect kept.
    void thumbnailsAreTheirPicturesScaled()
    {
        const QSize square(ImageCache::ThumbnailSide, ImageCache::ThumbnailSide);
        int count = 0;
        QDirIterator it(":/thumbs", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString thumb = it.next();
            // ":/thumbs/" is nine characters long too, so ":/thumbs/3.5_inch/switch/0.png" leads
            // back to ":/images/3.5_inch/switch/0.png".
            const QString full = ":/images/" + thumb.mid(9);
            QVERIFY2(QFile::exists(full), qPrintable(thumb));
            // Premultiplied, as a pixmap holds it before it is scaled.
            const QImage expected = QImage(full)
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                        .scaled(square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QImage actual(thumb);
            // largestDifference() walks both images by the dimensions of the first, so equal sizes
            // must be settled before it is called.
            QCOMPARE(actual.size(), expected.size());
            // PNG stores colour without premultiplied alpha, so converting there and back can
            // shift a channel by rounding; a difference of one step is accepted.
            QVERIFY2(largestDifference(actual, expected) <= 1, qPrintable(thumb));
            ++count;
        }
        // Without this an empty thumbnail folder would pass, as the loop body would not run.
        QVERIFY(count > 0);
    }

private:
    // The largest difference of one channel of one pixel, premultiplied: the
    // colour of a nearly transparent pixel is too coarse to compare.
    static int largestDifference(const QImage &a, const QImage &b)
    {
        const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int row = 0; row < x.height(); ++row) {
            // Both images are in a 32-bit format by now, so a scan line can be read as an array of
            // QRgb.
            const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
            const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col)
                worst = std::max({worst, qAbs(qRed(p[col]) - qRed(q[col])),
                                  qAbs(qGreen(p[col]) - qGreen(q[col])), qAbs(qBlue(p[col]) - qBlue(q[col])),
                                  qAbs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
        return worst;
    }

    // The mean spread between a pixel's strongest and weakest colour channel,
    // weighted by its opacity: grey and dark pictures score low.
    static double colourfulness(const QImage &image)
    {
        // Straight, not premultiplied, alpha: the opacity enters once as the weight below and must
        // not already have dimmed the channels.
        const QImage img = image.convertToFormat(QImage::Format_ARGB32);
        double sum = 0, weight = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = line[x];
                const int hi = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
                const int lo = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
                // An opaque pixel (200, 50, 50) has a spread of 150 and a grey one 0; a picture
                // made of equal parts of both scores 75.
                sum += (hi - lo) * qAlpha(p);
                weight += qAlpha(p);
            }
        }
        // A null or fully transparent image has no weight and scores 0 instead of dividing by
        // zero.
        return weight > 0 ? sum / weight : 0;
    }

    // Shared body of fixedPaths() and catalogueFolders(). QFETCH reads the current row of the
    // running test, so both data functions must declare path and size. A failed check returns from
    // this helper only, which suffices as long as its callers do nothing after it.
    void checkImage()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QImageReader reader(path);
        // Compares the format the reader detected, so a picture of another type under a .png name
        // fails here.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(path + ": " + reader.errorString()));
        if (size.isValid())
            QCOMPARE(img.size(), size);
    }
};

// Creates a QCoreApplication without a GUI. QImage works with that, QPixmap would not, so the
// checks have to stay with QImage.
QTEST_GUILESS_MAIN(TstImages)
#include "tst_images.moc"
