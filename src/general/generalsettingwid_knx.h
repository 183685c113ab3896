#pragma once

#include "general/generalconfig.h"

class GeneralWidget;
class OneKeyWidget;
class OnekeyButtonWidget;
class QListWidgetItem;
class TimeswitchSetWidget;

// General settings window of KNX panels: common settings, one-key scene,
// scene times and time switch. Ok checks the addresses and the password
// before it hands the record back.
class GeneralSettingWid_knx : public GeneralConfig
{
    Q_OBJECT
public:
    GeneralSettingWid_knx(QWidget *parent, Panel_S *panel);

    void importParameter(General_S para) override;

    GeneralWidget *commonPage() const { return m_commonPage; }
    OnekeyButtonWidget *onekeyPage() const { return m_onekeyPage; }
    OneKeyWidget *sceneTimePage() const { return m_sceneTimePage; }
    TimeswitchSetWidget *timeswitchPage() const { return m_timeswitchPage; }
    QListWidgetItem *sceneTimeRow() const { return m_sceneTimeRow; }
    QListWidgetItem *timeswitchRow() const { return m_timeswitchRow; }

public slots:
    void sSaveAndQuit() override;
    void sSetTimePageHidden(bool state) override;
    void sChangeTimeswitchEnable(int value) override;

protected:
    void createPageList() override;

private:
    GeneralWidget *m_commonPage = nullptr;
    OnekeyButtonWidget *m_onekeyPage = nullptr;
    OneKeyWidget *m_sceneTimePage = nullptr;
    TimeswitchSetWidget *m_timeswitchPage = nullptr;
    QListWidgetItem *m_commonRow = nullptr;
    QListWidgetItem *m_onekeyRow = nullptr;
    QListWidgetItem *m_sceneTimeRow = nullptr;
    QListWidgetItem *m_timeswitchRow = nullptr;
};
