// Opening and painting a page of many overlapping controls: the overlap
// marks are computed once per change, so the cost grows near linearly.

#include "items/switchui.h"
#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtTest>

// Times filling a scene with stacked switches and painting it, for three counts. Each count is
// four times the one before, so near linear cost shows as about four times the time.
class BenchOverlapMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QResource::registerResource(QCoreApplication::applicationDirPath() + QStringLiteral("/sources.rcc"));
        PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
        PanelParameter::getInstance()->setPanel(0, 320, 240);
    }

    void openAndPaint_data()
    {
        QTest::addColumn<int>("count");
        for (int n : {512, 2048, 8192})
            QTest::addRow("%d controls", n) << n;
    }

    void openAndPaint()
    {
        QFETCH(int, count);
        Panel_S panel;
        panel.panel_size = QSize(320, 240);
        QImage image(320, 240, QImage::Format_ARGB32);
        QBENCHMARK {
            QGraphicsScene scene(0, 0, 320, 240);
            for (int i = 0; i < count; ++i) {
                // The scene takes ownership, so deleting the items at the end of each round is
                // timed too.
                auto *item = new SwitchUI(panel);
                scene.addItem(item);
                // One pixel apart, 200 to a row: item 8191 lies at (191, 40).
                item->setPos(i % 200, (i / 200) % 150);
            }
            for (int pass = 0; pass < 3; ++pass) {
                // Nothing changes between the passes, so marks recomputed on every paint would
                // show up in the time.
                QPainter painter(&image);
                scene.render(&painter);
            }
        }
    }
};

QTEST_MAIN(BenchOverlapMarks)
#include "bench_overlapmarks.moc"
