// Child of bench_performance: the program's start-up as main() does it, then,
// when a project's marker file is named after the spawn time, its first open
// into the freshly shown window as a user meets it. Prints (see benchchild.h):
//   startup       ms from the spawn to the window's first paint
//   startup_mib   peak memory then
// and with a project
//   open          ms of the open into the window
//   paint1        ms of the first paint of the page shown after it
//   paint2        ms of a second paint of that page
//   decodes2      images decoded during the second paint
//   items         items on the shown page
//   open_mib      peak memory with the project open and its page painted
//   pages_mib     peak memory after every page was shown and painted
//   repeat        ms of the open when the project is closed and opened again
//                 in the same window (median of five)

#include "benchchild.h"

#include "app/mainwindow.h"
#include "app/pageeditwidget.h"
#include "app/startup.h"
#include "model/imagecache.h"
#include "project/mydatabase.h"
#include "scene/screenwid.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLoggingCategory>

#include <algorithm>

namespace {

// Paints the page the window shows as its view does; the time in ms.
double paintShownPage(MainWindow &window)
{
    QWidget *viewport = window.screenWid()->view()->viewport();
    QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    viewport->render(&target);
    return double(t.nsecsElapsed()) / 1e6;
}

// Opens the project into the window, paints its first page twice, then shows
// and paints every page.
benchchild::Figures openProject(MainWindow &window, const QString &marker)
{
    QElapsedTimer t;
    t.start();
    window.database()->openRecentProject(marker);
    const double open = double(t.nsecsElapsed()) / 1e6;
    const double paint1 = paintShownPage(window);
    const qint64 decodes = ImageCache::decodeCount();
    const double paint2 = paintShownPage(window);
    const double decodes2 = double(ImageCache::decodeCount() - decodes);
    const QGraphicsScene *shown = window.screenWid()->shownScene();
    const double items = shown ? double(shown->items().size()) : 0.0;
    QCoreApplication::processEvents();
    const double openMiB = benchchild::peakRssMiB();

    if (auto *editor = window.findChild<PageEditWidget *>()) {
        for (int row = 0; row < editor->listWidget()->count(); ++row) {
            editor->listWidget()->setCurrentRow(row);
            editor->sListItemClick(editor->listWidget()->item(row));
            paintShownPage(window);
        }
    }
    QCoreApplication::processEvents();
    const double pagesMiB = benchchild::peakRssMiB();

    QList<double> repeats;
    for (int i = 0; i < 5; ++i) {
        window.database()->sCloseProject();
        QCoreApplication::processEvents();
        t.restart();
        window.database()->openRecentProject(marker);
        repeats << double(t.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
    }
    std::sort(repeats.begin(), repeats.end());
    return {{"open", open},          {"paint1", paint1},       {"paint2", paint2},
            {"decodes2", decodes2},  {"items", items},         {"open_mib", openMiB},
            {"pages_mib", pagesMiB}, {"repeat", repeats.at(repeats.size() / 2)}};
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 spawn = benchchild::spawnNs(argc, argv);
    const QString marker = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();

    // As main() does, up to the shown window.
    QLoggingCategory::setFilterRules(QStringLiteral("panel.*.debug=false"));
    QApplication app(argc, argv);
    const startup::ProgramSetup setup;

    int code = 0;
    {
        MainWindow window;
        startup::placeMainWindow(&window);
        if (benchchild::showAndWaitForPaint(&window)) {
            benchchild::Figures figures{{"startup", benchchild::msSince(spawn)},
                                        {"startup_mib", benchchild::peakRssMiB()}};
            if (!marker.isEmpty())
                figures << openProject(window, marker);
            benchchild::report(figures);
        } else {
            code = 1;
        }
    }
    return code;
}
