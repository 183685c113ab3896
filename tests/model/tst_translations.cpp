// Checks the Chinese and German catalogues against the rules the code relies on:
// one text translates alike in every context, the fixed texts stay untranslated,
// placeholders survive, and both languages cover the same texts.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString file;
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

QList<Message> readTs(const QString &path, QString *language, QString *error)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{QFileInfo(path).fileName(), context, {}, {}, true};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            m.finished = type != QLatin1String("unfinished") && type != QLatin1String("obsolete")
                && type != QLatin1String("vanished");
            m.translation = xml.readElementText();
            out << m;
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return out;
}

// Texts the code compares or shows as they stand, in every language.
const QStringList &untranslated()
{
    static const QStringList t = {
        "1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte", "1 Byte(0...100%)", "2 Byte(signed)",
        "2 Byte(float)", "1 Byte(unsigned)", "2 Byte(unsigned)", "1 bit", "2 bit", "4 bit", "6 bit",
        "1 byte", "2 byte", "x", "y", "X", "Y", "(s)", "s", "*", "*0.1(℃)",
        "save scene ?", "Update data now ?", "Current Brightness Value:", "Current Fan Speed Value:",
        "Setpoint Temperature:", "Time Setup", "Time Switch"};
    return t;
}

QList<Message> catalogue(const QString &suffix, QString *error)
{
    QList<Message> all;
    const QDir dir(testsupport::sourceDir() + "/translations");
    const QString expected = suffix == "zh" ? "zh_CN" : "de_DE";
    for (const QString &name : dir.entryList({"*_" + suffix + ".ts"}, QDir::Files)) {
        QString language;
        all << readTs(dir.filePath(name), &language, error);
        if (!error->isEmpty())
            return all;
        if (language != expected) {
            *error = name + " has language " + language + ", expected " + expected;
            return all;
        }
    }
    return all;
}

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> p;
    static const QRegularExpression re("%\\d");
    for (auto it = re.globalMatch(text); it.hasNext();)
        p.insert(it.next().captured());
    return p;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("German") << "de";
    }

    void rules()
    {
        QFETCH(QString, suffix);
        QString error;
        const QList<Message> all = catalogue(suffix, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!all.isEmpty());

        QHash<QString, Message> first;
        for (const Message &m : all) {
            const QString where = m.file + " [" + m.context + "] \"" + m.source + "\"";
            if (untranslated().contains(m.source)) {
                QVERIFY2(m.translation.isEmpty() || m.translation == m.source,
                         qPrintable(where + " must stay untranslated"));
                continue;
            }
            QVERIFY2(m.finished && !m.translation.isEmpty(), qPrintable(where + " has no translation"));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                     qPrintable(where + " loses or adds a placeholder"));
            const auto seen = first.constFind(m.source);
            if (seen != first.constEnd())
                QVERIFY2(seen->translation == m.translation,
                         qPrintable(where + " translates as \"" + m.translation + "\" but "
                                    + seen->file + " [" + seen->context + "] as \""
                                    + seen->translation + "\""));
            else
                first.insert(m.source, m);
        }
    }

    // A catalogue pair in translations/ that the build does not list would
    // never reach the program.
    void buildListsEveryCatalogue()
    {
        QStringList listed;
        for (const QString &area : QStringLiteral(PANEL_TS_AREAS).split(','))
            listed << area + "_zh.ts" << area + "_de.ts";
        const QDir dir(testsupport::sourceDir() + "/translations");
        QStringList present = dir.entryList({"*_zh.ts", "*_de.ts"}, QDir::Files, QDir::Name);
        listed.sort();
        QCOMPARE(present, listed);
    }

    void bothLanguagesCoverTheSameTexts()
    {
        QString error;
        QSet<QString> zh, de;
        for (const Message &m : catalogue("zh", &error))
            zh.insert(m.context + '\n' + m.source);
        for (const Message &m : catalogue("de", &error))
            de.insert(m.context + '\n' + m.source);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList onlyZh = (zh - de).values();
        const QStringList onlyDe = (de - zh).values();
        QVERIFY2(onlyZh.isEmpty(), qPrintable("only in Chinese: " + onlyZh.join(" | ")));
        QVERIFY2(onlyDe.isEmpty(), qPrintable("only in German: " + onlyDe.join(" | ")));
    }
};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
