// Layout state and grid cells: selector index rules, separators and cells of a
// grid, cell location, slot bounds, and the slots of the shipped catalogue.
#include "cataloguefixture.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#include <QtTest>

namespace {

// 320x240, header 30, index bar at y 220, with the given layouts.
PanelParameter *loadGrid(CatalogueFixture &f, const QStringList &layouts,
                         const QList<int> &slotCounts = {})
{
    // Rows must be added before f.load(). Column 5 places the index bar at y 220 and column 14
    // holds the header height of 30; the grid tests below take their expected numbers from these
    // values.
    f.addRow("generalSetting", {{1, 320}, {2, 240}, {4, "56/56"}, {5, "160/220"}, {14, 30},
                                {15, 16}});
    for (int i = 0; i < layouts.size(); ++i) {
        // Column 3 is the layout name and column 4 its slot count. A layout without an entry in
        // slotCounts gets 8, whatever its name says.
        CatalogueFixture::Columns c{{1, 320}, {2, 240}, {3, layouts.at(i)},
                                    {4, slotCounts.value(i, 8)}};
        // The remaining columns are filled with "0", because these tests look at the grid and not
        // at slot positions.
        for (int k = 5; k <= 20; ++k)
            c[k] = QStringLiteral("0");
        f.addRow("layout", c);
    }
    PanelParameter *p = f.load();
    // This singleton lives on from test to test, and cleanup() does not reset it. Panel size,
    // type, layout list and current cell are therefore set anew here, the list after the load
    // because its names come from the catalogue.
    UiPointSetClass *ui = UiPointSetClass::getInstance();
    ui->panelPara.panelSize = QSize(320, 240);
    ui->setPanelType(0);
    ui->updateLayoutList();
    ui->location.currentCell = 1;
    return p;
}

// Writes rectangles as "x,y WxH" joined by "; ", for example "0,32 80x92; 80,32 80x92", so that a
// failed comparison prints the whole list at once.
QString rects(const QList<QRectF> &list)
{
    QStringList out;
    for (const QRectF &r : list)
        out << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return out.join(QLatin1String("; "));
}

} // namespace

