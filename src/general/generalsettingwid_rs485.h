#pragma once

#include "general/generalconfig.h"

// General settings window of RS485 panels: keeps the record it is given and
// hands it back on Ok.
class GeneralSettingWid_rs485 : public GeneralConfig
{
    Q_OBJECT
public:
    GeneralSettingWid_rs485(QWidget *parent, Panel_S *panel);

    void importParameter(General_S para) override;

public slots:
    void sSaveAndQuit() override;
};
