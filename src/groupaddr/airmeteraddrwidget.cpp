/*
 * Shows the twenty possible objects of an air meter as rows of radio button, address and length,
 * and tracks which one is to take the dropped address. airMeterOf supplies a padded copy of the
 * item's record, from which the captions, the page count and the address labels are drawn. A click
 * restores the record's addresses, then puts the dropped address on the clicked row and colours it
 * red. The order is setAirMeterData, setAddr, selectDefaultObject, since each later step relies on
 * or overwrites what the earlier one left.
 */
#include "groupaddr/airmeteraddrwidget.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/groupaddrlog.h"
#include "items/nodeui.h"
#include "ui_airmeteraddrwidget.h"

#include <algorithm>
#include <optional>

using addressbinding::AirMeterObjectCount;
using addressbinding::AirMeterObjectsPerPage;

namespace {

// The record of the item, with four pages of four slots; nullopt when the item
// is gone or holds another record.
std::optional<AirMeter_S> airMeterOf(const NodeUI *item)
{
    // Works on a copy of the record, so nothing done with the result reaches the item. Each call
    // copies afresh and so sees the item's current state.
    if (!item)
        return std::nullopt;
    const ControlRecord record = item->record();
    const AirMeter_S *meter = std::get_if<AirMeter_S>(&record);
    if (!meter)
        return std::nullopt;
    // The padding lets callers index pages and slots 0 to 3 without checking the size of the
    // stored lists.
    return addressbinding::paddedAirMeter(*meter);
}

} // namespace

AirMeterAddrWidget::AirMeterAddrWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AirMeterAddrWidget)
{
    ui->setupUi(this);
    // The list position is the object number, so the order matters: the first row of page 2 is 5 x
    // (2 - 1) + 0 = 5. setupUi has to run first, as it creates these widgets.
    m_rows = {
        {ui->radioButton_page1_1, ui->label_addr_page1_1, ui->label_length_page1_1},
        {ui->radioButton_page1_2, ui->label_addr_page1_2, ui->label_length_page1_2},
        {ui->radioButton_page1_3, ui->label_addr_page1_3, ui->label_length_page1_3},
        {ui->radioButton_page1_4, ui->label_addr_page1_4, ui->label_length_page1_4},
        {ui->radioButton_page1_5, ui->label_addr_page1_5, ui->label_length_page1_5},
        {ui->radioButton_page2_1, ui->label_addr_page2_1, ui->label_length_page2_1},
        {ui->radioButton_page2_2, ui->label_addr_page2_2, ui->label_length_page2_2},
        {ui->radioButton_page2_3, ui->label_addr_page2_3, ui->label_length_page2_3},
        {ui->radioButton_page2_4, ui->label_addr_page2_4, ui->label_length_page2_4},
        {ui->radioButton_page2_5, ui->label_addr_page2_5, ui->label_length_page2_5},
        {ui->radioButton_page3_1, ui->label_addr_page3_1, ui->label_length_page3_1},
        {ui->radioButton_page3_2, ui->label_addr_page3_2, ui->label_length_page3_2},
        {ui->radioButton_page3_3, ui->label_addr_page3_3, ui->label_length_page3_3},
        {ui->radioButton_page3_4, ui->label_addr_page3_4, ui->label_length_page3_4},
        {ui->radioButton_page3_5, ui->label_addr_page3_5, ui->label_length_page3_5},
        {ui->radioButton_page4_1, ui->label_addr_page4_1, ui->label_length_page4_1},
        {ui->radioButton_page4_2, ui->label_addr_page4_2, ui->label_length_page4_2},
        {ui->radioButton_page4_3, ui->label_addr_page4_3, ui->label_length_page4_3},
        {ui->radioButton_page4_4, ui->label_addr_page4_4, ui->label_length_page4_4},
        {ui->radioButton_page4_5, ui->label_addr_page4_5, ui->label_length_page4_5},
    };
    initWidgets();
    connectRadioButtons();
}

AirMeterAddrWidget::~AirMeterAddrWidget()
{
    // Frees only the struct of pointers; the widgets in it belong to this widget's child tree.
    delete ui;
}

QString AirMeterAddrWidget::functionText(int functionId)
{
    switch (functionId) {
    case 1: return tr("Temperature addr.");
    case 2: return tr("RH addr.");
    case 3: return tr("PM2.5 addr.");
    case 4: return tr("VOC addr.");
    default: return tr("Disable");
    }
}

// Hides pages 2 to 4 until setAirMeterData finds them in use. It appends to m_labels, so it must
// run once only: a second run would list each label twice.
void AirMeterAddrWidget::initWidgets()
{
    ui->radioButton_page1_1->setChecked(true);
    for (int page = 2; page <= AirMeterPageCount; ++page)
        setPageVisible(page, false);
    for (const Row &row : std::as_const(m_rows))
        m_labels.append(row.addr);
}

