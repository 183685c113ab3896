#pragma once

// MyDatabase runs every project action (new, open, open recent, save, save as,
// copy to disk, close, quit, restart) as a pending action continued by the
// main window's replies. All connections to the main window are direct.
//
// Seams for the main window (this library has no widgets):
// - Protocol choice: when the chosen model also exists as RS485, MyDatabase
//   emits eAskProtocol(panel, title) instead of showing a window. The receiver
//   shows ProtolSetting for the panel (modeless, with that title) and connects
//   its sendPanel(Panel_S) to MyDatabase::eSetProtol; Cancel sends nothing.
//   Tests connect the signal to a lambda that calls eSetProtol (or not).
// - New Project actions: sNewProject() reads the sender QAction's data(), the
//   model's index in PanelParameter::getPanelModels(); newProjectForModel(index)
//   does the same without an action.
// - Recent Projects actions: sOpenRecentProject() reads the sender QAction's
//   data() (the marker path; its text when data is empty); openRecentProject(path).
// - Message boxes, the Save and Open dialogs, quit and restart go through
//   notifier() (quit(restart) ends the program, restarting when asked).
//
// Replies expected from the main window (Qt::DirectConnection):
//   eNew(Panel_S)            -> sNew ... calls setPanel(panel), then sNewOver()
//   eOpen(Parameter_S*)      -> sOpen ... then sOpenOver()
//   eClose()                 -> sClose ... then sCloseOver()
//   eSaveAllSettings()       -> gathers the project, calls sSaveAllSettings(&record);
//                               the save then writes that record
//   eSetRecentFile(QString)  -> records the file, calls setNewProject(false)
//   eProjectSaved(Parameter_S) -> the window's controls and general settings
//                               take over the image paths of the saved project
// and, from the page editor / main window: sChangeNeedSave(), sChangePageNumFlg(bool).

#include "model/records.h"
#include "project/openinprogress.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace project {
struct SaveTarget;
class SaveTransaction;
} // namespace project

class DatabaseHandler;

class MyDatabase : public QObject
{
    Q_OBJECT
public:
    enum PendingAction {
        None = 0,
        NewProject = 1,
        NewCustomProject = 2,
        CloseProject = 3,
        SaveProject = 4,
        OpenProject = 5,
        QuitProgram = 6,
    };

    explicit MyDatabase(QObject *parent = nullptr);
    ~MyDatabase() override;

    QString getProjectFileName() const;
    void setPanel(const Panel_S &panel);
    void setPanel(Panel_S *panel) { if (panel) setPanel(*panel); }
    bool isNewProject() const { return newProject; }
    void setNewProject(bool value) { newProject = value; }
    // Resets the project record to an empty one.
    void clearAllSetting();

    // New Project for the catalogue model at index (getPanelModels order).
    void newProjectForModel(int index);
    // Open Recent for a marker file path.
    void openRecentProject(const QString &path);

