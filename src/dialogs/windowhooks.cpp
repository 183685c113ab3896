#include "dialogs/windowhooks.h"

#include "dialogs/dialogslog.h"

#include <QDialog>

namespace {

IconChoiceFactory::Creator &iconCreator()
{
    static IconChoiceFactory::Creator creator;
    return creator;
}

TelegramWindowFactory::Creator &telegramCreator()
{
    static TelegramWindowFactory::Creator creator;
    return creator;
}

} // namespace

void IconChoiceFactory::setCreator(Creator creator)
{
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
    dialog->show();
    return dialog;
}

void TelegramWindowFactory::setCreator(Creator creator)
{
    telegramCreator() = std::move(creator);
}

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
    QDialog *window = telegramCreator()(parent, address, kind, value, verifyMode);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}
