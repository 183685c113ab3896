/*
 * Edits a whole curtain record: setParameter spreads it over the widgets, and sEditSaveAndQuit
 * collects them, checks the addresses and emits the result. Widgets for both protocols are created
 * and filled whatever the panel; applyProtocol only hides rows, so values of the hidden protocol
 * pass through the same load and save. The button type and the status list are coupled, since
 * button_typeChanged adds or removes an entry and thereby shifts what the positions stand for. The
 * record in m_parameter also carries fields that have no editor here.
 */
#include "dialogs/curtainsetwid.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int StopPosition = 1;

} // namespace

CurtainSetWid::CurtainSetWid(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    // Set before the widgets are built: createTelegramWidget ends in applyProtocol, which reads
    // the panel type from this record.
    m_parameter.panel = panel;
    m_parameter.main.image = PanelParameter::getInstance()->getDefaultCurtainIcon();

    auto *grid = new QGridLayout(this);
    // Ties the dialog to its size hint, so the window follows when rows are hidden.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    grid->addWidget(createTelegramWidget(), 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);

    btn_ok->setFocus();
    connect(btn_icon, &QPushButton::clicked, this, &CurtainSetWid::sBtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &CurtainSetWid::sEditSaveAndQuit);
    connect(btn_show_message, &QPushButton::clicked, this, &CurtainSetWid::showMessage);
}

QWidget *CurtainSetWid::createTelegramWidget()
{
    auto *group = new QGroupBox(tr("telegram setting"), this);

    label_length = new QLabel(tr("length"), group);
    combobox_length = new QComboBox(group);
    // Positions are the codes, so at most codes 0 to 5 can be shown; choice::select shows no entry
    // for a higher one and choice::code returns it unchanged on save.
    combobox_length->addItems(knxLengthTexts().mid(0, 6));

    label_priority = new QLabel(tr("priority"), group);
    combobox_priority = new QComboBox(group);
    combobox_priority->addItems({tr("System"), tr("High"), tr("Alarm"), tr("Low")});
    combobox_priority->setEnabled(false);

    QValidator *knx = addressrules::newKnxAddressValidator(this);
    label_travel_addr = new QLabel(tr("travel group addr."), group);
    lineedit_travel_addr = new QLineEdit(group);
    lineedit_travel_addr->setValidator(knx);
    label_stop_addr = new QLabel(tr("stop(adjust) group addr."), group);
    lineedit_stop_addr = new QLineEdit(group);
    lineedit_stop_addr->setValidator(knx);

    label_flag = new QLabel(tr("long press function"), group);
    combobox_flag = new QComboBox(group);
    combobox_flag->addItems({tr("disable"), tr("enable")});

    label_addr = new QLabel(tr("Addr"), group);
    lineedit_addr = new QLineEdit(group);
    lineedit_addr->setValidator(addressrules::newRs485AddressValidator(this));
    btn_show_message = new QPushButton(tr("show message"), group);

    label_button_type = new QLabel(tr("button type"), group);
    combobox_button_type = new QComboBox(group);
    combobox_button_type->addItems({tr("2 buttons"), tr("3 buttons")});

    label_status = new QLabel(tr("Status"), group);
    combobox_status = new QComboBox(group);
    combobox_status->addItems({tr("close"), tr("stop"), tr("open")});

    label_data = new QLabel(tr("Data(%)"), group);
    spinbox_data = new QSpinBox(group);
    spinbox_data->setRange(0, 100);

    auto *grid = new QGridLayout(group);
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {label_length, combobox_length},
        {label_priority, combobox_priority},
        {label_travel_addr, lineedit_travel_addr},
        {label_stop_addr, lineedit_stop_addr},
        {label_flag, combobox_flag},
        {label_addr, lineedit_addr},
        {label_button_type, combobox_button_type},
        {label_status, combobox_status},
        {label_data, spinbox_data},
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    // Row 5 is the row of the RS485 address in the list above, so the button sits beside its
    // field.
    grid->addWidget(btn_show_message, 5, 2);

    combobox_length->setCurrentIndex(0);
    combobox_priority->setCurrentIndex(DefaultKnxPriority);
    combobox_flag->setCurrentIndex(0);
    combobox_button_type->setCurrentIndex(1);
    combobox_status->setCurrentIndex(0);
    spinbox_data->setValue(0);
    // Connected after the initial indexes are set, so building the dialog neither edits the status
    // list nor calls setCurtainButtonType.
    connect(combobox_button_type, &QComboBox::currentIndexChanged, this,
            &CurtainSetWid::button_typeChanged);
    applyProtocol();
    return group;
}

