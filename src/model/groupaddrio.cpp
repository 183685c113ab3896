#include "model/groupaddrio.h"

#include "model/addressrules.h"
#include "model/modellog.h"
#include "model/safefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCodec>

namespace groupaddrio {

namespace {

// Lines as a text stream reads them: "\n" or "\r\n" ends a line, and a line
// end at the very end of the text opens no further line.
QStringList splitLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result->error = ReadResult::CannotOpen;
        result->detail = file.errorString();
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
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (fields.size() < 5)
            return badLine(i + 1);
        const QStringList nameParts = fields.at(0).split(QLatin1Char('.'));
        if (nameParts.size() < 3)
            return badLine(i + 1);
        const QStringList open = fields.at(2).split(QLatin1Char('('));
        if (open.size() < 2)
            return badLine(i + 1);
        const QStringList close = open.at(1).split(QLatin1Char(')'));
        // A length holding ";" could not be told from the name in a row.
        if (close.size() < 2 || close.at(0).contains(QLatin1Char(';')))
            return badLine(i + 1);
        const QString addr = knxAddress(fields.at(1));
        if (addr.isEmpty())
            return badLine(i + 1);
        result.entries.append({addr, cleanText(nameParts.at(2)), cleanText(close.at(0))});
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
