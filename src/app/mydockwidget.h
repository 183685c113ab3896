#pragma once

#include "model/panelrecords.h"

#include <QDockWidget>
#include <QString>

class ControlTree;
class ViewTree;
class QTreeWidgetItem;

// Base of the palette, page and property docks: keeps a copy of the project's panel.
class MyDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    MyDockWidget(QWidget *parent, Panel_S *panel);

protected:
    Panel_S panel;
};

// Left dock "Controls window" holding the control palette.
class ControlDockWidget : public MyDockWidget
{
    Q_OBJECT
public:
    ControlDockWidget(QWidget *parent, Panel_S *panel);

    void setPanel(const Panel_S *panel);
    void setPanel(const Panel_S &panel) { setPanel(&panel); }
    void setDockEnabled(bool enabled);
    ControlTree *getControlTree() const { return m_tree; }

signals:
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_widget = nullptr;
    ControlTree *m_tree = nullptr;
};

// Right dock "Propertise window" holding the property tree.
class ViewDockWidget : public MyDockWidget
{
    Q_OBJECT
public:
    ViewDockWidget(QWidget *parent, Panel_S *panel);

    void setPanel(const Panel_S *panel);
    void setPanel(const Panel_S &panel) { setPanel(&panel); }
    void setDockEnabled(bool enabled);
    void clearAll();
    ViewTree *getViewTree() const { return m_tree; }

signals:
    void eUpdateGroupAddrList(QString address, QString lenth, QString name);
    void eChangeItem(QTreeWidgetItem *item, QString parent, QString granddad);
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_widget = nullptr;
    ViewTree *m_tree = nullptr;
};
