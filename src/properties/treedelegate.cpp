/*
 * Chooses, fills and reads back the cell editors of a property tree. Each step derives the editor
 * kind afresh from the row's caption and the panel's protocol through editorFor, so creating,
 * loading and committing agree as long as caption and panel stay the same. The kinds fall into
 * three groups, spin boxes, line edits and combo boxes, and the group decides how text moves
 * between cell and widget. Committing an RS485 button type also changes the curtain button type,
 * which in turn decides the positions offered by later curtain status editors.
 */
#include "properties/treedelegate.h"

#include "items/itemrules.h"
#include "model/addressrules.h"
#include "properties/celleditors.h"
#include "properties/propertytexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace celleditors;

// Keeps its own copy of the panel, so a panel type changed afterwards does not reach an existing
// delegate.
TreeDelegate::TreeDelegate(QObject *parent, Panel_S panel, const QSizeF &extent)
    : CellDelegate(parent), m_panel(panel), m_extent(extent)
{
    // The delegate listens to its own signals, so an emit in setModelData updates its state and
    // can be observed from outside as well.
    connect(this, &TreeDelegate::Button2, this, &TreeDelegate::setButton2);
    connect(this, &TreeDelegate::Button3, this, &TreeDelegate::setButton3);
}

void TreeDelegate::setButton2()
{
    // 0 stands for two buttons; itemsOf reads any other value as three.
    setCurtainButtonType(0);
}

void TreeDelegate::setButton3()
{
    setCurtainButtonType(1);
}

// Tests run from top to bottom and the first hit wins. RS485 captions must match exactly, while
// several KNX ones need only contain a word, so their order matters. A panel of any other protocol
// gets no editors.
TreeDelegate::Editor TreeDelegate::editorFor(const QString &caption) const
{
    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Rs485:
        if (caption == QLatin1String("x"))
            return Editor::X;
        if (caption == QLatin1String("y"))
            return Editor::Y;
        if (caption == tr("name"))
            return Editor::Name;
        if (caption == tr("Address"))
            return Editor::Rs485Address;
        if (caption == tr("Status"))
            return Editor::Status;
        if (caption == tr("curtain status"))
            return Editor::CurtainStatus;
        if (caption == tr("Data"))
            return Editor::Data;
        if (caption == tr("button type"))
            return Editor::Rs485ButtonType;
        if (caption == tr("Mode"))
            return Editor::Mode;
        return Editor::None;
    case PanelProtocol::Knx:
        if (caption == QLatin1String("x"))
            return Editor::X;
        if (caption == QLatin1String("y"))
            return Editor::Y;
        // Comes before the address test, so a caption containing both words gets the length list.
        // Both spellings are tried because the comparison is case sensitive.
        if (caption.contains(tr("length")) || caption.contains(tr("Length")))
            return Editor::Length;
        if (caption.contains(tr("addr")) || caption.contains(tr("Addr")))
            return Editor::KnxAddress;
        if (caption.contains(tr("time")))
            return Editor::Time;
        if (caption == tr("long press function"))
            return Editor::LongPress;
        if (caption == tr("button type"))
            return Editor::KnxButtonType;
        // A substring test placed ahead of the exact ones below, so a caption containing this word
        // never reaches them.
        if (caption.contains(tr("value")))
            return Editor::Value;
        if (caption == tr("save scene"))
            return Editor::SaveScene;
        if (caption == tr("name"))
            return Editor::Name;
        return Editor::None;
    case PanelProtocol::Other:
        break;
    }
    return Editor::None;
}

// Each list is in code order, with the text of code 0 first. Kinds that are not edited with a
// combo box give an empty list.
QStringList TreeDelegate::itemsOf(Editor editor) const
{
    switch (editor) {
    case Editor::Status:
        return {tr("close"), tr("open")};
    case Editor::CurtainStatus:
        // Read each time an editor opens, so "stop" appears or disappears after the button type
        // was changed.
        return propertytexts::curtainPositions(curtainButtonType() != 0);
    case Editor::Rs485ButtonType:
    case Editor::KnxButtonType:
        return {tr("2 buttons"), tr("3 buttons")};
    case Editor::Mode:
        return {tr("Dimming absolutely"), tr("Dimming actively")};
    case Editor::Length:
        return propertytexts::shortLengthNames();
    case Editor::LongPress:
    case Editor::SaveScene:
        return {tr("disable"), tr("enable")};
    default:
        return {};
    }
}

