#pragma once

#include "app/recentprojects.h"
#include "model/records.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class ControlDockWidget;
class DataHandler;
class DiskSource;
class GroupAddrDockWidget;
class MyDatabase;
class PageDockWidget;
class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;
class ScreenWid;
class ViewDockWidget;

// One removable disk offered under Copy to Udisk.
struct UdiskInfo_S {
    QString root;               // ends with "/"
    QString name;
    QAction *action = nullptr;  // its submenu entry
};

// The program's one window: menus, toolbar with the layout selector, the screen
// host in the middle and four docks; it answers the project lifecycle's signals.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // disks: where removable disks are reported from (taken over); nullptr
    // watches the mounted volumes.
    explicit MainWindow(QWidget *parent = nullptr, DiskSource *disks = nullptr);
    ~MainWindow() override;

    // What the window offers: no project, or a project whose File menu has
    // the group-address files or the message export.
    enum class ProjectState { None, GroupAddressFiles, MessageExport };

    Panel_S currentPanel() const { return m_panel; }
    MyDatabase *database() const { return m_database.get(); }
    DataHandler *dataHandler() const { return m_dataHandler.get(); }
    ScreenWid *screenWid() const { return m_screenWid; }
    QMdiSubWindow *screenSubWindow() const { return m_screenSub; }
    QComboBox *layoutSelector() const { return m_layoutCombo; }
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *udiskMenu() const { return m_udiskMenu; }
    QMenu *recentMenu() const { return m_recentMenu; }
    QMenu *newProjectMenu() const { return m_newProjectMenu; }
    QList<QAction *> newProjectActions() const { return m_newProjectActions; }
    QStringList recentFiles() const { return m_recent.paths(); }
    QList<UdiskInfo_S> drives() const { return m_driveList; }

signals:
    void eCloseAndRestart();
    void eQuitNotRestart();
    void eNewOver();
    void eOpenOver();
    void eCloseOver();
    void eChange();
    void eSetAllPages(Page_S *page_s);
    void eChangeBackground(QString path);
    void eChangeTextColor(QString color);
    void eSaveToDisk(QString disk);
    void sExportAllMessages();

public slots:
    void sChangeLanguage();
    void sChangeNeedSave();
    void sAboutWindow();
    void sManual();
    void show_control_window();
    void show_addr_window();
    void show_edit_window();
    void show_property_window();
    void sNew(Panel_S panel);
    void sOpen(Parameter_S *para_s);
    void sClose();
    void sSaveAllSettings();
    // A save succeeded: the controls and general settings name the files
    // their pictures were saved as.
    void sProjectSaved(Parameter_S saved);
    void sGetAllSetting();
    void sSetAllPagesOver();
    void sGeneralSet();
    void sEditGeneralSave(General_S stru);
    void sChangePageNumFlg(bool state);
    void sCopyToUdisk();
    void sSetRecentFile(QString path);
    void WindowsHidden(QString name);
    void sGetAllPagesSetting();
    // Removable disks (roots end with "/").
    void usbDiskArrived(const QString &root, const QString &name);
    void usbDiskRemoved(const QString &root);
    // Shows the protocol choice for a new project's panel.
    void sAskProtocol(Panel_S panel, QString title);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();
    void createMenus();
    void createToolBar();
    QLabel *createSeparatorLabel();
    void createCentralWidget();
    void createDocks();
    void createConnections();
    // Menus, screen host, toolbar and docks as the state has them.
    void applyProjectState(ProjectState state);
    void setNoProjectState();
    void discardAction(QMenu *menu, QAction *action);
    void updateLanguageActions();
    void closeProject();
    void loadRecentFiles();
    void saveRecentFiles();
    void updateRecentFileActions();
    void updateUdiskMenu();
    void fillLayoutSelector();
    void setScreenTitle(const QString &title);
    Parameter_S gatherProject() const;
    void toggleDock(QWidget *dock, QAction *action, const QString &caption);

    QMenu *m_fileMenu = nullptr;
    QMenu *m_newProjectMenu = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_importGroupAddrAction = nullptr;
    QAction *m_exportGroupAddrAction = nullptr;
    QAction *m_exportMessagesAction = nullptr;
    QMenu *m_recentMenu = nullptr;
    QList<QAction *> m_newProjectActions;
    QAction *m_quitAction = nullptr;
    QMenu *m_udiskMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_manualAction = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_chineseAction = nullptr;
    QAction *m_englishAction = nullptr;
    QAction *m_germanAction = nullptr;
    QMenu *m_viewMenu = nullptr;
    QAction *m_controlViewAction = nullptr;
    QAction *m_addrViewAction = nullptr;
    QAction *m_editViewAction = nullptr;
    QAction *m_propertyViewAction = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_generalAction = nullptr;
    QToolBar *m_toolBar = nullptr;
    QComboBox *m_layoutCombo = nullptr;
    QToolButton *m_settingButton = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    QMdiSubWindow *m_screenSub = nullptr;
    ScreenWid *m_screenWid = nullptr;
    ControlDockWidget *m_controlDock = nullptr;
    GroupAddrDockWidget *m_groupAddrDock = nullptr;
    PageDockWidget *m_pageDock = nullptr;
    ViewDockWidget *m_viewDock = nullptr;
    Panel_S m_panel;
    QStringList m_withoutStateImage;   // of the project open, as it was opened or saved
    std::unique_ptr<MyDatabase> m_database;
    std::unique_ptr<DataHandler> m_dataHandler;   // goes first
    QList<UdiskInfo_S> m_driveList;
    RecentProjects m_recent;
    DiskSource *m_disks = nullptr;
};
