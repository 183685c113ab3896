#pragma once

#include "model/records.h"
#include "project/projectlock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class DatabaseHandler;

namespace project {

// Where a save writes. A project lives in a folder "D/N" beside its marker
// file "D/N.prj"; a save in place keeps the open project's folder and its
// marker, the others write both.
struct SaveTarget
{
    // The open project's folder.
    static SaveTarget openFolder(const QString &projectDir);
    // The marker chosen in the Save dialog.
    static SaveTarget saveAs(const QString &marker);
    // "project.prj" at the top of a removable disk.
    static SaveTarget disk(const QString &diskFolder);

    bool inPlace = false;
    // The target's lock is kept after the save; a removable disk is left
    // with nothing of the program open on it, so that it can be taken out.
    bool keepLock = true;
    QString path;     // what was given: the folder in place, else the marker
    QString marker;   // empty in place
    QString dir;      // the project folder; empty when the marker's base name is empty
};

// One save of a project onto its target, through the handler's project
// folder and connection. It emits nothing and shows nothing of its own (the
// handler reports a database it cannot open): each step returns false and
// leaves failure() for the caller to report.
//
//   check()   refuses an empty base name, screen-saver pictures whose
//             names differ only in case (the panel's FAT would keep one)
//             and, but in place, a folder that is
//             neither empty nor a project folder, a folder that is a link or
//             a file, and a marker that is a link or a folder; it touches
//             nothing.
//   stage()   checks, takes the lock of the target folder (unless the
//             handler holds it: the open project's folder), then points the
//             handler at the target, builds the folder (beside the old one
//             when a new project replaces an older project's folder), writes
//             the version file and opens the project database.
//   commit()  writes the record with its pictures and the screen-saver
//             pictures, reads it back, closes the database, writes
//             the marker (first when writing into another project's folder,
//             else last) and puts a folder built beside the target in its
//             place; then removes what interrupted saves of the target
//             left (but the pictures it could not place), and the handler
//             takes over the target's lock (or, without keepLock, holds
//             none) and reads those pictures from where they are staged.
//   rollback() after stage() and before a successful commit() closes the
//             database, puts back the marker it replaced (or removes the one
//             it made), takes away a folder the save made or filled (an
//             empty one it found is left empty), and points the handler at
//             the folder it had; the destructor does it when nobody did.
class SaveTransaction
{
public:
    enum class Step {
        None,
        EmptyName,       // file: the target's path
        ForeignFolder,   // file: the folder
        Folder,          // file: the folder that could not be made
        Version,         // file and reason
        InUse,           // file: the folder; holder: who has the project open
        LockFile,        // file: the lock's path, where something not a regular file sits
        TakenOver,       // file: the open project's folder, whose lock is no longer this program's
        Connect,         // the handler has told the user why
        Database,        // reason: the writer's errors, one a line
        Marker,          // file and reason
        Replace,         // file: the folder that could not be replaced
        NameClash,       // file and other: two pictures FAT would take for one
    };
    struct Failure
    {
        Step step = Step::None;
        QString file;
        QString reason;
        QString other;
        ProjectLock::Holder holder;
    };

    // newProject: the project came from New Project and was never saved;
    // when it has no folder of its own it may replace an older project's folder.
    SaveTransaction(DatabaseHandler &handler, const SaveTarget &target, bool newProject);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction &) = delete;
    SaveTransaction &operator=(const SaveTransaction &) = delete;

    // The user chose to take over the lock of another computer that a
    // failed stage() named: the next stage() takes it over instead of locking.
    void takeOverLock(const ProjectLock::Holder &seen) { m_takeOver = seen; }

    bool check();
    bool stage();
    bool commit(const Parameter_S &record);
    void rollback();

    const SaveTarget &target() const { return m_target; }
    const Failure &failure() const { return m_failure; }
    bool isCommitted() const { return m_state == State::Committed; }
    // After commit: the project read back from its folder (its image paths
    // name the files the pictures were saved as); none when it could not be read.
    const std::optional<Parameter_S> &savedProject() const { return m_saved; }
    // After commit: the pictures saved but not put in place (they are read
    // from where the save staged them; the next open tries again).
    const QStringList &unplaced() const { return m_unplaced; }

    // The marker file's text for a time, and the version file's.
    static QByteArray markerText(const QDateTime &when);
    static QByteArray versionText() { return QByteArrayLiteral("version 2.0.4"); }

private:
    enum class State { Idle, Staged, Committed, RolledBack };
    bool fail(Step step, const QString &file, const QString &reason = QString());
    // Refuses a save whose pictures would clash on a FAT file system.
    bool checkFileNames();
    // Takes the lock of the target folder where the handler does not hold it.
    bool lockTarget();
    // Writes the marker, keeping the one it replaces for a rollback.
    bool writeMarker();
    QString buildDir() const;   // the staging folder, else the target's

    DatabaseHandler &m_handler;
    const SaveTarget m_target;
    const bool m_newProject;
    State m_state = State::Idle;
    Failure m_failure;
    std::optional<Parameter_S> m_saved;
    QStringList m_unplaced;

    // What rollback puts back.
    QString m_prevDir;
    bool m_prevHasFolder = false;
    bool m_dirMade = false;
    bool m_dirWasEmpty = false;
    QString m_staged;   // the folder built beside the target, if any
    bool m_markerWritten = false;
    std::optional<QByteArray> m_oldMarker;   // the marker it replaced
    ProjectLock m_lock;                      // of the target, when not the handler's
    std::optional<ProjectLock::Holder> m_takeOver;
};

} // namespace project
