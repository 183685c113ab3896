// The quick-navigation page: buttons spread over the catalogue screens by the
// panel's split, paging with the screens' arrows, the preview scale, the
// background chooser, and an icon change from a button's dialog to the page.
#include "cataloguetestsupport.h"
#include "recordingicons.h"

#include "dialogs/imagelabel.h"
#include "general/catalogueui.h"
#include "general/cataloguesetwid.h"
#include "general/cataloguewidget.h"
#include "general/onekeyscene.h"
#include "items/pagearrows.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace cataloguetest;

namespace {

// One screen number per button, in the order of `buttons()`, found by comparing scenes. A button
// standing on none of the page's screens gives -1, which no expected list contains.
QList<int> screensOfButtons(const catalogueWidget &page)
{
    QList<int> screens;
    for (CatalogueUi *button : page.buttons()) {
        int found = -1;
        for (int k = 0; k < page.screenCount(); ++k)
            if (button->scene() == page.screen(k))
                found = k;
        screens << found;
    }
    return screens;
}

// Returns the open button dialog or null. Hidden ones are passed over, because a closed dialog can
// outlive its closing until deferred deletions run.
cataloguesetwid *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<cataloguesetwid *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void closeDialogs()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<cataloguesetwid *>(w))
            delete w;
}

} // namespace

// Tests the page together with its buttons, screens and dialogs. Catalogue comes first in each
// test because the split reaches the page through it and not through an argument. The page then
// builds its buttons on `importParameter`, and later steps go through clicks, slots or a button's
// dialog and are checked in the page's own record.
class TstCatalogueWidget : public QObject
{
    Q_OBJECT

