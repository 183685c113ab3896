#include "app/applog.h"
#include "app/features.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/widgetnotifier.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QScreen>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Our traces stay quiet unless QT_LOGGING_RULES asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("panel.*.debug=false"));
    QApplication app(argc, argv);
    WidgetNotifier widgetNotifier;
    setNotifier(&widgetNotifier);

    // The images live in sources.rcc; register it before the icon is looked up.
    qCDebug(lcApp) << "resource file:" << startup::resourceFile();
    startup::registerResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/G.png")));
    QCoreApplication::addLibraryPath(startup::programDir() + QStringLiteral("/plugins"));
    startup::createScreensaverDir();
    startup::installFontFallbacks();

    // The toolkit's catalogue goes in first: a translator installed later is asked first.
    QTranslator toolkitTranslator;
    QTranslator translator;
    const int language = startup::loadTranslator(&translator);
    startup::loadToolkitTranslator(&toolkitTranslator, language);
    QCoreApplication::installTranslator(&toolkitTranslator);
    QCoreApplication::installTranslator(&translator);
    installFeatures();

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
    QCoreApplication::removeTranslator(&toolkitTranslator);
    setNotifier(nullptr);
    return code;
}
