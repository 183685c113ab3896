#pragma once

// Address texts of both protocols: whole-text checks, the stored form, the
// write-back form of the property cells and the typing validators.
//   KNX group address: main 0..15 / middle 0..7 / sub 0..255, no leading
//   zeros, "0/0/0" refused.
//   RS485 address: two numbers 0..255, no leading zeros.
//   RS485 function code: two hexadecimal bytes.
// Typed texts may use "." or "/" as separator; stored texts always use "/".

#include "model/panelprotocol.h"

#include <QString>

class QObject;
class QValidator;

namespace addressrules {

// "." replaced by "/".
QString storedForm(QString text);

// Whole-text checks of the stored form (no "." accepted).
bool matchesKnxGroupAddress(const QString &text);     // "0/0/0" matches
bool isKnxGroupAddress(const QString &text);          // matches and not "0/0/0"
// A group address the bus allows (main 0..31) but the panel cannot take:
// main 16..31, middle 0..7, sub 0..255.
bool isKnxGroupAddressBeyondPanel(const QString &text);
bool isRs485Address(const QString &text);
bool isRs485FunctionCode(const QString &text);

// Result of checking one address text before it is saved.
enum class Check {
    Ok,            // may be saved (empty texts and panels of neither protocol included)
    KnxZero,       // "0/0/0"
    KnxFormat,     // not a KNX group address
    Rs485Format    // not an RS485 address
};
// Reads "." as "/" first; an empty text is Ok.
Check checkAddress(const QString &text, int panelType);

// What an address cell writes back: the stored form when it is a complete
// address of the protocol (for KNX not "0/0/0"), else the empty text.
QString knxWriteBack(const QString &text);
QString rs485WriteBack(const QString &text);
QString rs485FunctionWriteBack(const QString &text);

// Typing validators ("." or "/", incomplete text allowed while typing; the
// empty text is acceptable, so an emptied editor commits).
QValidator *newKnxAddressValidator(QObject *parent);
QValidator *newRs485AddressValidator(QObject *parent);
QValidator *newRs485FunctionValidator(QObject *parent);

} // namespace addressrules

// The curtain button type: 0 two buttons, 1 three buttons. Process-wide,
// 1 at start, never saved.
int curtainButtonType();
void setCurtainButtonType(int type);
