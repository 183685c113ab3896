#pragma once

#include "items/fullpageui.h"

// The RGB light page of a KNX panel: driven through three single objects or
// one RGB object, optionally with a white channel. No touch areas, no
// tooltip.
class RgbUI : public FullPageUI
{
    Q_OBJECT
public:
    explicit RgbUI(Panel_S panel);

    int type() const override { return RgbItemType; }
    QSize getItemSize() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Applies a stored record; moves the item to its position without clamping.
    void mSetParam(Rgb_knx stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Rgb_knx>(record, [this](const Rgb_knx &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return m_parameter.pos; }
    void setRecordPos(const QPointF &pos) override { m_parameter.pos = pos; }
    // Panel, name, position and the six single-object addresses, then the
    // object type, the one-object addresses and the white channel.
    QStringList toStringList() const override;
    // Takes the whole list, or its first twelve elements alone, with which
    // the object type, one-object and white-channel settings take their
    // defaults.
    bool setFromStringList(const QStringList &list) override;

    QPointF homePos() const override;
    const QList<HoverArea> &hoverAreas() const override;
    QString areaToolTip(int) const override { return QString(); }
    QString idleToolTip() const override { return QString(); }

    Rgb_knx m_parameter;

public slots:
    void sEditWidShow() override;
    void sEditSave(Rgb_knx stru);
};
