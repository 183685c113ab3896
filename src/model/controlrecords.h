#pragma once

// Records of the controls that sit in layout slots: switch, dimmer, curtain,
// scene and custom telegrams. Both protocols' fields live side by side; the
// panel's protocol decides which of them are shown and stored.
// Every member starts at a new control's default; names and icon paths that
// come from translations or the catalogue start empty (see recordfactory.h).

#include "model/panelrecords.h"

// ---- switch ---------------------------------------------------------------

struct Switch_knx
{
    int length = Length1Bit;
    int priority = DefaultKnxPriority;   // not stored
    QString addr_read;                   // status address (column group2)
    QString addr;                        // switch address (column group1)
};

struct Switch_S
{
    Panel_S panel;
    QString name;
    QString image;
    QPointF pos;
    Switch_knx knx;
    QString addr_485;
    QString function_485 = QStringLiteral("11/01");
    int status = 0;
    int data = 1;
};

// ---- dimming --------------------------------------------------------------

struct Dimming_knx
{
    int priority = DefaultKnxPriority;   // not stored
    int switch_length = Length1Bit;
    int dimming_length = Length1Byte;    // not stored
    int status_length = Length1Byte;     // not stored
    QString switch_group;                // switch address
    QString brightness_group;            // status address
    QString absolute_group;              // dimming address
};

// One button of the dimmer's second-level page.
struct DimmingNode_S
{
    QString name;
    int x = 0;
    int y = 0;
    QString image;
    QSize size;
};

// Index of each button in Dimming_S::dim_nodes.
enum DimmingNodeIndex : int {
    DimmingNodeUp = 0,
    DimmingNodeDown = 1,
    DimmingNodeAbsolute = 2,
    DimmingNodeBack = 3,
    DimmingNodeCount = 4
};

// A new dimmer's button at `index` (0..3), without its translated name;
// any other index gives a default-constructed node.
inline DimmingNode_S defaultDimmingNode(int index)
{
    DimmingNode_S n;
    switch (index) {
    case DimmingNodeUp:
        n.x = 324; n.y = 360;
        n.image = QStringLiteral(":/images/slider/up.png");
        n.size = QSize(64, 64);
        break;
    case DimmingNodeDown:
        n.x = 77; n.y = 360;
        n.image = QStringLiteral(":/images/slider/down.png");
        n.size = QSize(64, 64);
        break;
    case DimmingNodeAbsolute:
        n.x = 50; n.y = 108;
        n.image = QStringLiteral(":/images/slider/slider.png");
        break;
    case DimmingNodeBack:
        n.x = 260; n.y = 180;
        n.image = QStringLiteral(":/images/3.5_inch/curtain_back/back.png");
        break;
    default:
        break;
    }
    return n;
}

// Built once; every new dimmer shares the list until it changes it.
inline QList<DimmingNode_S> defaultDimmingNodes()
{
    static const QList<DimmingNode_S> nodes = [] {
        QList<DimmingNode_S> l;
        for (int i = 0; i < DimmingNodeCount; ++i)
            l.append(defaultDimmingNode(i));
        return l;
    }();
    return nodes;
}

struct Dimming_S
{
    Panel_S panel;
    QString name;
    QString image;
    QPointF pos;
    Dimming_knx knx;
    int interval_period = 2;             // tenths of a second
    QString addr_485;
    int data = 100;
    QString function_485 = QStringLiteral("11/03");
    int status = 0;
    QList<DimmingNode_S> dim_nodes = defaultDimmingNodes();   // up, down, absolute, back
    int mode = 0;                        // 0 with "11/03", 1 with "11/02"
};

// ---- curtain --------------------------------------------------------------

struct CurtainMain_S
{
    QString name;
    QString image;
    QPointF pos;
    int length = Length1Bit;
    int priority = DefaultKnxPriority;   // not stored
    QString travel_addr;
    QString stop_addr;
    int flag = 0;                        // long-press function
    QString addr_485;
    QString function_485 = QStringLiteral("13/01");
    int data = 0;                        // percent
    int status = 0;
};

// One button of the curtain's second-level page.
struct CurtainNode_S
{
    QString name;
    QString image;
    QPointF pos;
};

struct CurtainPart_S
{
    QString text;                        // carried along, never set or stored
    int curtain_type = 1;                // 0 two buttons, 1 three buttons
    CurtainNode_S open;
    CurtainNode_S close;
    CurtainNode_S stop;
    CurtainNode_S back;
};

struct Curtain_S
{
    Panel_S panel;
    CurtainMain_S main;
    CurtainPart_S part;
};

// ---- scene ----------------------------------------------------------------

struct Scene_S
{
    Panel_S panel;
    QString name;
    QString image;
    QPointF pos;
    int length = Length1Byte;
    int priority = DefaultKnxPriority;   // not stored
    QString group_add;
    int value1 = 0;
    int value2 = 0;
    int flag = 0;                        // "save scene"
    QString addr_485;
    QString function_485 = QStringLiteral("12/00");
    int status = 0;
    int data = 1;
};

// ---- custom telegrams -----------------------------------------------------

constexpr int CustomTelegramCount = 6;

struct Telegram_S
{
    int length = Length1Bit;
    QString addr;
    int value = 0;
};

struct Customize_S
{
    Panel_S panel;
    QString name;
    QString image;
    QPointF pos;
    int priority = DefaultKnxPriority;   // not stored
    QList<Telegram_S> telegrams = QList<Telegram_S>(CustomTelegramCount);
    int num = 1;                         // telegrams in use, 1..10; only six slots exist
    QString addr_485;
    QString function_485;
    int data = 1;
    int status = 0;
};

// Working copy kept by the custom telegram editors; never stored.
struct Telegrams_S
{
    int count = 1;
    QList<Telegram_S> telegrams = QList<Telegram_S>(CustomTelegramCount);
};