void AirMeterAddrWidget::connectRadioButtons()
{
    // clicked fires on user action but not on setChecked, so choosing the default in code does not
    // start the slot.
    for (const Row &row : std::as_const(m_rows))
        connect(row.radio, &QRadioButton::clicked, this, &AirMeterAddrWidget::setAddrLabelText);
}

// page counts from 1 and must not exceed AirMeterPageCount, because the header array is indexed
// unchecked. Page 3 covers rows 10 to 14.
void AirMeterAddrWidget::setPageVisible(int page, bool visible)
{
    const int first = AirMeterObjectsPerPage * (page - 1);
    for (int i = first; i < first + AirMeterObjectsPerPage; ++i) {
        m_rows.at(i).radio->setVisible(visible);
        m_rows.at(i).addr->setVisible(visible);
        m_rows.at(i).length->setVisible(visible);
    }
    const QList<QWidget *> header[AirMeterPageCount] = {
        {ui->label_page1, ui->line_1, ui->line_2},
        {ui->label_page2, ui->line_3, ui->line_4},
        {ui->label_page3, ui->line_5, ui->line_6},
        {ui->label_page4, ui->line_7, ui->line_8}};
    for (QWidget *w : header[page - 1])
        w->setVisible(visible);
}

// Clamps the stored count, so a page_num of 0 gives 1 and 7 gives 4. Without a record it is 1, the
// page that is never hidden.
int AirMeterAddrWidget::pagesShown() const
{
    const std::optional<AirMeter_S> meter = airMeterOf(m_item);
    if (!meter)
        return 1;
    return std::clamp(meter->page_num, 1, int(AirMeterPageCount));
}

// Pages are only switched on here, never off again, so the panel suits one call with one item.
void AirMeterAddrWidget::setAirMeterData(NodeUI *item)
{
    m_item = item;
    refreshLabels();
    const std::optional<AirMeter_S> meter = airMeterOf(m_item);
    if (!meter)
        return;
    const int pages = pagesShown();
    for (int page = 1; page <= pages; ++page) {
        const AirMeterPage_S &entry = meter->pages.at(page - 1);
        for (int slot = 0; slot < AirMeterFuncCount; ++slot) {
            // The + 1 steps over the page's AQI row: page 2, slot 3 is row 5 + 1 + 3 = 9. The AQI
            // row keeps its caption from the form.
            const Row &row = m_rows.at(AirMeterObjectsPerPage * (page - 1) + 1 + slot);
            row.radio->setText(functionText(entry.functions.at(slot).function_id));
        }
        if (page > 1)
            setPageVisible(page, true);
    }
}

void AirMeterAddrWidget::setAddr(const QString &addr)
{
    m_addr = addr;
}

// Needs m_addr from setAddr. It must follow setAirMeterData, whose refresh would put the record's
// address back on this label. m_index is not set here; its initial 0 already names this object.
void AirMeterAddrWidget::selectDefaultObject()
{
    ui->radioButton_page1_1->setChecked(true);
    ui->label_addr_page1_1->setText(m_addr);
    ui->label_addr_page1_1->setStyleSheet(QStringLiteral("color:red"));
}

void AirMeterAddrWidget::refreshLabels()
{
    const std::optional<AirMeter_S> meter = airMeterOf(m_item);
    if (!meter)
        return;
    // Two pages give 10 labels; rows of hidden pages are left alone. The pointer dereferenced
    // below cannot be null, as the record is padded and the index stays under 20.
    const int shown = AirMeterObjectsPerPage * pagesShown();
    for (int i = 0; i < shown; ++i)
        m_rows.at(i).addr->setText(*addressbinding::airMeterObjectAddr(*meter, i));
}

void AirMeterAddrWidget::setAddrLabelText()
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Refreshing first removes the dropped address from the row chosen before; done after the
    // loop's setText, it would wipe the new row's text instead.
    refreshLabels();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (radio && m_rows.at(i).radio == radio) {
            setCheckedIndex(i);
            m_rows.at(i).addr->setText(m_addr);
            return;
        }
    }
}

// Sets colours and the stored number only; the text is left to the caller.
void AirMeterAddrWidget::setCheckedIndex(int index)
{
    m_index = index;
    qCDebug(lcGroupAddr) << "air-meter address labels:" << m_labels.size();
    for (int j = 0; j < m_labels.size(); ++j)
        m_labels.at(j)->setStyleSheet(j == index ? QStringLiteral("color:red")
                                                 : QStringLiteral("color:black"));
}
