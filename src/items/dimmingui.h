#ifndef DIMMINGUI_H
#define DIMMINGUI_H

#include "items/controlui.h"

// Dimmable light: KNX switch, dimming and status addresses, or one RS485 device address.
class DimmingUI : public ControlUI
{
    Q_OBJECT
public:
    explicit DimmingUI(Panel_S panel);

    int type() const override { return DimmingItemType; }

    void mSetParam(Dimming_S stru);
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QString toolTipText() const override;

    Dimming_S m_parameter;

signals:
    void eShowCurrentPage();
    void PressUI(QGraphicsItem *item);

public slots:
    void sEditWidShow();
    void sEditSave(Dimming_S stru);

protected:
    QPointF &recordPos() override { return m_parameter.pos; }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // DIMMINGUI_H
