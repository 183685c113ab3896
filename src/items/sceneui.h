#ifndef SCENEUI_H
#define SCENEUI_H

#include "items/nodeui.h"

// Scene button: one KNX group address with two scene values, or one RS485 device address.
class SceneUI : public NodeUI
{
    Q_OBJECT
public:
    explicit SceneUI(Panel_S panel);

    int type() const override { return SceneItemType; }

    void mSetParam(Scene_S stru);
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QPoint adjustPos();
    QPoint checkPos();
    QString toolTipText() const;

    Scene_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Scene_S stru);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // SCENEUI_H
