/*
 * Builds the preview of the quick-navigation screens and keeps the working record in step with it.
 * The constructor makes one scene per screen of the catalogue split, and a single view switches
 * between them; importParameter then puts the buttons on their scenes. Changes of background or
 * icon are written into the record first and signalled afterwards, so a listener that reads the
 * record finds the new value. The arrows' slots move m_currentPageNum and the view together.
 */
#include "general/cataloguewidget.h"

#include "dialogs/imagelabel.h"
#include "general/catalogueui.h"
#include "general/generallog.h"
#include "general/onekeyscene.h"
#include "model/panelparameter.h"

#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

// Image kind of the one-key page backgrounds in the icon selection.
constexpr int OnekeyBackgroundKind = 6;

} // namespace

catalogueWidget::catalogueWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent)
    , m_panel(panel)
{
    const PanelParameter *catalogue = PanelParameter::getInstance();
    // Has to come first: the number of capacities decides how many scenes are made and whether
    // there is paging.
    readSplit();
    setMouseTracking(true);

    m_view = new QGraphicsView(this);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QSize size = m_panel.panel_size;
    const bool paging = m_capacities.size() > 1;
    for (int k = 0; k < m_capacities.size(); ++k) {
        auto *screen = new OnekeyScene(this, m_panel);
        screen->setSceneRect(0, 0, size.width(), size.height());
        screen->setBackground(catalogue->getDefaultOnekeyBg());
        if (paging)
            screen->showPageArrows(true);
        m_screens.append(screen);
    }

    m_zoom = getScale(m_panel);
    // The scenes keep panel coordinates and only the view shrinks them. A panel of 800 x 480 has
    // zoom 2, so the view is 402 x 242 pixels and scales by 0.5.
    m_view->setFixedSize(int(size.width() / m_zoom + 2), int(size.height() / m_zoom + 2));
    m_view->scale(1 / m_zoom, 1 / m_zoom);
    showScreen(0);

    m_caption = new QLabel(tr("background"), this);
    m_chooser = new ImageLabel(this, catalogue->getOnekeyBgDir(), OnekeyBackgroundKind, m_panel);
    m_chooser->setStandIn(catalogue->getDefaultOnekeyBg());
    m_chooser->setImage(catalogue->getDefaultOnekeyBg());

    m_group = new QGroupBox(tr("intelligent scene setting"), this);
    m_group->setMinimumWidth(220);
    auto *form = new QFormLayout(m_group);
    form->addRow(m_caption, m_chooser);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(m_group, 1, 0, 1, 2, Qt::AlignCenter);

    loadDefaultPositions();

    // Connected after the default image is set, so that first image cannot arrive here as a user's
    // change.
    connect(m_chooser, &ImageLabel::eImageChange, this, &catalogueWidget::sChangeBackground);
    if (paging) {
        for (OnekeyScene *screen : std::as_const(m_screens)) {
            connect(screen, &OnekeyScene::pageFormer, this, &catalogueWidget::sPageFormer);
            connect(screen, &OnekeyScene::pageNext, this, &catalogueWidget::sPageNext);
        }
    }
}

catalogueWidget::~catalogueWidget() = default;

// "2/6/4" gives the capacities 6 and 4. "2/6" lacks a count and falls back to one screen, as does
// a first part that is not a number, since toInt then gives 0. The list is therefore never empty.
// A later part that is not a number becomes a screen with capacity 0, which getPageIndex passes
// over.
void catalogueWidget::readSplit()
{
    m_split = PanelParameter::getInstance()->getCataloguePageSplit().split(QLatin1Char('/'));
    const int screens = m_split.value(0).toInt();
    m_capacities.clear();
    if (screens < 1 || m_split.size() < screens + 1) {
        qCDebug(lcGeneral) << "catalogue split" << m_split << "unusable: one screen";
        m_capacities.append(CatalogueButtonCount);
        return;
    }
    for (int k = 1; k <= screens; ++k)
        m_capacities.append(m_split.at(k).toInt());
}

double catalogueWidget::getScale(const Panel_S &panel)
{
    const int longer = std::max(panel.panel_size.width(), panel.panel_size.height());
    // Dividing by 400.0 keeps the fraction: a longer side of 480 gives 1.2, and 400 or less gives
    // 1.
    return longer > 400 ? longer / 400.0 : 1.0;
}

// Adds up the capacities until they cover n. With 6 and 4, n = 6 is on screen 0, n = 7 on screen
// 1, and n = 11 runs out of the loop and gives 0. The result is always a valid index into
// m_screens, which has one scene per capacity.
int catalogueWidget::getPageIndex(int n) const
{
    int sum = 0;
    for (int k = 0; k < m_capacities.size(); ++k) {
        sum += m_capacities.at(k);
        if (n - sum <= 0)
            return k;
    }
    return 0;
}