class TstLayoutSlots : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so each one has to load its
    // own catalogue.
    void cleanup() { PanelParameter::resetInstance(); }

    // Must stay the first test. Qt Test runs the slots in the order of declaration, and any later
    // test would already have changed the shared object.
    void constructionDefaults()
    {
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        // First use of the singleton in this process: nothing has touched it yet.
        QCOMPARE(ui->getLayoutList(),
                 (QStringList{"2*4", "2*3", "2*2", "1*3", "1*2", "custom"}));
        QCOMPARE(ui->panelPara.whichLayout, 0);
        QCOMPARE(ui->panelPara.layoutName, QStringLiteral("2*4"));
        QCOMPARE(ui->panelPara.panelSize, QSize(-1, -1));
        QCOMPARE(ui->location.currentCell, 1);
        QVERIFY(!ui->location.slotTarget);
    }

    // With no rows in the catalogue the free layout moves up to index 0 and is the selected one,
    // so its index is not fixed: it follows the number of layouts.
    void noLayoutsLeavesOnlyTheFreeOne()
    {
        CatalogueFixture f;
        loadGrid(f, {});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        QCOMPARE(ui->getLayoutList(), QStringList{"custom"});
        QCOMPARE(ui->panelPara.whichLayout, 0);
        QCOMPARE(ui->panelPara.layoutName, QStringLiteral("custom"));
        QVERIFY(ui->isFreeLayout());
        QVERIFY(ui->location.getLayoutLines().isEmpty());
    }

    // Two layouts and the free one make 0 to 2 the valid indexes. Values on either side, -1 and 3,
    // are expected to select index 0.
    void selectorIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("emptied selector") << -1 << 0 << "2*4";
        QTest::newRow("second") << 1 << 1 << "1*2";
        QTest::newRow("free layout") << 2 << 2 << "custom";
        QTest::newRow("beyond the free layout") << 3 << 0 << "2*4";
    }
    void selectorIndex()
    {
        QFETCH(int, index);
        QFETCH(int, which);
        QFETCH(QString, name);
        CatalogueFixture f;
        loadGrid(f, {"2*4", "1*2"});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        QCOMPARE(ui->getLayoutList(), (QStringList{"2*4", "1*2", "custom"}));
        // Moves away from index 0 first, so a result of 0 shows that the call selected it and did
        // not merely leave it as it was.
        ui->SetCurrentComcoboxIndex(1);
        ui->SetCurrentComcoboxIndex(index);
        QCOMPARE(ui->panelPara.whichLayout, which);
        QCOMPARE(ui->panelPara.layoutName, name);
    }

    // Four columns of 320 / 4 = 80 and two rows of 184 / 2 = 92. The vertical lines come first,
    // then the horizontal ones. The last vertical line is pulled in by its width to 318 to stay on
    // the panel, while the last horizontal one sits at 32 + 184 = 216. Cells run row by row from
    // the top left.
    void gridOfTwoByFour()
    {
        CatalogueFixture f;
        loadGrid(f, {"2*4"});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        QCOMPARE(ui->location.getLineWidth(), 2);
        QCOMPARE(rects(ui->location.getLayoutLines()),
                 QStringLiteral("0,32 2x184; 80,32 2x184; 160,32 2x184; 240,32 2x184; "
                                "318,32 2x184; 0,32 320x2; 0,124 320x2; 0,216 320x2"));
        QCOMPARE(rects(ui->location.cells),
                 QStringLiteral("0,32 80x92; 80,32 80x92; 160,32 80x92; 240,32 80x92; "
                                "0,124 80x92; 80,124 80x92; 160,124 80x92; 240,124 80x92"));
    }

    // 320 / 3 is cut to 106, so the three columns end at 318 and a strip two pixels wide on the
    // right belongs to no cell. A point in it must leave the current cell alone.
    void widthNotAMultipleOfColumns()
    {
        CatalogueFixture f;
        loadGrid(f, {"2*3"});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        const QList<QRectF> lines = ui->location.getLayoutLines();
        // Index 3 is the fourth and last vertical line, the right border of the grid.
        QCOMPARE(lines.at(3).x(), 316.0);   // 3 * 106 - 2
        QCOMPARE(ui->location.cells.last().right(), 318.0);
        const int before = ui->location.currentCell;
        ui->location.locateCell(QPointF(319, 100));   // the strip right of the cells
        QCOMPARE(ui->location.currentCell, before);
    }

    // Cells include their left and top edge but not their right and bottom one. The point (79.5,
    // 215.9) is in column 0 of row 1, hence cell 1 * 4 + 0 + 1 = 5, while y 216 is already below
    // the grid.
    void locateCell_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("cell");
        QTest::newRow("left and top edges belong to the cell") << QPointF(80, 32) << 2;
        QTest::newRow("just inside") << QPointF(79.5, 215.9) << 5;
        QTest::newRow("in the header: unchanged") << QPointF(100, 20) << 3;
        QTest::newRow("below the grid: unchanged") << QPointF(100, 216) << 3;
        QTest::newRow("last cell") << QPointF(319.9, 124) << 8;
    }
    void locateCell()
    {
        QFETCH(QPointF, point);
        QFETCH(int, cell);
        CatalogueFixture f;
        loadGrid(f, {"2*4"});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        // Cell 3 is the answer to none of the points that hit the grid, so a 3 afterwards means
        // the call changed nothing.
        ui->location.currentCell = 3;
        ui->location.locateCell(point);
        QCOMPARE(ui->location.currentCell, cell);
    }

    // Switching from a grid to the free layout drops the lines but keeps the eight cells. They no
    // longer take part in locating: (10, 40) lies in the old cell 1, yet the current cell stays 4.
    void freeLayoutKeepsCells()
    {
        CatalogueFixture f;
        loadGrid(f, {"2*4"});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        ui->location.getLayoutLines();
        // The catalogue holds one layout, so index 1 is the free one.
        ui->SetCurrentComcoboxIndex(1);
        QVERIFY(ui->location.getLayoutLines().isEmpty());
        QCOMPARE(ui->location.cells.size(), 8);
        ui->location.currentCell = 4;
        ui->location.locateCell(QPointF(10, 40));
        QCOMPARE(ui->location.currentCell, 4);
        ui->location.setCurrentItemPosition(2);   // no slot count for the free layout
        QCOMPARE(ui->location.currentCell, 4);
    }

    // The number is held between 1 and the slot count of the selected layout, here 8: 12 becomes 8
    // and 0 becomes 1.
    void setCurrentItemPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("cell");
        QTest::newRow("beyond the slots") << 12 << 8;
        QTest::newRow("inside") << 3 << 3;
        QTest::newRow("last") << 8 << 8;
        QTest::newRow("zero") << 0 << 1;
    }
    void setCurrentItemPosition()
    {
        QFETCH(int, index);
        QFETCH(int, cell);
        CatalogueFixture f;
        loadGrid(f, {"2*4"}, {8});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        ui->location.setCurrentItemPosition(index);
        QCOMPARE(ui->location.currentCell, cell);
    }

    // A change of layout does not adjust the current cell, so the number can exceed the cells of
    // the new grid. Until the next hit, currentCellRect() answers with a null rectangle, which
    // callers must expect.
    void fewerCellsKeepTheNumberUntilLocated()
    {
        CatalogueFixture f;
        loadGrid(f, {"2*4", "1*2"}, {8, 2});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        // Column 250 / 80 = 3 and row (130 - 32) / 92 = 1 give cell 1 * 4 + 3 + 1 = 8.
        ui->location.locateCell(QPointF(250, 130));
        QCOMPARE(ui->location.currentCell, 8);
        ui->SetCurrentComcoboxIndex(1);
        ui->location.getLayoutLines();
        QCOMPARE(ui->location.currentCell, 8);
        QVERIFY(ui->location.currentCellRect().isNull());
        // The 1*2 grid has cells 160 wide, so x 200 falls into the second one.
        ui->location.locateCell(QPointF(200, 100));
        QCOMPARE(ui->location.currentCell, 2);
        QCOMPARE(ui->location.currentCellRect(), QRectF(160, 32, 160, 184));
    }

    // Names that yield no grid on this panel. The area is 320 wide and 184 high, so 321 columns or
    // 185 rows are one too many.
    void unusableLayoutName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("zero rows") << "0*4";
        QTest::newRow("zero columns") << "2*0";
        QTest::newRow("negative") << "-2*4";
        QTest::newRow("no star") << "24";
        QTest::newRow("text") << "a*b";
        // Cells of less than a pixel: the grid would be no grid (and, at this
        // size, ten billion cells).
        QTest::newRow("finer than the pixels") << "99999*99999";
        QTest::newRow("more columns than pixels") << "1*321";
        QTest::newRow("more rows than pixels") << "185*1";
    }
    // Such a layout can still be selected and keeps its name, but has neither lines nor cells, and
    // locating a point leaves the current cell as it was.
    void unusableLayoutName()
    {
        QFETCH(QString, name);
        CatalogueFixture f;
        loadGrid(f, {name});
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->SetCurrentComcoboxIndex(0);
        QCOMPARE(ui->panelPara.layoutName, name);
        QVERIFY(ui->location.getLayoutLines().isEmpty());
        QVERIFY(ui->location.cells.isEmpty());
        ui->location.currentCell = 2;
        ui->location.locateCell(QPointF(10, 50));
        QCOMPARE(ui->location.currentCell, 2);
    }

    // The text is "x/y". A single number serves for both coordinates, and an x that is no number
    // counts as 0 while y is kept. With nothing before the slash the expected result is (0, 0),
    // whatever follows it.
    void stringToPoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("pair") << "12/42" << QPointF(12, 42);
        QTest::newRow("single") << "9" << QPointF(9, 9);
        QTest::newRow("leading slash") << "/4" << QPointF(0, 0);
        QTest::newRow("not a number") << "x/4" << QPointF(0, 4);
    }
    void stringToPoint()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, point);
        QCOMPARE(UiPointSetClass::stringToPoint(text), point);
    }

    // Every shipped layout: its slots hold an item with its label, inside their own
    // grid cell, between header and page-index bar, without overlapping.
    void shippedSlots_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        // Each pair is the panel type and the screen size that loadShipped() is given; type 2
        // belongs to 480 x 800 and type 1 to 800 x 480.
        const QList<QPair<int, QSize>> panels{{0, {320, 240}}, {2, {480, 800}}, {1, {800, 480}}};
        for (const auto &panel : panels) {
            PanelParameter *p = CatalogueFixture::loadShipped(panel.first, panel.second.width(),
                                                              panel.second.height());
            // An empty catalogue would add no rows for that panel, so it is reported here.
            QVERIFY2(!p->getLayoutNames().isEmpty(), "shipped catalogue has no layouts");
            for (const QString &name : p->getLayoutNames())
                QTest::addRow("%dx%d %s", panel.second.width(), panel.second.height(),
                              qPrintable(name)) << panel.first << panel.second << name;
        }
    }
    void shippedSlots()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        // Loaded again although the data function has done so: that ran for all rows together, and
        // cleanup() drops the parameters after each one.
        PanelParameter *p = CatalogueFixture::loadShipped(type, size.width(), size.height());
        UiPointSetClass *ui = UiPointSetClass::getInstance();
        ui->panelPara.panelSize = size;
        ui->updateLayoutList();
        // The position in the catalogue also serves as selector index, because the free layout
        // comes after the catalogue's own names.
        const int index = p->getLayoutNames().indexOf(layout);
        ui->SetCurrentComcoboxIndex(index);
        ui->location.getLayoutLines();
        // All slots of a layout are in one string, separated by commas, each in the "x/y" form
        // that stringToPoint() reads.
        const QStringList slotTexts = p->getLayoutPositions().at(index).split(QLatin1Char(','));
        const QStringList rk = layout.split(QLatin1Char('*'));
        // A name such as "2*4" promises 2 * 4 = 8 slots. The position list, the stored slot count
        // and the computed cells must all agree with it, which also keeps at(k) below within
        // range.
        QCOMPARE(slotTexts.size(), rk.at(0).toInt() * rk.at(1).toInt());
        QCOMPARE(p->getLayoutSlotCounts().at(index), int(slotTexts.size()));
        QCOMPARE(ui->location.cells.size(), slotTexts.size());
        // The slot holds the item and the text under it, so the label's height is added before
        // testing for fit and overlap.
        const QSize item = p->addTextHeight(p->getItemSize());
        const QRectF area(0, p->getHeaderHeight(), size.width(),
                          p->getPageIndexPos().y() - p->getHeaderHeight());
        QList<QRectF> placed;
        for (int k = 0; k < slotTexts.size(); ++k) {
            const QRectF r(UiPointSetClass::stringToPoint(slotTexts.at(k)), item);
            // Slot k is compared with cell k, so the catalogue has to list its slots in the order
            // of the cells: row by row, left to right.
            QVERIFY2(ui->location.cells.at(k).contains(r), qPrintable(slotTexts.at(k)));
            QVERIFY(area.contains(r));
            // Testing against the slots placed so far covers every pair once.
            for (const QRectF &other : placed)
                QVERIFY(!other.intersects(r));
            placed << r;
            // Dropping onto the slot's centre picks this slot.
            ui->location.locateCell(r.center());
            // Slots are counted from 0 in the list, cells from 1.
            QCOMPARE(ui->location.currentCell, k + 1);
        }
    }

    void shippedTwoByFourOnSmallPanel()
    {
        PanelParameter *p = CatalogueFixture::loadShipped(0, 320, 240);
        const int index = p->getLayoutNames().indexOf("2*4");
        // indexOf() gives -1 for a missing name, which must not reach at() below.
        QVERIFY(index >= 0);
        QCOMPARE(p->getLayoutPositions().at(index).split(QLatin1Char(',')).size(), 8);
        // Fixes the order of the first five names, the same as in the list the selector has before
        // a catalogue is loaded; further layouts may follow them.
        QCOMPARE(p->getLayoutNames().mid(0, 5),
                 (QStringList{"2*4", "2*3", "2*2", "1*3", "1*2"}));
    }
};

// No GUI application is needed, since the tests compare numbers and rectangles and paint nothing.
QTEST_GUILESS_MAIN(TstLayoutSlots)
#include "tst_layoutslots.moc"
