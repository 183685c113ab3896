// A thermostat dropped on a KNX page, edited through its settings dialog and
// saved: the project's thermostat row holds what OK handed to the item.
#include "../app/mainwindowfixture.h"
#include "tabledump.h"
#include "thermostatfixture.h"

#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "items/thermostatui.h"
#include "model/controldrag.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"
#include "thermostat/installthermostatdialogs.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QDoubleSpinBox>
#include <QGraphicsSceneDragDropEvent>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>

using namespace mwfixture;
using namespace thermofixture;

namespace {

// Runs a thermostat through the main window from palette drop to project database. The helpers
// reach the page editor, imitate the drag with scene events, find the open settings dialog and
// read the stored row back. The single test loads a changed record into the dropped item, saves,
// edits one temperature through the dialog and saves again, so the database must hold the edited
// value next to the loaded ones. The window title is followed on the way as the sign of unsaved
// changes.
PageEditWidget *editor(MainWindow &mw)
{
    return mw.findChild<PageDockWidget *>()->getPageEditWidget();
}

// The thermostat dragged from the palette onto the page.
void dropThermostat(GraphicsScene *scene)
{
    // The events keep just a pointer to this object, so it has to live until the last of them has
    // been delivered.
    QMimeData mime;
    controldrag::setPayload(mime, {QString(), QCoreApplication::translate("GraphicsScene", "HVAC function"),
                                   QCoreApplication::translate("GraphicsScene", "HVAC"), 3});
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                              QEvent::GraphicsSceneDrop}) {
        // A new event for each stage keeps what the scene accepted in one stage from leaking into
        // the next.
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(QPointF(200, 300));
        event.setMimeData(&mime);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        // sendEvent delivers synchronously, so the event on the stack is still valid while the
        // scene handles it.
        QCoreApplication::sendEvent(scene, &event);
    }
}

ThermostatSettingDialog *openedDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ThermostatSettingDialog *>(w); d && d->isVisible())
            return d;
    // Null means no thermostat dialog is visible; the test checks for that before using the
    // result.
    return nullptr;
}

// The columns of the project's only thermostat row, by name.
QVariantMap thermostatRow(const QString &dbFile)
{
    const QList<QVariantMap> rows = tabledump::rows(dbFile, QStringLiteral("thermostat"));
    // value(0) yields an empty map when the table has no rows, which the caller detects with
    // isEmpty instead of running into an index error.
    QVariantMap row = rows.value(0);
    // An extra row is reported through a marker key, so the caller can tell one row from several
    // without a second return value.
    if (rows.size() > 1)
        row.insert(QStringLiteral("second row"), true);
    return row;
}

} // namespace

class TstThermostatSave : public QObject
{
    Q_OBJECT
private:
    // Entered in initTestCase and left in cleanupTestCase, so it spans the whole run.
    WorkFolder m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(m_work.enter(fillCatalogue));
        installThermostatDialogs();
    }
    void cleanupTestCase() { m_work.leave(); }

    void editedThermostatIsSaved()
    {
        // Declared before the main window, so it is destroyed after it and can still record
        // messages while the window closes.
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "7", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        dropThermostat(page);
        // Exactly one item proves that the three drag events created a single thermostat, which
        // makes first() below valid.
        QCOMPARE(page->getItemsList().size(), 1);
        auto *item = dynamic_cast<ThermostatUI *>(page->getItemsList().first());
        QVERIFY(item);
        Thermostat_S loaded = everyGroupChanged();
        loaded.pos = QPointF(0, 40.2);
        item->mSetParam(loaded);

        const QString file = QDir::current().filePath("site.prj");
        // One file name is queued for two saves: the first save uses it, and the second has to
        // succeed without asking for another.
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // The title is the bare file name right after saving; the same title with " *" appended is
        // expected once OK has changed the item.
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);

        item->sEditWidShow();
        QPointer<ThermostatSettingDialog> dialog = openedDialog();
        QVERIFY(dialog);
        dialog->findChild<QDoubleSpinBox *>("doubleSpinBox_comfort_cool")->setValue(23.5);
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        // Waits for the deferred deletion, so the dialog is gone before the title and the second
        // save are checked.
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file + " *");

        mw.findChild<QAction *>("saveAction")->trigger();
        // The count includes the first save, so 2 means that the second one succeeded as well.
        QCOMPARE(rec.titles().count("Save ok"), 2);
        const QVariantMap row = thermostatRow(QDir::current().filePath("site/panel.db"));
        // An empty row is ruled out first: a missing column reads as 0, which would let the check
        // on x pass by accident.
        QVERIFY(!row.isEmpty());
        QVERIFY(!row.contains("second row"));
        QCOMPARE(row.value("page").toInt(), 1);
        QCOMPARE(row.value("x").toInt(), 0);
        // The loaded y of 40.2 is stored as the whole number 40.
        QCOMPARE(row.value("y").toInt(), 40);
        QCOMPARE(row.value("init_timer_period").toInt(), 125);
        QCOMPARE(row.value("heat_pwm_proportional_range").toInt(), 55);
        QCOMPARE(row.value("heat_cool_share_object").toInt(), 1);
        QCOMPARE(row.value("share_control_type").toInt(), 1);
        // This is the value typed into the dialog, 23.5 degrees kept in tenths. The other settings
        // compared here come from the loaded record and must survive the edit.
        QCOMPARE(row.value("setpoint_value_cool_comfort").toInt(), 235);
        QCOMPARE(row.value("cool_heat_distans").toInt(), 65);
        QCOMPARE(row.value("button_mode_night_set_addr").toString(), loaded.button_obj.night.set.addr);
    }
};

QTEST_MAIN(TstThermostatSave)
#include "tst_thermostatsave.moc"
