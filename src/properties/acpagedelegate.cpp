/*
 * Gives the rows of a KNX air conditioner their cell editors. A row's kind is not stored anywhere:
 * it is found by matching the row's caption, and for some kinds its parent's caption, against
 * translated texts. Creating, filling and writing back an editor each work the kind out again from
 * the index, so both captions must stay the same while an editor is open. The entries of a send
 * value and the range of an object value also depend on the group or on a neighbouring row.
 */
#include "properties/acpagedelegate.h"

#include "model/addressrules.h"
#include "properties/celleditors.h"
#include "properties/hvaceditdelegate.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace celleditors;

namespace {

using E = AcPageDelegate::Editor;

// The caption of the row's parent; empty for a top-level row.
QString groupOf(const QModelIndex &index)
{
    // The parent of a top-level row is an invalid index; its sibling is invalid too and yields no
    // data, hence the empty text.
    return index.parent().sibling(index.parent().row(), 0).data(Qt::DisplayRole).toString();
}

// Has to cover the kinds createEditor gives a spin box: setModelData writes a spin box back only
// for a kind listed here.
bool isSpinKind(E kind)
{
    return kind == E::IntervalTime || kind == E::Correction || kind == E::FanSpeedValue
        || kind == E::ModeValue || kind == E::ObjectValue;
}

// The kinds that reach createEditor's default branch; one left out here would open as a combo box
// whose choice is not written back.
bool isComboKind(E kind)
{
    return kind == E::Unit || kind == E::AutoSwitching || kind == E::TemperatureGetting
        || kind == E::TemperatureMode || kind == E::SendValue || kind == E::Length;
}

// The cell text up to the unit that starts with `unit`.
QString beforeUnit(const QString &text, QChar unit)
{
    // "30s" cut at 's' gives "30", and "-5*0.1(℃)" cut at '*' gives "-5". A text without the unit
    // comes back whole, so the bare number setModelData writes can be read as well.
    return text.section(unit, 0, 0);
}

} // namespace

AcPageDelegate::AcPageDelegate(QObject *parent, const Panel_S &panel)
    : CellDelegate(parent), m_panel(panel)
{
}

// The order of the tests matters. Whole captions go first, so "temperature value getting:" is
// settled before the looser search for "value". A "mode" value in the group "Mode setting" also
// meets the ObjectValue rule further down, and gets the fixed byte range only because ModeValue is
// tested earlier.
AcPageDelegate::Editor AcPageDelegate::editorFor(const QString &caption, const QString &group) const
{
    if (caption == tr("unit:"))
        return Editor::Unit;
    if (caption == tr("auto switching:"))
        return Editor::AutoSwitching;
    if (caption == tr("interval time:"))
        return Editor::IntervalTime;
    if (caption == tr("temperature value getting:"))
        return Editor::TemperatureGetting;
    if (caption == tr("correction:"))
        return Editor::Correction;
    if (caption == tr("mode:"))
        return Editor::TemperatureMode;
    if (caption == tr("send value setting:"))
        return Editor::SendValue;
    const bool value = caption.contains(tr("value"));
    if (value && caption.contains(tr("fanspeed")) && group.contains(tr("Fanspeed setting")))
        return Editor::FanSpeedValue;
    if (value && caption.contains(tr("mode")) && group.contains(tr("Mode setting")))
        return Editor::ModeValue;
    if (caption.contains(tr("group addr")))
        return Editor::Address;
    if (caption.contains(tr("length")))
        return Editor::Length;
    // The search is case sensitive: the group needs "Mode" with a capital, and the colon in
    // "value:" is part of the match, so "feedback value:" fits too.
    if (group.contains(tr("Mode")) && group.contains(tr("setting")) && caption.contains(tr("value:")))
        return Editor::ObjectValue;
    return Editor::None;
}

int AcPageDelegate::lengthMaxValue(const QString &length)
{
    return HvacEditDelegate::lengthMaxValue(length);
}

