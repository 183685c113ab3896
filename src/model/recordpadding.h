#pragma once

// Fixed-length lists of the records are brought to exactly their length
// wherever a record arrives from outside (load, paste, dialog): missing
// entries get a new control's value for that index, surplus entries are
// dropped. Counts that index these lists are clamped to the list length
// (not the custom telegram count, which may exceed its six slots).
// Indices that come from stored or pasted data go through the checked
// accessors below.

#include "model/pagerecords.h"

// ---- generic checked access ------------------------------------------------

template<typename T>
inline bool isValidIndex(const QList<T> &list, qsizetype index)
{
    return index >= 0 && index < list.size();
}

// Entry `index`, or nullptr when out of range.
template<typename T>
inline T *itemAt(QList<T> &list, qsizetype index)
{
    return isValidIndex(list, index) ? &list[index] : nullptr;
}

template<typename T>
inline const T *itemAt(const QList<T> &list, qsizetype index)
{
    return isValidIndex(list, index) ? &list.at(index) : nullptr;
}

// Replaces entry `index`; false (and nothing changed) when out of range.
template<typename T>
inline bool setAt(QList<T> &list, qsizetype index, const T &value)
{
    if (!isValidIndex(list, index))
        return false;
    list[index] = value;
    return true;
}

// Brings `list` to exactly `length` entries; missing entry i becomes defaultAt(i).
template<typename T, typename DefaultAt>
inline void padList(QList<T> &list, qsizetype length, DefaultAt defaultAt)
{
    if (length < 0)
        length = 0;
    if (list.size() > length)
        list.resize(length);
    for (qsizetype i = list.size(); i < length; ++i)
        list.append(defaultAt(int(i)));
}

// ---- per record -------------------------------------------------------------

// 6 slots; num is left alone (up to 10 may be stored, the walks stop at the slots).
void padCustomize(Customize_S &c);
void padDimming(Dimming_S &d);                 // 4 sub-page buttons
void padThermostat(Thermostat_S &t);           // 6 PI outputs
void padAirTemperatures(AcTemperature_S &t);   // 16 + 16 send values
void padAcValueObj(AcValueObj_S &v);           // 4 + 4 values
void padAircondiction(Aircondiction &a);       // temperatures, values, 4 mode pairs
void padBgMusicValueObj(BgMusicValueObj_S &v); // 4 + 4 values
void padBackgroundMusic(Background_Music &b);
void padAirMeterPage(AirMeterPage_S &p);       // 4 function slots
void padAirMeterPages(AirMeter_S &m);          // 4 pages, page_num kept as it is
void padAirMeter(AirMeter_S &m);               // 4 pages, page_num 1..4
// 10 icons and 10 positions; missing icons become `iconFill`, missing
// position i becomes defaultPositions[i] or (0, 0).
void padCataloguePage(CataloguePage_485 &c, const QString &iconFill = QString(),
                      const QList<QPointF> &defaultPositions = QList<QPointF>());

// Every record of every list.
void padPage(Page_S &page);
void padOnePage(OnePage_S &page);
// The pages and the catalogue page of the general settings.
void padParameter(Parameter_S &p);

// ---- named checked access ------------------------------------------------

// Send value for `degrees` (16..31); `fallback` when out of range.
int acHeatValue(const AcTemperature_S &t, int degrees, int fallback = 0);
int acCoolValue(const AcTemperature_S &t, int degrees, int fallback = 0);
bool setAcHeatValue(AcTemperature_S &t, int degrees, int value);
bool setAcCoolValue(AcTemperature_S &t, int degrees, int value);

// Catalogue button `index` (0..9); empty / (0, 0) when out of range.
QString catalogueIcon(const CataloguePage_485 &c, int index);
bool setCatalogueIcon(CataloguePage_485 &c, int index, const QString &path);
QPointF cataloguePos(const CataloguePage_485 &c, int index);
bool setCataloguePos(CataloguePage_485 &c, int index, const QPointF &pos);
