/*
 * Lets the user pick a picture, either from the built-in images of a kind or from a folder, and
 * works out the state pictures that belong to it from its name. Both sources fill the grid through
 * eDisplayFiles; the grid hands back a bare file name, and sImageShow turns it into full paths in
 * m_paths and shows the previews. The combo box decides which folder that name belongs to: index 0
 * is the built-in set, anything else m_currentPath. OK checks the paths in m_paths and sends out
 * the chosen one.
 */
#include "app/iconbtnseldialog.h"
#include "ui_iconbtnseldialog.h"

#include "items/windowplacement.h"
#include "model/imagecache.h"
#include "model/notifier.h"
#include "model/panelparameter.h"
#include "model/savedimages.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// Catalogue word under which the kind's built-in images are kept; empty for kinds without.
QString kindWord(int kind)
{
    switch (kind) {
    case IconBtnSelDialog::KindSwitch: return QStringLiteral("switch");
    case IconBtnSelDialog::KindDimming: return QStringLiteral("dimming");
    case IconBtnSelDialog::KindCurtain: return QStringLiteral("curtain");
    case IconBtnSelDialog::KindScene: return QStringLiteral("scene");
    case IconBtnSelDialog::KindCustom: return QStringLiteral("custom");
    case IconBtnSelDialog::KindOnekey: return QStringLiteral("onekey");
    case IconBtnSelDialog::KindOnekeyBg: return QStringLiteral("onekeyBg");
    case IconBtnSelDialog::KindMainBg: return QStringLiteral("mainBg");
    case IconBtnSelDialog::KindCatalogueIcon: return QStringLiteral("catalogueIcon");
    default: return QString();
    }
}

// The one built-in image of a curtain sub-button kind.
QString fixedImage(int kind)
{
    switch (kind) {
    case IconBtnSelDialog::KindCurtainBack:
        return QStringLiteral(":/images/3.5_inch/curtain_back/back.png");
    case IconBtnSelDialog::KindCurtainOpen: return QStringLiteral(":/images/3.5_inch/curtain/o_0.png");
    case IconBtnSelDialog::KindCurtainStop: return QStringLiteral(":/images/3.5_inch/curtain/s_0.png");
    case IconBtnSelDialog::KindCurtainClose:
        return QStringLiteral(":/images/3.5_inch/curtain/c_0.png");
    default: return QString();
    }
}

// These kinds have exactly one state picture besides the chosen one. KindCurtain has three and is
// handled apart wherever this is asked, so a new kind with twins needs a look at usedColumns,
// sImageShow, twinRule and on_btn_ok_clicked.
bool hasSecondState(int kind)
{
    return kind == IconBtnSelDialog::KindSwitch || kind == IconBtnSelDialog::KindDimming
        || kind == IconBtnSelDialog::KindScene || kind == IconBtnSelDialog::KindOnekey;
}


// Sides of the squares the grid's icons and the previews are scaled into.
constexpr int GridIconSide = 50;
constexpr int PreviewSide = 64;

// A grid icon: a built-in image's from its thumbnail, a file's decoded at the icon's size.
QPixmap gridIcon(const QString &path)
{
    return ImageCache::thumbnail(path, GridIconSide);
}

} // namespace

void MyIconListWidget::sShowIconFiles(QStringList files)
{
    clear();
    setViewMode(QListView::IconMode);
    setIconSize(QSize(GridIconSide, GridIconSide));
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSpacing(5);
    for (const QString &path : files) {
        const QPixmap pixmap = gridIcon(path);
        // The item shows only the file name, and this text is what sImageShow later receives:
        // "/a/b/0.png" gives "0.png". A path without a slash is kept whole, since lastIndexOf
        // returns -1.
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        QIcon icon;
        // A picture that could not be loaded keeps its entry, with its name and no icon.
        if (!pixmap.isNull())
            icon = QIcon(pixmap);
        auto *item = new QListWidgetItem(icon, name);
        item->setSizeHint(QSize(100, 80));
        addItem(item);
    }
}

