#include "fuzztargets.h"
#include "input.h"

#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/valuerule.h"
#include "project/knxcodec.h"

#include <QVariant>

#include <cmath>
#include <limits>

namespace fuzz {

int knxCodecs(const uint8_t *data, size_t size)
{
    Input in(data, size);

    // 2-octet float: a stored word decodes and encodes to a word that then
    // stays the same; a value encodes to a word that stays the same too.
    // Values reach the codec from int fields.
    const qint64 hundredths = in.take<int>();
    const int word = knxcodec::encodeFloat16(hundredths);
    check(word >= 0 && word <= 0xFFFF, "float16 word has 16 bits");
    check(knxcodec::encodeFloat16(knxcodec::decodeFloat16(word)) == word, "float16 encoding is stable");
    const int anyWord = in.take<uint16_t>();
    const int again = knxcodec::encodeFloat16(knxcodec::decodeFloat16(anyWord));
    check(knxcodec::encodeFloat16(knxcodec::decodeFloat16(again)) == again, "float16 re-encoding is stable");

    // Telegram values by length code, any code and value.
    const int code = int(in.take<int8_t>());
    const int value = in.take<int>();
    const int stored = knxcodec::encodeTelegramValue(code, value);
    knxcodec::decodeTelegramValue(code, stored);
    knxcodec::decodeTelegramValue(code, in.take<int>());
    const int percent = int(in.take<uint8_t>() % 101);
    check(knxcodec::decodeTelegramValue(6, knxcodec::encodeTelegramValue(6, percent)) == percent,
          "percent value round trip");
    const int twoBytes = int(in.take<int16_t>());
    check(knxcodec::decodeTelegramValue(7, knxcodec::encodeTelegramValue(7, twoBytes)) == twoBytes,
          "2-byte value round trip");

    // Length and priority texts map both ways.
    const int lengthCode = int(in.take<uint8_t>() % KnxLengthCodeCount);
    check(knxLengthCode(knxLengthText(lengthCode)) == lengthCode, "length code round trip");
    knxLengthText(in.take<int>());
    knxPriorityText(in.take<int>());

    // The stored integer rule: a value within the range reads as itself (a
    // real by truncation), anything else as the fallback.
    const double real = in.take<double>();
    const int fromReal = valuerule::toInt(QVariant(real), -7);
    if (std::isfinite(real) && std::trunc(real) >= std::numeric_limits<int>::min()
        && std::trunc(real) <= std::numeric_limits<int>::max())
        check(fromReal == int(std::trunc(real)), "real within range reads truncated");
    else
        check(fromReal == -7, "real out of range reads as the default");
    valuerule::toDouble(QVariant(real), 0.0);
    const qlonglong whole = in.take<qlonglong>();
    const int fromWhole = valuerule::toInt(QVariant(whole), -7);
    check(fromWhole == (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()
                            ? int(whole) : -7),
          "integer column rule");

    // Texts: the column rule, numbers as stored, length names, addresses.
    const QString text = in.text();
    valuerule::toInt(QVariant(text), 0);
    const double coord = valuerule::toDouble(QVariant(text), 0.0);
    check(std::isfinite(coord), "coordinate is finite");
    check(knxcodec::numberText(coord).toDouble() == knxcodec::numberText(knxcodec::numberText(coord).toDouble()).toDouble(),
          "stored coordinate text is stable");
    const int textCode = knxLengthCode(text);
    check(textCode == -1 || knxLengthText(textCode) == text.trimmed(), "length text lookup");
    knxPriorityCode(text);
    const QString address = in.text();
    const int panelType = in.take<int>();
    addressrules::checkAddress(address, panelType);
    const QString knx = addressrules::knxWriteBack(address);
    check(knx.isEmpty() || addressrules::isKnxGroupAddress(knx), "KNX write-back is an address");
    check(addressrules::knxWriteBack(knx) == knx, "KNX write-back is stable");
    const QString rs = addressrules::rs485WriteBack(address);
    check(rs.isEmpty() || addressrules::isRs485Address(rs), "RS485 write-back is an address");
    const QString fn = addressrules::rs485FunctionWriteBack(address);
    check(fn.isEmpty() || addressrules::isRs485FunctionCode(fn), "function write-back is a code");
    return 0;
}

} // namespace fuzz
