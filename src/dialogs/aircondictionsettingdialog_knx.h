#pragma once

// KNX settings dialog of the air conditioner, on the form
// AircondictionSettingWidget_knx: temperature, power, fan-speed and work-mode
// objects with their send values. Every field is read at "ok", hidden ones
// too; the position is shown only. Addresses are checked first, then the
// fan-speed values, then the mode values; the first refusal keeps the dialog
// open. The temperature send values of mode 3 are edited in their own
// dialog and reach the control only through this dialog's "ok".

#include "dialogs/aircondictionsettingdialog.h"

#include <QHash>
#include <QList>

namespace Ui {
class AircondictionSettingWidget_knx;
}

class AircondictionSettingDialog_knx : public AircondictionSettingDialog
{
    Q_OBJECT
public:
    AircondictionSettingDialog_knx(QWidget *parent, const Panel_S &panel);
    ~AircondictionSettingDialog_knx() override;

    void mSetParameter(Aircondiction stru) override;

    // Largest value of a KNX object by length index: 0 "1 Bit" .. 5 "2 Byte";
    // any other index gives 1.
    static int maxValueOfLength(int index);

    // The form, built in the "Telegram setting" group.
    Ui::AircondictionSettingWidget_knx *ui = nullptr;

public slots:
    void sBtnIconClicked() override;
    void sEditSaveAndQuit() override;
    void FanspeedModeChanged(int index);
    void ModeChanged(int index);
    void button_clicked_temperature_help();
    void comboBox_temperature_mode_length_changed(int index);
    void pushbutton_temp_value_Setting();
    void combobox_temp_updown_function_changed(int index);
    void saveTempValueListPara(QList<int> coollist, QList<int> heatlist);
    void lengthChanged(int index);

protected:
    QWidget *createTelegramWidget() override;

private:
    // One custom mode object's widgets.
    struct ModeObjectRow {
        QLineEdit *addr;
        QComboBox *length;
        QSpinBox *value;
        QLineEdit *feedback_addr;
        QComboBox *feedback_length;
        QSpinBox *feedback_value;
    };

    QList<ModeObjectRow> modeObjectRows() const;
    QList<QSpinBox *> fanspeedBoxes() const;   // four send values, then four feedback values
    QList<QSpinBox *> modeBoxes() const;
    QList<QLineEdit *> addressEdits() const;
    // Range of a mode object's value box for a length index; a length the
    // list does not hold leaves the stored value untouched and uneditable.
    void applyLength(QSpinBox *box, int index);
    bool checkFanSpeedValues();
    bool checkModeValues();

    QHash<QComboBox *, QSpinBox *> m_valueOfLength;
};
