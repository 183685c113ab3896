#include "model/knxcodes.h"

QStringList knxLengthTexts()
{
    return {QStringLiteral("1 Bit"),
            QStringLiteral("2 Bit"),
            QStringLiteral("4 Bit"),
            QStringLiteral("6 Bit"),
            QStringLiteral("1 Byte"),
            QStringLiteral("2 Byte"),
            QStringLiteral("1 Byte(0...100%)"),
            QStringLiteral("2 Byte(signed)"),
            QStringLiteral("2 Byte(float)")};
}

QString knxLengthText(int code)
{
    const QStringList texts = knxLengthTexts();
    if (code < 0 || code >= texts.size())
        return texts.first();
    return texts.at(code);
}

int knxLengthCode(const QString &text, int unknown)
{
    const int code = knxLengthTexts().indexOf(text.trimmed());
    return code < 0 ? unknown : code;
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
    const int code = knxPriorityTexts().indexOf(text.trimmed());
    return code < 0 ? unknown : code;
}
