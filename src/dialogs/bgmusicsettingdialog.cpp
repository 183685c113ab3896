/*
 * Implements the background-music dialogs: a base that lays out the common parts, and a KNX and an
 * RS485 variant that supply the telegram group. A variant's constructor stores the panel and then
 * calls buildDialog(), which calls back into its createTelegramWidget(). mSetParameter() copies
 * and pads the record before showing it. Saving goes the other way: widgets are read into
 * m_parameter, the result is checked, and only then is the record emitted and the dialog accepted.
 * A failed check leaves the dialog open with nothing emitted.
 */
#include "dialogs/bgmusicsettingdialog.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Compares each pair once, so {0, 1, 2, 1} fails at the second 1. An empty list or a single value
// passes.
bool pairwiseDifferent(const QList<int> &values)
{
    for (int i = 0; i < values.size(); ++i)
        for (int j = i + 1; j < values.size(); ++j)
            if (values.at(i) == values.at(j))
                return false;
    return true;
}

// Keeps the order of the boxes, so box i becomes entry i of the stored list; showValues() relies
// on the same order.
QList<int> valuesOf(const QList<QSpinBox *> &boxes)
{
    QList<int> values;
    for (const QSpinBox *box : boxes)
        values.append(box->value());
    return values;
}

// Stops at the shorter of the two lists: surplus boxes keep what they show and surplus values are
// ignored. A value outside a box's range is clamped by the box.
void showValues(const QList<QSpinBox *> &boxes, const QList<int> &values)
{
    for (int i = 0; i < boxes.size() && i < values.size(); ++i)
        boxes.at(i)->setValue(values.at(i));
}

} // namespace

// ---------------------------------------------------------------- base

BgMusicSettingDialog::BgMusicSettingDialog(QWidget *parent)
    : MySettingWidget(parent)
{
}

BgMusicSettingDialog::~BgMusicSettingDialog() = default;

// Must be called from the variant's constructor, not the base's: createTelegramWidget() is pure
// virtual and the variant's version cannot be reached while the base is still being constructed.
// m_parameter.panel has to be set before, as the position boxes are set up from it.
void BgMusicSettingDialog::buildDialog()
{
    auto *grid = new QGridLayout(this);
    // Ties the dialog's size to its size hint, so it shrinks or grows when the KNX variant hides
    // or shows volume rows.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    grid->addWidget(createTelegramWidget(), 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);
    btn_ok->setFocus();

    spinbox_x->setEnabled(false);
    spinbox_y->setEnabled(false);
    setPositionBoxes(m_parameter.panel, m_parameter.pos);

    // The slot is virtual, so this one connection reaches the save routine of whichever variant
    // was built.
    connect(btn_ok, &QPushButton::clicked, this, &BgMusicSettingDialog::sEditSaveAndQuit);
}

// Reads m_parameter, so the record must be copied in first. The icon is taken from the panel
// parameters and not from the record.
void BgMusicSettingDialog::loadButtonSetting()
{
    setPositionBoxes(m_parameter.panel, m_parameter.pos);
    lineedit_name->setText(m_parameter.name);
    setIconPath(PanelParameter::getInstance()->getDefaultBgMusicIcon());
}

// ---------------------------------------------------------------- KNX

bgMusicSettingDialog_Knx::bgMusicSettingDialog_Knx(QWidget *parent, const Panel_S &panel)
    : BgMusicSettingDialog(parent)
{
    // Set before buildDialog(), which reads the panel.
    m_parameter.panel = panel;
    buildDialog();
    // A KNX project keeps no name for it: shown, not edited.
    lineedit_name->setEnabled(false);

    connect(mode_section.combobox_setting, &QComboBox::currentIndexChanged, this,
            &bgMusicSettingDialog_Knx::combobox_mode_sendData_index_changed);
    connect(source_section.combobox_setting, &QComboBox::currentIndexChanged, this,
            &bgMusicSettingDialog_Knx::combobox_source_sendData_index_changed);
    // The boxes already stand at 0 after being filled, so these calls emit no signal. The direct
    // calls below therefore do the first setup: default values in disabled boxes, and the volume
    // rows that fit the chosen length.
    mode_section.combobox_setting->setCurrentIndex(0);
    source_section.combobox_setting->setCurrentIndex(0);
    sendDataChanged(mode_section, 0);
    sendDataChanged(source_section, 0);
    VolumnTypeChanged(combobox_volume_type->currentIndex());
}

