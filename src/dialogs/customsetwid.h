#pragma once

// Settings dialogs of the custom telegram control. KNX: priority (shown
// only), the number of telegrams in use and six rows of group address,
// length and value, the value's range following the length; rows beyond the
// number in use are hidden but keep, check and save their contents. RS485:
// device address and function code, with the telegram window.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

#include <QList>
#include <QPair>

class QComboBox;

class CustomSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    explicit CustomSetWid(const Panel_S &panel);
    ~CustomSetWid() override;

    // Loads a copy of the control's record; a record with fewer than six
    // telegrams gets empty ones, entries beyond six are kept.
    virtual void mSetParameter(Customize_S stru);
    // RS485 function code check; the base refuses.
    virtual bool checkFunction(QString function);

    Customize_S m_parameter;

signals:
    void eSaveSwitchParameter(Customize_S stru);

public slots:
    void sBtnIconClicked();
    void sIconSave(QString image);
    virtual void sEditSaveAndQuit();
    virtual void sValueRangeChange(int value);
    virtual void sNumOfTelegram(int num);
    virtual void showMessage();

protected:
    virtual QWidget *createParameterWidget();
    virtual QWidget *createTelegramWidget();
    // Copies the record, pads its telegrams and fills the button-setting group.
    void loadCommon(const Customize_S &stru);
    void readButtonSetting();
    // Brings the telegram list to at least six entries; surplus entries stay.
    void completeTelegrams();
};

class CustomSettingDialog_Knx : public CustomSetWid
{
    Q_OBJECT
public:
    struct TelegramRow {
        QLabel *label_length = nullptr;
        QLabel *label_addr = nullptr;
        QLabel *label_value = nullptr;
        QLineEdit *lineedit_addr = nullptr;
        QComboBox *combobox_length = nullptr;
        QSpinBox *spinbox_value = nullptr;
    };

    explicit CustomSettingDialog_Knx(const Panel_S &panel);

    void mSetParameter(Customize_S stru) override;
    // Value range of a length code (0..8); any other code gives 0..1.
    static QPair<int, int> valueRange(int lengthIndex);
    // Suffix of the value box for a length code: "%", "*0.01" or none.
    static QString valueSuffix(int lengthIndex);

    QList<TelegramRow> telegram_rows;
    QComboBox *combobox_priority = nullptr;
    QSpinBox *spinbox_telegram_num = nullptr;
    QLabel *label_priority = nullptr;
    QLabel *label_telegram_num = nullptr;

public slots:
    void sEditSaveAndQuit() override;
    void sValueRangeChange(int value) override;
    void sNumOfTelegram(int num) override;

protected:
    QWidget *createParameterWidget() override;
    QWidget *createTelegramWidget() override;

private:
    void applyRange(const TelegramRow &row, int lengthIndex);
    void showRow(const TelegramRow &row, bool shown);
};

class CustomSettingDialog_RS485 : public CustomSetWid
{
    Q_OBJECT
public:
    explicit CustomSettingDialog_RS485(const Panel_S &panel);

    void mSetParameter(Customize_S stru) override;
    bool checkFunction(QString function) override;

    QWidget *widget_telegram = nullptr;
    QLabel *label_addr = nullptr;
    QLineEdit *lineedit_addr = nullptr;
    QLabel *label_function = nullptr;
    QLineEdit *lineedit_function = nullptr;
    QPushButton *btn_show_message = nullptr;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;

protected:
    QWidget *createTelegramWidget() override;
};
