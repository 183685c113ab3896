#pragma once

// One button of the RS485 quick-navigation preview: the icon of a project
// page at that page's catalogue position, with its caption "Page N" under it.
// It finds N by matching its caption against the translated "Page %1" for
// 0 to 9; its "Edit" menu opens the button dialog, whose saved icon it shows
// and reports through eIconChanged. It never stands on a page canvas.

#include "items/nodeui.h"
#include "model/records.h"

#include <QPointF>
#include <QString>

class QMenu;

class CatalogueUi : public NodeUI
{
    Q_OBJECT
public:
    CatalogueUi(const Panel_S &panel, const QString &name);

    int type() const override { return CatalogueItemType; }
    // The catalogue icon size.
    QSize getItemSize() const override;

    // Takes the catalogue page, with the catalogue's positions and this
    // item's panel; when the caption names button n (0..9) the item moves to
    // position n, shows icon n and keeps n as the record's page_num.
    void mSetParam(const CataloguePage_485 &record);
    // Replaces the record's positions by the catalogue's.
    void updatePointList();

    CataloguePage_485 parameter() const { return m_parameter; }
    QString caption() const { return m_caption; }
    // Index found from the caption, -1 when it names no button.
    int buttonIndex() const { return m_index; }

    // The context menu, not run: one entry "Edit" that opens the button dialog.
    QMenu *createContextMenu();

    // No page control: record() is an empty record, setRecord and the copy
    // list refuse.
    ControlRecord record() const override;
    bool setRecord(const ControlRecord &) override { return false; }
    QPointF recordPos() const override { return m_pos; }
    // Where adjustPos and checkPos leave the item; the record keeps the catalogue's.
    void setRecordPos(const QPointF &pos) override { m_pos = pos; }
    QStringList toStringList() const override { return {}; }
    bool setFromStringList(const QStringList &) override { return false; }

signals:
    void eIconChanged(CataloguePage_Icon icons);

public slots:
    void sEditWidShow() override;
    // Takes the icon at the received page_num from the dialog's record; an
    // index outside 0..9 or outside the received icons changes nothing.
    void sEditSave(CataloguePage_485 stru);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    QString m_caption;
    QPointF m_pos;
    CataloguePage_485 m_parameter;
    Panel_S m_item_panel;
    int m_index = -1;
};
