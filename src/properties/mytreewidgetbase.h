#ifndef MYTREEWIDGETBASE_H
#define MYTREEWIDGETBASE_H

#include <QTreeWidget>

#include "model/panelrecords.h"

// Common base of the control palette and the property tree: a tree with a copy
// of the project's panel.
class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    MyTreeWidget(QWidget *parent, Panel_S *panel)
        : QTreeWidget(parent), m_panel(panel ? *panel : Panel_S())
    {}
    MyTreeWidget(QWidget *parent, const Panel_S &panel) : QTreeWidget(parent), m_panel(panel) {}

protected:
    Panel_S m_panel;
};

#endif // MYTREEWIDGETBASE_H
