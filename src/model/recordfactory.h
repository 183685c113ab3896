#pragma once

// Records of newly created controls. The record types start at a new
// control's defaults; these add the values that the control item takes
// from its translations and from the panel catalogue at creation time.

#include "model/pagerecords.h"

Switch_S newSwitch(const Panel_S &panel, const QString &name, const QString &image);
// nodeNames: the translated captions of the up, down, absolute and back buttons.
Dimming_S newDimming(const Panel_S &panel, const QString &name, const QString &image,
                     const QStringList &nodeNames);
Curtain_S newCurtain(const Panel_S &panel, const QString &name, const QString &image,
                     const QString &openImage, const QString &closeImage,
                     const QString &stopImage, const QString &backImage,
                     const QString &backName);
Scene_S newScene(const Panel_S &panel, const QString &name, const QString &image);
Customize_S newCustomize(const Panel_S &panel, const QString &name, const QString &image);
Thermostat_S newThermostat(const Panel_S &panel, const QString &name, const QPointF &pos);
Aircondiction newAircondiction(const Panel_S &panel, const QString &name, const QPointF &pos);
Background_Music newBackgroundMusic(const Panel_S &panel, const QString &name);
AirMeter_S newAirMeter(const Panel_S &panel, const QString &name, const QString &image,
                       const QPointF &pos);
Rgb_knx newRgb(const Panel_S &panel, const QString &name, const QPointF &pos);
