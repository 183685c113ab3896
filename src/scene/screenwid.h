#pragma once

#include "items/nodeui.h"
#include "model/records.h"
#include "scene/graphicsscene.h"

#include <QList>
#include <QPointer>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class QTemporaryDir;
class QTreeWidgetItem;

// The widget in the middle of the main window that shows one scene at a time:
// the current page, a sub-page or an empty placeholder. It scales the view for
// large panels, keeps the copy buffer and applies layout changes to the page.
class ScreenWid : public QWidget
{
    Q_OBJECT
public:
    // Applies one edited property cell to a control item.
    using PropertyEditApplier =
        std::function<void(QGraphicsItem *item, QTreeWidgetItem *cell, const QString &parent,
                           const QString &granddad)>;

    ScreenWid(QWidget *parent, Panel_S *panel);
    ~ScreenWid() override;

    // The project's panel; Paste is offered only for a control copied on the
    // same panel model.
    void setPanel(const Panel_S &panel);
    Panel_S getPanel() const { return m_panel; }
    void fitViewScale(Panel_S *panel);
    void resetCurrentScene();
    static GraphicsScene *currentScene() { return mCurrentScene.data(); }
    QGraphicsScene *shownScene() const;
    QGraphicsView *view() const { return m_view; }
    QStringList copyBuffer() const { return m_copyBuffer; }
    // Whether the copy buffer holds a control copied on the current panel model.
    bool canPaste() const;

    // The item a property edit goes to: the current item of the shown scene.
    QGraphicsItem *editTarget() const;
    // Installed by the property editor; edits reach the item through it.
    static void setPropertyEditApplier(PropertyEditApplier applier);

signals:
    void ePressUI(QGraphicsItem *item);
    void eSetPasterFlag(bool flag);
    void eClearFocus();
    void eSetcurrentSceneLayout(int index);
    void eReturnTheFormerLayout(int index);
    // Whether a layout may be chosen: not while a control's own page is shown.
    void eLayoutChoiceEnabled(bool enabled);

public slots:
    void sGraphicsSceneToShow(GraphicsScene *scene);
    // Shows one of a control's own pages (curtain buttons, music list) in
    // place of the page; the current page stays the current page.
    void sSubPageToShow(QGraphicsScene *scene);
    void sClearGraphicsScene();
    void sPasterItemCommand(GraphicsScene *scene);
    void sCopyItem(QStringList list);
    void eItemChanged(QTreeWidgetItem *item, QString parent, QString granddad);
    void sSetCurrentLayout(int index);
    bool isAllowToChangeLayout(QList<NodeUI *> list);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void watchSubPage(QGraphicsScene *scene);
    void unwatchSubPage();
    // The copy list with the control's picture files copied into the
    // buffer's own folder: a later save, which numbers the project's pictures
    // anew, cannot change what a paste brings.
    QStringList withOwnPictures(const QStringList &list);
    // The page's slot controls in the order the installer reads them on the
    // page, whose grid has the slot positions `slotPoints` (none: the free layout).
    static QList<NodeUI *> inReadingOrder(const QList<NodeUI *> &list, const QList<QPointF> &slotPoints);

    Panel_S m_panel;
    QGraphicsScene *m_placeholder = nullptr;
    QGraphicsView *m_view = nullptr;
    QGridLayout *m_layout = nullptr;
    QStringList m_copyBuffer;
    Panel_S m_copyPanel;   // the panel the buffer's control was copied on
    std::unique_ptr<QTemporaryDir> m_copiedPictures;
    int m_copies = 0;
    QMetaObject::Connection m_subPageWatch;   // the sub-page shown going away
    static QPointer<GraphicsScene> mCurrentScene;
};
