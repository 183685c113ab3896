#pragma once

#include "items/controlui.h"

// On/off switch: two KNX group addresses (switch, status) or one RS485 device address.
class SwitchUI : public ControlUI
{
    Q_OBJECT
public:
    explicit SwitchUI(Panel_S panel);

    int type() const override { return SwitchItemType; }

    // Applies a record on construction, load and paste, with its range rules.
    void mSetParam(Switch_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Switch_S>(record, [this](const Switch_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;
    QString toolTipText() const override;

    Switch_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Switch_S stru);
};