IconBtnSelDialog::IconBtnSelDialog(QWidget *parent, int kind, Panel_S &panel)
    : QDialog(parent), ui(new Ui::IconBtnSelDialog), m_kind(kind), m_panel(panel)
{
    // setupUi connects the on_object_signal slots by object name, so renaming a widget in the form
    // cuts off its handler here.
    ui->setupUi(this);
    setWindowTitle(tr("Icon select dialog"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/icon_select.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_model = new QFileSystemModel(this);
    // The tree offers folders only; the pictures in the clicked one are listed separately through
    // m_dir.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QString());
    ui->tree_view_dir->setModel(m_model);
    // Columns 1 to 3 hold size, type and modification date, which leaves just the folder name.
    for (int column = 1; column <= 3; ++column)
        ui->tree_view_dir->hideColumn(column);
    ui->tree_view_dir->hide();

    setupColumns();
    // The list has to be filled, and the grid connected, before eDisplayFiles is emitted below;
    // otherwise the dialog would open with an empty grid.
    fillBuiltinList();

    connect(this, &IconBtnSelDialog::eDisplayFiles, ui->list_widget_icon,
            &MyIconListWidget::sShowIconFiles);
    connect(ui->list_widget_icon, &QListWidget::currentTextChanged, this,
            &IconBtnSelDialog::sImageShow);
    emit eDisplayFiles(m_builtin);

    m_nameFilters << QStringLiteral("*.png");
    m_dir = new QDir;
    // The fixed size constraint makes the dialog follow its size hint, so it grows and shrinks as
    // the folder tree is shown and hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

IconBtnSelDialog::~IconBtnSelDialog()
{
    // A QDir is not a QObject, so no parent deletes it.
    delete m_dir;
    delete ui;
}

int IconBtnSelDialog::usedColumns() const
{
    if (m_kind == KindCurtain)
        return 4;
    return hasSecondState(m_kind) ? 2 : 1;
}

void IconBtnSelDialog::setupColumns()
{
    QStringList captions;
    switch (m_kind) {
    case KindSwitch:
    case KindDimming:
        captions << tr("on") << tr("off");
        break;
    case KindCurtain:
        // The order follows m_paths: second is the open picture, third close and fourth stop.
        captions << tr("icon") << tr("open") << tr("close") << tr("stop");
        break;
    case KindScene:
    case KindOnekey:
        captions << tr("active") << tr("disactive");
        break;
    case KindOnekeyBg:
    case KindMainBg:
        captions << tr("background");
        break;
    case KindCustom:
    case KindCurtainBack:
    case KindCurtainOpen:
    case KindCurtainStop:
    case KindCurtainClose:
    case KindCatalogueIcon:
        captions << tr("icon");
        break;
    default:
        break;
    }
    QLabel *icons[] = {ui->label_icon_first, ui->label_icon_second, ui->label_icon_third,
                       ui->label_icon_forth};
    QLabel *texts[] = {ui->label_text_first, ui->label_text_second, ui->label_text_third,
                       ui->label_text_forth};
    const int used = usedColumns();
    for (int i = 0; i < 4; ++i) {
        icons[i]->setVisible(i < used);
        texts[i]->setVisible(i < used);
        // Kinds without captions keep the text from the form.
        if (i < captions.size())
            texts[i]->setText(captions.at(i));
    }
}

void IconBtnSelDialog::fillBuiltinList()
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    const QString word = kindWord(m_kind);
    if (!word.isEmpty()) {
        const int count = catalogue->getImageCount(word);
        // Catalogue icons are numbered from 1, the other words from 0: with a count of 3 the loop
        // takes 1 to 3 or 0 to 2.
        const int first = m_kind == KindCatalogueIcon ? 1 : 0;
        for (int n = first; n < first + count; ++n)
            m_builtin << catalogue->getImagePath(word, n);
    } else if (m_kind >= KindCurtainBack && m_kind <= KindCurtainClose) {
        // The curtain sub-button kinds have one fixed image each, offered for the 320 x 240 panel
        // only; at other sizes the built-in list stays empty. The range test above relies on these
        // kinds having consecutive values.
        if (m_panel.panel_size == QSize(320, 240))
            m_builtin << fixedImage(m_kind);
    }
}

void IconBtnSelDialog::on_combobox_sel_currentIndexChanged(int index)
{
    if (index == 0) {
        ui->tree_view_dir->hide();
        emit eDisplayFiles(m_builtin);
    } else {
        ui->tree_view_dir->show();
        // The grid stays empty until a folder is clicked.
        ui->list_widget_icon->clear();
    }
    // Grown or shrunk with the folder tree: centred again, wholly on the screen.
    windowplacement::centre(this, parentWidget());
}

void IconBtnSelDialog::on_tree_view_dir_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Stored before the grid is filled, because sImageShow puts this folder in front of the
    // selected name.
    m_currentPath = m_model->filePath(index);
    m_dir->setPath(m_currentPath);
    // Without QDir::CaseSensitive the name filter ignores case, so "A.PNG" is listed too.
    const QStringList names =
        m_dir->entryList(m_nameFilters, QDir::Files, QDir::Unsorted | QDir::IgnoreCase);
    m_folderImages.clear();
    for (const QString &name : names)
        m_folderImages << m_currentPath + QLatin1Char('/') + name;
    emit eDisplayFiles(m_folderImages);
}

void IconBtnSelDialog::showPreview(QLabel *label, const QString &path)
{
    label->setPixmap(ImageCache::thumbnail(path, PreviewSide));
}

void IconBtnSelDialog::sImageShow(QString name)
{
    // A cleared grid has no current item; the last choice stays.
    if (name.isEmpty())
        return;

    // The folder in which the bare name is looked up. It stays empty for the built-in back image,
    // whose full path is set directly.
    QString dir;
    if (ui->combobox_sel->currentIndex() != 0) {
        dir = m_currentPath;
    } else if (m_kind == KindCurtainBack) {
        m_paths.first = fixedImage(KindCurtainBack);
    } else if (m_kind >= KindCurtainOpen && m_kind <= KindCurtainClose) {
        dir = QStringLiteral(":/images/3.5_inch/curtain");
    } else if (!kindWord(m_kind).isEmpty()) {
        dir = PanelParameter::getInstance()->getImageDir(kindWord(m_kind));
    } else {
        // A kind with no built-in images leaves the paths and previews as they were.
        return;
    }
    // With the fixed back image base is only "/", so the path set above must not be overwritten.
    const bool fixedBack = ui->combobox_sel->currentIndex() == 0 && m_kind == KindCurtainBack;
    const QString base = dir + QLatin1Char('/');

    if (!fixedBack)
        m_paths.first = base + name;
    if (hasSecondState(m_kind)) {
        m_paths.second = savedimages::stateImageOf(base + name);
    } else if (m_kind == KindCurtain) {
        // For "0.png" these are "o_0.png" and "c_0.png" in the same folder; the stop picture's
        // name comes from stateImageOf, as the second state does for the two-state kinds.
        m_paths.second = base + QStringLiteral("o_") + name;
        m_paths.third = base + QStringLiteral("c_") + name;
        m_paths.fourth = savedimages::stateImageOf(base + name);
    }

    showPreview(ui->label_icon_first, m_paths.first);
    const int used = usedColumns();
    if (used >= 2)
        showPreview(ui->label_icon_second, m_paths.second);
    if (used >= 4) {
        showPreview(ui->label_icon_third, m_paths.third);
        showPreview(ui->label_icon_forth, m_paths.fourth);
    }
}

QString IconBtnSelDialog::twinRule() const
{
    const auto name = [](const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); };
    QString rule;   // %1 the state picture, %2 the chosen one
    switch (m_kind) {
    case KindSwitch:
        rule = tr("A switch picture needs its off-state picture %1 beside %2: %2 shows the switch on, %1 "
                  "shows it off.");
        break;
    case KindDimming:
        rule = tr("A dimmer picture needs its off-state picture %1 beside %2: %2 shows the light on, %1 "
                  "shows it off.");
        break;
    case KindScene:
        rule = tr("A scene picture needs its inactive-state picture %1 beside %2: %2 shows the scene active, "
                  "%1 inactive.");
        break;
    case KindOnekey:
        rule = tr("A one-key scene button picture needs its inactive-state picture %1 beside %2: %2 shows "
                  "the button active, %1 inactive.");
        break;
    case KindCurtain:
        // Returns on its own because %1 is the chosen picture here, while the shared return below
        // puts the state picture first.
        return tr("A curtain picture needs the pictures of its buttons beside %1: %2 for open, %3 for close "
                  "and %4 for stop.")
            .arg(name(m_paths.first), name(m_paths.second), name(m_paths.third), name(m_paths.fourth));
    default:
        return QString();
    }
    // Both names go in with one call, so a "%2" inside the first file name is not taken for a
    // placeholder.
    return rule.arg(name(m_paths.second), name(m_paths.first));
}

