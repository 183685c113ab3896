// Names as installers write them, read with the code page the program
// chooses. The hand-written exports of tests/model/data/codepagenumbers.tsv
// (ordinals and numbered things, single words, Latin mixed with Chinese) and
// the generated ones of tests/model/data/codepagenames.tsv
// (tools/wordlists/makecorpus.py --names: room, function and short words of
// each language, abbreviations, numbers, capitals, accents left off, Latin
// brands in Cyrillic and Greek names, Chinese rooms and English names with
// code page 936's signs), each in its code page and in UTF-8, read right or
// with the right code page tied; the hand-written units, signs and Chinese
// names with Latin letters of tests/model/data/codepageunits.tsv read right
// with nothing named, the short Chinese names of codepagemixed.tsv and the
// middle dots, user-defined characters and micro signs of codepagedots.tsv
// read right, and so do the abbreviations with their points of
// codepagepoints.tsv ("EG.Eßz.Pendel"). And single names that a one-letter word, a letter
// among another language's words, an abbreviation, a unit or a sign make
// hard, each read right by default, and what a reading names beside it.

#include "codepagecorpus.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using codepagecorpus::Verdict;

class TstCodePageNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_corpus = codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/codepagenames.tsv");
        QVERIFY(!m_corpus.isEmpty());
        m_utf8Twins = m_corpus.size();
        for (const char *table : {"codepagenumbers", "codepagesofthyphens", "codepagechineseascii"}) {
            const QList<codepagecorpus::Entry> more =
                codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/" + table + ".tsv");
            QVERIFY(!more.isEmpty());
            for (codepagecorpus::Entry e : more) {
                e.id = QString::fromLatin1(table).mid(8) + ' ' + e.id;
                m_corpus << e;
            }
            if (qstrcmp(table, "codepagechineseascii") != 0)
                m_utf8Twins = m_corpus.size();
        }
    }

    // Each export in its code page and in UTF-8, but the Chinese names
    // beside ASCII words of codepagechineseascii.tsv, whose UTF-8 twins read
    // as UTF-8 in every build so far (the benchmark reads them).
    void corpus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("codePage");
        for (int index = 0; index < m_corpus.size(); ++index) {
            const codepagecorpus::Entry &e = m_corpus.at(index);
            QTest::addRow("%s %s", qPrintable(e.id), e.codePage.constData()) << index << e.codePage;
            if (index < m_utf8Twins)
                QTest::addRow("%s UTF-8", qPrintable(e.id)) << index << QByteArray("UTF-8");
        }
    }
    void corpus()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, codePage);
        const codepagecorpus::Outcome got = codepagecorpus::outcome(QDir(m_dir.path()), m_corpus.at(index), codePage);
        if (got.kind == codepagecorpus::Outcome::Skipped)
            QSKIP(qPrintable(got.why));
        QVERIFY2(got.kind == codepagecorpus::Outcome::Passed, qPrintable(got.why));
    }

    // One export each. A word of one letter beyond ASCII ("à", "è") whose
    // Cyrillic reading ("а", "и") looks the same; French names with their
    // other accents left off; English names with "№" from a Chinese PC; one
    // letter of Turkish or Icelandic among Latin letters; Czech, Polish and
    // Slovak letters that read as West-European ones; Greek abbreviations and
    // short words; two Big5 characters; English names with signs in UTF-8,
    // whose bytes read as Cyrillic letters too. tieWillDo: the name reads as well in
    // another code page's language ("Þak" is Turkish "Şak" too), so a
    // reading in that one is right enough when it names codePage in its tie.
    void namesInstallersWrite_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("tieWillDo");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QByteArray western("windows-1252");
        for (const char *name : {"Salle à manger", "Pompe à chaleur", "Chambre à coucher", "Machine à laver",
                                 "Cave à vin", "Luz à entrada", "Estore à direita", "Porta è aperta"})
            QTest::addRow("%s", name) << western << QStringList{u(name)} << false;
        const QStringList five{"Eclairage sejour", u("Volet salle à manger"), u("Pompe à chaleur"),
                               "Eclairage cuisine", "Volet chambre 1"};
        QTest::newRow("French, five names, accents left off but the word à") << western << five << false;
        QStringList twenty = five;
        twenty << "Eclairage entree" << "Eclairage couloir" << "Eclairage chambre 1" << "Eclairage chambre 2"
               << "Eclairage salle de bain" << "Volet sejour" << "Volet cuisine" << "Volet chambre 2"
               << "Chauffage sejour" << "Temperature sejour" << "Prise terrasse" << "Eclairage exterieur"
               << "Portail" << "Alarme" << "Scene soiree";
        QTest::newRow("French, twenty names, accents left off but the word à") << western << twenty << false;
        QTest::newRow("Meeting room №1, №2") << QByteArray("GB18030")
                                             << QStringList{u("Meeting room №1"), u("Meeting room №2")} << false;
        QTest::newRow("Ç.ODASI") << QByteArray("windows-1254") << QStringList{u("Ç.ODASI")} << false;
        QTest::newRow("Þak") << western << QStringList{u("Þak")} << true;
        QTest::newRow("Þakgluggi") << western << QStringList{u("Þakgluggi")} << true;
        for (const char *name : {"Sklep čidlo vlhkosti", "Dveře", "Temperatura zewnętrzna", "Ściemniacz", "Kotolňa"})
            QTest::addRow("%s", name) << QByteArray("windows-1250") << QStringList{u(name)} << false;
        for (const char *name : {"Υπν. 1", "Ρολά"})
            QTest::addRow("%s", name) << QByteArray("windows-1253") << QStringList{u(name)} << false;
        QTest::newRow("頂樓") << QByteArray("Big5") << QStringList{u("頂樓")} << false;
        // A Greek word and a fraction written as its kind ("Спль Ѕ" in 1251:
        // a word without a vowel and a mark); a cut word glued by capitals
        // ("Scè", not 1250's "Scč"), alone or in every name.
        QTest::newRow("Ρολό ½") << QByteArray("windows-1253") << QStringList{u("Ρολό ½")} << false;
        QTest::newRow("KLLerScè_1") << western << QStringList{u("KLLerScè_1")} << false;
        QTest::newRow("Dutch, Scè glued") << western
                                          << u("K.PrScè-7|BG.BuScè-9|2e.SeScèKi-3|1e.SeScèPr-8|1e.PrScèAi-5").split('|')
                                          << false;
        QTest::newRow("UTF-8, a reference mark before an English word")
            << QByteArray("UTF-8") << QStringList{u("※Lamp")} << false;
        QTest::newRow("UTF-8, English names with signs of code page 936")
            << QByteArray("UTF-8") << QStringList{u("Zone→Office"), u("Hall ③"), u("※Area")} << false;
    }
    void namesInstallersWrite()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, names);
        QFETCH(bool, tieWillDo);
        codepagecorpus::Entry entry;
        entry.id = QStringLiteral("names");
        entry.form = QStringLiteral("ets4");
        entry.names = names;
        groupaddrio::ReadResult r;
        const Verdict verdict = codepagecorpus::judgeEntry(QDir(m_dir.path()), entry, codePage, &r);
        const QString got = codepagecorpus::describe(r);
        if (tieWillDo && verdict == Verdict::Tied && r.tiedWith.contains(codePage))
            return;
        QVERIFY2(verdict == Verdict::Right, qPrintable(got));
        QCOMPARE(r.codePage, codePage);
    }

    // Whole exports as ETS writes them (project line, "Main.Middle.address",
    // name, type, priority), each read right by default: ordinals glued to
    // a number ("5è", "3ème", "2º B", "4ªA"), an abbreviation of initials
    // ("SÀM", salle à manger), and UTF-8 whose letters a Chinese reading
    // would put among Latin words ("5猫", "Passad铆s"), Vietnamese among them.
    void numbersAndWords_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("names");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QByteArray western("windows-1252");
        QTest::newRow("Catalan 5è") << western << "Project" << "Light.GF" << QStringList{u("Aula 5è")};
        QTest::newRow("Italian 4ªA, Italian groups")
            << western << "Scuola" << "Luci.Piano terra" << QStringList{u("Aula 4ªA"), u("Aula 3ªB")};
        QTest::newRow("Spanish 5ºC") << western << "Project" << "Light.GF" << QStringList{u("Oficina 5ºC")};
        QTest::newRow("Spanish 2º B") << western << "Project" << "Light.GF" << QStringList{u("2º B")};
        QTest::newRow("French 3ème") << western << "Project" << "Light.GF" << QStringList{u("3ème")};
        QTest::newRow("French Chambre 3ème") << western << "Project" << "Light.GF" << QStringList{u("Chambre 3ème")};
        QTest::newRow("French étages") << western << "Maison" << "Eclairage.Etages"
                                       << QStringList{u("2ème étage"), u("3ème")};
        QTest::newRow("French SÀM") << western << "Project" << "Light.GF" << QStringList{u("SÀM")};
        // One-word names whose letters are plausible in one reading only.
        QTest::newRow("French Pièce 3") << western << "Project" << "Light.GF" << QStringList{u("Pièce 3")};
        QTest::newRow("French Pièce among rooms") << western << "Maison" << "Eclairage.RDC"
                                                  << QStringList{u("Pièce"), "Cuisine", "Salon"};
        QTest::newRow("Greek ΓΚΑΡΑΖ") << QByteArray("windows-1253") << "Project" << "Light.GF"
                                      << QStringList{u("ΓΚΑΡΑΖ")};
        QTest::newRow("Russian Дет.") << QByteArray("windows-1251") << "Project" << "Light.GF"
                                      << QStringList{u("Дет. 1"), u("Дет. 2")};
        QTest::newRow("Czech Markýza") << QByteArray("windows-1250") << "Project" << "Light.GF"
                                       << QStringList{u("Markýza")};
        QTest::newRow("Czech Terasa – markýza") << QByteArray("windows-1250") << "Project" << "Light.GF"
                                                << QStringList{u("Terasa – markýza")};
        // A word Turkish writes alike ("Bağ"), beside one only Icelandic writes.
        QTest::newRow("Icelandic Bað uppi") << western << "Project" << "Light.GF" << QStringList{u("Bað uppi")};
        const QByteArray utf8("UTF-8");
        QTest::newRow("UTF-8 Catalan school")
            << utf8 << "Escola" << "Llums.Planta 1"
            << QStringList{"Aula 1r A", "Aula 2n A", "Aula 3r A", "Aula 4t A", u("Aula 5è A"), u("Aula 6è A"),
                           u("Passadís 1a planta")};
        QTest::newRow("UTF-8 Catalan hotel and school")
            << utf8 << u("Hotel Mirador de Montjuïc") << "Llums.Planta 1"
            << QStringList{u("Aula 5è B pissarra"), u("Aparcament -1 extracció")};
        QTest::newRow("UTF-8 Spanish 5ºC") << utf8 << u("Colegio San José") << "Luces.Planta 1"
                                           << QStringList{u("Oficina 5ºC")};
        QTest::newRow("UTF-8 Italian 4ªA") << utf8 << "Project" << "Light.GF" << QStringList{u("Aula 4ªA")};
        QTest::newRow("UTF-8 French Sàm") << utf8 << "Project" << "Light.GF" << QStringList{u("Sàm")};
        QTest::newRow("UTF-8 Vietnamese")
            << utf8 << u("Nhà Hà Nội") << u("Đèn.Tầng 1")
            << QStringList{u("Phòng khách"), u("Nhà bếp"), u("Phòng ngủ"), u("Điều hòa")};
    }
    void numbersAndWords()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, project);
        QFETCH(QString, groups);
        QFETCH(QStringList, names);
        const groupaddrio::ReadResult r = readExport(codePage, project, groups, names);
        QVERIFY2(codepagecorpus::names(r) == names, qPrintable(codepagecorpus::describe(r)));
        QCOMPARE(r.codePage, codePage);
    }

    // UTF-8 exports whose letters no other reading makes names of: read as
    // UTF-8 with no code page named beside it (school files with ordinals,
    // which Chinese readings turn into characters among Latin words; "à",
    // whose bytes a Western reading turns into "Ã" and a no-break space).
    void utf8ReadAlone_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("names");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        QTest::newRow("Spanish school") << "Colegio" << "Luces.Planta 1"
                                        << QStringList{u("Pasillo 3ª planta"), u("Aula 2º A"), u("Despacho 1.º izq.")};
        QTest::newRow("Italian school") << "Scuola" << "Luci.Piano 1"
                                        << QStringList{u("Classe 3ªB"), u("Classe 5ªA"), u("Aula 1ª")};
        QTest::newRow("Portuguese floor") << "Casa" << "Luz.Piso 1" << QStringList{u("Cozinha 1.º andar")};
        QTest::newRow("French floors") << "Maison" << "Eclairage.Etage"
                                       << QStringList{u("Chambre 2ème étage"), "Couloir 1er", u("Bureau 3ème")};
        QTest::newRow("Catalan lamp") << "Project" << "Light.GF" << QStringList{u("Làmpada tauleta de nit")};
    }
    void utf8ReadAlone()
    {
        QFETCH(QString, project);
        QFETCH(QString, groups);
        QFETCH(QStringList, names);
        const groupaddrio::ReadResult r = readExport("UTF-8", project, groups, names);
        QVERIFY2(codepagecorpus::names(r) == names && r.tiedWith.isEmpty(), qPrintable(codepagecorpus::describe(r)));
    }

    // A UTF-8 name whose letters are letters of its words, read otherwise
    // ("Sàm", "SàM": salle à manger; Romanian "Să m" in 1250): UTF-8 is at
    // least named beside the reading chosen.
    void utf8AtLeastNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Sàm") << QString::fromUtf8("Sàm");
        QTest::newRow("SàM") << QString::fromUtf8("SàM");
    }
    void utf8AtLeastNamed()
    {
        QFETCH(QString, name);
        const groupaddrio::ReadResult r = readExport("UTF-8", "Project", "Light.GF", {name});
        QVERIFY2(r.codePage == "UTF-8" || r.tiedWith.contains("UTF-8"), qPrintable(codepagecorpus::describe(r)));
    }

    // One word that two languages write alike ("Bað", Icelandic, and "Bağ",
    // Turkish), or whose letters fit the other nearly as well: where the
    // other is chosen, the code page it was written in is named.
    void alikeWordNamed_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("name");
        QTest::newRow("Icelandic Bað") << QByteArray("windows-1252") << QString::fromUtf8("Bað");
        QTest::newRow("Icelandic Gestabað") << QByteArray("windows-1252") << QString::fromUtf8("Gestabað");
        // Bytes BF 4F: "¿O" in Windows-1252.
        QTest::newRow("Big5 燈 alone") << QByteArray("Big5") << QString::fromUtf8("燈");
    }
    void alikeWordNamed()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, name);
        const groupaddrio::ReadResult r = readExport(codePage, "Project", "Light.GF", {name});
        QVERIFY2(r.codePage == codePage || r.tiedWith.contains(codePage), qPrintable(codepagecorpus::describe(r)));
    }

    // Names of thermostats, air meters and lamps, each read right by
    // default: "º" typed for a degree, the micro sign and powers of a unit,
    // "°С" with a Cyrillic С, UTF-8 letters a Chinese reading would put
    // inside a Latin word ("Ph貌ng 膬n"), Big5 characters whose second byte
    // is ASCII ("1#燈" is "1#¿O" in Western).
    void unitsAndSigns_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("names");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QByteArray western("windows-1252"), utf8("UTF-8"), big5("Big5");
        for (const QByteArray &page : {western, utf8}) {
            const char *const thermostat[] = {"Temperatura 21 ºC", "Consigna 21,5 ºC", "Temperatura ºC", "Temp. ºC",
                                              "Strom µA"};
            for (const char *name : thermostat)
                QTest::addRow("%s %s", page.constData(), name) << page << QStringList{u(name)};
            QTest::addRow("%s Temperatura and Humedad", page.constData())
                << page << QStringList{u("Temperatura 21 ºC"), "Humedad 50 %"};
        }
        for (const char *name : {"Feinstaub µg/m³", "Particules fines µg/m³", "Prach µg/m³", "Темп.°С", "Phòng ăn"})
            QTest::addRow("UTF-8 %s", name) << utf8 << QStringList{u(name)};
        QTest::newRow("UTF-8 Feinstaub and CO2") << utf8 << QStringList{u("Feinstaub PM2,5 µg/m³"), "CO2 ppm"};
        QTest::newRow("UTF-8 Feinstaub and Küche") << utf8 << QStringList{u("Feinstaub µg/m³"), u("Küche Decke")};
        for (const char *name : {"1#燈", "燈1", "2#燈"})
            QTest::addRow("Big5 %s", name) << big5 << QStringList{u(name)};
    }
    void unitsAndSigns()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, names);
        // "Strom µA" reads alike in Windows-1250, whose Central European
        // languages write "strom" too: the names decide.
        const groupaddrio::ReadResult r = readExport(codePage, "Project", "Light.GF", names);
        QVERIFY2(codepagecorpus::names(r) == names, qPrintable(codepagecorpus::describe(r)));
    }

    // The hand-written tables of tests/model/data, each row in its code page
    // and in UTF-8: the units, signs and Latin names mixed with Chinese of
    // codepageunits.tsv read right with no other code page named (no other
    // reading of them is alike); the short Chinese names of
    // codepagemixed.tsv, whose bytes other code pages read as letters or
    // signs, and the middle dots ("Raum·1", "KTV·2", "客厅·主灯", "KTV·Ａ"),
    // user-defined characters and micro signs of codepagedots.tsv, and the
    // abbreviations with their points of codepagepoints.tsv ("Eßz.Lt", whose
    // "ßz" is one Chinese character in code page 936) read right.
    void unitsCorpus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<bool>("nothingNamed");
        for (const char *table : {"codepageunits", "codepagemixed", "codepagedots", "codepagepoints"}) {
            const QList<codepagecorpus::Entry> entries =
                codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/" + table + ".tsv");
            QVERIFY(!entries.isEmpty());
            const bool nothingNamed = qstrcmp(table, "codepageunits") == 0;
            for (const codepagecorpus::Entry &e : entries) {
                m_units.append(e);
                QTest::addRow("%s %s", qPrintable(e.id), e.codePage.constData())
                    << int(m_units.size() - 1) << e.codePage << nothingNamed;
                QTest::addRow("%s UTF-8", qPrintable(e.id)) << int(m_units.size() - 1) << QByteArray("UTF-8")
                                                           << nothingNamed;
            }
        }
    }
    void unitsCorpus()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, codePage);
        QFETCH(bool, nothingNamed);
        groupaddrio::ReadResult r;
        const Verdict verdict = codepagecorpus::judgeEntry(QDir(m_dir.path()), m_units.at(index), codePage, &r);
        QVERIFY2(verdict == Verdict::Right && (!nothingNamed || r.tiedWith.isEmpty()),
                 qPrintable(codepagecorpus::describe(r)));
    }

    // What the import window names beside the code page read is part of the
    // reading: nothing where no other reading is alike, every code page
    // whose reading is alike where one is ("Bað": Turkish "Bağ" and
    // Icelandic weigh alike but for their priors).
    void namedBeside_data()
    {
        QTest::addColumn<QString>("file");          // an export of tests/model/data; empty: the names
        QTest::addColumn<QByteArray>("written");    // the code page the names are written in
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("codePage");   // the one read
        QTest::addColumn<QByteArrayList>("named");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const auto file = [](const char *name, const char *codePage, const QByteArrayList &named) {
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray() << QStringList() << QByteArray(codePage)
                                << named;
        };
        file("ets_curtain_cp950.esf", "Big5", {});
        file("ets_square_metre_cp936.esf", "GB18030", {});
        // "25℃", "①": a sign of code page 936 whose bytes Big5 reads as
        // another sign ("25⊥", "Ｋ"), Windows-1253 "①" as two Greek letters.
        file("ets_degrees_cp936.esf", "GB18030", {"Big5"});
        file("ets_circled_cp936.esf", "GB18030", {"Big5", "windows-1253"});
        QTest::newRow("1253, Greek abbreviation and number")
            << QString() << QByteArray("windows-1253") << QStringList{u("Οπέ 3")} << QByteArray("windows-1253")
            << QByteArrayList();
        QTest::newRow("936, full-width number sign")
            << QString() << QByteArray("GB18030") << QStringList{u("Room＃11")} << QByteArray("GB18030")
            << QByteArrayList();
        QTest::newRow("1252, Temperatura 21 ºC") << QString() << QByteArray("windows-1252")
                                                 << QStringList{u("Temperatura 21 ºC")} << QByteArray("windows-1252")
                                                 << QByteArrayList();
        QTest::newRow("1252, Icelandic Bað") << QString() << QByteArray("windows-1252") << QStringList{u("Bað")}
                                             << QByteArray("windows-1254") << QByteArrayList{"windows-1252"};
        // Names one of the chooser's rules decides, each read as it is and
        // named beside as it is, so that a rule or weight moved either way
        // changes a row.
        const auto names = [](const char *name, const char *written, const QStringList &list, const char *read,
                              const QByteArrayList &named) {
            QTest::newRow(name) << QString() << QByteArray(written) << list << QByteArray(read) << named;
        };
        // A middle dot between a word and a number, a word or a Chinese
        // character and a full-width letter, in UTF-8, 936 and Big5 (936's
        // "·" is Big5's closing bracket "﹞", Big5's a user-defined character
        // of 936).
        names("UTF-8, Raum·1", "UTF-8", {"Raum·1"}, "UTF-8", {"GB18030", "Big5"});
        names("936, KTV·2", "GB18030", {"KTV·2"}, "GB18030", {"Big5"});
        names("936, LED·灯", "GB18030", {"LED·灯"}, "GB18030", {});
        names("936, 包厢·KTV", "GB18030", {"包厢·KTV"}, "GB18030", {});
        names("Big5, VIP·3", "Big5", {"VIP·3"}, "Big5", {});
        // After a number a dot is a sign before a Chinese character, not
        // before a letter that follows no letter ("新風" is Western "·s­·").
        names("936, B1·灯", "GB18030", {"B1·灯"}, "GB18030", {});
        names("Big5, 新風", "Big5", {"新風"}, "Big5", {});
        // A user-defined character is no name's: Turkish "üz" is one in
        // Big5.
        names("1254, Rüzgâr m/s", "windows-1254", {"Rüzgâr m/s"}, "windows-1254", {"windows-1251", "windows-1253"});
        // "µ" before a letter that is no unit (936's "灯" read as Western
        // "µÆ", Central European "µĆ"), after a letter before one (Big5's
        // "無" is Western "µL": "KTVµL·Ï"), before "mol" (photosynthetic
        // light).
        names("936, DALI 灯", "GB18030", {"DALI 灯"}, "GB18030", {});
        names("Big5, KTV無煙", "Big5", {"KTV無煙"}, "Big5", {});
        names("1252, Glasshouse PAR µmol", "windows-1252", {"Glasshouse PAR µmol"}, "windows-1252", {});
        // A letter of no alphabet the code page's languages write ("灯" is
        // Western "µÆ").
        names("936, Dyson 灯 A", "GB18030", {"Dyson 灯 A"}, "GB18030", {"windows-1252", "windows-1254"});
        // Capitals of 1251 ("门铃" is "ГЕБе") weigh their oddity.
        names("936, 门铃", "GB18030", {"门铃"}, "GB18030", {"windows-1251"});
        // An opening guillemet with no partner is atypical in every reading.
        names("UTF-8, «Couloir étage", "UTF-8", {"«Couloir étage"}, "UTF-8", {});
        // Vietnamese "ơ" is a letter running text writes, glued to Latin ones.
        names("UTF-8, Vietnamese Bơm 1", "UTF-8", {"Bơm 1"}, "UTF-8", {});
        // A run of Chinese characters before small Latin letters pays once
        // ("花园pump" is 1251 "»ЁФ°pump").
        names("936, 花园pump", "GB18030", {"花园pump"}, "windows-1251", {"GB18030"});
        // "¿" is closed by a "?" of its own name only ("燈?" is Western
        // "¿O?", "燈 B" "¿O B").
        names("Big5, 燈 B and 燈?", "Big5", {"燈 B", "燈?"}, "windows-1252", {"Big5"});
        // Valid UTF-8 whose characters beyond ASCII are letters, signs names
        // are written with or middle dots is named where another reading is
        // taken ("Filter 100µ": a micro sign before no unit is stray).
        names("UTF-8, Filter 100µ", "UTF-8", {"Filter 100µ"}, "GB18030", {"Big5", "UTF-8"});
        names("UTF-8, Filter 100µ and Raum·1", "UTF-8", {"Filter 100µ", "Raum·1"}, "GB18030", {"Big5", "UTF-8"});
        // The spacing accents counted as modifier letters end at U+02CF
        // ("ˏ", a sign: stray after a blank, so GB18030's reading is alike);
        // U+02D0 ("ː") is a letter of no alphabet here, which UTF-8 writes.
        names("UTF-8, Lampe ˏ", "UTF-8", {"Lampe ˏ"}, "UTF-8", {"GB18030"});
        names("UTF-8, Bad ː 1", "UTF-8", {"Bad ː 1"}, "UTF-8", {});
        // A capital and a letter beyond ASCII alone: "B眉" is how Chinese
        // names are written; both other readings are named.
        names("UTF-8, Bü", "UTF-8", {"Bü"}, "GB18030", {"Big5", "UTF-8"});
        // Valid UTF-8 of letters beside an ASCII word or between ASCII
        // letters is read as such, not as Chinese glued to Latin letters
        // ("小邪写 Light", "B酶冒ur"), which stays named.
        names("UTF-8, Сад Light", "UTF-8", {"Сад Light"}, "UTF-8", {"GB18030"});
        names("UTF-8, TV Σαλ", "UTF-8", {"TV Σαλ"}, "UTF-8", {"GB18030"});
        names("UTF-8, Faroese Bøður", "UTF-8", {"Bøður"}, "UTF-8", {"GB18030", "Big5"});
        names("UTF-8, Luxembourgish Trëppen", "UTF-8", {"Trëppen"}, "UTF-8", {"GB18030", "Big5"});
        // A word of a language the letter tables lack, read as Chinese or as
        // words of two alphabets: every reading of words of one alphabet is
        // named, Latin (1250's "Břđur" too), Cyrillic or Greek.
        names("1252, Faroese Bøður", "windows-1252", {"Bøður"}, "Big5",
              {"windows-1250", "windows-1252", "windows-1254"});
        names("1252, Luxembourgish Trëppen", "windows-1252", {"Trëppen"}, "GB18030",
              {"Big5", "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254"});
        names("1251, Mongolian Агааржуулалт", "windows-1251", {"Агааржуулалт"}, "GB18030", {"windows-1251"});
        // A rarer letter glued to a letter of another script is no word's:
        // UTF-8's "ӰԺģʽ", "ˮλ" of common characters are no words beside them.
        names("936, Light影院模式", "GB18030", {"Light影院模式"}, "GB18030", {});
        names("936, 影院模式", "GB18030", {"影院模式"}, "GB18030", {});
        names("936, 2F水位", "GB18030", {"2F水位"}, "GB18030", {});
        names("936, Room 201悉千", "GB18030", {"Room 201悉千"}, "GB18030", {});
        // Beside Chinese characters a Cyrillic or Greek word is named where
        // its letters are a language's ("LED 摹眨" is 1251's "LED ДЎХЈ",
        // 14 bits a letter below chance), and a Latin word where its letters
        // beyond ASCII stand between ASCII ones ("門鈴" is 1250's "Şůąa").
        names("936, LED 摹眨", "GB18030", {"LED 摹眨"}, "GB18030", {});
        names("Big5, 門鈴", "Big5", {"門鈴"}, "Big5", {});
        // Two to four bytes: a Latin letter alone is no word ("钎" is 1250's
        // "é’Ž").
        names("UTF-8, Room 钎 HDMI", "UTF-8", {"Room 钎 HDMI"}, "UTF-8", {});
        // A few bytes read as words of their script are no guess: an
        // ordinal after a number ("3ªA") is a sign, not a word.
        names("1252, umidità and 3ªA", "windows-1252", {"Magazzino umidità %", "Aula 3ªA lavagna"}, "windows-1252",
              {});
        // A reading that puts a letter alone among another alphabet's
        // ("rыniюtinк") goes behind one that does not, and stays named.
        names("1254, Kurmanji Odeya rûniştinê", "windows-1254", {"Odeya rûniştinê"}, "windows-1254",
              {"windows-1250", "windows-1251", "windows-1252", "windows-1253"});
        // A soft hyphen beside a letter alone on either side was left by no
        // page ("Ε­Κ", "Ň­ "): GB18030's characters whose second byte is 0xAD.
        names("936, 2F-怒史", "GB18030", {"2F-怒史"}, "GB18030", {});
        names("936, Room 噎 HDMI", "GB18030", {"Room 噎 HDMI"}, "GB18030", {});
        // A soft hyphen is no name's: UTF-8's "í" is Windows-1250 "Ă" and one.
        names("UTF-8, Irish Ríomh", "UTF-8", {"Ríomh"}, "UTF-8", {"GB18030", "Big5"});
        names("UTF-8, Irish Príomh", "UTF-8", {"Príomh"}, "UTF-8", {});
    }
    void namedBeside()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArrayList, named);
        const groupaddrio::ReadResult r =
            file.isEmpty() ? readExport(written, "Project", "Light.GF", names)
                           : groupaddrio::importEsf(testsupport::sourceDir() + "/tests/model/data/" + file);
        QVERIFY2(r.codePage == codePage && r.tiedWith == named, qPrintable(codepagecorpus::describe(r)));
    }

    // A short name made of abbreviations without vowels is never read
    // silently: the code pages whose letters it could be are named and the
    // choice is said to be a guess ("Кхн.Свт" is Greek "Κυν.Ρβς" too, Greek
    // "υπν" Cyrillic "хрн"); a reading that holds a word of its language
    // ("Φως") is chosen or named. Fuller names read as they do, and so do
    // names whose only words without a vowel are ASCII. So are the few bytes
    // and the one letter the letter tables cannot tell.
    void shortAbbreviations_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("codePage");   // the one read
        QTest::addColumn<QByteArrayList>("named");
        QTest::addColumn<bool>("guess");
        const auto row = [](const char *written, const char *name, const char *read, const QByteArrayList &named,
                            bool guess) {
            QTest::addRow("%s %s", written, name) << QByteArray(written) << QString::fromUtf8(name) << QByteArray(read)
                                                  << named << guess;
        };
        const char *greek = "windows-1253", *cyrillic = "windows-1251";
        row(greek, "Σλν.Φως", greek, {cyrillic}, true);
        row(greek, "Κζν.Φως", greek, {cyrillic}, true);
        row(greek, "EG Θρμ Γρφ", cyrillic, {greek}, true);
        row(greek, "EG Ρλ Σαλ", cyrillic, {greek}, true);
        row(greek, "υπν", cyrillic, {greek}, true);
        row(cyrillic, "Кхн.Свт", cyrillic, {greek}, true);
        row(greek, "Σαλ.Φως", greek, {}, false);
        row(greek, "ΣΑΛ.ΦΩΣ", greek, {}, false);
        // A reading with a vowel in every word goes before one with none in
        // some, where it weighs little more ("ДЩМ.СПЛ", "Хрн.Спл").
        row(greek, "Υπν.Ρολ", greek, {cyrillic}, false);
        row(greek, "ΔΩΜ.ΡΟΛ", greek, {cyrillic}, false);
        row(greek, "Θερ.Ρολ", greek, {cyrillic}, false);
        row(greek, "Δωμ.Ρολ", greek, {cyrillic}, false);
        // ASCII words and numbers neither make nor hide a guess ("Ytk" is
        // ASCII, "Işk" has a vowel; "EG Θρμ Γρφ" above is one). "Ytk.Işk" is
        // one all the same: its one letter beyond ASCII makes no word as
        // 1252's "Iþk".
        row("windows-1254", "Ytk.Işk", "windows-1252", {"windows-1250", "windows-1254"}, true);
        row(cyrillic, "WC Кухня", cyrillic, {}, false);
        row(cyrillic, "PC Кухня 1", cyrillic, {}, false);
        row(greek, "TV Σαλόνι", greek, {}, false);
        row("windows-1250", "WC Dół", "windows-1250", {}, false);
        // Three bytes beyond ASCII are too few to tell, vowels or none: a
        // guess, whose other script is named.
        row(cyrillic, "WC Кух", cyrillic, {greek}, true);
        row(cyrillic, "PC Кух 1", cyrillic, {greek}, true);
        row(greek, "TV Σαλ", greek, {cyrillic}, true);
        row(greek, "WC Φως", greek, {cyrillic}, true);
        // Where the letter tables cannot tell, the code page read names the
        // others that could have written the name and says so. Two to four
        // bytes read as Chinese characters names seldom use name every
        // reading whose words are as a language writes words, one the tables
        // lack included (Tatar "Йокы" is GB18030's "深犒", "ЙОКЫ" its "晌售";
        // "ΐ" is a vowel: Kyrgyz "Ачуу" is 1253's "ΐχσσ"); not a word without
        // a vowel ("教堂" is 1251's "ЅММГ"), of letters of no one language
        // ("条件", "Мхјю"), of Greek capitals with an accent ("研究", "ΡΠΎΏ"),
        // a Greek or Cyrillic word of two letters ("霜", "ЛЄ"), nor any beside
        // the characters names use most ("場景", "іхґє").
        for (const char *name : {"Йокы", "ЙОКЫ", "Ачуу"})
            row(cyrillic, name, "GB18030", {cyrillic, greek}, true);
        for (const char *name : {"教堂", "条件", "研究", "霜"})
            row("GB18030", name, "GB18030", {}, false);
        row("Big5", "場景", "Big5", {}, false);
        // One letter beyond ASCII whose reading makes no word of its script
        // names every other reading that makes it a letter of a word of one
        // alphabet (Kurmanji "Serşok" in 1254 is 1252's "Serþok", Scottish
        // Gaelic "Seòmar" 1250's "Seňmar"); not where the reading is a word
        // ("Lumière"), nor a reading of the same text ("Têketin" in 1254 is
        // 1252's), nor one of two alphabets (1251's "Seтmar"), nor where the
        // bytes are more ("ÍOSLACH" in UTF-8, two bytes, is 1250's
        // "ĂŤOSLACH").
        row("windows-1254", "Serşok", "windows-1252", {"windows-1250", cyrillic, greek, "windows-1254"}, true);
        row("windows-1252", "Seòmar-ionnlaid", "windows-1250", {"windows-1252", "windows-1254"}, true);
        row("windows-1252", "Lumière", "windows-1252", {}, false);
        row("windows-1254", "Têketin", "windows-1252", {"windows-1250"}, true);
        row("UTF-8", "ÍOSLACH", "UTF-8", {}, false);
    }
    void shortAbbreviations()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, name);
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArrayList, named);
        QFETCH(bool, guess);
        const groupaddrio::ReadResult r = readExport(written, "Project", "Light.GF", {name});
        QVERIFY2(r.codePage == codePage && r.tiedWith == named && r.guess == guess,
                 qPrintable(codepagecorpus::describe(r) + (r.guess ? ", a guess" : "")));
    }

    // Names pasted from a web page or a document carry a soft hyphen where
    // hyphenation put it, inside a word, and where the name was cut there, at
    // a word's edge, doubled, beside one letter, at the name's start or end:
    // every reading that decodes it weighs the words as if it were not there
    // and pays for it alike, so the word reads as its language's, not as a
    // Chinese character glued to Latin letters ("Ventil苔tion", "Wohn限zimmer",
    // "胚lur", UTF-8's "颅"). A no-break space is a space: it parts words in
    // every reading alike. The first line of an export, its project's name,
    // may start with one.
    void signsInsideWords_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("project");
        const auto row = [](const char *codePage, const char *name, const char *project = "Project") {
            QTest::addRow("%s %s, project %s", codePage, name, project)
                << QByteArray(codePage) << QString::fromUtf8(name) << QString::fromUtf8(project);
        };
        row("windows-1252", "Ventil\u00adation Bureau Vitesse");
        row("windows-1252", "Ilumina\u00adción");
        row("windows-1252", "Lavande\u00adria");
        row("windows-1252", "Ver\u00adlichting");
        row("windows-1252", "Per\u00adsienn");
        row("windows-1250", "Sypia\u00adlnia");
        row("windows-1254", "Tem\u00adperatur");
        row("UTF-8", "Garáž st\u00adav");
        row("UTF-8", "Folyosó abl\u00adak 12");
        row("UTF-8", "Ven\u00adtilator dnevna soba");
        row("UTF-8", "Al\u00adarm jadalnia");
        row("windows-1250", "Dół\u00a0salon");
        row("windows-1252", "Salle\u00a0à manger");
        for (const char *page : {"windows-1252", "UTF-8"}) {
            row(page, "Wohn\u00ad\u00adzimmer");
            row(page, "\u00adFlur");
            row(page, "Licht a\u00adBad");
            row(page, "Flur\u00ad");
            row(page, "Wohn\u00ad zimmer", "\u00adHaus Nord");
            row(page, "Wohn\u00adzimmer", "H\u00adaus");
        }
        for (const char *page : {"windows-1250", "UTF-8"})
            row(page, "\u00ad\u0141azienka");
        for (const char *page : {"windows-1253", "UTF-8"})
            row(page, "Σα\u00ad\u00adλόνι");
        for (const char *page : {"windows-1254", "UTF-8"})
            row(page, "Ya\u00ad\u00adtak odası");
        // UTF-8's soft hyphen at a word's end is what GB18030's "颅" glued
        // after a word is, and costs as little; the ASCII words of a name
        // that held one weigh as a name's beyond ASCII do.
        row("UTF-8", "Misafir odası fan\u00ad");
        row("UTF-8", "Rasvj\u00adeta soba za goste");
    }
    void signsInsideWords()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, name);
        QFETCH(QString, project);
        const groupaddrio::ReadResult r = readExport(codePage, project, "Light.GF", {name});
        QVERIFY2(codepagecorpus::names(r) == QStringList{name}, qPrintable(codepagecorpus::describe(r)));
    }

    // A name of two to four bytes beyond ASCII tells no code page, whatever
    // reads it: it is read right, or its own code page is named and the
    // choice said to be a guess. Chinese characters beside ASCII words whose
    // bytes are letters of another code page ("羅" is UTF-8's "ù", 1253's
    // "ΓΉ"), read right where the other reading is a letter alone, which is
    // no word beside ASCII ones ("夜" is UTF-8's "ҹ", "暖" its "ů", "邪" its
    // "а", which Russian writes alone), and where UTF-8's letters among ASCII
    // ones ("LobbyůA") would not be chosen were the Chinese readings not
    // there; short Greek and Cyrillic names that are one or two Chinese
    // characters ("Μπ" is GB18030's "甜"); a Cyrillic name whose 1251
    // reading holds "ў", no vowel ("Сх" is "РЎС…"); a rare letter ("ΐ") and
    // words of a language the letter tables lack (Kurmanji in 1254, whose
    // "ê", "ş" are 1250's "ę", "ţ"). Names of one export are parted by "|".
    void shortNamesNeverSilent_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("right");   // read right, whatever is named
        const auto row = [](const char *codePage, const char *names, bool right) {
            QTest::addRow("%s %s", codePage, names)
                << QByteArray(codePage) << QString::fromUtf8(names).split(QLatin1Char('|')) << right;
        };
        for (const char *name : {"Room 羅 HDMI", "B1 霾", "2F-霾"})
            row("Big5", name, false);
        for (const char *name : {"Fan 夜", "Room 201暖"})
            row("GB18030", name, true);
        row("UTF-8", "Сх", true);
        for (const char *name : {"Μπ", "Τρ", "Σβ", "Μπλκ", "Διαδ", "UG Μπ", "Θρμ"})
            row("windows-1253", name, false);
        row("windows-1251", "Пн", false);
        for (const char *name : {"Room 邪 HDMI", "LED 畏", "Lobby暖A"})
            row("GB18030", name, true);
        row("windows-1253", "Πρωΐ", false);
        row("windows-1254", "Odeya razanê ronahî", false);
        row("windows-1254", "Serşok fan|Derî", false);
        // A soft hyphen a page left after a name's first letter: its byte and
        // the letter's are a common character of GB18030 ("拳IDLO").
        row("windows-1250", "Č\u00adIDLO VLHKOSTI KOUPELNA", false);
        // After a number no page leaves one: UTF-8, which reads it as what it
        // is, is named.
        row("UTF-8", "Ab Ankleide 1.1\u00ad", false);
        // Turkish cut words glued by capitals whose one letter beyond ASCII
        // is Czech too ("Aydý", "Sýc"): the Czech "ZK" of both readings tells
        // a language, not the code page.
        row("windows-1254", "ZK.KiAydıDu-3|ZK.KilSıcGe-4", false);
    }
    void shortNamesNeverSilent()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, names);
        QFETCH(bool, right);
        const groupaddrio::ReadResult r = readExport(codePage, "Project", "Light.GF", names);
        const bool read = codepagecorpus::names(r) == names;
        QVERIFY2(read || (!right && r.tiedWith.contains(codePage) && r.guess),
                 qPrintable(codepagecorpus::describe(r) + (r.guess ? ", a guess" : "")));
    }

    // Whole exports of terse names, glued by inner capitals or not, read
    // right with nothing named, in their code page and in UTF-8: a word
    // glued to others weighs as itself ("SuGiù" is "Su" and "Giù", not the
    // Czech-looking "SuGiů"; "RDCSéjPlaf" no Cyrillic "RDCSйjPlaf"), and a
    // word copied to every room outweighs no other. UTF-8's "ù" at a word's
    // end is GB18030's "霉", Big5's "羅": neither is named.
    void wholeExports_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("names");
        // Each floor's rooms with each function.
        const auto building = [](const char *floors, const char *rooms, const char *functions, const char *glue) {
            QStringList names;
            for (const QString &floor : QString::fromUtf8(floors).split(' ')) {
                for (const QString &room : QString::fromUtf8(rooms).split(' ')) {
                    for (const QString &function : QString::fromUtf8(functions).split(' '))
                        names << QStringList{floor, room, function}.join(QString::fromUtf8(glue));
                }
            }
            return names;
        };
        QStringList french;   // a house's first names: "État", "Ét1" and "CàC" hold the only letters beyond ASCII
        for (const char *room : {"RDCSD", "RDCCou"}) {
            for (const char *function : {"Plaf", "PlafÉtat", "Var", "Plaf2", "PlafÉtat2", "Var2"})
                french << QString::fromUtf8(room) + QString::fromUtf8(function);
        }
        french += QString::fromUtf8("RDCChaPlaf RDCChaPlafÉtat RDCCuiPlaf RDCCuiPlafÉtat RDCCuiVar RDCCuiVal "
                                    "RDCSaPlaf RDCSaPlafÉtat Ét1CàCPlaf Ét1CàCPlafÉtat Ét1CàCVar Ét1CouPlaf "
                                    "Ét1CouPlafÉtat Ét1CouVar Ét1CouVal Ét1CouPlaf2 Ét1CouPlafÉtat2 Ét1CouVar2")
                      .split(' ');
        QStringList marked;   // marks before the names: "Block À", "Ù 2", "È1"
        const QStringList marks = QString::fromUtf8("Block À|Ù 2|È1|Wing Ù|È 2|Zone Ù1").split('|');
        const QStringList plain = building("PT P1 P2", "Sal CdL Cuc Bagn Scal", "Luce SuGiù Pos", " ");
        for (int i = 0; i < plain.size(); ++i)
            marked << (i % 3 == 0 ? marks.at(i / 3 % marks.size()) + ' ' + plain.at(i) : plain.at(i));
        QStringList copied;   // one word in every room, beside a few others once each
        for (const char *floor : {"PT", "P1"}) {
            for (const char *room : {"Cuc", "Sog", "Cam", "Bagno", "Ingr", "Stud", "Lav", "Rip", "Disp", "Corr", "Cam2", "Cam3"}) {
                for (const char *number : {"", " 2", " 3", " 4", " 5"})
                    copied << QStringLiteral("%1 %2 sugiù%3").arg(floor, room, number);
            }
        }
        copied << QString::fromUtf8("Caffè Luce|Attività Luce|Proprietà Luce|Città Luce|Perché Luce").split('|');
        struct Export {
            const char *what, *codePage, *groups;
            QStringList names;
        };
        const QList<Export> exports = {
            {"Italian, terse, a house", "windows-1252", "Tapp.PT",
             QString::fromUtf8("PT Cam SuGiù|PT Cam SuGiù 2|PT Cam SuGiù 3|PT Bagn SuGiù|PT Soff SuGiù|PT Lav SuGiù|"
                               "PT Lav SuGiù 2|PT Lav SuGiù 3|PT LC SuGiù|PT LC SuGiù 2|PT LC SuGiù 3|PT Cuc SuGiù")
                 .split('|')},
            {"Italian, one word copied", "windows-1252", "Écl.RDC", copied},
            {"Slovenian, glued after a number", "windows-1250", "Razsv.P",
             QString::fromUtf8("PPi1Luč PPi1LučSt PPi2Luč").split(' ')},
            {"Italian, terse, marks", "windows-1252", "Écl.RDC", marked},
            {"French, glued, É", "windows-1252", "Light.RDC", french},
            {"Italian, terse", "windows-1252", "Écl.RDC",
             building("PT P1 P2", "Cuc Sog Cam Bagno Ingr Stud Lav Rip Disp Corr", "Luce SuGiù SuGiù2 Stop", " ")},
            {"Italian, glued", "windows-1252", "Écl.RDC", building("PT P1", "Cuc Sog Cam Bagno", "Luce SuGiù", "")},
            {"French, glued", "windows-1252", "Écl.RDC",
             building("RDC R1", "Séj Cuis Entrée Ch1 Ch2 SdB", "Plaf App Volet", "")},
            {"Spanish, glued", "windows-1252", "Écl.RDC",
             building("P0 P1", "Baño Salón Cocina Dorm1", "LEDStrip Luz Persiana", "")},
            {"German, glued", "windows-1252", "Écl.RDC", building("EG OG", "Kü Wz Bad Sz Flur Ki", "Licht Jalo Steckd", "")},
            // Greek and Cyrillic words glued after Latin ones weigh as the two words they join.
            {"Greek, glued after Latin", "windows-1253", "Light.GF",
             QString::fromUtf8("LEDΚΟΥΖΙΝΑ|WCΦΩΣ|TVΣαλόνι|LEDΚουζίνα|TVΣΑΛΟΝΙ|WCΜπάνιο").split('|')},
            {"Cyrillic, glued after Latin capitals", "windows-1251", "Light.GF",
             QString::fromUtf8("WCСВЕТ|LEDКУХНЯ|TVЗАЛ|LEDСПАЛЬНЯ|WCКОРИДОР|TVГОСТИНАЯ").split('|')},
            {"Cyrillic, glued after Latin, a word beside", "windows-1251", "Light.GF",
             QString::fromUtf8("LEDКухня|WCСвет|TVЗал|Спальня").split('|')},
            // A brand's small first letter glued before a word, one name among ten.
            {"Greek, a brand glued first", "windows-1253", "Light.GF",
             QString::fromUtf8("Σαλόνι Φως|Κουζίνα Φως|Μπάνιο Ρολό|Υπνοδωμάτιο Φως|Διάδρομος Φως|eBusΠύλη|"
                               "iPadΦόρτιση|Κουζίνα Πρίζα|Βεράντα Φως|Γραφείο Φως")
                 .split('|')},
            {"Greek, a house glued after Latin", "windows-1253", "Light.GF",
             building("WC TV LED", "Σαλόνι Κουζίνα Μπάνιο Διάδρομος", "Φως Ρολό", "")},
            // Estonian's "õ" is Hungarian's "ő" in 1250 ("Vőimla").
            {"Estonian, a school", "windows-1252", "Valg.1.k",
             building("1.k 2.k 3.k", "Klass1 Klass2 Klass3 Klass4 Klass5 Klass6 Võimla Söökla Õpetajad Raamatukogu",
                      "Valgus Olek Häm Ruloo Küte", " ")},
            {"Estonian, an office in capitals", "windows-1252", "VALG.1.K",
             building("1.K 2.K", "KONTOR1 KONTOR2 NÕUPIDAMISRUUM VASTUVÕTT", "VALGUS OLEK RULOO KÜTE", " ")},
            {"Estonian, a hotel in small letters", "windows-1252", "valg.1k",
             building("1k 2k", "tuba101 tuba102 tuba103 vastuvõtt söögisaal", "valgus olek ruloo küte", " ")},
            {"Estonian, glued", "windows-1252", "Valg.1k", building("1k 2k", "Võimla Söökla Klass1 Klass2", "Valgus Olek Häm", "")},
        };
        for (const Export &e : exports) {
            for (const char *codePage : {e.codePage, "UTF-8"})
                QTest::addRow("%s %s", e.what, codePage) << QByteArray(codePage) << QString::fromUtf8(e.groups) << e.names;
        }
    }
    void wholeExports()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, groups);
        QFETCH(QStringList, names);
        const groupaddrio::ReadResult r = readExport(codePage, "Project", groups, names);
        QVERIFY2(codepagecorpus::names(r) == names && r.tiedWith.isEmpty(), qPrintable(codepagecorpus::describe(r)));
    }

    // Whole exports of the measuring tables that one name or line turned: a
    // Latin brand glued to a Cyrillic or Greek word, first, inside or last
    // ("iPadЗарядка", "ΜπάνιοeBike", "eBusρολό"), lines typed in UTF-8 into an
    // export of another code page ("Área común", "Řízení žaluzií", "Ρολό
    // Σαλονιού"), a French flat of terse names glued by capitals
    // ("RDCSàMApplM/A", "RDCCuisT°"). Each reads as written, its typed lines
    // as typed, nothing named (Irish letters are 1250's too). A whole export
    // of a language no letter table holds (Scottish Gaelic "Cùirtear" is
    // Czech-looking "Cůirtear" in 1250) reads so, or says the guess and names
    // its code page.
    void oneNameOrLine_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("guessWillDo");
        const QList<std::pair<const char *, QStringList>> rows = {
            {"codepagegluedbrands",
             {"flat-ru", "example-7-bg-6", "example-11-el-10", "el-first-small-1-11", "ru-inside-small-2-7",
              "ru-last-small-2-7"}},
            {"codepageutf8lines", {"example-1-es", "example-2-cs", "example-3-el", "example-4-ro", "example-6-ga"}},
            {"codepageterseglued", {"flat-fr"}},
            {"codepagenotablelanguages", {"gd-1-24", "gd-3-26", "flat-fy"}}};
        for (const auto &[table, ids] : rows) {
            for (const QString &id : ids)
                QTest::addRow("%s %s", table, qPrintable(id))
                    << QString::fromLatin1(table) << id << (qstrcmp(table, "codepagenotablelanguages") == 0);
        }
    }
    void oneNameOrLine()
    {
        QFETCH(QString, table);
        QFETCH(QString, id);
        QFETCH(bool, guessWillDo);
        const QList<codepagecorpus::Entry> entries =
            codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/" + table + ".tsv");
        const auto e = std::find_if(entries.cbegin(), entries.cend(), [&id](const codepagecorpus::Entry &k) { return k.id == id; });
        QVERIFY(e != entries.cend());
        const QString path = codepagecorpus::written(QDir(m_dir.path()), "whole.esf", codepagecorpus::exportBytes(*e, e->codePage));
        const groupaddrio::ReadResult r = groupaddrio::importEsf(path);
        const bool right = codepagecorpus::names(r) == e->names && r.tiedWith.isEmpty();
        QVERIFY2(right || (guessWillDo && r.tiedWith.contains(e->codePage) && r.guess),
                 qPrintable(codepagecorpus::describe(r) + (r.guess ? ", a guess" : "")));
    }

    // What is named beside the code page chosen is another code page: a
    // fuzzer's name of six Cyrillic capitals read as Chinese, a Serbian
    // export whose brand glued last ("ЛустерxBox") once moved the choice
    // away and back.
    void chosenNeverNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("fuzzer's name") << QByteArray::fromBase64(
            "U3CabmcnIFsAAAAAAAD+b29yLjEvMC8xCdPBy8/NyQlFSVMgMSAnU3dpdGNoaW5nJyBbAAAAAAAAAP9xTG93CQ0K");
        const QList<codepagecorpus::Entry> brands =
            codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/codepagegluedbrands.tsv");
        for (const codepagecorpus::Entry &e : brands) {
            if (e.id == QLatin1String("sr-last-small-2-11"))
                QTest::newRow("Serbian, a brand glued last") << codepagecorpus::exportBytes(e, e.codePage);
        }
    }
    void chosenNeverNamed()
    {
        QFETCH(QByteArray, bytes);
        const groupaddrio::ReadResult r = groupaddrio::importEsf(codepagecorpus::written(QDir(m_dir.path()), "named.esf", bytes));
        QVERIFY2(!r.tiedWith.contains(r.codePage), qPrintable(codepagecorpus::describe(r)));
    }

    // One letter beyond ASCII that makes no word where it stands tells no
    // code page: a mark, a block's, a zone's, a difference's or a unit's
    // ("Zone Α", "Β 2", "ΔT", "kΩ"), first, between points or glued to a
    // small letter ("Α Spot", "EG.Β.Licht", "Fan Δp"), a sign among letters
    // ("EG.miº.Licht"), a cut word ("fenę" for "fenê"), several of them in an
    // export of ASCII names ("Zone Ñ", "Block À"): read right, or its own
    // code page named and the choice said to be a guess; in UTF-8 too.
    // Beside Chinese characters a Greek capital glued to an ASCII letter is
    // such a sign ("温差ΔT", not Big5's "恲船忖T"). Names of one export are
    // parted by "|".
    void lettersAsMarks_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("name");
        const QList<std::pair<const char *, const char *>> marks = {
            {"windows-1253", "Zone Α"}, {"windows-1251", "Block Б"}, {"windows-1253", "Supply ΔT"},
            {"windows-1253", "R 10 kΩ"}, {"windows-1254", "Daire Ğ"}, {"windows-1250", "Ś 4"},
            {"windows-1250", "Č 2"},    {"windows-1253", "Β 2"},     {"GB18030", "温差ΔT"},
            // Where another reading makes a sign, two letters or a Chinese character of it.
            {"windows-1250", "Stair Ł"}, {"windows-1250", "Ą-12"},  {"windows-1251", "Zone Ђ"},
            {"windows-1251", "Stair Ч"}, {"windows-1251", "Supply ЇT"}, {"windows-1252", "Ì 4"},
            {"GB18030", "R 10 kГ"},      {"Big5", "Block Θ"},
            // Anywhere in a name, however many names hold one.
            {"windows-1253", "Α Spot"}, {"windows-1253", "EG.Α.Licht"}, {"windows-1253", "EG.Β.Licht"},
            {"windows-1250", "EG.miş.Licht"}, {"windows-1252", "fenê 1"}, {"windows-1253", "Fan Δp"},
            {"windows-1252", "Hal verlichting|Keuken licht|Zone Ñ|Zone Ç|Block À|Zone Ö"},
            {"windows-1252", "SS.JaLumièAp-7|SS.ArLumièPo-5"}};
        for (const auto &[codePage, name] : marks) {
            for (const char *page : {codePage, "UTF-8"})
                QTest::addRow("%s %s", page, name) << QByteArray(page) << QString::fromUtf8(name);
        }
    }
    void lettersAsMarks()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, name);
        const QStringList names = name.split(QLatin1Char('|'));
        const groupaddrio::ReadResult r = readExport(codePage, "Project", "Light.GF", names);
        QVERIFY2(codepagecorpus::names(r) == names || (r.tiedWith.contains(codePage) && r.guess),
                 qPrintable(codepagecorpus::describe(r) + (r.guess ? ", a guess" : "")));
    }

    // A sign where it stands as its kind is written is no mark: read right,
    // nothing named ("Bay ½" is 1251's "Bay Ѕ", "1ª" "1Є", "m²" "mІ").
    void signsAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Bay ½", "Ventola 1ª", "Piso 2º", "Wandlamp Kantoor m²"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void signsAsWritten()
    {
        QFETCH(QString, name);
        const groupaddrio::ReadResult r = readExport("windows-1252", "Project", "Light.GF", {name});
        QVERIFY2(codepagecorpus::names(r) == QStringList{name} && r.tiedWith.isEmpty(), qPrintable(codepagecorpus::describe(r)));
    }

private:
    // An export as ETS writes it, in the code page, read with the one chosen.
    groupaddrio::ReadResult readExport(const QByteArray &codePage, const QString &project, const QString &groups,
                                       const QStringList &names)
    {
        QString text = project + "\r\n";
        for (int i = 0; i < names.size(); ++i)
            text += QStringLiteral("%1.1/0/%2\t%3\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n").arg(groups).arg(i + 1).arg(names.at(i));
        const QByteArray bytes = codePage == "UTF-8" ? text.toUtf8() : QTextCodec::codecForName(codePage)->fromUnicode(text);
        QFile file(m_dir.filePath("numbers.esf"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        return groupaddrio::importEsf(file.fileName());
    }

    QTemporaryDir m_dir;
    QList<codepagecorpus::Entry> m_corpus;
    qsizetype m_utf8Twins = 0;   // the entries read in UTF-8 too: those before
    QList<codepagecorpus::Entry> m_units;
};

QTEST_GUILESS_MAIN(TstCodePageNames)
#include "tst_codepagenames.moc"
