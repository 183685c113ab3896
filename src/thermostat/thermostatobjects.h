#pragma once

// The 38 address objects of a thermostat as the address panel and the
// address selection number them (ThermostatObjectIndex), mapped onto the
// fields of Thermostat_S.

#include "model/fullpagerecords.h"

enum ThermostatObjectIndex : int {
    ThermoObjIndoorTemperature = 0,
    ThermoObjOutdoorTemperature,
    ThermoObjHumidity,
    ThermoObjCoolSet,
    ThermoObjCoolStatus,
    ThermoObjHeatSet,
    ThermoObjHeatStatus,
    ThermoObjComfortSet,
    ThermoObjComfortStatus,
    ThermoObjStandbySet,
    ThermoObjStandbyStatus,
    ThermoObjNightSet,
    ThermoObjNightStatus,
    ThermoObjProtectSet,
    ThermoObjProtectStatus,
    ThermoObjCoolTemperatureSet,
    ThermoObjHeatTemperatureSet,
    ThermoObjTemperatureSet,
    ThermoObjCoolContinuous,
    ThermoObjCoolPwm,
    ThermoObjHeatContinuous,
    ThermoObjHeatPwm,
    ThermoObjContinuous,
    ThermoObjPwm,
    ThermoObjFanspeedSet,
    ThermoObjFanspeedStatus,
    ThermoObjFanAutoSet,
    ThermoObjFanAutoStatus,
    ThermoObjCoolComfortStatus,
    ThermoObjCoolStandbyStatus,
    ThermoObjCoolNightStatus,
    ThermoObjCoolProtectStatus,
    ThermoObjHeatComfortStatus,
    ThermoObjHeatStandbyStatus,
    ThermoObjHeatNightStatus,
    ThermoObjHeatProtectStatus,
    ThermoObjFanManualSet,
    ThermoObjFanManualStatus,
    ThermostatObjectCount
};

// The object `index` of the record; nullptr outside 0..37 (and for a PI
// output the record's list does not hold).
KnxObj_S *thermostatObject(Thermostat_S &record, int index);
const KnxObj_S *thermostatObject(const Thermostat_S &record, int index);

// Whether binding an address to object `index` also binds the dropped length:
// the mode, fan-auto and fan-manual objects.
bool thermostatObjectTakesLength(int index);

// The length code of object `index` that no drop changes (the settings
// dialog shows it fixed): 2 Byte for the measurement, setpoint and
// setpoint-status objects, 1 Byte for the continuous PI outputs and the fan
// speed, 1 Bit for the PWM outputs; -1 for the objects that take the dropped
// length and outside 0..37.
int thermostatObjectFixedLength(int index);
