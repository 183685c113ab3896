#pragma once

#include <QList>
#include <QString>

// One bookmark: its level (1 = top), title, 0-based page and the distance of
// its top from the top of the page, in points.
struct OutlineEntry {
    int level = 1;
    QString title;
    int pageIndex = 0;
    double topPoints = 0;
};

// Appends an outline to a finished PDF as an incremental update: the
// entries as a tree (a deeper level nests under the entry before it), and
// the catalogue opened with the outline panel. False with *error when the
// file cannot be read, parsed or written.
bool addPdfOutline(const QString &path, const QList<OutlineEntry> &entries, QString *error);
