/*
 * Builds each new record in two steps: the record type's own defaults come first, then the
 * caller's panel, name, images or position are written over them, and the finished record is
 * returned by value. Types that carry panel, name and image directly share one template, while the
 * rest are filled field by field. Nothing is looked up or checked here, so a field that is not
 * passed in keeps its type's default.
 */
#include "model/recordfactory.h"

namespace {

// Compiles only for record types with direct panel, name and image members; Curtain_S keeps its
// name and image inside main and so cannot use it.
template<typename Record>
Record withHead(const Panel_S &panel, const QString &name, const QString &image)
{
    Record r;
    r.panel = panel;
    r.name = name;
    r.image = image;
    return r;
}

} // namespace

Switch_S newSwitch(const Panel_S &panel, const QString &name, const QString &image)
{
    return withHead<Switch_S>(panel, name, image);
}

Dimming_S newDimming(const Panel_S &panel, const QString &name, const QString &image,
                     const QStringList &nodeNames)
{
    Dimming_S d = withHead<Dimming_S>(panel, name, image);
    // The loop runs over the nodes the record already has, not over the names, so its length never
    // depends on the caller. QStringList::value yields an empty string past the end: with two
    // names, nodes 2 and 3 get an empty caption in place of their default.
    for (int i = 0; i < d.dim_nodes.size(); ++i)
        d.dim_nodes[i].name = nodeNames.value(i);
    return d;
}

Curtain_S newCurtain(const Panel_S &panel, const QString &name, const QString &image,
                     const QString &openImage, const QString &closeImage,
                     const QString &stopImage, const QString &backImage,
                     const QString &backName)
{
    Curtain_S c;
    c.panel = panel;
    c.main.name = name;
    c.main.image = image;
    c.part.open.image = openImage;
    c.part.close.image = closeImage;
    c.part.stop.image = stopImage;
    c.part.back.image = backImage;
    // Of the four parts, only back receives a caption; open, close and stop keep their default
    // names.
    c.part.back.name = backName;
    return c;
}

Scene_S newScene(const Panel_S &panel, const QString &name, const QString &image)
{
    return withHead<Scene_S>(panel, name, image);
}

Customize_S newCustomize(const Panel_S &panel, const QString &name, const QString &image)
{
    return withHead<Customize_S>(panel, name, image);
}

Thermostat_S newThermostat(const Panel_S &panel, const QString &name, const QPointF &pos)
{
    Thermostat_S t;
    t.panel = panel;
    t.name = name;
    t.pos = pos;
    return t;
}

Aircondiction newAircondiction(const Panel_S &panel, const QString &name, const QPointF &pos)
{
    Aircondiction a;
    a.panel = panel;
    a.name = name;
    a.pos = pos;
    return a;
}

Background_Music newBackgroundMusic(const Panel_S &panel, const QString &name)
{
    Background_Music b;
    b.panel = panel;
    b.name = name;
    return b;
}

AirMeter_S newAirMeter(const Panel_S &panel, const QString &name, const QString &image,
                       const QPointF &pos)
{
    AirMeter_S m = withHead<AirMeter_S>(panel, name, image);
    m.pos = pos;
    return m;
}

Rgb_knx newRgb(const Panel_S &panel, const QString &name, const QPointF &pos)
{
    Rgb_knx r;
    r.panel = panel;
    r.name = name;
    r.pos = pos;
    return r;
}
