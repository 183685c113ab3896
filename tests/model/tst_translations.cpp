// Checks the Chinese, German and English catalogues (every *_zh.ts, *_de.ts
// and *_en.ts in translations/) against the texts the code marks for
// translation and against the rules the code relies on: texts compared across
// contexts translate alike, palette captions match the panel catalogue, fixed
// texts stay untranslated, placeholders and accelerators survive. A text
// translates alike in all its contexts but for the exceptions, and avoids the
// words, that the glossary in translations/README.md lists. English holds
// only the corrected texts: any other text shows as its source.
#include "childprocess.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

struct Message {
    QString file;
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList forms;

    QString key() const { return context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment; }
    QString where() const
    {
        return file + " [" + context + "] \"" + source + "\"";
    }
    bool finished() const { return type.isEmpty(); }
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
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out << m;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{QFileInfo(path).fileName(), context, {}, {}, {}, {}, false, {}};
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value("type").toString();
            if (m.numerus) {
                while (xml.readNextStartElement())
                    m.forms << xml.readElementText();
                m.translation = m.forms.value(0);
            } else {
                m.translation = xml.readElementText();
            }
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return out;
}

QString languageName(const QString &suffix)
{
    return suffix == QLatin1String("zh") ? QStringLiteral("zh_CN")
         : suffix == QLatin1String("de") ? QStringLiteral("de_DE")
                                         : QStringLiteral("en");
}

// English holds only the texts that it corrects.
bool isPartial(const QString &suffix)
{
    return suffix == QLatin1String("en");
}

