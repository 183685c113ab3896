#ifndef ITEMFACTORY_H
#define ITEMFACTORY_H

// The one place where the page scene meets the concrete control item
// classes: creating an item of a type code, and the per-class operations
// (position into the record, copy list, loading a stored record) that the
// scene calls through a NodeUI pointer.

#include "model/records.h"

#include <QPointF>
#include <QStringList>

class NodeUI;
class QGraphicsItem;

// A new control item of the type code (65536 + 1..9, 11) for the panel, with
// its record at the type's defaults; not positioned, not in a scene.
// nullptr for any other code.
NodeUI *createItem(int itemType, Panel_S *panel);

// The item class's adjustPos / checkPos: clamp into the panel, move there and
// copy the position into the record. Returns the position.
QPointF adjustItemPos(NodeUI *item);
QPointF checkItemPos(NodeUI *item);

// The position held in the item's record.
QPointF itemRecordPos(const NodeUI *item);
void setItemRecordPos(NodeUI *item, const QPointF &pos);

// Values a control takes when it is dropped from the palette
// (curtain: RS485 data value 0, status 1).
void prepareDroppedItem(NodeUI *item);

// The copy list body (without the type element) and back. The reader refuses
// (returns false) a list that is too short or written for the other protocol.
QStringList itemToStringList(NodeUI *item);
bool itemFromStringList(NodeUI *item, const QStringList &body);

// A stored record handed to the item (its mSetParam).
void setItemParam(NodeUI *item, const Switch_S &record);
void setItemParam(NodeUI *item, const Dimming_S &record);
void setItemParam(NodeUI *item, const Curtain_S &record);
void setItemParam(NodeUI *item, const Scene_S &record);
void setItemParam(NodeUI *item, const Customize_S &record);
void setItemParam(NodeUI *item, const Thermostat_S &record);
void setItemParam(NodeUI *item, const Aircondiction &record);
void setItemParam(NodeUI *item, const Background_Music &record);
void setItemParam(NodeUI *item, const AirMeter_S &record);
void setItemParam(NodeUI *item, const Rgb_knx &record);

// The record of a control item of the record's type; nullptr for any other item.
// Overloads, one per control record, used when pages are gathered.
const Switch_S *controlRecord(const QGraphicsItem *item, const Switch_S *);
const Dimming_S *controlRecord(const QGraphicsItem *item, const Dimming_S *);
const Curtain_S *controlRecord(const QGraphicsItem *item, const Curtain_S *);
const Scene_S *controlRecord(const QGraphicsItem *item, const Scene_S *);
const Customize_S *controlRecord(const QGraphicsItem *item, const Customize_S *);
const Thermostat_S *controlRecord(const QGraphicsItem *item, const Thermostat_S *);
const Aircondiction *controlRecord(const QGraphicsItem *item, const Aircondiction *);
const Background_Music *controlRecord(const QGraphicsItem *item, const Background_Music *);
const AirMeter_S *controlRecord(const QGraphicsItem *item, const AirMeter_S *);
const Rgb_knx *controlRecord(const QGraphicsItem *item, const Rgb_knx *);

#endif // ITEMFACTORY_H
