#pragma once

// Buttons of the curtain's second-level page. Each reads and writes its node
// of the curtain item's record directly; the back button leaves the page.

#include "items/overlapmarks.h"
#include "model/records.h"

#include <QGraphicsPixmapItem>
#include <QObject>

class SecondUI : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    explicit SecondUI(Curtain_S *parameter);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    void setImage(const QString &path);
    QString getName() const { return m_name; }
    QString getImage() const { return m_image; }
    // The picture could not be read; its default picture stands in, marked.
    bool pictureMissing() const { return m_pictureMissing; }
    // Looked up in the scene's overlap marks (items/overlapmarks.h).
    bool overlapsOther() const;

    // The button's node of the record.
    virtual CurtainNode_S &node() const = 0;
    // The curtain's panel.
    Panel_S panel() const { return p_parameter ? p_parameter->panel : Panel_S(); }
    // Part number handed to the button dialog: 1 open, 2 stop, 3 close.
    virtual int partNumber() const = 0;
    virtual QString toolTipText() const = 0;

    // Name, picture and position again from the record.
    void refreshNode();
    // Clamp into the page, round down to a multiple of 3, store in the record.
    QPoint adjustPos();
    // Clamp into the page and store in the record, without rounding.
    QPoint checkPos();

signals:
    void eNodeParameter(CurtainNode_S node);
    void ePressUI();
    void eChange();
    void eUpdate();

public slots:
    void sEditWidShow();
    void sEditSave(CurtainNode_S stru);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QPoint clampPos(bool snap);

    Curtain_S *p_parameter = nullptr;
    QString m_name;
    QString m_image;
    bool m_pictureMissing = false;
};

class CurtainOpen : public SecondUI
{
    Q_OBJECT
public:
    explicit CurtainOpen(Curtain_S *parameter);
    int type() const override { return CurtainOpenItemType; }
    CurtainNode_S &node() const override { return p_parameter->part.open; }
    int partNumber() const override { return 1; }
    QString toolTipText() const override { return tr("open"); }
};

class CurtainClose : public SecondUI
{
    Q_OBJECT
public:
    explicit CurtainClose(Curtain_S *parameter);
    int type() const override { return CurtainCloseItemType; }
    CurtainNode_S &node() const override { return p_parameter->part.close; }
    int partNumber() const override { return 3; }
    QString toolTipText() const override { return tr("close"); }
};

class CurtainStop : public SecondUI
{
    Q_OBJECT
public:
    explicit CurtainStop(Curtain_S *parameter);
    int type() const override { return CurtainStopItemType; }
    CurtainNode_S &node() const override { return p_parameter->part.stop; }
    int partNumber() const override { return 2; }
    QString toolTipText() const override { return tr("stop"); }
};

class CurtainBackUI : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    explicit CurtainBackUI(Curtain_S *parameter);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    Panel_S panel() const { return p_parameter->panel; }
    // The back button's node of the curtain's record.
    CurtainNode_S &node() const { return p_parameter->part.back; }
    // Name, picture and position from the record; a node never placed stands
    // at the catalogue position.
    void refreshNode();
    // The picture could not be read; the default back picture stands in, marked.
    bool pictureMissing() const { return m_pictureMissing; }

signals:
    void eShowCurrentPage();
    void eNodeParameter(CurtainNode_S node);
    void eChange();

public slots:
    void sEditWidShow();
    // Takes the name and picture; the button stays where it is.
    void sEditSave(CurtainNode_S stru);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setPicture(const QString &path);

    Curtain_S *p_parameter = nullptr;
    bool m_pictureMissing = false;
};
