/*
 * Writes a dropped RS485 address into one address field of the control it was dropped on.
 * rs485Field turns the control's type and an object number into a pointer into the control's
 * record, and the constructor, recordAddr and bind all go through it. The constructor builds one
 * radio row per object; where a control has several, a click runs through sRadioButtonChanged to
 * selectObject, which changes labels only. The record is written in sOkBtnClick by way of bind,
 * and the item's signals follow the write.
 */
#include "groupaddr/addrselectwid.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/groupaddrlog.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "model/knxcodes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The RS485 address field of object `index` of the item's record, or nullptr.
QString *rs485Field(NodeUI *node, int index)
{
    // A null node takes type 0, and the casts below would give null for it too, so it is never
    // dereferenced. The single-address types answer to index 0 only; the air conditioner and
    // background music leave the range check to addressbinding. The pointer aims into the live
    // item, so callers fetch it anew for each use instead of keeping it.
    switch (node ? node->type() : 0) {
    case SwitchItemType:
        if (auto *item = dynamic_cast<SwitchUI *>(node); item && index == 0)
            return &item->m_parameter.addr_485;
        break;
    case DimmingItemType:
        if (auto *item = dynamic_cast<DimmingUI *>(node); item && index == 0)
            return &item->m_parameter.addr_485;
        break;
    case CurtainItemType:
        if (auto *item = dynamic_cast<CurtainUI *>(node); item && index == 0)
            return &item->m_parameter.main.addr_485;
        break;
    case SceneItemType:
        if (auto *item = dynamic_cast<SceneUI *>(node); item && index == 0)
            return &item->m_parameter.addr_485;
        break;
    case CustomItemType:
        if (auto *item = dynamic_cast<CustomUI *>(node); item && index == 0)
            return &item->m_parameter.addr_485;
        break;
    case AirCondictionItemType:
        if (auto *item = dynamic_cast<AirCondictionUI *>(node))
            return addressbinding::rs485AcObjectAddr(item->m_parameter, index);
        break;
    case BgMusicItemType:
        if (auto *item = dynamic_cast<BgMusicUI *>(node))
            return addressbinding::rs485BgMusicObjectAddr(item->m_parameter, index);
        break;
    default:
        break;
    }
    return nullptr;
}

} // namespace

