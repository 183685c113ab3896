#pragma once

#include "general/timeswitchmodel.h"

#include <QList>
#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class TimeSwitchWidget;
}

// The time switch editor: the flat telegram rows regrouped into time points,
// one list per weekday (week mode) and one for every day (day mode). "ok"
// flattens the time points of the mode shown into eSaveData.
class TimeSwitchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeSwitchWidget(QWidget *parent = nullptr);
    ~TimeSwitchWidget() override;

    // Loads switch_mode and the telegram rows; keeps no pointer to `data`.
    void importData(DataTimeswitchStru *data);

    // The day whose list the buttons work on: 7 in day mode, else the tab.
    int shownDay() const;

signals:
    // The record is the editor's and valid only during the emission.
    void eSaveData(DataTimeswitchStru *);

public slots:
    void sSavePara(int day, QString time, QList<TimeswitchDataNode> list);

private slots:
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_pushButton_add_clicked();
    void on_pushButton_update_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_time_alter_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_listWidget_sun_currentRowChanged(int currentRow);
    void on_listWidget_mon_currentRowChanged(int currentRow);
    void on_listWidget_tue_currentRowChanged(int currentRow);
    void on_listWidget_wed_currentRowChanged(int currentRow);
    void on_listWidget_thu_currentRowChanged(int currentRow);
    void on_listWidget_fri_currentRowChanged(int currentRow);
    void on_listWidget_sat_currentRowChanged(int currentRow);
    void on_listWidget_day_mode_currentRowChanged(int currentRow);
    void on_tabWidget_week_mode_currentChanged(int index);

private:
    void updateTelegramPreview();
    QString lengthText(int length) const;

    // Shows the current time point of a day list: its time and its telegrams.
    void showTimePoint(int day);
    TimeswitchNodes_S *pointOf(int day, const QListWidgetItem *item) const;
    TimeswitchNodes_S *pointWithText(int day, const QString &text) const;
    TimeswitchNodes_S *newPoint(int day, const QString &text);

    Ui::TimeSwitchWidget *ui;
    int m_mode = 0;
    TimeswitchModel_S *m_model;
    QList<QListWidget *> m_dayLists;
};
