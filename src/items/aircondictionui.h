#pragma once

#include "items/fullpageui.h"

// The air-conditioner page: hot-spots on the keys of the 320 x 240 and
// 480 x 800 pictures, whose tooltips show what each key sends; an edit whose
// mode or fan-speed send values break their rule is refused.
class AirCondictionUI : public FullPageUI
{
    Q_OBJECT
public:
    explicit AirCondictionUI(Panel_S panel);

    int type() const override { return AirCondictionItemType; }
    QSize getItemSize() const override;

    // Applies a stored record; moves the item to its position without clamping.
    void mSetParam(Aircondiction stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Aircondiction>(record, [this](const Aircondiction &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return m_parameter.pos; }
    void setRecordPos(const QPointF &pos) override { m_parameter.pos = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;

    QPointF homePos() const override;
    const QList<HoverArea> &hoverAreas() const override;
    QString areaToolTip(int id) const override { return hoverAreaText(id); }
    QString idleToolTip() const override;
    // The tooltip of hot-spot `code`, by the item's protocol; empty for other codes.
    QString hoverAreaText(int code) const;

    // The message that refuses the record's mode and fan-speed send values;
    // empty when they pass.
    static QString sendValueError(const Aircondiction &record);

    Aircondiction m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Aircondiction stru);

protected:
    bool idleWithoutAreas() const override { return true; }
};
