/*
 * Provides the frame and the shared input checks of a general settings window: a list of entries,
 * a stack of pages beside it, and the two buttons below. The constructor only creates these parts;
 * nothing is laid out and no button works until buildFrameLayout has run. Entries and pages are
 * paired by position, so both must be added in the same order. The checks inform the user
 * themselves, and their caller only has to stop on false.
 */
#include "general/generalconfig.h"

#include "general/generallog.h"
#include "items/wheelfocus.h"
#include "model/addressrules.h"
#include "model/notifier.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

GeneralConfig::GeneralConfig(QWidget *parent, Panel_S *panel)
    : QWidget(parent)
{
    setWindowTitle(tr("General configure"));
    wheelfocus::install(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/general_setting.png")));
    // Sets the complete flags: Qt::Window keeps this a window of its own even with a parent, and
    // no maximize button is asked for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The panel is copied, so later changes to the caller's object do not arrive here. Without
    // one, both records keep their default panel.
    if (panel) {
        m_panel = *panel;
        m_setting.onekey.panel = *panel;
    }
    m_pageList = new QListWidget(this);
    m_pageList->setViewMode(QListView::IconMode);
    m_pageList->setIconSize(QSize(50, 50));
    m_pageList->setMovement(QListView::Static);
    m_pageList->setMaximumWidth(150);
    m_pageList->setSpacing(15);
    // Longer row texts (German) wrap under the icon instead of being cut.
    m_pageList->setWordWrap(true);
    m_pageList->setStyleSheet(QStringLiteral(
        "QListWidget::item{height:25px}QListWidget{margin:0px;border:2px groove gray;"
        "border-radius:10px;padding:2px 4px;background-color: qlineargradient(spread:pad, "
        "x1:0, y1:0, x2:1, y2:0, stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, "
        "255));}"));
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setMinimumWidth(600);
    // Created without a parent, so these two belong to nobody until the layout is set.
    m_okButton = new QPushButton(tr("Ok"));
    m_cancelButton = new QPushButton(tr("Cancel"));
}

GeneralConfig::~GeneralConfig()
{
    // The buttons belong to the window once a layout placed them.
    if (!m_okButton->parent())
        delete m_okButton;
    if (!m_cancelButton->parent())
        delete m_cancelButton;
}

void GeneralConfig::importParameter(General_S para)
{
    Q_UNUSED(para);
}

void GeneralConfig::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // current is null when the list loses its current item; the previous item then decides the
    // page.
    QListWidgetItem *item = current ? current : previous;
    const int row = item ? m_pageList->row(item) : -1;
    // An entry without a page at its row leaves the shown page as it is.
    if (row >= 0 && row < m_pageStack->count())
        m_pageStack->setCurrentIndex(row);
}

void GeneralConfig::sSaveAndQuit() {}
void GeneralConfig::sSetTimePageHidden(bool) {}
void GeneralConfig::sChangeTimeswitchEnable(int) {}

void GeneralConfig::catalogueBgChanged(QString image)
{
    m_setting.general.general_485.catalogue_page.pageBg = image;
    qCDebug(lcGeneral) << "m_setting.general.general_485.catalogue_page.pageBg 3" << image;
}

void GeneralConfig::catalogueIconChanged(CataloguePage_Icon) {}

void GeneralConfig::createPageList() {}

void GeneralConfig::addPageEntry(const QString &text, const QString &icon)
{
    // Passing the list appends the item at once, so the order of the calls gives the row that
    // changePage uses.
    auto *item = new QListWidgetItem(m_pageList);
    item->setText(text);
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setIcon(QIcon(icon));
    item->setSizeHint(QSize(100, 80));
}

bool GeneralConfig::checkPassword(const QString &password)
{
    // Anchoring makes the whole text count: "0042" passes, "42" and "12345" do not. The static
    // pattern is built only once.
    static const QRegularExpression fourDigits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9][0-9][0-9][0-9]")));
    if (fourDigits.match(password).hasMatch())
        return true;
    notifier().information(this, tr("Password format error"),
                           tr("Password format must be consisted of four number!"));
    return false;
}

bool GeneralConfig::checkGroupAddr(const QString &address)
{
    // A blank address is accepted without a message, so the field may be left empty.
    if (address.isEmpty()) {
        qCDebug(lcGeneral) << "blank";
        return true;
    }
    if (!addressrules::matchesKnxGroupAddress(address)) {
        notifier().information(
            this, tr("Group address format error"),
            tr("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0)."));
        return false;
    }
    // Tested apart from the pattern, so that this address gets its own message.
    if (address == QLatin1String("0/0/0")) {
        notifier().information(this, tr("Group address setting error"),
                               tr("Group address can not be set (0/0/0)."));
        return false;
    }
    return true;
}

// Call it once, as a second run would connect the buttons again and save twice for one click.
void GeneralConfig::buildFrameLayout()
{
    auto *top = new QHBoxLayout;
    top->addWidget(m_pageList);
    top->addWidget(m_pageStack, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *main = new QVBoxLayout;
    main->addLayout(top);
    main->addStretch(1);
    main->addSpacing(12);
    main->addLayout(buttons);
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Setting the layout makes the window the parent of both buttons, after which the destructor
    // leaves them to Qt.
    setLayout(main);
    connect(m_okButton, &QPushButton::clicked, this, &GeneralConfig::sSaveAndQuit);
    // Cancel goes straight to close and does not pass through sSaveAndQuit.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}
