#pragma once

// The property tree of the property dock: its columns, the signals and slots
// the dock and the main window connect; it shows no rows.

#include "properties/mytreewidgetbase.h"

#include <QString>

class QGraphicsItem;

class ViewTree : public MyTreeWidget
{
    Q_OBJECT
public:
    ViewTree(QWidget *parent, Panel_S *panel);

    void setPanel(Panel_S *panel);

public slots:
    void sViewUI(QGraphicsItem *item);
    void sClear();

signals:
    void sUpadteGroupAddrList(QString address, QString lenth, QString name);
    void sChangeItem(QTreeWidgetItem *item, QString parent, QString granddad);
};
