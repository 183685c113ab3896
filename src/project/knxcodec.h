#pragma once

#include <QString>
#include <QVariant>

// Value conversions shared by the KNX table writer and reader.
namespace knxcodec {

// KNX 2-octet float (value = 0.01 * M * 2^E) of a value held in hundredths.
// Picks the smallest exponent whose mantissa, rounded half away from zero,
// fits in 12 bits; saturates beyond exponent 15.
int encodeFloat16(qint64 hundredths);
// The value of a 2-octet float word, in hundredths.
qint64 decodeFloat16(int word);

// Bus encoding of a custom telegram value by its data-length code.
int encodeTelegramValue(int lengthCode, int value);
// Inverse of encodeTelegramValue; "1 Byte(0...100%)" rounds to the nearest percent.
int decodeTelegramValue(int lengthCode, int stored);

// Positions as stored: shortest form, at most six significant digits.
QString numberText(double x);

// A text column: the stored text, NULL giving an empty text.
QString columnText(const QVariant &v);

} // namespace knxcodec
