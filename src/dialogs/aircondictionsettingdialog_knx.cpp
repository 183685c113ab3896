/*
 * Loads an air conditioner record into a KNX form, keeps dependent fields in step while the user
 * edits, and writes the form back on "ok". Combo box slots decide which value boxes are enabled,
 * how far they range and which fields are visible; mSetParameter applies the same states itself,
 * because a combo box sends no signal when its index stays the same. Send and feedback values
 * travel as one list, send half first, and are split at AcValueCount. Saving fills m_parameter
 * before the checks run, since the value checks read the work modes from it. The record leaves by
 * signal once the checks have passed.
 */
#include "dialogs/aircondictionsettingdialog_knx.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/temperaturesendvaluesettingdialog.h"
#include "items/windowplacement.h"
#include "model/addressrules.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/recordpadding.h"

#include "ui_aircondictionsettingwidget_knx.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Widest range a value box shows while its length is not one of the six.
constexpr int UnknownLengthMaximum = 65535;

// Compares each pair once: {0, 1, 2, 1} fails when index 1 meets index 3. A list with fewer than
// two values passes.
bool pairwiseDifferent(const QList<int> &values)
{
    for (int i = 0; i < values.size(); ++i)
        for (int j = i + 1; j < values.size(); ++j)
            if (values.at(i) == values.at(j))
                return false;
    return true;
}

// Equal neighbours fail as well: {0, 1, 1, 2} is refused at the second 1.
bool strictlyRising(const QList<int> &values)
{
    for (int i = 1; i < values.size(); ++i)
        if (values.at(i - 1) >= values.at(i))
            return false;
    return true;
}

// Keeps the order of the boxes, which callers rely on to split the result into send and feedback
// halves. Disabled boxes are read too.
QList<int> valuesOf(const QList<QSpinBox *> &boxes)
{
    QList<int> values;
    for (const QSpinBox *box : boxes)
        values.append(box->value());
    return values;
}

// Values 0, 1, 2, 3 in the boxes (send values, then feedback values).
void resetValues(const QList<QSpinBox *> &boxes)
{
    // The remainder restarts the count for the feedback half: with four values per half, box 3
    // gets 3, box 4 gets 0 and box 7 gets 3.
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setValue(i % AcValueCount);
}

void enableBoxes(const QList<QSpinBox *> &boxes, bool enabled)
{
    for (QSpinBox *box : boxes)
        box->setEnabled(enabled);
}

// Stops at the shorter list; boxes without a matching value keep what they show.
void showValues(const QList<QSpinBox *> &boxes, const QList<int> &values)
{
    for (int i = 0; i < boxes.size() && i < values.size(); ++i)
        boxes.at(i)->setValue(values.at(i));
}

} // namespace

AircondictionSettingDialog_knx::AircondictionSettingDialog_knx(QWidget *parent,
                                                               const Panel_S &panel)
    : AircondictionSettingDialog(parent)
    , ui(new Ui::AircondictionSettingWidget_knx)
{
    // The panel has to be in place before buildDialog, which limits the position boxes by it.
    m_parameter.panel = panel;
    buildDialog();

    // Connections come after buildDialog because setupUi, called from there, creates these
    // widgets. Filling the form during setup therefore does not reach these slots, but the
    // selections made later in mSetParameter can.
    connect(ui->comboBox_mode_temperature, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::comboBox_temperature_mode_length_changed);
    connect(ui->comboBox_mode_fanspeed, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::FanspeedModeChanged);
    connect(ui->comboBox_mode, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::ModeChanged);
    connect(ui->pushButton_temperature_help, &QPushButton::clicked, this,
            &AircondictionSettingDialog_knx::button_clicked_temperature_help);
    connect(ui->pushButton_temp_value_setting, &QPushButton::clicked, this,
            &AircondictionSettingDialog_knx::pushbutton_temp_value_Setting);
    connect(ui->comboBox_temp_updown_func, &QComboBox::currentIndexChanged, this,
            &AircondictionSettingDialog_knx::combobox_temp_updown_function_changed);
    // All eight length boxes share one slot; the hash tells lengthChanged which value box belongs
    // to the sender.
    for (const ModeObjectRow &row : modeObjectRows()) {
        m_valueOfLength.insert(row.length, row.value);
        m_valueOfLength.insert(row.feedback_length, row.feedback_value);
        connect(row.length, &QComboBox::currentIndexChanged, this,
                &AircondictionSettingDialog_knx::lengthChanged);
        connect(row.feedback_length, &QComboBox::currentIndexChanged, this,
                &AircondictionSettingDialog_knx::lengthChanged);
    }
}

