/*
 * Treats the picture paths inside a record as a list of pointers to its strings, so that the same
 * loops can compare, copy and rewrite them for different kinds of record. The order of that list
 * matters: adoption pairs live and saved fields by position, and copyPictures() names its
 * subfolders by it. A Matcher finds the saved counterpart of each gathered control by kind and
 * running number, then leaves the fields to adopt().
 */
#include "model/savedimages.h"

#include "model/regularfile.h"
#include "model/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace savedimages {

namespace {

// Overload resolution prefers the plain functions below for the kinds that have pictures; other
// records land here, and loops over their empty list do nothing.
template<typename Record>
QList<QString *> fieldsOf(Record &)
{
    return {};
}
QList<QString *> fieldsOf(Switch_S &r) { return {&r.image}; }
QList<QString *> fieldsOf(Dimming_S &r) { return {&r.image}; }
QList<QString *> fieldsOf(Scene_S &r) { return {&r.image}; }
QList<QString *> fieldsOf(Customize_S &r) { return {&r.image}; }
// The position of a field becomes its subfolder name in copyPictures(): 0 for main, then 1 to 4
// for open, close, stop and back.
QList<QString *> fieldsOf(Curtain_S &r)
{
    return {&r.main.image, &r.part.open.image, &r.part.close.image, &r.part.stop.image, &r.part.back.image};
}

// Pairs the fields of the two lists; false when they differ in length.
bool adoptFields(const QList<QString *> &live, const QList<QString *> &saved)
{
    if (live.size() != saved.size())
        return false;
    bool changed = false;
    for (int i = 0; i < live.size(); ++i) {
        const QString &path = *saved.at(i);
        // A saved path is taken only while its file exists, so a lost picture never replaces the
        // live path.
        if (*live.at(i) != path && namesFile(path)) {
            *live.at(i) = path;
            changed = true;
        }
    }
    return changed;
}

void moveFields(const QList<QString *> &fields, const QString &from, const QString &to)
{
    for (QString *path : fields)
        *path = rebased(*path, from, to);
}

// The saved record at index n of the kind of item type itemType.
std::optional<ControlRecord> savedAt(const Page_S &saved, int itemType, int n)
{
    std::optional<ControlRecord> result;
    // The kind is known only at run time while each list has its own type, so every kind is tried
    // against itemType; an unknown kind or an index outside the list leaves the result empty.
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        const auto &list = saved.*Kind::pageList;
        if (Kind::itemType == itemType && n >= 0 && n < list.size())
            result = ControlRecord(list.at(n).node);
    });
    return result;
}

} // namespace

QList<QString *> imageFields(ControlRecord &record)
{
    return std::visit([](auto &r) { return fieldsOf(r); }, record);
}

// The pointers lead into general itself, so the list must not be used after it is gone.
QList<QString *> imageFields(General_S &general)
{
    CataloguePage_485 &catalogue = general.general.general_485.catalogue_page;
    QList<QString *> fields{&general.general.general_backgound, &general.onekey.onekey_backgound,
                            &general.onekey.icon, &catalogue.pageBg};
    for (QString &icon : catalogue.icon_l)
        fields.append(&icon);
    return fields;
}

bool namesFile(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return false;
    const QFileInfo fi(path);
    return fi.isFile();
}

QString stateImageOf(const QString &path)
{
    // Without a slash the index is -1, so the folder part is empty: "a.png" gives "s_a.png", and
    // "/p/a.png" gives "/p/s_a.png".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.left(slash + 1) + QStringLiteral("s_") + path.mid(slash + 1);
}

bool adopt(ControlRecord &live, const ControlRecord &saved)
{
    if (live.index() != saved.index())
        return false;
    // imageFields() needs a record it may hand out writable pointers into, so a copy stands in for
    // the const one and is only read.
    ControlRecord copy = saved;
    return adoptFields(imageFields(live), imageFields(copy));
}

bool adopt(General_S &live, const General_S &saved)
{
    General_S copy = saved;
    return adoptFields(imageFields(live), imageFields(copy));
}

