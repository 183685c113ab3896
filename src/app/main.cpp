#include "app/iconbtnseldialog.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/widgetnotifier.h"
#include "dialogs/installdialogs.h"
#include "dialogs/windowhooks.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QScreen>
#include <QTranslator>

namespace {

// The settings dialogs choose icons through the shell's icon selection.
QDialog *iconSelection(QWidget *parent, int kind, const Panel_S &panel,
                       const IconChoiceFactory::Chosen &chosen)
{
    Panel_S copy = panel;
    auto *dialog = new IconBtnSelDialog(parent, kind, copy);
    QObject::connect(dialog, &IconBtnSelDialog::eSaveImage, dialog,
                     [chosen](const QString &path) { chosen(path); });
    return dialog;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WidgetNotifier widgetNotifier;
    setNotifier(&widgetNotifier);
    installDialogs();
    IconChoiceFactory::setCreator(iconSelection);

    // The images live in sources.rcc; register it before the icon is looked up.
    qDebug() << "resource file:" << startup::resourceFile();
    startup::registerResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/G.png")));
    QCoreApplication::addLibraryPath(startup::programDir() + QStringLiteral("/plugins"));
    startup::createScreensaverDir();
    startup::installFontFallbacks();

    QTranslator translator;
    startup::loadTranslator(&translator);
    QCoreApplication::installTranslator(&translator);

    int code = 0;
    {
        MainWindow window;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect desk = screen->availableGeometry();
            window.move(desk.x() + (desk.width() - window.width()) / 2,
                        desk.y() + (desk.height() - window.height()) / 3);
        }
        window.show();
        code = app.exec();
    }
    QCoreApplication::removeTranslator(&translator);
    setNotifier(nullptr);
    return code;
}
