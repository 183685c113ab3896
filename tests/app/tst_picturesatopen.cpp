// A project whose control pictures were deleted, opened, saved and opened
// again through the main window: one message at the open names page,
// control and file; the controls show their marked stand-in at their
// kind's size; the save says which pictures it could not copy, stores no
// control of no size, and the controls keep naming their pictures.
#include "mainwindowfixture.h"

#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "dialogs/imagelabel.h"
#include "general/cataloguesetwid.h"
#include "general/onekeyscene.h"
#include "items/nodeui.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace mwfixture;

namespace {

// The dock found is used at once, so the window must already contain its page dock.
PageEditWidget *editor(MainWindow &mw)
{
    return mw.findChild<PageDockWidget *>()->getPageEditWidget();
}

// The format is given by name, so the path's suffix plays no part. Saving does not create folders:
// callers make the folder first, and a missing one gives false.
bool writePng(const QString &path, const QColor &colour)
{
    QImage image(30, 24, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// The first control of the type on the first page.
NodeUI *control(MainWindow &mw, int type)
{
    // items() lists the topmost item first, so "first" means first in stacking order. The cast
    // relies on callers passing only the type values of controls. Null means that the page has no
    // control of that type.
    for (QGraphicsItem *item : editor(mw)->sceneAt(0)->items()) {
        if (item->type() == type)
            return static_cast<NodeUI *>(item);
    }
    return nullptr;
}

// "width x height" of the rows of a KNX table, in row order.
QStringList storedSizes(const QString &dbFile, const QString &table)
{
    QStringList sizes;
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // would otherwise warn that the connection is still in use. The connection's own name
        // keeps it apart from the default one and is free again for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sizes");
        db.setDatabaseName(dbFile);
        db.open();
        QSqlQuery q(db);
        // A table name cannot be bound as a parameter, so it is written into the text. A null
        // width or height reads as 0.
        q.exec(QStringLiteral("select width, height from %1 order by id").arg(table));
        while (q.next())
            sizes << QStringLiteral("%1 x %2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    }
    QSqlDatabase::removeDatabase("sizes");
    return sizes;
}

// Uses the same wording as storedSizes, so the strings can be compared. The invalid size of an
// unreadable picture becomes "-1 x -1".
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Saves the project (as file when it has no name yet) and closes it; true
// when the save said "Save ok".
bool saveAndClose(MainWindow &mw, RecordingNotifier &rec, const QString &file)
{
    // The name is put in place before the action runs, since the save asks for it while it runs.
    // The record is not cleared here, so an earlier "Save ok" would count as well; callers come
    // with a fresh notifier.
    rec.saveNames << file;
    mw.findChild<QAction *>("saveAction")->trigger();
    const bool saved = rec.titles().contains("Save ok");
    mw.findChild<QAction *>("closeAction")->trigger();
    return saved;
}

void openProject(MainWindow &mw, RecordingNotifier &rec, const QString &file)
{
    // Cleared first, so that the titles read afterwards come from this opening alone.
    rec.messages.clear();
    rec.openNames << file;
    mw.findChild<QAction *>("openAction")->trigger();
}

// The text of the save's list of pictures it could not copy; empty when none.
QString saveWarning(const RecordingNotifier &rec)
{
    // The warning is recognised by its opening words, so a new wording in the application has to
    // be repeated here, or this returns an empty text.
    for (const RecordingNotifier::Message &m : rec.messages) {
        if (m.text.startsWith("These images could not be copied"))
            return m.text;
    }
    return QString();
}

// Pixels of the stand-in's mark (placeholder::paintMark) in the image.
int markPixels(const QImage &image)
{
    // Only an exact, opaque match counts; pixels blended at the edge of the mark do not.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == QColor(220, 0, 0) ? 1 : 0;
    return n;
}

// The black ground cannot be counted as mark colour, and source and target are the same size, so
// the scene is drawn without scaling.
QImage rendered(QGraphicsScene &scene, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// What the place shows for the picture file: the page's background, the
// settings window's picture, the one-key page's background and button, the
// quick-navigation button's settings.
QImage shownBy(const QString &place, const QString &file)
{
    // Each branch builds the real scene, label, item or dialog for the place, gives it the file
    // and returns what it draws as an image, so that one pixel count serves all five.
    Panel_S panel;
    panel.panel_type = 0;
    panel.panel_size = QSize(320, 240);
    PanelParameter *catalogue = PanelParameter::getInstance();
    if (place == "page") {
        GraphicsScene scene(nullptr, &panel);
        scene.setCurrentPage(true);
        scene.setBackground(file);
        return rendered(scene, panel.panel_size);
    }
    if (place == "settings window") {
        ImageLabel label(nullptr, catalogue->getMainBgDir(), 7 /* main background */, panel);
        // Set before the file, so the default picture is already known when setImage meets a file
        // it cannot read.
        label.setStandIn(catalogue->getDefaultMainBg());
        label.setImage(file);
        return label.pixmap().toImage();
    }
    if (place == "one-key page") {
        OnekeyScene scene(nullptr, panel);
        scene.setBackground(file);
        return rendered(scene, panel.panel_size);
    }
    if (place == "one-key button") {
        // Painted directly, without a scene, on an image as large as the button's bounding
        // rectangle.
        OnekeyItem button(file, panel);
        QImage image(button.boundingRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        button.paint(&painter, nullptr, nullptr);
        return image;
    }
    // Reached for every name not handled above, which in the table is only "quick-navigation
    // button".
    CataloguePage_485 page;
    page.panel = panel;
    page.page_num = 1;
    // All ten entries name the same file, so the button shows it whichever of them it reads.
    page.icon_l = QStringList(10, file);
    cataloguesetwid dialog(page);
    return dialog.btn_icon->icon().pixmap(dialog.btn_icon->iconSize()).toImage();
}

} // namespace

// The tests work the real main window through its menu actions. They build a project, save and
// close it, change files on disk and open it again. What the user would be told is read from the
// notifier's messages, and what the project remembers from the controls and settings. Each run has
// a folder of its own, named after the protocol and the test, so runs do not find each other's
// files.
class TstPicturesAtOpen : public QObject
{
    Q_OBJECT
private:
    WorkFolder m_work;

private slots:
    // The tests take their folders from QDir::current(), so the work folder is entered once before
    // them all and left after the last.
    void initTestCase() { QVERIFY(m_work.enterShipped(0, 320, 240)); }
    void cleanupTestCase() { m_work.leave(); }

    // Every place that shows a picture of the project shows one that cannot
    // be read as its stand-in with the mark, and a readable one without.
    void standInShowsTheMark_data()
    {
        QTest::addColumn<QString>("place");
        // These names must match the strings compared in shownBy exactly: one that is misspelt
        // there would silently test the navigation button.
        for (const char *place : {"page", "settings window", "one-key page", "one-key button",
                                  "quick-navigation button"})
            QTest::newRow(place) << QString(place);
    }

    void standInShowsTheMark()
    {
        QFETCH(QString, place);
        QVERIFY(testsupport::registerImages());   // the default pictures stand in
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString green = dir.filePath("green.png");
        QVERIFY(writePng(green, QColor(0, 200, 0)));
        // The readable picture goes first: zero shows that neither the green file nor the place's
        // own drawing contains the mark's red, so the pixels counted for the absent file can only
        // come from the mark.
        QCOMPARE(markPixels(shownBy(place, green)), 0);
        const int marked = markPixels(shownBy(place, dir.filePath("gone.png")));
        // A lower bound and not an exact count, since the images from the different places need
        // not have the same size.
        QVERIFY2(marked > 20, qPrintable(QString::number(marked)));
    }

    void deletedPicturesAreNamedAndKept_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("KNX") << "knx";
        QTest::newRow("RS485") << "rs485";
    }

    // Checks that a lost picture changes what is shown but not what is remembered. The project is
    // saved with its pictures, its copies are deleted, and it is then opened, saved and opened
    // again.
    void deletedPicturesAreNamedAndKept()
    {
        QFETCH(QString, protocol);
        const QString base = QDir::current().filePath(protocol + "-deleted");
        const QString file = base + "/site.prj";
        QVERIFY(QDir().mkpath(base));
        // The controls are given only lamp.png and cur.png; the prefixed files are the state
        // pictures that lie beside them.
        for (const char *name : {"lamp.png", "s_lamp.png", "cur.png", "o_cur.png", "c_cur.png", "s_cur.png"})
            QVERIFY(writePng(base + "/" + name, Qt::darkCyan));

        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        GraphicsScene *page = editor(mw)->sceneAt(0);
        NodeUI *lamp = page->addControl(SwitchItemType, QPointF(30, 40));
        NodeUI *blind = page->addControl(CurtainItemType, QPointF(150, 40));
        QVERIFY(lamp && blind);
        // Measured before the user's pictures are set, so these are the sizes with the default
        // pictures. The controls must have them again once their own pictures are gone.
        const QRectF switchRect = lamp->boundingRect();
        const QRectF curtainRect = blind->boundingRect();
        // The record is a copy, so an edit takes effect only through setRecord. std::get has to
        // name the control's own kind, as it throws on any other.
        ControlRecord record = lamp->record();
        std::get<Switch_S>(record).name = "Lamp";
        std::get<Switch_S>(record).image = base + "/lamp.png";
        QVERIFY(lamp->setRecord(record));
        record = blind->record();
        std::get<Curtain_S>(record).main.name = "Blind";
        std::get<Curtain_S>(record).main.image = base + "/cur.png";
        QVERIFY(blind->setRecord(record));
        QVERIFY2(saveAndClose(mw, rec, file), qPrintable(rec.titles().join(", ")));

        // The switch's picture and its twin are deleted, and the curtain's picture.
        const QString switchPicture = base + "/site/images/switch/100.png";
        const QString curtainPicture = base + "/site/images/curtain/100.png";
        for (const QString &gone : {switchPicture, base + "/site/images/switch/s_100.png", curtainPicture})
            QVERIFY2(QFile::remove(gone), qPrintable(gone));

        // Round 0 opens, checks, saves and closes. Round 1 opens what that save wrote and expects
        // the same message, sizes and names, which would fail if the save had stored the default
        // pictures' names in place of the lost ones.
        for (int round = 0; round < 2; ++round) {
            openProject(mw, rec, file);
            QCOMPARE(rec.titles(), QStringList{"Open project"});
            const QString text = rec.messages.at(0).text;
            // The path is escaped because its dots and backslashes have a meaning in a pattern.
            // The message shows native separators, so the expected path is converted first.
            for (const QString &line : {QStringLiteral("switch \"Lamp\": ") + QDir::toNativeSeparators(switchPicture),
                                        QStringLiteral("curtain \"Blind\": ") + QDir::toNativeSeparators(curtainPicture)})
                QVERIFY2(text.contains(QRegularExpression("Page 0 \\(page 0\\), " + QRegularExpression::escape(line))),
                         qPrintable(text));
            // Two lines for three deleted files: the switch's twin gets no line of its own.
            QCOMPARE(text.count(QLatin1Char('\n')), 3);   // the sentence, a blank line and two lines

            // The pointers from before belong to the project that was closed, so the controls are
            // looked up again.
            lamp = control(mw, SwitchItemType);
            blind = control(mw, CurtainItemType);
            QVERIFY(lamp && blind);
            QVERIFY(lamp->pictureMissing());
            QVERIFY(blind->pictureMissing());
            QCOMPARE(lamp->boundingRect(), switchRect);
            QCOMPARE(blind->boundingRect(), curtainRect);
            // The record still holds the path of the deleted file, although the control shows
            // something else.
            QCOMPARE(std::get<Switch_S>(lamp->record()).image, switchPicture);
            QCOMPARE(std::get<Curtain_S>(blind->record()).main.image, curtainPicture);
            // The second opening is the last thing to check, so the loop ends before another save.
            if (round == 1)
                break;

            // Drops the message from the opening, so the title and the warning below come from
            // this save.
            rec.messages.clear();
            mw.findChild<QAction *>("saveAction")->trigger();
            QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
            const QString warning = saveWarning(rec);
            // The save's warning gives the paths with forward slashes, as the project stores them,
            // unlike the message at the open.
            QVERIFY2(warning.contains(switchPicture) && warning.contains(curtainPicture), qPrintable(warning));
            // Only the KNX run looks into panel.db. Each table has one row, and its size must be
            // that of the kind's default picture and not 0 x 0. QImageReader can usually take that
            // size from the file's header without decoding the picture.
            if (protocol == "knx") {
                const PanelParameter *catalogue = PanelParameter::getInstance();
                const QString db = base + "/site/panel.db";
                QCOMPARE(storedSizes(db, "switch"),
                         QStringList{sizeText(QImageReader(catalogue->getDefaultSwitchIcon()).size())});
                QCOMPARE(storedSizes(db, "curtain"),
                         QStringList{sizeText(QImageReader(catalogue->getDefaultCurtainIcon()).size())});
            }
            mw.findChild<QAction *>("closeAction")->trigger();
        }
    }

    // A switch picture chosen with no state twin beside it: the project
    // never had the twin, so no save, Save As or open names it.
    void pictureWithoutTwinIsNoLoss_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("KNX") << "knx";
        QTest::newRow("RS485") << "rs485";
    }

    // The state picture is absent from the start here, in contrast to
    // deletedPicturesAreNamedAndKept, where it was saved and then removed.
    void pictureWithoutTwinIsNoLoss()
    {
        QFETCH(QString, protocol);
        const QString base = QDir::current().filePath(protocol + "-twinless");
        QVERIFY(QDir().mkpath(base));
        QVERIFY(writePng(base + "/lamp.png", Qt::darkCyan));

        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        NodeUI *lamp = editor(mw)->sceneAt(0)->addControl(SwitchItemType, QPointF(30, 40));
        QVERIFY(lamp);
        ControlRecord record = lamp->record();
        std::get<Switch_S>(record).image = base + "/lamp.png";
        QVERIFY(lamp->setRecord(record));

        // True only when "Save ok" is the sole message, so an added warning fails the check too.
        // An empty file name means that the project already has one and none is laid ready.
        const auto saved = [&](const char *action, const QString &file) {
            rec.messages.clear();
            if (!file.isEmpty())
                rec.saveNames << file;
            mw.findChild<QAction *>(action)->trigger();
            return rec.titles() == QStringList{"Save ok"};
        };
        // Covers the first save, a repeated save that finds its own copies in place, and a Save As
        // that carries them over to a second project.
        QVERIFY2(saved("saveAction", base + "/site.prj"), qPrintable(rec.titles().join(", ")));
        QVERIFY2(saved("saveAction", QString()), qPrintable(saveWarning(rec)));
        QVERIFY2(saved("saveAsAction", base + "/other.prj"), qPrintable(saveWarning(rec)));
        mw.findChild<QAction *>("closeAction")->trigger();
        // Both projects are opened in turn: each must open without any message, show its own
        // picture and save again without a warning.
        for (const char *name : {"site.prj", "other.prj"}) {
            openProject(mw, rec, base + "/" + name);
            QVERIFY2(rec.titles().isEmpty(), qPrintable(rec.titles().join(", ")));
            QVERIFY(!control(mw, SwitchItemType)->pictureMissing());
            QVERIFY2(saved("saveAction", QString()), qPrintable(saveWarning(rec)));
            mw.findChild<QAction *>("closeAction")->trigger();
        }
        // After all those saves there is still no twin on disk, so none was made up from the main
        // picture.
        QVERIFY(!QFile::exists(base + "/site/images/switch/s_100.png"));
    }

    // A background or icon of the user's own deleted while the project was
    // closed: the open names it, the page shows the default background
    // marked, the save names it once and keeps its name, so the file put
    // back shows again.
    void deletedBackgroundIsNamedAndKept_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("KNX") << "knx";
        QTest::newRow("RS485") << "rs485";
    }

    // Follows a page background, and in the RS485 run a button icon as well, through loss, two
    // rounds of opening and saving, and the return of the background file.
    void deletedBackgroundIsNamedAndKept()
    {
        QFETCH(QString, protocol);
        const bool rs485 = protocol == "rs485";
        const QString base = QDir::current().filePath(protocol + "-background");
        const QString file = base + "/site.prj";
        QVERIFY(QDir().mkpath(base));
        QVERIFY(writePng(base + "/wall.png", Qt::darkGreen));
        QVERIFY(writePng(base + "/icon.png", Qt::darkRed));

        RecordingNotifier rec;
        MainWindow mw;
        QVERIFY(newProject(mw, "3.5", protocol));
        editor(mw)->sPageAdd();
        // With two pages showing the same background, a warning gathered page by page would name
        // the file twice; one mention is expected below.
        editor(mw)->sPageAdd();
        GeneralParameter *general = mw.dataHandler()->getGeneralData();
        General_S g = general->getParameter();
        g.general.general_backgound = base + "/wall.png";
        // Two catalogue buttons share one icon of the user's.
        g.general.general_485.catalogue_page.icon_l[0] = base + "/icon.png";
        g.general.general_485.catalogue_page.icon_l[1] = base + "/icon.png";
        // The settings were edited in a copy, and this call hands them to the window as the
        // settings dialog's save would.
        mw.sEditGeneralSave(g);
        QVERIFY2(saveAndClose(mw, rec, file), qPrintable(rec.titles().join(", ")));

        const QString background = base + "/site/images/general/100.png";
        const QString icon = base + "/site/images/catalog/icon0_100.png";
        // Read before the file is removed, so that exactly the same picture can be put back at the
        // end.
        const QByteArray backgroundBytes = readFile(background);
        QVERIFY(QFile::remove(background));
        // The icon is deleted only in the RS485 run; the KNX run expects neither the opening nor
        // the save to mention it.
        if (rs485)
            QVERIFY(QFile::remove(icon));

        // Both rounds end with a save, so the file is put back into a project that was saved twice
        // without it.
        for (int round = 0; round < 2; ++round) {
            openProject(mw, rec, file);
            QCOMPARE(rec.titles(), QStringList{"Open project"});
            const QString text = rec.messages.at(0).text;
            QVERIFY2(text.contains("General settings, page background: " + QDir::toNativeSeparators(background)),
                     qPrintable(text));
            QCOMPARE(text.contains(QDir::toNativeSeparators(icon)), rs485);
            // The general settings and the page both keep the lost path; only backgroundMissing
            // tells that something else is being shown.
            QCOMPARE(general->getParameter().general.general_backgound, background);
            GraphicsScene *page = editor(mw)->sceneAt(0);
            QCOMPARE(page->getBackground(), background);
            QVERIFY(page->backgroundMissing());

            rec.messages.clear();
            mw.findChild<QAction *>("saveAction")->trigger();
            QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
            const QString warning = saveWarning(rec);
            // Each lost file is named once, although two pages use the background and two buttons
            // use the icon.
            QCOMPARE(warning.count(background), 1);
            QCOMPARE(warning.count(icon), rs485 ? 1 : 0);
            QCOMPARE(general->getParameter().general.general_backgound, background);
            mw.findChild<QAction *>("closeAction")->trigger();
        }

        writeFile(background, backgroundBytes);
        openProject(mw, rec, file);
        // With the background back, the KNX project opens in silence. The RS485 project still
        // reports its icon, which was not put back.
        QCOMPARE(rec.titles().contains("Open project"), rs485);
        // The path is the one kept through both saves, so the restored file is found without being
        // chosen again.
        QCOMPARE(editor(mw)->sceneAt(0)->getBackground(), background);
        QVERIFY(!editor(mw)->sceneAt(0)->backgroundMissing());
        mw.findChild<QAction *>("closeAction")->trigger();
    }
};

QTEST_MAIN(TstPicturesAtOpen)
#include "tst_picturesatopen.moc"