CopyResult copyPictures(ControlRecord &record, const QString &folder, QString *error)
{
    // Every file first, each picture with its state pictures; the record
    // changes only once all are there.
    QList<QPair<QString *, QString>> moved;
    QStringList written;
    QStringList made;
    // Undoes the work so far: files first, then the folders in reverse order of making, because
    // rmdir takes only empty ones.
    const auto failed = [&](const QString &file, const QString &reason) {
        for (const QString &f : std::as_const(written))
            QFile::remove(f);
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
        if (error)
            *error = file + QStringLiteral(": ") + reason;
        return CopyResult::Failed;
    };
    const auto copy = [&](const QString &source, const QString &target, QString *reason) {
        QFile in;
        if (!regularfile::open(in, source, regularfile::Links::Follow, reason))
            return false;
        const QByteArray data = in.readAll();
        if (in.error() != QFileDevice::NoError) {
            *reason = in.errorString();
            return false;
        }
        if (!safefile::write(target, data, reason))
            return false;
        // Noted only once the write has succeeded, so the undo covers finished copies.
        written << target;
        return true;
    };
    const QList<QString *> fields = imageFields(record);
    for (int field = 0; field < fields.size(); ++field) {
        QString *path = fields.at(field);
        if (!namesFile(*path))
            continue;
        const QFileInfo source(*path);
        const QString target = folder + QLatin1Char('/') + QString::number(field);
        // mkdir makes one level at a time, so folder comes before target, and the parent of folder
        // must exist already. Folders found in place are not noted in made and survive a failure.
        for (const QString &dir : {folder, target}) {
            if (!QFileInfo(dir).isDir()) {
                if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0)
                    return failed(dir, qt_error_string(errno));
                made << dir;
            }
        }
        const QString name = source.fileName();
        QString reason;
        if (!copy(source.filePath(), target + QLatin1Char('/') + name, &reason))
            return failed(source.filePath(), reason);
        // A state picture that doesn't exist is skipped, but one that exists and can't be copied
        // fails the whole call.
        for (const QString &prefix : {QStringLiteral("s_"), QStringLiteral("o_"), QStringLiteral("c_")}) {
            const QString twin = source.path() + QLatin1Char('/') + prefix + name;
            if (QFileInfo(twin).isFile() && !copy(twin, target + QLatin1Char('/') + prefix + name, &reason))
                return failed(twin, reason);
        }
        moved.append({path, target + QLatin1Char('/') + name});
    }
    for (const auto &m : std::as_const(moved))
        *m.first = m.second;
    return moved.isEmpty() ? CopyResult::Unchanged : CopyResult::Copied;
}

QString rebased(const QString &path, const QString &from, const QString &to)
{
    // The closing slash keeps a mere name prefix from matching: with from "/a/b", "/a/b/x.png" is
    // moved while "/a/bc/x.png" stays as it is.
    const QString prefix = from + QLatin1Char('/');
    return path.startsWith(prefix) ? to + QLatin1Char('/') + path.mid(prefix.size()) : path;
}

void moveFolder(Parameter_S &record, const QString &from, const QString &to)
{
    forEachControlKind([&](auto kind) {
        for (auto &entry : record.page_s.*decltype(kind)::pageList)
            moveFields(fieldsOf(entry.node), from, to);
    });
    moveFields(imageFields(record.general_s), from, to);
    // This list holds paths of its own, which would go on naming the old folder if only the
    // picture fields were moved.
    for (QString &path : record.withoutStateImage)
        path = rebased(path, from, to);
}

Matcher::Matcher(const Page_S &gathered, const Page_S &saved)
    : m_saved(saved)
{
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        // Positions can stand for the same control only when both pages hold equally many of a
        // kind; a differing count rules out that kind alone.
        m_matching.insert(Kind::itemType, (gathered.*Kind::pageList).size() == (saved.*Kind::pageList).size());
        m_next.insert(Kind::itemType, 0);
    });
}

// Call this once for every gathered control, in page order: the second call for a kind looks at
// saved index 1. The counter moves on even when nothing is adopted, so that later controls keep
// their places.
bool Matcher::adoptNext(ControlRecord &record)
{
    const int type = controlItemType(record);
    const int n = m_next.value(type, 0);
    m_next.insert(type, n + 1);
    if (!m_matching.value(type, false))
        return false;
    const std::optional<ControlRecord> saved = savedAt(m_saved, type, n);
    return saved && adopt(record, *saved);
}

} // namespace savedimages
