/*
 * Keeps one Curtain_S record for the control on the page and for the buttons on its own sub-page.
 * Records from storage or a copy list pass through mSetParam(), which fills gaps and brings values
 * into range. The sub-page is built on first use; it sends button changes back through
 * sPartParameter(), and its other signals are passed on as the item's own. A double-click only
 * marks the item, and the release after it opens the sub-page.
 */
#include "items/curtainui.h"

#include "items/copylist.h"
#include "items/itemrules.h"
#include "items/secondscene.h"
#include "model/panelparameter.h"

#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>

using namespace copylist;

namespace {
// Seven head elements, five KNX fields, text and type, and three buttons of four elements: 7 + 5 +
// 2 + 12 = 26. RS485 has four fields of its own instead of five, which gives 25. Both must follow
// a change in toStringList().
constexpr int CurtainKnxListLength = 26;
constexpr int CurtainRs485ListLength = 25;

void writeNode(QStringList &l, const CurtainNode_S &n)
{
    l << coord(n.pos.x()) << coord(n.pos.y()) << n.name << n.image;
}

// Reads the four elements that writeNode() wrote, starting at index at. The caller must have
// checked the list length; a coordinate that cannot be read keeps the node's present value.
void readNode(const QStringList &l, int at, CurtainNode_S &n)
{
    n.pos = QPointF(toInt(l.at(at), int(n.pos.x())), toInt(l.at(at + 1), int(n.pos.y())));
    n.name = l.at(at + 2);
    n.image = l.at(at + 3);
}
} // namespace

CurtainUI::CurtainUI(Panel_S panel)
    : ControlUI(panel, QStringLiteral("curtain"))
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    m_parameter = newCurtain(panel, tr("Curtain"), catalogue->getDefaultCurtainIcon(),
                             catalogue->getDefaultCurtainOpenIcon(),
                             catalogue->getDefaultCurtainCloseIcon(),
                             catalogue->getDefaultCurtainStopIcon(),
                             catalogue->getDefaultCurtainBackIcon(), tr("back"));
    // A new curtain's buttons stand at the catalogue positions of its type.
    m_parameter.part.stop.pos = catalogue->getCurtainStopPos();
    SecondScene::layOut(m_parameter, m_parameter.part.curtain_type);
    // Sends the new record through the same checks as a loaded one and sets the item's name and
    // icon from it.
    mSetParam(m_parameter);
}

// Builds the sub-page once and connects it. Presses on it are passed on as eSubPagePressUI, apart
// from the item's own ePressUI, so a listener can tell the two pages apart.
SecondScene *CurtainUI::secondScene()
{
    if (m_secondScene)
        return m_secondScene;
    m_secondScene = new SecondScene(&m_parameter);
    connect(m_secondScene, &SecondScene::eShowCurrentPage, this, &NodeUI::eShowCurrentPage);
    connect(m_secondScene, &SecondScene::ePartParameter, this, &CurtainUI::sPartParameter);
    connect(m_secondScene, &SecondScene::ePressUI, this, &NodeUI::eSubPagePressUI);
    connect(m_secondScene, &SecondScene::eClearFocus, this, &NodeUI::eClearFocus);
    // Moves and edits on the curtain page change this item's record.
    connect(m_secondScene, &SecondScene::eChange, this, &NodeUI::eChange);
    return m_secondScene;
}

CurtainUI::~CurtainUI()
{
    // The sub-page is created without a parent, so the item has to free it.
    delete m_secondScene;
    m_secondScene = nullptr;
}

// Takes over a record and repairs it in place: empty names and icons get the defaults, and numbers
// outside their range get a fallback. The sub-page or the layout is brought up to date last, when
// the record is complete.
void CurtainUI::mSetParam(Curtain_S stru)
{
    m_parameter = stru;
    Curtain_S &p = m_parameter;
    PanelParameter *catalogue = PanelParameter::getInstance();
    // The panel size is repaired first because the position below is checked against it.
    itemrules::fixPanelSize(p.panel);
    if (p.main.name.isEmpty())
        p.main.name = tr("Curtain");
    if (p.main.image.isEmpty())
        p.main.image = catalogue->getDefaultCurtainIcon();
    itemrules::fixPos(p.main.pos, p.panel);
    // The arguments are the lowest and highest allowed value and then the fallback: a length of 9
    // becomes 0, while a priority of 7 becomes 3.
    p.main.length = itemrules::inRange(p.main.length, 0, 8, 0);
    p.main.priority = itemrules::inRange(p.main.priority, 0, 3, 3);
    itemrules::fixAddress(p.main.travel_addr);
    itemrules::fixAddress(p.main.stop_addr);
    p.main.flag = itemrules::inRange(p.main.flag, 0, 1, 0);
    p.part.curtain_type = itemrules::inRange(p.part.curtain_type, 0, 1, 1);
    if (p.part.open.name.isEmpty())
        p.part.open.name = tr("Open");
    if (p.part.open.image.isEmpty())
        p.part.open.image = catalogue->getDefaultCurtainOpenIcon();
    if (p.part.close.name.isEmpty())
        p.part.close.name = tr("Close");
    if (p.part.close.image.isEmpty())
        p.part.close.image = catalogue->getDefaultCurtainCloseIcon();
    if (p.part.stop.name.isEmpty())
        p.part.stop.name = tr("Stop");
    if (p.part.stop.image.isEmpty())
        p.part.stop.image = catalogue->getDefaultCurtainStopIcon();
    if (p.part.back.name.isEmpty())
        p.part.back.name = tr("back");
    if (p.part.back.image.isEmpty())
        p.part.back.image = catalogue->getDefaultCurtainBackIcon();
    // The user never moves the back button.
    if (p.part.back.pos.isNull())
        p.part.back.pos = catalogue->getCurtainBackPos();
    setName(p.main.name);
    setImage(p.main.image);
    // An existing sub-page is told to refresh; without one, the button positions are settled
    // directly in the record.
    if (m_secondScene)
        m_secondScene->refreshCurtainType();
    else
        SecondScene::layOutIfNeverPlaced(p);
}

