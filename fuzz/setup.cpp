#include "fuzztargets.h"

#include "model/notifier.h"
#include "model/panelparameter.h"

#include <QApplication>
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
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "panel_fuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    const QString dir = QCoreApplication::applicationDirPath();
    QResource::registerResource(dir + QStringLiteral("/sources.rcc"));
    PanelParameter::setCataloguePath(dir + QStringLiteral("/setting.db"));
    static QuietNotifier quiet;
    setNotifier(&quiet);
}

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
