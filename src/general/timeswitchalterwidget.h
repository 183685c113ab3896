#pragma once

#include "general/timeswitchmodel.h"

#include <QList>
#include <QString>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class TimeswitchAlterWidget;
}

// A telegram being edited, bound to the row that shows its name.
struct TimeswitchAlterNode_S
{
    QString name;
    QString addr;
    int length = 0;
    int value = 0;
    int interval_time = 0;               // tenths of a second
    QListWidgetItem *item = nullptr;     // owned by the list
};

// Edits the telegrams of one time point: add, delete, reorder by dragging,
// and set each one's name, address, length, value and interval. "ok" hands
// the list back in row order, and is refused (naming the telegram) while a
// telegram has no group address; the window deletes itself when closed. A
// new telegram is made the current row.
class TimeswitchAlterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeswitchAlterWidget(QWidget *parent = nullptr);
    ~TimeswitchAlterWidget() override;

    void importData(int day, const QString &time, const TimeswitchNodes_S &point);

    // Highest value a KNX length code (0..5) allows; 0 for any other code.
    static int maximumForLength(int length);

signals:
    void eSavePara(int day, QString time, QList<TimeswitchDataNode> list);

private slots:
    void on_pushButton_add_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_listWidget_node_currentRowChanged(int currentRow);
    void on_pushButton_update_clicked();
    void on_comboBox_length_currentIndexChanged(int index);

private:
    TimeswitchAlterNode_S *nodeOf(const QListWidgetItem *item) const;
    void setFieldsEnabled(bool enabled);

    Ui::TimeswitchAlterWidget *ui;
    int m_counter = 0;
    int m_day = 0;
    QString m_time;
    QList<TimeswitchAlterNode_S *> m_nodes;
};
