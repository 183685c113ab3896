/*
 * Edits two equally long lists of numbers, one for heating and one for cooling, with one spin box
 * for each temperature. The position in a list stands for the temperature, so the order in which
 * the boxes are created is also the order of the values loaded and sent. Ok emits both lists and
 * accepts; Cancel rejects without emitting.
 */
#include "dialogs/temperaturesendvaluesettingdialog.h"

#include "items/wheelfocus.h"
#include "model/fullpagerecords.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Stops at the shorter of the two lists: surplus values are dropped, and boxes without a value
// keep what they show.
void fill(const QList<QSpinBox *> &boxes, const QList<int> &values)
{
    for (int i = 0; i < boxes.size() && i < values.size(); ++i)
        boxes.at(i)->setValue(values.at(i));
}

QList<int> read(const QList<QSpinBox *> &boxes)
{
    QList<int> values;
    for (const QSpinBox *box : boxes)
        values.append(box->value());
    return values;
}

} // namespace

// The parent argument is not passed on, so no Qt parent deletes this dialog; its lifetime is up to
// the code that creates it.
TemperatureSendValueSettingDialog::TemperatureSendValueSettingDialog(QWidget *)
    : QDialog(nullptr)
{
    setWindowTitle(tr("Temperature value setting dialog"));
    wheelfocus::install(this);
    btn_ok = new QPushButton(tr("Ok"), this);
    btn_cancel = new QPushButton(tr("Cancel"), this);

    auto *grid = new QGridLayout(this);
    // Covers rows 0 to 7 and columns 0 to 3, which is why the buttons start in row 8.
    grid->addWidget(createValueWidget(), 0, 0, 8, 4);
    grid->addWidget(btn_ok, 8, 2);
    grid->addWidget(btn_cancel, 8, 3);

    connect(btn_ok, &QPushButton::clicked, this,
            &TemperatureSendValueSettingDialog::sEditSaveAndQuit);
    connect(btn_cancel, &QPushButton::clicked, this,
            &TemperatureSendValueSettingDialog::button_cancel_clicked);
}

TemperatureSendValueSettingDialog::~TemperatureSendValueSettingDialog() = default;

QWidget *TemperatureSendValueSettingDialog::createValueWidget()
{
    auto *widget = new QWidget(this);
    auto *row = new QHBoxLayout(widget);
    const QList<QPair<QString, QList<QSpinBox *> *>> columns = {
        {tr("Heat mode"), &spinbox_heat_list}, {tr("Cool mode"), &spinbox_cool_list}};
    for (const auto &column : columns) {
        auto *group = new QGroupBox(column.first, widget);
        auto *grid = new QGridLayout(group);
        for (int i = 0; i < AcTemperatureCount; ++i) {
            auto *box = new QSpinBox(group);
            box->setRange(0, 255);
            box->setValue(0);
            // Index 0 stands for 16℃, so index 5 is labelled 21℃.
            grid->addWidget(new QLabel(tr("Adapt to %1℃").arg(16 + i), group), i, 0);
            grid->addWidget(box, i, 1);
            column.second->append(box);
        }
        row->addWidget(group);
    }
    return widget;
}

void TemperatureSendValueSettingDialog::setTempValueLists(QList<int> coollist, QList<int> heatlist)
{
    fill(spinbox_heat_list, heatlist);
    fill(spinbox_cool_list, coollist);
}

void TemperatureSendValueSettingDialog::sEditSaveAndQuit()
{
    // The cool list comes first, as in setTempValueLists. Both have the same type, so the compiler
    // would not notice a swap.
    emit sSendTempValueListPara(read(spinbox_cool_list), read(spinbox_heat_list));
    accept();
}

void TemperatureSendValueSettingDialog::button_cancel_clicked()
{
    reject();
}
