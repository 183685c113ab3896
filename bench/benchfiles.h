#pragma once

// What the benchmarks that drive the program as the tests do share: the
// catalogue and its KNX panel model, and a copy of a folder with all it
// holds.

#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

inline int knxModel()
{
    return PanelParameter::getInstance()->getPanelModels().types.indexOf(1);
}

// Reads the catalogue beside the program; whether it holds the KNX model.
inline bool catalogueRead()
{
    PanelParameter::setCataloguePath(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
    return knxModel() >= 0;
}

inline bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(path);
        if (!(it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(path, target)))
            return false;
    }
    return true;
}
