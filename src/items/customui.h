#ifndef CUSTOMUI_H
#define CUSTOMUI_H

#include "items/nodeui.h"

// Custom telegram button: up to six KNX telegrams, or one RS485 device address.
// Shows its icon at the picture's own size.
class CustomUI : public NodeUI
{
    Q_OBJECT
public:
    explicit CustomUI(Panel_S panel);

    int type() const override { return CustomItemType; }

    void mSetParam(Customize_S stru);
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QPoint adjustPos();
    QPoint checkPos();
    QString toolTipText() const;

    Customize_S m_parameter;

public slots:
    void sEditWidShow();
    void sEditSave(Customize_S stru);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // CUSTOMUI_H
