#pragma once

// The red overlap mark of the items on a page: whether another visible item
// of the same scene overlaps an item's shape (as QGraphicsScene::collidingItems
// with Qt::IntersectsItemShape decides). The marks of a scene are computed
// for all its items at once, the first time one is asked for after a change,
// by a sweep over the items' scene rectangles; painting only looks them up.

class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class QRectF;

namespace overlapmarks {

// The marks of scene are out of date: an item was added, removed, moved,
// resized, shown or hidden. Items with a mark call this on such changes;
// the scene calls it when it moves other items.
void invalidate(QGraphicsScene *scene);

// Whether another visible item of item's scene overlaps item.
bool overlaps(const QGraphicsItem *item);

// The mark drawn over an item's picture in rect, so no picture hides it: a
// red tint and a red frame lined in white (seen on a red picture too).
void paintMark(QPainter *painter, const QRectF &rect);

} // namespace overlapmarks
