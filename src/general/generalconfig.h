#pragma once

#include "model/records.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

// Frame of the general settings window: page list, page stack, Ok and Cancel,
// and the record being edited. The KNX and RS485 windows build on it.
class GeneralConfig : public QWidget
{
    Q_OBJECT
public:
    GeneralConfig(QWidget *parent, Panel_S *panel);
    ~GeneralConfig() override;

    virtual void importParameter(General_S para);

signals:
    void eSaveParameter(General_S);

public slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    virtual void sSaveAndQuit();
    virtual void sSetTimePageHidden(bool state);
    virtual void sChangeTimeswitchEnable(int value);
    virtual void catalogueBgChanged(QString image);
    virtual void catalogueIconChanged(CataloguePage_Icon icons);

protected:
    virtual void createPageList();
    // Lays out list, stack and buttons and connects Ok and Cancel.
    void buildFrameLayout();

    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    Panel_S m_panel;
    General_S m_setting;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pageStack = nullptr;
};
