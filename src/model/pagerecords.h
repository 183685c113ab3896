#pragma once

// The page records and the whole project record.

#include "model/controlrecords.h"
#include "model/fullpagerecords.h"
#include "model/generalrecords.h"

struct PageName_S
{
    int page_number = 0;                 // 1-based
    QString page_name;
    int layout = 0;                      // index in the panel's layout list; last = free
};

// A control record paired with the 1-based number of its page.
struct SwitchData_S { int page_num = 0; Switch_S node; };
struct DimmingData_S { int page_num = 0; Dimming_S node; };
struct CurtainData_S { int page_num = 0; Curtain_S node; };
struct SceneData_S { int page_num = 0; Scene_S node; };
struct CustomizeData_S { int page_num = 0; Customize_S node; };
struct ThermostatData_S { int page_num = 0; Thermostat_S node; };
struct AircondictionData_S { int page_num = 0; Aircondiction node; };
struct Background_MusicData_S { int page_num = 0; Background_Music node; };
struct AirMeterData_S { int page_num = 0; AirMeter_S node; };
struct Rgb_knxData_S { int page_num = 0; Rgb_knx node; };

// All pages and all controls, in item-type order.
struct Page_S
{
    QList<PageName_S> page_l;
    QList<SwitchData_S> switch_l;
    QList<DimmingData_S> dimming_l;
    QList<CurtainData_S> curtain_l;
    QList<SceneData_S> scene_l;
    QList<CustomizeData_S> custom_l;
    QList<ThermostatData_S> thermostat_l;
    QList<AircondictionData_S> aircondiction_l;
    QList<Background_MusicData_S> bgmusic_l;
    QList<AirMeterData_S> airmeter_l;
    QList<Rgb_knxData_S> rgb_l;
};

// The controls of one page, as handed to its scene.
struct OnePage_S
{
    int page_num = 0;                    // 1-based
    QList<Switch_S> switch_l;
    QList<Dimming_S> dimming_l;
    QList<Curtain_S> curtain_l;
    QList<Scene_S> scene_l;
    QList<Customize_S> custom_l;
    QList<Thermostat_S> thermostat_l;
    QList<Aircondiction> aircondiction_l;
    QList<Background_Music> bgmusic_l;
    QList<AirMeter_S> airmeter_l;
    QList<Rgb_knx> rgb_l;
};

// One whole project.
struct Parameter_S
{
    Panel_S panel;
    Page_S page_s;
    General_S general_s;
    // Pictures of the project's switch, dimmer and scene controls that have
    // no state picture ("s_" + name) because the picture chosen had none
    // beside it: a missing one is no loss (paths as the controls name them).
    QStringList withoutStateImage;
};
