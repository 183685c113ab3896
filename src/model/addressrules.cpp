/*
 * Checks and normalises address texts with regular expressions joined from a few number patterns.
 * checkAddress and the write-back functions pass typed text through storedForm first; the former
 * reports what is wrong, the latter give the complete address or the empty text. The plain
 * whole-text checks expect the stored form, so their callers convert first. The curtain button
 * type at the end is a separate process-wide setting.
 */
#include "model/addressrules.h"

#include <QHash>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace addressrules {

namespace {

// The brackets keep the alternatives together when patterns are joined by plain concatenation. No
// alternative allows a leading zero, so "07" fails, as does "256".
const QString kByte = QStringLiteral("([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])");
const QString kKnxMain = QStringLiteral("([0-9]|1[0-5])");
const QString kKnxMainBeyondPanel = QStringLiteral("(1[6-9]|2[0-9]|3[01])");
const QString kKnxMiddle = QStringLiteral("[0-7]");
const QString kHexByte = QStringLiteral("[0-9A-Fa-f]{2}");

QString knxPattern(const QString &sep)
{
    return kKnxMain + sep + kKnxMiddle + sep + kByte;
}

QString rs485Pattern(const QString &sep)
{
    return kByte + sep + kByte;
}

QString functionPattern(const QString &sep)
{
    return kHexByte + sep + kHexByte;
}

const QRegularExpression &anchored(const QString &pattern)
{
    // One compiled expression per pattern text, for the life of the process.
    static QHash<QString, QRegularExpression> cache;
    // The result refers into the hash, and a later insert may move its entries, so use it at once
    // as whole does.
    auto it = cache.find(pattern);
    // Without the anchors "1/2/3/4" would pass, because "1/2/3" matches inside it.
    if (it == cache.end())
        it = cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    return *it;
}

bool whole(const QString &pattern, const QString &text)
{
    return anchored(pattern).match(text).hasMatch();
}

// The empty text is acceptable: an emptied cell removes its address.
QValidator *validator(const QString &pattern, QObject *parent)
{
    // The group makes the "?" cover the whole pattern and not just its last part. The validator
    // matches the whole input by itself, so no anchors are added.
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(?:") + pattern + QStringLiteral(")?")), parent);
}

const QString kSlash = QStringLiteral("/");
// Each separator is matched on its own, so a mixed "1.2/3" can be typed; storedForm turns it into
// "1/2/3".
const QString kEitherSep = QStringLiteral("[./]");

} // namespace

QString storedForm(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

bool matchesKnxGroupAddress(const QString &text)
{
    return whole(knxPattern(kSlash), text);
}

bool isKnxGroupAddress(const QString &text)
{
    return matchesKnxGroupAddress(text) && text != QLatin1String("0/0/0");
}

bool isKnxGroupAddressBeyondPanel(const QString &text)
{
    return whole(kKnxMainBeyondPanel + kSlash + kKnxMiddle + kSlash + kByte, text);
}

bool isRs485Address(const QString &text)
{
    return whole(rs485Pattern(kSlash), text);
}

bool isRs485FunctionCode(const QString &text)
{
    return whole(functionPattern(kSlash), text);
}

Check checkAddress(const QString &text, int panelType)
{
    const QString addr = storedForm(text);
    switch (panelProtocol(panelType)) {
    case PanelProtocol::Knx:
        if (addr.isEmpty())
            return Check::Ok;
        if (!matchesKnxGroupAddress(addr))
            return Check::KnxFormat;
        // "0/0/0" fits the pattern, so it gets past the format test and is told apart only here.
        return addr == QLatin1String("0/0/0") ? Check::KnxZero : Check::Ok;
    case PanelProtocol::Rs485:
        if (addr.isEmpty() || isRs485Address(addr))
            return Check::Ok;
        return Check::Rs485Format;
    case PanelProtocol::Other:
        break;
    }
    return Check::Ok;
}

QString knxWriteBack(const QString &text)
{
    const QString addr = storedForm(text);
    // Half-typed text such as "1/2" gives the empty text and is not kept.
    return isKnxGroupAddress(addr) ? addr : QString(QLatin1String(""));
}

QString rs485WriteBack(const QString &text)
{
    const QString addr = storedForm(text);
    return isRs485Address(addr) ? addr : QString(QLatin1String(""));
}

QString rs485FunctionWriteBack(const QString &text)
{
    const QString code = storedForm(text);
    return isRs485FunctionCode(code) ? code : QString(QLatin1String(""));
}

QValidator *newKnxAddressValidator(QObject *parent)
{
    return validator(knxPattern(kEitherSep), parent);
}

QValidator *newRs485AddressValidator(QObject *parent)
{
    return validator(rs485Pattern(kEitherSep), parent);
}

QValidator *newRs485FunctionValidator(QObject *parent)
{
    return validator(functionPattern(kEitherSep), parent);
}

} // namespace addressrules

namespace {
int g_curtainButtonType = 1;
}

int curtainButtonType()
{
    return g_curtainButtonType;
}

void setCurtainButtonType(int type)
{
    // The value is stored as given; keeping it to 0 or 1 is up to the caller.
    g_curtainButtonType = type;
}
