/*
 * Collects the project's pictures that cannot be read and turns the list into one text for the
 * user. A short-lived Finder gathers the entries: run walks the pages and their controls, settings
 * looks at the general settings, and both append to the same list. Whether a picture counts as
 * missing is asked of placeholder::readable, with the size it is scaled to or an empty size for
 * its own; a state twin is judged by ImageCache::imageSize alone. message only formats a finished
 * list and opens no picture.
 */
#include "items/missingpictures.h"

#include "items/placeholder.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/savedimages.h"

#include <QCoreApplication>
#include <QStringList>
#include <QDir>

namespace missingpictures {

namespace {

// An empty path names nothing, and one that starts with ':' is a Qt resource built into the
// program, so neither can get lost on disk.
bool isFile(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char(':'));
}

// Serves one search and keeps references to the caller's records, so it must not outlive them.
// find makes it as a local or a temporary, which ends before the arguments do, a default
// withoutStateImage included.
class Finder
{
    // Gives tr to a class that is no QObject. Translations are looked up under the context
    // MissingPictures, so another name here would lose them.
    Q_DECLARE_TR_FUNCTIONS(MissingPictures)

public:
    Finder(const Page_S &pages, const QStringList &withoutStateImage)
        : m_pages(pages), m_withoutStateImage(withoutStateImage)
    {
    }

    QList<Missing> run()
    {
        // The lists are scanned once per page, matching page_num against page_number; a control
        // whose page_num belongs to no page is not looked at.
        for (const PageName_S &page : m_pages.page_l) {
            m_page = &page;
            const QString twin = tr("off-state picture");
            for (const SwitchData_S &s : m_pages.switch_l) {
                if (s.page_num == page.page_number)
                    control(tr("switch"), s.node.name, s.node.image, itemSize(), twin);
            }
            for (const DimmingData_S &d : m_pages.dimming_l) {
                if (d.page_num == page.page_number)
                    control(tr("dimming"), d.node.name, d.node.image, itemSize(), twin);
            }
            for (const CurtainData_S &c : m_pages.curtain_l) {
                if (c.page_num == page.page_number)
                    curtain(c.node);
            }
            for (const SceneData_S &s : m_pages.scene_l) {
                if (s.page_num == page.page_number)
                    control(tr("scene"), s.node.name, s.node.image, itemSize(), tr("inactive-state picture"));
            }
            // A custom control shows its picture at its own size and has no twin.
            for (const CustomizeData_S &c : m_pages.custom_l) {
                if (c.page_num == page.page_number)
                    control(tr("customize"), c.node.name, c.node.image, QSize(), QString());
            }
        }
        return m_found;
    }

    // Appends to what run has found and returns everything together. The entries get page number 0
    // from the static record none, and setting and message tell them from the controls' entries by
    // that 0.
    QList<Missing> settings(const General_S &general)
    {
        static const PageName_S none{0, QString(), 0};
        m_page = &none;
        const QString kind = tr("General settings");
        const PanelParameter *catalogue = PanelParameter::getInstance();
        const QSize panel = catalogue->getPanelSize();
        setting(kind, tr("page background"), general.general.general_backgound, catalogue->getDefaultMainBg(), panel);
        setting(kind, tr("one-key scene background"), general.onekey.onekey_backgound,
                catalogue->getDefaultOnekeyBg(), panel);
        setting(kind, tr("one-key scene icon"), general.onekey.icon, catalogue->getDefaultOnekeyIcon(), QSize());
        const CataloguePage_485 &page = general.general.general_485.catalogue_page;
        setting(kind, tr("catalogue page background"), page.pageBg, catalogue->getDefaultOnekeyBg(), panel);
        for (int k = 0; k < page.icon_l.size(); ++k)
            setting(kind, tr("catalogue page, icon of page %1").arg(k), page.icon_l.at(k),
                    catalogue->getDefaultCatalogueIcon(), QSize());
        return m_found;
    }

private:
    // A picture of the user's: the catalogue's default is none.
    void setting(const QString &kind, const QString &part, const QString &path, const QString &standIn,
                 const QSize &target)
    {
        // Each file once: the catalogue's buttons may share one.
        if (!isFile(path) || path == standIn || placeholder::readable(path, target))
            return;
        // Only entries of page 0 are compared, so a file already reported for a control is listed
        // again for the settings. Two catalogue buttons with the same lost icon give one entry,
        // under the first button's part.
        for (const Missing &m : std::as_const(m_found)) {
            if (m.page == 0 && m.file == path)
                return;
        }
        add(kind, QString(), part, path);
    }

    // The size the page's controls scale their pictures into.
    static QSize itemSize() { return PanelParameter::getInstance()->getItemSize(); }

