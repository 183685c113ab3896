#pragma once

// The red overlap mark of the items on a page: whether another visible item
// of the same scene overlaps an item's shape (as QGraphicsScene::collidingItems
// with Qt::IntersectsItemShape decides). The marks of a scene are computed
// for all its items at once, the first time one is asked for after a change,
// by a sweep over the items' scene rectangles; painting only looks them up.
// Every item that shows a mark paints it here, the focus mark too.

#include <QGraphicsItem>
#include <QVariant>

#include <functional>
#include <utility>

class QGraphicsScene;
class QPainter;
class QPixmap;
class QRect;
class QRectF;

namespace overlapmarks {

// The marks of scene are out of date: an item was added, removed, moved,
// resized, shown or hidden. Tracked items call this when their size
// changes; whoever changes another item of the scene calls it.
void invalidate(QGraphicsScene *scene);
// For an item's itemChange(): invalidates the marks of its scene (the one it
// leaves or joins) after a change that can make or end an overlap. The item
// needs ItemSendsGeometryChanges for its moves to be reported.
void noteChange(const QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change);

// Whether another visible item of item's scene overlaps item.
bool overlaps(const QGraphicsItem *item);

// The mark an item shows: the overlap mark while another item overlaps it,
// also while it has the focus; else the focus mark while it has the focus
// (for an item that shows one); else none.
enum class Mark { None, Focus, Overlap };
Mark markOf(const QGraphicsItem *item, bool showsFocus = true);

// Paints an item's marks in rect around what content() draws: the focus
// mark, a grey, beneath it; the overlap mark over it, so no picture hides
// it: a red tint and, where rect is large enough, a red frame lined in white
// (seen on a red picture too). Painted once, over the content: a tint beneath as well
// would show only through the content's clear parts, where the tint over it
// shows already.
void paintMarked(QPainter *painter, const QRectF &rect, Mark mark, const std::function<void()> &content);

// An item's picture drawn into rect with its marks, and with the stand-in's
// mark when the picture is missing (placeholder.h).
void paintPicture(QPainter *painter, const QRect &rect, const QPixmap &picture, Mark mark,
                  bool missing = false);

// Base of the items of a scene with overlap marks: an item's moves,
// transforms, showing and hiding, its joining or leaving a scene and its
// deletion make the scene's marks stale. A change of its size is not seen
// here: the item calls invalidate().
template<typename Item>
class Tracked : public Item
{
public:
    template<typename... Args>
    explicit Tracked(Args &&...args)
        : Item(std::forward<Args>(args)...)
    {
        this->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    }
    ~Tracked() override { invalidate(this->scene()); }

protected:
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant &value) override
    {
        noteChange(this, change);
        return Item::itemChange(change, value);
    }
};

} // namespace overlapmarks
