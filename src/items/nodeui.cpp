/*
 * Draws a control as an icon with its name below, and handles the mouse, the drops and the
 * position that controls have in common. The bounding rectangle, the shape and the label's place
 * all follow from pictureSize, so setImage also invalidates the scene's overlap marks. Positions
 * are written to the item and to the derived class's record together. Edits are only announced,
 * through signals; copying and saving are left to the receivers.
 */
#include "items/nodeui.h"

#include "items/dialogfactory.h"
#include "items/itemslog.h"
#include "items/overlapmarks.h"
#include "items/placeholder.h"
#include "model/panelparameter.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

namespace {

// Used both for measuring and for drawing the label; with two different families the fitted size
// would not match the drawn text.
const QString LabelFamily = QStringLiteral("YaHei");

} // namespace

NodeUI::NodeUI(Panel_S panel)
    : QObject(nullptr)
    , m_panel(panel)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

QSize NodeUI::getItemSize() const
{
    return PanelParameter::getInstance()->getItemSize();
}

// Asks for the text height added to an empty picture, which leaves the strip alone.
int NodeUI::labelHeight()
{
    return PanelParameter::getInstance()->addTextHeight(QSize(0, 0)).height();
}

QRectF NodeUI::boundingRect() const
{
    const QSize size = PanelParameter::getInstance()->addTextHeight(pictureSize());
    return QRectF(0, 0, size.width(), size.height());
}

// The overlap search tests items by this shape, so items that meet only in their cut-off corners
// do not overlap.
QPainterPath NodeUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

bool NodeUI::overlapsOther() const
{
    return overlapmarks::overlaps(this);
}

void NodeUI::paintPicture(QPainter *painter) const
{
    overlapmarks::paintPicture(painter, QRect(QPoint(0, 0), pictureSize()), pixmap(),
                               overlapmarks::markOf(this), m_pictureMissing);
}

int NodeUI::labelWidth() const
{
    return qMin(pictureSize().width() + 70, PanelParameter::getInstance()->getLabelWidth());
}

// The cache is mutable, so const callers such as paint can fill it. The reference points into the
// cache, and its contents change with the next fit of another name or box.
const FittedLabel &NodeUI::fittedLabel() const
{
    return m_label.fit(m_name, LabelFamily, labelWidth(), labelHeight());
}

int NodeUI::labelPixelSize() const
{
    return fittedLabel().pixelSize;
}

QString NodeUI::labelText() const
{
    return fittedLabel().text;
}

void NodeUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);

    painter->setPen(QColor(m_textColor));
    const FittedLabel &label = fittedLabel();
    QFont font(LabelFamily);
    font.setWeight(QFont::Normal);
    // QFont takes only pixel sizes above 0, so a strip too low for any line falls back to point
    // size 1.
    if (label.pixelSize > 0)
        font.setPixelSize(label.pixelSize);
    else
        font.setPointSize(1);
    painter->setFont(font);
    // The label is centred under the icon, within its slot.
    const int width = labelWidth();
    const QSize picture = pictureSize();
    painter->drawText(QRect((picture.width() - width) / 2, picture.height() + 1, width, labelHeight()),
                      Qt::AlignCenter, label.text);
}

void NodeUI::setImage(const QString &path)
{
    m_image = path;
    // A custom control shows its icon at the icon's own size.
    const QSize target = type() == CustomItemType ? QSize() : getItemSize();
    // An unreadable picture is shown as its kind's default picture, marked.
    const QString standIn = placeholder::defaultPicture(type());
    const QSize frame = getItemSize();
    // Until the page is shown only the picture's size is determined, so bounds and overlaps are
    // already right without loading the picture.
    if (m_deferPicture && !m_pictureShown) {
        // boundingRect depends on m_pendingSize, so the scene must be told before that changes.
        prepareGeometryChange();
        m_pendingSize = placeholder::size(path, standIn, target, frame);
        m_picturePending = true;
        m_pictureMissing = false;
        setPixmap(QPixmap());
        overlapmarks::invalidate(scene());
        return;
    }
    m_picturePending = false;
    const placeholder::Picture picture = placeholder::load(path, standIn, target, frame);
    m_pictureMissing = picture.missing;
    setPixmap(picture.pixmap);
    // A new picture may change the item's size without moving it, which noteChange does not see.
    overlapmarks::invalidate(scene());
}

