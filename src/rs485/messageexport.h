#pragma once

// The text of a ".mes" telegram export: every RS485 control of a project with
// its send and feedback telegrams, labelled in the interface language
// (context MyDatabase). Widget-free.
//
// Addresses and function codes are read as the message windows read them:
// "." stands for "/". A text that is then not an RS485 address (or, for a
// switch or custom control, not a function code) gives "0" in place of each
// telegram of its entry; the entry stays.

#include <QString>
#include <QStringList>

struct Parameter_S;

// The entries in export order: switches, dimmers, curtains, scenes, custom
// controls, air conditioners, background music. Controls without address
// give none; air conditioners and background music give a name entry and
// one entry per group whose address is set.
QStringList messageExportEntries(const Parameter_S &project, int verifyMode);

// "\t\t\tVerify mode of message: <check>\n" for modes 0..2, else empty.
QString messageExportHeader(int verifyMode);

// The whole file: the header, then each entry followed by a line feed.
QString messageExportText(const Parameter_S &project, int verifyMode);
