// The pictures of a project's controls and general settings that cannot be
// shown, as the open names them: a control's own file gone or damaged, a
// two-state control's twin gone, a curtain's button pictures, a background
// or icon; built-in pictures and whole files are not named; the message
// lists page, control (or setting) and file, and counts what it leaves out.

#include "itemtestsupport.h"

#include "items/missingpictures.h"
#include "model/imagecache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the result of the save, so that a fixture that could not be written stops the setup
// instead of passing for a missing picture later.
bool writePng(const QString &path)
{
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image.save(path, "PNG");
}

// Appends a control of page with its name and picture.
template<typename Data>
void add(QList<Data> &list, int page, const QString &name, const QString &picture)
{
    // Works for the control records that keep their picture in `node`. A curtain's record has a
    // main part and three buttons instead, so found() fills it by hand.
    Data d;
    d.page_num = page;
    d.node.name = name;
    d.node.image = picture;
    list.append(d);
}

// "page|kind|name|part|file name" of each entry.
QStringList described(const QList<missingpictures::Missing> &found)
{
    QStringList lines;
    // The four texts go into a single arg() call, which replaces them in one pass, so a percent
    // sign in a name is not taken for a place marker. Only the file name is kept, since the
    // temporary folder differs from run to run.
    for (const missingpictures::Missing &m : found)
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(m.page)
                     .arg(m.kind, m.control, m.part, QFileInfo(m.file).fileName());
    return lines;
}

} // namespace

