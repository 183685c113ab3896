/*
 * Finds out which items of a scene overlap and paints the marks for overlap and focus. Each scene
 * has one stored result: changes only set its dirty flag, and the next question, for instance from
 * a paint, runs one sweep over the visible items. A change of an item's place or size must
 * therefore reach invalidate, or the marks stay as they were. The paint functions get the mark as
 * a value and do not search.
 */
#include "items/overlapmarks.h"

#include "items/placeholder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <vector>

namespace overlapmarks {

namespace {

// The marks of one scene, kept as a child object of the scene.
class SceneMarks : public QObject
{
    Q_OBJECT
public:
    // As a child of the scene it is deleted with it.
    explicit SceneMarks(QGraphicsScene *scene) : QObject(scene) {}

    // Starts true, so the first question computes the marks.
    bool dirty = true;
    // Pointers of deleted items may remain here until the next compute; they are only compared,
    // never followed.
    QSet<const QGraphicsItem *> overlapping;
};

// With create false the result may be null, which invalidate takes as nothing to do. findChild
// tells the class by its meta-object, hence Q_OBJECT and the moc include at the end.
SceneMarks *marksOf(QGraphicsScene *scene, bool create)
{
    auto *marks = scene->findChild<SceneMarks *>(QString(), Qt::FindDirectChildrenOnly);
    if (!marks && create)
        marks = new SceneMarks(scene);
    return marks;
}

struct Entry
{
    QGraphicsItem *item;
    QRectF rect;      // scene rectangle, a little larger than the item's
    bool hit = false;
};

// Rectangles that may hold colliding shapes (a zero-sized item still collides).
bool near(const QRectF &a, const QRectF &b)
{
    // Touching edges count. This is only a cheap filter before the exact test of the shapes.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A sweep from left to right: with the entries sorted by left edge, each one is compared only with
// earlier ones that still reach it. Entries in open have no hit yet, those in done have one.
void compute(QGraphicsScene *scene, SceneMarks *marks)
{
    constexpr qreal Margin = 0.5;
    std::vector<Entry> entries;
    const QList<QGraphicsItem *> items = scene->items();
    entries.reserve(size_t(items.size()));
    for (QGraphicsItem *item : items) {
        if (item->isVisible())
            entries.push_back({item, item->sceneBoundingRect().adjusted(-Margin, -Margin, Margin, Margin)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.rect.left() < b.rect.left(); });

    // Entries whose rectangles reach the sweep line: those not yet known to
    // overlap, and those that are (only asked about an entry still unknown).
    std::vector<size_t> open;
    // Needed for later arrivals: when A and B overlap, both go to done, and a C that overlaps only
    // B would otherwise find nobody to compare with.
    std::vector<size_t> done;
    auto expired = [&entries](size_t k, qreal left) { return entries[k].rect.right() < left; };
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry &e = entries[i];
        const qreal left = e.rect.left();
        for (size_t j = 0; j < open.size();) {
            Entry &a = entries[open[j]];
            if (expired(open[j], left)) {
                // The last index fills the gap, so j stays put to look at it next; the order
                // within open does not matter.
                open[j] = open.back();
                open.pop_back();
                continue;
            }
            if (near(a.rect, e.rect)) {
                // Both items are asked, since collidesWithItem is virtual and each mark follows
                // its own item's answer. The new entry is asked only until its first hit.
                if (!e.hit && e.item->collidesWithItem(a.item, Qt::IntersectsItemShape))
                    e.hit = true;
                if (a.item->collidesWithItem(e.item, Qt::IntersectsItemShape)) {
                    a.hit = true;
                    done.push_back(open[j]);
                    open[j] = open.back();
                    open.pop_back();
                    continue;
                }
            }
            ++j;
        }
        // Entries in done are marked already, so only the new entry is in question and the search
        // ends at its first hit.
        for (size_t j = 0; !e.hit && j < done.size();) {
            if (expired(done[j], left)) {
                done[j] = done.back();
                done.pop_back();
                continue;
            }
            const Entry &d = entries[done[j]];
            if (near(d.rect, e.rect) && e.item->collidesWithItem(d.item, Qt::IntersectsItemShape))
                e.hit = true;
            ++j;
        }
        (e.hit ? done : open).push_back(i);
    }

    QSet<const QGraphicsItem *> overlapping;
    for (const Entry &e : entries) {
        if (e.hit)
            overlapping.insert(e.item);
    }
    // Items whose mark changed are drawn again.
    for (const Entry &e : entries) {
        // Compares with the previous result, so it must run before that is replaced below.
        if (e.hit != marks->overlapping.contains(e.item))
            e.item->update();
    }
    marks->overlapping = std::move(overlapping);
    marks->dirty = false;
}

} // namespace

// Costs next to nothing, so a drag may call it at every step. A scene without marks needs no flag,
// as new marks start dirty.
void invalidate(QGraphicsScene *scene)
{
    if (!scene)
        return;
    if (SceneMarks *marks = marksOf(scene, false))
        marks->dirty = true;
}

// Qt reports position and transform changes only to items that have the ItemSendsGeometryChanges
// flag. Other changes, such as selection, leave the marks valid.
void noteChange(const QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemVisibleHasChanged:
    case QGraphicsItem::ItemSceneChange:        // the scene it leaves
    case QGraphicsItem::ItemSceneHasChanged:    // the scene it joins
        invalidate(item->scene());
        break;
    default:
        break;
    }
}

bool overlaps(const QGraphicsItem *item)
{
    QGraphicsScene *scene = item ? item->scene() : nullptr;
    if (!scene)
        return false;
    SceneMarks *marks = marksOf(scene, true);
    if (marks->dirty)
        compute(scene, marks);
    return marks->overlapping.contains(item);
}

// Overlap wins over focus, so a focused item that overlaps another gets the red mark. A null item
// gives None.
Mark markOf(const QGraphicsItem *item, bool showsFocus)
{
    if (overlaps(item))
        return Mark::Overlap;
    return showsFocus && item && item->hasFocus() ? Mark::Focus : Mark::None;
}

namespace {

const QColor FocusGrey(127, 127, 127, 128);
const QColor Tint(255, 0, 0, 80);

void paintOverlap(QPainter *painter, const QRectF &rect)
{
    // Pen, brush and hints are restored at both exits, because the caller may go on painting, as a
    // control does with its label.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The items' shape: a rectangle with corners rounded by 5 %.
    const auto rounded = [](const QRectF &r) {
        QPainterPath path;
        path.addRoundedRect(r, 5, 5, Qt::RelativeSize);
        return path;
    };
    painter->fillPath(rounded(rect), Tint);
    // A frame would cover a picture a few pixels wide; the tint alone marks it.
    if (rect.width() < 6 || rect.height() < 6) {
        painter->restore();
        return;
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(255, 0, 0), 2));
    // Inset by half the pen's width: the red line covers pixels 0 to 2 from the edge and the white
    // one, inset by 2.5, pixels 2 to 3, so both stay inside rect.
    painter->drawPath(rounded(rect.adjusted(1, 1, -1, -1)));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawPath(rounded(rect.adjusted(2.5, 2.5, -2.5, -2.5)));
    painter->restore();
}

} // namespace

void paintMarked(QPainter *painter, const QRectF &rect, Mark mark, const std::function<void()> &content)
{
    // The grey lies under the content and shows only where that is transparent; the overlap mark
    // goes on top. An empty content is skipped, as calling it would throw.
    if (mark == Mark::Focus)
        painter->fillRect(rect, FocusGrey);
    if (content)
        content();
    if (mark == Mark::Overlap)
        paintOverlap(painter, rect);
}

void paintPicture(QPainter *painter, const QRect &rect, const QPixmap &picture, Mark mark, bool missing)
{
    // The lambda runs before paintMarked returns, so capturing by reference is fine. The missing
    // mark belongs to the content and thus lies below the overlap tint.
    paintMarked(painter, rect, mark, [&] {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, picture);
        if (missing)
            placeholder::paintMark(painter, rect);
    });
}

} // namespace overlapmarks

#include "overlapmarks.moc"
