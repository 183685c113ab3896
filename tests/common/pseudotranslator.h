#pragma once

// A translator that renders every text of the given contexts differently from
// its source, letter by letter (a → ａ, B → Ｂ; digits, blanks, signs and
// placeholders stay), and leaves the texts that stay untranslated in every
// language untouched. Letter by letter keeps what the code relies on: a text
// contained in another stays contained, "page %1 setting" filled with 1 equals
// "page 1 setting", case stays distinct. Code that compares a caption with an
// untranslated text, or with a translation of another context, fails under it.
//
//   PseudoTranslator pseudo;             // the property contexts
//   QCoreApplication::installTranslator(&pseudo);

#include "testsupport.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class PseudoTranslator : public QTranslator
{
public:
    // The contexts in which the property tree, its cell editors and the edit
    // application show and compare captions.
    static QStringList propertyContexts()
    {
        return {QStringLiteral("ViewTree"),         QStringLiteral("ScreenWid"),
                QStringLiteral("TreeDelegate"),     QStringLiteral("CustomDelegate"),
                QStringLiteral("AirMeterDelegate"), QStringLiteral("HvacEditDelegate"),
                QStringLiteral("AcPageDelegate"),   QStringLiteral("AircondictionDelegate"),
                QStringLiteral("BgMusicDelegate")};
    }

    // Texts shown and compared as they stand in every language.
    static QStringList untranslated()
    {
        return {QStringLiteral("1 Bit"),          QStringLiteral("2 Bit"),
                QStringLiteral("4 Bit"),          QStringLiteral("6 Bit"),
                QStringLiteral("1 Byte"),         QStringLiteral("2 Byte"),
                QStringLiteral("1 Byte(unsigned)"), QStringLiteral("2 Byte(unsigned)"),
                QStringLiteral("1 Byte(0...100%)"), QStringLiteral("2 Byte(signed)"),
                QStringLiteral("2 Byte(float)"),  QStringLiteral("1 bit"),
                QStringLiteral("1 byte"),         QStringLiteral("x"),
                QStringLiteral("y"),              QStringLiteral("X"),
                QStringLiteral("Y"),              QStringLiteral("(s)"),
                QStringLiteral("s"),              QStringLiteral("*0.1(℃)")};
    }

    // The rendering of a text.
    static QString render(const QString &source)
    {
        QString out = source;
        for (QChar &c : out) {
            const ushort u = c.unicode();
            if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
                c = QChar(ushort(u - 0x21 + 0xFF01));
        }
        return out;
    }

    explicit PseudoTranslator(const QStringList &contexts = propertyContexts())
        : m_contexts(contexts.begin(), contexts.end())
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (!context || !sourceText || !m_contexts.contains(QLatin1String(context)))
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        if (untranslated().contains(source))
            return QString();
        return render(source);
    }

private:
    QSet<QString> m_contexts;
};

// Installs an interface language for its lifetime: "pseudo" (the
// pseudo-translator), "English", "Chinese" or "German" (the catalogues the
// build makes of translations/; English corrects misspelt source texts).
class InterfaceLanguage
{
public:
    static QStringList all()
    {
        return {QStringLiteral("English"), QStringLiteral("pseudo"), QStringLiteral("Chinese"),
                QStringLiteral("German")};
    }

    explicit InterfaceLanguage(const QString &language)
    {
        QTranslator *t = nullptr;
        if (language == QLatin1String("pseudo")) {
            t = &m_pseudo;
        } else if (language == QLatin1String("Chinese") || language == QLatin1String("German")
                   || language == QLatin1String("English")) {
            const QString qm = language == QLatin1String("Chinese")  ? QStringLiteral("tr_SC.qm")
                             : language == QLatin1String("German")   ? QStringLiteral("tr_de_SC.qm")
                                                                     : QStringLiteral("tr_en_SC.qm");
            m_ok = m_catalogue.load(testsupport::binDir() + QStringLiteral("/../translations/") + qm);
            t = &m_catalogue;
        }
        if (t && m_ok)
            QCoreApplication::installTranslator(t);
        m_installed = t && m_ok ? t : nullptr;
    }
    ~InterfaceLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(m_installed);
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // False when a catalogue could not be loaded.
    bool isValid() const { return m_ok; }

private:
    PseudoTranslator m_pseudo;
    QTranslator m_catalogue;
    QTranslator *m_installed = nullptr;
    bool m_ok = true;
};
