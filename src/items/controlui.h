#pragma once

// What the small control items (switch, dimming, curtain, scene, custom)
// share: a movable item that takes address drops, keeps its position in its
// record, shows its addresses as tool tip, and reports presses, moves and key
// nudges to the page scene.

#include "items/dialogfactory.h"
#include "items/nodeui.h"

class ControlUI : public NodeUI
{
public:
    ControlUI(Panel_S panel, const QString &objectName);

    virtual QString toolTipText() const = 0;

protected:
    // Opens the control's settings dialog on this item.
    void openSettings(DialogFactory::Kind kind, bool rs485);
    // Shows an edited record: name, icon, its position clamped into the panel.
    void showEdited(const QString &name, const QString &image);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
