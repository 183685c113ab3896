#pragma once

#include "items/fullpageui.h"

// The air-quality meter page: up to four meter pages, each with an AQI and
// four measured values read from group addresses. On the 320 x 240 picture
// six areas (AQI, page number, functions 1 to 4) show in their tooltips what
// every meter page in use binds to them.
class AirMeterUi : public FullPageUI
{
    Q_OBJECT
public:
    // The areas of the 320 x 240 picture.
    enum Area {
        Show_Index_rect_aqi = 0,
        Show_Index_rect_pages = 1,
        Show_Index_rect_func1 = 2,
        Show_Index_rect_func2 = 3,
        Show_Index_rect_func3 = 4,
        Show_Index_rect_func4 = 5
    };

    explicit AirMeterUi(Panel_S panel);

    int type() const override { return AirMeterItemType; }
    QSize getItemSize() const override;

    // Applies a stored record; moves the item to its position without clamping.
    void mSetParam(AirMeter_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<AirMeter_S>(record, [this](const AirMeter_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return m_parameter.pos; }
    void setRecordPos(const QPointF &pos) override { m_parameter.pos = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;

    QPointF homePos() const override;
    const QList<HoverArea> &hoverAreas() const override;
    QString areaToolTip(int id) const override;
    QString idleToolTip() const override;

    // "1 bit" .. "2 byte" for codes 0..5; any other code shows as "1 bit".
    static QString lengthText(int code);
    // "Temperature", "RH", "PM2.5", "VOC" for 1..4; "Disable" otherwise.
    static QString functionName(int id);

    AirMeter_S m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(AirMeter_S stru);

protected:
    bool isRoundArea(int id) const override { return id == Show_Index_rect_aqi; }

private:
    // Meter pages the tooltips cover: page 1 and the other pages in use
    // that the record holds.
    int pagesShown() const;
};
