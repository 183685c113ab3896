#pragma once

// Settings dialog of the air-quality meter: the number of meter pages in use
// (1 to 4), and on each page the air-quality address and four function
// objects, each with its function and address; every length is "2 Byte".
// Lowering the page count hides pages without clearing them. Saving checks
// and stores only the pages in use.

#include "dialogs/mysettingwidget.h"
#include "model/fullpagerecords.h"

#include <QList>

class QComboBox;
class QTabWidget;
class QValidator;

class AirMeterSettingDialog : public MySettingWidget
{
    Q_OBJECT
public:
    // Objects on one meter page: the air quality, then functions 1 to 4.
    static constexpr int ObjectsPerPage = 1 + AirMeterFuncCount;

    AirMeterSettingDialog(QWidget *parent, Panel_S panel);

    void setParameter(AirMeter_S record);

    // Widgets of page p (0..3), object o (0 air quality, 1..4 functions).
    QLineEdit *addressField(int page, int object) const;
    QComboBox *lengthBox(int page, int object) const;
    // Function box of page p (0..3), function f (0..3).
    QComboBox *functionBox(int page, int function) const;

    AirMeter_S m_parameter;
    QTabWidget *tab_pages = nullptr;
    QList<QWidget *> page_widgets;           // "Page1" .. "Page4"
    QLabel *label_page_num = nullptr;
    QSpinBox *spinbox_page_num = nullptr;
    QList<QComboBox *> combobox_function;    // page by page, functions 1 to 4
    QList<QLineEdit *> lineedit_addr;        // page by page, air quality then functions
    QList<QComboBox *> combobox_length;      // as the addresses

signals:
    void eSaveAirMeterParameter(AirMeter_S stru);

public slots:
    void sBtnIconClicked();
    void sEditSaveAndQuit();
    void PageNumChanged(int num);

private:
    QWidget *createTelegramWidget();
    QWidget *createPage(QValidator *validator);
    // Loads meter page p (0..3) from its entry.
    void loadPage(int page, const AirMeterPage_S &entry);
    // Writes meter page p (0..3) into its entry.
    void storePage(int page, AirMeterPage_S &entry) const;
};
