#pragma once

#include "items/controlui.h"

class SecondScene;

// Curtain: KNX travel and stop addresses or one RS485 device address, and a
// second-level page with its buttons, which works on this item's record.
class CurtainUI : public ControlUI
{
    Q_OBJECT
public:
    explicit CurtainUI(Panel_S panel);
    ~CurtainUI() override;

    int type() const override { return CurtainItemType; }

    // Applies a record on construction, load and paste; does not move the item.
    void mSetParam(Curtain_S stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Curtain_S>(record, [this](const Curtain_S &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return positionOf(m_parameter); }
    void setRecordPos(const QPointF &pos) override { positionOf(m_parameter) = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;
    QString toolTipText() const override;
    // A curtain from the palette: RS485 data value 0, status 1.
    void prepareDropped() override;
    // The second-level page, built on first use.
    SecondScene *secondScene();
    bool hasSecondScene() const { return m_secondScene != nullptr; }

    Curtain_S m_parameter;
    bool m_doubleClicked = false;

signals:
    // The second-level page is to be shown (eShowSubPage follows with the same page).
    void eDoubleClick(SecondScene *scene);

public slots:
    void sEditWidShow() override;
    void sEditSave(Curtain_S stru);
    void sPartParameter(CurtainPart_S part);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    SecondScene *m_secondScene = nullptr;
};

