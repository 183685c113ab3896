/*
 * Assembles the KNX settings window from four pages and moves one General_S record through them.
 * Import hands each page its part of the record; Ok collects the parts again into m_setting,
 * checks them, emits the whole record and closes. Between the two, signals from the common and
 * one-key pages pass on the text colour and show or hide rows of the page list.
 */
#include "general/generalsettingwid_knx.h"

#include "general/generallog.h"
#include "general/generalwidget.h"
#include "general/onekeybuttonwidget.h"
#include "general/onekeywidget.h"
#include "general/timeswitchsetwidget.h"

#include <QListWidget>
#include <QStackedWidget>

GeneralSettingWid_knx::GeneralSettingWid_knx(QWidget *parent, Panel_S *panel)
    : GeneralConfig(parent, panel)
{
    m_commonPage = new GeneralWidget(m_pageStack, panel);
    m_onekeyPage = new OnekeyButtonWidget(m_pageStack, panel);
    m_sceneTimePage = new OneKeyWidget(m_pageStack);
    m_timeswitchPage = new TimeswitchSetWidget(m_pageStack);
    m_pageStack->addWidget(m_commonPage);
    m_pageStack->addWidget(m_onekeyPage);
    m_pageStack->addWidget(m_sceneTimePage);
    m_pageStack->addWidget(m_timeswitchPage);

    // The pages are already in the stack when the list is filled. In this constructor the virtual
    // call runs this class's version; from the base constructor it would run the base's.
    createPageList();
    // The list reports no change for a row that is already current. Going through row 1 makes the
    // step to row 0 a real change, so changePage runs for the first page.
    m_pageList->setCurrentRow(1);
    m_pageList->setCurrentRow(0);
    buildFrameLayout();

    connect(m_onekeyPage, &OnekeyButtonWidget::eChangeOnekeyEnabel, this,
            &GeneralSettingWid_knx::sSetTimePageHidden);
    connect(m_commonPage, &GeneralWidget::eSetColor, m_onekeyPage, &OnekeyButtonWidget::sSetTextColor);
    connect(m_commonPage, &GeneralWidget::eChangeTimeswitchEnable, this,
            &GeneralSettingWid_knx::sChangeTimeswitchEnable);
}

// The entries follow the order in which the constructor adds the pages: row 2 and stack index 2
// are both the scene times. The row pointers are fetched after the entries exist, as item()
// returns null for a missing row.
void GeneralSettingWid_knx::createPageList()
{
    addPageEntry(tr("Common setting"), QStringLiteral(":/images/icons/common_setting.png"));
    addPageEntry(tr("Intelli. Scene"), QStringLiteral(":/images/icons/onescene_setting.png"));
    addPageEntry(tr("Scene time"), QStringLiteral(":/images/icons/time_setting.png"));
    addPageEntry(tr("Time switch"), QStringLiteral(":/images/icons/time_switch.png"));
    m_commonRow = m_pageList->item(0);
    m_onekeyRow = m_pageList->item(1);
    m_sceneTimeRow = m_pageList->item(2);
    m_timeswitchRow = m_pageList->item(3);
    connect(m_pageList, &QListWidget::currentItemChanged, this, &GeneralConfig::changePage);
}

void GeneralSettingWid_knx::importParameter(General_S para)
{
    qCDebug(lcGeneral) << "import general";
    m_setting = para;
    m_commonPage->importParameter(para.general);
    m_onekeyPage->importParameter(para.onekey);
    m_sceneTimePage->setTimeList(&para.time_info_l);
    m_timeswitchPage->importParameter(&para.timeswitch_data);
    // The colour is stored in the general part, so the one-key page does not get it with its own
    // record.
    m_onekeyPage->sSetTextColor(para.general.font_color);
}

// All pages are collected before the first check. A failed check returns with the window open and
// nothing emitted; the next Ok collects afresh.
void GeneralSettingWid_knx::sSaveAndQuit()
{
    m_setting.general = m_commonPage->m_general;
    m_setting.onekey = m_onekeyPage->m_onekey_struct;
    m_setting.time_info_l = m_sceneTimePage->getTimeList();
    m_setting.timeswitch_data = *m_timeswitchPage->getTimeswitchData();

    if (m_setting.onekey.enable_flag != 0 && !checkGroupAddr(m_setting.onekey.GroupAddr))
        return;
    qCDebug(lcGeneral) << "m_setting.general.page_num" << m_setting.general.page_num;
    qCDebug(lcGeneral) << "m_setting.onekey.pos" << m_setting.onekey.pos;
    if (!checkGroupAddr(m_setting.general.obj_date_addr))
        return;
    if (!checkGroupAddr(m_setting.general.obj_time_addr))
        return;
    // An incomplete temperature address would reach the panel as it stands.
    if (!checkGroupAddr(m_setting.general.temp_group_addr))
        return;
    // The password type decides here, not the password function switch. With type 0 no digits are
    // demanded.
    if (m_setting.general.password_type != 0 && !checkPassword(m_setting.general.password_str))
        return;
    emit eSaveParameter(m_setting);
    close();
}

// True shows the scene time row and false hides it.
void GeneralSettingWid_knx::sSetTimePageHidden(bool state)
{
    m_sceneTimeRow->setHidden(!state);
}

void GeneralSettingWid_knx::sChangeTimeswitchEnable(int value)
{
    m_timeswitchRow->setHidden(value == 0);
}
