#pragma once

// The KNX "Group addr. select" dialog: a group address dropped on a control
// asks which of the control's objects takes it. Switch, dimming, curtain,
// scene and custom controls get a table of their objects; the full-page
// controls get their object panel. "ok" writes the dropped address (and for
// most objects its length) into the item's record and tells the item, which
// marks the project changed; "cancel" leaves the record as it was. A length
// none of the nine binds nothing: "ok" says so and leaves the record as it was.
// An object of a fixed length that the dropped length does not match binds
// only when the installer confirms it; "No" keeps the dialog open.

#include "model/records.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class AcPageAddrWidget;
class AirMeterAddrWidget;
class BgMusicAddrWidget;
class NodeUI;
class QGraphicsItem;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class RgbAddrWidget;
class ThermostatAddrWidget;

class GroupAddrSelectDialog : public QDialog
{
    Q_OBJECT
public:
    // item: the control the text was dropped on; text: address;length;name.
    GroupAddrSelectDialog(QGraphicsItem *item, const QString &text);
    ~GroupAddrSelectDialog() override;

    // Whether a dropped text may bind: its first field, "." read as "/", is a
    // KNX group address other than "0/0/0".
    static bool acceptsText(const QString &text);

    // Whether the dropped text's length (field 1) is one of the nine KNX
    // data lengths; a row of any other length binds to no object.
    static bool knowsLength(const QString &text);
    // Tells the installer that the panel cannot take the length of the address.
    static void refuseLength(const QString &addr, const QString &length);

    // KNX data-length code of a length text; 0 for a text that names none.
    static int lengthCode(const QString &text);
    // Name of a KNX data-length code; "1 Bit" for a code outside 0..8.
    static QString lengthText(int code);

    // Graphics-item type code of the control (0 for a type without objects).
    int getParentType() const { return m_type; }

    // The label's text, in red when marked, black otherwise.
    static void setLabelText(QLabel *label, const QString &text, bool marked);

public slots:
    void sToSetAddrParameter();
    void sOkBtnClick();
    void sCancelBtnClick();

private:
    struct ObjectRow {
        QRadioButton *radio = nullptr;
        QLabel *addr = nullptr;
        QLabel *length = nullptr;
    };

    bool isSmallControl() const;
    void buildObjectRows(const QStringList &captions);
    void buildPanel();
    void markRow(int chosen);
    // What a row shows: the record's address, and the length label text and
    // colour of a row that is chosen or not.
    QString recordAddr(int row) const;
    QString lengthLabelText(int row, bool chosen, bool *red) const;
    // The length code that binding a row writes.
    int boundLengthCode(int row) const;
    bool bindRow(int row);
    bool bindPanelObject();
    // The fixed length code of the chosen object, -1 when it has none.
    int chosenFixedLength() const;
    // The caption of the chosen object.
    QString chosenCaption() const;
    // Whether the dropped length suits the chosen object, or the installer
    // wants it bound anyway.
    bool confirmLength();

    QPointer<NodeUI> m_item;
    QList<ObjectRow> m_objects;
    QString m_addr;
    QString m_length;
    QVBoxLayout *m_layout = nullptr;
    ThermostatAddrWidget *m_thermostatPanel = nullptr;
    AirMeterAddrWidget *m_airMeterPanel = nullptr;
    AcPageAddrWidget *m_acPanel = nullptr;
    BgMusicAddrWidget *m_bgMusicPanel = nullptr;
    RgbAddrWidget *m_rgbPanel = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    int m_type = 0;
    // The thermostat panel reads this copy: it cannot outlive the dialog.
    Thermostat_S m_thermostat;
};
