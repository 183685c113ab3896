/*
 * Fills and edits the one General_S record that holds a project's general settings, taking
 * pictures and positions from the PanelParameter singleton. Construction, reset and the static
 * initParameter all end in fillDefaults, so they share one set of values and differ only in the
 * panel they pass. The object keeps its own panel copy beside the record, and setPanel writes both
 * together with the panel-dependent defaults. The current page number is shared state: the two
 * icon slots act on the page last given to setCurrentPageNum, so that call has to come first.
 */
#include "model/generalparameter.h"

#include "model/modellog.h"
#include "model/panelparameter.h"
#include "model/recordpadding.h"

namespace {

// An empty text that is not null, as the project stores it.
QString emptyText()
{
    return QString(0, QChar());
}

// The catalogue's ten button positions, exactly ten of them.
QList<QPointF> cataloguePositions()
{
    QList<QPointF> positions = PanelParameter::getInstance()->getCataloguePositions();
    padList(positions, CatalogueButtonCount, [](int) { return QPointF(0, 0); });
    return positions;
}

} // namespace

// Returned by value, so the caller can edit its copy freely. The numbers that differ from the
// record's neutral 0 are initial_A, initial_B, the first two input types and both result
// behaviours.
Logic_Function GeneralParameter::defaultLogicFunction()
{
    Logic_Function f;
    f.inputs.group_addr_A = emptyText();
    f.inputs.length_A = 0;
    f.inputs.value_A = 0;
    f.inputs.group_addr_B = emptyText();
    f.inputs.length_B = 0;
    f.inputs.value_B = 0;
    f.initial_A = 1;
    f.initial_B = 1;
    f.initial_C = 0;
    f.input_1_type = 1;
    f.input_2_type = 3;
    f.input_3_type = 0;
    f.logic_func_1_2 = 0;
    f.logic_func_3_and_1_2 = 0;
    f.result_true_behaviour = 1;
    f.group_addr_true_o = emptyText();
    f.length_true_o = 0;
    f.value_true_o = 0;
    f.result_false_behaviour = 1;
    f.group_addr_false_o = emptyText();
    f.length_false_o = 0;
    f.value_false_o = 0;
    f.send_condiction = 0;
    f.send_delay = 0;
    return f;
}

GeneralParameter::GeneralParameter(QObject *parent)
    : QObject(parent)
    , m_panel(new Panel_S)
{
    // The panel has to be filled before initParameter, which copies it into the one-key record.
    // These values hold until setPanel brings another panel.
    m_panel->panel_type = 0;
    m_panel->panel_size = QSize(320, 240);
    initParameter();
}

GeneralParameter::~GeneralParameter()
{
    // The panel is owned here: setPanel copies into it and never keeps the caller's pointer.
    delete m_panel;
}

void GeneralParameter::setParameter(General_S para)
{
    // Replaces the whole record but touches neither m_panel nor m_current_page, so a later
    // initParameter writes m_panel over the loaded one-key panel.
    m_general_s = para;
}

void GeneralParameter::initParameter()
{
    fillDefaults(m_general_s, *m_panel);
}

void GeneralParameter::initParameter(General_S &general)
{
    // Static, so there is no m_panel to use; the panel type and size come from the catalogue
    // instead.
    PanelParameter *catalogue = PanelParameter::getInstance();
    Panel_S panel;
    panel.panel_type = catalogue->getPanelType();
    panel.panel_size = catalogue->getPanelSize();
    fillDefaults(general, panel);
}

// Writes into a record that may already be in use. What it does not assign keeps its old value,
// for example general_485.verify, which setPanel sets itself.
void GeneralParameter::fillDefaults(General_S &general, const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    GeneralCommon_S &g = general.general;

    g.long_click_time = 10;
    g.general_backgound = catalogue->getDefaultMainBg();
    g.screen_saver.enable = 1;
    g.screen_saver.interval_time = 60;
    g.screen_saver.light_level = 100;
    g.screen_saver.saver_mode = 1;
    g.interval_period = 2;
    g.font_color = QStringLiteral("#ffffff");
    g.beeper_flag = 1;
    g.language_option = -1;
    // Panel texts: shown on the panel as they stand, never translated.
    g.language.scene_str = QStringLiteral("save scene ?");
    g.language.update_str = QStringLiteral("Update data now ?");
    g.language.dimming_str = QStringLiteral("Current Brightness Value:");
    g.language.fanspeed_str = QStringLiteral("Current Fan Speed Value:");
    g.language.temperature_str = QStringLiteral("Setpoint Temperature:");
    g.language.time_setup_str = QStringLiteral("Time Setup");
    g.language.time_switch_str = QStringLiteral("Time Switch");
    g.timeswitch_flag = 1;

    CataloguePage_485 &page = g.general_485.catalogue_page;
    g.general_485.baud_rate = 9600;
    page.pageBg = catalogue->getDefaultOnekeyBg();
    page.icon_pos_l = cataloguePositions();
    // A fresh record already has ten empty icon slots, so appending without this clear would leave
    // twenty entries.
    page.icon_l.clear();
    for (int i = 0; i < CatalogueButtonCount; ++i)
        page.icon_l.append(catalogue->getDefaultCatalogueIcon());

    g.page_num = 0;
    g.obj_time_length = 6;
    g.obj_date_length = 6;
    g.operation_enable = 0;
    g.operation_time = 20;
    g.password_enable = 0;
    g.password_type = 0;
    g.password_str = emptyText();
    g.logic_enable = 0;
    // Assigning a one-element list drops the logic functions the record held before.
    g.logic_function_l = {defaultLogicFunction()};
    g.temp_sensor_type = 0;
    g.temp_sensor_correction = 0;
    g.temp_group_addr = emptyText();
    g.temp_is_send_to_bus = 0;
    g.temp_send_period = 30;

    Onekey_S &onekey = general.onekey;
    onekey.panel = panel;
    onekey.length = 4;
    onekey.GroupAddr = emptyText();
    onekey.enable_flag = 1;
    onekey.icon = catalogue->getDefaultOnekeyIcon();
    onekey.onekey_backgound = catalogue->getDefaultOnekeyBg();
    onekey.pos = catalogue->getOnekeyDefaultPos();

    // One part from 00:00 to 23:59 with scene 0 replaces whatever parts the record had.
    TimeInfo part;
    part.startTime = QTime(0, 0, 0, 0);
    part.endTime = QTime(23, 59, 0, 0);
    part.sceneNumber = 0;
    part.sceneName = QString();
    general.time_info_l = {part};

    DataTimeswitchStru &ts = general.timeswitch_data;
    ts.switch_mode = 0;
    ts.node_l.clear();
    ts.Mon_enable = ts.Tue_enable = ts.Wed_enable = ts.Thu_enable = 1;
    ts.Fri_enable = ts.Sat_enable = ts.Sun_enable = 1;
}

