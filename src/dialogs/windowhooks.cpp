/*
 * Keeps one replaceable creator for each kind of window and turns every open call into a call of
 * the matching one. The creator only builds the window; the code here sets delete on close,
 * centres and shows it, so open returns while the window is still up. A creator has to be
 * installed before its open call, otherwise open logs and returns nullptr. The returned pointer is
 * valid only until the window closes.
 */
#include "dialogs/windowhooks.h"

#include "dialogs/dialogslog.h"
#include "items/windowplacement.h"

#include <QDialog>

namespace {

IconChoiceFactory::Creator &iconCreator()
{
    // Built on the first call, so installing a creator does not depend on the order of static
    // initialisation. The reference returned lets the setter assign through it.
    static IconChoiceFactory::Creator creator;
    return creator;
}

TelegramWindowFactory::Creator &telegramCreator()
{
    static TelegramWindowFactory::Creator creator;
    return creator;
}

TelegramWindowFactory::AircondictionCreator &aircondictionCreator()
{
    static TelegramWindowFactory::AircondictionCreator creator;
    return creator;
}

TelegramWindowFactory::BgMusicCreator &bgMusicCreator()
{
    static TelegramWindowFactory::BgMusicCreator creator;
    return creator;
}

} // namespace

void IconChoiceFactory::setCreator(Creator creator)
{
    // Assigning an empty function uninstalls the hook: hasCreator then gives false again.
    iconCreator() = std::move(creator);
}

bool IconChoiceFactory::hasCreator()
{
    return bool(iconCreator());
}

QDialog *IconChoiceFactory::open(QWidget *parent, int kind, const Panel_S &panel,
                                 const Chosen &chosen)
{
    if (!hasCreator()) {
        qCDebug(lcDialogs) << "no icon selection installed, kind" << kind;
        return nullptr;
    }
    QDialog *dialog = iconCreator()(parent, kind, panel, chosen);
    if (!dialog)
        return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Placed before it is shown, so the window does not appear elsewhere first.
    windowplacement::centre(dialog, parent);
    dialog->show();
    return dialog;
}

void TelegramWindowFactory::setCreator(Creator creator)
{
    telegramCreator() = std::move(creator);
}

void TelegramWindowFactory::setAircondictionCreator(AircondictionCreator creator)
{
    aircondictionCreator() = std::move(creator);
}

void TelegramWindowFactory::setBgMusicCreator(BgMusicCreator creator)
{
    bgMusicCreator() = std::move(creator);
}

// Looks at the address creator only; the other two overloads of open test their own hooks.
bool TelegramWindowFactory::hasCreator()
{
    return bool(telegramCreator());
}

QDialog *TelegramWindowFactory::open(QWidget *parent, const QString &address, const QString &kind,
                                     int value, int verifyMode)
{
    if (!hasCreator()) {
        qCDebug(lcDialogs) << "no telegram window installed for" << kind;
        return nullptr;
    }
    return show(telegramCreator()(parent, address, kind, value, verifyMode));
}

QDialog *TelegramWindowFactory::open(QWidget *parent, const Aircondiction &ac, int verifyMode)
{
    if (!aircondictionCreator()) {
        qCDebug(lcDialogs) << "no telegram window installed for an air conditioner";
        return nullptr;
    }
    return show(aircondictionCreator()(parent, ac, verifyMode));
}

QDialog *TelegramWindowFactory::open(QWidget *parent, const Background_Music &music, int verifyMode)
{
    if (!bgMusicCreator()) {
        qCDebug(lcDialogs) << "no telegram window installed for background music";
        return nullptr;
    }
    return show(bgMusicCreator()(parent, music, verifyMode));
}

// Common end of the three open overloads, which pass on a creator's nullptr unchecked.
QDialog *TelegramWindowFactory::show(QDialog *window)
{
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show, as it has no effect on a window already visible.
    window->setWindowModality(Qt::ApplicationModal);
    windowplacement::centre(window, window->parentWidget());
    window->show();
    return window;
}
