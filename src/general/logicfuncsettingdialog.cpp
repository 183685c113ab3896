/*
 * Edits a list of logic functions through a single set of widgets that shows one entry at a time.
 * When the selector moves, the widgets are stored into the entry being left, that entry is
 * checked, and the new one is loaded. current_index names the entry the widgets hold, while
 * deleting and returning alter how a selector change is handled. Storing comes before checking
 * throughout, because the checks read the list and not the widgets.
 */
#include "general/logicfuncsettingdialog.h"
#include "ui_logicfuncsettingdialog.h"

#include "general/generallog.h"
#include "items/wheelfocus.h"
#include "model/addressrules.h"
#include "model/generalparameter.h"
#include "model/notifier.h"

#include <QComboBox>
#include <QValidator>

namespace {

// At 32 entries the add button is disabled; a longer list passed to setLogicFuncList() is kept
// whole.
constexpr int MaxEntries = 32;

} // namespace

LogicFuncSettingDialog::LogicFuncSettingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LogicFuncSettingDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Logic function setting dialog"));
    wheelfocus::install(this);
    // A choice shows whole in every interface language: no box is narrower than its longest entry.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setMinimumWidth(box->sizeHint().width());
    }
    // The list is still empty here, so index 0 names no entry yet: storeEntry() ignores it, and
    // "Ok" returns without closing while the list is empty.
    current_index = 0;
    deleting = false;

    // One validator serves all four address fields; the dialog is its parent, since setValidator()
    // does not take ownership.
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    ui->lineEdit_input_A_group_addr->setValidator(validator);
    ui->lineEdit_input_B_group_addr->setValidator(validator);
    ui->lineEdit_result_is_false_group_addr->setValidator(validator);
    ui->lineEdit_result_true_group_addr->setValidator(validator);

    ui->pushButton_ok->setFocus();

    connect(ui->pushButton_ok, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_ok_clicked);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this,
            &LogicFuncSettingDialog::pushbutton_cancel_clicked);
    connect(ui->pushButton_add, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_add_clicked);
    connect(ui->pushButton_delete, &QPushButton::clicked, this,
            &LogicFuncSettingDialog::pushbutton_delete_clicked);
    connect(ui->comboBox_logic_func_list, &QComboBox::currentIndexChanged, this,
            &LogicFuncSettingDialog::combobox_logic_index_changed);
    for (QComboBox *length : {ui->comboBox_inpu_A_length, ui->comboBox_input_B_length,
                              ui->comboBox_result_is_false_length, ui->comboBox_result_true_length})
        connect(length, &QComboBox::currentIndexChanged, this, &LogicFuncSettingDialog::combobox_length_changed);
}

LogicFuncSettingDialog::~LogicFuncSettingDialog()
{
    delete ui;
}

// Each value is 2 to the power of a bit count, minus 1, for 1, 2, 4, 6, 8 and 16 bits: code 3
// gives 64 - 1 = 63. A combo box with nothing selected passes -1 and gets -1 back.
int LogicFuncSettingDialog::maximumForLength(int length)
{
    switch (length) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 15;
    case 3: return 63;
    case 4: return 255;
    case 5: return 65535;
    default: return -1;
    }
}

void LogicFuncSettingDialog::setLogicFuncList(QList<Logic_Function> list)
{
    if (list.isEmpty())
        list << GeneralParameter::defaultLogicFunction();
    logic_func_list = list;

    QComboBox *selector = ui->comboBox_logic_func_list;
    // Unblocked, a change of the selector's index would call combobox_logic_index_changed() and
    // store the old widget contents into the new list.
    const QSignalBlocker block(selector);
    while (selector->count() > 1)
        selector->removeItem(selector->count() - 1);
    for (int n = 2; n <= logic_func_list.size(); ++n)
        selector->addItem(tr("Logic %1").arg(n));
    selector->setCurrentIndex(0);
    // The blocked selector calls no slot, so the first entry is loaded and current_index set by
    // hand. The length boxes are not blocked, since loading relies on their signals.
    loadEntry(0);
    current_index = 0;

    const int count = logic_func_list.size();
    ui->pushButton_add->setEnabled(count < MaxEntries);
    ui->pushButton_delete->setEnabled(count > 1);
}

