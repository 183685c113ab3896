// A dropped address bound in a project of the main window: the project counts
// as changed, the property tree shows the control with its new address, the
// save stores the binding, and closing asks to save it.
#include "../app/mainwindowfixture.h"
#include "../scene/scenetestsupport.h"
#include "bindingtestsupport.h"
#include "tabledump.h"

#include "app/mydockwidget.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "groupaddr/installaddressdialogs.h"
#include "items/switchui.h"
#include "properties/mytreewidget.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QMdiSubWindow>

using namespace mwfixture;
using namespace scenetest;

namespace {

PageEditWidget *editor(MainWindow &mw)
{
    return mw.findChild<PageDockWidget *>()->getPageEditWidget();
}

// The group address dragged from the dock onto the item.
void dropAddress(QGraphicsScene *scene, NodeUI *item, const QString &text)
{
    // Lives on the stack and stays valid through all three events, which only borrow it.
    QMimeData mime;
    mime.setText(text);
    const QPointF at = item->sceneBoundingRect().center();
    // The order is that of a real drag. QGraphicsScene settles on the item under the cursor during
    // the move and hands it the drop, so a drop alone would find no target.
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                              QEvent::GraphicsSceneDrop})
        sendDrag(scene, type, at, &mime);
}

// Walks the rows at every depth and returns them as "caption=value" copies, so the result stays
// valid when the tree is rebuilt.
QStringList treeTexts(MainWindow &mw)
{
    QStringList texts;
    QTreeWidget *tree = mw.findChild<ViewDockWidget *>()->getViewTree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts << (*it)->text(0) + "=" + (*it)->text(1);
    return texts;
}

} // namespace

class TstBindingProject : public QObject
{
    Q_OBJECT
private:
    // The test builds its paths from the current directory, so this folder is entered before the
    // test and left after it.
    WorkFolder m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(m_work.enterShipped());
        installAddressDialogs();
    }
    void cleanupTestCase() { m_work.leave(); }

    // One continuous story in which each step needs the state left by the one before, so the steps
    // cannot be reordered.
    void bindingIsSavedAndAskedFor()
    {
        // Declared before the window and therefore destroyed after it, so it is still there while
        // the window shuts down.
        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", "knx"));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        dropAt(page, QPointF(20, 60), QString(), QCoreApplication::translate("GraphicsScene", "switch function"),
               QCoreApplication::translate("GraphicsScene", "switch"));
        QCOMPARE(page->getItemsList().size(), 1);
        auto *item = dynamic_cast<SwitchUI *>(page->getItemsList().first());
        QVERIFY(item);

        const QString file = QDir::current().filePath("site.prj");
        // Queues the answer to the file name question of the first save. The second save gets
        // none, because the project then has its file.
        rec.saveNames << file;
        mw.findChild<QAction *>("saveAction")->trigger();
        QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
        // The bare path marks a saved project; unsaved changes add " *" to it.
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);

        // Text from another program binds nothing and changes nothing.
        dropAddress(page, item, "0/0/0;1 Bit;x");
        QCOMPARE(bindingtest::shownDialogs(), 0);
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file);

        dropAddress(page, item, "1/2/3;1 Byte;lamp");
        QPointer<GroupAddrSelectDialog> dialog = bindingtest::shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        // The "status" object is stored in addr_read, which the save writes to the column group2.
        bindingtest::radio(dialog, "status")->click();
        QVERIFY(bindingtest::press(dialog, "ok"));
        // Keeps the event loop running until the dialog has deleted itself, or fails after a
        // timeout.
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(item->m_parameter.knx.addr_read, QString("1/2/3"));
        QCOMPARE(mw.screenSubWindow()->windowTitle(), file + " *");
        QVERIFY2(treeTexts(mw).join('\n').contains("1/2/3"), qPrintable(treeTexts(mw).join('\n')));

        mw.findChild<QAction *>("saveAction")->trigger();
        // The first save already left one "Save ok", so only a count of two proves the second.
        QCOMPARE(rec.titles().count("Save ok"), 2);
        // An empty table yields an empty map here, and the comparisons below then fail instead of
        // crashing.
        const QVariantMap row = tabledump::rows(QDir::current().filePath("site/panel.db"), "switch").value(0);
        QCOMPARE(row.value("group2").toString(), QString("1/2/3"));
        QCOMPARE(row.value("length").toInt(), 4);

        // A second binding, then Close: the save prompt comes up.
        dropAddress(page, item, "1/2/4;1 Bit;lamp");
        dialog = bindingtest::shownDialog<GroupAddrSelectDialog>();
        QVERIFY(dialog);
        QVERIFY(bindingtest::press(dialog, "ok"));
        QTRY_VERIFY(dialog.isNull());
        // Drops the messages of the earlier saves, so that the first one left is the prompt from
        // closing.
        rec.messages.clear();
        // Must be queued before the trigger, because the prompt is answered while the action runs.
        rec.answers << Notifier::Cancel;
        mw.findChild<QAction *>("closeAction")->trigger();
        // The emptiness test comes first, since first() must not be called on an empty list.
        QVERIFY2(!rec.messages.isEmpty() && rec.messages.first().text == "Save or not?",
                 qPrintable(rec.titles().join(", ")));
    }
};

QTEST_MAIN(TstBindingProject)
#include "tst_bindingproject.moc"
