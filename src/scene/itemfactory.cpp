#include "scene/itemfactory.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/nodeui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"

NodeUI *createItem(int itemType, const Panel_S &panel)
{
    switch (itemType) {
    case SwitchItemType: return new SwitchUI(panel);
    case DimmingItemType: return new DimmingUI(panel);
    case CurtainItemType: return new CurtainUI(panel);
    case SceneItemType: return new SceneUI(panel);
    case CustomItemType: return new CustomUI(panel);
    case ThermostatItemType: return new ThermostatUI(panel);
    case AirCondictionItemType: return new AirCondictionUI(panel);
    case BgMusicItemType: return new BgMusicUI(panel);
    case AirMeterItemType: return new AirMeterUi(panel);
    case RgbItemType: return new RgbUI(panel);
    default: return nullptr;
    }
}
