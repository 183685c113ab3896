#pragma once

#include "project/tablesteps.h"

#include <QSqlDatabase>
#include <QStringList>

class PanelParameter;

// Reads the open project database into a record: resets the record to a new
// project's defaults (keeping its panel), reads page_layouts and panel_type,
// then the tables of the stored protocol in their order with the steps of
// `tables`; project images are looked up in the folder of `paths`. A missing
// table is skipped; any other database error stops the load (false).
class ProjectLoader
{
public:
    ProjectLoader(QSqlDatabase db, Parameter_S &param, Panel_S &panel, const project::ProjectPaths &paths,
                  const project::TableRegistry &tables, const PanelParameter &catalogue);

    // Reads pictures a save has not placed yet from where its list holds them.
    void setReads(const project::PendingReads *reads) { m_reads = reads; }

    bool load();
    QStringList errors() const { return m_errors; }

    // A control whose page number page_name does not list keeps its page:
    // load recreates each such page of number 1 to 10, unnamed, at its place
    // in number order, with the layout page_layouts gives it (else the free
    // one). Controls on pages that cannot be recreated (another number, or
    // more than ten pages) leave the record as read and pagesLost() true.
    QList<int> recreatedPages() const { return m_recreated; }
    bool pagesLost() const { return m_pagesLost; }
    // Pages listed after the tenth, left out (a panel shows ten).
    int droppedPages() const { return m_droppedPages; }

private:
    void recreateMissingPages();
    bool readTable(project::ReadContext &ctx, project::Schema p, const QString &table);
    bool readPages(const QString &table, int nameColumn);
    bool select(const QString &table, QSqlQuery &q);

    QSqlDatabase m_db;
    const project::PendingReads *m_reads = nullptr;
    Parameter_S &m_param;
    Panel_S &m_panel;
    project::ProjectPaths m_paths;
    const project::TableRegistry &m_steps;
    const PanelParameter &m_catalogue;
    QStringList m_tables;
    QList<int> m_layouts;
    QStringList m_errors;
    QList<int> m_recreated;
    bool m_pagesLost = false;
    int m_droppedPages = 0;
};
