#include "widgetnotifier.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>

namespace {
QWidget *asWidget(QObject *o)
{
    return qobject_cast<QWidget *>(o);
}
}

int WidgetNotifier::message(Icon icon, QObject *parent, const QString &title, const QString &text,
                            int buttons, int defaultButton)
{
    QMessageBox::Icon i = QMessageBox::NoIcon;
    switch (icon) {
    case Information: i = QMessageBox::Information; break;
    case Warning: i = QMessageBox::Warning; break;
    case Critical: i = QMessageBox::Critical; break;
    case Question: i = QMessageBox::Question; break;
    case NoIcon: break;
    }
    QMessageBox box(i, title, text, QMessageBox::StandardButtons(buttons), asWidget(parent));
    if (defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    return box.exec();
}

QString WidgetNotifier::saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getSaveFileName(asWidget(parent), caption, dir, filter);
}

QString WidgetNotifier::openFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getOpenFileName(asWidget(parent), caption, dir, filter);
}

QColor WidgetNotifier::color(QObject *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, asWidget(parent), title);
}

QAction *WidgetNotifier::execMenu(QMenu *menu, const QPoint &screenPos)
{
    return menu ? menu->exec(screenPos) : nullptr;
}

void WidgetNotifier::quit(bool restart)
{
    if (restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    QCoreApplication::quit();
}

bool WidgetNotifier::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
