#pragma once

// Cell editors of the RS485 air-conditioner rows: the name (which the project
// keeps), the mode, fan speed and status combos and the device address line
// edits. Captions are matched exactly.

#include "model/records.h"
#include "properties/celldelegate.h"

#include <QStringList>

class AircondictionDelegate : public CellDelegate
{
    Q_OBJECT
public:
    AircondictionDelegate(QObject *parent, const Panel_S &panel);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    enum class Editor { None, Name, Mode, FanSpeed, Status, Address };
    Editor editorFor(const QString &caption) const;

private:
    QStringList itemsOf(Editor editor) const;

    Panel_S m_panel;
};
