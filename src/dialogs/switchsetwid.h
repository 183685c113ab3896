#pragma once

// Settings dialogs of a switch: KNX (length, priority shown only, switch and
// status addresses) and RS485 (address, status, data, the telegram window).
// Return or Enter anywhere in the dialog saves as "ok" does; Escape does
// not close it.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

class QComboBox;
class QGridLayout;
class QKeyEvent;

class SwitchSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    explicit SwitchSetWid(QWidget *parent = nullptr);
    ~SwitchSetWid() override;

    // Loads a copy of the control's record.
    virtual void mSetParameter(Switch_S stru);

    Switch_S m_parameter;

signals:
    void eSaveSwitchParameter(Switch_S stru);
    void saveEditparameter();

public slots:
    void sBtnIconClicked();
    void sIconSave(QString image);
    virtual void sEditSaveAndQuit();
    virtual void showMessage();

protected:
    // The variant's "telegram setting" group.
    virtual QWidget *createTelegramWidget();
    // Lays out button setting, telegram group and bottom row; connects the buttons.
    void buildDialog();
    // Position, name and image from the button-setting group.
    void readButtonSetting();
    void keyPressEvent(QKeyEvent *event) override;
};

class SwitchSetWid_Knx : public SwitchSetWid
{
    Q_OBJECT
public:
    explicit SwitchSetWid_Knx(QWidget *parent = nullptr);

    void mSetParameter(Switch_S stru) override;

    QLabel *label_length = nullptr;
    QLabel *label_priority = nullptr;
    QLabel *label_status_addr = nullptr;
    QLabel *label_switch_addr = nullptr;
    QComboBox *combobox_length = nullptr;
    QComboBox *combobox_priority = nullptr;
    QLineEdit *lineedit_status_addr = nullptr;
    QLineEdit *lineedit_switch_addr = nullptr;
    QGridLayout *telegram_layout = nullptr;

public slots:
    void sEditSaveAndQuit() override;

protected:
    QWidget *createTelegramWidget() override;
};

class SwitchSetWid_Rs485 : public SwitchSetWid
{
    Q_OBJECT
public:
    explicit SwitchSetWid_Rs485(QWidget *parent = nullptr);

    void mSetParameter(Switch_S stru) override;

    QLabel *label_status = nullptr;
    QLabel *label_addr = nullptr;
    QLabel *label_data = nullptr;
    QComboBox *combobox_status = nullptr;
    QLineEdit *lineedit_addr = nullptr;
    QPushButton *btn_show_message = nullptr;
    QSpinBox *spinbox_data = nullptr;
    QGridLayout *telegram_layout = nullptr;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;

protected:
    QWidget *createTelegramWidget() override;
};
