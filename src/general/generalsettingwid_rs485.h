#pragma once

#include "general/generalconfig.h"

class catalogueWidget;
class generalSetPageRS485;

// General settings window of RS485 panels: common settings with baud rate
// and telegram check, and the quick-navigation catalogue. Ok checks nothing;
// the telegram check of the accepted record becomes the process-wide one.
class GeneralSettingWid_rs485 : public GeneralConfig
{
    Q_OBJECT
public:
    GeneralSettingWid_rs485(QWidget *parent, Panel_S *panel);

    void importParameter(General_S para) override;

    generalSetPageRS485 *commonPage() const { return m_commonPage; }
    catalogueWidget *cataloguePage() const { return m_cataloguePage; }

public slots:
    void sSaveAndQuit() override;
    void catalogueBgChanged(QString image) override;
    void catalogueIconChanged(CataloguePage_Icon icons) override;

protected:
    void createPageList() override;

private:
    generalSetPageRS485 *m_commonPage = nullptr;
    catalogueWidget *m_cataloguePage = nullptr;
};
