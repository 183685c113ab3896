// Edits made in the general settings windows, saved through the project
// writer and read back by the loader, open as they were made.
#include "generaltestsupport.h"
#include "projectroundtrip.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "general/cataloguewidget.h"
#include "general/colorlabel.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/generalwidget.h"
#include "general/onekeybuttonwidget.h"
#include "model/panelparameter.h"
#include "model/recordpadding.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace generaltest;

namespace {

// The project with `general` saved into `base` and read back.
std::optional<Parameter_S> saveAndReopen(const QString &base, const Panel_S &panel, const General_S &general)
{
    // The record is wrapped in a project with a single page, and the page count is set to match.
    // This is done on a copy, so the caller's settings stay as they were edited.
    project::catalogueSetPanel(panel);
    Parameter_S p;
    p.panel = panel;
    p.general_s = general;
    p.page_s.page_l.append({1, QStringLiteral("Hall"), 0});
    p.general_s.general.page_num = 1;
    return projecttest::saveAndReopen(base, p);
}

// What the window hands back on Ok.
std::optional<General_S> accept(GeneralConfig *window)
{
    // Attached before the click, because the signal comes during it. Anything but exactly one
    // signal gives an empty result, so an Ok that was refused fails the calling test instead of
    // passing on old data.
    QSignalSpy saved(window, &GeneralConfig::eSaveParameter);
    window->okButton()->click();
    if (saved.size() != 1)
        return std::nullopt;
    return saved.at(0).at(0).value<General_S>();
}

} // namespace

// Each test follows one path: edit a window through its controls, accept, save and reload, check
// the loaded values, then open a second window on them. The second window shows that the controls
// can display what was stored, and not just that the file holds it.
class TstGeneralRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before any test builds a window or asks for a catalogue icon.
        PanelParameter::setCataloguePath(CatalogueFixture::shippedPath());
        QVERIFY(testsupport::registerImages());
    }

    // Windows closed by Ok are deleted later, through the event loop, which these tests do not run
    // themselves. Flushing keeps them from lasting into the next test.
    void cleanup() { flushDeletes(); }

    void knxEdits()
    {
        RecordingNotifier rec;
        QTemporaryDir dir;
        Panel_S p = panel(0, 320, 240);
        General_S project = newProject(p);
        project.general.page_num = 1;

        // The window is given the address of the local panel. It deletes itself after closing, so
        // `w` is not used again once `accept` has returned.
        auto *w = new GeneralSettingWid_knx(nullptr, &p);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->importParameter(project);
        child<QSpinBox>(w, "longPressBox")->setValue(25);
        child<QComboBox>(w, "saverModeBox")->setCurrentIndex(2);
        // Queued before the click, because the colour is asked for while the click is handled. Red
        // (255, 0, 0) is stored as the text "#ff0000".
        rec.colors << QColor(255, 0, 0);
        QTest::mouseClick(child<ColorLabel>(w, "colorSwatch"), Qt::LeftButton);
        child<QSpinBox>(w->onekeyPage(), "xBox")->setValue(40);
        child<QSpinBox>(w->onekeyPage(), "yBox")->setValue(60);
        const std::optional<General_S> edited = accept(w);
        QVERIFY(edited);
        // No message came up, so the values were accepted without complaint.
        QVERIFY(rec.messages.isEmpty());

        const std::optional<Parameter_S> loaded = saveAndReopen(dir.filePath("knx"), p, *edited);
        QVERIFY(loaded);
        const General_S &g = loaded->general_s;
        QCOMPARE(g.general.long_click_time, 25);
        QCOMPARE(g.general.screen_saver.saver_mode, 2);
        QCOMPARE(g.general.font_color, QString("#ff0000"));
        QCOMPARE(g.onekey.pos, QPointF(40, 60));

        // Opened again, the window shows the saved values.
        auto *again = new GeneralSettingWid_knx(nullptr, &p);
        again->importParameter(g);
        QCOMPARE(child<QSpinBox>(again, "longPressBox")->value(), 25);
        QCOMPARE(child<QComboBox>(again, "saverModeBox")->currentText(), QString("picture browser"));
        QCOMPARE(child<ColorLabel>(again, "colorSwatch")->text(), QString("#ff0000"));
        QCOMPARE(child<QSpinBox>(again->onekeyPage(), "xBox")->value(), 40);
        QCOMPARE(child<QSpinBox>(again->onekeyPage(), "yBox")->value(), 60);
        // This window is never closed, so it does not delete itself and is removed here, while the
        // panel it was given still exists.
        delete again;
    }

    void rs485Edits()
    {
        RecordingNotifier rec;
        QTemporaryDir dir;
        Panel_S p = panel(52, 480, 800);
        General_S project = newProject(p);
        project.general.page_num = 1;
        const QString icon = PanelParameter::getInstance()->getCatalogueIconPath(QStringLiteral("3"));
        QVERIFY(!icon.isEmpty());
        // The new icon must differ from the one button 0 already has; otherwise a lost edit would
        // look like a stored one.
        QVERIFY(icon != catalogueIcon(project.general.general_485.catalogue_page, 0));

        auto *w = new GeneralSettingWid_rs485(nullptr, &p);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->importParameter(project);
        child<QComboBox>(w, "baudrateBox")->setCurrentText("57600");
        CataloguePage_Icon change;
        change.icon_index = 0;
        // The list has an entry for every button, but just the one at `icon_index` is filled.
        // Button 1 keeping its old icon after the reload shows that the others are not copied.
        change.icon_set = QStringList(CatalogueButtonCount, QString());
        change.icon_set[0] = icon;
        // Calls the page's slot directly, as a button's report would, so no dialog is needed.
        w->cataloguePage()->sCatalogueIconChanged(change);
        const std::optional<General_S> edited = accept(w);
        QVERIFY(edited);

        const std::optional<Parameter_S> loaded = saveAndReopen(dir.filePath("rs485"), p, *edited);
        QVERIFY(loaded);
        const GeneralCommon_S &g = loaded->general_s.general;
        QCOMPARE(g.general_485.baud_rate, 57600);
        QCOMPARE(catalogueIcon(g.general_485.catalogue_page, 0), icon);
        QCOMPARE(catalogueIcon(g.general_485.catalogue_page, 1),
                 catalogueIcon(project.general.general_485.catalogue_page, 1));

        auto *again = new GeneralSettingWid_rs485(nullptr, &p);
        again->importParameter(loaded->general_s);
        QCOMPARE(child<QComboBox>(again, "baudrateBox")->currentText(), QString("57600"));
        // Read from the record held by the reopened page, after the value has gone through the
        // file and a fresh import.
        QCOMPARE(catalogueIcon(again->cataloguePage()->parameter.general.general_485.catalogue_page, 0), icon);
        delete again;
    }
};

QTEST_MAIN(TstGeneralRoundTrip)
#include "tst_generalroundtrip.moc"
