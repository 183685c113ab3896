/*
 * Maps object numbers of KNX and RS485 devices to the places in their records where the group
 * addresses are kept, and writes dropped addresses there. A drop arrives as text with fields
 * separated by semicolons; the first functions split and check it. The lookup functions answer an
 * unknown number with nullptr, -1 or the enum's count value, and the bind functions turn that into
 * false. Tables and switches for one device share one numbering, so a change to one of them has to
 * be made in the others as well.
 */
#include "groupaddr/addressbinding.h"

#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/recordpadding.h"
#include "thermostat/thermostatobjects.h"

#include <QCoreApplication>

namespace addressbinding {

namespace {

// Counts fields from 0: for "1/2/3;abc", field 1 is "abc". value() gives an empty string when the
// field is missing, so text without a semicolon has an empty length.
QString field(const QString &text, int n)
{
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive).value(n);
}

bool isLengthCode(int code)
{
    return code >= 0 && code < KnxLengthCodeCount;
}

} // namespace

QString droppedAddress(const QString &text)
{
    return addressrules::storedForm(field(text, 0));
}

QString droppedLength(const QString &text)
{
    return field(text, 1);
}

// Tests the form that droppedAddress returns, so the check and the address used later agree.
bool isKnxDrop(const QString &text)
{
    return addressrules::isKnxGroupAddress(droppedAddress(text));
}

bool isRs485Drop(const QString &text)
{
    return addressrules::isRs485Address(droppedAddress(text));
}

AcField acObjectField(int index)
{
    // The position is the object number. Custom modes lie 6 fields apart, so object 14, the set
    // object of custom mode 2, is obj_set_mode0_addr plus 12.
    static const AcField fields[AcObjectCount] = {
        AcField::obj_set_settemp_addr,  AcField::obj_status_settemp_addr,
        AcField::obj_status_indoortemp_addr, AcField::obj_set_temp_updown_addr,
        AcField::obj_set_power_addr,    AcField::obj_status_power_addr,
        AcField::obj_set_fanspeed_addr, AcField::obj_status_fanspeed_addr,
        AcField::obj_set_mode_addr,     AcField::obj_status_mode_addr,
        // custom modes 0..3, set then status
        acField(AcField::obj_set_mode0_addr, 0),  acField(AcField::obj_status_mode0_addr, 0),
        acField(AcField::obj_set_mode0_addr, 6),  acField(AcField::obj_status_mode0_addr, 6),
        acField(AcField::obj_set_mode0_addr, 12), acField(AcField::obj_status_mode0_addr, 12),
        acField(AcField::obj_set_mode0_addr, 18), acField(AcField::obj_status_mode0_addr, 18)};
    return index >= 0 && index < AcObjectCount ? fields[index] : AcField::count;
}

AcField acObjectLengthField(int index)
{
    // Objects 0 to 9 have no length field of their own. Object 12 gets the field 7 places after
    // obj_set_mode0_addr: 6 for the mode and 1 for the length.
    if (index < 10 || index >= AcObjectCount)
        return AcField::count;
    // Address and length stand side by side in the mode fields.
    return acField(acObjectField(index), 1);
}

MusicField bgMusicObjectField(int index)
{
    static const MusicField fields[BgMusicObjectCount] = {
        MusicField::obj_set_power_addr,        MusicField::obj_status_power_addr,
        MusicField::obj_set_playstop_addr,     MusicField::obj_stauts_playstop_addr,
        MusicField::obj_set_mode_addr,         MusicField::obj_status_mode_addr,
        MusicField::obj_set_music_format_addr, MusicField::obj_status_music_format_addr,
        MusicField::obj_set_prenext_addr,      MusicField::obj_set_volum_addr,
        MusicField::obj_status_volum_addr};
    return index >= 0 && index < BgMusicObjectCount ? fields[index] : MusicField::count;
}

