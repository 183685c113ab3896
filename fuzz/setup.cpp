/*
 * Prepares the process for the targets and holds the check they report through. The steps of setUp
 * depend on each other: the application must exist before its folder can be asked for, and the
 * catalogue path must be set before PanelParameter is first used.
 */
#include "fuzztargets.h"

#include "model/notifier.h"
#include "model/panelparameter.h"

#include <QApplication>
#include <QDir>
#include <QResource>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Answers every box at once; file dialogs answer nothing.
class QuietNotifier : public Notifier
{
public:
    int message(Icon, QObject *, const QString &, const QString &, int, int) override { return Cancel; }
    QString saveFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QColor color(QObject *, const QColor &, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    void quit(bool) override {}
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A host program may already have made an application, and Qt allows only one.
    if (!QCoreApplication::instance()) {
        // Qt reads this when the application is constructed, so it must come first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for its whole life, so both are
        // static.
        static int argc = 1;
        static char name[] = "panel_fuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    const QString dir = QCoreApplication::applicationDirPath();
    const QString images = dir + QStringLiteral("/sources.rcc");
    const QString catalogue = dir + QStringLiteral("/setting.db");
    PanelParameter::setCataloguePath(catalogue);
    // Static because the notifier is kept by address after setUp returns.
    static QuietNotifier quiet;
    setNotifier(&quiet);
    // Without the catalogue every input would fail quietly and nothing be fuzzed.
    const bool imagesRead = QResource::registerResource(images);
    // If the images fail, the catalogue is not tried, so the message names the one file that
    // stopped the run.
    if (!imagesRead || PanelParameter::getInstance()->getPanelModels().types.isEmpty()) {
        std::fprintf(stderr,
                     "fuzz: cannot read %s beside the program; build the target panel_data "
                     "(setting.db and sources.rcc) into %s\n",
                     qPrintable(QDir::toNativeSeparators(imagesRead ? catalogue : images)),
                     qPrintable(QDir::toNativeSeparators(dir)));
        std::exit(2);
    }
}

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    // Unlike assert, this also stops builds that define NDEBUG.
    std::abort();
}

} // namespace fuzz
