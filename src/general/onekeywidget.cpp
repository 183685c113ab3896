/*
 * Keeps the page's copy of the day's parts and passes changes between the bar and the table. A
 * change in the bar rebuilds both views, while a change in the table goes to the bar only. The
 * slots receive a pointer to the sender's list and copy it into m_time_list before they pass it
 * on.
 */
#include "general/onekeywidget.h"

#include "general/generallog.h"
#include "general/graphicsscenetime.h"
#include "general/onekeytablewidget.h"

#include <QGraphicsView>
#include <QLabel>
#include <QVBoxLayout>

OneKeyWidget::OneKeyWidget(QWidget *parent)
    : QWidget(parent)
{
    const QString format = QStringLiteral("hh:mm");
    // The page starts with one part for the whole day. Ends name the last minute included, hence
    // 23:59 and not midnight.
    TimeInfo whole;
    whole.startTime = QTime::fromString(QStringLiteral("00:00"), format);
    whole.endTime = QTime::fromString(QStringLiteral("23:59"), format);
    whole.sceneNumber = 0;
    m_time_list.append(whole);

    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));
    m_diagramLabel = new QLabel(tr("Time diagram"), this);
    m_tableLabel = new QLabel(tr("Time table"), this);
    m_diagramView = new QGraphicsView(this);
    m_diagramView->setFixedSize(482, 33);
    m_diagram = new GraphicsSceneTime(this);
    m_diagram->setTimeList(&m_time_list);
    m_diagramView->setScene(m_diagram);
    m_table = new OneKeyTableWidget(this);
    m_table->setTimeList(&m_time_list);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_diagramLabel);
    column->addWidget(m_diagramView);
    column->addWidget(m_tableLabel);
    column->addWidget(m_table);
    column->addStretch();

    // Connected after both views have been filled, so the initial filling does not come back as a
    // change.
    connect(m_diagram, &GraphicsSceneTime::ePartOverSendTimeList, this, &OneKeyWidget::sSetTimeList);
    connect(m_diagram, &GraphicsSceneTime::eCombineUpdate, this, &OneKeyWidget::sSetTimeList);
    connect(m_table, &OneKeyTableWidget::eSaveAndSendTimeList, this, &OneKeyWidget::sUpdateScene);
}

OneKeyWidget::~OneKeyWidget() = default;

void OneKeyWidget::setTimeList(QList<TimeInfo> *list)
{
    if (!list)
        return;
    m_time_list = *list;
    m_diagram->setTimeList(list);
    m_table->setTimeList(list);
}

void OneKeyWidget::sUpdateScene(QList<TimeInfo> *list)
{
    if (!list)
        return;
    m_time_list = *list;
    // The table is left out on purpose: its setTimeList discards all cell editors, including the
    // one whose signal is being handled here.
    m_diagram->setTimeList(list);
}

void OneKeyWidget::sSetTimeList(QList<TimeInfo> *list)
{
    // A null list is logged as size 0 and then ignored by setTimeList.
    qCDebug(lcGeneral) << "save part time and update all" << (list ? list->size() : 0);
    setTimeList(list);
}