    // m_page is dereferenced unchecked, so it must point to a page first; run and settings both
    // see to that.
    void add(const QString &kind, const QString &name, const QString &part, const QString &file)
    {
        m_found.append({m_page->page_number, m_page->page_name, kind, name, part, file});
    }

    // The control's picture as its item shows it; with twinRole, the twin
    // of a picture that is there.
    void control(const QString &kind, const QString &name, const QString &path, const QSize &target,
                 const QString &twinRole)
    {
        if (!isFile(path))
            return;
        // A picture that cannot be read ends the check here: its twin is not looked for, so the
        // control gives one entry and not two.
        if (!placeholder::readable(path, target)) {
            add(kind, name, QString(), path);
            return;
        }
        if (twinRole.isEmpty() || m_withoutStateImage.contains(path))
            return;
        // An empty twinRole means no twin is expected. Otherwise the twin's path is derived from
        // the picture's, and an invalid size counts as missing.
        const QString twin = savedimages::stateImageOf(path);
        if (!ImageCache::imageSize(twin).isValid())
            add(kind, name, twinRole, twin);
    }

    // The curtain on its page and its buttons on the curtain's page, each at
    // its own picture's size.
    void curtain(const Curtain_S &c)
    {
        const QString kind = tr("curtain");
        // The empty role keeps control from looking for a twin of the curtain's picture.
        control(kind, c.main.name, c.main.image, itemSize(), QString());
        // Pointers into c, so no node is copied. The buttons are reported under the curtain's
        // name, with the role telling them apart.
        const std::pair<const CurtainNode_S *, QString> buttons[] = {{&c.part.open, tr("open button")},
                                                                     {&c.part.close, tr("close button")},
                                                                     {&c.part.stop, tr("stop button")},
                                                                     {&c.part.back, tr("back button")}};
        for (const auto &[node, role] : buttons) {
            if (isFile(node->image) && !placeholder::readable(node->image, QSize()))
                add(kind, c.main.name, role, node->image);
        }
    }

public:
    // A member so that its texts are translated in the same context as the entries.
    static QString message(const QList<Missing> &missing);

private:
    const Page_S &m_pages;
    const QStringList &m_withoutStateImage;
    const PageName_S *m_page = nullptr;
    QList<Missing> m_found;
};

// Lines named before the rest is counted.
constexpr int ListedAtMost = 20;

QString Finder::message(const QList<Missing> &missing)
{
    if (missing.isEmpty())
        return QString();
    QStringList lines;
    // mid returns the whole list when it is shorter than ListedAtMost. With 25 entries, 20 are
    // named and the last line says that 5 more follow.
    for (const Missing &m : missing.mid(0, ListedAtMost)) {
        const QString file = QDir::toNativeSeparators(m.file);
        // Pages are counted from 0, as their first names ("page 0") and the
        // catalogue page's buttons ("Page 0") count them.
        const QString number = QString::number(m.page - 1);
        QString line;
        // Settings entries have no page, so number is left out of their line. For a control on
        // page_number 1 it is "0".
        if (m.page == 0) {
            // arg with several strings fills all the places in one pass, so a "%1" inside a file
            // or control name stays as it is. Chained calls of arg would replace it.
            line = tr("%1, %2: %3").arg(m.kind, m.part, file);
        } else if (m.pageName.isEmpty()) {
            line = m.part.isEmpty() ? tr("Page %1, %2 \"%3\": %4").arg(number, m.kind, m.control, file)
                                    : tr("Page %1, %2 \"%3\", %4: %5")
                                          .arg(number, m.kind, m.control, m.part, file);
        } else {
            line = m.part.isEmpty() ? tr("Page %1 (%2), %3 \"%4\": %5")
                                          .arg(number, m.pageName, m.kind, m.control, file)
                                    : tr("Page %1 (%2), %3 \"%4\", %5: %6")
                                          .arg(number, m.pageName, m.kind, m.control, m.part, file);
        }
        lines << line;
    }
    if (missing.size() > ListedAtMost)
        lines << tr("... and %1 more.").arg(missing.size() - ListedAtMost);
    return tr("These pictures of the project are missing or cannot be read. A control, background "
              "or icon whose picture is missing shows its default picture in a dashed red frame; the "
              "project keeps the picture's name until you choose another picture in its settings. Put "
              "the files back, or choose other pictures:")
           + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

} // namespace

QList<Missing> find(const Page_S &pages, const QStringList &withoutStateImage)
{
    return Finder(pages, withoutStateImage).run();
}

QList<Missing> find(const Page_S &pages, const General_S &general, const QStringList &withoutStateImage)
{
    // The list returned by run is dropped because the entries stay in the finder, and settings
    // returns them with its own. Calling run first puts the controls before the settings.
    Finder finder(pages, withoutStateImage);
    finder.run();
    return finder.settings(general);
}

QString message(const QList<Missing> &missing)
{
    return Finder::message(missing);
}

} // namespace missingpictures
