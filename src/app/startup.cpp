#include "app/startup.h"

#include "app/applog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLibraryInfo>
#include <QResource>
#include <QTextStream>
#include <QTranslator>

namespace startup {

int readLanguageChoice()
{
    QFile file(configureFile());
    if (!file.exists()) {
        writeLanguageChoice(0);
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    const QString first = in.readLine();
    bool ok = false;
    const int value = first.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool writeLanguageChoice(int language)
{
    QFile file(configureFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray digit = QByteArray::number(language);
    const bool ok = file.write(digit) == digit.size();
    file.close();
    return ok;
}

int loadTranslator(QTranslator *translator)
{
    uiLanguage = 0;
    const int choice = readLanguageChoice();
    if (choice == 1) {
        uiLanguage = 1;
        if (translator && !translator->load(QStringLiteral(":/tr_SC.qm")))
            qCDebug(lcApp) << "Chinese catalogue not found";
    } else if (choice == 2) {
        uiLanguage = 2;
        if (translator && !translator->load(QStringLiteral(":/tr_de_SC.qm")))
            qCDebug(lcApp) << "German catalogue not found";
    }
    return uiLanguage;
}

QString toolkitTranslationsDir()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool loadToolkitTranslator(QTranslator *translator, int language, const QString &dir)
{
    QString name;
    if (language == 1)
        name = QStringLiteral("qtbase_zh_CN");
    else if (language == 2)
        name = QStringLiteral("qtbase_de");
    if (!translator || name.isEmpty())
        return false;
    const bool loaded = translator->load(name, dir);
    if (!loaded)
        qCDebug(lcApp) << "toolkit catalogue not found:" << name << "in" << dir;
    return loaded;
}

void createScreensaverDir()
{
    QDir dir;
    if (!dir.exists(screensaverDir()))
        dir.mkdir(screensaverDir());
}

void installFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("YaHei"),
                               {QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("Droid Sans Fallback")});
}

QString resourceFile()
{
    return programDir() + QStringLiteral("/sources.rcc");
}

bool registerResources()
{
    static bool registered = false;
    if (!registered)
        registered = QResource::registerResource(resourceFile());
    return registered;
}

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace startup
