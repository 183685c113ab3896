#pragma once

// Settings dialog of a curtain, one class for both protocols: the rows of
// the panel's protocol are shown. The button type decides whether the
// status list offers "stop" and sets the process-wide curtain button type.
// The sub-page buttons pass through; only the button type is edited there.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

class QComboBox;

class CurtainSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    CurtainSetWid(QWidget *parent, const Panel_S &panel);

    void setParameter(Curtain_S stru);

    Curtain_S m_parameter;

    QLabel *label_length = nullptr;
    QLabel *label_priority = nullptr;
    QLabel *label_travel_addr = nullptr;
    QLabel *label_stop_addr = nullptr;
    QLabel *label_flag = nullptr;
    QLabel *label_addr = nullptr;
    QLabel *label_button_type = nullptr;
    QLabel *label_status = nullptr;
    QLabel *label_data = nullptr;
    QComboBox *combobox_length = nullptr;
    QComboBox *combobox_priority = nullptr;
    QLineEdit *lineedit_travel_addr = nullptr;
    QLineEdit *lineedit_stop_addr = nullptr;
    QComboBox *combobox_flag = nullptr;
    QLineEdit *lineedit_addr = nullptr;
    QPushButton *btn_show_message = nullptr;
    QComboBox *combobox_button_type = nullptr;
    QComboBox *combobox_status = nullptr;
    QSpinBox *spinbox_data = nullptr;

signals:
    void eSaveSwitchParameter(Curtain_S stru);

public slots:
    void sBtnIconClicked();
    void sIconSave(QString image);
    void sEditSaveAndQuit();
    void button_typeChanged(int index);
    void showMessage();

private:
    QWidget *createTelegramWidget();
    void applyProtocol();
};
