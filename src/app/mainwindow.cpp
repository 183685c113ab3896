/*
 * Builds the main window and keeps its parts in step with the one open project. Project commands
 * from the menus go to the database object, which calls back with eNew, eOpen and eClose; the
 * window then sets up its docks, screen host and settings and answers with eNewOver, eOpenOver and
 * eCloseOver. The panel record m_panel is shared by address with the docks and the screen host, so
 * it has to be filled before they are told to use it. For saving, the window gathers pages and
 * settings into one record, and after saving it takes the stored picture paths back. What is
 * visible or usable follows from a small table of project states.
 */
#include "app/mainwindow.h"

#include "app/applog.h"
#include "app/controltree.h"
#include "app/disksource.h"
#include "app/mydockwidget.h"
#include "app/pagedockwidget.h"
#include "app/protolsetting.h"
#include "app/startup.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "groupaddr/groupaddrdockwidget.h"
#include "groupaddr/groupaddrlistwidget.h"
#include "items/missingpictures.h"
#include "items/windowplacement.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/imagecache.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/savedimages.h"
#include "model/uipointsetclass.h"
#include "project/mydatabase.h"
#include "properties/mytreewidget.h"
#include "scene/screenwid.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QResizeEvent>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// The leading space separates the number from the program name it is appended to, in the window
// title and in the About text.
const char *const kVersion = " V2.1.13";

