// Short ETS exports of every language the code-page chooser weighs, each in
// its language's Windows code page and in UTF-8, read with the code page the
// program chooses: the names read as written, or a code page of the tie
// reads them so. The corpus is made from Debian's word lists
// (tools/wordlists/makecorpus.py); a row whose names read as words of
// another code page's languages too says so in its data, and is left out
// only where the program reads it in that code page, for that reason. The
// tables it is measured on besides are read through too.

#include "codepagecorpus.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using codepagecorpus::Verdict;

class TstCodePageCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_corpus = codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/codepagecorpus.tsv");
        QVERIFY(!m_corpus.isEmpty());
    }

    void corpus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("codePage");
        for (int i = 0; i < m_corpus.size(); ++i) {
            const codepagecorpus::Entry &e = m_corpus.at(i);
            for (const QByteArray &page : {e.codePage, QByteArray("UTF-8")})
                QTest::addRow("%s %s", qPrintable(e.id), page.constData()) << i << page;
        }
    }
    void corpus()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, codePage);
        const codepagecorpus::Entry &e = m_corpus.at(index);
        const QByteArray bytes = codepagecorpus::exportBytes(e, codePage);
        QVERIFY2(!bytes.isEmpty(), "a name the code page cannot write");
        groupaddrio::ReadResult r;
        const Verdict verdict = codepagecorpus::judgeBytes(QDir(m_dir.path()), "corpus.esf", bytes, e.names, &r);
        if (verdict == Verdict::Wrong && codePage != "UTF-8" && e.readElsewhere.contains(QString::fromLatin1(r.codePage)))
            QSKIP(qPrintable("reads as words of another code page's languages: " + e.readElsewhere));
        QVERIFY2(verdict == Verdict::Right || verdict == Verdict::Tied,
                 qPrintable(e.names.join(" | ") + ": " + codepagecorpus::describe(r)));
    }

    // Names whose letters beyond ASCII stand where a rule written from a few
    // words would not expect them: French "ê" after a vowel, Portuguese "ã"
    // ending a word or before a consonant, Greek in capitals (a final "Σ"
    // is a sigma like any other), alone and among many names.
    void namesOfLanguages_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QStringList>("names");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        QTest::newRow("French, ê after a vowel, one name") << QByteArray("windows-1252")
                                                           << QStringList{u("Poêle séjour")};
        QTest::newRow("French, stove names") << QByteArray("windows-1252")
                                             << QStringList{u("Marche poêle"), u("Arrêt poêle"), u("Défaut poêle")};
        QTest::newRow("French, twelve names with a stove")
            << QByteArray("windows-1252")
            << QStringList{"Marche", u("Arrêt poêle"), "Salon", "Cuisine", "Chambre 1", "Chambre 2", "Bureau",
                           "Garage", "Volet salon", "Volet cuisine", "Prise terrasse", "Chauffage"};
        QTest::newRow("Portuguese, ã before a consonant") << QByteArray("windows-1252") << QStringList{u("Cãibra")};
        QTest::newRow("Portuguese, ã ending a word") << QByteArray("windows-1252")
                                                     << QStringList{u("Cena manhã"), u("Luz manhã")};
        QTest::newRow("Portuguese, ã ending a word, one name") << QByteArray("windows-1252")
                                                               << QStringList{u("Cena manhã")};
        QTest::newRow("Greek capitals, one name") << QByteArray("windows-1253")
                                                  << QStringList{u("ΦΩΤΙΣΜΟΣ ΣΑΛΟΝΙΟΥ")};
        QTest::newRow("Greek capitals, two names") << QByteArray("windows-1253")
                                                   << QStringList{u("ΦΩΤΙΣΜΟΣ ΣΑΛΟΝΙΟΥ"), u("ΦΩΣ ΚΟΥΖΙΝΑΣ")};
        const QStringList functions{u("ΦΩΤΙΣΜΟΣ"), u("ΦΩΣ"), u("ΡΟΛΟ"),     u("ΘΕΡΜΑΝΣΗ"),
                                    u("ΚΛΙΜΑΤΙΣΜΟΣ"), u("ΣΚΗΝΙΚΟ"), u("ΚΑΤΑΣΤΑΣΗ")};
        const QStringList places{u("ΣΑΛΟΝΙΟΥ"), u("ΚΟΥΖΙΝΑΣ"), u("ΚΡΕΒΑΤΟΚΑΜΑΡΑΣ"), u("ΜΠΑΝΙΟΥ"), u("ΔΙΑΔΡΟΜΟΥ"),
                                 u("ΓΡΑΦΕΙΟΥ"), u("ΕΙΣΟΔΟΥ"),  u("ΚΗΠΟΥ"),          u("ΣΚΑΛΑΣ"),  u("ΤΡΑΠΕΖΑΡΙΑΣ")};
        QStringList many;
        for (int i = 0; i < 150; ++i) {
            QString name = functions.at(i % functions.size()) + ' ' + places.at(i / functions.size() % places.size());
            if (i >= functions.size() * places.size())
                name += ' ' + QString::number(i / (functions.size() * places.size()) + 1);
            many << name;
        }
        QTest::newRow("Greek capitals, 150 names") << QByteArray("windows-1253") << many;
    }
    void namesOfLanguages()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, names);
        codepagecorpus::Entry entry;
        entry.id = QStringLiteral("names");
        entry.form = QStringLiteral("ets4");
        entry.names = names;
        const QByteArray bytes = codepagecorpus::exportBytes(entry, codePage);
        QVERIFY(!bytes.isEmpty());
        groupaddrio::ReadResult r;
        const Verdict verdict = codepagecorpus::judgeBytes(QDir(m_dir.path()), "names.esf", bytes, names, &r);
        QVERIFY2(verdict == Verdict::Right, qPrintable(codepagecorpus::describe(r)));
        QCOMPARE(r.codePage, codePage);
    }

    // The tables the chooser is measured on, not held to (bench_codepagecorpus
    // reads them): short names, soft hyphens where no word is hyphenated,
    // words of languages the letter tables lack, whole exports of buildings
    // and their first names, letters used as marks, one letter that makes no
    // word anywhere in a name, Greek and Cyrillic words glued after Latin
    // ones, cut words glued by capitals, Latin brands glued to Cyrillic and
    // Greek words, exports of a code page with lines typed in UTF-8, terse
    // flats glued by capitals, whole exports of languages no table holds.
    // Each row is an export its code page and UTF-8 can write, and each
    // reads, right or not; a line typed in UTF-8 is written so in the code page.
    void measuringTables_data()
    {
        QTest::addColumn<QString>("table");
        for (const char *table : {"codepageshortnames", "codepagesofthyphensanywhere", "codepageotherlanguages",
                                  "codepagewholeexports", "codepagemarks", "codepageoneletter",
                                  "codepagegluedalphabets", "codepagecutwords", "codepagegluedbrands",
                                  "codepageterseglued", "codepagenotablelanguages", "codepageutf8lines"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }
    void measuringTables()
    {
        QFETCH(QString, table);
        const QList<codepagecorpus::Entry> rows =
            codepagecorpus::read(testsupport::sourceDir() + "/tests/model/data/" + table + ".tsv");
        QVERIFY2(!rows.isEmpty(), "no rows, or a row of fewer than six fields");
        for (const codepagecorpus::Entry &e : rows) {
            for (const QByteArray &page : {e.codePage, QByteArray("UTF-8")}) {
                const QString what = e.id + ' ' + QString::fromLatin1(page) + ": ";
                const QByteArray bytes = codepagecorpus::exportBytes(e, page);
                QVERIFY2(!bytes.isEmpty(), qPrintable(what + "a name the code page cannot write"));
                for (qsizetype i = 0; i < e.typedInUtf8.size(); ++i) {
                    if (e.typedInUtf8.at(i))
                        QVERIFY2(bytes.contains(e.names.at(i).toUtf8()), qPrintable(what + e.names.at(i)));
                }
                groupaddrio::ReadResult r;
                const Verdict verdict =
                    codepagecorpus::judgeBytes(QDir(m_dir.path()), "measured.esf", bytes, e.names, &r);
                QVERIFY2(verdict != Verdict::Refused, qPrintable(what + codepagecorpus::describe(r)));
            }
        }
    }

private:
    QTemporaryDir m_dir;
    QList<codepagecorpus::Entry> m_corpus;
};

QTEST_GUILESS_MAIN(TstCodePageCorpus)
#include "tst_codepagecorpus.moc"
