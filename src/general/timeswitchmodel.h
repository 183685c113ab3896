#pragma once

#include "model/generalrecords.h"

#include <QList>

class QListWidgetItem;

// One time point of the time switch editor: the row that shows its time
// ("HH:mm") in its day's list, and its telegrams in sending order.
struct TimeswitchNodes_S
{
    QListWidgetItem *item = nullptr;     // owned by the day's list
    QList<TimeswitchDataNode> nodes;
};

// The time points of one day (0..6 Sunday to Saturday, 7 every day), in the
// order they were created.
struct TimeswitchDay_S
{
    int day = 0;
    QList<TimeswitchNodes_S *> points;   // owned

    TimeswitchDay_S() = default;
    TimeswitchDay_S(const TimeswitchDay_S &) = delete;
    TimeswitchDay_S &operator=(const TimeswitchDay_S &) = delete;
    ~TimeswitchDay_S() { qDeleteAll(points); }
};

// The time points of all eight days.
struct TimeswitchModel_S
{
    int switch_mode = 0;
    QList<TimeswitchDay_S *> days;       // owned, index = day code

    TimeswitchModel_S() = default;
    TimeswitchModel_S(const TimeswitchModel_S &) = delete;
    TimeswitchModel_S &operator=(const TimeswitchModel_S &) = delete;
    ~TimeswitchModel_S() { qDeleteAll(days); }
};
