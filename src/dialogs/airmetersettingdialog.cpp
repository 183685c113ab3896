/*
 * Builds and runs the air meter's settings dialog, in which all four page widgets exist from the
 * start and the page count only decides which of them sit on tabs. The widgets of all pages lie in
 * flat lists, filled page by page in createPage() and found again by index arithmetic.
 * setParameter() copies and pads the record and fills the widgets from it. Saving reads the pages
 * in use back into m_parameter, checks their addresses and then emits the record.
 */
#include "dialogs/airmetersettingdialog.h"

#include "dialogs/choicecodes.h"
#include "dialogs/dialogslog.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/recordpadding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

namespace {

// Marked for translation here and looked up with tr() where a tab is added; the context string has
// to match the class name for that lookup to work.
const char *const kPageTitles[AirMeterPageCount] = {
    QT_TRANSLATE_NOOP("AirMeterSettingDialog", "Page1"),
    QT_TRANSLATE_NOOP("AirMeterSettingDialog", "Page2"),
    QT_TRANSLATE_NOOP("AirMeterSettingDialog", "Page3"),
    QT_TRANSLATE_NOOP("AirMeterSettingDialog", "Page4")};

} // namespace

AirMeterSettingDialog::AirMeterSettingDialog(QWidget *parent, Panel_S panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
    m_parameter.pages.clear();

    // The layout comes first because createTelegramWidget() creates spinbox_page_num, which the
    // lines below use.
    auto *grid = new QGridLayout(this);
    grid->addWidget(createButtonSetting(), 0, 0, Qt::AlignTop);
    grid->addWidget(createTelegramWidget(), 0, 1);
    grid->addLayout(createButtonLayout(), 1, 1, Qt::AlignRight);

    btn_ok->setFocus();
    // The position is the catalogue's; it is shown, not edited.
    spinbox_x->setEnabled(false);
    spinbox_y->setEnabled(false);
    // Without a range QSpinBox stops at 99 and would clamp a position further right or down.
    spinbox_x->setRange(0, panel.panel_size.width());
    spinbox_y->setRange(0, panel.panel_size.height());
    // Range and start value are set before the connect() below, so PageNumChanged() does not run
    // yet.
    spinbox_page_num->setRange(1, AirMeterPageCount);
    spinbox_page_num->setValue(1);

    connect(btn_icon, &QPushButton::clicked, this, &AirMeterSettingDialog::sBtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &AirMeterSettingDialog::sEditSaveAndQuit);
    connect(spinbox_page_num, &QSpinBox::valueChanged, this, &AirMeterSettingDialog::PageNumChanged);
}

QWidget *AirMeterSettingDialog::createTelegramWidget()
{
    // One validator serves the address fields of all pages; a line edit does not take ownership of
    // it.
    QValidator *validator = addressrules::newKnxAddressValidator(this);
    auto *group = new QGroupBox(tr("telegram setting"), this);
    tab_pages = new QTabWidget(group);
    for (int p = 0; p < AirMeterPageCount; ++p)
        page_widgets << createPage(validator);
    label_page_num = new QLabel(tr("Page number:"), group);
    spinbox_page_num = new QSpinBox(group);

    // Only the first page gets a tab, which matches the spin box's starting value of 1.
    tab_pages->addTab(page_widgets.first(), tr(kPageTitles[0]));

    auto *grid = new QGridLayout(group);
    grid->addWidget(label_page_num, 0, 0);
    grid->addWidget(spinbox_page_num, 0, 1);
    grid->addWidget(tab_pages, 1, 0, 5, 5);
    return group;
}

// Appends to the flat lists row by row, so pages must be created in ascending order and rows must
// keep theirs. Row 0 is the air quality and adds no function box, which is why combobox_function
// has one entry less per page than the other two lists.
QWidget *AirMeterSettingDialog::createPage(QValidator *validator)
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // Cuts the list after the 2-byte entry, so Length2Byte is both a valid index and the last
    // choice.
    const QStringList lengths = knxLengthTexts().mid(0, Length2Byte + 1);
    const QStringList functions = {tr("Disable"), tr("Temperature"), tr("RH"), tr("PM2.5"),
                                   tr("VOC")};
    for (int row = 0; row < ObjectsPerPage; ++row) {
        if (row == 0) {
            grid->addWidget(new QLabel(tr("Air quality:"), page), row, 0);
        } else {
            auto *function = new QComboBox(page);
            function->addItems(functions);
            combobox_function << function;
            grid->addWidget(function, row, 0);
        }
        grid->addWidget(new QLabel(tr("Group addr:"), page), row, 1);
        auto *address = new QLineEdit(page);
        address->setValidator(validator);
        lineedit_addr << address;
        grid->addWidget(address, row, 2);
        grid->addWidget(new QLabel(tr("Length"), page), row, 3);
        auto *length = new QComboBox(page);
        length->addItems(lengths);
        combobox_length << length;
        grid->addWidget(length, row, 4);
    }
    return page;
}

// With five objects per page, page 2 and object 3 give index 13. An index outside the list gives a
// null pointer, as QList::value() returns a default there.
QLineEdit *AirMeterSettingDialog::addressField(int page, int object) const
{
    return lineedit_addr.value(page * ObjectsPerPage + object);
}

