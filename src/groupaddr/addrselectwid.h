#pragma once

// The RS485 "Addr. select" dialog: an address dropped on a control of an
// RS485 page asks which of the control's RS485 address objects takes it.
// "ok" writes the address only (no function code, data value or other field)
// and tells the item, which marks the project changed; "cancel" writes
// nothing.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class NodeUI;
class QGraphicsItem;
class QLabel;
class QPushButton;
class QRadioButton;

class AddrSelectWid : public QDialog
{
    Q_OBJECT
public:
    // item: the control the text was dropped on; text: address;name.
    AddrSelectWid(QGraphicsItem *item, const QString &text);
    ~AddrSelectWid() override;

    // Whether a dropped text may bind: its first field, "." read as "/", is an
    // RS485 address.
    static bool acceptsText(const QString &text);

    // Marks object `index` as chosen: its label shows the dropped address in
    // red, every other label its record's address in black (air conditioner
    // and background music).
    void selectObject(int index);

public slots:
    void sOkBtnClick();
    void sCancelBtnClick();
    void sRadioButtonChanged();

private:
    // The record's address of object `index`.
    QString recordAddr(int index) const;
    bool bind(int index);

    QString m_addr;
    QPointer<NodeUI> m_item;
    QList<QPair<QRadioButton *, QLabel *>> m_objects;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    int m_type = 0;
};
