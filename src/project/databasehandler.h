#pragma once

#include "model/records.h"
#include "project/pendingimages.h"
#include "project/projectlock.h"
#include "project/tablesteps.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The storage side of a project: its folder "D/N" beside the marker "D/N.prj",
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
    static QString placeholderName() { return QStringLiteral("untitled"); }

    void setPanel(const Panel_S &panel) { m_panel = panel; }
    Panel_S getPanel() const { return m_panel; }
    // The table steps the writer and the loader use; the standard ones unless set.
    void setTableSteps(const project::TableRegistry &tables) { m_tables = tables; }

    // Back to the placeholder "untitled"; the project has no folder of its own
    // and its lock goes.
    void resetProjectName();
    QString getProjectDirName() const { return m_prj_dir_name; }
    QString getProjectFileName() const { return m_prj_dir_name + QStringLiteral(".prj"); }
    QString getDatabaseFileName() const { return m_prj_dir_name + QStringLiteral("/panel.db"); }
    void setOpenPath(const QString &path) { m_open_dir_name = path; }
    QString getOpenPath() const { return m_open_dir_name; }

    // "D/N.prj" (or "D/N") -> folder "D/N". Refuses
    // (false, nothing changed) a name whose base name is empty.
    bool setProjectPath(const QString &file);
    // Works on the folder dir as it is named (a staging folder of a save).
    void setProjectDir(const QString &dir);
    // Folder "D/N" for "D/N.prj"; empty when the base name is empty.
    static QString projectDirFor(const QString &file);
    // True once the project was saved to or opened from a folder of its own.
    bool hasProjectFolder() const { return m_hasFolder; }
    project::ProjectPaths paths() const { return {m_prj_dir_name}; }

    // Creates the folder and the ten image folders; false when one is missing afterwards.
    bool makeProjectDirs();
    // Removes the project folder, but only when it is recognisably a project folder.
    bool clearProjectDir();
    // A folder holding panel.db or version and nothing but project entries;
    // an entry that is a symbolic link makes it a foreign folder.
    static bool isProjectFolder(const QString &dir);
    // A new empty folder beside dir, hidden, in which a project replacing dir
    // is built; empty when none can be made.
    static QString makeStagingDir(const QString &dir);
    // Puts the complete folder staged in the place of the project folder dir
    // and removes the old folder. The exchange is atomic where the file system
    // allows it; false, with dir as it was, when it cannot be done. The lock
    // held for dir comes along: dir's folder is never without it.
    static bool replaceFolder(const QString &staged, const QString &dir);
    // Deletes a folder tree without following symbolic links.
    static bool removeDir(const QString &dir);
    // The copies of the files of "screensaver_dir" (working directory) into
    // the screensaver folder of paths: a save writes them with its pictures,
    // and fails when one cannot be made. Creates "screensaver_dir" when it is
    // missing.
    static QList<project::ImageCopy> copyScreensaver(const project::ProjectPaths &paths);
    // Two screen-saver pictures whose names differ only in case (a FAT file
    // system, the panel's or a removable disk's, would keep one of them);
    // none when every name is its own. Reads the folder only.
    static std::optional<std::pair<QString, QString>> screensaverNameClash();

    // The lock of the project's folder, while this program writes it.
    const project::ProjectLock &lock() const { return m_lock; }
    // Takes lock as the project's (letting go of the one held before).
    void adoptLock(project::ProjectLock &&lock);

    // Opens path as the project connection. Returns false when it cannot be
    // opened or is no SQLite database, or when it or one of its journal files
    // exists as anything but a regular file (a link is never followed, a FIFO
    // never opened); then it shows "Cannot open database" unless the caller
    // reports the failure itself (Quietly).
    enum FailureReport { ShowFailure, Quietly };
    bool connectDatabase(const QString &file, FailureReport report = ShowFailure);
    void closeDatabase();
    QSqlDatabase database() const;
    bool hasPanelType() const;
    Panel_S readPanelType();

    // Writes the whole project in one transaction, its images and the
    // screen-saver pictures into the folder of paths; false (rolled back) on
    // any failure.
    bool exportsql(const Parameter_S &param, const project::ProjectPaths &paths);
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

    // Where the open project's pictures are read while the list of its last
    // save is unfinished; a save reads its pictures through it.
    const project::PendingReads &pendingReads() const { return m_reads; }
    void setPendingReads(const project::PendingReads &reads) { m_reads = reads; }

private:
    Panel_S m_panel;
    QString m_prj_dir_name;
    QString m_open_dir_name;
    bool m_hasFolder = false;
    project::ProjectLock m_lock;
    project::TableRegistry m_tables = project::standardTableSteps();
    QStringList m_errors;
    QStringList m_imageWarnings;
    QList<project::PendingFile> m_unplaced;
    project::PendingReads m_reads;
    QList<int> m_recreatedPages;
    bool m_pagesLost = false;
    int m_droppedPages = 0;
};
