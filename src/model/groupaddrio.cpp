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

// The file's bytes, or an error result.
bool readAll(const QString &path, QByteArray *data, ReadResult *result)
{
    // Anything but a regular file (a FIFO above all) is never waited on.
    QFile file;
    if (!regularfile::open(file, path, regularfile::Links::Follow, &result->detail)) {
        result->error = ReadResult::CannotOpen;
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

// A byte-order mark picks UTF-8, -16 or -32; a file without one that is valid
// UTF-8 is UTF-8 (newer exports, edited files); anything else is GB18030.
QTextCodec *esfCodec(const QByteArray &data)
{
    if (QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr))
        return marked;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(data);
    Q_UNUSED(decoded);
    return QTextCodec::codecForName(utf8.hasError() ? "GB18030" : "UTF-8");
}

// A KNX group address in its stored form, or empty when the text is none.
QString knxAddress(const QString &text)
{
    const QString stored = addressrules::storedForm(text);
    return addressrules::isKnxGroupAddress(stored) ? stored : QString();
}

ReadResult badLine(int line)
{
    ReadResult r;
    r.error = ReadResult::BadLine;
    r.line = line;
    return r;
}

// The size in "type text (size)": the text between the first "(" and the
// next ")"; false when there is none or a second "(" comes first.
bool esfSize(const QString &type, QString *size)
{
    const QStringList open = type.split(QLatin1Char('('));
    if (open.size() < 2)
        return false;
    const QStringList close = open.at(1).split(QLatin1Char(')'));
    // A length holding ";" could not be told from the name in a row.
    if (close.size() < 2 || close.at(0).contains(QLatin1Char(';')))
        return false;
    *size = close.at(0);
    return true;
}

// The entry of one line after the header, or false when it holds none.
//   ETS: "<main>.<middle>.<address>", name, "type (size)", priority, listening addresses
//   older files: "<main>.<middle>.<name>", address, "type (size)", two more fields
// Group names may hold dots: the address is what follows the last one. The
// older layout is read only when field 1 does not end in an address.
bool esfEntry(const QString &line, GroupAddrData *entry)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 5)
        return false;
    QString size;
    if (!esfSize(fields.at(2), &size))
        return false;
    const QString &path = fields.at(0);
    QString addr = knxAddress(path.mid(path.lastIndexOf(QLatin1Char('.')) + 1));
    QString name = fields.at(1);
    if (addr.isEmpty()) {
        addr = knxAddress(fields.at(1));
        const qsizetype first = path.indexOf(QLatin1Char('.'));
        const qsizetype second = first < 0 ? -1 : path.indexOf(QLatin1Char('.'), first + 1);
        if (addr.isEmpty() || second < 0)
            return false;
        name = path.mid(second + 1);
    }
    *entry = {addr, cleanText(name), cleanText(size)};
    return true;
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

    // Line 1 is the header.
    for (int i = 1; i < lines.size(); ++i) {
        GroupAddrData entry;
        if (!esfEntry(lines.at(i), &entry))
            return badLine(i + 1);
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
        const QString addr = knxAddress(fields.at(0));
        if (fields.size() < 3 || addr.isEmpty())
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
