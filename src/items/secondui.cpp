/*
 * Lets the user drag, nudge and edit the buttons of a curtain page, writing the results straight
 * into the shared Curtain_S. SecondUI carries what open, close and stop have in common and asks
 * the subclass for its node of the record. After a drag, a key press or an edit, clampPos sets
 * item and record to the same position. The back button is a separate class that cannot be
 * dragged: a left click asks to leave the page, a right click offers the edit menu.
 */
#include "items/secondui.h"

#include "items/dialogfactory.h"
#include "items/itemslog.h"
#include "items/overlapmarks.h"
#include "items/placeholder.h"
#include "model/notifier.h"
#include "model/panelparameter.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath roundedShape(const QRectF &rect)
{
    // Relative radii are percentages of half the side: a 100-pixel-wide button gets a horizontal
    // corner radius of 2.5.
    QPainterPath path;
    path.addRoundedRect(rect, 5, 5, Qt::RelativeSize);
    return path;
}

// Runs the one-entry "edit" menu; true when the entry was chosen.
bool execEditMenu(const QString &caption)
{
    QMenu *menu = new QMenu;
    QAction *edit = menu->addAction(caption);
    QAction *chosen = notifier().execMenu(menu, QCursor::pos());
    // Compared before the delete, since the menu owns its action and takes it along.
    const bool editChosen = chosen && chosen == edit;
    delete menu;
    return editChosen;
}

// A button's picture at its own size; an unreadable one is stood in for by
// the button's default picture (placeholder.h).
placeholder::Picture buttonPicture(const QString &path, const QString &standIn)
{
    return placeholder::load(path, standIn, QSize(), PanelParameter::getInstance()->getItemSize());
}

// A button shows the overlap mark, no focus mark.
void paintButton(QPainter *painter, const QGraphicsPixmapItem *button, bool missing)
{
    const QPixmap pixmap = button->pixmap();
    overlapmarks::paintPicture(painter, pixmap.rect(), pixmap, overlapmarks::markOf(button, false), missing);
}

} // namespace

// ---------------------------------------------------------------- SecondUI

SecondUI::SecondUI(Curtain_S *parameter)
    : QObject(nullptr)
    , p_parameter(parameter)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    // Key events go to the focused item only, so the arrow keys depend on this flag, as does the
    // drag preview of the page.
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void SecondUI::setImage(const QString &path)
{
    m_image = path;
    const placeholder::Picture picture = buttonPicture(path, placeholder::defaultPicture(type()));
    m_pictureMissing = picture.missing;
    setPixmap(picture.pixmap);
    // A new picture can change the button's size and with it what it overlaps.
    overlapmarks::invalidate(scene());
}

QRectF SecondUI::boundingRect() const
{
    // The plain picture size, without the margin a pixmap item may add; clampPos and the page's
    // selection rectangle measure with it.
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath SecondUI::shape() const
{
    return roundedShape(boundingRect());
}

bool SecondUI::overlapsOther() const
{
    return overlapmarks::overlaps(this);
}

void SecondUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintButton(painter, this, m_pictureMissing);
}

void SecondUI::refreshNode()
{
    // The stored position is taken as it is: nothing is clamped or written back here.
    const CurtainNode_S &n = node();
    m_name = n.name;
    setImage(n.image);
    setPos(n.pos);
}

// Reads the item's position, not the record's, so callers must move the item first. It then limits
// the position to the panel and writes the result to both.
QPoint SecondUI::clampPos(bool snap)
{
    const QPointF p = pos();
    const int W = p_parameter->panel.panel_size.width();
    const int H = p_parameter->panel.panel_size.height();
    const QRectF b = boundingRect();
    int x;
    if (p.x() < 0) {
        x = 0;
    } else if (p.x() > W - b.width()) {
        x = int(W - b.width());
    } else {
        x = int(p.x());
    }
    int y;
    if (p.y() < 0) {
        y = 0;
    } else if (p.y() > H - b.height()) {
        y = int(H - b.height());
    } else {
        y = int(p.y());
    }
    if (snap) {
        // Rounding down after the clamp cannot push the button back over the far edge: on a
        // 480-wide panel a 70-wide button dropped at 450 is clamped to 410 and snapped to 408.
        x = x / 3 * 3;
        y = y / 3 * 3;
    }
    setPos(x, y);
    node().pos = QPointF(x, y);
    return QPoint(x, y);
}

QPoint SecondUI::adjustPos()
{
    return clampPos(true);
}

QPoint SecondUI::checkPos()
{
    return clampPos(false);
}

void SecondUI::sEditWidShow()
{
    DialogFactory::Request request;
    request.kind = DialogFactory::CurtainPartSettings;
    request.item = this;
    request.receiver = this;
    request.rs485 = isRs485Panel(p_parameter->panel);
    request.part = partNumber();
    DialogFactory::open(request);
}

