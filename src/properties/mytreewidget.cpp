#include "properties/mytreewidget.h"

#include <QGraphicsItem>

ViewTree::ViewTree(QWidget *parent, Panel_S *panel)
    : MyTreeWidget(parent, panel)
{
    setColumnCount(2);
    setHeaderLabels(QStringList() << tr("properties") << tr("value"));
}

void ViewTree::setPanel(Panel_S *panel)
{
    if (panel)
        m_panel = *panel;
    update();
}

void ViewTree::sViewUI(QGraphicsItem *item)
{
    clear();
    if (!item)
        return;
}

void ViewTree::sClear()
{
    clear();
}
