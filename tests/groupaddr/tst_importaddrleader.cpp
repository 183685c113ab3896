// The import window: each import emits the file's entries or shows why it
// read nothing, stays silent when the file dialog is cancelled, and closes
// after every attempt.
#include "recordingnotifier.h"

#include "groupaddr/esfcodepagedialog.h"
#include "groupaddr/importaddrleader.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTreeWidget>
#include <QtTest>

namespace {

// "addr;name;length" of each entry the window emitted first.
QStringList emittedRows(const QSignalSpy &spy)
{
    // The spy holds one argument list per emission: at(0) is the first emission, the next at(0)
    // its first argument. No emission and an emission of an empty list both give no rows, so the
    // tests also compare spy.count().
    QStringList rows;
    if (!spy.isEmpty())
        for (const GroupAddrData &e : spy.at(0).at(0).value<QList<GroupAddrData>>())
            rows << e.addr + ';' + e.name + ';' + e.length;
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the
// function named like it plus "_data". The tests share a pattern: start an import window, drive it
// through its child widgets, look at what a spy on eSetGroupAddrData caught, then deliver the
// pending deletions. Helpers that are no tests stand under plain "private", since a private slot
// would be run as a test of its own.
class TstImportAddrLeader : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object and takes its files with it when destroyed. Files written
    // for one row stay there for the later ones.
    QTemporaryDir m_dir;

    // A file of the test folder holding the content; its path, empty if it cannot be written.
    QString fileWith(const QString &name, const QByteArray &content) const
    {
        // WriteOnly truncates, so a name used again by the next row holds just the new content.
        // The file is closed when f goes out of scope, thus before the caller hands the path to
        // the window.
        const QString path = m_dir.filePath(name);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() ? path : QString();
    }

private slots:
    // Qt Test runs this slot before the others and skips the rest if it fails. The data functions
    // build paths from m_dir, so the folder has to be usable first.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void importOnce_data()
    {
        // importOnce() fetches these columns by name. "button" is the end of a push button's
        // object name, "esf" or "addr". The content is written to the file before the import,
        // except for a name that starts with "missing".
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");      // empty: dialog cancelled
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("message");   // a text the warning holds

        const QByteArray header = "Name\tAddress\tType\tPriority\tFlags\n";
        // The address is the second field, the name the last dotted part of the first, and the
        // length the text in brackets, which gives "1/0/7;Kitchen;1 Bit". The first row holds this
        // line twice and expects two entries: duplicates are not merged.
        const QByteArray good = "Lights.Floor 1.Kitchen\t1/0/7\tSwitching (1 Bit)\tLow\t\n";
        QTest::newRow("esf") << "esf" << "a.esf" << header + good + good
                             << QStringList{"1/0/7;Kitchen;1 Bit", "1/0/7;Kitchen;1 Bit"} << "";
        QTest::newRow("esf, header only") << "esf" << "b.esf" << header << QStringList() << "";
        QTest::newRow("esf, bad third line") << "esf" << "c.esf" << header + good + "x\t1/1/1\n"
                                             << QStringList() << "Line 3 of the file";
        // Addresses the panel cannot take are left out and named, the rest imported.
        const QByteArray outside = "A.B.16/0/1\tOutside\t(1 Bit)\tLow\t\n";
        // Here the address ends the first field instead of filling the second, a layout the import
        // reads as well. This row both emits an entry and warns, so a message does not imply that
        // nothing was imported.
        QTest::newRow("esf, main group 16")
            << "esf" << "g.esf" << header + outside + good << QStringList{"1/0/7;Kitchen;1 Bit"}
            << "1 of the 2 addresses in the file \"" + m_dir.filePath("g.esf") + "\" lie in main groups 16 "
                   "to 31 and were left out; the panel takes main groups 0 to 15 only.\nline 2: 16/0/1";
        QByteArray sevenOutside;
        for (int main = 16; main < 23; ++main)
            sevenOutside += "A.B." + QByteArray::number(main) + "/0/1\tx\t(1 Bit)\n";
        QTest::newRow("esf, seven left out")
            << "esf" << "h.esf" << header + good + sevenOutside << QStringList{"1/0/7;Kitchen;1 Bit"}
            << "line 3: 16/0/1\nline 4: 17/0/1\nline 5: 18/0/1\nline 6: 19/0/1\nline 7: 20/0/1\nand 2 more";
        // There is no header here, and the count is still 2 of 2: a first line that reads as an
        // entry is taken as one. With nothing left to import the signal is not emitted at all,
        // rather than emitted with an empty list.
        QTest::newRow("esf, all left out") << "esf" << "i.esf" << outside + outside << QStringList()
                                           << "2 of the 2 addresses";
        QTest::newRow("esf, CSV export")
            << "esf" << "csv.esf" << QByteArray("\"Group name\",\"Address\",\"Central\"\r\n\"Lights\",\"1/-/-\",\"\"\r\n")
            << QStringList()
            << "is a CSV export of group addresses, which the program does not read. Export the group "
               "addresses from ETS for OPC (an \".esf\" file) and import that file. Nothing was imported.";
        // importOnce() does not create a file whose name starts with "missing", so opening it
        // fails.
        QTest::newRow("esf, missing file") << "esf" << "missing.esf" << QByteArray()
                                           << QStringList() << "Cannot read the file";
        QTest::newRow("esf, cancelled") << "esf" << "" << QByteArray() << QStringList() << "";
        // The file's order is address, length, name, while emittedRows() prints address, name,
        // length. The three bytes are 泵 in UTF-8, and the file name is not ASCII either, so the
        // path has to survive the import unharmed.
        QTest::newRow("addr") << "addr" << QString::fromUtf8("地址.addr")
                              << QByteArray("1/2/3;1 Bit;\xE6\xB3\xB5\n")
                              << QStringList{QString::fromUtf8("1/2/3;泵;1 Bit")} << "";
        // An empty file is no error: nothing is emitted and no warning is shown, as for the ".esf"
        // file with just a header.
        QTest::newRow("addr, empty") << "addr" << "e.addr" << QByteArray() << QStringList() << "";
        QTest::newRow("addr, RS485 rows") << "addr" << "f.addr" << QByteArray("12/34;Pump\n")
                                          << QStringList() << "Line 1 of the file";
        // No code page reads 0x98 0x81 0xFF: refused at its line, never imported with U+FFFD.
        QTest::newRow("addr, bytes no code page reads")
            << "addr" << "u.addr" << QByteArray("1/2/3;1 Bit;a\r\n1/2/4;1 Bit;\x98\x81\xFF\r\n") << QStringList()
            << "Line 2 of the file";
        QTest::newRow("addr, cancelled") << "addr" << "" << QByteArray() << QStringList() << "";
    }
    void importOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, emitted);
        QFETCH(QString, message);
        // A null path is what the file dialog returns when cancelled, so an empty "file" column
        // plays that case.
        const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
        if (!file.startsWith("missing")) {
            QFile f(path);
            // With an empty name the first operand is already true, so nothing is opened or
            // written for a cancelled dialog.
            QVERIFY(file.isEmpty() || (f.open(QIODevice::WriteOnly) && f.write(content) == content.size()));
        }

