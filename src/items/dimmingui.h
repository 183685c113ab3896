/*
 * Declares a dimmer item built around one public record, which the list, tooltip and edit methods
 * all read or write. mSetParam is the way in for whole records, since it also refreshes the item.
 */
#pragma once

#include "items/controlui.h"

// Dimmable light: KNX switch, dimming and status addresses, or one RS485 device address.
class DimmingUI : public ControlUI
{
    Q_OBJECT
public:
    explicit DimmingUI(Panel_S panel);

    int type() const override { return DimmingItemType; }

    void mSetParam(Dimming_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        // Hands a matching record to mSetParam, so it is corrected before display.
        return applyRecord<Dimming_S>(record, [this](const Dimming_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    // Changes the record only; the item itself moves through setPos.
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;
    QString toolTipText() const override;

    Dimming_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Dimming_S stru);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

