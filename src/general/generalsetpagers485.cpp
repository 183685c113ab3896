/*
 * Edits the common part of an RS485 panel's settings in one form and keeps the result in
 * m_general. Import copies the record first and then sets the controls; a control whose value
 * changes runs its slot, which writes that value into m_general. A user's edit takes the same
 * path, so the owner can read m_general at any moment without asking the controls.
 */
#include "general/generalsetpagers485.h"

#include "dialogs/imagelabel.h"
#include "general/colorlabel.h"
#include "general/generallog.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <iterator>

namespace {

// Picture kind of the page backgrounds in the icon selection.
constexpr int MainBackgroundKind = 7;

// The position in this table is also the index in the baud rate box, because the constructor fills
// the box by walking it. A rate added here therefore appears in the box and is found by
// baudRateIndex without further changes.
const int BaudRates[] = {9600, 19200, 38400, 57600, 115200};

// Turns a stored rate into its box index: 57600 gives 3. A rate that is not in the table gives 0,
// so the box shows 9600.
int baudRateIndex(int baudRate)
{
    for (int i = 0; i < int(std::size(BaudRates)); ++i) {
        if (BaudRates[i] == baudRate)
            return i;
    }
    return 0;
}

} // namespace

generalSetPageRS485::generalSetPageRS485(QWidget *parent, Panel_S *panel)
    : QWidget(parent)
{
    // With a null panel the picture selection gets a default-constructed record instead.
    Panel_S model;
    if (panel)
        model = *panel;
    setStyleSheet(QStringLiteral("QScrollBar:vertical{border:0px solid grey;width: 20px;}"));

    auto *colorLabel = new QLabel(tr("text color"));
    m_colorSwatch = new ColorLabel(this);
    m_colorSwatch->setObjectName(QStringLiteral("colorSwatch"));

    auto *baudrateLabel = new QLabel(tr("Baudrate"));
    m_baudrateBox = new QComboBox(this);
    m_baudrateBox->setObjectName(QStringLiteral("baudrateBox"));
    // The item text must stay plain digits, since sChangeSaveBaudrate turns it back into a number
    // with toInt.
    for (int rate : BaudRates)
        m_baudrateBox->addItem(QString::number(rate));
    m_baudrateBox->setCurrentIndex(0);

    auto *verifyLabel = new QLabel(tr("Verification"));
    m_verifyBox = new QComboBox(this);
    m_verifyBox->setObjectName(QStringLiteral("verifyBox"));
    // The index of an entry is the value stored as verify, so reordering these texts would change
    // the meaning of saved records.
    m_verifyBox->addItems({QStringLiteral("CRC"), QStringLiteral("XOR"), QStringLiteral("Modbus RTU CRC")});
    m_verifyBox->setCurrentIndex(0);

    const PanelParameter *catalogue = PanelParameter::getInstance();
    auto *backgroundLabel = new QLabel(tr("background"));
    m_background = new ImageLabel(this, catalogue->getMainBgDir(), MainBackgroundKind, model);
    m_background->setObjectName(QStringLiteral("backgroundPicture"));
    m_background->setStandIn(catalogue->getDefaultMainBg());
    m_background->setImage(catalogue->getDefaultMainBg());

    auto *group = new QGroupBox(tr("common setting"), this);
    auto *form = new QFormLayout(group);
    form->addRow(colorLabel, m_colorSwatch);
    form->addRow(baudrateLabel, m_baudrateBox);
    form->addRow(verifyLabel, m_verifyBox);
    form->addRow(backgroundLabel, m_background);

    auto *grid = new QGridLayout(this);
    grid->addWidget(group, 0, 0);

    // Connected last, so that filling the boxes above runs no slot and m_general keeps its default
    // values until a record is imported.
    connect(m_colorSwatch, &ColorLabel::onClicked, this, &generalSetPageRS485::sSetColor);
    connect(m_background, &ImageLabel::eImageChange, this, &generalSetPageRS485::sImageGeneralBackground);
    connect(m_baudrateBox, &QComboBox::currentTextChanged, this, &generalSetPageRS485::sChangeSaveBaudrate);
    connect(m_verifyBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &generalSetPageRS485::sChangeSaveVerfy);
}

generalSetPageRS485::~generalSetPageRS485() = default;

void generalSetPageRS485::importParameter(GeneralCommon_S general)
{
    qCDebug(lcGeneral) << "general widget import rs485";
    // The record has to be in place before the controls are set, because their slots write into
    // m_general. The check is corrected before it serves as a box index below.
    m_general = general;
    if (!isValidRs485VerifyMode(m_general.general_485.verify))
        m_general.general_485.verify = Rs485VerifyCrc;
    showFontColor(m_general.font_color);
    m_background->setImage(m_general.general_backgound);
    m_baudrateBox->setCurrentIndex(baudRateIndex(m_general.general_485.baud_rate));
    m_verifyBox->setCurrentIndex(m_general.general_485.verify);
    qCDebug(lcGeneral) << "general widget import rs485 end";
}

void generalSetPageRS485::showFontColor(const QString &color)
{
    m_colorSwatch->showColor(color);
}

void generalSetPageRS485::sImageGeneralBackground(QString stu)
{
    m_general.general_backgound = stu;
}

// An empty name means that no colour was picked; the stored one then stays and nothing is emitted.
void generalSetPageRS485::sSetColor()
{
    const QString name = m_colorSwatch->chooseColor(m_general.font_color);
    if (name.isEmpty())
        return;
    m_general.font_color = name;
    qCDebug(lcGeneral) << "text color" << name;
    emit eSetColor(name);
}

void generalSetPageRS485::sChangeSaveBaudrate(QString str)
{
    qCDebug(lcGeneral) << "Baudrate" << str;
    m_general.general_485.baud_rate = str.toInt();
}

// Despite its name, the argument is the box index, which is stored unchanged as the check.
void generalSetPageRS485::sChangeSaveVerfy(int str)
{
    qCDebug(lcGeneral) << "verification" << str;
    m_general.general_485.verify = str;
}
