#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    // Our traces stay quiet unless QT_LOGGING_RULES asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("panel.*.debug=false"));
    QApplication app(argc, argv);
    const startup::ProgramSetup setup;

    MainWindow window;
    startup::placeMainWindow(&window);
    window.show();
    return app.exec();
}
