/*
 * Draws the two page arrows and turns a press on one into a signal. The hover handlers only flip
 * m_hovered, and paint() reads it to choose between the real picture and a grey patch. The pixmap
 * set in the constructor stays in place in both states, because the item's bounds and hit area
 * come from it.
 */
#include "items/pagearrows.h"

#include "model/imagecache.h"

#include <QCursor>
#include <QPainter>

PageArrowBase::PageArrowBase(QObject *parent, const QString &picture)
    : QObject(parent)
    , m_picture(picture)
{
    setAcceptHoverEvents(true);
    setPixmap(ImageCache::pixmap(picture));
}

void PageArrowBase::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPixmap copy = pixmap();
    const QRectF rect = boundingRect();
    if (m_hovered) {
        copy = ImageCache::pixmap(m_picture);
    } else if (!copy.isNull()) {
        // A faint grey patch: the fill, with its own intensity as alpha.
        QImage patch(copy.size(), QImage::Format_ARGB32);
        patch.fill(QColor(100, 100, 100, 10));
        QImage alpha = patch.convertToFormat(QImage::Format_Grayscale8);
        patch.setAlphaChannel(alpha);
        copy = QPixmap::fromImage(patch);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Nothing is drawn when the picture could not be loaded: the patch takes its size from the
    // item's pixmap and has none then.
    if (!copy.isNull())
        painter->drawPixmap(rect, copy, QRectF(copy.rect()));
}

void PageArrowBase::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void PageArrowBase::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

Former::Former(QObject *parent)
    : PageArrowBase(parent, QStringLiteral(":/images/general/former.png"))
{
}

void Former::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The page turns on press, not on release. The base handler still runs on this item
    // afterwards, so a directly connected slot must not delete the arrow.
    emit FormerPage();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void Former::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

Next::Next(QObject *parent)
    : PageArrowBase(parent, QStringLiteral(":/images/general/next.png"))
{
}

void Next::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    emit NextPage();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void Next::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}
