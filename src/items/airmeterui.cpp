/*
 * Holds the record of an air-quality meter and turns it into tooltips and a copy list with a fixed
 * block of texts per meter page. m_parameter is the shared state; it is padded on each way in
 * except setRecordPos(), so that the loops over its pages find them in place. writePage() and
 * readPage() mirror each other and must change together with PageLength and unusedPageTexts(). The
 * page count decides which pages a list carries and, through pagesShown(), which ones the tooltips
 * describe.
 */
#include "items/airmeterui.h"

#include "items/copylist.h"
#include "items/itemslog.h"
#include "model/panelparameter.h"
#include "model/recordfactory.h"
#include "model/recordpadding.h"

#include <algorithm>

using namespace copylist;

namespace {

constexpr int HeadLength = 5;      // panel type, name, x, y, page count
// 2 + 4 x 3 = 14. Page k starts at HeadLength + 14 * k, so the third page (k = 2) starts at entry
// 33.
constexpr int PageLength = 14;     // AQI address and length, 4 x (address, function, length)

// What an unused meter page is written as.
const QStringList &unusedPageTexts()
{
    // Must have PageLength entries, or the pages behind it would shift. It stands for empty
    // addresses, length code 5 (2 byte) and the functions 1 to 4 in order.
    static const QStringList texts = {"", "5", "", "1", "5", "", "2", "5",
                                      "", "3", "5", "", "4", "5"};
    return texts;
}

void writePage(QStringList &l, const AirMeterPage_S &page)
{
    l << page.aqi_addr << num(page.aqi_length);
    for (const AirMeterFunc_S &f : page.functions)
        l << f.addr << num(f.function_id) << num(f.length);
}

void readPage(const QStringList &l, int at, AirMeterPage_S &page)
{
    page.aqi_addr = l.at(at);
    // A number that cannot be read keeps the value the page already has; addresses are taken over
    // as they are.
    page.aqi_length = toInt(l.at(at + 1), page.aqi_length);
    // Steps over the AQI pair; each function then takes three entries. The caller has to make sure
    // that PageLength entries follow the start position.
    at += 2;
    for (AirMeterFunc_S &f : page.functions) {
        f.addr = l.at(at);
        f.function_id = toInt(l.at(at + 1), f.function_id);
        f.length = toInt(l.at(at + 2), f.length);
        at += 3;
    }
}

} // namespace

AirMeterUi::AirMeterUi(Panel_S panel)
    : FullPageUI(panel, QStringLiteral("airmeter"))
{
    PanelParameter *catalogue = PanelParameter::getInstance();
    m_parameter = newAirMeter(panel, tr("Air meter"), catalogue->getDefaultAirMeterIcon(),
                              catalogue->getAirMeterPos());
    padAirMeterPages(m_parameter);
    setImage(catalogue->getDefaultAirMeterIcon());
}

QSize AirMeterUi::getItemSize() const
{
    return PanelParameter::getInstance()->getAirMeterSize();
}

QPointF AirMeterUi::homePos() const
{
    return PanelParameter::getInstance()->getAirMeterPos();
}

void AirMeterUi::mSetParam(AirMeter_S stru)
{
    m_parameter = stru;
    // Comes before any access by page number, since a stored record may hold fewer pages than the
    // page shows.
    padAirMeterPages(m_parameter);
    // A stored meter has no icon column.
    if (m_parameter.image.isEmpty())
        m_parameter.image = PanelParameter::getInstance()->getDefaultAirMeterIcon();
    setPos(m_parameter.pos);
}

int AirMeterUi::pagesShown() const
{
    // Page 1 shows even for a page count below 1.
    const int inUse = std::max(m_parameter.page_num, 1);
    // The count is also limited to the pages the record holds: with four pages, a page_num of 0
    // gives 1 and a page_num of 9 gives 4.
    return std::min(inUse, int(m_parameter.pages.size()));
}

QStringList AirMeterUi::toStringList() const
{
    const AirMeter_S &p = m_parameter;
    QStringList l;
    l << num(p.panel.panel_type) << p.name << coord(p.pos.x()) << coord(p.pos.y())
      << num(p.page_num);
    // Every page the record holds gets its block, used or not, so the list length does not depend
    // on page_num: four pages give 5 + 4 x 14 = 61 entries. What an unused page holds is not
    // copied.
    for (int k = 0; k < p.pages.size(); ++k) {
        if (k < p.page_num)
            writePage(l, p.pages.at(k));
        else
            l << unusedPageTexts();
    }
    qCDebug(lcItems) << l.count() << "list.count()";
    return l;
}

bool AirMeterUi::setFromStringList(const QStringList &list)
{
    qCDebug(lcItems) << list;
    // Only a meter of this panel model fits; a list cut short adds nothing.
    bool typed = false;
    // toInt() gives 0 for a text that is no number, which would match a panel type of 0; typed
    // tells the two apart. The comparison comes first because it is the call that sets typed.
    if (list.size() < HeadLength || list.at(0).toInt(&typed, 10) != m_panel.panel_type || !typed) {
        qCDebug(lcItems) << "air meter copy list refused" << list.size();
        return false;
    }
    AirMeter_S p = m_parameter;
    padAirMeterPages(p);
    p.page_num = toInt(list.at(4), p.page_num);
    // Bounds the pages to read by those the record holds. p.page_num itself keeps the value from
    // the list.
    const int pages = std::clamp(p.page_num, 0, int(p.pages.size()));
    // Only the pages in use have to be there: for two pages 5 + 2 x 14 = 33 entries are enough.
    // Checked before any page is read, as readPage() does not test the size.
    if (list.size() < HeadLength + PageLength * pages) {
        qCDebug(lcItems) << "air meter copy list too short for" << p.page_num << "pages";
        return false;
    }
    p.panel.panel_type = toInt(list.at(0), p.panel.panel_type);
    p.name = list.at(1);
    p.pos = QPointF(toCoord(list.at(2), p.pos.x()), toCoord(list.at(3), p.pos.y()));
    // Pages behind the count keep what the current record has in them.
    for (int k = 0; k < pages; ++k)
        readPage(list, HeadLength + PageLength * k, p.pages[k]);
    // The only write to the member, so a refused list changes nothing. The item is not moved here.
    m_parameter = p;
    return true;
}

