#ifndef SWITCHUI_H
#define SWITCHUI_H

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
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QString toolTipText() const override;

    Switch_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Switch_S stru);

protected:
    QPointF &recordPos() override { return m_parameter.pos; }
};

#endif // SWITCHUI_H
