/*
 * Gives DialogFactory the two creators that answer an address dropped on a control, one for KNX
 * and one for RS485. Each creator checks the request before building anything and returns null
 * when it cannot be bound. installAddressDialogs registers them, so it has to run before the
 * factory is asked for either dialog.
 */
#include "groupaddr/installaddressdialogs.h"

#include "groupaddr/addressbinding.h"
#include "groupaddr/addrselectwid.h"
#include "groupaddr/groupaddrlog.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "items/dialogfactory.h"
#include "model/notifier.h"

#include <QCoreApplication>

namespace {

// A dropped row whose address is not one of the panel's protocol binds
// nothing; the installer is told why, in the words of the address window.
void refuseDrop(bool rs485)
{
    // The texts use the translation context of GroupAddrListAddWidget; changing the context or
    // wording here loses the translations found under it.
    const QString rule = rs485
        ? QCoreApplication::translate("GroupAddrListAddWidget",
                                      "Group address format must be [0...255]/[0...255].")
        : QCoreApplication::translate(
              "GroupAddrListAddWidget",
              "Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).");
    notifier().information(
        nullptr, QCoreApplication::translate("GroupAddrListAddWidget", "Group address format error"),
        rule);
}

QDialog *knxAddressSelect(const DialogFactory::Request &request)
{
    if (!request.item)
        return nullptr;
    // The address is checked before the length, so a row wrong in both gets one message. "0/0/0"
    // stops here.
    if (!GroupAddrSelectDialog::acceptsText(request.text)) {
        qCDebug(lcGroupAddr) << "dropped text is no group address:" << request.text;
        refuseDrop(false);
        return nullptr;
    }
    // Stops a length that no object could take before a dialog opens.
    if (!GroupAddrSelectDialog::knowsLength(request.text)) {
        qCDebug(lcGroupAddr) << "dropped length is none the panel takes:" << request.text;
        GroupAddrSelectDialog::refuseLength(addressbinding::droppedAddress(request.text),
                                            addressbinding::droppedLength(request.text));
        return nullptr;
    }
    // Nothing here keeps or deletes the dialog; the pointer goes to the caller.
    auto *dialog = new GroupAddrSelectDialog(request.item, request.text);
    qCDebug(lcGroupAddr) << "get parent type" << dialog->getParentType();
    return dialog;
}

QDialog *rs485AddressSelect(const DialogFactory::Request &request)
{
    if (!request.item)
        return nullptr;
    // Only the address is tested for RS485; there is no length check as for KNX.
    if (!AddrSelectWid::acceptsText(request.text)) {
        qCDebug(lcGroupAddr) << "dropped text is no RS485 address:" << request.text;
        refuseDrop(true);
        return nullptr;
    }
    return new AddrSelectWid(request.item, request.text);
}

} // namespace

void installAddressDialogs()
{
    DialogFactory::setCreator(DialogFactory::KnxAddressSelect, knxAddressSelect);
    DialogFactory::setCreator(DialogFactory::Rs485AddressSelect, rs485AddressSelect);
}
