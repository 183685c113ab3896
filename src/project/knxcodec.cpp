/*
 * Converts between the numbers the panel model holds and those the KNX tables store. A data-length
 * code picks the form in encodeTelegramValue(), and decodeTelegramValue() needs the same code to
 * undo it. Both hand code 8 to the 16-bit float pair, which works in hundredths.
 */
#include "project/knxcodec.h"

#include <cmath>
#include <limits>

namespace knxcodec {

namespace {

// num / den (den > 0) rounded half away from zero.
qint64 divRound(qint64 num, qint64 den)
{
    return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

} // namespace

int encodeFloat16(qint64 hundredths)
{
    int e = 0;
    qint64 m = hundredths;
    for (; e <= 15; ++e) {
        // Each try rounds from hundredths itself, so rounding errors do not add up: 2100 is too
        // large at e = 0, gives 1050 at e = 1 and the word 0x0C1A.
        m = divRound(hundredths, qint64(1) << e);
        if (m >= -2048 && m <= 2047)
            break;
    }
    if (e > 15) {
        e = 15;
        m = hundredths < 0 ? -2048 : 2047;
    }
    // Rounding can land on a value a smaller exponent holds exactly (-1024 * 2^e
    // is -2048 * 2^(e-1)); store that form so decoding and encoding again
    // gives the same word.
    while (e > 0 && m * 2 >= -2048 && m * 2 <= 2047) {
        m *= 2;
        --e;
    }
    int word = (e << 11) | int(m & 0x7FF);
    // Bit 15 stands for the -2048 that decodeFloat16() subtracts.
    if (m < 0)
        word |= 0x8000;
    return word;
}

qint64 decodeFloat16(int word)
{
    const int e = (word >> 11) & 0xF;
    qint64 m = word & 0x7FF;
    if (word & 0x8000)
        m -= 2048;
    return m * (qint64(1) << e);
}

int encodeTelegramValue(int lengthCode, int value)
{
    if (lengthCode < 6)
        return value;
    switch (lengthCode) {
    case 6:
        // Truncates, which the rounding in decodeTelegramValue() undoes: 50 gives 127, and 127 is
        // 49.8 percent, rounded to 50.
        return int(qint64(value) * 255 / 100);
    case 7:
        return value >= 0 ? (value & 0x7FFF) : (value & 0xFFFF);
    case 8:
        return encodeFloat16(value);
    default:
        return 0;
    }
}

int decodeTelegramValue(int lengthCode, int stored)
{
    if (lengthCode < 6)
        return stored;
    switch (lengthCode) {
    case 6:
        return int(divRound(qint64(stored) * 100, 255));
    case 7:
        return int(qint16(quint16(stored & 0xFFFF)));
    case 8: {
        const qint64 v = decodeFloat16(stored);
        return int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
    }
    default:
        return 0;
    }
}

QString numberText(double x)
{
    return QString::number(x, 'g', 6);
}

QString columnText(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("");
    return v.toString();
}

} // namespace knxcodec
