#include "thermostat/installthermostatdialogs.h"

#include "items/dialogfactory.h"
#include "items/thermostatui.h"
#include "thermostat/thermostatsettingdialog.h"

namespace {

// A dialog loaded with a copy of the item's record; OK hands the record to the
// item, then asks for the update.
QDialog *thermostatDialog(const DialogFactory::Request &request)
{
    auto *item = qobject_cast<ThermostatUI *>(request.receiver);
    if (!item)
        return nullptr;
    auto *dialog = new ThermostatSettingDialog(nullptr);
    dialog->setParameter(item->m_parameter);
    QObject::connect(dialog, &ThermostatSettingDialog::eSaveParameter, item, &ThermostatUI::sEditSave);
    DialogFactory::connectNeedUpdate(dialog, &ThermostatSettingDialog::eNeedUpdate, request);
    return dialog;
}

} // namespace

void installThermostatDialogs()
{
    DialogFactory::setCreator(DialogFactory::ThermostatSettings, thermostatDialog);
}
