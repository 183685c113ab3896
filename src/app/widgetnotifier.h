/*
 * Puts the program's questions to the user through modal Qt dialogs and returns each answer once
 * the dialog closes. A dialog belongs to the given widget if that widget's window is visible,
 * otherwise to a visible main window if there is one.
 */
#pragma once

#include "model/notifier.h"

// The program's notifier: real message boxes, file dialogs, colour picker and menus.
class WidgetNotifier : public Notifier
{
public:
    int message(Icon icon, QObject *parent, const QString &title, const QString &text, int buttons,
                int defaultButton) override;
    // Returns the answer paired with the clicked button, or escapeAnswer when none of them was
    // clicked.
    int messageWithButtons(Icon icon, QObject *parent, const QString &title, const QString &text,
                           const QList<TextButton> &buttons, Button escapeAnswer,
                           const QString &windowIcon) override;
    QString saveFileName(QObject *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    // The dialog accepts an existing file without asking, which leaves that question to the
    // caller.
    QString saveFileNameUnasked(QObject *parent, const QString &caption, const QString &dir,
                                const QString &filter) override;
    QString openFileName(QObject *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    // Cancelling gives an invalid QColor, so check isValid() before using the result.
    QColor color(QObject *parent, const QColor &initial, const QString &title) override;
    QAction *execMenu(QMenu *menu, const QPoint &screenPos) override;
    void quit(bool restart) override;
    bool openUrl(const QUrl &url) override;
};
