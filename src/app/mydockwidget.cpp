/*
 * Builds two docks, each a single tree inside a holder widget that stays in place when the tree is
 * hidden. The base class keeps its own copy of the panel; setPanel overwrites that copy and then
 * has the tree take it up. A request to close a dock turns into hiding it plus a windowHidden
 * signal, so the dock and its tree live on and can be shown again.
 */
#include "app/mydockwidget.h"

#include "app/controltree.h"
#include "properties/mytreewidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>

// The panel is copied, so the caller's object need not outlive the call; null gives a default
// Panel_S.
MyDockWidget::MyDockWidget(QWidget *parent, Panel_S *panel)
    : QDockWidget(parent), panel(panel ? *panel : Panel_S())
{}

ControlDockWidget::ControlDockWidget(QWidget *parent, Panel_S *panel)
    : MyDockWidget(parent, panel)
{
    setWindowTitle(tr("Controls window"));
    setAllowedAreas(Qt::NoDockWidgetArea);
    setMinimumWidth(200);
    m_widget = new QWidget(this);
    auto *layout = new QHBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new ControlTree(this, &this->panel);
    layout->addWidget(m_tree);
    setWidget(m_widget);
}

void ControlDockWidget::setPanel(const Panel_S *panel)
{
    // Null keeps the panel held so far, yet the tree is still reloaded from it.
    if (panel)
        this->panel = *panel;
    m_tree->reload(this->panel);
    update();
}

void ControlDockWidget::setDockEnabled(bool enabled)
{
    m_tree->setVisible(enabled);
    // With the tree hidden, the border outlines the empty holder.
    m_widget->setStyleSheet(enabled ? QStringLiteral("border:0px solid #222")
                                    : QStringLiteral("border:1px solid #222"));
}

void ControlDockWidget::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the dock from closing; the literal name tells the receiver which
    // dock was hidden.
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("ControlDockWidget"));
}

ViewDockWidget::ViewDockWidget(QWidget *parent, Panel_S *panel)
    : MyDockWidget(parent, panel)
{
    setWindowTitle(tr("Propertise window"));
    setAllowedAreas(Qt::LeftDockWidgetArea);
    setMinimumWidth(300);
    setMaximumWidth(500);
    m_tree = new ViewTree(this, &this->panel);
    m_widget = new QWidget(this);
    auto *layout = new QHBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    setWidget(m_widget);
    connect(m_tree, &ViewTree::sUpadteGroupAddrList, this, &ViewDockWidget::eUpdateGroupAddrList);
    connect(m_tree, &ViewTree::sChangeItem, this, &ViewDockWidget::eChangeItem);
}

void ViewDockWidget::setPanel(const Panel_S *panel)
{
    if (panel)
        this->panel = *panel;
    m_tree->setPanel(&this->panel);
    repaint();
    update();
}

void ViewDockWidget::clearAll()
{
    m_tree->clear();
}

void ViewDockWidget::setDockEnabled(bool enabled)
{
    m_tree->setVisible(enabled);
    if (enabled) {
        m_widget->setStyleSheet(QStringLiteral("border:0px solid #222"));
    } else {
        // The entries are cleared as well as hidden, so enabling the dock again does not bring the
        // old ones back.
        clearAll();
        m_widget->setStyleSheet(QStringLiteral("border:1px solid #222"));
    }
}

void ViewDockWidget::showEvent(QShowEvent *event)
{
    // A third of the screen at most: the page and the other docks keep their
    // room beside it, and captions that need more end in an ellipsis.
    if (const QScreen *s = screen())
        m_tree->setWidthLimit(s->availableGeometry().width() / 3);
    MyDockWidget::showEvent(event);
}

void ViewDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("ViewDockWidget"));
}
