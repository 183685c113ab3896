#pragma once

#include "model/panelrecords.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <limits>

class QSqlQuery;

// A named sub-button or sub-page of a control entry.
struct ControlUIPart_S
{
    QSize size;
    QList<QPointF> positions;
    QString name;
};

// One row of a control table: one control type of the current panel model.
struct ControlUISetting_S
{
    QString name;          // "<key>/<Chinese>/<German>"
    QSize size;            // default item size
    QString imageDir;      // without trailing "/"
    QString paletteIcon;
    int imageCount = 0;
    int dragFlag = 0;      // non-zero: no layout-slot highlight while dragged
    QPointF defaultPos;    // of a full-page control
    int visible = 0;       // 0 hides the control in the palette
    int hasParts = 0;
    QList<ControlUIPart_S> parts;
};

struct PanelModel_S
{
    QString name;
    int type = 0;
    QSize size;            // (-1, -1) until a row of the panel's size is read
    QList<ControlUISetting_S> controls;
};

// All models, one element per distinct type code, in the order first met.
struct PanelModels_S
{
    QList<QSize> sizes;
    QList<int> types;
    QStringList names;
};

struct PanelLayout_S
{
    QStringList names;       // "rows*columns"
    int count = 1;           // names + the free layout
    QList<int> slotCounts;
    QStringList positions;   // per layout: "x/y,x/y,..."
};

// Values of the knx_project, rs485_project and generalSetting rows of the panel's size.
struct PanelSetting_S
{
    // knx_project
    QPointF onekeyPos;           // col 4
    QString onekeyIconDir;       // col 5
    int onekeyIconCount = 0;     // col 6
    QString knxMainBgDir;        // col 7
    int knxMainBgCount = 0;      // col 8
    QString knxOnekeyBgDir;      // col 9
    int knxOnekeyBgCount = 0;    // col 10

    // rs485_project
    QSize catalogueIconSize;     // col 3
    QString catalogueBgDir;      // col 4
    QList<QPointF> cataloguePositions; // cols 5..14 of every matching row
    QPointF nextArrowPos;        // col 15
    QPointF formerArrowPos;      // col 16
    QString cataloguePageSplit;  // col 19, "N/n1/n2..."
    QString catalogueIconDir;    // col 20
    QString rs485MainBgDir;      // col 26
    int rs485MainBgCount = 0;    // col 27
    QString rs485OnekeyBgDir;    // col 28
    int rs485OnekeyBgCount = 0;  // col 29

    // generalSetting
    QSize itemSize;              // col 4
    QPointF pageIndexPos;        // col 5
    QSize pageIndexBoxSize;      // col 6
    QPointF headerNamePos;       // col 7
    QPointF headerTimePos;       // col 8
    QPointF onekeyHeaderNamePos; // col 9
    QPointF onekeyHeaderTimePos; // col 10
    QPointF onekeyHeaderSetPos;  // col 11
    QPointF onekeyBottomPos;     // col 12
    int headerFontSize = 0;      // col 13
    int headerHeight = 0;        // col 14
    int labelHeight = 0;         // col 15
    QString pageBottomDir;       // col 18
    QString headerSettingDir;    // col 19
};

// Read-only catalogue of panel models, geometry, layouts and control defaults,
// loaded from "setting.db" for the current panel.
class PanelParameter : public QObject
{
    Q_OBJECT
public:
    // Bounds of the values that size something. A panel side beyond
    // MaxPanelSide is no model; sizes, font size and heights lie within the
    // panel; an image count names at most the built-in numbers 0..99.
    static constexpr int MaxPanelSide = 4096;
    static constexpr int MaxImageCount = 100;

    static PanelParameter *getInstance();

    // Where the catalogue is read from: the path set here, else the environment
    // variable PANEL_SETTING_DB, else "setting.db" beside the program.
    static void setCataloguePath(const QString &path);
    static QString cataloguePath();
    // Tests: forget the singleton so the next getInstance starts afresh.
    static void resetInstance();
    // Name of the connection the catalogue uses while it reads.
    static QString connectionName();
    // How often the catalogue file has been read in this process.
    static int fileReads();

