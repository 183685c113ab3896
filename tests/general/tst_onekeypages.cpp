// The one-key scene page (preview scale, position fields and dragged button
// in step, the enable switch, length box and address field) and the scene
// time page (its list against the bar and the table).
#include "cataloguetestsupport.h"
#include "generaltestsupport.h"

#include "dialogs/imagelabel.h"
#include "general/graphicsscenetime.h"
#include "general/onekeybuttonwidget.h"
#include "general/onekeyscene.h"
#include "general/onekeytablewidget.h"
#include "general/onekeywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

using namespace generaltest;

namespace {

// Checks that the controls of two settings pages stay in step with the data behind them, using
// real widgets without showing a window. The scene page tests fill a record, hand it over with
// importParameter, then act on a field, the preview scene or a chooser and compare the fields, the
// page's m_onekey_struct and the preview button. The record must be filled before the import. The
// scene time tests load a list of parts into OneKeyWidget and compare what the list, bar and table
// report.
struct OnekeyPage
{
    explicit OnekeyPage(const Panel_S &p = panel(0, 320, 240))
        : record(newProject(p).onekey)
    {
        // The page's constructor takes a pointer to a non-const panel, which the const parameter
        // cannot supply, so it gets a local copy.
        Panel_S copy = p;
        page = new OnekeyButtonWidget(nullptr, &copy);
    }
    ~OnekeyPage() { delete page; }

    QSpinBox *x() const { return child<QSpinBox>(page, "xBox"); }
    QSpinBox *y() const { return child<QSpinBox>(page, "yBox"); }
    QComboBox *length() const { return child<QComboBox>(page, "lengthBox"); }
    QLineEdit *addr() const { return child<QLineEdit>(page, "addrEdit"); }
    QCheckBox *enable() const { return child<QCheckBox>(page, "enableBox"); }
    // Uses isHidden, a widget's own hidden state, because isVisible is false for every child of a
    // page that was never shown. An unknown name also gives false, so false alone does not prove
    // that the widget exists.
    bool shown(const char *name) const
    {
        auto *w = page->findChild<QWidget *>(QLatin1String(name));
        return w && !w->isHidden();
    }

    Onekey_S record;
    OnekeyButtonWidget *page = nullptr;
};

// The end hour counts up to its last minute: part(0, 7, 1) runs from 00:00 to 07:59, so a part
// starting at hour 8 follows it without a gap.
TimeInfo part(int fromHour, int toHour, int scene, const QString &name = {})
{
    return {QTime(fromHour, 0), QTime(toHour, 59), scene, name};
}

QList<TimeInfo> threeParts()
{
    return {part(0, 7, 1, "night"), part(8, 17, 2, "day"), part(18, 23, 3, "evening")};
}

// Order counts, as the lists are compared index by index. The size check comes first because at(i)
// on a shorter second list would be out of range.
bool sameParts(const QList<TimeInfo> &a, const QList<TimeInfo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).startTime != b.at(i).startTime || a.at(i).endTime != b.at(i).endTime
            || a.at(i).sceneNumber != b.at(i).sceneNumber || a.at(i).sceneName != b.at(i).sceneName)
            return false;
    }
    return true;
}

} // namespace

class TstOnekeyPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testsupport::registerImages()); }

    // Each view size is the panel size times the zoom, cut to whole pixels, plus 3. For 1200 x 800
    // at one third that gives 400 + 3 = 403 and 266 + 3 = 269. In the rows with a zoom below 1 the
    // longer side is brought down to 400.
    void previewScale_data()
    {
        QTest::addColumn<QSize>("panelSize");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<double>("zoom");
        QTest::newRow("320 x 240") << QSize(320, 240) << QSize(323, 243) << 1.0;
        QTest::newRow("400 x 400") << QSize(400, 400) << QSize(403, 403) << 1.0;
        QTest::newRow("480 x 800") << QSize(480, 800) << QSize(243, 403) << 0.5;
        QTest::newRow("800 x 480") << QSize(800, 480) << QSize(403, 243) << 0.5;
        QTest::newRow("1200 x 800") << QSize(1200, 800) << QSize(403, 269) << 1 / 3.0;
    }

    // Equal minimum and maximum sizes fix the view's size. Only the view's transform is scaled:
    // the scene keeps the panel's own size, so positions and fields stay in panel pixels whatever
    // the zoom.
    void previewScale()
    {
        QFETCH(QSize, panelSize);
        QFETCH(QSize, viewSize);
        QFETCH(double, zoom);
        OnekeyPage t(panel(2, panelSize.width(), panelSize.height()));
        t.record.panel = panel(2, panelSize.width(), panelSize.height());
        t.page->importParameter(t.record);
        QGraphicsView *view = t.page->previewView();
        QCOMPARE(view->minimumSize(), viewSize);
        QCOMPARE(view->maximumSize(), viewSize);
        QVERIFY(qFuzzyCompare(view->transform().m11(), zoom));
        QVERIFY(qFuzzyCompare(view->transform().m22(), zoom));
        QCOMPARE(t.page->previewScene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(panelSize)));
        QCOMPARE(t.x()->maximum(), panelSize.width());
        QCOMPARE(t.y()->maximum(), panelSize.height());
    }

    // Fractions are cut off, not rounded: 10.7 becomes 10. The import also writes the whole pixels
    // back to the page's record, so that fields, record and button agree.
    void storedPositionShowsWholePixels()
    {
        OnekeyPage t;
        t.record.pos = QPointF(10.7, 20.2);
        t.page->importParameter(t.record);
        QCOMPARE(t.x()->value(), 10);
        QCOMPARE(t.y()->value(), 20);
        QCOMPARE(t.page->m_onekey_struct.pos, QPointF(10, 20));
        QCOMPARE(t.page->previewButton()->pos(), QPointF(10, 20));
    }

    void fieldsMoveTheButton()
    {
        OnekeyPage t;
        t.record.pos = QPointF(30, 40);
        t.page->importParameter(t.record);
        t.x()->setValue(50);
        QCOMPARE(t.page->previewButton()->pos(), QPointF(50, 40));
        QCOMPARE(t.page->m_onekey_struct.pos, QPointF(50, 40));
        // The fields stop at the panel's edge.
        t.y()->setValue(1000);
        QCOMPARE(t.y()->value(), 240);
        QCOMPARE(t.page->m_onekey_struct.pos, QPointF(50, 240));
    }

    // A drag past the right edge must end with the button's right side on it, so x becomes 800
    // minus the button's width in the field, the record and the item alike. The cast to int
    // matches the field, which holds whole pixels.
    void draggedButtonSetsTheFields()
    {
        OnekeyPage t(panel(2, 800, 480));
        t.record.panel = panel(2, 800, 480);
        t.record.pos = QPointF(100, 100);
        t.page->importParameter(t.record);
        OnekeyItem *button = t.page->previewButton();
        const qreal width = button->boundingRect().width();
        QVERIFY(width > 0);
        OnekeyScene *scene = t.page->previewScene();
        // Grabbing 5 pixels inside the corner makes the press hit the button. The move then asks
        // for x = 100 + 1000, far beyond the panel.
        const QPointF grab = button->pos() + QPointF(5, 5);
        cataloguetest::sendMouse(scene, QEvent::GraphicsSceneMousePress, grab, Qt::LeftButton, grab);
        cataloguetest::sendMouse(scene, QEvent::GraphicsSceneMouseMove, grab + QPointF(1000, 30),
                                 Qt::LeftButton, grab);
        cataloguetest::sendMouse(scene, QEvent::GraphicsSceneMouseRelease, grab + QPointF(1000, 30),
                                 Qt::LeftButton, grab);
        QCOMPARE(t.x()->value(), int(800 - width));
        QCOMPARE(t.page->m_onekey_struct.pos.x(), qreal(int(800 - width)));
        QCOMPARE(button->pos().x(), qreal(int(800 - width)));
        QCOMPARE(t.page->m_onekey_struct.pos.y(), button->pos().y());
    }

    // The field shows dots while the record gets slashes. Clearing the text from code must empty
    // the record too, so typing cannot be the only thing the record follows. The field refuses the
    // bar in 1|2, which leaves 12.
    void addressFieldStoresSlashes()
    {
        OnekeyPage t;
        t.page->importParameter(t.record);
        QTest::keyClicks(t.addr(), "4.5.6");
        QCOMPARE(t.addr()->text(), QString("4.5.6"));
        QCOMPARE(t.page->m_onekey_struct.GroupAddr, QString("4/5/6"));
        t.addr()->clear();
        QCOMPARE(t.page->m_onekey_struct.GroupAddr, QString());
        QTest::keyClicks(t.addr(), "1|2");
        QCOMPARE(t.addr()->text(), QString("12"));
    }

    // The last two rows store numbers the box has no entry for, so the text shown is empty.
    void lengthBox_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kept");
        QTest::newRow("1 Bit") << 0 << "1 Bit" << 0;
        QTest::newRow("4 Bit") << 2 << "4 Bit" << 2;
        QTest::newRow("2 Byte") << 5 << "2 Byte" << 5;
        QTest::newRow("7 kept") << 7 << "" << 7;
        QTest::newRow("-1 kept") << -1 << "" << -1;
    }

    // The box is disabled after an import, and a number it cannot show must survive in the record:
    // with 7 stored the text is blank, but length stays 7.
    void lengthBox()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, kept);
        OnekeyPage t;
        QCOMPARE(t.length()->currentText(), QString("1 Byte"));
        t.record.length = stored;
        t.page->importParameter(t.record);
        QCOMPARE(t.length()->currentText(), shown);
        QVERIFY(!t.length()->isEnabled());
        QCOMPARE(t.page->m_onekey_struct.length, kept);
    }

    void enableSwitch()
    {
        OnekeyPage t;
        t.record.enable_flag = 1;
        t.page->importParameter(t.record);
        // Attached after the import, because an import can emit this signal itself, as
        // disabledRecordOpensHidden shows, and the counts below are for clicks only.
        QSignalSpy enabled(t.page, &OnekeyButtonWidget::eChangeOnekeyEnabel);
        const char *hidable[] = {"iconChooser", "xBox", "yBox", "otherGroup"};
        for (const char *name : hidable)
            QVERIFY2(t.shown(name), name);
        QVERIFY(t.page->previewButton()->isVisible());

        t.enable()->click();
        QCOMPARE(t.page->m_onekey_struct.enable_flag, 0);
        for (const char *name : hidable)
            QVERIFY2(!t.shown(name), name);
        QVERIFY(!t.page->previewButton()->isVisible());
        // The background does not belong to the button, and the switch has to remain reachable to
        // turn the button on again.
        QVERIFY(t.shown("backgroundChooser"));
        QVERIFY(t.shown("enableBox"));
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);

        t.enable()->click();
        QCOMPARE(t.page->m_onekey_struct.enable_flag, 1);
        for (const char *name : hidable)
            QVERIFY2(t.shown(name), name);
        QVERIFY(t.page->previewButton()->isVisible());
        QCOMPARE(enabled.at(1).at(0).toBool(), true);
    }

    void disabledRecordOpensHidden()
    {
        OnekeyPage t;
        t.record.enable_flag = 0;
        // Attached before the import, because the import itself must announce the disabled state,
        // exactly once and without a click.
        QSignalSpy enabled(t.page, &OnekeyButtonWidget::eChangeOnekeyEnabel);
        t.page->importParameter(t.record);
        QVERIFY(!t.enable()->isChecked());
        QVERIFY(!t.shown("otherGroup"));
        QVERIFY(!t.page->previewButton()->isVisible());
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
    }

    void choosersChangeRecordAndPreview()
    {
        cataloguetest::Icons icons;
        QVERIFY(icons.ok);
        OnekeyPage t;
        t.page->importParameter(t.record);
        // Emitting the chooser's signal directly takes the place of a user's choice. Icon and
        // background get different pictures, so a mix-up of the two would show.
        emit child<ImageLabel>(t.page, "iconChooser")->eImageChange(icons.path(1));
        QCOMPARE(t.page->m_onekey_struct.icon, icons.path(1));
        QCOMPARE(t.page->previewButton()->getIcon(), icons.path(1));
        emit child<ImageLabel>(t.page, "backgroundChooser")->eImageChange(icons.path(2));
        QCOMPARE(t.page->m_onekey_struct.onekey_backgound, icons.path(2));
        QCOMPARE(t.page->previewScene()->background(), icons.path(2));
    }

    // ---- scene times ------------------------------------------------------------

    void newPageHoldsTheWholeDay()
    {
        // Without a call to setTimeList the page already holds one part, so bar and table do not
        // start out empty.
        OneKeyWidget page;
        const QList<TimeInfo> list = page.getTimeList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).startTime, QTime(0, 0));
        QCOMPARE(list.at(0).endTime, QTime(23, 59));
        QCOMPARE(list.at(0).sceneNumber, 0);
        QVERIFY(list.at(0).sceneName.isEmpty());
        QCOMPARE(page.timeBar()->partItems().size(), 1);
        QCOMPARE(page.timeTable()->rowCount(), 1);
    }

    void loadedListShowsInBothViews()
    {
        OneKeyWidget page;
        QList<TimeInfo> list = threeParts();
        page.setTimeList(&list);
        QCOMPARE(page.timeTable()->rowCount(), 3);
        QCOMPARE(page.timeBar()->partItems().size(), 3);
        QVERIFY(sameParts(page.getTimeList(), threeParts()));
        // The page keeps a copy: neither the loaded nor the returned list reaches it.
        list[0].sceneNumber = 9;
        QList<TimeInfo> returned = page.getTimeList();
        returned[1].sceneName = "changed";
        returned.removeLast();
        QVERIFY(sameParts(page.getTimeList(), threeParts()));
    }

    void tableEditKeepsTheTable()
    {
        OneKeyWidget page;
        QList<TimeInfo> list = threeParts();
        page.setTimeList(&list);
        QSpinBox *scene = page.timeTable()->rowEditors(1).sceneNumber;
        QVERIFY(scene);
        // The dynamic property tags this very spin box. If an edit rebuilt the rows, row 1 would
        // hold a new box without the tag, and the one being edited would be gone.
        scene->setProperty("before edit", true);
        scene->setValue(7);
        QCOMPARE(page.getTimeList().at(1).sceneNumber, 7);
        QCOMPARE(page.timeBar()->timeList().at(1).sceneNumber, 7);
        QVERIFY(page.timeTable()->rowEditors(1).sceneNumber->property("before edit").toBool());
    }

    void splitRebuildsTheTable()
    {
        OneKeyWidget page;
        QList<TimeInfo> list = threeParts();
        page.setTimeList(&list);
        page.timeTable()->rowEditors(0).sceneNumber->setProperty("before split", true);
        // The part starting at 08:00 is replaced by two that cover the same hours, so three parts
        // become four and the afternoon lands at index 2.
        page.timeBar()->splitPart(QTime(8, 0), {part(8, 11, 2, "day"), part(12, 17, 5, "afternoon")});
        QCOMPARE(page.getTimeList().size(), 4);
        QCOMPARE(page.getTimeList().at(2).sceneName, QString("afternoon"));
        QCOMPARE(page.timeTable()->rowCount(), 4);
        // Here the missing tag is what is wanted: a changed number of parts calls for new rows.
        QVERIFY(!page.timeTable()->rowEditors(0).sceneNumber->property("before split").isValid());
        QCOMPARE(page.timeBar()->partItems().size(), 4);
    }
};

QTEST_MAIN(TstOnekeyPages)
#include "tst_onekeypages.moc"
