/*
 * Builds fixed-length RS485 telegrams and returns them as hex text. Both public message functions
 * go through build, differing in the order of the two header bytes; it appends address, function
 * and data bytes and then two check bytes chosen by verifyMode. With address "1/2", function
 * "3/4", data 1 and mode 1, sendMessage gives "A5 5A 01 02 03 04 00 01 00 00 00 FA".
 */
#include "rs485/crc_check.h"

#include "rs485/telegramlog.h"

#include <QStringList>

namespace {

// Ten bytes of content and two check bytes; each verify mode must append exactly two.
constexpr int kTelegramBytes = 12;

// Reflected CRC-16 with polynomial 0xA001, no final XOR.
quint16 crc16(quint16 reg, const unsigned char *data, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i) {
        // The byte enters at the low end because the register shifts right.
        reg ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1u) ? quint16((reg >> 1) ^ 0xA001u) : quint16(reg >> 1);
    }
    // The register's low byte is sent first.
    return quint16((reg << 8) | (reg >> 8));
}

// Part `index` of text split at "/", read in `base`; missing or not a number: 0.
int partValue(const QStringList &parts, int index, int base)
{
    bool ok = false;
    // QStringList::value gives an empty string past the end, which fails to convert, so "5"
    // without a slash has second part 0.
    const int v = parts.value(index).toInt(&ok, base);
    return ok ? v : 0;
}

char low8(int value)
{
    // Larger values wrap: 300 becomes 0x2C.
    return char(value & 0xFF);
}

} // namespace

CRC_check::CRC_check(QObject *parent)
    : QObject(parent)
{
}

QString CRC_check::sendMessage(const QString &address, const QString &function, int data, int verifyMode) const
{
    return build(char(0xA5), char(0x5A), address, function, data, verifyMode);
}

QString CRC_check::feedbackMessage(const QString &address, const QString &function, int data,
                                   int verifyMode) const
{
    const QString text = build(char(0x5A), char(0xA5), address, function, data, verifyMode);
    qCDebug(lcTelegram) << "feedback" << address << function << data << text;
    return text;
}

QString CRC_check::build(char header0, char header1, const QString &address, const QString &function, int data,
                         int verifyMode) const
{
    // The text "0" marks a telegram that could not be built.
    if (address.isEmpty() || function.isEmpty())
        return QStringLiteral("0");

    const QStringList addr = address.split(QLatin1Char('/'));
    const QStringList func = function.split(QLatin1Char('/'));

    QByteArray bytes;
    bytes.reserve(kTelegramBytes);
    bytes.append(header0);
    bytes.append(header1);
    bytes.append(low8(partValue(addr, 0, 10)));
    bytes.append(low8(partValue(addr, 1, 10)));
    // Function parts are read as hexadecimal but address parts as decimal, so "10" means 16 here
    // and 10 above.
    bytes.append(low8(partValue(func, 0, 16)));
    bytes.append(low8(partValue(func, 1, 16)));
    bytes.append('\0');
    bytes.append(low8(data));
    bytes.append('\0');
    bytes.append('\0');

    const auto *raw = reinterpret_cast<const unsigned char *>(bytes.constData());
    switch (verifyMode) {
    case 0: {
        // Computed before anything is appended, so it covers the ten content bytes only. crc16 has
        // already swapped the result, so sending the high half first puts the register's low byte
        // on the wire first.
        const quint16 c = crcCheck(raw, unsigned(bytes.size()));
        bytes.append(char(c >> 8));
        bytes.append(char(c & 0xFF));
        break;
    }
    case 1:
        // The one-byte checksum is padded in front to keep the length; a zero does not alter the
        // XOR.
        bytes.append('\0');
        bytes.append(xorCheck(bytes.constData(), int(bytes.size())));
        break;
    case 2: {
        const quint16 c = modbusCrc(raw, unsigned(bytes.size()));
        bytes.append(char(c >> 8));
        bytes.append(char(c & 0xFF));
        break;
    }
    default:
        bytes.append('\0');
        bytes.append('\0');
        break;
    }
    return toHexString(bytes);
}

QString CRC_check::toHexString(const QByteArray &bytes) const
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

quint16 CRC_check::crcCheck(const unsigned char *data, unsigned int length) const
{
    // Differs from modbusCrc only in the register's start value.
    return crc16(0xC1E0, data, length);
}

quint16 CRC_check::modbusCrc(const unsigned char *data, unsigned int length) const
{
    return crc16(0xFFFF, data, length);
}

char CRC_check::xorCheck(const char *data, int length) const
{
    char x = 0;
    for (int i = 0; i < length; ++i)
        x = char(x ^ data[i]);
    return x;
}
