/*
 * Wraps the group-address list in a fixed dock, handing it panel changes and added addresses, and
 * hides itself instead of closing.
 */
#include "groupaddr/groupaddrdockwidget.h"

#include "groupaddr/groupaddrlistwidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>

GroupAddrDockWidget::GroupAddrDockWidget(QWidget *parent, Panel_S *panel)
    : QDockWidget(parent)
{
    setWindowTitle(tr("Group addr. window"));
    setAllowedAreas(Qt::NoDockWidgetArea);
    setMinimumWidth(200);
    // A null panel leaves the default one. The panel is copied, so later changes to the caller's
    // reach the list only through setPanel().
    if (panel)
        m_panel = *panel;
    m_list = new GroupAddrListWidget(this, m_panel);
    m_inner = new QWidget(this);
    auto *layout = new QHBoxLayout(m_inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setWidget(m_inner);
    connect(this, &GroupAddrDockWidget::eAddGroupAddr, m_list,
            &GroupAddrListWidget::sAddGroupAddr);
}

void GroupAddrDockWidget::setPanel(Panel_S *panel)
{
    if (panel)
        m_panel = *panel;
    // Runs for a null panel as well: the list then gets the panel already held, which brings back
    // rows that clearRows() removed.
    m_list->setPanel(m_panel);
    update();
}

void GroupAddrDockWidget::setDockEnabled(bool enabled)
{
    m_list->setVisible(enabled);
    if (enabled) {
        m_inner->setStyleSheet(QStringLiteral("border:0px solid #222"));
    } else {
        m_list->clearRows();
        m_inner->setStyleSheet(QStringLiteral("border:1px solid #222"));
    }
}

void GroupAddrDockWidget::clearAll()
{
    m_list->clearRows();
}

void GroupAddrDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("GroupAddrDockWidget"));
}
