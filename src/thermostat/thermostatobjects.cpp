/*
 * Maps the object numbers 0 to 37 onto the fields of a thermostat record and tells how long an
 * object's value is. One template holds the number-to-field switch, and both thermostatObject
 * overloads instantiate it, so the writable and the read-only record share one mapping. The two
 * length functions split the numbers between them: where thermostatObjectTakesLength is true,
 * thermostatObjectFixedLength gives -1.
 */
#include "thermostat/thermostatobjects.h"

#include "model/knxcodes.h"
#include "model/recordpadding.h"

namespace {

// Record is Thermostat_S or const Thermostat_S; Obj the matching KnxObj_S.
template<typename Obj, typename Record>
Obj *objectOf(Record &t, int index)
{
    // Neighbouring numbers can lie in different parts of the record, so the mapping is spelled
    // out. The result points into `t` itself: it must not be used after the record is gone.
    switch (index) {
    case ThermoObjIndoorTemperature: return &t.measure_obj.indoor_temperature;
    case ThermoObjOutdoorTemperature: return &t.measure_obj.outdoor_temperature;
    case ThermoObjHumidity: return &t.measure_obj.humidity;
    case ThermoObjCoolSet: return &t.button_obj.cool.set;
    case ThermoObjCoolStatus: return &t.button_obj.cool.status;
    case ThermoObjHeatSet: return &t.button_obj.heat.set;
    case ThermoObjHeatStatus: return &t.button_obj.heat.status;
    case ThermoObjComfortSet: return &t.button_obj.comfort.set;
    case ThermoObjComfortStatus: return &t.button_obj.comfort.status;
    case ThermoObjStandbySet: return &t.button_obj.standby.set;
    case ThermoObjStandbyStatus: return &t.button_obj.standby.status;
    case ThermoObjNightSet: return &t.button_obj.night.set;
    case ThermoObjNightStatus: return &t.button_obj.night.status;
    case ThermoObjProtectSet: return &t.button_obj.protect.set;
    case ThermoObjProtectStatus: return &t.button_obj.protect.status;
    case ThermoObjCoolTemperatureSet: return &t.setpoint_obj.cool;
    case ThermoObjHeatTemperatureSet: return &t.setpoint_obj.heat;
    case ThermoObjTemperatureSet: return &t.setpoint_obj.share;
    // The PI outputs are entries of a list and not named fields, so these six cases can give
    // nullptr even for a valid number; callers have to test the result.
    case ThermoObjCoolContinuous: return itemAt(t.pi_obj, PiCoolContinuous);
    case ThermoObjCoolPwm: return itemAt(t.pi_obj, PiCoolPwm);
    case ThermoObjHeatContinuous: return itemAt(t.pi_obj, PiHeatContinuous);
    case ThermoObjHeatPwm: return itemAt(t.pi_obj, PiHeatPwm);
    case ThermoObjContinuous: return itemAt(t.pi_obj, PiShareContinuous);
    case ThermoObjPwm: return itemAt(t.pi_obj, PiSharePwm);
    case ThermoObjFanspeedSet: return &t.button_obj.fanspeed.set;
    case ThermoObjFanspeedStatus: return &t.button_obj.fanspeed.status;
    case ThermoObjFanAutoSet: return &t.button_obj.fan_auto.set;
    case ThermoObjFanAutoStatus: return &t.button_obj.fan_auto.status;
    case ThermoObjCoolComfortStatus: return &t.setpoint_status_obj.cool_comfort;
    case ThermoObjCoolStandbyStatus: return &t.setpoint_status_obj.cool_standby;
    case ThermoObjCoolNightStatus: return &t.setpoint_status_obj.cool_night;
    case ThermoObjCoolProtectStatus: return &t.setpoint_status_obj.cool_protect;
    case ThermoObjHeatComfortStatus: return &t.setpoint_status_obj.heat_comfort;
    case ThermoObjHeatStandbyStatus: return &t.setpoint_status_obj.heat_standby;
    case ThermoObjHeatNightStatus: return &t.setpoint_status_obj.heat_night;
    case ThermoObjHeatProtectStatus: return &t.setpoint_status_obj.heat_protect;
    case ThermoObjFanManualSet: return &t.button_obj.fan_manual.set;
    case ThermoObjFanManualStatus: return &t.button_obj.fan_manual.status;
    default: return nullptr;
    }
}

} // namespace

KnxObj_S *thermostatObject(Thermostat_S &record, int index)
{
    return objectOf<KnxObj_S>(record, index);
}

const KnxObj_S *thermostatObject(const Thermostat_S &record, int index)
{
    return objectOf<const KnxObj_S>(record, index);
}

bool thermostatObjectTakesLength(int index)
{
    // The range test relies on the enum order: 3 (cool set) to 14 (protect status) are set and
    // status pairs. The fan-auto pair (26, 27) and the fan-manual pair (36, 37) lie outside it and
    // are named singly. Fan speed (24, 25) is left out because its length is fixed.
    return (index >= ThermoObjCoolSet && index <= ThermoObjProtectStatus)
        || index == ThermoObjFanAutoSet || index == ThermoObjFanAutoStatus
        || index == ThermoObjFanManualSet || index == ThermoObjFanManualStatus;
}

int thermostatObjectFixedLength(int index)
{
    switch (index) {
    case ThermoObjIndoorTemperature:
    case ThermoObjOutdoorTemperature:
    case ThermoObjHumidity:
    case ThermoObjCoolTemperatureSet:
    case ThermoObjHeatTemperatureSet:
    case ThermoObjTemperatureSet:
        return Length2Byte;
    case ThermoObjCoolContinuous:
    case ThermoObjHeatContinuous:
    case ThermoObjContinuous:
    case ThermoObjFanspeedSet:
    case ThermoObjFanspeedStatus:
        return Length1Byte;
    case ThermoObjCoolPwm:
    case ThermoObjHeatPwm:
    case ThermoObjPwm:
        return Length1Bit;
    default:
        // Covers 28 to 35, which must stay consecutive in the enum. For example 30 gives 2 Byte,
        // while 36 and 38 fall through to -1.
        if (index >= ThermoObjCoolComfortStatus && index <= ThermoObjHeatProtectStatus)
            return Length2Byte;
        return -1;
    }
}
