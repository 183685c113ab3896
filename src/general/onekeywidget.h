#pragma once

#include "model/generalrecords.h"

#include <QList>
#include <QWidget>

class GraphicsSceneTime;
class OneKeyTableWidget;
class QGraphicsView;
class QLabel;

// "Scene time" page of the KNX general settings: the day's parts as a bar
// and as a table. Each view hands its whole list back after a change; the
// page keeps it and brings the views up to date.
class OneKeyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OneKeyWidget(QWidget *parent = nullptr);
    ~OneKeyWidget() override;

    // Copies the list and shows it in the bar and the table.
    void setTimeList(QList<TimeInfo> *list);
    QList<TimeInfo> getTimeList() const { return m_time_list; }

    GraphicsSceneTime *timeBar() const { return m_diagram; }
    OneKeyTableWidget *timeTable() const { return m_table; }

public slots:
    // From the table: keeps the list and redraws the bar only.
    void sUpdateScene(QList<TimeInfo> *list);
    // From the bar after a split or a combination: keeps the list and redraws both.
    void sSetTimeList(QList<TimeInfo> *list);

private:
    QList<TimeInfo> m_time_list;
    QLabel *m_diagramLabel = nullptr;
    QLabel *m_tableLabel = nullptr;
    QGraphicsView *m_diagramView = nullptr;
    GraphicsSceneTime *m_diagram = nullptr;
    OneKeyTableWidget *m_table = nullptr;
};