    // Makes the panel current and reads its values, unless the same panel was
    // last read from the same, unchanged file.
    void setPanel(int type, int width, int height);
    void setPanel(const Panel_S &panel);
    // Reads the catalogue for the current panel; a file that is missing, no
    // regular file (never opened then) or no database is said in a message.
    void loadSetting();
    // True when the last loadSetting read the file.
    bool isLoaded() const { return !m_loadedStamp.isEmpty(); }

    static QPointF parsePointF(const QString &text);
    static QSize parseSize(const QString &text);
    static QList<ControlUIPart_S> parseParts(const QString &names, const QString &sizes,
                                             const QString &positions);

    // Panel, zoom factors, fixed counts
    QSize getPanelSize() const { return m_panelSize; }
    int getPanelType() const { return m_panelType; }
    void setScaleX(double factor) { m_scaleX = factor; }
    double getScaleX() const { return m_scaleX; }
    void setScaleY(double factor) { m_scaleY = factor; }
    double getScaleY() const { return m_scaleY; }
    int getCustomTelegramCount() const { return m_customTelegramCount; }

    // Page geometry
    QSize getItemSize() const { return m_setting.itemSize; }
    QSize addTextHeight(QSize size) const;
    QPointF getPageIndexPos() const { return m_setting.pageIndexPos; }
    QSize getPageIndexBoxSize() const { return m_setting.pageIndexBoxSize; }
    QPointF getHeaderNamePos() const { return m_setting.headerNamePos; }
    QPointF getHeaderTimePos() const { return m_setting.headerTimePos; }
    QPointF getOnekeyHeaderNamePos() const { return m_setting.onekeyHeaderNamePos; }
    QPointF getOnekeyHeaderTimePos() const { return m_setting.onekeyHeaderTimePos; }
    QPointF getOnekeyHeaderSetPos() const { return m_setting.onekeyHeaderSetPos; }
    QPointF getOnekeyBottomPos() const { return m_setting.onekeyBottomPos; }
    int getHeaderFontSize() const { return m_setting.headerFontSize; }
    int getHeaderHeight() const { return m_setting.headerHeight; }
    QString getPageBottomImage() const;
    QString getHeaderSettingImage() const;

    // RS485 catalogue page and page arrows
    QSize getCatalogueIconSize() const { return m_setting.catalogueIconSize; }
    QString getCatalogueBgDir() const { return m_setting.catalogueBgDir; }
    QList<QPointF> getCataloguePositions() const { return m_setting.cataloguePositions; }
    QPointF getNextArrowPos() const { return m_setting.nextArrowPos; }
    QPointF getFormerArrowPos() const { return m_setting.formerArrowPos; }
    QString getCataloguePageSplit() const { return m_setting.cataloguePageSplit; }
    QString getCatalogueLayout() const { return m_setting.cataloguePageSplit; }
    QString getDefaultCatalogueIcon() const;
    QString getCatalogueIconPath(const QString &name) const;

    // Backgrounds and the one-key button
    QPointF getOnekeyDefaultPos() const { return m_setting.onekeyPos; }
    QString getOnekeyIconDir() const { return m_setting.onekeyIconDir; }
    QString getDefaultOnekeyIcon() const;
    QString getOnekeyBgDir() const;
    QString getDefaultOnekeyBg() const;
    QString getMainBgDir() const;
    QString getDefaultMainBg() const;

    // Layouts of the panel's size
    QStringList getLayoutNames() const { return m_layout.names; }
    int getLayoutCount() const { return m_layout.count; }
    QList<int> getLayoutSlotCounts() const { return m_layout.slotCounts; }
    QStringList getLayoutPositions() const { return m_layout.positions; }
    // Width a control's label may take without reaching a neighbouring
    // slot's label or the panel's edge on any grid layout: the narrowest gap
    // to the next slot of a row and twice the distance of a slot's centre to
    // the nearer side. Unbounded (INT_MAX) without grid layouts.
    int getLabelWidth() const { return m_labelWidth; }

    // Panel models
    PanelModels_S getPanelModels() const { return m_models; }
    QStringList getModelNameList() const;
    bool hasRs485Model(int width, int height) const;
    PanelModel_S getCurrentModel() const { return m_currentModel; }

