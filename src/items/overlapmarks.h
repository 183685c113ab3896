#pragma once

// The red overlap mark of the items on a page: whether another visible item
// of the same scene overlaps an item's shape (as QGraphicsScene::collidingItems
// with Qt::IntersectsItemShape decides). The marks of a scene are computed
// for all its items at once, the first time one is asked for after a change,
// by a sweep over the items' scene rectangles; painting only looks them up.

#include <QColor>
#include <QGraphicsItem>

class QGraphicsScene;
class QPainter;
class QPixmap;
class QRect;
class QRectF;

namespace overlapmarks {

// The marks of scene are out of date: an item was added, removed, moved,
// resized, shown or hidden. Items with a mark call this on such changes;
// the scene calls it when it moves other items.
void invalidate(QGraphicsScene *scene);
// For an item's itemChange(): invalidates the marks of its scene (the one it
// leaves or joins) after a change that can make or end an overlap. The item
// needs ItemSendsGeometryChanges for its moves to be reported.
void noteChange(const QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change);

// Whether another visible item of item's scene overlaps item.
bool overlaps(const QGraphicsItem *item);

// The mark's red tint.
QColor tint();

// The mark drawn over an item's picture in rect, so no picture hides it: the
// tint and, where rect is large enough, a red frame lined in white (seen on
// a red picture too).
void paintMark(QPainter *painter, const QRectF &rect);

// Draws an item's picture into rect with its marks: `under` filled beneath
// it unless the item overlaps another (the focus mark; transparent for
// none), the stand-in's mark when the picture is missing (placeholder.h),
// and the overlap mark over it when it overlaps. The mark is painted once,
// over the picture: a tint beneath as well would show only through the
// picture's clear parts, where the tint over it shows already.
void paintPicture(QPainter *painter, const QRect &rect, const QPixmap &picture, const QColor &under,
                  bool missing, bool overlapped);

} // namespace overlapmarks
