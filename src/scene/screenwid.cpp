/*
 * Moves one QGraphicsView between a page, a control's sub-page and an empty placeholder.
 * mCurrentScene goes on pointing at the page while one of the others covers it, so the shown scene
 * and the current scene can differ, and the layout code compares them before it moves anything. A
 * copy passes through a temporary control that gives it its own picture files, and is stored with
 * the panel it was made on; a paste is checked against the panel of the moment. Layout changes and
 * property edits arrive as slots and act on the page or its current item.
 */
#include "scene/screenwid.h"

#include "items/nodeui.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/savedimages.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "scene/itemfactory.h"
#include "scene/scenelog.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>

// Shared by all instances: constructing or destroying a ScreenWid resets it. As a QPointer it
// turns null when the page is deleted, so code that uses it tests it first.
QPointer<GraphicsScene> ScreenWid::mCurrentScene;

namespace {
// The function-local static is built on first use, so the applier can be installed before a
// ScreenWid exists.
ScreenWid::PropertyEditApplier &propertyEditApplier()
{
    static ScreenWid::PropertyEditApplier applier;
    return applier;
}
} // namespace

ScreenWid::ScreenWid(QWidget *parent, Panel_S *panel)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    // Without a panel, m_panel keeps the defaults of Panel_S and the view is sized from those.
    if (panel)
        m_panel = *panel;
    m_view = new QGraphicsView(this);
    m_view->setFixedSize(m_panel.panel_size.width() + 2, m_panel.panel_size.height() + 2);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_layout = new QGridLayout(this);
    m_layout->addWidget(m_view, 0, 1, 6, 4, Qt::AlignHCenter);
    setLayout(m_layout);
    m_placeholder = new QGraphicsScene(this);
    mCurrentScene = nullptr;
}

ScreenWid::~ScreenWid()
{
    // The watch's handler uses the view and the placeholder, which are both deleted below, so it
    // is disconnected first.
    unwatchSubPage();
    // Page and sub-page scenes belong to their owners; the view must not keep one.
    m_view->setScene(nullptr);
    delete m_view;
    m_view = nullptr;
    delete m_layout;
    m_layout = nullptr;
    delete m_placeholder;
    m_placeholder = nullptr;
    mCurrentScene = nullptr;
}

// Null until something is first shown: the constructor makes the placeholder but does not put it
// in the view.
QGraphicsScene *ScreenWid::shownScene() const
{
    return m_view ? m_view->scene() : nullptr;
}

void ScreenWid::setPanel(const Panel_S &panel)
{
    // A new panel can allow or forbid a paste of what is already in the buffer, so the flag is
    // sent again.
    m_panel = panel;
    if (!m_copyBuffer.isEmpty())
        emit eSetPasterFlag(canPaste());
}

bool ScreenWid::canPaste() const
{
    return !m_copyBuffer.isEmpty() && m_copyPanel.panel_type == m_panel.panel_type
           && m_copyPanel.panel_size == m_panel.panel_size;
}

void ScreenWid::fitViewScale(Panel_S *panel)
{
    if (panel)
        setPanel(*panel);
    PanelParameter *catalogue = PanelParameter::getInstance();
    // scale() multiplies the view's present transform. Scaling by the previous factor cancels the
    // earlier 1/e; without it, repeated calls would shrink the view further each time.
    const double previous = catalogue->getScaleX();
    if (previous > 0)
        m_view->scale(previous, previous);
    const int longer = qMax(m_panel.panel_size.width(), m_panel.panel_size.height());
    // Panels up to 502 pixels on the longer side keep their size. A side of 1004 gives e = 2: the
    // view is 1004 / 2 + 3 = 505 pixels there and draws at half scale.
    const double e = longer <= 502 ? 1.0 : longer / 502.0;
    m_view->setFixedSize(int(m_panel.panel_size.width() / e + 3),
                         int(m_panel.panel_size.height() / e + 3));
    m_view->scale(1 / e, 1 / e);
    catalogue->setScaleX(e);
    // Never narrower than the page it shows: the area around scrolls instead of cutting it.
    m_layout->activate();
    setMinimumSize(m_layout->minimumSize());
    update();
}

void ScreenWid::resetCurrentScene()
{
    mCurrentScene = nullptr;
}

void ScreenWid::sGraphicsSceneToShow(GraphicsScene *scene)
{
    if (!scene)
        return;
    // The watch ends before the page is shown; otherwise a later deletion of the old sub-page
    // would put the placeholder over this page.
    unwatchSubPage();
    scene->setPanel(m_panel);
    scene->showPictures();
    m_view->setScene(scene);
    // Set before the signals below: a layout selector that answers with the same index is then
    // compared with this page and changes nothing.
    mCurrentScene = scene;
    UiPointSetClass::getInstance()->panelPara.whichLayout = scene->getSceneLayout();
    qCDebug(lcScene) << "page shown:" << scene->getPageName() << "layout" << scene->getSceneLayout();
    emit eClearFocus();
    emit eSetcurrentSceneLayout(scene->getSceneLayout());
    emit eLayoutChoiceEnabled(true);
}

