#ifndef SWITCHUI_H
#define SWITCHUI_H

#include "items/nodeui.h"

// On/off switch: two KNX group addresses (switch, status) or one RS485 device address.
class SwitchUI : public NodeUI
{
    Q_OBJECT
public:
    explicit SwitchUI(Panel_S panel);

    int type() const override { return SwitchItemType; }

    // Applies a record on construction, load and paste, with its range rules.
    void mSetParam(Switch_S stru);
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QPoint adjustPos();
    QPoint checkPos();
    QString toolTipText() const;

    Switch_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Switch_S stru);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // SWITCHUI_H
