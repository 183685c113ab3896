#pragma once

#include "model/records.h"

#include <QWidget>

namespace Ui {
class GroupAddrListAddWidget;
}

// The small window in which one address is typed with its length and name,
// to add it to the group-address list or to change one of its rows. Modeless,
// top-level, deletes itself when closed.
class GroupAddrListAddWidget : public QWidget
{
    Q_OBJECT
public:
    GroupAddrListAddWidget(QWidget *parent, const Panel_S &panel);
    ~GroupAddrListAddWidget() override;

    void setEditMode(bool edit);
    // Fills the fields from a row text of the list.
    void setEditData(const QString &rowText);
    // True when the address suits the panel's protocol; shows why otherwise.
    bool checkAddress(const QString &addr);

signals:
    void eAddGroupAddr(QString addr, QString length, QString name);
    void eEditGroupAddr(QString addr, QString length, QString name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    // Shows a row's length in the length box (setEditData).
    void showLength(const QString &length);

    Ui::GroupAddrListAddWidget *ui;
    Panel_S m_panel;
    bool is_edit_type = false;
    int m_offeredLengths = 0;   // the items of the form
};