QStringList AcPageDelegate::itemsOf(Editor editor, const QString &group) const
{
    switch (editor) {
    case Editor::Unit:
        return {tr("Centigrade(℃)"), tr("Fahrenheit(℉)")};
    case Editor::AutoSwitching:
        return {tr("No"), tr("Yes")};
    case Editor::TemperatureGetting:
        return {tr("knx bus"), tr("internal sensor")};
    case Editor::TemperatureMode:
        return {tr("mode 1"), tr("mode 2"), tr("mode 3")};
    // The same caption offers different entries by group; a group that matches none of the three
    // leaves the combo box empty.
    case Editor::SendValue:
        if (group.contains(tr("Power setting")))
            return {tr("on/off=1/0"), tr("on/off=0/1")};
        if (group.contains(tr("Fanspeed setting")))
            return {tr("Fixed value"), tr("Custom(value)"), tr("Custom(range)")};
        if (group.contains(tr("Mode setting")))
            return {tr("default(1 byte)"), tr("custom(1 byte)"), tr("custom")};
        return {};
    case Editor::Length:
        return propertytexts::shortLengthNames();
    default:
        return {};
    }
}

// Finds the length by fixed position among the siblings: "value:" is row 2 and uses row 1,
// "feedback value:" is row 5 and uses row 4. Adding or moving rows in the group would make it read
// the wrong cell. A length of "1 Bit" gives 1; an unknown text gives 0, which leaves the spin box
// nothing but 0.
int AcPageDelegate::objectValueMax(const QModelIndex &index) const
{
    // group addr., length:, value:, feedback group addr., feedback length:, feedback value:
    const int lengthRow = captionOf(index) == tr("feedback value:") ? 4 : 1;
    return lengthMaxValue(index.model()->index(lengthRow, 1, index.parent()).data().toString());
}

QWidget *AcPageDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    const QString group = groupOf(index);
    const Editor kind = editorFor(captionOf(index), group);
    qCDebug(lcProperties) << "air-conditioner editor for" << captionOf(index) << int(kind);
    switch (kind) {
    case Editor::None:
        return nullptr;
    case Editor::IntervalTime: {
        QSpinBox *spin = newSpin(parent, 10, 300);
        spin->setSuffix(QStringLiteral("s"));
        return spin;
    }
    case Editor::Correction: {
        // Counted in tenths, so -50 to 50 means -5.0 to 5.0 degrees, and 15 stands for 1.5.
        QSpinBox *spin = newSpin(parent, -50, 50);
        spin->setSuffix(QStringLiteral("*0.1(℃)"));
        return spin;
    }
    case Editor::FanSpeedValue:
    case Editor::ModeValue:
        return newSpin(parent, 0, 255);
    case Editor::ObjectValue:
        return newSpin(parent, 0, objectValueMax(index));
    case Editor::Address:
        return newLineEdit(parent, &addressrules::newKnxAddressValidator);
    default: {
        QComboBox *combo = newCombo(parent, itemsOf(kind, group));
        // findText returns -1 for a text that is not in the list; qMax then selects the first
        // entry.
        combo->setCurrentIndex(qMax(0, combo->findText(cellText(index), Qt::MatchExactly
                                                                           | Qt::MatchCaseSensitive)));
        return combo;
    }
    }
}

void AcPageDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index), groupOf(index));
    const QString text = cellText(index);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    // The two kinds shown with a unit come before the general spin box case, which includes them
    // as well but would pass the text on with its unit. A cast that does not fit gives null, so an
    // editor of another type is left untouched.
    if (spin && kind == Editor::IntervalTime)
        loadSpin(spin, beforeUnit(text, QLatin1Char('s')));
    else if (spin && kind == Editor::Correction)
        loadSpin(spin, beforeUnit(text, QLatin1Char('*')));
    else if (spin && isSpinKind(kind))
        loadSpin(spin, text);
    else if (combo && isComboKind(kind))
        loadCombo(combo, text);
    else if (line && kind == Editor::Address)
        line->setText(text);
}

void AcPageDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index), groupOf(index));
    auto *spin = qobject_cast<QSpinBox *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (spin && isSpinKind(kind))
        writeSpin(spin, model, index);   // the bare number, without a unit
    else if (combo && isComboKind(kind))
        writeCombo(combo, model, index);
    else if (line && kind == Editor::Address)
        writeText(model, index, addressrules::knxWriteBack(line->text()));
}