    // Control entries
    QSize getControlSizeByName(const QString &key) const;
    QSize getBgMusicSize() const { return getControlSizeByName(QStringLiteral("bgMusic")); }
    QSize getAircondictionSize() const { return getControlSizeByName(QStringLiteral("aircondiction")); }
    QSize getAirMeterSize() const { return getControlSizeByName(QStringLiteral("airMeter")); }
    QSize getHvacSize() const { return getControlSizeByName(QStringLiteral("HVAC")); }
    QPointF getControlPosByName(const QString &key) const;
    QPointF getAirMeterPos() const { return getControlPosByName(QStringLiteral("airMeter")); }
    QPointF getBgMusicPos() const { return getControlPosByName(QStringLiteral("bgMusic")); }
    QPointF getRgbPos() const { return getControlPosByName(QStringLiteral("RGB")); }
    QPointF getAircondictionPos() const { return getControlPosByName(QStringLiteral("aircondiction")); }
    QPointF getHvacPos() const { return getControlPosByName(QStringLiteral("HVAC")); }

    // Sub-buttons and sub-pages
    QPointF getCurtainOpenPos(int index) const;
    QPointF getCurtainClosePos(int index) const;
    QPointF getCurtainStopPos() const;
    QPointF getCurtainBackPos() const;
    QSize getCurtainBackSize() const;
    QPointF getBgMusicSecondPos() const;
    QSize getBgMusicSecondSize() const;

    // Default images of the controls
    QString getDefaultSwitchIcon() const { return defaultIconByKey(QStringLiteral("switch")); }
    QString getDefaultDimmingIcon() const { return defaultIconByKey(QStringLiteral("dimming")); }
    QString getDefaultSceneIcon() const { return defaultIconByKey(QStringLiteral("scene")); }
    QString getDefaultCustomizeIcon() const { return defaultIconByKey(QStringLiteral("customize")); }
    QString getDefaultHvacIcon() const { return defaultIconByKey(QStringLiteral("HVAC")); }
    QString getDefaultAircondictionIcon() const { return defaultIconByKey(QStringLiteral("aircondiction")); }
    QString getDefaultBgMusicIcon() const { return defaultIconByKey(QStringLiteral("bgMusic")); }
    QString getDefaultAirMeterIcon() const { return defaultIconByKey(QStringLiteral("airMeter")); }
    QString getDefaultIconByName(const QString &key) const;
    QString getDefaultCurtainIcon() const { return curtainImage(QStringLiteral("/0.png")); }
    QString getDefaultCurtainOpenIcon() const { return curtainImage(QStringLiteral("/o_0.png")); }
    QString getDefaultCurtainCloseIcon() const { return curtainImage(QStringLiteral("/c_0.png")); }
    QString getDefaultCurtainStopIcon() const { return curtainImage(QStringLiteral("/s_0.png")); }
    QString getDefaultCurtainBackIcon() const { return curtainImage(QStringLiteral("/back.png")); }
    QString getCurtainPageBg() const { return curtainImage(QStringLiteral("/bg.png")); }
    QString getBgMusicSecondImage() const;

    // Images by kind
    QString getImageDir(const QString &kind) const;
    QString getImagePath(const QString &kind, int n) const;
    int getImageCount(const QString &kind) const;

private:
    PanelParameter();
    bool isRs485() const { return isRs485PanelType(m_panelType); }

    void readKnxProject(QSqlQuery &query);
    void readRs485Project(QSqlQuery &query);
    void readGeneralSetting(QSqlQuery &query);
    void readLayouts(QSqlQuery &query);
    void readControls(QSqlQuery &query, bool first);
    bool rowMatchesPanel(const QSqlQuery &query) const;
    // Brings every value that sizes an image, a grid or a list within its bound.
    void boundValues();

    // First entry whose name contains key / whose first name element equals key.
    const ControlUISetting_S *entryContaining(const QString &key) const;
    const ControlUISetting_S *entryKeyed(const QString &key) const;
    const ControlUIPart_S *findPart(const QString &entryKey, const QString &partName) const;
    QPointF partPos(const QString &entryKey, const QString &partName, int index) const;
    QString defaultIconByKey(const QString &key) const;
    QString curtainImage(const QString &file) const;

    int m_panelType = 0;
    QSize m_panelSize{320, 240};
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    int m_customTelegramCount = 6;
    PanelSetting_S m_setting;
    PanelLayout_S m_layout;
    int m_labelWidth = std::numeric_limits<int>::max();
    PanelModel_S m_currentModel;
    PanelModels_S m_models;
    // The file last read in full for the current panel; empty until then.
    QString m_loadedStamp;
};