// The order of calls matters: each grid is appended to section_layouts, and its index there later
// decides the column it goes to. The grid has no parent until it is added to that column.
QGridLayout *bgMusicSettingDialog_Knx::newSection(QWidget *parent, const QString &heading)
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(heading, parent), 0, 0, 1, 2, Qt::AlignCenter);
    section_layouts.append(grid);
    return grid;
}

void bgMusicSettingDialog_Knx::addRow(QGridLayout *grid, QLabel *caption, QWidget *widget)
{
    // The heading occupies row 0, so rowCount() is 1 for the first call and the row lands at 1,
    // the next at 2, and so on.
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(widget, row, 1);
}

QComboBox *bgMusicSettingDialog_Knx::newChoice(QWidget *parent, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

// Uses m_validator, so createTelegramWidget() has to create the validator before the first address
// field.
QLineEdit *bgMusicSettingDialog_Knx::newAddress(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(m_validator);
    return edit;
}

// Builds the same rows for mode and music source: the choice, the set address with its send
// values, then the status address with its feedback values. The captions carry a %1 that is filled
// with i + 1, so box 0 is labelled 1 but belongs to entry 0 of the stored list.
void bgMusicSettingDialog_Knx::fillValueSection(QGridLayout *grid, QWidget *parent,
                                                ValueSection &section,
                                                const QString &valueCaption,
                                                const QString &feedbackCaption)
{
    const auto valueBox = [parent] {
        auto *box = new QSpinBox(parent);
        // The values fit one unsigned byte.
        box->setRange(0, 255);
        return box;
    };
    // "default" must stay at index 0, because sendDataChanged() and mSetParameter() treat 0 as
    // default and anything else as custom.
    section.combobox_setting = newChoice(parent, {tr("default"), tr("custom")});
    addRow(grid, new QLabel(tr("send value setting:"), parent), section.combobox_setting);
    section.lineedit_set_addr = newAddress(parent);
    addRow(grid, new QLabel(tr("status setting group addr."), parent), section.lineedit_set_addr);
    for (int i = 0; i < AcValueCount; ++i) {
        section.spinbox_set_values.append(valueBox());
        addRow(grid, new QLabel(valueCaption.arg(i + 1), parent), section.spinbox_set_values.last());
    }
    section.lineedit_status_addr = newAddress(parent);
    addRow(grid, new QLabel(tr("feedback status group addr."), parent), section.lineedit_status_addr);
    for (int i = 0; i < AcValueCount; ++i) {
        section.spinbox_status_values.append(valueBox());
        addRow(grid, new QLabel(feedbackCaption.arg(i + 1), parent),
               section.spinbox_status_values.last());
    }
}

QWidget *bgMusicSettingDialog_Knx::createTelegramWidget()
{
    // Created first, since every newAddress() call below hands this one validator to its field.
    m_validator = addressrules::newKnxAddressValidator(this);
    auto *group = new QGroupBox(tr("telegram setting"), this);
    auto *left = new QGroupBox(group);
    auto *right = new QGroupBox(group);
    auto *leftColumn = new QVBoxLayout(left);
    auto *rightColumn = new QVBoxLayout(right);

    QGridLayout *power = newSection(left, tr("--power parameter setting--"));
    // The item texts give the meaning of each choice: the first sends 1 for on and 0 for off, the
    // second swaps them. Play-stop, pre-next and the 1-bit volume follow the same pattern.
    combobox_power_setting = newChoice(left, {tr("order(on/off=1/0)"), tr("reverse(on/off=0/1)")});
    addRow(power, new QLabel(tr("send value setting:"), left), combobox_power_setting);
    lineedit_power_set_addr = newAddress(left);
    addRow(power, new QLabel(tr("status setting group addr."), left), lineedit_power_set_addr);
    lineedit_power_status_addr = newAddress(left);
    addRow(power, new QLabel(tr("feedback status group addr."), left), lineedit_power_status_addr);

    QGridLayout *playstop = newSection(left, tr("--play-stop parameter setting--"));
    combobox_playstop_setting =
        newChoice(left, {tr("order(play/stop=1/0)"), tr("reverse(play/stop=0/1)")});
    addRow(playstop, new QLabel(tr("send value setting:"), left), combobox_playstop_setting);
    lineedit_playstop_set_addr = newAddress(left);
    addRow(playstop, new QLabel(tr("status setting group addr."), left), lineedit_playstop_set_addr);
    lineedit_playstop_status_addr = newAddress(left);
    addRow(playstop, new QLabel(tr("feedback status group addr."), left),
           lineedit_playstop_status_addr);

    QGridLayout *mode = newSection(left, tr("--mode parameter setting--"));
    fillValueSection(mode, left, mode_section, tr("mode %1 value:"), tr("mode %1 feedback value:"));

    QGridLayout *source = newSection(right, tr("--music-source parameter setting--"));
    fillValueSection(source, right, source_section, tr("music formate %1 value:"),
                     tr("music formate %1 feedback value:"));

    QGridLayout *prenext = newSection(right, tr("--pre-next music parameter setting--"));
    combobox_prenext_setting =
        newChoice(right, {tr("order(next/pre=1/0)"), tr("reverse(next/pre=0/1)")});
    addRow(prenext, new QLabel(tr("send value setting:"), right), combobox_prenext_setting);
    lineedit_prenext_set_addr = newAddress(right);
    addRow(prenext, new QLabel(tr("status setting group addr."), right), lineedit_prenext_set_addr);

    QGridLayout *volume = newSection(right, tr("--volumn parameter setting--"));
    // The two volume lengths are shown as they stand in every language.
    combobox_volume_type = newChoice(right, {QStringLiteral("1 bit"), QStringLiteral("1 byte")});
    addRow(volume, new QLabel(tr("length:"), right), combobox_volume_type);
    // These labels are kept as members, unlike the other captions, because VolumnTypeChanged()
    // hides them together with their fields.
    label_volume_setting = new QLabel(tr("send value setting:"), right);
    combobox_volume_setting =
        newChoice(right, {tr("order(turn up/off=1/0)"), tr("reverse(turn up/off=0/1)")});
    addRow(volume, label_volume_setting, combobox_volume_setting);
    label_volume_init = new QLabel(tr("default value:"), right);
    spinbox_volume_init = new QSpinBox(right);
    // No range is set, so QSpinBox's own 0 to 99 applies. The 5 stands until mSetParameter() shows
    // the record's value.
    spinbox_volume_init->setValue(5);
    addRow(volume, label_volume_init, spinbox_volume_init);
    lineedit_volume_set_addr = newAddress(right);
    addRow(volume, new QLabel(tr("status setting group addr."), right), lineedit_volume_set_addr);
    label_volume_status_addr = new QLabel(tr("feedback status group addr."), right);
    lineedit_volume_status_addr = newAddress(right);
    addRow(volume, label_volume_status_addr, lineedit_volume_status_addr);
    // Connected after the box was filled, so filling it does not call the slot while the dialog is
    // still being built; the constructor makes the first call itself.
    connect(combobox_volume_type, &QComboBox::currentIndexChanged, this,
            &bgMusicSettingDialog_Knx::VolumnTypeChanged);

    // Sections 0 to 2 (power, play-stop, mode) go left and 3 to 5 (music source, pre-next, volume)
    // go right. A section added among the first three would push mode into the right column unless
    // the limit is changed too.
    for (int i = 0; i < section_layouts.size(); ++i)
        (i < 3 ? leftColumn : rightColumn)->addLayout(section_layouts.at(i));
    // The stretch takes up spare height, so the sections stay together at the top of both columns.
    leftColumn->addStretch();
    rightColumn->addStretch();

    auto *row = new QHBoxLayout(group);
    row->addWidget(left);
    row->addWidget(right);
    return group;
}

QList<QLineEdit *> bgMusicSettingDialog_Knx::addressEdits() const
{
    return {mode_section.lineedit_set_addr,   mode_section.lineedit_status_addr,
            source_section.lineedit_set_addr, source_section.lineedit_status_addr,
            lineedit_playstop_set_addr,       lineedit_playstop_status_addr,
            lineedit_power_set_addr,          lineedit_power_status_addr,
            lineedit_prenext_set_addr,        lineedit_volume_set_addr,
            lineedit_volume_status_addr};
}

void bgMusicSettingDialog_Knx::mSetParameter(Background_Music stru)
{
    m_parameter = stru;
    // Pads before anything is shown, so the reads below work on the completed record.
    padBackgroundMusic(m_parameter);
    const Background_Music &p = m_parameter;
    loadButtonSetting();

    lineedit_power_set_addr->setText(p.power.set_addr);
    lineedit_power_status_addr->setText(p.power.status_addr);
    lineedit_playstop_set_addr->setText(p.playstop.set_addr);
    lineedit_playstop_status_addr->setText(p.playstop.status_addr);
    mode_section.lineedit_set_addr->setText(p.mode_obj.set_addr);
    mode_section.lineedit_status_addr->setText(p.mode_obj.status_addr);
    source_section.lineedit_set_addr->setText(p.music_format_obj.set_addr);
    source_section.lineedit_status_addr->setText(p.music_format_obj.status_addr);
    lineedit_prenext_set_addr->setText(p.obj_set_prenext_addr);
    lineedit_volume_set_addr->setText(p.volume_obj.obj_set_volum_addr);
    lineedit_volume_status_addr->setText(p.volume_obj.obj_status_volum_addr);
    choice::select(combobox_power_setting, p.power.setting_value);
    choice::select(combobox_playstop_setting, p.playstop.setting_value);
    choice::select(combobox_prenext_setting, p.obj_prenext_setting_value);
    choice::select(combobox_volume_setting, p.volume_obj.obj_volum_setting_value);
    spinbox_volume_init->setValue(p.volume_obj.volum_init);
    choice::select(combobox_volume_type, p.volume_obj.volum_type);

    // The stored values go in before the default/custom choice is selected: a change to custom
    // only enables the boxes and leaves the values standing.
    showValues(mode_section.spinbox_set_values, p.mode_obj.set_value);
    showValues(mode_section.spinbox_status_values, p.mode_obj.status_value);
    showValues(source_section.spinbox_set_values, p.music_format_obj.set_value);
    showValues(source_section.spinbox_status_values, p.music_format_obj.status_value);

    choice::select(mode_section.combobox_setting, p.mode_obj.setting_value);
    choice::select(source_section.combobox_setting, p.music_format_obj.setting_value);
    // Sets the enabled state from the stored code itself, because selecting an index that is
    // already current emits no signal. Any code other than 0 unlocks the eight boxes of its
    // section.
    for (const auto &[section, code] :
         {std::pair<const ValueSection *, int>{&mode_section, p.mode_obj.setting_value},
          {&source_section, p.music_format_obj.setting_value}}) {
        for (QSpinBox *box : section->spinbox_set_values + section->spinbox_status_values)
            box->setEnabled(code != 0);
    }
    // Called even if the selected length did not change, so the visible rows match the record. The
    // stored code is passed, and every value but 0 counts as "1 byte".
    VolumnTypeChanged(p.volume_obj.volum_type);
}

// Reads all widgets into m_parameter first and checks afterwards, so the checks see exactly what
// would be stored. After a refusal m_parameter keeps the values read, but nothing is emitted and
// the next attempt reads everything again.
void bgMusicSettingDialog_Knx::sEditSaveAndQuit()
{
    Background_Music &p = m_parameter;
    const auto addr = [](const QLineEdit *edit) { return addressrules::storedForm(edit->text()); };
    // Reads one section into its object; the value lists are replaced as a whole, in box order.
    // The boxes are read under "default" too, where they are disabled but still hold their values.
    const auto readSection = [&](const ValueSection &section, BgMusicValueObj_S &obj) {
        obj.setting_value = choice::code(section.combobox_setting, obj.setting_value);
        obj.set_addr = addr(section.lineedit_set_addr);
        obj.set_value = valuesOf(section.spinbox_set_values);
        obj.status_addr = addr(section.lineedit_status_addr);
        obj.status_value = valuesOf(section.spinbox_status_values);
    };

    p.name = lineedit_name->text();
    p.pos = buttonSettingPos();
    p.power.setting_value = choice::code(combobox_power_setting, p.power.setting_value);
    p.power.set_addr = addr(lineedit_power_set_addr);
    p.power.status_addr = addr(lineedit_power_status_addr);
    p.playstop.setting_value = choice::code(combobox_playstop_setting, p.playstop.setting_value);
    p.playstop.set_addr = addr(lineedit_playstop_set_addr);
    p.playstop.status_addr = addr(lineedit_playstop_status_addr);
    readSection(mode_section, p.mode_obj);
    readSection(source_section, p.music_format_obj);
    p.obj_prenext_setting_value = choice::code(combobox_prenext_setting, p.obj_prenext_setting_value);
    p.obj_set_prenext_addr = addr(lineedit_prenext_set_addr);
    // The rows hidden by the current length are read as well, so a start value or feedback address
    // entered for "1 byte" stays in the record when "1 bit" is saved.
    BgMusicVolume_S &v = p.volume_obj;
    v.volum_type = choice::code(combobox_volume_type, v.volum_type);
    v.obj_volum_setting_value = choice::code(combobox_volume_setting, v.obj_volum_setting_value);
    v.volum_init = spinbox_volume_init->value();
    v.obj_set_volum_addr = addr(lineedit_volume_set_addr);
    v.obj_status_volum_addr = addr(lineedit_volume_status_addr);

    // Each list is checked by itself: 0, 1, 2, 3 as send values and the same four as feedback
    // values pass, while 0, 1, 1, 3 in either one is refused. The first list with a repeated value
    // ends the save, so the user gets one message.
    for (const QList<int> &values : {p.mode_obj.set_value, p.mode_obj.status_value,
                                     p.music_format_obj.set_value,
                                     p.music_format_obj.status_value}) {
        if (!pairwiseDifferent(values)) {
            notifier().information(this, tr("Send data format error"),
                                   tr("Send data must be different value!"));
            return;
        }
    }
    // The first refused address ends the save, so the order of this list decides which one is met
    // first.
    for (const QString &address :
         {p.mode_obj.set_addr, p.mode_obj.status_addr, p.music_format_obj.set_addr,
          p.music_format_obj.status_addr, p.playstop.set_addr, p.playstop.status_addr,
          p.power.set_addr, p.power.status_addr, p.obj_set_prenext_addr, v.obj_set_volum_addr,
          v.obj_status_volum_addr}) {
        if (!checkGroupAddr(address, p.panel))
            return;
    }
    qCDebug(lcDialogs) << "background music saved" << p.name;
    // The record is emitted before the update request, so a directly connected receiver has it by
    // the time eNeedUpdate() arrives.
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

// Pure in the base, so a definition is needed; this variant opens no telegram window.
void bgMusicSettingDialog_Knx::showMessage()
{
}

// Index 0 is "1 bit" and shows the order/reverse choice; any other index shows the default value
// and the feedback address instead. The length box and the set address are not in either group and
// stay visible.
void bgMusicSettingDialog_Knx::VolumnTypeChanged(int index)
{
    const bool oneBit = index == 0;
    setShown({label_volume_setting, combobox_volume_setting}, oneBit);
    setShown({label_volume_init, spinbox_volume_init, label_volume_status_addr,
              lineedit_volume_status_addr},
             !oneBit);
}

// The send boxes come first in the joined list and the feedback boxes after them. With four of
// each, i % AcValueCount turns 0 to 7 into 0, 1, 2, 3, 0, 1, 2, 3, so both groups get the same
// defaults, which also pass the check for different values. Choosing default overwrites custom
// values; going back to custom unlocks the boxes but does not bring the old values back.
void bgMusicSettingDialog_Knx::sendDataChanged(const ValueSection &section, int index)
{
    const QList<QSpinBox *> boxes = section.spinbox_set_values + section.spinbox_status_values;
    if (index == 0) {
        for (int i = 0; i < boxes.size(); ++i) {
            boxes.at(i)->setValue(i % AcValueCount);
            boxes.at(i)->setEnabled(false);
        }
        return;
    }
    for (QSpinBox *box : boxes)
        box->setEnabled(true);
}

// The signal carries only the index, so each section has its own slot to name the section for the
// shared sendDataChanged().
void bgMusicSettingDialog_Knx::combobox_mode_sendData_index_changed(int index)
{
    sendDataChanged(mode_section, index);
}

void bgMusicSettingDialog_Knx::combobox_source_sendData_index_changed(int index)
{
    sendDataChanged(source_section, index);
}

// ---------------------------------------------------------------- RS485

bgMusicSettingDialog_rs485::bgMusicSettingDialog_rs485(QWidget *parent, const Panel_S &panel)
    : BgMusicSettingDialog(parent)
{
    // As in the KNX variant, the panel has to be in place before buildDialog() reads it.
    m_parameter.panel = panel;
    buildDialog();
    // This variant makes the telegram button visible and connects it; the virtual slot leads to
    // the RS485 version of showMessage().
    btn_show_messages->show();
    connect(btn_show_messages, &QPushButton::clicked, this, &BgMusicSettingDialog::showMessage);
}

QWidget *bgMusicSettingDialog_rs485::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);
    combobox_mode = new QComboBox(group);
    combobox_mode->addItems({tr("order cycle"), tr("single cycle"), tr("random"), tr("all repeate")});
    combobox_status = new QComboBox(group);
    combobox_status->addItems({tr("close"), tr("open")});
    spinbox_volume = new QSpinBox(group);
    // Needed for the full scale, since QSpinBox would otherwise stop at 99.
    spinbox_volume->setRange(0, 100);
    combobox_play_status = new QComboBox(group);
    combobox_play_status->addItems({tr("stop"), tr("start")});
    combobox_source = new QComboBox(group);
    combobox_source->addItems({tr("U disk"), tr("SD card"), tr("External audio source"), tr("FM")});

    // One validator with the RS485 address rules is shared by the six fields made by the helper
    // below.
    QValidator *validator = addressrules::newRs485AddressValidator(this);
    const auto address = [group, validator] {
        auto *edit = new QLineEdit(group);
        edit->setValidator(validator);
        return edit;
    };
    lineedit_mode_addr = address();
    lineedit_status_addr = address();
    lineedit_volume_addr = address();
    lineedit_play_addr = address();
    lineedit_source_addr = address();
    lineedit_music_change_addr = address();

    telegram_layout = new QGridLayout(group);
    // The list position is the grid row, so reordering the pairs reorders the dialog. A new
    // control needs an entry here to get its caption and its place in the layout, besides its
    // lines in loading and saving.
    const QList<QPair<QString, QWidget *>> rows = {
        {tr("mode"), combobox_mode},
        {tr("status"), combobox_status},
        {tr("volume"), spinbox_volume},
        {tr("play status"), combobox_play_status},
        {tr("audio source"), combobox_source},
        {tr("mode addr"), lineedit_mode_addr},
        {tr("status addr"), lineedit_status_addr},
        {tr("volume addr"), lineedit_volume_addr},
        {tr("play addr"), lineedit_play_addr},
        {tr("audio source addr"), lineedit_source_addr},
        {tr("music change addr"), lineedit_music_change_addr}};
    for (int row = 0; row < rows.size(); ++row) {
        telegram_layout->addWidget(new QLabel(rows.at(row).first, group), row, 0);
        telegram_layout->addWidget(rows.at(row).second, row, 1);
    }
    return group;
}