void SecondUI::sEditSave(CurtainNode_S stru)
{
    qCDebug(lcItems) << "curtain button edited:" << stru.name;
    // Replaces the whole node, position included; the steps below bring the item in line.
    node() = stru;
    m_name = stru.name;
    setImage(stru.image);
    setPos(stru.pos);
    // Needs the new picture and position already set, as the clamp depends on both. It does not
    // snap, so an edited position of 100 stays 100.
    checkPos();
    emit eNodeParameter(node());
    emit ePressUI();
    emit eChange();
    emit eUpdate();
}

void SecondUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (execEditMenu(tr("edit")))
            sEditWidShow();
        emit eUpdate();
    }
    QGraphicsPixmapItem::mousePressEvent(event);
}

void SecondUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Dragging moves only the item, so the record still holds the position from before the drag.
    // Comparing the two keeps a click that changes nothing from being reported as a change.
    const QPointF before = node().pos;
    adjustPos();
    emit ePressUI();
    if (node().pos != before)
        emit eChange();
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void SecondUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(toolTipText());
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void SecondUI::keyPressEvent(QKeyEvent *event)
{
    // Steps match the snap grid, so 99 moves to 102. At the left edge 0 becomes -3, is clamped
    // back to 0, and no eChange follows.
    QPointF p = node().pos;
    switch (event->key()) {
    case Qt::Key_Left: p.rx() -= 3; break;
    case Qt::Key_Up: p.ry() -= 3; break;
    case Qt::Key_Right: p.rx() += 3; break;
    case Qt::Key_Down: p.ry() += 3; break;
    default: break;
    }
    const QPointF before = node().pos;
    node().pos = p;
    setPos(p);
    adjustPos();
    emit ePressUI();
    if (node().pos != before)
        emit eChange();
    QGraphicsPixmapItem::keyPressEvent(event);
}

// ---------------------------------------------------------------- open, close, stop

CurtainOpen::CurtainOpen(Curtain_S *parameter)
    : SecondUI(parameter)
{
    // Called in each subclass constructor and not in SecondUI's, because it needs node() and
    // type(), which are not yet overridden while the base class is being built.
    refreshNode();
}

CurtainClose::CurtainClose(Curtain_S *parameter)
    : SecondUI(parameter)
{
    refreshNode();
}

CurtainStop::CurtainStop(Curtain_S *parameter)
    : SecondUI(parameter)
{
    refreshNode();
}

// ---------------------------------------------------------------- back

CurtainBackUI::CurtainBackUI(Curtain_S *parameter)
    : QObject(nullptr)
    , p_parameter(parameter)
{
    refreshNode();
}

void CurtainBackUI::refreshNode()
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    // A reference into the record: the defaults filled in below are stored in the curtain itself,
    // without an eChange.
    CurtainNode_S &n = node();
    if (n.name.isEmpty())
        n.name = tr("back");
    if (n.image.isEmpty())
        n.image = catalogue->getDefaultCurtainBackIcon();
    // The user never moves the back button.
    if (n.pos.isNull())
        n.pos = catalogue->getCurtainBackPos();
    setPicture(n.image);
    setPos(n.pos);
}

QRectF CurtainBackUI::boundingRect() const
{
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath CurtainBackUI::shape() const
{
    return roundedShape(boundingRect());
}

void CurtainBackUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintButton(painter, this, m_pictureMissing);
}

void CurtainBackUI::setPicture(const QString &path)
{
    const placeholder::Picture picture =
        buttonPicture(path, PanelParameter::getInstance()->getDefaultCurtainBackIcon());
    m_pictureMissing = picture.missing;
    setPixmap(picture.pixmap);
    overlapmarks::invalidate(scene());
}

void CurtainBackUI::sEditWidShow()
{
    DialogFactory::Request request;
    request.kind = DialogFactory::CurtainPartSettings;
    request.item = this;
    request.receiver = this;
    request.rs485 = isRs485Panel(panel());
    request.part = 0;
    DialogFactory::open(request);
}

void CurtainBackUI::sEditSave(CurtainNode_S stru)
{
    node().name = stru.name;
    node().image = stru.image;
    setPicture(stru.image);
    emit eNodeParameter(node());
    emit eChange();
}

void CurtainBackUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the release arrives here. The base
    // class would ignore the press on an item that is neither movable nor selectable.
    event->accept();
}

void CurtainBackUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The handler still uses this item after the signal, so a directly connected slot must not
        // delete the page.
        emit eShowCurrentPage();
    } else if (event->button() == Qt::RightButton) {
        if (execEditMenu(tr("edit")))
            sEditWidShow();
    }
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
