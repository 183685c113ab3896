#pragma once

// The corpus of short ETS exports in every language the code-page chooser
// weighs (tests/model/data/codepagecorpus.tsv, made by
// tools/wordlists/makecorpus.py from Debian's word lists): each row written
// at run time in its language's Windows code page or in UTF-8, and what a
// reading makes of it. Header only: a test and a benchmark read it.
//
// A row of a whole export is written compactly: a field "@Main.Middle"
// puts the names after it in those main and middle groups, and a name with
// braces stands for one name each choice, "EG {Kü,Wz} DL{, 2}" for
// "EG Kü DL", "EG Kü DL 2", "EG Wz DL", "EG Wz DL 2" (the first braces
// change slowest).
//
// A field "&Name" is a name typed in UTF-8 whatever the row's code page, as
// a text editor saves the lines typed into an export of another code page:
// read right as typed, or as the row's code page reads its bytes.

#include "model/groupaddrio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextCodec>

namespace codepagecorpus {

struct Entry {
    QString id;              // "fr-07"
    QString language;        // "fr"
    QByteArray codePage;     // the Windows code page the language's PCs write
    QString form;            // "ets3": a project line, lines end after the priority;
                             // "ets4": a project line, five fields; "ets5": no project line
    QString readElsewhere;   // what the names read as in another code page where that
                             // reading is made of that code page's words too; else empty
    QStringList names;
    QStringList groups;      // "Main.Middle" of each name; empty: the groups of a short export
    QList<bool> typedInUtf8; // of each name: written in UTF-8 whatever the code page; empty: none
};

// The names a field stands for ("Kü {DL,Jal}": "Kü DL", "Kü Jal"); empty
// where its braces do not pair.
inline QStringList expanded(const QString &field)
{
    const qsizetype open = field.indexOf(QLatin1Char('{'));
    const qsizetype close = field.indexOf(QLatin1Char('}'));
    if (open < 0 && close < 0)
        return {field};
    const qsizetype inner = open < 0 ? -1 : field.indexOf(QLatin1Char('{'), open + 1);
    if (open < 0 || close < open || (inner >= 0 && inner < close))
        return {};
    const QStringList rest = expanded(field.mid(close + 1));
    QStringList out;
    for (const QString &choice : field.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
        for (const QString &tail : rest)
            out << field.left(open) + choice + tail;
    }
    return out;
}

// The rows of the table; empty when it cannot be read.
inline QList<Entry> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = QString::fromUtf8(line).split('\t');
        if (fields.size() < 6)
            return {};
        Entry entry{fields.at(0), fields.at(1), fields.at(2).toLatin1(), fields.at(3), fields.at(4), {}, {}, {}};
        QString group;
        QList<bool> typed;
        for (QString field : fields.mid(5)) {
            if (field.startsWith(QLatin1Char('@'))) {
                group = field.mid(1);
                continue;
            }
            const bool inUtf8 = field.startsWith(QLatin1Char('&'));
            if (inUtf8)
                field.remove(0, 1);
            const QStringList names = expanded(field);
            if (names.isEmpty())
                return {};
            entry.names << names;
            typed << QList<bool>(names.size(), inUtf8);
            if (!group.isEmpty())
                entry.groups << QStringList(names.size(), group);
        }
        if (entry.names.isEmpty() || (!entry.groups.isEmpty() && entry.groups.size() != entry.names.size()))
            return {};
        if (typed.contains(true))
            entry.typedInUtf8 = typed;
        entries.append(entry);
    }
    return entries;
}