void NodeUI::showPicture()
{
    // Set before setImage, which would otherwise put the picture off again. A second call finds
    // nothing pending and does nothing.
    m_pictureShown = true;
    if (m_picturePending)
        setImage(m_image);
}

QSize NodeUI::pictureSize() const
{
    return m_picturePending ? m_pendingSize : pixmap().size();
}

void NodeUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

QPoint NodeUI::clampPos()
{
    const QPointF p = pos();
    const QRectF b = boundingRect();
    const int w = m_panel.panel_size.width();
    const int h = m_panel.panel_size.height();
    int x;
    // Written as a negated comparison because every comparison with NaN is false; converting NaN
    // to int would be undefined.
    if (!(p.x() >= 0)) {   // negative, or not a number
        x = 0;
    } else if (p.x() > w - b.width()) {
        x = int(w - b.width());
    } else {
        x = int(p.x());
    }
    int y;
    if (!(p.y() >= 0)) {
        y = 0;
    } else if (p.y() > h - b.height()) {
        y = int(h - b.height());
    } else {
        y = int(p.y());
    }
    return QPoint(x, y);
}

QPoint NodeUI::adjustPos()
{
    const QPoint p = clampPos();
    setPos(p);
    setRecordPos(QPointF(p));
    return p;
}

// Each axis is decided by itself: with the same 800 and 100, a stored x of 12.5 stays 12.5 even
// when y has to be clamped. A NaN fails the inside test and becomes 0.
QPointF NodeUI::checkPos()
{
    const QPointF p = pos();
    const QPoint clamped = clampPos();
    const QRectF b = boundingRect();
    const bool xInside = p.x() >= 0 && p.x() <= m_panel.panel_size.width() - b.width();
    const bool yInside = p.y() >= 0 && p.y() <= m_panel.panel_size.height() - b.height();
    const QPointF kept(xInside ? p.x() : clamped.x(), yInside ? p.y() : clamped.y());
    setPos(kept);
    setRecordPos(kept);
    return kept;
}

void NodeUI::sCut()
{
    // Copied first, while the item is whole. deleteLater does not take it out of the scene, so
    // slots of the later signals can still find it there.
    emit eCopyUI();
    deleteLater();
    emit eChange();
    emit eUpdate();
}

void NodeUI::sDelete()
{
    deleteLater();
    emit eChange();
    emit eUpdate();
}

void NodeUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressPos = pos();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void NodeUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update(boundingRect());
    // A click or double-click that leaves the item where it was changes nothing.
    const bool moved = !m_pressPos || *m_pressPos != pos();
    m_pressPos.reset();
    if (moved)
        emit eChange();
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void NodeUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void NodeUI::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasText()) {
        event->accept();
        update();
    } else {
        event->ignore();
    }
}

void NodeUI::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!event->mimeData() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    qCDebug(lcItems) << "address dropped on" << m_name << event->mimeData()->text();
    DialogFactory::Request request;
    request.item = this;
    request.receiver = this;
    request.text = event->mimeData()->text();
    // The panel's protocol picks the dialog. With Other no dialog opens, yet the drop is still
    // accepted.
    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Knx:
        request.kind = DialogFactory::KnxAddressSelect;
        DialogFactory::open(request);
        break;
    case PanelProtocol::Rs485:
        request.kind = DialogFactory::Rs485AddressSelect;
        request.rs485 = true;
        DialogFactory::open(request);
        break;
    case PanelProtocol::Other:
        break;
    }
    event->accept();
}
