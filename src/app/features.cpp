/*
 * Runs the install functions of the feature folders and gives IconChoiceFactory a creator that
 * builds the icon selection dialog.
 */
#include "app/features.h"

#include "app/iconbtnseldialog.h"
#include "dialogs/installdialogs.h"
#include "dialogs/windowhooks.h"
#include "groupaddr/installaddressdialogs.h"
#include "properties/propertyapply.h"
#include "thermostat/installthermostatdialogs.h"

namespace {

// The settings dialogs choose icons through the shell's icon selection.
QDialog *iconSelection(QWidget *parent, int kind, const Panel_S &panel,
                       const IconChoiceFactory::Chosen &chosen)
{
    // The dialog's constructor takes a non-const reference, which the const panel cannot bind to.
    Panel_S copy = panel;
    auto *dialog = new IconBtnSelDialog(parent, kind, copy);
    // The callback is captured by copy, as the signal comes after this function has returned.
    QObject::connect(dialog, &IconBtnSelDialog::eSaveImage, dialog,
                     [chosen](const QString &path) { chosen(path); });
    return dialog;
}

} // namespace

void installFeatures()
{
    installDialogs();
    installThermostatDialogs();
    installAddressDialogs();
    IconChoiceFactory::setCreator(iconSelection);
    installPropertyEditor();
}
