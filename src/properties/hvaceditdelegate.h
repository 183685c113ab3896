#pragma once

// Cell editors of the thermostat rows, chosen by the row's caption: option
// combos, the decimal boxes of the interval and the setpoints, the group
// address line edits and the length and value of each address object. A
// value editor ranges up to the largest value of the length its block shows.

#include "properties/celldelegate.h"

#include <QStringList>

class HvacEditDelegate : public CellDelegate
{
    Q_OBJECT
public:
    explicit HvacEditDelegate(QObject *parent = nullptr);
    ~HvacEditDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The largest value of a KNX length ("1 Bit" 1 .. "2 Byte" 65535); 0 for
    // any other text.
    static int lengthMaxValue(const QString &length);
    // The combo index of an option text (the code the row shows); 0 for an
    // unknown text.
    int optionIndex(const QString &text) const;

    enum class Editor {
        None,
        Address,          // "Address"
        SystemType,
        Unit,
        AutoSwitching,
        IntervalTime,
        TypeToShow,
        CoolingHeatingState,
        ModeState,
        Addr,             // "Addr."
        Length,
        Value,
        Setpoint,
        ShareObject
    };
    // The editor of a row with this caption; the first rule that applies.
    Editor editorFor(const QString &caption) const;

private:
    QStringList itemsOf(Editor editor) const;
};
