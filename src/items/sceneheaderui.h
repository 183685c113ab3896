#pragma once

// Fixed decoration items of a page: header band, page name, clocks, the
// one-key settings button picture and bottom bar. Not movable or selectable;
// each turns translucent red while another item overlaps it.

#include "items/labelfit.h"
#include "items/overlapmarks.h"

#include <QDateTime>
#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QTimer;

// Text of a header clock for a time: "MM - dd  hh : mm" (page clock) or
// "MM-dd  hh : mm" (one-key clock), "dd.MM.yy hh:mm" for both in German (2).
QString headerClockText(const QDateTime &time, bool onekey, int language);
// Where the clocks read the current time; tests install a fixed time.
// An empty function goes back to the system clock.
void setHeaderClockSource(std::function<QDateTime()> source);
QDateTime headerClockNow();

// The largest pixel size the header search tries.
constexpr int HeaderMaxPixelSize = 512;
// First pixel size s from `first` on at which text reaches maxWidth or the
// font height reaches maxHeight (bounded by HeaderMaxPixelSize).
int headerFitPixelSize(const QString &text, int first, int maxWidth, int maxHeight);

// Common part: panel rectangle, marks and rounded shape.
class SceneHeaderBase : public QObject, public overlapmarks::Tracked<QGraphicsPixmapItem>
{
    Q_OBJECT
public:
    explicit SceneHeaderBase(const QRect &rect);
    QPainterPath shape() const override;

protected:
    // The item's marks in the paint rectangle around what content() draws
    // (items/overlapmarks.h).
    void paintMarked(QPainter *painter, const QRectF &rect, const std::function<void()> &content = {});
    void paintText(QPainter *painter, const QRectF &rect, const QString &text,
                   const QString &color, int pixelSize);

    QRect m_rect;
};

class SceneHeaderUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit SceneHeaderUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    int m_headerHeight = 0;
};

class SceneHeaderNameUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit SceneHeaderNameUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    // The page name fitted to the header's name box (labelfit.h): the pixel
    // size and the text drawn, the name or its elided start.
    int pixelSize() const;
    QString shownText() const;

public slots:
    void sChangeText(QString str) { setText(str); }
    void sChangeTextColor(QString color) { setTextColor(color); }

private:
    const FittedLabel &fitted() const;

    QString m_textColor = QStringLiteral("#ffffff");
    QString m_text;
    int m_height = 0;
    mutable LabelFit m_fit;
};

class SceneHeaderTimeUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit SceneHeaderTimeUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    QString timeText() const { return m_timeText; }
    int pixelSize() const;

signals:
    void eUpdate();

public slots:
    void sChangeTextColor(QString color) { setTextColor(color); }
    void timerUpDate();

private:
    QString m_timeText;
    QString m_textColor = QStringLiteral("#ffffff");
    QTimer *m_timer = nullptr;
    int m_height = 0;
};

class SceneHeaderTimeOnekeyUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit SceneHeaderTimeOnekeyUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    QString timeText() const { return m_timeText; }

signals:
    void eUpdate();

public slots:
    void sChangeTextColor(QString color) { setTextColor(color); }
    void timerUpDate();

private:
    QString m_timeText;
    QString m_textColor = QStringLiteral("#ffffff");
    QTimer *m_timer = nullptr;
    int m_height = 0;
};

class SceneHeaderSetUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit SceneHeaderSetUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

class ScenePageBottomUI : public SceneHeaderBase
{
    Q_OBJECT
public:
    explicit ScenePageBottomUI(const QRect &rect);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};
