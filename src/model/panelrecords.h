#pragma once

#include "model/knxcodes.h"
#include "model/panelprotocol.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

// The panel model of a project or of one control.
struct Panel_S
{
    int panel_type = 0;   // catalogue code (model/panelprotocol.h)
    QSize panel_size;     // screen in pixels; invalid (-1, -1) until set
};

inline bool isRs485Panel(const Panel_S &panel) { return isRs485PanelType(panel.panel_type); }
inline bool isKnxPanel(const Panel_S &panel) { return isKnxPanelType(panel.panel_type); }

// One entry of the group-address list.
struct GroupAddrData
{
    QString addr;     // as typed or read, e.g. "1/2/3" or "12/34"
    QString name;     // may be empty
    QString length;   // KNX length text ("1 Bit" ...); empty on RS485 panels
};
