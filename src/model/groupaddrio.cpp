#include "model/groupaddrio.h"

#include "model/addressrules.h"
#include "model/modellog.h"
#include "model/regularfile.h"
#include "model/safefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCodec>

namespace groupaddrio {

namespace {

// Lines end at "\n", "\r\n" or a lone "\r"; a line end at the very end of
// the text opens no further line.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString withoutBom(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The file's bytes, or an error result. The size is checked on the opened
// file before anything is read.
bool readAll(const QString &path, QByteArray *data, ReadResult *result)
{
    // Anything but a regular file (a FIFO above all) is never waited on.
    QFile file;
    if (!regularfile::open(file, path, regularfile::Links::Follow, &result->detail)) {
        result->error = ReadResult::CannotOpen;
        return false;
    }
    if (file.size() > MaxImportSize) {
        result->error = ReadResult::TooLarge;
        result->size = file.size();
        return false;
    }
    *data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result->error = ReadResult::CannotRead;
        result->detail = file.errorString();
        return false;
    }
    return true;
}

bool isAsciiLetter(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

// Whether the bytes above 0x7F read as GB18030 Chinese text: each belongs to
// a two-byte character of GB2312's range (both bytes 0xA1..0xFE) or to a
// four-byte one (0x81..0xFE, a digit, 0x81..0xFE, a digit), and the text holds
// something West-European text does not: a four-byte character, or two-byte
// ones not standing alone between ASCII letters. Windows-1252 text has its
// letters above 0x7F alone or two together between ASCII letters
// ("K\xFC" "che", "Ilumina\xE7\xE3o"), which may pair up as GB2312 does.
bool readsAsGb18030(const QByteArray &data)
{
    const auto at = [&data](qsizetype i) { return i < data.size() ? uchar(data.at(i)) : uchar(0); };
    bool chinese = false;
    qsizetype i = 0;
    while (i < data.size()) {
        if (at(i) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool fourBytes = false;
        while (at(i) >= 0x80) {
            if (inRange(at(i), 0x81, 0xFE) && inRange(at(i + 1), '0', '9') && inRange(at(i + 2), 0x81, 0xFE)
                && inRange(at(i + 3), '0', '9')) {
                fourBytes = true;
                i += 4;
            } else if (inRange(at(i), 0xA1, 0xFE) && inRange(at(i + 1), 0xA1, 0xFE)) {
                i += 2;
            } else {
                return false;
            }
        }
        const bool twoBetweenLetters = i - start == 2 && start > 0 && isAsciiLetter(at(start - 1))
                                       && isAsciiLetter(at(i));
        if (fourBytes || !twoBetweenLetters)
            chinese = true;
    }
    return chinese;
}

// A byte-order mark picks UTF-8, -16 or -32; a file without one that is valid
// UTF-8 is UTF-8 (newer exports, edited files); else GB18030 when it reads as
// GB18030 Chinese text, Windows-1252 otherwise (ETS writes in the PC's code page).
// Both code pages are built into the codecs (through ICU or their own tables).
QTextCodec *esfCodec(const QByteArray &data)
{
    if (QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr))
        return marked;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(data);
    Q_UNUSED(decoded);
    if (!utf8.hasError())
        return QTextCodec::codecForName("UTF-8");
    return QTextCodec::codecForName(readsAsGb18030(data) ? "GB18030" : "windows-1252");
}

// What an address text is: a KNX group address the panel takes (its stored
// form in *stored), one the bus allows but the panel cannot take, or none.
enum class Address { Panel, BeyondPanel, None };

Address knxAddress(const QString &text, QString *stored)
{
    *stored = addressrules::storedForm(text);
    if (addressrules::isKnxGroupAddress(*stored))
        return Address::Panel;
    return addressrules::isKnxGroupAddressBeyondPanel(*stored) ? Address::BeyondPanel : Address::None;
}

ReadResult badLine(int line)
{
    ReadResult r;
    r.error = ReadResult::BadLine;
    r.line = line;
    return r;
}

// The size in "type text (size)": the text between the first "(" and the
// next ")"; empty for a type without "(" ("Unknown", nothing); false when the
// "(" is not closed or a second "(" comes first.
bool esfSize(const QString &type, QString *size)
{
    const QStringList open = type.split(QLatin1Char('('));
    if (open.size() < 2) {
        size->clear();
        return true;
    }
    const QStringList close = open.at(1).split(QLatin1Char(')'));
    // A length holding ";" could not be told from the name in a row.
    if (close.size() < 2 || close.at(0).contains(QLatin1Char(';')))
        return false;
    *size = close.at(0);
    return true;
}

// The entry of one line, and whether the panel takes its address (None: the
// line holds no entry).
//   ETS: "<main>.<middle>.<address>", name, "type (size)"[, priority[, listening addresses]]
//   older files: "<main>.<middle>.<name>", address, "type (size)", ...
// Group names may hold dots: the address is what follows the last one. The
// older layout is read only when field 1 does not end in an address.
Address esfEntry(const QString &line, GroupAddrData *entry)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    QString size;
    if (fields.size() < 3 || !esfSize(fields.at(2), &size))
        return Address::None;
    const QString &path = fields.at(0);
    QString addr;
    QString name = fields.at(1);
    Address kind = knxAddress(path.mid(path.lastIndexOf(QLatin1Char('.')) + 1), &addr);
    if (kind == Address::None) {
        kind = knxAddress(fields.at(1), &addr);
        const qsizetype first = path.indexOf(QLatin1Char('.'));
        const qsizetype second = first < 0 ? -1 : path.indexOf(QLatin1Char('.'), first + 1);
        if (kind == Address::None || second < 0)
            return Address::None;
        name = path.mid(second + 1);
    }
    *entry = {addr, cleanText(name), cleanText(size)};
    return kind;
}

} // namespace

