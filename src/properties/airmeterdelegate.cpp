/*
 * Chooses, fills and writes back the cell editors of the air-meter rows. The view asks
 * createEditor for a widget, has setEditorData fill it from the cell and hands it to setModelData
 * to store the result. Each step looks the kind up again through editorFor from the caption in
 * column 0, so no editor state is kept here and the caption must stay the same while an editor is
 * open.
 */
#include "properties/airmeterdelegate.h"

#include "model/addressrules.h"
#include "properties/celleditors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace celleditors;

AirMeterDelegate::AirMeterDelegate(QObject *parent, const Panel_S &panel)
    : CellDelegate(parent), m_panel(panel)
{
}

AirMeterDelegate::Editor AirMeterDelegate::editorFor(const QString &caption) const
{
    if (caption == tr("Page Number"))
        return Editor::PageNumber;
    if (caption == tr("AQI group addr.") || caption == tr("addr."))
        return Editor::Address;
    if (caption == tr("function"))
        return Editor::Function;
    return Editor::None;
}

// writeCombo stores the chosen text, not its index, and loadCombo finds the cell's text by exact
// comparison, so a cell must hold one of these translated texts to be preselected.
QStringList AirMeterDelegate::functionNames() const
{
    // Index = function code.
    return {tr("Disable"), tr("Temperature"), tr("RH"), tr("PM2.5"), tr("VOC")};
}

QWidget *AirMeterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    switch (editorFor(captionOf(index))) {
    case Editor::PageNumber:
        return newSpin(parent, 1, AirMeterPageCount);
    case Editor::Address:
        return newLineEdit(parent, &addressrules::newKnxAddressValidator);
    case Editor::Function:
        return newCombo(parent, functionNames());
    case Editor::None:
        break;
    }
    return nullptr;
}

void AirMeterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = cellText(index);
    switch (editorFor(captionOf(index))) {
    // A cell text that is no number shows as 1, the lowest page count, and counts as unchosen, so
    // closing the editor unchanged leaves the cell alone.
    case Editor::PageNumber:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            loadSpin(spin, text);
        break;
    case Editor::Address:
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(text);
        break;
    case Editor::Function:
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            loadCombo(combo, text);
        break;
    case Editor::None:
        break;
    }
}

void AirMeterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    switch (editorFor(captionOf(index))) {
    case Editor::PageNumber:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            writeSpin(spin, model, index);
        break;
    case Editor::Address:
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            writeText(model, index, addressrules::knxWriteBack(line->text()));
        break;
    case Editor::Function:
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            writeCombo(combo, model, index);
        break;
    case Editor::None:
        break;
    }
}