AircondictionSettingDialog_knx::~AircondictionSettingDialog_knx()
{
    // The ui object merely holds pointers and has no QObject parent, so it needs its own delete;
    // the widgets belong to the form and go with the dialog.
    delete ui;
}

QWidget *AircondictionSettingDialog_knx::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("Telegram setting"), this);
    auto *column = new QVBoxLayout(group);
    auto *form = new QWidget(group);
    ui->setupUi(form);
    // The form's caption widths hold for short texts; a wider font or a
    // longer translation widens the caption instead of cutting it.
    for (QLabel *caption : form->findChildren<QLabel *>()) {
        // A caption fixed at 80 whose text needs 110 gets 110 for both limits. A caption without a
        // minimum has just its maximum raised, so the layout may still shrink it.
        const int needed = caption->sizeHint().width();
        if (caption->minimumWidth() > 0)
            caption->setMinimumWidth(qMax(caption->minimumWidth(), needed));
        caption->setMaximumWidth(qMax(caption->maximumWidth(), needed));
    }
    column->addWidget(form);
    return group;
}

// An object of n bits holds up to 2^n - 1, so 4 bits give 15 and 6 bits give 63.
int AircondictionSettingDialog_knx::maxValueOfLength(int index)
{
    switch (index) {
    case Length1Bit: return 1;
    case Length2Bit: return 3;
    case Length4Bit: return 15;
    case Length6Bit: return 63;
    case Length1Byte: return 255;
    case Length2Byte: return 65535;
    default: return 1;
    }
}

// Row i belongs to mode_obj entry i in both loading and saving, so the order here must match the
// record and the record needs an entry for every row.
QList<AircondictionSettingDialog_knx::ModeObjectRow>
AircondictionSettingDialog_knx::modeObjectRows() const
{
    return {
        {ui->lineEdit_mode1_custom_addr, ui->comboBox_mode1_custom_length,
         ui->spinBox_mode1_custom_value, ui->lineEdit_mode1_custom_feedback_addr,
         ui->comboBox_mode1_custom_feedback_length, ui->spinBox_mode1_custom_feedback_value},
        {ui->lineEdit_mode2_custom_addr, ui->comboBox_mode2_custom_length,
         ui->spinBox_mode2_custom_value, ui->lineEdit_mode2_custom_feedback_addr,
         ui->comboBox_mode2_custom_feedback_length, ui->spinBox_mode2_custom_feedback_value},
        {ui->lineEdit_mode3_custom_addr, ui->comboBox_mode3_custom_length,
         ui->spinBox_mode3_custom_value, ui->lineEdit_mode3_custom_feedback_addr,
         ui->comboBox_mode3_custom_feedback_length, ui->spinBox_mode3_custom_feedback_value},
        {ui->lineEdit_mode4_custom_addr, ui->comboBox_mode4_custom_length,
         ui->spinBox_mode4_custom_value, ui->lineEdit_mode4_custom_feedback_addr,
         ui->comboBox_mode4_custom_feedback_length, ui->spinBox_mode4_custom_feedback_value},
    };
}

