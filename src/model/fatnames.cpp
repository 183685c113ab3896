/*
 * Turns file names into case-blind keys and finds the first clash by looking each name's key up in
 * a hash of the names already passed.
 */
#include "model/fatnames.h"

#include <QChar>
#include <QHash>

namespace fatnames {

QString key(const QString &name)
{
    QList<uint> chars = name.toUcs4();
    for (uint &c : chars)
        c = QChar::toCaseFolded(QChar::toUpper(char32_t(c)));
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
}

std::optional<std::pair<QString, QString>> firstClash(const QStringList &names)
{
    QHash<QString, QString> seen;
    for (const QString &name : names) {
        const QString k = key(name);
        const auto known = seen.constFind(k);
        if (known != seen.constEnd())
            return std::make_pair(*known, name);
        // Stored only after the lookup, so a name never clashes with itself.
        seen.insert(k, name);
    }
    return std::nullopt;
}

} // namespace fatnames
