// Page editor: adding, deleting, choosing, renaming and reordering pages.
#include "cataloguefixture.h"
#include "recordingnotifier.h"

#include "app/pageeditwidget.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The scene a signal carried.
GraphicsScene *sceneArg(const QVariant &v)
{
    // QSignalSpy keeps arguments as QVariant, which is why initTestCase registers the pointer
    // type. A variant holding anything else gives a null pointer here.
    return v.value<GraphicsScene *>();
}

// Its size matches the 320 and 240 loaded in initTestCase, so the editor finds the catalogue row
// added there.
Panel_S panel320()
{
    Panel_S p;
    p.panel_type = 0;
    p.panel_size = QSize(320, 240);
    return p;
}

QStringList rowTexts(const PageEditWidget &editor)
{
    QStringList texts;
    for (int row = 0; row < editor.listWidget()->count(); ++row)
        texts << editor.listWidget()->item(row)->text();
    return texts;
}

// Gives the scene of the latest request. Null can mean that no signal came or that the signal
// carried no scene, so tests expecting null also check the count.
GraphicsScene *shownScene(const QSignalSpy &spy)
{
    return spy.isEmpty() ? nullptr : sceneArg(spy.last().at(0));
}

// Moves a row as the list's internal drag does, then reports the drop.
void dragRow(PageEditWidget &editor, int from, int to)
{
    PageListWidget *list = editor.listWidget();
    // The target is the row to insert before, counted before the move: 2 to 0 puts the third row
    // first, while moving row 0 down by one would need 2, not 1. A failed check here leaves only
    // this helper, so the drop goes unreported and the caller carries on.
    QVERIFY(list->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
    emit list->eRefreshBox();
}

} // namespace

// Every test has its own editor, while the catalogue is loaded once for all. Spies are mostly
// created after the pages are set up, so that their counts cover just the action under test;
// moving one up would add the signals of the setup.
class TstPageEdit : public QObject
{
    Q_OBJECT
private:
    RecordingNotifier m_notifier;
    CatalogueFixture m_catalogue;

private slots:
    void initTestCase()
    {
        // The editor's header declares the scene only forward.
        qRegisterMetaType<GraphicsScene *>();
        QVERIFY(m_catalogue.isValid());
        // This row must be added before load reads the catalogue. firstAddShowsPageZero relies on
        // its last value: the page background is that path followed by "/0.png".
        QVERIFY(m_catalogue.addRow("knx_project", {{1, 320}, {2, 240}, {7, ":/bg/knx"}}));
        QVERIFY(m_catalogue.load(0, 320, 240));
    }

    void firstAddShowsPageZero()
    {
        PageEditWidget editor(nullptr, panel320());
        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
        QSignalSpy added(&editor, &PageEditWidget::epageAdd);
        // With no page there is nothing to delete, so the button starts disabled and is enabled by
        // the first add.
        QVERIFY(!editor.deleteButton()->isEnabled());

        editor.addButton()->click();

        QCOMPARE(rowTexts(editor), QStringList{"page 0"});
        QCOMPARE(editor.listWidget()->currentRow(), 0);
        QCOMPARE(shownScene(show), editor.sceneAt(0));
        QCOMPARE(editor.sceneAt(0)->getPageName(), QString("page 0"));
        QCOMPARE(editor.sceneAt(0)->getBackground(), QString(":/bg/knx/0.png"));
        QVERIFY(editor.deleteButton()->isEnabled());
        // The flag tells whether there are pages at all: true here with the first one, and false
        // in deleteChoosesNextCurrent when the last one goes.
        QCOMPARE(flag.count(), 1);
        QCOMPARE(flag.at(0).at(0).toBool(), true);
        QCOMPARE(added.count(), 1);

        // A second page does not become current.
        editor.sPageAdd();
        // The count of show requests staying at one proves that the second add did not even ask
        // for the first page to be shown again.
        QCOMPARE(editor.listWidget()->currentRow(), 0);
        QCOMPARE(show.count(), 1);
    }

