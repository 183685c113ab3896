// Child of bench_performance, the floor of the program's start-up: a bare main
// window with menus, toolbar, graphics view and four docks, in a process that
// links the widgets and nothing else. Prints the time from its spawn to the
// window's first paint and the peak memory then (see benchchild.h).

#include "benchchild.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    const qint64 spawn = benchchild::spawnNs(argc, argv);
    QApplication app(argc, argv);
    QMainWindow w;
    for (const char *title : {"File", "Edit", "Window", "Help"}) {
        QMenu *m = w.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 6; ++i)
            m->addAction(QStringLiteral("Action %1").arg(i));
    }
    QToolBar *bar = w.addToolBar(QStringLiteral("tools"));
    bar->addAction(QStringLiteral("Save"));
    bar->addWidget(new QComboBox);
    auto *scene = new QGraphicsScene(0, 0, 480, 800, &w);
    w.setCentralWidget(new QGraphicsView(scene));
    const Qt::DockWidgetArea areas[] = {Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                        Qt::RightDockWidgetArea};
    for (int i = 0; i < 4; ++i) {
        auto *dock = new QDockWidget(QStringLiteral("Dock %1").arg(i), &w);
        dock->setWidget(i % 2 ? static_cast<QWidget *>(new QListWidget) : new QTreeWidget);
        w.addDockWidget(areas[i], dock);
    }
    w.resize(1000, 700);
    if (!benchchild::showAndWaitForPaint(&w))
        return 1;
    benchchild::report({{"startup", benchchild::msSince(spawn)}, {"startup_mib", benchchild::peakRssMiB()}});
    return 0;
}
