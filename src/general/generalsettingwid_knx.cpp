#include "general/generalsettingwid_knx.h"

GeneralSettingWid_knx::GeneralSettingWid_knx(QWidget *parent, Panel_S *panel)
    : GeneralConfig(parent, panel)
{
    createPageList();
    buildFrameLayout();
}

void GeneralSettingWid_knx::importParameter(General_S para)
{
    m_setting = para;
}

void GeneralSettingWid_knx::sSaveAndQuit()
{
    emit eSaveParameter(m_setting);
    close();
}
