/*
 * Routes user prompts to whichever Notifier is installed, falling back to a quiet one that answers
 * at once without a window. withSuffix() stands apart and only completes file names.
 */
#include "model/notifier.h"

#include "model/modellog.h"

namespace {

// Used until the program installs its widget notifier: traces and declines.
class QuietNotifier : public Notifier
{
public:
    int message(Icon, QObject *, const QString &title, const QString &text, int buttons,
                int defaultButton) override
    {
        qCDebug(lcModel).noquote() << "message:" << title << "-" << text;
        if (defaultButton != NoButton)
            return defaultButton;
        // The least committing button on offer wins: Yes | No answers No, and Ok alone answers Ok.
        // Yes alone matches nothing here and gives NoButton.
        for (int b : {Cancel, No, Ok})
            if (buttons & b)
                return b;
        return NoButton;
    }
    QString saveFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QColor color(QObject *, const QColor &, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    void quit(bool) override {}
    bool openUrl(const QUrl &) override { return false; }
};

QuietNotifier quietNotifier;
Notifier *current = nullptr;

} // namespace

Notifier &notifier()
{
    return current ? *current : quietNotifier;
}

void setNotifier(Notifier *n)
{
    // notifier() dereferences this pointer on later calls, so n must stay alive until another one
    // or nullptr is installed.
    current = n;
}

QString withSuffix(const QString &path, const QString &suffix)
{
    // With suffix "txt", "plan" becomes "plan.txt" while "plan.TXT" stays as it is.
    const QString ending = QLatin1Char('.') + suffix;
    if (path.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    return path + ending;
}