void bgMusicSettingDialog_rs485::mSetParameter(Background_Music stru)
{
    // Copy, pad, then show, as in the KNX variant: loadButtonSetting() and the reads below depend
    // on the completed m_parameter.
    m_parameter = stru;
    padBackgroundMusic(m_parameter);
    const Background_Music &p = m_parameter;
    loadButtonSetting();

    choice::select(combobox_mode, p.mode);
    choice::select(combobox_status, p.isOpen);
    choice::select(combobox_play_status, p.isPlay);
    choice::select(combobox_source, p.voice_source);
    // The box clamps to 0..100, so a stored 120 is shown as 100 and is also saved as 100.
    spinbox_volume->setValue(p.volume);
    lineedit_mode_addr->setText(p.addr_485.mode_addr);
    // Two fields are named differently in the record: the status address is open_close_addr, and
    // the music change address is music_former_next_addr. Saving and showMessage() use the same
    // pairing, so a change has to be made in all three places.
    lineedit_status_addr->setText(p.addr_485.open_close_addr);
    lineedit_volume_addr->setText(p.addr_485.volume_addr);
    lineedit_play_addr->setText(p.addr_485.play_stop_addr);
    lineedit_source_addr->setText(p.addr_485.source_addr);
    lineedit_music_change_addr->setText(p.addr_485.music_former_next_addr);
}

