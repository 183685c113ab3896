/*
 * Opens, loads and reads back the value editors of the thermostat rows that ViewTree lists. The
 * three delegate calls each work out the editor kind afresh from the row's translated caption, so
 * no state is kept between them. createEditor() builds the widget for that kind, setEditorData()
 * loads the row's text and setModelData() stores the result. The two later calls also check the
 * widget's class and leave a widget that does not suit the kind alone. itemsOf() and optionIndex()
 * must keep the same order of options, because combos are set by index.
 */
#include "properties/hvaceditdelegate.h"

#include "model/addressrules.h"
#include "properties/celleditors.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <iterator>

using namespace celleditors;

namespace {

// Source texts only: editorFor() translates them when it compares. The context named here must
// stay the class name, or tr() finds no translation for them.
const char *const kSetpointCaptions[] = {
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Cooling comfort"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Cooling standby"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Cooling night"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Cooling protection"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Heating comfort"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Heating standby"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Heating night"),
    QT_TRANSLATE_NOOP("HvacEditDelegate", "Heating protection")};

// The shown length of the value's block: the second row under its parent.
QString blockLength(const QModelIndex &index)
{
    // ViewTree::addObjectRows() adds address, length and value in this order, so row 1, column 1
    // holds the length. Another row order there would give the value editor a wrong range.
    return index.model()->index(1, 1, index.parent()).data(Qt::DisplayRole).toString();
}

using E = HvacEditDelegate::Editor;

// Address and Addr share one editor and one way of storing.
bool isLineKind(E kind)
{
    return kind == E::Address || kind == E::Addr;
}

bool isComboKind(E kind)
{
    // Counts by exclusion, like the default branch of createEditor(): a kind added to the enum is
    // a combo unless it is excluded here and given its own case there.
    return kind != E::None && kind != E::IntervalTime && kind != E::Setpoint && kind != E::Value
        && !isLineKind(kind);
}

} // namespace

HvacEditDelegate::HvacEditDelegate(QObject *parent) : CellDelegate(parent) {}

HvacEditDelegate::~HvacEditDelegate() = default;

// Compares translated texts, so the captions translated in the tree's code and in this class must
// agree in each language. Exact captions are tested before the looser "contains" rules, so a
// translation that happens to include the word for length or value still gets its own editor.
HvacEditDelegate::Editor HvacEditDelegate::editorFor(const QString &caption) const
{
    if (caption == tr("Address"))
        return Editor::Address;
    if (caption == tr("System type"))
        return Editor::SystemType;
    if (caption == tr("Unit"))
        return Editor::Unit;
    if (caption == tr("Auto switching"))
        return Editor::AutoSwitching;
    if (caption == tr("Interval time"))
        return Editor::IntervalTime;
    if (caption == tr("Type to show"))
        return Editor::TypeToShow;
    if (caption == tr("Cooling/Heating state"))
        return Editor::CoolingHeatingState;
    if (caption == tr("Mode state"))
        return Editor::ModeState;
    if (caption == tr("Addr."))
        return Editor::Addr;
    // Both spellings are tested because contains() is case sensitive here.
    if (caption.contains(tr("length")) || caption.contains(tr("Length")))
        return Editor::Length;
    if (caption.contains(tr("value")) || caption.contains(tr("Value")))
        return Editor::Value;
    for (const char *setpoint : kSetpointCaptions) {
        if (caption == tr(setpoint))
            return Editor::Setpoint;
    }
    if (caption.contains(tr("Share object")))
        return Editor::ShareObject;
    // A caption without a rule, such as "Setting", gets no editor.
    return Editor::None;
}

// The position of a text in its list is the index optionIndex() returns for it, for example
// "Outdoor" at 1 in both. Change the two together.
QStringList HvacEditDelegate::itemsOf(Editor editor) const
{
    switch (editor) {
    case Editor::SystemType:
        return {tr("Cooling"), tr("Heating"), tr("Cooling and Heating")};
    case Editor::Unit:
        return {tr("Fahrenheit(℉)"), tr("Celsius(℃)")};
    case Editor::AutoSwitching:
        return {tr("Disable"), tr("Enable")};
    case Editor::TypeToShow:
        return {tr("Indoor"), tr("Outdoor")};
    case Editor::CoolingHeatingState:
        return {tr("Cooling"), tr("Heating")};
    case Editor::ModeState:
        return {tr("Comfort"), tr("Standby"), tr("Night"), tr("Protection")};
    case Editor::Length:
        return propertytexts::shortLengthNames();
    case Editor::ShareObject:
        return {tr("No"), tr("Yes")};
    default:
        return {};
    }
}

int HvacEditDelegate::lengthMaxValue(const QString &length)
{
    // indexOf() gives -1 for an unknown text, which must not reach getMaxValue() as a code.
    const int code = int(propertytexts::shortLengthNames().indexOf(length));
    return code >= 0 ? propertytexts::getMaxValue(code) : 0;
}