    DatabaseHandler *handler() const { return databaseHandler; }
    Parameter_S *parameter() const { return projectParameter; }
    int pendingActionCode() const { return pendingAction; }
    bool isSaved() const { return saved; }
    bool isProjectOpen() const { return projectOpen; }
    bool willRestart() const { return restartAfterQuit; }

signals:
    void eNew(Panel_S panel);
    void eOpen(Parameter_S *para_s);
    void eClose();
    void eSaveAllSettings();
    void eSetRecentFile(QString file);
    void setPanelandProtol(Panel_S panel);
    void sSetProtol(Panel_S panel);
    // A save succeeded; saved is the project read back from its folder, its
    // image paths naming the files the pictures were saved as.
    void eProjectSaved(Parameter_S saved);
    // Seam: show the protocol window for panel (see above).
    void eAskProtocol(Panel_S panel, QString title);
    // The open project was mended as it was opened (pages recreated or left
    // out): it differs from its files until it is saved.
    void eMendedOnOpen();

public slots:
    void sNewProject();
    void eNewCustomProject(Panel_S panel);
    void sOpenProject();
    void sCloseProject();
    void sCloseProjectNeedRestart();
    void sSaveProject();
    void sSaveAsProject();
    void sQuitProject();
    void sNewOver();
    void sOpenOver();
    void sCloseOver();
    // The record a save writes; the main window's answer to eSaveAllSettings.
    void sSaveAllSettings(Parameter_S *para_s);
    void sSetAllSetting(Parameter_S *para_s);
    void sChangeNeedSave();
    void sChangePageNumFlg(bool state);
    void sSaveProjectToDisk(QString disk);
    void sOpenRecentProject();
    void eGetPanelandProtol(Panel_S panel);
    void eSetProtol(Panel_S panel);
    // The protocol window was cancelled: the new-project request is dropped.
    void sProtocolCancelled();
    // Telegram export of the record sSetAllSetting filled (RS485 panels only).
    QStringList getAllMessages();
    void exportMessage();

private:
    void applyRule();               // act / close first / prompt
    void act();                     // the "act at once" branch of the pending action
    void emitNew(const Panel_S &panel);
    void mSaveOrNotDialog();
    // The open project has a folder of its own to save into.
    bool canSaveInPlace() const;
    // Saves the open project in place; where its folder is not there as it
    // was opened, under another name, once the installer is told why.
    void saveOpenProject();
    // Saves onto the target that saveInPlace / saveToUdisk / the Save
    // dialog give, then continues the pending action; false when the save
    // did not complete (the target is as it was).
    bool mSaveProject();
    // The target the save flags or the Save dialog give; none where the
    // dialog was cancelled.
    std::optional<project::SaveTarget> chosenSaveTarget();
    // Stages attempt; true once staged. Otherwise it has said why, or
    // offered what can be done instead (a Save As, or taking over another
    // computer's lock, which stages it again): *savedInstead is then
    // whether that Save As saved.
    bool stageSave(std::optional<project::SaveTransaction> &attempt, bool earlierSave, bool *savedInstead);
    // Asks the installer to confirm what save replaces, wherever the rule
    // asks it, and stages it; false where it failed, or where the
    // installer said no (*declined: nothing written). changed: the folder
    // changed since the installer last confirmed it.
    bool confirmedAndStaged(project::SaveTransaction &save, bool *declined, bool changed = false);
    // Gathers the project from the main window and commits the staged
    // save; where the commit fails, takes back what it wrote, then says why.
    bool commitSave(project::SaveTransaction &save, bool earlierSave);
    // What a committed save left undone or kept, said beside "Save ok".
    void reportSavedWithLeftovers(const project::SaveTransaction &save);
    void mOpenProjectDialog();
    void mOpenProject();
    // The open's steps before the open project is closed, in order; each
    // one that fails cancels the open (cancelOpen) and gives false.
    bool prepareOpen(const QString &path);
    bool findOpenFolder(const QString &path);
    // Brings back the last save of the project of the marker path (its
    // folder at real) where a replacement of it was interrupted; false when
    // that save is there but cannot be brought back (said, and the open
    // cancelled). Where a program of another computer holds it, the user
    // chooses: cancel, take it over, or open it read-only where it is.
    bool recoverOpenFolder(const QString &path, const QString &real);
    bool takeOpenLock();
    bool recoverInterruptedSave();
    bool ownDatabaseFiles(project::ProjectHold &hold);
    bool connectOpened(project::ProjectHold &hold);
    bool finishLastSave(project::ProjectHold &hold);
    bool loadOpened();
    bool repairOpened();
    // The one way out of an open that does not go on: says title / text
    // (when given), drops the pending open and puts back what it changed.
    bool cancelOpen(const QString &title = QString(), const QString &text = QString());
    // What is held of the project being opened.
    project::ProjectHold &openHold();
    // Continues the pending action after a save; "Save ok" is said only
    // for a finished one.
    void continueAfterSave(bool finished);
    // Says in one message what the open found (read-only, an interrupted
    // save put back or kept, the last save's list unfinished, folders kept).
    void reportOpened();
    void endProgram();

    bool saved = true;
    bool projectOpen = false;
    bool restartAfterQuit = false;
    bool hasPages = false;
    bool saveToUdisk = false;
    bool saveInPlace = false;
    bool newProject = false;
    Parameter_S *projectParameter = nullptr;
    int pendingAction = None;
    QString m_disk_name;
    DatabaseHandler *databaseHandler = nullptr;

    Panel_S m_requestedPanel;       // panel of a pending new project
    bool m_gathering = false;       // a save waits for the main window's record
    std::optional<Parameter_S> m_gathered;
    project::OpenInProgress m_open;
};
