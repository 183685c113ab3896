#pragma once

// Cell editors of the KNX air-conditioner rows, chosen by the row's caption
// and, for the send values and the value rows, by the caption of the group
// the row stands in. A mode object's value ranges up to the largest value of
// the length its group shows.

#include "model/records.h"
#include "properties/celldelegate.h"

#include <QStringList>

class AcPageDelegate : public CellDelegate
{
    Q_OBJECT
public:
    AcPageDelegate(QObject *parent, const Panel_S &panel);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    enum class Editor {
        None,
        Unit,
        AutoSwitching,
        IntervalTime,     // seconds, written without the unit
        TemperatureGetting,
        Correction,       // tenths of a degree, written without the unit
        TemperatureMode,
        SendValue,        // items by the group
        FanSpeedValue,
        ModeValue,
        Address,
        Length,
        ObjectValue       // a mode object's value, up to its length's maximum
    };
    // The editor of the row; the first rule that applies.
    Editor editorFor(const QString &caption, const QString &group) const;
    // The largest value of a KNX length ("1 Bit" 1 .. "2 Byte" 65535); 0 for
    // any other text.
    static int lengthMaxValue(const QString &length);

private:
    QStringList itemsOf(Editor editor, const QString &group) const;
    // The maximum of a mode object's value row: the largest value of the
    // length its group shows for it.
    int objectValueMax(const QModelIndex &index) const;

    Panel_S m_panel;
};
