#include "general/colorlabel.h"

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
    setAutoFillBackground(true);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit onClicked();
    QLabel::mouseReleaseEvent(event);
}
