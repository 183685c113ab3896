#pragma once

// Set-up of the address binding tests: control items on a page-sized scene,
// a dropped text delivered through the scene, and the selection dialog that
// the drop opened, found among the top-level widgets.

#include "../items/itemtestsupport.h"
#include "recordfields.h"

#include "items/nodeui.h"
#include "scene/itemfactory.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace bindingtest {

// A scene of the panel's size holding one control of the type.
struct Stage
{
    QGraphicsScene scene;
    NodeUI *item = nullptr;

    Stage(int itemType, const Panel_S &panel)
        : scene(QRectF(QPointF(0, 0), QSizeF(panel.panel_size)))
    {
        item = createItem(itemType, panel);
        if (!item)
            return;
        scene.addItem(item);
        if (!isFullPageItemType(itemType))
            item->setPos(20, 40);
    }

    // Applies a change to a copy of the item's record and hands it back.
    template<typename Record, typename Change>
    bool change(Change change)
    {
        ControlRecord record = item->record();
        Record *r = std::get_if<Record>(&record);
        if (!r)
            return false;
        change(*r);
        return item->setRecord(record);
    }

    recordfields::Fields fields() const { return recordfields::of(item->record()); }

    // Drags the text onto the middle of the item.
    void drop(const QString &text)
    {
        QMimeData mime;
        mime.setText(text);
        const QPointF at = item->sceneBoundingRect().center();
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                  QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setScenePos(at);
            event.setMimeData(&mime);
            event.setPossibleActions(Qt::CopyAction);
            event.setProposedAction(Qt::CopyAction);
            QCoreApplication::sendEvent(&scene, &event);
        }
    }
};

// The shown dialog of class D, if any.
template<typename D>
D *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// Number of shown top-level dialogs.
inline int shownDialogs()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            ++n;
    return n;
}

// Closes every dialog left open and runs the pending deletions.
inline void closeDialogs()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The radio button of the dialog with that object name or caption.
inline QRadioButton *radio(QWidget *dialog, const QString &nameOrCaption)
{
    for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
        if (r->objectName() == nameOrCaption || r->text() == nameOrCaption)
            return r;
    return nullptr;
}

// Clicks the dialog's button with that caption; false when it has none.
inline bool press(QWidget *dialog, const QString &caption)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == caption) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace bindingtest
