#pragma once

// Shared set-up of the general settings window tests: the shipped catalogue
// loaded for a panel, a new project's general settings on it, controls found
// by object name, and the record a window hands back.

#include "cataloguefixture.h"

#include "general/generalconfig.h"
#include "model/generalparameter.h"
#include "model/records.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

namespace generaltest {

inline Panel_S panel(int type, int width, int height)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// The general settings of a new project on the panel (the shipped catalogue
// is loaded for it first).
inline General_S newProject(const Panel_S &p)
{
    CatalogueFixture::loadShipped(p.panel_type, p.panel_size.width(), p.panel_size.height());
    General_S g;
    g.onekey.panel = p;
    GeneralParameter::initParameter(g);
    g.onekey.panel = p;
    g.general.general_485.catalogue_page.panel = p;
    return g;
}

template<class T>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The label of the page whose text is `text`, or nullptr.
inline QLabel *labelWithText(const QWidget *page, const QString &text)
{
    for (QLabel *l : page->findChildren<QLabel *>()) {
        if (l->text() == text)
            return l;
    }
    return nullptr;
}

// Runs the deletions a closed window asked for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace generaltest
