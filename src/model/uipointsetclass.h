#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class UiPointSetClass;

// The cells of the current grid layout and the cell the scene snaps to.
class LoactionClass : public QObject
{
    Q_OBJECT
public:
    explicit LoactionClass(UiPointSetClass *owner);

    int getLineWidth() const;
    // Separator rectangles of the current layout; rebuilds the cell list.
    QList<QRectF> getLayoutLines();
    void createGridCells(int rows, int columns, int rowHeight, int columnWidth, int top);
    void locateCell(QPointF point);
    void setCurrentItemPosition(int index);
    // The current cell's rectangle, or a null rectangle when the number is
    // outside the cell list.
    QRectF currentCellRect() const;

    int currentCell = 1;       // 1-based
    QList<QRectF> cells;       // in cell-number order
    bool slotTarget = false;   // the scene may highlight the target cell

private:
    struct Grid {
        int rows = 0;
        int columns = 0;
        int top = 0;
        int bottom = 0;
        int rowHeight = 0;
        int columnWidth = 0;
    };
    // False for the free layout, for a layout name without positive rows and
    // columns, and for a grid whose cells would be less than a pixel.
    bool currentGrid(Grid *grid) const;

    UiPointSetClass *m_owner;
};

// The order in which the installer reads the controls of a page. On a grid,
// whose slot positions are `slotPoints` in slot order, a control reads as the
// slot nearest to it: slot 1, 2, ... in turn. On the free layout (no slots)
// row by row, each row from left to right, a row being the controls whose
// tops lie above the middle of its topmost one. Returns indexes into
// `controls`; controls at the same place keep their order in `controls`.
QList<int> readingOrder(const QList<QRectF> &controls, const QList<QPointF> &slotPoints);

struct PanelPara_S
{
    QSize panelSize;                              // (-1, -1) until the main window sets it
    int panelType = 0;
    int whichLayout = 0;                          // the free layout is index n
    QString layoutName = QStringLiteral("2*4");
};

// The editor's layout state: panel, offered layout names, current layout.
class UiPointSetClass : public QObject
{
    Q_OBJECT
public:
    static UiPointSetClass *getInstance();

    void setPanelType(int type);
    QStringList getLayoutList() const { return m_layoutList; }
    void updateLayoutList();
    void UpdateCurrentLayoutPos(int index);
    static QPointF stringToPoint(const QString &text);
    // The slot positions of layout `index` of the catalogue, in slot order;
    // none for the free layout.
    static QList<QPointF> slotPositions(int index);

    // Whether whichLayout is the free layout for the catalogue's layouts now.
    bool isFreeLayout() const;

    PanelPara_S panelPara;
    LoactionClass location;

public slots:
    void SetCurrentComcoboxIndex(int index);

private:
    UiPointSetClass();
    int clampLayoutIndex(int index) const;

    QStringList m_layoutList;
};
