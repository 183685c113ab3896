#pragma once

#include "model/panelrecords.h"

#include <QTreeWidget>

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
