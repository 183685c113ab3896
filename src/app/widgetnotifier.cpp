#include "app/widgetnotifier.h"

#include "items/windowplacement.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {
QWidget *asWidget(QObject *o)
{
    return qobject_cast<QWidget *>(o);
}

// The window a box or dialog belongs to: its parent's, else the main window.
QWidget *ownerOf(QObject *o)
{
    QWidget *parent = asWidget(o);
    if (parent && parent->window()->isVisible())
        return parent;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return parent;
}

// Opens centred on the window it belongs to, once its size is known.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        windowplacement::centre(this, parentWidget());
    }
};

QMessageBox::Icon boxIcon(Notifier::Icon icon)
{
    switch (icon) {
    case Notifier::Information: return QMessageBox::Information;
    case Notifier::Warning: return QMessageBox::Warning;
    case Notifier::Critical: return QMessageBox::Critical;
    case Notifier::Question: return QMessageBox::Question;
    case Notifier::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(Notifier::Button answer)
{
    switch (answer) {
    case Notifier::Yes: return QMessageBox::YesRole;
    case Notifier::No: return QMessageBox::NoRole;
    case Notifier::Cancel: return QMessageBox::RejectRole;
    default: return QMessageBox::AcceptRole;
    }
}
}

int WidgetNotifier::message(Icon icon, QObject *parent, const QString &title, const QString &text,
                            int buttons, int defaultButton)
{
    CentredMessageBox box(boxIcon(icon), title, text, QMessageBox::StandardButtons(buttons), ownerOf(parent));
    if (defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    return box.exec();
}

int WidgetNotifier::messageWithButtons(Icon icon, QObject *parent, const QString &title,
                                       const QString &text, const QList<TextButton> &buttons,
                                       Button escapeAnswer, const QString &windowIcon)
{
    CentredMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, ownerOf(parent));
    if (!windowIcon.isEmpty())
        box.setWindowIcon(QIcon(windowIcon));
    QList<QPair<QAbstractButton *, Button>> added;
    for (const TextButton &b : buttons) {
        QPushButton *button = box.addButton(b.text, roleOf(b.answer));
        added.append({button, b.answer});
        if (b.answer == escapeAnswer)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &a : added)
        if (box.clickedButton() == a.first)
            return a.second;
    return escapeAnswer;
}

QString WidgetNotifier::saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getSaveFileName(ownerOf(parent), caption, dir, filter);
}

QString WidgetNotifier::openFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getOpenFileName(ownerOf(parent), caption, dir, filter);
}

QColor WidgetNotifier::color(QObject *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, ownerOf(parent), title, QColorDialog::DontUseNativeDialog);
}

QAction *WidgetNotifier::execMenu(QMenu *menu, const QPoint &screenPos)
{
    return menu ? menu->exec(screenPos) : nullptr;
}

void WidgetNotifier::quit(bool restart)
{
    // Once only: leaving the loop must not start a second copy.
    static bool quitting = false;
    if (quitting)
        return;
    quitting = true;
    if (restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // exit(), not quit(): quit() would first close the main window, whose close
    // event asks to quit again.
    QCoreApplication::exit(0);
}

bool WidgetNotifier::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
