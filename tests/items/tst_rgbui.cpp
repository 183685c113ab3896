// The RGB item: a copy that brings every setting along, lists of only the
// first twelve elements, refused lists, an edit kept inside the panel, and
// no tooltip of its own.

#include "fullpagetestsupport.h"

#include "items/rgbui.h"

#include <QSignalSpy>
#include <QTest>

using namespace fullpagetest;

namespace {

// Fills a copy of the given record, leaving what it does not set, such as the position, as it was.
// Every address is different, so two fields swapped on the way through a list would be noticed.
Rgb_knx oneObjectWithWhite(Rgb_knx r)
{
    r.name = QStringLiteral("Stripe");
    r.r_dimming = QStringLiteral("1/0/1");
    r.r_status = QStringLiteral("1/0/2");
    r.g_dimming = QStringLiteral("1/0/3");
    r.g_status = QStringLiteral("1/0/4");
    r.b_dimming = QStringLiteral("1/0/5");
    r.b_status = QStringLiteral("1/0/6");
    // This and the white channel flag are set to 1 because an item's default is 0; a paste that
    // dropped them could otherwise not be told from one that kept them.
    r.obj_type = 1;
    r.one_obj_set = QStringLiteral("2/0/1");
    r.one_obj_status = QStringLiteral("2/0/2");
    r.white_channel_enable = 1;
    r.white_channel_set = QStringLiteral("3/0/1");
    r.white_channel_status = QStringLiteral("3/0/2");
    return r;
}

} // namespace

class TstRgbUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }
    void init() { QVERIFY(itemtest::usePanel(itemtest::knx320())); }

    // A full list pastes every setting; a list of the first twelve elements
    // leaves the object type, one-object and white-channel settings at
    // their defaults.
    void copyAndPaste_data()
    {
        // The column gives how many elements of the 18 are kept. Both accepted lengths appear
        // here; refusedLists tries 11 and 17, one short of each.
        QTest::addColumn<int>("elements");
        QTest::newRow("whole list") << 18;
        QTest::newRow("first twelve elements") << 12;
    }

    void copyAndPaste()
    {
        QFETCH(int, elements);
        RgbUI source(itemtest::knx320());
        // Saving an edit is the way the settings get into the source, so the list is built from a
        // record that the item itself has taken over.
        source.sEditSave(oneObjectWithWhite(source.m_parameter));
        QStringList list = source.toStringList();
        QCOMPARE(list.size(), 18);
        // The order is fixed: panel type, width, height, name, x, y, then set and status address
        // for red, green and blue. Lists are read by position, so moving an element would break
        // pasting.
        QCOMPARE(list.mid(0, 12),
                 (QStringList{"0", "320", "240", "Stripe", "0", "30", "1/0/1", "1/0/2", "1/0/3",
                              "1/0/4", "1/0/5", "1/0/6"}));
        list = list.mid(0, elements);
        // Elements 4 and 5 are x and y. They are changed so that a paste which kept the default
        // position of (0, 30) would fail; the 8.5 also shows that a fraction survives.
        list[4] = QStringLiteral("7");
        list[5] = QStringLiteral("8.5");

        RgbUI pasted(itemtest::knx320());
        QVERIFY(pasted.setFromStringList(list));
        const Rgb_knx &p = pasted.m_parameter;
        QCOMPARE(p.pos, QPointF(7, 8.5));
        // Writing the pasted item out again must give the same twelve elements, which checks
        // panel, name and addresses in one step.
        QCOMPARE(pasted.toStringList().mid(0, 12), list.mid(0, 12));
        const bool whole = elements == 18;
        QCOMPARE(p.obj_type, whole ? 1 : 0);
        QCOMPARE(p.white_channel_enable, whole ? 1 : 0);
        // After a short list these fields must be empty, as in a new item, and not hold anything
        // made up from missing elements.
        QCOMPARE(p.one_obj_set, whole ? QStringLiteral("2/0/1") : QString());
        QCOMPARE(p.one_obj_status, whole ? QStringLiteral("2/0/2") : QString());
        QCOMPARE(p.white_channel_set, whole ? QStringLiteral("3/0/1") : QString());
        QCOMPARE(p.white_channel_status, whole ? QStringLiteral("3/0/2") : QString());
    }

    void refusedLists_data()
    {
        // An index of 0 or more names the element to replace with the text. With -1 the text is
        // instead the length to cut the list to.
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut short") << -1 << "11";
        QTest::newRow("cut short behind the twelve") << -1 << "17";
        QTest::newRow("RS485 panel") << 0 << "50";
        QTest::newRow("other KNX model") << 0 << "2";
        // Element 2 is the panel height, 240 in the list as written. The width still matches, so
        // both measures have to be compared.
        QTest::newRow("other panel size") << 2 << "272";
        QTest::newRow("no panel type") << 0 << "";
    }

    void refusedLists()
    {
        QFETCH(int, at);
        QFETCH(QString, text);
        RgbUI source(itemtest::knx320());
        source.sEditSave(oneObjectWithWhite(source.m_parameter));
        QStringList list = source.toStringList();
        if (at < 0)
            list = list.mid(0, text.toInt());
        else
            list[at] = text;

        RgbUI pasted(itemtest::knx320());
        // A refusal must be complete: the list taken before and after has to be equal, so the
        // checks must come before the first field is written.
        const QStringList before = pasted.toStringList();
        QVERIFY(!pasted.setFromStringList(list));
        QCOMPARE(pasted.toStringList(), before);
    }

    // An edited position past the panel's edge is brought inside, in the
    // item and in its record.
    void editKeepsTheItemInside()
    {
        auto *item = new RgbUI(itemtest::knx320());
        Stage stage(item);
        QSignalSpy press(item, &NodeUI::ePressUI);
        QSignalSpy change(item, &NodeUI::eChange);
        // The edit works on a copy of the record, as a settings dialog would, and becomes valid
        // only through sEditSave.
        Rgb_knx r = item->m_parameter;
        r.pos = QPointF(400, 100);
        r.name = QStringLiteral("Renamed");
        item->sEditSave(r);
        const QSizeF size = item->boundingRect().size();
        // Both axes are expected at their limit although y was only 100. This holds because the
        // item is more than 140 high, which puts its lowest allowed y below 100.
        QCOMPARE(item->pos(), QPointF(320 - size.width(), 240 - size.height()));
        QCOMPARE(item->m_parameter.pos, item->pos());
        QCOMPARE(item->m_parameter.name, QStringLiteral("Renamed"));
        // Moving the item inside is part of the same save and must not raise a second pair of
        // signals.
        QCOMPARE(press.count(), 1);
        QCOMPARE(change.count(), 1);
    }

    void noToolTip()
    {
        auto *item = new RgbUI(itemtest::knx320());
        Stage stage(item);
        // Taken before the pointer comes near, so the second picture shows whether hovering left
        // anything drawn on the scene.
        const QImage idle = render(&stage.scene);
        QCOMPARE(toolTipAt(item, QPointF(100, 100)), QString());
        QCOMPARE(render(&stage.scene), idle);
    }

    void editOpensTheSettings()
    {
        // The spy has to exist before the item asks for its dialog, as it takes the place of the
        // dialog's creator and records the requests.
        DialogSpy spy(DialogFactory::RgbSettings);
        RgbUI item(itemtest::knx320());
        item.sEditWidShow();
        QCOMPARE(spy.requests.size(), 1);
        // The dialog must be tied to the item that asked, or a saved edit would go elsewhere.
        QCOMPARE(spy.requests.first().receiver, &item);
        QVERIFY(spy.dialogs.first()->isVisible());
    }
};

QTEST_MAIN(TstRgbUI)
#include "tst_rgbui.moc"