// Returns the untranslated source text, as QT_TRANSLATE_NOOP merely marks it; the caller
// translates it in the context "GroupAddrSelectDialog".
const char *acObjectSection(int index)
{
    // Temperature 0..3, power 4..5, fan speed 6..7, the modes 8..17.
    if (index < 0 || index >= AcObjectCount)
        return nullptr;
    if (index <= 3)
        return QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Temperature setting");
    if (index <= 5)
        return QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Power setting");
    if (index <= 7)
        return QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Fanspeed setting");
    return QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Mode setting");
}

const char *bgMusicObjectSection(int index)
{
    // Power, play/stop, mode and source hold two objects each, previous/next
    // one, volume two.
    static const char *const sections[BgMusicObjectCount] = {
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Power setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Power setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Play/stop setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Play/stop setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Mode setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Mode setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Music-source setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Music-source setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Pre-next music setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Volumn setting"),
        QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "Volumn setting")};
    return index >= 0 && index < BgMusicObjectCount ? sections[index] : nullptr;
}

const char *airMeterObjectSection()
{
    // The caller has to fill in %1 after translating.
    return QT_TRANSLATE_NOOP("GroupAddrSelectDialog", "page %1");
}

bool isBgMusicVolumeObject(int index)
{
    // These are the numbers of the two volume entries in bgMusicObjectField.
    return index == 9 || index == 10;
}

QString *airMeterObjectAddr(AirMeter_S &record, int index)
{
    if (index < 0 || index >= AirMeterObjectCount)
        return nullptr;
    // The quotient selects the page and the remainder the row on it. Row 0 is the page's own
    // aqi_addr, so row 1 is functions entry 0. A record with too few pages or functions gives
    // nullptr, which bindAirMeterObject takes as the sign to pad.
    AirMeterPage_S *page = itemAt(record.pages, index / AirMeterObjectsPerPage);
    if (!page)
        return nullptr;
    const int row = index % AirMeterObjectsPerPage;
    if (row == 0)
        return &page->aqi_addr;
    AirMeterFunc_S *slot = itemAt(page->functions, row - 1);
    return slot ? &slot->addr : nullptr;
}

const QString *airMeterObjectAddr(const AirMeter_S &record, int index)
{
    // The cast holds as long as the other overload just looks up and does not write to the record.
    return airMeterObjectAddr(const_cast<AirMeter_S &>(record), index);
}

AirMeter_S paddedAirMeter(AirMeter_S record)
{
    // The page list comes first, so that pages added here go through padAirMeterPage too. The
    // record is taken by value, which leaves the caller's own untouched.
    padList(record.pages, AirMeterPageCount, [](int) { return AirMeterPage_S(); });
    for (AirMeterPage_S &page : record.pages)
        padAirMeterPage(page);
    return record;
}

QString *rgbObjectAddr(Rgb_knx &record, int index)
{
    // Even numbers are the dimming objects, odd numbers the status objects of the same colour.
    switch (index) {
    case 0: return &record.r_dimming;
    case 1: return &record.r_status;
    case 2: return &record.g_dimming;
    case 3: return &record.g_status;
    case 4: return &record.b_dimming;
    case 5: return &record.b_status;
    default: return nullptr;
    }
}

const QString *rgbObjectAddr(const Rgb_knx &record, int index)
{
    return rgbObjectAddr(const_cast<Rgb_knx &>(record), index);
}

int acObjectFixedLength(const Aircondiction &record, int index)
{
    // The temperature objects 0 and 1 depend on the work mode: 0 means two bytes, other values one
    // byte. -1 stands for no fixed length.
    switch (index) {
    case 0:
    case 1:
        return record.temperature.workmode_temperature == 0 ? Length2Byte : Length1Byte;
    case 8:
    case 9:
        return Length1Byte;
    default:
        return -1;
    }
}

int bgMusicObjectFixedLength(int index)
{
    switch (index) {
    case 0: case 1: case 2: case 3: case 8:
        return Length1Bit;
    case 4: case 5: case 6: case 7:
        return Length1Byte;
    // Includes the volume objects 9 and 10, whose length is left open and recorded by
    // bindBgMusicObject.
    default:
        return -1;
    }
}

int airMeterObjectFixedLength(int index)
{
    return index >= 0 && index < AirMeterObjectCount ? Length2Byte : -1;
}

