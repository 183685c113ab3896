#pragma once

#include <QString>
#include <QStringList>

// Graphics-item type codes of the control items: the toolkit's user type
// base plus a fixed number. Scene, copy format and property tree switch on
// these values, so they must never be renumbered.
constexpr int ControlItemTypeBase = 65536;

enum ControlItemType : int {
    SwitchItemType        = ControlItemTypeBase + 1,   // 65537
    DimmingItemType       = ControlItemTypeBase + 2,   // 65538
    CurtainItemType       = ControlItemTypeBase + 3,   // 65539
    SceneItemType         = ControlItemTypeBase + 4,   // 65540
    CustomItemType        = ControlItemTypeBase + 5,   // 65541
    ThermostatItemType    = ControlItemTypeBase + 6,   // 65542
    AirCondictionItemType = ControlItemTypeBase + 7,   // 65543
    BgMusicItemType       = ControlItemTypeBase + 8,   // 65544
    AirMeterItemType      = ControlItemTypeBase + 9,   // 65545
    CatalogueItemType     = ControlItemTypeBase + 10,  // 65546
    RgbItemType           = ControlItemTypeBase + 11,  // 65547
    CurtainOpenItemType   = ControlItemTypeBase + 100, // 65636
    CurtainCloseItemType  = ControlItemTypeBase + 101, // 65637
    CurtainStopItemType   = ControlItemTypeBase + 102, // 65638
    BgMusicPageItemType   = ControlItemTypeBase + 153  // 65689
};

// Thermostat, air conditioner, background music, air meter and RGB fill a page alone.
constexpr bool isFullPageItemType(int type)
{
    return type == ThermostatItemType || type == AirCondictionItemType
        || type == BgMusicItemType || type == AirMeterItemType || type == RgbItemType;
}

// Switch, dimming, curtain, scene and custom snap to the layout slots.
constexpr bool isSlotItemType(int type)
{
    return type >= SwitchItemType && type <= CustomItemType;
}

// KNX data-length codes, stored in every `length` field of a KNX object.
enum KnxLengthCode : int {
    Length1Bit = 0,
    Length2Bit = 1,
    Length4Bit = 2,
    Length6Bit = 3,
    Length1Byte = 4,
    Length2Byte = 5,
    Length1BytePercent = 6,
    Length2ByteSigned = 7,
    Length2ByteFloat = 8
};
constexpr int KnxLengthCodeCount = 9;

// The names of the nine lengths, index = code, never translated. Most places
// name codes 4 and 5 "1 Byte" and "2 Byte"; the custom telegrams and the
// property rows name them "1 Byte(unsigned)" and "2 Byte(unsigned)" (the full
// names). Both come from one table.
QStringList knxLengthTexts();
QStringList knxFullLengthTexts();
// Code to text; codes outside 0..8 give "1 Bit".
QString knxLengthText(int code);
// Text to code for every name either list holds (surrounding blanks ignored,
// case as listed); any other text gives `unknown` (-1 unless the caller
// chooses otherwise).
int knxLengthCode(const QString &text, int unknown = -1);
// Whether a dropped length code suits an object whose fixed length is
// `fixed`: both carry as many bits ("2 Byte(float)" suits "2 Byte"); a fixed
// length of -1 suits any, an unknown dropped length none.
bool knxLengthsSuit(int dropped, int fixed);

// KNX priority codes.
enum KnxPriorityCode : int {
    PrioritySystem = 0,
    PriorityHigh = 1,
    PriorityAlarm = 2,
    PriorityLow = 3
};
constexpr int DefaultKnxPriority = PriorityLow;

// "System", "High", "Alarm", "Low", index = code.
QStringList knxPriorityTexts();
// Codes outside 0..3 give "Low".
QString knxPriorityText(int code);
// Unknown text gives `unknown` (-1 unless the caller chooses otherwise).
int knxPriorityCode(const QString &text, int unknown = -1);