QComboBox *AirMeterSettingDialog::lengthBox(int page, int object) const
{
    return combobox_length.value(page * ObjectsPerPage + object);
}

// Function f stands in the same row as object f + 1 of addressField() and lengthBox(); page 2,
// function 3 is index 11 here.
QComboBox *AirMeterSettingDialog::functionBox(int page, int function) const
{
    return combobox_function.value(page * AirMeterFuncCount + function);
}

void AirMeterSettingDialog::setParameter(AirMeter_S record)
{
    m_parameter = record;
    padAirMeterPages(m_parameter);
    setPositionBoxes(m_parameter.panel, m_parameter.pos);
    // The stored project keeps no name of its own: the meter is always named so.
    lineedit_name->setText(tr("Air meter"));
    lineedit_name->setEnabled(false);
    setIconPath(m_parameter.image);
    // A stored count outside 1..4 (pasted) is kept unless the user sets another.
    choice::showNumber(spinbox_page_num, m_parameter.page_num);

    for (QComboBox *length : std::as_const(combobox_length)) {
        length->setCurrentIndex(Length2Byte);
        length->setEnabled(false);
    }
    // Presets the four functions in list order, Temperature to VOC, skipping "Disable" at index 0.
    // Pages that are not loaded below show these.
    for (int p = 0; p < AirMeterPageCount; ++p) {
        for (int f = 0; f < AirMeterFuncCount; ++f)
            functionBox(p, f)->setCurrentIndex(f + 1);
    }
    // A count of 7 loads four pages, a count of 0 or less loads none.
    const int loaded = std::min(m_parameter.page_num, AirMeterPageCount);
    for (int p = 0; p < loaded; ++p)
        loadPage(p, m_parameter.pages.at(p));
    // Called directly because the spin box emits nothing when its value stays the same, for
    // instance 1 on a new dialog.
    PageNumChanged(spinbox_page_num->value());
}

void AirMeterSettingDialog::loadPage(int page, const AirMeterPage_S &entry)
{
    addressField(page, 0)->setText(entry.aqi_addr);
    for (int f = 0; f < AirMeterFuncCount; ++f) {
        // value() yields an empty entry if the list is shorter than the number of functions.
        const AirMeterFunc_S func = entry.functions.value(f);
        addressField(page, f + 1)->setText(func.addr);
        choice::select(functionBox(page, f), func.function_id);
    }
}

void AirMeterSettingDialog::PageNumChanged(int num)
{
    qCDebug(lcDialogs) << "num" << num << "Before PageTab->count()" << tab_pages->count();
    // clear() takes the tabs away but does not delete the page widgets, so text typed on a hidden
    // page is still there when its tab returns.
    tab_pages->clear();
    if (num >= 1 && num <= AirMeterPageCount) {
        for (int p = 0; p < num; ++p)
            tab_pages->addTab(page_widgets.at(p), tr(kPageTitles[p]));
        tab_pages->setCurrentIndex(0);
    }
    qCDebug(lcDialogs) << "after PageTab->count()" << tab_pages->count();
}

void AirMeterSettingDialog::sBtnIconClicked()
{
    // The meter keeps the catalogue's picture.
}

void AirMeterSettingDialog::storePage(int page, AirMeterPage_S &entry) const
{
    entry.aqi_addr = addressrules::storedForm(addressField(page, 0)->text());
    entry.aqi_length = choice::code(lengthBox(page, 0), entry.aqi_length);
    // Has to precede the loop, since operator[] does not lengthen the list and a newly appended
    // page may lack entries.
    padAirMeterPage(entry);
    for (int f = 0; f < AirMeterFuncCount; ++f) {
        AirMeterFunc_S &func = entry.functions[f];
        func.function_id = choice::code(functionBox(page, f), func.function_id);
        func.addr = addressrules::storedForm(addressField(page, f + 1)->text());
        func.length = choice::code(lengthBox(page, f + 1), func.length);
    }
}

// Each page is checked completely before it is stored. A refused address returns without a signal
// and leaves the dialog open; m_parameter then already holds the earlier pages, and the next
// attempt reads the widgets again.
void AirMeterSettingDialog::sEditSaveAndQuit()
{
    m_parameter.pos = buttonSettingPos();
    m_parameter.name = lineedit_name->text();
    m_parameter.page_num = choice::number(spinbox_page_num, m_parameter.page_num);
    const int pages = std::min(m_parameter.page_num, AirMeterPageCount);
    for (int p = 0; p < pages; ++p) {
        for (int o = 0; o < ObjectsPerPage; ++o) {
            if (!checkGroupAddr(addressField(p, o)->text(), m_parameter.panel))
                return;
        }
        // Creates the entry for a page the record did not have yet. Entries past the count in use
        // are not touched.
        while (m_parameter.pages.size() <= p)
            m_parameter.pages.append(AirMeterPage_S());
        storePage(p, m_parameter.pages[p]);
    }
    qCDebug(lcDialogs) << "air meter saved, pages in use" << m_parameter.page_num;
    emit eSaveAirMeterParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}
