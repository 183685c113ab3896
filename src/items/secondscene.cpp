/*
 * Runs the page on which a curtain's buttons are arranged: it creates them, places them from the
 * catalogue or the record, and paints the drag preview and the selection handles. It works on the
 * caller's Curtain_S through a pointer, so that record must outlive the page. Signals from the
 * buttons reach sPressUI and sUpdate, which set the rectangles that drawForeground and
 * drawBackground paint, while eChange is passed on to the outside.
 */
#include "items/secondscene.h"

#include "items/sceneheaderui.h"
#include "items/secondui.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

// Position index of the open and close buttons for a curtain type.
int positionIndex(int type)
{
    // Any type but 1 shares index 0, so a record with type 7 is laid out like type 0.
    return type == 1 ? 1 : 0;
}

} // namespace

SecondScene::SecondScene(Curtain_S *parameter)
    : QGraphicsScene(nullptr)
    , p_parameter(parameter)
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    const int W = p_parameter->panel.panel_size.width();
    const int H = p_parameter->panel.panel_size.height();
    setSceneRect(0, 0, W, H);
    m_background = ImageCache::pixmap(catalogue->getCurtainPageBg());

    m_back = new CurtainBackUI(p_parameter);

    // A QRect built from two corners includes both, hence the -1: for 480 x 800 the corner (479,
    // 799) gives the full size.
    m_header = new SceneHeaderUI(QRect(QPoint(0, 0), QPoint(W - 1, H - 1)));
    m_header->setPos(0, 0);
    addItem(m_header);

    m_open = new CurtainOpen(p_parameter);
    m_close = new CurtainClose(p_parameter);
    m_stop = new CurtainStop(p_parameter);

    addItem(m_back);
    addItem(m_open);
    addItem(m_close);
    addItem(m_stop);
    // Uses all four buttons, so it has to follow their creation.
    refreshCurtainType();

    // The casts give the braced list a single element type, which the compiler could not deduce
    // from three different pointer types.
    for (SecondUI *button : {static_cast<SecondUI *>(m_open), static_cast<SecondUI *>(m_close),
                             static_cast<SecondUI *>(m_stop)}) {
        connect(button, &SecondUI::ePressUI, this, &SecondScene::sPressUI);
        connect(button, &SecondUI::eUpdate, this, &SecondScene::sUpdate);
        connect(button, &SecondUI::eChange, this, &SecondScene::eChange);
    }
    connect(m_back, &CurtainBackUI::eShowCurrentPage, this, &SecondScene::eShowCurrentPage);
    connect(m_back, &CurtainBackUI::eChange, this, &SecondScene::eChange);
}

SecondScene::~SecondScene()
{
    // The items go with the scene (QGraphicsScene deletes what it holds).
}

void SecondScene::layOut(Curtain_S &record, int type)
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    const int index = positionIndex(type);
    record.part.open.pos = catalogue->getCurtainOpenPos(index);
    record.part.close.pos = catalogue->getCurtainClosePos(index);
    if (type == 1)
        record.part.stop.pos = catalogue->getCurtainStopPos();
    record.part.curtain_type = type;
}

void SecondScene::layOutIfNeverPlaced(Curtain_S &record)
{
    // isNull() means exactly (0, 0). Both buttons must be there, so a record with open at (0, 0)
    // and close at (0, 90) counts as placed and is kept.
    if (record.part.open.pos.isNull() && record.part.close.pos.isNull())
        layOut(record, record.part.curtain_type);
}

void SecondScene::setCurtainType(int type)
{
    // The record is written first; the items then take their positions from it.
    layOut(*p_parameter, type);
    m_stop->setVisible(type == 1);
    m_open->setPos(p_parameter->part.open.pos);
    m_close->setPos(p_parameter->part.close.pos);
    if (type == 1)
        m_stop->setPos(p_parameter->part.stop.pos);
}

void SecondScene::refreshCurtainType()
{
    const int type = p_parameter->part.curtain_type;
    const bool laidOut = !p_parameter->part.open.pos.isNull() || !p_parameter->part.close.pos.isNull();
    if (laidOut)
        m_stop->setVisible(type == 1);
    else
        setCurtainType(type);
    // These calls move the buttons to the record's positions, so they must come after a missing
    // layout has been filled in.
    m_open->refreshNode();
    m_close->refreshNode();
    m_stop->refreshNode();
    m_back->refreshNode();
}

