/*
 * Shows a colour as a label's text and fill. chooseColor runs the colour window, applies the
 * answer through showColor and returns its name. A click only emits onClicked, so the owner has to
 * start the choice.
 */
#include "general/colorlabel.h"

#include "model/notifier.h"

#include <QColor>
#include <QMouseEvent>
#include <QPalette>

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(22);
}

ColorLabel::~ColorLabel() = default;

void ColorLabel::showColor(const QString &color)
{
    const QColor c = QColor::fromString(color);
    if (!c.isValid())
        return;
    setText(c.name());
    setPalette(QPalette(c));
    // Without this the label would not paint its palette's background.
    setAutoFillBackground(true);
}

QString ColorLabel::chooseColor(const QString &current)
{
    QColor initial = QColor::fromString(current);
    if (!initial.isValid())
        initial = QColor(Qt::green);
    const QColor color = notifier().color(parentWidget(), initial, tr("Select Color"));
    if (!color.isValid())
        return QString();
    showColor(color.name());
    return color.name();
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit onClicked();
    QLabel::mouseReleaseEvent(event);
}
