#pragma once

// The ten kinds of control, in item-type order. Each kind names its record,
// the entry that pairs a record with its page number, its graphics-item type
// code and the lists of Page_S and OnePage_S that hold its records; the facts
// table beside it holds what the palette, the page scene and the copy list
// know of each kind. Code that handles every kind of control goes through
// this one list.

#include "model/pagerecords.h"

#include <QtGlobal>

#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

template<typename RecordT, typename EntryT, int TypeCode, QList<EntryT> Page_S::*PageList,
         QList<RecordT> OnePage_S::*OnePageList>
struct ControlKind
{
    using Record = RecordT;
    using Entry = EntryT;
    static constexpr int itemType = TypeCode;
    static constexpr QList<EntryT> Page_S::*pageList = PageList;
    static constexpr QList<RecordT> OnePage_S::*onePageList = OnePageList;
};

using SwitchKind = ControlKind<Switch_S, SwitchData_S, SwitchItemType, &Page_S::switch_l,
                               &OnePage_S::switch_l>;
using DimmingKind = ControlKind<Dimming_S, DimmingData_S, DimmingItemType, &Page_S::dimming_l,
                                &OnePage_S::dimming_l>;
using CurtainKind = ControlKind<Curtain_S, CurtainData_S, CurtainItemType, &Page_S::curtain_l,
                                &OnePage_S::curtain_l>;
using SceneKind = ControlKind<Scene_S, SceneData_S, SceneItemType, &Page_S::scene_l,
                              &OnePage_S::scene_l>;
using CustomizeKind = ControlKind<Customize_S, CustomizeData_S, CustomItemType, &Page_S::custom_l,
                                  &OnePage_S::custom_l>;
using ThermostatKind = ControlKind<Thermostat_S, ThermostatData_S, ThermostatItemType,
                                   &Page_S::thermostat_l, &OnePage_S::thermostat_l>;
using AircondictionKind = ControlKind<Aircondiction, AircondictionData_S, AirCondictionItemType,
                                      &Page_S::aircondiction_l, &OnePage_S::aircondiction_l>;
using BgMusicKind = ControlKind<Background_Music, Background_MusicData_S, BgMusicItemType,
                                &Page_S::bgmusic_l, &OnePage_S::bgmusic_l>;
using AirMeterKind = ControlKind<AirMeter_S, AirMeterData_S, AirMeterItemType, &Page_S::airmeter_l,
                                 &OnePage_S::airmeter_l>;
using RgbKind = ControlKind<Rgb_knx, Rgb_knxData_S, RgbItemType, &Page_S::rgb_l, &OnePage_S::rgb_l>;

template<typename... Kinds>
struct ControlKindList
{
    static constexpr int count = int(sizeof...(Kinds));
    static constexpr int itemTypes[sizeof...(Kinds)] = {Kinds::itemType...};
    // One record of any of the kinds.
    using Record = std::variant<typename Kinds::Record...>;
    // Calls f(Kind{}) for each kind, in order.
    template<typename F>
    static void forEach(F &&f)
    {
        (f(Kinds{}), ...);
    }
};

using ControlKinds = ControlKindList<SwitchKind, DimmingKind, CurtainKind, SceneKind, CustomizeKind,
                                     ThermostatKind, AircondictionKind, BgMusicKind, AirMeterKind,
                                     RgbKind>;

// The record of one control, of whatever kind.
using ControlRecord = ControlKinds::Record;

// What the palette, the page scene and the copy list know of each kind, one
// row per kind in ControlKinds order.
struct ControlKindFacts
{
    int itemType;
    // Palette captions as the scene matches a drop: English source texts,
    // translated in the context "GraphicsScene". The control caption is also
    // the name of the kind's catalogue entry. A drop's category caption equals
    // the translated category, or contains it when categoryContains.
    const char *paletteCategory;
    const char *paletteControl;
    bool categoryContains;
    // Icon of the RS485 catalogue button of a page holding this control; "" for none.
    const char *catalogueIcon;
    // Placed at the position of its catalogue entry, wherever dropped or pasted.
    bool atCatalogueHome;
    // Index of the x coordinate in the control's copy list (y follows it).
    int copyListPosIndex;
};

