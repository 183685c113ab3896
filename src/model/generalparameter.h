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

    // The catalogue icons follow their pages: after a reorder or a deletion,
    // entry i takes the entry of the page that was at previousRows[i]; the
    // entries of rows that no longer exist (below previousCount) become the
    // default icon, those beyond it stay.
    void rearrangeCataloguePages(const QList<int> &previousRows, int previousCount);

public slots:
    void setCurrentPageNum(int num);
    void setGeneralCataloguePageIcon(QString icon);
    // The full-page control that gave the current page the icon `icon` left
    // the page: the entry goes back to the default unless something else has
    // set it since.
    void clearGeneralCataloguePageIcon(QString icon);

private:
    static void fillDefaults(General_S &general, const Panel_S &panel);

    int m_current_page = 0;
    Panel_S *m_panel;
    General_S m_general_s;
};