// Menu text showing a path as it is ("&" is not a mnemonic there).
QString plainMenuText(QString text)
{
    // Works on the by-value copy, so the caller's string stays as it was: a folder "R&D" becomes
    // "R&&D", which the menu draws as "R&D".
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// The parts are made in order of need: the panel record and the two data objects first, then the
// widgets that are connected to them, and the disk signals last.
MainWindow::MainWindow(QWidget *parent, DiskSource *disks)
    : QMainWindow(parent)
{
    // Stands ahead of init(), where the tool bar loads its icon from a resource path.
    startup::registerResources();
    PanelParameter::getInstance();
    // Placeholder panel until sNew() brings a real one; createCentralWidget() takes its first
    // minimum sizes from these 320 x 240 pixels.
    m_panel.panel_type = 0;
    m_panel.panel_size = QSize(320, 240);
    setWindowTitle(tr("Configration Software") + QLatin1String(kVersion));
    resize(1000, 600);
    // Both objects must exist before init(), because the menus, docks and connections made there
    // pass their raw pointers to connect().
    m_database = std::make_unique<MyDatabase>();
    m_dataHandler = std::make_unique<DataHandler>(nullptr);

    // A source passed in by the caller is used as it is; without one the window makes its own.
    // Either way setParent() makes the window the owner, so the caller must not delete it
    // afterwards or pass an object that does not live on the heap.
    m_disks = disks ? disks : new MountedDiskSource;
    m_disks->setParent(this);

    init();

    // Connected after init(), since both slots change the Udisk menu that createMenus() makes.
    connect(m_disks, &DiskSource::diskArrived, this, &MainWindow::usbDiskArrived);
    connect(m_disks, &DiskSource::diskRemoved, this, &MainWindow::usbDiskRemoved);
}

// The general settings go before the project lifecycle, both before the
// docks and menus (children of the window).
MainWindow::~MainWindow() = default;

// The order matters: createDocks() connects the property dock to the screen host made by
// createCentralWidget(), createConnections() uses the widgets of all the steps before it, and
// setNoProjectState() then switches menus, tool bar and docks together.
void MainWindow::init()
{
    createMenus();
    createToolBar();
    createCentralWidget();
    createDocks();
    createConnections();
    setNoProjectState();
}

// Creates every menu entry but connects none of the fixed ones; that is left to
// createConnections(), when the receivers exist. The recent project entries are the exception, as
// they are connected whenever their list is rebuilt.
void MainWindow::createMenus()
{
    m_fileMenu = new QMenu(tr("File(&F)"), this);
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));

    m_newProjectMenu = m_fileMenu->addMenu(tr("New Project(&N)"));
    m_newProjectMenu->setObjectName(QStringLiteral("newProjectMenu"));
    // One entry per model name; each carries the model's index in the catalogue.
    PanelParameter *catalogue = PanelParameter::getInstance();
    const PanelModels_S models = catalogue->getPanelModels();
    const QStringList texts = catalogue->getModelNameList();
    // Collects the index of the first model of each distinct name: names A, B, A, C give 0, 1, 3.
    // These are positions in the full catalogue, so a skipped duplicate still counts.
    QList<int> indices;
    QSet<QString> seen;
    for (int i = 0; i < models.names.size(); ++i) {
        if (seen.contains(models.names.at(i)))
            continue;
        seen.insert(models.names.at(i));
        indices << i;
    }
    // Texts and indices are paired by position, which holds only while the name list has the
    // distinct names in the same first-seen order as the loop above. The double bound stops at the
    // shorter list.
    for (int k = 0; k < texts.size() && k < indices.size(); ++k) {
        QAction *a = m_newProjectMenu->addAction(plainMenuText(texts.at(k)));
        a->setData(indices.at(k));
        m_newProjectActions << a;
    }

    m_openAction = m_fileMenu->addAction(tr("Open Project(&O)"));
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_recentMenu = m_fileMenu->addMenu(tr("Recent Projects(&R)"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_importGroupAddrAction = m_fileMenu->addAction(tr("Import Group Addr.(&I)"));
    m_importGroupAddrAction->setObjectName(QStringLiteral("importGroupAddrAction"));
    m_exportGroupAddrAction = m_fileMenu->addAction(tr("Export Group Addr.(&E)"));
    m_exportGroupAddrAction->setObjectName(QStringLiteral("exportGroupAddrAction"));
    m_exportMessagesAction = m_fileMenu->addAction(tr("Export messages(&E)"));
    m_exportMessagesAction->setObjectName(QStringLiteral("exportMessagesAction"));
    m_saveAction = m_fileMenu->addAction(tr("Save(&S)"));
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    // Ctrl+S from every widget of the window, shown in the menu.
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAsAction = m_fileMenu->addAction(tr("Save As(&A)"));
    m_saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    m_udiskMenu = m_fileMenu->addMenu(tr("Copy to Udisk(&U)"));
    m_udiskMenu->setObjectName(QStringLiteral("udiskMenu"));
    m_closeAction = m_fileMenu->addAction(tr("Close Project(&C)"));
    m_closeAction->setObjectName(QStringLiteral("closeAction"));
    m_quitAction = m_fileMenu->addAction(tr("Quit(&Q)"));
    m_quitAction->setObjectName(QStringLiteral("quitAction"));

    m_editMenu = new QMenu(tr("Edit(&E)"), this);
    m_editMenu->setObjectName(QStringLiteral("editMenu"));
    m_generalAction = m_editMenu->addAction(tr("General configure(&G)"));
    m_generalAction->setObjectName(QStringLiteral("generalAction"));

    // Needs the recent menu created above and the database object, to which each entry is
    // connected.
    loadRecentFiles();

    m_viewMenu = new QMenu(tr("View(&V)"), this);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    // The "* " in front marks a dock that is shown; toggleDock() and WindowsHidden() put two
    // spaces there when it is hidden. It stays outside tr() so that the caption is translated
    // alone.
    m_controlViewAction = m_viewMenu->addAction(QLatin1String("* ") + tr("Control window(&C)"));
    m_controlViewAction->setObjectName(QStringLiteral("controlViewAction"));
    m_addrViewAction = m_viewMenu->addAction(QLatin1String("* ") + tr("Addr window(&A)"));
    m_addrViewAction->setObjectName(QStringLiteral("addrViewAction"));
    m_editViewAction = m_viewMenu->addAction(QLatin1String("* ") + tr("Edit window(&E)"));
    m_editViewAction->setObjectName(QStringLiteral("editViewAction"));
    m_propertyViewAction = m_viewMenu->addAction(QLatin1String("* ") + tr("Property window(&P)"));
    m_propertyViewAction->setObjectName(QStringLiteral("propertyViewAction"));

    m_languageMenu = new QMenu(tr("Language(&L)"), this);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_chineseAction = m_languageMenu->addAction(tr("Chinese"));
    m_chineseAction->setObjectName(QStringLiteral("chineseAction"));
    m_englishAction = m_languageMenu->addAction(tr("English"));
    m_englishAction->setObjectName(QStringLiteral("englishAction"));
    m_germanAction = m_languageMenu->addAction(tr("German"));
    m_germanAction->setObjectName(QStringLiteral("germanAction"));

    m_helpMenu = new QMenu(tr("Help(&H)"), this);
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_aboutAction = m_helpMenu->addAction(tr("About(&A)"));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
    m_manualAction = m_helpMenu->addAction(tr("User Manual(&U)"));
    m_manualAction->setObjectName(QStringLiteral("manualAction"));

    menuBar()->addMenu(m_fileMenu);
    menuBar()->addMenu(m_editMenu);
    menuBar()->addMenu(m_viewMenu);
    menuBar()->addMenu(m_languageMenu);
    menuBar()->addMenu(m_helpMenu);
}

// Makes a vertical black line, 1 pixel wide and 18 high, to stand between tool bar widgets. It is
// returned without a parent; the tool bar takes it over when it is added.
QLabel *MainWindow::createSeparatorLabel()
{
    auto *label = new QLabel;
    // Without this the label would not paint the window colour set in the palette, and the line
    // would stay invisible.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    label->setPalette(pal);
    // Equal maximum and minimum fix the size, so the tool bar layout cannot stretch the line.
    label->setMaximumSize(1, 18);
    label->setMinimumSize(1, 18);
    return label;
}

void MainWindow::createToolBar()
{
    m_toolBar = new QToolBar(tr("ToolBar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea);

    m_settingButton = new QToolButton;
    m_settingButton->setObjectName(QStringLiteral("settingButton"));
    m_settingButton->setIcon(QIcon(QStringLiteral(":/images/general/setting.png")));
    m_settingButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_settingButton->setMaximumSize(40, 25);
    m_settingButton->setToolTip(tr("General Setting"));
    m_toolBar->addWidget(m_settingButton);
    m_toolBar->addWidget(createSeparatorLabel());
    m_toolBar->addWidget(new QLabel(tr("   Layout:")));

    m_layoutCombo = new QComboBox;
    m_layoutCombo->setObjectName(QStringLiteral("layoutSelector"));
    // Filled before createConnections() connects the selector, so this first filling triggers no
    // layout change.
    m_layoutCombo->addItems(UiPointSetClass::getInstance()->getLayoutList());
    m_toolBar->addWidget(m_layoutCombo);

    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // There is no project yet; applyProjectState() shows the bar once there is one.
    m_toolBar->hide();
}

// Puts the screen host, which displays the page being edited, into an MDI area as its sub-window.
// Both take their minimum size from the panel, with a margin so that the page is not cut off.
void MainWindow::createCentralWidget()
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QSize size = m_panel.panel_size;
    // The area is 5 pixels larger each way than the host inside it: a panel of 320 x 240 gives 335
    // x 255 here and 330 x 250 for the host. sNew() keeps the same difference.
    m_mdiArea->setMinimumSize(size.width() + 15, size.height() + 15);

    m_screenWid = new ScreenWid(this, &m_panel);
    m_screenWid->setObjectName(QStringLiteral("screenWid"));
    m_screenWid->setMinimumSize(size.width() + 10, size.height() + 10);
    // The flags ask for minimise and maximise buttons but no close button, since the host has to
    // outlive each project; applyProjectState() hides and shows it instead.
    m_screenSub = m_mdiArea->addSubWindow(
        m_screenWid, Qt::SubWindow | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    m_screenSub->showMaximized();
    setCentralWidget(m_mdiArea);
}

// Each dock gets the address of the window's own panel record. The object names set here are also
// the strings that WindowsHidden() compares, so the two places must change together.
void MainWindow::createDocks()
{
    m_controlDock = new ControlDockWidget(this, &m_panel);
    m_controlDock->setObjectName(QStringLiteral("ControlDockWidget"));
    addDockWidget(Qt::LeftDockWidgetArea, m_controlDock);

    m_groupAddrDock = new GroupAddrDockWidget(this, &m_panel);
    m_groupAddrDock->setObjectName(QStringLiteral("GroupAddrDockWidget"));
    addDockWidget(Qt::LeftDockWidgetArea, m_groupAddrDock);

    m_pageDock = new PageDockWidget(this, &m_panel);
    m_pageDock->setObjectName(QStringLiteral("PageDockWidget"));
    addDockWidget(Qt::RightDockWidgetArea, m_pageDock);
    // Page changes made in the dock are passed straight to the data handler, without going through
    // the window. createConnections() adds the signals for added and deleted pages.
    connect(m_pageDock, &PageDockWidget::eSetCurrentPageNum, m_dataHandler.get(),
            &DataHandler::setCurrentPageNum);
    connect(m_pageDock, &PageDockWidget::eSetCataloguePageIcon, m_dataHandler.get(),
            &DataHandler::setCataloguePageIcon);
    connect(m_pageDock, &PageDockWidget::eClearCataloguePageIcon, m_dataHandler.get(),
            &DataHandler::clearCataloguePageIcon);
    connect(m_pageDock, &PageDockWidget::ePagesRearranged, m_dataHandler.get(),
            &DataHandler::pagesRearranged);

    m_viewDock = new ViewDockWidget(this, &m_panel);
    m_viewDock->setObjectName(QStringLiteral("ViewDockWidget"));
    addDockWidget(Qt::RightDockWidgetArea, m_viewDock);
    // An edit in the property tree has two listeners: the address list and the screen host. Both
    // were created earlier, which is why these connections can be made here.
    connect(m_viewDock, &ViewDockWidget::eUpdateGroupAddrList, m_groupAddrDock,
            &GroupAddrDockWidget::eAddGroupAddr);
    connect(m_viewDock, &ViewDockWidget::eChangeItem, m_screenWid, &ScreenWid::eItemChanged);
}

// Joins parts that do not know each other. Mostly the window only links sender and receiver; it
// takes part itself where data of several parts has to be gathered or where its own menus and
// titles change.
void MainWindow::createConnections()
{
    MyDatabase *db = m_database.get();
    GroupAddrListWidget *addrList = m_groupAddrDock->getGroupAddrListWidget();
    ViewTree *viewTree = m_viewDock->getViewTree();

    // Menus and windows
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::sAboutWindow);
    connect(m_manualAction, &QAction::triggered, this, &MainWindow::sManual);
    // The entries share one slot; each carries its catalogue index as action data.
    for (QAction *a : std::as_const(m_newProjectActions))
        connect(a, &QAction::triggered, db, &MyDatabase::sNewProject);
    connect(m_openAction, &QAction::triggered, db, &MyDatabase::sOpenProject);
    connect(m_quitAction, &QAction::triggered, db, &MyDatabase::sQuitProject);
    connect(m_controlViewAction, &QAction::triggered, this, &MainWindow::show_control_window);
    connect(m_addrViewAction, &QAction::triggered, this, &MainWindow::show_addr_window);
    connect(m_editViewAction, &QAction::triggered, this, &MainWindow::show_edit_window);
    connect(m_propertyViewAction, &QAction::triggered, this, &MainWindow::show_property_window);
    connect(m_controlDock, &ControlDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_groupAddrDock, &GroupAddrDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_pageDock, &PageDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_viewDock, &ViewDockWidget::windowHidden, this, &MainWindow::WindowsHidden);
    connect(m_importGroupAddrAction, &QAction::triggered, addrList,
            &GroupAddrListWidget::sImportFromFile);
    connect(m_exportGroupAddrAction, &QAction::triggered, addrList,
            &GroupAddrListWidget::sExportToFile);

    // Project lifecycle
    connect(db, &MyDatabase::eNew, this, &MainWindow::sNew);
    connect(db, &MyDatabase::eOpen, this, &MainWindow::sOpen);
    connect(db, &MyDatabase::eClose, this, &MainWindow::sClose);
    // These three are the answers to eNew, eOpen and eClose: the database goes on with its own
    // part of the step when the window reports that it has finished.
    connect(this, &MainWindow::eNewOver, db, &MyDatabase::sNewOver);
    connect(this, &MainWindow::eOpenOver, db, &MyDatabase::sOpenOver);
    connect(this, &MainWindow::eCloseOver, db, &MyDatabase::sCloseOver);
    connect(db, &MyDatabase::eSetRecentFile, this, &MainWindow::sSetRecentFile);
    connect(this, &MainWindow::eChange, db, &MyDatabase::sChangeNeedSave);
    // The three languages share one slot, which tells them apart by the sending action.
    connect(m_chineseAction, &QAction::triggered, this, &MainWindow::sChangeLanguage);
    connect(m_englishAction, &QAction::triggered, this, &MainWindow::sChangeLanguage);
    connect(m_germanAction, &QAction::triggered, this, &MainWindow::sChangeLanguage);
    connect(this, &MainWindow::eCloseAndRestart, db, &MyDatabase::sCloseProjectNeedRestart);
    connect(this, &MainWindow::eQuitNotRestart, db, &MyDatabase::sQuitProject);
    connect(db, &MyDatabase::eAskProtocol, this, &MainWindow::sAskProtocol);
    // A project that was mended while being opened is marked as changed, just like one edited by
    // hand.
    connect(db, &MyDatabase::eMendedOnOpen, this, &MainWindow::sChangeNeedSave);

    // Pages, screen host, property tree and saving
    connect(m_pageDock, &PageDockWidget::eSceneToShow, m_screenWid, &ScreenWid::sGraphicsSceneToShow);
    connect(m_screenWid, &ScreenWid::eClearFocus, viewTree, &ViewTree::sClear);
    connect(m_saveAction, &QAction::triggered, db, &MyDatabase::sSaveProject);
    connect(m_saveAsAction, &QAction::triggered, db, &MyDatabase::sSaveAsProject);
    connect(m_closeAction, &QAction::triggered, db, &MyDatabase::sCloseProject);
    connect(this, &MainWindow::eSaveToDisk, db, &MyDatabase::sSaveProjectToDisk);
    connect(m_pageDock, &PageDockWidget::eChange, this, &MainWindow::sChangeNeedSave);
    // Saving is a round trip: the database asks with eSaveAllSettings, the window hands over the
    // gathered record, and eProjectSaved later brings the saved record back.
    connect(db, &MyDatabase::eSaveAllSettings, this, &MainWindow::sSaveAllSettings);
    connect(db, &MyDatabase::eProjectSaved, this, &MainWindow::sProjectSaved);
    connect(m_screenWid, &ScreenWid::eSetPasterFlag, m_pageDock, &PageDockWidget::eSetPasterFlag);
    connect(this, &MainWindow::eSetAllPages, m_pageDock, &PageDockWidget::eSetAllPages);
    connect(m_pageDock, &PageDockWidget::eSetAllPagesOk, this, &MainWindow::sSetAllPagesOver);
    connect(this, &MainWindow::eChangeTextColor, m_pageDock, &PageDockWidget::eChangeTextColor);
    connect(m_pageDock, &PageDockWidget::eSubPageToShow, m_screenWid, &ScreenWid::sSubPageToShow);
    connect(m_pageDock, &PageDockWidget::eScenePressUI, viewTree, &ViewTree::sViewUI);
    connect(m_pageDock, &PageDockWidget::eSceneClearFocus, viewTree, &ViewTree::sClear);
    connect(m_pageDock, &PageDockWidget::eSceneCopyItem, m_screenWid, &ScreenWid::sCopyItem);
    connect(m_pageDock, &PageDockWidget::eScenePasterItemCommand, m_screenWid,
            &ScreenWid::sPasterItemCommand);
    // The page flag has two receivers: the database keeps it for itself, and the window uses it to
    // enable or disable Save and Save As.
    connect(m_pageDock, &PageDockWidget::ePageNumFlag, db, &MyDatabase::sChangePageNumFlg);
    connect(m_pageDock, &PageDockWidget::ePageNumFlag, this, &MainWindow::sChangePageNumFlg);
    connect(m_generalAction, &QAction::triggered, this, &MainWindow::sGeneralSet);
    connect(this, &MainWindow::eChangeBackground, m_pageDock, &PageDockWidget::eChangeBackground);
    connect(m_pageDock, &PageDockWidget::ePageAdd, m_dataHandler.get(), &DataHandler::pageAdd);
    connect(m_pageDock, &PageDockWidget::ePageDelete, m_dataHandler.get(), &DataHandler::pageDelete);
    connect(m_settingButton, &QToolButton::clicked, this, &MainWindow::sGeneralSet);

    // Layout selector: the layout slots learn the choice before the screen host.
    UiPointSetClass *layoutSlots = UiPointSetClass::getInstance();
    // Qt calls directly connected slots in the order of their connection, so exchanging this
    // statement with the next would reverse the order that is wanted.
    connect(m_layoutCombo, qOverload<int>(&QComboBox::currentIndexChanged), layoutSlots,
            &UiPointSetClass::SetCurrentComcoboxIndex);
    connect(m_layoutCombo, qOverload<int>(&QComboBox::currentIndexChanged), m_screenWid,
            &ScreenWid::sSetCurrentLayout);
    connect(m_screenWid, &ScreenWid::eSetcurrentSceneLayout, m_layoutCombo,
            &QComboBox::setCurrentIndex);
    connect(m_screenWid, &ScreenWid::eReturnTheFormerLayout, m_layoutCombo,
            &QComboBox::setCurrentIndex);
    // The layout slots are told directly as well, because setCurrentIndex() emits nothing when the
    // selector already shows that index, and the slots would then miss the return to the former
    // layout.
    connect(m_screenWid, &ScreenWid::eReturnTheFormerLayout, layoutSlots,
            &UiPointSetClass::SetCurrentComcoboxIndex);
    connect(m_screenWid, &ScreenWid::eLayoutChoiceEnabled, m_layoutCombo, &QComboBox::setEnabled);

    // Telegram export: the gathered project is written as a .mes file.
    connect(this, &MainWindow::sExportAllMessages, db, &MyDatabase::exportMessage);
    connect(m_exportMessagesAction, &QAction::triggered, this, &MainWindow::sGetAllPagesSetting);
}

// The state at program start: nothing to edit, an empty address list, and language entries that
// reflect the stored choice.
void MainWindow::setNoProjectState()
{
    applyProjectState(ProjectState::None);
    updateLanguageActions();
    m_groupAddrDock->clearAll();
}

namespace {

// What the window offers in each project state.
struct ProjectStateRow
{
    bool project;        // Save, Save As, Close, Edit menu, Copy to Udisk, screen host, toolbar, docks
    bool addressFiles;   // Import and Export Group Addr.
    bool messages;       // Export messages
};

// Turns a state into its row of the table. There is no default label, so a compiler can warn about
// a new state without a case; None and any unlisted value end in the row where everything is off.
ProjectStateRow projectStateRow(MainWindow::ProjectState state)
{
    switch (state) {
    case MainWindow::ProjectState::None:
        break;
    case MainWindow::ProjectState::GroupAddressFiles:
        return {true, true, false};
    case MainWindow::ProjectState::MessageExport:
        return {true, false, true};
    }
    return {false, false, false};
}

} // namespace

// Sets everything that depends on the state in one go, so calling it again with the same state
// does no harm. A new element that depends on the project needs a column or a line here, otherwise
// it keeps the look of the previous state.
void MainWindow::applyProjectState(ProjectState state)
{
    const ProjectStateRow row = projectStateRow(state);
    // Save and Save As are enabled by the page editor once there are pages.
    m_saveAction->setVisible(row.project);
    m_saveAsAction->setVisible(row.project);
    // Hiding alone would not be enough: the actions would come back enabled with the next project,
    // before it has any pages.
    if (!row.project) {
        m_saveAction->setEnabled(false);
        m_saveAsAction->setEnabled(false);
    }
    m_closeAction->setVisible(row.project);
    // A menu's entry in its parent is the menu's action, so this hides the entry itself and not
    // merely an open popup.
    m_editMenu->menuAction()->setVisible(row.project);
    m_udiskMenu->menuAction()->setVisible(row.project);
    // Whether the entry is visible follows the project, whether it is enabled follows the
    // connected disks; it can be used only when both hold.
    updateUdiskMenu();
    m_importGroupAddrAction->setVisible(row.addressFiles);
    m_exportGroupAddrAction->setVisible(row.addressFiles);
    m_exportMessagesAction->setVisible(row.messages);
    if (row.project) {
        m_screenSub->showMaximized();
        m_toolBar->show();
    } else {
        m_screenSub->hide();
        m_toolBar->hide();
    }
    m_pageDock->setDockEnabled(row.project);
    m_groupAddrDock->setDockEnabled(row.project);
    m_controlDock->setDockEnabled(row.project);
    m_viewDock->setDockEnabled(row.project);
}

// Disables the entry of the language in use. 1 is Chinese and 2 is German, and any other value
// counts as English: with 0 the English entry is disabled and the other two can be chosen. The
// numbers must match those written by sChangeLanguage().
void MainWindow::updateLanguageActions()
{
    const int language = startup::readLanguageChoice();
    m_chineseAction->setEnabled(language != 1);
    m_germanAction->setEnabled(language != 2);
    m_englishAction->setEnabled(language == 1 || language == 2);
}

void MainWindow::updateUdiskMenu()
{
    m_udiskMenu->menuAction()->setEnabled(!m_driveList.isEmpty());
    m_udiskMenu->setEnabled(!m_driveList.isEmpty());
}

void MainWindow::setScreenTitle(const QString &title)
{
    m_screenWid->setWindowTitle(title);
    m_screenSub->setWindowTitle(title);
}

// Once the selector is connected, refilling it is not silent: clearing a filled list reports index
// -1, and the first new item then reports index 0. The layout slots and the screen host receive
// both.
void MainWindow::fillLayoutSelector()
{
    m_layoutCombo->clear();
    m_layoutCombo->addItems(UiPointSetClass::getInstance()->getLayoutList());
}

// ---- language, help, view ---------------------------------------------------

void MainWindow::sChangeLanguage()
{
    // sender() is valid only while the slot runs from a signal. Called directly, or from an
    // unknown action, the digit stays -1 and nothing is written or restarted.
    QObject *s = sender();
    int digit = -1;
    if (s == m_englishAction)
        digit = 0;
    else if (s == m_chineseAction)
        digit = 1;
    else if (s == m_germanAction)
        digit = 2;
    if (digit < 0)
        return;
    // Written before the restart is requested, because the choice is read back when a window is
    // built. A failed write is only logged, and the restart is requested all the same.
    if (!startup::writeLanguageChoice(digit))
        qCDebug(lcApp) << "configure.ini could not be written";
    emit eCloseAndRestart();
}

void MainWindow::sAboutWindow()
{
    // qVersion() names the Qt library loaded at run time, which may differ from the one the
    // program was compiled with.
    notifier().information(this, tr("About"),
                           tr("Configration Software") + QLatin1String(kVersion) + QLatin1Char('\n')
                               + tr("Built with Qt %1").arg(QLatin1String(qVersion())));
}

void MainWindow::sManual()
{
    const QString manual = startup::programDir() + QStringLiteral("/User Manual.pdf");
    // A missing file, or a desktop with no viewer for it, is said, not ignored.
    if (QFileInfo(manual).isFile() && notifier().openUrl(QUrl::fromLocalFile(manual)))
        return;
    notifier().warning(this, tr("User Manual"),
                       tr("The user manual could not be opened. It is the file\n%1")
                           .arg(QDir::toNativeSeparators(manual)));
}

// Expects the caption without its mark and rewrites the whole text, so marks never pile up.
void MainWindow::toggleDock(QWidget *dock, QAction *action, const QString &caption)
{
    // isHidden() is true only for a dock that was hidden explicitly; !isVisible() would also be
    // true while the main window itself is not shown.
    if (dock->isHidden()) {
        dock->show();
        action->setText(QLatin1String("* ") + caption);
    } else {
        dock->hide();
        action->setText(QLatin1String("  ") + caption);
    }
}

void MainWindow::show_control_window()
{
    toggleDock(m_controlDock, m_controlViewAction, tr("Control window(&C)"));
}

void MainWindow::show_addr_window()
{
    toggleDock(m_groupAddrDock, m_addrViewAction, tr("Addr window(&A)"));
}

void MainWindow::show_edit_window()
{
    toggleDock(m_pageDock, m_editViewAction, tr("Edit window(&E)"));
}

void MainWindow::show_property_window()
{
    toggleDock(m_viewDock, m_propertyViewAction, tr("Property window(&P)"));
}

// Updates the menu mark when a dock reports that it was hidden. An unknown name changes nothing.
// The two spaces are inside tr() here, so these texts are translation entries of their own,
// separate from the captions passed to toggleDock().
void MainWindow::WindowsHidden(QString name)
{
    if (name == QLatin1String("ViewDockWidget"))
        m_propertyViewAction->setText(tr("  Property window(&P)"));
    else if (name == QLatin1String("ControlDockWidget"))
        m_controlViewAction->setText(tr("  Control window(&C)"));
    else if (name == QLatin1String("GroupAddrDockWidget"))
        m_addrViewAction->setText(tr("  Addr window(&A)"));
    else if (name == QLatin1String("PageDockWidget"))
        m_editViewAction->setText(tr("  Edit window(&E)"));
}

// Closing the window takes the same way as the Quit entry: the database is asked first, and the
// event is refused, so the window does not disappear by itself while the outcome is open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    emit eQuitNotRestart();
    event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Grown by the program (a larger page, the docks' rows), not by hand: the
    // window stays wholly on the screen.
    if (!event->spontaneous())
        windowplacement::keepOnScreen(this);
}

// ---- project flow -------------------------------------------------------------

void MainWindow::sAskProtocol(Panel_S panel, QString title)
{
    // The window has no parent, so its lifetime is settled by other means: it deletes itself when
    // closed, and the connection to destroyed below removes it if the main window goes first.
    auto *window = new ProtolSetting(nullptr, &panel);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setObjectName(QStringLiteral("ProtolSetting"));
    MyDatabase *db = m_database.get();
    connect(window, &ProtolSetting::sendPanel, db, &MyDatabase::eSetProtol);
    // Nothing chosen: the request is dropped and no project counts as new.
    connect(window, &ProtolSetting::cancelled, db, &MyDatabase::sProtocolCancelled);
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    windowplacement::centre(window, this);
    window->show();
    // Without a parent a window manager may keep it behind the main window,
    // where the new project seems not to start.
    window->raise();
    window->activateWindow();
}

// Prepares every part for a project with the given panel. sOpen() takes no panel from its record,
// so it relies on m_panel having been set here.
void MainWindow::sNew(Panel_S panel)
{
    // Copied first, because the addresses handed out below must point to the member; the parameter
    // ceases to exist when the slot returns.
    m_panel = panel;
    m_withoutStateImage.clear();

    UiPointSetClass *layouts = UiPointSetClass::getInstance();
    // Size and type are set before the layout list is updated, and the selector is filled last so
    // that it shows the updated list.
    layouts->panelPara.panelSize = panel.panel_size;
    layouts->setPanelType(panel.panel_type);
    layouts->updateLayoutList();
    fillLayoutSelector();

    // Clears the general settings of the project before; closing a project leaves them in place.
    m_dataHandler->getGeneralData()->resetParameter();

    m_screenWid->setPanel(m_panel);
    m_screenWid->fitViewScale(&m_panel);
    m_screenWid->sClearGraphicsScene();

    m_pageDock->setPanel(m_panel);
    m_controlDock->setPanel(&m_panel);
    m_viewDock->setPanel(&m_panel);
    m_groupAddrDock->setPanel(&m_panel);
    m_database->setPanel(&m_panel);
    m_dataHandler->setPanel(&m_panel);

    // Exactly one of the two applies: a panel type has either group address files or the message
    // export, never both.
    applyProjectState(hasGroupAddressFiles(m_panel.panel_type) ? ProjectState::GroupAddressFiles
                                                                : ProjectState::MessageExport);
    m_controlDock->repaint();

    setScreenTitle(m_database->getProjectFileName());
    m_groupAddrDock->setWindowTitle(isRs485PanelType(m_panel.panel_type) ? tr("Addr. window")
                                                                          : tr("Group addr. window"));
    // A maximised or full-screen window keeps its state.
    if (m_panel.panel_size == QSize(480, 800) && !isMaximized() && !isFullScreen())
        resize(1000, 700);
    // Room for the whole page beside the docks; the window grows when it must.
    m_mdiArea->setMinimumSize(m_screenWid->minimumSize() + QSize(15, 15));

    // Sent last, so that whatever the database does in reply finds all parts holding the new
    // panel.
    emit eNewOver();
}

// Fills the prepared window with the record that was read: settings first, then pages, then the
// message about missing pictures. A null record changes nothing and sends no signal.
void MainWindow::sOpen(Parameter_S *para_s)
{
    if (!para_s)
        return;
    fillLayoutSelector();

    // A local copy, passed on by pointer below. It lives until this slot returns, so a receiver
    // must not keep the pointer.
    Page_S pages = para_s->page_s;
    GeneralParameter *general = m_dataHandler->getGeneralData();
    general->setParameter(para_s->general_s);
    // Read back instead of taken from the record, so that the signals carry what the settings
    // object really holds.
    const General_S stored = general->getParameter();
    emit eChangeBackground(stored.general.general_backgound);
    emit eChangeTextColor(stored.general.font_color);
    emit eSetAllPages(&pages);
    // The controls are made: the pictures they and the settings could not show are named once.
    m_withoutStateImage = para_s->withoutStateImage;
    const QString missing = missingpictures::message(missingpictures::find(pages, stored, m_withoutStateImage));
    // The pages are made and the first is shown: what was read ahead for them and not taken goes.
    ImageCache::dropPrefetched();
    if (!missing.isEmpty())
        notifier().warning(this, tr("Open project"), missing);
}

// The page dock reports that all pages are set; only this tells the database that opening is
// finished.
void MainWindow::sSetAllPagesOver()
{
    emit eOpenOver();
}

void MainWindow::sClose()
{
    closeProject();
    emit eCloseOver();
}

// Hides the project's parts and empties the screen host. The panel and the general settings keep
// their old values until sNew() overwrites them.
void MainWindow::closeProject()
{
    applyProjectState(ProjectState::None);
    m_withoutStateImage.clear();
    setScreenTitle(QStringLiteral(" "));
    m_screenWid->resetCurrentScene();
}

// Collects the current state from its owners: the panel from the window, the pages from the page
// dock, the settings from the data handler. Saving and message export both use it, so a new part
// of the project added here reaches both.
Parameter_S MainWindow::gatherProject() const
{
    Parameter_S p;
    p.panel = m_panel;
    p.page_s = m_pageDock->getAllPages();
    p.general_s = m_dataHandler->getGeneralData()->getParameter();
    p.withoutStateImage = m_withoutStateImage;
    return p;
}

void MainWindow::sSaveAllSettings()
{
    // The record is local and passed by address, so the database has to be done with it, or have
    // copied it, when the call returns.
    Parameter_S record = gatherProject();
    m_database->sSaveAllSettings(&record);
}

// Takes over the picture references of the saved record, so that the open project refers to the
// same images as the stored one. It does not mark the project as changed.
void MainWindow::sProjectSaved(Parameter_S saved)
{
    m_withoutStateImage = saved.withoutStateImage;
    m_pageDock->adoptSavedImages(saved.page_s);
    GeneralParameter *general = m_dataHandler->getGeneralData();
    General_S g = general->getParameter();
    const QString background = g.general.general_backgound;
    // The adoption changes only the local copy g; with no difference the settings object is left
    // alone, otherwise it gets the copy back.
    if (!savedimages::adopt(g, saved.general_s))
        return;
    general->setParameter(g);
    // The background is announced only when its path is a different one, which spares the pages a
    // needless redraw.
    if (g.general.general_backgound != background)
        emit eChangeBackground(g.general.general_backgound);
}

void MainWindow::sGetAllSetting()
{
    Parameter_S record = gatherProject();
    m_database->sSetAllSetting(&record);
}

// The record must be handed over before the signal, because the signal carries no data and the
// export works on what the database was given.
void MainWindow::sGetAllPagesSetting()
{
    sGetAllSetting();
    emit sExportAllMessages();
}

// Marks the project as changed in the title, "house" becoming "house *", and tells the database.
// sSetRecentFile() sets the title without the mark again.
void MainWindow::sChangeNeedSave()
{
    setScreenTitle(QStringLiteral("%1 *").arg(m_database->getProjectFileName()));
    emit eChange();
}

// The dialog differs by panel type but is used through its common base. show() returns at once;
// application modality blocks the main window meanwhile, and the result arrives through
// eSaveParameter.
void MainWindow::sGeneralSet()
{
    GeneralConfig *dialog = nullptr;
    if (isRs485PanelType(m_panel.panel_type))
        dialog = new GeneralSettingWid_rs485(nullptr, &m_panel);
    else
        dialog = new GeneralSettingWid_knx(nullptr, &m_panel);
    dialog->setObjectName(QStringLiteral("GeneralConfig"));
    dialog->importParameter(m_dataHandler->getGeneralData()->getParameter());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &GeneralConfig::eSaveParameter, this, &MainWindow::sEditGeneralSave);
    // The dialog has no parent that would delete it, so it is tied to the end of the main window
    // here.
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(dialog, this);
    dialog->show();
}

// Stores the edited settings, passes background and text colour to the pages as sOpen() does, and
// marks the project as changed.
void MainWindow::sEditGeneralSave(General_S stru)
{
    GeneralParameter *general = m_dataHandler->getGeneralData();
    general->setParameter(stru);
    const General_S stored = general->getParameter();
    emit eChangeBackground(stored.general.general_backgound);
    emit eChangeTextColor(stored.general.font_color);
    sChangeNeedSave();
}

void MainWindow::sChangePageNumFlg(bool state)
{
    m_saveAction->setEnabled(state);
    m_saveAsAction->setEnabled(state);
}

// The entry may be the one whose signal is running (a recent project being
// opened, a disk being written to): it leaves its menu now, goes later.
void MainWindow::discardAction(QMenu *menu, QAction *action)
{
    menu->removeAction(action);
    action->deleteLater();
}

// ---- recent projects ----------------------------------------------------------

void MainWindow::loadRecentFiles()
{
    if (!m_recent.load())
        return;
    updateRecentFileActions();
}

void MainWindow::saveRecentFiles()
{
    m_recent.save();
}

void MainWindow::updateRecentFileActions()
{
    // actions() returns a list of its own, so entries can be removed from the menu during the
    // loop.
    for (QAction *old : m_recentMenu->actions())
        discardAction(m_recentMenu, old);
    for (const QString &path : m_recent.paths()) {
        QAction *a = m_recentMenu->addAction(plainMenuText(path));
        // The path travels as data, because the visible text may contain doubled "&" characters
        // and would not name the file.
        a->setData(path);
        connect(a, &QAction::triggered, m_database.get(), &MyDatabase::sOpenRecentProject);
    }
    m_recentMenu->setEnabled(!m_recent.isEmpty());
}

// Runs after a project has been written or opened under this path. From then on it no longer
// counts as new, and the list is saved at once instead of at program end.
void MainWindow::sSetRecentFile(QString path)
{
    m_database->setNewProject(false);
    m_recent.add(path);
    updateRecentFileActions();
    saveRecentFiles();
    // Written or opened just now: the mark of unsaved changes goes.
    setScreenTitle(m_database->getProjectFileName());
}

// ---- removable disks -----------------------------------------------------------

void MainWindow::usbDiskArrived(const QString &root, const QString &name)
{
    qCDebug(lcApp) << "removable disk" << root << name;
    // The root identifies a disk. A second report of the same root is ignored, so the menu never
    // shows a disk twice, even under another name.
    for (const UdiskInfo_S &d : std::as_const(m_driveList))
        if (d.root == root)
            return;
    UdiskInfo_S info;
    info.root = root;
    info.name = name;
    // A disk without a name is listed by its root. The action is kept in the drive list too, where
    // sCopyToUdisk() finds the root belonging to it.
    info.action = new QAction(plainMenuText(name.isEmpty() ? root : name), this);
    info.action->setData(root);
    m_udiskMenu->addAction(info.action);
    connect(info.action, &QAction::triggered, this, &MainWindow::sCopyToUdisk);
    m_driveList.append(info);
    updateUdiskMenu();
}

void MainWindow::usbDiskRemoved(const QString &root)
{
    bool found = false;
    // Runs backwards because removeAt() moves the later entries forward; counting up would skip
    // the one that follows a removed entry.
    for (int i = m_driveList.size() - 1; i >= 0; --i) {
        if (m_driveList.at(i).root != root)
            continue;
        // Has to come before removeAt(), after which this index no longer refers to the same disk.
        discardAction(m_udiskMenu, m_driveList.at(i).action);
        m_driveList.removeAt(i);
        found = true;
    }
    if (found)
        updateUdiskMenu();
}

void MainWindow::sCopyToUdisk()
{
    // Only a triggered menu entry identifies the disk; a direct call has no sender and does
    // nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // Loops over a copy, because a disk may arrive or leave while the copying runs, and that would
    // change m_driveList under the loop and invalidate the root being passed.
    const QList<UdiskInfo_S> drives = m_driveList;
    for (const UdiskInfo_S &d : drives)
        if (d.action == action)
            emit eSaveToDisk(d.root);
}