    Icons m_icons;

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(m_icons.ok);
    }

    // Also covers tests that stopped at a failed check with a dialog still open.
    void cleanup() { closeDialogs(); }

    void buttonsStandOnTheirScreens_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("screens");
        QTest::addColumn<QList<int>>("placed");
        QTest::newRow("one screen of ten") << "1/10" << 10 << 1 << QList<int>(10, 0);
        // The first number is the count of screens, the rest are the buttons each one holds. With
        // 3/4/4/2, buttons 0 to 3 go to screen 0, 4 to 7 to screen 1, and button 8 to screen 2.
        QTest::newRow("three screens") << "3/4/4/2" << 9 << 3 << QList<int>{0, 0, 0, 0, 1, 1, 1, 1, 2};
        QTest::newRow("two screens, eight pages") << "2/6/4" << 8 << 2 << QList<int>{0, 0, 0, 0, 0, 0, 1, 1};
        // The two screens hold 2 + 2 = 4 buttons, so buttons 4 and 5 find no place in the split
        // and land on screen 0.
        QTest::newRow("beyond the capacity: first screen") << "2/2/2" << 6 << 2
                                                           << QList<int>{0, 0, 1, 1, 0, 0};
        QTest::newRow("no screen named") << "0" << 8 << 1 << QList<int>(8, 0);
        // Two screens are named but just one count follows, so the split is not used in part: a
        // single screen takes all the buttons.
        QTest::newRow("a count missing") << "2/6" << 8 << 1 << QList<int>(8, 0);
        QTest::newRow("empty split") << "" << 3 << 1 << QList<int>(3, 0);
        // The number of buttons stops at ten, whatever page count the record gives.
        QTest::newRow("more pages than buttons") << "1/10" << 14 << 1 << QList<int>(10, 0);
        QTest::newRow("no pages") << "2/6/4" << 0 << 2 << QList<int>();
        // Treated like zero pages. The screens still follow the split and stay empty.
        QTest::newRow("negative page count") << "2/6/4" << -3 << 2 << QList<int>();
    }

    void buttonsStandOnTheirScreens()
    {
        QFETCH(QString, split);
        QFETCH(int, pages);
        QFETCH(int, screens);
        QFETCH(QList<int>, placed);
        Catalogue catalogue(split);
        QVERIFY(catalogue.ok);
        catalogueWidget page(nullptr, panel());
        // Ten buttons are made first, so the second import has to clear them. With three pages,
        // for example, seven must disappear from the screens and not merely from the list.
        page.importParameter(general(10, m_icons.all()));   // replaced by the next import
        page.importParameter(general(pages, m_icons.all()));

        QCOMPARE(page.screenCount(), screens);
        QCOMPARE(screensOfButtons(page), placed);
        // Counts the button items in the scenes themselves. A leftover from the first import would
        // be missing from `buttons()` but would still be found here.
        int standing = 0;
        for (int k = 0; k < screens; ++k)
            for (QGraphicsItem *item : page.screen(k)->items())
                standing += item->type() == CatalogueItemType;
        QCOMPARE(standing, placed.size());
        // Paging arrows appear just when there is another screen to go to.
        for (int k = 0; k < screens; ++k)
            QCOMPARE(page.screen(k)->arrowsShown(), screens > 1);
        for (int i = 0; i < page.buttons().size(); ++i) {
            CatalogueUi *button = page.buttons().at(i);
            QCOMPARE(button->caption(), QString("Page %1").arg(i));
            QCOMPARE(button->pos(), fixturePos(i));
            QCOMPARE(button->getImage(), m_icons.path(i));
        }
        QCOMPARE(page.shownScreen(), page.screen(0));
    }

    void arrowsPageUpToTheLastButton()
    {
        Catalogue catalogue("3/4/4/2");
        catalogueWidget page(nullptr, panel());
        page.importParameter(general(9, m_icons.all()));
        // The shown screen is looked up at every click. After paging, the click has to go to the
        // new scene and not to the one that was left.
        auto pressNext = [&] { click(page.shownScreen(), arrowCentre(fixtureNextArrow())); };
        auto pressFormer = [&] { click(page.shownScreen(), arrowCentre(fixtureFormerArrow())); };

        pressNext();
        QCOMPARE(page.currentPageNum(), 1);
        QCOMPARE(page.shownScreen(), page.screen(1));
        // The pointer has not moved, so the arrow of the same kind on the screen that comes in is
        // marked as hovered, and its counterpart is not.
        QVERIFY(page.screen(1)->nextArrow()->isHovered());
        QVERIFY(!page.screen(1)->formerArrow()->isHovered());
        pressNext();
        QCOMPARE(page.shownScreen(), page.screen(2));
        // Button 8 is the last one and stands on screen 2, so a further press changes nothing.
        pressNext();
        QCOMPARE(page.currentPageNum(), 2);
        QCOMPARE(page.shownScreen(), page.screen(2));

        pressFormer();
        QCOMPARE(page.shownScreen(), page.screen(1));
        QVERIFY(page.screen(1)->formerArrow()->isHovered());
        QVERIFY(!page.screen(1)->nextArrow()->isHovered());
        pressFormer();
        // The second press comes when screen 0 is already shown and has no effect.
        pressFormer();
        QCOMPARE(page.currentPageNum(), 0);
        QCOMPARE(page.shownScreen(), page.screen(0));
    }

    void nextStopsAtTheScreenOfTheLastButton_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("last");
        // The first screen holds six, so five buttons fit on it. Screen 1 exists but is empty, and
        // paging does not go there.
        QTest::newRow("five of 6/4") << "2/6/4" << 5 << 0;
        // Button 6 is the first on screen 1, which makes that screen reachable.
        QTest::newRow("seven of 6/4") << "2/6/4" << 7 << 1;
        QTest::newRow("no pages") << "2/6/4" << 0 << 0;
        QTest::newRow("one screen") << "1/10" << 10 << 0;
    }

    void nextStopsAtTheScreenOfTheLastButton()
    {
        QFETCH(QString, split);
        QFETCH(int, pages);
        QFETCH(int, last);
        Catalogue catalogue(split);
        catalogueWidget page(nullptr, panel());
        page.importParameter(general(pages, m_icons.all()));
        // Three steps are more than the screens of any row here, so the result shows where paging
        // stops and not how often it was asked.
        for (int i = 0; i < 3; ++i)
            page.sPageNext();
        QCOMPARE(page.currentPageNum(), last);
        QCOMPARE(page.shownScreen(), page.screen(last));
    }

    void previewScale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("view");
        QTest::newRow("320 x 240") << QSize(320, 240) << 1.0 << QSize(322, 242);
        // The longer side is fitted to 400 pixels: 800 / 400 gives 2. The view is then 480 / 2 + 2
        // = 242 wide and 800 / 2 + 2 = 402 high.
        QTest::newRow("480 x 800") << QSize(480, 800) << 2.0 << QSize(242, 402);
        // The limit itself is still shown at full size.
        QTest::newRow("side of 400") << QSize(400, 300) << 1.0 << QSize(402, 302);
        // One pixel past the limit, 401 / 400 gives 1.0025. The width becomes 400 + 2, and the
        // height 300 / 1.0025 is about 299.25, which gives 299 + 2 = 301.
        QTest::newRow("side of 401") << QSize(401, 300) << 1.0025 << QSize(402, 301);
    }

    void previewScale()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(QSize, view);
        const Panel_S p = panel(size.width(), size.height());
        Catalogue catalogue("1/10", p);
        QCOMPARE(catalogueWidget::getScale(p), scale);
        catalogueWidget page(nullptr, p);
        QCOMPARE(page.view()->size(), view);
        // The shrinking is done by the view alone. The scene keeps the panel's own pixels, so item
        // positions need no conversion.
        QCOMPARE(page.view()->transform().m11(), 1 / scale);
        QCOMPARE(page.screen(0)->sceneRect(), QRectF(QPointF(0, 0), QSizeF(size)));
    }

    void backgroundGoesToEveryScreen()
    {
        Catalogue catalogue("3/4/4/2");
        RecordingIcons icons;
        catalogueWidget page(nullptr, panel());
        QSignalSpy changed(&page, &catalogueWidget::backgroundChanged);
        // The background in the record reaches the chooser and the screens without being reported
        // as a change.
        page.importParameter(general(9, m_icons.all(), m_icons.path(0)));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(page.backgroundChooser()->image(), m_icons.path(0));
        QCOMPARE(page.screen(2)->background(), m_icons.path(0));

        // Moves off the first screen, so the last two checks can show that a new background does
        // not page back.
        page.sPageNext();
        page.backgroundChooser()->show();
        QTest::mouseClick(page.backgroundChooser(), Qt::LeftButton);
        QCOMPARE(icons.calls.size(), 1);
        QCOMPARE(icons.calls.at(0).kind, 6);
        const QString chosen = m_icons.extra("bg", Qt::darkCyan);
        // The click only asks for a picture; the answer comes in here, and nothing is expected to
        // change before it.
        icons.choose(chosen);

        for (int k = 0; k < page.screenCount(); ++k)
            QCOMPARE(page.screen(k)->background(), chosen);
        QCOMPARE(page.parameter.general.general_485.catalogue_page.pageBg, chosen);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), chosen);
        QCOMPARE(page.currentPageNum(), 1);
        QCOMPARE(page.shownScreen(), page.screen(1));
    }

    void iconChosenInAButtonDialogReachesThePage()
    {
        Catalogue catalogue("2/6/4");
        RecordingIcons icons;
        catalogueWidget page(nullptr, panel());
        const GeneralCommon_S input = general(8, m_icons.all());
        page.importParameter(input);
        CatalogueUi *button = page.buttons().at(4);
        QCOMPARE(button->caption(), QString("Page 4"));

        // The caller owns the menu. It is never shown: triggering its entry opens the dialog
        // directly.
        std::unique_ptr<QMenu> menu(button->createContextMenu());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->text(), QString("Edit"));
        menu->actions().at(0)->trigger();
        cataloguesetwid *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->record().page_num, 4);
        QCOMPARE(dialog->lineedit_name->text(), QString("Page 4"));
        QVERIFY(dialog->isModal());

        // The spies go on before the icons are chosen, so they would also catch anything sent
        // before Ok.
        QSignalSpy saved(dialog, &cataloguesetwid::eSaveCataloguePageParameter);
        QSignalSpy itemChanged(button, &CatalogueUi::eIconChanged);
        QSignalSpy pageChanged(&page, &catalogueWidget::eCatalogueIconChanged);
        QSignalSpy itemUpdate(button, &NodeUI::eUpdate);
        const QString first = m_icons.extra("first", Qt::yellow);
        const QString second = m_icons.extra("second", Qt::darkRed);
        // Two icons are picked in a row. Nothing is saved in between, and the later choice
        // replaces the earlier one in the dialog.
        dialog->btn_icon->click();
        icons.choose(first);
        dialog->btn_icon->click();
        icons.choose(second);
        QCOMPARE(icons.calls.size(), 2);
        QCOMPARE(icons.calls.at(0).kind, 15);
        QCOMPARE(icons.calls.at(0).parent, dialog);
        QCOMPARE(saved.size(), 0);
        dialog->btn_ok->click();

        // Built from the imported record plus what the button fills in: positions, panel and page
        // number 4. Apart from these just icon 4 differs, so comparing the flattened records
        // covers every field that `flat` writes.
        CataloguePage_485 expected = input.general_485.catalogue_page;
        expected.icon_pos_l = button->parameter().icon_pos_l;
        expected.panel = panel();
        expected.page_num = 4;
        expected.icon_l[4] = second;
        QCOMPARE(saved.size(), 1);
        QCOMPARE(flat(saved.at(0).at(0).value<CataloguePage_485>()), flat(expected));
        QCOMPARE(button->getImage(), second);
        // One Ok passes along the chain once: the dialog saves to the button, the button reports
        // its icon, and the page reports it further with the same index.
        QCOMPARE(itemChanged.size(), 1);
        QCOMPARE(itemChanged.at(0).at(0).value<CataloguePage_Icon>().icon_index, 4);
        QCOMPARE(pageChanged.size(), 1);
        QCOMPARE(pageChanged.at(0).at(0).value<CataloguePage_Icon>().icon_index, 4);
        QCOMPARE(itemUpdate.size(), 1);
        // The page's own record takes over the index and icon 4, while the neighbouring icon 3
        // stays as imported.
        const CataloguePage_485 held = page.parameter.general.general_485.catalogue_page;
        QCOMPARE(held.page_num, 4);
        QCOMPARE(held.icon_l.at(4), second);
        QCOMPARE(held.icon_l.at(3), m_icons.path(3));
    }

    void iconChangeForNoButtonIsIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("listed");
        QTest::newRow("index 12") << 12 << 10;
        QTest::newRow("index -1") << -1 << 10;
        // Here button 3 does exist, but a list of two ends at index 1 and has no icon for it.
        QTest::newRow("index past a short list") << 3 << 2;
    }

    void iconChangeForNoButtonIsIgnored()
    {
        QFETCH(int, index);
        QFETCH(int, listed);
        Catalogue catalogue("2/6/4");
        catalogueWidget page(nullptr, panel());
        page.importParameter(general(10, m_icons.all()));
        const QString before = flat(page.parameter.general.general_485.catalogue_page);
        QSignalSpy pageChanged(&page, &catalogueWidget::eCatalogueIconChanged);
        // A list of `listed` copies of one picture that no button shows yet, so a wrongly applied
        // entry would be seen.
        QStringList set(listed, m_icons.extra("other", Qt::gray));

        // The change is tried on both ways in: straight at the page's slot, and then as a dialog
        // save offered to each button.
        page.sCatalogueIconChanged(CataloguePage_Icon{index, set});
        CataloguePage_485 saved = page.buttons().at(3)->parameter();
        saved.page_num = index;
        saved.icon_l = set;
        for (CatalogueUi *button : page.buttons())
            button->sEditSave(saved);

        QCOMPARE(pageChanged.size(), 0);
        QCOMPARE(flat(page.parameter.general.general_485.catalogue_page), before);
        for (int i = 0; i < page.buttons().size(); ++i)
            QCOMPARE(page.buttons().at(i)->getImage(), m_icons.path(i));
    }

    void germanCaptionsStillFindTheirButtons()
    {
        Catalogue catalogue("1/10");
        QTranslator german;
        // The translation is a built file found relative to the test binary, hence the hint when
        // it cannot be loaded.
        QVERIFY2(german.load(testsupport::binDir() + "/../translations/tr_de_SC.qm"),
                 "build the translations first");
        // Must be in place before the import, which gives the buttons their translated captions.
        QCoreApplication::installTranslator(&german);
        catalogueWidget page(nullptr, panel());
        page.importParameter(general(10, m_icons.all()));
        // Without the translator "Seite 3" names no button, so the indexes checked below must have
        // been settled while it was installed.
        QCoreApplication::removeTranslator(&german);

        QCOMPARE(page.buttons().size(), 10);
        for (int i = 0; i < 10; ++i) {
            CatalogueUi *button = page.buttons().at(i);
            QCOMPARE(button->caption(), QString("Seite %1").arg(i));
            QCOMPARE(button->buttonIndex(), i);
            QCOMPARE(button->parameter().page_num, i);
            QCOMPARE(button->pos(), fixturePos(i));
        }
    }
};

QTEST_MAIN(TstCatalogueWidget)
#include "tst_cataloguewidget.moc"
