#pragma once

// The code pages an ETS group-address export comes in, and the one its bytes
// read best in. ETS writes the export in the Windows code page of the PC it
// runs on and nothing in the file names it. Widget-free.

#include <QByteArray>
#include <QList>
#include <QString>

namespace esfcodepage {

// The codec names of the code pages ETS writes, in the order a tie between
// equally good readings is decided: UTF-8, Windows-1252, GB18030 (code page
// 936, GBK, is part of it), Windows-1254, 1250, 1251, 1253, Big5 (code page
// 950).
const QList<QByteArray> &codePages();

// The text of bytes read in a codec the program's codecs know; GB18030 takes
// code page 936's euro sign 0x80 as well. A codec the program does not know
// gives a null string.
QString decode(const QByteArray &data, const QByteArray &codec);

// The code page of codePages() whose reading of the bytes makes the most
// plausible names (see the source for what counts). For bytes without a
// byte-order mark.
QByteArray choose(const QByteArray &data);

} // namespace esfcodepage
