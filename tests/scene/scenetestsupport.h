#pragma once

// Shared set-up of the scene tests: the shipped catalogue and images, the
// layout state for a panel, synthetic palette drops and context menus.

#include "cataloguefixture.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/controldrag.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>

namespace scenetest {

using testsupport::registerImages;

// Catalogue and layout state for a panel, as the main window sets them on New Project.
inline PanelParameter *usePanel(int type, int width, int height)
{
    PanelParameter *catalogue = CatalogueFixture::loadShipped(type, width, height);
    UiPointSetClass *layout = UiPointSetClass::getInstance();
    layout->panelPara.panelSize = QSize(width, height);
    layout->setPanelType(type);
    layout->updateLayoutList();
    layout->location.currentCell = 1;
    layout->location.slotTarget = false;
    catalogue->setScaleX(1.0);
    return catalogue;
}

inline int freeLayoutIndex()
{
    return PanelParameter::getInstance()->getLayoutNames().size();
}

inline int layoutIndex(const QString &name)
{
    return PanelParameter::getInstance()->getLayoutNames().indexOf(name);
}

inline QMimeData *palettePayload(const QString &icon, const QString &category,
                                 const QString &control, int index = 0)
{
    auto *mime = new QMimeData;
    controldrag::setPayload(*mime, {icon, category, control, index});
    return mime;
}

inline void sendDrag(QGraphicsScene *scene, QEvent::Type type, QPointF pos, QMimeData *mime)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setScenePos(pos);
    event.setMimeData(mime);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &event);
}

// Drag enter, move and drop at one point, as a palette drag does.
inline void dropAt(QGraphicsScene *scene, QPointF pos, const QString &icon,
                   const QString &category, const QString &control)
{
    QMimeData *mime = palettePayload(icon, category, control);
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, pos, mime);
    sendDrag(scene, QEvent::GraphicsSceneDragMove, pos, mime);
    sendDrag(scene, QEvent::GraphicsSceneDrop, pos, mime);
    delete mime;
}

inline void contextMenuAt(QGraphicsScene *scene, QPointF pos)
{
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    QCoreApplication::sendEvent(scene, &event);
}

// Records like RecordingNotifier and picks the menu entry with the given text,
// as a user's click would (the entry is triggered inside the menu run).
class MenuNotifier : public RecordingNotifier
{
public:
    QString choose;
    QStringList lastEntries;
    QList<bool> lastEnabled;

    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        ++menuCalls;
        lastEntries.clear();
        lastEnabled.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            lastEntries << action->text();
            lastEnabled << action->isEnabled();
            if (!chosen && action->text() == choose && action->isEnabled())
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        return chosen;
    }
};

inline void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace scenetest
