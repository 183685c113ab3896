/*
 * Passes the project code's catalogue requests on to the shared objects that hold the panel
 * catalogue, the layout list and the general defaults, and keeps no state itself.
 */
#include "project/cataloguelink.h"

#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

namespace project {

const PanelParameter &catalogue()
{
    return *PanelParameter::getInstance();
}

QList<CatalogueModel> catalogueModels()
{
    const PanelModels_S m = PanelParameter::getInstance()->getPanelModels();
    QList<CatalogueModel> out;
    // The types set the count; value(i) fills in a default where sizes or names are shorter.
    for (int i = 0; i < m.types.size(); ++i)
        out.append({m.sizes.value(i), m.types.at(i), m.names.value(i)});
    return out;
}

bool catalogueHasRs485Model(int width, int height)
{
    return PanelParameter::getInstance()->hasRs485Model(width, height);
}

void catalogueSetPanel(const Panel_S &panel)
{
    PanelParameter::getInstance()->setPanel(panel);
}

void catalogueUpdateLayoutList()
{
    UiPointSetClass::getInstance()->updateLayoutList();
}

void newProjectGeneral(General_S &general)
{
    general = General_S();
    GeneralParameter::initParameter(general);
}

} // namespace project
