#pragma once

// Settings dialog of a scene, one class for both protocols: KNX length,
// priority (shown only), group address, value and "save scene"; RS485
// address with the telegram window. The value's range follows the length.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

class QComboBox;

class SceneSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    SceneSetWid(QWidget *parent, const Panel_S &panel);

    void setParameter(Scene_S stru);

    Scene_S m_parameter;

    QLabel *label_length = nullptr;
    QLabel *label_priority = nullptr;
    QLabel *label_group_addr = nullptr;
    QLabel *label_value = nullptr;
    QLabel *label_value2 = nullptr;
    QLabel *label_flag = nullptr;
    QLabel *label_addr = nullptr;
    QComboBox *combobox_length = nullptr;
    QComboBox *combobox_priority = nullptr;
    QLineEdit *lineedit_group_addr = nullptr;
    QSpinBox *spinbox_value = nullptr;
    QSpinBox *spinbox_value2 = nullptr;
    QComboBox *combobox_flag = nullptr;
    QLineEdit *lineedit_addr = nullptr;
    QPushButton *btn_show_message = nullptr;

signals:
    void eSaveSwitchParameter(Scene_S stru);

public slots:
    void sBtnIconClicked();
    void sIconSave(QString image);
    void sEditSaveAndQuit();
    void sValueRangeChange(int value);
    void showMessage();

private:
    QWidget *createTelegramWidget();
};
