#pragma once

// The sixteen heating and sixteen cooling send values of the air
// conditioner's temperature mode 3, one per whole degree from 16 to 31.
// "Ok" sends both lists (cooling first) and accepts; "Cancel" or the title
// bar send nothing. Always a top-level window.

#include <QDialog>
#include <QList>

class QPushButton;
class QSpinBox;

class TemperatureSendValueSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TemperatureSendValueSettingDialog(QWidget *parent = nullptr);
    ~TemperatureSendValueSettingDialog() override;

    // Box i takes entry i (16 + i degrees); a missing entry leaves its box
    // as it is, a value outside 0..255 shows as the nearer bound.
    void setTempValueLists(QList<int> coollist, QList<int> heatlist);

    QPushButton *btn_ok = nullptr;
    QPushButton *btn_cancel = nullptr;
    QList<QSpinBox *> spinbox_heat_list;   // 16 + i degrees at i
    QList<QSpinBox *> spinbox_cool_list;

signals:
    void sSendTempValueListPara(QList<int> coollist, QList<int> heatlist);

public slots:
    void sEditSaveAndQuit();
    void button_cancel_clicked();

private:
    QWidget *createValueWidget();
};
