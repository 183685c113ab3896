#include "app/widgetnotifier.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WidgetNotifier widgetNotifier;
    setNotifier(&widgetNotifier);

    QMainWindow window;
    window.setWindowTitle(QMainWindow::tr("Configration Software") + " V2.1.13");
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
