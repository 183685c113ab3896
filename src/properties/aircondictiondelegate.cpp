/*
 * Supplies the cell editors for air conditioner rows with RS485 addresses, choosing them by the
 * row's translated caption alone. The kind is worked out afresh when an editor is created, filled
 * and written back, so nothing is remembered between these calls. Names and addresses use a line
 * edit, the remaining kinds a combo box with a fixed list.
 */
#include "properties/aircondictiondelegate.h"

#include "model/addressrules.h"
#include "properties/celleditors.h"

#include <QComboBox>
#include <QLineEdit>

using namespace celleditors;

AircondictionDelegate::AircondictionDelegate(QObject *parent, const Panel_S &panel)
    : CellDelegate(parent), m_panel(panel)
{
}

// Captions are compared whole, so "mode" does not catch "mode addr", and the order of the tests is
// free as long as the translations stay distinct.
AircondictionDelegate::Editor AircondictionDelegate::editorFor(const QString &caption) const
{
    if (caption == tr("name"))
        return Editor::Name;
    if (caption == tr("mode"))
        return Editor::Mode;
    if (caption == tr("Fan speed"))
        return Editor::FanSpeed;
    if (caption == tr("status"))
        return Editor::Status;
    if (caption == tr("mode addr") || caption == tr("speed addr") || caption == tr("status addr")
        || caption == tr("temperature addr"))
        return Editor::Address;
    return Editor::None;
}

QStringList AircondictionDelegate::itemsOf(Editor editor) const
{
    // Index = the code the row shows.
    switch (editor) {
    case Editor::Mode:
        // New entries belong at the end: "dehumidity" is code 2 here, and one put before it would
        // shift it to 3.
        return {tr("cool"), tr("heat"), tr("dehumidity"), tr("fan")};
    case Editor::FanSpeed:
        return {tr("high"), tr("middle"), tr("low"), tr("auto")};
    case Editor::Status:
        return {tr("close"), tr("open")};
    default:
        return {};
    }
}

QWidget *AircondictionDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    switch (kind) {
    case Editor::None:
        return nullptr;
    case Editor::Name:
        return newLineEdit(parent);
    case Editor::Address:
        return newLineEdit(parent, &addressrules::newRs485AddressValidator);
    // Mode, FanSpeed and Status arrive here. A kind added to the enum would too, with an empty
    // list until itemsOf knows it.
    default:
        return newCombo(parent, itemsOf(kind));
    }
}

void AircondictionDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && (kind == Editor::Address || kind == Editor::Name))
        line->setText(cellText(index));
    else if (combo && kind != Editor::None && kind != Editor::Address)
        loadCombo(combo, cellText(index));
}

void AircondictionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    // An address passes through rs485WriteBack before it is stored, while a name is stored just as
    // typed.
    if (line && kind == Editor::Address)
        writeText(model, index, addressrules::rs485WriteBack(line->text()));
    else if (line && kind == Editor::Name)
        writeText(model, index, line->text());
    else if (combo && kind != Editor::None && kind != Editor::Address)
        writeCombo(combo, model, index);
}
