// Icon selection dialog: built-in lists per icon kind, shown from their
// thumbnails, user folders and the state images a choice needs before OK is
// accepted.
#include "cataloguefixture.h"
#include "fifowatchdog.h"
#include "photofile.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "app/features.h"
#include "app/iconbtnseldialog.h"
#include "dialogs/imagelabel.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <sys/stat.h>

namespace {

Panel_S panelOf(int width, int height)
{
    Panel_S p;
    p.panel_type = 0;
    p.panel_size = QSize(width, height);
    return p;
}

bool writePng(const QString &path)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image.save(path, "PNG");
}

// Drives one dialog the way the user does.
struct DialogDriver
{
    IconBtnSelDialog *dialog;

    QComboBox *mode() const { return dialog->findChild<QComboBox *>("combobox_sel"); }
    QListWidget *grid() const { return dialog->findChild<QListWidget *>("list_widget_icon"); }
    QTreeView *tree() const { return dialog->findChild<QTreeView *>("tree_view_dir"); }
    QPushButton *ok() const { return dialog->findChild<QPushButton *>("btn_ok"); }

    void openFolder(const QString &path)
    {
        mode()->setCurrentIndex(1);
        emit tree()->clicked(dialog->folderModel()->index(path));
    }
    bool choose(const QString &fileName)
    {
        const QList<QListWidgetItem *> found = grid()->findItems(fileName, Qt::MatchExactly);
        if (found.size() != 1)
            return false;
        grid()->setCurrentItem(found.first());
        return true;
    }
    QStringList gridTexts() const
    {
        QStringList texts;
        for (int i = 0; i < grid()->count(); ++i)
            texts << grid()->item(i)->text();
        texts.sort();
        return texts;
    }
};

} // namespace

class TstIconSel : public QObject
{
    Q_OBJECT
private:
    RecordingNotifier m_notifier;
    CatalogueFixture m_catalogue;
    QTemporaryDir m_dir;

