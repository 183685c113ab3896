#pragma once

// Cell editors of the switch, dimming, curtain, scene and RGB rows, chosen by
// the row's caption and the panel's protocol. Writing "2 buttons" or
// "3 buttons" into an RS485 "button type" cell also sets the curtain button
// type (through Button2 / Button3).

#include "model/records.h"
#include "properties/celldelegate.h"

class TreeDelegate : public CellDelegate
{
    Q_OBJECT
public:
    // extent: the size the listed control takes on the page (picture and
    // label), which bounds its x and y; invalid for the catalogue's item size.
    TreeDelegate(QObject *parent, Panel_S panel, const QSizeF &extent = QSizeF());

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    enum class Editor {
        None,
        X,
        Y,
        Name,
        Rs485Address,
        Status,           // "close", "open"
        CurtainStatus,    // "close", ("stop",) "open" by the curtain button type
        Data,             // 0..65535
        Rs485ButtonType,  // "2 buttons", "3 buttons"; sets the curtain button type
        Mode,             // "Dimming absolutely", "Dimming actively"
        Length,           // "1 Bit" .. "2 Byte"
        KnxAddress,
        Time,             // the dimmer's interval period, 1..10
        LongPress,        // "disable", "enable"
        KnxButtonType,    // "2 buttons", "3 buttons"
        Value,            // the scene number, 0..63
        SaveScene         // "disable", "enable"
    };
    // The editor of a row with this caption on the delegate's panel.
    Editor editorFor(const QString &caption) const;

signals:
    void Button2();
    void Button3();

public slots:
    void setButton2();
    void setButton3();

private:
    QStringList itemsOf(Editor editor) const;

    Panel_S m_panel;
    QSizeF m_extent;
};
