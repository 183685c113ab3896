#pragma once

#include "model/records.h"

#include <QList>
#include <QListWidget>

// The group-address list of the address dock. The addresses it keeps live only
// while the program runs; import and export do nothing.
class GroupAddrListWidget : public QListWidget
{
    Q_OBJECT
public:
    GroupAddrListWidget(QWidget *parent, Panel_S *panel);

    void setPanel(Panel_S *panel);
    void clearRows();
    QList<GroupAddrData> addresses() const { return m_addrList; }

public slots:
    void sAddGroupAddr(QString address, QString lenth, QString name);
    void sImportFromFile();
    void sExportToFile();

private:
    Panel_S m_panel;
    QList<GroupAddrData> m_addrList;
};