void SecondScene::setItemSelected(bool on)
{
    m_selected = on;
    // With inclusive corners the width is -4 - (-3) + 1 = 0, so this rectangle is empty.
    if (!on)
        m_select_rect = QRect(QPoint(-3, -3), QPoint(-4, -4));
    update();
}

void SecondScene::selectItem(QGraphicsItem *item)
{
    if (!item)
        return;
    m_selected = true;
    const int left = int(item->scenePos().x());
    const int top = int(item->scenePos().y());
    const QRectF b = item->boundingRect();
    // The far corner is inclusive: an item at x 30 with width 60 ends at 89.
    m_select_rect = QRect(QPoint(left, top),
                          QPoint(left + qRound(b.width()) - 1, top + qRound(b.height()) - 1));
    emit ePressUI(item);
}

void SecondScene::sPressUI()
{
    if (auto *button = qobject_cast<SecondUI *>(sender()))
        selectItem(button);
    update();
}

void SecondScene::sUpdate()
{
    // A right click opens its menu while the press is still being handled, with m_pressed already
    // set. Clearing it here keeps later moves from drawing a preview.
    m_pressed = false;
    m_move_rect = QRect(0, 0, 0, 0);
    update();
}

void SecondScene::sClearFocus()
{
    m_selected = false;
    m_select_rect = QRect(0, 0, 0, 0);
    emit eClearFocus();
}

void SecondScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The state is set before the base class delivers the press to an item, because that item's
    // signals may select it or end the drag again.
    m_pressed = true;
    if (itemAt(event->scenePos(), QTransform())) {
        m_selected = true;
    } else {
        m_selected = false;
        sClearFocus();
    }
    update();
    QGraphicsScene::mousePressEvent(event);
}

void SecondScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The focused item stands for the dragged one; this relies on the buttons being focusable, so
    // that a press gives them the focus.
    QGraphicsItem *focus = focusItem();
    if (m_pressed && focus) {
        // Integer division previews the 3-pixel grid that the button snaps to on release: 100
        // becomes 99.
        const int left = int(focus->pos().x()) / 3 * 3;
        const int top = int(focus->pos().y()) / 3 * 3;
        const QRectF b = focus->boundingRect();
        m_move_rect = QRect(QPoint(left, top),
                            QPoint(left + int(b.width()) - 1, top + int(b.height()) - 1));
    } else if (m_pressed) {
        // Without a focused item the move stops here and is not delivered to the items.
        return;
    }
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void SecondScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = false;
    m_move_rect = QRect(0, 0, 0, 0);
    update();
    QGraphicsScene::mouseReleaseEvent(event);
}

void SecondScene::drawBackground(QPainter *painter, const QRectF &)
{
    const int W = p_parameter->panel.panel_size.width();
    const int H = p_parameter->panel.panel_size.height();
    if (!m_background.isNull())
        painter->drawPixmap(QRect(0, 0, W, H), m_background);
    // Painted as background, so the preview lies beneath the buttons.
    if (!m_move_rect.isEmpty())
        painter->fillRect(m_move_rect, QColor(120, 125, 255, 180));
}

void SecondScene::drawForeground(QPainter *painter, const QRectF &)
{
    if (!m_selected)
        return;
    const bool dense = p_parameter->panel.panel_size == QSize(480, 800);
    const QBrush brush(QColor(0, 255, 0, 180), dense ? Qt::Dense1Pattern : Qt::Dense4Pattern);
    const int L = m_select_rect.left();
    const int T = m_select_rect.top();
    const int R = m_select_rect.right();
    const int B = m_select_rect.bottom();
    // Half the width less half a handle: L 30 and R 89 give 30 + 30 - 3 = 57, so the handle covers
    // 57 to 62.
    const int mx = L + (R - L + 1) / 2 - 3;
    const int my = T + (B - T + 1) / 2 - 3;
    // Each corner handle reaches three pixels outside the selection and three inside: L - 3 to L +
    // 2 on the left, R - 2 to R + 3 on the right.
    const QRect handles[] = {
        QRect(L - 3, T - 3, 6, 6), QRect(R - 2, T - 3, 6, 6),
        QRect(L - 3, B - 2, 6, 6), QRect(R - 2, B - 2, 6, 6),
        QRect(mx, T - 3, 6, 6),    QRect(mx, B - 2, 6, 6),
        QRect(L - 3, my, 6, 6),    QRect(R - 2, my, 6, 6),
    };
    painter->setPen(Qt::NoPen);
    for (const QRect &h : handles)
        painter->fillRect(h, brush);
}
