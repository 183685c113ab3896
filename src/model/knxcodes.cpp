/*
 * Converts the integer length and priority codes to display texts and back, the code being the
 * index into a table or list in both directions. Lookups by code and by text read the same names,
 * so a name edited there changes both ways together.
 */
#include "model/knxcodes.h"

namespace {

struct LengthName {
    const char *name;
    const char *fullName;
};

// Rows stand in KnxLengthCode order; moving one gives stored codes another name. The bits table in
// knxLengthsSuit() follows the same order.
const LengthName kLengthNames[KnxLengthCodeCount] = {
    {"1 Bit", "1 Bit"},
    {"2 Bit", "2 Bit"},
    {"4 Bit", "4 Bit"},
    {"6 Bit", "6 Bit"},
    {"1 Byte", "1 Byte(unsigned)"},
    {"2 Byte", "2 Byte(unsigned)"},
    {"1 Byte(0...100%)", "1 Byte(0...100%)"},
    {"2 Byte(signed)", "2 Byte(signed)"},
    {"2 Byte(float)", "2 Byte(float)"},
};

} // namespace

QStringList knxLengthTexts()
{
    QStringList texts;
    for (const LengthName &n : kLengthNames)
        texts << QLatin1String(n.name);
    return texts;
}

QStringList knxFullLengthTexts()
{
    QStringList texts;
    for (const LengthName &n : kLengthNames)
        texts << QLatin1String(n.fullName);
    return texts;
}

QString knxLengthText(int code)
{
    if (code < 0 || code >= KnxLengthCodeCount)
        code = Length1Bit;
    return QLatin1String(kLengthNames[code].name);
}

int knxLengthCode(const QString &text, int unknown)
{
    const QString name = text.trimmed();
    // Codes 4 and 5 match under either name: "2 Byte" and "2 Byte(unsigned)" both give 5.
    for (int code = 0; code < KnxLengthCodeCount; ++code) {
        if (name == QLatin1String(kLengthNames[code].name)
            || name == QLatin1String(kLengthNames[code].fullName))
            return code;
    }
    return unknown;
}

bool knxLengthsSuit(int dropped, int fixed)
{
    // Bits carried by each length code.
    static const int bits[KnxLengthCodeCount] = {1, 2, 4, 6, 8, 16, 8, 16, 16};
    const auto known = [](int code) { return code >= 0 && code < KnxLengthCodeCount; };
    // Comes before the range check, which would reject a negative fixed length.
    if (fixed < 0)
        return true;
    if (!known(dropped) || !known(fixed))
        return false;
    // Codes 6 and 4 both carry 8 bits and suit; 3 against 4 compares 6 with 8 and fails.
    return bits[dropped] == bits[fixed];
}

QStringList knxPriorityTexts()
{
    return {QStringLiteral("System"),
            QStringLiteral("High"),
            QStringLiteral("Alarm"),
            QStringLiteral("Low")};
}

QString knxPriorityText(int code)
{
    const QStringList texts = knxPriorityTexts();
    if (code < 0 || code >= texts.size())
        return texts.at(DefaultKnxPriority);
    return texts.at(code);
}

int knxPriorityCode(const QString &text, int unknown)
{
    // Case counts: " Low " gives 3, "low" gives unknown.
    const int code = knxPriorityTexts().indexOf(text.trimmed());
    return code < 0 ? unknown : code;
}
