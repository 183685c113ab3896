#pragma once

// Row texts of the group-address list and the address files it reads and
// writes. Widget-free: only paths, texts and entries go in and out.
//
// ".addr": UTF-8, one row text per line, "\n" after every line.
// ".esf":  a header line (the project's name), then tab-separated lines of
//          at least five fields. ETS writes "Main.Middle.<address>", name,
//          "type text (length)", priority, listening addresses; older files
//          "Main.Middle.<name>", address, "type text (length)" and two more
//          (read so only when field 1 does not end in an address). Group
//          and entry names may hold dots. A byte-order mark names the
//          encoding; without one, UTF-8 when the bytes are valid UTF-8, else
//          GB18030.
// Both files list KNX group addresses: a line whose address is none (see
// model/addressrules.h) is a bad line. Names and lengths read are cleaned
// (cleanText), so every entry read writes back as the row it came from.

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

struct ReadResult {
    enum Error {
        None,
        CannotOpen,   // detail holds the file error
        CannotRead,   // detail holds the file error
        BadLine       // line holds the 1-based number of the first bad line
    };
    Error error = None;
    int line = 0;
    QString detail;
    QList<GroupAddrData> entries;   // in file order; empty on any error

    bool ok() const { return error == None; }
};

// Both readers take LF, CR LF and lone CR line ends and skip a byte-order mark.
// A file without entries (only the ".esf" header, an empty ".addr") reads as
// ok with no entries.
ReadResult importEsf(const QString &path);
ReadResult importAddr(const QString &path);

// Writes every row followed by "\n" as UTF-8 without a byte-order mark. The
// file is replaced only when everything was written; on failure an existing
// file stays as it was and errorText (if given) holds the reason.
bool exportAddr(const QString &path, const QStringList &rows, QString *errorText = nullptr);

} // namespace groupaddrio
