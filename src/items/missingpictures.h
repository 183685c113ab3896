#pragma once

// The pictures of a project's controls, backgrounds and icons that cannot be
// shown (deleted, moved, damaged, no picture), found as the controls find
// them (placeholder.h), and the one message that names them after an open. A
// two-state control whose own picture is there but whose state twin ("s_" +
// name) is not is named with the twin, unless the picture is one of
// withoutStateImage (it never had one: Parameter_S::withoutStateImage).

#include "model/generalrecords.h"
#include "model/pagerecords.h"

#include <QList>
#include <QString>

namespace missingpictures {

struct Missing
{
    int page = 0;          // 1-based page number; 0 for the general settings
    QString pageName;
    QString kind;          // the control's kind, translated
    QString control;       // the control's name
    QString part;          // which of its pictures (a curtain button, the twin); empty: the picture
    QString file;          // the path the control names
};

// In page order, then by kind as Page_S lists them. Built-in pictures are
// not looked at: only files.
QList<Missing> find(const Page_S &pages, const QStringList &withoutStateImage = {});
// The controls' as above, then the general settings' pictures: the page
// background, the one-key scene's background and icon, the catalogue page's
// background and its buttons' icons.
QList<Missing> find(const Page_S &pages, const General_S &general, const QStringList &withoutStateImage = {});

// The message that names them, one control picture a line; empty for none.
QString message(const QList<Missing> &missing);

} // namespace missingpictures
