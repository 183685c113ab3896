#pragma once

#include "model/records.h"

#include <QList>
#include <QSize>
#include <QString>

// The few catalogue services the project lifecycle uses, in one place.
namespace project {

struct CatalogueModel
{
    QSize size;
    int type = 0;
    QString name;
};

// Models in catalogue order.
QList<CatalogueModel> catalogueModels();
bool catalogueHasRs485Model(int width, int height);
// Makes the panel current (reloads the catalogue; the project connection is not touched).
void catalogueSetPanel(const Panel_S &panel);
void catalogueUpdateLayoutList();
// General settings of a new project for the current panel.
void newProjectGeneral(General_S &general);

} // namespace project
