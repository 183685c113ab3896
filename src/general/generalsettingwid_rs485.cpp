/*
 * Assembles the RS485 settings window from a common page and a catalogue page. Both import the
 * general part of the same record, and each edits its own copy of it. Ok merges the two copies
 * into m_setting, makes the chosen telegram check current, emits the record and closes.
 */
#include "general/generalsettingwid_rs485.h"

#include "general/cataloguewidget.h"
#include "general/generallog.h"
#include "general/generalsetpagers485.h"
#include "model/recordpadding.h"
#include "model/rs485verifymode.h"

#include <QListWidget>
#include <QStackedWidget>

GeneralSettingWid_rs485::GeneralSettingWid_rs485(QWidget *parent, Panel_S *panel)
    : GeneralConfig(parent, panel)
{
    m_commonPage = new generalSetPageRS485(m_pageStack, panel);
    m_cataloguePage = new catalogueWidget(m_pageStack, m_panel);
    m_pageStack->addWidget(m_commonPage);
    m_pageStack->addWidget(m_cataloguePage);

    createPageList();
    m_pageList->setCurrentRow(1);
    m_pageList->setCurrentRow(0);
    buildFrameLayout();

    connect(m_cataloguePage, &catalogueWidget::backgroundChanged, this,
            &GeneralSettingWid_rs485::catalogueBgChanged);
    connect(m_cataloguePage, &catalogueWidget::eCatalogueIconChanged, this,
            &GeneralSettingWid_rs485::catalogueIconChanged);
}

void GeneralSettingWid_rs485::createPageList()
{
    addPageEntry(tr("Common setting"), QStringLiteral(":/images/icons/common_setting.png"));
    addPageEntry(tr("Quick navigation"), QStringLiteral(":/images/icons/quick_navigation.png"));
    connect(m_pageList, &QListWidget::currentItemChanged, this, &GeneralConfig::changePage);
}

void GeneralSettingWid_rs485::importParameter(General_S para)
{
    qCDebug(lcGeneral) << "import general";
    m_setting = para;
    m_commonPage->importParameter(para.general);
    m_cataloguePage->importParameter(para.general);
}

void GeneralSettingWid_rs485::sSaveAndQuit()
{
    // The order matters: the common page's copy carries the catalogue as it was imported, so
    // assigning it replaces the whole general part. The catalogue page's edits are put in
    // afterwards and would be lost the other way round.
    m_setting.general = m_commonPage->m_general;
    m_setting.general.general_485.catalogue_page =
        m_cataloguePage->parameter.general.general_485.catalogue_page;
    // Set before the signal, so directly connected receivers already run with the new check.
    setRs485VerifyMode(m_setting.general.general_485.verify);
    emit eSaveParameter(m_setting);
    close();
}

// Keeps m_setting current while the window is open; on Ok the catalogue page's own record replaces
// this value.
void GeneralSettingWid_rs485::catalogueBgChanged(QString image)
{
    m_setting.general.general_485.catalogue_page.pageBg = image;
    qCDebug(lcGeneral) << "m_setting.general.general_485.catalogue_page.pageBg 3" << image;
}

// The index must fit both the button count and the delivered icon list: index 2 with a list of two
// icons is dropped, as 2 >= 2. Otherwise at() would read past the end.
void GeneralSettingWid_rs485::catalogueIconChanged(CataloguePage_Icon icons)
{
    const int index = icons.icon_index;
    CataloguePage_485 &page = m_setting.general.general_485.catalogue_page;
    if (index < 0 || index >= CatalogueButtonCount || index >= icons.icon_set.size())
        return;
    page.page_num = index;
    setCatalogueIcon(page, index, icons.icon_set.at(index));
}