        // The notifier has to exist, with its answer queued in openNames, before the click: the
        // import asks for the file name during the click and would otherwise have no path to work
        // with.
        RecordingNotifier rec;
        rec.openNames << path;
        // The window has no parent and the test never deletes it. The QPointer turns null once the
        // window is destroyed, which is how the end of the test sees that it deleted itself.
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        // The buttons are found by object name, so renaming one in the window breaks the tests.
        // click() runs the import before it returns, which is why the results can be checked on
        // the next line.
        w->findChild<QPushButton *>("pushButton_import_" + button)->click();

        // The count catches what emittedRows() cannot tell: a signal sent with an empty list where
        // none should be sent.
        QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
        QCOMPARE(emittedRows(spy), emitted);
        if (message.isEmpty()) {
            QVERIFY(rec.messages.isEmpty());
        } else {
            QCOMPARE(rec.messages.size(), 1);
            QCOMPARE(rec.messages.at(0).icon, Notifier::Warning);
            QVERIFY2(rec.messages.at(0).text.contains(message), qPrintable(rec.messages.at(0).text));
            // The warning also has to name the file, whatever else it says.
            QVERIFY2(rec.messages.at(0).text.contains(file), qPrintable(rec.messages.at(0).text));
        }
        // Deletion by deleteLater() waits for an event loop, and none runs here. Sending the
        // DeferredDelete events by hand, to all receivers, carries it out now; without this the
        // pointer below would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // An ".esf" whose code page the program chose shows its names before
    // anything is imported; choosing another code page reads the file again
    // and shows the names so read; ok imports them, cancel nothing. Files of
    // plain ASCII or with a byte-order mark, and names all ASCII, go straight in.
    void codePageStep_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shownCodePage");   // the combo box's code page; empty: no step
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("pick");         // empty: keep the one shown
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("emitted");