// Stores without checking, so the list can hold a bad address until the checks run. An index
// outside the list, such as -1 from an empty selector, does nothing.
void LogicFuncSettingDialog::storeEntry(int entry)
{
    if (entry < 0 || entry >= logic_func_list.size())
        return;
    Logic_Function &f = logic_func_list[entry];
    f.inputs.group_addr_A = addressrules::storedForm(ui->lineEdit_input_A_group_addr->text());
    f.inputs.length_A = ui->comboBox_inpu_A_length->currentIndex();
    f.inputs.value_A = ui->spinBox_input_A_value->value();
    f.inputs.group_addr_B = addressrules::storedForm(ui->lineEdit_input_B_group_addr->text());
    f.inputs.length_B = ui->comboBox_input_B_length->currentIndex();
    f.inputs.value_B = ui->spinBox_input_B_value->value();
    f.initial_A = ui->comboBox_initial_A->currentIndex();
    f.initial_B = ui->comboBox_initial_B->currentIndex();
    f.input_1_type = ui->comboBox_input_1->currentIndex();
    f.input_2_type = ui->comboBox_input_2->currentIndex();
    f.logic_func_1_2 = ui->comboBox_logic_type_A_and_B->currentIndex();
    f.result_true_behaviour = ui->comboBox_operate_result_true->currentIndex();
    f.group_addr_true_o = addressrules::storedForm(ui->lineEdit_result_true_group_addr->text());
    f.length_true_o = ui->comboBox_result_true_length->currentIndex();
    f.value_true_o = ui->spinBox_result_true_value->value();
    f.result_false_behaviour = ui->comboBox_operate_result_is_false->currentIndex();
    f.group_addr_false_o = addressrules::storedForm(ui->lineEdit_result_is_false_group_addr->text());
    f.length_false_o = ui->comboBox_result_is_false_length->currentIndex();
    f.value_false_o = ui->spinBox_result_is_false_value->value();
    f.send_condiction = ui->comboBox_send_optput_object->currentIndex();
    f.send_delay = ui->spinBox_delay_output->value();
}

// Each length goes in before its value, because the length box's signal sets the spin box range
// through combobox_length_changed(). Going from code 0, maximum 1, to an entry with code 4 and
// value 200, the range first grows to 255 and 200 fits; in the opposite order the spin box would
// cut it to 1.
void LogicFuncSettingDialog::loadEntry(int entry)
{
    if (entry < 0 || entry >= logic_func_list.size())
        return;
    const Logic_Function f = logic_func_list.at(entry);
    ui->lineEdit_input_A_group_addr->setText(f.inputs.group_addr_A);
    ui->comboBox_inpu_A_length->setCurrentIndex(f.inputs.length_A);
    ui->spinBox_input_A_value->setValue(f.inputs.value_A);
    ui->lineEdit_input_B_group_addr->setText(f.inputs.group_addr_B);
    ui->comboBox_input_B_length->setCurrentIndex(f.inputs.length_B);
    ui->spinBox_input_B_value->setValue(f.inputs.value_B);
    ui->comboBox_initial_A->setCurrentIndex(f.initial_A);
    ui->comboBox_initial_B->setCurrentIndex(f.initial_B);
    ui->comboBox_input_1->setCurrentIndex(f.input_1_type);
    ui->comboBox_input_2->setCurrentIndex(f.input_2_type);
    ui->comboBox_logic_type_A_and_B->setCurrentIndex(f.logic_func_1_2);
    ui->comboBox_operate_result_is_false->setCurrentIndex(f.result_false_behaviour);
    ui->lineEdit_result_is_false_group_addr->setText(f.group_addr_false_o);
    ui->comboBox_result_is_false_length->setCurrentIndex(f.length_false_o);
    ui->spinBox_result_is_false_value->setValue(f.value_false_o);
    ui->comboBox_operate_result_true->setCurrentIndex(f.result_true_behaviour);
    ui->lineEdit_result_true_group_addr->setText(f.group_addr_true_o);
    ui->comboBox_result_true_length->setCurrentIndex(f.length_true_o);
    ui->spinBox_result_true_value->setValue(f.value_true_o);
    ui->comboBox_send_optput_object->setCurrentIndex(f.send_condiction);
    ui->spinBox_delay_output->setValue(f.send_delay);
}

// Empty means no address and passes. An address that fits the pattern is still refused if it is
// 0/0/0, with a message of its own.
bool LogicFuncSettingDialog::checkGroupAddress(QString addr)
{
    addr = addressrules::storedForm(addr);
    if (addr.isEmpty())
        return true;
    if (addressrules::matchesKnxGroupAddress(addr)) {
        if (addr != QLatin1String("0/0/0"))
            return true;
        notifier().information(this, tr("Group address setting error"),
                               tr("Group address can not be set (0/0/0)."));
        return false;
    }
    notifier().information(this, tr("Group address format error"),
                           tr("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0)."));
    return false;
}

bool LogicFuncSettingDialog::checkInputOutputDiffer(QString input, QString output)
{
    // An unused input clashes with nothing, so two empty fields are not reported as equal.
    if (input.isEmpty() || input != output)
        return true;
    notifier().information(this, tr("Group address setting error"),
                           tr("Input group address can not the same width output group address!"));
    return false;
}

// The && chain stops at the first bad address, so one call shows at most one message. The entry
// must be a valid index, which the callers make sure of.
bool LogicFuncSettingDialog::addressSequence(int entry)
{
    const Logic_Function f = logic_func_list.at(entry);
    return checkGroupAddress(f.inputs.group_addr_A) && checkGroupAddress(f.inputs.group_addr_B)
        && checkGroupAddress(f.group_addr_false_o) && checkGroupAddress(f.group_addr_true_o);
}

