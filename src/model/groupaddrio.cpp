#include "model/groupaddrio.h"

#include "model/addressrules.h"
#include "model/esfcodepage.h"
#include "model/modellog.h"
#include "model/regularfile.h"
#include "model/safefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCodec>

#include <algorithm>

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

// The file's bytes, or an error result. At most MaxImportSize + 1 bytes are
// read: a file larger than that, by its size or by what the read finds (it
// may have grown since its size was looked at), is refused.
bool readAll(const QString &path, QByteArray *data, ReadResult *result)
{
    // Anything but a regular file (a FIFO above all) is never waited on.
    QFile file;
    if (!regularfile::open(file, path, regularfile::Links::Follow, &result->detail)) {
        result->error = ReadResult::CannotOpen;
        return false;
    }
    const auto tooLarge = [&](qint64 size) {
        result->error = ReadResult::TooLarge;
        result->size = size;
        return false;
    };
    const qint64 size = file.size();
    if (size > MaxImportSize)
        return tooLarge(size);
    QByteArray bytes;
    bytes.reserve(size + 1);
    constexpr qint64 Chunk = 64 * 1024;
    for (;;) {
        const qsizetype had = bytes.size();
        const qint64 want = qMin(Chunk, MaxImportSize + 1 - had);
        bytes.resize(had + want);
        const qint64 got = file.read(bytes.data() + had, want);
        if (got < 0) {
            result->error = ReadResult::CannotRead;
            result->detail = file.errorString();
            return false;
        }
        bytes.resize(had + got);
        if (got == 0)
            break;
        if (bytes.size() > MaxImportSize)
            return tooLarge(qMax(file.size(), qint64(bytes.size())));
    }
    *data = bytes;
    return true;
}

bool isAscii(const QByteArray &data)
{
    return std::all_of(data.cbegin(), data.cend(), [](char c) { return uchar(c) < 0x80; });
}

// The text of an ".esf" file, in the named code page, else in the encoding
// its byte-order mark names, else in the code page its bytes read best in.
QString esfText(const QByteArray &data, const esfcodepage::CodePage *named, ReadResult *result)
{
    if (named) {
        result->codePage = named->codec;
        result->codePageFrom = ReadResult::Given;
        return esfcodepage::decode(data, *named);
    }
    if (QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr)) {
        result->codePage = marked->name();
        result->codePageFrom = ReadResult::ByteOrderMark;
        return marked->toUnicode(data);
    }
    if (isAscii(data)) {
        result->codePage = "UTF-8";
        result->codePageFrom = ReadResult::Ascii;
        return QString::fromLatin1(data);
    }
    const esfcodepage::Choice choice = esfcodepage::choose(data);
    result->codePage = choice.page->codec;
    result->codePageFrom = ReadResult::Chosen;
    for (const esfcodepage::CodePage *tied : choice.tiedWith)
        result->tiedWith.append(tied->codec);
    result->guess = choice.guess;
    return esfcodepage::decode(data, *choice.page);
}

// The text of an ".addr" file: valid UTF-8, the program's own encoding, is
// UTF-8; else it is read as an ".esf" is (an editor saved it in the code page
// of its Windows).
QString addrText(const QByteArray &data, const esfcodepage::CodePage *named, ReadResult *result)
{
    if (!named && !QTextCodec::codecForUtfText(data, nullptr)) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(data);
        if (!utf8.hasError()) {
            result->codePage = "UTF-8";
            result->codePageFrom = isAscii(data) ? ReadResult::Ascii : ReadResult::ValidUtf8;
            return text;
        }
    }
    return esfText(data, named, result);
}

// The code page a reader was asked for: true with *named set (nullptr for
// none), false with the result an UnknownCodePage error.
bool namedCodePage(const QByteArray &codePage, const esfcodepage::CodePage **named, ReadResult *result)
{
    *named = esfcodepage::find(codePage);
    if (codePage.isEmpty() || *named)
        return true;
    result->error = ReadResult::UnknownCodePage;
    result->detail = QString::fromLatin1(codePage);
    return false;
}

// Whether the lines are a CSV export of group addresses: the first line that
// is not blank is two or more quoted fields separated by ",", ";" or tabs,
// and names the address column or is followed by a line of as many quoted
// fields.
bool isCsvExport(const QStringList &lines)
{
    const auto quotedFields = [](const QString &line) -> qsizetype {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1Char('"')))
            return 0;
        for (QChar separator : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
            const QStringList fields = trimmed.split(QLatin1Char('"') + separator + QLatin1Char('"'));
            if (fields.size() >= 2 && trimmed.endsWith(QLatin1Char('"')))
                return fields.size();
        }
        return 0;
    };
    QStringList filled;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            filled << line;
        if (filled.size() == 2)
            break;
    }
    if (filled.isEmpty())
        return false;
    const qsizetype fields = quotedFields(filled.at(0));
    if (fields < 2)
        return false;
    const QString header = filled.at(0).toLower();
    return header.contains(QLatin1String("\"address\"")) || header.contains(QLatin1String("\"group name\""))
        || (filled.size() == 2 && quotedFields(filled.at(1)) == fields);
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

// The result refusing the file at its 1-based line; it keeps the code page read.
ReadResult badLine(ReadResult result, int line)
{
    result.error = ReadResult::BadLine;
    result.line = line;
    result.entries.clear();
    result.leftOut.clear();
    return result;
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
    return importEsf(path, QByteArray());
}

ReadResult importEsf(const QString &path, const QByteArray &codePage)
{
    ReadResult result;
    const esfcodepage::CodePage *named = nullptr;
    QByteArray data;
    if (!namedCodePage(codePage, &named, &result) || !readAll(path, &data, &result))
        return result;

    const QStringList lines = splitLines(withoutBom(esfText(data, named, &result)));
    qCDebug(lcModel) << "esf" << path << result.codePage << lines.size() << "lines";
    if (isCsvExport(lines)) {
        result.error = ReadResult::OtherFormat;
        return result;
    }

    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        GroupAddrData entry;
        const Address kind = esfEntry(lines.at(i), &entry);
        if (kind == Address::None) {
            // Line 1 is the project's name unless it is an entry.
            if (i == 0)
                continue;
            return badLine(result, i + 1);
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
    return importAddr(path, QByteArray());
}

ReadResult importAddr(const QString &path, const QByteArray &codePage)
{
    ReadResult result;
    const esfcodepage::CodePage *named = nullptr;
    QByteArray data;
    if (!namedCodePage(codePage, &named, &result) || !readAll(path, &data, &result))
        return result;

    const QStringList lines = splitLines(withoutBom(addrText(data, named, &result)));
    qCDebug(lcModel) << "addr" << path << result.codePage << lines.size() << "lines";
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(';'));
        QString addr;
        // A replacement character or a C1 control stands for bytes the code
        // page lacks (Windows-1251 reads 0x98 as U+0098): no name keeps one.
        const auto lacked = [](QChar c) { return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F); };
        if (fields.size() < 3 || knxAddress(fields.at(0), &addr) != Address::Panel
            || std::any_of(lines.at(i).cbegin(), lines.at(i).cend(), lacked))
            return badLine(result, i + 1);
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
