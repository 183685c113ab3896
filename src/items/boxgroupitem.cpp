/*
 * Draws a centred row of page boxes in which the current page has a different picture. The group
 * creates its full stock of boxes once, and setIndexCount() then only shows, hides, places and
 * re-pictures them, so a change in the page count allocates no items. Both classes read the same
 * box size from the panel catalogue, which keeps the spacing in step with what is drawn.
 */
#include "items/boxgroupitem.h"

#include "model/imagecache.h"
#include "model/panelparameter.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QString OwnPage = QStringLiteral(":/images/general/A.png");
const QString OtherPage = QStringLiteral(":/images/general/B.png");
}

OneBoxItem::OneBoxItem(Panel_S panel)
    : m_panel(panel)
    , m_boxSize(PanelParameter::getInstance()->getPageIndexBoxSize())
{
    setImage(OwnPage);
}

QRectF OneBoxItem::boundingRect() const
{
    return QRectF(0, 0, m_boxSize.width(), m_boxSize.height());
}

// The whole box counts as hit area, including transparent parts of the picture.
QPainterPath OneBoxItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void OneBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        painter->drawPixmap(boundingRect(), m_picture, QRectF(m_picture.rect()));
}

void OneBoxItem::setImage(const QString &path)
{
    // An unchanged picture is not loaded again, but a path whose picture came out empty is tried
    // anew.
    if (path == m_imagePath && !m_picture.isNull())
        return;
    m_imagePath = path;
    m_picture = ImageCache::pixmap(path);
    if (m_boxSize.isValid() && !m_boxSize.isEmpty())
        setPixmap(ImageCache::scaled(path, m_boxSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        setPixmap(m_picture);
}

BoxGroupItem::BoxGroupItem(int count, int current, Panel_S panel)
    : QObject(nullptr)
    , m_count(count)
    , m_current(current)
    , m_panel(panel)
    , m_boxSize(PanelParameter::getInstance()->getPageIndexBoxSize())
{
    // The boxes must exist before setIndexCount(), which lays out what is in m_boxes.
    createBoxes();
    setIndexCount(count, current);
}

QRectF BoxGroupItem::boundingRect() const
{
    return m_boundingRect;
}

void BoxGroupItem::createBoxes()
{
    for (int i = 0; i < MaxBoxes; ++i) {
        auto *box = new OneBoxItem(m_panel);
        m_boxes.append(box);
        // Makes the group the parent of the box, so the group deletes it and m_boxes only refers
        // to it.
        addToGroup(box);
    }
}

void BoxGroupItem::setIndexCount(int count, int current)
{
    m_count = count;
    m_current = current;
    // Pages count from 0, so current must lie below count; this also refuses a count of 0. A
    // refused pair leaves the boxes as they are.
    if (count > MaxBoxes || count < 0 || current < 0 || current >= count)
        return;
    // One pixel separates the boxes, and the last has no gap after it. With a box width of 10 and
    // three pages, step is 11, total 32 and x0 -16, so the boxes start at -16, -5 and 6 and the
    // row ends at 16.
    const int step = m_boxSize.width() + 1;
    const int total = step * count - 1;
    const int x0 = -(total / 2);
    // Qt needs this call before the bounding rectangle changes, or its scene index keeps the old
    // area.
    prepareGeometryChange();
    m_boundingRect = QRectF(x0, 0, total, 10);
    overlapmarks::invalidate(scene());
    for (int i = 0; i < m_boxes.size(); ++i) {
        OneBoxItem *box = m_boxes.at(i);
        box->setVisible(i < count);
        box->setPos(x0 + i * step, 0);
        box->setImage(i == current ? OwnPage : OtherPage);
    }
    update();
}
