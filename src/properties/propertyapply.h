#pragma once

// Applies an edited property cell to the control the property tree lists:
// the control's record is copied, the one field the row stands for is set
// from the cell's text and the copy goes back through the control's save
// slot, which stores it, re-lists the control and marks the project changed.
// Rows are recognised by their captions, translated in the context
// "ScreenWid" as the tree shows them.

#include "model/records.h"

#include <QString>

class QGraphicsItem;
class QTreeWidgetItem;

// One edited cell: the row's caption and new value, and the captions of the
// row's parent and grandparent ("0" where there is none).
struct PropertyEdit
{
    QString caption;
    QString value;
    QString parent = QStringLiteral("0");
    QString granddad = QStringLiteral("0");
};

class PropertyApplication
{
public:
    // Each sets at most the field the edit's row stands for (the RS485
    // dimming mode also sets its function code); an unknown caption changes
    // nothing.
    static void applyTo(Switch_S &r, const PropertyEdit &edit);
    static void applyTo(Dimming_S &r, const PropertyEdit &edit);
    static void applyTo(Curtain_S &r, const PropertyEdit &edit);
    static void applyTo(Scene_S &r, const PropertyEdit &edit);
    static void applyTo(Customize_S &r, const PropertyEdit &edit);
    static void applyTo(AirMeter_S &r, const PropertyEdit &edit);
    static void applyTo(Rgb_knx &r, const PropertyEdit &edit);
    // Whole-page controls (fullpageapply.cpp). The air conditioner and the
    // music control take the rows of the panel type's protocol: above 49
    // RS485, else KNX.
    static void applyTo(Thermostat_S &r, const PropertyEdit &edit);
    static void applyTo(Aircondiction &r, const PropertyEdit &edit, int panelType);
    static void applyTo(Background_Music &r, const PropertyEdit &edit, int panelType);

    // The edit of the cell applied to the item, a control on a page scene;
    // anything else (a sub-page's button, no item) is left alone.
    static void apply(QGraphicsItem *item, QTreeWidgetItem *cell, const QString &parent,
                      const QString &granddad);
};

// Installs the application into the screen host, which hands it every edit.
void installPropertyEditor();
