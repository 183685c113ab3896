#ifndef NODEUI_H
#define NODEUI_H

// Base of every control item on a page: icon with the control's name under
// it, overlap and focus marks, clamping into the panel, address drops and the
// four signals the page scene connects.

#include "model/records.h"

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QObject>
#include <QString>

class NodeUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit NodeUI(Panel_S panel);
    ~NodeUI() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Size into which setImage scales the icon.
    virtual QSize getItemSize() const;

    void setName(const QString &name) { m_name = name; }
    QString getName() const { return m_name; }
    void setImage(const QString &path);
    QString getImage() const { return m_image; }
    void setTextColor(const QString &color);
    QString getTextColor() const { return m_textColor; }
    Panel_S getPanel() const { return m_panel; }

    // Colour of the mark painted under the icon: red when another item of the
    // scene overlaps this one, grey while it holds the focus, else transparent.
    QColor markColor() const;
    bool overlapsOther() const;
    // Pixel size the label is drawn at (0: point size 1, nothing fits).
    int labelPixelSize() const;
    // Height of the label strip under the icon.
    static int labelHeight();

    // Point at which the item lies inside the panel; does not move it.
    QPoint clampPos();
    // Move to clampPos and return it (the control classes also copy it into their record).
    QPoint adjustPos();
    QPoint checkPos();

    Panel_S m_panel;
    int m_listIndex = 0;
    QString m_textColor = QStringLiteral("#ffffff");
    QString m_name;
    QString m_image;

signals:
    void eChange();
    void ePressUI();
    void eCopyUI();
    void eUpdate();

public slots:
    void sChangeTextColor(QString color) { setTextColor(color); }
    void sCopy() { emit eCopyUI(); }
    void sCut();
    void sDelete();
    void sNeedUpdate() { emit eUpdate(); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
};

#endif // NODEUI_H
