#pragma once

#include "items/controlui.h"

// Custom telegram button: up to six KNX telegrams, or one RS485 device address.
// Shows its icon at the picture's own size.
class CustomUI : public ControlUI
{
    Q_OBJECT
public:
    explicit CustomUI(Panel_S panel);

    int type() const override { return CustomItemType; }

    void mSetParam(Customize_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Customize_S>(record, [this](const Customize_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;
    QString toolTipText() const override;

    Customize_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Customize_S stru);
};

