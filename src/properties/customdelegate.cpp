/*
 * Edits the rows of a custom control: its position and name on both protocols, the telegram rows
 * on KNX panels, and the address and function on RS485 panels. The row's caption selects the
 * editor in createEditor and is tested again in setEditorData and setModelData, so a new kind of
 * row has to be added to all three. The record supplies the telegram count and the lengths from
 * which the value ranges follow.
 */
#include "properties/customdelegate.h"

#include "model/addressrules.h"
#include "model/panelparameter.h"
#include "properties/celleditors.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace celleditors;

CustomDelegate::CustomDelegate(QObject *parent, Panel_S panel, const Customize_S &record,
                               const QSizeF &extent)
    : CellDelegate(parent), m_panel(panel), m_record(record), m_extent(extent)
{
    qCDebug(lcProperties) << "CustomDelegate::CustomDelegate";
}

// Relies on the codes from Length1Bit to Length1BytePercent being consecutive, as one comparison
// covers them all. Both two-byte lengths get the same range of whole numbers, and any other code
// falls back to 0 to 99.
QPair<int, int> CustomDelegate::valueRange(int lengthCode)
{
    if (lengthCode >= Length1Bit && lengthCode <= Length1BytePercent)
        return {0, propertytexts::getMaxValue(lengthCode)};
    if (lengthCode == Length2ByteSigned || lengthCode == Length2ByteFloat)
        return {-32767, 32767};
    return {0, 99};
}

// Keeps the index in createEditor inside the list: a count of 5 with 3 telegrams gives 3, and a
// negative count gives 0, so no value row is matched.
int CustomDelegate::shownTelegrams() const
{
    return qBound(0, m_record.num, int(m_record.telegrams.size()));
}

bool CustomDelegate::isKnx() const
{
    return panelProtocol(m_panel.panel_type) == PanelProtocol::Knx;
}

bool CustomDelegate::isRs485() const
{
    return panelProtocol(m_panel.panel_type) == PanelProtocol::Rs485;
}

QWidget *CustomDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    const QString caption = captionOf(index);
    qCDebug(lcProperties) << "custom editor for" << caption;
    // Panels of any other protocol get no editor at all, not even for the position and the name.
    if (!isKnx() && !isRs485())
        return nullptr;
    // The upper limit keeps the whole control on the panel: a panel 480 wide and an extent 100
    // wide allow 0 to 380. A control wider than the panel can only stand at 0.
    if (caption == QLatin1String("x"))
        return newSpin(parent, 0, maxPosition(m_panel, m_extent).x());
    if (caption == QLatin1String("y"))
        return newSpin(parent, 0, maxPosition(m_panel, m_extent).y());
    if (caption == tr("name"))
        return newLineEdit(parent);
    if (isKnx()) {
        for (int n = 1; n <= shownTelegrams(); ++n) {
            if (caption.contains(tr("value %1").arg(n))) {
                // Captions count telegrams from 1, the list from 0. The range follows the length
                // held in the record, not the text of the length row.
                const QPair<int, int> range = valueRange(m_record.telegrams.at(n - 1).length);
                return newSpin(parent, range.first, range.second);
            }
        }
        // The comparison is case-sensitive, so both spellings are tested; the address captions
        // below are handled the same way.
        if (caption.contains(tr("length")) || caption.contains(tr("Length")))
            return newCombo(parent, propertytexts::fullLengthNames());
        if (caption.contains(tr("addr")) || caption.contains(tr("Addr")))
            return newLineEdit(parent, &addressrules::newKnxAddressValidator);
        if (caption.contains(tr("number of telegram")))
            return newSpin(parent, 1, PanelParameter::getInstance()->getCustomTelegramCount());
        qCDebug(lcProperties) << "customDelegate::NULL";
        return nullptr;
    }
    if (isRs485()) {
        if (caption == tr("Address"))
            return newLineEdit(parent, &addressrules::newRs485AddressValidator);
        if (caption == tr("Function"))
            return newLineEdit(parent, &addressrules::newRs485FunctionValidator);
    }
    return nullptr;
}

void CustomDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString caption = captionOf(index);
    const QString text = cellText(index);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    // Tested before the protocol, since position and name rows are alike on both. A cell of 12.5
    // shows as 12 but stays unchosen, so it keeps its text until the user changes the box.
    if (caption == QLatin1String("x") || caption == QLatin1String("y")) {
        if (spin)
            loadSpin(spin, text);
        return;
    }
    if (caption == tr("name")) {
        if (line)
            line->setText(text);
        return;
    }
    if (isKnx()) {
        if (combo && (caption.contains(tr("length")) || caption.contains(tr("Length")))) {
            loadCombo(combo, text);
            return;
        }
        // setText does not consult the validator, so an address the validator would refuse is
        // still shown as it stands in the cell.
        if (caption.contains(tr("addr")) || caption.contains(tr("Addr"))) {
            if (line)
                line->setText(text);
        } else if (caption.contains(tr("value")) || caption.contains(tr("number of telegram"))) {
            if (spin)
                loadSpin(spin, text);
        }
        return;
    }
    if (isRs485() && line && (caption == tr("Address") || caption == tr("Function")))
        line->setText(text);
}

void CustomDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    const QString caption = captionOf(index);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (caption == QLatin1String("x") || caption == QLatin1String("y")) {
        if (spin)
            writeSpin(spin, model, index);
        return;
    }
    if (caption == tr("name")) {
        if (line) {
            qCDebug(lcProperties) << "line_editor->text()" << line->text();
            writeText(model, index, line->text());
        }
        return;
    }
    // Length, address and value are tested in the same order as in setEditorData, so a caption
    // that contains two of these words is stored by the branch that loaded it.
    if (isKnx()) {
        if (caption.contains(tr("length")) || caption.contains(tr("Length"))) {
            if (combo)
                writeCombo(combo, model, index);
        } else if (caption.contains(tr("addr")) || caption.contains(tr("Addr"))) {
            if (line)
                writeText(model, index, addressrules::knxWriteBack(line->text()));
        } else if (caption.contains(tr("value")) || caption.contains(tr("number of telegram"))) {
            if (spin)
                writeSpin(spin, model, index);
        }
        return;
    }
    // Address and function have separate write-backs to match the separate validators they were
    // created with; swapping them would apply the wrong format to the text.
    if (isRs485() && line) {
        if (caption == tr("Address"))
            writeText(model, index, addressrules::rs485WriteBack(line->text()));
        else if (caption == tr("Function"))
            writeText(model, index, addressrules::rs485FunctionWriteBack(line->text()));
    }
}