QString cleanText(QString text)
{
    for (QChar &c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

QString rowText(const GroupAddrData &entry, int panelType)
{
    const QLatin1Char sep(';');
    switch (panelProtocol(panelType)) {
    case PanelProtocol::Knx:
        return entry.addr + sep + entry.length + sep + entry.name;
    case PanelProtocol::Rs485:
        return entry.addr + sep + entry.name;
    case PanelProtocol::Other:
        break;
    }
    return QString();
}

ReadResult importEsf(const QString &path)
{
    ReadResult result;
    QByteArray data;
    if (!readAll(path, &data, &result))
        return result;

    QTextCodec *codec = esfCodec(data);
    const QStringList lines = splitLines(withoutBom(codec->toUnicode(data)));
    qCDebug(lcModel) << "esf" << path << codec->name() << lines.size() << "lines";

    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        GroupAddrData entry;
        const Address kind = esfEntry(lines.at(i), &entry);
        if (kind == Address::None) {
            // Line 1 is the project's name unless it is an entry.
            if (i == 0)
                continue;
            return badLine(i + 1);
        }
        if (kind == Address::BeyondPanel)
            result.leftOut.append({i + 1, entry.addr});
        else
            result.entries.append(entry);
    }
    return result;
}

ReadResult importAddr(const QString &path)
{
    ReadResult result;
    QByteArray data;
    if (!readAll(path, &data, &result))
        return result;

    const QStringList lines = splitLines(withoutBom(QString::fromUtf8(data)));
    qCDebug(lcModel) << "addr" << path << lines.size() << "lines";
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(';'));
        QString addr;
        if (fields.size() < 3 || knxAddress(fields.at(0), &addr) != Address::Panel)
            return badLine(i + 1);
        // The name is the rest of the row, so a name holding ";" comes back whole.
        result.entries.append({addr, cleanText(fields.mid(2).join(QLatin1Char(';'))), cleanText(fields.at(1))});
    }
    return result;
}

bool exportAddr(const QString &path, const QStringList &rows, QString *errorText)
{
    QString text;
    for (const QString &row : rows)
        text += row + QLatin1Char('\n');

    return safefile::write(path, text.toUtf8(), errorText);
}

} // namespace groupaddrio
