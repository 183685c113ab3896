/*
 * Paints the fixed decorations of a page and works out clock texts and font sizes for them. The
 * items draw through paintMarked(): pictures are passed in as content and lie under the overlap
 * mark, while text is painted afterwards and lies over it. The two clocks refresh their text from
 * one-second timers and read the time through one replaceable source that they share. Font sizes
 * found by the search are cached for the whole program.
 */
#include "items/sceneheaderui.h"

#include "items/overlapmarks.h"
#include "model/imagecache.h"
#include "model/panelparameter.h"
#include "model/uilanguage.h"

#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

std::function<QDateTime()> &clockSource()
{
    // Function-local, so it exists from the first call on, whatever the order of static
    // initialisation. Empty means the system clock.
    static std::function<QDateTime()> source;
    return source;
}

QFont headerFont(int pixelSize)
{
    QFont font(QStringLiteral("YaHei"));
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QString headerClockText(const QDateTime &time, bool onekey, int language)
{
    // Upper-case MM is the month, lower-case mm the minute: 09:05 on 7 March reads 03-07  09 : 05
    // on the one-key clock.
    if (language == 2)
        return time.toString(QStringLiteral("dd.MM.yy hh:mm"));
    return time.toString(onekey ? QStringLiteral("MM-dd  hh : mm")
                                : QStringLiteral("MM - dd  hh : mm"));
}

void setHeaderClockSource(std::function<QDateTime()> source)
{
    // Clocks already on a page are not refreshed here; they pick up the new source at their next
    // tick.
    clockSource() = std::move(source);
}

QDateTime headerClockNow()
{
    return clockSource() ? clockSource()() : QDateTime::currentDateTime();
}

int headerFitPixelSize(const QString &text, int first, int maxWidth, int maxHeight)
{
    // Measured once per text and box, not at every paint.
    static QHash<QString, int> fits;
    // The text goes last, appended after the arg() calls, so a percent sign in it is not taken for
    // a placeholder and a bar in it cannot blur the numbers.
    const QString key = QStringLiteral("%1|%2x%3|").arg(first).arg(maxWidth).arg(maxHeight) + text;
    auto it = fits.constFind(key);
    if (it != fits.constEnd())
        return it.value();
    // The result is the first size that no longer fits, so callers draw with one less: if 20 is
    // the last size inside the box, 21 is returned. When first is already too large it comes back
    // unchanged, and 13 leads to 12.
    int s = first;
    for (; s < HeaderMaxPixelSize; ++s) {
        const QFontMetrics fm(headerFont(s));
        if (fm.horizontalAdvance(text) >= maxWidth || fm.height() >= maxHeight)
            break;
    }
    // Clock texts keep changing, so the cache would grow without end; it is emptied once it holds
    // more than 4096 entries.
    if (fits.size() > 4096)
        fits.clear();
    fits.insert(key, s);
    return s;
}

// ---------------------------------------------------------------- base

SceneHeaderBase::SceneHeaderBase(const QRect &rect)
    : QObject(nullptr)
    , m_rect(rect)
{
}

QPainterPath SceneHeaderBase::shape() const
{
    // Overlaps are judged by this shape, not by the pixmap's, which would be empty for the items
    // that set no pixmap. With RelativeSize the 5 is a percentage of half the side: a box 100 wide
    // gets corners 2.5 wide.
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void SceneHeaderBase::paintMarked(QPainter *painter, const QRectF &rect, const std::function<void()> &content)
{
    overlapmarks::paintMarked(painter, rect, overlapmarks::markOf(this), content);
}

void SceneHeaderBase::paintText(QPainter *painter, const QRectF &rect, const QString &text,
                                const QString &color, int pixelSize)
{
    painter->setPen(QColor(color));
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(headerFont(pixelSize));
    painter->drawText(rect, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------- header band

SceneHeaderUI::SceneHeaderUI(const QRect &rect)
    : SceneHeaderBase(rect)
    , m_headerHeight(PanelParameter::getInstance()->getHeaderHeight())
{
}

QRectF SceneHeaderUI::boundingRect() const
{
    return QRectF(0, 0, m_rect.width(), m_headerHeight);
}

void SceneHeaderUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintMarked(painter, boundingRect());
}

// ---------------------------------------------------------------- page name

SceneHeaderNameUI::SceneHeaderNameUI(const QRect &rect)
    : SceneHeaderBase(rect)
    , m_height(PanelParameter::getInstance()->getHeaderHeight())
{
}

QRectF SceneHeaderNameUI::boundingRect() const
{
    return QRectF(0, 0, 100, m_height);
}

const FittedLabel &SceneHeaderNameUI::fitted() const
{
    // Multiplying first matters in integers: a height of 28 gives 308 / 16 = 19, whereas 11 / 16
    // alone is 0. The font name has to match headerFont(), which draws the result.
    return m_fit.fit(m_text, QStringLiteral("YaHei"), 100, m_height * 11 / 16);
}

int SceneHeaderNameUI::pixelSize() const
{
    return fitted().pixelSize;
}

QString SceneHeaderNameUI::shownText() const
{
    return fitted().text;
}

void SceneHeaderNameUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The name stays readable over the mark.
    const QRectF rect = boundingRect();
    paintMarked(painter, rect);
    const FittedLabel &label = fitted();
    paintText(painter, rect, label.text, m_textColor, label.pixelSize);
}

void SceneHeaderNameUI::setText(const QString &text)
{
    m_text = text;
    // The box does not depend on the text, so new text needs a repaint but no geometry change.
    update();
}

void SceneHeaderNameUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

// ---------------------------------------------------------------- page clock

SceneHeaderTimeUI::SceneHeaderTimeUI(const QRect &rect)
    : SceneHeaderBase(rect)
    , m_height(PanelParameter::getInstance()->getHeaderHeight())
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SceneHeaderTimeUI::timerUpDate);
    m_timer->start(1000);
    // Set at once, or the clock would stay empty until the first tick.
    m_timeText = headerClockText(headerClockNow(), false, uiLanguage);
}

