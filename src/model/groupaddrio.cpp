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

bool isAsciiLetter(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

// A letter of Windows-1252 above 0x7F: À..ÿ but × and ÷, and Š Œ Ž š œ ž Ÿ.
bool isWindows1252Letter(uchar c)
{
    switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
        return true;
    case 0xD7: case 0xF7:
        return false;
    default:
        return c >= 0xC0;
    }
}

// The length of the GB18030 character at data[i]: 1 for an ASCII byte and
// for code page 936's euro sign 0x80, 2 for a first byte 0x81..0xFE and a
// second 0x40..0x7E or 0x80..0xFE, 4 for 0x81..0xFE, a digit, 0x81..0xFE, a
// digit; 0 where the bytes are no such character.
int gb18030Length(const QByteArray &data, qsizetype i)
{
    const auto at = [&data](qsizetype k) { return k < data.size() ? uchar(data.at(k)) : uchar(0); };
    const uchar first = at(i);
    if (first <= 0x80)
        return 1;
    if (first == 0xFF)
        return 0;
    const uchar second = at(i + 1);
    if (inRange(second, '0', '9'))
        return inRange(at(i + 2), 0x81, 0xFE) && inRange(at(i + 3), '0', '9') ? 4 : 0;
    return inRange(second, 0x40, 0x7E) || inRange(second, 0x80, 0xFE) ? 2 : 0;
}

// A run of GB18030 characters above ASCII, as each reading sees it.
struct Run {
    uchar before = 0;            // the byte before the run
    qint64 characters = 0;
    bool fourBytes = false;      // a four-byte character
    bool gb2312 = true;          // every character in GB2312's block (both bytes 0xA1..0xFE)
    bool letters = true;         // Windows-1252 reads every byte as a letter
    bool letterInside = false;   // a second byte is an ASCII letter
    int highInARow = 0;          // bytes above 0x7F in a row, now and at most
    int mostHighInARow = 0;

    void add(uchar first, uchar second, int length)
    {
        ++characters;
        if (length == 4) {
            fourBytes = true;
            return;
        }
        countHigh(first);
        countHigh(second);
        gb2312 = gb2312 && first >= 0xA1 && second >= 0xA1;
        const bool secondLetter = second >= 0x80 ? isWindows1252Letter(second) : isAsciiLetter(second);
        letters = letters && isWindows1252Letter(first) && secondLetter;
        letterInside = letterInside || isAsciiLetter(second);
    }
    void countHigh(uchar c)
    {
        highInARow = c >= 0x80 ? highInARow + 1 : 0;
        mostHighInARow = qMax(mostHighInARow, highInARow);
    }
};

// Whether bytes without a byte-order mark that are no UTF-8 are Chinese text
// in GB18030 (which holds code page 936, GBK) rather than West-European text
// in Windows-1252. GB18030 needs its byte structure (gb18030Length); as its
// second bytes take in the ASCII letters, West-European text often has that
// structure too ("K\xFC" "che" reads as K, a CJK character, "he"). So each run
// of characters above ASCII is weighed by what the two readings make of it:
//  - West-European: Windows-1252 reads it as letters, at most two in a row,
//    inside a word with ASCII letters ("P\xE4\xE4ovi", "cr\xE9\xE9",
//    "Stellgr\xF6\xDF" "e"); 卧室 reads "\xCE\xD4\xCA\xD2", ÎÔÊÒ, no such word;
//  - Chinese: a four-byte character, two or more characters in a row (CJK
//    characters and punctuation, full-width forms), or one character of
//    GB2312's block (both bytes 0xA1..0xFE: 灯 reads "\xB5\xC6", µÆ);
//  - neither: one character beyond GB2312's block standing alone ("\xB0" "C"
//    is °C as well as a rare CJK character, "\xA8" "C" an en dash or ¨C).
// The file is Chinese when its Chinese characters outweigh its West-European
// ones, so lines that show neither are decided by the others.
bool readsAsGb18030(const QByteArray &data)
{
    qint64 chinese = 0;
    qint64 westEuropean = 0;
    const auto weigh = [&](const Run &run, uchar after) {
        const bool inWord = isAsciiLetter(run.before) || isAsciiLetter(after) || run.letterInside;
        if (run.fourBytes)
            chinese += run.characters;
        else if (run.letters && inWord && run.mostHighInARow <= 2)
            westEuropean += run.characters;
        else if (run.characters > 1 || run.gb2312)
            chinese += run.characters;
    };
    Run run;
    qsizetype i = 0;
    while (i < data.size()) {
        const int length = gb18030Length(data, i);
        if (length == 0)
            return false;
        const uchar first = uchar(data.at(i));
        if (length == 1) {
            if (run.characters > 0)
                weigh(run, first);
            run = Run();
            run.before = first;
        } else {
            run.add(first, uchar(data.at(i + 1)), length);
        }
        i += length;
    }
    if (run.characters > 0)
        weigh(run, 0);
    return chinese > westEuropean;
}

// The text of bytes read as GB18030, with code page 936's euro sign 0x80 (a
// character of its own there; GB18030 has it at 0xA2 0xE3).
QString fromGb18030(const QByteArray &data)
{
    QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
    if (!data.contains('\x80'))
        return gb18030->toUnicode(data);
    QByteArray bytes;
    bytes.reserve(data.size() + 1);
    for (qsizetype i = 0; i < data.size();) {
        const int length = qMax(1, gb18030Length(data, i));
        if (uchar(data.at(i)) == 0x80)
            bytes.append("\xA2\xE3", 2);
        else
            bytes.append(data.constData() + i, length);
        i += length;
    }
    return gb18030->toUnicode(bytes);
}

// The text of an ".esf" file and the name of its encoding. A byte-order mark
// picks UTF-8, -16 or -32; a file without one that is valid UTF-8 is UTF-8
// (newer exports, edited files); else GB18030 when it reads as Chinese text,
// Windows-1252 otherwise (ETS writes in the PC's code page). Both code pages
// are built into the codecs (through ICU or their own tables).
QString esfText(const QByteArray &data, QByteArray *encoding)
{
    if (QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr)) {
        *encoding = marked->name();
        return marked->toUnicode(data);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(data);
    if (!utf8.hasError()) {
        *encoding = "UTF-8";
        return decoded;
    }
    if (readsAsGb18030(data)) {
        *encoding = "GB18030";
        return fromGb18030(data);
    }
    *encoding = "windows-1252";
    return QTextCodec::codecForName("windows-1252")->toUnicode(data);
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

    QByteArray encoding;
    const QStringList lines = splitLines(withoutBom(esfText(data, &encoding)));
    qCDebug(lcModel) << "esf" << path << encoding << lines.size() << "lines";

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