void IconBtnSelDialog::on_btn_ok_clicked()
{
    if (m_paths.first.isEmpty()) {
        notifier().information(this, tr("Image Empty"), tr("Image is empty!"));
        return;
    }
    // An empty text means the picture can be used. The chosen one is checked first, since the
    // names of the others derive from it.
    const QString problem = ImageCache::problem(m_paths.first);
    if (!problem.isEmpty()) {
        notifier().information(this, tr("Picture not taken"), problem);
        return;
    }
    QStringList twins;
    if (hasSecondState(m_kind) || m_kind == KindCurtain)
        twins << m_paths.second;
    if (m_kind == KindCurtain)
        twins << m_paths.third << m_paths.fourth;
    // The state pictures follow from the chosen one's name: what to put
    // where, then what is not there and why one that is there is refused.
    QStringList absent;
    QStringList refused;
    // The loop goes through all twins before anything is reported, so one message names everything
    // that has to be put right.
    for (const QString &twin : std::as_const(twins)) {
        const QString why = ImageCache::problem(twin);
        if (why.isEmpty())
            continue;
        const QFileInfo file(twin);
        // exists() follows links and is false for a dangling one; isSymLink() keeps such a file
        // among the refused instead of calling it absent.
        if (file.exists() || file.isSymLink())
            refused << why;
        else
            absent << file.fileName();
    }
    if (!absent.isEmpty() || !refused.isEmpty()) {
        QStringList text{twinRule()};
        if (!absent.isEmpty())
            text << tr("Not in the folder %1: %2")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_paths.first).path()),
                             absent.join(QStringLiteral(", ")));
        text << refused;
        notifier().information(this, tr("Picture not taken"), text.join(QStringLiteral("\n\n")));
        return;
    }
    // Only the chosen path is sent, and directly connected receivers run before the dialog closes.
    emit eSaveImage(m_paths.first);
    accept();
}

void IconBtnSelDialog::on_btn_cancel_clicked()
{
    reject();
}