QRectF SceneHeaderTimeUI::boundingRect() const
{
    return QRectF(0, 0, 13 * PanelParameter::getInstance()->getHeaderFontSize(), m_height);
}

int SceneHeaderTimeUI::pixelSize() const
{
    // Must stay the width of boundingRect(), as the text is centred in that box.
    const int width = 13 * PanelParameter::getInstance()->getHeaderFontSize();
    return headerFitPixelSize(m_timeText, 13, width, m_height) - 1;
}

void SceneHeaderTimeUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    paintMarked(painter, rect);
    paintText(painter, rect, m_timeText, m_textColor, pixelSize());
}

void SceneHeaderTimeUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void SceneHeaderTimeUI::timerUpDate()
{
    // The language is read anew at each tick, so a switch shows within about a second.
    m_timeText = headerClockText(headerClockNow(), false, uiLanguage);
    update();
}

// ---------------------------------------------------------------- one-key clock

SceneHeaderTimeOnekeyUI::SceneHeaderTimeOnekeyUI(const QRect &rect)
    : SceneHeaderBase(rect)
{
    // Two panel sizes have heights of their own; others take the catalogue's header height.
    if (rect.width() == 320 && rect.height() == 240)
        m_height = 28;
    else if (rect.width() == 480 && rect.height() == 800)
        m_height = 46;
    else
        m_height = PanelParameter::getInstance()->getHeaderHeight();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SceneHeaderTimeOnekeyUI::timerUpDate);
    m_timer->start(1000);
    m_timeText = headerClockText(headerClockNow(), true, uiLanguage);
}

QRectF SceneHeaderTimeOnekeyUI::boundingRect() const
{
    return QRectF(0, 0, 58, m_height);
}

void SceneHeaderTimeOnekeyUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int width = 11 * PanelParameter::getInstance()->getHeaderFontSize();
    const QRectF rect(0, 0, width, m_height);
    paintMarked(painter, rect);
    const int size = headerFitPixelSize(m_timeText, 13, width, m_height) - 1;
    paintText(painter, rect, m_timeText, m_textColor, size);
}

void SceneHeaderTimeOnekeyUI::setTextColor(const QString &color)
{
    m_textColor = color;
    update();
}

void SceneHeaderTimeOnekeyUI::timerUpDate()
{
    m_timeText = headerClockText(headerClockNow(), true, uiLanguage);
    update();
}

// ---------------------------------------------------------------- one-key pictures

SceneHeaderSetUI::SceneHeaderSetUI(const QRect &rect)
    : SceneHeaderBase(rect)
{
    setPixmap(ImageCache::pixmap(PanelParameter::getInstance()->getHeaderSettingImage()));
}

QRectF SceneHeaderSetUI::boundingRect() const
{
    return QRectF(0, 0, 40, 28);
}

void SceneHeaderSetUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintMarked(painter, boundingRect(), [this, painter] {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn unscaled at an offset of 5, so only a picture up to 35x23 stays inside the 40x28
        // box.
        painter->drawPixmap(5, 5, pixmap());
    });
}

ScenePageBottomUI::ScenePageBottomUI(const QRect &rect)
    : SceneHeaderBase(rect)
{
    setPixmap(ImageCache::pixmap(PanelParameter::getInstance()->getPageBottomImage()));
}

QRectF ScenePageBottomUI::boundingRect() const
{
    return QRectF(0, 0, 52, 3);
}

void ScenePageBottomUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    paintMarked(painter, rect, [this, painter, &rect] {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched to the 52x3 box whatever the picture's proportions.
        painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
    });
}