// Writes the head, the fields of the panel's protocol, then text, type and the open, close and
// stop buttons. The back button is left out, so a pasted curtain keeps its own.
QStringList CurtainUI::toStringList() const
{
    const Curtain_S &p = m_parameter;
    QStringList l;
    writeHead(l, p.panel, p.main.pos, p.main.name, p.main.image);
    if (isKnxPanel(m_panel))
        l << num(p.main.priority) << num(p.main.length) << p.main.travel_addr << p.main.stop_addr
          << num(p.main.flag);
    else
        l << p.main.addr_485 << p.main.function_485 << num(p.main.data) << num(p.main.status);
    l << p.part.text << num(p.part.curtain_type);
    writeNode(l, p.part.open);
    writeNode(l, p.part.close);
    writeNode(l, p.part.stop);
    return l;
}

// Refuses a list that is too short or written for another panel model, and then leaves the record
// as it was. Otherwise the values go into a copy, which mSetParam() checks and stores.
bool CurtainUI::setFromStringList(const QStringList &list)
{
    const bool rs485 = isRs485Panel(m_panel);
    if (!accepts(list, rs485 ? CurtainRs485ListLength : CurtainKnxListLength, m_panel))
        return false;
    Curtain_S p = m_parameter;
    readHead(list, p.panel, p.main.pos, p.main.name, p.main.image);
    // Index 7 is the first element after the head. KNX fields take 7 to 11, so text is 12, type 13
    // and the buttons start at 14, 18 and 22, ending at 25. For RS485 the buttons start at 13, 17
    // and 21.
    int at = 7;
    if (!rs485) {
        p.main.priority = toInt(list.at(at++), p.main.priority);
        p.main.length = toInt(list.at(at++), p.main.length);
        p.main.travel_addr = list.at(at++);
        p.main.stop_addr = list.at(at++);
        p.main.flag = toInt(list.at(at++), p.main.flag);
    } else {
        p.main.addr_485 = list.at(at++);
        p.main.function_485 = list.at(at++);
        p.main.data = toInt(list.at(at++), p.main.data);
        p.main.status = toInt(list.at(at++), p.main.status);
    }
    p.part.text = list.at(at++);
    p.part.curtain_type = toInt(list.at(at++), p.part.curtain_type);
    readNode(list, at, p.part.open);
    readNode(list, at + 4, p.part.close);
    readNode(list, at + 8, p.part.stop);
    mSetParam(p);
    return true;
}

QString CurtainUI::toolTipText() const
{
    // The p tags make Qt treat the tooltip as rich text and put each part in its own paragraph.
    QString text = tr("type:curtain") + QStringLiteral("<p>");
    if (isKnxPanel(m_parameter.panel))
        text += tr("travel addr.:") + m_parameter.main.travel_addr + QStringLiteral("<p>")
                + tr("stop addr.:") + m_parameter.main.stop_addr;
    else
        text += tr("Address:") + m_parameter.main.addr_485;
    return text;
}

void CurtainUI::sEditWidShow()
{
    openSettings(DialogFactory::CurtainSettings, isRs485Panel(m_parameter.panel));
}

// Stores the dialog's record, shows it, and derives the button icons and layout from it. The
// signals come last, so listeners find the finished record.
void CurtainUI::sEditSave(Curtain_S stru)
{
    m_parameter = stru;
    showEdited(m_parameter.main.name, m_parameter.main.image);

    // The button icons are found by name beside the control's icon: /icons/blind.png leads to
    // /icons/o_blind.png, /icons/c_blind.png and /icons/s_blind.png. They replace the ones that
    // came with the record; the back icon is kept.
    const QFileInfo icon(m_parameter.main.image);
    const QString folder = icon.absolutePath();
    const QString file = icon.fileName();
    m_parameter.part.open.image = folder + QStringLiteral("/o_") + file;
    m_parameter.part.close.image = folder + QStringLiteral("/c_") + file;
    m_parameter.part.stop.image = folder + QStringLiteral("/s_") + file;

    if (m_secondScene) {
        m_secondScene->setCurtainType(m_parameter.part.curtain_type);
        m_secondScene->refreshCurtainType();
    } else {
        SecondScene::layOut(m_parameter, m_parameter.part.curtain_type);
    }
    emit ePressUI();
    emit eChange();
}

// Replaces the whole sub-page part of the record, including type and text; the main part is
// untouched.
void CurtainUI::sPartParameter(CurtainPart_S part)
{
    m_parameter.part = part;
}

// Resets the two numbers that toStringList() writes for panels that are not KNX.
void CurtainUI::prepareDropped()
{
    m_parameter.main.data = 0;
    m_parameter.main.status = 1;
}

void CurtainUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A plain release goes through ControlUI, which adjusts the position and reports the press.
    // The release of a double-click skips both and calls NodeUI directly.
    if (!m_doubleClicked) {
        ControlUI::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the signals, so the next release is treated as a plain one again.
    m_doubleClicked = false;
    // The page opens without the selection marks of its last visit.
    SecondScene *page = secondScene();
    page->setItemSelected(false);
    emit eDoubleClick(page);
    emit eShowSubPage(page);
    NodeUI::mouseReleaseEvent(event);
}

void CurtainUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt sends this event in place of the second press, and a release still follows it. Opening
    // the page there means the click is over before the page changes.
    m_doubleClicked = true;
    NodeUI::mouseDoubleClickEvent(event);
}
