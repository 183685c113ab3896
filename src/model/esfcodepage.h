#pragma once

// The code pages an ETS group-address export comes in, and the one its bytes
// read best in. ETS writes the export in the Windows code page of the PC it
// runs on and nothing in the file names it. Widget-free.

#include <QByteArray>
#include <QList>
#include <QString>

namespace esfcodepage {

struct CodePage {
    QByteArray codec;   // the name the reader reports: "GB18030", "windows-1251", ...
    const char *label;  // the import window's name for it, translated in the context "EsfCodePageDialog"
};

// The code pages ETS writes, in the order the import window offers them:
// Chinese simplified (936, read as GB18030, which holds it), Chinese
// traditional (950, Big5), Windows-1250 to 1254, UTF-8.
const QList<CodePage> &codePages();

// The code page of codePages() that a codec name reads in: its own name or
// another name of the same codec ("CP936", "GBK", "windows-950", "cp1251");
// nullptr for any other name.
const CodePage *find(const QByteArray &name);

// The text of the bytes in the code page; GB18030 takes code page 936's euro
// sign 0x80 as well, UTF-8 reads a malformed sequence as U+FFFD.
QString decode(const QByteArray &data, const CodePage &page);

// What choose() weighs of a file: the lines holding bytes above ASCII, each
// cut to at most MaxLineSample bytes (at a tab or a space, where no code page
// has a character's byte), MaxSample bytes in all. A line of an export is
// well under 1 KiB, so the cut takes only from files no ETS wrote, and
// choosing costs about the same whatever the file's shape.
constexpr qsizetype MaxSample = 256 * 1024;
constexpr qsizetype MaxLineSample = 4 * 1024;
QByteArray sample(const QByteArray &data);

struct Choice {
    const CodePage *page = nullptr;       // the reading that makes the most plausible names
    QList<const CodePage *> tiedWith;     // every other whose reading differs but weighs alike, in codePages() order
    // The names do not tell: abbreviations without vowels ("Кхн.Свт"), words
    // of no language the tables hold; tiedWith names every code page whose
    // letters they could be.
    bool guess = false;
};

// The code page of codePages() whose reading of the bytes makes the most
// plausible names (see the source for what counts). For bytes without a
// byte-order mark and with a byte above ASCII.
Choice choose(const QByteArray &data);

} // namespace esfcodepage
