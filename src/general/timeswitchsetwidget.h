#pragma once

#include "model/generalrecords.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The "Time switch" page of the KNX general settings: the start state of
// each weekday, and the button that opens the time switch editor for the
// mode and the telegram rows.
class TimeswitchSetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeswitchSetWidget(QWidget *parent = nullptr);
    ~TimeswitchSetWidget() override;

    // Takes the whole record (mode, rows and weekday flags).
    void importParameter(const DataTimeswitchStru *data);
    // The page's record with the weekday flags as selected; valid as long as the page.
    DataTimeswitchStru *getTimeswitchData();

    // The weekday selector of a row label ("SUN" ... "SAT"), or nullptr.
    QComboBox *weekdayBox(const QString &day) const;

public slots:
    void sSettingPageShow();
    void sOverViewPageShow();
    void sSaveTimeswitchData(DataTimeswitchStru *data_stru);

private:
    struct WeekdayRow {
        const char *day;                 // row label, untranslated
        int DataTimeswitchStru::*flag;
        QLabel *label = nullptr;
        QComboBox *box = nullptr;
    };

    QVBoxLayout *m_mainLayout;
    QGroupBox *m_typeGroup;
    QGroupBox *m_initialGroup;
    QLabel *m_settingLabel;
    QPushButton *m_settingButton;
    QLabel *m_overviewLabel;
    QPushButton *m_overviewButton;
    QList<WeekdayRow> m_weekdays;
    DataTimeswitchStru m_data;
};
