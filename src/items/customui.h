#ifndef CUSTOMUI_H
#define CUSTOMUI_H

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
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QString toolTipText() const override;

    Customize_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Customize_S stru);

protected:
    QPointF &recordPos() override { return m_parameter.pos; }
};

#endif // CUSTOMUI_H
