// Controls whose picture cannot be read (gone, no image, only its state twin
// left, a folder): each keeps its kind's default picture size and a marked
// stand-in, can be hit, rubber-band selected, moved and given a new picture,
// and keeps the picture path it was given.

#include "itemtestsupport.h"

#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/secondui.h"
#include "items/switchui.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString &picture(Curtain_S &r) { return r.main.image; }
template<typename Record>
QString &picture(Record &r) { return r.image; }

// One control or curtain button under test, whatever its class.
struct Subject
{
    std::unique_ptr<Curtain_S> curtain;   // the record a curtain button edits
    std::unique_ptr<QGraphicsItem> item;
    std::function<bool()> missing;
    std::function<QString()> stored;
    std::function<void(const QString &)> edit;   // as the settings dialog's ok does
};

// A control of the kind; its record names path unless path is null.
template<typename Item>
Subject control(const QString &path)
{
    auto *item = new Item(itemtest::knx320());
    if (!path.isNull()) {
        auto record = item->m_parameter;
        picture(record) = path;
        item->mSetParam(record);
    }
    Subject s;
    s.item.reset(item);
    s.missing = [item] { return item->pictureMissing(); };
    s.stored = [item] { return picture(item->m_parameter); };
    s.edit = [item](const QString &p) {
        auto record = item->m_parameter;
        picture(record) = p;
        item->sEditSave(record);
    };
    return s;
}

// A button of a curtain's page; its node names path unless path is null.
template<typename Button>
Subject button(const QString &path, CurtainNode_S &(*nodeOf)(Curtain_S &))
{
    Subject s;
    s.curtain = std::make_unique<Curtain_S>(CurtainUI(itemtest::knx320()).m_parameter);
    CurtainNode_S &node = nodeOf(*s.curtain);
    if (!path.isNull())
        node.image = path;
    auto *item = new Button(s.curtain.get());
    s.item.reset(item);
    s.missing = [item] { return item->pictureMissing(); };
    s.stored = [&node] { return node.image; };
    s.edit = [item, &node](const QString &p) {
        CurtainNode_S edited = node;
        edited.image = p;
        item->sEditSave(edited);
    };
    return s;
}

Subject make(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("switch"))
        return control<SwitchUI>(path);
    if (kind == QLatin1String("dimming"))
        return control<DimmingUI>(path);
    if (kind == QLatin1String("curtain"))
        return control<CurtainUI>(path);
    if (kind == QLatin1String("scene"))
        return control<SceneUI>(path);
    if (kind == QLatin1String("customize"))
        return control<CustomUI>(path);
    if (kind == QLatin1String("curtain open"))
        return button<CurtainOpen>(path, [](Curtain_S &c) -> CurtainNode_S & { return c.part.open; });
    if (kind == QLatin1String("curtain close"))
        return button<CurtainClose>(path, [](Curtain_S &c) -> CurtainNode_S & { return c.part.close; });
    if (kind == QLatin1String("curtain stop"))
        return button<CurtainStop>(path, [](Curtain_S &c) -> CurtainNode_S & { return c.part.stop; });
    return button<CurtainBackUI>(path, [](Curtain_S &c) -> CurtainNode_S & { return c.part.back; });
}

// Pixels of the mark's red in the item's picture, as the scene paints it.
int redPixels(QGraphicsItem *item)
{
    QGraphicsScene scene;
    scene.addItem(item);
    const QRectF area = item->sceneBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), area);
    }
    scene.removeItem(item);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
                ++red;
        }
    }
    return red;
}

} // namespace

class TstUnreadablePicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        QVERIFY(m_dir.isValid());
        const QDir dir(m_dir.path());
        // Only the state twin of picture 7 is left.
        QImage twin(40, 40, QImage::Format_ARGB32);
        twin.fill(Qt::darkGreen);
        QVERIFY(twin.save(dir.filePath(QStringLiteral("s_7.png"))));
        writeFile(dir.filePath(QStringLiteral("8.png")), "no picture in here");
        QVERIFY(dir.mkdir(QStringLiteral("6.png")));
    }
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    void standsInWithDefaultSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        const char *kinds[] = {"switch",       "dimming",       "curtain",      "scene",       "customize",
                               "curtain open", "curtain close", "curtain stop", "curtain back"};
        const struct
        {
            const char *cause;
            const char *file;
        } causes[] = {{"deleted", "9.png"}, {"no image", "8.png"}, {"twin only", "7.png"}, {"folder", "6.png"}};
        for (const char *kind : kinds) {
            for (const auto &cause : causes)
                QTest::addRow("%s, %s", kind, cause.cause) << QString::fromLatin1(kind)
                                                           << QString::fromLatin1(cause.file);
        }
    }

    void standsInWithDefaultSize()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        const QString path = QDir(m_dir.path()).filePath(file);

        Subject standard = make(kind, QString());
        QVERIFY(!standard.missing());
        const QRectF expected = standard.item->boundingRect();
        QVERIFY(!expected.isEmpty());

        Subject s = make(kind, path);
        QGraphicsItem *item = s.item.get();
        QVERIFY(s.missing());
        QCOMPARE(item->boundingRect(), expected);
        QCOMPARE(s.stored(), path);
        QVERIFY(redPixels(item) > redPixels(standard.item.get()));

        QGraphicsScene scene(0, 0, 320, 240);
        scene.addItem(item);
        item->setPos(60, 60);
        const QPointF centre = item->sceneBoundingRect().center();
        QCOMPARE(scene.itemAt(centre, QTransform()), item);
        const QRectF band = item->sceneBoundingRect().adjusted(-2, -2, 2, 2);
        QVERIFY(scene.items(band, Qt::ContainsItemShape).contains(item));

        if (item->flags() & QGraphicsItem::ItemIsMovable) {   // not the back button
            itemtest::drag(&scene, centre, centre + QPointF(30, 30));
            QVERIFY(item->pos().x() > 60 && item->pos().y() > 60);
        }

        // A picture chosen in the dialog replaces the stand-in.
        const QString chosen = standard.stored();
        s.edit(chosen);
        QVERIFY(!s.missing());
        QCOMPARE(s.stored(), chosen);
        QCOMPARE(item->boundingRect(), expected);
        scene.removeItem(item);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TstUnreadablePicture)
#include "tst_unreadablepicture.moc"
