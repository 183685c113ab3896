/*
 * Gives each input its own copy of the shipped catalogue in a temporary folder, runs the input's
 * SQL on it, then has PanelParameter load that copy and lays out and paints a page for one model.
 * The catalogue path and the PanelParameter instance are shared by the whole process, so the copy
 * must be changed before the instance is reset, and the old path is put back before the folder
 * goes.
 */
#include "fuzztargets.h"

#include "items/nodeui.h"
#include "model/controlkinds.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace fuzz {

namespace {

constexpr int MaxStatements = 32;

// Runs the changing statements of sql on the catalogue file; others are skipped,
// so an input can neither attach nor write other files.
void applyChanges(const QString &file, const QString &sql)
{
    const QString name = QStringLiteral("fuzz_catalogue");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            int n = 0;
            for (const QString &part : sql.split(QLatin1Char(';'))) {
                const QString statement = part.trimmed();
                // The verb is the text before the first space, so "UPDATE t SET a=1" passes as
                // "update", while a verb followed by a tab or newline is skipped.
                const QString verb = statement.section(QLatin1Char(' '), 0, 0).toLower();
                if (verb != QLatin1String("update") && verb != QLatin1String("insert")
                    && verb != QLatin1String("delete") && verb != QLatin1String("replace"))
                    continue;
                // Counted after the verb filter, so skipped pieces use up nothing; the 33rd
                // changing statement ends the loop.
                if (++n > MaxStatements)
                    break;
                // The result is ignored on purpose of the loop: a refused statement leaves the
                // later ones to run.
                q.exec(statement);
            }
            q.finish();
            db.close();
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery on a connection when it is removed, so the block above
    // destroys both first. The name is then free for the next input.
    QSqlDatabase::removeDatabase(name);
}

// Lays out and paints a page holding one control of every kind on the panel.
void exercise(const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    catalogue->setPanel(panel);
    UiPointSetClass *layouts = UiPointSetClass::getInstance();
    // The layout instance is shared and not reset between inputs, so size and type are set again
    // before the list is rebuilt.
    layouts->panelPara.panelSize = panel.panel_size;
    layouts->setPanelType(panel.panel_type);
    layouts->updateLayoutList();
    const int layoutCount = int(catalogue->getLayoutNames().size());
    // The upper bound is included: 3 layout names give indices 0 to 3, 20 names give 0 to 8.
    for (int k = 0; k <= qMin(layoutCount, 8); ++k) {
        layouts->SetCurrentComcoboxIndex(k);
        layouts->location.locateCell(QPointF(panel.panel_size.width() / 2.0, panel.panel_size.height() / 2.0));
        layouts->location.setCurrentItemPosition(2);
        layouts->location.currentCellRect();
    }
    // The scene takes a non-const pointer, so it gets a copy, declared first so that it outlives
    // the scene.
    Panel_S p = panel;
    GraphicsScene page(nullptr, &p);
    page.setPageNumber(3, 1);
    forEachControlKind([&page](auto kind) { page.addControl(decltype(kind)::itemType, QPointF(4, 40)); });
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    page.render(&painter, QRectF(0, 0, 64, 64));
}

} // namespace

int catalogue(const uint8_t *data, size_t size)
{
    // Read once per process; later inputs reuse the bytes.
    static const QByteArray shipped = [] {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.db"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    check(!shipped.isEmpty(), "setting.db beside the program");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("setting.db"));
    {
        // The block closes the file, and so flushes it, before SQLite opens it.
        QFile f(file);
        check(f.open(QIODevice::WriteOnly) && f.write(shipped) == shipped.size(), "catalogue copy written");
    }
    applyChanges(file, QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));

    const QString before = PanelParameter::cataloguePath();
    PanelParameter::setCataloguePath(file);
    PanelParameter::resetInstance();
    // One of the models the changed catalogue offers, picked by the input's size.
    const PanelModels_S models = PanelParameter::getInstance()->getPanelModels();
    if (!models.types.isEmpty()) {
        // An input of 10 bytes with 4 models picks index 2.
        const int i = int(size % size_t(models.types.size()));
        Panel_S panel;
        panel.panel_type = models.types.at(i);
        panel.panel_size = models.sizes.value(i);
        exercise(panel);
    }
    PanelParameter::setCataloguePath(before);
    PanelParameter::resetInstance();
    return 0;
}

} // namespace fuzz