        // Turns the readable UTF-8 literal into the bytes a file in the given code page would
        // hold.
        const auto in = [](const char *codec, const char *utf8) {
            return QTextCodec::codecForName(codec)->fromUnicode(QString::fromUtf8(utf8));
        };
        // Two entries, but just the one with a name beyond ASCII appears in "shown": "Stair" reads
        // the same in each code page offered, so there is nothing to check. The import still emits
        // both.
        const char *russian = "Haus\r\nLight.Floor.1/0/1\tСвет Холл\t(1 Bit)\tLow\t\r\n"
                              "Light.Floor.1/0/2\tStair\t(1 Bit)\tLow\t\r\n";
        const QString chosen = QString::fromUtf8("1/0/1;Свет Холл");
        // The same bytes read as windows-1252: С is 0xD1 in windows-1251, which is Ñ there, в is
        // 0xE2 and becomes â, and so on.
        const QString western = QString::fromUtf8("1/0/1;Ñâåò Õîëë");
        QTest::newRow("ok in the code page chosen")
            << in("windows-1251", russian) << "windows-1251" << QStringList{chosen} << QByteArray()
            << QStringList{chosen} << true << QStringList{chosen + ";1 Bit", "1/0/2;Stair;1 Bit"};
        // The emitted name is the misread one on purpose: ok imports what the reader picked last,
        // not what the program chose.
        QTest::newRow("another code page, ok")
            << in("windows-1251", russian) << "windows-1251" << QStringList{chosen} << QByteArray("windows-1252")
            << QStringList{western} << true << QStringList{western + ";1 Bit", "1/0/2;Stair;1 Bit"};
        QTest::newRow("another code page, cancel")
            << in("windows-1251", russian) << "windows-1251" << QStringList{chosen} << QByteArray("windows-1252")
            << QStringList{western} << false << QStringList();
        QTest::newRow("cancel") << in("windows-1251", russian) << "windows-1251" << QStringList{chosen}
                                << QByteArray() << QStringList{chosen} << false << QStringList();
        // "Noč" alone reads as Italian "Noè" as plausibly: the installer picks Central European.
        QTest::newRow("Central European picked by hand")
            << in("windows-1250", "House\r\nLight.Floor.1/0/1\tNoč\t(1 Bit)\tLow\t\r\n") << "windows-1252"
            << QStringList{QString::fromUtf8("1/0/1;Noè")} << QByteArray("windows-1250")
            << QStringList{QString::fromUtf8("1/0/1;Noč")} << true << QStringList{QString::fromUtf8("1/0/1;Noč;1 Bit")};
        QTest::newRow("Big5 chosen")
            << in("Big5", "House\r\nLight.Floor.1/0/1\t窗簾\t(1 Bit)\tLow\t\r\n") << "Big5"
            << QStringList{QString::fromUtf8("1/0/1;窗簾")} << QByteArray()
            << QStringList{QString::fromUtf8("1/0/1;窗簾")} << true << QStringList{QString::fromUtf8("1/0/1;窗簾;1 Bit")};
        const QString german = QString::fromUtf8("Haus\r\nLicht.EG.1/0/1\tKüche\t(1 Bit)\tLow\t\r\n");
        // The encoder keeps state and writes the mark before the first text it encodes. A second
        // encode() on the same object would give no mark.
        QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
        QTest::newRow("byte-order mark: no step") << QByteArray(utf8.encode(german)) << "" << QStringList()
                                                  << QByteArray() << QStringList() << true
                                                  << QStringList{QString::fromUtf8("1/0/1;Küche;1 Bit")};
        // The ü stands in the first line and in a middle part of the group path, not in the
        // entry's own name "Spot". Text that is not imported does not bring up the step.
        QTest::newRow("names all ASCII: no step")
            << in("windows-1252", "Küche\r\nLicht.Küche.1/0/1\tSpot\t(1 Bit)\tLow\t\r\n") << "" << QStringList()
            << QByteArray() << QStringList() << true << QStringList{"1/0/1;Spot;1 Bit"};
    }
    // The body is shared with addrCodePageStep(); the argument picks both the button and the file
    // extension.
    void codePageStep() { codePageStepOf("esf"); }

    // An ".addr" file that is not UTF-8 takes the same step.
    void addrCodePageStep_data()
    {
        // The columns have to keep the names and types of codePageStep_data(), since
        // codePageStepOf() fetches both sets.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shownCodePage");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("pick");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("emitted");
        const auto in = [](const char *codec, const char *utf8) {
            return QTextCodec::codecForName(codec)->fromUnicode(QString::fromUtf8(utf8));
        };
        const QString kitchen = QString::fromUtf8("1/0/1;Küche Decke");
        // "Flur" is plain ASCII, so it is imported without being shown in the step.
        QTest::newRow("1252, ok") << in("windows-1252", "1/0/1;1 Bit;Küche Decke\r\n1/0/2;1 Bit;Flur\r\n")
                                  << "windows-1252" << QStringList{kitchen} << QByteArray() << QStringList{kitchen}
                                  << true << QStringList{kitchen + ";1 Bit", "1/0/2;Flur;1 Bit"};
        const QString chosen = QString::fromUtf8("1/0/1;Свет Холл");
        QTest::newRow("1251, another code page, cancel")
            << in("windows-1251", "1/0/1;1 Bit;Свет Холл\r\n") << "windows-1251" << QStringList{chosen}
            << QByteArray("windows-1252") << QStringList{QString::fromUtf8("1/0/1;Ñâåò Õîëë")} << false
            << QStringList();
        // The literal is split because "c" is a hex digit: unsplit, the escape \xBC would go on
        // into "che". This file has no byte-order mark; being valid UTF-8 is enough to skip the
        // step.
        QTest::newRow("UTF-8: no step") << QByteArray("1/0/1;1 Bit;K\xC3\xBC" "che\n") << "" << QStringList()
                                        << QByteArray() << QStringList() << true
                                        << QStringList{QString::fromUtf8("1/0/1;Küche;1 Bit")};
    }
    void addrCodePageStep() { codePageStepOf("addr"); }