    QString builtin(const QString &kind) const { return m_dir.filePath("builtin/" + kind); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *kind : {"switch", "curtain", "customize", "mainBg"}) {
            QVERIFY(QDir().mkpath(builtin(kind)));
            for (int n = 0; n < 3; ++n)
                for (const char *prefix : {"", "s_", "o_", "c_"})
                    QVERIFY(writePng(builtin(kind) + QString("/%1%2.png").arg(prefix).arg(n)));
        }
        QVERIFY(m_catalogue.isValid());
        auto control = [&](const QString &name, const QString &dir, int count) {
            return m_catalogue.addControl("KNX", "3.5", 320, 240, 0, name,
                                          {{6, "60/60"}, {7, builtin(dir)}, {9, count}, {12, 1}});
        };
        QVERIFY(control("switch/开关/Schalter", "switch", 3));
        QVERIFY(control("curtain/窗帘/Vorhang", "curtain", 2));
        QVERIFY(control("customize/自定义/Benutzer", "customize", 1));
        QVERIFY(m_catalogue.addRow("knx_project",
                                   {{1, 320}, {2, 240}, {7, builtin("mainBg")}, {8, 2}}));
        QVERIFY(m_catalogue.addRow("rs485_project", {{1, 320}, {2, 240}, {20, ":/cat"}}));
        QVERIFY(m_catalogue.load(0, 320, 240));
    }

    void init() { m_notifier.messages.clear(); }

    void builtinList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QStringList>("images");
        const QString sw = builtin("switch"), cu = builtin("curtain");
        QTest::newRow("switch") << 0 << QSize(320, 240)
                                << QStringList{sw + "/0.png", sw + "/1.png", sw + "/2.png"};
        QTest::newRow("curtain") << 2 << QSize(320, 240)
                                 << QStringList{cu + "/0.png", cu + "/1.png"};
        QTest::newRow("custom found in customize") << 4 << QSize(320, 240)
                                                   << QStringList{builtin("customize") + "/0.png"};
        QTest::newRow("page background") << 7 << QSize(320, 240)
                                         << QStringList{builtin("mainBg") + "/0.png",
                                                        builtin("mainBg") + "/1.png"};
        QTest::newRow("catalogue icons from 1")
            << 15 << QSize(320, 240)
            << QStringList{":/cat/1.png", ":/cat/2.png", ":/cat/3.png", ":/cat/4.png",
                           ":/cat/5.png", ":/cat/6.png", ":/cat/7.png"};
        QTest::newRow("curtain open button")
            << 12 << QSize(320, 240) << QStringList{":/images/3.5_inch/curtain/o_0.png"};
        QTest::newRow("curtain back button on a large panel") << 11 << QSize(480, 800)
                                                              << QStringList();
        QTest::newRow("unused kind") << 9 << QSize(320, 240) << QStringList();
    }

    void builtinList()
    {
        QFETCH(int, kind);
        QFETCH(QSize, panel);
        QFETCH(QStringList, images);
        Panel_S p = panelOf(panel.width(), panel.height());
        IconBtnSelDialog dialog(nullptr, kind, p);
        QCOMPARE(dialog.builtinImages(), images);
        DialogDriver d{&dialog};
        QCOMPARE(d.grid()->count(), images.size());
        QVERIFY(d.tree()->isHidden());
        // Pictures on disk are scaled into the grid's 50 x 50 square.
        for (int i = 0; i < images.size(); ++i)
            if (!images.at(i).startsWith(':'))
                QCOMPARE(d.grid()->item(i)->icon().availableSizes(), QList<QSize>{QSize(50, 25)});
    }

    void previewColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("switch") << 0 << QStringList{"on", "off"};
        QTest::newRow("curtain") << 2 << QStringList{"icon", "open", "close", "stop"};
        QTest::newRow("scene") << 3 << QStringList{"active", "disactive"};
        QTest::newRow("custom") << 4 << QStringList{"icon"};
        QTest::newRow("background") << 7 << QStringList{"background"};
    }

    void previewColumns()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, captions);
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, kind, p);
        const QStringList names{"first", "second", "third", "forth"};
        for (int i = 0; i < 4; ++i) {
            auto *text = dialog.findChild<QLabel *>("label_text_" + names[i]);
            auto *icon = dialog.findChild<QLabel *>("label_icon_" + names[i]);
            QVERIFY(text && icon);
            QCOMPARE(!text->isHidden(), i < captions.size());
            QCOMPARE(!icon->isHidden(), i < captions.size());
            if (i < captions.size())
                QCOMPARE(text->text(), captions[i]);
        }
    }

    void builtinChoiceNamesItsStateImages()
    {
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, 2, p);
        DialogDriver d{&dialog};
        QVERIFY(d.choose("1.png"));
        const IconGroup_S paths = dialog.chosenPaths();
        QCOMPARE(paths.first, builtin("curtain") + "/1.png");
        QCOMPARE(paths.second, builtin("curtain") + "/o_1.png");
        QCOMPARE(paths.third, builtin("curtain") + "/c_1.png");
        QCOMPARE(paths.fourth, builtin("curtain") + "/s_1.png");

        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        d.ok()->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), builtin("curtain") + "/1.png");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_notifier.messages.isEmpty());
    }

    void userImageNeedsItsCompanions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("words");   // of the refusal; empty: taken
        QTest::addColumn<QString>("fifo");   // a FIFO of this name beside the files
        const QStringList curtainFiles{"lamp.png", "o_lamp.png", "c_lamp.png", "s_lamp.png"};
        QTest::newRow("switch without s_")
            << 0 << QStringList{"lamp.png"} << "lamp.png"
            << QStringList{"A switch picture needs its off-state picture s_lamp.png beside lamp.png",
                           "lamp.png shows the switch on, s_lamp.png shows it off", "Not in the folder %1: s_lamp.png"}
            << QString();
        QTest::newRow("switch with s_") << 0 << QStringList{"lamp.png", "s_lamp.png"} << "lamp.png"
                                        << QStringList() << QString();
        QTest::newRow("switch state file chosen")
            << 0 << QStringList{"lamp.png", "s_lamp.png"} << "s_lamp.png"
            << QStringList{"its off-state picture s_s_lamp.png beside s_lamp.png", "Not in the folder %1: s_s_lamp.png"}
            << QString();
        QTest::newRow("dimmer without s_")
            << 1 << QStringList{"lamp.png"} << "lamp.png"
            << QStringList{"A dimmer picture needs its off-state picture s_lamp.png beside lamp.png"} << QString();
        QTest::newRow("scene without s_")
            << 3 << QStringList{"lamp.png"} << "lamp.png"
            << QStringList{"A scene picture needs its inactive-state picture s_lamp.png beside lamp.png"} << QString();
        QTest::newRow("one-key button without s_")
            << 5 << QStringList{"lamp.png"} << "lamp.png"
            << QStringList{"A one-key scene button picture needs its inactive-state picture s_lamp.png"} << QString();
        QTest::newRow("curtain without c_ and s_")
            << 2 << QStringList{"lamp.png", "o_lamp.png"} << "lamp.png"
            << QStringList{"A curtain picture needs the pictures of its buttons beside lamp.png: o_lamp.png for "
                           "open, c_lamp.png for close and s_lamp.png for stop.",
                           "Not in the folder %1: c_lamp.png, s_lamp.png"}
            << QString();
        QTest::newRow("curtain complete") << 2 << curtainFiles << "lamp.png" << QStringList() << QString();
        QTest::newRow("custom alone") << 4 << QStringList{"lamp.png"} << "lamp.png" << QStringList() << QString();
        QTest::newRow("background alone") << 7 << QStringList{"lamp.png"} << "lamp.png" << QStringList()
                                          << QString();
        QTest::newRow("curtain button alone") << 12 << QStringList{"lamp.png"} << "lamp.png" << QStringList()
                                              << QString();
        QTest::newRow("capital extension") << 0 << QStringList{"LAMP.PNG", "s_LAMP.PNG"}
                                           << "LAMP.PNG" << QStringList() << QString();
        // Neither shown nor waited on: it is there, but no picture to take.
        QTest::newRow("switch with s_ as a FIFO")
            << 0 << QStringList{"lamp.png"} << "lamp.png"
            << QStringList{"needs its off-state picture s_lamp.png beside lamp.png",
                           "The picture %1/s_lamp.png cannot be read"}
            << "s_lamp.png";
    }

    void userImageNeedsItsCompanions()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        QFETCH(QStringList, words);
        QFETCH(QString, fifo);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &f : files)
            QVERIFY(writePng(folder.filePath(f)));
        if (!fifo.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(fifo)).constData(), 0600), 0);
        FifoWatchdog watchdog(fifo.isEmpty() ? QStringList() : QStringList{folder.filePath(fifo)});
        QFile text(folder.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();

        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, kind, p);
        dialog.show();
        DialogDriver d{&dialog};
        d.openFolder(folder.path());
        QVERIFY(!d.tree()->isHidden());
        QStringList listed = files;
        listed.sort();
        QCOMPARE(d.gridTexts(), listed);
        QVERIFY(d.choose(chosen));

        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        d.ok()->click();
        QVERIFY2(!watchdog.stop(), "the dialog waited on the FIFO");
        if (words.isEmpty()) {
            QCOMPARE(saved.count(), 1);
            QCOMPARE(saved.at(0).at(0).toString(), folder.path() + "/" + chosen);
            QVERIFY(m_notifier.messages.isEmpty());
            QVERIFY(!dialog.isVisible());
        } else {
            QCOMPARE(saved.count(), 0);
            QCOMPARE(m_notifier.titles(), QStringList{"Picture not taken"});
            const QString text = m_notifier.messages.at(0).text;
            for (const QString &word : words)
                QVERIFY2(text.contains(word.contains("%1") ? word.arg(folder.path()) : word), qPrintable(text));
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.chosenPaths().first, folder.path() + "/" + chosen);
        }
    }

    // A folder of photos: each decoded once, at the size the grid and the
    // preview show it; that is what the cache keeps.
    void folderOfPhotosDecodedAtShownSize()
    {
        QTemporaryDir folder;
        const QStringList names{"a.png", "b.png", "c.png"};
        for (const QString &name : names)
            QVERIFY(writePhoto(folder.filePath(name), QSize(3000, 2000)));
        ImageCache::clear();
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, IconBtnSelDialog::KindMainBg, p);
        DialogDriver d{&dialog};
        const qint64 before = ImageCache::decodeCount();   // the built-in list is read
        d.openFolder(folder.path());
        QCOMPARE(d.gridTexts(), names);
        QVERIFY(d.choose("b.png"));
        QCOMPARE(dialog.findChild<QLabel *>("label_icon_first")->pixmap().size(),
                 QSize(3000, 2000).scaled(64, 64, Qt::KeepAspectRatio));
        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        d.ok()->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(ImageCache::decodeCount() - before, qint64(names.size()));
        QVERIFY2(ImageCache::keptBytes() < 256 * 1024, qPrintable(QString::number(ImageCache::keptBytes())));
    }

    // A picture the dialog cannot take says why, and stays unchosen.
    void refusedPictureSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("words");
        QTest::newRow("too large") << "photo.png" << "is too large: 3000 x 2000 pixels";
        QTest::newRow("not a picture") << "notes.png" << "is not a picture";
        QTest::newRow("JPEG cut short") << "cut-photo.png" << "damaged or incomplete";
        QTest::newRow("PNG cut short") << "cut-icon.png" << "damaged or incomplete";
    }
    void refusedPictureSaysWhy()
    {
        QFETCH(QString, file);
        QFETCH(QString, words);
        QTemporaryDir folder;
        QVERIFY(writePhoto(folder.filePath("photo.png"), QSize(3000, 2000)));
        QFile notes(folder.filePath("notes.png"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("a text\n");
        notes.close();
        // The first half of a JPEG (saved under a .png name) and of a PNG.
        for (const auto &[name, format] : {std::pair{"cut-photo.png", "JPEG"}, std::pair{"cut-icon.png", "PNG"}}) {
            QVERIFY(writePhoto(folder.filePath(name), QSize(300, 200), format));
            QFile whole(folder.filePath(name));
            QVERIFY(whole.open(QIODevice::ReadWrite));
            QVERIFY(whole.resize(whole.size() / 2));
        }
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(16);   // 2048 x 2048 at 32 bits

        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, IconBtnSelDialog::KindMainBg, p);
        dialog.show();
        DialogDriver d{&dialog};
        d.openFolder(folder.path());
        QVERIFY(d.choose(file));
        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        d.ok()->click();
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_notifier.titles(), QStringList{"Picture not taken"});
        QVERIFY2(m_notifier.messages.at(0).text.contains(words), qPrintable(m_notifier.messages.at(0).text));
        QVERIFY(dialog.isVisible());
    }

    void okWithoutChoiceIsRefused()
    {
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, 4, p);
        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        DialogDriver{&dialog}.ok()->click();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_notifier.titles(), QStringList{"Image Empty"});
    }

    void userChoiceSurvivesSwitchingBack()
    {
        QTemporaryDir folder;
        QVERIFY(writePng(folder.filePath("lamp.png")));
        QVERIFY(writePng(folder.filePath("s_lamp.png")));
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, 0, p);
        DialogDriver d{&dialog};
        d.openFolder(folder.path());
        QVERIFY(d.choose("lamp.png"));
        d.mode()->setCurrentIndex(0);
        QVERIFY(d.tree()->isHidden());
        QCOMPARE(d.grid()->count(), 3);   // the built-in list again

        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        d.ok()->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), folder.path() + "/lamp.png");
    }

    void cancelAnswersNothing()
    {
        Panel_S p = panelOf(320, 240);
        IconBtnSelDialog dialog(nullptr, 0, p);
        dialog.show();
        DialogDriver d{&dialog};
        QVERIFY(d.choose("0.png"));
        QSignalSpy saved(&dialog, &IconBtnSelDialog::eSaveImage);
        dialog.findChild<QPushButton *>("btn_cancel")->click();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.show();
        dialog.close();
        QCOMPARE(saved.count(), 0);
    }

    void imageLabelShowsTheAnswer()
    {
        Panel_S p = panelOf(320, 240);
        ImageLabel label(nullptr, builtin("mainBg"), 7, p);
        QCOMPARE(label.size(), QSize(64, 64));
        QSignalSpy changed(&label, &ImageLabel::eImageChange);
        label.sIconSave(builtin("mainBg") + "/1.png");
        QCOMPARE(label.image(), builtin("mainBg") + "/1.png");
        QVERIFY(!label.pixmap().isNull());
        QCOMPARE(changed.count(), 1);

        // A left click opens the program's icon selection over the label; its
        // answer comes back.
        installFeatures();
        label.show();
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(!label.findChild<IconBtnSelDialog *>());
        QTest::mouseClick(&label, Qt::LeftButton);
        auto *dialog = label.findChild<IconBtnSelDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        emit dialog->eSaveImage(builtin("mainBg") + "/0.png");
        QCOMPARE(label.image(), builtin("mainBg") + "/0.png");
        QCOMPARE(changed.count(), 2);
        dialog->close();

        // A picture that is no regular file shows as none, nothing waiting on it.
        const QString fifo = m_dir.filePath("label-fifo.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        FifoWatchdog watchdog({fifo});
        label.sIconSave(fifo);
        QVERIFY2(!watchdog.stop(), "the label waited on the FIFO");
        QVERIFY(label.pixmap().isNull());
    }

    void shippedImagesShowFromThumbnails_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kind");
        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        for (int i = 0; i < models.types.size(); ++i) {
            const int type = models.types.at(i);
            const QSize size = models.sizes.at(i);
            QList<int> kinds{0, 1, 2, 3, 4, 5, 6, 7};
            if (type > 49)
                kinds << IconBtnSelDialog::KindCatalogueIcon;
            if (size == QSize(320, 240))
                kinds << 11 << 12 << 13 << 14;
            for (int kind : kinds)
                QTest::addRow("%s type %d kind %d", qPrintable(models.names.at(i)), type, kind)
                    << type << size << kind;
        }
        m_catalogue.load(0, 320, 240);
    }

    // The shipped built-in images of every model and kind: the grid and the
    // previews of a choice read their thumbnails, never a whole picture.
    void shippedImagesShowFromThumbnails()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(int, kind);
        QVERIFY(testsupport::registerImages());
        CatalogueFixture::loadShipped(type, size.width(), size.height());
        Panel_S p = panelOf(size.width(), size.height());
        p.panel_type = type;

        ImageCache::clear();
        const qint64 before = ImageCache::decodeCount();
        IconBtnSelDialog dialog(nullptr, kind, p);
        DialogDriver d{&dialog};
        const QStringList images = dialog.builtinImages();
        QVERIFY(!images.isEmpty());
        QCOMPARE(d.grid()->count(), images.size());
        for (int i = 0; i < d.grid()->count(); ++i) {
            const QList<QSize> sizes = d.grid()->item(i)->icon().availableSizes();
            QCOMPARE(sizes.size(), 1);
            QCOMPARE(sizes.first().boundedTo(QSize(50, 50)), sizes.first());
            QVERIFY(sizes.first().width() == 50 || sizes.first().height() == 50);
        }
        QVERIFY(d.choose(images.last().section('/', -1)));

        const IconGroup_S chosen = dialog.chosenPaths();
        QSet<QString> thumbs;
        const QStringList shown =
            images + QStringList{chosen.first, chosen.second, chosen.third, chosen.fourth};
        for (const QString &path : shown) {
            if (path.isEmpty())
                continue;
            const QString thumb = ImageCache::thumbnailPath(path);
            QVERIFY2(!thumb.isEmpty(), qPrintable(path));
            thumbs.insert(thumb);
        }
        // The reads were those thumbnails: asking for them again reads nothing.
        QCOMPARE(ImageCache::decodeCount() - before, qint64(thumbs.size()));
        for (const QString &thumb : thumbs)
            QVERIFY(!ImageCache::pixmap(thumb).isNull());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(thumbs.size()));
        m_catalogue.load(0, 320, 240);
    }
};

QTEST_MAIN(TstIconSel)
#include "tst_iconsel.moc"
