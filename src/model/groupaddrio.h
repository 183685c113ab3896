#pragma once

// Row texts of the group-address list and the address files it reads and
// writes. Widget-free: only paths, texts and entries go in and out.
//
// ".addr": UTF-8, one row text per line, "\n" after every line. Read: a
//          byte-order mark names the encoding; else valid UTF-8 is UTF-8;
//          else the file was saved by an editor in a Windows code page and
//          is read as an ".esf" is. A line holding a character the code page
//          lacks (U+FFFD) is a bad line.
// ".esf":  tab-separated lines, as ETS writes them: "Main.Middle.<address>",
//          name, "type text (size)", priority, listening addresses; older
//          files "Main.Middle.<name>", address, "type text (size)" (read so
//          only when field 1 does not end in an address). Group and entry
//          names may hold dots. Line 1 is the project's name unless it reads
//          as an entry; blank lines are skipped; the fields after the type
//          may be missing; a type without a size in brackets ("Unknown", or
//          nothing) gives an empty length. Encoding: the code page named
//          by the caller; else the one a byte-order mark names; else the
//          Windows code page whose reading makes the most plausible names
//          (model/esfcodepage.h: ETS writes in the code page of the PC it
//          runs on). The whole file is read in one of them. A CSV export
//          of group addresses (quoted fields) is refused as such.
// Both files list KNX group addresses: a line whose address is none (see
// model/addressrules.h) is a bad line. An ".esf" entry whose address the bus
// allows but the panel cannot take (main group 16..31) is left out and
// listed in leftOut. Names and lengths read are cleaned (cleanText), so
// every entry read writes back as the row it came from.

#include "model/records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace groupaddrio {

// The text with every control character (CR, LF, tab, ...) and line or
// paragraph separator replaced by a space: what a name or length may hold.
QString cleanText(QString text);

// "addr;length;name" on KNX panels, "addr;name" on RS485 panels, empty for
// any other panel type. Nothing is escaped.
QString rowText(const GroupAddrData &entry, int panelType);

// The largest file either import reads. A KNX installation has at most
// 65,536 group addresses; an ".esf" line of a long group path and name in
// two-byte characters, with its type, priority and listening addresses, stays
// well under 1 KiB, so a real export is a few MiB at most. 64 MiB is 1 KiB
// for each of 65,536 addresses; a larger file is refused. No more than
// MaxImportSize + 1 bytes of a file are ever read, whatever its size.
constexpr qint64 MaxImportSize = qint64(64) * 1024 * 1024;

// An ".esf" entry left out: its 1-based line and its address.
struct LeftOutEntry {
    int line = 0;
    QString addr;
};

struct ReadResult {
    enum Error {
        None,
        CannotOpen,   // detail holds the file error
        CannotRead,   // detail holds the file error
        TooLarge,     // size holds the file's size, or the bytes read if more (above MaxImportSize)
        BadLine,      // line holds the 1-based number of the first bad line
        OtherFormat,  // an ".esf" that is a CSV export of group addresses
        UnknownCodePage   // detail holds the code page named, which is none ETS writes
    };
    // Where the file's code page came from.
    enum CodePageFrom {
        Given,          // the caller named it
        ByteOrderMark,
        Ascii,          // nothing above ASCII: every code page reads it alike
        Chosen,         // the program chose it by what each reading makes of the text
        ValidUtf8       // ".addr": valid UTF-8, the encoding the program writes
    };
    Error error = None;
    int line = 0;
    qint64 size = 0;
    QString detail;
    QList<GroupAddrData> entries;   // in file order; empty on any error
    QList<LeftOutEntry> leftOut;    // ".esf" entries beyond the panel's range, in file order
    QByteArray codePage;            // the codec the text was read in ("GB18030", "windows-1251", ...)
    CodePageFrom codePageFrom = Given;
    QList<QByteArray> tiedWith;     // Chosen: every other code page whose reading differs but weighs alike
    bool guess = false;             // Chosen: the names do not tell their code page ("Кхн.Свт");
                                    // tiedWith names every one whose letters they could be

    bool ok() const { return error == None; }
};

// Both readers take LF, CR LF and lone CR line ends and skip a byte-order mark.
// A file without entries (only the ".esf" header, an empty ".addr") reads as
// ok with no entries; a file larger than MaxImportSize is refused, unread when
// its size says so, else once the read finds more (it grew meanwhile).
// importEsf reads in codePage, one of esfcodepage::codePages() by its codec
// name or another name of that codec ("CP936", "windows-950"); any other name
// reads nothing (UnknownCodePage). Without one, or with an empty one, it
// chooses. importAddr takes a code page the same way. (Two overloads rather
// than a default argument, so that importEsf and importAddr share a function
// type.)
ReadResult importEsf(const QString &path);
ReadResult importEsf(const QString &path, const QByteArray &codePage);
ReadResult importAddr(const QString &path);
ReadResult importAddr(const QString &path, const QByteArray &codePage);

// Writes every row followed by "\n" as UTF-8 without a byte-order mark. The
// file is replaced only when everything was written; on failure an existing
// file stays as it was and errorText (if given) holds the reason.
bool exportAddr(const QString &path, const QStringList &rows, QString *errorText = nullptr);

} // namespace groupaddrio
