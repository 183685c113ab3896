/*
 * Holds one creator function per dialog kind and uses it to open dialogs for items. setCreator
 * fills a shared table, and open looks the kind up there, builds the dialog, sets it up and shows
 * it. A kind must be registered before open can succeed; otherwise the caller gets nullptr.
 */
#include "items/dialogfactory.h"

#include "items/itemslog.h"
#include "items/nodeui.h"
#include "items/windowplacement.h"

#include <QDialog>

namespace {

DialogFactory::Creator &creatorOf(DialogFactory::Kind kind)
{
    // Built on first use, so registering works even during static initialisation. The index is not
    // checked here; callers test validKind first.
    static DialogFactory::Creator creators[DialogFactory::KindCount];
    return creators[kind];
}

bool validKind(DialogFactory::Kind kind)
{
    return kind >= 0 && kind < DialogFactory::KindCount;
}

} // namespace

void DialogFactory::setCreator(Kind kind, Creator creator)
{
    if (validKind(kind))
        creatorOf(kind) = std::move(creator);
}

bool DialogFactory::hasCreator(Kind kind)
{
    // The range test runs first, so a bad kind never indexes the table.
    return validKind(kind) && bool(creatorOf(kind));
}

QDialog *DialogFactory::open(const Request &request)
{
    if (!hasCreator(request.kind)) {
        qCDebug(lcItems) << "no dialog installed for" << kindName(request.kind);
        return nullptr;
    }
    QDialog *dialog = creatorOf(request.kind)(request);
    if (!dialog) {
        qCDebug(lcItems) << "dialog creator declined" << kindName(request.kind);
        return nullptr;
    }
    // The dialog deletes itself when closed, so a caller must not use the returned pointer after
    // that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), because a modality change has no effect on a window that is already
    // visible.
    dialog->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(dialog, windowplacement::viewOf(request.item));
    dialog->show();
    return dialog;
}

QString DialogFactory::kindName(Kind kind)
{
    switch (kind) {
    case SwitchSettings: return QStringLiteral("switch settings");
    case DimmingSettings: return QStringLiteral("dimming settings");
    case CurtainSettings: return QStringLiteral("curtain settings");
    case SceneSettings: return QStringLiteral("scene settings");
    case CustomSettings: return QStringLiteral("custom telegram settings");
    case CurtainPartSettings: return QStringLiteral("curtain button settings");
    case ThermostatSettings: return QStringLiteral("thermostat settings");
    case AircondictionSettings: return QStringLiteral("air conditioner settings");
    case BgMusicSettings: return QStringLiteral("background music settings");
    case KnxAddressSelect: return QStringLiteral("group address select");
    case Rs485AddressSelect: return QStringLiteral("address select");
    case AirMeterSettings: return QStringLiteral("air meter settings");
    case RgbSettings: return QStringLiteral("RGB settings");
    // Listed instead of a default label, so compilers can warn when a new kind has no name.
    case KindCount: break;
    }
    return QStringLiteral("unknown dialog");
}

void DialogFactory::needUpdate(QObject *receiver)
{
    // The cast gives null for a null receiver or another type, and the request is then dropped.
    if (auto *item = qobject_cast<NodeUI *>(receiver))
        item->sNeedUpdate();
}