void ScreenWid::sSubPageToShow(QGraphicsScene *scene)
{
    if (!scene)
        return;
    qCDebug(lcScene) << "sub-page shown";
    m_view->setScene(scene);
    // From here the view returns to the page by itself if the sub-page is destroyed.
    watchSubPage(scene);
    scene->update();
    emit eClearFocus();
    emit eLayoutChoiceEnabled(false);
}

void ScreenWid::watchSubPage(QGraphicsScene *scene)
{
    unwatchSubPage();
    // A sub-page goes with its control (deleted, cut, its page removed, the
    // project closed): the placeholder stands in at once, and the page comes
    // back once the deletions are over, if it is still there.
    m_subPageWatch = connect(scene, &QObject::destroyed, this, [this] {
        unwatchSubPage();
        m_view->setScene(m_placeholder);
        // Queued, so it runs from the event loop after the current deletions, and is dropped if
        // this widget is destroyed first.
        QMetaObject::invokeMethod(this, [this] {
            // If another scene was shown meanwhile the placeholder is gone from the view, and that
            // scene stays. mCurrentScene is null when the page was deleted too.
            if (m_view->scene() == m_placeholder && mCurrentScene) {
                m_view->setScene(mCurrentScene.data());
                mCurrentScene->update();
            }
            emit eClearFocus();
            emit eLayoutChoiceEnabled(true);
        }, Qt::QueuedConnection);
    });
}

void ScreenWid::unwatchSubPage()
{
    if (m_subPageWatch)
        disconnect(m_subPageWatch);
    // The empty handle lets this be called again with nothing to disconnect.
    m_subPageWatch = {};
}

// Changes only what the view shows; mCurrentScene stays until resetCurrentScene().
void ScreenWid::sClearGraphicsScene()
{
    unwatchSubPage();
    m_view->setScene(m_placeholder);
    emit eLayoutChoiceEnabled(true);
}

void ScreenWid::sPasterItemCommand(GraphicsScene *scene)
{
    if (!scene)
        return;
    // An empty buffer is refused here as well.
    if (!canPaste()) {
        qCDebug(lcScene) << "paste refused: copied on another panel model";
        return;
    }
    scene->pasteItem(m_copyBuffer);
}

void ScreenWid::sCopyItem(QStringList list)
{
    m_copyBuffer = withOwnPictures(list);
    // Stored before the signal, because canPaste() compares this panel with m_panel.
    m_copyPanel = m_panel;
    emit eSetPasterFlag(canPaste());
}

// The first element is the type code, the rest the control's own body. A temporary item parses the
// body, its record gets the paths of the copied pictures, and the item writes the body again.
// Where nothing was replaced, the list is returned as it came.
QStringList ScreenWid::withOwnPictures(const QStringList &list)
{
    bool ok = false;
    const int type = list.value(0).toInt(&ok, 10);
    std::unique_ptr<NodeUI> item(ok ? createItem(type, m_panel) : nullptr);
    if (!item || !item->setFromStringList(list.mid(1)))
        return list;
    ControlRecord record = item->record();
    // Built-in pictures only: nothing to copy, and no folder is made for it.
    const QList<QString *> fields = savedimages::imageFields(record);
    // The temporary folder lives as long as this widget, and its files are removed with it.
    if (std::none_of(fields.begin(), fields.end(), [](const QString *path) { return savedimages::namesFile(*path); }))
        return list;
    // A folder that could not be made is tried again at the next copy.
    if (!m_copiedPictures || !m_copiedPictures->isValid())
        m_copiedPictures = std::make_unique<QTemporaryDir>();
    // The counter gives each copy a subfolder name of its own ("0", "1", ...), so a later copy
    // does not overwrite the files of an earlier one.
    QString error;
    const savedimages::CopyResult copied = m_copiedPictures->isValid()
        ? savedimages::copyPictures(record, m_copiedPictures->filePath(QString::number(m_copies++)), &error)
        : savedimages::CopyResult::Failed;
    if (copied == savedimages::CopyResult::Failed) {
        // An empty error means the temporary folder itself could not be made, so its own message
        // is used.
        if (error.isEmpty())
            error = m_copiedPictures->errorString();
        qCDebug(lcScene) << "pictures of the copy not copied:" << error;
        notifier().warning(nullptr, tr("Copy"),
                           tr("The pictures of the copied control could not be copied (%1). A paste uses the "
                              "original files: paste before this project is saved or closed.")
                               .arg(error));
        return list;
    }
    if (copied == savedimages::CopyResult::Unchanged || !item->setRecord(record))
        return list;
    // toStringList() returns the body without the type code, which is put back in front.
    return QStringList{list.first()} + item->toStringList();
}