// The order is a contract: showValues, resetValues and the splits with mid() expect all send boxes
// before the feedback boxes, each half by rising value number.
QList<QSpinBox *> AircondictionSettingDialog_knx::fanspeedBoxes() const
{
    return {ui->spinBox_obj_set_fanspeed_value_0,    ui->spinBox_obj_set_fanspeed_value_1,
            ui->spinBox_obj_set_fanspeed_value_2,    ui->spinBox_obj_set_fanspeed_value_3,
            ui->spinBox_obj_status_fanspeed_value_0, ui->spinBox_obj_status_fanspeed_value_1,
            ui->spinBox_obj_status_fanspeed_value_2, ui->spinBox_obj_status_fanspeed_value_3};
}

// Follows the same order as fanspeedBoxes, for the same reason.
QList<QSpinBox *> AircondictionSettingDialog_knx::modeBoxes() const
{
    return {ui->spinBox_obj_set_mode_value_0,    ui->spinBox_obj_set_mode_value_1,
            ui->spinBox_obj_set_mode_value_2,    ui->spinBox_obj_set_mode_value_3,
            ui->spinBox_obj_status_mode_value_0, ui->spinBox_obj_status_mode_value_1,
            ui->spinBox_obj_status_mode_value_2, ui->spinBox_obj_status_mode_value_3};
}

// Collects the fields that get the address validator. The check at "ok" uses its own list in
// sEditSaveAndQuit, so a new address field has to be added in both places.
QList<QLineEdit *> AircondictionSettingDialog_knx::addressEdits() const
{
    QList<QLineEdit *> edits = {
        ui->lineEdit_obj_set_fanspeed_addr,    ui->lineEdit_obj_status_fanspeed_addr,
        ui->lineEdit_obj_set_mode_addr,        ui->lineEdit_obj_status_mode_addr,
        ui->lineEdit_obj_set_power_addr,       ui->lineEdit_obj_status_power_addr,
        ui->lineEdit_obj_set_settemp_addr,     ui->lineEdit_obj_status_indoortemp_addr,
        ui->lineEdit_obj_set_temp_updown_addr, ui->lineEdit_obj_status_settemp_addr};
    for (const ModeObjectRow &row : modeObjectRows())
        edits << row.addr << row.feedback_addr;
    return edits;
}

void AircondictionSettingDialog_knx::applyLength(QSpinBox *box, int index)
{
    // An unlisted length has no known limit, so the range is opened wide enough to show the stored
    // number, and the box is locked.
    if (index < 0) {
        box->setRange(0, UnknownLengthMaximum);
        box->setEnabled(false);
        return;
    }
    box->setEnabled(true);
    // Narrowing the range clamps the current value: 200 under 1 Byte becomes 1 when the length
    // changes to 1 Bit, and going back to 1 Byte does not restore it.
    box->setRange(0, maxValueOfLength(index));
}

