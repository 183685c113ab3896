#pragma once

// Settings dialogs of a dimmer: KNX (switch, dimming and status addresses
// with their lengths, priority, send interval) and RS485 (address and
// dimming mode, which decides the function code; the telegram window).
// Priority, dimming length and status length are shown only and saved as
// loaded; the sub-page nodes pass through.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

class QComboBox;

class DimmingSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    DimmingSetWid(QWidget *parent, const Panel_S *panel);
    ~DimmingSetWid() override;

    virtual void mSetParameter(Dimming_S stru);

    Dimming_S m_parameter;

signals:
    void eSaveSwitchParameter(Dimming_S stru);

public slots:
    virtual void sEditSaveAndQuit();
    virtual void showMessage();
    void sBtnIconClicked();
    void sIconSave(QString image);

protected:
    virtual QWidget *createTelegramWidget();
    void buildDialog();
    void readButtonSetting();
};

class DimmingSetWid_Knx : public DimmingSetWid
{
    Q_OBJECT
public:
    DimmingSetWid_Knx(QWidget *parent, const Panel_S *panel);

    void mSetParameter(Dimming_S stru) override;

    QLabel *label_switch_length = nullptr;
    QLabel *label_dimming_length = nullptr;
    QLabel *label_status_length = nullptr;
    QLabel *label_priority = nullptr;
    QComboBox *combobox_switch_length = nullptr;
    QComboBox *combobox_dimming_length = nullptr;
    QComboBox *combobox_status_length = nullptr;
    QComboBox *combobox_priority = nullptr;
    QLabel *label_switch_addr = nullptr;
    QLabel *label_status_addr = nullptr;
    QLabel *label_dimming_addr = nullptr;
    QLabel *label_interval = nullptr;
    QLineEdit *lineedit_switch_addr = nullptr;
    QLineEdit *lineedit_status_addr = nullptr;
    QLineEdit *lineedit_dimming_addr = nullptr;
    QSpinBox *spinbox_interval = nullptr;

public slots:
    void sEditSaveAndQuit() override;

protected:
    QWidget *createTelegramWidget() override;
};

class DimmingSetWid_Rs485 : public DimmingSetWid
{
    Q_OBJECT
public:
    DimmingSetWid_Rs485(QWidget *parent, const Panel_S *panel);

    void mSetParameter(Dimming_S stru) override;

    QLabel *label_addr = nullptr;
    QPushButton *btn_show_message = nullptr;
    QLineEdit *lineedit_addr = nullptr;
    QLabel *label_mode = nullptr;
    QComboBox *combobox_mode = nullptr;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;

protected:
    QWidget *createTelegramWidget() override;
};