QGraphicsItem *ScreenWid::editTarget() const
{
    QGraphicsScene *shown = shownScene();
    if (!shown)
        return nullptr;
    // Pages keep their own current item; on a sub-page the item with focus takes the edit.
    if (auto *page = qobject_cast<GraphicsScene *>(shown))
        return page->getCurrentItem();
    return shown->focusItem();
}

void ScreenWid::setPropertyEditApplier(PropertyEditApplier applier)
{
    propertyEditApplier() = std::move(applier);
}

void ScreenWid::eItemChanged(QTreeWidgetItem *item, QString parent, QString granddad)
{
    QGraphicsItem *target = editTarget();
    if (!target || !item) {
        qCDebug(lcScene) << "property edit without a current item";
        return;
    }
    // Until an applier is installed, edits are dropped.
    if (propertyEditApplier())
        propertyEditApplier()(target, item, parent, granddad);
}

bool ScreenWid::isAllowToChangeLayout(QList<NodeUI *> list)
{
    const QList<int> slotCounts = PanelParameter::getInstance()->getLayoutSlotCounts();
    const int which = UiPointSetClass::getInstance()->panelPara.whichLayout;
    // A layout without a slot count has no limit. With a count of 4, four controls pass and five
    // do not.
    if (which < 0 || which >= slotCounts.size())
        return true;
    return list.size() <= slotCounts.at(which);
}

void ScreenWid::sSetCurrentLayout(int index)
{
    if (!mCurrentScene)
        return;
    GraphicsScene *scene = mCurrentScene.data();
    // Indexes 0 to n - 1 are the named layouts and n is the free one: with 5 names, 5 means free.
    const int n = PanelParameter::getInstance()->getLayoutNames().size();
    if (index < 0 || index > n) {
        // The selector being emptied or refilled: the page keeps its layout.
        return;
    }
    if (index == scene->getSceneLayout()) {
        // The selector follows the page just shown, or returns to its layout
        // after a refusal: the page stays as it is.
        return;
    }
    if (m_view->scene() != scene) {
        // A control's own page is shown: the page behind it stays as it is.
        qCDebug(lcScene) << "layout choice while a control's page is shown: ignored";
        emit eReturnTheFormerLayout(scene->getSceneLayout());
        return;
    }
    const QList<NodeUI *> list = scene->getItemsList();
    if (index != n && !isAllowToChangeLayout(list)) {
        emit eReturnTheFormerLayout(scene->getSceneLayout());
        notifier().information(nullptr, tr("Warnning!"), tr("There are too many Control-Items!"));
        return;
    }
    // Read before the change, since the reading order below is worked out on the old layout's
    // slots.
    const int former = scene->getSceneLayout();
    scene->setSceneLayout(index);
    if (index != n) {
        // The controls go to slots 1, 2, ... in their order on the page as
        // shown; the free layout moves nothing.
        LoactionClass &location = UiPointSetClass::getInstance()->location;
        const QList<NodeUI *> order = inReadingOrder(list, UiPointSetClass::slotPositions(former));
        for (int i = 1; i <= order.size(); ++i) {
            // Slot numbers start at 1, and the number is set in the shared location object before
            // each control is snapped.
            location.setCurrentItemPosition(i);
            scene->snapToLayoutSlot(order.at(i - 1));
        }
        // The list goes back in its old order; the reading order only decides the slots.
        scene->setItemsList(list);
    }
    emit scene->eChange();
}

QList<NodeUI *> ScreenWid::inReadingOrder(const QList<NodeUI *> &list, const QList<QPointF> &slotPoints)
{
    // The slot controls; where two share a place, by kind, then as listed,
    // which a save and reopen keep within each kind.
    QList<NodeUI *> controls;
    for (NodeUI *c : list) {
        if (!isFullPageItemType(c->type()))
            controls.append(c);
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const NodeUI *a, const NodeUI *b) { return a->type() < b->type(); });
    // places.at(i) must belong to controls.at(i), because readingOrder() returns indexes that are
    // used on controls.
    QList<QRectF> places;
    for (const NodeUI *c : std::as_const(controls))
        places.append(QRectF(c->pos(), c->boundingRect().size()));
    QList<NodeUI *> ordered;
    for (int i : readingOrder(places, slotPoints))
        ordered.append(controls.at(i));
    return ordered;
}

void ScreenWid::wheelEvent(QWheelEvent *event)
{
    // Accepting the event keeps it from going on to the parent widget, which could otherwise
    // scroll.
    event->accept();
}
