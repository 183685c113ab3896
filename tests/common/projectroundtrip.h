#pragma once

// A project saved through the project writer into a folder of its own and
// read back by the loader, as Save and Open do (header only; users link
// panel_project).

#include "project/cataloguelink.h"
#include "project/databasehandler.h"

#include <optional>

namespace projecttest {

// The project saved as base + ".prj" as the loader reads it; nothing when it cannot be read.
inline std::optional<Parameter_S> reloaded(const QString &base)
{
    DatabaseHandler h;
    h.setProjectPath(base + QStringLiteral(".prj"));
    if (!h.connectDatabase(h.getDatabaseFileName()))
        return std::nullopt;
    Parameter_S loaded;
    loaded.panel = h.readPanelType();
    if (!h.importsql(loaded, h.paths()))
        return std::nullopt;
    return loaded;
}

// The project p saved as base + ".prj" and opened again; nothing when either fails.
inline std::optional<Parameter_S> saveAndReopen(const QString &base, const Parameter_S &p)
{
    {
        DatabaseHandler h;
        h.setPanel(p.panel);
        h.setProjectPath(base + QStringLiteral(".prj"));
        if (!h.makeProjectDirs() || !h.connectDatabase(h.getDatabaseFileName()) || !h.exportsql(p, h.paths()))
            return std::nullopt;
    }
    return reloaded(base);
}

} // namespace projecttest
