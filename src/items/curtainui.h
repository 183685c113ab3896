#ifndef CURTAINUI_H
#define CURTAINUI_H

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
    QStringList toStringList() const;
    // False (and nothing changed) for a short list or one of the other protocol.
    bool setFromStringList(const QStringList &list);
    QString toolTipText() const override;
    SecondScene *secondScene() const { return m_secondScene; }

    SecondScene *m_secondScene = nullptr;
    Curtain_S m_parameter;
    bool m_doubleClicked = false;

signals:
    void eDoubleClick(SecondScene *scene);
    void eShowCurrentPage();
    void ePressUI(QGraphicsItem *item);
    void eClearFocus();

public slots:
    void sEditWidShow();
    void sEditSave(Curtain_S stru);
    void sPartParameter(CurtainPart_S part);

protected:
    QPointF &recordPos() override { return m_parameter.main.pos; }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // CURTAINUI_H
