// The settings windows as a user meets them: General settings opens centred
// on the main window, and what it opens (the quick-navigation button dialog,
// its icon selection, a message box) centred on it wherever it was moved;
// the wheel over a box of a scrolling settings window changes the box only
// when it has the focus, and otherwise scrolls the window.
#include "mainwindowfixture.h"
#include "placementcheck.h"

#include "app/widgetnotifier.h"
#include "dialogs/mysettingwidget.h"
#include "dialogs/windowhooks.h"
#include "general/cataloguesetwid.h"
#include "general/catalogueui.h"
#include "general/cataloguewidget.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>

using namespace mwfixture;

namespace {

template<class T>
T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

GeneralConfig *openGeneralSettings(MainWindow &mw)
{
    mw.findChild<QAction *>("generalAction")->trigger();
    GeneralConfig *window = shownWindow<GeneralConfig>();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// One notch of the wheel over the middle of a box, turned the way in which
// the box has a value to go to.
void turnWheel(QWidget *w)
{
    bool up = true;
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        up = spin->value() < spin->maximum();
    else if (auto *real = qobject_cast<QDoubleSpinBox *>(w))
        up = real->value() < real->maximum();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        up = combo->currentIndex() > 0;
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
}

// What a box shows: a spin box its value, a combo box its choice.
QString shownValue(QWidget *box)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
        return spin->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    return QString();
}

QScrollArea *scrollAreaOf(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            return area;
    return nullptr;
}

} // namespace

class TstSettingsWindows : public QObject
{
    Q_OBJECT