// Works from the text alone, without the editor kind, so a text shared by two lists needs the same
// index in both: "Heating" is 1 for the system type and for the cooling/heating state.
int HvacEditDelegate::optionIndex(const QString &text) const
{
    const QStringList lengths = propertytexts::shortLengthNames();
    if (const int code = int(lengths.indexOf(text)); code >= 0)
        return code;
    static const struct {
        const char *text;
        int index;
    } exactBefore[] = {{QT_TR_NOOP("Disable"), 0}, {QT_TR_NOOP("Enable"), 1},
                       {QT_TR_NOOP("Cooling"), 0}, {QT_TR_NOOP("Heating"), 1},
                       {QT_TR_NOOP("Cooling and Heating"), 2}};
    // Whole texts are compared, so "Cooling and Heating" gives 2 and is not taken for "Cooling" at
    // 0.
    for (const auto &o : exactBefore) {
        if (text == tr(o.text))
            return o.index;
    }
    // The unit text carries a sign after the name, so a part of it is enough: "Celsius(℃)" gives
    // 1.
    if (text.contains(tr("Celsius")))
        return 1;
    if (text.contains(tr("Fahrenheit")))
        return 0;
    static const struct {
        const char *text;
        int index;
    } exactAfter[] = {{QT_TR_NOOP("Indoor"), 0},  {QT_TR_NOOP("Outdoor"), 1},
                      {QT_TR_NOOP("Comfort"), 0}, {QT_TR_NOOP("Standby"), 1},
                      {QT_TR_NOOP("Night"), 2},   {QT_TR_NOOP("Protection"), 3},
                      {QT_TR_NOOP("No"), 0},      {QT_TR_NOOP("Yes"), 1}};
    for (const auto &o : exactAfter) {
        if (text == tr(o.text))
            return o.index;
    }
    return 0;
}

QWidget *HvacEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    qCDebug(lcProperties) << "thermostat editor for" << captionOf(index) << int(kind);
    const QString text = cellText(index);
    switch (kind) {
    case Editor::None:
        // Without a widget the view opens no editor and the row stays as it is.
        return nullptr;
    case Editor::Address:
    case Editor::Addr: {
        QLineEdit *line = newLineEdit(parent, &addressrules::newKnxAddressValidator);
        line->setText(text);
        return line;
    }
    case Editor::IntervalTime:
        return newDecimal(parent, 0.0, 100.0, QStringLiteral("(s)"));
    case Editor::Setpoint:
        return newDecimal(parent, 0.0, 40.0, QStringLiteral("(℃)"));
    case Editor::Value:
        // The range follows the length shown at this moment: "1 Bit" allows 0 to 1, "2 Byte" 0 to
        // 65535. An unknown length leaves only 0.
        return newSpin(parent, 0, lengthMaxValue(blockLength(index)));
    default: {
        QComboBox *combo = newCombo(parent, itemsOf(kind));
        combo->setCurrentIndex(optionIndex(text));
        return combo;
    }
    }
}

void HvacEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    const QString text = cellText(index);
    // At most one of these casts succeeds, as the four classes do not derive from each other; the
    // others give null and their branches are skipped.
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *decimal = qobject_cast<QDoubleSpinBox *>(editor);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (line && isLineKind(kind)) {
        line->setText(text);
    } else if (decimal && (kind == Editor::IntervalTime || kind == Editor::Setpoint)) {
        loadDecimal(decimal, text);
    } else if (spin && kind == Editor::Value) {
        loadSpin(spin, text);
    } else if (combo && kind == Editor::Unit) {
        // "Celsius" or "Fahrenheit" with its sign, as the row joins them.
        const bool known = text.contains(tr("Celsius")) || text.contains(tr("Fahrenheit"));
        // optionIndex() returns 0 for an unknown text, which would show Fahrenheit. Index -1
        // leaves the combo without a selection instead.
        combo->setCurrentIndex(known ? optionIndex(text) : -1);
    } else if (combo && isComboKind(kind)) {
        loadCombo(combo, text);
    }
}

// Pairs widget and kind as setEditorData() does. The unit needs no branch of its own here and is
// written like the other combos.
void HvacEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const Editor kind = editorFor(captionOf(index));
    auto *line = qobject_cast<QLineEdit *>(editor);
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *decimal = qobject_cast<QDoubleSpinBox *>(editor);
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (line && isLineKind(kind)) {
        // Both address rows store a complete group address other than 0/0/0.
        writeText(model, index, addressrules::knxWriteBack(line->text()));
    } else if (decimal && (kind == Editor::IntervalTime || kind == Editor::Setpoint)) {
        writeDecimal(decimal, model, index);
    } else if (spin && kind == Editor::Value) {
        writeSpin(spin, model, index);
    } else if (combo && isComboKind(kind)) {
        writeCombo(combo, model, index);
    }
}
