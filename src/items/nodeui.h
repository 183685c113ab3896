#pragma once

// Base of every control item on a page and the contract the page scene, the
// page editor and the item factory work with: icon with the control's name
// under it, overlap and focus marks, clamping into the panel, address drops,
// the control's record in and out, its copy list, and the signals the page
// scene relays.

#include "items/labelfit.h"
#include "items/overlapmarks.h"
#include "model/controlkinds.h"
#include "model/records.h"

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QObject>
#include <QString>

#include <optional>

class NodeUI : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    explicit NodeUI(Panel_S panel);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Size into which setImage scales the icon.
    virtual QSize getItemSize() const;

    // ---- the control's record, as far as the page needs it

    // A copy of the control's record.
    virtual ControlRecord record() const = 0;
    // Applies a stored record (load); false, and nothing changed, for a record
    // of another kind.
    virtual bool setRecord(const ControlRecord &record) = 0;
    // The position held in the record.
    virtual QPointF recordPos() const = 0;
    virtual void setRecordPos(const QPointF &pos) = 0;
    // The copy list without its leading type element, and back; the reader
    // refuses (false, nothing changed) a list too short or of the other protocol.
    virtual QStringList toStringList() const = 0;
    virtual bool setFromStringList(const QStringList &list) = 0;
    // Values the control takes when it is dropped from the palette.
    virtual void prepareDropped() {}

    // ---- position

    // Point at which the item lies inside the panel; does not move it.
    QPoint clampPos();
    // Moves to clampPos and stores that position in the record; returns it.
    virtual QPoint adjustPos();
    // For a position that comes from a record (load, edit): a coordinate
    // inside the panel is kept as stored, fraction included; one outside is
    // clamped as adjustPos does. Moves there, stores it and returns it.
    virtual QPointF checkPos();

    // ---- look

    void setName(const QString &name) { m_name = name; }
    QString getName() const { return m_name; }
    void setImage(const QString &path);
    QString getImage() const { return m_image; }
    // Reads a picture that waited for its page to be shown (deferPicture);
    // pictures set afterwards are read at once.
    void showPicture();
    // The picture's size, also while it waits to be read.
    QSize pictureSize() const;
    // The picture waits for its page to be shown.
    bool picturePending() const { return m_picturePending; }
    // The picture could not be read: a marked stand-in is shown in its place
    // (placeholder.h); getImage() still names the picture.
    bool pictureMissing() const { return m_pictureMissing; }
    void setTextColor(const QString &color);
    QString getTextColor() const { return m_textColor; }
    Panel_S getPanel() const { return m_panel; }

    // Looked up in the scene's overlap marks (items/overlapmarks.h).
    bool overlapsOther() const;
    // The label under the icon: the name fitted to its slot (labelfit.h),
    // the pixel size it is drawn at (0: point size 1, no line fits) and the
    // text drawn, the name or its elided start.
    int labelPixelSize() const;
    QString labelText() const;
    // Height of the label strip under the icon, and the width of its slot:
    // the catalogue's label width, at most the icon and 70 pixels.
    static int labelHeight();
    int labelWidth() const;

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
    // For a control with a page of its own (the curtain's buttons, the music
    // list): show that page instead of the control's page, an item on it was
    // pressed, its selection was cleared, and back to the control's page.
    void eShowSubPage(QGraphicsScene *page);
    void eSubPagePressUI(QGraphicsItem *item);
    void eClearFocus();
    void eShowCurrentPage();

public slots:
    // Opens the control's settings dialog; a control without one does nothing.
    virtual void sEditWidShow() {}
    void sChangeTextColor(QString color) { setTextColor(color); }
    void sCopy() { emit eCopyUI(); }
    // Cut copies the control first; both remove it (later, from the event
    // loop) and report the change.
    void sCut();
    void sDelete();
    void sNeedUpdate() { emit eUpdate(); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // For a press handled without the base press: the next release compares
    // the position with this one.
    void notePress() { m_pressPos = pos(); }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

    // For whole-page controls: their large picture is read when the page is
    // first shown (showPicture), not when the item is made.
    void deferPicture() { m_deferPicture = true; }

    // The picture at (0, 0) with the focus or overlap mark, without the label.
    void paintPicture(QPainter *painter) const;

private:
    const FittedLabel &fittedLabel() const;

    // Where a press found the item; a release reports a change only when the
    // item has moved since.
    std::optional<QPointF> m_pressPos;
    mutable LabelFit m_label;
    bool m_deferPicture = false;
    bool m_pictureShown = false;
    // Set while the picture waits: the size it will have.
    bool m_picturePending = false;
    QSize m_pendingSize;
    bool m_pictureMissing = false;
};

// Applies the record through apply when it holds a Record; false otherwise.
template<typename Record, typename Apply>
bool applyRecord(const ControlRecord &record, Apply apply)
{
    const Record *r = std::get_if<Record>(&record);
    if (!r)
        return false;
    apply(*r);
    return true;
}
