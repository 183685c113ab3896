#pragma once

// Time switch rows written compactly, and the editor windows that the
// time switch page and editor open without a parent.

#include "model/generalrecords.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace timeswitchtest {

// "day hh:mm name [addr length value interval]"; "-" stands for an empty address.
inline TimeswitchListNode_S row(const QString &text)
{
    const QStringList w = text.split(QLatin1Char(' '));
    TimeswitchListNode_S r;
    r.send_day = w.at(0).toInt();
    r.send_time = w.at(1);
    r.name = w.at(2);
    if (w.size() > 3)
        r.addr = w.at(3) == QLatin1String("-") ? QString() : w.at(3);
    if (w.size() > 6) {
        r.length = w.at(4).toInt();
        r.value = w.at(5).toInt();
        r.interval_time = w.at(6).toInt();
    }
    return r;
}

inline QString text(const TimeswitchListNode_S &r)
{
    QString s = QStringLiteral("%1 %2 %3").arg(r.send_day).arg(r.send_time, r.name);
    if (!r.addr.isEmpty() || r.length || r.value || r.interval_time)
        s += QStringLiteral(" %1 %2 %3 %4")
                 .arg(r.addr.isEmpty() ? QStringLiteral("-") : r.addr)
                 .arg(r.length)
                 .arg(r.value)
                 .arg(r.interval_time);
    return s;
}

inline QStringList texts(const QList<TimeswitchListNode_S> &rows)
{
    QStringList out;
    for (const TimeswitchListNode_S &r : rows)
        out << text(r);
    return out;
}

inline DataTimeswitchStru record(int mode, const QStringList &rows)
{
    DataTimeswitchStru d;
    d.switch_mode = mode;
    for (const QString &r : rows)
        d.node_l << row(r);
    d.Mon_enable = d.Tue_enable = d.Wed_enable = d.Thu_enable = 1;
    d.Fri_enable = d.Sat_enable = d.Sun_enable = 1;
    return d;
}

// The shown top-level window of a class, or nullptr.
template <class T>
T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w))
            if (t->isVisible())
                return t;
    return nullptr;
}

} // namespace timeswitchtest