void bgMusicSettingDialog_rs485::sEditSaveAndQuit()
{
    // p and the later a are references, so the values land in m_parameter before the checks run.
    // Fields this dialog has no widget for keep what mSetParameter() brought in.
    Background_Music &p = m_parameter;
    p.isOpen = choice::code(combobox_status, p.isOpen);
    p.isPlay = choice::code(combobox_play_status, p.isPlay);
    p.mode = choice::code(combobox_mode, p.mode);
    p.voice_source = choice::code(combobox_source, p.voice_source);
    p.name = lineedit_name->text();
    p.pos = buttonSettingPos();
    p.volume = spinbox_volume->value();
    BgMusicAddr485_S &a = p.addr_485;
    a.mode_addr = addressrules::storedForm(lineedit_mode_addr->text());
    a.open_close_addr = addressrules::storedForm(lineedit_status_addr->text());
    a.volume_addr = addressrules::storedForm(lineedit_volume_addr->text());
    a.play_stop_addr = addressrules::storedForm(lineedit_play_addr->text());
    a.source_addr = addressrules::storedForm(lineedit_source_addr->text());
    a.music_former_next_addr = addressrules::storedForm(lineedit_music_change_addr->text());

    // The addresses are checked in their stored form, and the first refusal leaves the dialog open
    // without a signal.
    for (const QString &address : {a.mode_addr, a.music_former_next_addr, a.open_close_addr,
                                   a.play_stop_addr, a.source_addr, a.volume_addr}) {
        if (!checkGroupAddr(address, p.panel))
            return;
    }
    qCDebug(lcDialogs) << "background music saved" << p.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}

void bgMusicSettingDialog_rs485::showMessage()
{
    // Works on a temporary record, so the telegrams can be viewed for addresses that are typed but
    // not yet saved, and m_parameter stays as it is. Only the six addresses are filled in; they
    // are passed as typed, without storedForm() or checkGroupAddr(), and the states chosen in the
    // dialog are not carried over.
    Background_Music typed;
    typed.addr_485.mode_addr = lineedit_mode_addr->text();
    typed.addr_485.music_former_next_addr = lineedit_music_change_addr->text();
    typed.addr_485.open_close_addr = lineedit_status_addr->text();
    typed.addr_485.play_stop_addr = lineedit_play_addr->text();
    typed.addr_485.source_addr = lineedit_source_addr->text();
    typed.addr_485.volume_addr = lineedit_volume_addr->text();
    TelegramWindowFactory::open(this, typed, rs485VerifyMode());
}

// Needed because the base declares it pure; this variant has no volume length to switch, so there
// are no rows to show or hide.
void bgMusicSettingDialog_rs485::VolumnTypeChanged(int)
{
}
