#pragma once

// The property tree of the property dock: the properties of the control last
// pressed on the shown page, a caption and a value per row. It rebuilds its
// rows from the control's record on every press, installs the cell editors of
// the control's type on the value column, announces the addresses it shows to
// the group-address list, each with the length of its own object, and reports
// every edited value cell.

#include "model/records.h"
#include "properties/mytreewidgetbase.h"

#include <QPointer>
#include <QString>

class QAbstractItemDelegate;
class QGraphicsItem;

class ViewTree : public MyTreeWidget
{
    Q_OBJECT
public:
    ViewTree(QWidget *parent, Panel_S *panel);
    ~ViewTree() override;

    void setPanel(Panel_S *panel);
    Panel_S panel() const { return m_panel; }
    // Wide enough for the caption column and the values beside it, whatever
    // control is listed, up to the width limit.
    QSize minimumSizeHint() const override;
    // The most width the tree asks for (0: no limit). Captions and values
    // the columns then cut end in an ellipsis and show whole as tool tips.
    void setWidthLimit(int width);
    // The control whose properties are listed; nullptr once it is gone.
    QGraphicsItem *listedItem() const;

    // Code to text (see propertytexts.h).
    static QString lengthName(int code, bool full);
    static QString priorityName(int code);
    static QString airMeterSensorName(int code);
    static QString optionList(int code, const QString &key);

    // Whether the text ("." read as "/") is an address of the panel type:
    // KNX main 0..15 / middle 0..7 / sub 0..255, RS485 two numbers 0..255;
    // the empty text, and any text for types 100 and above, pass.
    static bool isValidAddress(QString text, int panelType);

public slots:
    void sViewUI(QGraphicsItem *item);
    void sClear();
    void ItemChanged(QTreeWidgetItem *item, int column);

signals:
    void sUpadteGroupAddrList(QString address, QString lenth, QString name);
    void sChangeItem(QTreeWidgetItem *item = nullptr, QString parent = QStringLiteral("0"),
                     QString granddad = QStringLiteral("0"));

protected:
    QTreeWidgetItem *addTopRow(const QString &caption);
    QTreeWidgetItem *addGroupRow(QTreeWidgetItem *parent, const QString &caption);
    QTreeWidgetItem *addChildRow(QTreeWidgetItem *parent, const QString &label,
                                 const QString &value, bool editable);
    // A row showing an address of the control; the address goes to the
    // group-address list with `length`, the length of its own object.
    QTreeWidgetItem *addAddressRow(QTreeWidgetItem *parent, const QString &label,
                                   const QString &addr, const QString &length);
    QTreeWidgetItem *addChildRowReal(QTreeWidgetItem *parent, const QString &label, double value,
                                     const QString &unit);
    QTreeWidgetItem *addChildRowNumber(QTreeWidgetItem *parent, const QString &label, int value);
    void addAddrBlock(QTreeWidgetItem *parent, const KnxObjPair_S &pair, bool withValue);
    // Announces an address of the panel's protocol to the group-address list
    // (KNX with the length given, RS485 without one); an empty text or one
    // that is no address is not announced.
    void collectGroupAddress(const QString &addr, const QString &length);
    // The name of a stored KNX length code as the list keeps it, full or
    // short (see knxcodes.h); empty for a code that names no length.
    static QString objectLength(int code, bool full = false);

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void rebuild(QGraphicsItem *item);
    void rebuildPending();
    // Measures the captions and values listed.
    void measureRows();
    // The caption column as wide as its longest caption, as far as the
    // values keep their room beside it.
    void fitCaptionColumn();
    int captionMargin() const;
    // Caption column and the values' room of the widest rows any control has.
    int widestRowsOfEveryKind();
    // Whether the cell shows less than its whole text.
    bool isCut(const QModelIndex &index) const;
    void installDelegate(QAbstractItemDelegate *delegate);
    bool isKnx() const;

    // The top rows "name" and "coordinates" with "x" and "y".
    void addHead(const QString &name, const QPointF &pos, bool editable);
    void addSwitchRows(const Switch_S &r);
    void addDimmingRows(const Dimming_S &r);
    void addCurtainRows(const Curtain_S &r);
    void addSceneRows(const Scene_S &r);
    void addCustomRows(const Customize_S &r);
    void addAirMeterRows(const AirMeter_S &r);
    void addRgbRows(const Rgb_knx &r);
    void addCurtainButtonRows(const CurtainNode_S &node);
    // Whole-page controls (fullpagerows.cpp).
    void addThermostatRows(const Thermostat_S &r);
    void addAirConditionerRows(const Aircondiction &r);
    void addBgMusicRows(const Background_Music &r);
    void addObjectRows(QTreeWidgetItem *parent, const KnxObj_S &obj, bool withValue);

    QGraphicsItem *m_item = nullptr;
    QPointer<QObject> m_itemGuard;   // the listed item as an object, when it is one
    bool m_itemIsObject = false;
    QMetaObject::Connection m_itemGone;

    int m_rowsWidth = 0;             // caption column and the values' room, of every kind
    int m_widthLimit = 0;
    int m_captionNeed = 0;           // the longest caption listed
    int m_valueNeed = 0;             // the values' room
    bool m_filling = false;          // rows are being built: item changes are no edits
    int m_editDepth = 0;             // inside the report of an edit
    bool m_rebuildQueued = false;
    bool m_pendingValid = false;
    QGraphicsItem *m_pendingItem = nullptr;
    QPointer<QObject> m_pendingGuard;
    bool m_pendingIsObject = false;
};