// The button type is in neither list and stays visible for both protocols; a panel of another
// protocol returns early with the rows left as they were. The data row is hidden for the protocols
// handled here, though its value is still loaded and saved.
void CurtainSetWid::applyProtocol()
{
    const PanelProtocol protocol = panelProtocol(m_parameter.panel.panel_type);
    if (protocol == PanelProtocol::Other)
        return;
    const bool knx = protocol == PanelProtocol::Knx;
    setShown({label_length, combobox_length, label_priority, combobox_priority,
              label_travel_addr, lineedit_travel_addr, label_stop_addr, lineedit_stop_addr,
              label_flag, combobox_flag},
             knx);
    setShown({label_addr, lineedit_addr, btn_show_message, label_status, combobox_status}, !knx);
    label_data->hide();
    spinbox_data->hide();
}

void CurtainSetWid::setParameter(Curtain_S stru)
{
    m_parameter = stru;
    loadButtonSetting(m_parameter.panel, m_parameter.main.pos, m_parameter.main.name,
                      m_parameter.main.image);
    choice::select(combobox_length, m_parameter.main.length);
    choice::select(combobox_priority, m_parameter.main.priority);
    // Must precede the status: selecting type 0 removes "stop" through button_typeChanged, and the
    // status code is a position in the resulting list. Code 1 then selects "open", whereas with
    // three buttons it selects "stop".
    choice::select(combobox_button_type, m_parameter.part.curtain_type);
    choice::select(combobox_flag, m_parameter.main.flag);
    lineedit_travel_addr->setText(m_parameter.main.travel_addr);
    lineedit_stop_addr->setText(m_parameter.main.stop_addr);
    lineedit_addr->setText(m_parameter.main.addr_485);
    choice::select(combobox_status, m_parameter.main.status);
    spinbox_data->setValue(m_parameter.main.data);
}

void CurtainSetWid::button_typeChanged(int index)
{
    // Only the two listed types change the status list; it holds "stop" at
    // most once.
    const bool hasStop = combobox_status->count() == 3;
    // With index -1, when the stored type is not in the list, neither branch runs. Going from 1 to
    // -1 and back to 1 therefore finds "stop" still there, and the count test prevents a second
    // one.
    if (index == 0) {
        if (hasStop)
            combobox_status->removeItem(StopPosition);
        setCurtainButtonType(0);
    } else if (index == 1) {
        if (!hasStop)
            combobox_status->insertItem(StopPosition, tr("stop"));
        setCurtainButtonType(1);
    }
}

void CurtainSetWid::sBtnIconClicked()
{
    IconChoiceFactory::open(this, 2, m_parameter.panel,
                            [this](const QString &path) { sIconSave(path); });
}

void CurtainSetWid::sIconSave(QString image)
{
    m_parameter.main.image = image;
    showIcon(image);
}

void CurtainSetWid::showMessage()
{
    // Takes the typed address and the chosen type, so the telegram can be viewed before saving.
    const QString address = lineedit_addr->text();
    if (address.isEmpty())
        return;
    TelegramWindowFactory::open(this, address, QStringLiteral("curtain"),
                                combobox_button_type->currentIndex(), rs485VerifyMode());
}

void CurtainSetWid::sEditSaveAndQuit()
{
    CurtainMain_S &main = m_parameter.main;
    // The edits go into m_parameter before the checks. A refused address leaves the dialog open
    // with nothing emitted, and the next OK reads the fields afresh.
    main.pos = buttonSettingPos();
    main.name = lineedit_name->text();
    main.length = choice::code(combobox_length, main.length);
    // The priority cannot be edited: kept as loaded.
    main.travel_addr = addressrules::storedForm(lineedit_travel_addr->text());
    main.stop_addr = addressrules::storedForm(lineedit_stop_addr->text());
    main.flag = choice::code(combobox_flag, main.flag);
    m_parameter.part.curtain_type = choice::code(combobox_button_type, m_parameter.part.curtain_type);
    main.addr_485 = addressrules::storedForm(lineedit_addr->text());
    // Written on every save, replacing whatever code was loaded.
    main.function_485 = QStringLiteral("13/01");
    main.status = choice::code(combobox_status, main.status);
    main.data = spinbox_data->value();

    // Evaluation stops at the first refused address, and addresses in hidden rows are checked as
    // well.
    if (!checkGroupAddr(main.travel_addr, m_parameter.panel)
        || !checkGroupAddr(main.stop_addr, m_parameter.panel)
        || !checkGroupAddr(main.addr_485, m_parameter.panel))
        return;
    qCDebug(lcDialogs) << "curtain saved" << main.name;
    emit eSaveSwitchParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}