inline constexpr ControlKindFacts ControlKindFactsTable[] = {
    {SwitchItemType, QT_TRANSLATE_NOOP("GraphicsScene", "switch function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "switch"), false, "", false, 3},
    {DimmingItemType, QT_TRANSLATE_NOOP("GraphicsScene", "dimming function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "dimming"), false, "", false, 3},
    {CurtainItemType, QT_TRANSLATE_NOOP("GraphicsScene", "curtain function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "curtain"), false, "", false, 3},
    {SceneItemType, QT_TRANSLATE_NOOP("GraphicsScene", "scene function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "scene"), false, "", false, 3},
    {CustomItemType, QT_TRANSLATE_NOOP("GraphicsScene", "customize function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "customize"), false, "", false, 3},
    {ThermostatItemType, QT_TRANSLATE_NOOP("GraphicsScene", "HVAC function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "HVAC"), false, "3", true, 3},
    {AirCondictionItemType, QT_TRANSLATE_NOOP("GraphicsScene", "aircondiction function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "aircondiction"), false, "3", true, 2},
    {BgMusicItemType, QT_TRANSLATE_NOOP("GraphicsScene", "bgMusic"),
     QT_TRANSLATE_NOOP("GraphicsScene", "bgMusic"), true, "7", true, 2},
    {AirMeterItemType, QT_TRANSLATE_NOOP("GraphicsScene", "airMeter function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "airMeter"), false, "", true, 2},
    {RgbItemType, QT_TRANSLATE_NOOP("GraphicsScene", "RGB function"),
     QT_TRANSLATE_NOOP("GraphicsScene", "RGB"), false, "", true, 4},
};

// One row per kind, in kind order; every kind either takes a layout slot or
// fills its page, and no other type code does either.
constexpr bool controlKindFactsMatchKinds()
{
    if (int(std::size(ControlKindFactsTable)) != ControlKinds::count)
        return false;
    for (int i = 0; i < ControlKinds::count; ++i) {
        const int type = ControlKindFactsTable[i].itemType;
        if (type != ControlKinds::itemTypes[i] || isSlotItemType(type) == isFullPageItemType(type))
            return false;
    }
    int controlTypes = 0;
    for (int type = ControlItemTypeBase; type <= BgMusicPageItemType; ++type) {
        if (isSlotItemType(type) || isFullPageItemType(type))
            ++controlTypes;
    }
    return controlTypes == ControlKinds::count;
}
static_assert(controlKindFactsMatchKinds(), "every control kind needs its row in ControlKindFactsTable");

// The facts of the kind with the graphics-item type code; nullptr for any other code.
const ControlKindFacts *controlKindFacts(int itemType);

// Page_S holds the page list and one list per kind; a list added there without
// its kind here stops the build.
static_assert(sizeof(Page_S) == (1 + ControlKinds::count) * sizeof(QList<PageName_S>),
              "every control list of Page_S needs its kind in ControlKinds");

template<typename F>
void forEachControlKind(F &&f)
{
    ControlKinds::forEach(std::forward<F>(f));
}

// Calls f(Kind{}) with the kind whose record type is Record.
template<typename Record, typename F>
void withKindOf(F &&f)
{
    forEachControlKind([&f](auto kind) {
        if constexpr (std::is_same_v<typename decltype(kind)::Record, Record>)
            f(kind);
    });
}

// The position field of a record (the curtain keeps it in its main part).
template<typename Record>
QPointF &positionOf(Record &record) { return record.pos; }
template<typename Record>
const QPointF &positionOf(const Record &record) { return record.pos; }
inline QPointF &positionOf(Curtain_S &record) { return record.main.pos; }
inline const QPointF &positionOf(const Curtain_S &record) { return record.main.pos; }

// The picture a slot control's record names (the curtain keeps it in its main part).
template<typename Record>
const QString &pictureOf(const Record &record) { return record.image; }
inline const QString &pictureOf(const Curtain_S &record) { return record.main.image; }

// Graphics-item type code of the record's kind.
int controlItemType(const ControlRecord &record);
QPointF controlPos(const ControlRecord &record);

// Appends the record to its kind's list, as a control of page pageNum.
void addControl(Page_S &page, int pageNum, const ControlRecord &record);
void addControl(OnePage_S &page, const ControlRecord &record);
// The controls of page pageNum, each kind's records in list order.
OnePage_S controlsOfPage(const Page_S &page, int pageNum);
// Every control of the page, kind by kind, each kind's records in list order.
QList<ControlRecord> controlsOf(const OnePage_S &page);
// The pictures the slot controls of every page name, each once.
QStringList slotControlPictures(const Page_S &page);
// True when the page holds a thermostat, air conditioner, music, air meter or RGB control.
bool hasFullPageControl(const OnePage_S &page);
