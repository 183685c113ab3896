/*
 * Repairs records from the inside out: a function for one record brings its fixed-length lists to
 * length through padList, and the page functions run those over every list that needs it. Existing
 * entries within the length are kept, so padding a second time changes nothing. The accessors at
 * the end turn degrees or a button number into a list index and rely on checked access, so they
 * also cope with a list that has not been padded.
 */
#include "model/recordpadding.h"

#include <algorithm>

namespace {

// Takes an index it ignores because padList calls its default function with one; this suits lists
// whose missing entries do not depend on their position.
template<typename T>
T defaultValue(int)
{
    return T();
}

// std::clamp needs 1 <= max, so max must be a list length of at least one. With max 4, a stored 0
// becomes 1 and 9 becomes 4.
int clampCount(int value, int max)
{
    return std::clamp(value, 1, max);
}

// A missing entry gets its own index as value: a list holding only 7 becomes 7, 1, 2, 3.
void padValues(QList<int> &values)
{
    padList(values, AcValueCount, [](int i) { return i; });
}

// For page lists whose elements hold the record in a node member; padBare serves lists of the
// records themselves. Both go by reference, so the records are changed in place and the same pad
// functions fit either page type.
template<typename Wrapper, typename Pad>
void padWrapped(QList<Wrapper> &list, Pad pad)
{
    for (Wrapper &w : list)
        pad(w.node);
}

template<typename Record, typename Pad>
void padBare(QList<Record> &list, Pad pad)
{
    for (Record &r : list)
        pad(r);
}

} // namespace

void padCustomize(Customize_S &c)
{
    padList(c.telegrams, CustomTelegramCount, defaultValue<Telegram_S>);
}

void padDimming(Dimming_S &d)
{
    padList(d.dim_nodes, DimmingNodeCount, defaultDimmingNode);
}

void padThermostat(Thermostat_S &t)
{
    padList(t.pi_obj, ThermoPiObjCount, defaultThermoPiObj);
}

void padAirTemperatures(AcTemperature_S &t)
{
    // Defaults continue one numbering across both lists: heating runs from 16 to 31 and cooling
    // from 32 to 47, so an entry's default depends on its index alone.
    padList(t.temp_heat, AcTemperatureCount, [](int i) { return 16 + i; });
    padList(t.temp_cool, AcTemperatureCount, [](int i) { return 32 + i; });
}

void padAcValueObj(AcValueObj_S &v)
{
    padValues(v.obj_set_value);
    padValues(v.obj_status_value);
}

void padAircondiction(Aircondiction &a)
{
    padAirTemperatures(a.temperature);
    padAcValueObj(a.fanspeed);
    padAcValueObj(a.mode);
    padList(a.mode_obj, AcValueCount, defaultValue<KnxObjPair_S>);
}

void padBgMusicValueObj(BgMusicValueObj_S &v)
{
    padValues(v.set_value);
    padValues(v.status_value);
}

void padBackgroundMusic(Background_Music &b)
{
    padBgMusicValueObj(b.mode_obj);
    padBgMusicValueObj(b.music_format_obj);
}

void padAirMeterPage(AirMeterPage_S &p)
{
    padList(p.functions, AirMeterFuncCount, defaultAirMeterFunc);
}

void padAirMeterPages(AirMeter_S &m)
{
    // The list gets its length first so that the loop also reaches the pages just appended.
    padList(m.pages, AirMeterPageCount, defaultValue<AirMeterPage_S>);
    for (AirMeterPage_S &p : m.pages)
        padAirMeterPage(p);
}

void padAirMeter(AirMeter_S &m)
{
    padAirMeterPages(m);
    // Clamped against the same constant that sets the list length, so page_num can be used as a
    // loop bound over pages.
    m.page_num = clampCount(m.page_num, AirMeterPageCount);
}

void padCataloguePage(CataloguePage_485 &c, const QString &iconFill,
                      const QList<QPointF> &defaultPositions)
{
    padList(c.icon_l, CatalogueButtonCount, [&](int) { return iconFill; });
    // QList::value gives (0, 0) for an index beyond defaultPositions, so a short or empty list of
    // defaults is fine.
    padList(c.icon_pos_l, CatalogueButtonCount,
            [&](int i) { return defaultPositions.value(i); });
}

void padPage(Page_S &page)
{
    // Only record kinds with fixed-length lists appear here; a kind that gains such a list needs a
    // line both here and in padOnePage.
    padWrapped(page.dimming_l, padDimming);
    padWrapped(page.custom_l, padCustomize);
    padWrapped(page.thermostat_l, padThermostat);
    padWrapped(page.aircondiction_l, padAircondiction);
    padWrapped(page.bgmusic_l, padBackgroundMusic);
    padWrapped(page.airmeter_l, padAirMeter);
}

void padOnePage(OnePage_S &page)
{
    padBare(page.dimming_l, padDimming);
    padBare(page.custom_l, padCustomize);
    padBare(page.thermostat_l, padThermostat);
    padBare(page.aircondiction_l, padAircondiction);
    padBare(page.bgmusic_l, padBackgroundMusic);
    padBare(page.airmeter_l, padAirMeter);
}

void padParameter(Parameter_S &p)
{
    padPage(p.page_s);
    // Called without defaults, so missing icons become empty strings and missing positions (0, 0).
    padCataloguePage(p.general_s.general.general_485.catalogue_page);
}

int acHeatValue(const AcTemperature_S &t, int degrees, int fallback)
{
    // The list starts at 16 degrees: 20 reads index 4, by default 20. At 15 the index is -1 and
    // QList::value returns the fallback.
    return t.temp_heat.value(degrees - 16, fallback);
}

int acCoolValue(const AcTemperature_S &t, int degrees, int fallback)
{
    // Cooling uses the same index as heating, not one offset by 16; only the stored values differ,
    // so 20 degrees reads index 4, by default 36.
    return t.temp_cool.value(degrees - 16, fallback);
}

bool setAcHeatValue(AcTemperature_S &t, int degrees, int value)
{
    // Returns false and leaves the list unchanged when the degrees fall outside it; the list is
    // never extended.
    return setAt(t.temp_heat, degrees - 16, value);
}

bool setAcCoolValue(AcTemperature_S &t, int degrees, int value)
{
    return setAt(t.temp_cool, degrees - 16, value);
}

QString catalogueIcon(const CataloguePage_485 &c, int index)
{
    return c.icon_l.value(index);
}

bool setCatalogueIcon(CataloguePage_485 &c, int index, const QString &path)
{
    return setAt(c.icon_l, index, path);
}

QPointF cataloguePos(const CataloguePage_485 &c, int index)
{
    return c.icon_pos_l.value(index);
}

bool setCataloguePos(CataloguePage_485 &c, int index, const QPointF &pos)
{
    return setAt(c.icon_pos_l, index, pos);
}