void GeneralParameter::resetParameter()
{
    // A new project starts from a fresh record: the fields the defaults leave
    // alone (time and date addresses, one-key name and header, ...) must not
    // carry over from the project before.
    m_general_s = General_S();
    // The panel survives the reset, since m_panel is outside the record and is copied into it
    // again here.
    initParameter();
}

void GeneralParameter::setPanel(Panel_S *panel)
{
    // A null panel changes nothing, not even the current page.
    if (!panel)
        return;
    PanelParameter *catalogue = PanelParameter::getInstance();
    m_current_page = 0;
    *m_panel = *panel;
    m_general_s.onekey.panel = *panel;

    m_general_s.general.general_backgound = catalogue->getDefaultMainBg();
    m_general_s.onekey.onekey_backgound = catalogue->getDefaultOnekeyBg();
    m_general_s.onekey.icon = catalogue->getDefaultOnekeyIcon();
    m_general_s.onekey.pos = catalogue->getOnekeyDefaultPos();

    General485_S &rs485 = m_general_s.general.general_485;
    rs485.baud_rate = 9600;
    rs485.verify = 0;

    // A shorter list (from a loaded record) first grows to the ten buttons.
    QStringList &icons = rs485.catalogue_page.icon_l;
    while (icons.size() < CatalogueButtonCount)
        icons.append(QString());
    // Only the first ten entries are overwritten. With a loaded list of four icons, six are
    // appended above and all ten become the default; in a list of twelve, the last two stay.
    for (int i = 0; i < CatalogueButtonCount; ++i)
        icons[i] = catalogue->getDefaultCatalogueIcon();
    rs485.catalogue_page.icon_pos_l = cataloguePositions();
}

void GeneralParameter::pageAdd()
{
    // Only the page count changes here; moving the icons along with their pages is left to
    // rearrangeCataloguePages.
    ++m_general_s.general.page_num;
}

void GeneralParameter::pageDelete()
{
    --m_general_s.general.page_num;
}

void GeneralParameter::setCurrentPageNum(int num)
{
    // Stored without a range check, so code that indexes the icon list with it has to check first.
    m_current_page = num;
}

void GeneralParameter::setGeneralCataloguePageIcon(QString icon)
{
    qCDebug(lcModel) << "catalogue icon" << icon << "for page" << m_current_page;
    QStringList &icons = m_general_s.general.general_485.catalogue_page.icon_l;
    // A page beyond the list (a shorter loaded list) leaves the list as it is.
    if (m_current_page < 0 || m_current_page >= icons.size())
        return;
    icons[m_current_page] = PanelParameter::getInstance()->getCatalogueIconPath(icon);
}

void GeneralParameter::clearGeneralCataloguePageIcon(QString icon)
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    QStringList &icons = m_general_s.general.general_485.catalogue_page.icon_l;
    // The list holds paths, so the icon is turned into its path before comparing. A different path
    // means another icon was set meanwhile, and that one stays.
    if (catalogueIcon(m_general_s.general.general_485.catalogue_page, m_current_page)
        == catalogue->getCatalogueIconPath(icon))
        icons[m_current_page] = catalogue->getDefaultCatalogueIcon();
}

void GeneralParameter::rearrangeCataloguePages(const QList<int> &previousRows, int previousCount)
{
    CataloguePage_485 &page = m_general_s.general.general_485.catalogue_page;
    // Reads must come from a copy. Swapping two pages with previousRows {1, 0} would otherwise
    // give entry 1 the value just written to entry 0, and one icon would be lost.
    const QStringList before = page.icon_l;
    const QString fallback = PanelParameter::getInstance()->getDefaultCatalogueIcon();
    // The list keeps its length. With icons a, b, c, d, previousRows {0, 2} and previousCount 3,
    // the result is a, c, default, d.
    for (int i = 0; i < before.size(); ++i) {
        if (i < previousRows.size()) {
            const int from = previousRows.at(i);
            // A row outside the old list, such as -1, has no icon to bring along and gets the
            // default.
            page.icon_l[i] = isValidIndex(before, from) ? before.at(from) : fallback;
        } else if (i < previousCount) {
            page.icon_l[i] = fallback;
        }
    }
}
