#pragma once

// The texts by which property rows show the codes of a record, and the way
// back from a chosen text to its code. Code to text translates in the context
// "ViewTree", text to code compares with translations of the context
// "ScreenWid"; the KNX length texts are never translated.

#include <QString>
#include <QStringList>

namespace propertytexts {

// ---- code to text ("ViewTree")

// "1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte(unsigned)", "2 Byte(unsigned)",
// "1 Byte(0...100%)", "2 Byte(signed)", "2 Byte(float)"; index = code.
QStringList fullLengthNames();
// "1 Bit" to "2 Byte", codes 0..5.
QStringList shortLengthNames();
// full: the nine length names ("1 Byte(unsigned)" ...); short: "1 Bit" to
// "2 Byte" for codes 0..5, "1 Bit" for any other code.
QString lengthName(int code, bool full);
// 0 "System", 1 "High", 2 "Alarm", any other "Low".
QString priorityName(int code);
// 0 "Disable", 2 "RH", 3 "PM2.5", 4 "VOC", any other "Temperature".
QString airMeterSensorName(int code);
// The option text of a code under an option key ("open_close", "en/disable",
// ...); the empty text for an unknown key or a code the key does not list.
QString optionList(int code, const QString &key);
// A curtain's positions by code: "close" 0, "stop" 1, "open" 2, or without
// the stop button "close" 0, "open" 1. They are translated apart from a
// switch's "open" and "close" (a curtain goes up and down, a switch on and off).
QStringList curtainPositions(bool threeButtons);

// ---- text to code ("ScreenWid"); a text not listed gives 0

// The nine length names.
int lengthCode(const QString &text);
// The code of a shown curtain position (see curtainPositions).
int curtainPositionCode(const QString &text, bool threeButtons);
// The short length names and the option texts of every option row.
int optionCode(const QString &text);
// "Disable" 0, "Temperature" 1, "RH" 2, "PM2.5" 3, "VOC" 4.
int sensorCode(const QString &text);
// The option texts of the background-music rows.
int bgMusicOptionCode(const QString &text);

// The largest value a telegram of the KNX length code carries; 0 for an
// unknown code.
int getMaxValue(int code);
// The smallest: -32767 for the signed and float lengths, else 0.
int getMinValue(int code);

} // namespace propertytexts
