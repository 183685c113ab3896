#pragma once

#include "items/fullpageui.h"

// The KNX room thermostat page: nine touch areas (cool, heat, fan speed, fan
// auto, comfort, standby, night, protection, temperature) on panel types 0
// and 2, whose tooltips name the objects bound to them.
class ThermostatUI : public FullPageUI
{
    Q_OBJECT
public:
    explicit ThermostatUI(Panel_S panel);

    int type() const override { return ThermostatItemType; }
    QSize getItemSize() const override;

    // Applies a record on construction, load and paste; moves the item to its
    // position without clamping.
    void mSetParam(Thermostat_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Thermostat_S>(record, [this](const Thermostat_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return m_parameter.pos; }
    void setRecordPos(const QPointF &pos) override { m_parameter.pos = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;

    QPointF homePos() const override;
    const QList<HoverArea> &hoverAreas() const override;
    QString areaToolTip(int id) const override;
    QString idleToolTip() const override;

    // "[Cool]" .. "[Protection]" for areas 0..7; empty for any other index.
    static QString getModeName(int index);
    // A mode area's pair: the set object, with its value when showValues,
    // then the status object when showStatus.
    static QString pairToolTip(const QString &modeName, const KnxObjPair_S &pair,
                               bool showValues, bool showStatus);
    // Indoor and outdoor temperature objects.
    static QString temperatureToolTip(const Thermostat_S &record);
    // "1 Bit" .. "2 Byte" for codes 0..5; any other code shows as "1 Bit".
    static QString lengthText(int code);

    Thermostat_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Thermostat_S stru);
};
