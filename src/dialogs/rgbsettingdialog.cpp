/*
 * Edits one RGB record in a twelve-row form and hands the changed copy back by signal. m_parameter
 * holds the record throughout: setParameter replaces it whole, saving overwrites the fields that
 * have an input, and the rest, such as the panel, pass through. Two combo boxes decide which
 * address rows are visible; they act through showRows, which finds rows by index. The dialog is
 * accepted only after all ten addresses pass checkGroupAddr.
 */
#include "dialogs/rgbsettingdialog.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "model/addressrules.h"
#include "model/panelparameter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

RgbSettingDialog::RgbSettingDialog(QWidget *parent, Panel_S panel)
    : MySettingWidget(parent)
{
    // Kept so that checkGroupAddr has a panel to check against even if setParameter is never
    // called; a loaded record brings its own panel and replaces this one.
    m_parameter.panel = panel;

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    grid->addWidget(createRgbSettingWidget(), 0, 1, Qt::AlignTop);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);

    btn_ok->setFocus();
    spinbox_x->setEnabled(false);
    spinbox_y->setEnabled(false);
    connect(btn_ok, &QPushButton::clicked, this, &RgbSettingDialog::sEditSaveAndQuit);
}

QWidget *RgbSettingDialog::createRgbSettingWidget()
{
    // One validator serves all ten address inputs. QLineEdit does not take ownership of it, so the
    // dialog is its parent and deletes it.
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    auto *group = new QGroupBox(tr("RGB Setting"), this);

    label_obj_type = new QLabel(tr("RGB object type:"), group);
    label_one_set = new QLabel(tr("setting addr."), group);
    label_one_status = new QLabel(tr("status addr."), group);
    label_white_enable = new QLabel(tr("W channel enable:"), group);
    label_white_set = new QLabel(tr("W group addr."), group);
    label_white_status = new QLabel(tr("W feedback group addr."), group);
    label_r_set = new QLabel(tr("R group addr."), group);
    label_g_set = new QLabel(tr("G group addr."), group);
    label_b_set = new QLabel(tr("B group addr."), group);
    label_r_status = new QLabel(tr("R feedback group addr."), group);
    label_g_status = new QLabel(tr("G feedback group addr."), group);
    label_b_status = new QLabel(tr("B feedback group addr."), group);

    combobox_obj_type = new QComboBox(group);
    combobox_obj_type->addItems({tr("Three single RGB object"), tr("One RGB object")});
    combobox_white = new QComboBox(group);
    combobox_white->addItems({tr("disable"), tr("enable")});

    auto address = [group, validator] {
        auto *edit = new QLineEdit(group);
        edit->setValidator(validator);
        return edit;
    };
    lineedit_one_set = address();
    lineedit_one_status = address();
    lineedit_white_set = address();
    lineedit_white_status = address();
    lineedit_r_set = address();
    lineedit_g_set = address();
    lineedit_b_set = address();
    lineedit_r_status = address();
    lineedit_g_status = address();
    lineedit_b_status = address();

    // Both lists must keep the order of enum Row, because showRows picks entries by these numbers.
    // For example, label_r_set and lineedit_r_set sit at index 1, which is RowRSet. A new row
    // needs an enum value and an entry at the same place in each list.
    m_rowLabels = {label_obj_type, label_r_set,     label_g_set,        label_b_set,
                   label_r_status, label_g_status,  label_b_status,     label_one_set,
                   label_one_status, label_white_enable, label_white_set, label_white_status};
    m_rowFields = {combobox_obj_type, lineedit_r_set,     lineedit_g_set,    lineedit_b_set,
                   lineedit_r_status, lineedit_g_status,  lineedit_b_status, lineedit_one_set,
                   lineedit_one_status, combobox_white,   lineedit_white_set, lineedit_white_status};
    auto *grid = new QGridLayout(group);
    // RowCount must equal the length of both lists, since at() does not accept an index past the
    // end.
    for (int row = 0; row < RowCount; ++row) {
        grid->addWidget(m_rowLabels.at(row), row, 0);
        grid->addWidget(m_rowFields.at(row), row, 1);
    }

    // Connected after the entries are added: filling an empty combo box moves its index from -1 to
    // 0, which would already call the slot. Until a record is loaded or a box changes, all twelve
    // rows stay visible.
    connect(combobox_white, &QComboBox::currentIndexChanged, this,
            &RgbSettingDialog::sCombobox_index_changed);
    connect(combobox_obj_type, &QComboBox::currentIndexChanged, this,
            &RgbSettingDialog::sCombobox_index_changed);
    return group;
}