bool LogicFuncSettingDialog::inputOutputSequence(int entry)
{
    const Logic_Function f = logic_func_list.at(entry);
    return checkInputOutputDiffer(f.inputs.group_addr_A, f.group_addr_false_o)
        && checkInputOutputDiffer(f.inputs.group_addr_A, f.group_addr_true_o)
        && checkInputOutputDiffer(f.inputs.group_addr_B, f.group_addr_false_o)
        && checkInputOutputDiffer(f.inputs.group_addr_B, f.group_addr_true_o);
}

// Moving from entry 0 to entry 2 stores and checks 0, then loads 2. If 0 failed, setting the
// selector back calls this slot again from inside: that call stores 2, loads 0 and leaves
// current_index at 0.
void LogicFuncSettingDialog::combobox_logic_index_changed(int index)
{
    const int shown = current_index;
    bool failed = false;
    if (shown >= 0 && shown < logic_func_list.size() && !deleting) {
        storeEntry(shown);
        // Both checks run even if the first fails, so leaving an entry can show two messages.
        const bool addressesPass = addressSequence(shown);
        const bool inputsDiffer = inputOutputSequence(shown);
        failed = !addressesPass || !inputsDiffer;
    }
    loadEntry(index);
    current_index = index;

    // Back to the entry that failed, once: the entry left on the way back is
    // stored and checked, but does not send the selector anywhere again.
    if (failed && !returning) {
        returning = true;
        ui->comboBox_logic_func_list->setCurrentIndex(shown);
        returning = false;
    }
    deleting = false;
}

void LogicFuncSettingDialog::combobox_length_changed(int index)
{
    QSpinBox *value = nullptr;
    // The sender tells which of the four length boxes changed; a direct call matches none of them
    // and changes nothing.
    const QObject *source = sender();
    if (source == ui->comboBox_inpu_A_length)
        value = ui->spinBox_input_A_value;
    else if (source == ui->comboBox_input_B_length)
        value = ui->spinBox_input_B_value;
    else if (source == ui->comboBox_result_true_length)
        value = ui->spinBox_result_true_value;
    else if (source == ui->comboBox_result_is_false_length)
        value = ui->spinBox_result_is_false_value;
    const int maximum = maximumForLength(index);
    if (!value || maximum < 0)
        return;
    // Narrowing the range also pulls the current value down: 200 under code 4 becomes 3 when code
    // 1 is chosen.
    value->setRange(0, maximum);
}

void LogicFuncSettingDialog::pushbutton_ok_clicked()
{
    storeEntry(current_index);
    if (current_index < 0 || current_index >= logic_func_list.size())
        return;
    // Only the shown entry is checked here, equal addresses before format, and the first failure
    // leaves the dialog open.
    if (!inputOutputSequence(current_index))
        return;
    if (!addressSequence(current_index))
        return;
    emit sSendLogicFuncList(logic_func_list);
    accept();
}

void LogicFuncSettingDialog::pushbutton_cancel_clicked()
{
    // Nothing is sent, but edits already stored stay in logic_func_list, and logicFuncList() still
    // returns them.
    reject();
}

void LogicFuncSettingDialog::pushbutton_add_clicked()
{
    // The list grows before the selector moves, because that move makes the slot load the new
    // entry from the list. If the entry being left fails its checks, the selector goes back to it
    // and the new entry stays in the list.
    logic_func_list << GeneralParameter::defaultLogicFunction();
    ui->comboBox_logic_func_list->addItem(tr("Logic %1").arg(logic_func_list.size()));
    ui->comboBox_logic_func_list->setCurrentIndex(logic_func_list.size() - 1);
    ui->pushButton_add->setEnabled(logic_func_list.size() < MaxEntries);
    ui->pushButton_delete->setEnabled(true);
    qCDebug(lcGeneral) << "LogicFuncSettingDialog::pushbutton_add_clicked()" << logic_func_list.size()
                         << current_index;
}

void LogicFuncSettingDialog::pushbutton_delete_clicked()
{
    if (logic_func_list.size() < 2)
        return;
    QComboBox *selector = ui->comboBox_logic_func_list;
    const int removed = selector->currentIndex();
    if (removed < 0 || removed >= logic_func_list.size())
        return;
    // Keeps the slot from storing: current_index still names the removed entry, so the widgets'
    // contents would land in the one that took its place.
    deleting = true;
    logic_func_list.removeAt(removed);
    // The selector moves to a neighbour; that change loads it and stores nothing.
    selector->removeItem(removed);
    // Still set if the removal brought no index change; the slot's work is then done here.
    if (deleting) {
        loadEntry(selector->currentIndex());
        current_index = selector->currentIndex();
        deleting = false;
    }
    // An ordinary change again: a neighbour at another index is stored and checked, and if it
    // fails the selector returns to it.
    selector->setCurrentIndex(0);

    ui->pushButton_delete->setEnabled(logic_func_list.size() > 1);
    ui->pushButton_add->setEnabled(logic_func_list.size() < MaxEntries);
    for (int i = 0; i < selector->count(); ++i)
        selector->setItemText(i, tr("Logic %1").arg(i + 1));
}
