/*
 * Binds a dropped group address to one object of a control item. The constructor splits the
 * dropped text into address and length, identifies the item and builds either a row of radio
 * buttons per object or the item's own address panel. m_type stays 0 for an item that is not
 * recognised, and then nothing can be bound. Choosing a row only previews the result in the
 * labels. OK checks the length, asks if the object takes another one, writes the address into the
 * item's record and, if that worked, signals the change through the item.
 */
#include "groupaddr/groupaddrselectdialog.h"

#include "groupaddr/acpageaddrwidget.h"
#include "groupaddr/addressbinding.h"
#include "groupaddr/airmeteraddrwidget.h"
#include "groupaddr/bgmusicaddrwidget.h"
#include "groupaddr/groupaddrlog.h"
#include "groupaddr/rgbaddrwidget.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "items/windowplacement.h"
#include "model/knxcodes.h"
#include "model/notifier.h"
#include "model/recordpadding.h"
#include "thermostat/thermostataddrwidget.h"
#include "thermostat/thermostatobjects.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// A copy of the item's record when it is a Record.
template<typename Record>
std::optional<Record> recordOf(const NodeUI *item)
{
    if (!item)
        return std::nullopt;
    // The record is held in a local because the pointer from get_if() points into it. The result
    // is a copy, so changing it does not change the item.
    const ControlRecord record = item->record();
    if (const Record *r = std::get_if<Record>(&record))
        return *r;
    return std::nullopt;
}

// Runs write on the record of the item of class Item, in place.
template<typename Item, typename Write>
bool editItem(NodeUI *node, Write write)
{
    // The cast gives null for a missing item and for one of another class; both count as nothing
    // bound. What write changes takes effect in the item at once, so it should return false only
    // before changing anything.
    auto *item = dynamic_cast<Item *>(node);
    return item && write(item->m_parameter);
}

// Runs write on a copy of the item's record and hands it back to the item.
template<typename Record, typename Write>
bool editRecord(NodeUI *item, Write write)
{
    // Since write works on a copy, a false result leaves the item as it was; only setRecord()
    // makes the change take effect.
    std::optional<Record> record = recordOf<Record>(item);
    if (!record || !write(*record))
        return false;
    return item->setRecord(*record);
}

QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Addresses and lengths come from dropped text or the record, and QLabel would otherwise guess
    // the format and could render something like "<b>" as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