QWidget *TreeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    const Editor editor = editorFor(captionOf(index));
    switch (editor) {
    case Editor::None:
        // A null editor tells the view that the cell cannot be edited.
        return nullptr;
    case Editor::X:
    case Editor::Y: {
        // The limit depends on both the panel and the control's size, so it is worked out for each
        // editor.
        const QPoint maximum = maxPosition(m_panel, m_extent);
        return newSpin(parent, 0, editor == Editor::X ? maximum.x() : maximum.y());
    }
    case Editor::Name:
        return newLineEdit(parent);
    case Editor::Rs485Address:
        return newLineEdit(parent, &addressrules::newRs485AddressValidator);
    case Editor::KnxAddress:
        return newLineEdit(parent, &addressrules::newKnxAddressValidator);
    case Editor::Data:
        return newSpin(parent, 0, 65535);
    case Editor::Time:   // the dimmer's interval period
        return newSpin(parent, itemrules::DimmingIntervalMin, itemrules::DimmingIntervalMax);
    case Editor::Value:  // the scene number
        return newSpin(parent, 0, itemrules::SceneValueMax);
    default:
        // Takes every remaining kind, so a new one without a case of its own becomes a combo box
        // and needs its texts in itemsOf.
        return newCombo(parent, itemsOf(editor));
    }
}

namespace {

// Together with isLineKind this must agree with the widgets made in createEditor: a kind in
// neither group, other than None, is handled as a combo box when loading and saving.
bool isSpinKind(TreeDelegate::Editor kind)
{
    using E = TreeDelegate::Editor;
    return kind == E::X || kind == E::Y || kind == E::Data || kind == E::Time || kind == E::Value;
}

bool isLineKind(TreeDelegate::Editor kind)
{
    using E = TreeDelegate::Editor;
    return kind == E::Name || kind == E::Rs485Address || kind == E::KnxAddress;
}

} // namespace

void TreeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    const QString text = cellText(index);
    // At most one of these casts succeeds; the others give null. Requiring the widget and the kind
    // to fit means a mismatched pair is left untouched.
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (spin && isSpinKind(kind))
        loadSpin(spin, text);
    else if (line && isLineKind(kind))
        line->setText(text);
    else if (combo && kind != Editor::None && !isSpinKind(kind) && !isLineKind(kind))
        loadCombo(combo, text);
}

// Addresses pass through the write-back function of their protocol before they reach the model,
// while a name is written as typed.
void TreeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (spin && isSpinKind(kind)) {
        writeSpin(spin, model, index);
    } else if (line && kind == Editor::KnxAddress) {
        writeText(model, index, addressrules::knxWriteBack(line->text()));
    } else if (line && kind == Editor::Rs485Address) {
        writeText(model, index, addressrules::rs485WriteBack(line->text()));
    } else if (line && kind == Editor::Name) {
        writeText(model, index, line->text());
    } else if (combo && kind != Editor::None && !isSpinKind(kind) && !isLineKind(kind)) {
        // Limited to RS485: the KNX button type offers the same two texts but leaves the curtain
        // button type alone. A combo box without a selection emits nothing.
        if (kind == Editor::Rs485ButtonType && combo->currentIndex() >= 0) {
            // Every commit sets the curtain button type, an unchanged one too.
            if (combo->currentText() == tr("2 buttons"))
                emit const_cast<TreeDelegate *>(this)->Button2();
            // The cast is needed because this method is const and the signals are not.
            if (combo->currentText() == tr("3 buttons"))
                emit const_cast<TreeDelegate *>(this)->Button3();
        }
        // Written after the signals, so the new button type is already in force when the model
        // reports the change.
        writeCombo(combo, model, index);
    }
}
