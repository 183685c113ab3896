#include "groupaddr/installaddressdialogs.h"

#include "groupaddr/addrselectwid.h"
#include "groupaddr/groupaddrlog.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "items/dialogfactory.h"

namespace {

QDialog *knxAddressSelect(const DialogFactory::Request &request)
{
    if (!request.item || !GroupAddrSelectDialog::acceptsText(request.text)) {
        qCDebug(lcGroupAddr) << "dropped text is no group address:" << request.text;
        return nullptr;
    }
    auto *dialog = new GroupAddrSelectDialog(request.item, request.text);
    qCDebug(lcGroupAddr) << "get parent type" << dialog->getParentType();
    return dialog;
}

QDialog *rs485AddressSelect(const DialogFactory::Request &request)
{
    if (!request.item || !AddrSelectWid::acceptsText(request.text)) {
        qCDebug(lcGroupAddr) << "dropped text is no RS485 address:" << request.text;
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