GroupAddrSelectDialog::GroupAddrSelectDialog(QGraphicsItem *item, const QString &text)
    : QDialog(nullptr)
{
    setWindowTitle(tr("Group addr. select"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_addr = addressbinding::droppedAddress(text);
    m_length = addressbinding::droppedLength(text);
    qCDebug(lcGroupAddr) << "to set" << m_addr << m_length;

    m_layout = new QVBoxLayout(this);
    // A null item, or one that is no NodeUI, gives a null node and type 0. The window then opens
    // with its buttons only, and OK closes it without binding.
    m_item = dynamic_cast<NodeUI *>(item);
    NodeUI *node = m_item.data();
    const int type = node ? node->type() : 0;
    switch (type) {
    case SwitchItemType:
        // m_type is set only when both the type number and the class fit. buildPanel() relies on
        // this pattern: it uses the result of its thermostat cast without a test.
        if (dynamic_cast<SwitchUI *>(node)) {
            m_type = type;
            buildObjectRows({tr("switch"), tr("status")});
        }
        break;
    case DimmingItemType:
        if (dynamic_cast<DimmingUI *>(node)) {
            m_type = type;
            buildObjectRows({tr("switch"), tr("dimming"), tr("dimming status")});
        }
        break;
    case CurtainItemType:
        if (dynamic_cast<CurtainUI *>(node)) {
            m_type = type;
            buildObjectRows({tr("travel"), tr("stop")});
        }
        break;
    case SceneItemType:
        if (dynamic_cast<SceneUI *>(node)) {
            m_type = type;
            buildObjectRows({tr("scene")});
        }
        break;
    case CustomItemType:
        if (auto *custom = dynamic_cast<CustomUI *>(node)) {
            m_type = type;
            buildObjectRows({tr("group addr. 1"), tr("group addr. 2"), tr("group addr. 3")});
            const int num = custom->m_parameter.num;
            // Shows one to three rows: 2 gives two, 5 gives three, and 0 still gives one, so the
            // preselected first row stays visible. Hidden rows remain in m_objects, which keeps
            // row numbers equal to telegram indexes.
            const int shown = num >= 3 ? 3 : (num == 2 ? 2 : 1);
            for (int row = shown; row < m_objects.size(); ++row) {
                m_objects.at(row).radio->hide();
                m_objects.at(row).addr->hide();
                m_objects.at(row).length->hide();
            }
        }
        break;
    case ThermostatItemType:
        if (dynamic_cast<ThermostatUI *>(node))
            m_type = type;
        break;
    case AirMeterItemType:
        // Recognised by the record it carries, not by a class, as RGB is below; bindPanelObject()
        // writes both through editRecord() accordingly.
        if (recordOf<AirMeter_S>(node))
            m_type = type;
        break;
    case AirCondictionItemType:
        if (dynamic_cast<AirCondictionUI *>(node))
            m_type = type;
        break;
    case BgMusicItemType:
        if (dynamic_cast<BgMusicUI *>(node))
            m_type = type;
        break;
    case RgbItemType:
        if (recordOf<Rgb_knx>(node))
            m_type = type;
        break;
    default:
        break;
    }
    // Small controls already got their rows in the switch. The panel has to be added here, before
    // the buttons, to stand above them.
    if (m_type != 0 && !isSmallControl())
        buildPanel();

    m_okBtn = new QPushButton(tr("ok"), this);
    m_cancelBtn = new QPushButton(tr("cancel"), this);
    connect(m_okBtn, &QPushButton::clicked, this, &GroupAddrSelectDialog::sOkBtnClick);
    connect(m_cancelBtn, &QPushButton::clicked, this, &GroupAddrSelectDialog::sCancelBtnClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(15);
    buttons->addWidget(m_okBtn, 2);
    buttons->addWidget(m_cancelBtn, 2);
    m_layout->addLayout(buttons, 2);
    // As wide as its title: the window keeps the size its layout gives it.
    m_layout->addStrut(windowplacement::titleWidth(this) - m_layout->contentsMargins().left()
                       - m_layout->contentsMargins().right());
    // The window follows the size of its layout, so rows hidden for a custom control take no room.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

GroupAddrSelectDialog::~GroupAddrSelectDialog() = default;

bool GroupAddrSelectDialog::acceptsText(const QString &text)
{
    return addressbinding::isKnxDrop(text);
}

bool GroupAddrSelectDialog::knowsLength(const QString &text)
{
    // A negative code means that the text is no known length. OK applies the same test before it
    // binds.
    return knxLengthCode(addressbinding::droppedLength(text)) >= 0;
}

void GroupAddrSelectDialog::refuseLength(const QString &addr, const QString &length)
{
    // Both texts go into one arg() call, so a "%2" that happens to stand in the length is not
    // replaced in turn.
    notifier().information(nullptr, tr("Data length not supported"),
                           tr("The panel cannot take the data length \"%1\" of the group address "
                              "%2. No address was bound.")
                               .arg(length, addr));
}

int GroupAddrSelectDialog::lengthCode(const QString &text)
{
    return knxLengthCode(text, Length1Bit);
}

QString GroupAddrSelectDialog::lengthText(int code)
{
    return knxLengthText(code);
}

void GroupAddrSelectDialog::setLabelText(QLabel *label, const QString &text, bool marked)
{
    label->setText(text);
    QPalette palette = label->palette();
    // Sets the colour for all palette groups, so a marked label stays red when the window is
    // inactive. Black is set explicitly because the same label loses its mark when another row is
    // chosen.
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(marked ? Qt::red : Qt::black));
    label->setPalette(palette);
}

bool GroupAddrSelectDialog::isSmallControl() const
{
    return isSlotItemType(m_type);
}

// The position of a caption is the row number that recordAddr(), lengthLabelText() and bindRow()
// use to pick the field, so the order of captions must match those methods.
void GroupAddrSelectDialog::buildObjectRows(const QStringList &captions)
{
    auto *prompt = new QLabel(tr("Please select object you want to change"), this);
    auto *group = new QGroupBox(tr("Select to update"), this);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("seclet"), this), 1, 0);
    grid->addWidget(new QLabel(tr("group addr."), this), 1, 1);
    grid->addWidget(new QLabel(tr("data length"), this), 1, 2);
    auto *exclusive = new QButtonGroup(this);
    exclusive->setExclusive(true);
    m_objects.clear();
    for (int row = 0; row < captions.size(); ++row) {
        ObjectRow r;
        r.radio = new QRadioButton(captions.at(row), this);
        r.addr = plainLabel(this);
        r.length = plainLabel(this);
        exclusive->addButton(r.radio, row);
        // Row 1 of the grid holds the headings, so object 0 goes to grid row 2.
        grid->addWidget(r.radio, row + 2, 0);
        grid->addWidget(r.addr, row + 2, 1);
        grid->addWidget(r.length, row + 2, 2);
        // clicked fires on the user's choice but not on setChecked(), which is why the first row
        // is marked by hand below.
        connect(r.radio, &QRadioButton::clicked, this, &GroupAddrSelectDialog::sToSetAddrParameter);
        m_objects.append(r);
    }
    m_layout->addWidget(prompt);
    m_layout->addWidget(group);
    if (!m_objects.isEmpty()) {
        m_objects.first().radio->setChecked(true);
        markRow(0);
    }
}

void GroupAddrSelectDialog::buildPanel()
{
    NodeUI *node = m_item.data();
    switch (m_type) {
    case ThermostatItemType:
        qCDebug(lcGroupAddr) << "set thermostat";
        // The panel is handed the address of this copy, so the copy is a member that lives as long
        // as the window. The item itself keeps its record until OK.
        m_thermostat = dynamic_cast<ThermostatUI *>(node)->m_parameter;
        // Created without a parent; adding it to the layout makes the window its parent.
        m_thermostatPanel = new ThermostatAddrWidget;
        m_thermostatPanel->setThermostatData(&m_thermostat);
        m_thermostatPanel->setGroupAddr(m_addr, m_length);
        m_thermostatPanel->selectFirstObject();
        m_layout->addWidget(m_thermostatPanel);
        break;
    case AirMeterItemType:
        qCDebug(lcGroupAddr) << "set AirMeter";
        m_airMeterPanel = new AirMeterAddrWidget(this);
        m_airMeterPanel->setAirMeterData(node);
        // This panel takes no length. A dropped length that differs from the object's is still
        // noticed, in confirmLength().
        m_airMeterPanel->setAddr(m_addr);
        m_airMeterPanel->selectDefaultObject();
        m_layout->addWidget(m_airMeterPanel);
        break;
    case AirCondictionItemType:
        m_acPanel = new AcPageAddrWidget(this);
        m_acPanel->setAircondictionData(dynamic_cast<AirCondictionUI *>(node));
        m_acPanel->setGroupAddr(m_addr, m_length);
        m_layout->addWidget(m_acPanel);
        break;
    case BgMusicItemType:
        m_bgMusicPanel = new BgMusicAddrWidget(this);
        m_bgMusicPanel->setBgMusicData(dynamic_cast<BgMusicUI *>(node));
        m_bgMusicPanel->setGroupAddr(m_addr, m_length);
        m_layout->addWidget(m_bgMusicPanel);
        break;
    case RgbItemType:
        m_rgbPanel = new RgbAddrWidget(this);
        m_rgbPanel->setRgbData(node);
        m_rgbPanel->setAddr(m_addr, m_length);
        m_layout->addWidget(m_rgbPanel);
        break;
    default:
        break;
    }
}

// Reads what is bound now, from a fresh copy of the record. An item that is gone, a record of
// another kind or a row without a field gives an empty text.
QString GroupAddrSelectDialog::recordAddr(int row) const
{
    switch (m_type) {
    case SwitchItemType:
        if (const auto r = recordOf<Switch_S>(m_item))
            return row == 0 ? r->knx.addr : r->knx.addr_read;
        break;
    case DimmingItemType:
        if (const auto r = recordOf<Dimming_S>(m_item)) {
            // The pointers lead into r, which lives to the end of this block; the text is returned
            // as a copy.
            const QString *fields[] = {&r->knx.switch_group, &r->knx.absolute_group,
                                       &r->knx.brightness_group};
            return row >= 0 && row < 3 ? *fields[row] : QString();
        }
        break;
    case CurtainItemType:
        if (const auto r = recordOf<Curtain_S>(m_item))
            return row == 0 ? r->main.travel_addr : r->main.stop_addr;
        break;
    case SceneItemType:
        if (const auto r = recordOf<Scene_S>(m_item))
            return r->group_add;
        break;
    case CustomItemType:
        if (const auto r = recordOf<Customize_S>(m_item)) {
            // The list can hold fewer telegrams than the window has rows; such a row shows an
            // empty address.
            if (const Telegram_S *t = itemAt(r->telegrams, row))
                return t->addr;
        }
        break;
    default:
        break;
    }
    return QString();
}

// Gives the text a row would show with the given choice and sets red when the dropped length
// stands there. red must not be null, since each path writes it. With "1 Bit" dropped on a dimming
// control and row 0 chosen, row 0 shows "1 Bit" in red and rows 1 and 2 show the one-byte length
// in black. On a switch both rows turn red, whichever is chosen.
QString GroupAddrSelectDialog::lengthLabelText(int row, bool chosen, bool *red) const
{
    // The dimming and dimming-status objects are always one byte.
    if (m_type == DimmingItemType && row > 0) {
        *red = false;
        return lengthText(Length1Byte);
    }
    // Switch and curtain objects share one length, which any choice rewrites.
    if (chosen || m_type == SwitchItemType || m_type == CurtainItemType) {
        *red = true;
        return m_length;
    }
    *red = false;
    // Dimming's first object and each custom telegram have a length of their own, so a row that is
    // not chosen shows the one stored for it.
    switch (m_type) {
    case DimmingItemType:
        if (const auto r = recordOf<Dimming_S>(m_item))
            return lengthText(r->knx.switch_length);
        break;
    case SceneItemType:
        if (const auto r = recordOf<Scene_S>(m_item))
            return lengthText(r->length);
        break;
    case CustomItemType:
        if (const auto r = recordOf<Customize_S>(m_item)) {
            if (const Telegram_S *t = itemAt(r->telegrams, row))
                return lengthText(t->length);
        }
        break;
    default:
        break;
    }
    // Reached when the record or the telegram is missing: the label then shows one bit.
    return lengthText(Length1Bit);
}

// Redraws all rows as a preview and writes nothing to the item. When the choice moves from row 0
// to row 1, row 0 gets its stored address back in black and row 1 shows the dropped one in red.
void GroupAddrSelectDialog::markRow(int chosen)
{
    for (int row = 0; row < m_objects.size(); ++row) {
        const ObjectRow &r = m_objects.at(row);
        const bool isChosen = row == chosen;
        setLabelText(r.addr, isChosen ? m_addr : recordAddr(row), isChosen);
        bool red = false;
        const QString length = lengthLabelText(row, isChosen, &red);
        setLabelText(r.length, length, red);
    }
}

// Must agree with lengthLabelText(), so that the length stored is the one the row showed: "1 Bit"
// bound to dimming row 1 is stored as one byte.
int GroupAddrSelectDialog::boundLengthCode(int row) const
{
    if (m_type == DimmingItemType && row > 0)
        return Length1Byte;
    return lengthCode(m_length);
}

void GroupAddrSelectDialog::sToSetAddrParameter()
{
    // The slot finds its row through the sender, so it works only when a radio button's signal
    // calls it; a direct call has no sender and changes nothing.
    auto *radio = qobject_cast<QRadioButton *>(sender());
    for (int row = 0; row < m_objects.size(); ++row) {
        if (radio && m_objects.at(row).radio == radio) {
            qCDebug(lcGroupAddr) << "to select" << radio->text() << row;
            markRow(row);
            return;
        }
    }
}

// Writes the address and length into the record field for the row and returns whether it did.
// sOkBtnClick() signals a change only on true.
bool GroupAddrSelectDialog::bindRow(int row)
{
    const int code = boundLengthCode(row);
    switch (m_type) {
    case SwitchItemType:
        qCDebug(lcGroupAddr) << "set SwitchUI";
        return editItem<SwitchUI>(m_item, [&](Switch_S &p) {
            (row == 0 ? p.knx.addr : p.knx.addr_read) = m_addr;
            // Both objects of a switch share this length, so binding the status also changes the
            // length that goes with the switch address.
            p.knx.length = code;
            return true;
        });
    case DimmingItemType:
        qCDebug(lcGroupAddr) << "set DimmingUI";
        return editItem<DimmingUI>(m_item, [&](Dimming_S &p) {
            // Unlike switch and curtain, each dimming object has its own length field, so the
            // other two stay as they are.
            switch (row) {
            case 0:
                p.knx.switch_group = m_addr;
                p.knx.switch_length = code;
                qCDebug(lcGroupAddr) << "dimming length addr" << p.knx.switch_length;
                return true;
            case 1:
                p.knx.absolute_group = m_addr;
                p.knx.dimming_length = code;
                return true;
            case 2:
                p.knx.brightness_group = m_addr;
                p.knx.status_length = code;
                return true;
            default:
                return false;
            }
        });
    case CurtainItemType:
        qCDebug(lcGroupAddr) << "set CurtainUI";
        return editItem<CurtainUI>(m_item, [&](Curtain_S &p) {
            (row == 0 ? p.main.travel_addr : p.main.stop_addr) = m_addr;
            p.main.length = code;
            return true;
        });
    case SceneItemType:
        qCDebug(lcGroupAddr) << "set SceneUI";
        return editItem<SceneUI>(m_item, [&](Scene_S &p) {
            p.group_add = m_addr;
            p.length = code;
            return true;
        });
    case CustomItemType:
        qCDebug(lcGroupAddr) << "set CustomUI";
        return editItem<CustomUI>(m_item, [&](Customize_S &p) {
            // A record may hold fewer telegrams than the row needs, for example one when row 2 is
            // bound. The list is padded with default telegrams first, and the row is tested again
            // afterwards in case it still lies outside.
            if (!isValidIndex(p.telegrams, row))
                padList(p.telegrams, CustomTelegramCount, [](int) { return Telegram_S(); });
            Telegram_S *t = itemAt(p.telegrams, row);
            if (!t)
                return false;
            t->addr = m_addr;
            t->length = code;
            return true;
        });
    default:
        return false;
    }
}

// The counterpart of bindRow() for items with a panel. The chosen index is read from the panel
// when OK is pressed, and the addressbinding function for the item's kind decides which field it
// means. A false result means that nothing was bound.
bool GroupAddrSelectDialog::bindPanelObject()
{
    const int code = lengthCode(m_length);
    NodeUI *node = m_item.data();
    switch (m_type) {
    case ThermostatItemType: {
        const int index = m_thermostatPanel->currentObjectIndex();
        return editItem<ThermostatUI>(node, [&](Thermostat_S &p) {
            return addressbinding::bindThermostatObject(p, index, m_addr, code);
        });
    }
    case AirMeterItemType: {
        const int index = m_airMeterPanel->getCheckedIndex();
        // Air meter and RGB objects are bound without a length code. They go through editRecord(),
        // so a refused index leaves the item's record untouched.
        return editRecord<AirMeter_S>(node, [&](AirMeter_S &p) {
            return addressbinding::bindAirMeterObject(p, index, m_addr);
        });
    }
    case AirCondictionItemType: {
        const int index = m_acPanel->getCheckedIndex();
        return editItem<AirCondictionUI>(node, [&](Aircondiction &p) {
            return addressbinding::bindAcObject(p, index, m_addr, code);
        });
    }
    case BgMusicItemType: {
        const int index = m_bgMusicPanel->getCheckedIndex();
        return editItem<BgMusicUI>(node, [&](Background_Music &p) {
            return addressbinding::bindBgMusicObject(p, index, m_addr, code);
        });
    }
    case RgbItemType: {
        const int index = m_rgbPanel->getCheckedIndex();
        return editRecord<Rgb_knx>(node, [&](Rgb_knx &p) {
            return addressbinding::bindRgbObject(p, index, m_addr);
        });
    }
    default:
        return false;
    }
}

// Gives the length code the chosen object insists on, or -1 where it takes the dropped one, as the
// switch, curtain, scene and custom rows do.
int GroupAddrSelectDialog::chosenFixedLength() const
{
    switch (m_type) {
    case DimmingItemType:
        // Starts at row 1 because the first dimming object takes the dropped length, while the
        // others are one byte.
        for (int row = 1; row < m_objects.size(); ++row) {
            if (m_objects.at(row).radio->isChecked())
                return Length1Byte;
        }
        return -1;
    case ThermostatItemType:
        return thermostatObjectFixedLength(m_thermostatPanel->currentObjectIndex());
    case AirMeterItemType:
        return addressbinding::airMeterObjectFixedLength(m_airMeterPanel->getCheckedIndex());
    case AirCondictionItemType:
        // The answer depends on the record as well as on the index, so an item that is gone gives
        // -1.
        if (const auto r = recordOf<Aircondiction>(m_item))
            return addressbinding::acObjectFixedLength(*r, m_acPanel->getCheckedIndex());
        return -1;
    case BgMusicItemType:
        return addressbinding::bgMusicObjectFixedLength(m_bgMusicPanel->getCheckedIndex());
    case RgbItemType:
        return addressbinding::rgbObjectFixedLength(m_rgbPanel->getCheckedIndex());
    default:
        return -1;
    }
}

QString GroupAddrSelectDialog::chosenCaption() const
{
    QString caption;
    // Searches all radio buttons below the window, including those inside an address panel, and
    // takes the first checked one.
    for (const QRadioButton *radio : findChildren<QRadioButton *>()) {
        if (radio->isChecked()) {
            // In a button's text "&" marks the shortcut key; it would show up as a character in
            // the question.
            caption = radio->text().remove(QLatin1Char('&'));
            break;
        }
    }
    // Objects that share a caption ("set group addr.") are told apart by their section.
    QString section;
    if (m_type == AirCondictionItemType) {
        if (const char *name = addressbinding::acObjectSection(m_acPanel->getCheckedIndex()))
            section = tr(name);
    } else if (m_type == BgMusicItemType) {
        if (const char *name = addressbinding::bgMusicObjectSection(m_bgMusicPanel->getCheckedIndex()))
            section = tr(name);
    } else if (m_type == AirMeterItemType) {
        const int index = m_airMeterPanel->getCheckedIndex();
        // Pages count from 1 in the text: with n objects per page, indexes 0 to n-1 give section 1
        // and index n gives section 2. An index outside the range gets no section.
        if (index >= 0 && index < addressbinding::AirMeterObjectCount)
            section = tr(addressbinding::airMeterObjectSection())
                          .arg(index / addressbinding::AirMeterObjectsPerPage + 1);
    }
    // With only one of the two parts, the caption is returned alone, which may be empty.
    if (section.isEmpty() || caption.isEmpty())
        return caption;
    return tr("%1: %2").arg(section, caption);
}

// Returns true at once when the dropped length suits the object. Otherwise the user decides, and
// any answer but Yes counts as a refusal.
bool GroupAddrSelectDialog::confirmLength()
{
    const int fixed = chosenFixedLength();
    if (addressbinding::lengthSuits(lengthCode(m_length), fixed))
        return true;
    qCDebug(lcGroupAddr) << "length" << m_length << "differs from the object's" << fixed;
    // The caption includes the section where there is one, so that the question names a single
    // object even if several share a caption.
    const QString text = tr("The group address %1 has the data length %2, but the object \"%3\" "
                            "takes %4.\nBind it anyway?")
                             .arg(m_addr, m_length.trimmed(), chosenCaption(), lengthText(fixed));
    return notifier().question(this, tr("Data length differs"), text, Notifier::Yes | Notifier::No,
                               Notifier::No)
        == Notifier::Yes;
}

void GroupAddrSelectDialog::sOkBtnClick()
{
    // Stops a length without a code before anything is converted or written, so the later steps
    // deal only with known lengths. Unlike a "No" to the question, this closes the window, because
    // no choice of object would help.
    if (m_type != 0 && knxLengthCode(m_length) < 0) {
        qCDebug(lcGroupAddr) << "length no object takes:" << m_length;
        refuseLength(m_addr, m_length);
        reject();
        return;
    }
    // "No" binds nothing and leaves the choice open.
    if (m_type != 0 && m_item && !confirmLength())
        return;
    // Stays false when no object is chosen, when the item is gone or when the record has no field
    // for the choice.
    bool bound = false;
    if (isSmallControl()) {
        for (int row = 0; row < m_objects.size(); ++row) {
            if (m_objects.at(row).radio->isChecked()) {
                bound = bindRow(row);
                break;
            }
        }
    } else if (m_type != 0) {
        bound = bindPanelObject();
    }
    // Signals only after the record has been written, so whoever reacts finds the new address in
    // it. m_item is tested again before it is used.
    if (bound && m_item) {
        // The item is shown with its new address and the project counts as changed.
        emit m_item->ePressUI();
        emit m_item->eChange();
    }
    // Closes the window even when nothing was bound; the item's signals, not the dialog's result,
    // tell of a change.
    accept();
}

void GroupAddrSelectDialog::sCancelBtnClick()
{
    reject();
}
