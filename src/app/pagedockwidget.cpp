/*
 * Puts the page editor into a dock and relays between it and the rest of the window. Signals run
 * both ways: the editor's are passed outward with their arguments, while four of the dock's own
 * signals serve as inputs that call editor slots when emitted. The dock keeps no pages itself, so
 * gathering them and adopting saved images go straight to the editor.
 */
#include "app/pagedockwidget.h"

#include "app/pageeditwidget.h"
#include "scene/graphicsscene.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QHBoxLayout>

// The address of the by-value parameter holds only during construction, which is enough because
// the base copies the panel.
PageDockWidget::PageDockWidget(QWidget *parent, Panel_S panel)
    : MyDockWidget(parent, &panel)
{
    init();
}

PageDockWidget::PageDockWidget(QWidget *parent, Panel_S *panel)
    : MyDockWidget(parent, panel)
{
    init();
}

void PageDockWidget::init()
{
    setWindowTitle(tr("Edit window"));
    setAllowedAreas(Qt::RightDockWidgetArea);
    setMinimumWidth(300);
    setMaximumWidth(500);
    // Here panel is the member the base constructor has filled, a default one if null was passed.
    m_editor = new PageEditWidget(this, panel);
    m_widget = new QWidget(this);
    auto *layout = new QHBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    setWidget(m_widget);

    PageEditWidget *e = m_editor;
    connect(e, &PageEditWidget::eSceneToShow, this, &PageDockWidget::eSceneToShow);
    connect(e, &PageEditWidget::eChange, this, &PageDockWidget::eChange);
    connect(e, &PageEditWidget::epageAdd, this, &PageDockWidget::ePageAdd);
    connect(e, &PageEditWidget::epageDelete, this, &PageDockWidget::ePageDelete);
    // This one runs inward: emitting the dock's signal calls the editor's slot directly, so the
    // editor has done its work when emit returns.
    connect(this, &PageDockWidget::eSetPasterFlag, e, &PageEditWidget::sSetPasterFlag);
    connect(this, &PageDockWidget::eSetAllPages, e, &PageEditWidget::sSetAllPages);
    connect(e, &PageEditWidget::eSetAllPagesOk, this, &PageDockWidget::eSetAllPagesOk);
    connect(this, &PageDockWidget::eChangeTextColor, e, &PageEditWidget::sChangeTextColor);
    connect(e, &PageEditWidget::eSubPageToShow, this, &PageDockWidget::eSubPageToShow);
    connect(e, &PageEditWidget::eScenePressUI, this, &PageDockWidget::eScenePressUI);
    connect(e, &PageEditWidget::eSceneClearFocus, this, &PageDockWidget::eSceneClearFocus);
    connect(e, &PageEditWidget::eSceneCopyItem, this, &PageDockWidget::eSceneCopyItem);
    connect(e, &PageEditWidget::eScenePasterItemCommand, this,
            &PageDockWidget::eScenePasterItemCommand);
    connect(e, &PageEditWidget::ePageNumFlag, this, &PageDockWidget::ePageNumFlag);
    connect(this, &PageDockWidget::eChangeBackground, e, &PageEditWidget::sChangeBackground);
    connect(e, &PageEditWidget::eSetCurrentPageNum, this, &PageDockWidget::eSetCurrentPageNum);
    connect(e, &PageEditWidget::eSetCataloguePageIcon, this,
            &PageDockWidget::eSetCataloguePageIcon);
    connect(e, &PageEditWidget::eClearCataloguePageIcon, this,
            &PageDockWidget::eClearCataloguePageIcon);
    connect(e, &PageEditWidget::ePagesRearranged, this, &PageDockWidget::ePagesRearranged);
}

void PageDockWidget::setPanel(Panel_S panel)
{
    // The parameter hides the member of the same name, hence this->; dock and editor each need the
    // new value.
    this->panel = panel;
    m_editor->setPanel(panel);
    repaint();
    update();
}

Page_S PageDockWidget::getAllPages() const
{
    return m_editor->getAllPages();
}

void PageDockWidget::adoptSavedImages(const Page_S &saved)
{
    m_editor->adoptSavedImages(saved);
}

void PageDockWidget::setDockEnabled(bool enabled)
{
    m_editor->setVisible(enabled);
    if (enabled) {
        m_widget->setStyleSheet(QStringLiteral("QWidget *{}"));
    } else {
        // reset deletes the pages with their scenes, so pages still needed must be fetched with
        // getAllPages before the dock is disabled.
        m_editor->reset();
        m_widget->setStyleSheet(QStringLiteral("QWidget{border:1px solid #222}"));
    }
}

void PageDockWidget::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit windowHidden(QStringLiteral("PageDockWidget"));
}
