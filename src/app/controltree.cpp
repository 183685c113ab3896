/*
 * Builds the palette rows from the control list of PanelParameter's current model and turns a left
 * press followed by enough movement into a drag. The rows are made in list order, and a category's
 * position at the top level is the link back to its list entry, so fill and createDrag have to
 * read the same model. The press selects the row, the move starts the drag, and createDrag packs
 * that row's picture path, texts and index into the payload.
 */
#include "app/controltree.h"

#include "model/controldrag.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/uilanguage.h"
#include "model/uipointsetclass.h"

#include <QApplication>
#include <QDrag>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

namespace {
// Side of the square the palette's pictures are scaled into.
constexpr int PaletteIconSide = 64;
} // namespace

ControlTree::ControlTree(QWidget *parent, Panel_S *panel)
    : MyTreeWidget(parent, panel), m_palettePanel(m_panel)
{
    init();
}

ControlTree::ControlTree(QWidget *parent, const Panel_S &panel)
    : MyTreeWidget(parent, panel), m_palettePanel(panel)
{
    init();
}

void ControlTree::init()
{
    setColumnCount(1);
    setAutoScroll(false);
    setHeaderHidden(true);
    setAcceptDrops(false);
    setStyleSheet(QStringLiteral(
        "QTreeWidget::item{height:25px}QTreeWidget{border:2px groove gray;border-radius:10px;"
        "padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));
    fill();
    expandAll();
}

void ControlTree::reload(Panel_S panel)
{
    // The rows come from PanelParameter's current model rather than from panel, so that model has
    // to be switched before this call.
    m_palettePanel = panel;
    clear();
    fill();
    QTreeWidgetItem *first = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
    if (first && first->childCount() > 0)
        setCurrentItem(first->child(0));
    expandAll();
}

int ControlTree::interfaceLanguage()
{
    // The language in force, not what "configure.ini" says now: after a
    // language change whose restart was cancelled the file already names the
    // next language, while the page scenes still match drops against the
    // captions of the running one.
    return uiLanguage >= 0 ? uiLanguage : 0;
}

QString ControlTree::controlCaption(const QString &name, int language)
{
    // A leading slash means an empty first name; the caption is then empty whatever the language.
    if (name.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = name.split(QLatin1Char('/'));
    // For "en/zh/de", language 2 gives "de", while 3 or -1 falls back to "en".
    QString caption = language >= 0 && language < parts.size() ? parts.at(language) : parts.at(0);
    // The slash separates the languages, so a caption writes its own as a backslash: "On\Off"
    // becomes "On/Off".
    caption.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return caption;
}

void ControlTree::fill()
{
    const int language = interfaceLanguage();
    const QList<ControlUISetting_S> controls = PanelParameter::getInstance()->getCurrentModel().controls;
    for (const ControlUISetting_S &c : controls) {
        const QString caption = controlCaption(c.name, language);
        auto *category = new QTreeWidgetItem(this, QStringList(tr("%1 function").arg(caption)));
        auto *control = new QTreeWidgetItem(category, QStringList(caption));
        // The palette shows a small picture; a whole-page control's icon is a
        // whole page. A built-in one comes from its shipped thumbnail.
        control->setIcon(0, QIcon(ImageCache::thumbnail(c.paletteIcon, PaletteIconSide)));
        // Hidden entries still get their rows, because leaving one out would shift the index of
        // the categories after it.
        if (c.visible == 0) {
            category->setHidden(true);
            control->setHidden(true);
        }
    }
}

void ControlTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPoint = event->position().toPoint();
    if (QTreeWidgetItem *item = itemAt(m_dragStartPoint))
        setCurrentItem(item);
    MyTreeWidget::mousePressEvent(event);
}

void ControlTree::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int distance = (event->position().toPoint() - m_dragStartPoint).manhattanLength();
        if (distance >= QApplication::startDragDistance())
            startDrag();
    } else {
        event->ignore();
    }
    MyTreeWidget::mouseMoveEvent(event);
}

QDrag *ControlTree::createDrag()
{
    QTreeWidgetItem *item = currentItem();
    if (!item || !item->parent())
        return nullptr;
    const int index = indexOfTopLevelItem(item->parent());
    const QList<ControlUISetting_S> controls = PanelParameter::getInstance()->getCurrentModel().controls;
    // The list is fetched anew, so it can be shorter than the rows if the model changed since they
    // were filled.
    if (index < 0 || index >= controls.size())
        return nullptr;
    const ControlUISetting_S &c = controls.at(index);

    const QString iconPath = c.imageDir + QStringLiteral("/0.png");
    // Shared state outside the payload: it is set here, before the drag begins, and is true only
    // for a dragFlag of 0.
    UiPointSetClass::getInstance()->location.slotTarget = (c.dragFlag == 0);

    double scale = PanelParameter::getInstance()->getScaleX();
    // The negated test catches NaN along with zero and negative values, as the scale is a divisor
    // below.
    if (!(scale > 0))
        scale = 1.0;
    // A picture 100 pixels wide becomes 200 at scale 0.5 and 50 at scale 2.
    QPixmap pixmap = ImageCache::pixmap(iconPath);
    if (!pixmap.isNull())
        pixmap = pixmap.scaled(int(pixmap.width() / scale), int(pixmap.height() / scale),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);

    auto *mime = new QMimeData;
    controldrag::setPayload(*mime, {iconPath, item->parent()->text(0), item->text(0), index});
    auto *drag = new QDrag(this);
    // The drag takes ownership of the payload.
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    return drag;
}

void ControlTree::startDrag()
{
    if (QDrag *drag = createDrag())
        drag->exec(Qt::MoveAction);
}
