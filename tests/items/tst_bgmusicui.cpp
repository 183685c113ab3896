// The background-music item and its list page: touch areas and tooltips,
// the send-value check of an edit, the two copy lists, opening and leaving
// the list page in every language, and the overlap mark on the list page.

#include "fullpagetestsupport.h"
#include "recordingnotifier.h"

#include "items/bgmusicsecondscene.h"
#include "items/bgmusicui.h"
#include "model/fullpagefields.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace fullpagetest;

namespace {

// Press and release at a scene point of the list page.
void pressAt(QGraphicsScene *scene, QPointF pos)
{
    // The tests move the pointer to the same point first, so the cell under it is already set when
    // the press arrives.
    itemtest::click(scene, pos);
}

} // namespace

// Tests of the item itself work in item coordinates and map them to the scene for clicks. Tests of
// the list page build a BgMusicSecondScene straight from a record, without an item, and the
// double-click test joins the two.
class TstBgMusicUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    // Selects the KNX panel again before each test and data row. Tests for RS485 or another size
    // select their own panel before they create the item.
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    void newMusicControl()
    {
        BgMusicUI item(itemtest::knx320());
        const Background_Music &p = item.m_parameter;
        QCOMPARE(p.name, QStringLiteral("background music"));
        QCOMPARE(p.volume, 10);
        QCOMPARE(p.volume_obj.volum_init, 5);
        QCOMPARE(p.pos, QPointF(0, 0));
        // isNull() tells a string that was never assigned from one that was assigned but is empty;
        // the new record must have an assigned one.
        QVERIFY(!p.addr_485.mode_addr.isNull());
        QCOMPARE(item.boundingRect().size(), QSizeF(PanelParameter::getInstance()->getBgMusicSize()));
        QVERIFY(item.secondScene());
        const QStringList list = item.toStringList();
        // This is the KNX list; the RS485 list has 15 entries.
        QCOMPARE(list.size(), 39);
        QCOMPARE(list.at(6), QStringLiteral("0"));
        // These four entries and the four from 22 on start as 0 to 3, so no value repeats within
        // either run.
        QCOMPARE(list.mid(7, 4), (QStringList{"0", "1", "2", "3"}));
        QCOMPARE(list.mid(22, 4), (QStringList{"0", "1", "2", "3"}));
    }

    void touchAreas_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("inside");
        const QSize small(320, 240), large(480, 800);
        // The key begins at x = 13, since 12 in the next row misses it. A y of 6 is far enough
        // from the top edge to count as inside.
        QTest::newRow("list key") << small << QPointF(13, 6) << 0 << true;
        QTest::newRow("left edge of the list key") << small << QPointF(12, 6) << -1 << true;
        // The area is found at y = 1 although the point counts as too near the edge. Area and
        // inside flag are separate results.
        QTest::newRow("list key near the top edge") << small << QPointF(13, 1) << 0 << false;
        QTest::newRow("next track") << small << QPointF(240, 90) << 3 << true;
        QTest::newRow("volume up") << small << QPointF(200, 150) << 6 << true;
        QTest::newRow("nothing") << small << QPointF(160, 180) << -1 << true;
        // The large picture has its own areas, so the rows for it use other positions for the same
        // ids.
        QTest::newRow("large play and stop") << large << QPointF(200, 200) << 4 << true;
        QTest::newRow("large power") << large << QPointF(300, 40) << 1 << true;
    }

    void touchAreas()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, at);
        QFETCH(int, area);
        QFETCH(bool, inside);
        // The type number changes together with the size: 50 with 320 x 240, 52 with 480 x 800.
        const Panel_S panel = itemtest::panel(size == QSize(320, 240) ? 50 : 52, size.width(),
                                              size.height());
        QVERIFY(itemtest::usePanel(panel));
        auto *item = new BgMusicUI(panel);
        Stage stage(item);
        // The hover done here sets the paint area that the next checks read.
        const QString tip = toolTipAt(item, at);
        QCOMPARE(item->paintArea().show_id, area);
        QCOMPARE(item->paintArea().inside_flg, inside);
        // This follows the area alone and is true at (13, 1) too, where the inside flag is false.
        // The double-click test relies on that point opening the list.
        QCOMPARE(item->listKeyHovered(), area == BgMusicUI::ListKeyArea);
        if (!inside || area < 0)
            QCOMPARE(tip, QStringLiteral("Background Music"));
        else
            QCOMPARE(tip, item->getAreaToolTip(area));
    }

    void rs485ToolTips_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("expected");
        // Mode 2 reads "random". Source 7 is unknown and falls back to code 0, "U disk".
        QTest::newRow("list key")
            << 0 << "List key\nPlay mode:random\nAudio source:U disk\nPlay mode addr:1/1\n"
                    "Audio source addr:1/2";
        // The test leaves the open and play states untouched, so a new record's 0 shows as "close"
        // here and "stop" below.
        QTest::newRow("power") << 1 << "Status:close\nAddr:1/3";
        QTest::newRow("previous") << 2 << "Previous track";
        QTest::newRow("play stopped") << 4 << "Play status:stop\nAddr:1/4";
        QTest::newRow("volume up") << 6 << "Volumn up";
        // The areas end at 6, so 7 gives an empty text.
        QTest::newRow("no such area") << 7 << "";
    }

    void rs485ToolTips()
    {
        QFETCH(int, area);
        QFETCH(QString, expected);
        // init() has selected the KNX panel, and the RS485 texts need the other protocol.
        QVERIFY(itemtest::usePanel(itemtest::rs320()));
        BgMusicUI item(itemtest::rs320());
        Background_Music b = item.m_parameter;
        b.mode = 2;
        b.voice_source = 7;   // unknown codes show as code 0
        b.addr_485.mode_addr = QStringLiteral("1/1");
        b.addr_485.source_addr = QStringLiteral("1/2");
        b.addr_485.open_close_addr = QStringLiteral("1/3");
        b.addr_485.play_stop_addr = QStringLiteral("1/4");
        item.sEditSave(b);
        QCOMPARE(item.getAreaToolTip(area), expected);
    }

    void knxToolTips_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list key")
            << 0 << "List key:\nmode status set addr:1/1/1\nmode feedback status addr:1/1/2\n"
                    "music source status set addr:1/1/3\nmusic source feedback status addr:1/1/4";
        // Previous and next share one address, so this row expects the text for both.
        QTest::newRow("next track") << 3 << "pre-next music setting:\nstatus set addr:1/1/5";
        QTest::newRow("play and stop")
            << 4 << "play-stop setting:\nstatus set addr:1/1/6\nfeedback status addr:1/1/7";
        // The volume addresses are not set by the test. The labels stay, with nothing behind them.
        QTest::newRow("volume down")
            << 5 << "volumn setting:\nstatus set addr:\nfeedback status addr:";
    }

    void knxToolTips()
    {
        QFETCH(int, area);
        QFETCH(QString, expected);
        BgMusicUI item(itemtest::knx320());
        Background_Music b = item.m_parameter;
        b.mode_obj.set_addr = QStringLiteral("1/1/1");
        b.mode_obj.status_addr = QStringLiteral("1/1/2");
        b.music_format_obj.set_addr = QStringLiteral("1/1/3");
        b.music_format_obj.status_addr = QStringLiteral("1/1/4");
        b.obj_set_prenext_addr = QStringLiteral("1/1/5");
        b.playstop.set_addr = QStringLiteral("1/1/6");
        b.playstop.status_addr = QStringLiteral("1/1/7");
        item.sEditSave(b);
        QCOMPARE(item.getAreaToolTip(area), expected);
    }

    void editChecksSendValues_data()
    {
        QTest::addColumn<int>("group");   // 0..3: mode send, mode feedback, source send, source feedback
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("refused");
        // The equal values are first and last, so a check of neighbours alone would miss them.
        QTest::newRow("source feedback repeats") << 3 << QList<int>{1, 2, 3, 1} << true;
        QTest::newRow("mode send repeats") << 0 << QList<int>{4, 4, 5, 6} << true;
        // None of these is the value a new record has at that place, and they still pass, because
        // only repeats matter.
        QTest::newRow("distinct") << 1 << QList<int>{9, 8, 7, 6} << false;
    }

    void editChecksSendValues()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, values);
        QFETCH(bool, refused);
        // Must exist before the edit, so that the message is recorded.
        RecordingNotifier notes;
        BgMusicUI item(itemtest::knx320());
        QSignalSpy change(&item, &NodeUI::eChange);
        QSignalSpy press(&item, &NodeUI::ePressUI);
        const QStringList before = item.toStringList();
        // First field of each group, in the order of the group column. The other three values are
        // reached by index from it.
        const MusicField firsts[] = {MusicField::obj_set_mode_value_0,
                                     MusicField::obj_status_mode_value_0,
                                     MusicField::obj_set_music_format_value_0,
                                     MusicField::obj_status_music_format_value_0};
        // The values are written to a copy; the item sees them when sEditSave() is called.
        Background_Music b = item.m_parameter;
        // In the row for group 3 the write further down turns 1, 2, 3, 1 into 3, 2, 3, 1, which
        // still holds a repeat, now of 3.
        for (int i = 0; i < values.size(); ++i)
            setMusicInt(b, musicField(firsts[group], i), values.at(i));
        // Repeats in a later group too: still one message.
        if (refused)
            setMusicInt(b, musicField(MusicField::obj_status_music_format_value_0, 0), 3);
        // Changing a field that has nothing to do with the check shows whether the edit was taken
        // as a whole.
        b.name = QStringLiteral("Kitchen");
        item.sEditSave(b);

        // Both signals are expected once whether the edit is taken or refused, so a receiver can't
        // read success from them.
        QCOMPARE(change.count(), 1);
        QCOMPARE(press.count(), 1);
        QCOMPARE(notes.messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(notes.messages.first().title, QStringLiteral("Send data format error"));
            QCOMPARE(notes.messages.first().text, QStringLiteral("Send data must be different value!"));
            // A refusal drops the whole edit, not just the repeated values.
            QCOMPARE(item.toStringList(), before);
        } else {
            QCOMPARE(item.m_parameter.name, QStringLiteral("Kitchen"));
        }
    }

    void copyAndPaste_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<int>("length");
        QTest::newRow("KNX") << false << 39;
        QTest::newRow("RS485") << true << 15;
    }

    void copyAndPaste()
    {
        QFETCH(bool, rs485);
        QFETCH(int, length);
        const Panel_S panel = rs485 ? itemtest::rs320() : itemtest::knx320();
        QVERIFY(itemtest::usePanel(panel));
        BgMusicUI source(panel);
        Background_Music b = source.m_parameter;
        // Every field gets a value of its own, such as "7/2" or "107" for field 7, so two fields
        // swapped in the list would be noticed. Distinct numbers also get the record past the
        // repeat check in sEditSave(); a refused edit would leave the defaults to be compared.
        for (int i = 0; i < int(MusicField::count); ++i) {
            const MusicField f = MusicField(i);
            setMusicText(b, f, isMusicTextField(f) ? QStringLiteral("%1/2").arg(i)
                                                   : QString::number(100 + i));
        }
        b.name = QStringLiteral("Hall music");
        source.sEditSave(b);
        const QStringList list = source.toStringList();
        // The length depends on the protocol, since each list carries its own block of fields.
        QCOMPARE(list.size(), length);

        BgMusicUI pasted(panel);
        QVERIFY(pasted.setFromStringList(list));
        // Writing the pasted record out again must give the same list. This covers the fields in
        // the list; the checks below cover some that are not in it.
        QCOMPARE(pasted.toStringList(), list);
        const Background_Music &p = pasted.m_parameter;
        if (rs485) {
            QCOMPARE(p.addr_485.music_former_next_addr, b.addr_485.music_former_next_addr);
            QCOMPARE(p.isPlay, b.isPlay);
            QCOMPARE(p.volume, b.volume);
            // The source had text here, so an empty string shows that the paste left the field
            // alone.
            QCOMPARE(p.mode_obj.set_addr, QString());   // the KNX block is not copied
        } else {
            QCOMPARE(p.volume_obj.volum_type, b.volume_obj.volum_type);
            QCOMPARE(p.isOpen, 0);   // the RS485 state is not copied
            // 10 is the volume of a new record, while the loop gave the source a number of 100 or
            // more.
            QCOMPARE(p.volume, 10);
        }
    }

    void refusedLists_data()
    {
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<QString>("change");
        QTest::newRow("KNX, short") << false << "short";
        QTest::newRow("KNX, RS485 list") << false << "protocol";
        QTest::newRow("RS485, short") << true << "short";
        QTest::newRow("RS485, KNX list") << true << "protocol";
    }

    void refusedLists()
    {
        QFETCH(bool, rs485);
        QFETCH(QString, change);
        const Panel_S panel = rs485 ? itemtest::rs320() : itemtest::knx320();
        QVERIFY(itemtest::usePanel(panel));
        BgMusicUI source(panel);
        // Entry 0 tells the protocols apart: 0 is a KNX panel and 50 an RS485 one.
        QStringList list = source.toStringList();
        // One entry short is enough to be refused: 38 instead of 39, or 14 instead of 15.
        if (change == "short")
            list.removeLast();
        else
            list[0] = rs485 ? QStringLiteral("0") : QStringLiteral("50");
        BgMusicUI target(panel);
        // Taken from the target before the paste, to show that a refused list changes nothing.
        const QStringList before = target.toStringList();
        QVERIFY(!target.setFromStringList(list));
        QCOMPARE(target.toStringList(), before);
    }

    // The list key opens the list page in every language: the catalogue's
    // music entry names the translated word.
    void doubleClickOnTheListKey_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QPointF>("hoverAt");
        QTest::addColumn<bool>("opens");
        // One pixel from the top edge the item shows its general tooltip, but the double click
        // must still open the list.
        QTest::newRow("English") << "" << QPointF(13, 1) << true;
        QTest::newRow("English, well inside the key") << "" << QPointF(30, 20) << true;
        QTest::newRow("English, left of the key") << "" << QPointF(12, 1) << false;
        QTest::newRow("Chinese") << "tr_SC.qm" << QPointF(13, 1) << true;
        QTest::newRow("German") << "tr_de_SC.qm" << QPointF(13, 1) << true;
        // A translated name must not widen the key: x = 12 stays outside it in German as well.
        QTest::newRow("German, left of the key") << "tr_de_SC.qm" << QPointF(12, 1) << false;
    }

    void doubleClickOnTheListKey()
    {
        QFETCH(QString, qm);
        QFETCH(QPointF, hoverAt);
        QFETCH(bool, opens);
        QTranslator translator;
        // An empty file name stands for the untranslated English texts, so nothing is loaded or
        // installed.
        if (!qm.isEmpty()) {
            QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + qm),
                     "build the translations first");
            QCoreApplication::installTranslator(&translator);
        }
        auto *item = new BgMusicUI(itemtest::knx320());
        // The translation is active while the item is built and gone before the double click. The
        // list key must therefore work with what the constructor took from the catalogue. In the
        // English rows nothing was installed, and the call just returns false.
        QCoreApplication::removeTranslator(&translator);
        Stage stage(item);
        QVERIFY(item->secondScene());
        QList<BgMusicSecondScene *> shown;
        connect(item, &BgMusicUI::DoubleClickListUI, this,
                [&shown](BgMusicSecondScene *page) { shown << page; });
        QSignalSpy back(item, &BgMusicUI::eShowCurrentPage);
        QSignalSpy subPage(item, &NodeUI::eShowSubPage);

        // Hovering first sets the area under the pointer before the double click arrives.
        hover(item, hoverAt);
        itemtest::doubleClick(&stage.scene, item->mapToScene(hoverAt));
        QCOMPARE(shown.size(), opens ? 1 : 0);
        // The item announces the page twice, through its own signal and through the general one of
        // NodeUI; both must fire once or not at all.
        QCOMPARE(subPage.count(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(subPage.first().first().value<QGraphicsScene *>(),
                     static_cast<QGraphicsScene *>(item->secondScene()));
        // The presses of the double click must not drag the item from its place.
        QCOMPARE(item->pos(), item->homePos());
        // The rest needs an opened page; first() on the empty list would be invalid.
        if (!opens)
            return;
        BgMusicSecondScene *page = shown.first();
        QCOMPARE(page, item->secondScene());
        // The pointer is on the list now: no marks are left on the page.
        QCoreApplication::processEvents();
        // Checked after the event loop has run, so clearing the marks may happen in a queued call.
        QVERIFY(!item->paintArea().inside_flg);
        // The position is that of the back cell in the picture, mapped because the press goes to
        // the scene.
        const QPointF backCell = page->page()->mapToScene(QPointF(285, 200));
        moveTo(page, backCell);
        pressAt(page, backCell);
        // The press lands on the page, but the signal is counted on the item, which has to pass it
        // on.
        QCOMPARE(back.count(), 1);
        // The page clears its own marks as well, so it comes up unmarked the next time.
        QVERIFY(!page->page()->paintArea().inside_flg);
    }

    void listPageCells_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("cell");
        // The first cell begins at x = 19; like the item's areas, a cell leaves out its left edge.
        QTest::newRow("first cell") << QPointF(19, 43) << 0;
        QTest::newRow("left edge of the first cell") << QPointF(18, 43) << -1;
        // Rounding would turn this into (65, 89), outside the cell, so the fraction has to be
        // dropped.
        QTest::newRow("just before the corner's next pixel") << QPointF(64.9, 88.9) << 0;
        QTest::newRow("fourth cell") << QPointF(280, 60) << 3;
        QTest::newRow("back") << QPointF(300, 200) << 8;
    }

    void listPageCells()
    {
        QFETCH(QPointF, at);
        QFETCH(int, cell);
        // The page gets a pointer to this record, so the record is declared first and outlives it.
        Background_Music record;
        record.panel = itemtest::knx320();
        BgMusicSecondScene page(&record);
        AllItemsPage *pictures = page.page();
        // QGraphicsItem code tells item classes apart by this number.
        QCOMPARE(pictures->type(), int(BgMusicPageItemType));
        QCOMPARE(page.sceneRect(), QRectF(0, 0, 320, 240));
        QSignalSpy back(&page, &BgMusicSecondScene::eShowCurrentPage);
        const QPointF scenePos = pictures->mapToScene(at);
        moveTo(&page, scenePos);
        QCOMPARE(pictures->paintArea().show_id, cell);
        // True in the row without a cell too: the pointer is over the picture even where no cell
        // is.
        QVERIFY(pictures->paintArea().inside_flg);
        pressAt(&page, scenePos);
        // A press on another cell, or beside the cells, must not leave the list.
        QCOMPARE(back.count(), cell == AllItemsPage::BackCell ? 1 : 0);
    }

    // All nine cells are outlined while the pointer is over the picture, none after.
    void listPageOutlinesItsCells()
    {
        Background_Music record;
        record.panel = itemtest::knx320();
        BgMusicSecondScene page(&record);
        const QImage idle = render(&page);
        const QList<HoverArea> &cells = page.page()->cells();
        QCOMPARE(cells.size(), 9);
        // An empty spot of the picture: the outlines appear without a cell under the pointer.
        moveTo(&page, QPointF(160, 20));
        const QImage over = render(&page);
        for (const HoverArea &cell : cells) {
            const QPoint centre = page.page()->mapToScene(QPointF(cell.rect.center())).toPoint();
            QVERIFY2(differsAround(over, idle, centre), qPrintable(QString::number(cell.id)));
        }
        // From the back cell to an empty spot: a press there stays on the list.
        QSignalSpy back(&page, &BgMusicSecondScene::eShowCurrentPage);
        // Visiting the back cell first shows that it is not remembered. If the move to the empty
        // spot kept it, the press there would leave the list.
        moveTo(&page, QPointF(300, 200));
        moveTo(&page, QPointF(160, 20));
        pressAt(&page, QPointF(160, 20));
        QCOMPARE(back.count(), 0);
        // Off the picture, so the outlines must vanish completely and give the idle picture again.
        moveTo(&page, QPointF(-10, -10));
        QCOMPARE(render(&page), idle);
    }

    void listPageWithoutCells()
    {
        Background_Music record;
        // There are no cells for this size, which the check on cells() confirms below.
        record.panel = itemtest::panel(1, 480, 272);
        BgMusicSecondScene page(&record);
        // Set by hand so that the picture covers (400, 200). Without a surface there the pointer
        // could miss it and the test would pass for the wrong reason.
        page.page()->setPixmap(QPixmap(480, 272));
        QSignalSpy back(&page, &BgMusicSecondScene::eShowCurrentPage);
        QVERIFY(page.page()->cells().isEmpty());
        moveTo(&page, QPointF(400, 200));
        pressAt(&page, QPointF(400, 200));
        QCOMPARE(back.count(), 0);
    }

    // An item of the list page with an opaque picture shows the overlap mark
    // over it while it lies on the list picture, on a red picture as on any
    // other, and none beside it.
    void listPageMarkShowsOverAnOpaquePicture_data()
    {
        scenepicture::addColourRows();
    }

    void listPageMarkShowsOverAnOpaquePicture()
    {
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        // Without a usable directory the picture could not be written.
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath("own.png");
        QVERIFY(scenepicture::writeOpaquePicture(picture, QSize(96, 96), colour));
        Background_Music record;
        record.panel = itemtest::knx320();
        BgMusicSecondScene page(&record);
        // Measured in the scene, since the item's positions below are scene positions.
        const QRectF list = page.page()->sceneBoundingRect();
        // Room beside the list picture.
        page.setSceneRect(0, 0, list.right() + 150, 240);
        // addItem() hands the item to the scene, which deletes it.
        auto *own = new SceneBaseUi(record.panel);
        own->setImage(picture);
        page.addItem(own);

        // Starts 20 px past the list picture and ends 116 px past it, within the 150 px added to
        // the scene.
        const QRect beside(int(list.right()) + 20, 60, 96, 96);
        own->setPos(beside.topLeft());
        QVERIFY(!own->overlapsOther());
        // With no overlap the rectangle shows the plain colour throughout, which also proves that
        // the picture was loaded and drawn.
        QCOMPARE(scenepicture::changedPixels(render(&page), beside, colour), 0);

        // Covers x 100 to 195 and y 60 to 155, well on the list picture.
        const QRect on(100, 60, 96, 96);
        own->setPos(on.topLeft());
        // Checked right after setPos(): moving the item is enough to update the overlap state.
        QVERIFY(own->overlapsOther());
        // Counts the pixels that no longer have the picture's own colour. On the red picture the
        // mark must therefore differ from red to be counted.
        const int marked = scenepicture::changedPixels(render(&page), on, colour);
        QVERIFY2(marked >= scenepicture::markAtLeast(on), qPrintable(QString::number(marked)));
    }

    void theItemOwnsOneListPage()
    {
        // Not given to a Stage, because the test deletes the item itself.
        auto *item = new BgMusicUI(itemtest::knx320());
        // A QPointer becomes null when its object is destroyed, so it can be checked after the
        // delete without touching freed memory.
        QPointer<BgMusicSecondScene> page = item->secondScene();
        QVERIFY(page);
        delete item;
        QVERIFY(page.isNull());
    }

    void modelWithoutMusicHasNoListPage()
    {
        const Panel_S panel = itemtest::panel(1, 480, 272);
        QVERIFY(itemtest::usePanel(panel));
        auto *item = new BgMusicUI(panel);
        // Gives the item a surface for the pointer, so the double click below really reaches it.
        item->setPixmap(QPixmap(480, 200));
        Stage stage(item);
        QVERIFY(!item->secondScene());
        QSignalSpy open(item, &BgMusicUI::DoubleClickListUI);
        // On the 320 x 240 picture this point is on the list key; without a list page the double
        // click must do nothing.
        hover(item, QPointF(20, 20));
        itemtest::doubleClick(&stage.scene, item->mapToScene(QPointF(20, 20)));
        QCOMPARE(open.count(), 0);
    }

    void editOpensTheDialogOfTheProtocol()
    {
        DialogSpy spy(DialogFactory::BgMusicSettings);
        // The protocol in the request has to come from an RS485 panel, so the KNX one chosen by
        // init() is replaced before the item is built.
        QVERIFY(itemtest::usePanel(itemtest::rs320()));
        BgMusicUI item(itemtest::rs320());
        item.sEditWidShow();
        QCOMPARE(spy.requests.size(), 1);
        QVERIFY(spy.requests.first().rs485);
    }
};

QTEST_MAIN(TstBgMusicUI)
#include "tst_bgmusicui.moc"
