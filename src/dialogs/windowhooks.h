#pragma once

// Windows the settings dialogs open on top of themselves, created through
// hooks that the program installs at start-up (tests install recording ones):
// the icon selection and the RS485 telegram window (of one address, or of the
// addresses of an air conditioner or a background-music record). All are
// opened without waiting: delete on close, shown; the telegram window also
// application-modal.

#include "model/fullpagerecords.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

class IconChoiceFactory
{
public:
    // Called with the path of the chosen image.
    using Chosen = std::function<void(const QString &path)>;
    // Builds the icon selection for an icon kind and panel, child of parent,
    // wired to call `chosen`; returns it unshown (nullptr declines).
    using Creator = std::function<QDialog *(QWidget *parent, int kind, const Panel_S &panel,
                                            const Chosen &chosen)>;

    static void setCreator(Creator creator);
    static bool hasCreator();
    // Opens the icon selection; nullptr when no creator is installed or it declines.
    static QDialog *open(QWidget *parent, int kind, const Panel_S &panel, const Chosen &chosen);
};

class TelegramWindowFactory
{
public:
    // address: as typed; kind: "switch", "dimming", "curtain", "scene" or a
    // custom control's function code; verifyMode: the RS485 check to frame with.
    using Creator = std::function<QDialog *(QWidget *parent, const QString &address,
                                            const QString &kind, int value, int verifyMode)>;
    // The telegrams of a full-page control: only its RS485 addresses are read.
    using AircondictionCreator =
        std::function<QDialog *(QWidget *parent, const Aircondiction &ac, int verifyMode)>;
    using BgMusicCreator =
        std::function<QDialog *(QWidget *parent, const Background_Music &music, int verifyMode)>;

    static void setCreator(Creator creator);
    static void setAircondictionCreator(AircondictionCreator creator);
    static void setBgMusicCreator(BgMusicCreator creator);
    static bool hasCreator();
    // Opens the telegram window; nullptr when no creator is installed or it declines.
    static QDialog *open(QWidget *parent, const QString &address, const QString &kind, int value,
                         int verifyMode);
    static QDialog *open(QWidget *parent, const Aircondiction &ac, int verifyMode);
    static QDialog *open(QWidget *parent, const Background_Music &music, int verifyMode);

private:
    static QDialog *show(QDialog *window);
};
