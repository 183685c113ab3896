#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

class QObject;
class QMenu;
class QAction;

// Every message box, file dialog, colour picker, context menu, quit/restart
// and desktop "open" goes through the installed Notifier, so tests can
// answer them without a modal window.
class Notifier
{
public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };

    // Same values as QMessageBox::StandardButton, so the real notifier can cast.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        No = 0x00010000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Apply = 0x02000000,
    };

    virtual ~Notifier() = default;

    // Shows a message box; returns the button pressed.
    virtual int message(Icon icon, QObject *parent, const QString &title, const QString &text,
                        int buttons = Ok, int defaultButton = NoButton) = 0;

    // A button with a text of its own; pressing it answers `answer`.
    struct TextButton {
        QString text;
        Button answer;
    };
    // Message box whose buttons are added in the given order; Escape or closing
    // the box answers escapeAnswer, and so does Enter in a Question. Without an override it is a plain message
    // box with the answers' standard buttons.
    virtual int messageWithButtons(Icon icon, QObject *parent, const QString &title, const QString &text,
                                   const QList<TextButton> &buttons, Button escapeAnswer,
                                   const QString &windowIcon = QString())
    {
        Q_UNUSED(escapeAnswer)
        Q_UNUSED(windowIcon)
        int flags = NoButton;
        for (const TextButton &b : buttons)
            flags |= b.answer;
        return message(icon, parent, title, text, flags, NoButton);
    }

    virtual QString saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    // A save dialog told not to ask before it returns a file that exists:
    // its caller asks once it has returned, whatever dialog the desktop
    // gives. Without an override, the plain save dialog.
    virtual QString saveFileNameUnasked(QObject *parent, const QString &caption, const QString &dir,
                                        const QString &filter)
    {
        return saveFileName(parent, caption, dir, filter);
    }
    virtual QString openFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    // Returns an invalid colour when the user cancels.
    virtual QColor color(QObject *parent, const QColor &initial, const QString &title) = 0;
    // Runs a built menu at a screen position; returns the chosen action or nullptr.
    virtual QAction *execMenu(QMenu *menu, const QPoint &screenPos) = 0;
    // Ends the event loop; with restart, a detached copy of the program is started first.
    virtual void quit(bool restart) = 0;
    virtual bool openUrl(const QUrl &url) = 0;

    // Convenience wrappers.
    int information(QObject *parent, const QString &title, const QString &text, int buttons = Ok)
    { return message(Information, parent, title, text, buttons); }
    int warning(QObject *parent, const QString &title, const QString &text, int buttons = Ok)
    { return message(Warning, parent, title, text, buttons); }
    int critical(QObject *parent, const QString &title, const QString &text, int buttons = Ok)
    { return message(Critical, parent, title, text, buttons); }
    int question(QObject *parent, const QString &title, const QString &text,
                 int buttons = Yes | No, int defaultButton = NoButton)
    { return message(Question, parent, title, text, buttons, defaultButton); }
};

// The installed notifier; a quiet one that only traces until the program installs its own.
Notifier &notifier();
// Installs n (not owned); nullptr goes back to the quiet one.
void setNotifier(Notifier *n);

// A name chosen in a save dialog, with "." + suffix added unless it already
// ends so (letter case ignored), as the dialog's filter offers; an empty name
// (the dialog was cancelled) stays empty.
QString withSuffix(const QString &path, const QString &suffix);
