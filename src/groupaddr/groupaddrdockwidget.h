#pragma once

#include "model/records.h"

#include <QDockWidget>

class GroupAddrListWidget;

// The group-address dock on the left of the main window; holds the address list.
class GroupAddrDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    GroupAddrDockWidget(QWidget *parent, Panel_S *panel);

    void setPanel(Panel_S *panel);
    // Shows or hides the list; disabling also removes its rows (the kept
    // entries stay).
    void setDockEnabled(bool enabled);
    // Removes the list's rows; the kept entries stay.
    void clearAll();
    GroupAddrListWidget *getGroupAddrListWidget() const { return m_list; }

signals:
    void eAddGroupAddr(QString address, QString lenth, QString name);
    void windowHidden(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Panel_S m_panel;
    QWidget *m_inner = nullptr;
    GroupAddrListWidget *m_list = nullptr;
};