// Takes the text as it comes, without checking that it holds an RS485 address; a caller asks
// acceptsText first.
AddrSelectWid::AddrSelectWid(QGraphicsItem *item, const QString &text)
    : QDialog(nullptr)
{
    setWindowTitle(tr("Addr. select"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_addr = addressbinding::droppedAddress(text);
    qCDebug(lcGroupAddr) << "to set" << m_addr;

    auto *layout = new QVBoxLayout(this);
    m_item = dynamic_cast<NodeUI *>(item);
    QStringList captions;
    bool several = false;
    // Object 0 serves as the probe: a null item, an unsupported type or a failed cast gives no
    // field, hence case 0 and no captions. The dialog then has just its two buttons, and ok writes
    // nothing.
    switch (rs485Field(m_item, 0) ? m_item->type() : 0) {
    case SwitchItemType:
        qCDebug(lcGroupAddr) << "set SwitchUI" << text;
        captions = {tr("switch")};
        break;
    case DimmingItemType:
        qCDebug(lcGroupAddr) << "set DimmingUI" << text;
        captions = {tr("dimming")};
        break;
    case CurtainItemType:
        qCDebug(lcGroupAddr) << "set CurtainUI" << text;
        captions = {tr("curtain")};
        break;
    case SceneItemType:
        qCDebug(lcGroupAddr) << "set SceneUI" << text;
        captions = {tr("scene")};
        break;
    case CustomItemType:
        qCDebug(lcGroupAddr) << "set CustomUI" << text;
        captions = {tr("customize")};
        break;
    case AirCondictionItemType:
        qCDebug(lcGroupAddr) << "set AirCondictionUI" << text;
        // The position of a caption is its object number, so this order has to match
        // rs485AcObjectAddr: 0 mode, 1 speed, 2 status, 3 temperature. Reordering the captions
        // alone would send the address to another field.
        captions = {tr("mode"), tr("speed"), tr("status"), tr("temperature")};
        several = true;
        break;
    case BgMusicItemType:
        qCDebug(lcGroupAddr) << "set BgMusicUI" << text;
        // Same rule as above, here against the numbering of rs485BgMusicObjectAddr, 0 mode to 5
        // volume.
        captions = {tr("mode"), tr("music select"), tr("power status"), tr("play status"),
                    tr("source"), tr("volumn")};
        several = true;
        break;
    default:
        break;
    }

    if (!captions.isEmpty()) {
        m_type = m_item->type();
        auto *prompt = new QLabel(tr("Please select object you want to change"), this);
        auto *group = new QGroupBox(tr("Select to update"), this);
        auto *grid = new QGridLayout(group);
        grid->addWidget(new QLabel(tr("seclet"), this), 0, 0);
        grid->addWidget(new QLabel(tr("Address"), this), 0, 1);
        auto *exclusive = new QButtonGroup(this);
        exclusive->setExclusive(true);
        m_objects.clear();
        for (int i = 0; i < captions.size(); ++i) {
            auto *radio = new QRadioButton(captions.at(i), this);
            auto *label = new QLabel(this);
            // Plain text keeps QLabel from reading an address that contains markup as rich text.
            label->setTextFormat(Qt::PlainText);
            exclusive->addButton(radio, i);
            // Grid row 0 holds the headings, so object i sits on row i + 1.
            grid->addWidget(radio, i + 1, 0);
            grid->addWidget(label, i + 1, 1);
            m_objects.append({radio, label});
        }
        layout->addWidget(prompt);
        layout->addWidget(group);

        // Object 0 is the default choice. setChecked does not emit clicked, so sRadioButtonChanged
        // does not run and the first label has to be filled by hand below.
        m_objects.first().first->setChecked(true);
        if (several) {
            m_objects.first().second->setText(m_addr);
            m_objects.first().second->setStyleSheet(QStringLiteral("color:red;"));
            for (int i = 1; i < m_objects.size(); ++i)
                m_objects.at(i).second->setText(recordAddr(i));
            // Only controls with several objects need the slot: a lone radio button in an
            // exclusive group stays checked when clicked, and its label already shows the dropped
            // address.
            for (const auto &object : std::as_const(m_objects))
                connect(object.first, &QRadioButton::clicked, this, &AddrSelectWid::sRadioButtonChanged);
        } else {
            m_objects.first().second->setText(m_addr);
        }
    }

    m_okBtn = new QPushButton(tr("ok"), this);
    m_cancelBtn = new QPushButton(tr("cancel"), this);
    connect(m_okBtn, &QPushButton::clicked, this, &AddrSelectWid::sOkBtnClick);
    connect(m_cancelBtn, &QPushButton::clicked, this, &AddrSelectWid::sCancelBtnClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(15);
    buttons->addWidget(m_okBtn, 2);
    buttons->addWidget(m_cancelBtn, 2);
    layout->addLayout(buttons, 2);
    // Holds the dialog at the layout's size hint, so it grows with longer addresses but cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AddrSelectWid::~AddrSelectWid() = default;

bool AddrSelectWid::acceptsText(const QString &text)
{
    return addressbinding::isRs485Drop(text);
}

// Gives an empty string when the item has been deleted or has no such object.
QString AddrSelectWid::recordAddr(int index) const
{
    const QString *field = rs485Field(m_item, index);
    return field ? *field : QString();
}

// Rewrites every row, so the object chosen before gets its record's address back. With index 2 on
// an air conditioner, row 2 shows the dropped address and rows 0, 1 and 3 show theirs. The record
// is untouched.
void AddrSelectWid::selectObject(int index)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        const auto &object = m_objects.at(i);
        if (i == index) {
            object.first->setChecked(true);
            object.second->setText(m_addr);
            object.second->setStyleSheet(QStringLiteral("color:red;"));
        } else {
            object.second->setText(recordAddr(i));
            object.second->setStyleSheet(QStringLiteral("color:black;"));
        }
    }
}

// Finds the row by the button that sent the signal. Called directly, with no sender, it changes
// nothing.
void AddrSelectWid::sRadioButtonChanged()
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    for (int i = 0; i < m_objects.size(); ++i) {
        if (radio && m_objects.at(i).first == radio) {
            selectObject(i);
            return;
        }
    }
}

// Looks the field up again at the moment of writing. m_item is a QPointer, so a control deleted
// while the dialog was open gives a null field and false instead of a write through a stale
// pointer.
bool AddrSelectWid::bind(int index)
{
    QString *field = rs485Field(m_item, index);
    if (!field)
        return false;
    *field = m_addr;
    return true;
}

void AddrSelectWid::sOkBtnClick()
{
    bool bound = false;
    for (int i = 0; i < m_objects.size(); ++i) {
        if (m_objects.at(i).first->isChecked()) {
            bound = bind(i);
            break;
        }
    }
    // The signals go out after the write, so a slot that runs on them reads the new address, and
    // they stay silent when nothing was written.
    if (bound && m_item) {
        emit m_item->ePressUI();
        emit m_item->eChange();
    }
    // The dialog closes as accepted whether or not an address was written.
    accept();
}

void AddrSelectWid::sCancelBtnClick()
{
    reject();
}