// Both bounds are included: RowOneSet to RowOneStatus covers rows 7 and 8. Hiding a row leaves its
// text in place, so switching the type there and back loses no address.
void RgbSettingDialog::showRows(int first, int last, bool shown)
{
    for (int row = first; row <= last; ++row) {
        m_rowLabels.at(row)->setVisible(shown);
        m_rowFields.at(row)->setVisible(shown);
    }
}

void RgbSettingDialog::setParameter(Rgb_knx record)
{
    m_parameter = record;
    setPositionBoxes(m_parameter.panel, m_parameter.pos);
    lineedit_name->setText(m_parameter.name);
    // The project keeps no name for it: shown, not edited.
    lineedit_name->setEnabled(false);
    lineedit_r_set->setText(m_parameter.r_dimming);
    lineedit_g_set->setText(m_parameter.g_dimming);
    lineedit_b_set->setText(m_parameter.b_dimming);
    lineedit_r_status->setText(m_parameter.r_status);
    lineedit_g_status->setText(m_parameter.g_status);
    lineedit_b_status->setText(m_parameter.b_status);
    lineedit_one_set->setText(m_parameter.one_obj_set);
    lineedit_one_status->setText(m_parameter.one_obj_status);
    lineedit_white_set->setText(m_parameter.white_channel_set);
    lineedit_white_status->setText(m_parameter.white_channel_status);
    // Selecting an entry with a different index also runs sCombobox_index_changed while the record
    // is still being loaded.
    choice::select(combobox_obj_type, m_parameter.obj_type);
    choice::select(combobox_white, m_parameter.white_channel_enable);

    // Visibility is set outright because a combo box sends no signal when its index stays the
    // same. In a new dialog the type box is at 0; if loading leaves it there, the slot never runs
    // and rows 7 and 8 would stay visible beside the six single-colour rows.
    showRows(RowWhiteSet, RowWhiteFeedback, m_parameter.white_channel_enable != 0);
    showRows(RowRSet, RowBFeedback, m_parameter.obj_type == 0);
    showRows(RowOneSet, RowOneStatus, m_parameter.obj_type != 0);
    // The icon is the default one for "RGB", not taken from the record, and saving writes no icon
    // back.
    setIconPath(PanelParameter::getInstance()->getDefaultIconByName(QStringLiteral("RGB")));
}

// One slot serves both boxes and tells them apart by sender(), so it works only when reached
// through their signals. With no entry selected the index is -1: the white rows are hidden, while
// the type box hides rows 1 to 6 and shows the one-object rows.
void RgbSettingDialog::sCombobox_index_changed(int index)
{
    const QObject *box = sender();
    if (box == combobox_white) {
        showRows(RowWhiteSet, RowWhiteFeedback, index == 1);
    } else if (box == combobox_obj_type) {
        showRows(RowRSet, RowBFeedback, index == 0);
        showRows(RowOneSet, RowOneStatus, index != 0);
    }
}

// Copies the inputs into m_parameter first and checks afterwards. When an address is refused, the
// dialog stays open and nothing is emitted, but m_parameter already holds the typed values.
void RgbSettingDialog::sEditSaveAndQuit()
{
    using addressrules::storedForm;
    Rgb_knx &p = m_parameter;
    p.pos = buttonSettingPos();
    p.name = lineedit_name->text();
    // Addresses are converted before the check, so what is checked is exactly what is sent out.
    p.r_dimming = storedForm(lineedit_r_set->text());
    p.r_status = storedForm(lineedit_r_status->text());
    p.g_dimming = storedForm(lineedit_g_set->text());
    p.g_status = storedForm(lineedit_g_status->text());
    p.b_dimming = storedForm(lineedit_b_set->text());
    p.b_status = storedForm(lineedit_b_status->text());
    p.obj_type = choice::code(combobox_obj_type, p.obj_type);
    p.one_obj_set = storedForm(lineedit_one_set->text());
    p.one_obj_status = storedForm(lineedit_one_status->text());
    p.white_channel_enable = choice::code(combobox_white, p.white_channel_enable);
    p.white_channel_set = storedForm(lineedit_white_set->text());
    p.white_channel_status = storedForm(lineedit_white_status->text());

    // Hidden rows are checked too: their texts are saved all the same.
    for (const QString &addr : {p.r_dimming, p.r_status, p.g_dimming, p.g_status, p.b_dimming,
                                p.b_status, p.one_obj_set, p.one_obj_status, p.white_channel_set,
                                p.white_channel_status}) {
        // The first refused address ends the save; the ones after it are not checked.
        if (!checkGroupAddr(addr, p.panel))
            return;
    }
    qCDebug(lcDialogs) << "RGB saved" << p.name;
    // The record goes out before the update request, so a directly connected receiver has the new
    // values by the time it is asked to refresh.
    emit eSaveSwitchParameter(p);
    emit eNeedUpdate();
    accept();
}