// Selections are made before the values that depend on them are written, and visibility and
// enabling are settled at the end, so the result does not depend on which combo boxes happened to
// send a signal.
void AircondictionSettingDialog_knx::mSetParameter(Aircondiction stru)
{
    m_parameter = stru;
    padAircondiction(m_parameter);
    const Aircondiction &p = m_parameter;

    setPositionBoxes(p.panel, p.pos);
    lineedit_name->setText(p.name);
    // A KNX project keeps no name for it: shown, not edited.
    lineedit_name->setEnabled(false);
    setIconPath(PanelParameter::getInstance()->getDefaultAircondictionIcon());

    choice::select(ui->comboBox_isCentigrade, p.is_celsius);
    choice::select(ui->comboBox_is_auto_change, p.is_auto_change);
    ui->spinBox_auto_change_time_value->setValue(p.auto_change_time_value);
    choice::select(ui->comboBox_temperature_sensor_mode, p.temperature_sensor_mode);
    ui->spinBox_temperature_correct->setValue(p.temperature_correction);
    ui->spinBox_temperature_internal_percent->setValue(p.temperature_internal_percent);
    choice::select(ui->comboBox_mode_temperature, p.temperature.workmode_temperature);
    // Same mapping as in comboBox_temperature_mode_length_changed, repeated for a record whose
    // mode is already the current index.
    ui->comboBox_temperature_mode_length->setCurrentIndex(
        p.temperature.workmode_temperature == 0 ? 0 : 1);
    ui->lineEdit_obj_set_settemp_addr->setText(p.temperature.obj_set_settemp_addr);
    ui->lineEdit_obj_status_indoortemp_addr->setText(p.temperature.obj_status_indoortemp_addr);

    choice::select(ui->comboBox_mode_power, p.power.workmode_power);
    ui->lineEdit_obj_set_power_addr->setText(p.power.obj_set_power_addr);
    ui->lineEdit_obj_status_power_addr->setText(p.power.obj_status_power_addr);

    // Selecting index 0 can run FanspeedModeChanged, which resets the boxes to 0 to 3. The stored
    // values are written after it so that they win.
    choice::select(ui->comboBox_mode_fanspeed, p.fanspeed.workmode);
    ui->lineEdit_obj_set_fanspeed_addr->setText(p.fanspeed.obj_set_addr);
    ui->lineEdit_obj_status_fanspeed_addr->setText(p.fanspeed.obj_status_addr);
    // Joining the lists puts feedback values in the right boxes only if the send list has exactly
    // AcValueCount entries; with three, the first feedback value would land in the last send box.
    showValues(fanspeedBoxes(), p.fanspeed.obj_set_value + p.fanspeed.obj_status_value);

    // As with the fan speed, the selection comes before the values because ModeChanged may reset
    // them.
    choice::select(ui->comboBox_mode, p.mode.workmode);
    ui->stackwid_mode->setCurrentIndex(p.mode.workmode > 1 ? 1 : 0);
    ui->lineEdit_obj_set_mode_addr->setText(p.mode.obj_set_addr);
    ui->lineEdit_obj_status_mode_addr->setText(p.mode.obj_status_addr);
    showValues(modeBoxes(), p.mode.obj_set_value + p.mode.obj_status_value);

    ui->lineEdit_obj_set_temp_updown_addr->setText(p.temperature.obj_set_temp_updown_addr);
    ui->lineEdit_obj_status_settemp_addr->setText(p.temperature.obj_status_settemp_addr);
    choice::select(ui->comboBox_temp_updown_func, p.temperature.workmode_temp_updown);

    const QList<ModeObjectRow> rows = modeObjectRows();
    for (int i = 0; i < rows.size(); ++i) {
        const ModeObjectRow &row = rows.at(i);
        const KnxObjPair_S &obj = p.mode_obj.at(i);
        choice::select(row.length, obj.set.length);
        choice::select(row.feedback_length, obj.status.length);
        // The range must be set before the value. A stored 200 with length 1 Byte would be cut to
        // 1 if the box still had the 1 Bit range. The direct call also covers a length that was
        // already selected.
        applyLength(row.value, row.length->currentIndex());
        applyLength(row.feedback_value, row.feedback_length->currentIndex());
        row.feedback_value->setValue(obj.status.value);
        row.value->setValue(obj.set.value);
        row.addr->setText(obj.set.addr);
        row.feedback_addr->setText(obj.status.addr);
    }

    // Hides all the optional fields first, so nothing stays visible from a record loaded earlier;
    // the conditions at the end bring back those the new record needs.
    setShown({ui->label_temperature_internal_percent, ui->spinBox_temperature_internal_percent,
              ui->label_temp_value_setting, ui->pushButton_temp_value_setting,
              ui->label_obj_set_temp_updown_addr, ui->lineEdit_obj_set_temp_updown_addr},
             false);
    ui->tabWidget->setCurrentIndex(0);

    QValidator *validator = addressrules::newKnxAddressValidator(this);
    for (QLineEdit *edit : addressEdits())
        edit->setValidator(validator);

    const QList<QSpinBox *> fanspeed = fanspeedBoxes();
    // Sets the same enabled states as FanspeedModeChanged but writes no values, so the loaded ones
    // remain. In mode 2 the first send and feedback boxes are locked.
    switch (p.fanspeed.workmode) {
    case 0:
        enableBoxes(fanspeed, false);
        break;
    case 2:
        enableBoxes(fanspeed, true);
        ui->spinBox_obj_set_fanspeed_value_0->setEnabled(false);
        ui->spinBox_obj_status_fanspeed_value_0->setEnabled(false);
        break;
    default:
        enableBoxes(fanspeed, true);
        break;
    }
    enableBoxes(modeBoxes(), p.mode.workmode != 0);
    if (p.temperature.workmode_temperature == 2)
        setShown({ui->label_temp_value_setting, ui->pushButton_temp_value_setting}, true);
    if (p.temperature.workmode_temp_updown != 0)
        setShown({ui->label_obj_set_temp_updown_addr, ui->lineEdit_obj_set_temp_updown_addr}, true);
}

