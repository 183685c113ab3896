#pragma once

// The one place where the control items open a settings or address dialog.
// The folders that own the dialogs register a creator per kind at start-up;
// the creator builds the dialog for the request, loads it with a copy of the
// item's record, connects its save signal to the receiver and, for a dialog
// with a need-update signal, calls connectNeedUpdate; then it returns the
// dialog. The factory does what every such dialog needs: delete on close,
// application modality, show. Without a creator nothing opens and a trace
// says so.

#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QGraphicsItem;
class QObject;

class DialogFactory
{
public:
    enum Kind {
        SwitchSettings,        // SwitchSetWid_Knx / SwitchSetWid_Rs485
        DimmingSettings,       // DimmingSetWid_Knx / DimmingSetWid_Rs485
        CurtainSettings,       // CurtainSetWid
        SceneSettings,         // SceneSetWid
        CustomSettings,        // CustomSettingDialog_Knx / CustomSettingDialog_RS485
        CurtainPartSettings,   // CurtainPartSetWid, for a curtain page button
        ThermostatSettings,    // ThermostatSettingDialog
        AircondictionSettings, // AircondictionSettingDialog_knx / AircondictionSettingDialog_rs485
        BgMusicSettings,       // bgMusicSettingDialog_Knx / bgMusicSettingDialog_rs485
        KnxAddressSelect,      // GroupAddrSelectDialog, a dropped group address
        Rs485AddressSelect,    // AddrSelectWid, a dropped RS485 address
        AirMeterSettings,      // AirMeterSettingDialog
        RgbSettings,           // RgbSettingDialog
        KindCount
    };

    struct Request {
        Kind kind = SwitchSettings;
        QGraphicsItem *item = nullptr;   // the item the dialog works on
        QObject *receiver = nullptr;     // same object as item; takes the save signal
        bool rs485 = false;              // which variant, for kinds that have two
        QString text;                    // dropped text (address kinds)
        int part = -1;                   // curtain page button: 0 back, 1 open, 2 stop, 3 close
    };

    using Creator = std::function<QDialog *(const Request &request)>;

    // Installs (or with an empty function removes) the creator of a kind.
    static void setCreator(Kind kind, Creator creator);
    static bool hasCreator(Kind kind);
    // Opens the dialog of the request without waiting for it; nullptr when
    // no creator is installed or the creator declines.
    static QDialog *open(const Request &request);

    static QString kindName(Kind kind);

    // Connects the dialog's need-update signal (eNeedUpdate()) to the
    // receiving control item's sNeedUpdate().
    template<typename Dialog>
    static void connectNeedUpdate(Dialog *dialog, void (Dialog::*signal)(), const Request &request)
    {
        QObject *receiver = request.receiver;
        if (dialog && receiver)
            QObject::connect(dialog, signal, receiver, [receiver] { needUpdate(receiver); });
    }

private:
    static void needUpdate(QObject *receiver);
};