// The export as ETS writes it, in codePage ("UTF-8": without a byte-order
// mark); empty when a name holds a character the code page lacks.
inline QByteArray exportBytes(const Entry &entry, const QByteArray &codePage)
{
    static const char *const types[] = {"EIS 1 'Switching' (1 Bit)", "EIS 2 'Dimming - Control' (4 Bit)",
                                        "EIS 6 'Scaling' (1 Byte)", "EIS 5 'Value' (2 Byte)"};
    static const char *const groups[] = {"Lighting.Floor 1", "Blinds.Floor 1", "Heating.Floor 2"};
    QString text = entry.form == QLatin1String("ets5") ? QString() : "Project " + entry.id + "\r\n";
    QList<qsizetype> utf8Lines;   // where the lines typed in UTF-8 start and end in text
    const QString end = entry.form == QLatin1String("ets3") ? QStringLiteral("\r\n") : QStringLiteral("\t\r\n");
    // Named groups are numbered as met: main from 1, middle from 0 within
    // its main group, addresses from 1 within the middle group.
    QStringList mains;
    QHash<QString, QStringList> middles;
    QHash<QString, int> used;
    for (int i = 0; i < entry.names.size(); ++i) {
        QString group = QLatin1String(groups[i % 3]);
        QString address = QStringLiteral("%1/0/%2").arg(i % 3 + 1).arg(i + 1);
        if (!entry.groups.isEmpty()) {
            group = entry.groups.at(i);
            const QString main = group.section(QLatin1Char('.'), 0, 0);
            if (!mains.contains(main))
                mains << main;
            QStringList &middle = middles[main];
            if (!middle.contains(group))
                middle << group;
            address = QStringLiteral("%1/%2/%3").arg(mains.indexOf(main) + 1).arg(middle.indexOf(group))
                          .arg(++used[group]);
        }
        if (entry.typedInUtf8.value(i))
            utf8Lines << text.size();
        text += QStringLiteral("%1.%2\t%3\t%4\tLow").arg(group, address, entry.names.at(i),
                                                       QLatin1String(types[i % 4]))
            + end;
        if (entry.typedInUtf8.value(i))
            utf8Lines << text.size();
    }
    if (codePage == "UTF-8")
        return text.toUtf8();
    // Looked up once a name: a lookup costs more than the export's reading.
    static QHash<QByteArray, QTextCodec *> codecs;
    const auto known = codecs.constFind(codePage);
    QTextCodec *codec = known != codecs.cend() ? *known : *codecs.insert(codePage, QTextCodec::codecForName(codePage));
    if (!codec)
        return {};
    QByteArray bytes;
    utf8Lines.prepend(0);
    utf8Lines << text.size();
    for (qsizetype k = 0; k + 1 < utf8Lines.size(); ++k) {
        const QStringView part = QStringView(text).mid(utf8Lines.at(k), utf8Lines.at(k + 1) - utf8Lines.at(k));
        if (k % 2) {
            bytes += part.toUtf8();
            continue;
        }
        QTextCodec::ConverterState state;
        bytes += codec->fromUnicode(part.constData(), int(part.size()), &state);
        if (state.invalidChars != 0)
            return {};
    }
    return bytes;
}

enum class Verdict {
    Right,     // the names read as written
    Tied,      // read otherwise, and a code page of the tie reads them as written
    Wrong,     // read otherwise, silently
    Refused    // not read
};

inline QStringList names(const groupaddrio::ReadResult &r)
{
    QStringList out;
    for (const GroupAddrData &e : r.entries)
        out << e.name;
    return out;
}

// The code page read, the first names as read and the tie.
inline QString describe(const groupaddrio::ReadResult &r)
{
    if (!r.ok())
        return QStringLiteral("refused (error %1, line %2)").arg(int(r.error)).arg(r.line);
    QStringList tie;
    for (const QByteArray &page : r.tiedWith)
        tie << QString::fromLatin1(page);
    const QStringList got = names(r);
    return QStringLiteral("read in %1 as \"%2\"%3, tie: %4")
        .arg(QString::fromLatin1(r.codePage), got.mid(0, 3).join(QLatin1String("\" \"")),
             got.size() > 3 ? QStringLiteral(" and %1 more").arg(got.size() - 3) : QString(),
             tie.isEmpty() ? QStringLiteral("none") : tie.join(QLatin1Char(' ')));
}

// Whether the names read are those expected; where alternative is given, a
// name may read as it says instead (a name typed in UTF-8 read in the code page).
inline bool readAs(const QStringList &got, const QStringList &expected, const QStringList &alternative)
{
    if (got == expected)
        return true;
    if (alternative.size() != expected.size() || got.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < got.size(); ++i) {
        if (got.at(i) != expected.at(i) && got.at(i) != alternative.at(i))
            return false;
    }
    return true;
}

