#pragma once

// Settings dialogs of the background-music control. The base holds the
// record being edited and the family's operations. The KNX variant binds the
// six KNX objects (power, play/stop, play mode, music source, previous/next,
// volume) with their send values; the RS485 variant edits the states and the
// six RS485 addresses and shows their telegrams. Each variant edits its own
// fields; the others go back as they came.

#include "dialogs/mysettingwidget.h"
#include "model/fullpagerecords.h"

#include <QList>

class QComboBox;
class QGridLayout;
class QValidator;

class BgMusicSettingDialog : public MySettingWidget
{
    Q_OBJECT
public:
    explicit BgMusicSettingDialog(QWidget *parent = nullptr);
    ~BgMusicSettingDialog() override;

    // Loads a copy of the control's record.
    virtual void mSetParameter(Background_Music stru) = 0;

    Background_Music m_parameter;

signals:
    void eSaveSwitchParameter(Background_Music stru);

public slots:
    virtual void sEditSaveAndQuit() = 0;
    virtual void showMessage() = 0;
    virtual void VolumnTypeChanged(int index) = 0;

protected:
    // The variant's "telegram setting" group.
    virtual QWidget *createTelegramWidget() = 0;
    // Button setting, the telegram group and the bottom row in a fixed-size
    // grid; focus on "ok", connected to sEditSaveAndQuit(); X and Y disabled,
    // limited to the panel.
    void buildDialog();
    // Position and name into the button-setting group; the default icon.
    void loadButtonSetting();
};

class bgMusicSettingDialog_Knx : public BgMusicSettingDialog
{
    Q_OBJECT
public:
    // One section's send-value choice with its eight value boxes.
    struct ValueSection {
        QComboBox *combobox_setting = nullptr;
        QLineEdit *lineedit_set_addr = nullptr;
        QList<QSpinBox *> spinbox_set_values;
        QLineEdit *lineedit_status_addr = nullptr;
        QList<QSpinBox *> spinbox_status_values;
    };

    bgMusicSettingDialog_Knx(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Background_Music stru) override;

    QComboBox *combobox_power_setting = nullptr;
    QLineEdit *lineedit_power_set_addr = nullptr;
    QLineEdit *lineedit_power_status_addr = nullptr;
    QComboBox *combobox_playstop_setting = nullptr;
    QLineEdit *lineedit_playstop_set_addr = nullptr;
    QLineEdit *lineedit_playstop_status_addr = nullptr;
    ValueSection mode_section;
    ValueSection source_section;
    QComboBox *combobox_prenext_setting = nullptr;
    QLineEdit *lineedit_prenext_set_addr = nullptr;
    QComboBox *combobox_volume_type = nullptr;
    QLabel *label_volume_setting = nullptr;
    QComboBox *combobox_volume_setting = nullptr;
    QLabel *label_volume_init = nullptr;
    QSpinBox *spinbox_volume_init = nullptr;
    QLineEdit *lineedit_volume_set_addr = nullptr;
    QLabel *label_volume_status_addr = nullptr;
    QLineEdit *lineedit_volume_status_addr = nullptr;
    QList<QGridLayout *> section_layouts;   // power, play-stop, mode, music source, pre-next, volume

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;
    void VolumnTypeChanged(int index) override;
    void combobox_mode_sendData_index_changed(int index);
    void combobox_source_sendData_index_changed(int index);

protected:
    QWidget *createTelegramWidget() override;

private:
    // A section grid under its centred heading; rows are added with addRow().
    QGridLayout *newSection(QWidget *parent, const QString &heading);
    void addRow(QGridLayout *grid, QLabel *caption, QWidget *widget);
    QComboBox *newChoice(QWidget *parent, const QStringList &items);
    QLineEdit *newAddress(QWidget *parent);
    // The rows of the mode or music-source section.
    void fillValueSection(QGridLayout *grid, QWidget *parent, ValueSection &section,
                          const QString &valueCaption, const QString &feedbackCaption);
    void sendDataChanged(const ValueSection &section, int index);
    QList<QLineEdit *> addressEdits() const;

    QValidator *m_validator = nullptr;
};

class bgMusicSettingDialog_rs485 : public BgMusicSettingDialog
{
    Q_OBJECT
public:
    bgMusicSettingDialog_rs485(QWidget *parent, const Panel_S &panel);

    void mSetParameter(Background_Music stru) override;

    QComboBox *combobox_mode = nullptr;
    QComboBox *combobox_status = nullptr;
    QSpinBox *spinbox_volume = nullptr;
    QComboBox *combobox_play_status = nullptr;
    QComboBox *combobox_source = nullptr;
    QLineEdit *lineedit_mode_addr = nullptr;
    QLineEdit *lineedit_status_addr = nullptr;
    QLineEdit *lineedit_volume_addr = nullptr;
    QLineEdit *lineedit_play_addr = nullptr;
    QLineEdit *lineedit_source_addr = nullptr;
    QLineEdit *lineedit_music_change_addr = nullptr;
    QGridLayout *telegram_layout = nullptr;

public slots:
    void sEditSaveAndQuit() override;
    void showMessage() override;
    void VolumnTypeChanged(int index) override;

protected:
    QWidget *createTelegramWidget() override;
};
