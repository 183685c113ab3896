/*
 * Declares the scene item on top of ControlUI, keeping its data in m_parameter and giving generic
 * code access to it as a ControlRecord.
 */
#pragma once

#include "items/controlui.h"

// Scene button: one KNX group address with two scene values, or one RS485 device address.
class SceneUI : public ControlUI
{
    Q_OBJECT
public:
    explicit SceneUI(Panel_S panel);

    int type() const override { return SceneItemType; }

    void mSetParam(Scene_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        // mSetParam is the callback, so a record set this way gets the same repairs as a pasted
        // one.
        return applyRecord<Scene_S>(record, [this](const Scene_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    // Changes the record only; the item is not moved here.
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;
    QString toolTipText() const override;

    Scene_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Scene_S stru);
};

