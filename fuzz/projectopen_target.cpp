/*
 * Stores the input as panel.db in a new project folder and opens it through MyDatabase. Window
 * answers the signals of MyDatabase and counts the opens, while SaveNotifier supplies the save
 * path and keeps the title of the last box. A project that opens is saved, opened from that save
 * and saved again, and the two saves must dump alike. A project that does not open ends the run
 * without a finding.
 */
#include "fuzztargets.h"
#include "tabledump.h"

#include "model/imagecache.h"
#include "model/notifier.h"
#include "model/records.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/savetransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

// Answers the project lifecycle as the main window does, at once.
class Window : public QObject
{
public:
    explicit Window(MyDatabase &d) : db(d)
    {
        // Direct connections run each answer inside the emit, so no event loop is needed. With
        // this as context, they are cut when Window is destroyed.
        connect(&db, &MyDatabase::eNew, this, [this](Panel_S p) {
            current = Parameter_S();
            current.panel = p;
            db.setPanel(p);
            db.sNewOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eOpen, this, [this](Parameter_S *p) {
            current = *p;
            // Raised only here, so it stays 0 when no project is opened, which is how projectOpen
            // tells a refused input.
            ++opens;
            db.sChangePageNumFlg(!current.page_s.page_l.isEmpty());
            db.sOpenOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eClose, this, [this] {
            current = Parameter_S();
            db.sCloseOver();
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eSaveAllSettings, this, [this] {
            // The save takes a non-const pointer, so it gets a local copy and assignments through
            // it do not reach current.
            Parameter_S p = current;
            db.sSaveAllSettings(&p);
        }, Qt::DirectConnection);
        connect(&db, &MyDatabase::eSetRecentFile, this, [this](QString) { db.setNewProject(false); },
                Qt::DirectConnection);
    }

    // Held by reference, so the MyDatabase must be declared before the Window and outlive it.
    MyDatabase &db;
    Parameter_S current;
    int opens = 0;
};

// Names the save target and remembers the last box's title.
class SaveNotifier : public Notifier
{
public:
    int message(Icon, QObject *, const QString &title, const QString &, int, int) override
    {
        // projectOpen compares this title with the exact text "Save ok", so a changed or
        // translated title would fail its checks.
        lastTitle = title;
        return Cancel;
    }
    // Must be set before each save, since the path is handed out without asking; it is empty
    // during the first open.
    QString saveFileName(QObject *, const QString &, const QString &, const QString &) override { return saveName; }
    QString openFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QColor color(QObject *, const QColor &, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    void quit(bool) override {}
    bool openUrl(const QUrl &) override { return false; }

    QString saveName;
    QString lastTitle;
};

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A short write counts as failure, so no truncated project is tested by mistake.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

int projectOpen(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    check(QDir().mkdir(site), "project folder made");
    // Only panel.db comes from the input. The version and marker files are made by the project's
    // own functions, so the input is spent on the database and not on them. The marker site.prj
    // lies beside the folder site, as first.prj does beside first/.
    check(writeFile(site + QStringLiteral("/panel.db"),
                    QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
              && writeFile(site + QStringLiteral("/version"), project::versionText())
              && writeFile(site + QStringLiteral(".prj"), project::markerText(QDateTime())),
          "project files written");

    // Declared outside the inner block, so the notifier outlives the MyDatabase and Window that
    // use it.
    SaveNotifier notes;
    setNotifier(&notes);
    {
        MyDatabase db;
        Window window(db);
        db.openRecentProject(site + QStringLiteral(".prj"));
        if (window.opens == 1) {
            // What opens saves, opens again as it was saved, and saves the same.
            notes.saveName = dir.filePath(QStringLiteral("first.prj"));
            db.sSaveAsProject();
            check(notes.lastTitle == QLatin1String("Save ok"), "an opened project saves");
            db.openRecentProject(notes.saveName);
            check(window.opens == 2, "a saved project opens");
            notes.saveName = dir.filePath(QStringLiteral("second.prj"));
            db.sSaveAsProject();
            check(notes.lastTitle == QLatin1String("Save ok"), "a reopened project saves");
            // Compares the two saves and not the input itself: the input may hold tables in any
            // shape, but what the program wrote must survive another open and save.
            check(tabledump::dump(dir.filePath(QStringLiteral("first/panel.db")))
                      == tabledump::dump(dir.filePath(QStringLiteral("second/panel.db"))),
                  "a saved project opens as it was saved");
        }
    }
    // No read of this input's pictures outlives its folder.
    ImageCache::endReadAhead();
    // Cleared before notes goes out of scope, or the global pointer would dangle.
    setNotifier(nullptr);
    return 0;
}

} // namespace fuzz