void AircondictionSettingDialog_knx::sBtnIconClicked()
{
}

// Reads the whole form into m_parameter, then checks it. After a refusal the edits stay in
// m_parameter without being emitted, and the next "ok" overwrites them from the form.
void AircondictionSettingDialog_knx::sEditSaveAndQuit()
{
    Aircondiction &p = m_parameter;
    const auto addr = [](const QLineEdit *edit) { return addressrules::storedForm(edit->text()); };

    p.name = lineedit_name->text();
    p.is_celsius = choice::code(ui->comboBox_isCentigrade, p.is_celsius);
    p.is_auto_change = choice::code(ui->comboBox_is_auto_change, p.is_auto_change);
    p.auto_change_time_value = ui->spinBox_auto_change_time_value->value();
    p.temperature_sensor_mode =
        choice::code(ui->comboBox_temperature_sensor_mode, p.temperature_sensor_mode);
    p.temperature_correction = ui->spinBox_temperature_correct->value();
    p.temperature_internal_percent = ui->spinBox_temperature_internal_percent->value();

    // A reference into m_parameter, so these assignments change the record itself. The cool and
    // heat lists are not read here, as saveTempValueListPara has already put them there.
    AcTemperature_S &t = p.temperature;
    t.workmode_temperature = choice::code(ui->comboBox_mode_temperature, t.workmode_temperature);
    t.workmode_temp_updown = choice::code(ui->comboBox_temp_updown_func, t.workmode_temp_updown);
    t.obj_set_settemp_addr = addr(ui->lineEdit_obj_set_settemp_addr);
    t.obj_status_settemp_addr = addr(ui->lineEdit_obj_status_settemp_addr);
    t.obj_status_indoortemp_addr = addr(ui->lineEdit_obj_status_indoortemp_addr);
    t.obj_set_temp_updown_addr = addr(ui->lineEdit_obj_set_temp_updown_addr);

    p.power.workmode_power = choice::code(ui->comboBox_mode_power, p.power.workmode_power);
    p.power.obj_set_power_addr = addr(ui->lineEdit_obj_set_power_addr);
    p.power.obj_status_power_addr = addr(ui->lineEdit_obj_status_power_addr);

    const QList<int> fanspeed = valuesOf(fanspeedBoxes());
    p.fanspeed.workmode = choice::code(ui->comboBox_mode_fanspeed, p.fanspeed.workmode);
    p.fanspeed.obj_set_addr = addr(ui->lineEdit_obj_set_fanspeed_addr);
    // Undoes the joining done on load: the first AcValueCount entries are send values, the rest
    // feedback.
    p.fanspeed.obj_set_value = fanspeed.mid(0, AcValueCount);
    p.fanspeed.obj_status_addr = addr(ui->lineEdit_obj_status_fanspeed_addr);
    p.fanspeed.obj_status_value = fanspeed.mid(AcValueCount);

    const QList<int> mode = valuesOf(modeBoxes());
    p.mode.workmode = choice::code(ui->comboBox_mode, p.mode.workmode);
    p.mode.obj_set_addr = addr(ui->lineEdit_obj_set_mode_addr);
    p.mode.obj_set_value = mode.mid(0, AcValueCount);
    p.mode.obj_status_addr = addr(ui->lineEdit_obj_status_mode_addr);
    p.mode.obj_status_value = mode.mid(AcValueCount);

    const QList<ModeObjectRow> rows = modeObjectRows();
    for (int i = 0; i < rows.size(); ++i) {
        const ModeObjectRow &row = rows.at(i);
        KnxObjPair_S &obj = p.mode_obj[i];
        obj.set.addr = addr(row.addr);
        obj.status.addr = addr(row.feedback_addr);
        // A length the list does not hold keeps its value as loaded.
        if (row.length->currentIndex() >= 0) {
            obj.set.length = row.length->currentIndex();
            obj.set.value = row.value->value();
        }
        // Judged apart from the send length, so one side of a pair can keep its loaded length and
        // value while the other is updated.
        if (row.feedback_length->currentIndex() >= 0) {
            obj.status.length = row.feedback_length->currentIndex();
            obj.status.value = row.feedback_value->value();
        }
    }

    // Holds the addresses of every work mode, not just the chosen one, so a refused address on a
    // page or field not in view also stops the save. Custom mode objects come last.
    QStringList addresses = {p.fanspeed.obj_set_addr, p.fanspeed.obj_status_addr,
                             p.mode.obj_set_addr, p.mode.obj_status_addr,
                             p.power.obj_set_power_addr, p.power.obj_status_power_addr,
                             t.obj_set_settemp_addr, t.obj_status_indoortemp_addr,
                             t.obj_set_temp_updown_addr, t.obj_status_settemp_addr};
    for (const KnxObjPair_S &obj : p.mode_obj)
        addresses << obj.set.addr << obj.status.addr;
    for (const QString &address : addresses) {
        if (!checkGroupAddr(address, p.panel))
            return;
    }
    // Both checks use the work modes just stored above. The fan speed check runs first, and if it
    // fails the mode check is skipped, so the user gets one message at a time.
    if (!checkFanSpeedValues() || !checkModeValues())
        return;

    qCDebug(lcDialogs) << "air conditioner saved" << p.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// Send and feedback halves are judged separately, so the same numbers may appear in both: 0, 1, 2,
// 3 twice passes. Mode 1 needs different values within a half, mode 2 rising ones, so 0, 50, 50,
// 100 is refused there. Other modes are not checked.
bool AircondictionSettingDialog_knx::checkFanSpeedValues()
{
    const QList<int> values = valuesOf(fanspeedBoxes());
    const QList<int> send = values.mid(0, AcValueCount);
    const QList<int> feedback = values.mid(AcValueCount);
    QString error;
    switch (m_parameter.fanspeed.workmode) {
    case 1:
        if (!pairwiseDifferent(send) || !pairwiseDifferent(feedback))
            error = tr("Fanspeed send data must be setting differently!");
        break;
    case 2:
        if (!strictlyRising(send) || !strictlyRising(feedback))
            error = tr("Fanspeed send data must be setting from small to large!");
        break;
    default:
        break;
    }
    if (error.isEmpty())
        return true;
    notifier().information(this, tr("Warnning"), error);
    return false;
}

bool AircondictionSettingDialog_knx::checkModeValues()
{
    // In mode 0 the boxes are locked, and above 1 the custom mode objects are used instead, so
    // just mode 1 has values to compare here.
    if (m_parameter.mode.workmode != 1)
        return true;
    const QList<int> values = valuesOf(modeBoxes());
    if (pairwiseDifferent(values.mid(0, AcValueCount)) && pairwiseDifferent(values.mid(AcValueCount)))
        return true;
    notifier().information(this, tr("Warnning"), tr("Mode send data must be setting differently!"));
    return false;
}

// Index 0 restores and locks the default values. Index 2 pins the first value of each half to 0,
// so after such a change the second value must be at least 1 to pass the rising check. Any other
// index unlocks all boxes and keeps their numbers.
void AircondictionSettingDialog_knx::FanspeedModeChanged(int index)
{
    const QList<QSpinBox *> boxes = fanspeedBoxes();
    switch (index) {
    case 0:
        resetValues(boxes);
        enableBoxes(boxes, false);
        break;
    case 2:
        enableBoxes(boxes, true);
        for (QSpinBox *first : {ui->spinBox_obj_set_fanspeed_value_0,
                                ui->spinBox_obj_status_fanspeed_value_0}) {
            first->setValue(0);
            first->setEnabled(false);
        }
        break;
    default:
        enableBoxes(boxes, true);
        break;
    }
}

void AircondictionSettingDialog_knx::ModeChanged(int index)
{
    // Above 1 just the page changes; the boxes of the first page keep their values and are still
    // saved.
    if (index > 1) {
        ui->stackwid_mode->setCurrentIndex(1);
        return;
    }
    ui->stackwid_mode->setCurrentIndex(0);
    const QList<QSpinBox *> boxes = modeBoxes();
    // Going to index 0 discards the typed values for 0 to 3, and a later change to 1 unlocks the
    // boxes with those numbers. Index -1 shows the first page and leaves the boxes alone.
    if (index == 0) {
        resetValues(boxes);
        enableBoxes(boxes, false);
    } else if (index == 1) {
        enableBoxes(boxes, true);
    }
}

void AircondictionSettingDialog_knx::button_clicked_temperature_help()
{
    // The texts count modes from 1 while the combo box counts from 0: "mode 3" is index 2, the one
    // that shows the button for the send values.
    const QStringList lines = {
        tr("mode 1 represents 2 byte standard packets of knx;"),
        tr("mode 2 represents 1 byte packets which contain the absolute value for the infrared device;"),
        tr("mode 3 represents custom mode of mode 2,because you can edit the send value temperature!")};
    notifier().information(this, tr("Attention"), lines.join(QLatin1Char('\n')));
}

void AircondictionSettingDialog_knx::comboBox_temperature_mode_length_changed(int index)
{
    // The length follows the mode: index 0 selects entry 0, indexes 1 and 2 both select entry 1.
    ui->comboBox_temperature_mode_length->setCurrentIndex(index == 0 ? 0 : 1);
    setShown({ui->label_temp_value_setting, ui->pushButton_temp_value_setting}, index == 2);
}

void AircondictionSettingDialog_knx::pushbutton_temp_value_Setting()
{
    // Has no parent and deletes itself on close. show() returns at once, so the result arrives
    // later through the signal, and the dialog must not be a local object.
    auto *dialog = new TemperatureSendValueSettingDialog(nullptr);
    // Starts from m_parameter, so reopening shows lists accepted earlier even though "ok" has not
    // been pressed here yet.
    dialog->setTempValueLists(m_parameter.temperature.temp_cool, m_parameter.temperature.temp_heat);
    connect(dialog, &TemperatureSendValueSettingDialog::sSendTempValueListPara, this,
            &AircondictionSettingDialog_knx::saveTempValueListPara);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Must be set before show(), as Qt ignores a change of modality on a visible window. It blocks
    // this dialog while the lists are being edited.
    dialog->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(dialog, this);
    dialog->show();
}

void AircondictionSettingDialog_knx::combobox_temp_updown_function_changed(int index)
{
    setShown({ui->label_obj_set_temp_updown_addr, ui->lineEdit_obj_set_temp_updown_addr},
             index != 0);
}

// Changes just the working record and emits nothing, so closing this dialog without "ok" drops the
// lists. They are padded again because they replace the ones padded on load.
void AircondictionSettingDialog_knx::saveTempValueListPara(QList<int> coollist, QList<int> heatlist)
{
    m_parameter.temperature.temp_cool = coollist;
    m_parameter.temperature.temp_heat = heatlist;
    padAirTemperatures(m_parameter.temperature);
}

void AircondictionSettingDialog_knx::lengthChanged(int index)
{
    // sender() is set only while a signal is being delivered. On a direct call it is null, the
    // lookup then gives a null box, and nothing happens.
    auto *length = qobject_cast<QComboBox *>(sender());
    QSpinBox *value = m_valueOfLength.value(length);
    if (value)
        applyLength(value, index);
}