const QList<HoverArea> &AirMeterUi::hoverAreas() const
{
    static const QList<HoverArea> small = {
        hoverArea(Show_Index_rect_aqi, 50, 50, 124, 124),
        hoverArea(Show_Index_rect_pages, 19, 148, 155, 176),
        hoverArea(Show_Index_rect_func1, 180, 3, 312, 47),
        hoverArea(Show_Index_rect_func2, 180, 47, 312, 91),
        hoverArea(Show_Index_rect_func3, 180, 90, 312, 134),
        hoverArea(Show_Index_rect_func4, 180, 133, 312, 177)};
    static const QList<HoverArea> none;
    // The rectangles fit the 320 x 240 picture only; other sizes get no areas.
    return m_panel.panel_size == QSize(320, 240) ? small : none;
}

QString AirMeterUi::idleToolTip() const
{
    return tr("Air meter");
}

QString AirMeterUi::lengthText(int code)
{
    static const char *const texts[] = {"1 bit", "2 bit", "4 bit", "6 bit", "1 byte", "2 byte"};
    // The upper limit must follow the number of texts in the array.
    return QString::fromLatin1(code >= 0 && code < 6 ? texts[code] : texts[0]);
}

QString AirMeterUi::functionName(int id)
{
    switch (id) {
    case 1: return tr("Temperature");
    case 2: return tr("RH");
    case 3: return tr("PM2.5");
    case 4: return tr("VOC");
    default: return tr("Disable");
    }
}

QString AirMeterUi::areaToolTip(int id) const
{
    qCDebug(lcItems) << "m_paint_area.show_id" << id;
    const AirMeter_S &p = m_parameter;
    const int pages = pagesShown();
    switch (id) {
    case Show_Index_rect_aqi: {
        qCDebug(lcItems) << p.page_num << "m_parameter.page_num";
        static const char *const blocks[] = {
            QT_TR_NOOP("[AQI]\npage_1:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_2:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_3:\n addr:%1\n length:%2\n"),
            QT_TR_NOOP("\npage_4:\n addr:%1\n length:%2")};
        QString text;
        // The formats are chosen by page index, so the record must not hold more than four pages.
        for (int k = 0; k < pages; ++k) {
            const AirMeterPage_S &page = p.pages.at(k);
            text += tr(blocks[k]).arg(page.aqi_addr, lengthText(page.aqi_length));
        }
        return text;
    }
    case Show_Index_rect_pages:
        qCDebug(lcItems) << "flag == Show_Index_rect_pages";
        return tr("[page number]\ncurrent page number:%1").arg(p.page_num);
    case Show_Index_rect_func1:
    case Show_Index_rect_func2:
    case Show_Index_rect_func3:
    case Show_Index_rect_func4: {
        static const char *const firsts[] = {
            QT_TR_NOOP("[function 1]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 2]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 3]\npage_1:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("[function 4]\npage_1:\n name:%1\n addr:%2\n length:%3\n")};
        static const char *const laters[] = {
            QT_TR_NOOP("\npage_2:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("\npage_3:\n name:%1\n addr:%2\n length:%3\n"),
            QT_TR_NOOP("\npage_4:\n name:%1\n addr:%2\n length:%3\n")};
        // The function areas have consecutive ids, so the difference is the function index:
        // Show_Index_rect_func3 is 4, and 4 - 2 = 2 picks the "[function 3]" heading.
        const int f = id - Show_Index_rect_func1;
        QString text;
        for (int k = 0; k < pages; ++k) {
            // value() gives a default function instead of failing when the page holds fewer
            // functions.
            const AirMeterFunc_S func = p.pages.at(k).functions.value(f);
            // The first page carries the heading; laters starts with page 2, hence k - 1: for k =
            // 2 it picks the page_3 text.
            const char *format = k == 0 ? firsts[f] : laters[k - 1];
            text += tr(format).arg(functionName(func.function_id), func.addr, lengthText(func.length));
        }
        qCDebug(lcItems).noquote() << QStringLiteral("flag == Show_Index_rect_func%1").arg(f + 1);
        return text;
    }
    default:
        return QString();
    }
}

void AirMeterUi::sEditWidShow()
{
    openSettings(DialogFactory::AirMeterSettings, false);
}

void AirMeterUi::sEditSave(AirMeter_S stru)
{
    padAirMeterPages(stru);
    // Taken over field by field: a field added to AirMeter_S has to be added here, or edits to it
    // are lost. The position goes into the record only; this slot does not call setPos().
    m_parameter.panel = stru.panel;
    m_parameter.name = stru.name;
    m_parameter.image = stru.image;
    m_parameter.pos = stru.pos;
    m_parameter.page_num = stru.page_num;
    m_parameter.pages = stru.pages;
    emit ePressUI();
    emit eChange();
}
