#pragma once

// Cell editors of the air-meter rows: the number of meter pages, the group
// addresses and each function's sensor. Captions are matched exactly.

#include "model/records.h"
#include "properties/celldelegate.h"

class AirMeterDelegate : public CellDelegate
{
    Q_OBJECT
public:
    AirMeterDelegate(QObject *parent, const Panel_S &panel);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    enum class Editor { None, PageNumber, Address, Function };
    Editor editorFor(const QString &caption) const;
    QStringList functionNames() const;

    Panel_S m_panel;
};
