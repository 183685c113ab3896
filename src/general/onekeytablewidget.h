#pragma once

#include "model/generalrecords.h"

#include <QList>
#include <QTableWidget>
#include <QTime>

class QLineEdit;
class QSpinBox;
class QTimeEdit;

// The four cell editors of one row of the scene-time table.
struct TimeRowEditors
{
    QTimeEdit *start = nullptr;
    QTimeEdit *end = nullptr;
    QSpinBox *sceneNumber = nullptr;
    QLineEdit *sceneName = nullptr;
};

// The scene-time table: one row of editors per part. Start times can move a
// boundary within its neighbours; scene numbers and names can be edited in
// every row. Every edit hands the whole list to the owner.
class OneKeyTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit OneKeyTableWidget(QWidget *parent = nullptr);
    ~OneKeyTableWidget() override;

    void setTimeList(QList<TimeInfo> *list);
    void addTimeRow(int row, QTime startTime, QTime endTime, int sceneNumber, QString sceneName);

    const QList<TimeInfo> &timeList() const { return m_list; }
    // The editors of a row, or empty ones for a row that does not exist.
    TimeRowEditors rowEditors(int row) const { return m_rows.value(row); }

signals:
    void eSaveAndSendTimeList(QList<TimeInfo> *);
    void eSendChangeSceneNum(int num, int value);

public slots:
    void sTimeChange(QTime time);
    void sSceneSpinChange(int value);
    void sSceneNameChange(QString text);

private:
    int rowOfSender() const;

    QList<TimeInfo> m_list;
    QList<TimeRowEditors> m_rows;
};
