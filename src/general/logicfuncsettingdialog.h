#pragma once

#include "model/generalrecords.h"

#include <QDialog>
#include <QList>

namespace Ui {
class LogicFuncSettingDialog;
}

// Edits the list of logic functions one entry at a time. The group addresses
// of the shown entry are checked when the installer leaves it and on "Ok";
// "Ok" hands the whole list back through sSendLogicFuncList.
class LogicFuncSettingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LogicFuncSettingDialog(QWidget *parent = nullptr);
    ~LogicFuncSettingDialog() override;

    // The entries to edit; an empty list starts with one new entry.
    void setLogicFuncList(QList<Logic_Function> list);

    const QList<Logic_Function> &logicFuncList() const { return logic_func_list; }
    int currentIndex() const { return current_index; }

    // Highest value of a length code's value field; -1 for an unknown code.
    static int maximumForLength(int length);

signals:
    void sSendLogicFuncList(QList<Logic_Function> list);

public slots:
    void pushbutton_ok_clicked();
    void pushbutton_cancel_clicked();
    void pushbutton_add_clicked();
    void pushbutton_delete_clicked();
    void combobox_logic_index_changed(int index);
    void combobox_length_changed(int index);

private:
    bool checkGroupAddress(QString addr);
    bool checkInputOutputDiffer(QString input, QString output);
    bool addressSequence(int entry);
    bool inputOutputSequence(int entry);
    void storeEntry(int entry);
    void loadEntry(int entry);

    Ui::LogicFuncSettingDialog *ui;
    QList<Logic_Function> logic_func_list;
    int current_index = 0;
    bool deleting = false;
    // Set while the selector goes back to an entry that failed its checks.
    bool returning = false;
};
