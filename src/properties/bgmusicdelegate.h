#pragma once

// Cell editors of the background-music rows. On KNX panels: the group
// address line edits and each object's send-value combo (by the group the
// row stands in); on RS485 panels: the name, the volume, the player's option
// combos and the device address line edits.

#include "model/records.h"
#include "properties/celldelegate.h"

#include <QStringList>

class BgMusicDelegate : public CellDelegate
{
    Q_OBJECT
public:
    BgMusicDelegate(QObject *parent, Panel_S panel);
    ~BgMusicDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The position of an option text in its editor list; 0 for any other text.
    int optionValue(const QString &text) const;

    enum class Editor {
        None,
        KnxAddress,
        PowerSendValue,
        PlayStopSendValue,
        ModeSendValue,
        SourceSendValue,
        PreNextSendValue,
        Volume,
        Mode,
        AudioSource,
        Status,
        PlayStatus,
        Rs485Address,
        Name
    };
    Editor editorFor(const QString &caption, const QString &group) const;

    Panel_S panel;

private:
    QStringList itemsOf(Editor editor) const;
};
