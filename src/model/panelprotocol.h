#pragma once

// The protocol of a panel type code: the one place that reads a code's range.
//
// The catalogue gives each panel model a KNX code below 50 and, for its RS485
// variant, that code + 50 (50..99). Codes of 100 and above name no model of
// the shipped catalogue; the program meets them only in a foreign catalogue or
// project, and then:
//  - the address rules, the address list and a dropped address bind them to
//    neither protocol (panelProtocol() is Other): any address text is kept,
//    no address dialog opens, no telegram is exported;
//  - where there are only two variants (settings dialogs, property rows, copy
//    lists, images, the database schema, the general settings window, the
//    address dock's title) every code above 49 takes the RS485 one
//    (isRs485PanelType());
//  - the File menu alone counts code 200 with KNX: it offers importing and
//    exporting group addresses instead of exporting messages
//    (hasGroupAddressFiles()).

enum class PanelProtocol { Knx, Rs485, Other };

// Knx below 50, Rs485 50..99, Other from 100.
inline PanelProtocol panelProtocol(int panelType)
{
    if (panelType < 50)
        return PanelProtocol::Knx;
    return panelType < 100 ? PanelProtocol::Rs485 : PanelProtocol::Other;
}

// The variant of a two-way choice: RS485 for every code above 49.
inline bool isRs485PanelType(int panelType) { return panelProtocol(panelType) != PanelProtocol::Knx; }
inline bool isKnxPanelType(int panelType) { return !isRs485PanelType(panelType); }

// The File menu offers group-address import and export (KNX codes and 200)
// rather than the message export.
inline bool hasGroupAddressFiles(int panelType)
{
    return panelProtocol(panelType) == PanelProtocol::Knx || panelType == 200;
}

// The same model's code in the other protocol: a KNX code + 50, an RS485
// code - 50; other codes stay as they are.
inline int rs485VariantOf(int panelType)
{
    return panelProtocol(panelType) == PanelProtocol::Knx ? panelType + 50 : panelType;
}
inline int knxVariantOf(int panelType)
{
    return panelProtocol(panelType) == PanelProtocol::Rs485 ? panelType - 50 : panelType;
}
