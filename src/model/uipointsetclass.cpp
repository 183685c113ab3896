/*
 * Turns the catalogue's layout names and slot positions into grid cells, separator lines and snap
 * targets for the panel, and works out the order in which a page's controls are read. The index in
 * panelPara.whichLayout picks a catalogue layout, or the free layout when it equals their number.
 * The grid is worked out afresh for each request of getLayoutLines, which refills the cell list;
 * currentCellRect only looks into that list, so the lines or locateCell must come first after a
 * layout change.
 */
#include "model/uipointsetclass.h"

#include "model/modellog.h"
#include "model/panelparameter.h"
#include "model/valuerule.h"

#include <QLineF>

#include <algorithm>
#include <numeric>

namespace {
UiPointSetClass *s_instance = nullptr;
}

// ---------------------------------------------------------------- LoactionClass

LoactionClass::LoactionClass(UiPointSetClass *owner)
    : QObject(nullptr)
    , m_owner(owner)
{
}

int LoactionClass::getLineWidth() const
{
    // Integer division: a panel 320 wide gives lines of 2 pixels, one 800 wide gives 5.
    return PanelParameter::getInstance()->getPanelSize().width() / 160;
}

bool LoactionClass::currentGrid(Grid *grid) const
{
    const QStringList names = PanelParameter::getInstance()->getLayoutNames();
    const int which = m_owner->panelPara.whichLayout;
    if (which < 0 || which >= names.size())
        return false;
    const QString name = names.at(which);
    // "2*4" reads as 2 rows and 4 columns; a part that is no number reads as 0 and is refused
    // below.
    const int star = name.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    grid->rows = valuerule::toInt(name.left(star), 0);
    grid->columns = valuerule::toInt(name.mid(star + 1), 0);
    if (grid->rows <= 0 || grid->columns <= 0)
        return false;
    PanelParameter *catalogue = PanelParameter::getInstance();
    // The grid lies within the panel's height whatever the catalogue says.
    const int height = qMax(0, m_owner->panelPara.panelSize.height());
    // Capped at the height first, because qBound needs a lower bound that is not above its upper
    // one. With a header of 30, a page index at y 220 and a 320 by 240 panel, the grid runs from
    // 32 to 216, so "2*4" has cells 80 wide and 92 high.
    grid->top = qMin(catalogue->getHeaderHeight() + 2, height);
    grid->bottom = int(qBound(double(grid->top), catalogue->getPageIndexPos().y() - 4.0, double(height)));
    grid->rowHeight = (grid->bottom - grid->top) / grid->rows;
    grid->columnWidth = m_owner->panelPara.panelSize.width() / grid->columns;
    // A grid finer than the panel's pixels has no cell to snap to.
    return grid->rowHeight >= 1 && grid->columnWidth >= 1;
}

QList<QRectF> LoactionClass::getLayoutLines()
{
    QList<QRectF> lines;
    if (m_owner->isFreeLayout())
        return lines;
    Grid g;
    if (!currentGrid(&g)) {
        // A layout name without a usable grid: nothing to draw, nothing to snap to.
        cells.clear();
        return lines;
    }
    const int lineWidth = getLineWidth();
    const int width = m_owner->panelPara.panelSize.width();
    for (int i = 0; i <= g.columns; ++i) {
        // The closing line is pulled in 2 pixels to stay inside the grid: four columns of 80 give
        // lines at 0, 80, 160, 240 and 318.
        const int x = i < g.columns ? i * g.columnWidth : g.columns * g.columnWidth - 2;
        lines.append(QRectF(x, g.top, lineWidth, g.bottom - g.top));
    }
    for (int j = 0; j <= g.rows; ++j)
        lines.append(QRectF(0, g.top + j * g.rowHeight, width, lineWidth));
    createGridCells(g.rows, g.columns, g.rowHeight, g.columnWidth, g.top);
    return lines;
}

void LoactionClass::createGridCells(int rows, int columns, int rowHeight, int columnWidth, int top)
{
    cells.clear();
    if (rows < 1)
        return;
    // Row by row, which sets the cell numbers: number = r * columns + c + 1, so in "2*4" the
    // second row starts with cell 5.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells.append(QRectF(c * columnWidth, top + r * rowHeight, columnWidth, rowHeight));
    }
}

void LoactionClass::locateCell(QPointF point)
{
    // Called to refill cells for the layout in force; the lines themselves are not needed.
    getLayoutLines();
    if (m_owner->isFreeLayout())
        return;
    for (int k = 1; k <= cells.size(); ++k) {
        const QRectF &cell = cells.at(k - 1);
        // Left and top edges belong to a cell, right and bottom ones do not, so a point on a
        // shared edge has one cell. A point outside the grid leaves currentCell as it was.
        if (cell.x() <= point.x() && point.x() < cell.x() + cell.width()
                && cell.y() <= point.y() && point.y() < cell.y() + cell.height())
            currentCell = k;
    }
}

void LoactionClass::setCurrentItemPosition(int index)
{
    const QList<int> slotCounts = PanelParameter::getInstance()->getLayoutSlotCounts();
    const int which = m_owner->panelPara.whichLayout;
    // The free layout has no slot count: leave the cell as it is.
    if (which < 0 || which >= slotCounts.size())
        return;
    const int slotCount = slotCounts.at(which);
    // With 8 slots, 0 becomes 1 and 12 becomes 8.
    currentCell = qMax(1, qMin(index, slotCount));
}

