/*
 * Shows the background music list picture in a scene of its own and reports when its back cell is
 * pressed. SceneBaseUi supplies drawing, shape and overlap marking for picture items, and
 * AllItemsPage adds the cells. Hover moves record the cell under the pointer in paint_area;
 * paint() and mousePressEvent() read it from there, so a press depends on the hover before it. The
 * page's eShowCurrentPage signal is passed on by BgMusicSecondScene, which builds and owns the
 * page.
 */
#include "items/bgmusicsecondscene.h"

#include "items/itemslog.h"
#include "items/overlapmarks.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The list picture's cells for 320 x 240 and 480 x 800, in hit order.
const QList<HoverArea> &cellsOfSize(const QSize &size)
{
    // Coordinates are those of the page item, not of the scene. The ids match in both sizes, so a
    // press is judged alike on both panels.
    static const QList<HoverArea> small = {
        hoverArea(0, 18, 42, 64, 88),     hoverArea(1, 98, 42, 144, 88),
        hoverArea(2, 176, 42, 222, 88),   hoverArea(3, 256, 42, 302, 88),
        hoverArea(4, 18, 114, 64, 160),   hoverArea(5, 98, 114, 144, 160),
        hoverArea(6, 176, 114, 222, 160), hoverArea(7, 256, 114, 302, 160),
        hoverArea(8, 268, 186, 302, 220)};
    static const QList<HoverArea> large = {
        hoverArea(0, 38, 0, 117, 79),     hoverArea(1, 146, 0, 225, 79),
        hoverArea(2, 254, 0, 333, 79),    hoverArea(3, 362, 0, 441, 79),
        hoverArea(4, 38, 151, 117, 230),  hoverArea(5, 146, 151, 225, 230),
        hoverArea(6, 254, 151, 333, 230), hoverArea(7, 362, 151, 441, 230),
        hoverArea(8, 362, 336, 441, 415)};
    static const QList<HoverArea> none;
    if (size == QSize(320, 240))
        return small;
    if (size == QSize(480, 800))
        return large;
    return none;
}

} // namespace

// ---------------------------------------------------------------- SceneBaseUi

SceneBaseUi::SceneBaseUi(Panel_S panel)
    : QObject(nullptr)
{
    m_parameter.panel = panel;
    setFlag(QGraphicsItem::ItemIsFocusable);
    // Without this no hover events arrive, and AllItemsPage would never learn which cell the
    // pointer is on.
    setAcceptHoverEvents(true);
}

void SceneBaseUi::setImage(const QString &path)
{
    m_image = path;
    setPixmap(ImageCache::pixmap(path));
    // The picture's size is the item's size, so a new picture can change what the item overlaps;
    // marks worked out before no longer hold.
    overlapmarks::invalidate(scene());
}

bool SceneBaseUi::overlapsOther() const
{
    return overlapmarks::overlaps(this);
}

QRectF SceneBaseUi::boundingRect() const
{
    // Follows the current pixmap; without a picture the rectangle is empty.
    const QSize size = pixmap().size();
    return QRectF(0, 0, size.width(), size.height());
}

QPainterPath SceneBaseUi::shape() const
{
    QPainterPath path;
    // With RelativeSize the radii are percentages of half the width and height: 5 on a side of 200
    // gives 5 units. Qt uses the shape for hit tests, so the cut-off corners do not react to the
    // pointer.
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SceneBaseUi::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPixmap pix = pixmap();
    overlapmarks::paintPicture(painter, pix.rect(), pix, overlapmarks::markOf(this));
}

void SceneBaseUi::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mousePressEvent(event);
}

void SceneBaseUi::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void SceneBaseUi::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- AllItemsPage

AllItemsPage::AllItemsPage(Panel_S panel)
    : SceneBaseUi(panel)
{
    // Sets the pixmap directly and not through setImage(), so m_image stays unset and no overlap
    // marks are invalidated.
    setPixmap(ImageCache::pixmap(PanelParameter::getInstance()->getBgMusicSecondImage()));
}

const QList<HoverArea> &AllItemsPage::cells() const
{
    return cellsOfSize(m_parameter.panel.panel_size);
}

void AllItemsPage::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QSize size = PanelParameter::getInstance()->getBgMusicSecondSize();
    const QPixmap scaled = pixmap().scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QPoint(0, 0), scaled);
    // The cells are outlined only while the pointer is on the page, and then all of them, not just
    // the one that is hit.
    if (!paint_area.inside_flg)
        return;
    const QColor outline(125, 0, 0, 30);
    painter->setPen(outline);
    painter->setBrush(QBrush(outline, Qt::Dense1Pattern));
    for (const HoverArea &cell : cells())
        painter->drawRect(cell.rect);
}

void AllItemsPage::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    paint_area.inside_flg = true;
    // Assumed to be a hit until the search fails. A panel size without cells skips the search, so
    // show_id and rect keep their values.
    paint_area.current_flg = true;
    const QList<HoverArea> &all = cells();
    if (!all.isEmpty()) {
        const QPointF p = event->pos();
        // The first match wins, so the order of the cell list decides where two cells touch.
        auto hit = std::find_if(all.cbegin(), all.cend(), [p](const HoverArea &cell) {
            return FullPageUI::isInArea(p, cell.rect);
        });
        if (hit != all.cend()) {
            paint_area.show_id = hit->id;
            paint_area.rect = hit->rect;
        } else {
            paint_area.current_flg = false;
            // Clears the last hit, so that a press between the cells does not act on the cell left
            // before. rect keeps its old value; current_flg tells whether it counts.
            paint_area.show_id = -1;
        }
    }
    qCDebug(lcItems) << "paint_area.current_flg" << paint_area.current_flg << paint_area.rect;
    SceneBaseUi::hoverMoveEvent(event);
}

void AllItemsPage::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    qCDebug(lcItems) << "hover leave";
    paint_area.inside_flg = false;
    update();
    SceneBaseUi::hoverLeaveEvent(event);
}

void AllItemsPage::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Tests the cell from the last hover move; the position of the press itself is not looked at.
    if (paint_area.show_id == BackCell) {
        // The page takes the pointer away from the list.
        paint_area.inside_flg = false;
        update();
        // Slots connected directly run before the base class gets the event, so they must not
        // delete this item or its scene.
        emit eShowCurrentPage();
    }
    SceneBaseUi::mousePressEvent(event);
}

void AllItemsPage::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    SceneBaseUi::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- BgMusicSecondScene

BgMusicSecondScene::BgMusicSecondScene(Background_Music *record)
    : QGraphicsScene(nullptr)
{
    // The record is copied: later changes to it do not reach this scene, and the caller may
    // release it. With null the default record stays.
    if (record)
        m_parameter = *record;
    const QSize size = m_parameter.panel.panel_size;
    // The scene is as large as the panel, so item positions are panel pixels.
    setSceneRect(0, 0, size.width(), size.height());
    m_page = new AllItemsPage(m_parameter.panel);
    PanelParameter *catalogue = PanelParameter::getInstance();
    const QPixmap background = ImageCache::pixmap(catalogue->getCurtainPageBg());
    // A picture that could not be loaded gives an empty brush and thus no background.
    setBackgroundBrush(background.isNull() ? QBrush() : QBrush(background));
    m_page->setPos(catalogue->getBgMusicSecondPos());
    // From here on the scene owns the page and deletes it.
    addItem(m_page);
    connect(m_page, &AllItemsPage::eShowCurrentPage, this, &BgMusicSecondScene::eShowCurrentPage);
}

void BgMusicSecondScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}
