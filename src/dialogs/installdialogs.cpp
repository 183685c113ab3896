/*
 * Builds the settings dialog that belongs to a control on the page and connects it back to that
 * control. A creator receives a request, casts its receiver to the item class it serves, builds
 * the dialog, loads the item's current values and connects the save signal to the item's
 * sEditSave(). It returns the dialog without showing it, or null when the receiver does not fit.
 * installDialogs() hands these creators to DialogFactory and those of the telegram windows to
 * TelegramWindowFactory, so the code that opens a dialog needs no dialog class.
 */
#include "dialogs/installdialogs.h"

#include "dialogs/aircondictionsettingdialog.h"
#include "dialogs/aircondictionsettingdialog_knx.h"
#include "dialogs/airmetersettingdialog.h"
#include "dialogs/bgmusicsettingdialog.h"
#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/rgbsettingdialog.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "dialogs/windowhooks.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dialogfactory.h"
#include "items/dimmingui.h"
#include "items/placeholder.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/secondui.h"
#include "items/switchui.h"
#include "rs485/messageshow.h"

namespace {

using Request = DialogFactory::Request;

// The icon button shows the kind's default, marked, for a picture that
// cannot be read, as the page does.
void standInFor(MySettingWidget *dialog, const QGraphicsItem *item)
{
    // type() is the QGraphicsItem type number of the item and selects the default picture. The
    // item must not be null, so the creators cast and check first.
    dialog->setIconStandIn(placeholder::defaultPicture(item->type()));
}

QDialog *switchDialog(const Request &r)
{
    // qobject_cast gives null for a null receiver as well as for one of another class, so the
    // creator leaves before anything is allocated.
    auto *item = qobject_cast<SwitchUI *>(r.receiver);
    if (!item)
        return nullptr;
    // Pointers to two sibling classes have no common type for the conditional operator; casting
    // one branch to the base lets the other convert to it.
    SwitchSetWid *dialog = r.rs485 ? static_cast<SwitchSetWid *>(new SwitchSetWid_Rs485(nullptr))
                                   : new SwitchSetWid_Knx(nullptr);
    standInFor(dialog, item);
    dialog->mSetParameter(item->m_parameter);
    // With the item as receiver, Qt drops the connection if the item is deleted while the dialog
    // is open. The signal belongs to the base class, so one connect serves both protocols.
    QObject::connect(dialog, &SwitchSetWid::eSaveSwitchParameter, item, &SwitchUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *dimmingDialog(const Request &r)
{
    auto *item = qobject_cast<DimmingUI *>(r.receiver);
    if (!item)
        return nullptr;
    // Points into the item's record. The DimmingSetWid constructor copies the panel, so the
    // pointer is not kept.
    const Panel_S *panel = &item->m_parameter.panel;
    DimmingSetWid *dialog = r.rs485
        ? static_cast<DimmingSetWid *>(new DimmingSetWid_Rs485(nullptr, panel))
        : new DimmingSetWid_Knx(nullptr, panel);
    standInFor(dialog, item);
    // A virtual call that fills the widgets of whichever protocol dialog was built above.
    dialog->mSetParameter(item->m_parameter);
    QObject::connect(dialog, &DimmingSetWid::eSaveSwitchParameter, item, &DimmingUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *curtainDialog(const Request &r)
{
    auto *item = qobject_cast<CurtainUI *>(r.receiver);
    if (!item)
        return nullptr;
    // r.rs485 is not read here: the same class is built in either case and is given the item's
    // panel.
    auto *dialog = new CurtainSetWid(nullptr, item->m_parameter.panel);
    standInFor(dialog, item);
    dialog->setParameter(item->m_parameter);
    QObject::connect(dialog, &CurtainSetWid::eSaveSwitchParameter, item, &CurtainUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *sceneDialog(const Request &r)
{
    auto *item = qobject_cast<SceneUI *>(r.receiver);
    if (!item)
        return nullptr;
    // As for the curtain, one class is built whatever r.rs485 says.
    auto *dialog = new SceneSetWid(nullptr, item->m_parameter.panel);
    standInFor(dialog, item);
    dialog->setParameter(item->m_parameter);
    QObject::connect(dialog, &SceneSetWid::eSaveSwitchParameter, item, &SceneUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *customDialog(const Request &r)
{
    auto *item = qobject_cast<CustomUI *>(r.receiver);
    if (!item)
        return nullptr;
    // Refers to the panel inside the item's own record and is used only for the constructor calls
    // below.
    const Panel_S &panel = item->m_parameter.panel;
    CustomSetWid *dialog = r.rs485
        ? static_cast<CustomSetWid *>(new CustomSettingDialog_RS485(panel))
        : new CustomSettingDialog_Knx(panel);
    standInFor(dialog, item);
    dialog->mSetParameter(item->m_parameter);
    QObject::connect(dialog, &CustomSetWid::eSaveSwitchParameter, item, &CustomUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *curtainPartDialog(const Request &r)
{
    // Parts 0 to 3 are accepted. A request with part 4 or -1 ends here, before a dialog exists
    // that would have to be deleted.
    if (r.part < 0 || r.part > 3)
        return nullptr;
    // Two item classes can ask for this dialog, so the receiver is tried as each in turn. Both
    // hand over a panel and a node instead of a whole record.
    if (auto *button = qobject_cast<SecondUI *>(r.receiver)) {
        auto *dialog = new CurtainPartSetWid(nullptr);
        dialog->setPartIndex(r.part);
        standInFor(dialog, button);
        dialog->setParameter(button->panel(), button->node());
        QObject::connect(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter, button,
                         &SecondUI::sEditSave);
        return dialog;
    }
    // CurtainBackUI has an sEditSave() of its own, so the same dialog signal is connected
    // separately for it.
    if (auto *back = qobject_cast<CurtainBackUI *>(r.receiver)) {
        auto *dialog = new CurtainPartSetWid(nullptr);
        dialog->setPartIndex(r.part);
        dialog->setParameter(back->panel(), back->node());
        QObject::connect(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter, back,
                         &CurtainBackUI::sEditSave);
        return dialog;
    }
    // Reached when the receiver is neither class; no dialog has been created by then.
    return nullptr;
}

QDialog *aircondictionDialog(const Request &r)
{
    auto *item = qobject_cast<AirCondictionUI *>(r.receiver);
    if (!item)
        return nullptr;
    // A local copy of the panel, which outlives either constructor call below.
    const Panel_S panel = item->getPanel();
    AircondictionSettingDialog *dialog = r.rs485
        ? static_cast<AircondictionSettingDialog *>(new AircondictionSettingDialog_rs485(nullptr, panel))
        : new AircondictionSettingDialog_knx(nullptr, panel);
    dialog->mSetParameter(item->m_parameter);
    QObject::connect(dialog, &AircondictionSettingDialog::eSaveSwitchParameter, item,
                     &AirCondictionUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *airMeterDialog(const Request &r)
{
    auto *item = qobject_cast<AirMeterUi *>(r.receiver);
    if (!item)
        return nullptr;
    // The panel comes from the item's m_panel, separately from the record loaded next.
    auto *dialog = new AirMeterSettingDialog(nullptr, item->m_panel);
    dialog->setParameter(item->m_parameter);
    QObject::connect(dialog, &AirMeterSettingDialog::eSaveAirMeterParameter, item,
                     &AirMeterUi::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *bgMusicDialog(const Request &r)
{
    auto *item = qobject_cast<BgMusicUI *>(r.receiver);
    if (!item)
        return nullptr;
    const Panel_S panel = item->getPanel();
    BgMusicSettingDialog *dialog = r.rs485
        ? static_cast<BgMusicSettingDialog *>(new bgMusicSettingDialog_rs485(nullptr, panel))
        : new bgMusicSettingDialog_Knx(nullptr, panel);
    dialog->mSetParameter(item->m_parameter);
    // Loading comes before connecting, so nothing the dialog might emit while its widgets are
    // filled can reach the item.
    QObject::connect(dialog, &BgMusicSettingDialog::eSaveSwitchParameter, item,
                     &BgMusicUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

QDialog *rgbDialog(const Request &r)
{
    auto *item = qobject_cast<RgbUI *>(r.receiver);
    if (!item)
        return nullptr;
    // The panel is part of the same record that is loaded right after; r.rs485 is not read.
    auto *dialog = new RgbSettingDialog(nullptr, item->m_parameter.panel);
    dialog->setParameter(item->m_parameter);
    QObject::connect(dialog, &RgbSettingDialog::eSaveSwitchParameter, item, &RgbUI::sEditSave);
    DialogFactory::connectNeedUpdate<MySettingWidget>(dialog, &MySettingWidget::eNeedUpdate, r);
    return dialog;
}

// Serves telegrams described by one address, a kind and a value. The opener's widget is passed on
// as parent, whereas the settings dialogs above are given none.
QDialog *telegramWindow(QWidget *parent, const QString &address, const QString &kind, int value,
                        int verifyMode)
{
    return new MessageShow(parent, address, kind, value, verifyMode);
}

} // namespace

// Binds each request kind to one creator. Nothing is built here; a dialog comes into being only
// when its creator is called.
void installDialogs()
{
    DialogFactory::setCreator(DialogFactory::SwitchSettings, switchDialog);
    DialogFactory::setCreator(DialogFactory::DimmingSettings, dimmingDialog);
    DialogFactory::setCreator(DialogFactory::CurtainSettings, curtainDialog);
    DialogFactory::setCreator(DialogFactory::SceneSettings, sceneDialog);
    DialogFactory::setCreator(DialogFactory::CustomSettings, customDialog);
    DialogFactory::setCreator(DialogFactory::CurtainPartSettings, curtainPartDialog);
    DialogFactory::setCreator(DialogFactory::AircondictionSettings, aircondictionDialog);
    DialogFactory::setCreator(DialogFactory::BgMusicSettings, bgMusicDialog);
    DialogFactory::setCreator(DialogFactory::AirMeterSettings, airMeterDialog);
    DialogFactory::setCreator(DialogFactory::RgbSettings, rgbDialog);
    TelegramWindowFactory::setCreator(telegramWindow);
    // This creator and the next take a whole record instead of a single address and use other
    // MessageShow constructors. The lambdas capture nothing and name QDialog * as their return
    // type, since MessageShow * would be deduced otherwise.
    TelegramWindowFactory::setAircondictionCreator(
        [](QWidget *parent, const Aircondiction &ac, int verifyMode) -> QDialog * {
            return new MessageShow(parent, ac, verifyMode);
        });
    TelegramWindowFactory::setBgMusicCreator(
        [](QWidget *parent, const Background_Music &music, int verifyMode) -> QDialog * {
            return new MessageShow(parent, music, verifyMode);
        });
}
