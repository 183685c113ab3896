#pragma once

#include "model/records.h"

#include <QList>
#include <QSize>
#include <QString>

class PanelParameter;

// The catalogue services the project lifecycle uses, in one place.
namespace project {

struct CatalogueModel
{
    QSize size;
    int type = 0;
    QString name;
};

// The catalogue of the current panel, as the writer and loader read it.
const PanelParameter &catalogue();
// Models in catalogue order.
QList<CatalogueModel> catalogueModels();
bool catalogueHasRs485Model(int width, int height);
// Makes the panel current (reloads the catalogue; the project connection is not touched).
void catalogueSetPanel(const Panel_S &panel);
void catalogueUpdateLayoutList();
// General settings of a new project for the current panel.
void newProjectGeneral(General_S &general);

} // namespace project
