/*
 * Flattens a control record into a map of texts and compares two such maps. The overload of of()
 * for ControlRecord visits the variant and hands the held record to the overload for its type,
 * which fills in the common head through addHead() and then its own fields. Lists become numbered
 * keys, so added or removed entries show up as added or missing keys. changes() then turns a map
 * taken before an action and one taken after it into a sorted list of differences. A field that an
 * overload leaves out is invisible to that comparison.
 */
#pragma once

// Every field of a control record as "column name -> value text", so a test
// can say which fields a binding changed and check that nothing else did.

#include "model/controlkinds.h"
#include "model/fullpagefields.h"

#include <QMap>
#include <QString>

namespace recordfields {

using Fields = QMap<QString, QString>;

inline QString num(int v) { return QString::number(v); }
// QString::number() keeps six significant digits for a double: (20, 40) becomes "20,40", while
// 1234.567 becomes "1234.57". Smaller shifts do not count as a change.
inline QString point(QPointF p) { return QString::number(p.x()) + "," + QString::number(p.y()); }

// Writes the four entries shared by all record types. An overload that later assigns one of these
// keys would silently replace the value. A panel of 480 by 320 gives "480x320".
inline void addHead(Fields &f, const Panel_S &panel, const QString &name, QPointF pos)
{
    f["panel_type"] = num(panel.panel_type);
    f["panel_size"] = num(panel.panel_size.width()) + "x" + num(panel.panel_size.height());
    f["name"] = name;
    f["pos"] = point(pos);
}

// Keys are column names and need not match the members: knx.addr is found under "group1" and
// knx.addr_read under "group2".
inline Fields of(const Switch_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["image"] = r.image;
    f["group1"] = r.knx.addr;
    f["group2"] = r.knx.addr_read;
    f["length"] = num(r.knx.length);
    f["priority"] = num(r.knx.priority);
    f["addr_485"] = r.addr_485;
    f["function_485"] = r.function_485;
    f["status"] = num(r.status);
    f["data"] = num(r.data);
    return f;
}

inline Fields of(const Dimming_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["image"] = r.image;
    f["priority"] = num(r.knx.priority);
    f["switch_length"] = num(r.knx.switch_length);
    f["dimming_length"] = num(r.knx.dimming_length);
    f["status_length"] = num(r.knx.status_length);
    f["switch_group"] = r.knx.switch_group;
    f["brightness_group"] = r.knx.brightness_group;
    f["absolute_group"] = r.knx.absolute_group;
    f["interval_period"] = num(r.interval_period);
    f["addr_485"] = r.addr_485;
    f["data"] = num(r.data);
    f["function_485"] = r.function_485;
    f["status"] = num(r.status);
    f["mode"] = num(r.mode);
    // Each node is one entry, counted from 0, with its parts joined by "|". A change to one part
    // therefore reports the whole node.
    for (int i = 0; i < r.dim_nodes.size(); ++i) {
        const DimmingNode_S &n = r.dim_nodes.at(i);
        f[QString("node%1").arg(i)] = n.name + "|" + num(n.x) + "|" + num(n.y) + "|" + n.image;
    }
    return f;
}

// Joins the name, image and position of one curtain part into a single value, such as
// "open|a.png|20,40".
inline QString node(const CurtainNode_S &n) { return n.name + "|" + n.image + "|" + point(n.pos); }

inline Fields of(const Curtain_S &r)
{
    Fields f;
    // Name and position come from the main part; this record has none of its own beside the panel.
    const CurtainMain_S &m = r.main;
    addHead(f, r.panel, m.name, m.pos);
    f["image"] = m.image;
    f["length"] = num(m.length);
    f["priority"] = num(m.priority);
    f["travel_addr"] = m.travel_addr;
    f["stop_addr"] = m.stop_addr;
    f["flag"] = num(m.flag);
    f["addr_485"] = m.addr_485;
    f["function_485"] = m.function_485;
    f["data"] = num(m.data);
    f["status"] = num(m.status);
    f["curtain_type"] = num(r.part.curtain_type);
    f["open"] = node(r.part.open);
    f["close"] = node(r.part.close);
    f["stop"] = node(r.part.stop);
    f["back"] = node(r.part.back);
    return f;
}

inline Fields of(const Scene_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["image"] = r.image;
    f["length"] = num(r.length);
    f["priority"] = num(r.priority);
    f["group_add"] = r.group_add;
    f["value1"] = num(r.value1);
    f["value2"] = num(r.value2);
    f["flag"] = num(r.flag);
    f["addr_485"] = r.addr_485;
    f["function_485"] = r.function_485;
    f["status"] = num(r.status);
    f["data"] = num(r.data);
    return f;
}

inline Fields of(const Customize_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["image"] = r.image;
    f["priority"] = num(r.priority);
    // The size of the list is kept apart from the record's own num field below, so a test can see
    // one change without the other.
    f["telegram_count"] = num(int(r.telegrams.size()));
    // Keys count from 1 while the list counts from 0: the telegram at index 0 gives "addr1",
    // "length1" and "value1".
    for (int k = 0; k < r.telegrams.size(); ++k) {
        f[QString("addr%1").arg(k + 1)] = r.telegrams.at(k).addr;
        f[QString("length%1").arg(k + 1)] = num(r.telegrams.at(k).length);
        f[QString("value%1").arg(k + 1)] = num(r.telegrams.at(k).value);
    }
    f["num"] = num(r.num);
    f["addr_485"] = r.addr_485;
    f["function_485"] = r.function_485;
    f["data"] = num(r.data);
    f["status"] = num(r.status);
    return f;
}

inline Fields of(const Thermostat_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    // The integer fields are reached by index, with thermoIntName() giving the key. The names must
    // differ from each other and from the keys above, or one entry would hide another.
    for (int i = 0; i < ThermoIntCount; ++i)
        f[thermoIntName(i)] = num(thermoInt(r, i));
    f["pi_obj_count"] = num(int(r.pi_obj.size()));
    // Each object contributes three keys built on its name, so a test can tell a changed address
    // from a changed length or value.
    for (int i = 0; i < ThermoObjCount; ++i) {
        const QString stem = thermoObjName(i);
        const KnxObj_S o = thermoObj(r, i);
        f[stem + "_addr"] = o.addr;
        f[stem + "_length"] = num(o.length);
        f[stem + "_value"] = num(o.value);
    }
    return f;
}

inline Fields of(const Aircondiction &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    // The enumerator count serves as the end of the loop, so it has to stay last; a field added
    // before it is picked up without a change here.
    for (int i = 0; i < int(AcField::count); ++i)
        f[acFieldName(AcField(i))] = acText(r, AcField(i));
    return f;
}

inline Fields of(const Background_Music &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    for (int i = 0; i < int(MusicField::count); ++i)
        f[musicFieldName(MusicField(i))] = musicText(r, MusicField(i));
    return f;
}

inline Fields of(const AirMeter_S &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["image"] = r.image;
    // page_num is the number set in the record and pages.size() the number of pages stored. They
    // are separate entries because they may differ.
    f["page_count"] = num(r.page_num);
    f["pages_held"] = num(int(r.pages.size()));
    // Goes over the stored pages, including those beyond page_num, so a change to a page not in
    // use is noticed too. Page and function both count from 0: the third function of the second
    // page has the key "page1_function2_addr".
    for (int p = 0; p < r.pages.size(); ++p) {
        const AirMeterPage_S &page = r.pages.at(p);
        const QString prefix = QString("page%1_").arg(p);
        f[prefix + "aqi_addr"] = page.aqi_addr;
        f[prefix + "aqi_length"] = num(page.aqi_length);
        for (int k = 0; k < page.functions.size(); ++k) {
            const QString slot = prefix + QString("function%1_").arg(k);
            f[slot + "id"] = num(page.functions.at(k).function_id);
            f[slot + "addr"] = page.functions.at(k).addr;
            f[slot + "length"] = num(page.functions.at(k).length);
        }
    }
    return f;
}

inline Fields of(const Rgb_knx &r)
{
    Fields f;
    addHead(f, r.panel, r.name, r.pos);
    f["RGB_obj_type"] = num(r.obj_type);
    f["RGB_Page_R_Dimming"] = r.r_dimming;
    f["RGB_Page_G_Dimming"] = r.g_dimming;
    f["RGB_Page_B_Dimming"] = r.b_dimming;
    f["RGB_Page_R_Status"] = r.r_status;
    f["RGB_Page_G_Status"] = r.g_status;
    f["RGB_Page_B_Status"] = r.b_status;
    f["RGB_addr_one_obj_set"] = r.one_obj_set;
    f["RGB_addr_one_obj_status"] = r.one_obj_status;
    f["RGB_white_channel_enable"] = num(r.white_channel_enable);
    f["RGB_addr_white_channel_set"] = r.white_channel_set;
    f["RGB_addr_white_channel_status"] = r.white_channel_status;
    return f;
}

// Each type in the variant needs its own overload above. A type without one would convert back to
// ControlRecord and call this function again without end.
inline Fields of(const ControlRecord &record)
{
    return std::visit([](const auto &r) { return of(r); }, record);
}

// The fields of `after` that differ from `before`, as "name=value" (a field
// that only one of them has counts as differing).
inline QStringList changes(const Fields &before, const Fields &after)
{
    // For example, {a: 1, b: 2} against {a: 1, b: 3, c: 4} gives "b=3" and "c=4".
    QStringList d;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        // value() returns an empty text for a missing key, so contains() is needed to report a new
        // field whose value is empty.
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            d << it.key() + "=" + it.value();
    }
    // The first loop sees only keys present afterwards. This one finds those that vanished, for
    // instance "addr3 gone" when a third telegram was removed.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!after.contains(it.key()))
            d << it.key() + " gone";
    }
    // Merges the results of both loops into one alphabetical order, so tests can compare with a
    // fixed list written in that order.
    d.sort();
    return d;
}

} // namespace recordfields
