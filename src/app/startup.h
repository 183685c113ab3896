#pragma once

#include "model/uilanguage.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <memory>

class QWidget;
class WidgetNotifier;

namespace startup {

// Files in the working directory.
inline QString configureFile() { return QStringLiteral("configure.ini"); }
inline QString screensaverDir() { return QStringLiteral("screensaver_dir"); }

// Reads at most maxBytes of a working-directory file into data. False when
// it exists but is no regular file (a FIFO, a device, a folder: never opened,
// so nothing blocks) or cannot be read; *missing tells a file that is not there.
bool readSmallFile(const QString &path, qint64 maxBytes, QByteArray *data, bool *missing = nullptr);

// The language digit of "configure.ini": its first line as a decimal number,
// 0 for a missing first line or text that is no number (a first line longer
// than LanguageLineBound bytes is none); -1 when the file exists but cannot
// be read or is no regular file. A missing file is created holding "0".
constexpr qint64 LanguageLineBound = 4096;
int readLanguageChoice();
// Replaces "configure.ini" by the single digit (0, 1 or 2, no line end).
bool writeLanguageChoice(int language);

// Reads the choice, sets uiLanguage and loads the matching catalogue into
// the translator (":/tr_SC.qm", ":/tr_de_SC.qm", or for English, the
// default, ":/tr_en_SC.qm" with the corrected spellings).
// Returns the language in force.
int loadTranslator(QTranslator *translator);

// Folder of the toolkit's own catalogues (the system's Qt translations).
QString toolkitTranslationsDir();
// Loads the toolkit's catalogue for the language ("qtbase_zh_CN.qm" for 1,
// "qtbase_de.qm" for 2) from dir, so that standard buttons and file dialogs
// follow the interface language. English needs none; a missing file leaves
// those texts English. Returns whether a catalogue was loaded.
bool loadToolkitTranslator(QTranslator *translator, int language,
                           const QString &dir = toolkitTranslationsDir());

// Makes sure "screensaver_dir" exists in the working directory.
void createScreensaverDir();

// The page and label font "YaHei" falls back to a CJK-capable family.
void installFontFallbacks();

// "sources.rcc" beside the program, and its one-time registration (the
// images under ":/images/..."); a missing file is not reported.
QString resourceFile();
bool registerResources();

// Reads the catalogue of panel models; one that cannot be read is said by
// the catalogue, one that holds no model is said here. False in both cases.
bool checkCatalogue();

// Folder of the executable (where setting.db, sources.rcc and the manual are).
QString programDir();

// What the program sets up around its window, after the QApplication and
// before the window: the notifier, the images, the window icon, the plugin
// folder, the screen-saver folder, the font fallbacks, the two catalogues of
// the chosen language and the features; then it reads the catalogue
// (checkCatalogue), so that one that cannot serve is said before the window
// appears. Undone (translators, notifier) when
// it goes.
class ProgramSetup
{
public:
    ProgramSetup();
    ~ProgramSetup();
    ProgramSetup(const ProgramSetup &) = delete;
    ProgramSetup &operator=(const ProgramSetup &) = delete;

private:
    std::unique_ptr<WidgetNotifier> m_notifier;
    QTranslator m_toolkitTranslator;
    QTranslator m_translator;
};

// Moves the window to the middle of the screen's available area, wholly on it.
void placeMainWindow(QWidget *window);

} // namespace startup
