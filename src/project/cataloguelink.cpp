#include "project/cataloguelink.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#if __has_include("model/generalparameter.h")
#include "model/generalparameter.h"
#define PANEL_HAS_GENERALPARAMETER 1
#endif

namespace project {

QList<CatalogueModel> catalogueModels()
{
    const PanelModels_S m = PanelParameter::getInstance()->getPanelModels();
    QList<CatalogueModel> out;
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
#ifdef PANEL_HAS_GENERALPARAMETER
    GeneralParameter::initParameter(general);
#endif
}

} // namespace project
