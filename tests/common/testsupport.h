#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QString>
#include <QTest>

namespace testsupport {

// Folder of the built program, holding setting.db and sources.rcc.
inline QString binDir() { return QStringLiteral(PANEL_BIN_DIR); }
// Top of the source tree (translations/, data/).
inline QString sourceDir() { return QStringLiteral(PANEL_SOURCE_DIR); }

// Registers the built sources.rcc once; false when it is missing.
inline bool registerImages()
{
    static bool done = false;
    const QString rcc = binDir() + QStringLiteral("/sources.rcc");
    if (!done && QFile::exists(rcc))
        done = QResource::registerResource(rcc);
    return done;
}

} // namespace testsupport

// Replaces the file (creating its folder) by data; fails the test when it cannot.
inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(data);
}

// The file's bytes; "<unreadable>" when it is missing or cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