// All messages of one language, from every catalogue file of that language.
QList<Message> readLanguage(const QString &suffix, QString *error)
{
    QList<Message> all;
    const QDir dir(testsupport::sourceDir() + "/translations");
    const QString expected = languageName(suffix);
    const QStringList files = dir.entryList({"*_" + suffix + ".ts"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        *error = "no *_" + suffix + ".ts in " + dir.path();
    for (const QString &name : files) {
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

QString lupdatePath()
{
    QStringList candidates;
#ifdef PANEL_LUPDATE
    candidates << QStringLiteral(PANEL_LUPDATE);
#endif
    candidates << QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate"
               << QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/lupdate"
               << QStringLiteral("/usr/lib/qt6/bin/lupdate");
    for (const QString &c : candidates) {
        if (QFileInfo(c).isExecutable())
            return c;
    }
    return QStandardPaths::findExecutable(QStringLiteral("lupdate"));
}

void writeTs(const QString &path, const QString &language, const QList<Message> &messages)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QXmlStreamWriter xml(&f);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", language);
    QStringList contexts;
    for (const Message &m : messages) {
        if (!contexts.contains(m.context))
            contexts << m.context;
    }
    for (const QString &context : contexts) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", context);
        for (const Message &m : messages) {
            if (m.context != context)
                continue;
            xml.writeStartElement("message");
            if (m.numerus)
                xml.writeAttribute("numerus", "yes");
            xml.writeTextElement("source", m.source);
            if (!m.comment.isEmpty())
                xml.writeTextElement("comment", m.comment);
            xml.writeStartElement("translation");
            if (!m.type.isEmpty())
                xml.writeAttribute("type", m.type);
            if (m.numerus) {
                for (const QString &form : m.forms)
                    xml.writeTextElement("numerusform", form);
            } else {
                xml.writeCharacters(m.translation);
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

// Runs lupdate over src/ into a scratch copy of the language's merged
// catalogues and lists what it finds new, unfinished or vanished, and any
// text that two catalogue files both define. A partial catalogue may miss
// texts.
QStringList outOfStep(const QList<Message> &messages, const QString &language, bool partial = false)
{
    QStringList problems;
    QHash<QString, QString> seen;
    for (const Message &m : messages) {
        const auto it = seen.constFind(m.key());
        if (it != seen.constEnd())
            problems << m.where() + " is also defined in " + *it;
        else
            seen.insert(m.key(), m.file);
    }

    const QString lupdate = lupdatePath();
    if (lupdate.isEmpty())
        return problems << "lupdate not found";
    QTemporaryDir scratch;
    const QString ts = scratch.filePath("all.ts");
    writeTs(ts, language, messages);
    QProcess process;
    process.start(lupdate, {"-silent", "-locations", "none", "-recursive",
                            testsupport::sourceDir() + "/src", "-ts", ts});
    if (!finishWithin(process, "update the catalogue") || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return problems << "lupdate failed: " + QString::fromLocal8Bit(process.readAllStandardError());

    QString readLanguageName, error;
    const QList<Message> updated = readTs(ts, &readLanguageName, &error);
    if (!error.isEmpty())
        return problems << error;
    for (const Message &m : updated) {
        const QString what = "[" + m.context + "] \"" + m.source + "\"";
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            problems << what + " is no longer used by the code";
        else if (m.type == QLatin1String("unfinished") && !seen.contains(m.key()) && !partial)
            problems << what + " is missing from the catalogues";
        else if (m.type == QLatin1String("unfinished") && seen.contains(m.key()))
            problems << what + " is unfinished";
    }
    return problems;
}

// Texts shown or compared as they stand, in every language and context.
const QStringList &untranslated()
{
    static const QStringList t = {
        "1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte", "1 Byte(0...100%)", "2 Byte(signed)",
        "2 Byte(float)", "1 Byte(unsigned)", "2 Byte(unsigned)", "1 bit", "2 bit", "4 bit", "6 bit",
        "1 byte", "2 byte", "*", "*0.1(℃)",
        "save scene ?", "Update data now ?", "Current Brightness Value:", "Current Fan Speed Value:",
        "Setpoint Temperature:", "Time Setup", "Time Switch"};
    return t;
}

using Ref = QPair<QString, QString>; // context, source

// Fixed texts that one context renders in another fixed form in the Chinese
// and German interface: the music panel's volume lengths take the capitalised
// length names, which the dropped length text is compared with.
const QHash<Ref, QString> &renderedAs()
{
    static const QHash<Ref, QString> t = {
        {{"BgMusicAddrWidget", "1 bit"}, "1 Bit"},
        {{"BgMusicAddrWidget", "1 byte"}, "1 Byte"}};
    return t;
}

// Property rows are recognised by their captions: the tree builds them in
// "ViewTree", the delegates compare them in their own contexts and the edit
// application in "ScreenWid". There a caption translates alike, and the
// coordinate captions stay as they are.
bool isPropertyContext(const QString &context)
{
    return context == QLatin1String("ViewTree") || context == QLatin1String("ScreenWid")
        || context.endsWith(QLatin1String("Delegate"));
}
const QStringList &untranslatedPropertyCaptions()
{
    static const QStringList t = {"x", "y", "X", "Y"};
    return t;
}

// Texts of different contexts that name one thing: a control part gets one
// name when it is made and another when a saved project is read back, a menu
// entry and the window it opens, one command in two menus.
const QList<QList<Ref>> &sameThing()
{
    static const QList<QList<Ref>> groups = {
        {{"CurtainUI", "Open"}, {"DatabaseHandler", "Open"}, {"DatabaseHandler", "open"},
         {"CurtainOpen", "open"}, {"IconBtnSelDialog", "open"}},
        {{"CurtainUI", "Close"}, {"DatabaseHandler", "Close"}, {"DatabaseHandler", "close"},
         {"CurtainClose", "close"}, {"IconBtnSelDialog", "close"}},
        {{"CurtainUI", "Stop"}, {"DatabaseHandler", "Stop"}, {"DatabaseHandler", "stop"},
         {"CurtainStop", "stop"}, {"IconBtnSelDialog", "stop"}},
        {{"CurtainUI", "back"}, {"CurtainBackUI", "back"}, {"DatabaseHandler", "Back"},
         {"DimmingUI", "Back"}},
        {{"DimmingUI", "Active dimming up"}, {"DatabaseHandler", "Active dimming up"}},
        {{"DimmingUI", "Active dimming down"}, {"DatabaseHandler", "Active dimming down"}},
        {{"DimmingUI", "Dimming absolutely"}, {"DatabaseHandler", "Dimming absolutely"}},
        {{"RgbUI", "Rgb dimming"}, {"DatabaseHandler", "Rgb Dimming"}},
        {{"GraphicsScene", "Edit"}, {"SecondUI", "edit"}, {"CurtainBackUI", "edit"},
         {"CatalogueUi", "Edit"}},
        {{"catalogueWidget", "Page %1"}, {"CatalogueUi", "Page %1"}},
        {{"MainWindow", "Property window(&P)"}, {"MainWindow", "  Property window(&P)"},
         {"ViewDockWidget", "Propertise window"}},
        {{"MainWindow", "Control window(&C)"}, {"MainWindow", "  Control window(&C)"},
         {"ControlDockWidget", "Controls window"}},
        {{"MainWindow", "Edit window(&E)"}, {"MainWindow", "  Edit window(&E)"},
         {"PageDockWidget", "Edit window"}},
        {{"MainWindow", "Group addr. window"}, {"GroupAddrDockWidget", "Group addr. window"}},
    };
    return groups;
}

// A menu text without its accelerator mark and surrounding blanks.
QString plain(QString text)
{
    static const QRegularExpression suffix("\\(&.\\)$");
    text.remove(suffix);
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> p;
    static const QRegularExpression re("%(\\d+|n)");
    for (auto it = re.globalMatch(text); it.hasNext();)
        p.insert(it.next().captured());
    return p;
}

// Whether the text marks a keyboard accelerator ("&F", not "&&").
bool hasAccelerator(const QString &text)
{
    static const QRegularExpression re("(^|[^&])&[^&\\s]");
    return re.match(text).hasMatch();
}

// A text shown as it stands in every language.
bool isFixed(const Message &m)
{
    return untranslated().contains(m.source)
        || (isPropertyContext(m.context) && untranslatedPropertyCaptions().contains(m.source));
}

// What breaks the rules of a single message: a fixed text translated, a
// missing translation, a lost placeholder or accelerator, a Chinese
// accelerator or colon written the wrong way; an English entry that merely
// repeats its source.
QStringList messageProblems(const QString &suffix, const Message &m)
{
    static const QRegularExpression chineseAccelerator("\\(&.\\)$");
    // A colon after Chinese text, or after a bracket closing on it, is full-width.
    static const QRegularExpression halfWidthColon("[\\x{3400}-\\x{9fff}]([(（][^()（）]*[)）])?:");
    QStringList problems;
    if (isFixed(m)) {
        const QString rendered = isPartial(suffix) ? m.source : renderedAs().value({m.context, m.source}, m.source);
        if (rendered != m.source && m.translation != rendered)
            problems << m.where() + " must read \"" + rendered + "\"";
        else if (rendered == m.source && !m.translation.isEmpty() && m.translation != m.source)
            problems << m.where() + " must stay untranslated";
        return problems;
    }
    if (!m.finished() || m.translation.isEmpty())
        return {m.where() + " has no finished translation"};
    if (isPartial(suffix) && m.translation == m.source)
        problems << m.where() + " repeats its source: an English entry corrects it or is left out";
    for (const QString &form : m.numerus ? m.forms : QStringList{m.translation}) {
        if (placeholders(form) != placeholders(m.source))
            problems << m.where() + " loses or adds a placeholder: \"" + form + "\"";
    }
    if (hasAccelerator(m.source) != hasAccelerator(m.translation))
        problems << m.where() + " loses or adds an accelerator: \"" + m.translation + "\"";
    const QString sourceMark = chineseAccelerator.match(m.source).captured();
    if (suffix == "zh" && !sourceMark.isEmpty() && !m.translation.endsWith(sourceMark))
        problems << m.where() + " should end in " + sourceMark + ": \"" + m.translation + "\"";
    if (suffix == "de" && chineseAccelerator.match(m.translation).hasMatch())
        problems << m.where() + " marks its accelerator in the German way, not \"" + m.translation + "\"";
    if (suffix == "zh" && halfWidthColon.match(m.translation).hasMatch())
        problems << m.where() + " needs a full-width colon: \"" + m.translation + "\"";
    return problems;
}

// The rows of the Markdown table under "## <heading>" in translations/README.md,
// each a list of its cells; empty when there is no such table.
QList<QStringList> readmeTable(const QString &heading)
{
    QFile f(testsupport::sourceDir() + "/translations/README.md");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QList<QStringList> rows;
    bool inSection = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("## "))) {
            if (inSection)
                break;
            inSection = line.mid(3).trimmed() == heading;
            continue;
        }
        if (!inSection || !line.startsWith(QLatin1Char('|')) || line.startsWith(QLatin1String("|---")))
            continue;
        QStringList cells = line.trimmed().split(QLatin1Char('|'));
        cells = cells.mid(1, cells.size() - 2);
        for (QString &c : cells)
            c = c.trimmed();
        rows << cells;
    }
    return rows.mid(1); // without the heading row
}

// The texts a cell quotes in backticks.
QStringList quoted(const QString &cell)
{
    static const QRegularExpression re("`([^`]*)`");
    QStringList out;
    for (auto it = re.globalMatch(cell); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The glossary's rejected words of one language (its "German, never" or
// "Chinese, never" column).
QStringList rejectedWords(const QString &suffix)
{
    const int column = suffix == QLatin1String("de") ? 4 : 5;
    QStringList words;
    for (const QStringList &row : readmeTable("Glossary"))
        words << quoted(row.value(column));
    return words;
}

// The contexts in which a text may translate otherwise than in its other
// contexts: context -> source texts.
QMultiHash<QString, QString> deliberateExceptions()
{
    QMultiHash<QString, QString> out;
    for (const QStringList &row : readmeTable("Deliberate exceptions")) {
        for (const QString &context : quoted(row.value(0))) {
            for (const QString &source : quoted(row.value(1)))
                out.insert(context, source);
        }
    }
    return out;
}

// A text as a reader sees it: without the accelerator marks.
QString withoutAccelerators(QString text)
{
    static const QRegularExpression mark("&(?!&)");
    return text.remove(mark);
}

} // namespace


class TstTranslations : public QObject
{
    Q_OBJECT
private:
    QHash<QString, QList<Message>> m_messages;  // by language suffix, as the catalogues hold them
    QHash<QString, QList<Message>> m_effective; // every text of the code as the language shows it

    const QList<Message> &messages(const QString &suffix) const
    {
        static const QList<Message> none;
        const auto it = m_messages.constFind(suffix);
        return it == m_messages.constEnd() ? none : *it;
    }

    const QList<Message> &effective(const QString &suffix) const
    {
        static const QList<Message> none;
        const auto it = m_effective.constFind(suffix);
        return it == m_effective.constEnd() ? none : *it;
    }

    const Message *find(const QString &suffix, const QString &context, const QString &source) const
    {
        for (const Message &m : effective(suffix)) {
            if (m.context == context && m.source == source && m.comment.isEmpty())
                return &m;
        }
        return nullptr;
    }

    // The Chinese catalogue holds every text of the code; a partial catalogue
    // shows a text it lacks as its source.
    QList<Message> completed(const QString &suffix) const
    {
        if (!isPartial(suffix))
            return messages(suffix);
        QHash<QString, Message> own;
        for (const Message &m : messages(suffix))
            own.insert(m.key(), m);
        QList<Message> out;
        for (Message m : messages("zh")) {
            const auto it = own.constFind(m.key());
            if (it != own.constEnd()) {
                out << *it;
                continue;
            }
            m.file = "(source)";
            m.translation = m.source;
            m.forms.clear();
            m.type.clear();
            out << m;
        }
        return out;
    }

    // The translations of a text in its contexts other than the listed exceptions.
    QSet<QString> ruleTranslations(const QString &suffix, const QString &source) const
    {
        const QMultiHash<QString, QString> exceptions = deliberateExceptions();
        QSet<QString> out;
        for (const Message &m : effective(suffix)) {
            if (m.source == source && m.comment.isEmpty() && !exceptions.contains(m.context, m.source))
                out.insert(m.translation);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        for (const QString suffix : {"zh", "de", "en"}) {
            QString error;
            m_messages.insert(suffix, readLanguage(suffix, &error));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY(!messages(suffix).isEmpty());
        }
        for (const QString suffix : {"zh", "de", "en"})
            m_effective.insert(suffix, completed(suffix));
    }

    // A catalogue in translations/ that the build does not list would never
    // reach the program.
    void buildListsEveryCatalogue()
    {
        QStringList listed;
        for (const QString &area : QStringLiteral(PANEL_TS_AREAS).split(','))
            listed << area + "_zh.ts" << area + "_de.ts";
        for (const QString &area : QStringLiteral(PANEL_TS_EN_AREAS).split(','))
            listed << area + "_en.ts";
        const QDir dir(testsupport::sourceDir() + "/translations");
        QStringList present = dir.entryList({"*_zh.ts", "*_de.ts", "*_en.ts"}, QDir::Files, QDir::Name);
        listed.sort();
        QCOMPARE(present, listed);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }

    void inStepWithCode_data() { languages_data(); }
    void inStepWithCode()
    {
        QFETCH(QString, suffix);
        const QStringList problems = outOfStep(messages(suffix), languageName(suffix), isPartial(suffix));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The check above sees a text that a catalogue lost, and a partial
    // catalogue's text that the code no longer has.
    void removedTextIsReported()
    {
        QList<Message> messages = this->messages("de");
        const Message removed = messages.takeAt(messages.size() / 2);
        QStringList problems = outOfStep(messages, "de_DE");
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains("\"" + removed.source + "\" is missing"),
                 qPrintable(problems.first()));

        QList<Message> english = this->messages("en");
        english << Message{"x_en.ts", "MainWindow", "Configration Softwar", {}, "Configuration Softwar",
                           {}, false, {}};
        problems = outOfStep(english, "en", true);
        QCOMPARE(problems, QStringList{"[MainWindow] \"Configration Softwar\" is no longer used by the code"});
    }

    void messageRules_data() { languages_data(); }
    void messageRules()
    {
        QFETCH(QString, suffix);
        QStringList problems;
        for (const Message &m : messages(suffix))
            problems << messageProblems(suffix, m);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The colon rule sees a half-width colon after Chinese text and after a
    // bracket closing on Chinese text, and leaves other colons alone.
    void colonRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("after Chinese") << QString::fromUtf8("地址:%1") << true;
        QTest::newRow("after a bracket") << QString::fromUtf8("反馈报文(打开):%1") << true;
        QTest::newRow("after a full-width bracket") << QString::fromUtf8("反馈报文（FM）:%1") << true;
        QTest::newRow("full-width") << QString::fromUtf8("反馈报文(打开)：%1") << false;
        QTest::newRow("after ASCII") << QString::fromUtf8("报文 CRC:%1") << false;
        QTest::newRow("bracket of ASCII text") << QString::fromUtf8("(FM):%1") << false;
    }
    void colonRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, flagged);
        const Message m{"x_zh.ts", "X", "feedback:%1", {}, text, {}, false, {}};
        const QStringList problems = messageProblems("zh", m);
        QCOMPARE(problems.size(), flagged ? 1 : 0);
        if (flagged)
            QVERIFY2(problems.first().contains("full-width colon"), qPrintable(problems.first()));
    }

    // One term per thing: a text translates alike in all its contexts, but
    // in the contexts that the glossary lists as deliberate exceptions.
    void sameTranslationInEveryContext_data() { languages_data(); }
    void sameTranslationInEveryContext()
    {
        QFETCH(QString, suffix);
        const QMultiHash<QString, QString> exceptions = deliberateExceptions();
        QVERIFY2(!exceptions.isEmpty(), "no deliberate exceptions in translations/README.md");
        QHash<QString, QList<const Message *>> bySource;
        QStringList order;
        for (const Message &m : effective(suffix)) {
            if (isFixed(m) || exceptions.contains(m.context, m.source))
                continue;
            const QString key = m.source + QLatin1Char('\n') + m.comment;
            if (!bySource.contains(key))
                order << key;
            bySource[key] << &m;
        }
        QStringList problems;
        for (const QString &key : std::as_const(order)) {
            const QList<const Message *> &group = bySource.value(key);
            QSet<QString> translations;
            for (const Message *m : group)
                translations.insert(m->numerus ? m->forms.join('|') : m->translation);
            if (translations.size() < 2)
                continue;
            QStringList where;
            for (const Message *m : group)
                where << "[" + m->context + "] \"" + m->translation + "\"";
            problems << "\"" + group.first()->source + "\" translates differently: " + where.join(", ");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // An exception the glossary lists is a text of its context, and differs
    // from the text's other contexts in at least one language.
    void exceptionsAreNeeded()
    {
        const QMultiHash<QString, QString> exceptions = deliberateExceptions();
        QStringList problems;
        for (auto it = exceptions.cbegin(); it != exceptions.cend(); ++it) {
            if (!find("zh", it.key(), it.value())) {
                problems << "[" + it.key() + "] \"" + it.value() + "\" is not in the catalogues";
                continue;
            }
            bool differs = false;
            for (const QString suffix : {"zh", "de", "en"}) {
                const QSet<QString> others = ruleTranslations(suffix, it.value());
                if (!others.isEmpty() && !others.contains(find(suffix, it.key(), it.value())->translation))
                    differs = true;
            }
            if (!differs)
                problems << "[" + it.key() + "] \"" + it.value()
                                + "\" translates like its other contexts in every language";
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // No translation uses a word that the glossary names as the wrong term.
    void glossaryWordsAvoided_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("German") << "de";
    }
    void glossaryWordsAvoided()
    {
        QFETCH(QString, suffix);
        const QStringList words = rejectedWords(suffix);
        QVERIFY2(!words.isEmpty(), "no glossary in translations/README.md");
        QList<QRegularExpression> patterns;
        for (const QString &w : words) {
            // German words stand whole; Chinese has no word boundaries.
            const QString pattern = suffix == "de"
                ? "(?<![\\w])" + QRegularExpression::escape(w) + "(?![\\w])"
                : QRegularExpression::escape(w);
            patterns << QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
        }
        QStringList problems;
        for (const Message &m : messages(suffix)) {
            for (const QString &form : m.numerus ? m.forms : QStringList{m.translation}) {
                const QString shown = withoutAccelerators(form);
                for (int i = 0; i < patterns.size(); ++i) {
                    if (patterns.at(i).match(shown).hasMatch())
                        problems << m.where() + " says \"" + words.at(i) + "\": \"" + form + "\"";
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void sharedTexts_data() { languages_data(); }
    void sharedTexts()
    {
        QFETCH(QString, suffix);
        QStringList problems;
        QHash<QString, const Message *> property;
        for (const Message &m : effective(suffix)) {
            if (!isPropertyContext(m.context))
                continue;
            const QString key = m.source + QLatin1Char('\n') + m.comment;
            const Message *first = property.value(key);
            if (!first)
                property.insert(key, &m);
            else if (first->translation != m.translation)
                problems << m.where() + " is \"" + m.translation + "\" but " + first->where()
                                + " is \"" + first->translation + "\"";
        }
        for (const QList<Ref> &group : sameThing()) {
            const Message *first = nullptr;
            for (const Ref &ref : group) {
                const Message *m = find(suffix, ref.first, ref.second);
                if (!m) {
                    problems << "[" + ref.first + "] \"" + ref.second + "\" is not in the catalogues";
                } else if (!first) {
                    first = m;
                } else if (plain(m->translation) != plain(first->translation)) {
                    problems << m->where() + " is \"" + m->translation + "\" but " + first->where()
                                    + " is \"" + first->translation + "\"";
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Property rows are recognised by captions that contain other captions
    // (the dimming interval by "time", each colour address by itself without
    // its period, address rows by "addr") and by numbered captions that the
    // tree fills in ("page %1 setting" with 1 is "page 1 setting"). Their
    // translations keep these relations, and no colour address contains
    // another's.
    void propertyCaptionRelations_data() { languages_data(); }
    void propertyCaptionRelations()
    {
        QFETCH(QString, suffix);
        QHash<QString, QString> tr;   // source -> translation in the property contexts
        for (const Message &m : effective(suffix)) {
            if (isPropertyContext(m.context) && m.comment.isEmpty())
                tr.insert(m.source, m.translation);
        }
        const auto t = [&tr](const QString &source) { return tr.value(source, source); };
        QStringList problems;
        const auto contains = [&](const QString &outer, const QStringList &inner) {
            for (const QString &i : inner) {
                if (t(outer).contains(t(i)))
                    return;
            }
            problems << "\"" + t(outer) + "\" (" + outer + ") should contain \"" + t(inner.first())
                            + "\" (" + inner.first() + ")";
        };
        contains("interval time(*0.1s)", {"time"});
        for (const char *a : {"swtich addr.", "status addr.", "switch addr.", "dimming addr.",
                              "travel addr.", "stop(adjust) addr.", "group address", "group addr. %1"})
            contains(a, {"addr", "Addr"});
        for (const char *l : {"switch length", "dimming length", "status length", "length %1"})
            contains(l, {"length", "Length"});
        contains("value %1", {"value"});
        const QStringList colours = {"R group addr", "G group addr", "B group addr",
                                     "R feedback group addr", "G feedback group addr",
                                     "B feedback group addr"};
        for (const QString &c : colours) {
            contains(c + '.', {c});
            contains(c + '.', {"addr", "Addr"});
            for (const QString &other : colours) {
                if (other != c && t(c + '.').contains(t(other)))
                    problems << "\"" + t(c + '.') + "\" (" + c + ".) contains \"" + t(other)
                                    + "\" (" + other + ")";
            }
        }
        for (const QString &numbered : {QString("page %1 setting"), QString("function %1")}) {
            for (int n = 1; n <= 4; ++n) {
                const QString filled = numbered.arg(n);
                if (t(numbered).arg(n) != t(filled))
                    problems << "\"" + t(numbered) + "\" filled with " + QString::number(n)
                                    + " should be \"" + t(filled) + "\"";
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The rows of the thermostat, the air conditioner and the music control:
    // a shown caption (numbered ones filled in) must contain the texts that
    // pick its editor and its field, and must not contain the texts of an
    // earlier test that would take it for another row.
    void fullPageCaptionRelations_data() { languages_data(); }
    void fullPageCaptionRelations()
    {
        QFETCH(QString, suffix);
        QHash<QString, QString> tr;
        for (const Message &m : effective(suffix)) {
            if (isPropertyContext(m.context) && m.comment.isEmpty())
                tr.insert(m.source, m.translation);
        }
        const auto t = [&tr](const QString &source) { return tr.value(source, source); };
        QStringList problems;
        // shown: the caption as the tree shows it, built from its source.
        const auto check = [&](const QString &source, const QString &shown,
                               const QStringList &inner, const QStringList &outer = {}) {
            for (const QString &i : inner) {
                if (!shown.contains(t(i)))
                    problems << "\"" + shown + "\" (" + source + ") should contain \"" + t(i)
                                    + "\" (" + i + ")";
            }
            for (const QString &o : outer) {
                if (shown.contains(t(o)))
                    problems << "\"" + shown + "\" (" + source + ") should not contain \"" + t(o)
                                    + "\" (" + o + ")";
            }
        };
        const auto plain = [&](const QString &source, const QStringList &inner,
                               const QStringList &outer = {}) {
            check(source, t(source), inner, outer);
        };
        plain("send value setting:", {"send value setting"});
        plain("temperature value getting:", {"temperature value getting"});
        plain("status setting group addr.", {"group addr", "status setting group addr"});
        plain("feedback status group addr.", {"group addr", "feedback status group addr"},
              {"status setting group addr"});
        plain("setting group addr.", {"group addr", "setting group addr"});
        for (const char *feedback : {"feedback group addr.", "feedback group addr:"})
            plain(feedback, {"group addr", "feedback group addr"}, {"setting group addr"});
        plain("indoor-temperature group addr.", {"group addr"});
        plain("group addr.", {"group addr"});
        plain("Celsius(℃)", {"Celsius"}, {"Fahrenheit"});
        plain("Centigrade(℃)", {"Celsius"}, {"Fahrenheit"});
        plain("Fahrenheit(℉)", {"Fahrenheit"}, {"Celsius"});
        plain("length:", {"length"});
        plain("feedback length:", {"length"});
        plain("value:", {"value:"});
        plain("feedback value:", {"value:"});
        for (int n = 1; n <= 4; ++n) {
            const QString num = QString::number(n);
            check("fanspeed %1 value:", t("fanspeed %1 value:").arg(n),
                  {"fanspeed", "value", "fanspeed " + num + " value"});
            check("fanspeed %1 feedback value:", t("fanspeed %1 feedback value:").arg(n),
                  {"fanspeed", "value", "fanspeed " + num + " feedback value"},
                  {"fanspeed " + num + " value"});
            check("mode %1 value:", t("mode %1 value:").arg(n),
                  {"mode", "value", "mode " + num + " value"});
            check("mode %1 feedback value:", t("mode %1 feedback value:").arg(n),
                  {"mode", "value", "mode " + num + " feedback value"}, {"mode " + num + " value"});
            check("Mode %1 setting", t("Mode %1 setting").arg(n),
                  {"Mode", "setting", "Mode " + num + " setting"}, {"Mode setting"});
        }
        for (int n = 1; n <= 3; ++n) {
            if (t("mode %1").arg(n) != t(QString("mode %1").arg(n)))
                problems << "\"" + t("mode %1") + "\" filled with " + QString::number(n)
                                + " should be \"" + t(QString("mode %1").arg(n)) + "\"";
        }
        // Thermostat rows that no length or value editor may take.
        const QStringList lengthOrValue = {"length", "Length", "value", "Value"};
        for (const char *row :
             {"Setting", "Status", "Cooling setpoint(setting)", "Heating setpoint(setting)",
              "Setpoint(setting)", "Cooling comfort setpoint(status)",
              "Cooling standby setpoint(status)", "Cooling night setpoint(status)",
              "Cooling protection setpoint(status)", "Heating comfort setpoint(status)",
              "Heating standby setpoint(status)", "Heating night setpoint(status)",
              "Heating protection setpoint(status)", "Cooling continuous", "Cooling pwm",
              "Heating continuous", "Heating pwm", "Share continuous", "Sahre pwm",
              "Cooling comfort", "Cooling standby", "Cooling night", "Cooling protection",
              "Heating comfort", "Heating standby", "Heating night", "Heating protection"})
            plain(row, {}, lengthOrValue + QStringList{"Share object"});
        plain("Share object", {"Share object"}, lengthOrValue);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A drop from the palette carries the catalogue's caption in the interface
    // language; the page scene recognises it by the translation of the key.
    void paletteCaptionsMatchCatalogue_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("column");
        QTest::newRow("Chinese") << "zh" << 1;
        QTest::newRow("German") << "de" << 2;
        QTest::newRow("English") << "en" << 0;
    }
    void paletteCaptionsMatchCatalogue()
    {
        QFETCH(QString, suffix);
        QFETCH(int, column);
        QStringList names;
        {
            auto db = QSqlDatabase::addDatabase("QSQLITE", "tst_translations");
            db.setDatabaseName(testsupport::binDir() + "/setting.db");
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            QVERIFY2(db.open(), "build setting.db first");
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT name FROM ControlUISetting_KNX UNION "
                           "SELECT name FROM ControlUISetting_RS485"));
            while (q.next())
                names << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("tst_translations");
        QVERIFY(!names.isEmpty());

        const Message *function = find(suffix, "ControlTree", "%1 function");
        const Message *music = find(suffix, "PanelParameter", "Music");
        QVERIFY(function && music);
        QStringList problems;
        for (const QString &name : names) {
            const QStringList parts = name.split(QLatin1Char('/'));
            QCOMPARE(parts.size(), 3);
            const QString key = parts.at(0);
            const QString caption = parts.at(column);
            const QString category = function->translation.arg(caption);
            const Message *control = find(suffix, "GraphicsScene", key);
            if (!control || control->translation != caption)
                problems << name + ": the scene's \"" + key + "\" should be \"" + caption + "\"";
            if (const Message *m = find(suffix, "GraphicsScene", key + " function")) {
                if (m->translation != category)
                    problems << name + ": the scene's \"" + m->source + "\" should be \"" + category + "\"";
            } else if (control && !category.contains(control->translation)) {
                problems << name + ": \"" + category + "\" should contain \"" + control->translation + "\"";
            }
            if (key.contains(music->source) && !caption.contains(music->translation))
                problems << name + ": \"" + caption + "\" should contain \"" + music->translation + "\"";
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
