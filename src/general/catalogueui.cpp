/*
 * Shows one quick-navigation button and lets its icon be edited. mSetParam loads the page record
 * and finds the button's index from the caption; the context menu opens the dialog on a copy of
 * that record, and sEditSave takes the saved icon back and signals it. Arrow keys move the item
 * and m_pos, never the positions in the record.
 */
#include "general/catalogueui.h"

#include "general/cataloguesetwid.h"
#include "general/generallog.h"
#include "items/windowplacement.h"
#include "model/notifier.h"
#include "model/panelparameter.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>

CatalogueUi::CatalogueUi(const Panel_S &panel, const QString &name)
    : NodeUI(panel)
    , m_caption(name)
    , m_item_panel(panel)
{
    setAcceptDrops(false);
    updatePointList();
}

QSize CatalogueUi::getItemSize() const
{
    return PanelParameter::getInstance()->getCatalogueIconSize();
}

ControlRecord CatalogueUi::record() const
{
    return ControlRecord();
}

void CatalogueUi::updatePointList()
{
    m_parameter.icon_pos_l = PanelParameter::getInstance()->getCataloguePositions();
    // mSetParam reads entry n of both lists unchecked, so it relies on each having
    // CatalogueButtonCount entries after padding.
    padCataloguePage(m_parameter);
    qCDebug(lcGeneral) << "catalogue positions" << m_parameter.icon_pos_l;
}

void CatalogueUi::mSetParam(const CataloguePage_485 &record)
{
    qCDebug(lcGeneral) << "CatalogueUi::mSetParam" << m_caption;
    m_parameter = record;
    padCataloguePage(m_parameter);
    updatePointList();
    // The dialog takes its panel from the record it is given, so this item's panel replaces the
    // received one.
    m_parameter.panel = m_item_panel;
    setName(m_caption);
    for (int n = 0; n < CatalogueButtonCount; ++n) {
        // The caption must equal this class's translation of "Page %1": "Page 3" selects n = 3.
        // Without a match the item is not moved and its image stays.
        if (m_caption != tr("Page %1").arg(n))
            continue;
        m_index = n;
        m_pos = m_parameter.icon_pos_l.at(n);
        setPos(m_pos);
        // The dialog edits the button at page_num and sends the number back, which is how
        // sEditSave knows the entry.
        m_parameter.page_num = n;
        setImage(m_parameter.icon_l.at(n));
        qCDebug(lcGeneral) << "catalogue button" << n << "icon" << m_parameter.icon_l.at(n);
    }
    qCDebug(lcGeneral) << "CatalogueUi::mSetParam end";
}

QMenu *CatalogueUi::createContextMenu()
{
    auto *menu = new QMenu;
    QAction *edit = menu->addAction(tr("Edit"));
    connect(edit, &QAction::triggered, this, &CatalogueUi::sEditWidShow);
    return menu;
}

void CatalogueUi::sEditWidShow()
{
    // The dialog belongs to the window that shows the button (General settings).
    QWidget *view = windowplacement::viewOf(this);
    // The dialog works on a copy, so cancelling leaves this button as it was. Without a view it
    // opens with no parent.
    auto *dialog = new cataloguesetwid(m_parameter, view ? view->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &cataloguesetwid::eSaveCataloguePageParameter, this, &CatalogueUi::sEditSave);
    connect(dialog, &cataloguesetwid::eNeedUpdate, this, &CatalogueUi::sNeedUpdate);
    dialog->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(dialog, dialog->parentWidget());
    dialog->show();
}

void CatalogueUi::sEditSave(CataloguePage_485 stru)
{
    const int k = stru.page_num;
    if (k < 0 || k >= CatalogueButtonCount || k >= stru.icon_l.size()) {
        qCDebug(lcGeneral) << "catalogue button dialog saved for no button:" << k;
        return;
    }
    m_parameter.page_num = k;
    // Only entry k is taken over; the item's other icons stay as they are.
    m_parameter.icon_l[k] = stru.icon_l.at(k);
    setImage(m_parameter.icon_l.at(k));

    CataloguePage_Icon icons;
    icons.icon_index = k;
    // The whole list travels, but catalogueWidget stores only the entry at icon_index.
    icons.icon_set = stru.icon_l;
    emit eIconChanged(icons);
    emit ePressUI();
    emit eChange();
}

void CatalogueUi::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: m_pos.rx() -= 3; break;
    case Qt::Key_Up: m_pos.ry() -= 3; break;
    case Qt::Key_Right: m_pos.rx() += 3; break;
    case Qt::Key_Down: m_pos.ry() += 3; break;
    default: break;
    }
    setPos(m_pos);
    // The item is moved first and corrected afterwards; the corrected place comes back into m_pos
    // through setRecordPos.
    adjustPos();
    // Calls the pixmap item directly, so no key handling of NodeUI runs on top of this step.
    QGraphicsPixmapItem::keyPressEvent(event);
}

void CatalogueUi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcGeneral) << "press" << scenePos();
    NodeUI::mousePressEvent(event);
}

void CatalogueUi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A click moves nothing and changes no record: no change is reported.
    adjustPos();
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void CatalogueUi::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // The menu has no parent, so whoever calls createContextMenu has to delete it.
    QMenu *menu = createContextMenu();
    notifier().execMenu(menu, event->screenPos());
    delete menu;
    event->accept();
}
