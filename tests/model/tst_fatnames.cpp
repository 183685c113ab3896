// File names as a FAT file system tells them apart: names differing only in
// case are one name there, whatever the script; names differing otherwise
// stay two.

#include "model/fatnames.h"

#include <QtTest>

// Runs fatnames::firstClash over lists of file names and checks which pair, if any, it reports. Qt
// Test calls clashes() once per row of clashes_data(), where an empty first column stands for no
// clash. The expected pair is in list order, so "BILD.png" comes before "Bild.png" when the list
// has them that way round.
class TstFatNames : public QObject
{
    Q_OBJECT
private slots:
    void clashes_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("first");   // empty: no clash
        QTest::addColumn<QString>("second");
        QTest::newRow("ASCII case") << QStringList{"a.png", "BILD.png", "Bild.png"} << "BILD.png" << "Bild.png";
        QTest::newRow("extension case") << QStringList{"lamp.png", "lamp.PNG"} << "lamp.png" << "lamp.PNG";
        QTest::newRow("umlaut") << QStringList{"Küche.png", "KÜCHE.png"} << "Küche.png" << "KÜCHE.png";
        QTest::newRow("Greek") << QStringList{"σ.png", "Σ.png"} << "σ.png" << "Σ.png";
        QTest::newRow("final sigma") << QStringList{"ς.png", "Σ.png"} << "ς.png" << "Σ.png";
        QTest::newRow("Cyrillic") << QStringList{"дом.png", "ДОМ.png"} << "дом.png" << "ДОМ.png";
        // Both letters upper-case to "I", but lower-casing keeps them apart, so comparing
        // lower-cased names would miss this pair.
        QTest::newRow("dotless i upper-cases to I") << QStringList{"ı.png", "i.png"} << "ı.png" << "i.png";
        // The reverse case: upper-casing leaves the Kelvin sign as it is, and only lower-casing
        // brings it to "k".
        QTest::newRow("Kelvin sign folds to k") << QStringList{"\u212A.png", "k.png"} << "\u212A.png" << "k.png";
        QTest::newRow("wide letters") << QStringList{"\uFF21.png", "\uFF41.png"} << "\uFF21.png" << "\uFF41.png";
        QTest::newRow("all different") << QStringList{"1.png", "2.png", "s_1.png"} << "" << "";
        // QString::toUpper() turns "ß" into "SS", so names compared that way would clash here.
        QTest::newRow("sharp s is not ss") << QStringList{"Straße.png", "STRASSE.png"} << "" << "";
        QTest::newRow("accent is not case") << QStringList{"e.png", "é.png"} << "" << "";
        QTest::newRow("Chinese") << QStringList{"客厅.png", "卧室.png", "客厅 .png"} << "" << "";
        // Equal names count as a clash too.
        QTest::newRow("same name twice") << QStringList{"x.png", "x.png"} << "x.png" << "x.png";
        QTest::newRow("none") << QStringList{} << "" << "";
    }
    void clashes()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto clash = fatnames::firstClash(names);
        QCOMPARE(bool(clash), !first.isEmpty());
        if (clash) {
            QCOMPARE(clash->first, first);
            QCOMPARE(clash->second, second);
        }
    }
};

QTEST_GUILESS_MAIN(TstFatNames)
#include "tst_fatnames.moc"