int rgbObjectFixedLength(int index)
{
    return index >= 0 && index < RgbObjectCount ? Length1Byte : -1;
}

bool lengthSuits(int dropped, int fixed)
{
    return knxLengthsSuit(dropped, fixed);
}

bool bindThermostatObject(Thermostat_S &record, int index, const QString &addr, int lengthCode)
{
    // Index and length code are checked before the record is touched, so a refused drop at this
    // point changes nothing.
    if (index < 0 || index >= ThermostatObjectCount || !isLengthCode(lengthCode))
        return false;
    KnxObj_S *object = thermostatObject(record, index);
    if (!object) {
        // A PI output the record's list does not hold yet.
        padThermostat(record);
        // Looked up again because the first search found nothing and padding may have added the
        // entry.
        object = thermostatObject(record, index);
    }
    if (!object)
        return false;
    object->addr = addr;
    // For other objects the length code is range-checked above but not stored.
    if (thermostatObjectTakesLength(index))
        object->length = lengthCode;
    return true;
}

bool bindAcObject(Aircondiction &record, int index, const QString &addr, int lengthCode)
{
    const AcField f = acObjectField(index);
    if (f == AcField::count || !isLengthCode(lengthCode))
        return false;
    const AcField length = acObjectLengthField(index);
    // Custom mode objects live in mode_obj, which may be shorter than needed, so it is padded
    // before the two setters write to it.
    if (length != AcField::count)
        padList(record.mode_obj, AcValueCount, [](int) { return KnxObjPair_S(); });
    setAcText(record, f, addr);
    if (length != AcField::count)
        setAcInt(record, length, lengthCode);
    return true;
}

bool bindBgMusicObject(Background_Music &record, int index, const QString &addr, int lengthCode)
{
    const MusicField f = bgMusicObjectField(index);
    if (f == MusicField::count || !isLengthCode(lengthCode))
        return false;
    setMusicText(record, f, addr);
    // Both volume objects share this one type: code 0 stores 0, a higher code stores 1, and the
    // object bound last decides.
    if (isBgMusicVolumeObject(index))
        record.volume_obj.volum_type = lengthCode > 0 ? 1 : 0;
    return true;
}

bool bindAirMeterObject(AirMeter_S &record, int index, const QString &addr)
{
    if (index < 0 || index >= AirMeterObjectCount)
        return false;
    // Pads only when the slot is missing, so binding to an existing one does not lengthen the
    // lists.
    if (!airMeterObjectAddr(record, index))
        record = paddedAirMeter(record);
    // Fetched after the padding, since assigning the record replaces its lists and would
    // invalidate an earlier pointer.
    QString *target = airMeterObjectAddr(record, index);
    if (!target)
        return false;
    *target = addr;
    return true;
}

bool bindRgbObject(Rgb_knx &record, int index, const QString &addr)
{
    QString *target = rgbObjectAddr(record, index);
    if (!target)
        return false;
    *target = addr;
    return true;
}

QString *rs485AcObjectAddr(Aircondiction &record, int index)
{
    Ac_485 &r = record.rs485;
    // RS485 objects have their own numbering: 2 is open_close_addr here, but the indoor
    // temperature status in acObjectField. The pointer leads into the caller's record and is valid
    // no longer than that record.
    switch (index) {
    case 0: return &r.mode_addr;
    case 1: return &r.speed_addr;
    case 2: return &r.open_close_addr;
    case 3: return &r.temp_up_down_addr;
    default: return nullptr;
    }
}

QString *rs485BgMusicObjectAddr(Background_Music &record, int index)
{
    BgMusicAddr485_S &r = record.addr_485;
    // This order also differs from bgMusicObjectField, so an index from one must not be used with
    // the other.
    switch (index) {
    case 0: return &r.mode_addr;
    case 1: return &r.music_former_next_addr;
    case 2: return &r.open_close_addr;
    case 3: return &r.play_stop_addr;
    case 4: return &r.source_addr;
    case 5: return &r.volume_addr;
    default: return nullptr;
    }
}

} // namespace addressbinding