QRectF LoactionClass::currentCellRect() const
{
    if (currentCell < 1 || currentCell > cells.size())
        return QRectF();
    return cells.at(currentCell - 1);
}

QList<int> readingOrder(const QList<QRectF> &controls, const QList<QPointF> &slotPoints)
{
    QList<int> order(controls.size());
    std::iota(order.begin(), order.end(), 0);
    if (!slotPoints.isEmpty()) {
        QList<int> slotOf;
        for (const QRectF &control : controls) {
            int nearest = 0;
            for (int k = 1; k < slotPoints.size(); ++k) {
                // Strictly nearer, so a control equally far from two slots takes the lower one.
                if (QLineF(control.topLeft(), slotPoints.at(k)).length()
                    < QLineF(control.topLeft(), slotPoints.at(nearest)).length())
                    nearest = k;
            }
            slotOf.append(nearest);
        }
        // Stable, so controls nearest to the same slot keep their order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return slotOf.at(a) < slotOf.at(b); });
        return order;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return controls.at(a).top() < controls.at(b).top(); });
    QList<int> rows;
    for (qsizetype first = 0; first < order.size();) {
        // The row's topmost control sets the limit: one with top 10 and height 40 has its middle
        // at 30, so a control with top 25 joins the row and one with top 35 starts the next.
        const double middle = controls.at(order.at(first)).center().y();
        qsizetype end = first + 1;
        while (end < order.size() && controls.at(order.at(end)).top() < middle)
            ++end;
        QList<int> row = order.mid(first, end - first);
        // std::sort is not stable; comparing the indexes keeps controls with equal left edges in
        // their order.
        std::sort(row.begin(), row.end(), [&](int a, int b) {
            const double left = controls.at(a).left();
            const double otherLeft = controls.at(b).left();
            return left != otherLeft ? left < otherLeft : a < b;
        });
        rows += row;
        first = end;
    }
    return rows;
}

// ---------------------------------------------------------------- UiPointSetClass

UiPointSetClass::UiPointSetClass()
    : QObject(nullptr)
    , location(this)
{
    // Stands until updateLayoutList takes the names from the catalogue.
    m_layoutList << QStringLiteral("2*4") << QStringLiteral("2*3") << QStringLiteral("2*2")
                 << QStringLiteral("1*3") << QStringLiteral("1*2") << tr("custom");
}

UiPointSetClass *UiPointSetClass::getInstance()
{
    if (!s_instance)
        s_instance = new UiPointSetClass;
    return s_instance;
}

void UiPointSetClass::setPanelType(int type)
{
    panelPara.panelType = type;
}

void UiPointSetClass::updateLayoutList()
{
    m_layoutList = PanelParameter::getInstance()->getLayoutNames();
    m_layoutList.append(tr("custom"));
    panelPara.whichLayout = 0;
    // Never an empty list here: without catalogue layouts "custom" is first, and index 0 is then
    // the free layout.
    panelPara.layoutName = m_layoutList.constFirst();
}

bool UiPointSetClass::isFreeLayout() const
{
    const int n = PanelParameter::getInstance()->getLayoutNames().size();
    return panelPara.whichLayout < 0 || panelPara.whichLayout >= n;
}

int UiPointSetClass::clampLayoutIndex(int index) const
{
    const int n = PanelParameter::getInstance()->getLayoutNames().size();
    // n itself passes, being the free layout: with 5 layouts 5 stays 5, while 6 and -1 become 0.
    return (index < 0 || index > n) ? 0 : index;
}

void UiPointSetClass::SetCurrentComcoboxIndex(int index)
{
    const QStringList names = PanelParameter::getInstance()->getLayoutNames();
    const int n = names.size();
    panelPara.whichLayout = clampLayoutIndex(index);
    qCDebug(lcModel) << "layout chosen:" << index << "of" << names;
    UpdateCurrentLayoutPos(panelPara.whichLayout);
    panelPara.layoutName = panelPara.whichLayout == n ? tr("custom")
                                                      : names.at(panelPara.whichLayout);
}

void UiPointSetClass::UpdateCurrentLayoutPos(int index)
{
    const int which = clampLayoutIndex(index);
    qCDebug(lcModel) << "layout slots of" << which << slotPositions(which);
}

QList<QPointF> UiPointSetClass::slotPositions(int index)
{
    const QStringList positions = PanelParameter::getInstance()->getLayoutPositions();
    QList<QPointF> points;
    // An index out of range gives an empty list, which readingOrder takes as a page without slots.
    if (index >= 0 && index < positions.size()) {
        for (const QString &pair : positions.at(index).split(QLatin1Char(','), Qt::SkipEmptyParts))
            points.append(stringToPoint(pair));
    }
    return points;
}

QPointF UiPointSetClass::stringToPoint(const QString &text)
{
    // "12/34" gives (12, 34), a lone "7" gives (7, 7), and a text starting with the slash gives
    // (0, 0).
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash == 0)
        return QPointF(0, 0);
    if (slash < 0) {
        const int v = valuerule::toInt(text, 0);
        return QPointF(v, v);
    }
    return QPointF(valuerule::toInt(text.left(slash), 0), valuerule::toInt(text.mid(slash + 1), 0));
}
