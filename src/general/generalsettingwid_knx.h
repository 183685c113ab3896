#pragma once

#include "general/generalconfig.h"

// General settings window of KNX panels: keeps the record it is given and
// hands it back on Ok.
class GeneralSettingWid_knx : public GeneralConfig
{
    Q_OBJECT
public:
    GeneralSettingWid_knx(QWidget *parent, Panel_S *panel);

    void importParameter(General_S para) override;

public slots:
    void sSaveAndQuit() override;
};