private:
    // The code-page step of the import behind the button "pushButton_import_<kind>".
    void codePageStepOf(const QString &kind)
    {
        // QFETCH reads the row of the test now running, so it works from a helper as long as a
        // test slot with these columns calls it.
        QFETCH(QByteArray, content);
        QFETCH(QString, shownCodePage);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, pick);
        QFETCH(QStringList, shownAfter);
        QFETCH(bool, ok);
        QFETCH(QStringList, emitted);
        const QString path = fileWith("step." + kind, content);
        QVERIFY(!path.isEmpty());

        RecordingNotifier rec;
        rec.openNames << path;
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        w->findChild<QPushButton *>("pushButton_import_" + kind)->click();
        // Each row of the tree as "address;name", the form used in "shown" and "shownAfter".
        const auto names = [](QTreeWidget *tree) {
            QStringList out;
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                out << tree->topLevelItem(i)->text(0) + ';' + tree->topLevelItem(i)->text(1);
            return out;
        };

        // The step opens without blocking: click() has returned while the dialog is still up. It
        // is a child of the import window, which is how it is found.
        EsfCodePageDialog *step = w->findChild<EsfCodePageDialog *>();
        QCOMPARE(step != nullptr, !shownCodePage.isEmpty());
        if (step) {
            QCOMPARE(spy.count(), 0);   // nothing imported yet
            auto *combo = step->findChild<QComboBox *>("comboBox_codePage");
            auto *tree = step->findChild<QTreeWidget *>("treeWidget_names");
            QCOMPARE(combo->currentData().toString(), shownCodePage);
            // The combo box offers the same eight code pages whichever one was chosen.
            QCOMPARE(combo->count(), 8);
            QCOMPARE(names(tree), shown);
            // Changing the index rereads the file at once, so the tree can be compared right
            // after. Without a pick, "shownAfter" repeats "shown".
            if (!pick.isEmpty())
                combo->setCurrentIndex(combo->findData(pick));
            QCOMPARE(names(tree), shownAfter);
            step->findChild<QDialogButtonBox *>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        }

        QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
        QCOMPARE(emittedRows(spy), emitted);
        // Neither a finished import nor a cancelled step shows a message.
        QVERIFY(rec.messages.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cancel in the step also closes the import window behind it; it does not lead back to the
        // choice of file.
        QVERIFY(w.isNull());
    }

