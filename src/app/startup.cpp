/*
 * Prepares the process around its main window. The ProgramSetup constructor drives the other
 * functions in an order that matters: the notifier comes before anything that may report, the
 * resources before the icon, and the language choice before both translators. That choice is read
 * through the bounded readSmallFile and written through safefile. uiLanguage and the flag for
 * registered resources are shared by the whole process.
 */
#include "app/startup.h"

#include "app/applog.h"
#include "app/features.h"
#include "app/widgetnotifier.h"
#include "items/windowplacement.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/regularfile.h"
#include "model/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>

#include <algorithm>

namespace startup {

bool readSmallFile(const QString &path, qint64 maxBytes, QByteArray *data, bool *missing)
{
    // Cleared first, so every failing return leaves data empty instead of holding old bytes.
    data->clear();
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one. Counting the link itself as existing
    // keeps callers from taking the file for missing and creating it.
    const bool exists = info.exists() || info.isSymLink();
    if (missing)
        *missing = !exists;
    if (!exists || !info.isFile())
        return false;
    QFile file;
    if (!regularfile::open(file, path))
        return false;
    *data = file.read(maxBytes);
    return true;
}

int readLanguageChoice()
{
    QByteArray data;
    bool missing = false;
    // The extra byte separates a line that just fits from one too long: without a line feed, 4096
    // bytes are still parsed, while 4097 give 0.
    if (!readSmallFile(configureFile(), LanguageLineBound + 1, &data, &missing)) {
        if (!missing)
            return -1;
        writeLanguageChoice(0);
        return 0;
    }
    const qsizetype end = data.indexOf('\n');
    if (end < 0 && data.size() > LanguageLineBound)
        return 0;   // a first line beyond the bound is no number
    const QString first = QString::fromUtf8(end < 0 ? data : data.left(end));
    bool ok = false;
    // Trimming drops a carriage return, so "2\r" gives 2; "1x" fails as a whole and gives 0.
    const int value = first.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool writeLanguageChoice(int language)
{
    QString error;
    // An interrupted write of it leaves a number, or a part of one.
    const auto isLeftover = [](const QByteArray &bytes) {
        // Eleven characters are the longest an int can take, as in -2147483648. Empty content
        // passes too, since all_of is true for an empty range.
        return bytes.size() <= 11 && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
                   return (c >= '0' && c <= '9') || c == '-';
               });
    };
    if (!safefile::write(configureFile(), QByteArray::number(language), &error, isLeftover)) {
        qCDebug(lcApp) << "configure.ini:" << error;
        return false;
    }
    return true;
}

int loadTranslator(QTranslator *translator)
{
    // English is the default for every choice except 1 and 2, including the -1 of an unreadable
    // file.
    uiLanguage = 0;
    const int choice = readLanguageChoice();
    if (choice == 1) {
        uiLanguage = 1;
        // A catalogue that fails to load is only traced: uiLanguage stays 1, so the language in
        // force follows the choice and not the loading.
        if (translator && !translator->load(QStringLiteral(":/tr_SC.qm")))
            qCDebug(lcApp) << "Chinese catalogue not found";
    } else if (choice == 2) {
        uiLanguage = 2;
        if (translator && !translator->load(QStringLiteral(":/tr_de_SC.qm")))
            qCDebug(lcApp) << "German catalogue not found";
    } else if (translator && !translator->load(QStringLiteral(":/tr_en_SC.qm"))) {
        qCDebug(lcApp) << "English catalogue not found";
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
    // The name is still empty for English and for unknown numbers, so these return without a
    // trace.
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
    // Zen Hei first: Micro Hei maps the degree signs to empty glyphs.
    QFont::insertSubstitutions(QStringLiteral("YaHei"),
                               {QStringLiteral("WenQuanYi Zen Hei"),
                                QStringLiteral("WenQuanYi Micro Hei"),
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
    // Only success is remembered: a failed registration is tried again on the next call, a
    // successful one is not repeated.
    if (!registered)
        registered = QResource::registerResource(resourceFile());
    return registered;
}

bool checkCatalogue()
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    if (!catalogue->isLoaded())
        return false;
    if (!catalogue->getPanelModels().names.isEmpty())
        return true;
    notifier().critical(nullptr, QCoreApplication::translate("startup", "Catalogue error"),
                        QCoreApplication::translate("startup",
                                                    "The catalogue %1 holds no panel models. No project can "
                                                    "be created or opened.")
                            .arg(PanelParameter::cataloguePath()));
    return false;
}

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

ProgramSetup::ProgramSetup()
    : m_notifier(std::make_unique<WidgetNotifier>())
{
    // Comes first because checkCatalogue, at the end of this constructor, reports through
    // notifier().
    setNotifier(m_notifier.get());
    // The images live in sources.rcc; register it before the icon is looked up.
    qCDebug(lcApp) << "resource file:" << resourceFile();
    registerResources();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/G.png")));
    QCoreApplication::addLibraryPath(programDir() + QStringLiteral("/plugins"));
    createScreensaverDir();
    installFontFallbacks();
    // The toolkit's catalogue goes in first: a translator installed later is asked first.
    const int language = loadTranslator(&m_translator);
    loadToolkitTranslator(&m_toolkitTranslator, language);
    QCoreApplication::installTranslator(&m_toolkitTranslator);
    QCoreApplication::installTranslator(&m_translator);
    installFeatures();
    // Runs after the translators are installed, so its message appears in the chosen language. The
    // result is not used here: construction completes even when the catalogue cannot serve.
    checkCatalogue();
}

// Defined in this file because deleting the unique_ptr's WidgetNotifier needs the complete type,
// which the header only declares.
ProgramSetup::~ProgramSetup()
{
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_toolkitTranslator);
    // Members are destroyed after this body, so the global pointer is cleared while the notifier
    // still exists.
    setNotifier(nullptr);
}

void placeMainWindow(QWidget *window)
{
    windowplacement::centreOnScreen(window);
}

} // namespace startup
