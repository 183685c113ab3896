#pragma once

// Records of the panel's general settings, the one-key scene, the scene
// times, the time switch and the logic functions. The values of a new
// project are set by the general-settings holder; here every member starts
// neutral (0 / empty), except that the catalogue page always has its ten
// icon and position slots.

#include "model/panelrecords.h"

struct ScreenSaver_S
{
    int enable = 0;
    int interval_time = 0;               // seconds
    int light_level = 0;                 // percent
    int saver_mode = 0;
};

// The seven prompts the panel shows.
struct Language_S
{
    QString scene_str;
    QString update_str;
    QString dimming_str;
    QString fanspeed_str;
    QString temperature_str;
    QString time_setup_str;
    QString time_switch_str;
};

constexpr int CatalogueButtonCount = 10;

// The RS485 quick-navigation catalogue page.
struct CataloguePage_485
{
    Panel_S panel;
    QString pageBg;
    QList<QPointF> icon_pos_l = QList<QPointF>(CatalogueButtonCount);
    int page_num = 0;                    // not stored
    QStringList icon_l = QStringList(CatalogueButtonCount, QString());
};

// One catalogue button's changed icon set; never stored.
struct CataloguePage_Icon
{
    int icon_index = 0;                  // 0-based button
    QStringList icon_set;
};

struct General485_S
{
    int baud_rate = 0;
    int verify = 0;                      // 0 CRC, 1 XOR, 2 Modbus RTU CRC
    CataloguePage_485 catalogue_page;
};

struct LogicInput_S
{
    QString group_addr_A;
    int length_A = 0;
    int value_A = 0;
    QString group_addr_B;
    int length_B = 0;
    int value_B = 0;
};

struct Logic_Function
{
    LogicInput_S inputs;
    int initial_A = 0;
    int initial_B = 0;
    int initial_C = 0;
    int input_1_type = 0;
    int input_2_type = 0;
    int input_3_type = 0;
    int logic_func_1_2 = 0;
    int logic_func_3_and_1_2 = 0;
    int result_true_behaviour = 0;
    QString group_addr_true_o;
    int length_true_o = 0;
    int value_true_o = 0;
    int result_false_behaviour = 0;
    QString group_addr_false_o;
    int length_false_o = 0;
    int value_false_o = 0;
    int send_condiction = 0;
    int send_delay = 0;                  // seconds
};

struct GeneralCommon_S
{
    int long_click_time = 0;             // tenths of a second
    QString general_backgound;
    ScreenSaver_S screen_saver;
    int interval_period = 0;             // tenths of a second
    QString font_color;
    int beeper_flag = 0;
    int language_option = 0;             // -1: the tool's own interface language
    Language_S language;
    int timeswitch_flag = 0;
    General485_S general_485;
    int page_num = 0;                    // pages of the project
    int obj_time_length = 0;
    QString obj_time_addr;
    int obj_date_length = 0;
    QString obj_date_addr;
    int operation_enable = 0;
    int operation_time = 0;              // seconds
    int password_enable = 0;
    int password_type = 0;
    QString password_str;
    int logic_enable = 0;
    QList<Logic_Function> logic_function_l;
    int temp_sensor_type = 0;
    int temp_sensor_correction = 0;
    QString temp_group_addr;
    int temp_is_send_to_bus = 0;
    int temp_send_period = 0;            // seconds
};

// The one-key intelligent scene.
struct Onekey_S
{
    Panel_S panel;
    QString name;
    int length = 0;
    QString GroupAddr;
    QString PageHeader;
    int enable_flag = 0;
    QString icon;
    QString onekey_backgound;
    QPointF pos;
};

// One part of the day with the scene the one-key button recalls in it.
struct TimeInfo
{
    QTime startTime;
    QTime endTime;
    int sceneNumber = 0;
    QString sceneName;
};

// One timed telegram of the time switch.
struct TimeswitchListNode_S
{
    int send_day = 0;
    QString send_time;                   // "hh:mm"
    QString name;
    QString addr;
    int length = 0;
    int value = 0;
    int interval_time = 0;               // tenths of a second
};

// One telegram of a time point as the time-switch editors pass it; never stored.
struct TimeswitchDataNode
{
    QString name;
    QString addr;
    int length = 0;
    int value = 0;
    int interval_time = 0;
};

struct DataTimeswitchStru
{
    int switch_mode = 0;                 // 0 week mode, 1 day mode
    QList<TimeswitchListNode_S> node_l;
    int Mon_enable = 0;
    int Tue_enable = 0;
    int Wed_enable = 0;
    int Thu_enable = 0;
    int Fri_enable = 0;
    int Sat_enable = 0;
    int Sun_enable = 0;
};

struct General_S
{
    GeneralCommon_S general;
    Onekey_S onekey;
    QList<TimeInfo> time_info_l;
    DataTimeswitchStru timeswitch_data;
};
