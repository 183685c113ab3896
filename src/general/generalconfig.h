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

    // True for exactly four ASCII digits; otherwise an information box and false.
    bool checkPassword(const QString &password);
    // True for an empty text or a KNX group address written with "/" other
    // than "0/0/0"; otherwise an information box and false.
    bool checkGroupAddr(const QString &address);

    const General_S &setting() const { return m_setting; }
    QListWidget *pageList() const { return m_pageList; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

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
    // One page-list entry made as both windows make theirs.
    void addPageEntry(const QString &text, const QString &icon);
    // Lays out list, stack and buttons and connects Ok and Cancel.
    void buildFrameLayout();

    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    Panel_S m_panel;
    General_S m_setting;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pageStack = nullptr;
};