void catalogueWidget::loadDefaultPositions()
{
    CataloguePage_485 &page = parameter.general.general_485.catalogue_page;
    page.icon_pos_l = PanelParameter::getInstance()->getCataloguePositions();
    padCataloguePage(page);
}

OnekeyScene *catalogueWidget::shownScreen() const
{
    return qobject_cast<OnekeyScene *>(m_view->scene());
}

void catalogueWidget::showScreen(int index)
{
    // An index without a screen yields nullptr here, and the view keeps the scene it has.
    if (OnekeyScene *screen = m_screens.value(index))
        m_view->setScene(screen);
}

void catalogueWidget::importParameter(GeneralCommon_S general)
{
    qCDebug(lcGeneral) << "catalogueWidget::importParameter";
    // Deleting an item also takes it out of its scene, so a repeated import does not pile up
    // buttons.
    qDeleteAll(m_buttons);
    m_buttons.clear();

    parameter.general = general;
    CataloguePage_485 &page = parameter.general.general_485.catalogue_page;
    padCataloguePage(page, QString(), PanelParameter::getInstance()->getCataloguePositions());

    for (OnekeyScene *screen : std::as_const(m_screens))
        screen->setBackground(page.pageBg);
    m_currentPageNum = 0;
    showScreen(0);
    m_chooser->setImage(page.pageBg);

    // A page count of 14 builds ten buttons, a negative one none.
    const int count = std::clamp(general.page_num, 0, CatalogueButtonCount);
    for (int i = 0; i < count; ++i) {
        // The caption is also the key: mSetParam gets the whole page and picks its entry by this
        // text.
        auto *button = new CatalogueUi(m_panel, tr("Page %1").arg(i));
        button->mSetParam(page);
        connect(button, &CatalogueUi::eIconChanged, this, &catalogueWidget::sCatalogueIconChanged);
        // getPageIndex counts from 1, hence i + 1: with capacities 6 and 4, button 6 asks for 7
        // and lands on screen 1. The scene owns the button from here on; m_buttons only refers to
        // it.
        m_screens.at(getPageIndex(i + 1))->addItem(button);
        m_buttons.append(button);
    }
    qCDebug(lcGeneral) << "catalogueWidget::importParameter end";
}

void catalogueWidget::sChangeBackground(QString image)
{
    for (OnekeyScene *screen : std::as_const(m_screens))
        screen->setBackground(image);
    showScreen(m_currentPageNum);
    parameter.general.general_485.catalogue_page.pageBg = image;
    emit backgroundChanged(image);
}

void catalogueWidget::sPageNext()
{
    const int pages = std::clamp(parameter.general.page_num, 0, CatalogueButtonCount);
    // The screen of the last button is the limit, not the number of screens. With capacities 6 and
    // 4, five pages stay on screen 0, while eight allow one step to screen 1.
    if (getPageIndex(pages) > m_currentPageNum) {
        ++m_currentPageNum;
        OnekeyScene *screen = m_screens.at(m_currentPageNum);
        // Each scene has its own arrow state, so the new one is told that the pointer still rests
        // on the arrow just clicked.
        screen->setFormerHovered(false);
        screen->setNextHovered(true);
        showScreen(m_currentPageNum);
    }
    qCDebug(lcGeneral) << "currentPageNum" << m_currentPageNum;
}

void catalogueWidget::sPageFormer()
{
    // Screen 0 is the lower end; there is no wrap to the last screen.
    if (m_currentPageNum > 0) {
        --m_currentPageNum;
        OnekeyScene *screen = m_screens.at(m_currentPageNum);
        screen->setFormerHovered(true);
        screen->setNextHovered(false);
        showScreen(m_currentPageNum);
    }
    qCDebug(lcGeneral) << "currentPageNum" << m_currentPageNum;
}

void catalogueWidget::sCatalogueIconChanged(CataloguePage_Icon icons)
{
    const int index = icons.icon_index;
    if (index < 0 || index >= CatalogueButtonCount || index >= icons.icon_set.size()) {
        qCDebug(lcGeneral) << "icon change for no catalogue button:" << index;
        return;
    }
    CataloguePage_485 &page = parameter.general.general_485.catalogue_page;
    page.page_num = index;
    // Stores just the entry that changed, although the signal below passes the whole received set
    // on.
    setCatalogueIcon(page, index, icons.icon_set.at(index));
    emit eCatalogueIconChanged(icons);
}
