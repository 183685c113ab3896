#include "groupaddr/groupaddrlistwidget.h"

GroupAddrListWidget::GroupAddrListWidget(QWidget *parent, Panel_S *panel)
    : QListWidget(parent)
{
    if (panel)
        m_panel = *panel;
}

void GroupAddrListWidget::setPanel(Panel_S *panel)
{
    if (panel)
        m_panel = *panel;
}

void GroupAddrListWidget::clearRows()
{
    clear();
}

void GroupAddrListWidget::sAddGroupAddr(QString address, QString lenth, QString name)
{
    if (address.isEmpty())
        return;
    for (const GroupAddrData &d : std::as_const(m_addrList))
        if (d.addr == address)
            return;
    m_addrList.append({address, name, lenth});
    addItem(address + QLatin1Char(' ') + name + QLatin1Char(' ') + lenth);
}

void GroupAddrListWidget::sImportFromFile()
{
}

void GroupAddrListWidget::sExportToFile()
{
}
