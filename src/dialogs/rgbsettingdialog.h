#pragma once

// Settings dialog of the RGB light: name, object type (three single objects
// or one RGB object), white channel, and the ten group addresses, of which
// only the rows the object type and white channel use are shown. Saving
// checks all ten, shown or not.

#include "dialogs/mysettingwidget.h"
#include "model/fullpagerecords.h"

#include <QList>

class QComboBox;

class RgbSettingDialog : public MySettingWidget
{
    Q_OBJECT
public:
    // Rows of the "RGB Setting" group.
    enum Row {
        RowObjectType = 0,
        RowRSet = 1,
        RowGSet = 2,
        RowBSet = 3,
        RowRFeedback = 4,
        RowGFeedback = 5,
        RowBFeedback = 6,
        RowOneSet = 7,
        RowOneStatus = 8,
        RowWhiteEnable = 9,
        RowWhiteSet = 10,
        RowWhiteFeedback = 11,
        RowCount = 12
    };

    RgbSettingDialog(QWidget *parent, Panel_S panel);

    void setParameter(Rgb_knx record);

    // The label and the input of a row.
    QLabel *rowLabel(int row) const { return m_rowLabels.value(row); }
    QWidget *rowField(int row) const { return m_rowFields.value(row); }

    QLabel *label_obj_type = nullptr;
    QLabel *label_one_set = nullptr;
    QLabel *label_one_status = nullptr;
    QLabel *label_white_enable = nullptr;
    QLabel *label_white_set = nullptr;
    QLabel *label_white_status = nullptr;
    QLabel *label_r_set = nullptr;
    QLabel *label_g_set = nullptr;
    QLabel *label_b_set = nullptr;
    QLabel *label_r_status = nullptr;
    QLabel *label_g_status = nullptr;
    QLabel *label_b_status = nullptr;
    QComboBox *combobox_obj_type = nullptr;
    QComboBox *combobox_white = nullptr;
    QLineEdit *lineedit_one_set = nullptr;
    QLineEdit *lineedit_one_status = nullptr;
    QLineEdit *lineedit_white_set = nullptr;
    QLineEdit *lineedit_white_status = nullptr;
    QLineEdit *lineedit_r_set = nullptr;
    QLineEdit *lineedit_g_set = nullptr;
    QLineEdit *lineedit_b_set = nullptr;
    QLineEdit *lineedit_r_status = nullptr;
    QLineEdit *lineedit_g_status = nullptr;
    QLineEdit *lineedit_b_status = nullptr;
    Rgb_knx m_parameter;

signals:
    void eSaveSwitchParameter(Rgb_knx stru);

public slots:
    void sEditSaveAndQuit();
    void sCombobox_index_changed(int index);

private:
    QWidget *createRgbSettingWidget();
    void showRows(int first, int last, bool shown);

    QList<QLabel *> m_rowLabels;
    QList<QWidget *> m_rowFields;
};
