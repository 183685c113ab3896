#pragma once

// A project saved through the project writer into a folder of its own and
// read back by the loader, as Save and Open do (header only; users link
// panel_project).

#include "project/cataloguelink.h"
#include "project/databasehandler.h"
#include "project/savetransaction.h"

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

// Writes p into the folder that h names, as a save's write does (the
// database connected already).
inline bool writeInto(DatabaseHandler &h, const Parameter_S &p)
{
    project::ProjectFolder folder(h.getProjectDirName());
    return h.exportsql(p, folder);
}

// Saves p as a new project as the marker base + ".prj" names, as Save As does.
inline bool saveAs(DatabaseHandler &h, const QString &base, const Parameter_S &p)
{
    h.setPanel(p.panel);
    project::SaveTransaction save(h, project::SaveTarget::saveAs(base + QStringLiteral(".prj")));
    return save.stage() && save.commit(p);
}

// The project p saved as base + ".prj" and opened again; nothing when either fails.
inline std::optional<Parameter_S> saveAndReopen(const QString &base, const Parameter_S &p)
{
    {
        DatabaseHandler h;
        if (!saveAs(h, base, p))
            return std::nullopt;
    }
    return reloaded(base);
}

} // namespace projecttest