    void tenPagesThenAddIsDisabled()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 10; ++i)
            editor.addButton()->click();
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << QString("page %1").arg(i);
        QCOMPARE(rowTexts(editor), expected);
        // The limit of ten disables the button, but the slot can still be called and has to hold
        // the limit itself, as the next step checks.
        QVERIFY(!editor.addButton()->isEnabled());

        QSignalSpy change(&editor, &PageEditWidget::eChange);
        QSignalSpy added(&editor, &PageEditWidget::epageAdd);
        editor.sPageAdd();   // the N key still reaches it
        QCOMPARE(editor.pageCount(), 10);
        // The refused add creates no page and sends no epageAdd, yet eChange goes out once.
        QCOMPARE(change.count(), 1);
        QCOMPARE(added.count(), 0);

        // Deleting one page brings the count down to nine, which is enough to enable adding again.
        editor.listWidget()->setCurrentRow(4);
        editor.sPageDelete();
        QVERIFY(editor.addButton()->isEnabled());
        // Names follow the count, so they can repeat after a deletion.
        editor.sPageAdd();
        // Nine pages remain, so the new one is called "page 9". The old "page 9" has moved up to
        // row 8, and both rows now carry the same name.
        QCOMPARE(editor.listWidget()->item(9)->text(), QString("page 9"));
    }

    void deleteChoosesNextCurrent_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("deleteRow");
        QTest::addColumn<QString>("expectedCurrent");   // empty: no page left
        // The page after the deleted one takes over: with row 1 gone, "page 2" moves up into it.
        // Where no page follows, as in the next case, the one before becomes current.
        QTest::newRow("middle of three") << 3 << 1 << "page 2";
        QTest::newRow("last of three") << 3 << 2 << "page 1";
        QTest::newRow("first of three") << 3 << 0 << "page 1";
        QTest::newRow("only page") << 1 << 0 << "";
    }

    void deleteChoosesNextCurrent()
    {
        QFETCH(int, pages);
        QFETCH(int, deleteRow);
        QFETCH(QString, expectedCurrent);

        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < pages; ++i)
            editor.sPageAdd();
        // Set before the spies exist, so signals caused by this selection are not counted as part
        // of the deletion.
        editor.listWidget()->setCurrentRow(deleteRow);
        // Turns null when the scene is destroyed. It is checked straight after the click, with no
        // event processing between, so the scene must be deleted at once and not by deleteLater.
        QPointer<GraphicsScene> deleted = editor.sceneAt(deleteRow);

        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        QSignalSpy flag(&editor, &PageEditWidget::ePageNumFlag);
        QSignalSpy removed(&editor, &PageEditWidget::epageDelete);
        QSignalSpy pageNum(&editor, &PageEditWidget::eSetCurrentPageNum);
        editor.deleteButton()->click();

        QVERIFY(deleted.isNull());
        QCOMPARE(editor.pageCount(), pages - 1);
        QCOMPARE(removed.count(), 1);
        // eSetCurrentPageNum reports a page the user picked; a current page that changes through
        // deletion is not reported this way.
        QCOMPARE(pageNum.count(), 0);
        // Exactly one request is allowed, so the host is not sent through a scene in between or
        // told twice.
        QCOMPARE(show.count(), 1);
        if (expectedCurrent.isEmpty()) {
            QCOMPARE(editor.listWidget()->count(), 0);
            QVERIFY(!shownScene(show));   // nothing left to show
            QCOMPARE(flag.count(), 1);
            QCOMPARE(flag.at(0).at(0).toBool(), false);
            QVERIFY(!editor.deleteButton()->isEnabled());
            QVERIFY(editor.addButton()->isEnabled());
        } else {
            QCOMPARE(editor.listWidget()->currentItem()->text(), expectedCurrent);
            GraphicsScene *current = editor.sceneAt(editor.listWidget()->currentRow());
            QCOMPARE(shownScene(show), current);
            QVERIFY(current->isCurrentPage());
            // Pages are left, so whether there are any has not changed and the flag stays silent.
            QCOMPARE(flag.count(), 0);
        }
    }

    void keysAddAndDelete()
    {
        PageEditWidget editor(nullptr, panel320());
        QSignalSpy removed(&editor, &PageEditWidget::epageDelete);
        QSignalSpy change(&editor, &PageEditWidget::eChange);

        // Delete in an empty list changes nothing.
        QTest::keyClick(editor.listWidget(), Qt::Key_Delete);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(change.count(), 0);

        // N adds a page with or without Shift, so a capital letter works as well.
        QTest::keyClick(editor.listWidget(), Qt::Key_N);
        QTest::keyClick(editor.listWidget(), Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(rowTexts(editor), (QStringList{"page 0", "page 1"}));

        // Adding the second page left row 0 current, so Delete removes "page 0" and "page 1"
        // remains.
        QTest::keyClick(editor.listWidget(), Qt::Key_Delete);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(rowTexts(editor), QStringList{"page 1"});
    }

    void clickReportsRowAndShowsPage()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            editor.sPageAdd();
        GraphicsScene *third = editor.sceneAt(2);
        // Puts the third page in row 0, so that its row and its creation position, 2, differ and
        // the reported number shows which of them is used.
        dragRow(editor, 2, 0);

        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        QSignalSpy pageNum(&editor, &PageEditWidget::eSetCurrentPageNum);
        QSignalSpy change(&editor, &PageEditWidget::eChange);
        QSignalSpy clear(&editor, &PageEditWidget::eSceneClearFocus);
        QListWidgetItem *item = editor.listWidget()->item(0);
        // Emits the list's own signal in place of a real click, so no item position is needed and
        // the list does not have to be visible.
        emit editor.listWidget()->itemClicked(item);

        QCOMPARE(shownScene(show), third);
        QCOMPARE(pageNum.count(), 1);
        QCOMPARE(pageNum.at(0).at(0).toInt(), 0);   // its row, not its creation position
        QCOMPARE(change.count(), 0);                  // choosing a page changes nothing
        QVERIFY(clear.count() >= 1);
        QVERIFY(third->isCurrentPage());
        QVERIFY(!editor.sceneAt(1)->isCurrentPage());
    }

    void dragRenumbersDots()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            editor.sPageAdd();
        // Taken before the drag, so each pointer keeps standing for the same page while the rows
        // change: scenes[2] is "page 2" wherever it goes.
        QList<GraphicsScene *> scenes{editor.sceneAt(0), editor.sceneAt(1), editor.sceneAt(2)};
        QSignalSpy change(&editor, &PageEditWidget::eChange);
        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);

        dragRow(editor, 2, 0);

        QCOMPARE(rowTexts(editor), (QStringList{"page 2", "page 0", "page 1"}));
        // After the drag the page index is the row: "page 2" gets 0 and the two others move down
        // by one. The total of three must still be right in every scene.
        QCOMPARE(scenes[2]->getPageIndex(), 0);
        QCOMPARE(scenes[0]->getPageIndex(), 1);
        QCOMPARE(scenes[1]->getPageIndex(), 2);
        for (GraphicsScene *s : scenes)
            QCOMPARE(s->getPageCount(), 3);
        QCOMPARE(change.count(), 1);
        // Dragging another page does not change which one is current. "page 0" was current from
        // the first add, and it is shown again from its new row.
        QCOMPARE(shownScene(show), scenes[0]);   // the current page, now in row 1
    }

    void deleteAfterDragFollowsRows()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            editor.sPageAdd();
        dragRow(editor, 2, 0);   // rows: page 2, page 0, page 1
        // Row 1 now holds "page 0", while the page created second is "page 1". Deleting by
        // creation position would remove the wrong one, and the texts below would show it.
        editor.listWidget()->setCurrentRow(1);
        editor.sPageDelete();
        QCOMPARE(rowTexts(editor), (QStringList{"page 2", "page 1"}));
        QCOMPARE(editor.listWidget()->currentItem()->text(), QString("page 1"));
    }

    // A rename reaches the header and marks the project changed; the same
    // name again changes nothing.
    void renameReachesHeader()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        QSignalSpy change(&editor, &PageEditWidget::eChange);
        // Changing the item's text sets off the same item signal as editing it in place, so no
        // editor has to be opened.
        editor.listWidget()->item(0)->setText("Living room");
        QCOMPARE(editor.sceneAt(0)->getPageName(), QString("Living room"));
        QCOMPARE(change.count(), 1);
        // A tool tip also makes the list report a changed item, although the name is the same. The
        // count staying at one shows that the editor compares names before reporting a change.
        editor.listWidget()->item(0)->setData(Qt::ToolTipRole, "tip");
        QCOMPARE(change.count(), 1);
        // Without this flag the list would not let the user edit a name in place at all.
        QVERIFY(editor.listWidget()->item(0)->flags() & Qt::ItemIsEditable);
    }

    // A very long page name is laid out in the list only by its start; the
    // page keeps the whole name.
    void longNameIsListedByItsStart()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        editor.sPageAdd();
        // The two names have 100000 and 1000 letters, so their size hints can be equal only if
        // both are cut to the same start before being measured. Laying out the whole name would
        // make the first about a hundred times as wide and slow the list down.
        const QString longName = QString(100000, QLatin1Char('W'));
        editor.listWidget()->item(0)->setText(longName);
        editor.listWidget()->item(1)->setText(QString(1000, QLatin1Char('W')));
        QCOMPARE(editor.sceneAt(0)->getPageName(), longName);
        QCOMPARE(editor.getAllPages().page_l.at(0).page_name, longName);
        // Takes the font and style state from the list, so both hints are measured under the same
        // conditions and differ only by their text.
        QStyleOptionViewItem option;
        option.initFrom(editor.listWidget());
        QAbstractItemDelegate *delegate = editor.listWidget()->itemDelegate();
        const QAbstractItemModel *model = editor.listWidget()->model();
        QCOMPARE(delegate->sizeHint(option, model->index(0, 0)), delegate->sizeHint(option, model->index(1, 0)));
    }

    void settingsReachEveryPage()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        // The three settings are made while one page exists: row 0 has to receive them directly,
        // and row 1, added later, has to get them from what the editor stored.
        editor.sChangeTextColor("#123456");
        editor.sChangeBackground(":/bg/other.png");
        editor.sSetPasterFlag(true);
        editor.sPageAdd();   // a later page takes the stored values
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(editor.sceneAt(row)->getTextColor(), QString("#123456"));
            QCOMPARE(editor.sceneAt(row)->getBackground(), QString(":/bg/other.png"));
            QVERIFY(editor.sceneAt(row)->getPasterFlag());
        }
    }

    void sceneRequestsAreRelayed()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 2; ++i)
            editor.sPageAdd();
        GraphicsScene *second = editor.sceneAt(1);

        QSignalSpy paste(&editor, &PageEditWidget::eScenePasterItemCommand);
        // The page asks for the paste and the editor passes the request on with that scene as
        // argument, so the receiver knows where to put the item.
        second->sPasterUI();
        QCOMPARE(paste.count(), 1);
        QCOMPARE(sceneArg(paste.at(0).at(0)), second);

        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        QSignalSpy pageNum(&editor, &PageEditWidget::eSetCurrentPageNum);
        // A page asking to be shown becomes the current row and takes the current mark from the
        // other page, but unlike a click in the list it sends no page number.
        emit second->eShowCurrentPage();
        QCOMPARE(shownScene(show), second);
        QCOMPARE(editor.listWidget()->currentRow(), 1);
        QVERIFY(second->isCurrentPage());
        QVERIFY(!editor.sceneAt(0)->isCurrentPage());
        QCOMPARE(pageNum.count(), 0);

        QSignalSpy icon(&editor, &PageEditWidget::eSetCataloguePageIcon);
        emit second->eSetCurrentCataloguePageIcon("3");
        QCOMPARE(icon.count(), 1);
        QCOMPARE(icon.at(0).at(0).toString(), QString("3"));
    }

    // The catalogue icon goes to the page that asked, whatever row was clicked last.
    void catalogueIconReportsTheAskingPageFirst()
    {
        PageEditWidget editor(nullptr, panel320());
        for (int i = 0; i < 3; ++i)
            editor.sPageAdd();
        editor.listWidget()->setCurrentRow(2);
        // The click is reported for row 2, which is then deleted. A remembered row would now point
        // past the last page, while the page that asks below is in row 1.
        editor.sListItemClick(editor.listWidget()->item(2));
        editor.sPageDelete();
        QCOMPARE(editor.listWidget()->currentRow(), 1);

        // Both handlers write to one list because the order between the two signals matters: the
        // page number has to arrive before the icon meant for it. Two separate spies would show
        // the counts but not the order.
        QStringList order;
        connect(&editor, &PageEditWidget::eSetCurrentPageNum, &editor,
                [&order](int num) { order << QString("page %1").arg(num); });
        connect(&editor, &PageEditWidget::eSetCataloguePageIcon, &editor,
                [&order](const QString &icon) { order << QString("icon %1").arg(icon); });
        emit editor.sceneAt(1)->eSetCurrentCataloguePageIcon("7");
        QCOMPARE(order, (QStringList{"page 1", "icon 7"}));
    }

    void resetLeavesNothingShown()
    {
        PageEditWidget editor(nullptr, panel320());
        editor.sPageAdd();
        QPointer<GraphicsScene> scene = editor.sceneAt(0);
        QSignalSpy show(&editor, &PageEditWidget::eSceneToShow);
        // Deletes the scenes at once, as the pointer is checked without processing events, and
        // withdraws the shown page with a single request that carries no scene.
        editor.reset();
        QVERIFY(scene.isNull());
        QCOMPARE(show.count(), 1);
        QVERIFY(!shownScene(show));
        QCOMPARE(editor.listWidget()->count(), 0);
        QVERIFY(editor.addButton()->isEnabled());
        QVERIFY(!editor.deleteButton()->isEnabled());

        // An empty editor has nothing to withdraw.
        editor.reset();
        // Still one from the first reset, so resetting an editor that is already empty sends no
        // second request.
        QCOMPARE(show.count(), 1);
    }
};

QTEST_MAIN(TstPageEdit)
#include "tst_pageedit.moc"