// The picture files are written once, and the tests then describe projects that point at them.
// Each row fills a Page_S, sometimes a General_S too, runs find() and compares the flattened
// entries with the expected ones, so an extra entry or another order fails as well.
class TstMissingPictures : public QObject
{
    Q_OBJECT
private slots:
    // The image and panel setup and the folder come first, since the fixtures are written into it.
    // A failure here keeps the other tests from running.
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        QVERIFY(itemtest::usePanel(itemtest::knx320()));
        QVERIFY(m_dir.isValid());
        // lamp.png has its twin s_lamp.png, while alone.png has none. The four cur files are a
        // curtain's main picture and its open, close and stop buttons. The names with "gone" used
        // below are never written.
        for (const char *name : {"lamp.png", "s_lamp.png", "alone.png", "cur.png", "o_cur.png", "c_cur.png",
                                 "s_cur.png"})
            QVERIFY(writePng(path(QLatin1String(name))));
        // A picture whose data ends early.
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path("whole.png"), "PNG"));
        // Half of the file keeps its beginning but loses the end of the data, so a check that the
        // file merely exists would not find the damage.
        const QByteArray whole = readFile(path("whole.png"));
        writeFile(path("cut.png"), whole.left(whole.size() / 2));
        // The twin of the cut picture is whole, so the row that uses it can only report the
        // picture itself.
        writeFile(path("s_cut.png"), whole);
    }

    void found_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("picture");   // a file name in the folder, or a built-in path
        QTest::addColumn<QString>("button");    // a curtain button's picture, when not its own
        QTest::addColumn<QStringList>("expected");
        // A leading colon marks a path in Qt's resource system. The rows with this path expect no
        // entry, for the picture or for a twin.
        const QString builtin = QStringLiteral(":/images/no/such/7.png");
        QTest::newRow("switch, picture and twin there") << "switch" << "lamp.png" << "" << QStringList();
        // An empty fourth field means the control's own picture. s_gone.png does not exist either,
        // yet one entry is expected: a twin is not named when the picture itself is gone.
        QTest::newRow("switch, picture gone") << "switch" << "gone.png" << ""
                                             << QStringList{"1|switch|Own||gone.png"};
        // The twin's name is the picture's with "s_" in front, so alone.png leads to s_alone.png.
        QTest::newRow("switch, twin gone") << "switch" << "alone.png" << ""
                                           << QStringList{"1|switch|Own|off-state picture|s_alone.png"};
        QTest::newRow("switch, picture cut short") << "switch" << "cut.png" << ""
                                                   << QStringList{"1|switch|Own||cut.png"};
        QTest::newRow("switch, built-in") << "switch" << builtin << "" << QStringList();
        QTest::newRow("dimmer, twin gone") << "dimming" << "alone.png" << ""
                                           << QStringList{"1|dimming|Own|off-state picture|s_alone.png"};
        // A scene's twin is called the inactive-state picture, where switch and dimmer say
        // off-state.
        QTest::newRow("scene, twin gone") << "scene" << "alone.png" << ""
                                          << QStringList{"1|scene|Own|inactive-state picture|s_alone.png"};
        QTest::newRow("scene, picture gone") << "scene" << "gone.png" << ""
                                             << QStringList{"1|scene|Own||gone.png"};
        QTest::newRow("custom, no twin needed") << "custom" << "alone.png" << "" << QStringList();
        // The entry's kind reads "customize", unlike the "custom" that selects the branch in
        // found().
        QTest::newRow("custom, picture gone") << "custom" << "gone.png" << ""
                                              << QStringList{"1|customize|Own||gone.png"};
        QTest::newRow("curtain, all there") << "curtain" << "cur.png" << "" << QStringList();
        QTest::newRow("curtain, picture gone") << "curtain" << "gone.png" << ""
                                               << QStringList{"1|curtain|Own||gone.png"};
        // Here the main picture is whole, so the entry has to come from the button and carry its
        // part name.
        QTest::newRow("curtain, open button gone") << "curtain" << "cur.png" << "o_gone.png"
                                                   << QStringList{"1|curtain|Own|open button|o_gone.png"};
    }

    void found()
    {
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        QFETCH(QString, button);
        QFETCH(QStringList, expected);
        // Plain names are placed in the temporary folder, and built-in paths are passed on as they
        // are.
        const QString file = picture.startsWith(QLatin1Char(':')) ? picture : path(picture);
        Page_S pages;
        pages.page_l = {{1, QStringLiteral("Hall"), 0}, {2, QStringLiteral("Kitchen"), 0}};
        const QString name = QStringLiteral("Own");
        if (kind == "switch") {
            add(pages.switch_l, 1, name, file);
        } else if (kind == "dimming") {
            add(pages.dimming_l, 1, name, file);
        } else if (kind == "scene") {
            add(pages.scene_l, 1, name, file);
        } else if (kind == "custom") {
            add(pages.custom_l, 1, name, file);
        } else {
            Curtain_S c;
            c.main.name = name;
            c.main.image = file;
            // An empty column stands for the whole o_cur.png. Close and stop always get existing
            // files, so a row can only go wrong through the main picture or the open button.
            c.part.open.image = path(button.isEmpty() ? QStringLiteral("o_cur.png") : button);
            c.part.close.image = path(QStringLiteral("c_cur.png"));
            c.part.stop.image = path(QStringLiteral("s_cur.png"));
            pages.curtain_l = {{1, c}};
        }
        // A control of another page, whole, is not named.
        add(pages.switch_l, 2, QString(), path(QStringLiteral("lamp.png")));
        QCOMPARE(described(missingpictures::find(pages)), expected);
    }

    // The general settings' pictures after the controls': each file of the
    // user's that cannot be shown once, built-in ones never.
    void settingsPictures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("expected");
        const QString builtin = QStringLiteral(":/images/no/such/7.png");
        // Entries of the general settings carry page 0 and no control name; the fourth field says
        // which setting it is.
        QTest::newRow("page background gone") << "background" << "gone.png"
                                              << QStringList{"0|General settings||page background|gone.png"};
        QTest::newRow("page background there") << "background" << "lamp.png" << QStringList();
        QTest::newRow("page background built-in") << "background" << builtin << QStringList();
        QTest::newRow("one-key background gone")
            << "one-key background" << "gone.png"
            << QStringList{"0|General settings||one-key scene background|gone.png"};
        QTest::newRow("one-key icon cut short") << "one-key icon" << "cut.png"
                                                << QStringList{"0|General settings||one-key scene icon|cut.png"};
        QTest::newRow("catalogue background gone")
            << "catalogue background" << "gone.png"
            << QStringList{"0|General settings||catalogue page background|gone.png"};
        // The same file is set at indexes 2 and 5 of the icon list, and one entry is expected,
        // named after index 2.
        QTest::newRow("catalogue icon of two buttons gone")
            << "catalogue icons" << "gone.png"
            << QStringList{"0|General settings||catalogue page, icon of page 2|gone.png"};
    }

    void settingsPictures()
    {
        QFETCH(QString, field);
        QFETCH(QString, picture);
        QFETCH(QStringList, expected);
        const QString file = picture.startsWith(QLatin1Char(':')) ? picture : path(picture);
        Page_S pages;
        pages.page_l = {{1, QStringLiteral("Hall"), 0}};
        add(pages.switch_l, 1, QStringLiteral("Own"), path(QStringLiteral("gone-too.png")));
        General_S general;
        // The background starts as a built-in path, so it adds no entry in the rows about another
        // setting.
        general.general.general_backgound = QStringLiteral(":/images/no/such/1.png");
        if (field == "background")
            general.general.general_backgound = file;
        else if (field == "one-key background")
            general.onekey.onekey_backgound = file;
        else if (field == "one-key icon")
            general.onekey.icon = file;
        else if (field == "catalogue background")
            general.general.general_485.catalogue_page.pageBg = file;
        else
            general.general.general_485.catalogue_page.icon_l[2] =
                general.general.general_485.catalogue_page.icon_l[5] = file;
        // The switch's missing picture must come first and the settings after it. Its file name
        // differs from those in the rows, so the two entries cannot be mixed up.
        QCOMPARE(described(missingpictures::find(pages, general)),
                 QStringList{"1|switch|Own||gone-too.png"} + expected);
        // When nothing is expected from the settings, the message ends with the switch's line and
        // this check does not apply. section() counts from 0, so field 3 of "0|General
        // settings||page background|gone.png" is "page background".
        if (!expected.isEmpty()) {
            const QString text = missingpictures::message(missingpictures::find(pages, general));
            QVERIFY2(text.endsWith(QStringLiteral("\nGeneral settings, ") + expected.first().section('|', 3, 3)
                                   + QStringLiteral(": ") + QDir::toNativeSeparators(file)),
                     qPrintable(text));
        }
    }

    // Page by page, each line naming page, control and file; past twenty
    // lines the rest is counted.
    void message()
    {
        // No entries give an empty text, not a heading without a list.
        QVERIFY(missingpictures::message({}).isEmpty());
        Page_S pages;
        pages.page_l = {{1, QStringLiteral("Hall"), 0}, {2, QStringLiteral("Kitchen"), 0}};
        // The switch on the second page is added before the scene on the first, so the expected
        // order shows that the message goes by page. Both use one file and both are named:
        // controls are not merged by file as the settings are.
        add(pages.switch_l, 2, QStringLiteral("Lamp"), path(QStringLiteral("gone.png")));
        add(pages.scene_l, 1, QStringLiteral("Evening"), path(QStringLiteral("gone.png")));
        const QString text = missingpictures::message(missingpictures::find(pages));
        // The message shows the page number less one: the scene stored with page 1 appears as
        // "Page 0 (Hall)".
        const QString scenes = QStringLiteral("Page 0 (Hall), scene \"Evening\": ")
                               + QDir::toNativeSeparators(path(QStringLiteral("gone.png")));
        const QString switches = QStringLiteral("Page 1 (Kitchen), switch \"Lamp\": ")
                                 + QDir::toNativeSeparators(path(QStringLiteral("gone.png")));
        QVERIFY2(text.contains(scenes + QLatin1Char('\n') + switches), qPrintable(text));

        // With these there are 24 switches and one scene, 25 entries in all. Twenty lines are
        // shown, the scene's first and then 19 switches, which leaves 5 to be counted.
        for (int i = 0; i < 23; ++i)
            add(pages.switch_l, 2, QStringLiteral("Lamp"), path(QStringLiteral("gone.png")));
        const QString many = missingpictures::message(missingpictures::find(pages));
        QCOMPARE(many.count(QStringLiteral("switch \"Lamp\"")), 19);
        QVERIFY2(many.endsWith(QStringLiteral("... and 5 more.")), qPrintable(many));
    }

private:
    // Only builds the path and does not create the file, so it serves for the missing pictures
    // too.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Shared by all tests and filled in initTestCase() alone; the folder and its files are removed
    // with the test object.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TstMissingPictures)
#include "tst_missingpictures.moc"
