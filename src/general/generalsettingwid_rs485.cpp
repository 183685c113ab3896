#include "general/generalsettingwid_rs485.h"

GeneralSettingWid_rs485::GeneralSettingWid_rs485(QWidget *parent, Panel_S *panel)
    : GeneralConfig(parent, panel)
{
    createPageList();
    buildFrameLayout();
}

void GeneralSettingWid_rs485::importParameter(General_S para)
{
    m_setting = para;
}

void GeneralSettingWid_rs485::sSaveAndQuit()
{
    emit eSaveParameter(m_setting);
    close();
}
