#include "app/widgetnotifier.h"

#include "items/windowplacement.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QIcon>
#include <QLayout>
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

// A box or dialog that opens centred on the window it belongs to, once its
// size is known.
template<class Dialog>
class Centred : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        windowplacement::centre(this, this->parentWidget());
    }
};

// A message box sizes itself to its text whenever it lays itself out, and
// gives its title only the text's width in its own font: the title bar's
// bold title beside its icon and buttons was cut off. This one is wide
// enough for them too.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            fitTitle();
        return done;
    }
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fitTitle();
        windowplacement::centre(this, parentWidget());
    }

private:
    void fitTitle()
    {
        const int needed = windowplacement::titleWidth(this);
        if (width() >= needed)
            return;
        QLayout *grid = layout();
        setFixedSize(needed, grid && grid->hasHeightForWidth() ? grid->totalHeightForWidth(needed) : height());
    }
};

// The file dialog's answer: the chosen file, empty when cancelled.
QString chosenFile(QWidget *owner, const QString &caption, const QString &dir, const QString &filter,
                   QFileDialog::AcceptMode mode, QFileDialog::Options options = {})
{
    Centred<QFileDialog> dialog(owner, caption, dir, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOptions(dialog.options() | options);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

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
        if (b.answer == escapeAnswer) {
            box.setEscapeButton(button);
            // A question is never answered by a stray Enter: that gives its safe answer.
            if (icon == Question)
                box.setDefaultButton(button);
        }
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
    return chosenFile(ownerOf(parent), caption, dir, filter, QFileDialog::AcceptSave);
}

QString WidgetNotifier::saveFileNameUnasked(QObject *parent, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return chosenFile(ownerOf(parent), caption, dir, filter, QFileDialog::AcceptSave,
                      QFileDialog::DontConfirmOverwrite);
}

QString WidgetNotifier::openFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return chosenFile(ownerOf(parent), caption, dir, filter, QFileDialog::AcceptOpen);
}

QColor WidgetNotifier::color(QObject *parent, const QColor &initial, const QString &title)
{
    Centred<QColorDialog> dialog(initial, ownerOf(parent));
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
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
