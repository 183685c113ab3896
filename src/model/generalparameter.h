#pragma once

#include "model/generalrecords.h"

#include <QObject>

// Holds the general settings of the project being edited, with the defaults
// of a new project taken from the panel catalogue.
class GeneralParameter : public QObject
{
    Q_OBJECT
public:
    explicit GeneralParameter(QObject *parent = nullptr);
    ~GeneralParameter() override;

    General_S getParameter() const { return m_general_s; }
    void setParameter(General_S para);
    void initParameter();
    // Fills a record with the defaults of a new project on the catalogue's
    // current panel; the fields initParameter leaves alone stay as they are.
    static void initParameter(General_S &general);
    // A logic function as a new project and the logic dialog's "New" make it.
    static Logic_Function defaultLogicFunction();
    void resetParameter();
    void setPanel(Panel_S *panel);
    void pageAdd();
    void pageDelete();

    int currentPage() const { return m_current_page; }
    Panel_S panel() const { return *m_panel; }

public slots:
    void setCurrentPageNum(int num);
    void setGeneralCataloguePageIcon(QString icon);

private:
    static void fillDefaults(General_S &general, const Panel_S &panel);

    int m_current_page = 0;
    Panel_S *m_panel;
    General_S m_general_s;
};