    WorkFolder m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.enterShipped());
        QVERIFY(testsupport::registerImages());
    }
    void cleanupTestCase() { m_work.leave(); }

    void generalSettingsOpenCentredOnTheMainWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("KNX") << 0;
        QTest::newRow("RS485") << 50;
    }

    void generalSettingsOpenCentredOnTheMainWindow()
    {
        QFETCH(int, type);
        RecordingNotifier rec;
        MainWindow mw;
        mw.sNew(Panel_S{type, QSize(320, 240)});
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        mw.setGeometry(20, 10, 760, 560);
        QPointer<GeneralConfig> window = openGeneralSettings(mw);
        QVERIFY(window);
        const QString wrong = placementcheck::misplaced(window, &mw);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        window->close();
    }

    // General settings moved away from the main window: the windows opened
    // from it belong to it and open centred on it.
    void windowsFromAMovedGeneralSettingsWindow()
    {
        RecordingNotifier rec;
        MainWindow mw;
        mw.sNew(Panel_S{52, QSize(480, 800)});
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        QPointer<GeneralConfig> window = openGeneralSettings(mw);
        QVERIFY(window);
        auto *rs485 = qobject_cast<GeneralSettingWid_rs485 *>(window);
        QVERIFY(rs485);
        General_S general = mw.dataHandler()->getGeneralData()->getParameter();
        general.general.page_num = 3;
        rs485->importParameter(general);
        const QPoint moved = window->pos() + QPoint(-150, 60);
        window->move(moved);
        QTRY_COMPARE(window->pos(), moved);

        // The quick-navigation button's dialog, from its "Edit" entry.
        catalogueWidget *catalogue = rs485->cataloguePage();
        QVERIFY(!catalogue->buttons().isEmpty());
        catalogue->buttons().constFirst()->sEditWidShow();
        QPointer<cataloguesetwid> buttonDialog = shownWindow<cataloguesetwid>();
        QVERIFY(buttonDialog);
        QVERIFY(QTest::qWaitForWindowExposed(buttonDialog));
        QCOMPARE(buttonDialog->parentWidget(), window.data());
        QString wrong = placementcheck::misplaced(buttonDialog, window);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // Its icon selection, on top of it.
        IconChoiceFactory::setCreator([](QWidget *parent, int, const Panel_S &, const IconChoiceFactory::Chosen &) {
            auto *chooser = new QDialog(parent);
            chooser->setObjectName("iconChooser");
            chooser->resize(200, 150);
            return chooser;
        });
        buttonDialog->btn_icon->click();
        IconChoiceFactory::setCreator({});
        QPointer<QDialog> chooser = buttonDialog->findChild<QDialog *>("iconChooser");
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        wrong = placementcheck::misplaced(chooser, buttonDialog);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        chooser->close();
        buttonDialog->close();

        // A message box of the window, through the program's notifier.
        WidgetNotifier boxes;
        setNotifier(&boxes);
        QString boxWrong = "no message box";
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxWrong = placementcheck::misplaced(box, window);
                box->done(0);
            }
        });
        window->checkPassword("12");
        setNotifier(&rec);
        QVERIFY2(boxWrong.isEmpty(), qPrintable(boxWrong));
        window->close();
    }

    void enterInABoxOfOwnButtons_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("answer");
        // A question (take over another computer's lock) keeps its safe answer.
        QTest::newRow("question") << int(Notifier::Question) << int(Notifier::Cancel);
        QTest::newRow("warning") << int(Notifier::Warning) << int(Notifier::Ignore);
    }

    // Enter in a box of text buttons: a question answers its escape answer,
    // any other box its first button.
    void enterInABoxOfOwnButtons()
    {
        QFETCH(int, icon);
        QFETCH(int, answer);
        WidgetNotifier boxes;
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                QTest::keyClick(box, Qt::Key_Return);
                pressed = true;
            }
        });
        const int got = boxes.messageWithButtons(
            Notifier::Icon(icon), nullptr, QStringLiteral("Project in use"), QStringLiteral("Who holds it"),
            {{QStringLiteral("Open anyway"), Notifier::Ignore}, {QStringLiteral("Cancel"), Notifier::Cancel}},
            Notifier::Cancel, QString());
        QVERIFY(pressed);
        QCOMPARE(got, answer);
    }

    void wheelOverABox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focused");
        for (const char *box : {"longPressBox", "brightnessBox", "soundBox"}) {
            QTest::addRow("General settings, %s without focus", box) << "general" << box << false;
            QTest::addRow("General settings, %s with focus", box) << "general" << box << true;
        }
        QTest::newRow("thermostat, spin box without focus") << "thermostat" << "spinBox" << false;
        QTest::newRow("thermostat, spin box with focus") << "thermostat" << "spinBox" << true;
    }

    // A box without the focus keeps its value and the window scrolls
    // instead; with the focus, the box takes the wheel.
    void wheelOverABox()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(bool, focused);
        RecordingNotifier rec;
        std::unique_ptr<QWidget> shown;
        if (window == "general") {
            Panel_S panel{0, QSize(320, 240)};
            auto *knx = new GeneralSettingWid_knx(nullptr, &panel);
            General_S general;
            GeneralParameter::initParameter(general);
            knx->importParameter(general);
            shown.reset(knx);
        } else {
            shown.reset(new ThermostatSettingDialog);
        }
        shown->resize(shown->sizeHint().width(), 400);
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));

        QWidget *target = nullptr;
        if (window == "general") {
            target = shown->findChild<QWidget *>(box);
        } else {
            // The setpoints page, which scrolls: its first spin box in view.
            auto *area = shown->findChild<QScrollArea *>("scrollArea_2");
            QVERIFY(area);
            auto *pages = shown->findChild<QStackedWidget *>("stackedWidget");
            QVERIFY(pages);
            for (QWidget *page = area; page; page = page->parentWidget())
                if (page->parentWidget() == pages)
                    pages->setCurrentWidget(page);
            QCoreApplication::processEvents();
            for (QAbstractSpinBox *s : area->widget()->findChildren<QAbstractSpinBox *>())
                if (s->isVisible()) {
                    target = s;
                    break;
                }
        }
        QVERIFY(target);
        QScrollArea *area = scrollAreaOf(target);
        QVERIFY(area);
        area->ensureWidgetVisible(target);
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the window scrolls");
        // Room to scroll either way.
        bar->setValue(bar->maximum() / 2);
        QVERIFY(target->isVisible());

        QCOMPARE(target->focusPolicy(), Qt::StrongFocus);
        if (focused) {
            target->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(target->hasFocus());
        }
        const QString before = shownValue(target);
        const int scrolled = bar->value();
        turnWheel(target);
        if (focused) {
            QVERIFY(shownValue(target) != before);
            QCOMPARE(bar->value(), scrolled);
        } else {
            QCOMPARE(shownValue(target), before);
            QVERIFY(bar->value() != scrolled);
            QVERIFY(!target->hasFocus());
        }
    }
};

QTEST_MAIN(TstSettingsWindows)
#include "tst_settingswindows.moc"