private slots:
    // The code-page window takes the keyboard when it opens: arrows change the
    // code page, Enter imports, Escape imports nothing. A tie that remains is
    // said and every other code page named; a guess on names too short to tell
    // is said to be one.
    void codePageWindowByKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("tie");          // a text the note holds; empty: no note
        // Stored as int and cast back to Qt::Key when the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("emitted");
        const auto in = [](const char *codec, const char *utf8) {
            return QTextCodec::codecForName(codec)->fromUnicode(QString::fromUtf8(utf8));
        };
        // Slovenian "Noč" (night) alone reads as Italian "Noè" too.
        const QByteArray word = in("windows-1250", "Hisa\r\nLight.Floor.1/0/1\tNoč\t(1 Bit)\tLow\t\r\n");
        QTest::newRow("tie, Enter") << word << "Central European (1250)" << int(Qt::Key_Return)
                                    << QStringList{QString::fromUtf8("1/0/1;Noè;1 Bit")};
        QTest::newRow("tie, Escape") << word << "Central European (1250)" << int(Qt::Key_Escape) << QStringList();
        // The test goes down one code page and up again before Enter, so the result is the same
        // "Noè" as in the first row and not the reading one step below.
        QTest::newRow("tie, arrow down, Enter") << word << "Central European (1250)" << int(Qt::Key_Down)
                                                << QStringList{QString::fromUtf8("1/0/1;Noè;1 Bit")};
        // "ВХ" (an entrance) reads as plausibly in four code pages: each other is named.
        QTest::newRow("four-way tie, Enter")
            << in("windows-1251", "Dom\r\nLight.Floor.1/0/1\tВХ\t(1 Bit)\tLow\t\r\n")
            << "in each of these: Chinese simplified (936), Chinese traditional (950), Greek (1253)."
            << int(Qt::Key_Return) << QStringList{QString::fromUtf8("1/0/1;ВХ;1 Bit")};
        // Greek "υπν" (a bedroom) reads as Cyrillic "хрн" too: too short to tell.
        QTest::newRow("a guess, Enter")
            << in("windows-1253", "Spiti\r\nLight.Floor.1/0/1\tυπν\t(1 Bit)\tLow\t\r\n")
            << "reads as plausibly in Greek (1253). Check the names; if they look wrong, choose Greek (1253). The "
               "names do not tell their code page: the one chosen is a guess."
            << int(Qt::Key_Return) << QStringList{QString::fromUtf8("1/0/1;хрн;1 Bit")};
        // Key_Enter is the key of the number pad, Key_Return the main one used in the rows above;
        // both have to import.
        QTest::newRow("no tie") << in("windows-1251", "Haus\r\nLight.Floor.1/0/1\tСвет люстра\t(1 Bit)\tLow\t\r\n")
                                << "" << int(Qt::Key_Enter)
                                << QStringList{QString::fromUtf8("1/0/1;Свет люстра;1 Bit")};
    }
    void codePageWindowByKeys()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, tie);
        QFETCH(int, key);
        QFETCH(QStringList, emitted);
        const QString path = fileWith("keys.esf", content);
        QVERIFY(!path.isEmpty());

        RecordingNotifier rec;
        rec.openNames << path;
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        // Unlike the click tests, this one needs the window on screen: focus and isVisible() mean
        // nothing for windows never shown.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->findChild<QPushButton *>("pushButton_import_esf")->click();
        QPointer<EsfCodePageDialog> step = w->findChild<EsfCodePageDialog *>();
        QVERIFY(step);
        // No widget has the keyboard focus until the window is active, and the focus may arrive a
        // little later still, hence the retrying comparison below.
        QVERIFY(QTest::qWaitForWindowActive(step));
        auto *combo = step->findChild<QComboBox *>("comboBox_codePage");
        QTRY_COMPARE(QApplication::focusWidget(), combo);
        auto *note = step->findChild<QLabel *>("label_tie");
        QCOMPARE(note->isVisible(), !tie.isEmpty());
        // An empty text is contained in any other, so this checks something just for the rows that
        // expect a note.
        QVERIFY2(note->text().contains(tie), qPrintable(note->text()));

        const int before = combo->currentIndex();
        // The key goes to whatever holds the focus, as it would for a user, so Enter and Escape
        // must work from inside the combo box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (key == Qt::Key_Down) {
            // This needs an entry below the chosen code page; a row whose page stands last in the
            // list could not use Key_Down.
            QCOMPARE(combo->currentIndex(), before + 1);
            // The note speaks of the reading chosen, no longer shown.
            QVERIFY(!note->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(combo->currentIndex(), before);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
        QCOMPARE(emittedRows(spy), emitted);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both windows have to be gone, the step as well as the import window that owns it.
        QVERIFY(step.isNull());
        QVERIFY(w.isNull());
    }

    void tooLargeFileIsRefused()
    {
        const QString path = m_dir.filePath("big.esf");
        QFile sparse(path);
        // resize() sets the length without writing the content, so the test does not have to
        // produce 300 MB of data. 300,000,000 / 1,048,576 is 286.1, the figure in the message
        // below, well over the limit of 64 MiB.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(300'000'000));
        sparse.close();
        RecordingNotifier rec;
        rec.openNames << path;
        // A plain pointer is enough: the window is not touched again after the deferred deletion
        // at the end.
        auto *w = new ImportAddrLeader;
        QSignalSpy spy(w, &ImportAddrLeader::eSetGroupAddrData);
        w->findChild<QPushButton *>("pushButton_import_esf")->click();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.at(0).text, "The file \"" + path + "\" holds 286.1 MiB; an address export is "
                                          "never larger than 64 MiB. Nothing was imported.");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Cancel, and Escape wherever the focus stands in the window, close it
    // and import nothing.
    void cancelCloses_data()
    {
        // A way of the form "escape on <object name>" sends the key to that child widget instead
        // of the window itself.
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("escape on a button") << "escape on pushButton_import_addr";
    }
    void cancelCloses()
    {
        QFETCH(QString, way);
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        if (way == "cancel") {
            w->findChild<QPushButton *>("pushButton_cancel")->click();
        } else {
            // The key press is sent to a window that is on screen; the plain click on the cancel
            // button above does not need that.
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.data()));
            QWidget *target = w.data();
            // section(' ', 2) is the text from the third word on, here "pushButton_import_addr".
            if (way.startsWith("escape on "))
                target = w->findChild<QPushButton *>(way.section(' ', 2));
            // Stops the test at a button name that does not exist, before a null widget is sent a
            // key.
            QVERIFY(target);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // The spy keeps what it recorded after the window is destroyed, so this also covers a
        // signal sent while closing.
        QCOMPARE(spy.count(), 0);
    }
};

// Supplies main() with the application object the widgets need. The include after it brings in the
// meta-object code, necessary because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TstImportAddrLeader)
#include "tst_importaddrleader.moc"
