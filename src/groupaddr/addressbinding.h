#pragma once

// Binding a dropped address to one address object of a control: the dropped
// text and its checks, and for each control the record field that each object
// number of the selection dialogs and object panels stands for.
//   KNX drop text: address;length;name. RS485 drop text: address;name.
//   Object numbers of the full-page controls:
//     thermostat 0..37 (ThermostatObjectIndex), air conditioner 0..17,
//     background music 0..10, air meter 0..19 (5 per page: AQI, functions
//     0..3), RGB 0..5 (R set, R feedback, G set, G feedback, B set, B feedback).

#include "model/fullpagefields.h"
#include "model/records.h"

#include <QString>

namespace addressbinding {

constexpr int AcObjectCount = 18;
constexpr int BgMusicObjectCount = 11;
constexpr int AirMeterObjectCount = 20;
constexpr int AirMeterObjectsPerPage = 5;
constexpr int RgbObjectCount = 6;

// ---- the dropped text --------------------------------------------------------

// Field 0 of the text with "." read as "/".
QString droppedAddress(const QString &text);
// Field 1 of the text; empty when the text has no ";".
QString droppedLength(const QString &text);
// Whether field 0 is a KNX group address (not "0/0/0") or an RS485 address.
bool isKnxDrop(const QString &text);
bool isRs485Drop(const QString &text);

// ---- air conditioner -----------------------------------------------------------

// Address field of object `index`; AcField::count outside 0..17.
AcField acObjectField(int index);
// Length field of object `index` (the custom-mode objects 10..17);
// AcField::count for every other index.
AcField acObjectLengthField(int index);

// ---- background music ----------------------------------------------------------

// Address field of object `index`; MusicField::count outside 0..10.
MusicField bgMusicObjectField(int index);
// Whether object `index` is a volume object, whose binding sets volum_type.
bool isBgMusicVolumeObject(int index);

// ---- air meter -----------------------------------------------------------------

// Object `index` lies on page index / 5 (0..3), row index % 5 (0 AQI, 1..4
// function slot 0..3).
// The address of object `index`; nullptr outside 0..19 or when the record
// does not hold that page or slot.
QString *airMeterObjectAddr(AirMeter_S &record, int index);
const QString *airMeterObjectAddr(const AirMeter_S &record, int index);
// The record with four pages of four function slots each; page_num untouched.
AirMeter_S paddedAirMeter(AirMeter_S record);

// ---- RGB -----------------------------------------------------------------------

QString *rgbObjectAddr(Rgb_knx &record, int index);
const QString *rgbObjectAddr(const Rgb_knx &record, int index);

// ---- fixed lengths -------------------------------------------------------------
// The length code an object always has, whatever is dropped on it, as its
// settings, address and property windows show it; -1 where the drop sets the
// length or no window names one (the air conditioner's power, fan-speed,
// up-down and indoor-temperature objects).

// Set and feedback temperature follow the temperature work mode (0: 2 Byte,
// else 1 Byte); the one-byte mode objects 8 and 9 are 1 Byte.
int acObjectFixedLength(const Aircondiction &record, int index);
// Power, play and previous/next 1 Bit, mode and source 1 Byte; the volume
// objects take the dropped length.
int bgMusicObjectFixedLength(int index);
// Every air-meter object is 2 Byte.
int airMeterObjectFixedLength(int index);
// Each colour channel, set and feedback alike, is 1 Byte.
int rgbObjectFixedLength(int index);

// The section of the selection window that holds object `index`, as the
// length question names it: an untranslated text of the context
// "GroupAddrSelectDialog" ("Power setting"); nullptr outside the range. An
// air-meter object lies on "page %1", filled with its page's number.
const char *acObjectSection(int index);
const char *bgMusicObjectSection(int index);
const char *airMeterObjectSection();

// Whether a dropped length code suits an object whose fixed length is
// `fixed`: both carry as many bits ("2 Byte(float)" suits "2 Byte"); a fixed
// length of -1 suits any.
bool lengthSuits(int dropped, int fixed);

// ---- binding -------------------------------------------------------------------
// Each writes the address into the field of object `index` and, where the
// object takes one, the length code (thermostat mode and fan objects,
// air-conditioner custom modes) or volum_type (1 for a length code above 0,
// else 0; background-music volume objects). An index outside the range, or a
// length code that names none of the nine lengths, writes nothing and gives
// false.

bool bindThermostatObject(Thermostat_S &record, int index, const QString &addr, int lengthCode);
bool bindAcObject(Aircondiction &record, int index, const QString &addr, int lengthCode);
bool bindBgMusicObject(Background_Music &record, int index, const QString &addr, int lengthCode);
// Pads the page list to four first, so a short list binds too.
bool bindAirMeterObject(AirMeter_S &record, int index, const QString &addr);
bool bindRgbObject(Rgb_knx &record, int index, const QString &addr);

// RS485 objects of the air conditioner: 0 mode, 1 speed, 2 status (on/off),
// 3 temperature; of background music: 0 mode, 1 music select, 2 power status,
// 3 play status, 4 source, 5 volume. nullptr outside the range.
QString *rs485AcObjectAddr(Aircondiction &record, int index);
QString *rs485BgMusicObjectAddr(Background_Music &record, int index);
constexpr int Rs485AcObjectCount = 4;
constexpr int Rs485BgMusicObjectCount = 6;

} // namespace addressbinding
