#pragma once

// The curtain's second-level page: back, open, close and (three-button
// curtains) stop buttons under the header band. Works on the curtain item's
// own record through a pointer; the curtain item owns the page and builds it
// when it is first shown. The page shows the record's buttons where the record
// has them; a record whose buttons were never placed is laid out first.

#include "model/records.h"

#include <QGraphicsScene>
#include <QRect>

class SceneHeaderUI;
class CurtainBackUI;
class CurtainOpen;
class CurtainClose;
class CurtainStop;

class SecondScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit SecondScene(Curtain_S *parameter);
    ~SecondScene() override;

    // The record side of setCurtainType: the open and close buttons (and for
    // type 1 the stop button) at the catalogue positions of the type.
    static void layOut(Curtain_S &record, int type);
    // The record side of refreshCurtainType: lays out a record never laid out.
    static void layOutIfNeverPlaced(Curtain_S &record);

    // Shows two (type 0 and any other) or three (type 1) buttons and puts
    // them at the catalogue positions of that type, into the record too.
    void setCurtainType(int type);
    // Shows the buttons of the record's type and lets them take name, picture
    // and position from the record. A record whose buttons were never laid out
    // gets the catalogue positions; laid-out positions are kept.
    void refreshCurtainType();
    void setItemSelected(bool on);
    void selectItem(QGraphicsItem *item);

    bool isItemSelected() const { return m_selected; }
    QRect selectRect() const { return m_select_rect; }
    QRect moveRect() const { return m_move_rect; }
    Curtain_S *parameter() const { return p_parameter; }

    SceneHeaderUI *header() const { return m_header; }
    CurtainBackUI *backButton() const { return m_back; }
    CurtainOpen *openButton() const { return m_open; }
    CurtainClose *closeButton() const { return m_close; }
    CurtainStop *stopButton() const { return m_stop; }

signals:
    void ePressUI(QGraphicsItem *item);
    void eShowCurrentPage();
    void eClearFocus();
    void ePartParameter(CurtainPart_S part);
    // A button was moved or edited: the curtain's record changed.
    void eChange();

public slots:
    void sPressUI();
    void sUpdate();
    void sClearFocus();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    SceneHeaderUI *m_header = nullptr;
    CurtainBackUI *m_back = nullptr;
    CurtainOpen *m_open = nullptr;
    CurtainClose *m_close = nullptr;
    CurtainStop *m_stop = nullptr;
    Curtain_S *p_parameter = nullptr;
    QRect m_move_rect{0, 0, 0, 0};      // empty: no drag preview
    bool m_pressed = false;
    bool m_selected = false;
    QRect m_select_rect{0, 0, 0, 0};
    QPixmap m_background;
};
