/*
 * Shows the one-key page in panel coordinates: a stretched background, the name, clock, settings
 * and bottom items, optional page arrows, and a button that can be dragged. Positions and default
 * pictures come from PanelParameter, and pictures are loaded through placeholder, which also tells
 * whether one was missing. The scene passes mouse events on to the button, which moves through
 * Qt's own handling and emits ePosition while dragged. On release the button is brought back to
 * the panel's limits and emits once more. Scene and button each take the panel size in their
 * constructor.
 */
#include "general/onekeyscene.h"

#include "general/generallog.h"
#include "items/overlapmarks.h"
#include "items/pagearrows.h"
#include "items/placeholder.h"
#include "items/sceneheaderui.h"
#include "model/panelparameter.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

// ---------------------------------------------------------------- OnekeyScene

OnekeyScene::OnekeyScene(QObject *parent, const Panel_S &panel)
    : QGraphicsScene(parent)
    , m_panelSize(panel.panel_size)
{
    const PanelParameter *catalogue = PanelParameter::getInstance();
    const QRect panelRect(QPoint(0, 0), m_panelSize);

    m_name = new SceneHeaderNameUI(panelRect);
    m_name->setPos(catalogue->getOnekeyHeaderNamePos());
    addItem(m_name);

    m_clock = new SceneHeaderTimeOnekeyUI(panelRect);
    m_clock->setPos(catalogue->getOnekeyHeaderTimePos());
    addItem(m_clock);
    connect(m_clock, &SceneHeaderTimeOnekeyUI::eUpdate, this, &OnekeyScene::sUpdate);

    m_settings = new SceneHeaderSetUI(panelRect);
    m_settings->setPos(catalogue->getOnekeyHeaderSetPos());
    addItem(m_settings);

    m_bottom = new ScenePageBottomUI(panelRect);
    m_bottom->setPos(catalogue->getOnekeyBottomPos());
    addItem(m_bottom);

    // Children of the scene: deleted with it whether or not they were shown.
    m_next = new Next(this);
    m_next->setPos(catalogue->getNextArrowPos());
    m_former = new Former(this);
    m_former->setPos(catalogue->getFormerArrowPos());
    qCDebug(lcGeneral) << "preview scene for panel" << m_panelSize;
}

OnekeyScene::~OnekeyScene() = default;

void OnekeyScene::setBackground(const QString &path)
{
    m_background = path;
    // An empty path skips the loader, so the default background is not requested for it.
    const placeholder::Picture picture =
        path.isEmpty() ? placeholder::Picture()
                       : placeholder::load(path, PanelParameter::getInstance()->getDefaultOnekeyBg(), QSize(),
                                           m_panelSize);
    m_backgroundPicture = placeholder::shown(picture);
    m_backgroundMissing = picture.missing;
    update();
}

void OnekeyScene::showPageArrows(bool show)
{
    // Showing is one-way: false does nothing, and a second true stops here, since connecting again
    // would emit pageNext() and pageFormer() twice for one arrow signal.
    if (!show || m_arrowsShown)
        return;
    m_arrowsShown = true;
    addItem(m_next);
    addItem(m_former);
    connect(m_next, &Next::NextPage, this, &OnekeyScene::pageNext);
    connect(m_former, &Former::FormerPage, this, &OnekeyScene::pageFormer);
}

void OnekeyScene::setFormerHovered(bool on)
{
    m_former->setHovered(on);
    m_former->update();
}

void OnekeyScene::setNextHovered(bool on)
{
    m_next->setHovered(on);
    m_next->update();
}

void OnekeyScene::sUpdate()
{
    update();
}

void OnekeyScene::sSetColor(QString color)
{
    m_name->setTextColor(color);
    m_clock->setTextColor(color);
}

void OnekeyScene::sSetPageName(QString str)
{
    m_name->setText(str);
}

void OnekeyScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    // The base handler delivers the event to the item being dragged; without it the button would
    // get no move.
    QGraphicsScene::mouseMoveEvent(event);
}

void OnekeyScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    QGraphicsScene::mouseReleaseEvent(event);
}

void OnekeyScene::drawBackground(QPainter *painter, const QRectF &)
{
    if (m_backgroundPicture.isNull())
        return;
    // The whole picture is stretched to the panel without keeping its proportions: 400 x 400 on an
    // 800 x 480 panel is drawn twice as wide and 1.2 times as high.
    painter->drawPixmap(QRectF(QPointF(0, 0), QSizeF(m_panelSize)), m_backgroundPicture,
                        QRectF(m_backgroundPicture.rect()));
}

// ---------------------------------------------------------------- OnekeyItem

OnekeyItem::OnekeyItem(const Panel_S &panel)
    : OnekeyItem(PanelParameter::getInstance()->getDefaultOnekeyIcon(), panel)
{
}

OnekeyItem::OnekeyItem(const QString &icon, const Panel_S &panel)
    : QObject(nullptr)
    , m_panelWidth(panel.panel_size.width())
    , m_panelHeight(panel.panel_size.height())
{
    // No scene holds the item yet, so overlapmarks::invalidate() is called with null in this first
    // run.
    setIcon(icon);
    setFlag(QGraphicsItem::ItemIsFocusable);
    // The base mouse handlers move the item only with this flag set, so the overrides below have
    // to keep calling them.
    setFlag(QGraphicsItem::ItemIsMovable);
    setAcceptHoverEvents(true);
}

void OnekeyItem::setIcon(const QString &path)
{
    m_icon = path;
    const placeholder::Picture picture =
        path.isEmpty() ? placeholder::Picture()
                       : placeholder::load(path, PanelParameter::getInstance()->getDefaultOnekeyIcon(), QSize(),
                                           QSize());
    m_iconMissing = picture.missing;
    setPixmap(placeholder::shown(picture));
    overlapmarks::invalidate(scene());
    qCDebug(lcGeneral) << "one-key icon" << path;
}

void OnekeyItem::setParameter(const Onekey_S &onekey)
{
    setIcon(onekey.icon);
    setPos(onekey.pos);
}

QRectF OnekeyItem::boundingRect() const
{
    // Covers exactly the icon from (0, 0). mouseReleaseEvent() takes the button's size from here,
    // so a new icon also changes the limits.
    return QRectF(QPointF(0, 0), QSizeF(pixmap().size()));
}

QPainterPath OnekeyItem::shape() const
{
    QPainterPath path;
    // With RelativeSize the radius is a percentage of half the side: 5 on a 100-pixel icon is 2.5
    // pixels. The shape ignores the icon's transparency, so clear pixels can be grabbed too.
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void OnekeyItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    overlapmarks::paintPicture(painter, boundingRect().toRect(), pixmap(), overlapmarks::markOf(this));
}

void OnekeyItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcGeneral) << "one-key button pressed at" << event->scenePos();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void OnekeyItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::PointingHandCursor);
        // Sent before the base handler moves the item, so it carries the position from before this
        // event; the last step is reported by mouseReleaseEvent().
        emit ePosition(pos());
    }
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

void OnekeyItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(tr("intelligent scene"));
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void OnekeyItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Each test sees the position the one before it set: a button wider than
    // the panel ends with its right edge on the panel's.
    const QRectF rect = boundingRect();
    // On a panel 480 wide, a 100-pixel icon dropped at x = 450 goes to 380, and a 500-pixel icon
    // ends at -20.
    if (x() < 0)
        setX(0);
    if (x() > m_panelWidth - rect.width())
        setX(m_panelWidth - rect.width());
    if (y() < 0)
        setY(0);
    if (y() > m_panelHeight - rect.height())
        setY(m_panelHeight - rect.height());
    qCDebug(lcGeneral) << "one-key button released at" << pos() << "size" << rect.size();
    // Emitted after the limits are applied, so a listener gets the corrected position.
    emit ePosition(pos());
    update(rect);
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void OnekeyItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Taken and dropped: no menu, and nothing beneath sees the click.
    event->accept();
}
