#pragma once

// Settings dialogs of the air conditioner. The base holds the record being
// edited and the family's operations; the RS485 variant edits mode, fan
// speed, status, temperature and the four RS485 addresses, and shows their
// telegrams. The KNX variant lives in aircondictionsettingdialog_knx.h.
// Each variant edits its own fields; the others go back as they came.

#include "dialogs/mysettingwidget.h"
#include "model/fullpagerecords.h"

class QComboBox;
class QGridLayout;

class AircondictionSettingDialog : public MySettingWidget
{
    Q_OBJECT
public:
    explicit AircondictionSettingDialog(QWidget *parent = nullptr);
    ~AircondictionSettingDialog() override;

    // Loads a copy of the control's record.
    virtual void mSetParameter(Aircondiction stru);

    Aircondiction m_parameter;

signals:
    void eSaveSwitchParameter(Aircondiction stru);

public slots:
    virtual void sBtnIconClicked();
    virtual void sEditSaveAndQuit();
    virtual void showMessage();

protected:
    // The variant's "telegram setting" group.
    virtual QWidget *createTelegramWidget();
    // Button setting, the telegram group and the bottom row in a fixed-size
    // grid; focus on "ok"; X and Y disabled, limited to the panel.
    void buildDialog();
};

class AircondictionSettingDialog_rs485 : public AircondictionSettingDialog
{
    Q_OBJECT
public:
    AircondictionSettingDialog_rs485(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Aircondiction stru) override;

    QLabel *label_mode = nullptr;
    QLabel *label_speed = nullptr;
    QLabel *label_status = nullptr;
    QLabel *label_temperature = nullptr;
    QLabel *label_mode_addr = nullptr;
    QLabel *label_speed_addr = nullptr;
    QLabel *label_status_addr = nullptr;
    QLabel *label_temperature_addr = nullptr;
    QComboBox *combobox_mode = nullptr;
    QComboBox *combobox_speed = nullptr;
    QComboBox *combobox_status = nullptr;
    QSpinBox *spinbox_temperature = nullptr;
    QLineEdit *lineedit_mode_addr = nullptr;
    QLineEdit *lineedit_speed_addr = nullptr;
    QLineEdit *lineedit_status_addr = nullptr;
    QLineEdit *lineedit_temperature_addr = nullptr;
    QGridLayout *telegram_layout = nullptr;

public slots:
    void sBtnIconClicked() override;
    void sEditSaveAndQuit() override;
    void showMessage() override;

protected:
    QWidget *createTelegramWidget() override;
};
