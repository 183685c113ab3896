#pragma once

// A save numbers the project's image files anew (a control's picture goes to
// the file of its index in its kind's list), so the paths the window holds may
// name files that now hold other pictures. These take over, from the project
// read back after the save, the image paths that name its files; every other
// field stays as it is.

#include "model/controlkinds.h"
#include "model/records.h"

#include <QHash>
#include <QList>
#include <QString>

namespace savedimages {

// The image paths of a record, in a fixed order per kind; none for the kinds
// without pictures of their own.
QList<QString *> imageFields(ControlRecord &record);
QList<QString *> imageFields(General_S &general);

// A path that names an existing file (not a built-in image).
bool namesFile(const QString &path);

// The state picture of a two-state control's picture: "s_" + its name, in
// its folder.
QString stateImageOf(const QString &path);

// live takes each image path of saved that names a file. False, and nothing
// changed, when no path changes or the records are of different kinds.
bool adopt(ControlRecord &live, const ControlRecord &saved);
bool adopt(General_S &live, const General_S &saved);

// Copies each picture file the record names, with its state pictures ("s_",
// "o_", "c_" + its name, where they exist), through the safe writer into a
// folder of its own below `folder`, and points the record there; built-in
// images stay. All or nothing: when a file cannot be copied, what was copied
// goes, the record is left as it was and *error names the file and why.
enum class CopyResult { Unchanged, Copied, Failed };
CopyResult copyPictures(ControlRecord &record, const QString &folder, QString *error = nullptr);

// The path below folder from as the same path below folder to; any other
// path as it is.
QString rebased(const QString &path, const QString &from, const QString &to);
// Points every image path of record below folder from to folder to.
void moveFolder(Parameter_S &record, const QString &from, const QString &to);

// Hands the saved records to the live controls in the order their records
// were gathered: the n-th control of a kind met gets the n-th saved record of
// that kind. A kind whose saved list is not as long as the gathered one is
// left alone.
class Matcher
{
public:
    Matcher(const Page_S &gathered, const Page_S &saved);
    // Adopts for the next control of record's kind; true when record changed.
    bool adoptNext(ControlRecord &record);

private:
    Page_S m_saved;
    QHash<int, bool> m_matching;   // per item type: the lists are as long
    QHash<int, int> m_next;        // per item type: controls met so far
};

} // namespace savedimages
