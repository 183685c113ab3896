#ifndef SCENEUI_H
#define SCENEUI_H

#include "items/controlui.h"

// Scene button: one KNX group address with two scene values, or one RS485 device address.
class SceneUI : public ControlUI
{
    Q_OBJECT
public:
    explicit SceneUI(Panel_S panel);

    int type() const override { return SceneItemType; }

    void mSetParam(Scene_S stru);
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QString toolTipText() const override;

    Scene_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Scene_S stru);

protected:
    QPointF &recordPos() override { return m_parameter.pos; }
};

#endif // SCENEUI_H
