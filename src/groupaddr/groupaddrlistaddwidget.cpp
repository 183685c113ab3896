/*
 * Takes one address with its length and name and sends them out as a signal, to add an entry or to
 * change one. The panel's protocol decides which fields are used, how a row text is split and
 * which addresses pass. To edit, the caller sets the mode and fills the fields before showing the
 * window. OK normalises the address, checks it, emits the signal for the mode and closes, which
 * also deletes the window.
 */
#include "groupaddr/groupaddrlistaddwidget.h"
#include "ui_groupaddrlistaddwidget.h"

#include "groupaddr/groupaddrlog.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/notifier.h"

#include <QComboBox>
#include <QKeyEvent>


GroupAddrListAddWidget::GroupAddrListAddWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), ui(new Ui::GroupAddrListAddWidget), m_panel(panel)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Taken before showLength() can append an item, so it marks where the form's own lengths end.
    m_offeredLengths = ui->comboBox_length->count();

    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Knx:
        // A validator can leave unfinished text in the field, and setText() bypasses it, so OK
        // checks the address again.
        ui->lineEdit_addr->setValidator(addressrules::newKnxAddressValidator(this));
        ui->label_2->show();
        ui->comboBox_length->show();
        ui->label->setText(tr("group addr"));
        break;
    case PanelProtocol::Rs485:
        ui->lineEdit_addr->setValidator(addressrules::newRs485AddressValidator(this));
        ui->label_2->hide();
        ui->comboBox_length->hide();
        ui->label->setText(tr("addr"));
        break;
    case PanelProtocol::Other:
        break;
    }
    qCDebug(lcGroupAddr) << "add window for panel type" << m_panel.panel_type;
}

GroupAddrListAddWidget::~GroupAddrListAddWidget()
{
    delete ui;
}

// Only decides which signal OK emits; the fields are filled separately by setEditData().
void GroupAddrListAddWidget::setEditMode(bool edit)
{
    is_edit_type = edit;
    qCDebug(lcGroupAddr) << "is_edit_type" << is_edit_type;
}

void GroupAddrListAddWidget::setEditData(const QString &rowText)
{
    qCDebug(lcGroupAddr) << "edit addr" << rowText;
    setWindowTitle(tr("Edit Addr."));
    // A KNX row is address;length;name, an RS485 row address;name. "1/2/3;1 Bit;Hall;left" splits
    // into four parts, and the name is joined again as "Hall;left". A row with too few parts
    // leaves the fields untouched.
    const QStringList parts = rowText.split(QLatin1Char(';'));
    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Knx:
        if (parts.size() < 3)
            return;
        ui->lineEdit_addr->setText(parts.at(0));
        showLength(parts.at(1));
        // The name is the rest of the row: a name holding ";" stays whole.
        ui->lineEdit_name->setText(parts.mid(2).join(QLatin1Char(';')));
        break;
    case PanelProtocol::Rs485:
        if (parts.size() < 2)
            return;
        ui->lineEdit_addr->setText(parts.at(0));
        ui->lineEdit_name->setText(parts.mid(1).join(QLatin1Char(';')));
        break;
    case PanelProtocol::Other:
        break;
    }
}

void GroupAddrListAddWidget::showLength(const QString &length)
{
    QComboBox *combo = ui->comboBox_length;
    // Drops the item an earlier call appended, so extra lengths do not pile up.
    while (combo->count() > m_offeredLengths)
        combo->removeItem(combo->count() - 1);
    // The offered items are the lengths 0..5 by code, under either name. Any
    // other length (2 Byte(float), a text none of the nine) is shown as it
    // stands after them, so OK keeps it unless another one is chosen.
    const int code = knxLengthCode(length);
    if (code >= 0 && code < m_offeredLengths) {
        combo->setCurrentIndex(code);
    } else if (length.isEmpty()) {
        // A row without a length selects nothing, so the window does not suggest a length the row
        // lacks.
        combo->setCurrentIndex(-1);
    } else {
        combo->addItem(length);
        combo->setCurrentIndex(combo->count() - 1);
    }
}

// An empty title means the address passed. On KNX panels only a blank address and the two listed
// results are refused; on RS485 panels anything but Ok is. Panels of neither protocol accept every
// text, even an empty one.
bool GroupAddrListAddWidget::checkAddress(const QString &addr)
{
    QString title;
    QString text;
    switch (panelProtocol(m_panel.panel_type)) {
    case PanelProtocol::Knx:
        if (addr.isEmpty()) {
            qCDebug(lcGroupAddr) << "blank";
            title = tr("Address Blank");
            text = tr("Group address is blank!");
            break;
        }
        switch (addressrules::checkAddress(addr, m_panel.panel_type)) {
        case addressrules::Check::KnxFormat:
            title = tr("Group address format error");
            text = tr("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).");
            break;
        case addressrules::Check::KnxZero:
            title = tr("Group address setting error");
            text = tr("Group address can not be set (0/0/0).");
            break;
        default:
            break;
        }
        break;
    case PanelProtocol::Rs485:
        if (addr.isEmpty()) {
            qCDebug(lcGroupAddr) << "blank";
            title = tr("Address Blank");
            text = tr("Address is blank!");
        } else if (addressrules::checkAddress(addr, m_panel.panel_type) != addressrules::Check::Ok) {
            title = tr("Group address format error");
            text = tr("Group address format must be [0...255]/[0...255].");
        }
        break;
    case PanelProtocol::Other:
        break;
    }
    if (title.isEmpty())
        return true;
    notifier().information(this, title, text);
    return false;
}

void GroupAddrListAddWidget::on_pushButton_ok_clicked()
{
    // The stored form is made first, so the text that is checked is the one that is emitted.
    const QString addr = addressrules::storedForm(ui->lineEdit_addr->text());
    qCDebug(lcGroupAddr) << "ui->lineEdit_addr->text()" << addr << is_edit_type;
    // A refused address keeps the window open, with the typed text still there to correct.
    if (!checkAddress(addr))
        return;
    // Read even when the box is hidden for RS485; GroupAddrListWidget drops the length for panels
    // other than KNX.
    const QString length = ui->comboBox_length->currentText();
    const QString name = ui->lineEdit_name->text();
    if (is_edit_type)
        emit eEditGroupAddr(addr, length, name);
    else
        emit eAddGroupAddr(addr, length, name);
    close();
}

void GroupAddrListAddWidget::on_pushButton_cancel_clicked()
{
    close();
}

void GroupAddrListAddWidget::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcGroupAddr) << event->key() << "GroupAddrListAddWidget keyPressEvent";
    // A plain QWidget has no default button, so Enter is mapped to OK here. Closing only schedules
    // the deletion, so the base class can still handle the event.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on_pushButton_ok_clicked();
    QWidget::keyPressEvent(event);
}
