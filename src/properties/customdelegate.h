#pragma once

// Cell editors of the custom telegram rows: on KNX panels the telegrams'
// group addresses, lengths and values and their number; on RS485 panels the
// device address and function code. Keeps a copy of the control's record
// taken when the rows were built, for the value ranges of the telegrams.

#include "model/records.h"
#include "properties/celldelegate.h"

#include <QPair>

class CustomDelegate : public CellDelegate
{
    Q_OBJECT
public:
    // extent as TreeDelegate takes it.
    CustomDelegate(QObject *parent, Panel_S panel, const Customize_S &record,
                   const QSizeF &extent = QSizeF());

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // Range of a telegram value of the length code.
    static QPair<int, int> valueRange(int lengthCode);

private:
    // Telegrams shown: the record's count, at most the telegrams it holds.
    int shownTelegrams() const;
    bool isKnx() const;
    bool isRs485() const;

    Panel_S m_panel;
    Customize_S m_record;
    QSizeF m_extent;
};