// Reads the file with the code page the program chooses and judges the reading.
inline Verdict judge(const QString &path, const QStringList &expected, groupaddrio::ReadResult *result = nullptr,
                     const QStringList &alternative = {})
{
    const groupaddrio::ReadResult r = groupaddrio::importEsf(path);
    if (result)
        *result = r;
    if (!r.ok())
        return Verdict::Refused;
    if (readAs(names(r), expected, alternative))
        return Verdict::Right;
    for (const QByteArray &tied : r.tiedWith) {
        if (readAs(names(groupaddrio::importEsf(path, tied)), expected, alternative))
            return Verdict::Tied;
    }
    return Verdict::Wrong;
}

// The file of the folder the bytes are written to; empty where they cannot be.
inline QString written(const QDir &dir, const QString &fileName, const QByteArray &bytes)
{
    // A new file each time: a file cut to nothing and written again is
    // flushed to disk as it closes, which costs more than its reading.
    QFile file(dir.filePath(fileName));
    file.remove();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// Writes the bytes to a file of the folder and judges its reading; Refused
// when the file cannot be written.
inline Verdict judgeBytes(const QDir &dir, const QString &fileName, const QByteArray &bytes,
                          const QStringList &expected, groupaddrio::ReadResult *result = nullptr)
{
    const QString path = written(dir, fileName, bytes);
    return path.isEmpty() ? Verdict::Refused : judge(path, expected, result);
}

// The names of the entry's export in codePage, at path, where those typed in
// UTF-8 read as the code page reads them; empty where it holds none.
inline QStringList codePageReading(const QString &path, const Entry &entry, const QByteArray &codePage)
{
    if (codePage == "UTF-8" || !entry.typedInUtf8.contains(true))
        return {};
    const QStringList read = names(groupaddrio::importEsf(path, codePage));
    QStringList out = entry.names;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (entry.typedInUtf8.value(i))
            out[i] = read.value(i);
    }
    return out;
}

// Writes the entry's export in codePage to a file of the folder and judges
// its reading; Refused, with an UnknownCodePage result, when the code page
// cannot write a name.
inline Verdict judgeEntry(const QDir &dir, const Entry &entry, const QByteArray &codePage,
                          groupaddrio::ReadResult *result = nullptr)
{
    const QByteArray bytes = exportBytes(entry, codePage);
    if (bytes.isEmpty()) {
        if (result) {
            *result = {};
            result->error = groupaddrio::ReadResult::UnknownCodePage;
            result->detail = QString::fromLatin1(codePage);
        }
        return Verdict::Refused;
    }
    const QString path = written(dir, QStringLiteral("corpus.esf"), bytes);
    return path.isEmpty() ? Verdict::Refused
                          : judge(path, entry.names, result, codePageReading(path, entry, codePage));
}

// What a test makes of an export of the table read in codePage: passed
// (read right, or with a right code page tied), skipped (read wrong in a
// code page whose languages make words of it too, as the table says), or
// failed; why says what was read.
struct Outcome {
    enum Kind { Passed, Skipped, Failed } kind = Passed;
    QString why;
};

inline Outcome outcome(const QDir &dir, const Entry &entry, const QByteArray &codePage)
{
    groupaddrio::ReadResult r;
    switch (judgeEntry(dir, entry, codePage, &r)) {
    case Verdict::Right:
    case Verdict::Tied:
        return {};
    case Verdict::Wrong:
        if (codePage != "UTF-8" && entry.readElsewhere.contains(QString::fromLatin1(r.codePage)))
            return {Outcome::Skipped, "reads as words of another code page's languages: " + entry.readElsewhere};
        break;
    case Verdict::Refused:
        break;
    }
    return {Outcome::Failed, entry.names.join(QLatin1String(" | ")) + QLatin1String(": ") + describe(r)};
}

} // namespace codepagecorpus
