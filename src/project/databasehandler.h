#pragma once

#include "model/records.h"
#include "project/pendingimages.h"
#include "project/projecthold.h"
#include "project/projectwriter.h"
#include "project/tablesteps.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The storage side of a project: its folder "D/N" beside its marker "D/N.prj"
// (or "D/N.v2.prj": the folder is the name up to the first dot),
// the ten image folders, and the connection to "D/N/panel.db" (under its own
// connection name, never the catalogue's) that the writer and loader use.
class DatabaseHandler : public QObject
{
    Q_OBJECT
public:
    explicit DatabaseHandler(QObject *parent = nullptr);
    ~DatabaseHandler() override;

    // Connection name of the project database, shared by writer and loader.
    static QString connectionName();

    void setPanel(const Panel_S &panel) { m_panel = panel; }
    Panel_S getPanel() const { return m_panel; }
    // The table steps the writer and the loader use; the standard ones unless set.
    void setTableSteps(const project::TableRegistry &tables) { m_tables = tables; }

    // Back to the placeholder "untitled"; the project has no folder of its own
    // and what was held of its folder (lock, pictures) goes.
    void resetProjectName();
    // The folder worked on (its real path where it was resolved).
    QString getProjectDirName() const { return m_prj_dir_name; }
    // The marker the project was saved as or opened by, as the user named it
    // (title, recent projects, Save dialog, messages): "D/Haus 1.OG.prj"
    // for the folder "D/Haus 1".
    QString getProjectFileName() const { return m_marker; }
    QString getDatabaseFileName() const { return m_prj_dir_name + QStringLiteral("/panel.db"); }
    // The marker an open from the recent projects opens.
    void setOpenPath(const QString &path) { m_open_marker = path; }
    QString getOpenPath() const { return m_open_marker; }

    // "D/N.prj" (or "D/N") -> folder "D/N", as named and worked on; the
    // marker is file ("D/N.prj" for "D/N"). Refuses (false, nothing
    // changed) a name whose base name is empty.
    bool setProjectPath(const QString &file);
    // Works on the folder at realDir, the folder that file names (resolved
    // through links); file stays the name shown.
    bool setProjectPath(const QString &file, const QString &realDir);
    // Shows the project read at realDir under the name file, without a
    // folder of its own to save into: Save asks where.
    bool setShownPath(const QString &file, const QString &realDir);
    // Folder "D/N" for "D/N.prj"; empty when the base name is empty.
    static QString projectDirFor(const QString &file);
    // The marker that names the folder dir where none was chosen: "D/N.prj".
    static QString markerNamedBy(const QString &dir) { return dir + QStringLiteral(".prj"); }
    // The files "D/N*.prj" beside the folder dir that open it (their
    // name up to the first dot reaches dir), sorted by name; reads the
    // parent folder only.
    static QStringList markersOpening(const QString &dir);
    // The real path of the folder dir, through every link on its way (the
    // folder itself may be missing: its parent is resolved then).
    static QString realPathOf(const QString &dir);
    // True once the project was saved to or opened from a folder of its own.
    bool hasProjectFolder() const { return m_hasFolder; }
    project::ProjectPaths paths() const { return {m_prj_dir_name}; }

    // Creates the folder and the ten image folders; false when one is missing afterwards.
    static bool makeProjectDirs(const QString &dir);
    // The copies of the files of "screensaver_dir" (working directory) into
    // the screensaver folder of paths: a save writes them with its pictures,
    // and fails when one cannot be made. Creates "screensaver_dir" when it is
    // missing.
    static QList<project::ImageCopy> copyScreensaver(const project::ProjectPaths &paths);
    // Two screen-saver pictures whose names differ only in case (a FAT file
    // system, the panel's or a removable disk's, would keep one of them);
    // none when every name is its own. Reads the folder only.
    static std::optional<std::pair<QString, QString>> screensaverNameClash();

    // What this program holds of the open project's folder: its lock, the
    // folder held open, where its pictures are read.
    project::ProjectHold &held() { return m_held; }
    // Takes hold as the open project's (letting go of what was held before).
    void adopt(project::ProjectHold &&hold);

    // Opens path as the project connection. Returns false when it cannot be
    // opened or is no SQLite database, or when it or one of its journal files
    // exists as anything but a regular file (a link is never followed, a FIFO
    // never opened); then it shows "Cannot open database" unless the caller
    // reports the failure itself (Quietly).
    // ReadOnly: nothing is written through the connection (a journal left
    // to roll back makes it fail instead), for a project opened without
    // its lock. *errorText (where given) says why it failed.
    enum FailureReport { ShowFailure, Quietly };
    enum Access { ReadWrite, ReadOnly };
    bool connectDatabase(const QString &file, FailureReport report = ShowFailure, Access access = ReadWrite,
                         QString *errorText = nullptr);
    // Gives the database files in dir (held open as folderFd) files of
    // their own before the database is written: one with other links (a
    // copy made with hard links) is copied to a new file that takes its
    // name, so the other names keep what they hold. False, with the
    // reason, when one cannot be.
    static bool ownDatabaseFiles(int folderFd, const QString &dir, QString *errorText);
    void closeDatabase();
    QSqlDatabase database() const;
    bool hasPanelType() const;
    Panel_S readPanelType();

    // Writes the whole project in one transaction, its images and the
    // screen-saver pictures into folder (the pictures read where the open
    // project's reads give them); false (rolled back) on any failure.
    // beforeWrite: see ProjectWriter::setBeforeWrite().
    bool exportsql(const Parameter_S &param, project::ProjectFolder &folder,
                   const std::function<bool()> &beforeWrite = {});
    // Reads the open project into param, its images from the folder of paths
    // (through reads where a save's list is unfinished); false on a database
    // error (missing tables are skipped).
    bool importsql(Parameter_S &param, const project::ProjectPaths &paths,
                   const project::PendingReads *reads = nullptr);
    // Reads the open project as a save just wrote it, images from the folder
    // of paths, into param (whose panel it keeps); the handler's panel and the
    // telegram check stay as they are.
    bool readSaved(Parameter_S &param, const project::ProjectPaths &paths);
    // Pages the last importsql recreated for their controls, and whether it
    // read controls of pages it could not recreate (see ProjectLoader).
    QList<int> recreatedPages() const { return m_recreatedPages; }
    bool pagesLost() const { return m_pagesLost; }
    // Pages after the tenth that the last importsql left out.
    int droppedPages() const { return m_droppedPages; }
    // Errors of the last exportsql / importsql, and images that could not be copied.
    QStringList lastErrors() const { return m_errors; }
    QStringList lastImageWarnings() const { return m_imageWarnings; }
    // Pictures the last exportsql committed but could not put in place.
    QList<project::PendingFile> lastUnplaced() const { return m_unplaced; }
    // Where the last exportsql put every picture in place but could not
    // take its list out of the database: why, and whether the disk was full.
    QString lastListLeft() const { return m_listLeft; }
    bool lastListLeftFull() const { return m_listLeftFull; }

private:
    Panel_S m_panel;
    QString m_prj_dir_name;
    QString m_marker;
    QString m_open_marker;
    bool m_hasFolder = false;
    project::ProjectHold m_held;
    project::TableRegistry m_tables = project::standardTableSteps();
    QStringList m_errors;
    QStringList m_imageWarnings;
    QList<project::PendingFile> m_unplaced;
    QString m_listLeft;
    bool m_listLeftFull = false;
    QList<int> m_recreatedPages;
    bool m_pagesLost = false;
    int m_droppedPages = 0;
};
